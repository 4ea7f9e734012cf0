// The 2D geometry engine's frame over a 1,000-element scene (ten groups of 99 children under the
// space, each child composed with its group's transform), against a direct loop over a plain
// array of the same transforms computing the same products (base × translation × rotation ×
// scale, the parent's world on the left, the flipped world). A warm frame of each geometry engine
// also counts the framework allocator's blocks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "bench_project.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/engine/i_geometry_engine_2d.h"
#include "zor_common/engine/i_geometry_engine_3d.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/runtime/object_factory.h"

namespace {

// A group counts as an element too, so the scene holds 10 * (1 + 99) = 1,000 of them.
constexpr uint32_t GROUPS = 10;
constexpr uint32_t CHILDREN = 99;

// Depends on the index alone, so the engine's scene and the plain array get equal transforms
// without sharing data. Index 40, for example, gives position (3, 7), rotation 0.01 and scale
// (1.05, 1). The four periods have no common factor and multiply to 37,037, so no two of the 1,000
// elements get the same transform.
zor::Transform2D<float> transformOf(uint32_t p_index) {
  zor::Transform2D<float> transform;
  transform.position = zor::Vector2<float>(static_cast<float>(p_index % 37), static_cast<float>(p_index % 11));
  transform.rotation = 0.01F * static_cast<float>(p_index % 13);
  transform.scale = zor::Vector2<float>(1.0F + 0.01F * static_cast<float>(p_index % 7), 1.0F);
  return transform;
}

struct Scene2DFixture {
  zor::IResourcesHandler* m_handler;
  zor::IGeometryEngine2D* m_engine;
  zor::IScene2D<float>* m_scene;
  Scene2DFixture() {
    installEngine();
    m_handler = createdForBench<zor::IResourcesHandler>();
    m_engine = createdForBench<zor::IGeometryEngine2D>();
    m_scene = createdForBench<zor::IScene2D<float>>();
    // Numbers run depth first: group g takes 100 * g and its children the 99 after it.
    // plainTransformLoop counts the same way, and the two must stay in step for the halves to
    // compute the same products.
    uint32_t index = 0;
    for (uint32_t g = 0; g < GROUPS; ++g) {
      zor::IElement2D<float>* group = zor_createObject<zor::IElement2D<float>>();
      group->setTransform(transformOf(index++));
      (void)m_scene->getMutableSpace(FALSE)->pushBack(group);
      for (uint32_t c = 0; c < CHILDREN; ++c) {
        zor::IElement2D<float>* child = zor_createObject<zor::IElement2D<float>>();
        child->setTransform(transformOf(index++));
        // Set on children and not on groups, which matches the plain loop, where a group has no
        // parent matrix to multiply by.
        child->setParentTransform(TRUE);
        (void)group->pushBack(child);
        child->release();
      }
      group->release();
    }
    m_engine->setResourcesHandler(m_handler);
    m_engine->setCurrentScene(m_scene);
    // Run once here, after the handler and the scene are set, so first-frame work stays out of the
    // timed loop.
    frame();
  }
  void frame() {
    (void)m_engine->beginIteration();
    (void)m_engine->updateTransforms();
    m_engine->endIteration();
  }
};

Scene2DFixture& scene2D() {
  // Built on the first call and never deleted, so repeated runs of the benchmark reuse one warm
  // scene.
  static Scene2DFixture* const s_fixture = new Scene2DFixture();
  return *s_fixture;
}

void oursFrame2D(benchmark::State& p_state) {
  Scene2DFixture& fixture = scene2D();
  for (auto _ : p_state) {
    fixture.frame();
    benchmark::DoNotOptimize(fixture.m_scene->getScene2DReserved()->getUnfoldedElements().m_elements.getData());
  }
  // Counted on one extra frame after the loop, so the counting does not enter the measured time.
  p_state.counters["allocations_of_a_warm_frame"] = static_cast<double>(countAllocatorBlocks([&] { fixture.frame(); }));
}

void plainTransformLoop(benchmark::State& p_state) {
  struct Node {
    zor::Transform2D<float> m_transform;
    // Index into nodes and worlds, or UINT32_MAX for a group, which has no parent.
    uint32_t m_parent;
  };
  std::vector<Node> nodes;
  uint32_t index = 0;
  for (uint32_t g = 0; g < GROUPS; ++g) {
    // Taken before the push, so it is the group's own index: for g = 1 it is 100, and nodes 101 to
    // 199 name it as parent.
    const uint32_t group = static_cast<uint32_t>(nodes.size());
    nodes.push_back({transformOf(index++), UINT32_MAX});
    for (uint32_t c = 0; c < CHILDREN; ++c) {
      nodes.push_back({transformOf(index++), group});
    }
  }
  std::vector<zor::Matrix3x3<float>> worlds(nodes.size());
  std::vector<zor::Matrix3x3<float>> flipped(nodes.size());
  for (auto _ : p_state) {
    // One forward pass is enough because a parent is stored before its children, so its world is
    // already computed for this iteration.
    for (size_t i = 0; i < nodes.size(); ++i) {
      const zor::Transform2D<float>& t = nodes[i].m_transform;
      zor::Matrix3x3<float> world = t.baseMatrix;
      world.translate(t.position);
      world.rotate(t.rotation);
      world.scale(t.scale);
      if (nodes[i].m_parent != UINT32_MAX) {
        world = worlds[nodes[i].m_parent] * world;
      }
      // Kept before the flip below, since children multiply by the unflipped world; storing it
      // afterwards would carry the mirrored y axis into them.
      worlds[i] = world;
      world.scale(zor::Vector2<float>(1.0F, -1.0F));
      flipped[i] = world;
    }
    // Without these the compiler could drop the matrix writes, as nothing reads them after the
    // loop.
    benchmark::DoNotOptimize(worlds.data());
    benchmark::DoNotOptimize(flipped.data());
    benchmark::ClobberMemory();
  }
}

// The 3D engine's warm frame over the same tree in 3D, counted only.
void warmFrame3D(benchmark::State& p_state) {
  installEngine();
  // Unlike the 2D fixture, this scene is made anew on each call and released at the end.
  zor::IResourcesHandler* handler = zor_createObject<zor::IResourcesHandler>();
  zor::IGeometryEngine3D* engine = zor_createObject<zor::IGeometryEngine3D>();
  zor::IScene3D<float>* scene = zor_createObject<zor::IScene3D<float>>();
  for (uint32_t g = 0; g < GROUPS; ++g) {
    zor::IElement3D<float>* group = zor_createObject<zor::IElement3D<float>>();
    (void)scene->getMutableSpace(FALSE)->pushBack(group);
    for (uint32_t c = 0; c < CHILDREN; ++c) {
      zor::IElement3D<float>* child = zor_createObject<zor::IElement3D<float>>();
      child->setParentTransform(TRUE);
      (void)group->pushBack(child);
      child->release();
    }
    group->release();
  }
  engine->setResourcesHandler(handler);
  engine->setCurrentScene(scene);
  // Captures the engine by reference, so it must not be called after the releases below.
  auto frame = [&] {
    (void)engine->beginIteration();
    (void)engine->updateTransforms(1.0 / 60.0);
    engine->endIteration();
  };
  // Warms the engine before timing and counting.
  frame();
  for (auto _ : p_state) {
    frame();
  }
  p_state.counters["allocations_of_a_warm_frame"] = static_cast<double>(countAllocatorBlocks(frame));
  // The engine goes first, while the scene and handler it was given still hold their creation
  // references.
  engine->release();
  scene->release();
  handler->release();
}

const zor_bench::BenchPair FRAME_2D("GeometryEngine2DFrameOf1000ElementsAgainstDirectTransformLoop", oursFrame2D,
                                    plainTransformLoop, [](benchmark::internal::Benchmark* p_bench) {
                                      p_bench->Unit(benchmark::kMicrosecond);
                                    });
// Registered alone rather than as a pair, because the 3D frame has no plain loop to compare with.
BENCHMARK(warmFrame3D)->Unit(benchmark::kMicrosecond);

}  // namespace
