// The forwarding wrapper of IBinaryReader, for classes of other modules that extend the binary
// reader: every read goes to the inner binary reader, created through the core module's table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/i_binary_reader.h"
#include "zor_common/serialization/raw_type_enum.h"
#include "zor_common/wrappers/w_reader.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WBinaryReaderT : public WReaderT<I, B> {
  static_assert(std::is_base_of_v<IBinaryReader, B>, "a binary reader wrapper holds a binary reader");

 public:
  ZOR_FORWARD_OPERATIONS(ZOR_BINARY_READER_OPERATIONS)
};

typedef WBinaryReaderT<IBinaryReader> WBinaryReader;

}  // namespace zor
