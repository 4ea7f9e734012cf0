// Format classes for tests of the serializer and deserializer base classes and of whatever writes
// through them: each is a real Serializer or Deserializer level, as a format class is, whose
// format operations go to a recording fake (zor_common/support), so the calls that the base
// classes' shared operations make (exist flags, placeholders, header declarations) show in the
// fake's call list, and a document written through one reads back through the other.
#pragma once

#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/deserializer.h"
#include "zor_core/serialization/serializer.h"

namespace zor_core_test {

constexpr zor::GUID_t RECORDED_SERIALIZER_GUID = zor_makeGUID("3b0d5e21-7c4a-4f19-8e62-1d0a9b7c5e01");
constexpr zor::GUID_t RECORDED_DESERIALIZER_GUID = zor_makeGUID("3b0d5e21-7c4a-4f19-8e62-1d0a9b7c5e02");

// The format levels, with no fields of their own.
#define ZOR_TEST_RECORDED_FORMAT_LEVEL(p_level, p_name, p_guid)                                                  \
  struct p_level {                                                                                               \
    ZOR_CLASS_IDENTITY(p_name, p_guid)                                                                           \
    void init_This() {}                                                                                          \
    void release_This() {}                                                                                       \
    void copy_This(const p_level&) {}                                                                            \
    zor::bool_t readSerialized_This(zor::IDeserializer*) { return TRUE; }                                        \
    zor::bool_t writeSerialized_This(zor::ISerializer*, zor::bool_t, zor::bool_t, zor::bool_t&) { return TRUE; } \
  };
ZOR_TEST_RECORDED_FORMAT_LEVEL(RecordedSerializerLevel, "RecordedSerializer", RECORDED_SERIALIZER_GUID)
ZOR_TEST_RECORDED_FORMAT_LEVEL(RecordedDeserializerLevel, "RecordedDeserializer", RECORDED_DESERIALIZER_GUID)
#undef ZOR_TEST_RECORDED_FORMAT_LEVEL

class RecordedSerializer : public zor::ObjectLevelT<RecordedSerializer, zor::Serializer, RecordedSerializerLevel> {
 public:
  explicit RecordedSerializer(zor_test::RecordingFormatEnum p_format) : m_format(p_format), m_recording(p_format) {}

  zor::IObject* clone() const override {
    RecordedSerializer* copy = new RecordedSerializer(m_format);
    copy->copyUnsafe(this);
    return copy;
  }

  // The fake behind the format operations: its calls, its document, its failure injection.
  zor_test::RecordingSerializer& recording() { return m_recording; }

  zor::bool_t begin() override { return m_recording.begin(); }
  zor::bool_t end() override { return m_recording.end(); }
  zor::bool_t beginWriteHeader() override { return m_recording.beginWriteHeader(); }
  void endWriteHeader() override { m_recording.endWriteHeader(); }
  zor::bool_t beginWriteHeaderStructure(const zor::String& p_typeName) override {
    return m_recording.beginWriteHeaderStructure(p_typeName);
  }
  void endWriteHeaderStructure() override { m_recording.endWriteHeaderStructure(); }
  zor::bool_t writeHeaderVariable(const zor::String& p_name, uint8_t p_type, uint8_t p_itemType,
                                  const zor::String& p_typeName) override {
    return m_recording.writeHeaderVariable(p_name, p_type, p_itemType, p_typeName);
  }
  zor::bool_t beginWriteSingleVariable(const zor::String& p_name, zor::bool_t p_declaration) override {
    return m_recording.beginWriteSingleVariable(p_name, p_declaration);
  }
  zor::bool_t beginWriteUnknownSingleVariable(const zor::String& p_name, const zor::String& p_typeName,
                                              zor::bool_t p_declaration) override {
    return m_recording.beginWriteUnknownSingleVariable(p_name, p_typeName, p_declaration);
  }
  void endWriteSingleVariable() override { m_recording.endWriteSingleVariable(); }
  zor::bool_t beginWriteSingleObject(const zor::String& p_name, const zor::String& p_className,
                                     const zor::String& p_classGUID) override {
    return m_recording.beginWriteSingleObject(p_name, p_className, p_classGUID);
  }
  void endWriteSingleObject() override { m_recording.endWriteSingleObject(); }
  zor::bool_t beginWriteMultipleVariables(const zor::String& p_name, uint32_t p_count, uint8_t p_itemType) override {
    return m_recording.beginWriteMultipleVariables(p_name, p_count, p_itemType);
  }
  void endWriteMultipleVariables() override { m_recording.endWriteMultipleVariables(); }
  zor::bool_t beginWriteSingleVariableItem(uint32_t p_index) override {
    return m_recording.beginWriteSingleVariableItem(p_index);
  }
  zor::bool_t beginWriteUnknownSingleVariableItem(uint32_t p_index, const zor::String& p_typeName) override {
    return m_recording.beginWriteUnknownSingleVariableItem(p_index, p_typeName);
  }
  void endWriteSingleVariableItem() override { m_recording.endWriteSingleVariableItem(); }
  zor::bool_t beginWriteSingleObjectItem(uint32_t p_index, const zor::String& p_className,
                                         const zor::String& p_classGUID) override {
    return m_recording.beginWriteSingleObjectItem(p_index, p_className, p_classGUID);
  }
  void endWriteSingleObjectItem() override { m_recording.endWriteSingleObjectItem(); }
  zor::bool_t writeNumberOfItems(const uint32_t& p_count) override { return m_recording.writeNumberOfItems(p_count); }
  const uint8_t* getOutputData() const override { return nullptr; }
  size_t getOutputDataSize() const override { return 0; }
  zor::bool_t isBinary() const override { return m_recording.isBinary(); }
  zor::bool_t isHeaderRequired() const override { return m_recording.isHeaderRequired(); }
  zor::bool_t writeSingleString(const zor::String& p_value) override { return m_recording.writeSingleString(p_value); }

#define ZOR_TEST_FORWARD_INTEGER(p_kind, p_type)                                                                    \
  zor::bool_t writeSingle##p_kind##Variable(const zor::String& p_name, const p_type& p_value,                       \
                                            zor::bool_t p_hexadecimal, zor::bool_t p_attribute,                     \
                                            zor::SerializationConverter_FUNC<p_type> p_converter) override {        \
    return m_recording.writeSingle##p_kind##Variable(p_name, p_value, p_hexadecimal, p_attribute, p_converter);     \
  }
  ZOR_TEST_INTEGER_KINDS(ZOR_TEST_FORWARD_INTEGER)
#undef ZOR_TEST_FORWARD_INTEGER
#define ZOR_TEST_FORWARD_MULTIPLE_INTEGER(p_kind, p_type)                                                           \
  zor::bool_t writeMultiple##p_kind##Variables(const zor::String& p_name, uint32_t p_count, const p_type* p_values, \
                                               uint32_t p_valuesPerLine, zor::bool_t p_hexadecimal) override {      \
    return m_recording.writeMultiple##p_kind##Variables(p_name, p_count, p_values, p_valuesPerLine, p_hexadecimal); \
  }
  ZOR_TEST_MULTIPLE_INTEGER_KINDS(ZOR_TEST_FORWARD_MULTIPLE_INTEGER)
#undef ZOR_TEST_FORWARD_MULTIPLE_INTEGER
  zor::bool_t writeMultipleUInt8Variables(const zor::String& p_name, uint32_t p_count, const uint8_t* p_values,
                                          uint32_t p_valuesPerLine, zor::bool_t p_hexadecimal,
                                          zor::SerializationConverter_FUNC<uint8_t> p_converter) override {
    return m_recording.writeMultipleUInt8Variables(p_name, p_count, p_values, p_valuesPerLine, p_hexadecimal,
                                                   p_converter);
  }

#define ZOR_TEST_FORWARD_PLAIN(p_kind, p_type)                                                                         \
  zor::bool_t writeSingle##p_kind##Variable(const zor::String& p_name, const p_type& p_value, zor::bool_t p_attribute, \
                                            zor::SerializationConverter_FUNC<p_type> p_converter) override {           \
    return m_recording.writeSingle##p_kind##Variable(p_name, p_value, p_attribute, p_converter);                       \
  }                                                                                                                    \
  zor::bool_t writeMultiple##p_kind##Variables(const zor::String& p_name, uint32_t p_count, const p_type* p_values,    \
                                               uint32_t p_valuesPerLine) override {                                    \
    return m_recording.writeMultiple##p_kind##Variables(p_name, p_count, p_values, p_valuesPerLine);                   \
  }
  ZOR_TEST_PLAIN_KINDS(ZOR_TEST_FORWARD_PLAIN)
#undef ZOR_TEST_FORWARD_PLAIN

  zor::bool_t writeNullObject() override { return m_recording.writeNullObject(); }
  zor::bool_t writeEmptyVariable() override { return m_recording.writeEmptyVariable(); }

 private:
  zor_test::RecordingFormatEnum m_format;
  zor_test::RecordingSerializer m_recording;
};

class RecordedDeserializer
    : public zor::ObjectLevelT<RecordedDeserializer, zor::Deserializer, RecordedDeserializerLevel> {
 public:
  RecordedDeserializer(const zor_test::RecordedNode& p_document, zor_test::RecordingFormatEnum p_format)
      : m_document(p_document), m_format(p_format), m_recording(p_document, p_format) {}

  zor::IObject* clone() const override {
    RecordedDeserializer* copy = new RecordedDeserializer(m_document, m_format);
    copy->copyUnsafe(this);
    return copy;
  }

  zor_test::RecordingDeserializer& recording() { return m_recording; }

  zor::bool_t begin(const void* p_data, size_t p_size) override { return m_recording.begin(p_data, p_size); }
  zor::bool_t end() override { return m_recording.end(); }
  zor::bool_t beginReadSingleVariable(const zor::String& p_name, zor::bool_t& p_found) override {
    return m_recording.beginReadSingleVariable(p_name, p_found);
  }
  zor::bool_t beginReadUnknownSingleVariable(const zor::String& p_name, zor::String& p_typeName) override {
    return m_recording.beginReadUnknownSingleVariable(p_name, p_typeName);
  }
  void endReadSingleVariable() override { m_recording.endReadSingleVariable(); }
  zor::bool_t beginReadSingleObject(const zor::String& p_name, zor::bool_t& p_found) override {
    return takeClass(m_recording.beginReadSingleObject(p_name, p_found));
  }
  void endReadSingleObject() override { m_recording.endReadSingleObject(); }
  zor::bool_t beginReadMultipleVariables(const zor::String& p_name, zor::bool_t& p_found,
                                         uint8_t* p_itemType) override {
    const zor::bool_t answer = m_recording.beginReadMultipleVariables(p_name, p_found, p_itemType);
    setNumberOfItems(m_recording.getNumberOfItems());
    return answer;
  }
  void endReadMultipleVariables(uint8_t p_itemType) override { m_recording.endReadMultipleVariables(p_itemType); }
  zor::bool_t beginReadSingleVariableItem(uint32_t p_index, zor::bool_t& p_found) override {
    return m_recording.beginReadSingleVariableItem(p_index, p_found);
  }
  zor::bool_t beginReadUnknownSingleVariableItem(uint32_t p_index, zor::String& p_typeName) override {
    return m_recording.beginReadUnknownSingleVariableItem(p_index, p_typeName);
  }
  void endReadSingleVariableItem() override { m_recording.endReadSingleVariableItem(); }
  zor::bool_t beginReadSingleObjectItem(uint32_t p_index, zor::bool_t& p_found) override {
    return takeClass(m_recording.beginReadSingleObjectItem(p_index, p_found));
  }
  void endReadSingleObjectItem() override { m_recording.endReadSingleObjectItem(); }
  zor::bool_t readNumberOfItems() override {
    const zor::bool_t answer = m_recording.readNumberOfItems();
    setNumberOfItems(m_recording.getNumberOfItems());
    return answer;
  }
  zor::bool_t isBinary() const override { return m_recording.isBinary(); }
  zor::bool_t isHeaderRequired() const override { return m_recording.isHeaderRequired(); }
  zor::bool_t readSingleString(zor::String& p_value) override { return m_recording.readSingleString(p_value); }

#define ZOR_TEST_FORWARD_READ(p_kind, p_type)                                                                         \
  zor::bool_t readSingle##p_kind##Variable(const zor::String& p_name, zor::bool_t& p_found, p_type& p_value,          \
                                           zor::SerializationConverter_FUNC<p_type> p_converter) override {           \
    return m_recording.readSingle##p_kind##Variable(p_name, p_found, p_value, p_converter);                           \
  }                                                                                                                   \
  zor::bool_t readMultiple##p_kind##Variables(const zor::String& p_name, zor::bool_t& p_found, uint32_t p_count,      \
                                              p_type* p_values, zor::SerializationConverter_FUNC<p_type> p_converter) \
      override {                                                                                                      \
    return m_recording.readMultiple##p_kind##Variables(p_name, p_found, p_count, p_values, p_converter);              \
  }                                                                                                                   \
  zor::bool_t readMultiple##p_kind##Variables(const zor::String& p_name, zor::bool_t& p_found,                        \
                                              zor::Array<p_type>& p_values,                                           \
                                              zor::SerializationConverter_FUNC<p_type> p_converter) override {        \
    return m_recording.readMultiple##p_kind##Variables(p_name, p_found, p_values, p_converter);                       \
  }
  ZOR_TEST_ALL_KINDS(ZOR_TEST_FORWARD_READ)
#undef ZOR_TEST_FORWARD_READ

 private:
  // The class of the object entered, as a format's begin operation makes it known.
  zor::bool_t takeClass(zor::bool_t p_answer) {
    setCurrentClassName(m_recording.getCurrentClassName());
    setCurrentClassGUID(m_recording.getCurrentClassGUID());
    return p_answer;
  }

  zor_test::RecordedNode m_document;
  zor_test::RecordingFormatEnum m_format;
  zor_test::RecordingDeserializer m_recording;
};

}  // namespace zor_core_test
