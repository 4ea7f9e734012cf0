#include "zor_geometry/tessellation/glu_tessellator.h"

#include <GL/glu.h>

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
  switch (EdgeMeetings::count(coordinates, m_contourStarts.getData(), m_contourStarts.getSize() - 1, limit,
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
  if (!vertices.resize(count)) {
    *p_status = STATUS_OUT_OF_MEMORY;
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    vertices[i] = TessellatorVertex{
        {coordinates[2 * i], coordinates[2 * i + 1], 0.0}, {m_exact[2 * i], m_exact[2 * i + 1]}, static_cast<int32_t>(i), -1};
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
  for (size_t contour = 0; contour + 1 < m_contourStarts.getSize(); ++contour) {
    gluTessBeginContour(tess);
    for (size_t i = m_contourStarts[contour]; i < m_contourStarts[contour + 1]; ++i) {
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
