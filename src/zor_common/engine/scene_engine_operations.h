// The operation groups the scene engines' lists share (the compositor for canvases, the 2D and 3D
// geometry engines for scenes), spelled once (zor_common/object/interface_operations.h). Each
// engine's list splices them in its own order: the settings and the frame's begin and end, its own
// updateTransforms, then the template binding, the current scene and its rectangle, then its
// transforms.
//
// A getter with p_addRef gives the caller a reference of its own when it is true; a setter lets go
// of the held object and takes a reference on the new one. relocateTemplateReference binds the
// reference to the template it names (a dynamic resource's unpacked template) and gives that
// template without a new reference, or null.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"

namespace zor {

class IGraphicsContext;
class IIllustratorEngine;
class IResource;
class IResourcesHandler;
class IScene;
class ObjectGUIDReference;

}  // namespace zor

#define ZOR_SCENE_ENGINE_SETTINGS_OPERATIONS(X)                                                  \
  X(PLAIN, IResourcesHandler*, getResourcesHandler, (bool_t p_addRef), (p_addRef), const)        \
  X(PLAIN, bool_t, setResourcesHandler, (IResourcesHandler* p_handler), (p_handler), )           \
  X(PLAIN, IGraphicsContext*, getGraphicsContext, (bool_t p_addRef), (p_addRef), const)          \
  X(PLAIN, void, setGraphicsContext, (IGraphicsContext* p_context), (p_context), )               \
  X(PLAIN, IIllustratorEngine*, getIllustratorEngine, (bool_t p_addRef), (p_addRef), const)      \
  X(PLAIN, void, setIllustratorEngine, (IIllustratorEngine* p_engine), (p_engine), )             \
  X(CHECKED, bool_t, beginIteration, (), (), )                                                   \
  X(PLAIN, void, endIteration, (), (), )

#define ZOR_SCENE_ENGINE_SCENE_OPERATIONS(X)                                                           \
  X(PLAIN, IResource*, relocateTemplateReference, (ObjectGUIDReference* p_reference), (p_reference), ) \
  X(PLAIN, IScene*, getCurrentScene, (bool_t p_addRef), (p_addRef), const)                             \
  X(PLAIN, void, setCurrentScene, (IScene* p_scene), (p_scene), )                                      \
  X(PLAIN, const Rect<double>&, getSceneRect, (), (), const)                                           \
  X(PLAIN, Rect<double>&, getMutableSceneRect, (), (), )                                               \
  X(PLAIN, void, setSceneRect, (const Rect<double>& p_rect), (p_rect), )

// A transform the engine hands to the scene's unfolded state on every updateTransforms: read,
// changed in place and replaced.
#define ZOR_SCENE_ENGINE_TRANSFORM_OPERATIONS(X, p_type, p_name)   \
  X(PLAIN, const p_type&, get##p_name, (), (), const)               \
  X(PLAIN, p_type&, getMutable##p_name, (), (), )                   \
  X(PLAIN, void, set##p_name, (const p_type& p_transform), (p_transform), )
