// The one-byte type codes of binary values: the tag by which a byte stream reader locates an item
// from its end, and the type code of a field declaration in the self-describing format. The values
// are stored in files and messages and never change.
#pragma once

#include <cstdint>

namespace zor {

enum class RawTypeEnum : uint8_t {
  ZOR_RAW_TYPE_BOOLEAN = 1,
  ZOR_RAW_TYPE_INT8 = 2,
  ZOR_RAW_TYPE_UINT8 = 3,
  ZOR_RAW_TYPE_INT16 = 4,
  ZOR_RAW_TYPE_UINT16 = 5,
  ZOR_RAW_TYPE_INT32 = 6,
  ZOR_RAW_TYPE_UINT32 = 7,
  ZOR_RAW_TYPE_INT64 = 8,
  ZOR_RAW_TYPE_UINT64 = 9,
  ZOR_RAW_TYPE_FLOAT = 11,
  ZOR_RAW_TYPE_DOUBLE = 12,
  ZOR_RAW_TYPE_STRING = 15,
  // A variable-length integer of any width, stored with its bytes reversed so that it can be
  // found from its end.
  ZOR_RAW_TYPE_REVERSED_BASE128 = 16,
  ZOR_RAW_TYPE_MULTIPLE = 253,
  ZOR_RAW_TYPE_STRUCTURE = 254,
  ZOR_RAW_TYPE_OBJECT = 255,
};

}  // namespace zor
