// A Path2D of 10,000 segments converted into a GPU path and packed into the shaders' records
// through the graphics table's two entries, as a GPU device fills a path buffer, against a direct
// loop writing the same 64-byte segment and 48-byte contour records into plain arrays from the
// path's points. Ours adds what the table's functions do around the records: the walk of the
// path's commands, the intermediate path with its bounds, and the framework's arrays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_common/graphics/values/graphics_functions.h"
#include "zor_common/layout/rect.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/text/string.h"
#include "zor_graphics/graphics_module.h"

namespace {

// Two functions describe the same shape from the same arithmetic: pathText() writes it as SVG
// text, which path() parses once into a Path2D for ours(), and segmentsByContour() computes it as
// point lists for direct(). The two must change together, or the halves stop measuring the same
// segments. The module setup, the parsed path and the point lists are function-local statics,
// built on first use and fetched before the timed loops, so their cost stays out of the
// measurements. Both halves report their segment count, which shows whether they did equal work.
constexpr int CONTOURS = 100;
constexpr int SEGMENTS_PER_CONTOUR = 100;

// 100 open contours of 100 segments each, lines and cubic curves in turn, as SVG path data.
std::string pathText() {
  std::string text;
  for (int contour = 0; contour < CONTOURS; ++contour) {
    // Contours sit on a 10 by 10 grid of 120-unit cells: contour 37 starts at x = 7 * 120 = 840, y
    // = 3 * 120 = 360. Each advances 100 units in x, which leaves a gap of 20 before the next.
    const int x = (contour % 10) * 120;
    const int y = (contour / 10) * 120;
    text += "M" + std::to_string(x) + " " + std::to_string(y);
    for (int i = 1; i <= SEGMENTS_PER_CONTOUR; ++i) {
      const int px = x + i;
      // 37 and 100 share no factor, so the 100 steps visit each height from 0 to 99 once in a
      // zigzag: i = 1 gives 37, i = 2 gives 74, i = 3 gives 11.
      const int py = y + (i * 37) % 100;
      if (i % 2 == 0) {
        text += " L" + std::to_string(px) + " " + std::to_string(py);
      } else {
        // Only the two control points and the end are written, as the curve starts at the current
        // point. Odd steps land here, so a contour holds 50 curves and 50 lines.
        text += " C" + std::to_string(px - 1) + " " + std::to_string(py + 3) + " " + std::to_string(px) + " " +
                std::to_string(py - 3) + " " + std::to_string(px) + " " + std::to_string(py);
      }
    }
  }
  return text;
}

struct Table {
  zor::buildGPUPathDataFromShape2D_FUNC m_convert;
  zor::buildGPUPathShaderData_FUNC m_pack;
};

const Table& table() {
  static const Table s_table = [] {
    // The order matters: the core and the application data come first, because
    // graphicsInitialize() receives that data and the two entries are then looked up in its
    // m_graphics.
    installCore();
    zor::ApplicationData* appData = installBenchApplicationData();
    if (!zor::graphicsInitialize(appData)) {
      std::abort();
    }
    Table out{zor_getModuleFunction<zor::buildGPUPathDataFromShape2D_FUNC>(
                  appData->m_graphics,
                  static_cast<uint32_t>(zor::GraphicsModuleSlotEnum::BUILD_GPU_PATH_DATA_FROM_SHAPE_2D)),
              zor_getModuleFunction<zor::buildGPUPathShaderData_FUNC>(
                  appData->m_graphics, static_cast<uint32_t>(zor::GraphicsModuleSlotEnum::BUILD_GPU_PATH_SHADER_DATA))};
    if (out.m_convert == nullptr || out.m_pack == nullptr) {
      std::abort();
    }
    return out;
  }();
  return s_table;
}

zor::Path2D<float>& path() {
  static zor::Path2D<float>* s_path = [] {
    // Called for its side effect: the modules are set up before the first framework object is made
    // here.
    table();
    zor::Path2D<float>* made = new zor::Path2D<float>();
    if (!made->pushBackSVGPath(zor::String(pathText().c_str()))) {
      std::abort();
    }
    return made;
  }();
  return *s_path;
}

void ours(benchmark::State& p_state) {
  const Table& entries = table();
  zor::Path2D<float>& shape = path();
  // Ten cells of 120 units make the 1200 on each side.
  const zor::Rect<float> rect(0.0f, 0.0f, 1200.0f, 1200.0f);
  zor::GPUPathData gpuPath;
  zor::Array<zor::GPUPathContourShaderData> contours;
  zor::Array<zor::GPUPathSegmentShaderData> segments;
  for (auto _ : p_state) {
    // Packing reads what the conversion has just put in gpuPath, so the order is fixed, and a
    // failed conversion skips the pack. The outputs live outside the loop and are reused by each
    // iteration.
    if (!entries.m_convert(&shape, rect, gpuPath) || !entries.m_pack(gpuPath, contours, segments)) {
      std::abort();
    }
    benchmark::DoNotOptimize(segments.getData());
  }
  // Fails the run if segments were dropped, split or piled up over iterations, since the count
  // must be 100 * 100 = 10000 after the last one.
  if (segments.getSize() != static_cast<size_t>(CONTOURS * SEGMENTS_PER_CONTOUR)) {
    std::abort();
  }
  p_state.counters["segments"] = static_cast<double>(segments.getSize());
}

// The records as the shaders read them, filled by hand.
struct SegmentRecord {
  float m_p0p1[4];
  float m_p2p3[4];
  // Stored as x, y, width and height, the layout grow() works on.
  float m_bounds[4];
  uint32_t m_type;
  uint32_t m_contourIndex;
  uint32_t m_reserved[2];
};
struct ContourRecord {
  float m_bounds[4];
  float m_startEnd[4];
  uint32_t m_firstSegment;
  uint32_t m_segmentsCount;
  uint32_t m_closed;
  uint32_t m_reserved;
};
static_assert(sizeof(SegmentRecord) == 64 && sizeof(ContourRecord) == 48, "the shaders' record sizes");

// The path's segments as points: p0 to p3 and the type.
struct Segment {
  // x and y alternate, so p1 is at indices 2 and 3, and p3 at 6 and 7.
  float m_points[8];
  uint32_t m_type;
};

const std::vector<std::vector<Segment>>& segmentsByContour() {
  static const std::vector<std::vector<Segment>> s_contours = [] {
    std::vector<std::vector<Segment>> out;
    for (int contour = 0; contour < CONTOURS; ++contour) {
      const float x = static_cast<float>((contour % 10) * 120);
      const float y = static_cast<float>((contour / 10) * 120);
      std::vector<Segment> segments;
      float cx = x;
      float cy = y;
      for (int i = 1; i <= SEGMENTS_PER_CONTOUR; ++i) {
        const float px = x + static_cast<float>(i);
        const float py = y + static_cast<float>((i * 37) % 100);
        if (i % 2 == 0) {
          // A line is type 0 and repeats its end as p1, p2 and p3, so the bounds loop can treat it
          // like a curve without widening the box.
          segments.push_back(Segment{{cx, cy, px, py, px, py, px, py}, 0});
        } else {
          segments.push_back(Segment{{cx, cy, px - 1, py + 3, px, py - 3, px, py}, 1});
        }
        cx = px;
        cy = py;
      }
      out.push_back(segments);
    }
    return out;
  }();
  return s_contours;
}

void grow(float (&p_box)[4], float p_x, float p_y) {
  // The right and bottom edges are taken before x and y are overwritten, as they derive from the
  // old origin. Box {5, 5, 10, 0} with point (2, 8) keeps right 15, gets bottom 8 and becomes {2,
  // 5, 13, 3}.
  const float right = std::max(p_box[0] + p_box[2], p_x);
  const float bottom = std::max(p_box[1] + p_box[3], p_y);
  p_box[0] = std::min(p_box[0], p_x);
  p_box[1] = std::min(p_box[1], p_y);
  p_box[2] = right - p_box[0];
  p_box[3] = bottom - p_box[1];
}

void direct(benchmark::State& p_state) {
  const std::vector<std::vector<Segment>>& source = segmentsByContour();
  std::vector<ContourRecord> contours;
  std::vector<SegmentRecord> segments;
  for (auto _ : p_state) {
    // clear() keeps the capacity, so later iterations write into memory already allocated.
    contours.clear();
    segments.clear();
    for (size_t c = 0; c < source.size(); ++c) {
      ContourRecord contour{};
      // Read before this contour's records are appended, so it is the index of its first one:
      // contour 3 gets 300.
      contour.m_firstSegment = static_cast<uint32_t>(segments.size());
      contour.m_segmentsCount = static_cast<uint32_t>(source[c].size());
      // The box starts with zero size at the first point; left at zero it would stretch to the
      // origin. This needs a contour with at least one segment.
      contour.m_bounds[0] = source[c][0].m_points[0];
      contour.m_bounds[1] = source[c][0].m_points[1];
      for (const Segment& segment : source[c]) {
        SegmentRecord record{};
        std::copy(segment.m_points, segment.m_points + 4, record.m_p0p1);
        std::copy(segment.m_points + 4, segment.m_points + 8, record.m_p2p3);
        record.m_bounds[0] = segment.m_points[0];
        record.m_bounds[1] = segment.m_points[1];
        // Starts at p1, because p0 already seeded the box.
        for (int k = 2; k < 8; k += 2) {
          grow(record.m_bounds, segment.m_points[k], segment.m_points[k + 1]);
        }
        for (int k = 0; k < 8; k += 2) {
          grow(contour.m_bounds, segment.m_points[k], segment.m_points[k + 1]);
        }
        record.m_type = segment.m_type;
        record.m_contourIndex = static_cast<uint32_t>(c);
        segments.push_back(record);
      }
      // m_closed keeps the zero from the initializer, as these contours are open.
      contour.m_startEnd[0] = source[c].front().m_points[0];
      contour.m_startEnd[1] = source[c].front().m_points[1];
      contour.m_startEnd[2] = source[c].back().m_points[6];
      contour.m_startEnd[3] = source[c].back().m_points[7];
      contours.push_back(contour);
    }
    benchmark::DoNotOptimize(segments.data());
    benchmark::DoNotOptimize(contours.data());
  }
  p_state.counters["segments"] = static_cast<double>(segments.size());
}

void configure(benchmark::internal::Benchmark* p_benchmark) { p_benchmark->Unit(benchmark::kMicrosecond); }

// The 10000 in the name is written by hand and must follow the two constants if they change.
const zor_bench::BenchPair s_path("GPUPathConvertAndPack/path2d_10000", &ours, &direct, configure);

}  // namespace
