#include "zor_common/collections/parent_queries.h"

#include "zor_common/base/log.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace {

// The allocators of the by-GUID registry in its order, taken under the read lock and called
// after it is given back: an allocator may itself register or create objects.
zor::Array<zor::ObjectAllocator_FUNC> takeAllocatorsByGUID(zor::ApplicationData* p_appData) {
  zor::Array<zor::ObjectAllocator_FUNC> allocators;
  zor::LockGuard<zor::RWLock> guard(p_appData->m_objectsLock, zor::SHARED_LOCK);
  typedef zor::HashMap<zor::Pair<zor::GUID_t, zor::String>, zor::ObjectAllocator_FUNC> Registry;
  Registry& registry = p_appData->m_objectAllocatorsByGUID;
  for (Registry::iterator it = registry.begin(); it != registry.end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    allocators.pushBack(it->m_second);
  }
  return allocators;
}

}  // namespace

zor::IListOfObjects* zor_createObjectsFromParentGUID(const zor::GUID_t& p_parentGUID) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    const uint8_t* b = p_parentGUID.m_bytes;
    ZOR_LOG_WARN(
        "Application data is NULL, cannot create objects from GUID "
        "%02hhx%02hhx%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx%02hhx%02hhx%02hhx%02hhx. Return "
        "NULL",
        b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return nullptr;
  }
  zor::IListOfObjects* rtnList = zor_createObject<zor::IListOfObjects>();
  ZOR_ASSERT(rtnList != NULL);
  const zor::Array<zor::ObjectAllocator_FUNC> allocators = takeAllocatorsByGUID(appData);
  for (size_t i = 0; i < allocators.getSize(); ++i) {
    zor::IObject* rtnObject = allocators[i]();
    ZOR_ASSERT(rtnObject != NULL);
    // A class that reports its parent's GUID as its own is the parent as far as anyone can tell.
    if (rtnObject->findClassGUID(p_parentGUID) && rtnObject->getClassGUID() != p_parentGUID) {
      rtnList->pushBack(rtnObject);
    }
    rtnObject->release();
  }
  return rtnList;
}

zor::IListOfObjects* zor_createObjectsFromParentName(const zor::String& p_className) {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot create objects from name %s. Return NULL",
                 zor_escapeLogText(p_className).getData());
    return nullptr;
  }
  zor::IObject* sample = zor_createObjectFromName(p_className);
  if (sample == nullptr) {
    return nullptr;
  }
  const zor::GUID_t parentGUID = sample->getClassGUID();
  sample->release();
  return zor_createObjectsFromParentGUID(parentGUID);
}
