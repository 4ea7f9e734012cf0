/*
 * Keeps four collections, the pack list and three device maps, and treats them alike: the plain
 * getter hands out the field as it stands, the mutable getter goes through
 * SceneFields::createdOnFirstUse and the clear method releases the field. Nothing is created up
 * front, so callers of a plain getter must expect null. The category search reads the packs and
 * builds a separate list for its caller.
 */
#include "zor_engine/resources_handler.h"

#include "zor_common/base/log.h"
#include "zor_common/resources/resources_categories.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_project/scenes/scene_fields.h"

namespace zor {

// The fields have to be null before the first mutable getter runs, since null is what marks a
// collection as not made yet.
void ResourcesHandlerLevel::init_This() {
  m_resourcesPacks = nullptr;
  m_deviceTextures = nullptr;
  m_deviceMaterials = nullptr;
  m_deviceTemplates = nullptr;
}

void ResourcesHandlerLevel::release_This() {
  SceneFields::release(m_resourcesPacks);
  SceneFields::release(m_deviceTextures);
  SceneFields::release(m_deviceMaterials);
  SceneFields::release(m_deviceTemplates);
}

IListOfObjects* ResourcesHandler::getResourcesPacks() const { return getLevel().m_resourcesPacks; }

// For callers that add packs: getResourcesPacks creates nothing and may give null.
IListOfObjects* ResourcesHandler::getMutableResourcesPacks(bool_t p_addRef) {
  return SceneFields::createdOnFirstUse(getLevel().m_resourcesPacks, p_addRef, ZOR_FUNCTION,
                                        "m_resourcesPacks != NULL");
}

void ResourcesHandler::clearResourcesPacks() { SceneFields::release(getLevel().m_resourcesPacks); }

// Gives null, not an empty list, when no category bears the name. The list is neither kept nor
// released here, so it is the caller's to release.
IListOfObjects* ResourcesHandler::findCategoriesByName(const String& p_name) const {
  IListOfObjects* result = nullptr;
  zor_forEachCategoryNamed(getLevel().m_resourcesPacks, p_name, [&](IResourcesCategory* p_category) {
    // Made on the first match only; later matches are appended to the same list in the order they
    // are visited.
    if (result == nullptr) {
      result = zor_createObject<IListOfObjects>();
      ZOR_ASSERT(result != NULL);
    }
    result->pushBack(p_category);
  });
  return result;
}

IHashMapOfObjects<IObject*>* ResourcesHandler::getDeviceTextures() const { return getLevel().m_deviceTextures; }

IHashMapOfObjects<IObject*>* ResourcesHandler::getMutableDeviceTextures(bool_t p_addRef) {
  return SceneFields::createdOnFirstUse(getLevel().m_deviceTextures, p_addRef, ZOR_FUNCTION,
                                        "m_deviceTextures != NULL");
}

void ResourcesHandler::clearDeviceTextures() { SceneFields::release(getLevel().m_deviceTextures); }

IHashMapOfObjects<IObject*>* ResourcesHandler::getDeviceMaterials() const { return getLevel().m_deviceMaterials; }

IHashMapOfObjects<IObject*>* ResourcesHandler::getMutableDeviceMaterials(bool_t p_addRef) {
  return SceneFields::createdOnFirstUse(getLevel().m_deviceMaterials, p_addRef, ZOR_FUNCTION,
                                        "m_deviceMaterials != NULL");
}

void ResourcesHandler::clearDeviceMaterials() { SceneFields::release(getLevel().m_deviceMaterials); }

IHashMapOfObjects<IObject*>* ResourcesHandler::getDeviceTemplates() const { return getLevel().m_deviceTemplates; }

IHashMapOfObjects<IObject*>* ResourcesHandler::getMutableDeviceTemplates(bool_t p_addRef) {
  return SceneFields::createdOnFirstUse(getLevel().m_deviceTemplates, p_addRef, ZOR_FUNCTION,
                                        "m_deviceTemplates != NULL");
}

void ResourcesHandler::clearDeviceTemplates() { SceneFields::release(getLevel().m_deviceTemplates); }

ResourcesHandlerReserved* ResourcesHandler::getResourcesHandlerReserved() const { return getLevelReserved(); }

}  // namespace zor
