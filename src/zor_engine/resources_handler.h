// The resources handler: the shared store in which the engines look templates, textures and
// materials up. It holds the list of resource packs in the order they were added, searched for
// categories by name, and three maps of device textures, materials and templates, which it never
// looks into: it makes each collection on first use, hands it out and lets go of it. Other modules
// see it as IResourcesHandler; it runs on the thread that drives the GUI.
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

// Its collections belong to the one handler: a copy or a document takes none of them.
struct ResourcesHandlerLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("ResourcesHandler", ZOR_RESOURCES_HANDLER_CLASS_GUID)

  ResourcesHandlerLevel() = default;
  ResourcesHandlerLevel(const ResourcesHandlerLevel&) = delete;
  ResourcesHandlerLevel& operator=(const ResourcesHandlerLevel&) = delete;

  void init_This();
  void release_This();

  // One reference held by each; null until first asked for.
  IListOfObjects* m_resourcesPacks = nullptr;
  IHashMapOfObjects<IObject*>* m_deviceTextures = nullptr;
  IHashMapOfObjects<IObject*>* m_deviceMaterials = nullptr;
  IHashMapOfObjects<IObject*>* m_deviceTemplates = nullptr;
};

class ResourcesHandler
    : public WrapperLevelT<ResourcesHandler, WObjectT<IResourcesHandler, IObject>, ResourcesHandlerLevel> {
 public:
  ZOR_DECLARE_OVERRIDES(ZOR_RESOURCES_HANDLER_OPERATIONS)
};

}  // namespace zor
