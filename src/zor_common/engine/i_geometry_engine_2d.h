// The 2D geometry engine: once a frame it unfolds a 2D scene (instance elements bound to the
// templates of its resources handler's "Templates" categories) and lays it out into the scene's
// unfolded-element list, each element with its effective flags and world transforms. A frame is
// beginIteration, updateTransforms (repeatable), using the list, endIteration. Its own operations
// follow IObject's; later ones are only appended.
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
typedef ObjectReserved GeometryEngine2DReserved;

// A getter with p_addRef gives the caller a reference of its own when it is true; a setter lets go
// of the held object and takes a reference on the new one. relocateTemplateReference binds the
// reference to the template it names and gives that template without a new reference, or null.
// The scene rectangle and transform are handed to the scene's unfolded state on every
// updateTransforms, converted to the scene's number type.
#define ZOR_GEOMETRY_ENGINE_2D_OPERATIONS(X)                                                           \
  X(PLAIN, IResourcesHandler*, getResourcesHandler, (bool_t p_addRef), (p_addRef), const)              \
  X(PLAIN, bool_t, setResourcesHandler, (IResourcesHandler* p_handler), (p_handler), )                 \
  X(PLAIN, IGraphicsContext*, getGraphicsContext, (bool_t p_addRef), (p_addRef), const)                \
  X(PLAIN, void, setGraphicsContext, (IGraphicsContext* p_context), (p_context), )                     \
  X(PLAIN, IIllustratorEngine*, getIllustratorEngine, (bool_t p_addRef), (p_addRef), const)            \
  X(PLAIN, void, setIllustratorEngine, (IIllustratorEngine* p_engine), (p_engine), )                   \
  X(CHECKED, bool_t, beginIteration, (), (), )                                                         \
  X(PLAIN, void, endIteration, (), (), )                                                               \
  X(CHECKED, bool_t, updateTransforms, (), (), )                                                       \
  X(PLAIN, IResource*, relocateTemplateReference, (ObjectGUIDReference* p_reference), (p_reference), ) \
  X(PLAIN, IScene*, getCurrentScene, (bool_t p_addRef), (p_addRef), const)                             \
  X(PLAIN, void, setCurrentScene, (IScene* p_scene), (p_scene), )                                      \
  X(PLAIN, const Rect<double>&, getSceneRect, (), (), const)                                           \
  X(PLAIN, Rect<double>&, getMutableSceneRect, (), (), )                                               \
  X(PLAIN, void, setSceneRect, (const Rect<double>& p_rect), (p_rect), )                               \
  X(PLAIN, const Matrix3x3<double>&, getSceneTransform, (), (), const)                                 \
  X(PLAIN, Matrix3x3<double>&, getMutableSceneTransform, (), (), )                                     \
  X(PLAIN, void, setSceneTransform, (const Matrix3x3<double>& p_transform), (p_transform), )           \
  X(PLAIN, GeometryEngine2DReserved*, getGeometryEngine2DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGeometryEngine2D, IObject, ZOR_GEOMETRY_ENGINE_2D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IGeometryEngine2D, "GeometryEngine2D", Engine, GEOMETRY_ENGINE_2D)
