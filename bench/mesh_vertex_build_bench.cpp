// The 3D engine's vertex build of one 100,000-vertex slice (positions through the slice's hull
// indices, normals and one set of texture coordinates, interleaved by a 40-byte layout and sent
// whole to an existing device buffer of the recording fake device) against a direct loop that
// interleaves the same arrays into a buffer of its own. Each half reports the heap blocks a build
// takes ("allocs"): a warm rebuild allocates nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/memory/heap_counts.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/engines/mesh_slice_build.h"
#include "zor_graphics/graphics_module.h"

namespace {

using namespace zor;

constexpr uint32_t VERTICES = 100000;
constexpr uint32_t STRIDE = 12 + 12 + 16;

// A device that keeps no copy of what it is sent, so that only the build is measured.
class QuietDevice : public zor_graphics_test::MeshBufferDevice {
 public:
  bool_t updateDeviceVertexBufferSubData(IDeviceVertexBuffer*, size_t, size_t, void*) override { return TRUE; }
};

struct Setup : zor_graphics_test::MeshSliceBuild {
  Setup() {
    installCore();
    if (!graphicsInitialize(installBenchApplicationData()) || !open(new QuietDevice())) {
      abort();
    }
    IVertexAttributesLayout* layout = m_material->getMutableVertexAttributesLayout(FALSE);
    layout->insertVertexAttribute(VertexAttributeFormatEnum::TEXCOORD1, VariableTypeEnum::ZOR_VARIABLE_VECTOR4_FLOAT, 2, 1);
    if (layout->getStride() != STRIDE) {
      abort();
    }
    // A grid of hull points, each used by one vertex, in a shuffled order.
    for (uint32_t p = 0; p < VERTICES; ++p) {
      m_hull.points.pushBack(Vector3<float>(float(p % 317), float(p / 317), 1));
    }
    m_slice = zor_createObject<IMeshSlice3D<float>>();
    m_slice->setVerticesCount(VERTICES);
    if (!m_slice->enableNormals() || !m_slice->enableTexCoords(0)) {
      abort();
    }
    for (uint32_t v = 0; v < VERTICES; ++v) {
      m_slice->getMutableVertices()[v] = (v * 7919u) % VERTICES;
      m_slice->getMutableNormals()[v] = Vector3<float>(0, 0, 1);
      m_slice->getMutableTexCoords(0)[v] = Vector4<float>(float(v), 0, 0, 1);
    }
    for (uint32_t q = 0; q + 3 < VERTICES; q += 4) {
      MeshQuad3D<float> quad;
      for (uint32_t c = 0; c < 4; ++c) {
        quad.m_indices.m_items[c] = q + c;
      }
      m_slice->getMutableQuads().pushBack(quad);
    }
    m_slice->setVertexBufferDirty(TRUE);
    m_slice->setIndexBufferDirty(TRUE);
    // The first build makes the device buffers; the measured ones rebuild the vertices.
    if (!update()) {
      abort();
    }
    m_direct.resize(size_t(VERTICES) * STRIDE);
  }

  std::vector<uint8_t> m_direct;
};

Setup& setup() {
  static Setup* s_setup = new Setup();
  return *s_setup;
}

void oursVertexBuild(benchmark::State& p_state) {
  Setup& s = setup();
  uint64_t allocations = 0;
  for (auto _ : p_state) {
    s.m_slice->setVertexBufferDirty(TRUE);
    const uint64_t before = zor_getThreadAllocationCount();
    benchmark::DoNotOptimize(s.update());
    allocations = zor_getThreadAllocationCount() - before;
    s.m_device->m_calls.clear();
    s.m_device->m_arguments.clear();
  }
  p_state.counters["allocs"] = static_cast<double>(allocations);
}

void directVertexBuild(benchmark::State& p_state) {
  Setup& s = setup();
  const uint32_t* points = s.m_slice->getVertices();
  const Vector3<float>* normals = s.m_slice->getNormals();
  const Vector4<float>* texCoords = s.m_slice->getTexCoords(0);
  const Vector3<float>* positions = s.m_hull.points.getData();
  uint64_t allocations = 0;
  for (auto _ : p_state) {
    const uint64_t before = zor_getThreadAllocationCount();
    uint8_t* out = s.m_direct.data();
    for (uint32_t v = 0; v < VERTICES; ++v) {
      std::memcpy(out, &positions[points[v]], 12);
      std::memcpy(out + 12, &normals[v], 12);
      std::memcpy(out + 24, &texCoords[v], 16);
      out += STRIDE;
    }
    benchmark::DoNotOptimize(s.m_direct.data());
    benchmark::ClobberMemory();
    allocations = zor_getThreadAllocationCount() - before;
  }
  p_state.counters["allocs"] = static_cast<double>(allocations);
}

const zor_bench::BenchPair s_vertexBuild("mesh_vertex_build_100000", &oursVertexBuild, &directVertexBuild);

}  // namespace
