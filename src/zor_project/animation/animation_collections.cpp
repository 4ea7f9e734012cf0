#include "zor_project/animation/animation_collections.h"

#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/deserializer_trust.h"

namespace zor {

namespace {

const String& arrayClassName() {
  static const String s_name("ArrayOfObjects");
  return s_name;
}
const String& listClassName() {
  static const String s_name("ListOfObjects");
  return s_name;
}

bool_t acceptsItem(const IObject* p_item, const String& p_key, AnimationCollections::Accepts p_accepts) {
  if (p_item == nullptr || p_accepts(p_item)) {
    return TRUE;
  }
  ZOR_LOG_WARN("Entry of class %s under %s is not of the class this entry holds, read refused",
               p_item->getClassName().getData(), p_key.getData());
  return FALSE;
}

template <typename C>
bool_t readHeld(IDeserializer* p_deserializer, const String& p_key, const String& p_defaultClass, C** p_read) {
  *p_read = nullptr;
  bool_t found = FALSE;
  C* read = nullptr;
  const bool_t ok = p_deserializer->readSingleObject<C>(p_key, found, &read, p_defaultClass);
  if (!ok) {
    if (read != nullptr) {
      read->release();
    }
    return FALSE;
  }
  *p_read = read;
  return TRUE;
}

}  // namespace

bool_t AnimationCollections::readArray(IDeserializer* p_deserializer, const String& p_key, Accepts p_accepts,
                                       IArrayOfObjects** p_read, const AllowedClasses* p_items) {
  static const GUID_t s_held[] = {ZOR_ARRAY_OF_OBJECTS_CLASS_GUID};
  const AllowedClasses allowed = {s_held, 1, p_items, static_cast<bool_t>(p_items != nullptr)};
  zor_setDeserializerHeldClasses(p_deserializer, &allowed);
  IArrayOfObjects* read = nullptr;
  if (!readHeld(p_deserializer, p_key, arrayClassName(), &read)) {
    return FALSE;
  }
  if (read != nullptr) {
    IObject** items = read->getData();
    for (uint64_t i = 0; i < read->getSize(); ++i) {
      if (!acceptsItem(items[i], p_key, p_accepts)) {
        read->release();
        return FALSE;
      }
    }
  }
  *p_read = read;
  return TRUE;
}

bool_t AnimationCollections::readList(IDeserializer* p_deserializer, const String& p_key, Accepts p_accepts,
                                      IListOfObjects** p_read, const AllowedClasses* p_items) {
  static const GUID_t s_held[] = {ZOR_LIST_OF_OBJECTS_CLASS_GUID};
  const AllowedClasses allowed = {s_held, 1, p_items, static_cast<bool_t>(p_items != nullptr)};
  zor_setDeserializerHeldClasses(p_deserializer, &allowed);
  IListOfObjects* read = nullptr;
  if (!readHeld(p_deserializer, p_key, listClassName(), &read)) {
    return FALSE;
  }
  if (read != nullptr) {
    for (IListOfObjects::const_iterator it = read->beginConst(); it != read->endConst(); ++it) {
      if (!acceptsItem(*it, p_key, p_accepts)) {
        read->release();
        return FALSE;
      }
    }
  }
  *p_read = read;
  return TRUE;
}

void AnimationCollections::collectGUIDs(const IArrayOfObjects* p_items, bool_t p_flag, List<GUID_t>& p_out) {
  if (p_items == nullptr) {
    return;
  }
  IObject** items = p_items->getData();
  for (uint64_t i = 0; i < p_items->getSize(); ++i) {
    if (items[i] != nullptr) {
      items[i]->collectGUIDsWhereAvailable(p_flag, p_out);
    }
  }
}

void AnimationCollections::replaceGUIDs(IArrayOfObjects* p_items, bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) {
  if (p_items == nullptr) {
    return;
  }
  IObject** items = p_items->getData();
  for (uint64_t i = 0; i < p_items->getSize(); ++i) {
    if (items[i] != nullptr) {
      items[i]->replaceGUIDsWhereAvailable(p_flag, p_map);
    }
  }
}

void AnimationCollections::collectGUIDs(const IHashMapOfObjects<String>* p_items, bool_t p_flag,
                                        List<GUID_t>& p_out) {
  if (p_items == nullptr) {
    return;
  }
  for (auto it = p_items->beginConst(); it != p_items->endConst(); ++it) {
    if (it->m_second != nullptr) {
      it->m_second->collectGUIDsWhereAvailable(p_flag, p_out);
    }
  }
}

void AnimationCollections::replaceGUIDs(IHashMapOfObjects<String>* p_items, bool_t p_flag,
                                        HashMap<GUID_t, GUID_t>& p_map) {
  if (p_items == nullptr) {
    return;
  }
  for (auto it = p_items->begin(); it != p_items->end(); ++it) {
    if (it->m_second != nullptr) {
      it->m_second->replaceGUIDsWhereAvailable(p_flag, p_map);
    }
  }
}

}  // namespace zor
