#include "zor_geometry/tessellation/edge_meetings.h"

#include <algorithm>
#include <cmath>

#include "zor_common/containers/array.h"

namespace zor {

namespace {

// One edge, its ends ordered by x so that the sweep meets its first end first.
struct SweepEdge {
  double m_x0;
  double m_y0;
  double m_x1;
  double m_y1;
  double m_yMin;
  double m_yMax;
  // The horizontal bands of the sweep that the edge's y-range covers.
  uint32_t m_band0;
  uint32_t m_band1;
};

// The sign of the turn from a→b to a→c.
int turn(double p_ax, double p_ay, double p_bx, double p_by, double p_cx, double p_cy) {
  const double cross = (p_bx - p_ax) * (p_cy - p_ay) - (p_by - p_ay) * (p_cx - p_ax);
  return cross > 0.0 ? 1 : (cross < 0.0 ? -1 : 0);
}

bool sharesAnEnd(const SweepEdge& p_a, const SweepEdge& p_b) {
  return (p_a.m_x0 == p_b.m_x0 && p_a.m_y0 == p_b.m_y0) || (p_a.m_x0 == p_b.m_x1 && p_a.m_y0 == p_b.m_y1) ||
         (p_a.m_x1 == p_b.m_x0 && p_a.m_y1 == p_b.m_y0) || (p_a.m_x1 == p_b.m_x1 && p_a.m_y1 == p_b.m_y1);
}

// Whether the two closed segments have a point in common; both ranges already overlap in x.
bool meet(const SweepEdge& p_a, const SweepEdge& p_b) {
  const int c = turn(p_a.m_x0, p_a.m_y0, p_a.m_x1, p_a.m_y1, p_b.m_x0, p_b.m_y0);
  const int d = turn(p_a.m_x0, p_a.m_y0, p_a.m_x1, p_a.m_y1, p_b.m_x1, p_b.m_y1);
  const int a = turn(p_b.m_x0, p_b.m_y0, p_b.m_x1, p_b.m_y1, p_a.m_x0, p_a.m_y0);
  const int b = turn(p_b.m_x0, p_b.m_y0, p_b.m_x1, p_b.m_y1, p_a.m_x1, p_a.m_y1);
  if (c == 0 && d == 0) {
    // On one line: the x and y ranges overlapping is the whole test.
    return true;
  }
  return c * d <= 0 && a * b <= 0;
}

}  // namespace

EdgeMeetings::ResultEnum EdgeMeetings::count(const double* p_coordinates, const size_t* p_contourStarts,
                                             size_t p_contours, uint64_t p_limit, uint64_t* p_count) {
  *p_count = 0;
  Array<SweepEdge> edges;
  const size_t points = p_contours == 0 ? 0 : p_contourStarts[p_contours] - p_contourStarts[0];
  if (!edges.resize(points)) {
    return OUT_OF_MEMORY;
  }
  size_t edgeCount = 0;
  for (size_t contour = 0; contour < p_contours; ++contour) {
    const size_t first = p_contourStarts[contour];
    const size_t end = p_contourStarts[contour + 1];
    // One point has no edge; two points make one segment there and back, which meets nothing
    // more than the segment does.
    const size_t last = end - first == 2 ? first + 1 : end;
    for (size_t i = first; i < last && end - first > 1; ++i) {
      const size_t j = i + 1 < end ? i + 1 : first;
      double x0 = p_coordinates[2 * i];
      double y0 = p_coordinates[2 * i + 1];
      double x1 = p_coordinates[2 * j];
      double y1 = p_coordinates[2 * j + 1];
      if (x1 < x0 || (x1 == x0 && y1 < y0)) {
        std::swap(x0, x1);
        std::swap(y0, y1);
      }
      edges[edgeCount++] = SweepEdge{x0, y0, x1, y1, std::min(y0, y1), std::max(y0, y1), 0, 0};
    }
  }
  SweepEdge* sorted = edges.getData();
  std::sort(sorted, sorted + edgeCount, [](const SweepEdge& p_a, const SweepEdge& p_b) { return p_a.m_x0 < p_b.m_x0; });
  if (edgeCount < 2) {
    return WITHIN_LIMIT;
  }

  // The sweep runs in horizontal bands, each edge in the bands its y-range covers, so that
  // outlines side by side in x do not all meet the sweep at once. More bands mean more edges
  // in several of them: the number is halved until the edges' entries stay within four per edge.
  double yLow = sorted[0].m_yMin;
  double yHigh = sorted[0].m_yMax;
  for (size_t e = 1; e < edgeCount; ++e) {
    yLow = std::min(yLow, sorted[e].m_yMin);
    yHigh = std::max(yHigh, sorted[e].m_yMax);
  }
  const double height = yHigh - yLow;
  uint32_t bands = static_cast<uint32_t>(std::min<double>(std::ceil(std::sqrt(static_cast<double>(edgeCount))), 4096.0));
  const auto bandOf = [&](double p_y, uint32_t p_bands) {
    if (!(height > 0.0)) {
      return 0u;
    }
    const double band = std::floor((p_y - yLow) / height * p_bands);
    return band >= p_bands - 1 ? p_bands - 1 : (band > 0.0 ? static_cast<uint32_t>(band) : 0u);
  };
  uint64_t entries = 0;
  for (; bands > 1; bands /= 2) {
    entries = 0;
    for (size_t e = 0; e < edgeCount; ++e) {
      entries += 1 + bandOf(sorted[e].m_yMax, bands) - bandOf(sorted[e].m_yMin, bands);
    }
    if (entries <= 4 * static_cast<uint64_t>(edgeCount)) {
      break;
    }
  }
  if (bands <= 1) {
    bands = 1;
    entries = edgeCount;
  }
  Array<uint32_t> bandStarts;
  Array<uint32_t> bandEdges;
  Array<uint32_t> active;
  if (!bandStarts.resize(static_cast<size_t>(bands) + 1) || !bandEdges.resize(static_cast<size_t>(entries)) ||
      !active.resize(edgeCount)) {
    return OUT_OF_MEMORY;
  }
  uint32_t* starts = bandStarts.getData();
  std::fill(starts, starts + bands + 1, 0u);
  for (size_t e = 0; e < edgeCount; ++e) {
    sorted[e].m_band0 = bandOf(sorted[e].m_yMin, bands);
    sorted[e].m_band1 = bandOf(sorted[e].m_yMax, bands);
    for (uint32_t b = sorted[e].m_band0; b <= sorted[e].m_band1; ++b) {
      ++starts[b + 1];
    }
  }
  for (uint32_t b = 0; b < bands; ++b) {
    starts[b + 1] += starts[b];
  }
  // Filled in x order, so that each band's edges stay sorted.
  {
    Array<uint32_t> filled;
    if (!filled.resize(bands)) {
      return OUT_OF_MEMORY;
    }
    std::copy(starts, starts + bands, filled.getData());
    for (size_t e = 0; e < edgeCount; ++e) {
      for (uint32_t b = sorted[e].m_band0; b <= sorted[e].m_band1; ++b) {
        bandEdges[filled[b]++] = static_cast<uint32_t>(e);
      }
    }
  }

  uint32_t* open = active.getData();
  const uint64_t budget = PAIR_BUDGET + PAIRS_PER_EDGE * static_cast<uint64_t>(edgeCount);
  uint64_t work = entries;
  for (uint32_t band = 0; band < bands; ++band) {
    size_t openCount = 0;
    for (uint32_t k = starts[band]; k < starts[band + 1]; ++k) {
      const SweepEdge& edge = sorted[bandEdges[k]];
      work += openCount;
      if (work > budget) {
        return TOO_DENSE;
      }
      size_t kept = 0;
      for (size_t o = 0; o < openCount; ++o) {
        const SweepEdge& other = sorted[open[o]];
        if (other.m_x1 < edge.m_x0) {
          continue;
        }
        open[kept++] = open[o];
        // A pair that shares several bands is looked at in the lowest of them only.
        if (std::max(edge.m_band0, other.m_band0) != band || other.m_yMax < edge.m_yMin ||
            edge.m_yMax < other.m_yMin || sharesAnEnd(edge, other) || !meet(edge, other)) {
          continue;
        }
        if (++*p_count > p_limit) {
          return OVER_LIMIT;
        }
      }
      openCount = kept;
      open[openCount++] = bandEdges[k];
    }
  }
  return WITHIN_LIMIT;
}

}  // namespace zor
