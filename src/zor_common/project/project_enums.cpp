/*
 * Holds one table of names for each enumeration and reads it in up to three ways: as the display
 * text of a value, as a list of names, and as a two-way conversion between a name and a one-byte
 * value. The number of an enumerator is the index of its name, so nothing else links a table to
 * its enumeration. The two placement converters have no table here and hand their arguments to the
 * layout module.
 */
#include "zor_common/project/project_enums.h"

#include "zor_common/layout/enum_text_converter.h"
#include "zor_common/records/text_enums.h"

namespace {

using zor::EnumTextConverter;
using zor::String;

const char* const UNKNOWN_NAME = "Unknown";

// The order must follow the enumerators' numbers: COLOR is 1, so "COLOR" stands at index 1. Where
// a table also feeds a converter, its spelling is part of the text formats, and a renamed entry no
// longer matches documents written with the old name.
const char* const BACKGROUND_TYPE_NAMES[] = {"NONE", "COLOR", "IMAGE", "COLOR_IMAGE"};
const char* const VIEW_MODE_NAMES[] = {"ICONS", "ROWS", "ROWS_COLUMNS"};
const char* const TREE_VIEW_MODE_NAMES[] = {"NONE", "INDENTATION", "EXPLORER"};
const char* const ITERATE_MODE_NAMES[] = {"ITERATE", "REPLICA", "SET", "RESTORE"};
const char* const FIT_TO_RESOURCE_NAMES[] = {"NONE", "IMAGE"};
const char* const ANIMATION_STATUS_NAMES[] = {"STOP", "PLAY", "PAUSE"};
const char* const ANIMATION_CYCLE_NAMES[] = {"ONCE", "LOOP", "PINGPONG"};

template <unsigned int N>
const char* getName(int32_t p_value, const char* const (&p_names)[N]) {
  // N is taken from the array, so the bound follows the table: with three view modes, 2 gives
  // "ROWS_COLUMNS", while 3 and -1 give the unknown text.
  return (p_value >= 0 && static_cast<uint32_t>(p_value) < N) ? p_names[p_value] : UNKNOWN_NAME;
}

template <unsigned int N>
void appendNames(zor::List<String>& p_list, const char* const (&p_names)[N]) {
  // A name's position in the list equals its value only if the list came in empty; after two
  // earlier entries, "COLOR" lands at 3.
  for (unsigned int i = 0; i < N; ++i) {
    p_list.pushBack(String(p_names[i]));
  }
}

// Made by the first call and never destroyed: the serializers may convert until the very end of
// the process, after static destructors have begun.
template <unsigned int N>
EnumTextConverter* makeConverter(const char* const (&p_names)[N]) {
  // The tables have static storage, so their names stay readable for as long as the converter
  // lives.
  return new EnumTextConverter(p_names, N, nullptr);
}

}  // namespace

// The cast keeps all 32 bits, so 256 is reported as unknown and does not wrap to 0.
const char* zor_getBackgroundTypeString(zor::BackgroundTypeEnum p_value) {
  return getName(static_cast<int32_t>(p_value), BACKGROUND_TYPE_NAMES);
}
const char* zor_getViewModeString(zor::ViewModeEnum p_value) {
  return getName(static_cast<int32_t>(p_value), VIEW_MODE_NAMES);
}
const char* zor_getTreeViewModeString(zor::TreeViewModeEnum p_value) {
  return getName(static_cast<int32_t>(p_value), TREE_VIEW_MODE_NAMES);
}
const char* zor_getIterateModeString(zor::IterateModeEnum p_value) {
  return getName(static_cast<int32_t>(p_value), ITERATE_MODE_NAMES);
}
const char* zor_getFitToResourceString(zor::FitToResourceEnum p_value) {
  return getName(static_cast<int32_t>(p_value), FIT_TO_RESOURCE_NAMES);
}
const char* zor_getAnimationStatusString(zor::AnimationStatusEnum p_value) {
  return getName(static_cast<int32_t>(p_value), ANIMATION_STATUS_NAMES);
}
const char* zor_getAnimationCycleString(zor::AnimationCycleEnum p_value) {
  return getName(static_cast<int32_t>(p_value), ANIMATION_CYCLE_NAMES);
}

void zor_getBackgroundTypeStrings(zor::List<zor::String>& p_list) { appendNames(p_list, BACKGROUND_TYPE_NAMES); }
void zor_getViewModeStrings(zor::List<zor::String>& p_list) { appendNames(p_list, VIEW_MODE_NAMES); }
void zor_getTreeViewModeStrings(zor::List<zor::String>& p_list) { appendNames(p_list, TREE_VIEW_MODE_NAMES); }
void zor_getIterateModeStrings(zor::List<zor::String>& p_list) { appendNames(p_list, ITERATE_MODE_NAMES); }

// The placements convert as the layout's own converters do.
zor::bool_t zor_convertHorizontalPlacementEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue) {
  return zor_convertHorizontalPlacementName(p_text, p_value, p_toValue);
}
zor::bool_t zor_convertVerticalPlacementEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue) {
  return zor_convertVerticalPlacementName(p_text, p_value, p_toValue);
}
zor::bool_t zor_convertBackgroundTypeEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue) {
  // The language runs this initialization once, even if several threads make the first call
  // together.
  static EnumTextConverter* const s_converter = makeConverter(BACKGROUND_TYPE_NAMES);
  return s_converter->convert(p_text, p_value, p_toValue);
}
zor::bool_t zor_convertFitToResourceEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter = makeConverter(FIT_TO_RESOURCE_NAMES);
  return s_converter->convert(p_text, p_value, p_toValue);
}
zor::bool_t zor_convertAnimationStatusEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter = makeConverter(ANIMATION_STATUS_NAMES);
  return s_converter->convert(p_text, p_value, p_toValue);
}
zor::bool_t zor_convertAnimationCycleEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue) {
  // Status and cycle share one makeConverter instance, as both have three names; the static in
  // each function keeps their converters apart.
  static EnumTextConverter* const s_converter = makeConverter(ANIMATION_CYCLE_NAMES);
  return s_converter->convert(p_text, p_value, p_toValue);
}
