// The access mode of a stream carrier (a file or a memory array): what it was opened for. A
// carrier that is not open reports ZOR_ACCESS_READ_WRITE.
#pragma once

#include <cstdint>

namespace zor {

enum class AccessEnum : int32_t {
  ZOR_ACCESS_READ = 0,
  ZOR_ACCESS_WRITE = 1,
  ZOR_ACCESS_READ_WRITE = 2,
};

}  // namespace zor
