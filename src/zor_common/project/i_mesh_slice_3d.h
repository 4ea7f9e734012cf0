// IMeshSlice3D<T>: one slice of a mesh element, faces (triangles and quads) over a vertex list of
// its own, each vertex naming a point of the element's polygon hull, with per-vertex channels
// switched on and off one by one: normals, tangents and bitangents, COLOR_SETS colour sets, fog
// coordinates, TEX_COORD_SETS texture-coordinate sets, and BONES_PER_VERTEX bone weights and bone
// indices with one bone total a vertex. A channel is in use while it holds its elements for every
// vertex, and disabled while empty; the channel getters answer null for a disabled channel or an
// index out of range. Channels are enabled once the vertex count is known and before their data
// is written; the enable, disable and normal operations log a WARN when they answer FALSE, the
// slice then unchanged.
//
// Beside what is stored, the slice keeps what the 3D graphics engine draws it with: the device
// vertex and index buffers, a flag a buffer that asks for its full rebuild (both raised on a new
// slice), the update mode, and for every channel a list of vertex ranges (first vertex, number of
// vertices) changed since the last upload. Writers either raise a flag or append ranges through
// the getMutable form of the channel's list; after an upload the engine empties every list and
// clears both flags. setDirty(p_dirty) sets both flags to p_dirty and, for FALSE, empties every
// list, before the object's own flag. Its operations follow IObject's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/pair.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/mesh_faces.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape3d/polygon_hull3d.h"

namespace zor {

// Named only: the graphics layer stands on this one, not the reverse.
class IDeviceIndexBuffer;
class IDeviceVertexBuffer;

template <typename T>
using MeshSlice3DReserved = ObjectReserved;

// The changed vertex ranges of one channel: the first vertex and the number of vertices of each.
typedef Array<Pair<uint32_t, uint32_t>> MeshDirtyRanges;

// A channel's data, null while disabled.
#define ZOR_MESH_SLICE_3D_CHANNEL_OPERATIONS(X, p_type, p_name)   \
  X(PLAIN, const p_type*, get##p_name, (), (), const)             \
  X(PLAIN, p_type*, getMutable##p_name, (), (), )

// The same for one set of a channel that has several, null for an index out of range.
#define ZOR_MESH_SLICE_3D_SET_CHANNEL_OPERATIONS(X, p_type, p_name)                   \
  X(PLAIN, const p_type*, get##p_name, (uint32_t p_index), (p_index), const)          \
  X(PLAIN, p_type*, getMutable##p_name, (uint32_t p_index), (p_index), )

// A channel's list of changed ranges: null before it was first asked for, created empty by the
// getMutable form, emptied by clear.
#define ZOR_MESH_SLICE_3D_RANGE_OPERATIONS(X, p_name)                          \
  X(PLAIN, MeshDirtyRanges*, get##p_name##DirtyRanges, (), (), const)          \
  X(PLAIN, MeshDirtyRanges*, getMutable##p_name##DirtyRanges, (), (), )        \
  X(PLAIN, void, clear##p_name##DirtyRanges, (), (), )

// The same for one set; an index out of range gives null or does nothing.
#define ZOR_MESH_SLICE_3D_SET_RANGE_OPERATIONS(X, p_name)                                          \
  X(PLAIN, MeshDirtyRanges*, get##p_name##DirtyRanges, (uint32_t p_index), (p_index), const)       \
  X(PLAIN, MeshDirtyRanges*, getMutable##p_name##DirtyRanges, (uint32_t p_index), (p_index), )     \
  X(PLAIN, void, clear##p_name##DirtyRanges, (uint32_t p_index), (p_index), )

// A face array, replaced by a copy.
#define ZOR_MESH_SLICE_3D_FACE_OPERATIONS(X, p_face, p_name)                            \
  X(PLAIN, const Array<p_face<T>>&, get##p_name, (), (), const)                         \
  X(PLAIN, Array<p_face<T>>&, getMutable##p_name, (), (), )                             \
  X(PLAIN, void, set##p_name, (const Array<p_face<T>>& p_faces), (p_faces), )

#define ZOR_MESH_SLICE_3D_OPERATIONS(X)                                                                      \
  ZOR_MESH_SLICE_3D_FACE_OPERATIONS(X, MeshTriangle3D, Triangles)                                            \
  ZOR_MESH_SLICE_3D_FACE_OPERATIONS(X, MeshQuad3D, Quads)                                                    \
  /* The hull point index of each vertex; null without vertices. */                                         \
  X(PLAIN, const uint32_t*, getVertices, (), (), const)                                                      \
  X(PLAIN, uint32_t*, getMutableVertices, (), (), )                                                          \
  X(PLAIN, uint64_t, getVerticesCount, (), (), const)                                                        \
  /* Resizes the vertex list and every channel in use, keeping the leading contents; 0 empties */           \
  /* them all, so every channel ends disabled. */                                                            \
  X(PLAIN, void, setVerticesCount, (uint32_t p_count), (p_count), )                                          \
  ZOR_MESH_SLICE_3D_CHANNEL_OPERATIONS(X, Vector3<T>, Normals)                                               \
  ZOR_MESH_SLICE_3D_CHANNEL_OPERATIONS(X, Vector3<T>, Tangents)                                              \
  ZOR_MESH_SLICE_3D_CHANNEL_OPERATIONS(X, Vector3<T>, Bitangents)                                            \
  ZOR_MESH_SLICE_3D_SET_CHANNEL_OPERATIONS(X, Vector4<T>, Colors)                                            \
  ZOR_MESH_SLICE_3D_CHANNEL_OPERATIONS(X, T, FogCoords)                                                      \
  ZOR_MESH_SLICE_3D_SET_CHANNEL_OPERATIONS(X, Vector4<T>, TexCoords)                                         \
  /* BONES_PER_VERTEX entries a vertex. */                                                                   \
  ZOR_MESH_SLICE_3D_CHANNEL_OPERATIONS(X, T, BoneWeights)                                                    \
  ZOR_MESH_SLICE_3D_CHANNEL_OPERATIONS(X, uint32_t, BoneIndices)                                             \
  /* How many of a vertex's bone entries are used. */                                                        \
  ZOR_MESH_SLICE_3D_CHANNEL_OPERATIONS(X, uint32_t, BoneTotals)                                              \
  /* The mesh element's graphics slot whose attribute draws the slice; 0 by default. */                     \
  X(PLAIN, uint32_t, getGraphicsAttributeID, (), (), const)                                                  \
  X(PLAIN, void, setGraphicsAttributeID, (uint32_t p_id), (p_id), )                                          \
  /* The device buffers, or null; p_addReference adds a reference for the caller. The setters */            \
  /* drop the buffer held and keep the new one (null allowed) with a reference of their own. */             \
  X(PLAIN, IDeviceVertexBuffer*, getDeviceVertexBuffer, (bool_t p_addReference), (p_addReference), const)    \
  X(PLAIN, void, setDeviceVertexBuffer, (IDeviceVertexBuffer * p_buffer), (p_buffer), )                      \
  X(PLAIN, IDeviceIndexBuffer*, getDeviceIndexBuffer, (bool_t p_addReference), (p_addReference), const)      \
  X(PLAIN, void, setDeviceIndexBuffer, (IDeviceIndexBuffer * p_buffer), (p_buffer), )                        \
  /* Setting either flag sets the object's own dirty flag (IObject's, not the slice's wider */              \
  /* setDirty) to whether either flag is now raised. */                                                      \
  X(PLAIN, bool_t, isVertexBufferDirty, (), (), const)                                                       \
  X(PLAIN, void, setVertexBufferDirty, (bool_t p_dirty), (p_dirty), )                                        \
  X(PLAIN, bool_t, isIndexBufferDirty, (), (), const)                                                        \
  X(PLAIN, void, setIndexBufferDirty, (bool_t p_dirty), (p_dirty), )                                         \
  /* 1 (the default) uploads the span that covers all ranges of a channel at once; any other */             \
  /* value uploads each range by itself. */                                                                  \
  X(PLAIN, uint32_t, getVertexBufferUpdateMode, (), (), const)                                               \
  X(PLAIN, void, setVertexBufferUpdateMode, (uint32_t p_mode), (p_mode), )                                   \
  ZOR_MESH_SLICE_3D_RANGE_OPERATIONS(X, Vertices)                                                            \
  ZOR_MESH_SLICE_3D_RANGE_OPERATIONS(X, Normals)                                                             \
  ZOR_MESH_SLICE_3D_RANGE_OPERATIONS(X, Tangents)                                                            \
  ZOR_MESH_SLICE_3D_RANGE_OPERATIONS(X, Bitangents)                                                          \
  ZOR_MESH_SLICE_3D_SET_RANGE_OPERATIONS(X, Colors)                                                          \
  ZOR_MESH_SLICE_3D_RANGE_OPERATIONS(X, FogCoords)                                                           \
  ZOR_MESH_SLICE_3D_SET_RANGE_OPERATIONS(X, TexCoords)                                                       \
  ZOR_MESH_SLICE_3D_RANGE_OPERATIONS(X, BoneWeights)                                                         \
  ZOR_MESH_SLICE_3D_RANGE_OPERATIONS(X, BoneIndices)                                                         \
  ZOR_MESH_SLICE_3D_RANGE_OPERATIONS(X, BoneTotals)                                                          \
  /* Each gives its channel one element a vertex (BONES_PER_VERTEX weights and indices for the */           \
  /* bones); FALSE when the channel is in use, the index out of range or the slice has no vertices. */      \
  X(CHECKED, bool_t, enableNormals, (), (), )                                                                \
  X(CHECKED, bool_t, enableTangentsAndBitangents, (), (), )                                                  \
  X(CHECKED, bool_t, enableColors, (uint32_t p_index), (p_index), )                                          \
  X(CHECKED, bool_t, enableFogCoords, (), (), )                                                              \
  X(CHECKED, bool_t, enableTexCoords, (uint32_t p_index), (p_index), )                                       \
  X(CHECKED, bool_t, enableBones, (), (), )                                                                  \
  /* Each empties its channel; FALSE when it is already disabled or the index out of range. */              \
  X(CHECKED, bool_t, disableNormals, (), (), )                                                               \
  X(CHECKED, bool_t, disableTangentsAndBitangents, (), (), )                                                 \
  X(CHECKED, bool_t, disableColors, (uint32_t p_index), (p_index), )                                         \
  X(CHECKED, bool_t, disableFogCoords, (), (), )                                                             \
  X(CHECKED, bool_t, disableTexCoords, (uint32_t p_index), (p_index), )                                      \
  X(CHECKED, bool_t, disableBones, (), (), )                                                                 \
  /* Fills the faces and the vertices from a run of the hull's triangles and a run of its quads */          \
  /* (ALL_FACES for the rest from the first), the vertices shared by hull point with */                      \
  /* p_shareVertices; a run past the hull's faces answers FALSE with nothing changed. A run of 0 */         \
  /* empties that face array: faces left from before would name vertices of the new list. */               \
  X(CHECKED, bool_t, setFromPolygonHull,                                                                   \
    (const PolygonHull3D<T>& p_hull, uint32_t p_firstTriangle, uint32_t p_numOfTriangles, uint32_t p_firstQuad, \
     uint32_t p_numOfQuads, bool_t p_shareVertices),                                                         \
    (p_hull, p_firstTriangle, p_numOfTriangles, p_firstQuad, p_numOfQuads, p_shareVertices), )               \
  /* Fills the enabled normals from the hull's face normals (recalculated first with */                      \
  /* p_recalculateHullNormals), smoothing across the faces of one hull point within */                       \
  /* p_smoothingAngle degrees: 0 keeps each face's normal, 180 averages them all. FALSE while the */         \
  /* normals are disabled. A vertex number past the vertex count, and a face whose polygon index */          \
  /* lies outside the hull, contribute nothing. */                                                           \
  X(CHECKED, bool_t, calculateNormals,                                                                       \
    (PolygonHull3D<T> & p_hull, bool_t p_recalculateHullNormals, float p_smoothingAngle),                     \
    (p_hull, p_recalculateHullNormals, p_smoothingAngle), )                                                  \
  X(PLAIN, MeshSlice3DReserved<T>*, getMeshSlice3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IMeshSlice3D, IObject, ZOR_MESH_SLICE_3D_OPERATIONS,
                               static constexpr uint32_t COLOR_SETS = 2;
                               static constexpr uint32_t TEX_COORD_SETS = 8;
                               static constexpr uint32_t BONES_PER_VERTEX = 4;
                               /* A face count that stands for every face from the first on. */
                               static constexpr uint32_t ALL_FACES = 0xFFFFFFFFu;)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IMeshSlice3D, "MeshSlice3D", Project, MESH_SLICE_3D)
