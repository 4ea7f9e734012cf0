// The 3D geometry engine: the 2D engine's frame over 3D scenes. beginIteration binds the scene's
// instance elements to their templates; updateTransforms, given the seconds since the previous
// frame, plays the elements' animations, computes every shown element's effective flags and world
// transform and writes the scene's unfolded-element list with screen rectangles and the copies of
// looping solids at the opposite edge of the screen; endIteration marks the recorded elements for
// their next standalone pass and lets go of unpacked dynamic templates the frame did not use.
// Other modules see it as IGeometryEngine3D; it runs on the thread that owns the scene.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/engine/i_geometry_engine_3d.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_instance_element_3d.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_engine/frame/scene_engine_state.h"

namespace zor {

// The 3D engine's own state over the scene engines' (a copy or a document takes none of it). The
// graphics context and illustrator engine are held for the owner; the engine itself draws nothing.
struct GeometryEngine3DLevel : SceneEngineState {
  ZOR_CLASS_IDENTITY("GeometryEngine3D", ZOR_GEOMETRY_ENGINE_3D_CLASS_GUID)

  void release_This();

  Matrix4x4<double> m_viewTransform;
  Matrix4x4<double> m_projectionTransform;
};

class GeometryEngine3D
    : public WrapperLevelT<GeometryEngine3D, WObjectT<IGeometryEngine3D, IObject>, GeometryEngine3DLevel> {
 public:
  ZOR_DECLARE_OVERRIDES(ZOR_GEOMETRY_ENGINE_3D_OPERATIONS)

  // Binds the element's template reference and walks on into what it brings along.
  template <typename T>
  void updateInstanceElementReference(IElement3D<T>* p_element, IElement3D<T>* p_parent);
  // Lays one element out under p_parent (null at the top level) inside p_instance (the nearest
  // enclosing instance element, or null): effective flags, animation, world transform, records
  // (unless p_noRecord) with loop copies, then the walk below. p_passOn is handed on unchanged.
  template <typename T>
  void updateElementTransform(IScene3DReserved<T>* p_scene, IInstanceElement3D<T>* p_instance,
                              IElement3D<T>* p_element, IElement3D<T>* p_parent, bool_t p_noRecord, bool_t p_passOn,
                              double p_elapsedSeconds);

 private:
  IGeometryEngine3D* outermost() const;
  template <typename T>
  bool_t beginSceneIteration(IScene3D<T>* p_scene);
  template <typename T>
  bool_t updateSceneTransforms(IScene3D<T>* p_scene, double p_elapsedSeconds);
  template <typename T>
  void endSceneIteration(IScene3D<T>* p_scene);
};

}  // namespace zor
