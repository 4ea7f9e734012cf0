// The forwarding wrapper of the JSON writer: the base of classes of other modules that extend the
// core's JSON writer. It owns one writer created through the core module's table (by a class
// derived from it, which calls initObjectInterface from its constructor) and forwards every
// operation to it unchanged. WJsonWriterT<I, B> is the level over any interface I derived from
// IJsonWriter.
#pragma once

#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_text_writer.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WJsonWriterT : public WTextWriterT<I, B> {
  static_assert(std::is_base_of_v<IJsonWriter, B>, "the JSON writer wrapper holds a JSON writer");

 public:
  WJsonWriterT() {}
  ~WJsonWriterT() override {}

  ZOR_FORWARD_OPERATIONS(ZOR_JSON_WRITER_OPERATIONS)

  // The JSON writer level's own state, run on the inner writer's companion; these hide the root
  // level's forms, which a derived class reaches through copy_Backwards.
  ZOR_WRAPPER_LEVEL_COPY_SERVICES(WJsonWriterT, getJsonWriterReserved)
};

// Compiled once, in the common module.
extern template class WJsonWriterT<IJsonWriter>;

class WJsonWriter : public WJsonWriterT<IJsonWriter> {
 public:
  WJsonWriter() = default;
  // Compiled in the common module, so that a wrapper destroyed without an inner writer is
  // reported under this class and that module, whichever module derives from it.
  ~WJsonWriter() override;
};

}  // namespace zor
