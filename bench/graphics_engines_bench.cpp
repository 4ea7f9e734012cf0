// The graphics engines' own cost over the device they drive, on the recording fake device of the
// graphics tests. The illustrator records a 500-element page that the compositor laid out
// (rectangles with a fill and a stroke, lines, framed rectangles) into a reused 2D layer, against a
// direct loop that hands the device the same commands, read once from the drawn page into an array.
// Each half reports the heap blocks a frame takes ("allocs"): the fake device's own record of calls
// costs both halves alike, so equal counts mean the engine adds none once warm.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/memory/heap_counts.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_engine/engine_module.h"
#include "zor_graphics/context/context_test_device.h"

namespace {

using namespace zor;
using zor_graphics_test::ContextTestDevice;

constexpr int ELEMENTS = 500;

// One command of the drawn page, as the direct loop replays it.
struct Command {
  int m_kind;  // 0 rectangle, 1 line, 2 framed rectangle
  Rect<float> m_crop;
  Rect<float> m_rect;
  const Matrix3x3<float>* m_transform;
  IDrawingAttribute* m_fill;
  IDrawingAttribute* m_stroke;
};

IResourcesCategory* addCategory(IResourcesPack* p_pack, const char* p_name) {
  IResourcesCategory* category = zor_createObject<IResourcesCategory>();
  category->setName(String(p_name));
  if (!p_pack->insertCategory(category)) {
    abort();
  }
  category->release();
  return category;
}

struct Setup {
  Setup() {
    installCore();
    if (!engineInitialize(installBenchApplicationData())) {
      abort();
    }
    m_device = new ContextTestDevice();
    m_context = zor_createObject<IGraphicsContext>();
    m_context->setDevice(m_device);
    if (!m_context->initialize(nullptr, GraphicsDeviceSettings())) {
      abort();
    }
    m_handler = zor_createObject<IResourcesHandler>();
    IResourcesPack* pack = zor_createObject<IResourcesPack>();
    (void)m_handler->getMutableResourcesPacks(FALSE)->pushBack(pack);
    pack->release();
    addCategory(pack, "Textures");
    IResourcesCategory* materials = addCategory(pack, "Materials");
    addCategory(pack, "Templates");
    IMaterial* material = zor_createObject<IMaterial>();
    (void)materials->pushBackResource(material);
    material->release();

    m_canvas = zor_createObject<ICanvas<float>>();
    IElement2D<float>* root = m_canvas->getMutableRoot(FALSE);
    for (int i = 0; i < ELEMENTS; ++i) {
      IElement2D<float>* element = nullptr;
      if (i % 3 == 0) {
        element = zor_createObject<IRectElement2D<float>>();
        attach(element, 0, material);
      } else if (i % 3 == 1) {
        element = zor_createObject<ILineElement2D<float>>();
      } else {
        element = zor_createObject<IFramedRectElement2D<float>>();
      }
      attach(element, 1, material);
      ExtRect<float>& boundary = element->getMutableBoundary();
      boundary.x = static_cast<float>((i % 25) * 12);
      boundary.y = static_cast<float>((i / 25) * 10);
      boundary.width = 10;
      boundary.height = 8;
      (void)root->pushBack(element);
      element->release();
    }
    m_compositor = zor_createObject<ICompositorEngine>();
    (void)m_compositor->setResourcesHandler(m_handler);
    m_compositor->setGraphicsContext(m_context);
    m_compositor->setCurrentScene(m_canvas);
    m_compositor->setSceneRect(Rect<double>(0, 0, 320, 200));
    m_illustrator = zor_createObject<IIllustratorEngine>();
    m_illustrator->setResourcesHandler(m_handler);
    m_illustrator->setGraphicsContext(m_context);
    m_illustrator->setCurrentScene(m_canvas);
    if (!m_compositor->beginIteration() || !m_compositor->updateTransforms() || !m_illustrator->beginIteration()) {
      abort();
    }
    // One drawing binds every attribute; the page's commands are read from the elements it drew.
    m_layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    if (m_layer == nullptr || !m_illustrator->drawCanvas()) {
      abort();
    }
    m_context->endDraw2DRenderingLayer();
    for (int i = 0; i < ELEMENTS; ++i) {
      m_commands.push_back(commandOf(root, i));
    }
    clearRecord();
  }
  void attach(IElement2D<float>* p_element, uint32_t p_role, IMaterial* p_material) {
    IDrawingAttribute* attribute = zor_createObject<IDrawingAttribute>();
    attribute->getMutableMaterial().setGUID(p_material->getGUID());
    p_element->setGraphicsAttribute(p_role, attribute);
    attribute->release();
  }
  Command commandOf(IElement2D<float>* p_root, int p_index) {
    IListOfObjects::iterator it = p_root->getNodes()->begin();
    for (int i = 0; i < p_index; ++i) {
      ++it;
    }
    IElement2D<float>* element = dynamic_cast<IElement2D<float>*>(*it);
    Element2DReserved<float>* reserved = element->getElement2DReserved();
    Command command{p_index % 3, Rect<float>(), reserved->getSolvedRect(), &reserved->getElementMatrix(),
                    dynamic_cast<IDrawingAttribute*>(element->getGraphicsAttribute(0)),
                    dynamic_cast<IDrawingAttribute*>(element->getGraphicsAttribute(1))};
    return command;
  }
  void clearRecord() {
    m_device->m_calls.clear();
    m_device->m_arguments.clear();
    m_device->m_shapes.clear();
  }

  ContextTestDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  IResourcesHandler* m_handler = nullptr;
  ICanvas<float>* m_canvas = nullptr;
  ICompositorEngine* m_compositor = nullptr;
  IIllustratorEngine* m_illustrator = nullptr;
  IDraw2DRenderingLayer* m_layer = nullptr;
  std::vector<Command> m_commands;
};

Setup& setup() {
  static Setup* s_setup = new Setup();
  return *s_setup;
}

void oursPage(benchmark::State& p_state) {
  Setup& s = setup();
  uint64_t allocations = 0;
  for (auto _ : p_state) {
    const uint64_t before = zor_getThreadAllocationCount();
    (void)s.m_context->beginDraw2DRenderingLayer(s.m_layer, Draw2DEnvironment());
    benchmark::DoNotOptimize(s.m_illustrator->drawCanvas());
    s.m_context->endDraw2DRenderingLayer();
    allocations = zor_getThreadAllocationCount() - before;
    s.clearRecord();
  }
  p_state.counters["allocs"] = static_cast<double>(allocations);
}

void directPage(benchmark::State& p_state) {
  Setup& s = setup();
  IDeviceCommandBuffer2D* buffer = s.m_layer->getDeviceCommandBuffer2D(FALSE);
  uint64_t allocations = 0;
  for (auto _ : p_state) {
    const uint64_t before = zor_getThreadAllocationCount();
    (void)s.m_device->beginCommandBuffer2D(buffer, Draw2DEnvironment());
    for (const Command& c : s.m_commands) {
      if (c.m_kind == 0) {
        s.m_device->cmdDraw2DRect(buffer, c.m_crop, c.m_rect, c.m_transform, nullptr, c.m_fill, c.m_stroke);
      } else if (c.m_kind == 1) {
        s.m_device->cmdDraw2DLine(buffer, c.m_crop, Vector2<float>(c.m_rect.x, c.m_rect.y),
                                  Vector2<float>(c.m_rect.x + c.m_rect.width, c.m_rect.y + c.m_rect.height), 0.0,
                                  FALSE, c.m_transform, nullptr, c.m_stroke);
      } else {
        s.m_device->cmdDraw2DFramedRect(buffer, c.m_rect, FALSE, c.m_crop, c.m_crop, c.m_crop, c.m_crop, c.m_crop,
                                        *c.m_transform, c.m_fill, c.m_stroke);
      }
    }
    s.m_device->endCommandBuffer2D(buffer);
    allocations = zor_getThreadAllocationCount() - before;
    s.clearRecord();
  }
  p_state.counters["allocs"] = static_cast<double>(allocations);
}

const zor_bench::BenchPair s_page("illustrator_page_500_elements", &oursPage, &directPage);

}  // namespace
