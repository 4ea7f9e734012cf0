// MeshSlice3D<T>: the drawable part of a mesh element. Its vertices name points of the element's
// polygon hull; its triangles and quads join them; its channels (one table, mesh_slice_channels.h)
// hold one element a vertex, four for bone weights and indices, while enabled and none while
// disabled. Beside that it keeps what the 3D graphics engine draws it with and never stores: the
// device buffers, the flags that ask for their rebuild, the update mode and the lists of changed
// ranges. A read slice is refused (cleared, FALSE) unless every enabled channel holds exactly its
// elements for the stored vertices and every face corner names one of them, so the engine and
// the normal and bone passes never index past an array that came from a file.
#pragma once

#include <cstdint>
#include <memory>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/i_device_index_buffer.h"
#include "zor_common/graphics/device/i_device_vertex_buffer.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/project/mesh_faces.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/shape3d/polygon_hull3d.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/mesh/mesh_slice_channels.h"

// One polygon corner of a slice in the normal pass: sorted by hull point, so that the corners at
// one point are handled together.
struct VertexPolygonIndex {
  // The hull point the corner's vertex names, copied from m_vertices; the key of the sort.
  uint32_t pointIndex;
  // Place of the vertex in the slice, and so where the computed normal is written.
  uint32_t vertexIndex;
  // Index into the hull's triangles or quads, which may lie past their end; the normal pass tests
  // it before use.
  uint32_t polygonIndex;
  // Chooses between the hull's two face lists: triangle 3 and quad 3 carry the same polygonIndex.
  bool isTriangle;
};

namespace zor {

// The state of one slice. There is no separate flag for an enabled channel: its array length says
// it all, so code that resizes or clears a channel also switches it. Every function that treats
// channels alike goes through visit, which maps a channel number to its array.
template <typename T>
struct MeshSlice3DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("MeshSlice3D", ZOR_MESH_SLICE_3D_CLASS_GUID, T)

  // The stored scalar last, after the arrays; the engine's state is copied or set, never stored.
#define ZOR_MESH_SLICE_3D_FIELDS(p_row)                                                                       \
  p_row(UInt32, m_graphicsAttributeID, "graphicsAttributeID", ELEMENT, 0u,                                     \
        GET_SET(getGraphicsAttributeID, setGraphicsAttributeID))                                               \
  p_row(Local<uint32_t>, m_bufferUpdateMode, "", ELEMENT, 1u,                                                  \
        GET_SET(getVertexBufferUpdateMode, setVertexBufferUpdateMode))                                         \
  p_row(Local<bool_t>, m_vertexBufferDirty, "", ELEMENT, TRUE, GET(isVertexBufferDirty))                       \
  p_row(Local<bool_t>, m_indexBufferDirty, "", ELEMENT, TRUE, GET(isIndexBufferDirty))
  ZOR_RECORD_FIELDS(MeshSlice3DLevel, ZOR_MESH_SLICE_3D_FIELDS)
#undef ZOR_MESH_SLICE_3D_FIELDS

  MeshSlice3DLevel() = default;
  // Copies go through copy_This, which leaves out the device buffers and range lists that a member
  // by member copy would involve.
  MeshSlice3DLevel(const MeshSlice3DLevel&) = delete;
  MeshSlice3DLevel& operator=(const MeshSlice3DLevel&) = delete;

  // p_do(array) for the array of channel p_channel (MeshSliceChannelEnum).
  template <typename Self, typename F>
  static void visit(Self& p_self, uint32_t p_channel, F&& p_do) {
    // The tests climb through the channel numbers, so the enum has to keep this order: normals,
    // tangents and bitangents, colors, fog, texture coordinates, then the bone channels. The
    // arrays differ in element type, so p_do has to accept all of them, as a generic lambda does.
    if (p_channel < MESH_COLORS) {
      p_do(p_channel == MESH_NORMALS ? p_self.m_normals
                                     : (p_channel == MESH_TANGENTS ? p_self.m_tangents : p_self.m_bitangents));
    } else if (p_channel < MESH_FOG_COORDS) {
      // Sets of one kind have consecutive channel numbers: MESH_COLORS + 1 visits m_colors[1].
      p_do(p_self.m_colors[p_channel - MESH_COLORS]);
    } else if (p_channel == MESH_FOG_COORDS) {
      p_do(p_self.m_fogCoords);
    } else if (p_channel < MESH_BONE_WEIGHTS) {
      p_do(p_self.m_texCoords[p_channel - MESH_TEX_COORDS]);
    } else if (p_channel == MESH_BONE_WEIGHTS) {
      p_do(p_self.m_boneWeights);
    } else if (p_channel == MESH_BONE_INDICES) {
      p_do(p_self.m_boneIndices);
    } else {
      // The last branch has no test of its own, so callers must pass a number below
      // MESH_CHANNEL_COUNT; a larger one would land here.
      p_do(p_self.m_boneTotals);
    }
  }
  // Counts elements, not vertices: bone weights of 5 vertices give 20. 0 means disabled.
  size_t channelLength(uint32_t p_channel) const {
    size_t length = 0;
    visit(*this, p_channel, [&](const auto& p_array) { length = p_array.getSize(); });
    return length;
  }
  // New elements are zero: a channel is saved and uploaded as it is, filled or not.
  template <typename E>
  static void resizeZeroed(Array<E>& p_array, size_t p_size) {
    // Taken before the resize, so only added elements are zeroed and the old ones keep their
    // values. When the array shrinks the loop does not execute.
    const size_t old = p_array.getSize();
    if (!p_array.resize(p_size)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "resize(p_size)");
    }
    for (size_t i = old; i < p_size; ++i) {
      p_array[i] = E();
    }
  }
  // Turns a vertex count into an element count, so 5 vertices give 20 bone weights but 5 bone
  // totals. A count of 0 leaves the channel disabled.
  void resizeChannel(uint32_t p_channel, uint64_t p_vertices) {
    const size_t size = static_cast<size_t>(p_vertices * MeshSliceChannels::channel(p_channel).m_perVertex);
    visit(*this, p_channel, [&](auto& p_array) { resizeZeroed(p_array, size); });
  }
  void clearChannel(uint32_t p_channel) {
    visit(*this, p_channel, [](auto& p_array) { p_array.clear(); });
  }

  // Brings the fields of the table to their defaults, with both buffer flags TRUE so that a new
  // slice gets its buffers built. The vertex, face and channel arrays are not touched, so a slice
  // in use needs release_This first.
  void init_This() {
    RecordFieldTable::init(*this);
    for (std::unique_ptr<MeshDirtyRanges>& ranges : m_ranges) {
      ranges.reset();
    }
  }
  // The buffers are given back; the arrays' and the range lists' storage freed.
  void release_This() {
    // Only arrays, buffers and range lists go; the attribute number, update mode and dirty flags
    // stay until init_This sets them.
    m_vertices.clear();
    m_triangles.clear();
    m_quads.clear();
    for (uint32_t channel = 0; channel < MESH_CHANNEL_COUNT; ++channel) {
      clearChannel(channel);
    }
    m_deviceVertexBuffer.reset();
    m_deviceIndexBuffer.reset();
    for (std::unique_ptr<MeshDirtyRanges>& ranges : m_ranges) {
      ranges.reset();
    }
  }
  // A deep copy of what is stored and the update mode; the copy's buffers are to be built, so both
  // are flagged, and it holds neither buffers nor range lists of the source.
  void copy_This(const MeshSlice3DLevel& p_src) {
    m_vertices.copy(&p_src.m_vertices);
    m_triangles.copy(&p_src.m_triangles);
    m_quads.copy(&p_src.m_quads);
    for (uint32_t channel = 0; channel < MESH_CHANNEL_COUNT; ++channel) {
      // Both visits get the same channel, so at run time the two arrays have the same type. The
      // compiler still builds every pairing, such as normals with bone indices, and the type test
      // removes those that could not be copied.
      visit(*this, channel, [&](auto& p_array) {
        visit(p_src, channel, [&](const auto& p_source) {
          if constexpr (std::is_same_v<std::decay_t<decltype(p_array)>, std::decay_t<decltype(p_source)>>) {
            p_array.copy(&p_source);
          }
        });
      });
    }
    m_graphicsAttributeID = p_src.m_graphicsAttributeID;
    m_bufferUpdateMode = p_src.m_bufferUpdateMode;
    m_vertexBufferDirty = TRUE;
    m_indexBufferDirty = TRUE;
  }
  // The keys in their order, then the checks; a refused slice keeps nothing it read.
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    // The chain stops at the first key that fails, so nothing after it is read. The sequence of
    // vertices, triangles, quads, channels and scalars is the one writeSerialized_This produces,
    // and the two must change together.
    bool_t read = MeshSliceChannels::read(p_deserializer, MeshSliceChannels::verticesKey(), m_vertices) &&
                  MeshSliceChannels::read(p_deserializer, MeshSliceChannels::trianglesKey(), m_triangles) &&
                  MeshSliceChannels::read(p_deserializer, MeshSliceChannels::quadsKey(), m_quads);
    for (uint32_t channel = 0; read && channel < MESH_CHANNEL_COUNT; ++channel) {
      visit(*this, channel, [&](auto& p_array) {
        read = MeshSliceChannels::read(p_deserializer, MeshSliceChannels::key(channel), p_array);
      });
    }
    // The check comes last because it compares the vertices with the channels and faces, which all
    // have to be read by then.
    read = read && RecordFieldTable::read(*this, p_deserializer) && isConsistent();
    if (!read) {
      // Both calls are needed: the first empties the arrays, the second returns the scalars to
      // their defaults, and a failure may come after either kind was read.
      release_This();
      init_This();
    }
    return read;
  }
  // The vertex limit is tested first, before the count is used to judge channel lengths and face
  // corners. Nothing is changed here; clearing a refused slice is left to readSerialized_This.
  bool_t isConsistent() const {
    const uint64_t vertices = m_vertices.getSize();
    if (vertices > ZOR_MAX_MESH_SLICE_VERTICES) {
      ZOR_LOG_WARN("Stored %s hold %llu vertices, more than %u. Invalid format",
                   MeshSliceChannels::verticesKey().getData(), static_cast<unsigned long long>(vertices),
                   ZOR_MAX_MESH_SLICE_VERTICES);
      return FALSE;
    }
    for (uint32_t channel = 0; channel < MESH_CHANNEL_COUNT; ++channel) {
      if (!MeshSliceChannels::checkChannelLength(channel, channelLength(channel), vertices)) {
        return FALSE;
      }
    }
    return MeshSliceChannels::checkCorners(MeshSliceChannels::trianglesKey(), m_triangles, vertices) &&
           MeshSliceChannels::checkCorners(MeshSliceChannels::quadsKey(), m_quads, vertices);
  }
  // Every key in every value pass but a text format's attribute pass, empty arrays included.
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    // Having nothing to write in this pass is a success, so TRUE lets the caller go on.
    if (!p_structurePass && p_attributePass && !p_serializer->isBinary()) {
      return TRUE;
    }
    // Picks the line layout from the kind of data and its length. Faces bypass it and pass 1
    // directly.
    const auto hint = [](MeshSliceLayoutEnum p_layout, size_t p_count) {
      return MeshSliceChannels::valuesPerLine(p_layout, p_count);
    };
    bool_t written =
        MeshSliceChannels::write(p_serializer, MeshSliceChannels::verticesKey(), m_vertices,
                                 hint(MeshSliceLayoutEnum::UP_TO_32_A_LINE, m_vertices.getSize()), p_structurePass,
                                 p_flag) &&
        MeshSliceChannels::write(p_serializer, MeshSliceChannels::trianglesKey(), m_triangles, 1, p_structurePass,
                                 p_flag) &&
        MeshSliceChannels::write(p_serializer, MeshSliceChannels::quadsKey(), m_quads, 1, p_structurePass, p_flag);
    // Disabled channels are written as well, as empty arrays, so a reader meets the same sequence
    // of keys for each slice. The first failure ends the loop and also skips the scalars below.
    for (uint32_t channel = 0; written && channel < MESH_CHANNEL_COUNT; ++channel) {
      visit(*this, channel, [&](const auto& p_array) {
        written = MeshSliceChannels::write(p_serializer, MeshSliceChannels::key(channel), p_array,
                                           hint(MeshSliceChannels::channel(channel).m_layout, p_array.getSize()),
                                           p_structurePass, p_flag);
      });
    }
    return written && RecordFieldTable::write(*this, p_serializer, FALSE, p_structurePass, p_flag);
  }

  // Corners are places in m_vertices, not hull points; the polygon index kept beside them is the
  // link to the hull's own triangle.
  Array<MeshTriangle3D<T>> m_triangles;
  Array<MeshQuad3D<T>> m_quads;
  // One hull point for each vertex. Several vertices may name the same point, for instance to give
  // it a different normal on each face. Its length is the vertex count that every enabled channel
  // has to match.
  Array<uint32_t> m_vertices;
  Array<Vector3<T>> m_normals;
  Array<Vector3<T>> m_tangents;
  Array<Vector3<T>> m_bitangents;
  // Each set is enabled on its own, so set 1 may hold colors while set 0 is empty.
  Array<Vector4<T>> m_colors[IMeshSlice3D<T>::COLOR_SETS];
  Array<T> m_fogCoords;
  Array<Vector4<T>> m_texCoords[IMeshSlice3D<T>::TEX_COORD_SETS];
  // Vertex v owns entries 4v to 4v + 3, and the same places in m_boneIndices name the bones these
  // weights belong to.
  Array<T> m_boneWeights;
  // Matrix indices handed out during the mesh element's bone pass, not positions in its list of
  // bindings.
  Array<uint32_t> m_boneIndices;
  // How many of a vertex's four entries are in use, 0 to 4 when filled by the mesh element; the
  // remaining ones hold zeros.
  Array<uint32_t> m_boneTotals;
  // Both device buffers are counted references that stay null until set, and the same buffer may
  // be held elsewhere too.
  RefPtr<IDeviceVertexBuffer> m_deviceVertexBuffer;
  RefPtr<IDeviceIndexBuffer> m_deviceIndexBuffer;
  // Null until first asked for: the vertex list's, then one a channel.
  std::unique_ptr<MeshDirtyRanges> m_ranges[MESH_RANGE_LIST_COUNT];
};

// The pointers returned by the channel getters lead straight into the level's arrays. A change of
// the vertex count or a switch of the channel may move or free that storage, so they have to be
// fetched again afterwards.
template <typename T>
class MeshSlice3D final
    : public WrapperLevelT<MeshSlice3D<T>, WObjectT<IMeshSlice3D<T>, IObject>, MeshSlice3DLevel<T>> {
  typedef WrapperLevelT<MeshSlice3D<T>, WObjectT<IMeshSlice3D<T>, IObject>, MeshSlice3DLevel<T>> Helper;
  typedef MeshSlice3DLevel<T> Level;

 public:
  // Both buffer flags, and for FALSE every range list that exists emptied, then the object's flag.
  void setDirty(bool_t p_dirty) override;

  const Array<MeshTriangle3D<T>>& getTriangles() const override { return this->getLevel().m_triangles; }
  // Handing out a changeable array raises no dirty flag; whoever edits through it has to mark the
  // buffers. The same goes for the other mutable getters of vertex and channel data.
  Array<MeshTriangle3D<T>>& getMutableTriangles() override { return this->getLevel().m_triangles; }
  // The caller keeps its own array, as the faces are copied. Corners are not checked here, so they
  // have to name existing vertices before the slice is used.
  void setTriangles(const Array<MeshTriangle3D<T>>& p_faces) override { this->getLevel().m_triangles.copy(&p_faces); }
  const Array<MeshQuad3D<T>>& getQuads() const override { return this->getLevel().m_quads; }
  Array<MeshQuad3D<T>>& getMutableQuads() override { return this->getLevel().m_quads; }
  void setQuads(const Array<MeshQuad3D<T>>& p_faces) override { this->getLevel().m_quads.copy(&p_faces); }
  const uint32_t* getVertices() const override { return dataOf(this->getLevel().m_vertices); }
  uint32_t* getMutableVertices() override { return dataOf(this->getLevel().m_vertices); }
  uint64_t getVerticesCount() const override { return this->getLevel().m_vertices.getSize(); }
  // Enabled channels follow the new count, so this may replace the storage behind every vertex and
  // channel pointer handed out before.
  void setVerticesCount(uint32_t p_count) override;

  // Null while normals are disabled, so a null test serves as the test for an enabled channel,
  // here and in the getters below.
  const Vector3<T>* getNormals() const override { return dataOf(this->getLevel().m_normals); }
  Vector3<T>* getMutableNormals() override { return dataOf(this->getLevel().m_normals); }
  const Vector3<T>* getTangents() const override { return dataOf(this->getLevel().m_tangents); }
  Vector3<T>* getMutableTangents() override { return dataOf(this->getLevel().m_tangents); }
  const Vector3<T>* getBitangents() const override { return dataOf(this->getLevel().m_bitangents); }
  Vector3<T>* getMutableBitangents() override { return dataOf(this->getLevel().m_bitangents); }
  // Null has two causes that look alike to the caller: a set number that is too high and a set
  // that is disabled.
  const Vector4<T>* getColors(uint32_t p_index) const override {
    return p_index < IMeshSlice3D<T>::COLOR_SETS ? dataOf(this->getLevel().m_colors[p_index]) : nullptr;
  }
  Vector4<T>* getMutableColors(uint32_t p_index) override {
    return p_index < IMeshSlice3D<T>::COLOR_SETS ? dataOf(this->getLevel().m_colors[p_index]) : nullptr;
  }
  const T* getFogCoords() const override { return dataOf(this->getLevel().m_fogCoords); }
  T* getMutableFogCoords() override { return dataOf(this->getLevel().m_fogCoords); }
  const Vector4<T>* getTexCoords(uint32_t p_index) const override {
    return p_index < IMeshSlice3D<T>::TEX_COORD_SETS ? dataOf(this->getLevel().m_texCoords[p_index]) : nullptr;
  }
  Vector4<T>* getMutableTexCoords(uint32_t p_index) override {
    return p_index < IMeshSlice3D<T>::TEX_COORD_SETS ? dataOf(this->getLevel().m_texCoords[p_index]) : nullptr;
  }
  // Four values a vertex, so the array behind the pointer is 4 * getVerticesCount() long when
  // bones are enabled.
  const T* getBoneWeights() const override { return dataOf(this->getLevel().m_boneWeights); }
  T* getMutableBoneWeights() override { return dataOf(this->getLevel().m_boneWeights); }
  const uint32_t* getBoneIndices() const override { return dataOf(this->getLevel().m_boneIndices); }
  uint32_t* getMutableBoneIndices() override { return dataOf(this->getLevel().m_boneIndices); }
  const uint32_t* getBoneTotals() const override { return dataOf(this->getLevel().m_boneTotals); }
  uint32_t* getMutableBoneTotals() override { return dataOf(this->getLevel().m_boneTotals); }

  // With p_addReference the caller owns one reference and must release it; otherwise the buffer is
  // only borrowed from the slice.
  IDeviceVertexBuffer* getDeviceVertexBuffer(bool_t p_addReference) const override {
    return handOut(this->getLevel().m_deviceVertexBuffer, p_addReference);
  }
  // The new buffer is taken before the held one is given back, so passing the held one keeps it.
  void setDeviceVertexBuffer(IDeviceVertexBuffer* p_buffer) override {
    this->getLevel().m_deviceVertexBuffer = RefPtr<IDeviceVertexBuffer>::share(p_buffer);
  }
  IDeviceIndexBuffer* getDeviceIndexBuffer(bool_t p_addReference) const override {
    return handOut(this->getLevel().m_deviceIndexBuffer, p_addReference);
  }
  void setDeviceIndexBuffer(IDeviceIndexBuffer* p_buffer) override {
    this->getLevel().m_deviceIndexBuffer = RefPtr<IDeviceIndexBuffer>::share(p_buffer);
  }
  // The flag is stored first, as syncObjectDirty works from the stored pair. Clearing it leaves
  // the range lists alone, unlike setDirty(FALSE).
  void setVertexBufferDirty(bool_t p_dirty) override {
    this->getLevel().m_vertexBufferDirty = p_dirty;
    syncObjectDirty();
  }
  void setIndexBufferDirty(bool_t p_dirty) override {
    this->getLevel().m_indexBufferDirty = p_dirty;
    syncObjectDirty();
  }

// The plain getter returns null until the mutable one has created the list, so asking whether
// there are changes allocates nothing.
#define ZOR_MESH_SLICE_3D_RANGES(p_name, p_list)                                                              \
  MeshDirtyRanges* get##p_name##DirtyRanges() const override { return this->getLevel().m_ranges[p_list].get(); } \
  MeshDirtyRanges* getMutable##p_name##DirtyRanges() override { return mutableRanges(p_list); }               \
  void clear##p_name##DirtyRanges() override { clearRanges(p_list); }
// p_index is tested before it is added to p_first. The lists of all channels share one array, so a
// color set one too high would otherwise reach the list of the fog coordinates. Clearing such a
// set does nothing.
#define ZOR_MESH_SLICE_3D_SET_RANGES(p_name, p_first, p_sets)                                                 \
  MeshDirtyRanges* get##p_name##DirtyRanges(uint32_t p_index) const override {                                 \
    return p_index < p_sets ? this->getLevel().m_ranges[p_first + p_index].get() : nullptr;                    \
  }                                                                                                            \
  MeshDirtyRanges* getMutable##p_name##DirtyRanges(uint32_t p_index) override {                               \
    return p_index < p_sets ? mutableRanges(p_first + p_index) : nullptr;                                     \
  }                                                                                                            \
  void clear##p_name##DirtyRanges(uint32_t p_index) override {                                                 \
    if (p_index < p_sets) {                                                                                    \
      clearRanges(p_first + p_index);                                                                          \
    }                                                                                                          \
  }
  // The vertex list comes first in m_ranges, which shifts the channels by one: channel c has list
  // 1 + c.
  ZOR_MESH_SLICE_3D_RANGES(Vertices, MESH_RANGES_VERTICES)
  ZOR_MESH_SLICE_3D_RANGES(Normals, 1 + MESH_NORMALS)
  ZOR_MESH_SLICE_3D_RANGES(Tangents, 1 + MESH_TANGENTS)
  ZOR_MESH_SLICE_3D_RANGES(Bitangents, 1 + MESH_BITANGENTS)
  ZOR_MESH_SLICE_3D_SET_RANGES(Colors, 1 + MESH_COLORS, IMeshSlice3D<T>::COLOR_SETS)
  ZOR_MESH_SLICE_3D_RANGES(FogCoords, 1 + MESH_FOG_COORDS)
  ZOR_MESH_SLICE_3D_SET_RANGES(TexCoords, 1 + MESH_TEX_COORDS, IMeshSlice3D<T>::TEX_COORD_SETS)
  ZOR_MESH_SLICE_3D_RANGES(BoneWeights, 1 + MESH_BONE_WEIGHTS)
  ZOR_MESH_SLICE_3D_RANGES(BoneIndices, 1 + MESH_BONE_INDICES)
  ZOR_MESH_SLICE_3D_RANGES(BoneTotals, 1 + MESH_BONE_TOTALS)
#undef ZOR_MESH_SLICE_3D_RANGES
#undef ZOR_MESH_SLICE_3D_SET_RANGES

  bool_t enableNormals() override { return enable(MESH_SWITCH_NORMALS, 0, ZOR_FUNCTION); }
  // One switch covers both channels, so neither can be enabled alone through it, and it is refused
  // if either is already in use.
  bool_t enableTangentsAndBitangents() override { return enable(MESH_SWITCH_TANGENTS_AND_BITANGENTS, 0, ZOR_FUNCTION); }
  // ZOR_FUNCTION is expanded here and passed on, so a warning names the public method that was
  // called and not the common helper.
  bool_t enableColors(uint32_t p_index) override { return enable(MESH_SWITCH_COLORS, p_index, ZOR_FUNCTION); }
  bool_t enableFogCoords() override { return enable(MESH_SWITCH_FOG_COORDS, 0, ZOR_FUNCTION); }
  bool_t enableTexCoords(uint32_t p_index) override { return enable(MESH_SWITCH_TEX_COORDS, p_index, ZOR_FUNCTION); }
  bool_t enableBones() override { return enable(MESH_SWITCH_BONES, 0, ZOR_FUNCTION); }
  bool_t disableNormals() override { return disable(MESH_SWITCH_NORMALS, 0, ZOR_FUNCTION); }
  bool_t disableTangentsAndBitangents() override {
    return disable(MESH_SWITCH_TANGENTS_AND_BITANGENTS, 0, ZOR_FUNCTION);
  }
  bool_t disableColors(uint32_t p_index) override { return disable(MESH_SWITCH_COLORS, p_index, ZOR_FUNCTION); }
  bool_t disableFogCoords() override { return disable(MESH_SWITCH_FOG_COORDS, 0, ZOR_FUNCTION); }
  bool_t disableTexCoords(uint32_t p_index) override { return disable(MESH_SWITCH_TEX_COORDS, p_index, ZOR_FUNCTION); }
  bool_t disableBones() override { return disable(MESH_SWITCH_BONES, 0, ZOR_FUNCTION); }

  bool_t setFromPolygonHull(const PolygonHull3D<T>& p_hull, uint32_t p_firstTriangle, uint32_t p_numOfTriangles,
                            uint32_t p_firstQuad, uint32_t p_numOfQuads, bool_t p_shareVertices) override;
  // The hull is not const because p_recalculateHullNormals makes the pass rewrite the hull's own
  // normals first, which other slices of the same hull then see.
  bool_t calculateNormals(PolygonHull3D<T>& p_hull, bool_t p_recalculateHullNormals, float p_smoothingAngle) override;
  MeshSlice3DReserved<T>* getMeshSlice3DReserved() const override { return this->getLevelReserved(); }

 private:
  // Tests the size instead of relying on what getData returns for an empty array, so that null
  // reliably means no elements.
  template <typename E>
  static E* dataOf(Array<E>& p_array) {
    return p_array.getSize() != 0 ? p_array.getData() : nullptr;
  }
  template <typename E>
  static const E* dataOf(const Array<E>& p_array) {
    return p_array.getSize() != 0 ? p_array.getData() : nullptr;
  }
  // A missing buffer yields null and takes no reference, so the caller has something to release
  // only when the result is not null.
  template <typename B>
  static B* handOut(const RefPtr<B>& p_buffer, bool_t p_addReference) {
    if (p_addReference && p_buffer) {
      p_buffer->addRef();
    }
    return p_buffer.get();
  }
  // The object is dirty while either buffer is: with the vertex flag TRUE and the index flag FALSE
  // it stays dirty, and only two FALSE flags clear it. The base's setDirty is called because the
  // slice's own would overwrite both flags and empty the ranges.
  void syncObjectDirty() {
    const Level& level = this->getLevel();
    Helper::setDirty(level.m_vertexBufferDirty || level.m_indexBufferDirty ? TRUE : FALSE);
  }
  // Creates the list on first use, so a slice that is not updated in parts carries only null
  // pointers. p_list is not checked here; the accessors above pass a valid one.
  MeshDirtyRanges* mutableRanges(uint32_t p_list) {
    std::unique_ptr<MeshDirtyRanges>& ranges = this->getLevel().m_ranges[p_list];
    if (!ranges) {
      ranges = std::make_unique<MeshDirtyRanges>();
    }
    return ranges.get();
  }
  // Empties the list but keeps the object, so a pointer obtained from a getter stays valid. A list
  // that was not created is left uncreated.
  void clearRanges(uint32_t p_list) {
    if (this->getLevel().m_ranges[p_list]) {
      this->getLevel().m_ranges[p_list]->clear();
    }
  }
  // p_switch selects the row of channels that go together, and p_index the set within it, 0 for
  // kinds that have one set.
  bool_t enable(uint32_t p_switch, uint32_t p_index, const char* p_function);
  bool_t disable(uint32_t p_switch, uint32_t p_index, const char* p_function);
};

// Keeps other sources from instantiating the class themselves; they link to the two versions built
// in mesh_slice_3d.cpp, so no other coordinate type is available to them.
extern template class MeshSlice3D<float>;
extern template class MeshSlice3D<double>;

}  // namespace zor
