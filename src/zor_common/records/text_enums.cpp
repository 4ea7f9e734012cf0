#include "zor_common/records/text_enums.h"

#include "zor_common/layout/enum_text_converter.h"

namespace {

using zor::EnumTextConverter;
using zor::String;

const char* const UNKNOWN_NAME = "Unknown";

const char* const TEXT_INDENTATION_NAMES[] = {"LEFT", "CENTER", "RIGHT", "JUSTIFIED"};
const char* const TEXT_PAGE_TYPE_NAMES[] = {"SINGLELINE", "MULTILINE", "PASSWORD", "ELLIPSIS"};
const char* const TEXT_ATTRIBUTE_TYPE_NAMES[] = {"FONT", "SIZE", "BOLD", "ITALIC", "INDENTATION", "COLOR"};
const char* const TEXT_REGION_TYPE_NAMES[] = {"NONE", "RANGE", "RECT"};
const char* const TEXT_ELLIPSIS_TYPE_NAMES[] = {"LEFT", "RIGHT", "LEFT_RIGHT", "CENTER"};

template <unsigned int N>
constexpr unsigned int countOf(const char* const (&)[N]) {
  return N;
}

template <unsigned int N>
const char* getName(int32_t p_value, const char* const (&p_names)[N]) {
  return (p_value >= 0 && static_cast<uint32_t>(p_value) < N) ? p_names[p_value] : UNKNOWN_NAME;
}

template <unsigned int N>
void appendNames(zor::List<String>& p_list, const char* const (&p_names)[N]) {
  for (unsigned int i = 0; i < N; ++i) {
    p_list.pushBack(String(p_names[i]));
  }
}

// The placements' names are those of their own name functions.
const char* const* getHorizontalPlacementNames() {
  static const char* const s_names[] = {zor_getHorizontalPlacementString(zor::HorizontalPlacementEnum::LEFT),
                                        zor_getHorizontalPlacementString(zor::HorizontalPlacementEnum::RIGHT),
                                        zor_getHorizontalPlacementString(zor::HorizontalPlacementEnum::CENTER)};
  return s_names;
}
const char* const* getVerticalPlacementNames() {
  static const char* const s_names[] = {zor_getVerticalPlacementString(zor::VerticalPlacementEnum::TOP),
                                        zor_getVerticalPlacementString(zor::VerticalPlacementEnum::BOTTOM),
                                        zor_getVerticalPlacementString(zor::VerticalPlacementEnum::CENTER)};
  return s_names;
}

}  // namespace

// Each converter's table is made by the first call and never destroyed: the serializers may use
// it until the very end of the process, after static destructors have begun.
zor::bool_t zor_convertHorizontalPlacementName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter = new EnumTextConverter(getHorizontalPlacementNames(), 3, nullptr);
  return s_converter->convert(p_text, p_value, p_toValue);
}
zor::bool_t zor_convertVerticalPlacementName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter = new EnumTextConverter(getVerticalPlacementNames(), 3, nullptr);
  return s_converter->convert(p_text, p_value, p_toValue);
}
zor::bool_t zor_convertTextPageTypeName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(TEXT_PAGE_TYPE_NAMES, countOf(TEXT_PAGE_TYPE_NAMES), nullptr);
  return s_converter->convert(p_text, p_value, p_toValue);
}
zor::bool_t zor_convertTextEllipsisTypeName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(TEXT_ELLIPSIS_TYPE_NAMES, countOf(TEXT_ELLIPSIS_TYPE_NAMES), nullptr);
  return s_converter->convert(p_text, p_value, p_toValue);
}

const char* zor_getTextIndentationString(zor::TextIndentationEnum p_value) {
  return getName(static_cast<int32_t>(p_value), TEXT_INDENTATION_NAMES);
}
const char* zor_getTextPageTypeString(zor::TextPageTypeEnum p_value) {
  return getName(static_cast<int32_t>(p_value), TEXT_PAGE_TYPE_NAMES);
}
const char* zor_getTextAttributeTypeString(zor::TextAttributeTypeEnum p_value) {
  return getName(static_cast<int32_t>(p_value), TEXT_ATTRIBUTE_TYPE_NAMES);
}
const char* zor_getTextRegionTypeString(zor::TextRegionTypeEnum p_value) {
  return getName(static_cast<int32_t>(p_value), TEXT_REGION_TYPE_NAMES);
}
const char* zor_getTextEllipsisTypeString(zor::TextEllipsisTypeEnum p_value) {
  return getName(static_cast<int32_t>(p_value), TEXT_ELLIPSIS_TYPE_NAMES);
}

void zor_getTextIndentationStrings(zor::List<String>& p_names) { appendNames(p_names, TEXT_INDENTATION_NAMES); }
void zor_getTextPageTypeStrings(zor::List<String>& p_names) { appendNames(p_names, TEXT_PAGE_TYPE_NAMES); }
void zor_getTextAttributeTypeStrings(zor::List<String>& p_names) { appendNames(p_names, TEXT_ATTRIBUTE_TYPE_NAMES); }
void zor_getTextRegionTypeStrings(zor::List<String>& p_names) { appendNames(p_names, TEXT_REGION_TYPE_NAMES); }
void zor_getTextEllipsisTypeStrings(zor::List<String>& p_names) { appendNames(p_names, TEXT_ELLIPSIS_TYPE_NAMES); }
