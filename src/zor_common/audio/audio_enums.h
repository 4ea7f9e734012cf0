// The audio vocabulary: sample formats and their byte layout, the sample types codecs announce,
// channel models, the interleaving orders of a frame, speaker channels, channel kinds and quality
// classes. Every enum is a 32-bit value; a value outside the members is carried, never trusted.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_types.h"

namespace zor {

// Little-endian variants are the even values 2 to 10, big-endian the odd values 3 to 11.
enum class AudioFormatEnum : uint32_t {
  NONE = 0,
  UINT_8 = 1,
  INT_16_LE = 2,
  INT_16_BE = 3,
  INT_32_LE = 4,
  INT_32_BE = 5,
  HALF_FLOAT_16_LE = 6,
  HALF_FLOAT_16_BE = 7,
  FLOAT_32_LE = 8,
  FLOAT_32_BE = 9,
  DOUBLE_64_LE = 10,
  DOUBLE_64_BE = 11,
};

// FLOAT comes before HALF_FLOAT here, unlike in AudioFormatEnum.
enum class AudioSampleTypeEnum : uint32_t {
  NONE = 0,
  UINT = 1,
  INT = 2,
  FLOAT = 3,
  HALF_FLOAT = 4,
  DOUBLE = 5,
};

// The C library defines LITTLE_ENDIAN and BIG_ENDIAN as macros, so the members drop the suffix.
enum class AudioEndiannessEnum : uint32_t {
  NONE = 0,
  LITTLE = 1,
  BIG = 2,
};

// What a codec takes or gives, without byte order. Consecutive values, not flags.
enum class AudioTypeBitsEnum : uint32_t {
  NONE = 0,
  UINT_8 = 1,
  INT_16 = 2,
  INT_32 = 3,
  HALF_FLOAT_16 = 4,
  FLOAT_32 = 5,
  DOUBLE_64 = 6,
};

enum class AudioModelEnum : uint32_t {
  NONE = 0,
  MONO = 1,
  STEREO = 2,
  QUADRAPHONIC = 3,
  SURROUND_5_1 = 4,
  SURROUND_6_1 = 5,
  SURROUND_7_1 = 6,
  ATMOS = 7,
};

enum class AudioOrderEnum : uint32_t {
  NONE = 0,
  MONO = 1,
  STEREO_L_R = 2,
  STEREO_R_L = 3,
  QUADRAPHONIC_FL_FR_BL_BR = 4,
  SURROUND_5_1_FL_FC_FR_SL_SR_LFE = 5,
  // Its display text calls the last two positions Back-Left and Back-Right; they hold the 5.1
  // side channels.
  SURROUND_5_1_FL_FR_FC_LFE_SL_SR = 6,
  SURROUND_6_1_FL_FC_FR_SL_SR_BC_LFE = 7,
  SURROUND_6_1_FL_FR_FC_LFE_BC_SL_SR = 8,
  SURROUND_7_1_FL_FC_FR_SL_SR_BL_BR_LFE = 9,
  SURROUND_7_1_FL_FR_FC_LFE_BL_BR_SL_SR = 10,
  ATMOS_R_LFE_O = 11,
};

// Each model has members of its own, so a channel type also names its model. The enum order
// within a model matches neither of its interleaving orders: an index is never derived from it.
enum class AudioChannelTypeEnum : uint32_t {
  NONE = 0,
  MONO = 1,
  STEREO_LEFT = 2,
  STEREO_RIGHT = 3,
  QUADRAPHONIC_FRONT_LEFT = 4,
  QUADRAPHONIC_FRONT_RIGHT = 5,
  QUADRAPHONIC_BACK_LEFT = 6,
  QUADRAPHONIC_BACK_RIGHT = 7,
  SURROUND_5_1_FRONT_LEFT = 8,
  SURROUND_5_1_FRONT_RIGHT = 9,
  SURROUND_5_1_FRONT_CENTER = 10,
  SURROUND_5_1_SIDE_LEFT = 11,
  SURROUND_5_1_SIDE_RIGHT = 12,
  SURROUND_5_1_SUBWOOFER = 13,
  SURROUND_6_1_FRONT_LEFT = 14,
  SURROUND_6_1_FRONT_RIGHT = 15,
  SURROUND_6_1_FRONT_CENTER = 16,
  SURROUND_6_1_SIDE_LEFT = 17,
  SURROUND_6_1_SIDE_RIGHT = 18,
  SURROUND_6_1_BACK_CENTER = 19,
  SURROUND_6_1_SUBWOOFER = 20,
  SURROUND_7_1_FRONT_LEFT = 21,
  SURROUND_7_1_FRONT_RIGHT = 22,
  SURROUND_7_1_FRONT_CENTER = 23,
  SURROUND_7_1_SIDE_LEFT = 24,
  SURROUND_7_1_SIDE_RIGHT = 25,
  SURROUND_7_1_BACK_LEFT = 26,
  SURROUND_7_1_BACK_RIGHT = 27,
  SURROUND_7_1_SUBWOOFER = 28,
  // ATMOS_REGULAR_n is 28 + n, ATMOS_OVERHEAD_n is 61 + n (n from 1 to 32).
  ATMOS_REGULAR_1 = 29,
  ATMOS_REGULAR_32 = 60,
  ATMOS_SUBWOOFER = 61,
  ATMOS_OVERHEAD_1 = 62,
  ATMOS_OVERHEAD_32 = 93,
};

enum class AudioChannelKindEnum : uint32_t {
  NONE = 0,
  REGULAR = 1,
  SUBWOOFER = 2,
  OVERHEAD = 3,
};

enum class AudioQualityTypeEnum : uint32_t {
  NONE = 0,
  LOSSY = 1,
  LOSSLESS = 2,
};

// The layout of one sample format; every field is a plain value of the enum it names.
struct AudioFormatInfo {
  uint32_t bytesPerSample = 0;
  AudioFormatEnum format = AudioFormatEnum::NONE;
  AudioSampleTypeEnum sampleType = AudioSampleTypeEnum::NONE;
  AudioEndiannessEnum endianness = AudioEndiannessEnum::NONE;
};

}  // namespace zor
