// The forwarding wrapper of IReader, for classes of other modules that extend the reader: the
// reader operations go to the inner reader, created through the core module's table.
#pragma once

#include <type_traits>

#include "zor_common/containers/array.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/i_reader.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WReaderT : public WObjectT<I, B> {
  static_assert(std::is_base_of_v<IReader, B>, "a reader wrapper holds a reader");

 public:
  ZOR_FORWARD_OPERATIONS(ZOR_READER_OPERATIONS)
};

typedef WReaderT<IReader> WReader;

}  // namespace zor
