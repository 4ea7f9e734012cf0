// The shape generator's tessellation against the GLU tessellator called directly: the same
// doubles, the same odd winding rule and the same callbacks, collecting plain arrays. Ours adds
// what the generator does around the tessellator: the contour buffers and the input copy, the
// perturbation and the restoring of the exact input points, the framework's arrays and the hull;
// the variant with contours adds their extraction.
#include <benchmark/benchmark.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/geometry/i_shape_generator.h"
#include "zor_common/reflection/class_guids_geometry.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_geometry/geometry_module.h"

namespace {

// Times two ways of tessellating the same fixed contours, a star and a grid of letter shapes. Each
// contour is a flat array of x, y pairs. One half turns them into polygon objects once, then calls
// the framework's generator in the timed loop; the other feeds GLU vertex by vertex, and its
// callbacks gather output through a pointer passed to each of them. Both report a triangle count
// from their last iteration, so the two results can be compared. The contours and the generator
// are built on first use and kept for the whole process.
typedef std::vector<std::vector<double>> Contours;

// A star of 1,000 points: 500 spikes round a circle.
Contours star() {
  std::vector<double> points;
  for (int i = 0; i < 1000; ++i) {
    const double angle = 2 * 3.14159265358979 * i / 1000;
    // Even points lie on the outer radius and odd ones on the inner: i = 0 gives (1000, 0), and i
    // = 1 lies at radius 700, 0.36 degrees further on.
    const double radius = i % 2 == 0 ? 1000.0 : 700.0;
    points.push_back(radius * std::cos(angle));
    points.push_back(radius * std::sin(angle));
  }
  return {points};
}

// 100 letter-like shapes in a grid: an outline of 24 points with notches, and a hole of 12.
Contours letters() {
  Contours contours;
  for (int letter = 0; letter < 100; ++letter) {
    const double cx = (letter % 10) * 30.0;
    const double cy = (letter / 10) * 40.0;
    std::vector<double> outline;
    for (int i = 0; i < 24; ++i) {
      const double angle = 2 * 3.14159265358979 * i / 24;
      // Points 0, 6, 12 and 18 are pulled in to 9, which makes four notches; the others use 12, 13
      // or 14 by letter. At 14 the outline stays within 14 across and 19.6 up or down, inside half
      // the 30 by 40 grid step, so neighbouring letters don't overlap.
      const double radius = (i % 6 == 0) ? 9.0 : 12.0 + (letter % 3);
      outline.push_back(cx + radius * std::cos(angle));
      outline.push_back(cy + 1.4 * radius * std::sin(angle));
    }
    contours.push_back(outline);
    std::vector<double> hole;
    for (int i = 0; i < 12; ++i) {
      // The negative angle runs the hole against the outline. Under the odd rule its inside has an
      // even winding number in either direction, so it is left empty.
      const double angle = -2 * 3.14159265358979 * i / 12;
      hole.push_back(cx + 4.0 * std::cos(angle));
      hole.push_back(cy + 6.0 * std::sin(angle) + 2.0);
    }
    contours.push_back(hole);
  }
  return contours;
}

// The order matters: the core and the geometry module are set up before the factory is asked for
// the class. The static runs this once, and a failed step aborts rather than letting a benchmark
// run without a generator.
zor::IShapeGenerator<double>* generator() {
  static zor::IShapeGenerator<double>* s_generator = [] {
    installCore();
    if (!zor::geometryInitialize(installBenchApplicationData())) {
      std::abort();
    }
    zor::IObject* created =
        zor_createObjectFromGUIDAndTypeName(ZOR_SHAPE_GENERATOR_CLASS_GUID, zor_getNameAssociatedToType<double>());
    zor::IShapeGenerator<double>* typed = dynamic_cast<zor::IShapeGenerator<double>*>(created);
    if (typed == nullptr) {
      std::abort();
    }
    return typed;
  }();
  return s_generator;
}

// The caller must release each polygon in the returned list, as ours() does after its loop. A
// trailing odd coordinate would be dropped by the i + 1 test.
zor::List<zor::Polygon2D<double>*> polygonsOf(const Contours& p_contours) {
  zor::List<zor::Polygon2D<double>*> list;
  for (const std::vector<double>& contour : p_contours) {
    zor::Polygon2D<double>* polygon = new zor::Polygon2D<double>();
    for (size_t i = 0; i + 1 < contour.size(); i += 2) {
      polygon->points.pushBack(zor::Vector2<double>(contour[i], contour[i + 1]));
    }
    list.pushBack(polygon);
  }
  return list;
}

void ours(benchmark::State& p_state, const Contours& p_contours, bool p_contoursToo) {
  zor::IShapeGenerator<double>* shapes = generator();
  zor::List<zor::Polygon2D<double>*> polygons = polygonsOf(p_contours);
  size_t triangles = 0;
  for (auto _ : p_state) {
    zor::PolygonHull2D<double>* hull =
        shapes->tessellatePolygons2DToPolygonHull2D(nullptr, polygons, p_contoursToo ? TRUE : FALSE, FALSE);
    // Read before the release below, after which the hull may no longer be used.
    triangles = hull->triangles.getSize();
    benchmark::DoNotOptimize(hull);
    hull->release();
  }
  p_state.counters["triangles"] = static_cast<double>(triangles);
  for (auto it = polygons.beginConst(); it != polygons.endConst(); ++it) {
    (*it)->release();
  }
}

// The direct caller's collection: each vertex once, its number on first use, three per triangle.
struct Collected {
  std::vector<double> m_vertices;
  std::vector<int> m_elements;
  // Vertices made by directCombine, kept here so that they can be freed once the polygon is
  // finished.
  std::vector<double*> m_made;
};
struct DirectVertex {
  double m_coordinates[3];
  // Index in the output, or -1 until the vertex is first emitted.
  int m_output;
};

void GLAPIENTRY directBegin(GLenum, void*) {}
void GLAPIENTRY directEnd(void*) {}
// Does nothing, but must be registered: with an edge flag callback GLU emits only separate
// triangles, no fans or strips. That is why directBegin can ignore the primitive type and the
// element count can be divided by three.
void GLAPIENTRY directEdgeFlag(GLboolean, void*) {}
void GLAPIENTRY directError(GLenum, void*) { std::abort(); }
void GLAPIENTRY directVertex(void* p_vertex, void* p_collected) {
  DirectVertex* vertex = static_cast<DirectVertex*>(p_vertex);
  Collected* collected = static_cast<Collected*>(p_collected);
  if (vertex->m_output < 0) {
    // Two doubles are stored per vertex, so with four already there the new vertex gets number 2.
    // Later uses find m_output set and only repeat the number.
    vertex->m_output = static_cast<int>(collected->m_vertices.size() / 2);
    collected->m_vertices.push_back(vertex->m_coordinates[0]);
    collected->m_vertices.push_back(vertex->m_coordinates[1]);
  }
  collected->m_elements.push_back(vertex->m_output);
}
// GLU calls this where edges cross or points coincide and it needs a vertex that the input lacks.
// The result must outlive this call, since GLU passes it to directVertex later, so it is allocated
// on the heap and starts unnumbered.
void GLAPIENTRY directCombine(GLdouble p_coordinates[3], void*[4], GLfloat[4], void** p_result, void* p_collected) {
  Collected* collected = static_cast<Collected*>(p_collected);
  DirectVertex* vertex = new DirectVertex{{p_coordinates[0], p_coordinates[1], p_coordinates[2]}, -1};
  collected->m_made.push_back(vertex->m_coordinates);
  *p_result = vertex;
}

// GLU takes every callback as a function without parameters, hence the casts at registration.
typedef void(GLAPIENTRY* DirectCallback_FUNC)();

void direct(benchmark::State& p_state, const Contours& p_contours) {
  // The result is ignored; the call gets the one-time framework set-up done before the timed loop,
  // whichever half runs first.
  generator();
  size_t triangles = 0;
  for (auto _ : p_state) {
    // Rebuilt in each iteration so that every m_output starts at -1 again. It is filled completely
    // before GLU sees any address, because growth of the vector would move vertices that GLU still
    // points to.
    std::vector<DirectVertex> vertices;
    for (const std::vector<double>& contour : p_contours) {
      for (size_t i = 0; i + 1 < contour.size(); i += 2) {
        vertices.push_back(DirectVertex{{contour[i], contour[i + 1], 0.0}, -1});
      }
    }
    Collected collected;
    GLUtesselator* tess = gluNewTess();
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<DirectCallback_FUNC>(&directBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<DirectCallback_FUNC>(&directVertex));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<DirectCallback_FUNC>(&directEnd));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<DirectCallback_FUNC>(&directEdgeFlag));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<DirectCallback_FUNC>(&directCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<DirectCallback_FUNC>(&directError));
    // This pointer reaches the _DATA callbacks as their last argument.
    gluTessBeginPolygon(tess, &collected);
    // Runs on across contours, in step with the filling loop above: for the letters, the first
    // outline takes 0 to 23, its hole 24 to 35, and the second outline starts at 36.
    size_t next = 0;
    for (const std::vector<double>& contour : p_contours) {
      gluTessBeginContour(tess);
      for (size_t i = 0; i + 1 < contour.size(); i += 2, ++next) {
        gluTessVertex(tess, vertices[next].m_coordinates, &vertices[next]);
      }
      gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    // Safe only after gluTessEndPolygon, which may still emit these vertices. The cast back works
    // because m_coordinates is the first member of DirectVertex and so shares its address.
    for (double* made : collected.m_made) {
      delete reinterpret_cast<DirectVertex*>(made);
    }
    triangles = collected.m_elements.size() / 3;
    benchmark::DoNotOptimize(collected.m_elements.data());
  }
  p_state.counters["triangles"] = static_cast<double>(triangles);
}

// Evaluated as an argument before the timed loop starts, so building the points is not measured.
const Contours& starContours() {
  static const Contours s_contours = star();
  return s_contours;
}
const Contours& letterContours() {
  static const Contours s_contours = letters();
  return s_contours;
}

void configure(benchmark::internal::Benchmark* p_benchmark) { p_benchmark->Unit(benchmark::kMicrosecond); }

const zor_bench::BenchPair s_star(
    "Tessellate/star_1000", [](benchmark::State& p_state) { ours(p_state, starContours(), false); },
    [](benchmark::State& p_state) { direct(p_state, starContours()); }, configure);
const zor_bench::BenchPair s_letters(
    "Tessellate/letters_100", [](benchmark::State& p_state) { ours(p_state, letterContours(), false); },
    [](benchmark::State& p_state) { direct(p_state, letterContours()); }, configure);
// The direct half is the same as in s_star and extracts no contours; only the generator's half
// takes on the extra work.
const zor_bench::BenchPair s_starContours(
    "TessellateWithContours/star_1000", [](benchmark::State& p_state) { ours(p_state, starContours(), true); },
    [](benchmark::State& p_state) { direct(p_state, starContours()); }, configure);
const zor_bench::BenchPair s_lettersContours(
    "TessellateWithContours/letters_100", [](benchmark::State& p_state) { ours(p_state, letterContours(), true); },
    [](benchmark::State& p_state) { direct(p_state, letterContours()); }, configure);

}  // namespace
