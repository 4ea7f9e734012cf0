// Counts, up to a limit, the places where the edges of a set of closed contours meet away from
// their shared corners: proper crossings, a corner lying on another edge, and edges running along
// one another. The tessellator's sweep spends time on each such place in proportion to all the
// points of the call, so its caller counts them first and refuses an outline that has too many.
// The count runs as a sweep over the edges sorted by their leftmost x within horizontal bands,
// testing each edge only against the edges of its bands whose x-range it overlaps; its own work
// is bounded too.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zor {

class EdgeMeetings {
 public:
  enum ResultEnum : int {
    // At most the limit: *p_count holds the exact number.
    WITHIN_LIMIT = 0,
    // More than the limit: *p_count is the limit plus one.
    OVER_LIMIT = 1,
    // So many edges overlap one another's ranges that the count would take longer than the work
    // it guards:
    // *p_count is the number found before it stopped.
    TOO_DENSE = 2,
    OUT_OF_MEMORY = 3
  };

  // The edge pairs that may be looked at beyond the pairs every edge is granted.
  static constexpr uint64_t PAIR_BUDGET = 1ull << 24;
  // The pairs granted per edge: a finely drawn curve overlaps a handful of neighbours.
  static constexpr uint64_t PAIRS_PER_EDGE = 16;

  // p_coordinates holds two doubles (x, y) per point; contour c is made of the points
  // p_contourStarts[c] to p_contourStarts[c + 1] - 1 and closes back to its first point.
  static ResultEnum count(const double* p_coordinates, const size_t* p_contourStarts, size_t p_contours,
                          uint64_t p_limit, uint64_t* p_count);
};

}  // namespace zor
