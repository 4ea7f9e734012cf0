// Where the bytes of data kept in a native, non-framework file format are: in the owning object's
// own serialized data, in a copy of the native file held by the description, or in a separate
// file named by a path. Stored as its number by the binary formats and by name by the text
// formats.
#pragma once

#include <cstdint>

namespace zor {

enum class NativeFormatAccessTypeEnum : uint32_t {
  ZOR_NATIVE_FORMAT_ACCESS_DATA = 0,
  ZOR_NATIVE_FORMAT_ACCESS_ORIGINAL_FILE = 1,
  ZOR_NATIVE_FORMAT_ACCESS_FILE_PATH = 2,
};

}  // namespace zor
