// The item steps that the object collections share: taking and giving back a reference on an
// item that may be null, copying an item cloned or shared, and the "objects" field in which the
// lists and arrays serialise their items. The containers never count references, so each family
// runs these wherever an item comes or goes.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

inline void zor_releaseItem(IObject* p_object) {
  if (p_object != nullptr) {
    p_object->release();
  }
}

inline IObject* zor_takeItemReference(IObject* p_object) {
  return p_object != nullptr ? p_object->addRef() : nullptr;
}

// The item a copy stores: a clone with p_clone, else the same object with a reference added; a
// null item stays null.
inline IObject* zor_copyItem(IObject* p_object, bool_t p_clone) {
  if (p_object == nullptr) {
    return nullptr;
  }
  return p_clone ? p_object->clone() : p_object->addRef();
}

inline const String& zor_getCollectionObjectsFieldName() {
  static const String s_key("objects");
  return s_key;
}

// Reads the "objects" field and hands the items, with the references of their creation, to
// p_store(objects, count) when there are any. On a failure the entries settled before it are
// given back and nothing is stored. Under a restriction the items are held to the item set of
// the set the collection was made under.
template <typename Store>
bool_t zor_readCollectionObjects(IDeserializer* p_deserializer, Store p_store) {
  zor_setDeserializerItemClasses(p_deserializer);
  bool_t found = FALSE;
  uint32_t count = 0;
  IObject** objects = nullptr;
  const bool_t read = p_deserializer->readMultipleObjects<IObject>(zor_getCollectionObjectsFieldName(), found, &count,
                                                                  &objects, String());
  if (!read) {
    for (uint32_t i = 0; i < count; ++i) {
      zor_releaseItem(objects[i]);
    }
  } else if (found && count != 0) {
    p_store(objects, count);
  }
  delete[] objects;
  return read;
}

// Writes the items as the "objects" field: declared in the structure pass, nothing in the
// attribute pass, else the items in order.
inline bool_t zor_writeCollectionObjects(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                         bool_t& p_flag, uint32_t p_count, IObject** p_items) {
  if (p_structurePass) {
    p_flag = TRUE;
    return p_serializer->writeHeaderMultipleObjects<IObject>(zor_getCollectionObjectsFieldName(), p_count, p_items,
                                                            p_flag);
  }
  if (p_attributePass) {
    return TRUE;
  }
  return p_serializer->writeMultipleObjects<IObject>(zor_getCollectionObjectsFieldName(), p_count, p_items);
}

}  // namespace zor
