/*
 * Gives the audio enums their texts, sample layouts, channel counts and interleaving orders, and
 * works out which channels of one model feed a channel of another. Enum values serve directly as
 * table indexes, so the tables must keep the order of the enums. roleOf splits a channel type into
 * a model and a role, and channelOf finds the channel with that role in another model; the mapping
 * uses both, while the panning gain and the speaker position need the role alone. The tables are
 * constant and nothing is remembered between calls.
 */
#include "zor_common/audio/audio_vocabulary.h"

#include <initializer_list>

#include "zor_common/base/log.h"

using zor::AudioChannelKindEnum;
using zor::AudioChannelTypeEnum;
using zor::AudioEndiannessEnum;
using zor::AudioFormatEnum;
using zor::AudioFormatInfo;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::AudioQualityTypeEnum;
using zor::AudioSampleTypeEnum;
using zor::AudioTypeBitsEnum;
using zor::bool_t;
using zor::List;

namespace {

// N is deduced from the table, so the range check follows the table's length by itself. A value
// past the end, say 12 for the twelve format texts, gives "Unknown" instead of reading beyond the
// array; the result is never null.
template <typename E, unsigned int N>
const char* textOf(const char* const (&p_texts)[N], E p_value) {
  const uint32_t value = static_cast<uint32_t>(p_value);
  return value < N ? p_texts[value] : "Unknown";
}

// Indexed by the value of AudioFormatEnum: entry 6 is HALF_FLOAT_16_LE. A text inserted or dropped
// in the middle would shift the names of all the formats after it.
const char* const FORMAT_TEXTS[] = {"None",
                                    "UInt8",
                                    "Int16(LittleEndian)",
                                    "Int16(BigEndian)",
                                    "Int32(LittleEndian)",
                                    "Int32(BigEndian)",
                                    "HalfFloat(LittleEndian)",
                                    "HalfFloat(BigEndian)",
                                    "Float(LittleEndian)",
                                    "Float(BigEndian)",
                                    "Double(LittleEndian)",
                                    "Double(BigEndian)"};
const char* const TYPE_BITS_TEXTS[] = {"None", "uint8", "int16", "int32", "half float16", "float32", "double64"};
// Follows AudioSampleTypeEnum, where 3 is float and 4 is half float; the table above has half
// float at 4 and float at 5, so the two cannot share entries.
const char* const SAMPLE_TYPE_TEXTS[] = {"None", "uint", "int", "float", "half float", "double"};
const char* const MODEL_TEXTS[] = {"None",         "Mono",         "Stereo",       "Quadraphonic",
                                   "Surround 5.1", "Surround 6.1", "Surround 7.1", "Atmos"};
// These texts spell out the channel sequences by hand. They are separate from the arrays that
// getSequence uses, so a change to one does not reach the other.
const char* const ORDER_TEXTS[] = {
    "None",
    "Mono",
    "Stereo {Left, Right}",
    "Stereo {Right, Left}",
    "Quadraphonic {Front-Left, Front-Right, Back-Left, Back-Right}",
    "Surround 5.1 {Front-Left, Front-Center, Front-Right, Side-Left, Side-Right, Subwoofer}",
    "Surround 5.1 {Front-Left, Front-Right, Front-Center, Subwoofer, Back-Left, Back-Right}",
    "Surround 6.1 {Front-Left, Front-Center, Front-Right, Side-Left, Side-Right, Back-Center, Subwoofer}",
    "Surround 6.1 {Front-Left, Front-Right, Front-Center, Subwoofer, Back-Center, Side-Left, Side-Right}",
    "Surround 7.1 {Front-Left, Front-Center, Front-Right, Side-Left, Side-Right, Back-Left, Back-Right, Subwoofer}",
    "Surround 7.1 {Front-Left, Front-Right, Front-Center, Subwoofer, Back-Left, Back-Right, Side-Left, Side-Right}",
    "Atmos {Regular, Subwoofer, Overhead}"};
// Indexed by the value of AudioChannelTypeEnum, 0 to 93. zor_getAudioChannelTypeStringFromModel
// also computes indexes into it (29 + n and 62 + n for Atmos, the model's first channel + n
// otherwise), so all 32 regular and 32 overhead names must be present and in order.
const char* const CHANNEL_TYPE_TEXTS[] = {
    "NONE", "MONO", "STEREO_LEFT", "STEREO_RIGHT", "QUADRAPHONIC_FRONT_LEFT", "QUADRAPHONIC_FRONT_RIGHT",
    "QUADRAPHONIC_BACK_LEFT", "QUADRAPHONIC_BACK_RIGHT", "SURROUND_5_1_FRONT_LEFT",
    "SURROUND_5_1_FRONT_RIGHT", "SURROUND_5_1_FRONT_CENTER", "SURROUND_5_1_SIDE_LEFT",
    "SURROUND_5_1_SIDE_RIGHT", "SURROUND_5_1_SUBWOOFER", "SURROUND_6_1_FRONT_LEFT",
    "SURROUND_6_1_FRONT_RIGHT", "SURROUND_6_1_FRONT_CENTER", "SURROUND_6_1_SIDE_LEFT",
    "SURROUND_6_1_SIDE_RIGHT", "SURROUND_6_1_BACK_CENTER", "SURROUND_6_1_SUBWOOFER",
    "SURROUND_7_1_FRONT_LEFT", "SURROUND_7_1_FRONT_RIGHT", "SURROUND_7_1_FRONT_CENTER",
    "SURROUND_7_1_SIDE_LEFT", "SURROUND_7_1_SIDE_RIGHT", "SURROUND_7_1_BACK_LEFT", "SURROUND_7_1_BACK_RIGHT",
    "SURROUND_7_1_SUBWOOFER", "ATMOS_REGULAR_1", "ATMOS_REGULAR_2", "ATMOS_REGULAR_3", "ATMOS_REGULAR_4",
    "ATMOS_REGULAR_5", "ATMOS_REGULAR_6", "ATMOS_REGULAR_7", "ATMOS_REGULAR_8", "ATMOS_REGULAR_9",
    "ATMOS_REGULAR_10", "ATMOS_REGULAR_11", "ATMOS_REGULAR_12", "ATMOS_REGULAR_13", "ATMOS_REGULAR_14",
    "ATMOS_REGULAR_15", "ATMOS_REGULAR_16", "ATMOS_REGULAR_17", "ATMOS_REGULAR_18", "ATMOS_REGULAR_19",
    "ATMOS_REGULAR_20", "ATMOS_REGULAR_21", "ATMOS_REGULAR_22", "ATMOS_REGULAR_23", "ATMOS_REGULAR_24",
    "ATMOS_REGULAR_25", "ATMOS_REGULAR_26", "ATMOS_REGULAR_27", "ATMOS_REGULAR_28", "ATMOS_REGULAR_29",
    "ATMOS_REGULAR_30", "ATMOS_REGULAR_31", "ATMOS_REGULAR_32", "ATMOS_SUBWOOFER", "ATMOS_OVERHEAD_1",
    "ATMOS_OVERHEAD_2", "ATMOS_OVERHEAD_3", "ATMOS_OVERHEAD_4", "ATMOS_OVERHEAD_5", "ATMOS_OVERHEAD_6",
    "ATMOS_OVERHEAD_7", "ATMOS_OVERHEAD_8", "ATMOS_OVERHEAD_9", "ATMOS_OVERHEAD_10", "ATMOS_OVERHEAD_11",
    "ATMOS_OVERHEAD_12", "ATMOS_OVERHEAD_13", "ATMOS_OVERHEAD_14", "ATMOS_OVERHEAD_15", "ATMOS_OVERHEAD_16",
    "ATMOS_OVERHEAD_17", "ATMOS_OVERHEAD_18", "ATMOS_OVERHEAD_19", "ATMOS_OVERHEAD_20", "ATMOS_OVERHEAD_21",
    "ATMOS_OVERHEAD_22", "ATMOS_OVERHEAD_23", "ATMOS_OVERHEAD_24", "ATMOS_OVERHEAD_25", "ATMOS_OVERHEAD_26",
    "ATMOS_OVERHEAD_27", "ATMOS_OVERHEAD_28", "ATMOS_OVERHEAD_29", "ATMOS_OVERHEAD_30", "ATMOS_OVERHEAD_31",
    "ATMOS_OVERHEAD_32",
};
const char* const CHANNEL_KIND_TEXTS[] = {"None", "Regular", "Subwoofer", "Overhead"};
const char* const QUALITY_TYPE_TEXTS[] = {"None", "Lossy", "Lossless"};

// ---- Channel roles ----

// The place of a speaker within its model; the same role in two models is the same speaker.
enum class RoleEnum { NONE, MONO, LEFT, RIGHT, FRONT_LEFT, FRONT_RIGHT, FRONT_CENTER, SIDE_LEFT, SIDE_RIGHT,
                      BACK_LEFT, BACK_RIGHT, BACK_CENTER, SUBWOOFER };

// A channel type from NONE to SURROUND_7_1_SUBWOOFER: its model and role. Quadraphonic has back
// channels where 5.1 and 6.1 have side ones.
struct ChannelRole {
  AudioModelEnum model;
  // NONE in the entry of channel type NONE and in what roleOf returns for a value past the table.
  RoleEnum role;
};

// Entry 13, for example, is SURROUND_5_1_SUBWOOFER. The ranges given by channelsOf point into this
// table, so the entries of a model must stay next to each other.
const ChannelRole CHANNEL_ROLES[] = {
    {AudioModelEnum::NONE, RoleEnum::NONE},
    {AudioModelEnum::MONO, RoleEnum::MONO},
    {AudioModelEnum::STEREO, RoleEnum::LEFT},
    {AudioModelEnum::STEREO, RoleEnum::RIGHT},
    {AudioModelEnum::QUADRAPHONIC, RoleEnum::FRONT_LEFT},
    {AudioModelEnum::QUADRAPHONIC, RoleEnum::FRONT_RIGHT},
    {AudioModelEnum::QUADRAPHONIC, RoleEnum::BACK_LEFT},
    {AudioModelEnum::QUADRAPHONIC, RoleEnum::BACK_RIGHT},
    {AudioModelEnum::SURROUND_5_1, RoleEnum::FRONT_LEFT},
    {AudioModelEnum::SURROUND_5_1, RoleEnum::FRONT_RIGHT},
    {AudioModelEnum::SURROUND_5_1, RoleEnum::FRONT_CENTER},
    {AudioModelEnum::SURROUND_5_1, RoleEnum::SIDE_LEFT},
    {AudioModelEnum::SURROUND_5_1, RoleEnum::SIDE_RIGHT},
    {AudioModelEnum::SURROUND_5_1, RoleEnum::SUBWOOFER},
    {AudioModelEnum::SURROUND_6_1, RoleEnum::FRONT_LEFT},
    {AudioModelEnum::SURROUND_6_1, RoleEnum::FRONT_RIGHT},
    {AudioModelEnum::SURROUND_6_1, RoleEnum::FRONT_CENTER},
    {AudioModelEnum::SURROUND_6_1, RoleEnum::SIDE_LEFT},
    {AudioModelEnum::SURROUND_6_1, RoleEnum::SIDE_RIGHT},
    {AudioModelEnum::SURROUND_6_1, RoleEnum::BACK_CENTER},
    {AudioModelEnum::SURROUND_6_1, RoleEnum::SUBWOOFER},
    {AudioModelEnum::SURROUND_7_1, RoleEnum::FRONT_LEFT},
    {AudioModelEnum::SURROUND_7_1, RoleEnum::FRONT_RIGHT},
    {AudioModelEnum::SURROUND_7_1, RoleEnum::FRONT_CENTER},
    {AudioModelEnum::SURROUND_7_1, RoleEnum::SIDE_LEFT},
    {AudioModelEnum::SURROUND_7_1, RoleEnum::SIDE_RIGHT},
    {AudioModelEnum::SURROUND_7_1, RoleEnum::BACK_LEFT},
    {AudioModelEnum::SURROUND_7_1, RoleEnum::BACK_RIGHT},
    {AudioModelEnum::SURROUND_7_1, RoleEnum::SUBWOOFER},
};
// Comes to 29, which is also the value of ATMOS_REGULAR_1: a channel type at or above it is an
// Atmos channel or no member at all.
constexpr uint32_t ROLE_COUNT = sizeof(CHANNEL_ROLES) / sizeof(CHANNEL_ROLES[0]);

// Does not tell Atmos channels from values outside the enum: 40 and 500 both give model ATMOS with
// role NONE. Callers that must refuse them test for ROLE_COUNT or let the role NONE fall through
// to their default.
ChannelRole roleOf(AudioChannelTypeEnum p_type) {
  const uint32_t value = static_cast<uint32_t>(p_type);
  return value < ROLE_COUNT ? CHANNEL_ROLES[value] : ChannelRole{AudioModelEnum::ATMOS, RoleEnum::NONE};
}

// True for the three models that have a subwoofer as their last channel in enum order; Atmos is
// not among them.
bool isSurround(AudioModelEnum p_model) {
  return p_model == AudioModelEnum::SURROUND_5_1 || p_model == AudioModelEnum::SURROUND_6_1 ||
         p_model == AudioModelEnum::SURROUND_7_1;
}

// The first channel of each model and its count, in enum order.
struct ModelChannels {
  // A value of AudioChannelTypeEnum, and so also an index into CHANNEL_ROLES and
  // CHANNEL_TYPE_TEXTS.
  uint32_t first;
  uint32_t count;
};

// The ranges are written out by hand and must match both the enum and CHANNEL_ROLES: 5.1 covers 8
// to 13, 6.1 covers 14 to 20 and 7.1 covers 21 to 28.
ModelChannels channelsOf(AudioModelEnum p_model) {
  switch (p_model) {
    case AudioModelEnum::MONO:
      return {1, 1};
    case AudioModelEnum::STEREO:
      return {2, 2};
    case AudioModelEnum::QUADRAPHONIC:
      return {4, 4};
    case AudioModelEnum::SURROUND_5_1:
      return {8, 6};
    case AudioModelEnum::SURROUND_6_1:
      return {14, 7};
    case AudioModelEnum::SURROUND_7_1:
      return {21, 8};
    // NONE, ATMOS and unknown models have an empty range. Loops over it do nothing, and the
    // channel mapping takes the zero count as an unsupported source.
    default:
      return {0, 0};
  }
}

// The channel of p_model that plays p_role; NONE when the model has none.
AudioChannelTypeEnum channelOf(AudioModelEnum p_model, RoleEnum p_role) {
  // Scans the model's own range only, since the same role occurs in several models. For
  // SURROUND_6_1 and SIDE_LEFT it goes from 14 and stops at 17, SURROUND_6_1_SIDE_LEFT.
  const ModelChannels channels = channelsOf(p_model);
  for (uint32_t value = channels.first; value < channels.first + channels.count; ++value) {
    if (CHANNEL_ROLES[value].role == p_role) {
      return static_cast<AudioChannelTypeEnum>(value);
    }
  }
  return AudioChannelTypeEnum::NONE;
}

// ---- Orders ----

typedef AudioChannelTypeEnum C;

// A view of one of the constant arrays below; it owns nothing. The count is the limit for index
// checks and loops, so it must equal the length of the array.
struct OrderSequence {
  const C* channels;
  uint32_t count;
};

const C STEREO_L_R[] = {C::STEREO_LEFT, C::STEREO_RIGHT};
const C STEREO_R_L[] = {C::STEREO_RIGHT, C::STEREO_LEFT};
const C QUAD[] = {C::QUADRAPHONIC_FRONT_LEFT, C::QUADRAPHONIC_FRONT_RIGHT, C::QUADRAPHONIC_BACK_LEFT,
                  C::QUADRAPHONIC_BACK_RIGHT};
// The two 5.1 sequences differ from the second position on: here the centre is at index 1 and the
// subwoofer at 5, in S51_B they are at 2 and 3. Reading a frame with the wrong one sends samples
// to the wrong speakers.
const C S51_A[] = {C::SURROUND_5_1_FRONT_LEFT, C::SURROUND_5_1_FRONT_CENTER, C::SURROUND_5_1_FRONT_RIGHT,
                   C::SURROUND_5_1_SIDE_LEFT,  C::SURROUND_5_1_SIDE_RIGHT,   C::SURROUND_5_1_SUBWOOFER};
const C S51_B[] = {C::SURROUND_5_1_FRONT_LEFT, C::SURROUND_5_1_FRONT_RIGHT, C::SURROUND_5_1_FRONT_CENTER,
                   C::SURROUND_5_1_SUBWOOFER,  C::SURROUND_5_1_SIDE_LEFT,   C::SURROUND_5_1_SIDE_RIGHT};
const C S61_A[] = {C::SURROUND_6_1_FRONT_LEFT, C::SURROUND_6_1_FRONT_CENTER, C::SURROUND_6_1_FRONT_RIGHT,
                   C::SURROUND_6_1_SIDE_LEFT,  C::SURROUND_6_1_SIDE_RIGHT,   C::SURROUND_6_1_BACK_CENTER,
                   C::SURROUND_6_1_SUBWOOFER};
// The back centre comes before the sides here, at index 4, with the subwoofer at 3; in S61_A the
// sides come first, the back centre is at 5 and the subwoofer at 6.
const C S61_B[] = {C::SURROUND_6_1_FRONT_LEFT,  C::SURROUND_6_1_FRONT_RIGHT, C::SURROUND_6_1_FRONT_CENTER,
                   C::SURROUND_6_1_SUBWOOFER,   C::SURROUND_6_1_BACK_CENTER, C::SURROUND_6_1_SIDE_LEFT,
                   C::SURROUND_6_1_SIDE_RIGHT};
const C S71_A[] = {C::SURROUND_7_1_FRONT_LEFT, C::SURROUND_7_1_FRONT_CENTER, C::SURROUND_7_1_FRONT_RIGHT,
                   C::SURROUND_7_1_SIDE_LEFT,  C::SURROUND_7_1_SIDE_RIGHT,   C::SURROUND_7_1_BACK_LEFT,
                   C::SURROUND_7_1_BACK_RIGHT, C::SURROUND_7_1_SUBWOOFER};
// The back pair is at 4 and 5 and the side pair at 6 and 7. In S71_A the sides are at 3 and 4, the
// backs at 5 and 6, and the subwoofer is last.
const C S71_B[] = {C::SURROUND_7_1_FRONT_LEFT, C::SURROUND_7_1_FRONT_RIGHT, C::SURROUND_7_1_FRONT_CENTER,
                   C::SURROUND_7_1_SUBWOOFER,  C::SURROUND_7_1_BACK_LEFT,   C::SURROUND_7_1_BACK_RIGHT,
                   C::SURROUND_7_1_SIDE_LEFT,  C::SURROUND_7_1_SIDE_RIGHT};

// The sequence of the orders 2 to 10; false for every other order.
bool getSequence(AudioOrderEnum p_order, OrderSequence& p_sequence) {
  // Row n belongs to order n + 2, so the rows must follow the values of AudioOrderEnum.
  static const OrderSequence s_sequences[] = {{STEREO_L_R, 2}, {STEREO_R_L, 2}, {QUAD, 4},
                                              {S51_A, 6},      {S51_B, 6},      {S61_A, 7},
                                              {S61_B, 7},      {S71_A, 8},      {S71_B, 8}};
  const uint32_t value = static_cast<uint32_t>(p_order);
  // MONO (1) and ATMOS (11) are refused along with NONE and unknown values. p_sequence is then
  // left unset, so a caller must test the result before reading it.
  if (value < 2 || value > 10) {
    return false;
  }
  // SURROUND_5_1_FL_FR_FC_LFE_SL_SR is 6 and takes row 4, which is S51_B with six channels.
  p_sequence = s_sequences[value - 2];
  return true;
}

// Adds the channels in the order of p_roles, after what the list already holds. A role that
// p_model lacks would add NONE, so callers pass only roles the source model has.
void append(List<AudioChannelTypeEnum>& p_sources, AudioModelEnum p_model, std::initializer_list<RoleEnum> p_roles) {
  for (RoleEnum role : p_roles) {
    p_sources.pushBack(channelOf(p_model, role));
  }
}

// Declared here because the mapping calls it before its definition, which needs the public text
// function. The later unnamed namespace is the same one, so both name one function.
void logUnsupportedTarget(AudioChannelTypeEnum p_target);

}  // namespace

// Fills p_info from a table by format value. For FALSE nothing in p_info is written, so the
// caller's earlier contents remain.
bool_t zor_getAudioFormatInfo(AudioFormatEnum p_format, AudioFormatInfo& p_info) {
  struct Layout {
    uint32_t bytes;
    AudioSampleTypeEnum type;
    AudioEndiannessEnum endianness;
  };
  // The first row is UINT_8, as NONE has no layout. A single byte has no byte order, hence NONE as
  // its endianness.
  static const Layout s_layouts[] = {
      {1, AudioSampleTypeEnum::UINT, AudioEndiannessEnum::NONE},
      {2, AudioSampleTypeEnum::INT, AudioEndiannessEnum::LITTLE},
      {2, AudioSampleTypeEnum::INT, AudioEndiannessEnum::BIG},
      {4, AudioSampleTypeEnum::INT, AudioEndiannessEnum::LITTLE},
      {4, AudioSampleTypeEnum::INT, AudioEndiannessEnum::BIG},
      {2, AudioSampleTypeEnum::HALF_FLOAT, AudioEndiannessEnum::LITTLE},
      {2, AudioSampleTypeEnum::HALF_FLOAT, AudioEndiannessEnum::BIG},
      {4, AudioSampleTypeEnum::FLOAT, AudioEndiannessEnum::LITTLE},
      {4, AudioSampleTypeEnum::FLOAT, AudioEndiannessEnum::BIG},
      {8, AudioSampleTypeEnum::DOUBLE, AudioEndiannessEnum::LITTLE},
      {8, AudioSampleTypeEnum::DOUBLE, AudioEndiannessEnum::BIG},
  };
  const uint32_t value = static_cast<uint32_t>(p_format);
  // Checked before the subtraction below, where NONE (0) would wrap round to a huge index.
  if (value < 1 || value > 11) {
    return FALSE;
  }
  // INT_32_LE is 4 and reads row 3: four bytes, INT, LITTLE.
  const Layout& layout = s_layouts[value - 1];
  p_info.bytesPerSample = layout.bytes;
  p_info.format = p_format;
  p_info.sampleType = layout.type;
  p_info.endianness = layout.endianness;
  return TRUE;
}

// The text functions from here on return pointers to string constants: the caller must not free
// them and may keep them. Values outside the enum give "Unknown", which lets the warnings below
// print whatever value they were handed.
const char* zor_getAudioFormatString(AudioFormatEnum p_format) { return textOf(FORMAT_TEXTS, p_format); }
const char* zor_getAudioTypeBitsString(AudioTypeBitsEnum p_type) { return textOf(TYPE_BITS_TEXTS, p_type); }
const char* zor_getAudioSampleTypeString(AudioSampleTypeEnum p_type) { return textOf(SAMPLE_TYPE_TEXTS, p_type); }
const char* zor_getAudioModelString(AudioModelEnum p_model) { return textOf(MODEL_TEXTS, p_model); }
const char* zor_getAudioOrderString(AudioOrderEnum p_order) { return textOf(ORDER_TEXTS, p_order); }
const char* zor_getAudioChannelTypeString(AudioChannelTypeEnum p_type) { return textOf(CHANNEL_TYPE_TEXTS, p_type); }
const char* zor_getAudioChannelKindString(AudioChannelKindEnum p_kind) { return textOf(CHANNEL_KIND_TEXTS, p_kind); }
const char* zor_getAudioQualityTypeString(AudioQualityTypeEnum p_type) { return textOf(QUALITY_TYPE_TEXTS, p_type); }

// Gives 0 for ATMOS as well as for NONE and unknown models, so a zero does not mean that the model
// is invalid.
uint32_t zor_getAudioModelChannelCount(AudioModelEnum p_model) { return channelsOf(p_model).count; }

// Covers more than getSequence: the MONO and ATMOS orders have a model here although neither has a
// channel sequence. An order can therefore pass this lookup and still be refused by the two index
// conversions below.
AudioModelEnum zor_getAudioOrderModel(AudioOrderEnum p_order) {
  static const AudioModelEnum s_models[] = {
      AudioModelEnum::NONE,         AudioModelEnum::MONO,         AudioModelEnum::STEREO,
      AudioModelEnum::STEREO,       AudioModelEnum::QUADRAPHONIC, AudioModelEnum::SURROUND_5_1,
      AudioModelEnum::SURROUND_5_1, AudioModelEnum::SURROUND_6_1, AudioModelEnum::SURROUND_6_1,
      AudioModelEnum::SURROUND_7_1, AudioModelEnum::SURROUND_7_1, AudioModelEnum::ATMOS};
  const uint32_t value = static_cast<uint32_t>(p_order);
  return value < 12 ? s_models[value] : AudioModelEnum::NONE;
}

// Turns a position within an interleaved frame into its channel. With
// SURROUND_5_1_FL_FC_FR_SL_SR_LFE, index 1 gives the front centre and index 5 the subwoofer. On
// failure it logs a WARN line and leaves p_type as it was.
bool_t zor_getAudioChannelTypeFromIndex(AudioOrderEnum p_order, uint32_t p_index, AudioChannelTypeEnum& p_type) {
  OrderSequence sequence;
  if (!getSequence(p_order, sequence)) {
    ZOR_LOG_WARN("Unsupported audio order:%s(%d)", zor_getAudioOrderString(p_order), static_cast<int>(p_order));
    return FALSE;
  }
  // The index counts from 0, so a 5.1 order accepts 0 to 5. This test also keeps the array read
  // below within bounds.
  if (p_index >= sequence.count) {
    ZOR_LOG_WARN("Unsupported channel index:%u in audio order:%s(%d)", p_index, zor_getAudioOrderString(p_order),
                 static_cast<int>(p_order));
    return FALSE;
  }
  p_type = sequence.channels[p_index];
  return TRUE;
}

// The reverse of zor_getAudioChannelTypeFromIndex for the same order. p_index is written only on
// success; 0 is a valid index, so the return value is what tells a failure.
bool_t zor_getAudioChannelIndexFromType(AudioOrderEnum p_order, AudioChannelTypeEnum p_type, uint32_t& p_index) {
  OrderSequence sequence;
  if (!getSequence(p_order, sequence)) {
    ZOR_LOG_WARN("Unsupported audio order:%s(%d)", zor_getAudioOrderString(p_order), static_cast<int>(p_order));
    return FALSE;
  }
  // The exact channel type is compared, not its role: SURROUND_5_1_FRONT_LEFT is not found in a
  // 7.1 order although the speaker is the same.
  for (uint32_t index = 0; index < sequence.count; ++index) {
    if (sequence.channels[index] == p_type) {
      p_index = index;
      return TRUE;
    }
  }
  // The messages differ in one word: the 7.1 orders log "in audio order", the others "from audio
  // order". Anything that matches log text has to allow for both.
  if (p_order == AudioOrderEnum::SURROUND_7_1_FL_FC_FR_SL_SR_BL_BR_LFE ||
      p_order == AudioOrderEnum::SURROUND_7_1_FL_FR_FC_LFE_BL_BR_SL_SR) {
    ZOR_LOG_WARN("Unsupported channel type:%s(%d) in audio order:%s(%d)", zor_getAudioChannelTypeString(p_type),
                 static_cast<int>(p_type), zor_getAudioOrderString(p_order), static_cast<int>(p_order));
  } else {
    ZOR_LOG_WARN("Unsupported channel type:%s(%d) from audio order:%s(%d)", zor_getAudioChannelTypeString(p_type),
                 static_cast<int>(p_type), zor_getAudioOrderString(p_order), static_cast<int>(p_order));
  }
  return FALSE;
}

// Appends to p_sources the channels of the source model that feed the target channel. The list is
// never cleared, so a caller who wants only this result must pass it empty. Unsupported pairs log
// a WARN line and add nothing.
void zor_mapTargetChannelToSourceChannel(AudioChannelTypeEnum p_target, AudioModelEnum p_sourceModel,
                                         List<AudioChannelTypeEnum>& p_sources) {
  typedef RoleEnum R;
  // Tested before the target is looked at, so a mono source feeds whatever target is given, Atmos
  // channels included, without a warning.
  if (p_sourceModel == AudioModelEnum::MONO) {
    p_sources.pushBack(AudioChannelTypeEnum::MONO);
    return;
  }
  const ModelChannels source = channelsOf(p_sourceModel);
  // Catches NONE, ATMOS and unknown models, for which channelsOf gives an empty range. It comes
  // before the mono target below, which would otherwise add nothing and log nothing.
  if (source.count == 0) {
    ZOR_LOG_WARN("Unsupported source model:%s", zor_getAudioModelString(p_sourceModel));
    return;
  }
  // A mono or unnamed target takes in the whole source, in enum order and with the subwoofer: a
  // 5.1 source adds the values 8 to 13.
  if (p_target == AudioChannelTypeEnum::NONE || p_target == AudioChannelTypeEnum::MONO) {
    for (uint32_t value = source.first; value < source.first + source.count; ++value) {
      p_sources.pushBack(static_cast<AudioChannelTypeEnum>(value));
    }
    return;
  }
  const ChannelRole target = roleOf(p_target);
  const AudioModelEnum m = p_sourceModel;
  const R role = target.role;
  // Looks at the role alone, so it holds for quadraphonic and for surround targets alike.
  const bool front = role == R::FRONT_LEFT || role == R::FRONT_RIGHT;
  const bool isQuad = target.model == AudioModelEnum::QUADRAPHONIC;
  const bool isStereo = target.model == AudioModelEnum::STEREO;
  switch (p_sourceModel) {
    case AudioModelEnum::STEREO:
      // The front pair of a larger model plays the stereo channel of its side.
      if (role == R::LEFT || role == R::FRONT_LEFT) {
        append(p_sources, m, {R::LEFT});
        return;
      }
      if (role == R::RIGHT || role == R::FRONT_RIGHT) {
        append(p_sources, m, {R::RIGHT});
        return;
      }
      // Centre, side, back and subwoofer targets, and Atmos ones, have no stereo source and end in
      // the warning.
      break;
    case AudioModelEnum::QUADRAPHONIC:
      if (isStereo) {
        // A stereo target has just the roles LEFT and RIGHT, so the second list is the right one.
        // The back channel is folded in with the front one of the same side.
        append(p_sources, m, role == R::LEFT ? std::initializer_list<R>{R::FRONT_LEFT, R::BACK_LEFT}
                                             : std::initializer_list<R>{R::FRONT_RIGHT, R::BACK_RIGHT});
        return;
      }
      if (front) {
        append(p_sources, m, {role});
        return;
      }
      // The quadraphonic back channels stand for the 5.1 and 6.1 side and the 7.1 back ones.
      if ((isQuad && role == R::BACK_LEFT) ||
          (role == R::SIDE_LEFT && target.model != AudioModelEnum::SURROUND_7_1) ||
          (role == R::BACK_LEFT && target.model == AudioModelEnum::SURROUND_7_1)) {
        append(p_sources, m, {R::BACK_LEFT});
        return;
      }
      if ((isQuad && role == R::BACK_RIGHT) ||
          (role == R::SIDE_RIGHT && target.model != AudioModelEnum::SURROUND_7_1) ||
          (role == R::BACK_RIGHT && target.model == AudioModelEnum::SURROUND_7_1)) {
        append(p_sources, m, {R::BACK_RIGHT});
        return;
      }
      // Left over are the centre, back centre and subwoofer targets, the 7.1 sides and the Atmos
      // channels. The 7.1 sides are refused because the back pair of the source already feeds the
      // 7.1 backs.
      break;
    case AudioModelEnum::SURROUND_5_1:
    case AudioModelEnum::SURROUND_6_1:
    case AudioModelEnum::SURROUND_7_1: {
      const bool has61 = m == AudioModelEnum::SURROUND_6_1;
      const bool has71 = m == AudioModelEnum::SURROUND_7_1;
      // Each side of a stereo target gets all the source channels of that side plus the ones in
      // the middle. A 6.1 source has a single back centre, which goes to both sides; a 7.1 source
      // gives each side its own back channel.
      if (isStereo) {
        const bool left = role == R::LEFT;
        if (has61) {
          append(p_sources, m, left ? std::initializer_list<R>{R::FRONT_LEFT, R::FRONT_CENTER, R::SIDE_LEFT, R::BACK_CENTER, R::SUBWOOFER}
                                    : std::initializer_list<R>{R::FRONT_RIGHT, R::FRONT_CENTER, R::SIDE_RIGHT, R::BACK_CENTER, R::SUBWOOFER});
        } else if (has71) {
          append(p_sources, m, left ? std::initializer_list<R>{R::FRONT_LEFT, R::FRONT_CENTER, R::SIDE_LEFT, R::BACK_LEFT, R::SUBWOOFER}
                                    : std::initializer_list<R>{R::FRONT_RIGHT, R::FRONT_CENTER, R::SIDE_RIGHT, R::BACK_RIGHT, R::SUBWOOFER});
        } else {
          append(p_sources, m, left ? std::initializer_list<R>{R::FRONT_LEFT, R::FRONT_CENTER, R::SIDE_LEFT, R::SUBWOOFER}
                                    : std::initializer_list<R>{R::FRONT_RIGHT, R::FRONT_CENTER, R::SIDE_RIGHT, R::SUBWOOFER});
        }
        return;
      }
      // The centre is shared by the two front targets, the subwoofer by the two back ones.
      // Together the four targets therefore use the whole source.
      if (isQuad) {
        switch (role) {
          case R::FRONT_LEFT:
            append(p_sources, m, {R::FRONT_LEFT, R::FRONT_CENTER});
            return;
          case R::FRONT_RIGHT:
            append(p_sources, m, {R::FRONT_RIGHT, R::FRONT_CENTER});
            return;
          case R::BACK_LEFT:
            // The source's side channel stands in for the missing quadraphonic one, and the
            // source's own back channel is added where it has one.
            append(p_sources, m, has61   ? std::initializer_list<R>{R::SIDE_LEFT, R::BACK_CENTER, R::SUBWOOFER}
                                 : has71 ? std::initializer_list<R>{R::SIDE_LEFT, R::BACK_LEFT, R::SUBWOOFER}
                                         : std::initializer_list<R>{R::SIDE_LEFT, R::SUBWOOFER});
            return;
          // With the other three roles handled, this is BACK_RIGHT.
          default:
            append(p_sources, m, has61   ? std::initializer_list<R>{R::SIDE_RIGHT, R::BACK_CENTER, R::SUBWOOFER}
                                 : has71 ? std::initializer_list<R>{R::SIDE_RIGHT, R::BACK_RIGHT, R::SUBWOOFER}
                                         : std::initializer_list<R>{R::SIDE_RIGHT, R::SUBWOOFER});
            return;
        }
      }
      // By now NONE, MONO, stereo and quadraphonic targets have been dealt with, so this turns
      // away Atmos channels and unknown values, whose role is NONE.
      if (!isSurround(target.model)) {
        break;
      }
      // A 5.1 target's side channels take in the source's back channels too.
      if (target.model == AudioModelEnum::SURROUND_5_1 && (role == R::SIDE_LEFT || role == R::SIDE_RIGHT) &&
          (has61 || has71)) {
        const bool left = role == R::SIDE_LEFT;
        append(p_sources, m, {left ? R::SIDE_LEFT : R::SIDE_RIGHT,
                              has61 ? R::BACK_CENTER : (left ? R::BACK_LEFT : R::BACK_RIGHT)});
        return;
      }
      // Back channels need a translation because the surround models have different ones: none in
      // 5.1, one centre in 6.1, a pair in 7.1. A 6.1 source thus feeds its back centre to both
      // backs of a 7.1 target.
      if (role == R::BACK_CENTER || role == R::BACK_LEFT || role == R::BACK_RIGHT) {
        if (has61) {
          append(p_sources, m, {R::BACK_CENTER});
          return;
        }
        if (has71) {
          if (role == R::BACK_CENTER) {
            // The other direction: the single back centre of a 6.1 target takes both backs of a
            // 7.1 source.
            append(p_sources, m, {R::BACK_LEFT, R::BACK_RIGHT});
          } else {
            append(p_sources, m, {role});
          }
          return;
        }
        // A 5.1 source has no back channel, so the target is reported as unsupported; the side
        // channels do not stand in for it.
        break;
      }
      // What remains are the front three, the sides and the subwoofer. All three surround models
      // have these roles, so append finds a channel for each and adds no NONE.
      append(p_sources, m, {role});
      return;
    }
    default:
      break;
  }
  // Reached only through a break above; the branches that found sources have returned.
  logUnsupportedTarget(p_target);
}

namespace {

void logUnsupportedTarget(AudioChannelTypeEnum p_target) {
  ZOR_LOG_WARN("Unsupported target channel:%s", zor_getAudioChannelTypeString(p_target));
}

}  // namespace

// Works by lowering gains, never by raising them above 1, as long as the components of p_panning
// lie between -1 and 1. With x = 0.25 the left factor is 0.75 and the right one stays 1.
// Components outside that range are not clamped.
float zor_getGainFromPanning(const zor::Vector3<float>& p_panning, AudioChannelTypeEnum p_target) {
  const float x = p_panning.x;
  const float y = p_panning.y;
  const float z = p_panning.z;
  const float left = x > 0 ? 1 - x : 1;
  const float right = x < 0 ? 1 + x : 1;
  // Falls off in both directions of x, so a middle speaker is loudest at x = 0; side does the same
  // along z.
  const float centre = x > 0 ? 1 - x : (x < 0 ? 1 + x : 1);
  const float front = z > 0 ? 1 - z : 1;
  const float back = z < 0 ? 1 + z : 1;
  const float side = z > 0 ? 1 - z : (z < 0 ? 1 + z : 1);
  // The subwoofer depends on y alone and only a positive y lowers it; x and z have no effect.
  const float subwoofer = y > 0 ? 1 - y : 1;
  // Must come before the switch: roleOf gives these values the role NONE, and the default there
  // would answer with full gain.
  if (static_cast<uint32_t>(p_target) >= ROLE_COUNT) {
    ZOR_LOG_WARN("Unsupported target channel:%s", zor_getAudioChannelTypeString(p_target));
    return 0;
  }
  switch (roleOf(p_target).role) {
    case RoleEnum::LEFT:
      return left;
    case RoleEnum::RIGHT:
      return right;
    case RoleEnum::FRONT_LEFT:
      // The two axes multiply: x = 0.5 and z = 0.5 leave the front left at 0.5 * 0.5 = 0.25.
      return left * front;
    case RoleEnum::FRONT_RIGHT:
      return right * front;
    case RoleEnum::FRONT_CENTER:
      return centre * front;
    case RoleEnum::SIDE_LEFT:
      return left * side;
    case RoleEnum::SIDE_RIGHT:
      return right * side;
    case RoleEnum::BACK_LEFT:
      return left * back;
    case RoleEnum::BACK_RIGHT:
      return right * back;
    case RoleEnum::BACK_CENTER:
      return centre * back;
    case RoleEnum::SUBWOOFER:
      return subwoofer;
    // MONO and the channel type NONE are not panned and keep full gain.
    default:
      return 1;
  }
}

// Writes three floats to each of p_position and p_direction, so neither may be null and both need
// room for three. For an unsupported channel it logs a WARN line and leaves both as they were.
void zor_getSpeakerPositionFromAudioChannel(AudioChannelTypeEnum p_type, float* p_position, float* p_direction) {
  struct Place {
    float position[3];
    float direction[3];
  };
  Place place;
  // Going by role gives the same speaker one place in all models that have it. The stereo pair
  // shares the places of the side speakers, at x = -1 and x = 1.
  switch (static_cast<uint32_t>(p_type) < ROLE_COUNT ? roleOf(p_type).role : RoleEnum::NONE) {
    case RoleEnum::MONO:
    case RoleEnum::SUBWOOFER:
      // Mono and the subwoofer sit at the origin, where no direction towards the listener exists,
      // so a fixed one along -z is used.
      place = {{0, 0, 0}, {0, 0, -1}};
      break;
    case RoleEnum::LEFT:
    case RoleEnum::SIDE_LEFT:
      place = {{-1, 0, 0}, {1, 0, 0}};
      break;
    case RoleEnum::RIGHT:
    case RoleEnum::SIDE_RIGHT:
      place = {{1, 0, 0}, {-1, 0, 0}};
      break;
    case RoleEnum::FRONT_LEFT:
      // Away from the origin the direction is the position negated, which points back at the
      // origin. It is not normalised: for the corner speakers its length is the square root of 2.
      place = {{-1, 0, 1}, {1, 0, -1}};
      break;
    case RoleEnum::FRONT_RIGHT:
      place = {{1, 0, 1}, {-1, 0, -1}};
      break;
    case RoleEnum::BACK_LEFT:
      place = {{-1, 0, -1}, {1, 0, 1}};
      break;
    case RoleEnum::BACK_RIGHT:
      place = {{1, 0, -1}, {-1, 0, 1}};
      break;
    case RoleEnum::FRONT_CENTER:
      place = {{0, 0, 1}, {0, 0, -1}};
      break;
    case RoleEnum::BACK_CENTER:
      place = {{0, 0, -1}, {0, 0, 1}};
      break;
    default:
      ZOR_LOG_WARN("Unsupported audio channel:%s", zor_getAudioChannelTypeString(p_type));
      // Returning here matters: place has not been assigned and must not be copied.
      return;
  }
  for (int i = 0; i < 3; ++i) {
    p_position[i] = place.position[i];
    p_direction[i] = place.direction[i];
  }
}

// Names a channel by its kind and its index within that kind, not by its index within a frame. The
// result is a constant and never null; a bad index or kind for a known model gives a text saying
// so, and no line is logged.
const char* zor_getAudioChannelTypeStringFromModel(AudioModelEnum p_model, AudioChannelKindEnum p_kind,
                                                   uint32_t p_index) {
  struct ModelNames {
    const char* unsupportedIndex;
    const char* subwoofer;
    const char* subwooferUnsupported;
    const char* overheadUnsupported;
  };
  // Row n belongs to model n + 1, from MONO to SURROUND_7_1. A null subwoofer marks a model that
  // has none.
  static const ModelNames s_names[] = {
      {"MONO_UNSUPPORTED_INDEX", nullptr, "MONO_SUBWOOFER_UNSUPPORTED", "MONO_OVERHEAD_UNSUPPORTED"},
      {"STEREO_UNSUPPORTED_INDEX", nullptr, "STEREO_SUBWOOFER_UNSUPPORTED", "STEREO_OVERHEAD_UNSUPPORTED"},
      {"QUADRAPHONIC_UNSUPPORTED_INDEX", nullptr, "QUADRAPHONIC_SUBWOOFER_UNSUPPORTED",
       "QUADRAPHONIC_OVERHEAD_UNSUPPORTED"},
      {"SURROUND_5_1_UNSUPPORTED_INDEX", "SURROUND_5_1_SUBWOOFER", "SURROUND_5_1_SUBWOOFER_UNSUPPORTED_INDEX",
       "SURROUND_5_1_OVERHEAD_UNSUPPORTED"},
      {"SURROUND_6_1_UNSUPPORTED_INDEX", "SURROUND_6_1_SUBWOOFER", "SURROUND_6_1_SUBWOOFER_UNSUPPORTED_INDEX",
       "SURROUND_6_1_OVERHEAD_UNSUPPORTED"},
      {"SURROUND_7_1_UNSUPPORTED_INDEX", "SURROUND_7_1_SUBWOOFER", "SURROUND_7_1_SUBWOOFER_UNSUPPORTED_INDEX",
       "SURROUND_7_1_OVERHEAD_UNSUPPORTED"},
  };
  const uint32_t model = static_cast<uint32_t>(p_model);
  if (model == 0 || model > 7) {
    return "Unknown";
  }
  // Must be handled before s_names is read: ATMOS is 7 and would need a seventh row, but the table
  // has six.
  if (p_model == AudioModelEnum::ATMOS) {
    switch (p_kind) {
      case AudioChannelKindEnum::REGULAR:
        // Index 0 gives ATMOS_REGULAR_1, as the names count from 1; index 31 reads entry 60,
        // ATMOS_REGULAR_32. One further would be the subwoofer, hence the limit.
        return p_index < 32 ? CHANNEL_TYPE_TEXTS[29 + p_index] : "ATMOS_REGULAR_UNSUPPORTED_INDEX";
      case AudioChannelKindEnum::SUBWOOFER:
        return p_index == 0 ? "ATMOS_SUBWOOFER" : "ATMOS_SUBWOOFER_UNSUPPORTED_INDEX";
      case AudioChannelKindEnum::OVERHEAD:
        // Entry 62 is ATMOS_OVERHEAD_1, and index 31 reads the last entry of the table, 93.
        return p_index < 32 ? CHANNEL_TYPE_TEXTS[62 + p_index] : "ATMOS_OVERHEAD_UNSUPPORTED_INDEX";
      default:
        return "Unknown";
    }
  }
  const ModelNames& names = s_names[model - 1];
  switch (p_kind) {
    case AudioChannelKindEnum::REGULAR: {
      const ModelChannels channels = channelsOf(p_model);
      // The regular channels are counted in enum order, where the subwoofer comes last.
      const uint32_t regular = isSurround(p_model) ? channels.count - 1 : channels.count;
      // For 5.1 the limit is 5, so index 5, the subwoofer, is refused here and is reached only
      // through the kind SUBWOOFER with index 0.
      if (p_index >= regular) {
        return names.unsupportedIndex;
      }
      // For 7.1 and index 6 this reads entry 21 + 6 = 27, SURROUND_7_1_BACK_RIGHT. Index 2 of a
      // surround model is the front centre, whichever order its frames use.
      return CHANNEL_TYPE_TEXTS[channels.first + p_index];
    }
    case AudioChannelKindEnum::SUBWOOFER:
      // Without a subwoofer the index plays no part; the same text comes back for index 0 as for
      // others.
      if (names.subwoofer == nullptr) {
        return names.subwooferUnsupported;
      }
      return p_index == 0 ? names.subwoofer : names.subwooferUnsupported;
    case AudioChannelKindEnum::OVERHEAD:
      return names.overheadUnsupported;
    default:
      return "Unknown";
  }
}
