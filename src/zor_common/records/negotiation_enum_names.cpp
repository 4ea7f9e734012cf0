#include "zor_common/records/negotiation_enum_names.h"

#include "zor_common/layout/enum_text_converter.h"

namespace {

using zor::EnumTextConverter;

// Every table lists the names of the values 0, 1, 2, ... in order.
const char* const REQUEST_TYPE_NAMES[] = {
    "NONE",          "OPTIONAL",       "MANDATORY",     "OPTIONAL_1",    "MANDATORY_1",   "OPTIONAL_2",
    "MANDATORY_2",   "OPTIONAL_3",     "MANDATORY_3",   "OPTIONAL_4",    "MANDATORY_4",   "OPTIONAL_5",
    "MANDATORY_5",   "OPTIONAL_6",     "MANDATORY_6",   "OPTIONAL_7",    "MANDATORY_7",   "OPTIONAL_8",
    "MANDATORY_8",   "OPTIONAL_9",     "MANDATORY_9",   "OPTIONAL_10",   "MANDATORY_10",  "OPTIONAL_11",
    "MANDATORY_11",  "OPTIONAL_12",    "MANDATORY_12",  "OPTIONAL_13",   "MANDATORY_13",  "OPTIONAL_14",
    "MANDATORY_14",  "OPTIONAL_15",    "MANDATORY_15",  "OPTIONAL_16",   "MANDATORY_16"};
const char* const PROPOSAL_TYPE_NAMES[] = {"NONE", "OPTIONAL", "MANDATORY"};
const char* const FRAME_CODEC_RATING_NAMES[] = {"NONE", "ULTRA_SLOW", "SUPER_SLOW", "VERY_SLOW", "SLOW",
                                                "NORMAL", "FAST", "VERY_FAST", "SUPER_FAST", "ULTRA_FAST"};
const char* const FRAME_CODEC_PROFILE_NAMES[] = {"NONE", "BASELINE", "MAIN", "HIGH"};
const char* const COMPRESSION_TYPE_NAMES[] = {"NONE", "RLE", "LZ4", "ZIP"};
const char* const COLOR_SPACE_NAMES[] = {"NONE", "RGB", "BT_601", "BT_601_FR", "BT_709", "BT_709_FR"};
const char* const PIXEL_PLANES_MODEL_NAMES[] = {"NONE", "SINGLE", "I420", "YV12", "NV12",
                                                "NV21", "I410", "I411", "I422", "I444"};

template <unsigned int N>
constexpr unsigned int countOf(const char* const (&)[N]) {
  return N;
}

static_assert(countOf(REQUEST_TYPE_NAMES) == 35, "OPTIONAL_n and MANDATORY_n for n = 1 to 16 follow the plain levels");

}  // namespace

// Each converter's table is made by its first call and never destroyed: the serializers may use it
// until the very end of the process, after static destructors have begun.
zor::bool_t zor_convertRequestTypeEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(REQUEST_TYPE_NAMES, countOf(REQUEST_TYPE_NAMES), nullptr);
  return s_converter->convert(p_text, p_value, p_textToValue);
}

zor::bool_t zor_convertProposalTypeEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(PROPOSAL_TYPE_NAMES, countOf(PROPOSAL_TYPE_NAMES), nullptr);
  return s_converter->convert(p_text, p_value, p_textToValue);
}

zor::bool_t zor_convertFrameCodecRatingEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(FRAME_CODEC_RATING_NAMES, countOf(FRAME_CODEC_RATING_NAMES), nullptr);
  return s_converter->convert(p_text, p_value, p_textToValue);
}

zor::bool_t zor_convertFrameCodecProfileEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(FRAME_CODEC_PROFILE_NAMES, countOf(FRAME_CODEC_PROFILE_NAMES), nullptr);
  return s_converter->convert(p_text, p_value, p_textToValue);
}

zor::bool_t zor_convertCompressionTypeEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(COMPRESSION_TYPE_NAMES, countOf(COMPRESSION_TYPE_NAMES), nullptr);
  return s_converter->convert(p_text, p_value, p_textToValue);
}

zor::bool_t zor_convertColorSpaceEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(COLOR_SPACE_NAMES, countOf(COLOR_SPACE_NAMES), nullptr);
  return s_converter->convert(p_text, p_value, p_textToValue);
}

zor::bool_t zor_convertPixelPlanesModelEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(PIXEL_PLANES_MODEL_NAMES, countOf(PIXEL_PLANES_MODEL_NAMES), nullptr);
  return s_converter->convert(p_text, p_value, p_textToValue);
}
