// The forwarding wrapper of IBinaryWriter, for classes of other modules that extend the binary
// writer: every write goes to the inner binary writer, created through the core module's table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/i_binary_writer.h"
#include "zor_common/wrappers/w_writer.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WBinaryWriterT : public WWriterT<I, B> {
  static_assert(std::is_base_of_v<IBinaryWriter, B>, "a binary writer wrapper holds a binary writer");

 public:
  ZOR_FORWARD_OPERATIONS(ZOR_BINARY_WRITER_OPERATIONS)
};

typedef WBinaryWriterT<IBinaryWriter> WBinaryWriter;

}  // namespace zor
