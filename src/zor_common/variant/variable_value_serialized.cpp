// The serialized form of a variable value: the record "name", "type" and one value field whose key
// and form the kind decides ("valueRectFloat" as the structure "Rect{float}", "valueString" as a
// string, "valueGUID" as the GUID's text, "valueStringRef" as an optional string). Kinds that hold
// nothing storable (a blank, the vectors a value cannot hold, objects, byte pointers, unnamed
// tags) write only the name and the type.
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/math/scalar.h"
#include "zor_common/object/i_object.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/variant/variable_enum_converters.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

namespace {

// The scalars travel as a Scalar of a type at least as wide: suffix, storage member, wrapped type
// and tag. Booleans travel as 0 or 1 and are handled apart; signed numbers are sign-extended and
// unsigned ones zero-extended by the conversion to the wrapped type.
#define ZOR_SERIALIZED_NUMBER_KINDS(X)               \
  X(Int8, m_int8, int32_t, ZOR_VARIABLE_INT8)        \
  X(UInt8, m_uint8, uint32_t, ZOR_VARIABLE_UINT8)    \
  X(Int16, m_int16, int32_t, ZOR_VARIABLE_INT16)     \
  X(UInt16, m_uint16, uint32_t, ZOR_VARIABLE_UINT16) \
  X(Int32, m_int32, int32_t, ZOR_VARIABLE_INT32)     \
  X(UInt32, m_uint32, uint32_t, ZOR_VARIABLE_UINT32) \
  X(Int64, m_int64, int64_t, ZOR_VARIABLE_INT64)     \
  X(UInt64, m_uint64, uint64_t, ZOR_VARIABLE_UINT64) \
  X(Float, m_float, float, ZOR_VARIABLE_FLOAT)       \
  X(Double, m_double, double, ZOR_VARIABLE_DOUBLE)   \
  X(Enum, m_int32, int32_t, ZOR_VARIABLE_ENUM)

// The heap kinds that write themselves as a structure of their own type name.
#define ZOR_SERIALIZED_STRUCTURE_KINDS(X) \
  ZOR_VARIANT_VALUE_TYPE_KINDS(X)         \
  ZOR_VARIANT_COLOR_KINDS(X)              \
  X(ObjectGUIDReference, ObjectGUIDReference, ZOR_VARIABLE_GUID_OBJECT_REFERENCE)

// Every value key is "value" followed by the accessor suffix of its kind, one constant String a
// kind, built on first use.
#define ZOR_VALUE_KEY(p_suffix)                   \
  []() -> const String& {                         \
    static const String s_key("value" #p_suffix); \
    return s_key;                                 \
  }()

const String& getNameKey() {
  static const String s_key("name");
  return s_key;
}

const String& getTypeKey() {
  static const String s_key("type");
  return s_key;
}

// The stored tag is the low byte of the 32-bit tag.
uint8_t getTypeByte(VariableTypeEnum p_type) { return static_cast<uint8_t>(static_cast<uint32_t>(p_type) & 0xFFu); }

}  // namespace

bool_t VariableValue::readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }

bool_t VariableValue::writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_This(p_serializer, p_attributePass, p_header, p_flag);
  });
}

bool_t VariableValue::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                                           bool_t& p_flag) const {
  const uint8_t typeByte = getTypeByte(m_type);
  if (p_header) {
    if (!p_serializer->writeHeaderSingleStringVariable(getNameKey(), m_name, p_flag)) {
      return FALSE;
    }
    if (!p_serializer->writeHeaderSingleUInt8Variable(getTypeKey(), typeByte, p_flag)) {
      return FALSE;
    }
    return writeHeaderDatum(p_serializer, p_flag);
  }
  // "name" and "type" are attributes: the first pass of a text format, or the one binary pass.
  if (p_serializer->isBinary() || p_attributePass) {
    if (!p_serializer->writeSingleStringVariable(getNameKey(), m_name, TRUE, nullptr)) {
      return FALSE;
    }
  }
  if (p_serializer->isBinary() || p_attributePass) {
    if (!p_serializer->writeSingleUInt8Variable(getTypeKey(), typeByte, FALSE, TRUE, zor_convertVariableTypeEnum)) {
      return FALSE;
    }
  }
  return writeDatum(p_serializer, p_attributePass);
}

bool_t VariableValue::writeHeaderDatum(ISerializer* p_serializer, bool_t& p_flag) const {
  switch (m_type) {
    case VariableTypeEnum::ZOR_VARIABLE_BOOL: {
      const Scalar<uint32_t> scalar(m_storage.m_bool != 0 ? 1u : 0u);
      return p_serializer->writeHeaderSingleStructureTypeVariable(ZOR_VALUE_KEY(Bool), &scalar, p_flag);
    }
#define ZOR_HEADER_NUMBER(p_suffix, p_member, p_wrapped, p_tag)                                            \
  case VariableTypeEnum::p_tag: {                                                                          \
    const Scalar<p_wrapped> scalar(static_cast<p_wrapped>(m_storage.p_member));                            \
    return p_serializer->writeHeaderSingleStructureTypeVariable(ZOR_VALUE_KEY(p_suffix), &scalar, p_flag); \
  }
      ZOR_SERIALIZED_NUMBER_KINDS(ZOR_HEADER_NUMBER)
#undef ZOR_HEADER_NUMBER
#define ZOR_HEADER_STRUCTURE(p_suffix, p_type, p_tag)            \
  case VariableTypeEnum::p_tag:                                  \
    return p_serializer->writeHeaderSingleStructureTypeVariable( \
        ZOR_VALUE_KEY(p_suffix), static_cast<const p_type*>(m_storage.m_pointer), p_flag);
      ZOR_SERIALIZED_STRUCTURE_KINDS(ZOR_HEADER_STRUCTURE)
#undef ZOR_HEADER_STRUCTURE
    case VariableTypeEnum::ZOR_VARIABLE_STRING:
      return p_serializer->writeHeaderSingleStringVariable(ZOR_VALUE_KEY(String), *m_storage.m_string, p_flag);
    case VariableTypeEnum::ZOR_VARIABLE_GUID:
      return p_serializer->writeHeaderSingleStringVariable(
          ZOR_VALUE_KEY(GUID), RecordFields::toText(*static_cast<const GUID_t*>(m_storage.m_pointer)), p_flag);
    case VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE:
      return p_serializer->writeHeaderSinglePointerStringVariable(ZOR_VALUE_KEY(StringRef), m_storage.m_string, p_flag);
    default:
      return TRUE;
  }
}

bool_t VariableValue::writeDatum(ISerializer* p_serializer, bool_t p_attributePass) const {
  // Every value field but "valueStringRef" is an element: none of them goes out in the first pass
  // of a text format.
  if (m_type != VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE && !p_serializer->isBinary() && p_attributePass) {
    return TRUE;
  }
  switch (m_type) {
    case VariableTypeEnum::ZOR_VARIABLE_BOOL:
      return p_serializer->writeSingleStructureTypeVariable(ZOR_VALUE_KEY(Bool),
                                                            Scalar<uint32_t>(m_storage.m_bool != 0 ? 1u : 0u));
#define ZOR_WRITE_NUMBER(p_suffix, p_member, p_wrapped, p_tag) \
  case VariableTypeEnum::p_tag:                                \
    return p_serializer->writeSingleStructureTypeVariable(     \
        ZOR_VALUE_KEY(p_suffix), Scalar<p_wrapped>(static_cast<p_wrapped>(m_storage.p_member)));
      ZOR_SERIALIZED_NUMBER_KINDS(ZOR_WRITE_NUMBER)
#undef ZOR_WRITE_NUMBER
#define ZOR_WRITE_STRUCTURE(p_suffix, p_type, p_tag)                               \
  case VariableTypeEnum::p_tag:                                                    \
    return p_serializer->writeSingleStructureTypeVariable(ZOR_VALUE_KEY(p_suffix), \
                                                          *static_cast<const p_type*>(m_storage.m_pointer));
      ZOR_SERIALIZED_STRUCTURE_KINDS(ZOR_WRITE_STRUCTURE)
#undef ZOR_WRITE_STRUCTURE
    case VariableTypeEnum::ZOR_VARIABLE_STRING:
      return p_serializer->writeSingleStringVariable(ZOR_VALUE_KEY(String), *m_storage.m_string, FALSE, nullptr);
    case VariableTypeEnum::ZOR_VARIABLE_GUID:
      return p_serializer->writeSingleStringVariable(
          ZOR_VALUE_KEY(GUID), RecordFields::toText(*static_cast<const GUID_t*>(m_storage.m_pointer)), FALSE, nullptr);
    case VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE:
      // An attribute: written in the first pass of a text format, which writes nothing for a null
      // reference, so the second pass has nothing left to write.
      if (p_serializer->isBinary() || p_attributePass || m_storage.m_string == nullptr) {
        return p_serializer->writeSinglePointerStringVariable(ZOR_VALUE_KEY(StringRef), m_storage.m_string, TRUE,
                                                              nullptr);
      }
      return TRUE;
    default:
      return TRUE;
  }
}

bool_t VariableValue::readSerialized_This(IDeserializer* p_deserializer) {
  // The stored kind wins, so the datum goes now; the name stays when the record has none.
  dropDatum();
  bool_t found = FALSE;
  if (!p_deserializer->readSingleStringVariable(getNameKey(), found, m_name, nullptr)) {
    becomeBlank();
    return FALSE;
  }
  // A missing "type" leaves 0, which, like a stored 0, names no kind.
  uint8_t typeByte = 0;
  if (!p_deserializer->readSingleUInt8Variable(getTypeKey(), found, typeByte, zor_convertVariableTypeEnum)) {
    becomeBlank();
    return FALSE;
  }
  if (typeByte == static_cast<uint8_t>(VariableTypeEnum::ZOR_VARIABLE_NONE)) {
    ZOR_LOG_WARN("Variable value '%s' has no type; it is not read", zor_escapeLogText(m_name).getData());
    becomeBlank();
    return FALSE;
  }
  m_type = static_cast<VariableTypeEnum>(typeByte);
  allocateValueType();
  if (!readDatum(p_deserializer)) {
    becomeBlank();
    return FALSE;
  }
  return TRUE;
}

bool_t VariableValue::readDatum(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  switch (m_type) {
    case VariableTypeEnum::ZOR_VARIABLE_BOOL: {
      Scalar<uint32_t> scalar;
      if (!p_deserializer->readSingleStructureTypeVariable(ZOR_VALUE_KEY(Bool), found, scalar, nullptr)) {
        return FALSE;
      }
      m_storage.m_bool = scalar.m_value != 0 ? TRUE : FALSE;
      return TRUE;
    }
    // A missing field leaves the wrapper's 0; a wider number keeps the bits of the kind's width.
#define ZOR_READ_NUMBER(p_suffix, p_member, p_wrapped, p_tag)                                                \
  case VariableTypeEnum::p_tag: {                                                                            \
    Scalar<p_wrapped> scalar;                                                                                \
    if (!p_deserializer->readSingleStructureTypeVariable(ZOR_VALUE_KEY(p_suffix), found, scalar, nullptr)) { \
      return FALSE;                                                                                          \
    }                                                                                                        \
    m_storage.p_member = static_cast<decltype(m_storage.p_member)>(scalar.m_value);                          \
    return TRUE;                                                                                             \
  }
      ZOR_SERIALIZED_NUMBER_KINDS(ZOR_READ_NUMBER)
#undef ZOR_READ_NUMBER
#define ZOR_READ_STRUCTURE(p_suffix, p_type, p_tag)                                        \
  case VariableTypeEnum::p_tag:                                                            \
    return p_deserializer->readSingleStructureTypeVariable(ZOR_VALUE_KEY(p_suffix), found, \
                                                           *static_cast<p_type*>(m_storage.m_pointer), nullptr);
      ZOR_SERIALIZED_STRUCTURE_KINDS(ZOR_READ_STRUCTURE)
#undef ZOR_READ_STRUCTURE
    case VariableTypeEnum::ZOR_VARIABLE_STRING:
      return p_deserializer->readSingleStringVariable(ZOR_VALUE_KEY(String), found, *m_storage.m_string, nullptr);
    case VariableTypeEnum::ZOR_VARIABLE_GUID: {
      String text;
      if (!p_deserializer->readSingleStringVariable(ZOR_VALUE_KEY(GUID), found, text, nullptr)) {
        return FALSE;
      }
      // The empty text stands for the all-zero GUID that the storage already holds.
      if (text.getLength() != 0 && !RecordFields::parseText(text, *static_cast<GUID_t*>(m_storage.m_pointer))) {
        ZOR_LOG_WARN("Variable value '%s' holds '%s', which is no GUID", zor_escapeLogText(m_name).getData(),
                     zor_escapeLogText(text).getData());
        return FALSE;
      }
      return TRUE;
    }
    case VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE: {
      String* text = nullptr;
      if (!p_deserializer->readSinglePointerStringVariable(ZOR_VALUE_KEY(StringRef), found, text, nullptr)) {
        // A reader may have made the String before it failed; its one reference is ours.
        if (text != nullptr) {
          text->release();
        }
        return FALSE;
      }
      m_storage.m_string = text;
      return TRUE;
    }
    default:
      // Nothing is stored for the other kinds; an object reference comes back null.
      return TRUE;
  }
}

void VariableValue::dropDatum() {
  releaseHeldReference();
  freeValueType();
  m_type = VariableTypeEnum::ZOR_VARIABLE_NONE;
  m_storage.m_uint64 = 0;
}

void VariableValue::becomeBlank() {
  dropDatum();
  m_name.clear();
  init_This();
}

#undef ZOR_VALUE_KEY
#undef ZOR_SERIALIZED_STRUCTURE_KINDS
#undef ZOR_SERIALIZED_NUMBER_KINDS

}  // namespace zor
