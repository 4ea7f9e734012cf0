#include "zor_common/records/resource_id.h"

namespace zor {

bool_t zor_convertSubDataIdText(String& p_text, uint32_t& p_value, bool_t p_toValue) {
  static const String s_none("NONE");
  static const String s_max("MAX");
  if (p_toValue) {
    if (p_text == s_none) {
      p_value = ResourceID::SUB_DATA_ID_NONE;
      return TRUE;
    }
    if (p_text == s_max) {
      p_value = ResourceID::SUB_DATA_ID_MAX;
      return TRUE;
    }
    return FALSE;
  }
  if (p_value == ResourceID::SUB_DATA_ID_NONE) {
    p_text = s_none;
    return TRUE;
  }
  if (p_value == ResourceID::SUB_DATA_ID_MAX) {
    p_text = s_max;
    return TRUE;
  }
  return FALSE;
}

}  // namespace zor
