// The companions of the object collections' implementations: one field, the owning class level,
// and the owner's collection-level steps, in the order of the companion shapes that wrappers see.
// The level helper makes one per object when it is handed one of these templates.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"

namespace zor {

// Lists and arrays.
template <typename Owner>
class SequenceOfObjectsReservedT final : public SequenceOfObjectsReserved {
 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit SequenceOfObjectsReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~SequenceOfObjectsReservedT() override {}
  SequenceOfObjectsReservedT(const SequenceOfObjectsReservedT&) = delete;
  SequenceOfObjectsReservedT& operator=(const SequenceOfObjectsReservedT&) = delete;

  void init_This() override { m_object->getOwnLevel().init_This(); }
  void release_This() override { m_object->getOwnLevel().release_This(); }
  void copy_This(const IObject* p_src, bool_t p_clone) override { m_object->copy_Backwards(p_src, p_clone); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    return m_object->readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) override {
    return m_object->writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
  void destroy_This() override { delete this; }

 private:
  Owner* m_object;
};

// Tree nodes over a list or an array: the write step carries the flag of absent children.
template <typename Owner>
class TreeNodeSequenceReservedT final : public TreeNodeSequenceReserved {
 public:
  explicit TreeNodeSequenceReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~TreeNodeSequenceReservedT() override {}
  TreeNodeSequenceReservedT(const TreeNodeSequenceReservedT&) = delete;
  TreeNodeSequenceReservedT& operator=(const TreeNodeSequenceReservedT&) = delete;

  void init_This() override { m_object->getOwnLevel().init_This(); }
  void release_This() override { m_object->getOwnLevel().release_This(); }
  void copy_This(const IObject* p_src, bool_t p_clone) override { m_object->copy_Backwards(p_src, p_clone); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    return m_object->readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag, bool_t p_noChildren) override {
    return m_object->writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag, p_noChildren);
  }
  void destroy_This() override { delete this; }

 private:
  Owner* m_object;
};

// The map families.
template <typename Owner>
class MapOfObjectsReservedT final : public MapOfObjectsReserved {
 public:
  explicit MapOfObjectsReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~MapOfObjectsReservedT() override {}
  MapOfObjectsReservedT(const MapOfObjectsReservedT&) = delete;
  MapOfObjectsReservedT& operator=(const MapOfObjectsReservedT&) = delete;

  void init_This() override { m_object->getOwnLevel().init_This(); }
  void release_This() override { m_object->getOwnLevel().release_This(); }
  void copy_This(const IObject* p_src, bool_t p_clone) override { m_object->copy_Backwards(p_src, p_clone); }
  void destroy_This() override { delete this; }

 private:
  Owner* m_object;
};

// Tree nodes over a sorted map: the map shape and the node's insertion. Owner is the level
// helper of the node, which is handed out as the node's interface (its KeyType).
template <typename Owner>
class TreeNodeSortedMapOfObjectsReservedT final : public TreeNodeSortedMapOfObjectsReserved<typename Owner::KeyType> {
  typedef typename Owner::KeyType K;

 public:
  explicit TreeNodeSortedMapOfObjectsReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~TreeNodeSortedMapOfObjectsReservedT() override {}
  TreeNodeSortedMapOfObjectsReservedT(const TreeNodeSortedMapOfObjectsReservedT&) = delete;
  TreeNodeSortedMapOfObjectsReservedT& operator=(const TreeNodeSortedMapOfObjectsReservedT&) = delete;

  void init_This() override { m_object->getOwnLevel().init_This(); }
  void release_This() override { m_object->getOwnLevel().release_This(); }
  void copy_This(const IObject* p_src, bool_t p_clone) override { m_object->copy_Backwards(p_src, p_clone); }
  void insert_This(const K& p_key, ITreeNodeSortedMapOfObjects<K>* p_node) override { m_object->insert(p_key, p_node); }
  void destroy_This() override { delete this; }

 private:
  Owner* m_object;
};

}  // namespace zor
