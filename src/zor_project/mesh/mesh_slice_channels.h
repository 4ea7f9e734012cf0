// The per-vertex channels of a mesh slice as one table: each channel's stored key, its elements a
// vertex, its text layout and the texts of its refusals, and the switches that turn one channel, a
// pair or the three bone arrays on and off. Enabling, disabling, resizing, the read checks and the
// lists of changed ranges all walk these rows, so a channel is described once.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

// The channels in the order of their stored keys. The arrays of several sets take one row a set.
enum MeshSliceChannelEnum : uint32_t {
  MESH_NORMALS = 0,
  MESH_TANGENTS,
  MESH_BITANGENTS,
  MESH_COLORS,
  MESH_FOG_COORDS = MESH_COLORS + 2,
  MESH_TEX_COORDS,
  MESH_BONE_WEIGHTS = MESH_TEX_COORDS + 8,
  MESH_BONE_INDICES,
  MESH_BONE_TOTALS,
  MESH_CHANNEL_COUNT
};

// How a text format lays a channel's values out.
enum class MeshSliceLayoutEnum { STRUCTURES, ONE_A_LINE, UP_TO_32_A_LINE };

struct MeshSliceChannelRow {
  const char* m_key;
  uint32_t m_perVertex;
  MeshSliceLayoutEnum m_layout;
  // Enable refused: the element count, then the set's index.
  const char* m_inUseText;
  // Disable refused: the set's index.
  const char* m_disabledText;
};

// One operation pair: m_count channels from m_first, or, with m_sets above 1, the one channel
// m_first + index of a channel of several sets.
struct MeshSliceSwitchRow {
  uint32_t m_first;
  uint32_t m_count;
  uint32_t m_sets;
  // The index, for an index of m_sets or more.
  const char* m_indexText;
  // The index, when the slice has no vertices.
  const char* m_noVerticesText;
};

enum MeshSliceSwitchEnum : uint32_t {
  MESH_SWITCH_NORMALS = 0,
  MESH_SWITCH_TANGENTS_AND_BITANGENTS,
  MESH_SWITCH_COLORS,
  MESH_SWITCH_FOG_COORDS,
  MESH_SWITCH_TEX_COORDS,
  MESH_SWITCH_BONES,
  MESH_SWITCH_COUNT
};

// Lists of changed ranges: the vertex list's first, then one a channel in the channels' order.
constexpr uint32_t MESH_RANGES_VERTICES = 0;
constexpr uint32_t MESH_RANGE_LIST_COUNT = 1 + MESH_CHANNEL_COUNT;

// A stored slice larger than this is no scene of ours; the deserializers also bound every count by
// the bytes left before anything is allocated.
constexpr uint32_t ZOR_MAX_MESH_SLICE_VERTICES = 1u << 24;

struct MeshSliceChannels {
  static const MeshSliceChannelRow& channel(uint32_t p_channel);
  static const MeshSliceSwitchRow& switchRow(uint32_t p_switch);
  static const String& key(uint32_t p_channel);
  static const String& verticesKey();
  static const String& trianglesKey();
  static const String& quadsKey();
  static const String& graphicsAttributeIDKey();
  // The values a text line: min(count, 32), 0 when empty; 1 for a channel of one a line.
  static uint32_t valuesPerLine(MeshSliceLayoutEnum p_layout, size_t p_count);

  // One array of plain values in a pass (p_header: declared for zbf's structure table).
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Array<uint32_t>& p_values,
                      uint32_t p_valuesPerLine, bool_t p_header, bool_t& p_flag);
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Array<float>& p_values,
                      uint32_t p_valuesPerLine, bool_t p_header, bool_t& p_flag);
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Array<double>& p_values,
                      uint32_t p_valuesPerLine, bool_t p_header, bool_t& p_flag);
  template <typename S>
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Array<S>& p_values, uint32_t,
                      bool_t p_header, bool_t& p_flag) {
    const uint32_t count = static_cast<uint32_t>(p_values.getSize());
    if (p_header) {
      return p_serializer->writeHeaderMultipleStructureTypeVariables<S>(p_key, count, p_values.getData(), p_flag);
    }
    return p_serializer->writeMultipleStructureTypeVariables<S>(p_key, count, p_values.getData(), 1, nullptr);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Array<uint32_t>& p_values);
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Array<float>& p_values);
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Array<double>& p_values);
  template <typename S>
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Array<S>& p_values) {
    bool_t found = FALSE;
    return p_deserializer->readMultipleStructureTypeVariables<S>(p_key, found, p_values, nullptr);
  }

  // The refusal checks of a read slice: a channel that holds anything but its elements a vertex
  // times p_vertices, or a face corner not below p_vertices. Each logs one WARN naming the key.
  static bool_t checkChannelLength(uint32_t p_channel, size_t p_length, uint64_t p_vertices);
  template <typename F>
  static bool_t checkCorners(const String& p_key, const Array<F>& p_faces, uint64_t p_vertices) {
    for (size_t face = 0; face < p_faces.getSize(); ++face) {
      for (uint32_t vertex : p_faces[face].m_indices.m_items) {
        if (vertex >= p_vertices) {
          warnCorner(p_key, vertex, p_vertices);
          return FALSE;
        }
      }
    }
    return TRUE;
  }
  static void warnCorner(const String& p_key, uint32_t p_vertex, uint64_t p_vertices);

  // The WARN of a refused switch, logged as p_function's.
  static void warn(const char* p_function, const char* p_text, uint32_t p_first, uint32_t p_second);
};

}  // namespace zor
