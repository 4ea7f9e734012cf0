// The common part of the engines that draw the current scene or canvas of the element model through
// a graphics context, with the textures and materials of a resources handler.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IResourcesHandler;
class IScene;

#define ZOR_GRAPHICS_ENGINE_OPERATIONS(X) \
  /* Drops the cached "Textures" and "Materials" categories and the set of updated resources. */ \
  X(PLAIN, void, setResourcesHandler, (IResourcesHandler* p_handler), (p_handler), ) \
  X(PLAIN, IGraphicsContext*, getGraphicsContext, (bool_t p_addRef), (p_addRef), const) \
  X(PLAIN, void, setGraphicsContext, (IGraphicsContext* p_context), (p_context), ) \
  /* True as soon as an image-texture node names a dirty texture or one pending deletion. */ \
  X(PLAIN, bool_t, isMaterialTextureModified, (IMaterial* p_material, bool_t* p_deletePending), (p_material, p_deletePending), ) \
  X(PLAIN, void, updateTexturesAssociatedToMaterial, (IMaterial* p_material), (p_material), ) \
  /* p_name labels the attribute in the engine's messages. */ \
  X(CHECKED, bool_t, updateMaterialAssociatedToAttribute, (IMaterialGraphicsAttribute* p_attribute, const char* p_name), (p_attribute, p_name), ) \
  X(CHECKED, bool_t, updateTextureAssociatedToAttribute, (ITextureGraphicsAttribute* p_attribute, const char* p_name), (p_attribute, p_name), ) \
  /* False without a resources handler. */ \
  X(CHECKED, bool_t, beginIteration, (), (), ) \
  X(PLAIN, void, endIteration, (), (), ) \
  X(PLAIN, IScene*, getCurrentScene, (bool_t p_addRef), (p_addRef), const) \
  X(PLAIN, void, setCurrentScene, (IScene* p_scene), (p_scene), ) \
  X(PLAIN, GraphicsEngineReserved*, getGraphicsEngineReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGraphicsEngine, IObject, ZOR_GRAPHICS_ENGINE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IGraphicsEngine, "GraphicsEngine", Graphics, GRAPHICS_ENGINE)
