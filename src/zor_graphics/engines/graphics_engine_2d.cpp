/*
 * Draws the current 2D scene, either straight onto the graphics context or recorded into a layer.
 * Recording checks the scene, fills the layer's time and transform from it, then calls drawScene
 * through the outermost object between the layer's begin and end. drawScene repeats the check,
 * because it can also be called alone, and takes the pending pointer question, which it then owns
 * and deletes. The links and the scene live in the base level, and only the question is held here.
 */
#include "zor_graphics/engines/graphics_engine_2d.h"

#include "zor_common/base/log.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/scene_2d_reserved.h"
#include "zor_common/project/unfolded_element_2d_metadata.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_graphics/engines/element_2d_drawing.h"

namespace zor {

namespace {

// checkScene answers 0 or one of two number types, so once 0 is ruled out, a value other than this
// one means a double scene.
constexpr uint32_t FLOAT_SCENE = static_cast<uint32_t>(VariableTypeEnum::ZOR_VARIABLE_FLOAT);

// Null when the scene is not of number type T. drawScene dereferences the result untested because
// checkScene has already made the same cast succeed.
template <typename T>
const Array<UnfoldedElement2DMetadata<T>>* entriesOf(IScene* p_scene) {
  IScene2D<T>* scene = dynamic_cast<IScene2D<T>*>(p_scene);
  return scene != nullptr ? &scene->getScene2DReserved()->getUnfoldedElements().m_elements : nullptr;
}

}  // namespace

// Frees a question that no drawing took.
void GraphicsEngine2DLevel::release_This() {
  delete m_pointerQuery;
  m_pointerQuery = nullptr;
}

uint32_t GraphicsEngine2D::checkScene() const {
  const GraphicsEngineSceneCheck check = {
      "Graphics engine doesn't have a resources handler. Cannot do anything.",
      "Graphics engine 2D doesn't have a graphics context. Cannot do anything.", ZOR_SCENE_2D_CLASS_GUID,
      "Current scene is not a 2D scene. Cannot do anything.", &zor_isSceneOfItsType<IScene2D>};
  return static_cast<uint32_t>(base().checkCurrentScene(check, "scene"));
}

IDraw2DRenderingLayer* GraphicsEngine2D::renderSceneIntoLayer(int64_t p_time) {
  ZOR_ASSERT_SEQUENCE(base().m_sequence);
  Draw2DEnvironment environment;
  // For example, 1234567890 ns becomes 1234 ms, then 1.234 s.
  environment.m_time = zor_getGraphicsEngineLayerTime(p_time);
  const uint32_t type = checkScene();
  if (type == 0) {
    return nullptr;
  }
  IScene* scene = base().m_currentScene;
  if (type == FLOAT_SCENE) {
    environment.m_transform = dynamic_cast<IScene2D<float>*>(scene)->getScene2DReserved()->getUnfoldedElements().m_matrix;
  } else {
    environment.m_transform = zor_getGraphicsEngineLayerTransform(
        dynamic_cast<IScene2D<double>*>(scene)->getScene2DReserved()->getUnfoldedElements().m_matrix);
  }
  return zor_recordGraphicsEngine2DLayer(
      base().m_graphicsContext, environment, [this] { return outermost()->drawScene(); }, ZOR_FUNCTION,
      "Graphics engine 2D is unable to draw current scene");
}

bool_t GraphicsEngine2D::drawScene() {
  ZOR_ASSERT_SEQUENCE(base().m_sequence);
  const uint32_t type = checkScene();
  if (type == 0) {
    return FALSE;
  }
  IGraphicsEngine2D* outer = outermost();
  // Taken only after the check, so a refused drawing leaves the question for the next one.
  PointerFeedbackQuery* query = outer->takePointerFeedbackQuery();
  IScene* scene = base().m_currentScene;
  if (type == FLOAT_SCENE) {
    const Array<UnfoldedElement2DMetadata<float>>& entries = *entriesOf<float>(scene);
    GraphicsEngineDrawingPass pass(base());
    Element2DDrawing drawing;
    drawing.m_engine = outer;
    // The level is passed only when no wrapper stands in front of this engine; otherwise the
    // drawing gets null here and has just the outer interface.
    drawing.m_level = outer == static_cast<IGraphicsEngine2D*>(this) ? &base() : nullptr;
    drawing.m_context = base().m_graphicsContext;
    drawing.m_query = query;
    drawing.m_placement = Element2DPlacementEnum::CROP_RECT;
    for (size_t i = 0; i < entries.getSize(); ++i) {
      const UnfoldedElement2DMetadata<float>& unfoldedElement = entries[i];
      if (unfoldedElement.m_kind > 1) {
        continue;
      }
      ZOR_ASSERT(unfoldedElement.m_element != NULL);
      zor_drawElement2D(drawing, unfoldedElement.m_element);
    }
  } else {
    // No drawing is defined for double-precision elements: their list is only checked.
    const Array<UnfoldedElement2DMetadata<double>>& entries = *entriesOf<double>(scene);
    for (size_t i = 0; i < entries.getSize(); ++i) {
      const UnfoldedElement2DMetadata<double>& unfoldedElement = entries[i];
      if (unfoldedElement.m_kind <= 1) {
        ZOR_ASSERT(unfoldedElement.m_element != NULL);
      }
    }
  }
  // Reached for double scenes too: their question is used up undrawn, and the TRUE below makes
  // renderSceneIntoLayer return a layer without elements rather than null.
  delete query;
  return TRUE;
}

bool_t GraphicsEngine2D::setPointerFeedbackQuery(const Vector2<float>& p_position, int32_t p_value, bool_t p_flag) {
  ZOR_ASSERT_SEQUENCE(base().m_sequence);
  PointerFeedbackQuery* query = new PointerFeedbackQuery();
  query->m_position = p_position;
  query->m_value = p_value;
  query->m_flag = p_flag;
  // A second question set before a drawing replaces the first.
  delete getLevel().m_pointerQuery;
  getLevel().m_pointerQuery = query;
  return TRUE;
}

// Ownership passes to the caller, and a second take returns null until another question is set.
PointerFeedbackQuery* GraphicsEngine2D::takePointerFeedbackQuery() {
  ZOR_ASSERT_SEQUENCE(base().m_sequence);
  PointerFeedbackQuery* query = getLevel().m_pointerQuery;
  getLevel().m_pointerQuery = nullptr;
  return query;
}

bool_t GraphicsEngine2D::pushBackEndFrameCallback(EndFrameCallback_FUNC p_callback, RefCountedData* p_data) {
  ZOR_ASSERT_SEQUENCE(base().m_sequence);
  IGraphicsContext* context = base().m_graphicsContext;
  return context != nullptr ? context->pushBackEndFrameCallback(p_callback, p_data) : FALSE;
}

}  // namespace zor
