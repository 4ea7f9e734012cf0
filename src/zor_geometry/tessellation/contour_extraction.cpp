#include "zor_geometry/tessellation/contour_extraction.h"

#include <cmath>


namespace zor {

namespace {

// One undirected edge: its ends (smaller first), the first and the last triangle that use it
// with the edge's side in each, and how many triangles use it. While the contours are traced a
// count of 1 marks a boundary edge not yet traced.
struct TriangleEdge {
  int32_t m_vertexA;
  int32_t m_vertexB;
  int32_t m_triangleA;
  int32_t m_sideA;
  int32_t m_triangleB;
  int32_t m_sideB;
  int32_t m_useCount;
  // The next edge whose smaller end is the same vertex, or -1.
  int32_t m_nextOfLow;
};

struct TriangleLinks {
  int32_t m_neighbours[3];
  // The boundary edge on each side, as a position in the edge list, or -1.
  int32_t m_boundaryEdges[3];
  bool m_visited;
};

// The boundary edges of one region by vertex: a vertex's edges form a chain through m_nodes, and
// the vertices keep the order in which they were first met.
struct RegionVertex {
  uint32_t m_vertex;
  int32_t m_first;
  int32_t m_last;
};
struct RegionEdgeNode {
  uint32_t m_edge;
  int32_t m_next;
};

// Slots are found through an array over the vertex numbers, reset for the vertices a region
// touched when the next region starts: regions are many and small in a page of letters, and a
// map made anew for each of them cost more than the tracing.
class RegionBoundary {
 public:
  explicit RegionBoundary(size_t p_vertexCount) {
    m_slotOfVertex.resize(p_vertexCount);
    for (size_t v = 0; v < p_vertexCount; ++v) {
      m_slotOfVertex[v] = -1;
    }
  }
  void clear() {
    for (size_t i = 0; i < m_vertices.getSize(); ++i) {
      m_slotOfVertex[m_vertices[i].m_vertex] = -1;
    }
    m_vertices.clear();
    m_nodes.clear();
  }
  void insert(uint32_t p_vertex, uint32_t p_edge) {
    int32_t& slot = m_slotOfVertex[p_vertex];
    if (slot < 0) {
      slot = static_cast<int32_t>(m_vertices.getSize());
      m_vertices.pushBack(RegionVertex{p_vertex, -1, -1});
    }
    RegionVertex& vertex = m_vertices[static_cast<size_t>(slot)];
    const int32_t node = static_cast<int32_t>(m_nodes.getSize());
    m_nodes.pushBack(RegionEdgeNode{p_edge, -1});
    if (vertex.m_last < 0) {
      vertex.m_first = node;
    } else {
      m_nodes[static_cast<size_t>(vertex.m_last)].m_next = node;
    }
    vertex.m_last = node;
  }
  // The slot of p_vertex; every end of an inserted edge has one.
  uint32_t slotOf(uint32_t p_vertex) const { return static_cast<uint32_t>(m_slotOfVertex[p_vertex]); }

  Array<int32_t> m_slotOfVertex;
  Array<RegionVertex> m_vertices;
  Array<RegionEdgeNode> m_nodes;
};

}  // namespace

template <typename T>
void ContourExtraction<T>::extract(const int32_t* p_elements, size_t p_elementCount, const Array<Vector2<T>>& p_points,
                                   uint32_t p_base, Array<Contour2D<T>*>& p_contours) {
  size_t vertexCount = 0;
  for (size_t i = 0; i < 3 * p_elementCount; ++i) {
    if (p_elements[i] >= 0 && static_cast<size_t>(p_elements[i]) + 1 > vertexCount) {
      vertexCount = static_cast<size_t>(p_elements[i]) + 1;
    }
  }
  // Each vertex's edges to higher vertices form a short chain: a vertex of a triangulation has
  // few neighbours, so the chain is a cheaper index than a map of vertex pairs.
  Array<TriangleEdge> edges;
  Array<int32_t> firstOfLow;
  firstOfLow.resize(vertexCount);
  for (size_t v = 0; v < vertexCount; ++v) {
    firstOfLow[v] = -1;
  }
  for (size_t t = 0; t < p_elementCount; ++t) {
    const int32_t* corners = p_elements + 3 * t;
    if (corners[0] < 0 || corners[1] < 0 || corners[2] < 0) {
      continue;
    }
    for (int32_t k = 0; k < 3; ++k) {
      const int32_t u = corners[k];
      const int32_t v = corners[(k + 1) % 3];
      const int32_t low = u < v ? u : v;
      const int32_t high = u < v ? v : u;
      int32_t found = firstOfLow[static_cast<size_t>(low)];
      while (found >= 0 && edges[static_cast<size_t>(found)].m_vertexB != high) {
        found = edges[static_cast<size_t>(found)].m_nextOfLow;
      }
      if (found < 0) {
        edges.pushBack(TriangleEdge{low, high, static_cast<int32_t>(t), k, -1, 0, 1, firstOfLow[static_cast<size_t>(low)]});
        firstOfLow[static_cast<size_t>(low)] = static_cast<int32_t>(edges.getSize() - 1);
      } else {
        TriangleEdge& edge = edges[static_cast<size_t>(found)];
        ++edge.m_useCount;
        edge.m_triangleB = static_cast<int32_t>(t);
        edge.m_sideB = k;
      }
    }
  }

  Array<TriangleLinks> triangles;
  triangles.resize(p_elementCount);
  for (size_t t = 0; t < p_elementCount; ++t) {
    triangles[t] = TriangleLinks{{-1, -1, -1}, {-1, -1, -1}, false};
  }
  // An edge that three or more triangles share links only its first and its last, and bounds
  // neither.
  for (size_t e = 0; e < edges.getSize(); ++e) {
    const TriangleEdge& edge = edges[e];
    if (edge.m_triangleB != -1) {
      triangles[static_cast<size_t>(edge.m_triangleA)].m_neighbours[edge.m_sideA] = edge.m_triangleB;
      triangles[static_cast<size_t>(edge.m_triangleB)].m_neighbours[edge.m_sideB] = edge.m_triangleA;
    }
    if (edge.m_useCount == 1) {
      triangles[static_cast<size_t>(edge.m_triangleA)].m_boundaryEdges[edge.m_sideA] = static_cast<int32_t>(e);
    }
  }

  Array<uint32_t> queue;
  RegionBoundary boundary(vertexCount);
  Array<Contour2D<T>*> region;
  // Triangles are only ever marked, so the lowest unvisited one never lies before this.
  size_t seed = 0;
  for (;;) {
    while (seed < p_elementCount && triangles[seed].m_visited) {
      ++seed;
    }
    if (seed == p_elementCount) {
      break;
    }
    queue.clear();
    boundary.clear();
    queue.pushBack(static_cast<uint32_t>(seed));
    for (size_t head = 0; head < queue.getSize(); ++head) {
      TriangleLinks& triangle = triangles[queue[head]];
      for (int32_t side = 0; side < 3; ++side) {
        const int32_t neighbour = triangle.m_neighbours[side];
        if (neighbour >= 0 && !triangles[static_cast<size_t>(neighbour)].m_visited) {
          queue.pushBack(static_cast<uint32_t>(neighbour));
        }
      }
      // A triangle queued twice adds its edges once.
      if (!triangle.m_visited) {
        for (int32_t side = 0; side < 3; ++side) {
          const int32_t e = triangle.m_boundaryEdges[side];
          if (e >= 0) {
            boundary.insert(static_cast<uint32_t>(edges[static_cast<size_t>(e)].m_vertexA), static_cast<uint32_t>(e));
            boundary.insert(static_cast<uint32_t>(edges[static_cast<size_t>(e)].m_vertexB), static_cast<uint32_t>(e));
          }
        }
      }
      triangle.m_visited = true;
    }

    region.clear();
    T largest = 0;
    // A vertex whose edges are all traced stays so: the start is never searched for before it.
    size_t startSlot = 0;
    for (;;) {
      const auto untraced = [&](int32_t p_node) {
        for (; p_node >= 0; p_node = boundary.m_nodes[static_cast<size_t>(p_node)].m_next) {
          if (edges[boundary.m_nodes[static_cast<size_t>(p_node)].m_edge].m_useCount != 0) {
            return p_node;
          }
        }
        return static_cast<int32_t>(-1);
      };
      while (startSlot < boundary.m_vertices.getSize() && untraced(boundary.m_vertices[startSlot].m_first) < 0) {
        ++startSlot;
      }
      if (startSlot == boundary.m_vertices.getSize()) {
        break;
      }
      Contour2D<T>* contour = new Contour2D<T>();
      uint32_t slot = static_cast<uint32_t>(startSlot);
      for (;;) {
        const RegionVertex& vertex = boundary.m_vertices[slot];
        const int32_t node = untraced(vertex.m_first);
        if (node < 0) {
          break;
        }
        TriangleEdge& edge = edges[boundary.m_nodes[static_cast<size_t>(node)].m_edge];
        const uint32_t current = vertex.m_vertex;
        const uint32_t next = static_cast<uint32_t>(
            static_cast<uint32_t>(edge.m_vertexA) == current ? edge.m_vertexB : edge.m_vertexA);
        PolyEdge2D<T> polyEdge;
        polyEdge.indices[0] = p_base + current;
        polyEdge.indices[1] = p_base + next;
        contour->edges.pushBack(polyEdge);
        PolyPoint2D<T> point;
        point.index = p_base + current;
        contour->points.pushBack(point);
        edge.m_useCount = 0;
        slot = boundary.slotOf(next);
      }
      region.pushBack(contour);
      const T area = std::abs(contour->calculateArea(p_points));
      if (area > largest) {
        largest = area;
      }
    }
    for (size_t i = 0; i < region.getSize(); ++i) {
      region[i]->hole = largest > region[i]->area ? TRUE : FALSE;
      p_contours.pushBack(region[i]);
    }
  }
}

template struct ContourExtraction<float>;
template struct ContourExtraction<double>;

}  // namespace zor
