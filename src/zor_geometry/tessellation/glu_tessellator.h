// The polygon tessellator the shape generator runs: contours of double coordinates in, triangles
// out under the odd winding rule, each output vertex with the number of the input vertex it came
// from. Behind it is the GLU tessellator, reached from glu_tessellator.cpp alone, which needs no
// GL context; one instance serves one tessellation and keeps no state shared with another, so
// threads may tessellate at the same time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/containers/array.h"

namespace zor {

// What one tessellation gave, in the form the shape generator reads.
struct TessellationOutput {
  // The number a vertex that the tessellator made itself (at a crossing) has for its input.
  static constexpr int32_t UNDEFINED = -1;

  // Two doubles (x, y) per output vertex, where it lies without the displacement of the points
  // given to the sweep: an input vertex at its exact point, a crossing on an exact edge.
  Array<double> m_vertices;
  // Per output vertex its input number, or UNDEFINED.
  Array<int32_t> m_vertexIndices;
  // Three output vertex numbers per triangle.
  Array<int32_t> m_elements;
};

class GluTessellator {
 public:
  // The status of a call that fails: no contour had a point, or memory ran out, or a coordinate
  // outside ±2^23 or not a number, or an outline whose edges meet in too many places or pass
  // too many of its points.
  enum StatusEnum : int { STATUS_NO_INPUT = 0, STATUS_OUT_OF_MEMORY = 1, STATUS_INVALID_INPUT = 2 };
  // The largest magnitude a coordinate may have: beyond it the tessellator's sweep loses the
  // precision that its crossing tests rely on.
  static constexpr double COORDINATE_LIMIT = 8388608.0;
  // The sweep spends time on every place where edges cross or touch in proportion to all the
  // points of the call, minutes for a few thousand points that cross everywhere: a call may
  // have as many such places as this work divided by its points (1024 at 4096 points, about a
  // tenth of a second), and never fewer than the floor (whose cost at a million points is about
  // that of the points themselves). Outlines of pages and scenes cross a few dozen times at most.
  static constexpr uint64_t MEETING_WORK_LIMIT = 1ull << 22;
  static constexpr uint64_t MEETING_LIMIT_FLOOR = 64;
  static uint64_t meetingLimit(size_t p_points) {
    const uint64_t limit = p_points == 0 ? MEETING_WORK_LIMIT : MEETING_WORK_LIMIT / p_points;
    return limit < MEETING_LIMIT_FLOOR ? MEETING_LIMIT_FLOOR : limit;
  }

  GluTessellator() = default;
  GluTessellator(const GluTessellator&) = delete;
  GluTessellator& operator=(const GluTessellator&) = delete;

  // Adds one closed contour of p_count points, two doubles each; its points take the next input
  // numbers, counted over every contour of the call. A contour without points adds nothing.
  // p_exact, when given, holds the same points without the small displacement that
  // p_coordinates may carry; the output lies on them. Points equal in p_exact reach the sweep
  // where the first of them (by input number) does, and a point lying inside an edge becomes a
  // corner of that edge too, so that the displacement parts no edges that coincide.
  void addContour(const double* p_coordinates, size_t p_count, const double* p_exact = nullptr);

  // Tessellates the contours added so far into p_output (emptied first); FALSE with the status
  // in *p_status when it cannot.
  bool tessellate(TessellationOutput& p_output, int* p_status);

 private:
  Array<double> m_coordinates;
  Array<double> m_exact;
  // Where each contour starts in m_coordinates, in points; a last entry closes the last one.
  Array<size_t> m_contourStarts;
};

}  // namespace zor
