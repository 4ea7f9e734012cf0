#include "zor_core/format_info/native_format_info.h"

namespace zor {

namespace {

// Three names: searched directly, so the table is a constant that needs neither building nor a
// lock.
const char* const ACCESS_TYPE_NAMES[] = {"DATA", "ORIGINAL_FILE", "FILE_PATH"};
constexpr uint8_t ACCESS_TYPE_COUNT = 3;

}  // namespace

bool_t zor_convertNativeFormatAccessTypeEnum(String& p_name, uint8_t& p_value, bool_t p_toValue) {
  if (p_toValue) {
    for (uint8_t i = 0; i < ACCESS_TYPE_COUNT; ++i) {
      if (p_name == ACCESS_TYPE_NAMES[i]) {
        p_value = i;
        return TRUE;
      }
    }
    return FALSE;
  }
  if (p_value >= ACCESS_TYPE_COUNT) {
    return FALSE;
  }
  p_name = ACCESS_TYPE_NAMES[p_value];
  return TRUE;
}

}  // namespace zor
