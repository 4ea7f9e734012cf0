#include "zor_core/collections/array_of_objects.h"

#include "zor_common/base/log.h"
#include "zor_common/text/string.h"
#include "zor_core/collections/collection_items.h"

namespace zor {

void ArrayOfObjectsLevel::release_This() {
  for (size_t i = 0; i < m_array.getSize(); ++i) {
    zor_releaseItem(m_array.getData()[i]);
  }
  m_array.clear();
}

void ArrayOfObjectsLevel::copy_This(const ArrayOfObjectsLevel& p_src, bool_t p_clone) {
  if (&p_src == this) {
    return;
  }
  const size_t size = p_src.m_array.getSize();
  for (size_t i = 0; i < size; ++i) {
    m_array.pushBack(zor_copyItem(p_src.m_array.getData()[i], p_clone));
  }
}

bool_t ArrayOfObjectsLevel::readSerialized_This(IDeserializer* p_deserializer) {
  return zor_readCollectionObjects(
      p_deserializer, [&](IObject** p_objects, uint32_t p_count) { m_array.pushBackRange(p_objects, p_count); });
}

bool_t ArrayOfObjectsLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                 bool_t p_structurePass, bool_t& p_flag) {
  return zor_writeCollectionObjects(p_serializer, p_attributePass, p_structurePass, p_flag,
                                    static_cast<uint32_t>(m_array.getSize()), m_array.getData());
}

IObject* ArrayOfObjects::clone() const {
  ArrayOfObjects* copy = new ArrayOfObjects();
  copy->copyUnsafe(this);
  return copy;
}

void ArrayOfObjects::collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const {
  ObjectLevelT::collectResourceGUIDReferences(p_flag, p_out);
  const Array<IObject*>& array = getLevel().m_array;
  for (size_t i = 0; i < array.getSize(); ++i) {
    if (array.getData()[i] != nullptr) {
      array.getData()[i]->collectResourceGUIDReferences(p_flag, p_out);
    }
  }
}

void ArrayOfObjects::collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const {
  ObjectLevelT::collectGUIDsWhereAvailable(p_flag, p_out);
  const Array<IObject*>& array = getLevel().m_array;
  for (size_t i = 0; i < array.getSize(); ++i) {
    if (array.getData()[i] != nullptr) {
      array.getData()[i]->collectGUIDsWhereAvailable(p_flag, p_out);
    }
  }
}

void ArrayOfObjects::replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) {
  ObjectLevelT::replaceGUIDsWhereAvailable(p_flag, p_map);
  Array<IObject*>& array = getLevel().m_array;
  for (size_t i = 0; i < array.getSize(); ++i) {
    if (array.getData()[i] != nullptr) {
      array.getData()[i]->replaceGUIDsWhereAvailable(p_flag, p_map);
    }
  }
}

void ArrayOfObjects::replace(uint32_t p_position, IObject* p_object) {
  Array<IObject*>& array = getLevel().m_array;
  const uint64_t size = array.getSize();
  if (p_position < size) {
    if (p_object == nullptr && p_position == size - 1) {
      clearLastSlot(p_position);
      return;
    }
    // The new reference first: the object may be the one it replaces.
    IObject* old = array.getData()[p_position];
    array.getData()[p_position] = zor_takeItemReference(p_object);
    zor_releaseItem(old);
    return;
  }
  if (p_object == nullptr) {
    return;
  }
  if (p_position - size > MAX_REPLACE_GAP) {
    ZOR_LOG_WARN("The array (size: %llu) is going to be too large after insertion in position %u",
                 static_cast<unsigned long long>(getSize()), p_position);
    return;
  }
  if (!array.resize(static_cast<size_t>(p_position) + 1)) {
    return;
  }
  // The grown slots hold whatever the new storage holds.
  for (uint64_t i = size; i < p_position; ++i) {
    array.getData()[i] = nullptr;
  }
  array.getData()[p_position] = p_object->addRef();
}

void ArrayOfObjects::clearLastSlot(uint32_t p_position) {
  Array<IObject*>& array = getLevel().m_array;
  IObject* old = array.getData()[p_position];
  uint32_t end = p_position;
  while (end > 0 && array.getData()[end - 1] == nullptr) {
    --end;
  }
  if (end == 0) {
    array.clear();
  } else {
    array.resize(end);
  }
  // Released once the array is consistent again, in case the last reference goes.
  zor_releaseItem(old);
}

IObject* ArrayOfObjects::get(uint32_t p_position) {
  const Array<IObject*>& array = getLevel().m_array;
  return p_position < array.getSize() ? array.getData()[p_position] : nullptr;
}

void ArrayOfObjects::pushBack(IObject* p_object) { getLevel().m_array.pushBack(zor_takeItemReference(p_object)); }

void ArrayOfObjects::popBack(IObject** p_out, uint64_t p_count) {
  Array<IObject*>& array = getLevel().m_array;
  if (p_count == 0 || array.getSize() == 0) {
    return;
  }
  const size_t count = p_count < array.getSize() ? static_cast<size_t>(p_count) : array.getSize();
  // The references go with the items to p_out, or are dropped without a release when it is null.
  array.popBackRange(p_out, count);
}

IObject** ArrayOfObjects::getData() const { return const_cast<ArrayOfObjectsLevel&>(getLevel()).m_array.getData(); }

}  // namespace zor
