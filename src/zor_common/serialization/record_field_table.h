// A level's fields declared once, one row a field, and the steps that follow from the rows: the
// initial values, the field-by-field copy, and the read and the write through RecordFields in the
// rows' order. A level lists its rows in a list macro and hands it to ZOR_RECORD_FIELDS:
//
//   struct AgentDescriptionLevel {
//     ZOR_CLASS_IDENTITY(...)
//   #define ZOR_AGENT_DESCRIPTION_FIELDS(p_row)
//     p_row(GUID, m_tokenGUID, "tokenGUID", ATTRIBUTE, GUID_t())
//     p_row(UInt32, m_pid, "pid", ATTRIBUTE, 0)
//     ZOR_RECORD_FIELDS(AgentDescriptionLevel, ZOR_AGENT_DESCRIPTION_FIELDS)
//   #undef ZOR_AGENT_DESCRIPTION_FIELDS
//   };
//
// (each line of the list macro ending in a backslash).
// A row is (kind, member, serialized key, role, initial value[, name converter]): the kind is one
// of the Field<kind> types below and fixes the member's type (bool_t and uint8_t are the same
// C++ type, so the kind and not the type tells a flag from a byte); the role is a
// RecordFieldRoleEnum value; the converter is the text name converter of a UInt8, UInt32 or
// Enum8<E> field. The members are declared in the rows' order, with their initial values.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"

namespace zor {

// ---- Field kinds: a member type and its RecordFields pair ----

// For the kinds that have no name converter.
typedef std::nullptr_t NoFieldConverter;

// A kind whose value RecordFields writes and reads as it is. The pair is named by its exact
// signature, so a kind that hands over the wrong pair fails at its own line.
template <typename T,
          bool_t (*Write)(ISerializer*, const String&, const T&, RecordFieldRoleEnum, bool_t, bool_t, bool_t&),
          bool_t (*Read)(IDeserializer*, const String&, T&)>
struct FieldPlainKind {
  typedef T Type;
  typedef NoFieldConverter Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const T& p_value, Converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return Write(p_serializer, p_key, p_value, p_role, p_attributePass, p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, T& p_value, Converter) {
    return Read(p_deserializer, p_key, p_value);
  }
};

// A kind that text formats may name through the row's converter.
template <typename T,
          bool_t (*Write)(ISerializer*, const String&, const T&, SerializationConverter_FUNC<T>, RecordFieldRoleEnum,
                          bool_t, bool_t, bool_t&),
          bool_t (*Read)(IDeserializer*, const String&, T&, SerializationConverter_FUNC<T>)>
struct FieldNamedKind {
  typedef T Type;
  typedef SerializationConverter_FUNC<T> Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const T& p_value, Converter p_converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return Write(p_serializer, p_key, p_value, p_converter, p_role, p_attributePass, p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, T& p_value, Converter p_converter) {
    return Read(p_deserializer, p_key, p_value, p_converter);
  }
};

typedef FieldPlainKind<String, &RecordFields::writeString, &RecordFields::readString> FieldString;
typedef FieldPlainKind<GUID_t, &RecordFields::writeGUID, &RecordFields::readGUID> FieldGUID;
typedef FieldNamedKind<uint32_t, &RecordFields::writeUInt32, &RecordFields::readUInt32> FieldUInt32;
typedef FieldPlainKind<int32_t, &RecordFields::writeInt32, &RecordFields::readInt32> FieldInt32;
typedef FieldPlainKind<bool_t, &RecordFields::writeBoolean, &RecordFields::readBoolean> FieldBoolean;
typedef FieldNamedKind<uint8_t, &RecordFields::writeUInt8, &RecordFields::readUInt8> FieldUInt8;
typedef FieldPlainKind<float, &RecordFields::writeFloat, &RecordFields::readFloat> FieldFloat;
typedef FieldPlainKind<double, &RecordFields::writeDouble, &RecordFields::readDouble> FieldDouble;

// An enumeration stored as one byte, named in text formats by its converter.
template <typename E>
struct FieldEnum8 {
  static_assert(std::is_enum_v<E> && sizeof(E) == 1, "an Enum8 field is an enumeration stored in one byte");
  typedef E Type;
  typedef SerializationConverter_FUNC<uint8_t> Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const E& p_value, Converter p_converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    const uint8_t value = static_cast<uint8_t>(p_value);
    return RecordFields::writeUInt8(p_serializer, p_key, value, p_converter, p_role, p_attributePass, p_structurePass,
                                    p_flag);
  }
  // A failed read keeps the member as it was.
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, E& p_value, Converter p_converter) {
    uint8_t value = static_cast<uint8_t>(p_value);
    if (!RecordFields::readUInt8(p_deserializer, p_key, value, p_converter)) {
      return FALSE;
    }
    p_value = static_cast<E>(value);
    return TRUE;
  }
};

// ---- Rows and the steps over them ----

template <typename Record, typename Kind>
struct RecordFieldRow {
  typedef typename Kind::Type Type;
  Type Record::*m_member;
  String m_key;
  RecordFieldRoleEnum m_role;
  Type m_initial;
  typename Kind::Converter m_converter = nullptr;

  bool_t write(Record& p_record, ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
               bool_t& p_flag) const {
    return Kind::write(p_serializer, m_key, p_record.*m_member, m_converter, m_role, p_attributePass, p_structurePass,
                       p_flag);
  }
  bool_t read(Record& p_record, IDeserializer* p_deserializer) const {
    return Kind::read(p_deserializer, m_key, p_record.*m_member, m_converter);
  }
};

// Whether Record lists its fields with ZOR_RECORD_FIELDS.
template <typename Record>
concept RecordWithFieldTable = requires { Record::getRecordFields(); };

struct RecordFieldTable {
  template <typename Record>
  static void init(Record& p_record) {
    std::apply([&](const auto&... p_rows) { ((p_record.*p_rows.m_member = p_rows.m_initial), ...); },
               Record::getRecordFields());
  }
  template <typename Record>
  static void copy(Record& p_record, const Record& p_src) {
    std::apply([&](const auto&... p_rows) { ((p_record.*p_rows.m_member = p_src.*p_rows.m_member), ...); },
               Record::getRecordFields());
  }
  // In the rows' order; the first failed field ends the read.
  template <typename Record>
  static bool_t read(Record& p_record, IDeserializer* p_deserializer) {
    return std::apply([&](const auto&... p_rows) { return ((p_rows.read(p_record, p_deserializer) != FALSE) && ...); },
                      Record::getRecordFields())
               ? TRUE
               : FALSE;
  }
  // One pass of writeSerialized in the rows' order; the first failed field ends it.
  template <typename Record>
  static bool_t write(Record& p_record, ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                      bool_t& p_flag) {
    return std::apply(
               [&](const auto&... p_rows) {
                 return ((p_rows.write(p_record, p_serializer, p_attributePass, p_structurePass, p_flag) != FALSE) &&
                         ...);
               },
               Record::getRecordFields())
               ? TRUE
               : FALSE;
  }
};

}  // namespace zor

#define ZOR_RECORD_FIELD_MEMBER(p_kind, p_member, p_key, p_role, p_initial, ...) \
  zor::Field##p_kind::Type p_member = p_initial;
#define ZOR_RECORD_FIELD_ROW(p_kind, p_member, p_key, p_role, p_initial, ...)                                   \
  zor::RecordFieldRow<ZorRecord, zor::Field##p_kind>{&ZorRecord::p_member, zor::String(p_key),                 \
                                                     zor::RecordFieldRoleEnum::p_role, p_initial __VA_OPT__(, ) \
                                                         __VA_ARGS__},

// The members of p_list's rows and the table over them, built once for the process.
#define ZOR_RECORD_FIELDS(p_record, p_list)                             \
  p_list(ZOR_RECORD_FIELD_MEMBER) static const auto& getRecordFields() { \
    typedef p_record ZorRecord;                                         \
    static const auto s_rows = std::tuple{p_list(ZOR_RECORD_FIELD_ROW)}; \
    return s_rows;                                                      \
  }
