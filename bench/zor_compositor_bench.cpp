// The compositor's frame over a page of about 500 elements: 20 panels of 7 rectangles and 7 texts
// each nested in the panel, and a container view of 100 rows of 20 drawn by one template (each row
// an instance element over the template's content), all shown. Against a direct loop over the same
// elements held in a plain array in drawing order: each boundary solved with ExtRect::solveRect
// against its parent's child rectangle, then the local matrix built with the same products and
// multiplied by the parent's. The compositor's half also counts the framework allocator's blocks
// of one warm frame. A second pair moves every element the page built itself (all but the rows'
// contents) by one unit before each frame, in both halves, so nothing the compositor kept from the
// last frame's solve can be written again as it was.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "bench_project.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/transform2d.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"

namespace {

constexpr int PANELS = 20;
constexpr int RECTS_PER_PANEL = 7;
constexpr int TEXTS_PER_PANEL = 7;
constexpr uint32_t ROWS = 100;
constexpr float ROW_HEIGHT = 20.0F;

template <typename I>
I* addTo(zor::IElement2D<float>* p_parent, const zor::Rect<float>& p_rect) {
  I* element = createdForBench<I>();
  zor::ExtRect<float>& boundary = element->getMutableBoundary();
  boundary.x = p_rect.x;
  boundary.y = p_rect.y;
  boundary.width = p_rect.width;
  boundary.height = p_rect.height;
  p_parent->pushBack(element);
  element->release();
  return element;
}

// One element of the plain page: its boundary, its transform and its parent's index (-1: the root).
struct PlainElement {
  zor::ExtRect<float> m_boundary;
  zor::Transform2D<float> m_transform;
  int m_parent;
};

struct FrameFixture {
  zor::IResourcesHandler* m_handler = nullptr;
  zor::ICompositorEngine* m_engine = nullptr;
  zor::ICanvas<float>* m_canvas = nullptr;
  std::vector<PlainElement> m_plain;
  // The elements m_plain was taken from, in its order; null for the rows and their contents.
  std::vector<zor::IElement2D<float>*> m_elementsOfPlain;
  size_t m_elements = 0;

  FrameFixture() {
    installEngine();
    m_handler = createdForBench<zor::IResourcesHandler>();
    zor::IResourcesPack* pack = createdForBench<zor::IResourcesPack>();
    zor::IResourcesCategory* templates = createdForBench<zor::IResourcesCategory>();
    templates->setName(zor::String("Templates"));
    pack->insertCategory(templates);
    m_handler->getMutableResourcesPacks(FALSE)->pushBack(pack);
    pack->release();
    zor::ITemplate2D<float>* row = createdForBench<zor::ITemplate2D<float>>();
    zor::IElement2D<float>* content = createdForBench<zor::IElement2D<float>>();
    row->setContent(content);
    content->release();
    templates->pushBackResource(row);
    templates->release();

    m_engine = createdForBench<zor::ICompositorEngine>();
    m_engine->setResourcesHandler(m_handler);
    m_canvas = createdForBench<zor::ICanvas<float>>();
    m_engine->setCurrentScene(m_canvas);
    m_engine->setSceneRect(zor::Rect<double>(0, 0, 1920, 2400));
    zor::IElement2D<float>* root = m_canvas->getMutableRoot(FALSE);
    for (int p = 0; p < PANELS; ++p) {
      const zor::Rect<float> panelRect(static_cast<float>((p % 5) * 300), static_cast<float>((p / 5) * 100), 290, 90);
      zor::IRectElement2D<float>* panel = addTo<zor::IRectElement2D<float>>(root, panelRect);
      const int panelIndex = plain(panel, -1);
      for (int r = 0; r < RECTS_PER_PANEL; ++r) {
        plain(addTo<zor::IRectElement2D<float>>(panel, zor::Rect<float>(static_cast<float>(r * 40), 5, 35, 30)),
              panelIndex);
      }
      for (int t = 0; t < TEXTS_PER_PANEL; ++t) {
        plain(addTo<zor::ITextElement2D<float>>(panel, zor::Rect<float>(static_cast<float>(t * 40), 50, 35, 30)),
              panelIndex);
      }
    }
    zor::IContainerViewElement2D<float>* view =
        addTo<zor::IContainerViewElement2D<float>>(root, zor::Rect<float>(0, 400, 400, ROWS * ROW_HEIGHT));
    const int viewIndex = plain(view, -1);
    zor::IElement2D<float>* items = addTo<zor::IElement2D<float>>(view, zor::Rect<float>(0, 0, 400, ROWS * ROW_HEIGHT));
    items->setName(zor::String("ContainerViewElement2DItemsContainer"));
    const int itemsIndex = plain(items, viewIndex);
    zor::IListOfObjects* list = view->getMutableViewItems(FALSE);
    for (uint32_t i = 0; i < ROWS; ++i) {
      zor::IViewItem<float>* item = createdForBench<zor::IViewItem<float>>();
      item->setIndex(i);
      item->getMutableItemBoundary().m_fixedSize = zor::RectSize<float>(400.0F, ROW_HEIGHT);
      item->getMutableAspectTemplate()->setGUID(row->getGUID());
      list->pushBack(item);
      item->release();
      // A row and its template's content, as the plain page holds them.
      m_elementsOfPlain.push_back(nullptr);
      m_elementsOfPlain.push_back(nullptr);
      PlainElement placed;
      placed.m_boundary.x = 0;
      placed.m_boundary.y = static_cast<float>(i) * ROW_HEIGHT;
      placed.m_boundary.width = 400.0F;
      placed.m_boundary.height = ROW_HEIGHT;
      placed.m_parent = itemsIndex;
      m_plain.push_back(placed);
      PlainElement inner;
      inner.m_parent = static_cast<int>(m_plain.size()) - 1;
      m_plain.push_back(inner);
    }
    list->setDirty(TRUE);
    // The first frame binds the templates and makes the rows' elements.
    frame();
    m_elements = m_canvas->getCanvasReserved()->getUnfoldedCanvasMetadata()->m_unfoldedElements.getSize();
  }

  int plain(zor::IElement2D<float>* p_element, int p_parent) {
    m_plain.push_back({p_element->getBoundary(), p_element->getTransform(), p_parent});
    m_elementsOfPlain.push_back(p_element);
    return static_cast<int>(m_plain.size()) - 1;
  }

  void frame() {
    if (!m_engine->beginIteration() || !m_engine->updateTransforms()) {
      abort();
    }
    m_engine->endIteration();
  }
};

FrameFixture& frameFixture() {
  static FrameFixture* const s_fixture = new FrameFixture();
  return *s_fixture;
}

void oursCompositorFrame(benchmark::State& p_state) {
  FrameFixture& fixture = frameFixture();
  for (auto _ : p_state) {
    fixture.frame();
    benchmark::ClobberMemory();
  }
  p_state.counters["allocations_in_a_warm_frame"] =
      static_cast<double>(countAllocatorBlocks([&] { fixture.frame(); }));
  p_state.counters["records"] = static_cast<double>(fixture.m_elements);
}

// Every element of the page built here placed p_shift units right of where it was built.
void shiftPage(FrameFixture& p_fixture, float p_shift) {
  for (size_t i = 0; i < p_fixture.m_plain.size(); ++i) {
    if (p_fixture.m_elementsOfPlain[i] != nullptr) {
      p_fixture.m_elementsOfPlain[i]->getMutableBoundary().x = p_fixture.m_plain[i].m_boundary.x + p_shift;
    }
  }
}

void oursCompositorFrameMoved(benchmark::State& p_state) {
  FrameFixture& fixture = frameFixture();
  float shift = 0.0F;
  for (auto _ : p_state) {
    shift = shift == 0.0F ? 1.0F : 0.0F;
    shiftPage(fixture, shift);
    fixture.frame();
    benchmark::ClobberMemory();
  }
  shiftPage(fixture, 0.0F);
  fixture.frame();
  p_state.counters["records"] = static_cast<double>(fixture.m_elements);
}

void plainLayout(benchmark::State& p_state, bool p_moved) {
  FrameFixture& fixture = frameFixture();
  std::vector<PlainElement> elements = fixture.m_plain;
  float shift = 0.0F;
  std::vector<zor::Rect<float>> solved(elements.size());
  std::vector<zor::Matrix3x3<float>> world(elements.size());
  const zor::Rect<float> sceneRect(0, 0, 1920, 2400);
  const zor::Rect<float> none(0, 0, 0, 0);
  for (auto _ : p_state) {
    if (p_moved) {
      shift = shift == 0.0F ? 1.0F : 0.0F;
      for (size_t i = 0; i < elements.size(); ++i) {
        if (fixture.m_elementsOfPlain[i] != nullptr) {
          elements[i].m_boundary.x = fixture.m_plain[i].m_boundary.x + shift;
        }
      }
    }
    for (size_t i = 0; i < elements.size(); ++i) {
      const PlainElement& e = elements[i];
      const zor::Rect<float> parentRect =
          e.m_parent < 0 ? sceneRect : zor::Rect<float>(0, 0, solved[e.m_parent].width, solved[e.m_parent].height);
      zor::Rect<float> rect;
      (void)e.m_boundary.solveRect(rect, parentRect, none, parentRect, zor::RectSize<float>(0, 0), 1.0, nullptr,
                                   nullptr, 0.0F);
      solved[i] = rect;
      zor::Matrix3x3<float> local = e.m_transform.baseMatrix;
      local.translate(e.m_transform.position);
      local.translate(zor::Vector2<float>(rect.x, rect.y));
      local.translate(zor::Vector2<float>(parentRect.x, parentRect.y));
      local.rotate(e.m_transform.rotation);
      local.scale(e.m_transform.scale);
      local.translate(zor::Vector2<float>(0, 0));
      world[i] = e.m_parent < 0 ? local : world[e.m_parent] * local;
    }
    benchmark::DoNotOptimize(world.data());
    benchmark::ClobberMemory();
  }
  p_state.counters["elements"] = static_cast<double>(elements.size());
}

void plainLayoutLoop(benchmark::State& p_state) { plainLayout(p_state, false); }
void plainLayoutLoopMoved(benchmark::State& p_state) { plainLayout(p_state, true); }

const zor_bench::BenchPair FRAME("CompositorFrameOf500ElementsAgainstPlainSolveAndMatrixLoop", oursCompositorFrame,
                                 plainLayoutLoop, [](benchmark::internal::Benchmark* p_bench) {
                                   p_bench->Unit(benchmark::kMicrosecond);
                                 });

const zor_bench::BenchPair MOVED("CompositorFrameOf500ElementsMovedEachFrameAgainstPlainSolveAndMatrixLoop",
                                 oursCompositorFrameMoved, plainLayoutLoopMoved,
                                 [](benchmark::internal::Benchmark* p_bench) { p_bench->Unit(benchmark::kMicrosecond); });

}  // namespace
