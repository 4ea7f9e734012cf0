// The compositor engine: once a frame it lays out the current scene of a screen, a 2D canvas,
// into the canvas's unfolded list of draw and clip records with pixel rectangles and transforms,
// binding instance elements to the templates of its resources handler's "Templates" categories.
// A frame is beginIteration, updateTransforms, drawing from the list, endIteration. Its own
// operations follow IObject's; later ones are only appended.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IGraphicsContext;
class IIllustratorEngine;
class IResource;
class IResourcesHandler;
class IScene;
class ObjectGUIDReference;

// Handed out as the root companion.
typedef ObjectReserved CompositorEngineReserved;

// A getter with p_addRef gives the caller a reference of its own when it is true; a setter lets go
// of the held object and takes a reference on the new one. relocateTemplateReference binds the
// reference to the template it names (a dynamic resource's unpacked template) and gives that
// template without a new reference, or null. The three scalings divide the scene rectangle
// (display) and the layout's scale factor (logical to pixel, pixel to oversized).
#define ZOR_COMPOSITOR_ENGINE_OPERATIONS(X)                                                                    \
  X(PLAIN, IResourcesHandler*, getResourcesHandler, (bool_t p_addRef), (p_addRef), const)                      \
  X(PLAIN, bool_t, setResourcesHandler, (IResourcesHandler* p_handler), (p_handler), )                         \
  X(PLAIN, IGraphicsContext*, getGraphicsContext, (bool_t p_addRef), (p_addRef), const)                        \
  X(PLAIN, void, setGraphicsContext, (IGraphicsContext* p_context), (p_context), )                             \
  X(PLAIN, IIllustratorEngine*, getIllustratorEngine, (bool_t p_addRef), (p_addRef), const)                    \
  X(PLAIN, void, setIllustratorEngine, (IIllustratorEngine* p_engine), (p_engine), )                           \
  X(CHECKED, bool_t, beginIteration, (), (), )                                                                 \
  X(PLAIN, void, endIteration, (), (), )                                                                       \
  X(CHECKED, bool_t, updateTransforms, (), (), )                                                               \
  X(PLAIN, IResource*, relocateTemplateReference, (ObjectGUIDReference* p_reference), (p_reference), )         \
  X(PLAIN, IScene*, getCurrentScene, (bool_t p_addRef), (p_addRef), const)                                     \
  X(PLAIN, void, setCurrentScene, (IScene* p_scene), (p_scene), )                                              \
  X(PLAIN, const Rect<double>&, getSceneRect, (), (), const)                                                   \
  X(PLAIN, Rect<double>&, getMutableSceneRect, (), (), )                                                       \
  X(PLAIN, void, setSceneRect, (const Rect<double>& p_rect), (p_rect), )                                       \
  X(PLAIN, const Matrix3x3<double>&, getSceneTransform, (), (), const)                                         \
  X(PLAIN, Matrix3x3<double>&, getMutableSceneTransform, (), (), )                                             \
  X(PLAIN, void, setSceneTransform, (const Matrix3x3<double>& p_transform), (p_transform), )                   \
  X(PLAIN, double, getDisplayScaling, (), (), const)                                                           \
  X(PLAIN, void, setDisplayScaling, (double p_scaling), (p_scaling), )                                         \
  X(PLAIN, double, getLogicalToPixelScaling, (), (), const)                                                    \
  X(PLAIN, void, setLogicalToPixelScaling, (double p_scaling), (p_scaling), )                                  \
  X(PLAIN, double, getPixelToOversizedScaling, (), (), const)                                                  \
  X(PLAIN, void, setPixelToOversizedScaling, (double p_scaling), (p_scaling), )                                \
  X(PLAIN, CompositorEngineReserved*, getCompositorEngineReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ICompositorEngine, IObject, ZOR_COMPOSITOR_ENGINE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(ICompositorEngine, "CompositorEngine", Engine, COMPOSITOR_ENGINE)
