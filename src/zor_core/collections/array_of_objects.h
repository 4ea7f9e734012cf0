// ArrayOfObjects, the core's implementation of IArrayOfObjects: the items live contiguously in an
// Array<IObject*> whose storage follows the size in powers of two, in both directions. The array
// holds one reference on each non-null slot; the container itself never counts, so every
// reference taken or dropped is this class's work.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/collections/collection_reserved_t.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct ArrayOfObjectsLevel {
  ZOR_CLASS_IDENTITY("ArrayOfObjects", ZOR_ARRAY_OF_OBJECTS_CLASS_GUID)

  // The array's constructor sets the power-of-two model, and clearing returns to it.
  void init_This() {}
  // The non-null slots released in index order, the storage freed.
  void release_This();
  // Appends the source's slots in order: clones with p_clone, else the same objects with a
  // reference added; null slots stay null. An array copied onto itself gains nothing.
  void copy_This(const ArrayOfObjectsLevel& p_src, bool_t p_clone = TRUE);
  // "objects", placed after the current slots with the references of their creation.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  Array<IObject*> m_array;
};

class ArrayOfObjects
    : public ObjectLevelT<ArrayOfObjects, ObjectT<IArrayOfObjects>, ArrayOfObjectsLevel, SequenceOfObjectsReservedT> {
 public:
  // How far past the end a replace may store: a larger gap is refused as a runaway position.
  static constexpr uint64_t MAX_REPLACE_GAP = uint64_t(1) << 24;

  ArrayOfObjects() {}
  ~ArrayOfObjects() override {}

  IObject* clone() const override;
  // The array owns what it holds, so the GUID services reach every non-null item, whatever the
  // flag, which is passed on. The size is read again after each item: one that shrinks the array
  // ends the walk.
  void collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const override;
  void collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const override;
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override;

  void setItems(const IArrayOfObjects* p_src, bool_t p_clone) override { setLevels(p_src, p_clone); }
  void replace(uint32_t p_position, IObject* p_object) override;
  IObject* get(uint32_t p_position) override;
  void pushBack(IObject* p_object) override;
  void popBack(IObject** p_out, uint64_t p_count) override;
  IObject** getData() const override;
  uint64_t getSize() const override { return getLevel().m_array.getSize(); }
  uint64_t getAllocatedSize() const override { return getLevel().m_array.getAllocatedSize(); }
  ArrayOfObjectsReserved* getArrayOfObjectsReserved() const override { return getLevelReserved(); }

 private:
  // A null object in the last slot: the slot is emptied and the array ends at the last non-null
  // slot before it.
  void clearLastSlot(uint32_t p_position);
};

}  // namespace zor
