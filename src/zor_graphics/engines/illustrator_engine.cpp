/*
 * Turns the current canvas into 2D commands on the graphics context. renderCanvasIntoLayer
 * prepares the time and transform and has drawCanvas run inside a recorded layer; drawCanvas walks
 * the canvas's unfolded entries in order, drawing elements and setting or restoring clip
 * rectangles. A pointer question passes from setPointerFeedbackQuery through the level to the next
 * drawCanvas that gets past its checks, which takes it and deletes it at the end. Both drawing
 * methods check the canvas first and the graphics context second.
 */
#include "zor_graphics/engines/illustrator_engine.h"

#include "zor_common/base/log.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/project/unfolded_canvas_element_metadata.h"
#include "zor_common/records/text_page.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_graphics/engines/element_2d_drawing.h"

namespace zor {

namespace {

// checkCanvas answers with a plain number, so the enum value is kept in the same form for
// comparing.
constexpr uint32_t FLOAT_CANVAS = static_cast<uint32_t>(VariableTypeEnum::ZOR_VARIABLE_FLOAT);

// Inside IllustratorEngine a bare getLevel() gives the illustrator's own level; the scene, context
// and sequence live in the base's level, reached through this name.
typedef GraphicsEngineT<IIllustratorEngine> IllustratorBase;

template <typename T>
void checkEntries(const Array<UnfoldedCanvasElementMetadata<T>>& p_entries) {
  for (size_t i = 0; i < p_entries.getSize(); ++i) {
    const UnfoldedCanvasElementMetadata<T>& unfoldedElement = p_entries[i];
    ZOR_ASSERT(unfoldedElement.m_element != NULL);
  }
}

}  // namespace

// A question that was set but never taken by a drawing is still owned here and is deleted now. The
// pointer is nulled so that a second release deletes nothing.
void IllustratorEngineLevel::release_This() {
  delete m_pointerQuery;
  m_pointerQuery = nullptr;
  m_parts.clear();
}

// Example: a text element computed at x 10, y 20, 200 wide and 100 high, with margins of left 5,
// right 15, top 2 and bottom 8, clips to x 15, y 22, 180 wide and 90 high. Other elements clip to
// their computed rectangle unchanged.
Rect<float> zor_getCanvasClipRect(IElement2D<float>* p_element) {
  Rect<float> rect = zor_getComputedRect(p_element);
  if (p_element->getClassGUID() == ZOR_TEXT_ELEMENT_2D_CLASS_GUID) {
    const ITextElement2D<float>* text = dynamic_cast<const ITextElement2D<float>*>(p_element);
    if (text != nullptr) {
      const TextPage& page = text->getPage();
      const float left = static_cast<float>(page.m_marginLeft);
      const float right = static_cast<float>(page.m_marginRight);
      const float top = static_cast<float>(page.m_marginTop);
      const float bottom = static_cast<float>(page.m_marginBottom);
      rect.x += left;
      rect.y += top;
      rect.width -= left + right;
      rect.height -= top + bottom;
    }
  }
  return rect;
}

uint32_t IllustratorEngine::checkCanvas(const char* p_what) const {
  // The graphics context is checked by the callers, after the canvas.
  const GraphicsEngineSceneCheck check = {
      "Illustrator engine doesn't have a resources handler. Cannot do anything.", nullptr, ZOR_CANVAS_CLASS_GUID,
      "Current scene is not a canvas. Cannot do anything.", nullptr};
  return static_cast<uint32_t>(IllustratorBase::getLevel().checkCurrentScene(check, p_what));
}

// A refused canvas or a missing context ends the call before any layer is begun. drawCanvas
// repeats both checks, because it can also be called on its own.
IDraw2DRenderingLayer* IllustratorEngine::renderCanvasIntoLayer(int64_t p_time) {
  ZOR_ASSERT_SEQUENCE(IllustratorBase::getLevel().m_sequence);
  const uint32_t type = checkCanvas("scene");
  if (type == 0) {
    return nullptr;
  }
  IGraphicsContext* context = IllustratorBase::getLevel().m_graphicsContext;
  if (context == nullptr) {
    ZOR_LOG_WARN("Illustrator engine doesn't have a graphics context. Cannot do anything.");
    return nullptr;
  }
  Draw2DEnvironment environment;
  environment.m_time = zor_getGraphicsEngineLayerTime(p_time);
  IScene* scene = IllustratorBase::getLevel().m_currentScene;
  if (type == FLOAT_CANVAS) {
    ICanvas<float>* canvas = dynamic_cast<ICanvas<float>*>(scene);
    if (canvas != nullptr) {
      // A float canvas hands its transform over as it is, while the double one below goes through
      // a conversion. When the cast fails, the environment keeps its default transform.
      environment.m_transform = canvas->getCanvasReserved()->getUnfoldedCanvasMetadata()->m_transform;
    }
  } else {
    ICanvas<double>* canvas = dynamic_cast<ICanvas<double>*>(scene);
    if (canvas != nullptr) {
      environment.m_transform = zor_getGraphicsEngineLayerTransform(
          canvas->getCanvasReserved()->getUnfoldedCanvasMetadata()->m_transform);
    }
  }
  // The drawing is passed as a function, to be run while the layer records, and the environment
  // must be complete by then. It calls outermost(), so an outer object's drawCanvas is the one
  // that runs.
  return zor_recordGraphicsEngine2DLayer(
      context, environment, [this] { return outermost()->drawCanvas(); }, ZOR_FUNCTION,
      "Illustrator engine is unable to draw canvas");
}

bool_t IllustratorEngine::drawCanvas() {
  ZOR_ASSERT_SEQUENCE(IllustratorBase::getLevel().m_sequence);
  const uint32_t type = checkCanvas("canvas");
  if (type == 0) {
    return FALSE;
  }
  IGraphicsContext* context = IllustratorBase::getLevel().m_graphicsContext;
  if (context == nullptr) {
    ZOR_LOG_WARN("Illustrator engine doesn't have a graphics context. Cannot do anything.");
    return FALSE;
  }
  IIllustratorEngine* outer = outermost();
  // From here this method owns the question and must delete it. It is taken only after the checks,
  // so a refused drawing leaves it waiting for the next one.
  PointerFeedbackQuery* query = outer->takePointerFeedbackQuery();
  IScene* scene = IllustratorBase::getLevel().m_currentScene;
  if (type == FLOAT_CANVAS) {
    ICanvas<float>* canvas = dynamic_cast<ICanvas<float>*>(scene);
    const Array<UnfoldedCanvasElementMetadata<float>>* entries =
        canvas != nullptr ? &canvas->getCanvasReserved()->getUnfoldedCanvasMetadata()->m_unfoldedElements : nullptr;
    // Lives to the end of this branch, so that the pass spans all the elements drawn.
    GraphicsEngineDrawingPass pass(IllustratorBase::getLevel());
    Element2DDrawing drawing;
    drawing.m_engine = outer;
    // The base's level is handed over only when this object is itself the outermost one. Otherwise
    // it is null and the drawing has just the outer engine to work through.
    drawing.m_level = outer == static_cast<IIllustratorEngine*>(this) ? &IllustratorBase::getLevel() : nullptr;
    drawing.m_context = context;
    drawing.m_query = query;
    drawing.m_placement = Element2DPlacementEnum::COMPUTED_RECT;
    const size_t count = entries != nullptr ? entries->getSize() : 0;
    Element2DPartsList& parts = getLevel().m_parts;
    // Parts are matched to entries by index, so the list is fitted to the count before the walk.
    // If that fails, the elements are still drawn, through the overload that takes no kept part.
    const bool_t kept = parts.fit(count);
    for (size_t i = 0; i < count; ++i) {
      const UnfoldedCanvasElementMetadata<float>& unfoldedElement = (*entries)[i];
      ZOR_ASSERT(unfoldedElement.m_element != NULL);
      // Types 0 and 1 are elements to draw. Above them, BEGIN_CLIP sets a clip rectangle and any
      // other type restores one.
      if (unfoldedElement.m_type <= 1) {
        if (kept) {
          zor_drawElement2D(drawing, parts.at(i, unfoldedElement.m_element));
        } else {
          zor_drawElement2D(drawing, unfoldedElement.m_element);
        }
        continue;
      }
      // Worked out the same way for both clip commands, so an element's begin and restore entries
      // carry equal rectangles as long as the element does not change between them.
      const Rect<float> clip = zor_getCanvasClipRect(unfoldedElement.m_element);
      const Matrix3x3<float>& transform = unfoldedElement.m_element->getElement2DReserved()->getElementMatrix();
      if (unfoldedElement.m_type == UnfoldedCanvasElementMetadata<float>::BEGIN_CLIP) {
        context->cmdDraw2DSetClipRect(clip, transform);
      } else {
        context->cmdDraw2DRestoreClipRect(clip, transform);
      }
    }
  } else {
    // No drawing is defined for double-precision elements: their list is only checked.
    ICanvas<double>* canvas = dynamic_cast<ICanvas<double>*>(scene);
    if (canvas != nullptr) {
      checkEntries(canvas->getCanvasReserved()->getUnfoldedCanvasMetadata()->m_unfoldedElements);
    }
  }
  // Both branches end here, so the question is used up even by a double canvas, which draws
  // nothing.
  delete query;
  return TRUE;
}

// The latest question wins: one still waiting is deleted and replaced, not queued.
bool_t IllustratorEngine::setPointerFeedbackQuery(const Vector2<float>& p_position, int32_t p_value, bool_t p_flag) {
  ZOR_ASSERT_SEQUENCE(IllustratorBase::getLevel().m_sequence);
  PointerFeedbackQuery* query = new PointerFeedbackQuery();
  query->m_position = p_position;
  query->m_value = p_value;
  query->m_flag = p_flag;
  delete getLevel().m_pointerQuery;
  getLevel().m_pointerQuery = query;
  return TRUE;
}

// Ownership passes to the caller. The stored pointer is cleared, so a second call gives null until
// another question is set.
PointerFeedbackQuery* IllustratorEngine::takePointerFeedbackQuery() {
  ZOR_ASSERT_SEQUENCE(IllustratorBase::getLevel().m_sequence);
  PointerFeedbackQuery* query = getLevel().m_pointerQuery;
  getLevel().m_pointerQuery = nullptr;
  return query;
}

// The callback is kept by the graphics context, not by the engine. Without a context the answer is
// FALSE, with no log, and p_data is not touched.
bool_t IllustratorEngine::pushBackEndFrameCallback(EndFrameCallback_FUNC p_callback, RefCountedData* p_data) {
  ZOR_ASSERT_SEQUENCE(IllustratorBase::getLevel().m_sequence);
  IGraphicsContext* context = IllustratorBase::getLevel().m_graphicsContext;
  return context != nullptr ? context->pushBackEndFrameCallback(p_callback, p_data) : FALSE;
}

}  // namespace zor
