// How the framework's plain value records (file headers, references by name or GUID, resource ids)
// hand their fields to a serializer: a field is declared in the structure pass, written as an
// attribute or as an element in the value passes, and read back by name. A GUID is stored as its
// 8-4-4-4-12 text, the all-zero GUID as the empty text; a stored text that is not a whole GUID
// fails the read rather than leaving a partly parsed GUID behind.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"

namespace zor {

// Where a record's field goes in the value passes.
enum class RecordFieldRoleEnum { ATTRIBUTE, ELEMENT };

struct RecordFields {
  // A binary format gets every field in one value pass; a text format gets the attributes in the
  // first pass and the elements in the second. p_writePass runs the record's fields for one pass,
  // told whether it is the attribute pass. A failed pass ends the write.
  template <typename F>
  [[nodiscard]] static bool_t writeInPasses(ISerializer* p_serializer, F p_writePass) {
    if (p_serializer->isBinary()) {
      return p_writePass(FALSE);
    }
    return p_writePass(TRUE) && p_writePass(FALSE);
  }

  // Whether a field of that role is written in this value pass.
  static bool_t isWrittenInPass(ISerializer* p_serializer, RecordFieldRoleEnum p_role, bool_t p_attributePass);

  // In a structure pass the field is declared; in a value pass it is written when its role belongs
  // to the pass, and otherwise skipped with TRUE.
  [[nodiscard]] static bool_t writeString(ISerializer* p_serializer, const String& p_key, const String& p_value,
                            RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  [[nodiscard]] static bool_t writeGUID(ISerializer* p_serializer, const String& p_key, const GUID_t& p_value,
                          RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  [[nodiscard]] static bool_t writeUInt32(ISerializer* p_serializer, const String& p_key, const uint32_t& p_value,
                            SerializationConverter_FUNC<uint32_t> p_converter, RecordFieldRoleEnum p_role,
                            bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  [[nodiscard]] static bool_t writeInt32(ISerializer* p_serializer, const String& p_key, const int32_t& p_value,
                           RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  // The same, with a name converter (a four-byte enum member).
  [[nodiscard]] static bool_t writeNamedInt32(ISerializer* p_serializer, const String& p_key, const int32_t& p_value,
                                SerializationConverter_FUNC<int32_t> p_converter, RecordFieldRoleEnum p_role,
                                bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  [[nodiscard]] static bool_t writeBoolean(ISerializer* p_serializer, const String& p_key, const bool_t& p_value,
                             RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                             bool_t& p_flag);
  // A one-byte enum member, with its name converter so that text formats store the name.
  [[nodiscard]] static bool_t writeUInt8(ISerializer* p_serializer, const String& p_key, const uint8_t& p_value,
                           SerializationConverter_FUNC<uint8_t> p_converter, RecordFieldRoleEnum p_role,
                           bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  [[nodiscard]] static bool_t writeFloat(ISerializer* p_serializer, const String& p_key, const float& p_value,
                           RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  [[nodiscard]] static bool_t writeDouble(ISerializer* p_serializer, const String& p_key, const double& p_value,
                            RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  [[nodiscard]] static bool_t writeUInt64(ISerializer* p_serializer, const String& p_key, const uint64_t& p_value,
                            RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  // A block of bytes, which text formats lay out zor_getBytesPerTextLine values to a line.
  [[nodiscard]] static bool_t writeBytes(ISerializer* p_serializer, const String& p_key, const Array<unsigned char>& p_value,
                           RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);

  // An absent field keeps the value; only a failed read answers FALSE.
  [[nodiscard]] static bool_t readString(IDeserializer* p_deserializer, const String& p_key, String& p_value);
  // An absent or empty text keeps the GUID; a text that is not a whole GUID fails the read and
  // keeps it too.
  [[nodiscard]] static bool_t readGUID(IDeserializer* p_deserializer, const String& p_key, GUID_t& p_value);
  [[nodiscard]] static bool_t readUInt32(IDeserializer* p_deserializer, const String& p_key, uint32_t& p_value,
                           SerializationConverter_FUNC<uint32_t> p_converter);
  [[nodiscard]] static bool_t readInt32(IDeserializer* p_deserializer, const String& p_key, int32_t& p_value);
  [[nodiscard]] static bool_t readNamedInt32(IDeserializer* p_deserializer, const String& p_key, int32_t& p_value,
                               SerializationConverter_FUNC<int32_t> p_converter);
  [[nodiscard]] static bool_t readBoolean(IDeserializer* p_deserializer, const String& p_key, bool_t& p_value);
  [[nodiscard]] static bool_t readUInt8(IDeserializer* p_deserializer, const String& p_key, uint8_t& p_value,
                          SerializationConverter_FUNC<uint8_t> p_converter);
  [[nodiscard]] static bool_t readFloat(IDeserializer* p_deserializer, const String& p_key, float& p_value);
  [[nodiscard]] static bool_t readDouble(IDeserializer* p_deserializer, const String& p_key, double& p_value);
  [[nodiscard]] static bool_t readUInt64(IDeserializer* p_deserializer, const String& p_key, uint64_t& p_value);
  [[nodiscard]] static bool_t readBytes(IDeserializer* p_deserializer, const String& p_key, Array<unsigned char>& p_value);

  // The text of p_value, empty for the all-zero GUID.
  static String toText(const GUID_t& p_value);
  // TRUE when p_text is exactly 8-4-4-4-12 hexadecimal digits (either case); p_value is set
  // only then.
  [[nodiscard]] static bool_t parseText(const String& p_text, GUID_t& p_value);
};

// The number of byte values a text format puts on one line: the integer part of the square root
// of the count, so a block of bytes is written roughly square.
uint32_t zor_getBytesPerTextLine(size_t p_count);

}  // namespace zor
