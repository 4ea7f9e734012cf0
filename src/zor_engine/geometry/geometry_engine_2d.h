// The 2D geometry engine: the 2D twin of the compositor engine for 2D scenes. beginIteration binds
// the scene's instance elements to their templates, updateTransforms computes every shown
// element's effective flags, fitted size and world transforms and writes the scene's
// unfolded-element list in drawing order, endIteration lets go of unpacked dynamic templates the
// frame did not use. Other modules see it as IGeometryEngine2D; it runs on the thread that owns
// the scene.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/engine/i_geometry_engine_2d.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/unfolded_element_2d_metadata.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_engine/frame/scene_engine_state.h"
#include "zor_engine/frame/unfolded_records.h"

namespace zor {

struct EffectiveElementFlags;

template <typename T>
using UnfoldedRecords2D = UnfoldedRecordsRefill<UnfoldedElement2DMetadata<T>>;

// The 2D engine's own state over the scene engines' (a copy or a document takes none of it).
struct GeometryEngine2DLevel : SceneEngineState {
  ZOR_CLASS_IDENTITY("GeometryEngine2D", ZOR_GEOMETRY_ENGINE_2D_CLASS_GUID)

  void release_This();

  Matrix3x3<double> m_sceneTransform;
};

class GeometryEngine2D
    : public WrapperLevelT<GeometryEngine2D, WObjectT<IGeometryEngine2D, IObject>, GeometryEngine2DLevel> {
 public:
  ZOR_DECLARE_OVERRIDES(ZOR_GEOMETRY_ENGINE_2D_OPERATIONS)

  // Binds the element's template reference and walks on into what it brings along.
  template <typename T>
  void updateInstanceElementReference(IElement2D<T>* p_element, IElement2D<T>* p_parent);
  // Lays one element out under p_parent (null at the top level), whose effective flags are
  // p_parentFlags, appending its record to p_records unless p_noRecord, and walks on into its aspect, aspects,
  // shortcut target's children and children. p_passOn is handed on unchanged.
  template <typename T>
  void updateElementTransform(UnfoldedRecords2D<T>& p_records, IElement2D<T>* p_element, IElement2D<T>* p_parent,
                              const EffectiveElementFlags* p_parentFlags, bool_t p_noRecord, bool_t p_passOn);

 private:
  IGeometryEngine2D* outermost() const;
  template <typename T>
  bool_t beginSceneIteration(IScene2D<T>* p_scene);
  template <typename T>
  bool_t updateSceneTransforms(IScene2D<T>* p_scene);
  template <typename T>
  void endSceneIteration(IScene2D<T>* p_scene);
  template <typename T>
  void walkDrawOrder(UnfoldedRecords2D<T>& p_records, const IArrayOfObjects* p_order, IElement2D<T>* p_parent,
                     const EffectiveElementFlags* p_parentFlags, bool_t p_noRecord, bool_t p_passOn);
  template <typename T>
  void walkBelow(UnfoldedRecords2D<T>& p_records, IElement2D<T>* p_element, const EffectiveElementFlags& p_flags,
                 bool_t p_noRecord, bool_t p_passOn);
};

}  // namespace zor
