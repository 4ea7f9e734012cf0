// The device vertex and index buffers of mesh slices, kept in step with the slices' data by the 3D
// graphics engine: the slice's channels interleaved by the vertex layout of its material, only the
// changed byte ranges sent to a buffer that already exists, and 32-bit indices from its triangles
// and quads (a quad a, b, c, d as a, b, c, c, d, a).
//
// Slice data comes from files, so nothing is trusted: a slice that names a hull point not below the
// hull's point count, or a face corner not below its own vertex count, is refused with a WARN naming
// it, and an attribute whose bytes would not fit in the stride is left as zeros. A device buffer is
// written in place only while it is large enough for the new bytes (an index buffer only while its
// index count is the new one, since a draw takes its count from the buffer); otherwise it is made
// anew. The device gives no size of a vertex buffer back, so the builder keeps the size of each one
// it made, with a reference to it, until no slice holds it.
//
// The working arrays only grow, so that rebuilding slices of a settled size allocates nothing.
#pragma once

#include <cstdint>

#include "zor_common/base/pair.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/shape3d/polygon_hull3d.h"

namespace zor {

class MeshVertexBuffers {
 public:
  // The most bytes one slice's vertices may take: far above what a device draws in one call, and
  // below what a file can make the builder ask for.
  static constexpr uint64_t MAX_VERTEX_BYTES = uint64_t(1) << 28;

  MeshVertexBuffers();
  ~MeshVertexBuffers();
  MeshVertexBuffers(const MeshVertexBuffers&) = delete;
  MeshVertexBuffers& operator=(const MeshVertexBuffers&) = delete;

  // True when the slice's buffers are in step or there is nothing to build (no vertices, no faces,
  // no material, no layout, a stride of 0); false when the slice is refused or a device buffer
  // cannot be made or written, the slice's change records then left as they were.
  bool_t update(IGraphicsContext* p_context, const PolygonHull3D<float>& p_hull, IMeshSlice3D<float>* p_slice,
                IMeshGraphicsAttribute* p_attribute);

  // Forgets the buffers that only this builder still holds.
  void prune();
  // Forgets every buffer.
  void clear();

 private:
  bool_t checkIndices(const PolygonHull3D<float>& p_hull, IMeshSlice3D<float>* p_slice, bool_t p_points) const;
  // The layout's attributes in key order into m_attributes.
  void collectAttributes(const IVertexAttributesLayout& p_layout);
  // False, logged, when a vertex names a point past the hull.
  bool_t interleave(const PolygonHull3D<float>& p_hull, IMeshSlice3D<float>* p_slice, uint64_t p_stride,
                    uint64_t p_vertexCount);
  bool_t collectRanges(IMeshSlice3D<float>* p_slice, uint64_t p_stride, uint64_t p_vertexCount);
  bool_t uploadVertices(IGraphicsContext* p_context, const PolygonHull3D<float>& p_hull, IMeshSlice3D<float>* p_slice,
                        const IVertexAttributesLayout& p_layout, uint64_t p_vertexCount);
  // Mode 1 sends one span over every range when there are two or more; otherwise each range.
  bool_t uploadChangedRanges(IGraphicsContext* p_context, IDeviceVertexBuffer* p_buffer, uint32_t p_mode);
  bool_t uploadIndices(IGraphicsContext* p_context, IMeshSlice3D<float>* p_slice);
  // What a vertex buffer made here holds room for, and the vertex count it was last written with:
  // while that count stands and the faces are not flagged, the faces checked then still hold.
  struct KnownBuffer {
    uint64_t m_bytes = 0;
    uint64_t m_vertices = 0;
  };
  const KnownBuffer* knownBuffer(IDeviceVertexBuffer* p_buffer) const;
  void rememberVertexBuffer(IDeviceVertexBuffer* p_buffer, uint64_t p_bytes, uint64_t p_vertices);
  void forgetVertexBuffer(IDeviceVertexBuffer* p_buffer);

  Array<VertexAttributeInfo> m_attributes;
  Array<uint8_t> m_vertices;
  // Byte offset and byte length of each changed range.
  Array<Pair<uint64_t, uint64_t>> m_ranges;
  Array<uint32_t> m_indices;
  // Every vertex buffer made here; each key holds one reference.
  HashMap<IDeviceVertexBuffer*, KnownBuffer> m_vertexBufferSizes;
};

}  // namespace zor
