// The forwarding wrapper of IWriter, for classes of other modules that extend the writer: the
// writer operations go to the inner writer, created through the core module's table.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/i_writer.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WWriterT : public WObjectT<I, B> {
  static_assert(std::is_base_of_v<IWriter, B>, "a writer wrapper holds a writer");

 public:
  ZOR_FORWARD_OPERATIONS(ZOR_WRITER_OPERATIONS)
};

typedef WWriterT<IWriter> WWriter;

}  // namespace zor
