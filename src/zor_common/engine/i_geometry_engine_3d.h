// The 3D geometry engine: once a frame it unfolds a 3D scene as the 2D engine does a 2D one,
// plays its elements' animations by the time passed since the previous frame, and lays it out
// into the scene's unfolded-element list with world transforms, screen rectangles and the copies
// of looping solids at the opposite edge of the screen. Its own operations follow IObject's;
// later ones are only appended.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix4x4.h"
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
typedef ObjectReserved GeometryEngine3DReserved;

// As IGeometryEngine2D's up to setSceneRect; updateTransforms takes the seconds passed since the
// previous frame (zero or less advances no animation). The graphics context and illustrator
// engine are held for the owner. The view and projection transforms are handed to the scene's
// unfolded state on every updateTransforms, converted to the scene's number type.
#define ZOR_GEOMETRY_ENGINE_3D_OPERATIONS(X)                                                               \
  X(PLAIN, IResourcesHandler*, getResourcesHandler, (bool_t p_addRef), (p_addRef), const)                  \
  X(PLAIN, bool_t, setResourcesHandler, (IResourcesHandler* p_handler), (p_handler), )                     \
  X(PLAIN, IGraphicsContext*, getGraphicsContext, (bool_t p_addRef), (p_addRef), const)                    \
  X(PLAIN, void, setGraphicsContext, (IGraphicsContext* p_context), (p_context), )                         \
  X(PLAIN, IIllustratorEngine*, getIllustratorEngine, (bool_t p_addRef), (p_addRef), const)                \
  X(PLAIN, void, setIllustratorEngine, (IIllustratorEngine* p_engine), (p_engine), )                       \
  X(CHECKED, bool_t, beginIteration, (), (), )                                                             \
  X(PLAIN, void, endIteration, (), (), )                                                                   \
  X(CHECKED, bool_t, updateTransforms, (double p_elapsedSeconds), (p_elapsedSeconds), )                    \
  X(PLAIN, IResource*, relocateTemplateReference, (ObjectGUIDReference* p_reference), (p_reference), )     \
  X(PLAIN, IScene*, getCurrentScene, (bool_t p_addRef), (p_addRef), const)                                 \
  X(PLAIN, void, setCurrentScene, (IScene* p_scene), (p_scene), )                                          \
  X(PLAIN, const Rect<double>&, getSceneRect, (), (), const)                                               \
  X(PLAIN, Rect<double>&, getMutableSceneRect, (), (), )                                                   \
  X(PLAIN, void, setSceneRect, (const Rect<double>& p_rect), (p_rect), )                                   \
  X(PLAIN, const Matrix4x4<double>&, getViewTransform, (), (), const)                                      \
  X(PLAIN, Matrix4x4<double>&, getMutableViewTransform, (), (), )                                          \
  X(PLAIN, void, setViewTransform, (const Matrix4x4<double>& p_transform), (p_transform), )                \
  X(PLAIN, const Matrix4x4<double>&, getProjectionTransform, (), (), const)                                \
  X(PLAIN, Matrix4x4<double>&, getMutableProjectionTransform, (), (), )                                    \
  X(PLAIN, void, setProjectionTransform, (const Matrix4x4<double>& p_transform), (p_transform), )          \
  X(PLAIN, GeometryEngine3DReserved*, getGeometryEngine3DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGeometryEngine3D, IObject, ZOR_GEOMETRY_ENGINE_3D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IGeometryEngine3D, "GeometryEngine3D", Engine, GEOMETRY_ENGINE_3D)
