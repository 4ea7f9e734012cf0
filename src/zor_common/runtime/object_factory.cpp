#include "zor_common/runtime/object_factory.h"

#include <cstdio>

#include "zor_common/object/i_object.h"
#include "zor_common/zor_threading/rw_lock.h"

const zor::String& zor_getClassName(const zor::IObject* p_object) { return p_object->getClassName(); }

const zor::GUID_t& zor_getClassGUID(const zor::IObject* p_object) { return p_object->getClassGUID(); }

const zor::String& zor_getClassTemplateTypeName(const zor::IObject* p_object) {
  return p_object->getClassTemplateTypeName();
}

void zor_releaseObject(zor::IObject* p_object) { p_object->release(); }

void zor_registerObjectAllocator(zor::ApplicationData* p_applicationData, const zor::IObject* p_sample,
                                 zor::ObjectAllocator_FUNC p_allocator) {
  const zor::Pair<zor::GUID_t, zor::String> key(zor_getClassGUID(p_sample), zor_getClassTemplateTypeName(p_sample));
  p_applicationData->m_objectsLock.writeLock();
  p_applicationData->m_objectAllocatorsByName.pushBack(zor_getClassName(p_sample), p_allocator, nullptr);
  p_applicationData->m_objectAllocatorsByGUID.pushBack(key, p_allocator, nullptr);
  p_applicationData->m_objectsLock.unlock();
}

void zor_registerUnknownVariableAllocator(zor::ApplicationData* p_applicationData, const zor::String& p_typeName,
                                          zor::VariableAllocator_FUNC p_allocator) {
  p_applicationData->m_variablesLock.writeLock();
  p_applicationData->m_variableAllocators.pushBack(p_typeName, p_allocator, nullptr);
  p_applicationData->m_variablesLock.unlock();
}

zor::IObject* zor_createObjectFromName(const zor::String& p_className) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot create object from name %s. Return NULL", p_className.getData());
    return nullptr;
  }
  appData->m_objectsLock.readLock();
  zor::HashMap<zor::String, zor::ObjectAllocator_FUNC>::iterator it = appData->m_objectAllocatorsByName.find(p_className);
  if (it == appData->m_objectAllocatorsByName.end()) {
    appData->m_objectsLock.unlock();
    return nullptr;
  }
  ZOR_ASSERT(it->m_second != NULL);
  // The allocator runs under the read lock, so it must not register allocators itself.
  zor::IObject* rtnObject = it->m_second();
  ZOR_ASSERT(rtnObject != NULL);
  appData->m_objectsLock.unlock();
  return rtnObject;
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
  appData->m_objectsLock.readLock();
  zor::HashMap<zor::Pair<zor::GUID_t, zor::String>, zor::ObjectAllocator_FUNC>::iterator it =
      appData->m_objectAllocatorsByGUID.find(key);
  if (it == appData->m_objectAllocatorsByGUID.end()) {
    appData->m_objectsLock.unlock();
    return nullptr;
  }
  ZOR_ASSERT(it->m_second != NULL);
  zor::IObject* rtnObject = it->m_second();
  ZOR_ASSERT(rtnObject != NULL);
  appData->m_objectsLock.unlock();
  return rtnObject;
}

void* zor_createUnknownVariableFromName(const zor::String& p_typeName) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot create variable from name %s. Return NULL", p_typeName.getData());
    return nullptr;
  }
  appData->m_variablesLock.readLock();
  zor::HashMap<zor::String, zor::VariableAllocator_FUNC>::iterator it = appData->m_variableAllocators.find(p_typeName);
  if (it == appData->m_variableAllocators.end()) {
    appData->m_variablesLock.unlock();
    return nullptr;
  }
  ZOR_ASSERT(it->m_second != NULL);
  void* rtnVar = it->m_second();
  ZOR_ASSERT(rtnVar != NULL);
  appData->m_variablesLock.unlock();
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
  names->m_valuesByNameLock.writeLock();
  names->m_namesByValueLock.writeLock();
  names->m_valuesByName.pushBack(zor::String("NONE"), 0xFFFFFFFEu, nullptr);
  names->m_valuesByName.pushBack(zor::String("MAX"), 0xFFFFFFFFu, nullptr);
  names->m_namesByValue.pushBack(0xFFFFFFFEu, zor::String("NONE"), nullptr);
  names->m_namesByValue.pushBack(0xFFFFFFFFu, zor::String("MAX"), nullptr);
  names->m_namesByValueLock.unlock();
  names->m_valuesByNameLock.unlock();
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
    names.m_valuesByNameLock.readLock();
    zor::HashMap<zor::String, unsigned int>::iterator it = names.m_valuesByName.find(*p_name);
    if (it != names.m_valuesByName.end()) {
      *p_value = it->m_second;
      found = TRUE;
    }
    names.m_valuesByNameLock.unlock();
  } else {
    names.m_namesByValueLock.readLock();
    zor::HashMap<unsigned int, zor::String>::iterator it = names.m_namesByValue.find(*p_value);
    if (it != names.m_namesByValue.end()) {
      *p_name = it->m_second;
      found = TRUE;
    }
    names.m_namesByValueLock.unlock();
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
    zor_printLog("common", FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Application data is NULL, cannot create object from name %s. Return NULL", label);
  } else {
    zor_printLog("common", FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Object allocator of %s is NULL, its module is not initialized. Return NULL", label);
  }
}
