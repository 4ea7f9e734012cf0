// The small enumerations that the project's values and element levels hold: how an item's
// background and icon are filled, how a container view lays its items out and shows its tree,
// the modes of an iteration, and the fit, playback status and cycle of a 2D or 3D element. Each
// is held in 32 bits and serialized as one byte; binary formats store the byte and text formats
// the name, through the converters below. The placements are the layout module's.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/text/string.h"

namespace zor {

enum class BackgroundTypeEnum : int32_t { NONE = 0, COLOR = 1, IMAGE = 2, COLOR_IMAGE = 3 };
enum class ViewModeEnum : int32_t { ICONS = 0, ROWS = 1, ROWS_COLUMNS = 2 };
enum class TreeViewModeEnum : int32_t { NONE = 0, INDENTATION = 1, EXPLORER = 2 };
// Only its names are used: no stored value carries it.
enum class IterateModeEnum : int32_t { ITERATE = 0, REPLICA = 1, SET = 2, RESTORE = 3 };
enum class FitToResourceEnum : int32_t { NONE = 0, IMAGE = 1 };
enum class AnimationStatusEnum : int32_t { STOP = 0, PLAY = 1, PAUSE = 2 };
enum class AnimationCycleEnum : int32_t { ONCE = 0, LOOP = 1, PINGPONG = 2 };

}  // namespace zor

// Name functions: constant texts, "Unknown" for a number outside the enumeration. That text is
// for display only: no reader takes it for a value.
const char* zor_getBackgroundTypeString(zor::BackgroundTypeEnum p_value);
const char* zor_getViewModeString(zor::ViewModeEnum p_value);
const char* zor_getTreeViewModeString(zor::TreeViewModeEnum p_value);
const char* zor_getIterateModeString(zor::IterateModeEnum p_value);
const char* zor_getFitToResourceString(zor::FitToResourceEnum p_value);
const char* zor_getAnimationStatusString(zor::AnimationStatusEnum p_value);
const char* zor_getAnimationCycleString(zor::AnimationCycleEnum p_value);

// Append every member's name in value order; the list is not emptied first.
void zor_getBackgroundTypeStrings(zor::List<zor::String>& p_list);
void zor_getViewModeStrings(zor::List<zor::String>& p_list);
void zor_getTreeViewModeStrings(zor::List<zor::String>& p_list);
void zor_getIterateModeStrings(zor::List<zor::String>& p_list);

// Name converters for the serializers' one-byte reads and writes: with p_toValue the exact name
// in p_text gives p_value, otherwise p_value gives its name; FALSE, the other argument left as it
// was, for any other text or value. The readers also use them to refuse a stored number that
// names no member.
zor::bool_t zor_convertHorizontalPlacementEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertVerticalPlacementEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertBackgroundTypeEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertFitToResourceEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertAnimationStatusEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertAnimationCycleEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue);
