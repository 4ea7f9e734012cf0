// The companions of the object collections as other modules see them: the object services that
// a wrapper runs on the collection level of its inner object. The sequential families' companions
// read and write their items; the maps' companions serialise nothing, as the maps write only their
// GUID. Each shape's operations are in one order (the two destructors, init_This, release_This,
// copy_This, the serialisation operations where there are any, destroy_This), which is the
// dispatch-table layout that the program and every plug-in share: it is frozen.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

class IDeserializer;
class IObject;
class ISerializer;
template <typename K>
class ITreeNodeSortedMapOfObjects;

// Lists and arrays of objects.
class SequenceOfObjectsReserved {
 public:
  virtual ~SequenceOfObjectsReserved() = 0;

  // Sets up the collection level's own state.
  virtual void init_This() = 0;
  // Releases every item and frees the storage.
  virtual void release_This() = 0;
  // Every level from the object root up, copied from the inner object p_src of the same class;
  // the items are cloned with p_clone, else shared with a reference added. Nothing is cleared
  // first.
  virtual void copy_This(const IObject* p_src, bool_t p_clone) = 0;
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag) = 0;
  // Destroys the companion; the owner's destructor calls it.
  virtual void destroy_This() = 0;
};

// Tree nodes whose children live in a list or an array.
class TreeNodeSequenceReserved {
 public:
  virtual ~TreeNodeSequenceReserved() = 0;

  // No parent; the child container and the GUID index forgotten without being released.
  virtual void init_This() = 0;
  // Detaches and drops every child (clearNodes).
  virtual void release_This() = 0;
  virtual void copy_This(const IObject* p_src, bool_t p_clone) = 0;
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;
  // With p_noChildren the child container is written as a null object.
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag, bool_t p_noChildren) = 0;
  virtual void destroy_This() = 0;
};

// The map families: their entries are never serialised.
class MapOfObjectsReserved {
 public:
  virtual ~MapOfObjectsReserved() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void copy_This(const IObject* p_src, bool_t p_clone) = 0;
  virtual void destroy_This() = 0;
};

// Tree nodes whose children live in a sorted map: the map shape with the node's insertion, which
// a wrapper runs with a child wrapper, between the copy and destroy_This.
template <typename K>
class TreeNodeSortedMapOfObjectsReserved {
 public:
  virtual ~TreeNodeSortedMapOfObjectsReserved() = 0;

  // No parent; the child map forgotten without being released.
  virtual void init_This() = 0;
  // Detaches and drops every child (clearNodes).
  virtual void release_This() = 0;
  virtual void copy_This(const IObject* p_src, bool_t p_clone) = 0;
  // The owner's insert.
  virtual void insert_This(const K& p_key, ITreeNodeSortedMapOfObjects<K>* p_node) = 0;
  virtual void destroy_This() = 0;
};

template <typename K>
inline TreeNodeSortedMapOfObjectsReserved<K>::~TreeNodeSortedMapOfObjectsReserved() {}
inline SequenceOfObjectsReserved::~SequenceOfObjectsReserved() {}
inline TreeNodeSequenceReserved::~TreeNodeSequenceReserved() {}
inline MapOfObjectsReserved::~MapOfObjectsReserved() {}

typedef SequenceOfObjectsReserved ListOfObjectsReserved;
typedef SequenceOfObjectsReserved ArrayOfObjectsReserved;
typedef TreeNodeSequenceReserved TreeNodeListOfObjectsReserved;
typedef TreeNodeSequenceReserved TreeNodeArrayOfObjectsReserved;
template <typename K>
using HashMapOfObjectsReserved = MapOfObjectsReserved;
template <typename K>
using TreeNodeHashMapOfObjectsReserved = MapOfObjectsReserved;
template <typename K>
using HashMultiMapOfObjectsReserved = MapOfObjectsReserved;
template <typename K>
using TreeNodeHashMultiMapOfObjectsReserved = MapOfObjectsReserved;
template <typename K>
using SortedMapOfObjectsReserved = MapOfObjectsReserved;

}  // namespace zor
