#include "zor_common/runtime/object_factory.h"

#include <cstdio>
#include <cstring>

#include "zor_common/object/i_object.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/rw_lock.h"

const zor::String& zor_getClassName(const zor::IObject* p_object) { return p_object->getClassName(); }

const zor::GUID_t& zor_getClassGUID(const zor::IObject* p_object) { return p_object->getClassGUID(); }

const zor::String& zor_getClassTemplateTypeName(const zor::IObject* p_object) {
  return p_object->getClassTemplateTypeName();
}

void zor_releaseObject(zor::IObject* p_object) { p_object->release(); }

namespace {

// Enters the allocator under the key unless the key is taken. True when a different allocator
// already holds the key: it is kept, and the caller reports the registration that was lost.
template <typename K, typename F>
zor::bool_t registerAllocator(zor::HashMap<K, F>& p_registry, const K& p_key, F p_allocator) {
  F* existing = nullptr;
  return !p_registry.pushBack(p_key, p_allocator, &existing) && existing != nullptr && *existing != p_allocator;
}

// The allocator registered under the key, or null, read under the registry's read lock: the one
// lookup of the three registries. The caller calls the allocator once the lock is given back, so
// an allocator may itself register or create objects.
template <typename K, typename F>
F findAllocator(zor::RWLock& p_lock, zor::HashMap<K, F>& p_registry, const K& p_key) {
  zor::LockGuard<zor::RWLock> guard(p_lock, zor::SHARED_LOCK);
  typename zor::HashMap<K, F>::iterator it = p_registry.find(p_key);
  if (it == p_registry.end()) {
    return nullptr;
  }
  ZOR_ASSERT(it->m_second != NULL);
  return it->m_second;
}

// Enters p_allocator under the class name and the key, each unless present; TRUE when either was
// taken by another allocator.
zor::bool_t registerUnderKey(zor::ApplicationData* p_applicationData, const zor::String& p_className,
                             const zor::Pair<zor::GUID_t, zor::String>& p_key, zor::ObjectAllocator_FUNC p_allocator) {
  zor::LockGuard<zor::RWLock> guard(p_applicationData->m_objectsLock);
  zor::bool_t taken = registerAllocator(p_applicationData->m_objectAllocatorsByName, p_className, p_allocator);
  return registerAllocator(p_applicationData->m_objectAllocatorsByGUID, p_key, p_allocator) || taken;
}

}  // namespace

void zor_registerObjectAllocator(zor::ApplicationData* p_applicationData, const zor::IObject* p_sample,
                                 zor::ObjectAllocator_FUNC p_allocator) {
  const zor::String& className = zor_getClassName(p_sample);
  const zor::Pair<zor::GUID_t, zor::String> key(zor_getClassGUID(p_sample), zor_getClassTemplateTypeName(p_sample));
  // Logged once the lock is given back: the logger may itself create objects.
  if (registerUnderKey(p_applicationData, className, key, p_allocator)) {
    ZOR_LOG_WARN("Another object allocator is already registered for class %s, keeping the first one",
                 className.getData());
  }
}

void zor_registerObjectAllocatorAs(zor::ApplicationData* p_applicationData, const zor::IObject* p_sample,
                                   const zor::String& p_typeName, zor::ObjectAllocator_FUNC p_allocator) {
  const zor::String& className = zor_getClassName(p_sample);
  const zor::Pair<zor::GUID_t, zor::String> key(zor_getClassGUID(p_sample), p_typeName);
  if (registerUnderKey(p_applicationData, className, key, p_allocator)) {
    ZOR_LOG_WARN("Another object allocator is already registered for class %s, keeping the first one",
                 className.getData());
  }
}

void zor_registerUnknownVariableAllocator(zor::ApplicationData* p_applicationData, const zor::String& p_typeName,
                                          zor::VariableAllocator_FUNC p_allocator) {
  zor::bool_t taken = FALSE;
  {
    zor::LockGuard<zor::RWLock> guard(p_applicationData->m_variablesLock);
    taken = registerAllocator(p_applicationData->m_variableAllocators, p_typeName, p_allocator);
  }
  if (taken) {
    ZOR_LOG_WARN("Another variable allocator is already registered for type %s, keeping the first one",
                 p_typeName.getData());
  }
}

zor::IObject* zor_createObjectFromName(const zor::String& p_className) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot create object from name %s. Return NULL",
                 zor_escapeLogText(p_className).getData());
    return nullptr;
  }
  zor::ObjectAllocator_FUNC allocator =
      findAllocator(appData->m_objectsLock, appData->m_objectAllocatorsByName, p_className);
  if (allocator == nullptr) {
    return nullptr;
  }
  zor::IObject* rtnObject = allocator();
  ZOR_ASSERT(rtnObject != NULL);
  return rtnObject;
}

zor::IObject* zor_createObjectFromNameOfGUID(const zor::String& p_className, const zor::GUID_t& p_classGUID) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot create object from name %s. Return NULL",
                 zor_escapeLogText(p_className).getData());
    return nullptr;
  }
  zor::ObjectAllocator_FUNC allocator = nullptr;
  {
    zor::LockGuard<zor::RWLock> guard(appData->m_objectsLock, zor::SHARED_LOCK);
    zor::HashMap<zor::String, zor::ObjectAllocator_FUNC>::iterator named =
        appData->m_objectAllocatorsByName.find(p_className);
    if (named == appData->m_objectAllocatorsByName.end()) {
      return nullptr;
    }
    // The name's allocator makes a class of p_classGUID exactly when it is also registered under
    // that GUID: a class registers both keys with the one allocator.
    for (auto it = appData->m_objectAllocatorsByGUID.beginConst(); it != appData->m_objectAllocatorsByGUID.endConst();
         ++it) {
      if (it->m_first.m_first == p_classGUID && it->m_second == named->m_second) {
        allocator = named->m_second;
        break;
      }
    }
  }
  if (allocator == nullptr) {
    return nullptr;
  }
  zor::IObject* rtnObject = allocator();
  ZOR_ASSERT(rtnObject != NULL);
  return rtnObject;
}

zor::bool_t zor_findClassGUIDOfName(const zor::String& p_className, zor::GUID_t& p_classGUID) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    return FALSE;
  }
  zor::LockGuard<zor::RWLock> guard(appData->m_objectsLock, zor::SHARED_LOCK);
  zor::HashMap<zor::String, zor::ObjectAllocator_FUNC>::iterator named =
      appData->m_objectAllocatorsByName.find(p_className);
  if (named == appData->m_objectAllocatorsByName.end()) {
    return FALSE;
  }
  for (auto it = appData->m_objectAllocatorsByGUID.beginConst(); it != appData->m_objectAllocatorsByGUID.endConst();
       ++it) {
    if (it->m_second == named->m_second) {
      p_classGUID = it->m_first.m_first;
      return TRUE;
    }
  }
  return FALSE;
}

zor::IObject* zor_createObjectFromGUIDAndTypeName(const zor::GUID_t& p_classGUID, const zor::String& p_typeName) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    const uint8_t* b = p_classGUID.m_bytes;
    ZOR_LOG_WARN(
        "Application data is NULL, cannot create object from GUID "
        "%02hhx%02hhx%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx%02hhx%02hhx%02hhx%02hhx. Return "
        "NULL",
        b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return nullptr;
  }
  const zor::Pair<zor::GUID_t, zor::String> key(p_classGUID, p_typeName);
  zor::ObjectAllocator_FUNC allocator = findAllocator(appData->m_objectsLock, appData->m_objectAllocatorsByGUID, key);
  if (allocator == nullptr) {
    return nullptr;
  }
  zor::IObject* rtnObject = allocator();
  ZOR_ASSERT(rtnObject != NULL);
  return rtnObject;
}

const zor::String& zor_getNoTemplateTypeName() {
  static const zor::String s_noTypeName;
  return s_noTypeName;
}

namespace {

// The interface I of a pretty-function text "... [with I = zor::IImage; ...]" (g++) or
// "... [I = zor::IImage]" (clang), as the length and start of that part; "?" when there is none.
const char* findInterfaceName(const char* p_function, int& p_length) {
  const char* start = p_function != nullptr ? strstr(p_function, "[with I = ") : nullptr;
  if (start != nullptr) {
    start += strlen("[with I = ");
  } else if (p_function != nullptr && (start = strstr(p_function, "[I = ")) != nullptr) {
    start += strlen("[I = ");
  }
  if (start == nullptr) {
    p_length = 1;
    return "?";
  }
  p_length = static_cast<int>(strcspn(start, ";]"));
  return start;
}

void formatGUID(const zor::GUID_t& p_guid, char (&p_text)[37]) {
  const uint8_t* b = p_guid.m_bytes;
  snprintf(p_text, sizeof(p_text),
           "%02hhx%02hhx%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx%02hhx%02hhx%02hhx%02hhx", b[0],
           b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}

}  // namespace

void zor_failCreateObjectAs(const char* p_module, const char* p_function, const zor::GUID_t* p_classGUID,
                            const zor::String* p_className, zor::IObject* p_created, zor::bool_t p_warn) {
  if (p_warn && (p_created != nullptr || zor_getApplicationData() != nullptr)) {
    int interfaceLength = 0;
    const char* interfaceName = findInterfaceName(p_function, interfaceLength);
    char guidText[37] = {};
    if (p_classGUID != nullptr) {
      formatGUID(*p_classGUID, guidText);
    }
    const char* keyKind = p_classGUID != nullptr ? "GUID" : "name";
    const char* key = p_classGUID != nullptr ? guidText : p_className->getData();
    if (p_created == nullptr) {
      zor_printLog(p_module, FALSE, zor::LogLevelEnum::WARN, p_function,
                   "Unable to create %.*s from class %s %s: no class is registered under it. Return NULL",
                   interfaceLength, interfaceName, keyKind, zor_escapeLogText(key).getData());
    } else {
      zor_printLog(p_module, FALSE, zor::LogLevelEnum::WARN, p_function,
                   "Unable to create %.*s from class %s %s: class %s does not implement it. Return NULL",
                   interfaceLength, interfaceName, keyKind, zor_escapeLogText(key).getData(),
                   zor_getClassName(p_created).getData());
    }
  }
  // Released after the line, which names the object's class.
  if (p_created != nullptr) {
    zor_releaseObject(p_created);
  }
}

void* zor_createUnknownVariableFromName(const zor::String& p_typeName) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot create variable from name %s. Return NULL",
                 zor_escapeLogText(p_typeName).getData());
    return nullptr;
  }
  zor::VariableAllocator_FUNC allocator =
      findAllocator(appData->m_variablesLock, appData->m_variableAllocators, p_typeName);
  if (allocator == nullptr) {
    return nullptr;
  }
  void* rtnVar = allocator();
  ZOR_ASSERT(rtnVar != NULL);
  return rtnVar;
}

namespace {

// The two name maps of the sub-data identifiers, each with its own reader/writer lock.
struct SubDataIdNames {
  zor::HashMap<zor::String, unsigned int> m_valuesByName;
  zor::HashMap<unsigned int, zor::String> m_namesByValue;
  zor::RWLock m_valuesByNameLock;
  zor::RWLock m_namesByValueLock;
};

SubDataIdNames* createSubDataIdNames() {
  SubDataIdNames* names = new SubDataIdNames();
  zor::LockGuard<zor::RWLock> valuesGuard(names->m_valuesByNameLock);
  zor::LockGuard<zor::RWLock> namesGuard(names->m_namesByValueLock);
  names->m_valuesByName.pushBack(zor::String("NONE"), 0xFFFFFFFEu, nullptr);
  names->m_valuesByName.pushBack(zor::String("MAX"), 0xFFFFFFFFu, nullptr);
  names->m_namesByValue.pushBack(0xFFFFFFFEu, zor::String("NONE"), nullptr);
  names->m_namesByValue.pushBack(0xFFFFFFFFu, zor::String("MAX"), nullptr);
  return names;
}

// Built once for the process by the first call (concurrent first calls wait for that one) and
// never destroyed: a conversion may still run while static objects are torn down at exit.
SubDataIdNames& getSubDataIdNames() {
  static SubDataIdNames* s_names = createSubDataIdNames();
  return *s_names;
}

}  // namespace

zor::bool_t zor_convertSubDataIdName(zor::String* p_name, unsigned int* p_value, zor::bool_t p_toValue) {
  SubDataIdNames& names = getSubDataIdNames();
  zor::bool_t found = FALSE;
  if (p_toValue) {
    zor::LockGuard<zor::RWLock> guard(names.m_valuesByNameLock, zor::SHARED_LOCK);
    zor::HashMap<zor::String, unsigned int>::iterator it = names.m_valuesByName.find(*p_name);
    if (it != names.m_valuesByName.end()) {
      *p_value = it->m_second;
      found = TRUE;
    }
  } else {
    zor::LockGuard<zor::RWLock> guard(names.m_namesByValueLock, zor::SHARED_LOCK);
    zor::HashMap<unsigned int, zor::String>::iterator it = names.m_namesByValue.find(*p_value);
    if (it != names.m_namesByValue.end()) {
      *p_name = it->m_second;
      found = TRUE;
    }
  }
  return found;
}

void zor_logCreateObjectFailure(const char* p_function, zor::bool_t p_noApplicationData, const char* p_family,
                                const char* p_keyLabel) {
  char label[128];
  if (p_keyLabel == nullptr) {
    snprintf(label, sizeof(label), "%s", p_family);
  } else {
    snprintf(label, sizeof(label), "%s_%s_", p_family, p_keyLabel);
  }
  if (p_noApplicationData) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Application data is NULL, cannot create object from name %s. Return NULL", label);
  } else {
    zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Object allocator of %s is NULL, its module is not initialized. Return NULL", label);
  }
}
