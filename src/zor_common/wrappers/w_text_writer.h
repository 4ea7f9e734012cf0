// The forwarding wrapper of ITextWriter: the base of the XML and JSON writers of other modules.
#pragma once

#include <type_traits>

#include "zor_common/object/object_reserved.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/i_text_writer.h"
#include "zor_common/wrappers/w_writer.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WTextWriterT : public WWriterT<I, B> {
  static_assert(std::is_base_of_v<ITextWriter, B>, "a text writer wrapper holds a text writer");

 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TEXT_WRITER_OPERATIONS)
};

typedef WTextWriterT<ITextWriter> WTextWriter;

}  // namespace zor
