// The page the screen GUI engine's benchmarks run on: 200 widgets, 20 panels of 9 widgets each,
// every widget drawn by a filled rectangle of its own, with the engine and the compositor,
// illustrator and tester engines it drives set up over a device that draws nothing and keeps
// nothing, so what is measured is the engines' walk. The page is warm once built: every widget
// loaded and its look's refresh done.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "bench_project.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/system/i_window.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_gui/gui_module.h"

namespace zor_bench {

using namespace zor;

// The recording fake device with its 2D recording left out: a layer's buffer is reused and every
// command is dropped, so neither half pays for a record.
class QuietDevice : public zor_graphics_test::ContextTestDevice {
 public:
  IDeviceCommandBuffer2D* beginCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer,
                                               const Draw2DEnvironment& p_environment) override {
    if (p_buffer == nullptr) {
      return ContextTestDevice::beginCommandBuffer2D(p_buffer, p_environment);
    }
    p_buffer->clearDrawCommands();
    return p_buffer;
  }
  void endCommandBuffer2D(IDeviceCommandBuffer2D*) override {}
  void cmdDraw2DRect(IDeviceCommandBuffer2D*, const Rect<float>&, const Rect<float>&, const Matrix3x3<float>*,
                     IDeviceUniformBuffer*, IDrawingAttribute*, IDrawingAttribute*) override {
    ++m_rects;
  }
  uint64_t m_rects = 0;
};

struct GuiBenchPage {
  static constexpr int PANELS = 20;
  static constexpr int WIDGETS_PER_PANEL = 9;
  static constexpr int WIDGETS = PANELS * WIDGETS_PER_PANEL;

  QuietDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  IResourcesHandler* m_handler = nullptr;
  IGuiPage<float>* m_page = nullptr;
  IScreenGuiEngine* m_engine = nullptr;
  ICompositorEngine* m_compositor = nullptr;
  IIllustratorEngine* m_illustrator = nullptr;
  ITesterEngine* m_tester = nullptr;
  IDraw2DRenderingLayer* m_layer = nullptr;
  IWindow* m_window = nullptr;

  // Where widget p_widget of panel p_panel stands on the page: panels and widgets go row by row.
  static Rect<float> widgetRect(int p_panel, int p_widget) {
    return Rect<float>(static_cast<float>((p_panel % 5) * 200 + (p_widget % 3) * 60 + 5),
                       static_cast<float>((p_panel / 5) * 150 + (p_widget / 3) * 45 + 5), 55, 40);
  }

  // With p_makeWindow the engine is bound to the window it makes, once the modules are up, before
  // the first turn.
  explicit GuiBenchPage(IWindow* (*p_makeWindow)() = nullptr) {
    ApplicationData* appData = installBenchApplicationData();
    installCore();
    if (!guiInitialize(appData) || !engineInitialize(appData)) {
      abort();
    }
    m_device = new QuietDevice();
    m_context = createdForBench<IGraphicsContext>();
    m_context->setDevice(m_device);
    if (!m_context->initialize(nullptr, GraphicsDeviceSettings())) {
      abort();
    }
    m_handler = createdForBench<IResourcesHandler>();
    IResourcesPack* pack = createdForBench<IResourcesPack>();
    (void)m_handler->getMutableResourcesPacks(FALSE)->pushBack(pack);
    pack->release();
    IResourcesCategory* materials = addCategory(pack, "Materials");
    addCategory(pack, "Templates");
    IMaterial* material = createdForBench<IMaterial>();
    (void)materials->pushBackResource(material);
    material->release();

    m_page = createdForBench<IGuiPage<float>>();
    IElement2D<float>* root = m_page->getMutableRoot(FALSE);
    for (int p = 0; p < PANELS; ++p) {
      IWidget<float>* panel = addTo<IWidget<float>>(root, static_cast<float>((p % 5) * 200),
                                                    static_cast<float>((p / 5) * 150), 190, 140);
      fill(addTo<IRectElement2D<float>>(panel, 0, 0, 190, 140), material);
      for (int w = 0; w < WIDGETS_PER_PANEL; ++w) {
        // The widget's place relative to its panel.
        const Rect<float> rect = widgetRect(0, w);
        IWidget<float>* widget = addTo<IWidget<float>>(panel, rect.x, rect.y, rect.width, rect.height);
        fill(addTo<IRectElement2D<float>>(widget, 0, 0, rect.width, rect.height), material);
      }
    }

    m_engine = createdForBench<IScreenGuiEngine>();
    m_compositor = createdForBench<ICompositorEngine>();
    m_illustrator = createdForBench<IIllustratorEngine>();
    m_tester = createdForBench<ITesterEngine>();
    if (!m_engine->setCompositorEngine(m_compositor) || !m_engine->setIllustratorEngine(m_illustrator) ||
        !m_engine->setTesterEngine(m_tester)) {
      abort();
    }
    (void)m_compositor->setResourcesHandler(m_handler);
    m_compositor->setGraphicsContext(m_context);
    m_compositor->setIllustratorEngine(m_illustrator);
    m_compositor->setSceneRect(Rect<double>(0, 0, 1000, 600));
    m_illustrator->setResourcesHandler(m_handler);
    m_illustrator->setGraphicsContext(m_context);
    m_tester->setResourcesHandler(m_handler);
    m_engine->setCurrentGuiPage(m_page);
    if (p_makeWindow != nullptr) {
      m_window = p_makeWindow();
      if (!m_engine->setScreenWindow(m_window)) {
        abort();
      }
    }
    m_layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    if (m_layer == nullptr) {
      abort();
    }
    m_context->endDraw2DRenderingLayer();
    // The first turn loads every widget and queues its look's refresh; the frame that ends it runs
    // those feedbacks, so the turns measured are warm.
    engineTurn();
    endFrame();
    engineTurn();
    endFrame();
    const uint64_t drawn = m_device->m_rects;
    engineTurn();
    if (m_device->m_rects - drawn != static_cast<uint64_t>(PANELS * (WIDGETS_PER_PANEL + 1))) {
      abort();
    }
  }

  template <typename I>
  static I* addTo(IElement2D<float>* p_parent, float p_x, float p_y, float p_width, float p_height) {
    I* element = createdForBench<I>();
    ExtRect<float>& boundary = element->getMutableBoundary();
    boundary.x = p_x;
    boundary.y = p_y;
    boundary.width = p_width;
    boundary.height = p_height;
    if (!p_parent->pushBack(element)) {
      abort();
    }
    element->release();
    return element;
  }

  static IResourcesCategory* addCategory(IResourcesPack* p_pack, const char* p_name) {
    IResourcesCategory* category = createdForBench<IResourcesCategory>();
    category->setName(String(p_name));
    if (!p_pack->insertCategory(category)) {
      abort();
    }
    category->release();
    return category;
  }

  static void fill(IElement2D<float>* p_element, IMaterial* p_material) {
    IDrawingAttribute* attribute = createdForBench<IDrawingAttribute>();
    attribute->setEnabled(TRUE);
    attribute->getMutableMaterial().setGUID(p_material->getGUID());
    p_element->setGraphicsAttribute(0, attribute);
    attribute->release();
  }

  void endFrame() {
    if (!m_context->beginFrameRendering(ColorRGBA<float>(), 1.0f)) {
      abort();
    }
    m_context->endFrameRendering(FALSE);
  }

  // One main-loop turn through the engine: begin, draw into the reused layer, end, physics step.
  void engineTurn() {
    benchmark::DoNotOptimize(m_engine->beginIteration());
    (void)m_context->beginDraw2DRenderingLayer(m_layer, Draw2DEnvironment());
    benchmark::DoNotOptimize(m_engine->drawPage());
    m_context->endDraw2DRenderingLayer();
    m_engine->endIteration();
    benchmark::DoNotOptimize(m_engine->solvePhysics(0, 0));
  }
};

}  // namespace zor_bench
