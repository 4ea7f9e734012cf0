// The forwarding wrapper of the XML writer: the base of classes of other modules that extend the
// core's XML writer. It owns one writer created through the core module's table (by a class
// derived from it, which calls initObjectInterface from its constructor) and forwards every
// operation to it unchanged. WXmlWriterT<I, B> is the level over any interface I derived from
// IXmlWriter.
#pragma once

#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/i_xml_writer.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_text_writer.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WXmlWriterT : public WTextWriterT<I, B> {
  static_assert(std::is_base_of_v<IXmlWriter, B>, "the XML writer wrapper holds an XML writer");

 public:
  WXmlWriterT() {}
  ~WXmlWriterT() override {}

  ZOR_FORWARD_OPERATIONS(ZOR_XML_WRITER_OPERATIONS)

  // The XML writer level's own state, run on the inner writer's companion; these hide the root
  // level's forms, which a derived class reaches through copy_Backwards.
  ZOR_WRAPPER_LEVEL_COPY_SERVICES(WXmlWriterT, getXmlWriterReserved)
};

// Compiled once, in the common module.
extern template class WXmlWriterT<IXmlWriter>;

class WXmlWriter : public WXmlWriterT<IXmlWriter> {
 public:
  WXmlWriter() = default;
  // Compiled in the common module, so that a wrapper destroyed without an inner writer is
  // reported under this class and that module, whichever module derives from it.
  ~WXmlWriter() override;
};

}  // namespace zor
