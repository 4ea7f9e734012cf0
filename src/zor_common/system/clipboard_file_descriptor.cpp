#include "zor_common/system/clipboard_file_descriptor.h"

namespace zor {

bool_t isSafeClipboardRelativePath(const String& p_path) {
  const char* bytes = p_path.getData();
  const size_t length = p_path.getLength();
  if (bytes == nullptr || length == 0 || bytes[0] == '/') {
    return FALSE;
  }
  size_t partStart = 0;
  for (size_t i = 0; i <= length; ++i) {
    if (i < length && (bytes[i] == '\\' || bytes[i] == '\0')) {
      return FALSE;
    }
    if (i == length || bytes[i] == '/') {
      const size_t partLength = i - partStart;
      if (partLength == 0 || (partLength == 1 && bytes[partStart] == '.') ||
          (partLength == 2 && bytes[partStart] == '.' && bytes[partStart + 1] == '.')) {
        return FALSE;
      }
      partStart = i + 1;
    }
  }
  return TRUE;
}

}  // namespace zor
