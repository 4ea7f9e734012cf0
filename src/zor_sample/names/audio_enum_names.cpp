#include "zor_sample/names/audio_enum_names.h"

#include <cstring>

namespace {

using zor::bool_t;
using zor::String;

template <unsigned int N>
bool_t convert(const char* const (&p_names)[N], String& p_name, uint8_t& p_value, bool_t p_toValue) {
  if (p_toValue) {
    for (unsigned int value = 0; value < N; ++value) {
      if (p_name.getLength() == strlen(p_names[value]) && strcmp(p_name.getData(), p_names[value]) == 0) {
        p_value = static_cast<uint8_t>(value);
        return TRUE;
      }
    }
    return FALSE;
  }
  if (p_value >= N) {
    return FALSE;
  }
  p_name = String(p_names[p_value]);
  return TRUE;
}

const char* const FORMAT_NAMES[] = {"NONE",      "UINT_8",    "INT_16_LE",        "INT_16_BE",
                                    "INT_32_LE", "INT_32_BE", "HALF_FLOAT_16_LE", "HALF_FLOAT_16_BE",
                                    "FLOAT_32_LE", "FLOAT_32_BE", "DOUBLE_64_LE", "DOUBLE_64_BE"};
const char* const MODEL_NAMES[] = {"NONE",         "MONO",         "STEREO",       "QUADRAPHONIC",
                                   "SURROUND_5_1", "SURROUND_6_1", "SURROUND_7_1", "ATMOS"};
const char* const ORDER_NAMES[] = {"NONE",
                                   "MONO",
                                   "STEREO_L_R",
                                   "STEREO_R_L",
                                   "QUADRAPHONIC_FL_FR_BL_BR",
                                   "SURROUND_5_1_FL_FC_FR_SL_SR_LFE",
                                   "SURROUND_5_1_FL_FR_FC_LFE_SL_SR",
                                   "SURROUND_6_1_FL_FC_FR_SL_SR_BC_LFE",
                                   "SURROUND_6_1_FL_FR_FC_LFE_BC_SL_SR",
                                   "SURROUND_7_1_FL_FC_FR_SL_SR_BL_BR_LFE",
                                   "SURROUND_7_1_FL_FR_FC_LFE_BL_BR_SL_SR",
                                   "ATMOS_R_LFE_O"};
const char* const TYPE_BITS_NAMES[] = {"NONE", "UINT_8", "INT_16", "INT_32", "HALF_FLOAT_16", "FLOAT_32", "DOUBLE_64"};

}  // namespace

bool_t zor_convertAudioFormatEnum(String& p_name, uint8_t& p_value, bool_t p_toValue) {
  return convert(FORMAT_NAMES, p_name, p_value, p_toValue);
}

bool_t zor_convertAudioModelEnum(String& p_name, uint8_t& p_value, bool_t p_toValue) {
  return convert(MODEL_NAMES, p_name, p_value, p_toValue);
}

bool_t zor_convertAudioOrderEnum(String& p_name, uint8_t& p_value, bool_t p_toValue) {
  return convert(ORDER_NAMES, p_name, p_value, p_toValue);
}

bool_t zor_convertAudioTypeBitsEnum(String& p_name, uint8_t& p_value, bool_t p_toValue) {
  return convert(TYPE_BITS_NAMES, p_name, p_value, p_toValue);
}
