#include "zor_engine/frame/engine_frame_steps.h"

#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/resources/resources_categories.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/resources/i_dynamic_resource.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"

namespace zor {

const EngineTemplateKind ZOR_ENGINE_TEMPLATES_2D = {
    ZOR_TEMPLATE_2D_CLASS_GUID, "2D", "unpackedResource->findClassGUID(ITemplate2D<float>::getClassGUIDStatic())"};
const EngineTemplateKind ZOR_ENGINE_TEMPLATES_3D = {
    ZOR_TEMPLATE_3D_CLASS_GUID, "3D", "unpackedResource->findClassGUID(ITemplate3D<float>::getClassGUIDStatic())"};

namespace {

// The "Templates" categories of the handler's packs, in pack order, as findCategoriesByName lists
// them, each checked to be a category; walked in place, since the frame asks for them every time
// and the list findCategoriesByName makes would be new each time.
template <typename F>
void forEachTemplatesCategory(IResourcesHandler* p_handler, F&& p_visit) {
  static const String s_templates("Templates");
  if (p_handler == nullptr) {
    return;
  }
  zor_forEachCategoryNamed(p_handler->getResourcesPacks(), s_templates, [&](IResourcesCategory* p_category) {
    if (!p_category->findClassGUID(ZOR_RESOURCES_CATEGORY_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "(*it)->findClassGUID(IResourcesCategory::getClassGUIDStatic())");
    }
    p_visit(p_category);
  });
}

// The object a dirty or unbound reference names, or null after the message saying why.
IObject* findTemplate(IResourcesHandler* p_handler, const GUID_t& p_guid, const EngineTemplateKind& p_kind) {
  bool_t anyCategory = FALSE;
  IResource* resource = nullptr;
  forEachTemplatesCategory(p_handler, [&](IResourcesCategory* p_category) {
    anyCategory = TRUE;
    if (resource == nullptr) {
      resource = p_category->getResource(FALSE, p_guid);
    }
  });
  if (!anyCategory) {
    ZOR_LOG_WARN("No resources associated to resource handler. Set object reference to NULL.");
    return nullptr;
  }
  if (resource == nullptr) {
    ZOR_LOG_WARN("Template with guid:" ZOR_GUID_FORMAT " is NULL. Set object reference to NULL.",
                 ZOR_GUID_BYTES(p_guid));
    return nullptr;
  }
  if (resource->isDeletePending()) {
    // Going away: nothing is bound, quietly.
    return nullptr;
  }
  if (resource->findClassGUID(ZOR_DYNAMIC_RESOURCE_CLASS_GUID)) {
    IDynamicResource* dynamic = zor_cachedCast<IDynamicResource>(resource);
    IResource* unpacked = dynamic != nullptr ? dynamic->getUnpackedResource(FALSE) : nullptr;
    bool_t unpackedNow = TRUE;
    if (dynamic != nullptr && unpacked == nullptr) {
      unpackedNow = dynamic->unpackResourceFromPackedData();
      unpacked = unpackedNow ? dynamic->getUnpackedResource(FALSE) : nullptr;
    }
    if (!unpackedNow || dynamic == nullptr) {
      ZOR_LOG_WARN("Unable to unpack content from dynamic resource with guid:" ZOR_GUID_FORMAT
                   ". Set object reference to NULL.",
                   ZOR_GUID_BYTES(p_guid));
    } else if (unpacked == nullptr) {
      ZOR_LOG_WARN("Unpacked content from dynamic resource with guid:" ZOR_GUID_FORMAT
                   " is NULL. Set object reference to NULL.",
                   ZOR_GUID_BYTES(p_guid));
    } else if (!unpacked->findClassGUID(p_kind.m_templateGUID)) {
      ZOR_LOG_WARN("Unpacked content from dynamic resource with guid:" ZOR_GUID_FORMAT
                   " is not valid template %s. Set object reference to NULL.",
                   ZOR_GUID_BYTES(p_guid), p_kind.m_dimension);
    } else {
      return unpacked;
    }
    return nullptr;
  }
  if (resource->findClassGUID(p_kind.m_templateGUID)) {
    return resource;
  }
  ZOR_LOG_WARN("Template with guid:" ZOR_GUID_FORMAT " is not valid template %s. Set object reference to NULL.",
               ZOR_GUID_BYTES(p_guid), p_kind.m_dimension);
  return nullptr;
}

// Whether the entry p_guid names in the "Templates" categories, looked up as findTemplate finds it,
// is a dynamic resource. Only those GUIDs go into the set of the frame's dynamic resources in use:
// the set is emptied with its storage at the end of each frame, and a frame that binds plain
// templates alone then fills nothing.
bool_t namesDynamicEntry(IResourcesHandler* p_handler, const GUID_t& p_guid) {
  IResource* entry = nullptr;
  forEachTemplatesCategory(p_handler, [&](IResourcesCategory* p_category) {
    if (entry == nullptr) {
      entry = p_category->getResource(FALSE, p_guid);
    }
  });
  return entry != nullptr && entry->findClassGUID(ZOR_DYNAMIC_RESOURCE_CLASS_GUID) ? TRUE : FALSE;
}

}  // namespace

IResource* zor_relocateEngineTemplateReference(IResourcesHandler* p_handler, EngineTemplatesInUse& p_inUse,
                                               ObjectGUIDReference* p_reference, const EngineTemplateKind& p_kind) {
  if (p_reference == nullptr) {
    return nullptr;
  }
  IObject* object = p_reference->getObject();
  if (p_reference->isDirty() || object == nullptr) {
    const GUID_t guid = p_reference->getGUID();
    object = guid.isNull() ? nullptr : findTemplate(p_handler, guid, p_kind);
    p_reference->refObject(object, guid);
    p_reference->setDirty(FALSE);
    if (object == nullptr) {
      return nullptr;
    }
  }
  if (!object->findClassGUID(ZOR_RESOURCE_CLASS_GUID)) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "object->findClassGUID(IResource::getClassGUIDStatic())");
  }
  IResource* resource = zor_cachedCast<IResource>(object);
  if (resource == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "object->findClassGUID(IResource::getClassGUIDStatic())");
  }
  if (resource->isDeletePending()) {
    p_reference->refObject(nullptr, p_reference->getGUID());
    return nullptr;
  }
  IResource* result = resource;
  if (resource->findClassGUID(ZOR_DYNAMIC_RESOURCE_CLASS_GUID)) {
    IDynamicResource* dynamic = zor_cachedCast<IDynamicResource>(resource);
    IResource* unpacked = dynamic != nullptr ? dynamic->getUnpackedResource(FALSE) : nullptr;
    if (unpacked == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "unpackedResource != NULL");
    }
    if (!unpacked->findClassGUID(p_kind.m_templateGUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, p_kind.m_unpackedAssertion);
    }
    result = unpacked;
  }
  // The GUID the reference names is the resource's entry in its category: when that entry is a
  // dynamic resource, it keeps its unpacked template for as long as a resolution uses it.
  const GUID_t& guid = p_reference->getGUID();
  if (guid.isNull() || (p_inUse.m_lastPlainKnown && p_inUse.m_lastPlain == guid) || p_inUse.m_dynamic.check(guid)) {
    return result;
  }
  if (namesDynamicEntry(p_handler, guid)) {
    p_inUse.m_dynamic.pushBack(guid, nullptr);
  } else {
    p_inUse.m_lastPlain = guid;
    p_inUse.m_lastPlainKnown = TRUE;
  }
  return result;
}

void zor_releaseUnusedEngineTemplates(IResourcesHandler* p_handler, const HashSet<GUID_t>& p_inUse) {
  forEachTemplatesCategory(p_handler, [&](IResourcesCategory* p_category) {
    Array<GUID_t> pending;
    IHashMapOfObjects<GUID_t>* resources = p_category->getResources();
    if (resources != nullptr) {
      for (IHashMapOfObjects<GUID_t>::iterator it2 = resources->begin(); it2 != resources->end(); ++it2) {
        ZOR_ASSERT(it2->m_second != NULL);
        if (!it2->m_second->findClassGUID(ZOR_RESOURCE_CLASS_GUID)) {
          zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION,
                            "it2->m_second->findClassGUID(IResource::getClassGUIDStatic())");
        }
        IObject* resource = it2->m_second;
        if (resource->isDeletePending()) {
          pending.pushBack(resource->getGUID());
          continue;
        }
        if (resource->findClassGUID(ZOR_DYNAMIC_RESOURCE_CLASS_GUID) && !p_inUse.check(resource->getGUID())) {
          zor_cachedCast<IDynamicResource>(resource)->setUnpackedResource(nullptr);
        }
        resource->setDirty(FALSE);
      }
    }
    for (size_t i = 0; i < pending.getSize(); ++i) {
      (void)p_category->removeResource(pending[i]);
    }
  });
}

}  // namespace zor
