// RawSerializer, the writer of the raw object format, the smallest of the formats: fixed-width
// little-endian values, counts and lengths as Base128 integers, strings and names as base64 text,
// and nothing else. No names, types or structure descriptions are stored, so a raw document reads
// back only by asking for exactly the variables written, in the same order and types.
//
// One document per run: begin makes a binary writer over a new output array, the object writes
// itself, the caller takes the output, end lets writer and output go.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_binary_writer.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/object_header_cache.h"
#include "zor_core/serialization/serializer.h"

namespace zor {

// The longest class or type name text (base64) a raw reader takes, and what both sides log when a
// name is longer: a writer refuses what no reader would read back.
constexpr uint32_t RAW_MAXIMUM_NAME_TEXT_LENGTH = 1024;
#define ZOR_RAW_CLASS_NAME_TOO_LARGE_MESSAGE \
  "Variable className is too large (length: %d bytes > 1024 bytes). Invalid format"
#define ZOR_RAW_TYPE_NAME_TOO_LARGE_MESSAGE \
  "Variable typeName is too large (length: %d bytes > 1024 bytes). Invalid format"

// The raw serializer level: the writer of the current run.
struct RawSerializerLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("RawSerializer", ZOR_RAW_SERIALIZER_CLASS_GUID)

  // Owned; null outside a run.
  IBinaryWriter* m_writer = nullptr;
  // What an object header takes from its class alone, kept from the last header written: the
  // members of an array are mostly of one class, whose name and GUID are then converted once. The
  // empty GUID text stands for the all-zero GUID, and no class name is empty.
  ObjectHeaderCache m_header;

  void init_This();
  void release_This();
  // A copy holds no run: two serializers appending to one output would interleave documents.
  void copy_This(const RawSerializerLevel& p_src);
};

class RawSerializer : public ObjectLevelT<RawSerializer, Serializer, RawSerializerLevel> {
 public:
  IObject* clone() const override;

  bool_t begin() override;
  bool_t end() override;

  bool_t beginWriteHeader() override { return TRUE; }
  void endWriteHeader() override {}
  // No structure is ever described.
  bool_t beginWriteHeaderStructure(const String&) override { return FALSE; }
  void endWriteHeaderStructure() override {}
  bool_t writeHeaderVariable(const String&, uint8_t, uint8_t, const String&) override { return TRUE; }

  bool_t beginWriteSingleVariable(const String&, bool_t) override { return TRUE; }
  // The type name is stored; one whose text is longer than a reader takes is refused.
  bool_t beginWriteUnknownSingleVariable(const String& p_name, const String& p_typeName, bool_t p_declaration) override;
  void endWriteSingleVariable() override {}
  // The object header: class name, the 16 bytes of the class GUID and a 0. An empty GUID text is
  // the all-zero GUID; any other text must be a whole GUID.
  bool_t beginWriteSingleObject(const String& p_name, const String& p_className, const String& p_classGUID) override;
  void endWriteSingleObject() override {}
  bool_t beginWriteMultipleVariables(const String& p_name, uint32_t p_count, uint8_t p_itemType) override;
  void endWriteMultipleVariables() override {}
  bool_t beginWriteSingleVariableItem(uint32_t) override { return TRUE; }
  bool_t beginWriteUnknownSingleVariableItem(uint32_t p_index, const String& p_typeName) override;
  void endWriteSingleVariableItem() override {}
  bool_t beginWriteSingleObjectItem(uint32_t p_index, const String& p_className, const String& p_classGUID) override;
  void endWriteSingleObjectItem() override {}
  bool_t writeNumberOfItems(const uint32_t& p_count) override;

  // Null and 0 outside a run.
  const uint8_t* getOutputData() const override;
  size_t getOutputDataSize() const override;
  bool_t isBinary() const override { return TRUE; }
  bool_t isHeaderRequired() const override { return FALSE; }
  bool_t writeSingleString(const String& p_value) override;

  // Names, hexadecimal and attribute flags and converters have no place in the format.
#define ZOR_RAW_SERIALIZER_DECLARE_INTEGER(p_kind, p_type, p_code)                                        \
  bool_t writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value, bool_t p_hexadecimal, \
                                       bool_t p_attribute, SerializationConverter_FUNC<p_type> p_converter) override;
  ZOR_SERIALIZER_INTEGER_TYPES(ZOR_RAW_SERIALIZER_DECLARE_INTEGER)
#undef ZOR_RAW_SERIALIZER_DECLARE_INTEGER
#define ZOR_RAW_SERIALIZER_DECLARE_MULTIPLE_INTEGER(p_kind, p_type, p_code)                            \
  bool_t writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count, const p_type* p_values, \
                                          uint32_t p_valuesPerLine, bool_t p_hexadecimal) override;
  ZOR_SERIALIZER_MULTIPLE_INTEGER_TYPES(ZOR_RAW_SERIALIZER_DECLARE_MULTIPLE_INTEGER)
#undef ZOR_RAW_SERIALIZER_DECLARE_MULTIPLE_INTEGER
  bool_t writeMultipleUInt8Variables(const String& p_name, uint32_t p_count, const uint8_t* p_values,
                                     uint32_t p_valuesPerLine, bool_t p_hexadecimal,
                                     SerializationConverter_FUNC<uint8_t> p_converter) override;
#define ZOR_RAW_SERIALIZER_DECLARE_PLAIN(p_kind, p_type, p_code)                                          \
  bool_t writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value, bool_t p_attribute,   \
                                       SerializationConverter_FUNC<p_type> p_converter) override;         \
  bool_t writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count, const p_type* p_values, \
                                          uint32_t p_valuesPerLine) override;
  ZOR_SERIALIZER_PLAIN_TYPES(ZOR_RAW_SERIALIZER_DECLARE_PLAIN)
#undef ZOR_RAW_SERIALIZER_DECLARE_PLAIN

  // The zero class-name length of an object header.
  bool_t writeNullObject() override;
  bool_t writeEmptyVariable() override { return TRUE; }

 private:
  // The writer of the run, null (with the reason logged in the name of p_function) outside one.
  IBinaryWriter* getRunWriter(const char* p_function);
  // Base64 text, its length as a Base128 integer (32-bit rules), then the text.
  bool_t writeString(IBinaryWriter* p_writer, const String& p_value);
  // A class or type name: refused with p_message (the reader's), logged in the name of
  // p_function, when its text is longer than a reader takes.
  bool_t writeName(IBinaryWriter* p_writer, const String& p_name, const char* p_message, const char* p_function)
      __attribute__((format(printf, 4, 0)));
  // The length and text of p_text, an encoded name, refused as writeName refuses.
  bool_t writeNameText(IBinaryWriter* p_writer, const String& p_text, const char* p_message, const char* p_function)
      __attribute__((format(printf, 4, 0)));
  bool_t writeObjectHeader(const String& p_className, const String& p_classGUID, const char* p_function);
};

}  // namespace zor
