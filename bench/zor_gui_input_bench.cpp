// The screen GUI engine's handling of a pointer move against the hit test it rests on: on a page of
// 200 widgets, 20 panels of 9 widgets each, a move to the middle of the next widget (so the hovered
// widget changes every time) through the window handler the engine installed, followed by the
// physics step that hit-tests the page there, against the tester engine's hit test at the same
// points called directly. The engine's half also counts the framework allocator's blocks of one
// warm move.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "bench_pairs.h"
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
#include "zor_graphics/context/context_test_device.h"
#include "zor_gui/gui_module.h"
#include "zor_system/display/window.h"

namespace {

using namespace zor;

constexpr int PANELS = 20;
constexpr int WIDGETS_PER_PANEL = 9;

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

template <typename I>
I* addTo(IElement2D<float>* p_parent, float p_x, float p_y, float p_width, float p_height) {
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

IResourcesCategory* addCategory(IResourcesPack* p_pack, const char* p_name) {
  IResourcesCategory* category = createdForBench<IResourcesCategory>();
  category->setName(String(p_name));
  if (!p_pack->insertCategory(category)) {
    abort();
  }
  category->release();
  return category;
}

struct MoveFixture {
  QuietDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  IResourcesHandler* m_handler = nullptr;
  IGuiPage<float>* m_page = nullptr;
  IScreenGuiEngine* m_engine = nullptr;
  ICompositorEngine* m_compositor = nullptr;
  IIllustratorEngine* m_illustrator = nullptr;
  ITesterEngine* m_tester = nullptr;
  IDraw2DRenderingLayer* m_layer = nullptr;
  Window* m_window = nullptr;
  Vector2<float> m_points[PANELS * WIDGETS_PER_PANEL];
  uint32_t m_next = 0;

  MoveFixture() {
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
        IWidget<float>* widget = addTo<IWidget<float>>(panel, static_cast<float>((w % 3) * 60 + 5),
                                                       static_cast<float>((w / 3) * 45 + 5), 55, 40);
        fill(addTo<IRectElement2D<float>>(widget, 0, 0, 55, 40), material);
        // Panels and widgets go row by row, so consecutive points lie on different widgets.
        m_points[p * WIDGETS_PER_PANEL + w] =
            Vector2<float>(static_cast<float>((p % 5) * 200 + (w % 3) * 60 + 5 + 27),
                           static_cast<float>((p / 5) * 150 + (w / 3) * 45 + 5 + 20));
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
    m_window = new Window();
    if (!m_engine->setScreenWindow(m_window)) {
      abort();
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
    // One round over every widget, so the moves measured find every hover state made.
    for (int i = 0; i < PANELS * WIDGETS_PER_PANEL; ++i) {
      engineMove();
    }
  }

  void fill(IElement2D<float>* p_element, IMaterial* p_material) {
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

  void engineTurn() {
    benchmark::DoNotOptimize(m_engine->beginIteration());
    (void)m_context->beginDraw2DRenderingLayer(m_layer, Draw2DEnvironment());
    benchmark::DoNotOptimize(m_engine->drawPage());
    m_context->endDraw2DRenderingLayer();
    m_engine->endIteration();
    benchmark::DoNotOptimize(m_engine->solvePhysics(0, 0));
  }

  const Vector2<float>& nextPoint() {
    const Vector2<float>& point = m_points[m_next];
    m_next = (m_next + 1) % (PANELS * WIDGETS_PER_PANEL);
    return point;
  }

  // The window's move, then the physics step that finds what lies there for the next one.
  void engineMove() {
    const Vector2<float>& point = nextPoint();
    m_window->getEventMouseMove()(m_window, 0, 0, 0, static_cast<int32_t>(point.x), static_cast<int32_t>(point.y));
    benchmark::DoNotOptimize(m_engine->solvePhysics(0, 0));
  }

  void directHitTest() {
    HitTestEvent* hit = m_tester->performHitTestToSceneFloat(nextPoint());
    benchmark::DoNotOptimize(hit);
    if (hit != nullptr) {
      hit->destroy();
    }
  }
};

MoveFixture& moveFixture() {
  static MoveFixture* const s_fixture = new MoveFixture();
  return *s_fixture;
}

void oursMove(benchmark::State& p_state) {
  MoveFixture& fixture = moveFixture();
  for (auto _ : p_state) {
    fixture.engineMove();
    benchmark::ClobberMemory();
  }
  p_state.counters["allocations_in_a_warm_move"] =
      static_cast<double>(countAllocatorBlocks([&] { fixture.engineMove(); }));
}

void directMove(benchmark::State& p_state) {
  MoveFixture& fixture = moveFixture();
  for (auto _ : p_state) {
    fixture.directHitTest();
    benchmark::ClobberMemory();
  }
  p_state.counters["allocations_in_a_warm_move"] =
      static_cast<double>(countAllocatorBlocks([&] { fixture.directHitTest(); }));
}

const zor_bench::BenchPair MOVE("HoverChangingMoveOn200WidgetsAgainstTheTesterHitTest", oursMove, directMove,
                                [](benchmark::internal::Benchmark* p_bench) {
                                  p_bench->Unit(benchmark::kMicrosecond);
                                });

}  // namespace
