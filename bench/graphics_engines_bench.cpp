// The graphics engines' own cost over the device they drive, on the recording fake device of the
// graphics tests. The illustrator records a 500-element page that the compositor laid out
// (rectangles with a fill and a stroke, lines, framed rectangles) into a reused 2D layer, against a
// direct loop that hands the device the same commands, read once from the drawn page into an array.
// The fake notes every call in strings and argument lists of its own, heap blocks in both halves
// that would hide the engine's, so each half's blocks of a warm frame ("allocs") are counted on
// the same page drawn onto a device that records into storage every frame reuses; that page also
// shows both halves hand the device the same commands.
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
  Rect<float> m_rect;  // the rectangle the compositor computed, which the illustrator draws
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

// The fake device with the page's operations recorded in a list that keeps its storage from one
// frame to the next, and nothing else noted: a warm frame on it allocates nothing of its own.
class ReusedRecordDevice : public ContextTestDevice {
 public:
  struct Record {
    int m_kind;  // as Command's; a line keeps its two ends as the rectangle
    Rect<float> m_bounds;
    Rect<float> m_rect;
    const Matrix3x3<float>* m_transform;
    IDrawingAttribute* m_fill;
    IDrawingAttribute* m_stroke;
    bool operator==(const Record& p_other) const {
      return m_kind == p_other.m_kind && m_bounds == p_other.m_bounds && m_rect == p_other.m_rect &&
             m_transform == p_other.m_transform && m_fill == p_other.m_fill && m_stroke == p_other.m_stroke;
    }
  };

  ReusedRecordDevice() { m_records.reserve(ELEMENTS); }

  IDeviceCommandBuffer2D* beginCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer,
                                               const Draw2DEnvironment& p_environment) override {
    m_records.clear();
    if (p_buffer == nullptr) {
      return ContextTestDevice::beginCommandBuffer2D(p_buffer, p_environment);
    }
    p_buffer->clearDrawCommands();
    return p_buffer;
  }
  void endCommandBuffer2D(IDeviceCommandBuffer2D*) override {}
  void cmdDraw2DRect(IDeviceCommandBuffer2D*, const Rect<float>& p_bounds, const Rect<float>& p_rect,
                     const Matrix3x3<float>* p_transform, IDeviceUniformBuffer*, IDrawingAttribute* p_fill,
                     IDrawingAttribute* p_stroke) override {
    m_records.push_back(Record{0, p_bounds, p_rect, p_transform, p_fill, p_stroke});
  }
  void cmdDraw2DLine(IDeviceCommandBuffer2D*, const Rect<float>& p_bounds, const Vector2<float>& p_from,
                     const Vector2<float>& p_to, double, bool_t, const Matrix3x3<float>* p_transform,
                     IDeviceUniformBuffer*, IDrawingAttribute* p_stroke) override {
    m_records.push_back(
        Record{1, p_bounds, Rect<float>(p_from.x, p_from.y, p_to.x, p_to.y), p_transform, nullptr, p_stroke});
  }
  void cmdDraw2DFramedRect(IDeviceCommandBuffer2D*, const Rect<float>& p_bounds, bool_t, const Rect<float>& p_rect1,
                           const Rect<float>&, const Rect<float>&, const Rect<float>&, const Rect<float>&,
                           const Matrix3x3<float>& p_transform, IDrawingAttribute* p_fill,
                           IDrawingAttribute* p_stroke) override {
    m_records.push_back(Record{2, p_bounds, p_rect1, &p_transform, p_fill, p_stroke});
  }

  std::vector<Record> m_records;
};

// The framework once, before the first device is made.
void installOnce() {
  static const bool s_installed = [] {
    installCore();
    return engineInitialize(installBenchApplicationData());
  }();
  if (!s_installed) {
    abort();
  }
}

struct Setup {
  explicit Setup(ContextTestDevice* p_device) : m_device(p_device) {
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
    Command command{p_index % 3, Rect<float>(), reserved->getSecondaryRect(), &reserved->getElementMatrix(),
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

void oursFrame(Setup& p_setup) {
  (void)p_setup.m_context->beginDraw2DRenderingLayer(p_setup.m_layer, Draw2DEnvironment());
  benchmark::DoNotOptimize(p_setup.m_illustrator->drawCanvas());
  p_setup.m_context->endDraw2DRenderingLayer();
}

void directFrame(Setup& p_setup) {
  Setup& s = p_setup;
  IDeviceCommandBuffer2D* buffer = s.m_layer->getDeviceCommandBuffer2D(FALSE);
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
}

Setup& fakeDeviceSetup() {
  installOnce();
  static Setup* s_setup = new Setup(new ContextTestDevice());
  return *s_setup;
}

// The page on the reusing device, drawn once by each half: the two records must match.
Setup& reusedRecordSetup() {
  static Setup* const s_setup = [] {
    installOnce();
    ReusedRecordDevice* device = new ReusedRecordDevice();
    Setup* setup = new Setup(device);
    oursFrame(*setup);
    const std::vector<ReusedRecordDevice::Record> ours = device->m_records;
    directFrame(*setup);
    if (ours.size() != static_cast<size_t>(ELEMENTS) || !(ours == device->m_records)) {
      abort();
    }
    return setup;
  }();
  return *s_setup;
}

// The heap blocks of one warm frame of p_frame on the reusing device.
uint64_t warmFrameAllocations(void (*p_frame)(Setup&)) {
  Setup& s = reusedRecordSetup();
  p_frame(s);
  const uint64_t before = zor_getThreadAllocationCount();
  p_frame(s);
  return zor_getThreadAllocationCount() - before;
}

void oursPage(benchmark::State& p_state) {
  Setup& s = fakeDeviceSetup();
  for (auto _ : p_state) {
    oursFrame(s);
    s.clearRecord();
  }
  p_state.counters["allocs"] = static_cast<double>(warmFrameAllocations(&oursFrame));
}

void directPage(benchmark::State& p_state) {
  Setup& s = fakeDeviceSetup();
  for (auto _ : p_state) {
    directFrame(s);
    s.clearRecord();
  }
  p_state.counters["allocs"] = static_cast<double>(warmFrameAllocations(&directFrame));
}

const zor_bench::BenchPair s_page("illustrator_page_500_elements", &oursPage, &directPage);

}  // namespace
