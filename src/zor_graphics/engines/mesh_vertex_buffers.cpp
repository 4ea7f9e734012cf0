/*
 * Builds and uploads the device vertex and index buffers of mesh slices. update decides what is
 * out of step, checks the indices, then runs uploadVertices and uploadIndices, and clears the
 * slice's change marks once all has succeeded. Vertices are first interleaved in full in a working
 * array; an existing buffer with enough room then receives only the changed byte ranges when they
 * are known, and otherwise a whole upload or a new buffer follows. A map of the vertex buffers
 * made here holds one reference to each, with its size and vertex count, until prune, a
 * replacement or clear lets it go.
 */
#include "zor_graphics/engines/mesh_vertex_buffers.h"

#include <algorithm>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_graphics.h"

namespace zor {

namespace {

// Where one attribute's bytes come from: a channel of the slice (or the hull's points through the
// vertices' point indices), the bytes of one element, and the channel's list of changed ranges.
struct AttributeSource {
  // Null when the slice has no such channel; interleave then leaves the attribute's bytes as
  // zeros.
  const uint8_t* m_data = nullptr;
  uint32_t m_bytes = 0;
  // TRUE when m_data is indexed by the vertex's point index and not by the vertex number.
  bool_t m_positions = FALSE;
  const MeshDirtyRanges* m_ranges = nullptr;
  // FALSE for a format that sourceOf has no channel for, which interleave logs and leaves as
  // zeros.
  bool_t m_supported = TRUE;
};

// Describes a channel without copying: the pointers lead into the hull and the slice, so the
// result must not outlive a change to either.
AttributeSource sourceOf(VertexAttributeFormatEnum p_format, const PolygonHull3D<float>& p_hull,
                         const IMeshSlice3D<float>* p_slice) {
  AttributeSource source;
  const auto channel = [&](const void* p_data, uint32_t p_bytes, const MeshDirtyRanges* p_ranges) {
    source.m_data = static_cast<const uint8_t*>(p_data);
    source.m_bytes = p_bytes;
    source.m_ranges = p_ranges;
  };
  switch (p_format) {
    case VertexAttributeFormatEnum::POSITION:
      // The bytes come from the hull's points, but the changed ranges are counted in the slice's
      // vertices, as for the other channels. An empty hull gives null data and still gives the
      // ranges, which collectRanges depends on.
      channel(p_hull.points.getSize() != 0 ? p_hull.points.getData() : nullptr, 12, p_slice->getVerticesDirtyRanges());
      source.m_positions = TRUE;
      break;
    case VertexAttributeFormatEnum::NORMAL:
      channel(p_slice->getNormals(), 12, p_slice->getNormalsDirtyRanges());
      break;
    case VertexAttributeFormatEnum::TANGENT:
      channel(p_slice->getTangents(), 12, p_slice->getTangentsDirtyRanges());
      break;
    case VertexAttributeFormatEnum::BITANGENT:
      channel(p_slice->getBitangents(), 12, p_slice->getBitangentsDirtyRanges());
      break;
    case VertexAttributeFormatEnum::COLOR1:
    case VertexAttributeFormatEnum::COLOR2: {
      // The set number is the distance from the first format of the group, which needs the enum
      // values to be consecutive: COLOR2 gives 1, and TEXCOORD3 below gives 2 in the same way.
      const uint32_t set = static_cast<uint32_t>(p_format) - static_cast<uint32_t>(VertexAttributeFormatEnum::COLOR1);
      channel(p_slice->getColors(set), 16, p_slice->getColorsDirtyRanges(set));
      break;
    }
    case VertexAttributeFormatEnum::TEXCOORD1:
    case VertexAttributeFormatEnum::TEXCOORD2:
    case VertexAttributeFormatEnum::TEXCOORD3:
    case VertexAttributeFormatEnum::TEXCOORD4: {
      const uint32_t set =
          static_cast<uint32_t>(p_format) - static_cast<uint32_t>(VertexAttributeFormatEnum::TEXCOORD1);
      channel(p_slice->getTexCoords(set), 16, p_slice->getTexCoordsDirtyRanges(set));
      break;
    }
    case VertexAttributeFormatEnum::BONE_WEIGHT:
      channel(p_slice->getBoneWeights(), 16, p_slice->getBoneWeightsDirtyRanges());
      break;
    case VertexAttributeFormatEnum::BONE_INDEX:
      channel(p_slice->getBoneIndices(), 16, p_slice->getBoneIndicesDirtyRanges());
      break;
    case VertexAttributeFormatEnum::BONE_TOTAL:
      channel(p_slice->getBoneTotals(), 4, p_slice->getBoneTotalsDirtyRanges());
      break;
    default:
      source.m_supported = FALSE;
      break;
  }
  return source;
}

// One element a vertex into the interleaved array, the size known to the compiler.
template <uint32_t BYTES>
void scatter(uint8_t* p_out, uint64_t p_stride, const uint8_t* p_in, uint64_t p_count) {
  // The input is packed and the output strided. With 12 bytes and a stride of 40, vertex 2 is read
  // at byte 24 and written at byte 80.
  for (uint64_t i = 0; i < p_count; ++i) {
    std::memcpy(p_out + i * p_stride, p_in + i * BYTES, BYTES);
  }
}

// Copies only when the size known at run time equals the template's. The caller tries 4, 12 and 16
// in turn, and at most one of them does the work.
template <uint32_t BYTES>
void scatter(uint8_t* p_out, uint64_t p_stride, const uint8_t* p_in, uint64_t p_count, uint32_t p_bytes) {
  if (p_bytes == BYTES) {
    scatter<BYTES>(p_out, p_stride, p_in, p_count);
  }
}

// Null at any missing step: no attribute, no material, another class of object or no layout.
// update takes a null layout as nothing to build, not as a failure.
const IVertexAttributesLayout* layoutOf(IMeshGraphicsAttribute* p_attribute) {
  if (p_attribute == nullptr) {
    return nullptr;
  }
  IObject* object = p_attribute->getMaterial().getObject();
  if (object == nullptr || !object->findClassGUID(ZOR_MATERIAL_CLASS_GUID)) {
    return nullptr;
  }
  const IMaterial* material = dynamic_cast<const IMaterial*>(object);
  return material != nullptr ? material->getVertexAttributesLayout() : nullptr;
}

// Called once the device buffers match the slice. After a failure it must not run, because the
// ranges and flags are what makes the next attempt send the data again.
void clearChanges(IMeshSlice3D<float>* p_slice) {
  p_slice->clearVerticesDirtyRanges();
  p_slice->clearNormalsDirtyRanges();
  p_slice->clearTangentsDirtyRanges();
  p_slice->clearBitangentsDirtyRanges();
  for (uint32_t set = 0; set < IMeshSlice3D<float>::COLOR_SETS; ++set) {
    p_slice->clearColorsDirtyRanges(set);
  }
  p_slice->clearFogCoordsDirtyRanges();
  for (uint32_t set = 0; set < IMeshSlice3D<float>::TEX_COORD_SETS; ++set) {
    p_slice->clearTexCoordsDirtyRanges(set);
  }
  p_slice->clearBoneWeightsDirtyRanges();
  p_slice->clearBoneIndicesDirtyRanges();
  p_slice->clearBoneTotalsDirtyRanges();
  p_slice->setVertexBufferDirty(FALSE);
  p_slice->setIndexBufferDirty(FALSE);
}

}  // namespace

// The four arrays are working space shared by all slices in turn. They only grow, so that going
// from a large slice to a small one and back need not allocate again.
MeshVertexBuffers::MeshVertexBuffers() {
  m_attributes.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  m_vertices.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  m_ranges.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  m_indices.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
}

// Gives back the references that the map still holds.
MeshVertexBuffers::~MeshVertexBuffers() { clear(); }

// FALSE means that the slice must not be drawn with what it has: a null argument, an index out of
// range, or a failed allocation or upload. The change marks are then left as they were.
bool_t MeshVertexBuffers::update(IGraphicsContext* p_context, const PolygonHull3D<float>& p_hull,
                                 IMeshSlice3D<float>* p_slice, IMeshGraphicsAttribute* p_attribute) {
  if (p_context == nullptr || p_slice == nullptr) {
    return FALSE;
  }
  const uint64_t vertexCount = p_slice->getVerticesCount();
  // Without vertices or without faces there is nothing to upload, and that counts as success.
  if (vertexCount == 0 || (p_slice->getTriangles().getSize() == 0 && p_slice->getQuads().getSize() == 0)) {
    return TRUE;
  }
  const IVertexAttributesLayout* layout = layoutOf(p_attribute);
  // The stride must not be 0 past this point, because uploadVertices divides by it.
  if (layout == nullptr || layout->getStride() == 0) {
    return TRUE;
  }
  // A missing buffer counts as dirty, so a slice whose buffers were dropped after a failure is
  // rebuilt even when its flags are clear.
  const bool_t needVertices = p_slice->isVertexBufferDirty() || p_slice->getDeviceVertexBuffer(FALSE) == nullptr;
  const bool_t needIndices = p_slice->isIndexBufferDirty() || p_slice->getDeviceIndexBuffer(FALSE) == nullptr;
  if (!needVertices && !needIndices) {
    // Both device buffers exist and neither is flagged, so the marks left over call for no upload.
    clearChanges(p_slice);
    return TRUE;
  }
  // The face corners here, unless they were checked against this vertex count and are not
  // flagged since; the hull point indices with the vertices.
  const KnownBuffer* known = knownBuffer(p_slice->getDeviceVertexBuffer(FALSE));
  // Example: the buffer was filled for 300 vertices and the slice still has 300 and clean indices,
  // so the faces need no walk. If the slice shrinks to 200, they are checked again, since a corner
  // naming vertex 250 was valid before and no longer is.
  const bool_t facesHold = !needIndices && known != nullptr && known->m_vertices == vertexCount;
  if (!facesHold && !checkIndices(p_hull, p_slice, FALSE)) {
    return FALSE;
  }
  if (needVertices && !uploadVertices(p_context, p_hull, p_slice, *layout, vertexCount)) {
    return FALSE;
  }
  // If this fails after the vertices went through, the marks of both remain, and the next update
  // does both again.
  if (needIndices && !uploadIndices(p_context, p_slice)) {
    return FALSE;
  }
  clearChanges(p_slice);
  return TRUE;
}

// With p_points set, checks the vertices' point indices against the hull; otherwise checks the
// corners of triangles and quads against the vertex count. The first index out of range is logged
// and gives FALSE.
bool_t MeshVertexBuffers::checkIndices(const PolygonHull3D<float>& p_hull, IMeshSlice3D<float>* p_slice,
                                       bool_t p_points) const {
  const uint64_t vertexCount = p_slice->getVerticesCount();
  // The highest index first, in loops the compiler can widen; the indices are walked one by one
  // only to name the first that is out of range.
  if (p_points) {
    const uint32_t* points = p_slice->getVertices();
    const uint64_t pointCount = p_hull.points.getSize();
    uint32_t highest = 0;
    for (uint64_t i = 0; points != nullptr && i < vertexCount; ++i) {
      highest = points[i] > highest ? points[i] : highest;
    }
    // Skipped when the highest index is in range. With 8 hull points and a highest index of 8, it
    // runs to find the vertex that names point 8. An empty hull fails at vertex 0, because even
    // index 0 is not below 0.
    for (uint64_t i = 0; points != nullptr && highest >= pointCount && i < vertexCount; ++i) {
      if (points[i] >= pointCount) {
        ZOR_LOG_WARN("Mesh slice 3D:%p vertex %llu names hull point %u, not below the hull's %llu points. Slice skipped",
                     static_cast<void*>(p_slice), static_cast<unsigned long long>(i), points[i],
                     static_cast<unsigned long long>(pointCount));
        return FALSE;
      }
    }
    return TRUE;
  }
  uint32_t highest = 0;
  const auto highestOf = [&](const auto& p_list) {
    for (size_t f = 0; f < p_list.getSize(); ++f) {
      for (uint32_t corner : p_list[f].m_indices.m_items) {
        highest = corner > highest ? corner : highest;
      }
    }
  };
  highestOf(p_slice->getTriangles());
  highestOf(p_slice->getQuads());
  // The highest corner of both lists is enough to accept them all; only a failure needs the second
  // walk.
  if (highest < vertexCount) {
    return TRUE;
  }
  const auto check = [&](const auto& p_list, const char* p_kind) {
    for (size_t f = 0; f < p_list.getSize(); ++f) {
      for (uint32_t corner : p_list[f].m_indices.m_items) {
        if (corner >= vertexCount) {
          ZOR_LOG_WARN("Mesh slice 3D:%p %s %llu names vertex %u, not below the slice's %llu vertices. Slice skipped",
                       static_cast<void*>(p_slice), p_kind, static_cast<unsigned long long>(f), corner,
                       static_cast<unsigned long long>(vertexCount));
          return false;
        }
      }
    }
    return true;
  };
  // Triangles come first, and a bad one stops the check before the quads, so one slice logs one
  // warning.
  return check(p_slice->getTriangles(), "triangle") && check(p_slice->getQuads(), "quad") ? TRUE : FALSE;
}

// Fills m_attributes from the layout, in key order when the keys are the standard ones. interleave
// and collectRanges both read this list, so it must be filled before either is called.
void MeshVertexBuffers::collectAttributes(const IVertexAttributesLayout& p_layout) {
  const SortedMap<uint32_t, VertexAttributeInfo>& attributes = p_layout.getVertexAttributesDescriptors();
  (void)m_attributes.resize(0);
  // The standard keys are looked up one by one: a walk of the map allocates its path.
  for (uint32_t key = 0; key <= static_cast<uint32_t>(VertexAttributeFormatEnum::BONE_TOTAL); ++key) {
    if (attributes.containsKey(key)) {
      m_attributes.pushBack(attributes.find(key));
    }
  }
  // Equal counts prove that the layout has standard keys only. If it has 5 entries and one of them
  // has a larger key, the loop finds 4, and the list is filled again by walking the map.
  if (m_attributes.getSize() == attributes.getSize()) {
    return;
  }
  (void)m_attributes.resize(0);
  for (auto it = attributes.beginConst(); it != attributes.endConst(); ++it) {
    m_attributes.pushBack(it->m_value);
  }
}

// Writes the vertices into m_vertices, which the caller must already have sized to p_stride times
// p_vertexCount bytes. An attribute that is unsupported, missing or too long is left as zeros;
// only a bad point index makes the call fail.
bool_t MeshVertexBuffers::interleave(const PolygonHull3D<float>& p_hull, IMeshSlice3D<float>* p_slice,
                                     uint64_t p_stride, uint64_t p_vertexCount) {
  // The attributes written, each as a source and an offset; the vertices' point indices are
  // checked in full before anything is copied.
  constexpr size_t MAX_WRITTEN = 13;
  // Thirteen is the number of formats that sourceOf supports: position, normal, tangent and
  // bitangent, two colour sets, four texture coordinate sets and three bone channels.
  AttributeSource written[MAX_WRITTEN];
  uint32_t offsets[MAX_WRITTEN];
  size_t count = 0;
  // End of the attributes so far, as long as they follow one another without a gap. Offsets 0, 12
  // and 24 with sizes 12, 12 and 16 take it through 12 and 24 to 40, equal to a stride of 40. Any
  // gap or skipped attribute sets it to stride + 1, and it stays there, because no attribute
  // starting at that offset passes the fit test.
  uint64_t tiled = 0;
  for (size_t a = 0; a < m_attributes.getSize(); ++a) {
    const VertexAttributeInfo& info = m_attributes[a];
    const AttributeSource source = sourceOf(info.format, p_hull, p_slice);
    if (!source.m_supported) {
      ZOR_LOG_WARN("Unsupported vertex attribute format:%d", static_cast<int>(info.format));
      tiled = p_stride + 1;
      continue;
    }
    if (source.m_data == nullptr) {
      tiled = p_stride + 1;
      continue;
    }
    // The sum is made in 64 bits so that a huge offset cannot wrap round. Example: 16 bytes at
    // offset 28 end at 44 and are refused for a stride of 40, since they would run into the next
    // vertex.
    if (uint64_t(info.offset) + source.m_bytes > p_stride) {
      ZOR_LOG_WARN("Vertex attribute format:%d at offset %u does not fit in the stride %llu. Left as zeros",
                   static_cast<int>(info.format), info.offset, static_cast<unsigned long long>(p_stride));
      tiled = p_stride + 1;
      continue;
    }
    tiled = info.offset == tiled ? tiled + source.m_bytes : p_stride + 1;
    if (count < MAX_WRITTEN) {
      written[count] = source;
      offsets[count] = info.offset;
      ++count;
    }
  }
  // The position copy below uses the point indices as offsets into the hull, so they must be known
  // to be in range before it starts.
  if (!checkIndices(p_hull, p_slice, TRUE)) {
    return FALSE;
  }
  uint8_t* out = m_vertices.getData();
  // Attributes that tile the vertex leave no byte to clear.
  if (tiled != p_stride) {
    // The array is reused from slice to slice, so bytes that no attribute writes would otherwise
    // carry another slice's data to the device.
    std::memset(out, 0, m_vertices.getSize());
  }
  // A block of vertices at a time, so that each attribute's pass finds the block's bytes in cache.
  constexpr uint64_t BLOCK = 256;
  const uint32_t* points = p_slice->getVertices();
  for (uint64_t begin = 0; begin < p_vertexCount; begin += BLOCK) {
    // The last block may be short: 600 vertices go as 256, 256 and 88.
    const uint64_t n = std::min(BLOCK, p_vertexCount - begin);
    for (size_t a = 0; a < count; ++a) {
      const AttributeSource& source = written[a];
      uint8_t* first = out + begin * p_stride + offsets[a];
      if (source.m_positions) {
        for (uint64_t i = 0; i < n; ++i) {
          // Positions are gathered through the point index: a vertex that names point 5 reads the
          // 12 bytes that start at byte 60 of the hull's points. Several vertices may name the
          // same point.
          std::memcpy(first + i * p_stride, source.m_data + uint64_t(points[begin + i]) * 12, 12);
        }
        continue;
      }
      const uint8_t* from = source.m_data + begin * source.m_bytes;
      // One of the three sizes matches the source, so each copy runs with a length fixed at
      // compile time.
      scatter<4>(first, p_stride, from, n, source.m_bytes);
      scatter<12>(first, p_stride, from, n, source.m_bytes);
      scatter<16>(first, p_stride, from, n, source.m_bytes);
    }
  }
  return TRUE;
}

// Turns the changed vertex ranges of the layout's attributes into byte ranges of the interleaved
// array, kept in m_ranges. The answer tells whether some range touched an existing vertex; FALSE
// means that the changes are unknown and everything has to be sent.
bool_t MeshVertexBuffers::collectRanges(IMeshSlice3D<float>* p_slice, uint64_t p_stride, uint64_t p_vertexCount) {
  // Only the ranges are wanted from sourceOf, and they come from the slice, so an empty hull can
  // stand in for the real one.
  static const PolygonHull3D<float> s_noHull;
  const uint64_t stride = p_stride;
  const uint64_t arrayBytes = m_vertices.getSize();
  bool_t seen = FALSE;
  (void)m_ranges.resize(0);
  for (size_t a = 0; a < m_attributes.getSize(); ++a) {
    const VertexAttributeInfo& info = m_attributes[a];
    const MeshDirtyRanges* ranges = sourceOf(info.format, s_noHull, p_slice).m_ranges;
    for (size_t r = 0; ranges != nullptr && r < ranges->getSize(); ++r) {
      const uint64_t first = (*ranges)[r].m_first;
      uint64_t count = (*ranges)[r].m_second;
      if (count == 0 || first >= p_vertexCount) {
        continue;
      }
      // Cut to the vertices that exist: first 90 with count 20 in a slice of 100 becomes count 10.
      count = std::min(count, p_vertexCount - first);
      // Example with stride 40 and 12 bytes at offset 12: vertices 10 to 14 start at byte 412 and
      // end at 14 * 40 + 12 + 12 = 584. Other attributes' bytes lie in between, which does no harm
      // because the whole array has been filled.
      const uint64_t start = first * stride + info.offset;
      // An attribute reaching past its vertex reaches no further than the array.
      const uint64_t end =
          std::min(arrayBytes, (first + count - 1) * stride + uint64_t(info.items) * info.size + info.offset);
      // Set before the empty case is dropped, so the answer can be TRUE with m_ranges empty;
      // uploadVertices tests for both.
      seen = TRUE;
      if (end <= start) {
        continue;
      }
      bool_t merged = FALSE;
      for (size_t k = 0; k < m_ranges.getSize() && !merged; ++k) {
        Pair<uint64_t, uint64_t>& recorded = m_ranges[k];
        // Ranges that merely touch are joined as well. If bytes 400 to 572 are recorded and 412 to
        // 584 arrive, the record becomes start 400, length 184. The new range joins the first
        // record it meets; records are not joined with one another, so some bytes may be sent
        // twice with the same content.
        if (recorded.m_first <= end && start <= recorded.m_first + recorded.m_second) {
          const uint64_t low = std::min(recorded.m_first, start);
          const uint64_t high = std::max(recorded.m_first + recorded.m_second, end);
          recorded = Pair<uint64_t, uint64_t>(low, high - low);
          merged = TRUE;
        }
      }
      if (!merged) {
        m_ranges.pushBack(Pair<uint64_t, uint64_t>(start, end - start));
      }
    }
  }
  return seen;
}

// Fills the working array in full even when only a few ranges are sent, because those ranges are
// cut out of it.
bool_t MeshVertexBuffers::uploadVertices(IGraphicsContext* p_context, const PolygonHull3D<float>& p_hull,
                                         IMeshSlice3D<float>* p_slice, const IVertexAttributesLayout& p_layout,
                                         uint64_t p_vertexCount) {
  const uint64_t bytes = p_vertexCount * p_layout.getStride();
  // Dividing back detects a product that wrapped round 64 bits, which could otherwise look small
  // enough to pass the limit.
  if (bytes / p_layout.getStride() != p_vertexCount || bytes > MAX_VERTEX_BYTES) {
    ZOR_LOG_WARN("Mesh slice 3D:%p needs %llu vertices of %u bytes, above the limit of %llu bytes. Slice skipped",
                 static_cast<void*>(p_slice), static_cast<unsigned long long>(p_vertexCount), p_layout.getStride(),
                 static_cast<unsigned long long>(MAX_VERTEX_BYTES));
    return FALSE;
  }
  if (!m_vertices.resize(bytes)) {
    ZOR_LOG_WARN("Unable to allocate %llu bytes of vertices for mesh slice 3D:%p",
                 static_cast<unsigned long long>(bytes), static_cast<void*>(p_slice));
    return FALSE;
  }
  collectAttributes(p_layout);
  if (!interleave(p_hull, p_slice, p_layout.getStride(), p_vertexCount)) {
    return FALSE;
  }
  IDeviceVertexBuffer* existing = p_slice->getDeviceVertexBuffer(FALSE);
  if (existing != nullptr) {
    const KnownBuffer* known = knownBuffer(existing);
    // A buffer is written in place only when its size is on record and large enough; one made
    // elsewhere has no record and is replaced.
    if (known != nullptr && known->m_bytes >= bytes) {
      // The real size of the buffer is kept, not the bytes used now. A buffer of 4000 bytes that
      // receives 3200 is still recorded as 4000, so a later growth to 3600 fits without a new one.
      const uint64_t room = known->m_bytes;
      // Partial sending needs known ranges. With none, the whole array goes to the start of the
      // buffer.
      const bool_t sent = collectRanges(p_slice, p_layout.getStride(), p_vertexCount) && m_ranges.getSize() != 0
                              ? uploadChangedRanges(p_context, existing, p_slice->getVertexBufferUpdateMode())
                              : p_context->updateDeviceVertexBufferSubData(existing, 0, static_cast<size_t>(bytes),
                                                                           m_vertices.getData());
      // Recorded only after success, because update relies on the vertex count to skip the check
      // of the faces.
      if (sent) {
        rememberVertexBuffer(existing, room, p_vertexCount);
      }
      return sent;
    }
  }
  // None yet, or one too small (or of unknown size) for the bytes: a new one, never a write past
  // the end of the old.
  IDeviceVertexBuffer* created = p_context->createDeviceVertexBuffer(p_layout.getVertexAttributesDescriptors(),
                                                                     static_cast<size_t>(bytes), m_vertices.getData());
  if (created == nullptr) {
    return FALSE;
  }
  // The old buffer leaves the map before the slice is given the new one. With no old buffer this
  // does nothing.
  forgetVertexBuffer(existing);
  p_slice->setDeviceVertexBuffer(created);
  rememberVertexBuffer(created, bytes, p_vertexCount);
  // Ends the reference from creation; the map has taken its own in rememberVertexBuffer.
  created->release();
  return TRUE;
}

// Mode 1 sends one span from the lowest to the highest changed byte: ranges of 184 bytes at 400
// and 40 bytes at 2000 become a single call of 1640 bytes at 400. Other modes make two calls with
// 224 bytes in all.
bool_t MeshVertexBuffers::uploadChangedRanges(IGraphicsContext* p_context, IDeviceVertexBuffer* p_buffer,
                                              uint32_t p_mode) {
  uint8_t* data = m_vertices.getData();
  if (p_mode == 1 && m_ranges.getSize() >= 2) {
    uint64_t low = m_ranges[0].m_first;
    uint64_t high = m_ranges[0].m_first + m_ranges[0].m_second;
    for (size_t k = 1; k < m_ranges.getSize(); ++k) {
      low = std::min(low, m_ranges[k].m_first);
      high = std::max(high, m_ranges[k].m_first + m_ranges[k].m_second);
    }
    return p_context->updateDeviceVertexBufferSubData(p_buffer, static_cast<size_t>(low),
                                                      static_cast<size_t>(high - low), data + low);
  }
  for (size_t k = 0; k < m_ranges.getSize(); ++k) {
    if (!p_context->updateDeviceVertexBufferSubData(p_buffer, static_cast<size_t>(m_ranges[k].m_first),
                                                    static_cast<size_t>(m_ranges[k].m_second),
                                                    data + m_ranges[k].m_first)) {
      // Earlier ranges may already be in the buffer. The failure reaches update, which keeps the
      // change marks.
      return FALSE;
    }
  }
  return TRUE;
}

// Rebuilds the whole index list, triangles first and quads after them; there is no partial update
// for indices. The corners must have passed checkIndices.
bool_t MeshVertexBuffers::uploadIndices(IGraphicsContext* p_context, IMeshSlice3D<float>* p_slice) {
  const Array<MeshTriangle3D<float>>& triangles = p_slice->getTriangles();
  const Array<MeshQuad3D<float>>& quads = p_slice->getQuads();
  // A quad becomes two triangles, so 2 triangles and 3 quads make 6 + 18 = 24 indices, or 96
  // bytes. The sum is made in 64 bits.
  const uint64_t entries = 3 * uint64_t(triangles.getSize()) + 6 * uint64_t(quads.getSize());
  if (!m_indices.resize(entries)) {
    ZOR_LOG_WARN("Unable to allocate %llu indices for mesh slice 3D:%p", static_cast<unsigned long long>(entries),
                 static_cast<void*>(p_slice));
    return FALSE;
  }
  uint32_t* out = m_indices.getData();
  for (size_t t = 0; t < triangles.getSize(); ++t) {
    const uint32_t* corner = triangles[t].m_indices.m_items;
    *out++ = corner[0];
    *out++ = corner[1];
    *out++ = corner[2];
  }
  for (size_t q = 0; q < quads.getSize(); ++q) {
    // Corners 0, 1, 2, 3 become the triangles 0 1 2 and 2 3 0, which share the diagonal from 0 to
    // 2 and run round the quad in the same direction.
    const uint32_t* corner = quads[q].m_indices.m_items;
    *out++ = corner[0];
    *out++ = corner[1];
    *out++ = corner[2];
    *out++ = corner[2];
    *out++ = corner[3];
    *out++ = corner[0];
  }
  const size_t bytes = static_cast<size_t>(entries) * sizeof(uint32_t);
  IDeviceIndexBuffer* existing = p_slice->getDeviceIndexBuffer(FALSE);
  // Reused only when the count is exactly equal. The draw takes its number of indices from the
  // buffer, so a larger one would draw leftover faces.
  if (existing != nullptr && existing->getIndexType() == VariableTypeEnum::ZOR_VARIABLE_UINT32 &&
      existing->getIndexCount() == entries) {
    return p_context->updateDeviceIndexBufferSubData(existing, 0, bytes, m_indices.getData());
  }
  IDeviceIndexBuffer* created =
      p_context->createDeviceIndexBuffer(VariableTypeEnum::ZOR_VARIABLE_UINT32, bytes, m_indices.getData());
  if (created == nullptr) {
    return FALSE;
  }
  p_slice->setDeviceIndexBuffer(created);
  created->release();
  return TRUE;
}

// The pointer leads into the map and holds only until the map changes, so callers copy what they
// need before remembering or forgetting a buffer. Null means that the buffer is not on record.
const MeshVertexBuffers::KnownBuffer* MeshVertexBuffers::knownBuffer(IDeviceVertexBuffer* p_buffer) const {
  if (p_buffer == nullptr) {
    return nullptr;
  }
  HashMap<IDeviceVertexBuffer*, KnownBuffer>::const_iterator it = m_vertexBufferSizes.findConst(p_buffer);
  return it != m_vertexBufferSizes.endConst() ? &it->m_second : nullptr;
}

// One reference is taken for a new entry and none when an entry is overwritten, so each entry
// stands for exactly one. Holding it also keeps the address, which is the key, from being reused
// by another buffer that would inherit the old size.
void MeshVertexBuffers::rememberVertexBuffer(IDeviceVertexBuffer* p_buffer, uint64_t p_bytes, uint64_t p_vertices) {
  KnownBuffer known;
  known.m_bytes = p_bytes;
  known.m_vertices = p_vertices;
  HashMap<IDeviceVertexBuffer*, KnownBuffer>::iterator it = m_vertexBufferSizes.find(p_buffer);
  if (it != m_vertexBufferSizes.end()) {
    it->m_second = known;
    return;
  }
  // If the entry cannot be added, no reference is taken; the buffer is then unknown, and the next
  // vertex upload replaces it.
  if (m_vertexBufferSizes.pushBack(p_buffer, known, nullptr)) {
    p_buffer->addRef();
  }
}

// Releases only when an entry was really removed, so a buffer that was never recorded keeps its
// count.
void MeshVertexBuffers::forgetVertexBuffer(IDeviceVertexBuffer* p_buffer) {
  if (p_buffer != nullptr && m_vertexBufferSizes.remove(p_buffer)) {
    p_buffer->release();
  }
}

// Lets go of the buffers that nobody else holds, such as those of slices that are gone. Called at
// the end of an iteration, not during a walk over the slices.
void MeshVertexBuffers::prune() {
  // Removing may move the entries, so the walk starts again after each removal; the map is small.
  HashMap<IDeviceVertexBuffer*, KnownBuffer>::iterator it = m_vertexBufferSizes.begin();
  while (it != m_vertexBufferSizes.end()) {
    IDeviceVertexBuffer* buffer = it->m_first;
    // A counter of 0 is one holder: this builder.
    if (buffer->getRefCount() != 0) {
      ++it;
      continue;
    }
    (void)m_vertexBufferSizes.remove(buffer);
    // Released after its entry is gone, so that the map never holds the address of a destroyed
    // buffer.
    buffer->release();
    it = m_vertexBufferSizes.begin();
  }
}

// Gives back one reference for each entry and then empties the map, so a second call, as from the
// destructor after the level's release, finds nothing to release.
void MeshVertexBuffers::clear() {
  for (HashMap<IDeviceVertexBuffer*, KnownBuffer>::iterator it = m_vertexBufferSizes.begin();
       it != m_vertexBufferSizes.end(); ++it) {
    it->m_first->release();
  }
  m_vertexBufferSizes.clear();
}

}  // namespace zor
