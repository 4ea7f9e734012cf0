// The screen GUI engine's own cost over the engines it drives: one main-loop turn (begin, draw into
// a reused 2D layer, end, physics step) on a page of 200 widgets, 20 panels of 9 widgets each, every
// widget drawn by a filled rectangle of its own, against the direct sequence of the compositor's,
// the illustrator's and the tester's calls on the same page. The device draws nothing and keeps
// nothing, so what is measured is the engines' walk; the engine's half also counts the framework
// allocator's blocks of one warm turn.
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

struct TurnFixture {
  QuietDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  IResourcesHandler* m_handler = nullptr;
  IGuiPage<float>* m_page = nullptr;
  IScreenGuiEngine* m_engine = nullptr;
  ICompositorEngine* m_compositor = nullptr;
  IIllustratorEngine* m_illustrator = nullptr;
  ITesterEngine* m_tester = nullptr;
  IDraw2DRenderingLayer* m_layer = nullptr;
  Vector2<float> m_pointer;

  TurnFixture() {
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

  void directTurn() {
    benchmark::DoNotOptimize(m_compositor->beginIteration());
    benchmark::DoNotOptimize(m_compositor->updateTransforms());
    benchmark::DoNotOptimize(m_illustrator->beginIteration());
    (void)m_context->beginDraw2DRenderingLayer(m_layer, Draw2DEnvironment());
    benchmark::DoNotOptimize(m_illustrator->drawCanvas());
    m_context->endDraw2DRenderingLayer();
    m_illustrator->endIteration();
    m_compositor->endIteration();
    HitTestEvent* hit = m_tester->performHitTestToSceneFloat(m_pointer);
    if (hit != nullptr) {
      hit->destroy();
    }
  }
};

TurnFixture& turnFixture() {
  static TurnFixture* const s_fixture = new TurnFixture();
  return *s_fixture;
}

void oursTurn(benchmark::State& p_state) {
  TurnFixture& fixture = turnFixture();
  for (auto _ : p_state) {
    fixture.engineTurn();
    benchmark::ClobberMemory();
  }
  p_state.counters["allocations_in_a_warm_turn"] =
      static_cast<double>(countAllocatorBlocks([&] { fixture.engineTurn(); }));
}

void directTurn(benchmark::State& p_state) {
  TurnFixture& fixture = turnFixture();
  for (auto _ : p_state) {
    fixture.directTurn();
    benchmark::ClobberMemory();
  }
  p_state.counters["allocations_in_a_warm_turn"] =
      static_cast<double>(countAllocatorBlocks([&] { fixture.directTurn(); }));
}

const zor_bench::BenchPair TURN("GuiTurnOf200WidgetsAgainstTheEnginesCalledDirectly", oursTurn, directTurn,
                                [](benchmark::internal::Benchmark* p_bench) {
                                  p_bench->Unit(benchmark::kMicrosecond);
                                });

}  // namespace
