// The screen GUI engine's own cost over the engines it drives: one main-loop turn (begin, draw into
// a reused 2D layer, end, physics step) on the 200-widget page of gui_bench_page.h, against the
// direct sequence of the compositor's, the illustrator's and the tester's calls on the same page.
// The engine's half also counts the framework allocator's blocks of one warm turn.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_pairs.h"
#include "bench_project.h"
#include "gui_bench_page.h"

namespace {

using namespace zor;

struct TurnFixture : zor_bench::GuiBenchPage {
  Vector2<float> m_pointer;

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
