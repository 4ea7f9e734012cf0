// The companions of the object collections' implementations: one field, the owning class level,
// and the owner's collection-level steps, in the order of the companion shapes that wrappers see.
// The level helper makes one per object when it is handed one of these templates.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"

namespace zor {

// What every companion does alike: it holds its owner and runs the owner's own level for the
// set-up and release, the owner's whole copy, and its own destruction. Shape is the companion
// interface; overriding its operations here leaves its slot order as the interface declares it.
template <typename Owner, typename Shape>
class CollectionReservedBaseT : public Shape {
 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit CollectionReservedBaseT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~CollectionReservedBaseT() override {}
  CollectionReservedBaseT(const CollectionReservedBaseT&) = delete;
  CollectionReservedBaseT& operator=(const CollectionReservedBaseT&) = delete;

  void init_This() override { m_object->getOwnLevel().init_This(); }
  void release_This() override { m_object->getOwnLevel().release_This(); }
  void copy_This(const IObject* p_src, bool_t p_clone) override { m_object->copy_Backwards(p_src, p_clone); }
  void destroy_This() override { delete this; }

 protected:
  Owner* m_object;
};

// Lists and arrays.
template <typename Owner>
class SequenceOfObjectsReservedT final : public CollectionReservedBaseT<Owner, SequenceOfObjectsReserved> {
  typedef CollectionReservedBaseT<Owner, SequenceOfObjectsReserved> Base;

 public:
  using Base::Base;

  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    return this->m_object->readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) override {
    return this->m_object->writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
};

// Tree nodes over a list or an array: the write step carries the flag of absent children.
template <typename Owner>
class TreeNodeSequenceReservedT final : public CollectionReservedBaseT<Owner, TreeNodeSequenceReserved> {
  typedef CollectionReservedBaseT<Owner, TreeNodeSequenceReserved> Base;

 public:
  using Base::Base;

  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    return this->m_object->readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag, bool_t p_noChildren) override {
    return this->m_object->writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag,
                                                     p_noChildren);
  }
};

// The map families.
template <typename Owner>
class MapOfObjectsReservedT final : public CollectionReservedBaseT<Owner, MapOfObjectsReserved> {
  typedef CollectionReservedBaseT<Owner, MapOfObjectsReserved> Base;

 public:
  using Base::Base;
};

// Tree nodes over a sorted map: the map shape and the node's insertion. Owner is the level
// helper of the node, which is handed out as the node's interface (its KeyType).
template <typename Owner>
class TreeNodeSortedMapOfObjectsReservedT final
    : public CollectionReservedBaseT<Owner, TreeNodeSortedMapOfObjectsReserved<typename Owner::KeyType>> {
  typedef typename Owner::KeyType K;
  typedef CollectionReservedBaseT<Owner, TreeNodeSortedMapOfObjectsReserved<K>> Base;

 public:
  using Base::Base;

  void insert_This(const K& p_key, ITreeNodeSortedMapOfObjects<K>* p_node) override {
    // The companion's step has no result; the node's own insert is the one that answers callers.
    (void)this->m_object->insert(p_key, p_node);
  }
};

}  // namespace zor
