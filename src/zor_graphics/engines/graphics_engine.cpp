/*
 * Keeps the device-side copies of textures, materials and uniform values in step with the
 * resources that drawing attributes refer to by GUID. An iteration opens by taking the texture and
 * material category lists from the resources handler and closes by purging them and setting them
 * aside for the next one; attributes are meant to be updated in between, since resolution searches
 * those lists. An update first checks what a reference is already bound to and resolves the GUID
 * again when that is missing, dirty or stale. Device objects live in the handler's maps, keyed by
 * the texture or material itself, so attributes sharing a resource share its device copy. Dynamic
 * resources met on the way are recorded by GUID, and the purge drops the unpacked content of the
 * others. Within drawing passes, materials found unchanged are remembered so that later attributes
 * can take a shorter path.
 */
#include "zor_graphics/engines/graphics_engine.h"

#include <typeinfo>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/resources/resources_categories.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_device_texture.h"
#include "zor_common/graphics/device/i_device_uniform_buffer.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_texture.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/resources/i_dynamic_resource.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/text/string.h"
#include "zor_graphics/attributes/drawing_attribute.h"
#include "zor_graphics/attributes/material_graphics_attribute.h"
#include "zor_graphics/attributes/mesh_graphics_attribute.h"
#include "zor_graphics/engines/graphics_engine_checked_material.h"

namespace zor {

// The integer division drops the part below a millisecond before the value becomes a float:
// 1234567890 ns gives 1234 ms, then 1.234 seconds.
float zor_getGraphicsEngineLayerTime(int64_t p_nanoseconds) {
  return static_cast<float>(p_nanoseconds / 1000000) / 1000.0f;
}

Matrix3x3<float> zor_getGraphicsEngineLayerTransform(const Matrix3x3<double>& p_transform) {
  Matrix3x3<float> transform;
  for (int i = 0; i < 9; ++i) {
    transform.v[i] = static_cast<float>(p_transform.v[i]);
  }
  return transform;
}

namespace {

// Compares the object's own class GUID, whereas findClassGUID is asked elsewhere whether an object
// can serve as a class. An object reporting any other GUID is refused, and so is null.
bool_t isExactly(const IObject* p_object, const GUID_t& p_classGUID) {
  return p_object != nullptr && p_object->getClassGUID() == p_classGUID ? TRUE : FALSE;
}

void checkCategory(IObject* p_category) {
  ZOR_ASSERT(p_category != NULL);
  if (!p_category->findClassGUID(ZOR_RESOURCES_CATEGORY_CLASS_GUID)) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "(*itc)->findClassGUID(IResourcesCategory::getClassGUIDStatic())");
  }
}

// Nulls the caller's pointer through the reference, so a second call on the same list does
// nothing.
void releaseList(IListOfObjects*& p_list) {
  if (p_list != nullptr) {
    p_list->release();
    p_list = nullptr;
  }
}

// Swaps the device texture held in a slot. The slot takes over the caller's reference on
// p_replacement without adding one, so the caller must own that reference and must not release it
// afterwards; null just empties the slot.
void releaseDevice(IDeviceTexture** p_deviceTexture, IDeviceTexture* p_replacement) {
  if (*p_deviceTexture != nullptr) {
    (*p_deviceTexture)->release();
  }
  *p_deviceTexture = p_replacement;
}

// The material state of an attribute of one of this module's own attribute classes, none of which
// overrides the operations that read it, so it is read in place instead of through the interface;
// null for an attribute of any other class (a wrapper among them), which takes the interface.
const MaterialGraphicsAttributeLevel* ownAttributeState(IMaterialGraphicsAttribute* p_attribute) {
  // Compares the dynamic type exactly, so a class derived from one of these three, which could
  // override the reading operations, does not pass.
  struct OwnClass {
    bool operator()(const IMaterialGraphicsAttribute* p_object) const {
      const std::type_info& type = typeid(*p_object);
      return type == typeid(DrawingAttribute) || type == typeid(MaterialGraphicsAttribute) ||
             type == typeid(MeshGraphicsAttribute);
    }
  };
  const ObjectLevelStateT<MaterialGraphicsAttributeLevel>* state =
      zor_cachedCast<const ObjectLevelStateT<MaterialGraphicsAttributeLevel>>(
          static_cast<const IMaterialGraphicsAttribute*>(p_attribute), OwnClass());
  return state != nullptr ? &state->getLevelState() : nullptr;
}

}  // namespace

// Sets the pointers without releasing anything, so it is for fresh storage only. It has to run
// before the other methods, which release whatever non-null pointer they find.
void GraphicsEngineLevel::init_This() {
  m_currentScene = nullptr;
  m_resourcesHandler = nullptr;
  m_texturesCategories = nullptr;
  m_materialsCategories = nullptr;
  m_keptTexturesCategories = nullptr;
  m_keptMaterialsCategories = nullptr;
  m_graphicsContext = nullptr;
  for (IObject*& checked : m_checkedMaterials) {
    checked = nullptr;
  }
  m_checkedMaterialCount = 0;
  m_drawingPasses = 0;
}

// Forgets the checked materials directly, whatever the pass count, so references do not outlive an
// engine released in the middle of a pass. Passing a null handler to setResourcesHandler also
// releases the four category lists and empties the set of used GUIDs.
void GraphicsEngineLevel::release_This() {
  forgetCheckedMaterials();
  m_drawingPasses = 0;
  zor_replaceHeld(m_graphicsContext, static_cast<IGraphicsContext*>(nullptr));
  setResourcesHandler(nullptr);
  zor_replaceHeld(m_currentScene, static_cast<IScene*>(nullptr));
}

// The category lists and the used GUIDs belong to the handler being replaced, so they are dropped
// with it, even when the same handler is set again. No categories are at hand afterwards until the
// next beginIteration.
void GraphicsEngineLevel::setResourcesHandler(IResourcesHandler* p_handler) {
  releaseList(m_texturesCategories);
  releaseList(m_materialsCategories);
  releaseList(m_keptTexturesCategories);
  releaseList(m_keptMaterialsCategories);
  zor_replaceHeld(m_resourcesHandler, p_handler);
  m_usedDynamicResources.clear();
}

// Has to succeed before textures or materials can be resolved: without the lists it takes,
// resolution logs a warning and binds null. With no handler it returns FALSE and leaves the lists
// as they are.
bool_t GraphicsEngineLevel::beginIteration() {
  if (m_resourcesHandler == nullptr) {
    ZOR_LOG_WARN("Graphics engine doesn't have a resources handler. Cannot do anything.");
    return FALSE;
  }
  static const String s_textures("Textures");
  static const String s_materials("Materials");
  takeCategories(m_texturesCategories, m_keptTexturesCategories, s_textures);
  takeCategories(m_materialsCategories, m_keptMaterialsCategories, s_materials);
  return TRUE;
}

// Reuses the list kept from the previous iteration while it still matches the handler's packs, and
// searches by name only when it does not.
void GraphicsEngineLevel::takeCategories(IListOfObjects*& p_list, IListOfObjects*& p_kept, const String& p_name) {
  // A list still here means that the previous iteration was not ended; it is released so that its
  // reference is not lost.
  releaseList(p_list);
  if (!zor_holdsCategoriesNamed(p_kept, m_resourcesHandler->getResourcesPacks(), p_name)) {
    releaseList(p_kept);
    p_kept = m_resourcesHandler->findCategoriesByName(p_name);
  }
  // The single reference moves from the kept slot to the current one. Nulling the kept slot leaves
  // one owner, and endIteration moves the list back.
  p_list = p_kept;
  p_kept = nullptr;
}

// Passes may nest, and the checked materials stay remembered until the outermost one ends: after
// two begins, the first end leaves the count at 1 and the second brings it to 0 and forgets them.
void GraphicsEngineLevel::beginDrawingPass() { ++m_drawingPasses; }

void GraphicsEngineLevel::endDrawingPass() {
  // The test for zero comes first because the count is unsigned in effect: an end without a begin
  // is ignored instead of taking the count below zero.
  if (m_drawingPasses != 0 && --m_drawingPasses == 0) {
    forgetCheckedMaterials();
  }
}

// Adds an object to a small hash table with linear probing: from its own slot it walks on,
// wrapping at the end, to the first empty slot. An object already present is not added twice, and
// once the limit is reached new ones are ignored, which costs only the shortcut.
void GraphicsEngineLevel::rememberCheckedMaterial(IObject* p_object) {
  if (m_checkedMaterialCount >= CHECKED_MATERIAL_LIMIT) {
    return;
  }
  uint32_t slot = checkedMaterialSlot(p_object);
  // The walk stops at an empty slot or at the same object, so CHECKED_MATERIAL_LIMIT must not
  // exceed CHECKED_MATERIAL_SLOTS; otherwise a full table would make it run forever.
  while (m_checkedMaterials[slot] != nullptr) {
    if (m_checkedMaterials[slot] == p_object) {
      return;
    }
    slot = (slot + 1) % CHECKED_MATERIAL_SLOTS;
  }
  // Entries are compared by address. The reference keeps the object alive, so another object
  // cannot appear at that address and pass for a checked one.
  p_object->addRef();
  m_checkedMaterials[slot] = p_object;
  ++m_checkedMaterialCount;
}

void GraphicsEngineLevel::forgetCheckedMaterials() {
  if (m_checkedMaterialCount == 0) {
    return;
  }
  for (IObject*& checked : m_checkedMaterials) {
    if (checked != nullptr) {
      IObject* object = checked;
      // The slot is emptied before the release, so that anything the release sets off does not
      // find a pointer to an object that may be gone.
      checked = nullptr;
      object->release();
    }
  }
  m_checkedMaterialCount = 0;
}

// Returns the scene's scalar type, float or double, when it can be drawn, and ZOR_VARIABLE_NONE
// after a warning otherwise. The conditions run from the handler to the scene's type, so the
// warning names the first one that fails, and the scene is used only once it is known not to be
// null.
VariableTypeEnum GraphicsEngineLevel::checkCurrentScene(const GraphicsEngineSceneCheck& p_check,
                                                        const char* p_what) const {
  if (m_resourcesHandler == nullptr) {
    ZOR_LOG_WARN("%s", p_check.m_noHandler);
    return VariableTypeEnum::ZOR_VARIABLE_NONE;
  }
  // The message doubles as a switch: a check without m_noContext does not require a graphics
  // context.
  if (p_check.m_noContext != nullptr && m_graphicsContext == nullptr) {
    ZOR_LOG_WARN("%s", p_check.m_noContext);
    return VariableTypeEnum::ZOR_VARIABLE_NONE;
  }
  if (m_currentScene == nullptr) {
    ZOR_LOG_WARN("Current scene is NULL. Cannot do anything.");
    return VariableTypeEnum::ZOR_VARIABLE_NONE;
  }
  if (!m_currentScene->findClassGUID(p_check.m_class)) {
    ZOR_LOG_WARN("%s", p_check.m_notOfClass);
    return VariableTypeEnum::ZOR_VARIABLE_NONE;
  }
  const VariableTypeEnum type = m_currentScene->getClassTemplateTypeEnum();
  // The optional m_ofItsType predicate gets the type already narrowed to float or double, so it
  // need not handle others.
  if ((type == VariableTypeEnum::ZOR_VARIABLE_FLOAT || type == VariableTypeEnum::ZOR_VARIABLE_DOUBLE) &&
      (p_check.m_ofItsType == nullptr || p_check.m_ofItsType(m_currentScene, type))) {
    return type;
  }
  ZOR_LOG_WARN("Current %s:0x%p class variable type:0x%X is not supported", p_what, static_cast<void*>(m_currentScene),
               static_cast<unsigned int>(type));
  return VariableTypeEnum::ZOR_VARIABLE_NONE;
}

// Both purges read the set of used GUIDs, so it is cleared only after the second. Each list then
// moves to its kept slot for takeCategories to reuse; when the iteration never took a list, the
// kept one is released and the slot ends up null.
void GraphicsEngineLevel::endIteration() {
  purgeCategories(m_texturesCategories, m_usedDynamicResources);
  releaseList(m_keptTexturesCategories);
  m_keptTexturesCategories = m_texturesCategories;
  m_texturesCategories = nullptr;
  purgeCategories(m_materialsCategories, m_usedDynamicResources);
  releaseList(m_keptMaterialsCategories);
  m_keptMaterialsCategories = m_materialsCategories;
  m_materialsCategories = nullptr;
  m_usedDynamicResources.clear();
}

// Removes the resources marked for deletion and takes the unpacked content from dynamic resources
// whose GUID is not in p_used. A null list is accepted, as left by an iteration that did not
// begin.
void GraphicsEngineLevel::purgeCategories(IListOfObjects* p_categories, const HashSet<GUID_t>& p_used) {
  if (p_categories == nullptr) {
    return;
  }
  for (IListOfObjects::iterator it = p_categories->begin(); it != p_categories->end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    if (!(*it)->findClassGUID(ZOR_RESOURCES_CATEGORY_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "(*it)->findClassGUID(IResourcesCategory::getClassGUIDStatic())");
    }
    IResourcesCategory* category = dynamic_cast<IResourcesCategory*>(*it);
    IHashMapOfObjects<GUID_t>* resources = category->getResources();
    if (resources == nullptr) {
      continue;
    }
    // Removal waits for the end of the walk, which it would disturb; few resources are ever
    // pending at once.
    Array<IResource*> pending;
    for (IHashMapOfObjects<GUID_t>::iterator it2 = resources->begin(); it2 != resources->end(); ++it2) {
      ZOR_ASSERT(it2->m_second != NULL);
      if (!it2->m_second->findClassGUID(ZOR_RESOURCE_CLASS_GUID)) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "it2->m_second->findClassGUID(IResource::getClassGUIDStatic())");
      }
      IResource* resource = dynamic_cast<IResource*>(it2->m_second);
      if (resource->isDeletePending()) {
        pending.pushBack(resource);
      } else if (resource->findClassGUID(ZOR_DYNAMIC_RESOURCE_CLASS_GUID) && !p_used.check(resource->getGUID())) {
        // Only the unpacked content goes; the dynamic resource stays in its category, and
        // unpackedContentOf unpacks it again from its packed data when it is next resolved. A
        // reference still bound to it is then reported as STALE.
        dynamic_cast<IDynamicResource*>(resource)->setUnpackedResource(nullptr);
      }
    }
    for (size_t i = 0; i < pending.getSize(); ++i) {
      // The GUID is copied first because the removal may destroy the resource it was read from.
      const GUID_t guid = pending[i]->getGUID();
      (void)category->removeResource(guid);
    }
  }
}

// ---- Resolution shared by textures and materials ----

IResource* GraphicsEngineLevel::findResource(IListOfObjects* p_categories, const GUID_t& p_guid) {
  for (IListOfObjects::iterator itc = p_categories->begin(); itc != p_categories->end(); ++itc) {
    checkCategory(*itc);
    IResource* found = dynamic_cast<IResourcesCategory*>(*itc)->getResource(FALSE, p_guid);
    if (found != nullptr) {
      return found;
    }
  }
  return nullptr;
}

// Returns the content already unpacked, or unpacks it now; null, after a warning in the failing
// cases, when there is none. The content can be of any resource class, so callers test it for a
// texture or a material before casting.
IResource* GraphicsEngineLevel::unpackedContentOf(IResource* p_dynamic, const GUID_t& p_guid) {
  IDynamicResource* dynamic = dynamic_cast<IDynamicResource*>(p_dynamic);
  if (dynamic == nullptr) {
    return nullptr;
  }
  IResource* content = dynamic->getUnpackedResource(FALSE);
  if (content != nullptr) {
    return content;
  }
  if (!dynamic->unpackResourceFromPackedData()) {
    ZOR_LOG_WARN("Unable to unpack content from dynamic resource with guid:" ZOR_GUID_FORMAT
                 ". Set object reference to NULL.",
                 ZOR_GUID_BYTES(p_guid));
    return nullptr;
  }
  content = dynamic->getUnpackedResource(FALSE);
  if (content == nullptr) {
    ZOR_LOG_WARN("Unpacked content from dynamic resource with guid:" ZOR_GUID_FORMAT
                 " is NULL. Set object reference to NULL.",
                 ZOR_GUID_BYTES(p_guid));
  }
  return content;
}

// Accepts a null map, which stands for a handler without device objects or no handler at all.
void GraphicsEngineLevel::removeFromMap(IHashMapOfObjects<IObject*>* p_map, IObject* p_key) {
  if (p_map != nullptr) {
    (void)p_map->remove(p_key);
  }
}

// ---- Textures ----

bool_t GraphicsEngineLevel::updateDeviceTextureAssociatedToReference(ObjectGUIDReference& p_reference,
                                                                     IDeviceTexture** p_deviceTexture,
                                                                     bool_t* p_updated, const char* p_name) {
  // A place for the device texture is required here, whereas bindTextureReference also takes null,
  // as it gets for the textures of material nodes.
  ZOR_ASSERT(p_deviceTexture != NULL);
  return bindTextureReference(p_reference, p_deviceTexture, p_updated, p_name);
}

// Returns TRUE even when nothing could be bound; what was found shows in the reference's object
// and the device texture. p_updated tells whether the caller's device texture may have been
// replaced.
bool_t GraphicsEngineLevel::bindTextureReference(ObjectGUIDReference& p_reference, IDeviceTexture** p_deviceTexture,
                                                 bool_t* p_updated, const char* p_name) {
  if (p_updated != nullptr) {
    *p_updated = FALSE;
  }
  IObject* bound = p_reference.getObject();
  // The short path, for a clean reference bound to a clean object. The null test must precede
  // checkBoundTexture, which uses the object without testing it. An object pending deletion also
  // ends here as KEPT, with its reference already emptied.
  if (!p_reference.isDirty() && bound != nullptr && !bound->isDirty() &&
      checkBoundTexture(p_reference, p_deviceTexture, p_updated) == BoundState::KEPT) {
    return TRUE;
  }
  // Resolution may unpack a dynamic resource, so the binding is checked once more afterwards; that
  // check also records the dynamic resource as used in this iteration.
  resolveTextureReference(p_reference, p_deviceTexture, p_updated, p_name);
  if (p_reference.getObject() != nullptr &&
      checkBoundTexture(p_reference, p_deviceTexture, p_updated) == BoundState::STALE) {
    // Only a content that changed under the resolution itself gets here: it binds nothing.
    p_reference.refObject(nullptr, GUID_t(p_reference.getGUID()));
    if (p_deviceTexture != nullptr) {
      releaseDevice(p_deviceTexture, nullptr);
    }
  }
  return TRUE;
}

// Binds the reference anew from its GUID. Any failure, a null GUID included, leads to the same
// end: a null object, a null device texture, a clean reference with its GUID kept, and p_updated
// set.
void GraphicsEngineLevel::resolveTextureReference(ObjectGUIDReference& p_reference, IDeviceTexture** p_deviceTexture,
                                                  bool_t* p_updated, const char* p_name) {
  const GUID_t guid = p_reference.getGUID();
  IResource* result = nullptr;
  ITexture* texture = nullptr;
  if (m_texturesCategories == nullptr) {
    ZOR_LOG_WARN("There is no textures category on current resources packs. Cannot find texture with guid:"
                 ZOR_GUID_FORMAT,
                 ZOR_GUID_BYTES(guid));
  } else if (!guid.isNull()) {
    IResource* found = findResource(m_texturesCategories, guid);
    if (found == nullptr) {
      if (p_name != nullptr) {
        ZOR_LOG_WARN("System texture with guid:" ZOR_GUID_FORMAT
                     " cannot be found in textures category. Cannot set the device texture for %s",
                     ZOR_GUID_BYTES(guid), p_name);
      } else {
        ZOR_LOG_WARN("System texture with guid:" ZOR_GUID_FORMAT
                     " cannot be found in textures category. Cannot set the device texture",
                     ZOR_GUID_BYTES(guid));
      }
    } else if (found->isDeletePending()) {
      // The resource is about to go, so its device texture leaves the map and the reference is
      // left bound to nothing.
      removeFromMap(m_resourcesHandler->getDeviceTextures(), found);
    } else if (found->findClassGUID(ZOR_DYNAMIC_RESOURCE_CLASS_GUID)) {
      IResource* content = unpackedContentOf(found, guid);
      if (content != nullptr && !content->findClassGUID(ZOR_TEXTURE_CLASS_GUID)) {
        ZOR_LOG_WARN("Unpacked content from dynamic resource with guid:" ZOR_GUID_FORMAT
                     " is not valid texture. Set object reference to NULL.",
                     ZOR_GUID_BYTES(guid));
      } else if (content != nullptr) {
        // The reference gets the dynamic resource itself, so that later checks can record its GUID
        // and notice when its content is gone. The device texture is made from, and keyed by, the
        // unpacked content.
        result = found;
        texture = dynamic_cast<ITexture*>(content);
      }
    } else if (!found->findClassGUID(ZOR_TEXTURE_CLASS_GUID)) {
      ZOR_LOG_WARN("Texture with guid:" ZOR_GUID_FORMAT " is not valid texture. Set object reference to NULL.",
                   ZOR_GUID_BYTES(guid));
    } else {
      result = found;
      texture = dynamic_cast<ITexture*>(found);
    }
  }
  // Covers the casts above that may yield null, so that the reference is not bound to a resource
  // that gave no texture.
  if (texture == nullptr) {
    result = nullptr;
  }
  IDeviceTexture* device = texture != nullptr ? deviceTextureOf(texture) : nullptr;
  p_reference.refObject(result, guid);
  // Clearing the flag after a failure does not stop later attempts: the null object alone sends
  // the next bindTextureReference here again.
  p_reference.setDirty(FALSE);
  if (p_deviceTexture != nullptr) {
    // The reference obtained from deviceTextureOf passes to the caller's slot. Without a slot it
    // is released, and the lasting effect of the call is the entry in the device texture map.
    releaseDevice(p_deviceTexture, device);
  } else if (device != nullptr) {
    device->release();
  }
  if (p_updated != nullptr) {
    *p_updated = TRUE;
  }
}

// Needs a non-null bound object. STALE means that a dynamic resource no longer has a texture as
// its unpacked content and must be resolved again; KEPT means that nothing more is to be done,
// which includes an object pending deletion whose reference was emptied here.
GraphicsEngineLevel::BoundState GraphicsEngineLevel::checkBoundTexture(ObjectGUIDReference& p_reference,
                                                                       IDeviceTexture** p_deviceTexture,
                                                                       bool_t* p_updated) {
  IObject* bound = p_reference.getObject();
  if (bound->isDeletePending()) {
    // The map's entry goes before the reference lets go of the object that keys it.
    removeFromMap(m_resourcesHandler != nullptr ? m_resourcesHandler->getDeviceTextures() : nullptr, bound);
    p_reference.refObject(nullptr, GUID_t(p_reference.getGUID()));
    if (p_deviceTexture != nullptr) {
      releaseDevice(p_deviceTexture, nullptr);
    }
    if (p_updated != nullptr) {
      *p_updated = TRUE;
    }
    return BoundState::KEPT;
  }
  // Recording the GUID is what keeps purgeCategories from dropping the content at the end of the
  // iteration, so it has to happen on each use and not only on resolution.
  if (bound->findClassGUID(ZOR_DYNAMIC_RESOURCE_CLASS_GUID)) {
    IDynamicResource* dynamic = dynamic_cast<IDynamicResource*>(bound);
    IResource* content = dynamic != nullptr ? dynamic->getUnpackedResource(FALSE) : nullptr;
    if (content == nullptr || !content->findClassGUID(ZOR_TEXTURE_CLASS_GUID)) {
      return BoundState::STALE;
    }
    (void)m_usedDynamicResources.pushBack(bound->getGUID(), nullptr);
  }
  return BoundState::KEPT;
}

// Gives the device texture of p_texture, creating or refreshing it as needed, with one reference
// for the caller to release; null when there is none. The map is keyed by the texture's address as
// IObject.
IDeviceTexture* GraphicsEngineLevel::deviceTextureOf(ITexture* p_texture) {
  IHashMapOfObjects<IObject*>* map = m_resourcesHandler != nullptr ? m_resourcesHandler->getDeviceTextures() : nullptr;
  IObject* key = p_texture;
  // Only an exact image texture can be created or refreshed here; a texture of another class gets
  // a device texture only if the map already has one.
  const bool_t image = isExactly(p_texture, ZOR_IMAGE_TEXTURE_2D_CLASS_GUID);
  IImageTexture2D* imageTexture = image ? dynamic_cast<IImageTexture2D*>(p_texture) : nullptr;
  IDeviceTexture* device = nullptr;
  IHashMapOfObjects<IObject*>::iterator it2;
  // The iterator is assigned inside the condition, and only with a map, so the other branch can
  // rely on both the map and a found entry.
  if (map == nullptr || (it2 = map->find(key)) == map->end()) {
    if (imageTexture != nullptr && m_graphicsContext != nullptr) {
      device = m_graphicsContext->createDeviceImageTexture2D(imageTexture);
    }
    if (device != nullptr) {
      (void)m_resourcesHandler->getMutableDeviceTextures(FALSE)->pushBack(key, device, nullptr);
      // Created from the current content, so it starts clean; a set flag would make the next
      // lookup upload the same image again.
      device->setDirty(FALSE);
    }
  } else {
    ZOR_ASSERT(it2->m_second != NULL);
    device = dynamic_cast<IDeviceTexture*>(it2->m_second);
    if (device != nullptr) {
      // The map keeps its own reference; this one is the caller's, matching the reference that a
      // newly created device texture comes with.
      device->addRef();
      // Either side can ask for a refresh: the device copy, or the texture whose content changed.
      if (device->isDirty() || p_texture->isDirty()) {
        IDeviceImageTexture2D* deviceImage = dynamic_cast<IDeviceImageTexture2D*>(device);
        const bool_t refreshed = imageTexture != nullptr && deviceImage != nullptr && m_graphicsContext != nullptr &&
                                 m_graphicsContext->updateImageTexture2D(deviceImage, imageTexture);
        if (!refreshed) {
          ZOR_LOG_WARN("Unable to update device texture:0x%p with system texture:0x%p", static_cast<void*>(device),
                       static_cast<void*>(p_texture));
        }
        // Cleared even when the refresh failed: the existing device texture stays in use, and the
        // upload and its warning are not repeated on each lookup until something sets a flag
        // again.
        device->setDirty(FALSE);
      }
    }
  }
  // bindTextureReference and isMaterialTextureModified both read this flag, so leaving it set
  // would force a new resolution on every use.
  p_texture->setDirty(FALSE);
  if (imageTexture != nullptr) {
    imageTexture->deleteSecondaryRects();
  }
  return device;
}

// Looks for an image texture of the material that is dirty or pending deletion and stops at the
// first. p_deletePending is only ever set to TRUE, so the caller must start it at FALSE.
bool_t GraphicsEngineLevel::isMaterialTextureModified(IMaterial* p_material, bool_t* p_deletePending) const {
  const IListOfObjects* nodes = p_material != nullptr ? p_material->getMaterialNodesWithTextures() : nullptr;
  if (nodes == nullptr) {
    return FALSE;
  }
  for (IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    if (!isExactly(*it, ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID)) {
      continue;
    }
    const IImageTexture2DMaterialNode* node = dynamic_cast<const IImageTexture2DMaterialNode*>(*it);
    const IObject* texture = node != nullptr ? node->getTexture().staticValue.getObject() : nullptr;
    if (texture == nullptr || !texture->findClassGUID(ZOR_TEXTURE_CLASS_GUID)) {
      continue;
    }
    if (texture->isDeletePending() || texture->isDirty()) {
      if (p_deletePending != nullptr && texture->isDeletePending()) {
        *p_deletePending = TRUE;
      }
      return TRUE;
    }
  }
  return FALSE;
}

// Binds the texture of each image node without asking for the device texture. The point is to fill
// the handler's device texture map, which is then passed to the creation or update of the device
// material.
void GraphicsEngineLevel::updateTexturesAssociatedToMaterial(IMaterial* p_material) {
  const IListOfObjects* nodes = p_material != nullptr ? p_material->getMaterialNodesWithTextures() : nullptr;
  if (nodes == nullptr) {
    return;
  }
  for (IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    if (!isExactly(*it, ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID)) {
      continue;
    }
    IImageTexture2DMaterialNode* node = dynamic_cast<IImageTexture2DMaterialNode*>(*it);
    if (node != nullptr) {
      (void)bindTextureReference(node->getMutableTexture().staticValue, nullptr, nullptr, nullptr);
    }
  }
}

bool_t GraphicsEngineLevel::updateTextureAssociatedToAttribute(ITextureGraphicsAttribute* p_attribute,
                                                                const char* p_name) {
  ZOR_ASSERT(p_attribute != NULL);
  // Asks for a reference of its own, because the update may release the pointer it is given and
  // put another in its place.
  IDeviceTexture* device = p_attribute->getDeviceTexture(TRUE);
  bool_t updated = FALSE;
  const bool_t result = updateDeviceTextureAssociatedToReference(p_attribute->getMutableTexture(), &device, &updated,
                                                                 p_name);
  // The attribute is written only when the binding was redone; on the short path it already holds
  // this device texture.
  if (result && updated) {
    p_attribute->setDeviceTexture(device);
  }
  if (device != nullptr) {
    device->release();
  }
  return result;
}

// ---- Materials ----

bool_t GraphicsEngineLevel::updateMaterialAssociatedToAttribute(IMaterialGraphicsAttribute* p_attribute,
                                                                 const char* p_name) {
  ZOR_ASSERT(p_attribute != NULL);
  // The table has entries only after a full update within a drawing pass, so outside passes this
  // costs one comparison. An attribute of a foreign class, or one the shortcut declines, takes the
  // full update.
  if (m_checkedMaterialCount != 0) {
    const MaterialGraphicsAttributeLevel* state = ownAttributeState(p_attribute);
    if (state != nullptr && updateAttributeOfCheckedMaterial(p_attribute, *state)) {
      return TRUE;
    }
  }
  return updateMaterialFully(p_attribute, p_name);
}

// Works in the order texture slots, material, uniforms. Returns FALSE when a step fails, which for
// the material means that its device material could not be updated; a material that cannot be
// found still gives TRUE, with a null binding.
bool_t GraphicsEngineLevel::updateMaterialFully(IMaterialGraphicsAttribute* p_attribute, const char* p_name) {
  if (!updateTextureSlots(p_attribute, p_name)) {
    return FALSE;
  }
  ObjectGUIDReference& reference = p_attribute->getMutableMaterial();
  IObject* bound = reference.getObject();
  bool_t resolve = reference.isDirty() || bound == nullptr ? TRUE : FALSE;
  if (!resolve) {
    // The bound object came in as a resource, so a material's interface is reached without a
    // run-time search, which every attribute of every frame would otherwise pay.
    bool_t modified = FALSE;
    if (bound->findClassGUID(ZOR_MATERIAL_CLASS_GUID) &&
        !refreshChangedMaterialTextures(static_cast<IMaterial*>(static_cast<IResource*>(bound)), &modified)) {
      return FALSE;
    }
    resolve = checkBoundMaterial(reference) == BoundState::STALE ? TRUE : FALSE;
    // Remembered only if its textures were unchanged, a pass is open, and the reference still
    // holds the same object, since checkBoundMaterial empties the reference of a material pending
    // deletion.
    if (!resolve && !modified && m_drawingPasses != 0 && reference.getObject() == bound) {
      rememberCheckedMaterial(bound);
    }
  }
  if (resolve) {
    if (!resolveMaterialReference(p_attribute, p_name)) {
      return FALSE;
    }
    // As with textures, the fresh binding is checked again, which records a dynamic resource as
    // used; content that is still missing leaves the reference bound to nothing.
    if (reference.getObject() != nullptr && checkBoundMaterial(reference) == BoundState::STALE) {
      reference.refObject(nullptr, GUID_t(reference.getGUID()));
    }
  }
  // Comes last because it reads the attribute's device material, which the resolution may just
  // have replaced.
  updateMaterialUniforms(p_attribute);
  return TRUE;
}

bool_t GraphicsEngineLevel::updateTextureSlots(IMaterialGraphicsAttribute* p_attribute, const char* p_name) {
  // Binding a slot's reference changes the cache beside its GUID, not the attribute's content.
  Array<ObjectGUIDReference>& slots = const_cast<Array<ObjectGUIDReference>&>(p_attribute->getTextureSlots());
  Array<IDeviceTexture*>& devices = p_attribute->getMutableDeviceTextures();
  for (size_t i = 0; i < slots.getSize(); ++i) {
    // The slot already has its place in the device array, so the update swaps the pointer there
    // directly.
    if (i < devices.getSize()) {
      if (!updateDeviceTextureAssociatedToReference(slots[i], &devices[i], nullptr, p_name)) {
        return FALSE;
      }
      continue;
    }
    // The slot lies past the end of the device array, so the result goes to a local first and is
    // appended only when the binding was redone.
    IDeviceTexture* local = nullptr;
    bool_t updated = FALSE;
    if (!updateDeviceTextureAssociatedToReference(slots[i], &local, &updated, p_name)) {
      if (local != nullptr) {
        local->release();
      }
      return FALSE;
    }
    if (updated) {
      // The device textures stay at the index of their slot.
      while (devices.getSize() < i) {
        // Fills the gap left by earlier slots that were not redone: with one device texture
        // present and slot 2 updated, a null goes to index 1 and the new pointer to index 2.
        devices.pushBack(nullptr);
      }
      // The array takes over the local reference, so it is not released here. A null is appended
      // too, which lets the next update work in place.
      devices.pushBack(local);
    } else if (local != nullptr) {
      local->release();
    }
  }
  return TRUE;
}

// Returns FALSE only when the device material could not be updated. A material without changed
// textures, or without a device material in the map, gives TRUE; creating one is left to
// resolveMaterialReference.
bool_t GraphicsEngineLevel::refreshChangedMaterialTextures(IMaterial* p_material, bool_t* p_modified) {
  bool_t deletePending = FALSE;
  if (p_material == nullptr || !isMaterialTextureModified(p_material, &deletePending)) {
    return TRUE;
  }
  if (p_modified != nullptr) {
    *p_modified = TRUE;
  }
  IHashMapOfObjects<IObject*>* map = m_resourcesHandler != nullptr ? m_resourcesHandler->getDeviceMaterials() : nullptr;
  IHashMapOfObjects<IObject*>::iterator it2;
  if (map == nullptr || (it2 = map->find(static_cast<IObject*>(p_material))) == map->end()) {
    return TRUE;
  }
  ZOR_ASSERT(it2->m_second != NULL);
  IDeviceMaterial* device = dynamic_cast<IDeviceMaterial*>(it2->m_second);
  updateTexturesAssociatedToMaterial(p_material);
  // A dirty texture is refreshed inside its existing device texture, so the device material can
  // stay. A texture pending deletion loses its entry in the map, so the device material has to be
  // updated against the map as it now stands.
  if (deletePending && device != nullptr) {
    if (m_graphicsContext == nullptr ||
        !m_graphicsContext->updateDeviceMaterial(device, p_material, m_resourcesHandler->getDeviceTextures())) {
      ZOR_LOG_WARN("Unable to update device material:0x%p with system material:0x%p", static_cast<void*>(device),
                   static_cast<void*>(p_material));
      return FALSE;
    }
  }
  return TRUE;
}

// Finds the material by GUID, gives the attribute its device material and binds the reference.
// Failing to find a usable material binds null and returns TRUE; only a failed device update
// returns FALSE.
bool_t GraphicsEngineLevel::resolveMaterialReference(IMaterialGraphicsAttribute* p_attribute, const char* p_name) {
  // Dropped at the start, so that the paths below which find no device material leave the
  // attribute with none instead of the previous one.
  p_attribute->setDeviceMaterial(nullptr);
  ObjectGUIDReference& reference = p_attribute->getMutableMaterial();
  const GUID_t guid = reference.getGUID();
  IResource* result = nullptr;
  IMaterial* material = nullptr;
  if (m_materialsCategories == nullptr) {
    ZOR_LOG_WARN("There is no materials category on current resources packs. Cannot set the device material for %s",
                 p_name);
  } else if (!guid.isNull()) {
    IResource* found = findResource(m_materialsCategories, guid);
    if (found == nullptr) {
      ZOR_LOG_WARN("System material with guid:" ZOR_GUID_FORMAT
                   " cannot be found in materials category on current resource. Cannot set the device material for %s",
                   ZOR_GUID_BYTES(guid), p_name);
    } else if (found->isDeletePending()) {
      removeFromMap(m_resourcesHandler->getDeviceMaterials(), found);
    } else if (found->findClassGUID(ZOR_DYNAMIC_RESOURCE_CLASS_GUID)) {
      IResource* content = unpackedContentOf(found, guid);
      if (content != nullptr && !content->findClassGUID(ZOR_MATERIAL_CLASS_GUID)) {
        ZOR_LOG_WARN("Unpacked content from dynamic resource with guid:" ZOR_GUID_FORMAT
                     " is not valid material. Set object reference to NULL.",
                     ZOR_GUID_BYTES(guid));
      } else if (content != nullptr) {
        // The reference holds the dynamic resource, while the device material is made from the
        // unpacked material and keyed by it.
        result = found;
        material = dynamic_cast<IMaterial*>(content);
      }
    } else if (!found->findClassGUID(ZOR_MATERIAL_CLASS_GUID)) {
      ZOR_LOG_WARN("Material with guid:" ZOR_GUID_FORMAT " is not valid material. Set object reference to NULL.",
                   ZOR_GUID_BYTES(guid));
    } else {
      result = found;
      material = dynamic_cast<IMaterial*>(found);
    }
  }
  if (material == nullptr) {
    result = nullptr;
  } else {
    IHashMapOfObjects<IObject*>* map = m_resourcesHandler->getDeviceMaterials();
    IHashMapOfObjects<IObject*>::iterator it2;
    // The iterator is valid only when entry is TRUE; the branches below use it under that
    // condition.
    const bool_t entry = map != nullptr && (it2 = map->find(static_cast<IObject*>(material))) != map->end();
    if (!entry && !material->isDeletePending()) {
      // The textures must be bound before the device material is created, because creation
      // receives the device texture map that this binding fills.
      material->relocateMaterialNodes();
      updateTexturesAssociatedToMaterial(material);
      IDeviceMaterial* device = m_graphicsContext != nullptr
                                    ? m_graphicsContext->createDeviceMaterial(material, m_resourcesHandler->getDeviceTextures())
                                    : nullptr;
      if (device != nullptr) {
        (void)m_resourcesHandler->getMutableDeviceMaterials(FALSE)->pushBack(material, device, nullptr);
        p_attribute->setDeviceMaterial(device);
        // Gives up the reference from the creation, now that the device material has been handed
        // to the map and the attribute.
        device->release();
      }
    } else if (entry) {
      ZOR_ASSERT(it2->m_second != NULL);
      IDeviceMaterial* device = dynamic_cast<IDeviceMaterial*>(it2->m_second);
      if (device != nullptr) {
        // Keeps the device material alive through this block, since removing the map's entry below
        // may drop the map's reference.
        device->addRef();
      }
      bool_t ok = TRUE;
      if (material->isDeletePending()) {
        if (device != nullptr) {
          device->setDeletePending();
        }
        removeFromMap(map, material);
      } else if (device != nullptr && !device->isDirty()) {
        ok = refreshChangedMaterialTextures(material, nullptr);
      } else if (device != nullptr) {
        material->relocateMaterialNodes();
        updateTexturesAssociatedToMaterial(material);
        if (m_graphicsContext == nullptr ||
            !m_graphicsContext->updateDeviceMaterial(device, material, m_resourcesHandler->getDeviceTextures())) {
          ZOR_LOG_WARN("Unable to update device material:0x%p with system material:0x%p", static_cast<void*>(device),
                       static_cast<void*>(material));
          ok = FALSE;
        } else {
          device->setDirty(FALSE);
        }
      }
      if (ok) {
        p_attribute->setDeviceMaterial(device);
      }
      if (device != nullptr) {
        device->release();
      }
      if (!ok) {
        // Leaves before the reference is touched: it stays dirty, unbound or stale as it came, so
        // the next update resolves it again.
        return FALSE;
      }
    }
  }
  reference.refObject(result, guid);
  reference.setDirty(FALSE);
  return TRUE;
}

// Follows the contract of checkBoundTexture: a non-null bound object is needed, STALE asks for a
// new resolution, and KEPT also covers a reference emptied here because its object is pending
// deletion.
GraphicsEngineLevel::BoundState GraphicsEngineLevel::checkBoundMaterial(ObjectGUIDReference& p_reference) {
  IObject* bound = p_reference.getObject();
  if (bound->isDeletePending()) {
    // The map is keyed by this object, so its entry is removed while the reference still keeps the
    // object alive.
    removeFromMap(m_resourcesHandler != nullptr ? m_resourcesHandler->getDeviceMaterials() : nullptr, bound);
    p_reference.refObject(nullptr, GUID_t(p_reference.getGUID()));
    return BoundState::KEPT;
  }
  if (bound->findClassGUID(ZOR_DYNAMIC_RESOURCE_CLASS_GUID)) {
    IDynamicResource* dynamic = dynamic_cast<IDynamicResource*>(bound);
    IResource* content = dynamic != nullptr ? dynamic->getUnpackedResource(FALSE) : nullptr;
    if (content == nullptr || !content->findClassGUID(ZOR_MATERIAL_CLASS_GUID)) {
      return BoundState::STALE;
    }
    (void)m_usedDynamicResources.pushBack(bound->getGUID(), nullptr);
  }
  return BoundState::KEPT;
}

// Sends the attribute's uniform values to its device buffer when they changed, creating the buffer
// on first use.
void GraphicsEngineLevel::updateMaterialUniforms(IMaterialGraphicsAttribute* p_attribute) {
  IDeviceMaterial* device = p_attribute->getDeviceMaterial(FALSE);
  IUniformBuffer* uniforms = p_attribute->getMaterialUniforms(FALSE);
  // Returning here leaves the dirty flag set, so values changed before there is a device material
  // or a context are sent by a later update.
  if (device == nullptr || uniforms == nullptr || !uniforms->isDirty() || m_graphicsContext == nullptr) {
    return;
  }
  IMaterial* source = device->getMaterial(FALSE);
  // The descriptor comes from the material the device material was made from and is null when that
  // material is not available.
  const IUniformBufferDescriptor* descriptor =
      source != nullptr ? source->getMutableUniformBufferDescriptor(FALSE) : nullptr;
  IDeviceUniformBuffer* buffer = p_attribute->getDeviceUniformBuffer(FALSE);
  if (buffer == nullptr) {
    buffer = m_graphicsContext->createDeviceUniformBuffer(uniforms, descriptor);
    if (buffer != nullptr) {
      p_attribute->setDeviceUniformBuffer(buffer);
      buffer->release();
    }
  } else {
    (void)m_graphicsContext->updateDeviceUniformBuffer(buffer, uniforms, descriptor);
  }
  uniforms->setDirty(FALSE);
}

}  // namespace zor
