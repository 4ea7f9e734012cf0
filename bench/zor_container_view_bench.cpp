// The container view element's two steps of every transform update. Its item tree of 10,000
// items (100 top-level items of 9 children of 10 children each, indented, every other node opened)
// flattened into the unfolded list, against a pre-order walk over the same tree held as a plain
// array of nodes writing each shown node and its depth: once with the tree unchanged since the
// last unfolding (the list marked for a rebuild all the same), once after a leaf was folded or
// unfolded, which sends the unfolding through the subtree that holds it again. And a steady-state
// layout pass over 10,000 rows of 20 with 30 on screen, scrolled by one row a pass with no look
// change, against a loop over a plain array of the heights that finds the rows on screen and
// writes their 30 placements; the pass also looks each element up by its item's GUID and moves it
// through its interface. The layout half also counts the framework allocator's blocks of ten
// further passes.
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
#include "zor_common/layout/rect.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_project/project_module.h"

namespace {

constexpr uint32_t TOP_ITEMS = 100;
constexpr uint32_t CHILDREN = 9;
constexpr uint32_t GRANDCHILDREN = 10;
constexpr uint32_t ROWS = 10000;
constexpr float ROW_HEIGHT = 20.0F;
// 30 rows, scrolled by half a row, touch a rectangle of this height.
constexpr float SCREEN_HEIGHT = 29.0F * ROW_HEIGHT;

zor::IViewItem<float>* newItem(uint32_t p_index) {
  zor::IViewItem<float>* item = zor_createObject<zor::IViewItem<float>>();
  if (item == nullptr) {
    abort();
  }
  item->setIndex(p_index);
  return item;
}

// ---- The unfolded list ----

struct TreeFixture {
  zor::IContainerViewElement2D<float>* m_container;
  // The last leaf made: folding or unfolding it changes no shown item, yet tells every container
  // showing it that its subtree may have changed.
  zor::IViewItem<float>* m_leaf = nullptr;

  TreeFixture() {
    installProject();
    m_container = zor_createObject<zor::IContainerViewElement2D<float>>();
    if (m_container == nullptr) {
      abort();
    }
    m_container->setTreeViewMode(zor::TreeViewModeEnum::INDENTATION);
    zor::IListOfObjects* top = m_container->getMutableViewItems(FALSE);
    uint32_t node = 0;
    for (uint32_t i = 0; i < TOP_ITEMS; ++i) {
      zor::IViewItem<float>* item = newItem(node);
      item->setOpened(node++ % 2 == 0);
      for (uint32_t j = 0; j < CHILDREN; ++j) {
        zor::IViewItem<float>* child = newItem(node);
        child->setOpened(node++ % 2 == 0);
        for (uint32_t k = 0; k < GRANDCHILDREN; ++k) {
          zor::IViewItem<float>* leaf = newItem(node);
          leaf->setOpened(node++ % 2 == 0);
          m_leaf = leaf;
          child->pushBack(leaf);
          leaf->release();
        }
        item->pushBack(child);
        child->release();
      }
      top->pushBack(item);
      item->release();
    }
  }
};

TreeFixture& treeFixture() {
  static TreeFixture* const s_fixture = new TreeFixture();
  return *s_fixture;
}

// With p_folding, a leaf is folded or unfolded before each unfolding, which sends it through the
// subtree that holds the leaf again.
void unfoldRepeatedly(benchmark::State& p_state, bool p_folding) {
  TreeFixture& fixture = treeFixture();
  zor::IContainerViewElement2D<float>* container = fixture.m_container;
  uint64_t shown = 0;
  for (auto _ : p_state) {
    if (p_folding) {
      fixture.m_leaf->setOpened(fixture.m_leaf->isOpened() ? FALSE : TRUE);
    }
    container->getMutableViewItems(FALSE)->setDirty(TRUE);
    uint32_t level = 0;
    container->unfoldViewItems(nullptr, level);
    shown = container->getUnfoldedViewItems(FALSE)->getSize();
    benchmark::DoNotOptimize(shown);
  }
  p_state.counters["shown"] = static_cast<double>(shown);
}

void oursUnfoldViewItems(benchmark::State& p_state) { unfoldRepeatedly(p_state, false); }
void oursUnfoldViewItemsAfterAChange(benchmark::State& p_state) { unfoldRepeatedly(p_state, true); }

// The same tree as nodes in pre-order, each with its children's range, walked with a stack.
void plainPreOrderWalk(benchmark::State& p_state) {
  struct Node {
    uint32_t m_firstChild;
    uint32_t m_childCount;
    bool m_opened;
  };
  struct Shown {
    uint32_t m_node;
    uint32_t m_depth;
  };
  std::vector<Node> nodes;
  std::vector<uint32_t> roots;
  // Children stored after their parent level by level, as separate ranges.
  uint32_t serial = 0;
  nodes.reserve(ROWS);
  std::vector<uint32_t> openedOf(ROWS);
  for (uint32_t i = 0; i < ROWS; ++i) {
    openedOf[i] = i % 2 == 0 ? 1 : 0;
  }
  // Top-level nodes first, then each one's children, then each child's leaves.
  nodes.resize(ROWS);
  uint32_t next = TOP_ITEMS;
  for (uint32_t i = 0; i < TOP_ITEMS; ++i) {
    roots.push_back(i);
  }
  std::vector<uint32_t> childBlocks;
  for (uint32_t i = 0; i < TOP_ITEMS; ++i) {
    nodes[i] = {next, CHILDREN, false};
    for (uint32_t j = 0; j < CHILDREN; ++j) {
      childBlocks.push_back(next + j);
    }
    next += CHILDREN;
  }
  for (uint32_t child : childBlocks) {
    nodes[child] = {next, GRANDCHILDREN, false};
    for (uint32_t k = 0; k < GRANDCHILDREN; ++k) {
      nodes[next + k] = {0, 0, false};
    }
    next += GRANDCHILDREN;
  }
  // The opened flags in the same pre-order numbering as the container's items.
  std::vector<uint32_t> stack;
  stack.reserve(64);
  for (uint32_t r = TOP_ITEMS; r-- > 0;) {
    stack.push_back(roots[r]);
  }
  while (!stack.empty()) {
    const uint32_t node = stack.back();
    stack.pop_back();
    nodes[node].m_opened = openedOf[serial++] != 0;
    for (uint32_t c = nodes[node].m_childCount; c-- > 0;) {
      stack.push_back(nodes[node].m_firstChild + c);
    }
  }
  std::vector<Shown> shown;
  shown.reserve(ROWS);
  std::vector<Shown> pending;
  pending.reserve(64);
  for (auto _ : p_state) {
    shown.clear();
    pending.clear();
    for (uint32_t r = TOP_ITEMS; r-- > 0;) {
      pending.push_back({roots[r], 0});
    }
    while (!pending.empty()) {
      const Shown current = pending.back();
      pending.pop_back();
      shown.push_back(current);
      const Node& node = nodes[current.m_node];
      if (node.m_opened) {
        for (uint32_t c = node.m_childCount; c-- > 0;) {
          pending.push_back({node.m_firstChild + c, current.m_depth + 1});
        }
      }
    }
    benchmark::DoNotOptimize(shown.data());
    benchmark::ClobberMemory();
  }
  p_state.counters["shown"] = static_cast<double>(shown.size());
}

// ---- The layout pass ----

void noReference(zor::IObject*, zor::IElement2D<float>*, zor::IElement2D<float>*) {}
void noTransform(zor::IObject*, zor::ICanvasReserved<float>*, zor::IElement2D<float>*, zor::IElement2D<float>*,
                 const zor::Rect<float>&, bool_t, bool_t) {}

struct RowsFixture {
  zor::IContainerViewElement2D<float>* m_container;
  zor::IElement2D<float>* m_itemsContainer;
  zor::ICanvas<float>* m_canvas;
  zor::ITemplate2D<float>* m_template;
  zor::IElement2D<float>* m_compositor;

  RowsFixture() {
    installProject();
    m_container = zor_createObject<zor::IContainerViewElement2D<float>>();
    m_itemsContainer = zor_createObject<zor::IElement2D<float>>();
    m_canvas = zor_createObject<zor::ICanvas<float>>();
    m_template = zor_createObject<zor::ITemplate2D<float>>();
    m_compositor = zor_createObject<zor::IElement2D<float>>();
    if (m_container == nullptr || m_canvas == nullptr || m_template == nullptr) {
      abort();
    }
    zor::IElement2D<float>* content = zor_createObject<zor::IElement2D<float>>();
    m_template->setContent(content);
    content->release();
    zor::IListOfObjects* items = m_container->getMutableViewItems(FALSE);
    for (uint32_t i = 0; i < ROWS; ++i) {
      zor::IViewItem<float>* item = newItem(i);
      item->getMutableItemBoundary().m_fixedSize = zor::RectSize<float>(200.0F, ROW_HEIGHT);
      item->getMutableAspectTemplate()->refObject(m_template, m_template->getGUID());
      item->getMutableAspectTemplate()->setDirty(FALSE);
      items->pushBack(item);
      item->release();
    }
    items->setDirty(TRUE);
    // The first pass makes the prototype, measures and makes the 30 elements.
    pass(0.0F);
  }
  void pass(float p_offset) {
    uint32_t level = 0;
    m_container->unfoldViewItems(nullptr, level);
    m_container->setOffsetPosition(zor::Vector2<float>(0.0F, p_offset));
    m_container->unfoldElementsOnScreen(m_canvas->getCanvasReserved(), zor::Rect<float>(0, 0, 200.0F, SCREEN_HEIGHT),
                                        m_itemsContainer, m_compositor, &noReference, &noTransform);
  }
};

RowsFixture& rowsFixture() {
  static RowsFixture* const s_fixture = new RowsFixture();
  return *s_fixture;
}

// One row further a pass, back to the top after 9,000 rows; half a row in, so that no row only
// touches the top edge and 30 are on screen.
float nextOffset(uint32_t& p_row) {
  p_row = (p_row + 1) % 9000;
  return static_cast<float>(p_row) * ROW_HEIGHT + ROW_HEIGHT / 2.0F;
}

void oursLayoutPass(benchmark::State& p_state) {
  RowsFixture& fixture = rowsFixture();
  uint32_t row = 0;
  for (auto _ : p_state) {
    fixture.pass(nextOffset(row));
    benchmark::DoNotOptimize(fixture.m_container->getUnfoldedElements(FALSE));
  }
  p_state.counters["allocations_in_ten_passes"] = static_cast<double>(countAllocatorBlocks([&] {
    for (int i = 0; i < 10; ++i) {
      fixture.pass(nextOffset(row));
    }
  }));
  p_state.counters["elements"] = static_cast<double>(fixture.m_container->getUnfoldedElements(FALSE)->getSize());
}

void plainLayoutLoop(benchmark::State& p_state) {
  struct Placement {
    uint32_t m_item;
    zor::Rect<float> m_rect;
  };
  std::vector<float> heights(ROWS, ROW_HEIGHT);
  std::vector<Placement> placements(64);
  uint32_t row = 0;
  size_t placed = 0;
  for (auto _ : p_state) {
    const float offset = nextOffset(row);
    float y = -offset;
    placed = 0;
    for (uint32_t i = 0; i < ROWS; ++i) {
      const float h = heights[i];
      if (y + h >= 0.0F && y <= SCREEN_HEIGHT && placed < placements.size()) {
        placements[placed++] = {i, zor::Rect<float>(0.0F, y, 200.0F, h)};
      }
      y += h;
    }
    benchmark::DoNotOptimize(placements.data());
    benchmark::DoNotOptimize(y);
    benchmark::ClobberMemory();
  }
  p_state.counters["elements"] = static_cast<double>(placed);
}

const zor_bench::BenchPair UNFOLD_VIEW_ITEMS("UnfoldViewItemsOf10000ItemTreeAgainstPreOrderWalk", oursUnfoldViewItems,
                                             plainPreOrderWalk, [](benchmark::internal::Benchmark* p_bench) {
                                               p_bench->Unit(benchmark::kMicrosecond);
                                             });
const zor_bench::BenchPair UNFOLD_AFTER_A_CHANGE("UnfoldViewItemsOf10000ItemTreeAfterAFoldAgainstPreOrderWalk",
                                                 oursUnfoldViewItemsAfterAChange, plainPreOrderWalk,
                                                 [](benchmark::internal::Benchmark* p_bench) {
                                                   p_bench->Unit(benchmark::kMicrosecond);
                                                 });
const zor_bench::BenchPair LAYOUT_PASS("SteadyLayoutPassOf10000RowsScrolledOneRowAgainstDirectLoop", oursLayoutPass,
                                       plainLayoutLoop, [](benchmark::internal::Benchmark* p_bench) {
                                         p_bench->Unit(benchmark::kMicrosecond);
                                       });

}  // namespace
