// The compositor engine: once a frame it lays the current scene of a screen, a 2D canvas, out into
// the canvas's unfolded list of draw and clip records. beginIteration binds the canvas's instance
// elements to the templates of the resources handler's "Templates" categories, updateTransforms
// solves every visible element's anchored rectangle into pixels and transforms and appends its
// records, endIteration clears the per-frame state and lets go of the unpacked content of dynamic
// templates the frame did not use. Other modules see it as ICompositorEngine; it runs on the thread
// that drives the GUI.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_engine/compositor_element_parts.h"
#include "zor_engine/frame/scene_engine_state.h"
#include "zor_engine/frame/unfolded_records.h"

namespace zor {

// The compositor's own state over the scene engines' (a copy or a document takes none of it).
struct CompositorEngineLevel : SceneEngineState {
  ZOR_CLASS_IDENTITY("CompositorEngine", ZOR_COMPOSITOR_ENGINE_CLASS_GUID)

  void init_This();
  void release_This();

  Matrix3x3<double> m_sceneTransform;
  double m_displayScaling = 1.0;
  double m_logicalToPixelScaling = 1.0;
  double m_pixelToOversizedScaling = 1.0;
  // The outermost engine's scalings as the layout uses them, read once when a frame's layout
  // begins (m_frameScalings) instead of for every element it lays out; outside a frame's layout
  // they are read where they are used.
  bool_t m_frameScalings = FALSE;
  double m_frameDisplayScaling = 1.0;
  double m_framePixelScaling = 1.0;
  bool_t m_framePixelScalingMended = FALSE;
  // The canvas's records as a frame's layout refills them over the last frame's: set while the
  // frame's layout runs, null outside it, where a layout appends to the canvas's list.
  UnfoldedRecordsRefill<UnfoldedCanvasElementMetadata<float>>* m_floatRecords = nullptr;
  UnfoldedRecordsRefill<UnfoldedCanvasElementMetadata<double>>* m_doubleRecords = nullptr;

  // The parts of the elements the frame's layout passes, kept from frame to frame; used while
  // m_frameParts is set, by the outermost frame's layout only.
  bool_t m_frameParts = FALSE;
  CompositorElementPartsCache<float> m_floatParts;
  CompositorElementPartsCache<double> m_doubleParts;
  // The same for the instance walk of beginIteration, which passes the elements in its own order.
  bool_t m_beginParts = FALSE;
  CompositorElementPartsCache<float> m_floatBeginParts;
  CompositorElementPartsCache<double> m_doubleBeginParts;

  // Beside the records of the last frame's layout (m_drawnRecords, compared only), one entry a
  // record, written while the outermost frame's refill (m_drawnRefill) writes them: the end of the
  // frame resets a draw record's element through its entry when the entries are of the records as
  // that layout left them (m_drawnValid, m_drawnCount; a record appended elsewhere clears it) and
  // the entry names the record's element.
  const void* m_drawnRecords = nullptr;
  const void* m_drawnRefill = nullptr;
  size_t m_drawnCount = 0;
  bool_t m_drawnValid = FALSE;
  // While the refill writes: the entries' storage and size, found once.
  void* m_drawnData = nullptr;
  size_t m_drawnSize = 0;
  Array<CompositorDrawnElement<float>> m_floatDrawn;
  Array<CompositorDrawnElement<double>> m_doubleDrawn;

  template <typename T>
  Array<CompositorDrawnElement<T>>& drawnElements() {
    if constexpr (std::is_same_v<T, float>) {
      return m_floatDrawn;
    } else {
      return m_doubleDrawn;
    }
  }
  // The entry beside the record at p_index, the entries grown to hold it.
  template <typename T>
  CompositorDrawnElement<T>& drawnAt(size_t p_index) {
    if (p_index >= m_drawnSize) {
      Array<CompositorDrawnElement<T>>& drawn = drawnElements<T>();
      (void)drawn.resize(p_index + 1);
      m_drawnData = drawn.getData();
      m_drawnSize = drawn.getSize();
    }
    return static_cast<CompositorDrawnElement<T>*>(m_drawnData)[p_index];
  }
  template <typename T>
  UnfoldedRecordsRefill<UnfoldedCanvasElementMetadata<T>>*& frameRecords() {
    if constexpr (std::is_same_v<T, float>) {
      return m_floatRecords;
    } else {
      return m_doubleRecords;
    }
  }
  template <typename T>
  CompositorElementPartsCache<T>& partsCache() {
    if constexpr (std::is_same_v<T, float>) {
      return m_floatParts;
    } else {
      return m_doubleParts;
    }
  }
  template <typename T>
  CompositorElementPartsCache<T>& beginPartsCache() {
    if constexpr (std::is_same_v<T, float>) {
      return m_floatBeginParts;
    } else {
      return m_doubleBeginParts;
    }
  }
};

template <typename T>
struct CompositorElementLayout;

class CompositorEngine
    : public WrapperLevelT<CompositorEngine, WObjectT<ICompositorEngine, IObject>, CompositorEngineLevel> {
 public:
  ZOR_DECLARE_OVERRIDES(ZOR_COMPOSITOR_ENGINE_OPERATIONS)

  // Resolves the element's template reference, rebuilding its unfolded aspect when the template
  // changed, and goes on into the aspect, a multi-aspect element's aspects, a shortcut target and
  // the children that are not hidden. p_parent travels down the recursion only.
  template <typename T>
  void updateInstanceElementReference(IElement2D<T>* p_element, IElement2D<T>* p_parent);
  // Clears the transform-updated flag of the element and of everything below it that is walked,
  // so that its next turn computes its layout again.
  template <typename T>
  static void resetTransformUpdated(IElement2D<T>* p_canvasElement);
  // Lays one element out and walks on into what it brings along (compositor_engine_layout.cpp).
  template <typename T>
  void updateElementTransform(ICanvasReserved<T>* p_canvas, IElement2D<T>* p_element, IElement2D<T>* p_parent,
                              const Rect<T>& p_parentRect, bool_t p_noRecords, bool_t p_skipUpdatedFlag);

  // The two steps a container view element calls back for the item elements it places.
  template <typename T>
  static void updateInstanceElementReferenceCallback(IObject* p_compositor, IElement2D<T>* p_element,
                                                     IElement2D<T>* p_itemsContainer);
  // The container view hands the element first, then the parent it is laid out under: the items'
  // container for an item it places, the resized target's own parent for that target (or null).
  template <typename T>
  static void updateElementTransformCallback(IObject* p_compositor, ICanvasReserved<T>* p_canvas,
                                             IElement2D<T>* p_element, IElement2D<T>* p_parent,
                                             const Rect<T>& p_rect, bool_t p_noRecords, bool_t p_skipUpdatedFlag);

 private:
  template <typename T>
  friend struct CompositorElementLayout;

  // The operations the engine calls on itself go through its top-level interface object, so that
  // a wrapper in front of it is honoured.
  ICompositorEngine* outermost() const;
  template <typename T>
  bool_t beginSceneIteration(ICanvas<T>* p_canvas);
  template <typename T>
  bool_t updateCanvasTransforms(ICanvas<T>* p_canvas);
  // Reads the scalings for the frame's layout, and lets go of them after it (compositor_engine_layout.cpp).
  void holdFrameScalings();
  void releaseFrameScalings();
  template <typename T>
  void endSceneIteration(ICanvas<T>* p_canvas);
};

}  // namespace zor
