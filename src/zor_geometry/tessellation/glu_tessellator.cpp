#include "zor_geometry/tessellation/glu_tessellator.h"

#include <GL/glu.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>

#include "zor_common/base/log.h"
#include "zor_geometry/tessellation/edge_meetings.h"

namespace zor {

namespace {

// The data GLU carries for each vertex: its input number (UNDEFINED for one made at a crossing),
// the coordinates the sweep sees, where the vertex lies without the displacement those may carry,
// and its output number once a triangle has used it.
struct TessellatorVertex {
  double m_coordinates[3];
  double m_exact[2];
  int32_t m_input;
  int32_t m_output;
};

// Where a crossing of the displaced edges lies on the undisplaced edge from p_from to p_to: the
// point of that edge nearest to p_point. The sweep finds the crossing of two edges that are
// nearly parallel (such as one traced there and back) far along them and well off both, by
// thousands of times the displacement; moved onto the edge, the crossing keeps to the outline,
// and the triangles through it cover no area the outline does not.
void placeOnEdge(const double* p_point, const double* p_from, const double* p_to, double* p_placed) {
  const double dx = p_to[0] - p_from[0];
  const double dy = p_to[1] - p_from[1];
  const double length = dx * dx + dy * dy;
  double t = length > 0.0 ? ((p_point[0] - p_from[0]) * dx + (p_point[1] - p_from[1]) * dy) / length : 0.0;
  t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
  p_placed[0] = p_from[0] + t * dx;
  p_placed[1] = p_from[1] + t * dy;
}

// The state of one tessellation, reached from GLU's callbacks through their data pointer.
struct TessellationRun {
  TessellationOutput* m_output = nullptr;
  // Vertices made at crossings, owned here: GLU keeps pointers to them until it ends.
  Array<TessellatorVertex*> m_made;
  // Handed to GLU in place of a vertex that could not be made, so that it never sees null; the
  // run has failed by then and its output is dropped.
  TessellatorVertex m_spare{{0.0, 0.0, 0.0}, {0.0, 0.0}, TessellationOutput::UNDEFINED, -1};
  int m_error = 0;

  ~TessellationRun() {
    for (size_t i = 0; i < m_made.getSize(); ++i) {
      delete m_made[i];
    }
  }
};

void GLAPIENTRY onBegin(GLenum, void*) {}
void GLAPIENTRY onEnd(void*) {}
// Its presence alone makes GLU hand out separate triangles, never fans or strips.
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}

void GLAPIENTRY onVertex(void* p_vertex, void* p_run) {
  TessellatorVertex* vertex = static_cast<TessellatorVertex*>(p_vertex);
  TessellationRun* run = static_cast<TessellationRun*>(p_run);
  TessellationOutput& output = *run->m_output;
  if (vertex->m_output < 0) {
    vertex->m_output = static_cast<int32_t>(output.m_vertexIndices.getSize());
    output.m_vertices.pushBackRange(vertex->m_exact, 2);
    output.m_vertexIndices.pushBack(vertex->m_input);
  }
  output.m_elements.pushBack(vertex->m_output);
}

void GLAPIENTRY onCombine(GLdouble p_coordinates[3], void* p_vertices[4], GLfloat p_weights[4], void** p_result,
                          void* p_run) {
  TessellationRun* run = static_cast<TessellationRun*>(p_run);
  // Two vertices that reach the sweep at the same place are merged through here: the merged one
  // is the first of them, so that it keeps its input number and comes back as its input point.
  for (int i = 0; i < 4; ++i) {
    TessellatorVertex* vertex = static_cast<TessellatorVertex*>(p_vertices[i]);
    if (vertex != nullptr && p_weights[i] > 0.0f && vertex->m_coordinates[0] == p_coordinates[0] &&
        vertex->m_coordinates[1] == p_coordinates[1]) {
      *p_result = vertex;
      return;
    }
  }
  TessellatorVertex* vertex = new (std::nothrow) TessellatorVertex{
      {p_coordinates[0], p_coordinates[1], p_coordinates[2]}, {p_coordinates[0], p_coordinates[1]},
      TessellationOutput::UNDEFINED, -1};
  if (vertex == nullptr) {
    run->m_error = GluTessellator::STATUS_OUT_OF_MEMORY;
    *p_result = &run->m_spare;
    return;
  }
  // A crossing names the two ends of each edge; its first edge places it.
  const TessellatorVertex* from = static_cast<TessellatorVertex*>(p_vertices[0]);
  const TessellatorVertex* to = static_cast<TessellatorVertex*>(p_vertices[1]);
  if (from != nullptr && to != nullptr) {
    placeOnEdge(p_coordinates, from->m_exact, to->m_exact, vertex->m_exact);
  }
  run->m_made.pushBack(vertex);
  *p_result = vertex;
}

void GLAPIENTRY onError(GLenum p_error, void* p_run) {
  TessellationRun* run = static_cast<TessellationRun*>(p_run);
  if (run->m_error == 0) {
    run->m_error = p_error == GLU_OUT_OF_MEMORY ? GluTessellator::STATUS_OUT_OF_MEMORY
                                                : GluTessellator::STATUS_INVALID_INPUT;
  }
}

typedef void(GLAPIENTRY* TessCallback_FUNC)();

// Orders point numbers by their exact coordinates, then by number.
struct ExactOrder {
  const double* m_exact;
  int m_axis;
  bool operator()(uint32_t p_a, uint32_t p_b) const {
    const double* a = m_exact + 2 * p_a;
    const double* b = m_exact + 2 * p_b;
    if (a[m_axis] != b[m_axis]) {
      return a[m_axis] < b[m_axis];
    }
    if (a[1 - m_axis] != b[1 - m_axis]) {
      return a[1 - m_axis] < b[1 - m_axis];
    }
    return p_a < p_b;
  }
};

// The first of the numbers in p_sorted (ordered along p_axis) whose coordinate on that axis is
// not below p_value, or past p_value when p_past.
size_t bound(const Array<uint32_t>& p_sorted, const double* p_exact, int p_axis, double p_value, bool p_past) {
  size_t low = 0;
  size_t high = p_sorted.getSize();
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    const double value = p_exact[2 * p_sorted[middle] + p_axis];
    if (p_past ? value <= p_value : value < p_value) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// The vertices the sweep takes, contour by contour (p_starts as p_contourStarts): every input
// point, and after each edge's first end a copy of each point that lies inside the edge, in order
// along it. Every copy of a point reaches the sweep where its first copy does.
bool prepareVertices(const Array<double>& p_coordinates, const Array<double>& p_exact, const Array<size_t>& p_contourStarts,
                     uint64_t p_limit, Array<TessellatorVertex>& p_vertices, Array<size_t>& p_starts, int* p_status) {
  const size_t count = p_coordinates.getSize() / 2;
  const double* coordinates = p_coordinates.getData();
  const double* exact = p_exact.getData();
  Array<uint32_t> byX;
  Array<uint32_t> byY;
  Array<uint32_t> first;
  if (!byX.resize(count) || !first.resize(count)) {
    *p_status = GluTessellator::STATUS_OUT_OF_MEMORY;
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    byX[i] = static_cast<uint32_t>(i);
  }
  std::sort(byX.getData(), byX.getData() + count, ExactOrder{exact, 0});
  // byX keeps the first copy of each point.
  size_t distinct = 0;
  for (size_t k = 0; k < count; ++k) {
    const uint32_t i = byX[k];
    if (distinct > 0) {
      const uint32_t previous = byX[distinct - 1];
      if (exact[2 * previous] == exact[2 * i] && exact[2 * previous + 1] == exact[2 * i + 1]) {
        first[i] = previous;
        continue;
      }
    }
    first[i] = i;
    byX[distinct++] = i;
  }
  byX.resize(distinct);
  if (!byY.resize(distinct)) {
    *p_status = GluTessellator::STATUS_OUT_OF_MEMORY;
    return false;
  }
  std::copy(byX.getData(), byX.getData() + distinct, byY.getData());
  std::sort(byY.getData(), byY.getData() + distinct, ExactOrder{exact, 1});

  if (!p_starts.resize(p_contourStarts.getSize())) {
    *p_status = GluTessellator::STATUS_OUT_OF_MEMORY;
    return false;
  }
  p_vertices.clear();
  const auto vertexOf = [&](uint32_t p_point) {
    const uint32_t sweep = first[p_point];
    return TessellatorVertex{{coordinates[2 * sweep], coordinates[2 * sweep + 1], 0.0},
                             {exact[2 * p_point], exact[2 * p_point + 1]},
                             static_cast<int32_t>(p_point),
                             -1};
  };

  // Displaced apart, two edges that ran along one another would cross at a sliver of an angle,
  // where the sweep cannot place the crossing; split at every point that lies inside them, they
  // coincide piece by piece, and copies of one point reach the sweep together, so they stay so.
  Array<uint32_t> order;
  Array<uint32_t> inside;
  Array<double> along;
  const uint64_t budget = EdgeMeetings::PAIR_BUDGET + EdgeMeetings::PAIRS_PER_EDGE * static_cast<uint64_t>(count);
  uint64_t work = 0;
  uint64_t added = 0;
  p_starts[0] = 0;
  for (size_t contour = 0; contour + 1 < p_contourStarts.getSize(); ++contour) {
    const size_t begin = p_contourStarts[contour];
    const size_t end = p_contourStarts[contour + 1];
    for (size_t i = begin; i < end; ++i) {
      p_vertices.pushBack(vertexOf(static_cast<uint32_t>(i)));
      const size_t j = i + 1 < end ? i + 1 : begin;
      const double* a = exact + 2 * i;
      const double* b = exact + 2 * j;
      const double dx = b[0] - a[0];
      const double dy = b[1] - a[1];
      if (dx == 0.0 && dy == 0.0) {
        continue;
      }
      // The candidates: the points within the edge's range on the axis that has fewer of them.
      const size_t x0 = bound(byX, exact, 0, std::min(a[0], b[0]), false);
      const size_t x1 = bound(byX, exact, 0, std::max(a[0], b[0]), true);
      const size_t y0 = bound(byY, exact, 1, std::min(a[1], b[1]), false);
      const size_t y1 = bound(byY, exact, 1, std::max(a[1], b[1]), true);
      const bool alongX = x1 - x0 <= y1 - y0;
      const Array<uint32_t>& candidates = alongX ? byX : byY;
      const size_t from = alongX ? x0 : y0;
      const size_t to = alongX ? x1 : y1;
      work += to - from;
      if (work > budget) {
        ZOR_LOG_WARN("Unable to tessellate points:%llu whose edges pass too many of its points to find those on them",
                     static_cast<unsigned long long>(count));
        *p_status = GluTessellator::STATUS_INVALID_INPUT;
        return false;
      }
      // Strictly between the ends along the edge's longer axis, and on its line within the
      // rounding of the turn's two products: a point that close moves the edge by no more than
      // that rounding.
      const int axis = std::fabs(dx) >= std::fabs(dy) ? 0 : 1;
      inside.clear();
      along.clear();
      for (size_t k = from; k < to; ++k) {
        const uint32_t point = candidates[k];
        const double* p = exact + 2 * point;
        if ((p[axis] - a[axis]) * (p[axis] - b[axis]) >= 0.0) {
          continue;
        }
        const double left = dx * (p[1] - a[1]);
        const double right = dy * (p[0] - a[0]);
        if (std::fabs(left - right) > 2.0 * DBL_EPSILON * (std::fabs(left) + std::fabs(right))) {
          continue;
        }
        inside.pushBack(point);
        along.pushBack(std::fabs(p[axis] - a[axis]));
      }
      added += inside.getSize();
      if (added > p_limit) {
        ZOR_LOG_WARN("Unable to tessellate points:%llu of which more than %llu lie inside its edges",
                     static_cast<unsigned long long>(count), static_cast<unsigned long long>(p_limit));
        *p_status = GluTessellator::STATUS_INVALID_INPUT;
        return false;
      }
      order.resize(inside.getSize());
      for (size_t k = 0; k < inside.getSize(); ++k) {
        order[k] = static_cast<uint32_t>(k);
      }
      std::sort(order.getData(), order.getData() + order.getSize(),
                [&](uint32_t p_a, uint32_t p_b) { return along[p_a] < along[p_b]; });
      for (size_t k = 0; k < order.getSize(); ++k) {
        p_vertices.pushBack(vertexOf(inside[order[k]]));
      }
    }
    p_starts[contour + 1] = end + static_cast<size_t>(added);
  }
  if (p_vertices.getSize() != count + added) {
    *p_status = GluTessellator::STATUS_OUT_OF_MEMORY;
    return false;
  }
  return true;
}

}  // namespace

void GluTessellator::addContour(const double* p_coordinates, size_t p_count, const double* p_exact) {
  if (p_count == 0) {
    return;
  }
  if (m_contourStarts.isEmpty()) {
    m_contourStarts.pushBack(0);
  }
  m_coordinates.pushBackRange(p_coordinates, 2 * p_count);
  m_exact.pushBackRange(p_exact != nullptr ? p_exact : p_coordinates, 2 * p_count);
  m_contourStarts.pushBack(m_coordinates.getSize() / 2);
}

bool GluTessellator::tessellate(TessellationOutput& p_output, int* p_status) {
  p_output.m_vertices.clear();
  p_output.m_vertexIndices.clear();
  p_output.m_elements.clear();
  const size_t count = m_coordinates.getSize() / 2;
  if (count == 0) {
    *p_status = STATUS_NO_INPUT;
    return false;
  }
  const double* coordinates = m_coordinates.getData();
  for (size_t i = 0; i < 2 * count; ++i) {
    if (!(std::fabs(coordinates[i]) <= COORDINATE_LIMIT)) {
      *p_status = STATUS_INVALID_INPUT;
      return false;
    }
  }
  uint64_t meetings = 0;
  const uint64_t limit = meetingLimit(count);
  // Counted where the points lie undisplaced, where the copies of a point share their edges' ends.
  switch (EdgeMeetings::count(m_exact.getData(), m_contourStarts.getData(), m_contourStarts.getSize() - 1, limit,
                              &meetings)) {
    case EdgeMeetings::WITHIN_LIMIT:
      break;
    case EdgeMeetings::OVER_LIMIT:
      ZOR_LOG_WARN("Unable to tessellate points:%llu whose edges cross or touch in more than %llu places",
                   static_cast<unsigned long long>(count), static_cast<unsigned long long>(limit));
      *p_status = STATUS_INVALID_INPUT;
      return false;
    case EdgeMeetings::TOO_DENSE:
      ZOR_LOG_WARN("Unable to tessellate points:%llu whose edges overlap too densely to count where they cross",
                   static_cast<unsigned long long>(count));
      *p_status = STATUS_INVALID_INPUT;
      return false;
    default:
      *p_status = STATUS_OUT_OF_MEMORY;
      return false;
  }
  Array<TessellatorVertex> vertices;
  Array<size_t> contourStarts;
  if (!prepareVertices(m_coordinates, m_exact, m_contourStarts, limit, vertices, contourStarts, p_status)) {
    return false;
  }

  GLUtesselator* tess = gluNewTess();
  if (tess == nullptr) {
    *p_status = STATUS_OUT_OF_MEMORY;
    return false;
  }
  TessellationRun run;
  run.m_output = &p_output;
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
  gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<TessCallback_FUNC>(&onBegin));
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<TessCallback_FUNC>(&onVertex));
  gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<TessCallback_FUNC>(&onEnd));
  gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<TessCallback_FUNC>(&onEdgeFlag));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<TessCallback_FUNC>(&onCombine));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<TessCallback_FUNC>(&onError));
  gluTessBeginPolygon(tess, &run);
  for (size_t contour = 0; contour + 1 < contourStarts.getSize(); ++contour) {
    gluTessBeginContour(tess);
    for (size_t i = contourStarts[contour]; i < contourStarts[contour + 1]; ++i) {
      gluTessVertex(tess, vertices[i].m_coordinates, &vertices[i]);
    }
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);
  if (run.m_error != 0 || p_output.m_elements.getSize() % 3 != 0) {
    *p_status = run.m_error != 0 ? run.m_error : static_cast<int>(STATUS_INVALID_INPUT);
    p_output.m_vertices.clear();
    p_output.m_vertexIndices.clear();
    p_output.m_elements.clear();
    return false;
  }
  return true;
}

}  // namespace zor
