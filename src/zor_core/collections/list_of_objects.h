// ListOfObjects, the core's implementation of IListOfObjects: the items live in a List<IObject*>
// that keeps no count, so the size, find and count walk the nodes while pushes, pops, insert and
// remove take constant time. The list holds one reference on each non-null node; the container
// itself never counts, so every reference taken or dropped is this class's work.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/collections/collection_reserved_t.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct ListOfObjectsLevel {
  ZOR_CLASS_IDENTITY("ListOfObjects", ZOR_LIST_OF_OBJECTS_CLASS_GUID)

  // The constructor of m_list sets everything up.
  void init_This() {}
  // Every item released front to back, every node freed.
  void release_This();
  // Appends the source's items in order: clones with p_clone, else the same objects with a
  // reference added; null items stay null. A list copied onto itself gains nothing.
  void copy_This(const ListOfObjectsLevel& p_src, bool_t p_clone = TRUE);
  // "objects", appended in the order read with the references of their creation.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  List<IObject*> m_list;
};

class ListOfObjects
    : public ObjectLevelT<ListOfObjects, ObjectT<IListOfObjects>, ListOfObjectsLevel, SequenceOfObjectsReservedT> {
 public:
  ListOfObjects() {}
  ~ListOfObjects() override {}

  IObject* clone() const override;
  // The items' resources belong to the document too, so they are collected with the list's.
  void collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const override;
  // collectGUIDsWhereAvailable and replaceGUIDsWhereAvailable stay the root's: the list holds
  // references to objects owned elsewhere, whose GUIDs their owners renew, so only the list's own
  // GUID is reached.

  void setItems(const IListOfObjects* p_src, bool_t p_clone) override { setLevels(p_src, p_clone); }
  iterator begin() override { return getLevel().m_list.begin(); }
  const_iterator beginConst() const override { return getLevel().m_list.beginConst(); }
  iterator end() override { return getLevel().m_list.end(); }
  const_iterator endConst() const override { return getLevel().m_list.endConst(); }
  bool_t isEmpty() const override { return getLevel().m_list.isEmpty(); }
  uint64_t getSize() const override { return getLevel().m_list.getSize(); }
  IObject* front() override { return getLevel().m_list.front(); }
  IObject* frontConst() const override { return getLevel().m_list.frontConst(); }
  IObject* back() override { return getLevel().m_list.back(); }
  IObject* backConst() const override { return getLevel().m_list.backConst(); }
  bool_t pushFront(IObject* p_object) override;
  void popFront() override { getLevel().m_list.popFront(); }
  bool_t pushBack(IObject* p_object) override;
  void popBack() override { getLevel().m_list.popBack(); }
  void insert(iterator& p_position, bool_t p_after, IObject* p_object) override;
  void remove(iterator& p_position) override;
  void removeRange(iterator& p_first, iterator& p_last) override;
  void swap(IListOfObjects* p_other) override;
  iterator find(IObject* p_object) override;
  const_iterator findConst(IObject* p_object) const override;
  uint64_t count(IObject* p_object) const override;
  ListOfObjectsReserved* getListOfObjectsReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
