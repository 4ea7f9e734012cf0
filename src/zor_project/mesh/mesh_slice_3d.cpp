/*
 * Sizes a slice's vertex list together with its channels, switches channels on and off, fills the
 * slice from runs of hull faces and computes its normals. Filling leaves two links to the hull:
 * each vertex names a point, and each face keeps the index of its polygon. The normal pass follows
 * both back, grouping corners by point and fetching normals by polygon. Calls therefore go in
 * order: set the vertices, enable the channel, then compute, because enabling refuses a slice
 * without vertices and the normal pass refuses one without normals.
 */
#include "zor_project/mesh/mesh_slice_3d.h"

#include <algorithm>

#include "zor_common/containers/hash_map.h"

namespace zor {

template <typename T>
void MeshSlice3D<T>::setDirty(bool_t p_dirty) {
  Level& level = this->getLevel();
  level.m_vertexBufferDirty = p_dirty;
  level.m_indexBufferDirty = p_dirty;
  // Changed ranges lose their meaning once both buffers count as up to date; marking the slice
  // dirty leaves them as they are.
  if (!p_dirty) {
    for (uint32_t list = 0; list < MESH_RANGE_LIST_COUNT; ++list) {
      clearRanges(list);
    }
  }
  Helper::setDirty(p_dirty);
}

// A channel counts as enabled when its array is not empty. Going from 4 to 6 vertices takes
// normals from 4 to 6 and bone weights from 16 to 24, while a disabled channel stays at 0. A count
// of 0 therefore disables every channel, and growing again does not bring them back.
template <typename T>
void MeshSlice3D<T>::setVerticesCount(uint32_t p_count) {
  Level& level = this->getLevel();
  Level::resizeZeroed(level.m_vertices, p_count);
  for (uint32_t channel = 0; channel < MESH_CHANNEL_COUNT; ++channel) {
    if (p_count == 0) {
      level.clearChannel(channel);
    } else if (level.channelLength(channel) != 0) {
      level.resizeChannel(channel, p_count);
    }
  }
}

template <typename T>
bool_t MeshSlice3D<T>::enable(uint32_t p_switch, uint32_t p_index, const char* p_function) {
  const MeshSliceSwitchRow& row = MeshSliceChannels::switchRow(p_switch);
  // Only switches with several sets check p_index; for the others it serves the warnings alone.
  if (row.m_sets > 1 && p_index >= row.m_sets) {
    MeshSliceChannels::warn(p_function, row.m_indexText, p_index, 0);
    return FALSE;
  }
  Level& level = this->getLevel();
  const uint32_t first = row.m_sets > 1 ? row.m_first + p_index : row.m_first;
  // All channels of the switch are tested before one is resized, so a refusal cannot leave a pair
  // such as tangents and bitangents half enabled.
  for (uint32_t channel = first; channel < first + row.m_count; ++channel) {
    const size_t length = level.channelLength(channel);
    if (length != 0) {
      MeshSliceChannels::warn(p_function, MeshSliceChannels::channel(channel).m_inUseText,
                              static_cast<uint32_t>(length), p_index);
      return FALSE;
    }
  }
  const uint64_t vertices = level.m_vertices.getSize();
  // With no vertices the new arrays would have length 0, which is the same as disabled.
  if (vertices == 0) {
    MeshSliceChannels::warn(p_function, row.m_noVerticesText, p_index, 0);
    return FALSE;
  }
  for (uint32_t channel = first; channel < first + row.m_count; ++channel) {
    level.resizeChannel(channel, vertices);
  }
  return TRUE;
}

// The mirror of enable: every channel of the switch must be on before one is cleared, so a refusal
// changes nothing.
template <typename T>
bool_t MeshSlice3D<T>::disable(uint32_t p_switch, uint32_t p_index, const char* p_function) {
  const MeshSliceSwitchRow& row = MeshSliceChannels::switchRow(p_switch);
  if (row.m_sets > 1 && p_index >= row.m_sets) {
    MeshSliceChannels::warn(p_function, row.m_indexText, p_index, 0);
    return FALSE;
  }
  Level& level = this->getLevel();
  const uint32_t first = row.m_sets > 1 ? row.m_first + p_index : row.m_first;
  for (uint32_t channel = first; channel < first + row.m_count; ++channel) {
    if (level.channelLength(channel) == 0) {
      MeshSliceChannels::warn(p_function, MeshSliceChannels::channel(channel).m_disabledText, p_index, 0);
      return FALSE;
    }
  }
  if (level.m_vertices.getSize() == 0) {
    return TRUE;
  }
  for (uint32_t channel = first; channel < first + row.m_count; ++channel) {
    level.clearChannel(channel);
  }
  return TRUE;
}

namespace {

// The run [p_first, p_first + count) of p_size faces, count ALL_FACES standing for the rest. Checked
// by subtraction, so no sum wraps; a start past the end is refused whatever the count.
bool_t resolveRun(size_t p_size, uint32_t p_first, uint32_t p_count, uint32_t p_all, uint32_t& p_resolved) {
  if (p_first > p_size) {
    return FALSE;
  }
  // Of 10 faces from 7 on, rest is 3: ALL_FACES resolves to 3 and a count of 4 is refused. A start
  // of 10 is accepted and leaves an empty run.
  const size_t rest = p_size - p_first;
  if (p_count == p_all) {
    if (rest > UINT32_MAX) {
      return FALSE;
    }
    p_resolved = static_cast<uint32_t>(rest);
    return TRUE;
  }
  if (p_count > rest) {
    return FALSE;
  }
  p_resolved = p_count;
  return TRUE;
}

// Expects a run that resolveRun has accepted, as the faces are indexed without a check. It stops
// at the first bad corner, so at most one is logged.
template <typename F>
bool_t cornersOnHull(const Array<F>& p_faces, uint32_t p_first, uint32_t p_count, size_t p_points, const char* p_kind,
                     const char* p_function) {
  for (uint32_t face = p_first; face < p_first + p_count; ++face) {
    for (uint32_t point : p_faces[face].indices) {
      if (point >= p_points) {
        zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                     "Hull %s %u names point %u of a hull of %llu points", p_kind, face, point,
                     static_cast<unsigned long long>(p_points));
        return FALSE;
      }
    }
  }
  return TRUE;
}

}  // namespace

// Every check comes before the first write, so FALSE means the slice is as it was.
template <typename T>
bool_t MeshSlice3D<T>::setFromPolygonHull(const PolygonHull3D<T>& p_hull, uint32_t p_firstTriangle,
                                          uint32_t p_numOfTriangles, uint32_t p_firstQuad, uint32_t p_numOfQuads,
                                          bool_t p_shareVertices) {
  uint32_t triangles = 0;
  uint32_t quads = 0;
  if (!resolveRun(p_hull.triangles.getSize(), p_firstTriangle, p_numOfTriangles, IMeshSlice3D<T>::ALL_FACES,
                  triangles) ||
      !resolveRun(p_hull.quads.getSize(), p_firstQuad, p_numOfQuads, IMeshSlice3D<T>::ALL_FACES, quads)) {
    return FALSE;
  }
  const size_t points = p_hull.points.getSize();
  if (!cornersOnHull(p_hull.triangles, p_firstTriangle, triangles, points, "triangle", ZOR_FUNCTION) ||
      !cornersOnHull(p_hull.quads, p_firstQuad, quads, points, "quad", ZOR_FUNCTION)) {
    return FALSE;
  }
  // Counted in 64 bits, as three times a 32-bit count can wrap. This is the number of vertices
  // without sharing, and the limit applies to it even when sharing would need fewer.
  const uint64_t corners = 3ull * triangles + 4ull * quads;
  if (corners > UINT32_MAX) {
    ZOR_LOG_WARN("A slice of %llu corners has more vertices than it can number",
                 static_cast<unsigned long long>(corners));
    return FALSE;
  }
  // Through the outermost object, so that a wrapper of this slice sees the calls.
  IMeshSlice3D<T>* top = dynamic_cast<IMeshSlice3D<T>*>(this->getTLIObject());
  if (top == nullptr) {
    top = this;
  }
  Array<MeshTriangle3D<T>>& sliceTriangles = top->getMutableTriangles();
  Array<MeshQuad3D<T>>& sliceQuads = top->getMutableQuads();
  Level::resizeZeroed(sliceTriangles, triangles);
  Level::resizeZeroed(sliceQuads, quads);
  // The hull point of each new vertex, in the order the vertices are numbered.
  Array<uint32_t> pointOf;
  // Hull point to the vertex already made for it; stays empty when vertices are not shared.
  HashMap<uint32_t, uint32_t> shared;
  // For triangles 0, 1, 2 and 2, 1, 3, sharing makes four vertices and keeps those corner numbers.
  // Without sharing there are six vertices, numbered 0 to 5, naming points 0, 1, 2, 2, 1, 3.
  const auto vertexFor = [&](uint32_t p_point) -> uint32_t {
    if (p_shareVertices) {
      auto found = shared.find(p_point);
      if (found != shared.end()) {
        return found->m_second;
      }
      shared.pushBack(p_point, static_cast<uint32_t>(pointOf.getSize()), nullptr);
    }
    pointOf.pushBack(p_point);
    return static_cast<uint32_t>(pointOf.getSize() - 1);
  };
  for (uint32_t i = 0; i < triangles; ++i) {
    const PolyTriangle3D<T>& face = p_hull.triangles[p_firstTriangle + i];
    for (unsigned int corner = 0; corner < 3; ++corner) {
      sliceTriangles[i].m_indices.m_items[corner] = vertexFor(face.indices[corner]);
    }
    // An index into the hull's triangles, not the slice's, so a slice starting at triangle 100
    // stores 100 for its first face.
    sliceTriangles[i].m_polygonIndex = p_firstTriangle + i;
  }
  for (uint32_t i = 0; i < quads; ++i) {
    const PolyQuad3D<T>& face = p_hull.quads[p_firstQuad + i];
    for (unsigned int corner = 0; corner < 4; ++corner) {
      sliceQuads[i].m_indices.m_items[corner] = vertexFor(face.indices[corner]);
    }
    sliceQuads[i].m_polygonIndex = p_firstQuad + i;
  }
  // The count is known only after all corners are numbered. This also resizes enabled channels,
  // whose old elements keep their values and need to be filled anew.
  top->setVerticesCount(static_cast<uint32_t>(pointOf.getSize()));
  // Fetched after the resize, which may move the storage. It may be null for an empty run, but
  // then the loop does not execute.
  uint32_t* vertices = top->getMutableVertices();
  for (size_t v = 0; v < pointOf.getSize(); ++v) {
    vertices[v] = pointOf[v];
  }
  return TRUE;
}

template <typename T>
bool_t MeshSlice3D<T>::calculateNormals(PolygonHull3D<T>& p_hull, bool_t p_recalculateHullNormals,
                                        float p_smoothingAngle) {
  Level& level = this->getLevel();
  if (level.m_normals.getSize() == 0) {
    ZOR_LOG_WARN("Cannot calculate normals when they are disabled");
    return FALSE;
  }
  // A failure is only logged, and the pass goes on with the normals the hull holds.
  if (p_recalculateHullNormals && !p_hull.calculateNormals()) {
    ZOR_LOG_WARN("Unable to calculate normals for polygon hull");
  }
  // A corner of a vertex without a normal (a slice read inconsistent) is left out.
  const size_t vertices = std::min(level.m_vertices.getSize(), level.m_normals.getSize());
  Array<VertexPolygonIndex> corners;
  const auto addCorners = [&](const auto& p_faces, bool p_isTriangle) {
    for (size_t face = 0; face < p_faces.getSize(); ++face) {
      for (uint32_t vertex : p_faces[face].m_indices.m_items) {
        if (vertex < vertices) {
          corners.pushBack(VertexPolygonIndex{level.m_vertices[vertex], vertex, p_faces[face].m_polygonIndex,
                                              p_isTriangle});
        }
      }
    }
  };
  addCorners(level.m_triangles, true);
  addCorners(level.m_quads, false);
  if (corners.getSize() != 0) {
    // Brings corners at one hull point next to each other, so vertices that are separate but lie
    // at the same point are smoothed together.
    std::sort(corners.getData(), corners.getData() + corners.getSize(),
              [](const VertexPolygonIndex& p_a, const VertexPolygonIndex& p_b) { return p_a.pointIndex < p_b.pointIndex; });
  }
  const auto normalOf = [&](const VertexPolygonIndex& p_corner) -> const Vector3<T>* {
    if (p_corner.isTriangle) {
      return p_corner.polygonIndex < p_hull.triangles.getSize() ? &p_hull.triangles[p_corner.polygonIndex].normal
                                                                 : nullptr;
    }
    return p_corner.polygonIndex < p_hull.quads.getSize() ? &p_hull.quads[p_corner.polygonIndex].normal : nullptr;
  };
  const T angle = static_cast<T>(p_smoothingAngle);
  size_t start = 0;
  while (start < corners.getSize()) {
    size_t end = start + 1;
    while (end < corners.getSize() && corners[end].pointIndex == corners[start].pointIndex) {
      ++end;
    }
    // Flat shading: each vertex takes its polygon's normal. Where polygons share a vertex, the
    // corner handled last decides.
    if (p_smoothingAngle == 0.0f) {
      for (size_t c = start; c < end; ++c) {
        if (const Vector3<T>* normal = normalOf(corners[c])) {
          level.m_normals[corners[c].vertexIndex] = *normal;
        }
      }
    } else if (p_smoothingAngle == 180.0f) {
      Vector3<T> sum;
      uint32_t count = 0;
      for (size_t c = start; c < end; ++c) {
        if (const Vector3<T>* normal = normalOf(corners[c])) {
          sum = sum + *normal;
          ++count;
        }
      }
      // Zero when no corner here has a polygon in the hull; skipping avoids a division by zero and
      // keeps the old normals.
      if (count != 0) {
        sum = sum / static_cast<T>(count);
        sum.normalize();
        for (size_t c = start; c < end; ++c) {
          level.m_normals[corners[c].vertexIndex] = sum;
        }
      }
    } else {
      for (size_t c = start; c < end; ++c) {
        const Vector3<T>* normal = normalOf(corners[c]);
        if (normal == nullptr) {
          continue;
        }
        Vector3<T> sum = *normal;
        uint32_t count = 1;
        // Neighbours are compared with the corner's own normal, not the growing sum, so their
        // order does not decide who joins. At a smoothing angle of 45 a neighbour at 30 joins and
        // one at exactly 45 stays out.
        for (size_t d = start; d < end; ++d) {
          const Vector3<T>* other = d != c ? normalOf(corners[d]) : nullptr;
          if (other != nullptr && angle > normal->getAngle(*other)) {
            sum = sum + *other;
            ++count;
          }
        }
        sum = sum / static_cast<T>(count);
        sum.normalize();
        level.m_normals[corners[c].vertexIndex] = sum;
      }
    }
    start = end;
  }
  return TRUE;
}

template class MeshSlice3D<float>;
template class MeshSlice3D<double>;

}  // namespace zor
