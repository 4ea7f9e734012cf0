#include "zor_geometry/tessellation/edge_meetings.h"

#include <algorithm>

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
};

bool startsBefore(const SweepEdge& p_a, const SweepEdge& p_b) { return p_a.m_x0 < p_b.m_x0; }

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
      edges[edgeCount++] = SweepEdge{x0, y0, x1, y1, std::min(y0, y1), std::max(y0, y1)};
    }
  }
  SweepEdge* sorted = edges.getData();
  std::sort(sorted, sorted + edgeCount, startsBefore);

  // The edges whose x-range reaches the sweep's position, by their number in the sorted order.
  Array<uint32_t> active;
  if (edgeCount > 0 && !active.resize(edgeCount)) {
    return OUT_OF_MEMORY;
  }
  uint32_t* open = active.getData();
  size_t openCount = 0;
  const uint64_t budget = PAIR_BUDGET + PAIRS_PER_EDGE * static_cast<uint64_t>(edgeCount);
  uint64_t work = 0;
  for (size_t e = 0; e < edgeCount; ++e) {
    const SweepEdge& edge = sorted[e];
    work += openCount;
    if (work > budget) {
      return TOO_DENSE;
    }
    size_t kept = 0;
    for (size_t k = 0; k < openCount; ++k) {
      const SweepEdge& other = sorted[open[k]];
      if (other.m_x1 < edge.m_x0) {
        continue;
      }
      open[kept++] = open[k];
      if (other.m_yMax < edge.m_yMin || edge.m_yMax < other.m_yMin || sharesAnEnd(edge, other) ||
          !meet(edge, other)) {
        continue;
      }
      if (++*p_count > p_limit) {
        return OVER_LIMIT;
      }
    }
    openCount = kept;
    open[openCount++] = static_cast<uint32_t>(e);
  }
  return WITHIN_LIMIT;
}

}  // namespace zor
