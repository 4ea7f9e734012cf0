/*
 * Runs a canvas through a frame: beginning it binds the template references of instance elements
 * and container view items, updateTransforms lays out the shown elements in draw order and fills
 * the canvas's records, and ending it clears the per-frame marks on the drawn elements. The level
 * carries what these steps share, namely the scene rectangle, transform and scalings, the element
 * parts kept between frames, and the entries that stand beside the records. The end step uses
 * those entries only while they still match the records, and otherwise goes through each element's
 * interface. The work is written once as templates and instantiated for float and double canvases.
 */
#include "zor_engine/compositor_engine.h"

#include "zor_common/base/log.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/resources/i_dynamic_resource.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_engine/frame/engine_frame_steps.h"

namespace zor {

namespace {

const SceneEngineKind CANVASES = {"Compositor", ZOR_CANVAS_CLASS_GUID, "canvas", "canvas"};

// The output element is used by the callers only when this returns true.
template <typename T>
bool_t isShownElement(IObject* p_node, IElement2D<T>*& p_element) {
  return zor_isShownSceneElement(p_node, p_element);
}

}  // namespace

void CompositorEngineLevel::init_This() {
  SceneEngineState::init_This();
  m_sceneTransform = Matrix3x3<double>();
  // A scaling of 1 leaves the scene rectangle unchanged when the layout divides by it.
  m_displayScaling = 1.0;
  m_logicalToPixelScaling = 1.0;
  m_pixelToOversizedScaling = 1.0;
  m_frameScalings = FALSE;
  // Set while a layout or a begin walk owns its parts cache, so that a nested call does not
  // restart the turn count.
  m_frameParts = FALSE;
  m_beginParts = FALSE;
  m_drawnRecords = nullptr;
  m_drawnRefill = nullptr;
  m_drawnData = nullptr;
  m_drawnSize = 0;
  m_drawnCount = 0;
  m_drawnValid = FALSE;
  (void)m_floatDrawn.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  (void)m_doubleDrawn.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
}

// The caches and drawn entries hold element pointers without references, so they are dropped here
// and not carried past the release.
void CompositorEngineLevel::release_This() {
  SceneEngineState::release_This();
  m_floatParts.clear();
  m_doubleParts.clear();
  m_floatBeginParts.clear();
  m_doubleBeginParts.clear();
  m_floatDrawn.clear();
  m_doubleDrawn.clear();
  m_drawnRecords = nullptr;
  m_drawnRefill = nullptr;
  // With this off, endSceneIteration ignores the drawn entries and asks the elements themselves.
  m_drawnValid = FALSE;
  m_sceneTransform = Matrix3x3<double>();
}

// ---- Settings ----

ZOR_SCENE_ENGINE_SETTINGS(CompositorEngine, ICompositorEngine, ZOR_ENGINE_TEMPLATES_2D)
ZOR_SCENE_ENGINE_TRANSFORM(CompositorEngine, Matrix3x3<double>, SceneTransform, m_sceneTransform)

double CompositorEngine::getDisplayScaling() const { return getLevel().m_displayScaling; }
// Stored as given; a zero is replaced by 1 when the layout reads it, not here.
void CompositorEngine::setDisplayScaling(double p_scaling) { getLevel().m_displayScaling = p_scaling; }
double CompositorEngine::getLogicalToPixelScaling() const { return getLevel().m_logicalToPixelScaling; }
void CompositorEngine::setLogicalToPixelScaling(double p_scaling) { getLevel().m_logicalToPixelScaling = p_scaling; }
double CompositorEngine::getPixelToOversizedScaling() const { return getLevel().m_pixelToOversizedScaling; }
void CompositorEngine::setPixelToOversizedScaling(double p_scaling) {
  getLevel().m_pixelToOversizedScaling = p_scaling;
}

CompositorEngineReserved* CompositorEngine::getCompositorEngineReserved() const { return getLevelReserved(); }

// ---- The frame ----

ZOR_SCENE_ENGINE_FRAME(CompositorEngine, ICanvas, CANVASES)

template <typename T>
bool_t CompositorEngine::beginSceneIteration(ICanvas<T>* p_canvas) {
  if (p_canvas == nullptr) {
    ZOR_LOG_WARN("Current scene is not a canvas. Cannot do anything.");
    return FALSE;
  }
  CompositorEngineLevel& level = getLevel();
  // Only the outer call restarts and trims the cache. A call made from within the walk leaves the
  // flag and the turn count alone, since resetting the count would make the outer walk compare its
  // remaining elements with the wrong entries.
  const bool_t keepsParts = !level.m_beginParts;
  if (keepsParts) {
    level.template beginPartsCache<T>().beginFrame();
    level.m_beginParts = TRUE;
  }
  const bool_t begun = level.beginWith(p_canvas->getMutableRoot(FALSE), [this](IElement2D<T>* p_child) {
    updateInstanceElementReference<T>(p_child, nullptr);
  });
  // Only now is the number of turns known, so the entries beyond the last element walked can be
  // dropped.
  if (keepsParts) {
    level.m_beginParts = FALSE;
    level.template beginPartsCache<T>().endFrame();
  }
  return begun;
}

// The parent is accepted for the callback's signature and plays no part in the walk. The shared
// walker gets three functions: one to relocate a reference, one to run on an element with its
// parts, and one to supply those parts.
template <typename T>
void CompositorEngine::updateInstanceElementReference(IElement2D<T>* p_element, IElement2D<T>* p_parent) {
  (void)p_parent;
  // Relocation goes through the outermost interface, so an override there takes effect for the
  // templates found in this walk.
  ICompositorEngine* outer = outermost();
  CompositorEngineLevel& level = getLevel();
  zor_updateInstanceElementReference<T, 2>(
      p_element, [outer](ObjectGUIDReference* p_reference) { return outer->relocateTemplateReference(p_reference); },
      [outer](IElement2D<T>*, const CompositorElementParts<T>& p_parts) {
        // A container view's items bind their own templates, once after each change of the list.
        IContainerViewElement2D<T>* container = p_parts.m_containerViewClass ? p_parts.m_containerView : nullptr;
        // The class chain decides: an element that casts to the container interface but does not
        // name the container view class is passed over.
        if (container == nullptr) {
          return;
        }
        uint32_t depth = 0;
        // The items are unfolded on each visit, before the list and its dirty flag are read; only
        // the rebinding below depends on the flag.
        container->unfoldViewItems(nullptr, depth);
        IArrayOfObjects* items = container->getUnfoldedViewItems(FALSE);
        if (items != nullptr && items->isDirty()) {
          for (uint64_t i = 0; i < items->getSize(); ++i) {
            IViewItem<T>* item = zor_cachedCast<IViewItem<T>>(items->getData()[i]);
            if (item != nullptr) {
              outer->relocateTemplateReference(item->getMutableAspectTemplate());
            }
          }
          // Cleared after the whole list is bound. Left set, it would make each later walk
          // relocate the same templates again.
          items->setDirty(FALSE);
        }
      },
      // Within beginIteration's walk the parts are kept from frame to frame in the walk's order.
      [&level](IElement2D<T>* p_walked) {
        // Both branches yield a copy of the parts, so they stay usable when a later turn grows the
        // cache's array and moves its entries.
        return level.m_beginParts ? level.template beginPartsCache<T>().next(p_walked)
                                  : CompositorElementParts<T>::of(p_walked);
      });
}

// The generic lambda lets the same layout code run for a float or a double canvas.
bool_t CompositorEngine::updateTransforms() {
  const CompositorEngineLevel& level = getLevel();
  return level.withScene<ICanvas>(level.checkUpdate(CANVASES, ZOR_FUNCTION),
                                  [this](auto* p_canvas) { return updateCanvasTransforms(p_canvas); });
}

// Prepares the canvas metadata, links shown siblings, then lays out the root's draw order. The
// scope objects undo the level's temporary pointers on every return, including the early one for a
// canvas with nothing to draw.
template <typename T>
bool_t CompositorEngine::updateCanvasTransforms(ICanvas<T>* p_canvas) {
  if (p_canvas == nullptr) {
    ZOR_LOG_WARN("Current scene is not a canvas. Cannot do anything.");
    return FALSE;
  }
  double displayScaling = outermost()->getDisplayScaling();
  // The scaling divides the scene rectangle below, so zero cannot be used.
  if (displayScaling == 0.0) {
    ZOR_LOG_WARN("Display scaling is 0. Using 1 instead");
    displayScaling = 1.0;
  }
  ICanvasReserved<T>* reserved = p_canvas->getCanvasReserved();
  UnfoldedCanvasMetadata<T>* metadata = reserved->getMutableUnfoldedCanvasMetadata();
  // The frame's records are written over the last frame's; those it does not reach are released
  // when it returns.
  UnfoldedRecordsRefill<UnfoldedCanvasElementMetadata<T>> records(metadata->m_unfoldedElements);
  UnfoldedRecordsRefill<UnfoldedCanvasElementMetadata<T>>*& frameRecords = getLevel().template frameRecords<T>();
  // The previous slot value is put back on return, which lets a canvas laid out from inside
  // another's layout hand the slot back to the outer one. It is null when no layout of this number
  // type is under way.
  UnfoldedRecordsRefill<UnfoldedCanvasElementMetadata<T>>* const outerRecords = frameRecords;
  struct FrameRecords {
    UnfoldedRecordsRefill<UnfoldedCanvasElementMetadata<T>>*& m_slot;
    UnfoldedRecordsRefill<UnfoldedCanvasElementMetadata<T>>* m_outer;
    ~FrameRecords() { m_slot = m_outer; }
  } frameRecordsScope{frameRecords, outerRecords};
  frameRecords = &records;
  // The outermost frame's records are the ones the end of the frame resets through the entries
  // kept beside them.
  const bool_t outermost = outerRecords == nullptr ? TRUE : FALSE;
  if (outermost) {
    // Invalid until the layout has run to its end, so the early return below leaves
    // endSceneIteration on the interface path.
    getLevel().m_drawnValid = FALSE;
    getLevel().m_drawnRecords = &metadata->m_unfoldedElements;
    getLevel().m_drawnRefill = &records;
    getLevel().m_drawnData = getLevel().template drawnElements<T>().getData();
    getLevel().m_drawnSize = getLevel().template drawnElements<T>().getSize();
  }
  // m_drawnRefill points at the local records object, so it must be cleared before that object
  // goes. Being declared later, this scope is destroyed first.
  struct DrawnRefill {
    CompositorEngineLevel& m_level;
    bool_t m_outermost;
    ~DrawnRefill() {
      if (m_outermost) {
        m_level.m_drawnRefill = nullptr;
        m_level.m_drawnData = nullptr;
        m_level.m_drawnSize = 0;
      }
    }
  } drawnRefillScope{getLevel(), outermost};
  const Rect<double>& sceneRect = getLevel().m_sceneRect;
  metadata->m_rect = Rect<T>(static_cast<T>(sceneRect.x), static_cast<T>(sceneRect.y),
                             static_cast<T>(sceneRect.width), static_cast<T>(sceneRect.height));
  // Copied entry by entry because the scene transform is held in double and the canvas may be
  // float.
  for (int i = 0; i < 9; ++i) {
    metadata->m_transform.v[i] = static_cast<T>(getLevel().m_sceneTransform.v[i]);
  }
  IElement2D<T>* root = p_canvas->getMutableRoot(FALSE);
  // A canvas without a root or a draw order counts as updated, with its rectangle and transform
  // already set and no records added.
  if (root == nullptr || root->getUnfoldedDrawOrder() == nullptr) {
    return TRUE;
  }
  IListOfObjects* nodes = root->getNodes();
  ZOR_ASSERT(nodes != NULL);
  IElement2D<T>* previous = nullptr;
  // Links run in node order and pass over hidden nodes: for A, hidden B and C, the previous
  // element of C is A, and that of A is null. All links are set before the first element is laid
  // out, because the draw order may visit the elements in another order.
  for (IListOfObjects::iterator it = nodes->begin(); it != nodes->end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    IElement2D<T>* child = nullptr;
    if (isShownElement(*it, child)) {
      child->getElement2DReserved()->setPreviousElement(previous);
      previous = child;
    }
  }
  const T scaling = static_cast<T>(displayScaling);
  // The canvas metadata keeps the undivided rectangle, while the elements are laid out in the
  // divided one: a 1920 by 1080 scene at display scaling 2 gives a root rectangle of 960 by 540.
  const Rect<T> rootRect(static_cast<T>(sceneRect.x) / scaling, static_cast<T>(sceneRect.y) / scaling,
                         static_cast<T>(sceneRect.width) / scaling, static_cast<T>(sceneRect.height) / scaling);
  const IArrayOfObjects* order = root->getUnfoldedDrawOrder();
  holdFrameScalings();
  // A frame laid out from inside another's layout keeps no parts: the outer frame's turns go on.
  CompositorEngineLevel& level = getLevel();
  // The records slot belongs to one number type, but the flag is shared by both, so a double
  // canvas laid out within a float canvas's layout is caught by the second test.
  const bool_t keepsParts = outerRecords == nullptr && !level.m_frameParts ? TRUE : FALSE;
  if (keepsParts) {
    level.template partsCache<T>().beginFrame();
    level.m_frameParts = TRUE;
  }
  for (uint64_t i = 0; i < order->getSize(); ++i) {
    IObject* elementObject = order->getData()[i];
    ZOR_ASSERT(elementObject != NULL);
    IElement2D<T>* element = nullptr;
    if (isShownElement(elementObject, element)) {
      // Elements in the root's draw order get no parent and the root rectangle as their space.
      updateElementTransform<T>(reserved, element, nullptr, rootRect, FALSE, FALSE);
    }
  }
  releaseFrameScalings();
  if (keepsParts) {
    level.m_frameParts = FALSE;
    level.template partsCache<T>().endFrame();
  }
  if (outermost) {
    // Those the refill releases when it returns have entries no longer.
    level.m_drawnCount = records.getCount();
    (void)level.template drawnElements<T>().resize(level.m_drawnCount);
    // Set last, once the entries have been cut to the record count that endSceneIteration
    // compares.
    level.m_drawnValid = TRUE;
  }
  return TRUE;
}

template <typename T>
void CompositorEngine::endSceneIteration(ICanvas<T>* p_canvas) {
  if (p_canvas == nullptr) {
    return;
  }
  const UnfoldedCanvasMetadata<T>* metadata = p_canvas->getCanvasReserved()->getUnfoldedCanvasMetadata();
  const Array<UnfoldedCanvasElementMetadata<T>>& records = metadata->m_unfoldedElements;
  // The entries the last frame's layout kept beside these records, while they are as it left them.
  const CompositorEngineLevel& level = getLevel();
  // The entries are matched to the records by index, so they are used only if the last layout
  // finished, wrote this same array and left it at this same length.
  const bool_t keptBeside = level.m_drawnValid && level.m_drawnRecords == &records &&
                                    level.m_drawnCount == records.getSize()
                                ? TRUE
                                : FALSE;
  const CompositorDrawnElement<T>* drawn =
      keptBeside ? const_cast<CompositorEngineLevel&>(level).template drawnElements<T>().getData() : nullptr;
  // The resets leave the list as it is: its size and storage are taken once.
  const size_t count = records.getSize();
  const UnfoldedCanvasElementMetadata<T>* data = records.getData();
  for (size_t i = 0; i < count; ++i) {
    const UnfoldedCanvasElementMetadata<T>& unfoldedElement = data[i];
    // Only draw records carry an element to reset here; the others are passed over.
    if (unfoldedElement.m_type != UnfoldedCanvasElementMetadata<T>::DRAW) {
      continue;
    }
    ZOR_ASSERT(unfoldedElement.m_element != NULL);
    // The element's setters write these two fields of its 2D level: written in place.
    Element2DLevel<T>* fields = drawn != nullptr && drawn[i].m_element == unfoldedElement.m_element
                                    ? drawn[i].m_fields2D
                                    : nullptr;
    // A null level, or an entry whose element is not the record's, sends the reset through the
    // interface below, which clears the same two values.
    if (fields != nullptr) {
      fields->m_previousElement = nullptr;
      fields->m_transformUpdated = FALSE;
      continue;
    }
    unfoldedElement.m_element->getElement2DReserved()->setPreviousElement(nullptr);
    unfoldedElement.m_element->setTransformUpdated(FALSE);
  }
}

// Clears the flag on the element and then, by recursion, on the shown elements under it. Hidden
// elements are not entered, so anything below them keeps its flag.
template <typename T>
void CompositorEngine::resetTransformUpdated(IElement2D<T>* p_canvasElement) {
  ZOR_ASSERT(p_canvasElement != NULL);
  p_canvasElement->setTransformUpdated(FALSE);
  IInstanceElement2D<T>* instance = zor_cachedCast<IInstanceElement2D<T>>(p_canvasElement);
  if (instance != nullptr) {
    IElement2D<T>* aspect = instance->getUnfoldedAspect();
    // An instance has both its unfolded aspect and its own nodes reset: this branch does not
    // return, so the node loop below still runs.
    if (aspect != nullptr && !aspect->isHidden(FALSE)) {
      resetTransformUpdated<T>(aspect);
    }
  } else if (IMultiAspectElement2D<T>* multi = zor_cachedCast<IMultiAspectElement2D<T>>(
                 p_canvasElement, [](IElement2D<T>* p_object) {
                   return p_object->findClassGUID(ZOR_MULTI_ASPECT_ELEMENT_2D_CLASS_GUID);
                 })) {
    const Array<ObjectGUIDReference>* aspects = multi->getCurrentAspectElementLayers();
    if (aspects != nullptr) {
      for (size_t i = 0; i < aspects->getSize(); ++i) {
        IElement2D<T>* aspect = nullptr;
        if (isShownElement((*aspects)[i].getObject(), aspect)) {
          resetTransformUpdated<T>(aspect);
        }
      }
    }
    // For a multi-aspect element the current layers take the place of the nodes, even when there
    // are none.
    return;
  }
  IListOfObjects* nodes = p_canvasElement->getNodes();
  if (nodes == nullptr) {
    return;
  }
  for (IListOfObjects::iterator it = nodes->begin(); it != nodes->end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    IElement2D<T>* child = nullptr;
    if (isShownElement(*it, child)) {
      resetTransformUpdated<T>(child);
    }
  }
}

// Takes the engine as a plain object, so a caller needs no knowledge of its class. An object of
// another class or a null element makes the call do nothing.
template <typename T>
void CompositorEngine::updateInstanceElementReferenceCallback(IObject* p_compositor, IElement2D<T>* p_element,
                                                              IElement2D<T>* p_itemsContainer) {
  CompositorEngine* engine = zor_cachedCast<CompositorEngine>(p_compositor);
  if (engine != nullptr && p_element != nullptr) {
    engine->updateInstanceElementReference<T>(p_element, p_itemsContainer);
  }
}

template <typename T>
void CompositorEngine::updateElementTransformCallback(IObject* p_compositor, ICanvasReserved<T>* p_canvas,
                                                      IElement2D<T>* p_element, IElement2D<T>* p_parent,
                                                      const Rect<T>& p_rect, bool_t p_noRecords,
                                                      bool_t p_skipUpdatedFlag) {
  CompositorEngine* engine = zor_cachedCast<CompositorEngine>(p_compositor);
  // The same checks as in the callback above; the canvas and the parent are passed on without
  // being tested.
  if (engine != nullptr && p_element != nullptr) {
    engine->updateElementTransform<T>(p_canvas, p_element, p_parent, p_rect, p_noRecords, p_skipUpdatedFlag);
  }
}

// These templates are defined in a source file, so code elsewhere can link to them only for the
// number types instantiated here. A new template called from outside needs its own line in this
// list.
#define ZOR_COMPOSITOR_ENGINE_INSTANCES(T)                                                                          \
  template void CompositorEngine::updateInstanceElementReference<T>(IElement2D<T>*, IElement2D<T>*);                \
  template void CompositorEngine::resetTransformUpdated<T>(IElement2D<T>*);                                         \
  template void CompositorEngine::updateInstanceElementReferenceCallback<T>(IObject*, IElement2D<T>*, IElement2D<T>*); \
  template void CompositorEngine::updateElementTransformCallback<T>(IObject*, ICanvasReserved<T>*, IElement2D<T>*,  \
                                                                    IElement2D<T>*, const Rect<T>&, bool_t, bool_t);
ZOR_COMPOSITOR_ENGINE_INSTANCES(float)
ZOR_COMPOSITOR_ENGINE_INSTANCES(double)
#undef ZOR_COMPOSITOR_ENGINE_INSTANCES

}  // namespace zor
