// The forwarding wrapper of the JSON writer: the base of classes of other modules that extend the
// core's JSON writer. It owns one writer created through the core module's table (by a class
// derived from it, which calls initObjectInterface from its constructor) and forwards every
// operation to it unchanged. WJsonWriterT<I, B> is the level over any interface I derived from
// IJsonWriter.
#pragma once

#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_text_writer.h"

namespace zor {

template <typename I, typename B = I>
class WJsonWriterT : public WTextWriterT<I, B> {
  static_assert(std::is_base_of_v<IJsonWriter, B>, "the JSON writer wrapper holds a JSON writer");

 public:
  WJsonWriterT() {}
  ~WJsonWriterT() override {}

  bool_t beginTag(const String& p_name, bool_t p_array) override {
    return this->m_interfaceObject->beginTag(p_name, p_array);
  }
  bool_t endTag(bool_t p_array) override { return this->m_interfaceObject->endTag(p_array); }
  bool_t addProperty(const String& p_name, const String& p_value, bool_t p_raw, bool_t p_newLine) override {
    return this->m_interfaceObject->addProperty(p_name, p_value, p_raw, p_newLine);
  }
  bool_t addContent(const String& p_content, bool_t p_indent) override {
    return this->m_interfaceObject->addContent(p_content, p_indent);
  }
  bool_t addSpecialCharacters(const String& p_text) override {
    return this->m_interfaceObject->addSpecialCharacters(p_text);
  }
  JsonWriterReserved* getJsonWriterReserved() const override {
    return this->m_interfaceObject->getJsonWriterReserved();
  }

  // The JSON writer level's own state, run on the inner writer's companion; these hide the root
  // level's forms, which a derived class reaches through copy_Backwards.
  void init_This() { this->m_interfaceObject->getJsonWriterReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getJsonWriterReserved()->release_This(); }
  // Every level of the inner writer, base level first, from p_src's inner writer.
  void copy_Backwards(const WJsonWriterT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getJsonWriterReserved()->copy_This(p_src->m_interfaceObject);
  }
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
