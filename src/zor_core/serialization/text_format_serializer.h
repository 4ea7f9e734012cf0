// What the two text object formats (XML and JSON) share on the writing side: the run over one
// output array, the operations a text format answers the same way (no header pass, no structure
// descriptions, no bare strings), and the declarations of the value writes each format defines.
// The value writes stay in the format's own class, so that what they log carries that class's
// function text; the run's steps take the logging function's text and the format's lines from it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/serialization/serializer.h"

namespace zor {

// A text serializer level: the writer of the current run.
template <typename Writer>
struct TextFormatSerializerLevelT : StatelessLevelSteps {
  // Owned, and through it the output; null outside a run.
  Writer* m_writer = nullptr;

  void init_This() { m_writer = nullptr; }
  void release_This() {
    if (m_writer != nullptr) {
      m_writer->release();
      m_writer = nullptr;
    }
  }
  // A copy holds no run: two serializers appending to one output would interleave documents.
};

// What a format logs when a run is begun twice or ended outside one (null: nothing), and the
// condition text of the assertion that the factory made its writer or parser.
struct TextFormatRunTexts {
  const char* m_alreadyBegun;
  const char* m_notBegun;
  const char* m_createdCondition;
};

// Derived is the format's class, whose level is a TextFormatSerializerLevelT<Writer>.
template <typename Derived, typename Writer>
class TextFormatSerializerT : public Serializer {
 public:
  // No header pass and no structure descriptions.
  bool_t beginWriteHeader() override { return TRUE; }
  void endWriteHeader() override {}
  bool_t beginWriteHeaderStructure(const String&) override { return FALSE; }
  void endWriteHeaderStructure() override {}
  bool_t writeHeaderVariable(const String&, uint8_t, uint8_t, const String&) override { return TRUE; }
  bool_t writeNumberOfItems(const uint32_t&) override { return TRUE; }

  // The UTF-8 text so far; null and 0 outside a run.
  const uint8_t* getOutputData() const override {
    const Array<unsigned char>* output = getOutput();
    return output != nullptr ? output->getData() : nullptr;
  }
  size_t getOutputDataSize() const override {
    const Array<unsigned char>* output = getOutput();
    return output != nullptr ? output->getSize() : 0;
  }
  bool_t isBinary() const override { return FALSE; }
  bool_t isHeaderRequired() const override { return FALSE; }
  bool_t writeSingleString(const String&) override { return FALSE; }

  // A null object is an absent element or member, or the empty one of its item.
  bool_t writeNullObject() override { return TRUE; }
  bool_t writeEmptyVariable() override { return TRUE; }

 protected:
  // begin and end of the format's class, logging in the name of p_function: FALSE, with the run
  // left as it is, on a begun serializer; end is FALSE outside a run.
  bool_t beginRun(const char* p_function, const TextFormatRunTexts& p_texts) {
    Writer*& writer = getOwnWriter();
    if (writer != nullptr) {
      logRun(p_function, p_texts.m_alreadyBegun);
      return FALSE;
    }
    writer = zor_createObject<Writer>();
    if (writer == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, p_function, p_texts.m_createdCondition);
    }
    // Grows only, to powers of two, so a long document costs a logarithmic number of copies.
    Array<unsigned char>* output = new Array<unsigned char>();
    output->setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
    writer->setOutputData(output);
    output->release();
    return TRUE;
  }
  bool_t endRun(const char* p_function, const TextFormatRunTexts& p_texts) {
    if (getOwnWriter() == nullptr) {
      logRun(p_function, p_texts.m_notBegun);
      return FALSE;
    }
    clear();
    return TRUE;
  }

 private:
  Writer*& getOwnWriter() { return static_cast<Derived*>(this)->getLevel().m_writer; }
  const Array<unsigned char>* getOutput() const {
    const Writer* writer = static_cast<const Derived*>(this)->getLevel().m_writer;
    return writer != nullptr ? writer->getOutputData(FALSE) : nullptr;
  }
  static void logRun(const char* p_function, const char* p_text) {
    if (p_text != nullptr) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "%s", p_text);
    }
  }
};

}  // namespace zor

// The value writes of a text format, declared in its class. A converter's text, when it gives
// one, replaces the value text; an array of a count of 0 or null values writes nothing at all,
// and its values stand on lines of p_valuesPerLine values (0: all on one).
#define ZOR_TEXT_FORMAT_DECLARE_INTEGER_WRITE(p_kind, p_type, p_code)                                      \
  bool_t writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value, bool_t p_hexadecimal, \
                                       bool_t p_attribute, SerializationConverter_FUNC<p_type> p_converter) override;
#define ZOR_TEXT_FORMAT_DECLARE_MULTIPLE_INTEGER_WRITE(p_kind, p_type, p_code)                            \
  bool_t writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count, const p_type* p_values, \
                                          uint32_t p_valuesPerLine, bool_t p_hexadecimal) override;
#define ZOR_TEXT_FORMAT_DECLARE_PLAIN_WRITE(p_kind, p_type, p_code)                                       \
  bool_t writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value, bool_t p_attribute,   \
                                       SerializationConverter_FUNC<p_type> p_converter) override;         \
  bool_t writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count, const p_type* p_values, \
                                          uint32_t p_valuesPerLine) override;
#define ZOR_TEXT_FORMAT_VALUE_WRITES                                                                    \
  ZOR_SERIALIZER_INTEGER_TYPES(ZOR_TEXT_FORMAT_DECLARE_INTEGER_WRITE)                                   \
  ZOR_SERIALIZER_MULTIPLE_INTEGER_TYPES(ZOR_TEXT_FORMAT_DECLARE_MULTIPLE_INTEGER_WRITE)                 \
  bool_t writeMultipleUInt8Variables(const String& p_name, uint32_t p_count, const uint8_t* p_values,   \
                                     uint32_t p_valuesPerLine, bool_t p_hexadecimal,                    \
                                     SerializationConverter_FUNC<uint8_t> p_converter) override;        \
  ZOR_SERIALIZER_PLAIN_TYPES(ZOR_TEXT_FORMAT_DECLARE_PLAIN_WRITE)

// The definitions of the non-string writes of ZOR_TEXT_FORMAT_VALUE_WRITES, for the class the
// source names ZOR_TEXT_FORMAT_CLASS, which gives writeSingleValue (one value through its format
// functor) and writeValueLines (the values of an array), both told the writing function's text.
// The string writes differ between the formats and are each format's own.
#define ZOR_TEXT_FORMAT_DEFINE_INTEGER_WRITE(p_kind, p_type, p_code)                                           \
  bool_t ZOR_TEXT_FORMAT_CLASS::writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value,     \
                                                              bool_t p_hexadecimal, bool_t p_attribute,        \
                                                              SerializationConverter_FUNC<p_type> p_converter) { \
    const FormatInteger<p_type> format = {p_hexadecimal};                                                      \
    return writeSingleValue(p_name, p_value, p_attribute, p_converter, format, ZOR_FUNCTION);                  \
  }
#define ZOR_TEXT_FORMAT_DEFINE_MULTIPLE_INTEGER_WRITE(p_kind, p_type, p_code)                                  \
  bool_t ZOR_TEXT_FORMAT_CLASS::writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count,       \
                                                                 const p_type* p_values,                       \
                                                                 uint32_t p_valuesPerLine, bool_t p_hexadecimal) { \
    const FormatInteger<p_type> format = {p_hexadecimal};                                                      \
    return writeValueLines<p_type>(p_name, p_count, p_values, p_code, p_valuesPerLine, nullptr, format,        \
                                   ZOR_FUNCTION);                                                              \
  }
#define ZOR_TEXT_FORMAT_DEFINE_PLAIN_WRITE(p_kind, p_type, p_code)                                             \
  bool_t ZOR_TEXT_FORMAT_CLASS::writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value,     \
                                                              bool_t p_attribute,                              \
                                                              SerializationConverter_FUNC<p_type> p_converter) { \
    return writeSingleValue(p_name, p_value, p_attribute, p_converter, Format##p_kind(), ZOR_FUNCTION);        \
  }                                                                                                            \
  bool_t ZOR_TEXT_FORMAT_CLASS::writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count,       \
                                                                 const p_type* p_values,                       \
                                                                 uint32_t p_valuesPerLine) {                   \
    return writeValueLines<p_type>(p_name, p_count, p_values, p_code, p_valuesPerLine, nullptr,                \
                                   Format##p_kind(), ZOR_FUNCTION);                                            \
  }
#define ZOR_TEXT_FORMAT_DEFINE_NUMBER_WRITES                                                                   \
  ZOR_SERIALIZER_INTEGER_TYPES(ZOR_TEXT_FORMAT_DEFINE_INTEGER_WRITE)                                           \
  ZOR_SERIALIZER_MULTIPLE_INTEGER_TYPES(ZOR_TEXT_FORMAT_DEFINE_MULTIPLE_INTEGER_WRITE)                         \
  bool_t ZOR_TEXT_FORMAT_CLASS::writeMultipleUInt8Variables(const String& p_name, uint32_t p_count,            \
                                                            const uint8_t* p_values, uint32_t p_valuesPerLine, \
                                                            bool_t p_hexadecimal,                              \
                                                            SerializationConverter_FUNC<uint8_t> p_converter) { \
    const FormatInteger<uint8_t> format = {p_hexadecimal};                                                     \
    return writeValueLines(p_name, p_count, p_values, 3, p_valuesPerLine, p_converter, format, ZOR_FUNCTION);  \
  }                                                                                                            \
  ZOR_TEXT_FORMAT_DEFINE_PLAIN_WRITE(Boolean, bool_t, 1)                                                       \
  ZOR_TEXT_FORMAT_DEFINE_PLAIN_WRITE(Float, float, 11)                                                         \
  ZOR_TEXT_FORMAT_DEFINE_PLAIN_WRITE(Double, double, 12)
