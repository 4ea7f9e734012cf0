// The screen GUI engine's handling of a pointer move against the hit test it rests on: on the
// 200-widget page of gui_bench_page.h, a move to the middle of the next widget (so the hovered
// widget changes every time) through the window handler the engine installed, followed by the
// physics step that hit-tests the page there, against the tester engine's hit test at the same
// points called directly. The engine's half also counts the framework allocator's blocks of one
// warm move.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_pairs.h"
#include "bench_project.h"
#include "gui_bench_page.h"
#include "zor_system/display/window.h"

namespace {

using namespace zor;

using Page = zor_bench::GuiBenchPage;

struct MoveFixture : Page {
  Vector2<float> m_points[WIDGETS];
  uint32_t m_next = 0;

  MoveFixture() : Page([]() -> IWindow* { return new Window(); }) {
    for (int p = 0; p < PANELS; ++p) {
      for (int w = 0; w < WIDGETS_PER_PANEL; ++w) {
        // Panels and widgets go row by row, so consecutive points lie on different widgets.
        const Rect<float> rect = widgetRect(p, w);
        m_points[p * WIDGETS_PER_PANEL + w] = Vector2<float>(rect.x + 27, rect.y + 20);
      }
    }
    // One round over every widget, so the moves measured find every hover state made.
    for (int i = 0; i < WIDGETS; ++i) {
      engineMove();
    }
  }

  const Vector2<float>& nextPoint() {
    const Vector2<float>& point = m_points[m_next];
    m_next = (m_next + 1) % WIDGETS;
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
