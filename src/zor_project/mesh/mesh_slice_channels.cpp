/*
 * Holds the constant rows that describe a mesh slice's vertex channels and their switches, and
 * carries channel arrays to and from a serializer. A channel number picks a row, and from it come
 * the stored key, the line layout and the length the array must have. Writing takes two kinds of
 * call, chosen by a header flag: one declares an array, the other emits its values. After a read,
 * the length check uses the same rows, so a change to a row alters what is written and what is
 * accepted together.
 */
#include "zor_project/mesh/mesh_slice_channels.h"

#include "zor_common/base/log.h"

namespace zor {

namespace {

// Indexed directly by MeshSliceChannelEnum, so the rows must stay in the enum's order. Channels of
// several sets take consecutive rows: MESH_TEX_COORDS is 6, so the set with index 2 is row 8,
// "texCoords3". The keys count from 1 while the indices in the texts count from 0. A row left out
// would shift the later ones and leave the last with a null key.
const MeshSliceChannelRow CHANNEL_ROWS[MESH_CHANNEL_COUNT] = {
    {"normals", 1, MeshSliceLayoutEnum::STRUCTURES, "There are %u normals already in use", "Normals already disabled"},
    {"tangents", 1, MeshSliceLayoutEnum::STRUCTURES, "There are %u tangents already in use",
     "Tangents already disabled"},
    {"bitangents", 1, MeshSliceLayoutEnum::STRUCTURES, "There are %u bitangents already in use",
     "Bitangents already disabled"},
    {"colors1", 1, MeshSliceLayoutEnum::STRUCTURES, "There are %u colors with index:%u already in use",
     "Colors with index:%u already disabled"},
    {"colors2", 1, MeshSliceLayoutEnum::STRUCTURES, "There are %u colors with index:%u already in use",
     "Colors with index:%u already disabled"},
    {"fogCoords", 1, MeshSliceLayoutEnum::ONE_A_LINE, "There are %u fog coords already in use",
     "Fog coords already disabled"},
#define ZOR_MESH_TEX_COORDS_ROW(p_key)                                                           \
  {p_key, 1, MeshSliceLayoutEnum::STRUCTURES, "There are %u tex coords with index:%u already in use", \
   "Tex coords with index:%u already disabled"}
    ZOR_MESH_TEX_COORDS_ROW("texCoords1"),
    ZOR_MESH_TEX_COORDS_ROW("texCoords2"),
    ZOR_MESH_TEX_COORDS_ROW("texCoords3"),
    ZOR_MESH_TEX_COORDS_ROW("texCoords4"),
    ZOR_MESH_TEX_COORDS_ROW("texCoords5"),
    ZOR_MESH_TEX_COORDS_ROW("texCoords6"),
    ZOR_MESH_TEX_COORDS_ROW("texCoords7"),
    ZOR_MESH_TEX_COORDS_ROW("texCoords8"),
#undef ZOR_MESH_TEX_COORDS_ROW
    {"boneWeights", 4, MeshSliceLayoutEnum::UP_TO_32_A_LINE, "There are %u bone weights already in use",
     "Bone weights already disabled"},
    {"boneIndices", 4, MeshSliceLayoutEnum::UP_TO_32_A_LINE, "There are %u bone indices already in use",
     "Bone indices already disabled"},
    {"boneTotals", 1, MeshSliceLayoutEnum::UP_TO_32_A_LINE, "There are %u bone totals already in use",
     "Bone totals already disabled"},
};

// Follows the order of MeshSliceSwitchEnum. A row has either several channels or several sets: the
// bones row covers the three channels 14 to 16 at once, while the colors row covers channel 3 or 4
// depending on the index. Rows with a single set have no index to refuse, hence their empty index
// text.
const MeshSliceSwitchRow SWITCH_ROWS[MESH_SWITCH_COUNT] = {
    {MESH_NORMALS, 1, 1, "", "Number of vertices is 0. Cannot allocate new normals"},
    {MESH_TANGENTS, 2, 1, "", "Number of vertices is 0. Cannot allocate new tangents and bitangents"},
    {MESH_COLORS, 1, 2, "Color index:%u is equal to or greater than 2",
     "Number of vertices is 0. Cannot allocate new colors with index:%u"},
    {MESH_FOG_COORDS, 1, 1, "", "Number of vertices is 0. Cannot allocate new fog coords"},
    {MESH_TEX_COORDS, 1, 8, "Tex coords index:%u is equal to or greater than 8",
     "Number of vertices is 0. Cannot allocate new tex coords with index:%u"},
    {MESH_BONE_WEIGHTS, 3, 1, "", "Number of vertices is 0. Cannot allocate new bones"},
};

}  // namespace

// The number is used as the index as it stands, so it must be below MESH_CHANNEL_COUNT.
const MeshSliceChannelRow& MeshSliceChannels::channel(uint32_t p_channel) { return CHANNEL_ROWS[p_channel]; }

const MeshSliceSwitchRow& MeshSliceChannels::switchRow(uint32_t p_switch) { return SWITCH_ROWS[p_switch]; }

// Built once for the process, like every key.
const String& MeshSliceChannels::key(uint32_t p_channel) {
  // The array is built on the first call, under the language's guarantee for local statics, so
  // threads that arrive together share one. It is never deleted, which keeps the returned
  // references valid even while other statics are destroyed at exit.
  static const String* const s_keys = [] {
    String* keys = new String[MESH_CHANNEL_COUNT];
    for (uint32_t i = 0; i < MESH_CHANNEL_COUNT; ++i) {
      keys[i] = String(CHANNEL_ROWS[i].m_key);
    }
    return keys;
  }();
  return s_keys[p_channel];
}

const String& MeshSliceChannels::verticesKey() {
  static const String s_key("vertices");
  return s_key;
}

const String& MeshSliceChannels::trianglesKey() {
  static const String s_key("triangles");
  return s_key;
}

const String& MeshSliceChannels::quadsKey() {
  static const String s_key("quads");
  return s_key;
}

const String& MeshSliceChannels::graphicsAttributeIDKey() {
  static const String s_key("graphicsAttributeID");
  return s_key;
}

uint32_t MeshSliceChannels::valuesPerLine(MeshSliceLayoutEnum p_layout, size_t p_count) {
  switch (p_layout) {
    case MeshSliceLayoutEnum::ONE_A_LINE:
      return 1;
    case MeshSliceLayoutEnum::UP_TO_32_A_LINE:
      // Five vertices with 4 bone weights each give 20 values on one line; ten vertices give 40,
      // so lines of 32.
      return p_count < 32 ? static_cast<uint32_t>(p_count) : 32u;
    // Leaves the switch for the final return of 1; the template write for structures ignores this
    // number and passes 1 itself.
    case MeshSliceLayoutEnum::STRUCTURES:
      break;
  }
  return 1;
}

// As a non-template overload this wins over the template write for the same array type, which
// keeps plain numbers off the structure path. The float and double overloads do the same.
bool_t MeshSliceChannels::write(ISerializer* p_serializer, const String& p_key, const Array<uint32_t>& p_values,
                                uint32_t p_valuesPerLine, bool_t p_header, bool_t& p_flag) {
  const uint32_t count = static_cast<uint32_t>(p_values.getSize());
  if (p_header) {
    // Only the header call hands p_flag on; the value call below leaves it untouched and uses
    // p_valuesPerLine instead.
    return p_serializer->writeHeaderMultipleUInt32Variables(p_key, count, p_values.getData(), p_flag);
  }
  return p_serializer->writeMultipleUInt32Variables(p_key, count, p_values.getData(), p_valuesPerLine, FALSE);
}

bool_t MeshSliceChannels::write(ISerializer* p_serializer, const String& p_key, const Array<float>& p_values,
                                uint32_t p_valuesPerLine, bool_t p_header, bool_t& p_flag) {
  const uint32_t count = static_cast<uint32_t>(p_values.getSize());
  if (p_header) {
    return p_serializer->writeHeaderMultipleFloatVariables(p_key, count, p_values.getData(), p_flag);
  }
  return p_serializer->writeMultipleFloatVariables(p_key, count, p_values.getData(), p_valuesPerLine);
}

bool_t MeshSliceChannels::write(ISerializer* p_serializer, const String& p_key, const Array<double>& p_values,
                                uint32_t p_valuesPerLine, bool_t p_header, bool_t& p_flag) {
  const uint32_t count = static_cast<uint32_t>(p_values.getSize());
  if (p_header) {
    return p_serializer->writeHeaderMultipleDoubleVariables(p_key, count, p_values.getData(), p_flag);
  }
  return p_serializer->writeMultipleDoubleVariables(p_key, count, p_values.getData(), p_valuesPerLine);
}

bool_t MeshSliceChannels::read(IDeserializer* p_deserializer, const String& p_key, Array<uint32_t>& p_values) {
  bool_t found = FALSE;
  // The found result stays local, so the caller gets only the deserializer's return value and the
  // array.
  return p_deserializer->readMultipleUInt32Variables(p_key, found, p_values, nullptr);
}

bool_t MeshSliceChannels::read(IDeserializer* p_deserializer, const String& p_key, Array<float>& p_values) {
  bool_t found = FALSE;
  return p_deserializer->readMultipleFloatVariables(p_key, found, p_values, nullptr);
}

bool_t MeshSliceChannels::read(IDeserializer* p_deserializer, const String& p_key, Array<double>& p_values) {
  bool_t found = FALSE;
  return p_deserializer->readMultipleDoubleVariables(p_key, found, p_values, nullptr);
}

bool_t MeshSliceChannels::checkChannelLength(uint32_t p_channel, size_t p_length, uint64_t p_vertices) {
  // The product is taken in 64 bits because p_vertices is. For ten vertices, boneWeights must hold
  // 40 elements.
  const uint64_t expected = p_vertices * CHANNEL_ROWS[p_channel].m_perVertex;
  // An empty array passes whatever the vertex count; with zero vertices it is the only one that
  // does.
  if (p_length == 0 || p_length == expected) {
    return TRUE;
  }
  ZOR_LOG_WARN("Stored %s hold %llu elements where %llu vertices take %llu. Invalid format",
               CHANNEL_ROWS[p_channel].m_key, static_cast<unsigned long long>(p_length),
               static_cast<unsigned long long>(p_vertices), static_cast<unsigned long long>(expected));
  return FALSE;
}

void MeshSliceChannels::warnCorner(const String& p_key, uint32_t p_vertex, uint64_t p_vertices) {
  // Reached from checkCorners, which stops at the first bad corner, so one list of faces logs at
  // most one such line.
  ZOR_LOG_WARN("Stored %s name vertex %u of a slice of %llu vertices. Invalid format", p_key.getData(), p_vertex,
               static_cast<unsigned long long>(p_vertices));
}

// The texts are the rows' constants above; each takes at most the two numbers it is handed.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
void MeshSliceChannels::warn(const char* p_function, const char* p_text, uint32_t p_first, uint32_t p_second) {
  // Texts with fewer placeholders ignore the surplus numbers. Order matters: the in-use texts take
  // the count first and the index second, but the disabled texts read the index from p_first. The
  // compiler cannot match a passed text to its arguments, so a new row's text must keep to at most
  // two %u.
  zor_printLogWithPassedFormat(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, p_text, p_first, p_second);
}
#pragma GCC diagnostic pop

}  // namespace zor
