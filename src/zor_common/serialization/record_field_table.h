// A record's fields declared once, one row a field, and the steps that follow from the rows: the
// initial values, the field-by-field copy and comparison, the read and the write through
// RecordFields in the rows' order, and, for a table declared with ZOR_RECORD_FIELDS_REFLECTED, the
// fields by path. Object levels and plain value records (value_record.h) alike list their rows in
// a list macro and hand it to ZOR_RECORD_FIELDS:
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
// A row is (kind, member, serialized key, role, initial value[, accessors[, converter]]): the kind
// is one of the Field<kind> types below and fixes the member's type (bool_t and uint8_t are the
// same C++ type, so the kind and not the type tells a flag from a byte); the role is a
// RecordFieldRoleEnum value; the accessors are the interface operations that the field answers in
// an object level (below; NONE where a converter follows and the field has none); the converter is
// the text name converter of a UInt8, UInt32, Enum8<E>, Enum16<E> or Enum32<E> field, and the
// bound of an array, list or map of records. The members are declared in the rows' order, with
// their initial values. NestedRecord<T>, RecordArray<T>, RecordList<T> and
// RecordMap<&T::m_key> hold values that serialize themselves; Local<T> a member that is only
// initialised and copied.
//
// The accessor column of an object level's row makes the operations that only read or set the
// field, the interface's list still declaring them in their frozen order:
//   GET_SET(getName, setName)   getName() and setName(value)
//   GET(getName)                getName()
// The column spells the operations' whole names: a row's arguments are expanded before any name
// could be pasted from them, so a bare "Status" or "KeyPress" would meet the display server
// headers' macros of those names in a file that includes them first.
// A scalar or an enumeration is handed over by value, any other kind by const reference. They are
// made in a layer between the class's base and its level helper (object_level.h), so an operation
// that does more than that is written in the class, and a row that names an operation its
// interface does not have, or with other types, does not compile.
//
// By path, a row's key with nothing after it names the field, with the tag of its member's type
// (a Boolean field shares the byte's tag); a row of a kind without a tag (bytes, optional values,
// nested values and records, local members) and a row's key followed by more path name nothing.
// Any other path is the next level's.
#pragma once

#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/record_items.h"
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
  static VariableTypeEnum getTag() { return zor_getVariableTypeEnum<T>(); }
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
  static VariableTypeEnum getTag() { return zor_getVariableTypeEnum<T>(); }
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
typedef FieldPlainKind<uint64_t, &RecordFields::writeUInt64, &RecordFields::readUInt64> FieldUInt64;

// A block of bytes; it has no tag, so it is not reached by path.
struct FieldBytes {
  typedef Array<unsigned char> Type;
  typedef NoFieldConverter Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return RecordFields::writeBytes(p_serializer, p_key, p_value, p_role, p_attributePass, p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter) {
    return RecordFields::readBytes(p_deserializer, p_key, p_value);
  }
  static bool equal(const Type& p_value, const Type& p_other) {
    return p_value.getSize() == p_other.getSize() &&
           (p_value.getSize() == 0 || memcmp(p_value.getData(), p_other.getData(), p_value.getSize()) == 0);
  }
};

// An enumeration that the formats store as a number of type Stored (its Write and Read pair),
// named in text formats by the row's converter. By path a one-byte enumeration is its byte and a
// four-byte one an enumeration (its int32_t).
template <typename E, typename Stored,
          bool_t (*Write)(ISerializer*, const String&, const Stored&, SerializationConverter_FUNC<Stored>,
                          RecordFieldRoleEnum, bool_t, bool_t, bool_t&),
          bool_t (*Read)(IDeserializer*, const String&, Stored&, SerializationConverter_FUNC<Stored>)>
struct FieldEnumKind {
  static_assert(std::is_enum_v<E> && (sizeof(E) == 1 || sizeof(E) == 4),
                "an enumeration field is an enumeration of one or four bytes");
  typedef E Type;
  typedef SerializationConverter_FUNC<Stored> Converter;
  static VariableTypeEnum getTag() {
    return sizeof(E) == 1 ? VariableTypeEnum::ZOR_VARIABLE_UINT8 : VariableTypeEnum::ZOR_VARIABLE_ENUM;
  }
  static bool_t write(ISerializer* p_serializer, const String& p_key, const E& p_value, Converter p_converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    const Stored value = static_cast<Stored>(p_value);
    return Write(p_serializer, p_key, value, p_converter, p_role, p_attributePass, p_structurePass, p_flag);
  }
  // Read into a zero number, so a document without the key gives the enumeration's zero value; a
  // failed read keeps the member as it was.
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, E& p_value, Converter p_converter) {
    Stored value = 0;
    if (!Read(p_deserializer, p_key, value, p_converter)) {
      return FALSE;
    }
    p_value = static_cast<E>(value);
    return TRUE;
  }
};

template <typename E>
using FieldEnum8 = FieldEnumKind<E, uint8_t, &RecordFields::writeUInt8, &RecordFields::readUInt8>;
template <typename E>
using FieldEnum32 = FieldEnumKind<E, int32_t, &RecordFields::writeNamedInt32, &RecordFields::readNamedInt32>;

// The 16-bit number of an enumeration: what lies outside that range does not survive a trip.
struct RecordFieldInt16 {
  [[nodiscard]] static bool_t write(ISerializer* p_serializer, const String& p_key, const int16_t& p_value,
                                    SerializationConverter_FUNC<int16_t> p_converter, RecordFieldRoleEnum p_role,
                                    bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    if (p_structurePass) {
      return p_serializer->writeHeaderSingleInt16Variable(p_key, p_value, p_flag);
    }
    if (!RecordFields::isWrittenInPass(p_serializer, p_role, p_attributePass)) {
      return TRUE;
    }
    const bool_t attribute = p_role == RecordFieldRoleEnum::ATTRIBUTE ? TRUE : FALSE;
    return p_serializer->writeSingleInt16Variable(p_key, p_value, FALSE, attribute, p_converter);
  }
  [[nodiscard]] static bool_t read(IDeserializer* p_deserializer, const String& p_key, int16_t& p_value,
                                   SerializationConverter_FUNC<int16_t> p_converter) {
    bool_t found = FALSE;
    return p_deserializer->readSingleInt16Variable(p_key, found, p_value, p_converter);
  }
};
template <typename E>
using FieldEnum16 = FieldEnumKind<E, int16_t, &RecordFieldInt16::write, &RecordFieldInt16::read>;

// A value that may be absent. Binary formats write the Boolean "exist_" + key before it (and a
// zero value in place of an absent one); text formats leave an absent value out.
template <typename T>
struct OptionalFieldValue {
  bool_t m_exists = FALSE;
  T m_value = T();

  // Two absent values are equal whatever they hold.
  bool operator==(const OptionalFieldValue& p_other) const {
    return m_exists == p_other.m_exists && (!m_exists || m_value == p_other.m_value);
  }
};

// The serializer's pointer forms of one type; Hexadecimal tells the integer forms, which take
// that flag before the attribute flag. Absent keys read as absent values.
template <typename T, bool_t Hexadecimal, auto WriteHeader, auto Write, auto Read>
struct FieldOptionalKind {
  typedef OptionalFieldValue<T> Type;
  typedef NoFieldConverter Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    const T* value = p_value.m_exists ? &p_value.m_value : nullptr;
    if (p_structurePass) {
      return (p_serializer->*WriteHeader)(p_key, value, p_flag);
    }
    if (!RecordFields::isWrittenInPass(p_serializer, p_role, p_attributePass)) {
      return TRUE;
    }
    const bool_t attribute = p_role == RecordFieldRoleEnum::ATTRIBUTE ? TRUE : FALSE;
    if constexpr (Hexadecimal) {
      return (p_serializer->*Write)(p_key, value, FALSE, attribute, nullptr);
    } else {
      return (p_serializer->*Write)(p_key, value, attribute, nullptr);
    }
  }
  // A failed read keeps the member as it was.
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter) {
    bool_t found = FALSE;
    T* value = nullptr;
    const bool_t read = (p_deserializer->*Read)(p_key, found, value, nullptr);
    if (read) {
      p_value.m_exists = value != nullptr ? TRUE : FALSE;
      p_value.m_value = value != nullptr ? *value : T();
    }
    delete value;
    return read;
  }
};

#define ZOR_RECORD_OPTIONAL_KIND(p_kind, p_type, p_hexadecimal)                                             \
  FieldOptionalKind<p_type, p_hexadecimal, &ISerializer::writeHeaderSinglePointer##p_kind##Variable,        \
                    &ISerializer::writeSinglePointer##p_kind##Variable,                                      \
                    &IDeserializer::readSinglePointer##p_kind##Variable>
typedef ZOR_RECORD_OPTIONAL_KIND(String, String, FALSE) FieldOptionalString;
typedef ZOR_RECORD_OPTIONAL_KIND(UInt32, uint32_t, TRUE) FieldOptionalUInt32;
typedef ZOR_RECORD_OPTIONAL_KIND(Int32, int32_t, TRUE) FieldOptionalInt32;
typedef ZOR_RECORD_OPTIONAL_KIND(Boolean, bool_t, FALSE) FieldOptionalBoolean;
typedef ZOR_RECORD_OPTIONAL_KIND(Double, double, FALSE) FieldOptionalDouble;
#undef ZOR_RECORD_OPTIONAL_KIND

// ---- Records inside records ----

// Two sequences of values (arrays, lists, the values of maps) are equal when they hold equal
// values in the same order; p_same compares one pair.
struct RecordSequences {
  template <typename Position, typename Same>
  static bool equal(Position p_first, Position p_end, Position p_otherFirst, Position p_otherEnd, Same p_same) {
    for (; p_first != p_end && p_otherFirst != p_otherEnd; ++p_first, ++p_otherFirst) {
      if (!p_same(*p_first, *p_otherFirst)) {
        return false;
      }
    }
    return p_first == p_end && p_otherFirst == p_otherEnd;
  }
};

// A value that writes and reads itself (a rectangle, a refresh rate, a matrix, another record),
// declared under its type name; an element whatever the row's role says. An absent key keeps it.
template <typename T>
struct FieldNestedRecord {
  typedef T Type;
  typedef NoFieldConverter Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const T& p_value, Converter, RecordFieldRoleEnum,
                      bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return RecordItems::writeNested(p_serializer, p_key, p_value, p_attributePass, p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, T& p_value, Converter) {
    return RecordItems::readNested(p_deserializer, p_key, p_value);
  }
};

// The most items that a read of an array of records takes, the row's last column: a longer
// array is refused with a WARN line before anything is allocated for it. A row that names none
// accepts only empty arrays.
typedef uint32_t RecordItemBound;

// An array of such values, an element. A read replaces the array with the items present, in
// order; an absent key keeps it, and a failed item leaves the items read before it.
template <typename T>
struct FieldRecordArray {
  typedef Array<T> Type;
  typedef RecordItemBound Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return RecordItems::writeArray(p_serializer, p_key, p_value, p_attributePass, p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter p_bound) {
    bool_t found = FALSE;
    return RecordItems::readArray(p_deserializer, p_key, p_bound, p_value, found);
  }
  static bool equal(const Type& p_value, const Type& p_other) {
    if (p_value.getSize() != p_other.getSize()) {
      return false;
    }
    for (size_t i = 0; i < p_value.getSize(); ++i) {
      if (!(p_value[i] == p_other[i])) {
        return false;
      }
    }
    return true;
  }
};

// A list of records, written as an array in its order. A read appends the items, and only once
// the whole array was read.
template <typename T>
struct FieldRecordList {
  typedef List<T> Type;
  typedef RecordItemBound Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    Array<T> items;
    for (auto position = p_value.beginConst(); position != p_value.endConst(); ++position) {
      items.pushBack(*position);
    }
    return RecordItems::writeArray(p_serializer, p_key, items, p_attributePass, p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter p_bound) {
    Array<T> items;
    bool_t found = FALSE;
    if (!RecordItems::readArray(p_deserializer, p_key, p_bound, items, found)) {
      return FALSE;
    }
    for (size_t i = 0; i < items.getSize(); ++i) {
      p_value.pushBack(items[i]);
    }
    return TRUE;
  }
  static bool equal(const Type& p_value, const Type& p_other) {
    return RecordSequences::equal(p_value.beginConst(), p_value.endConst(), p_other.beginConst(), p_other.endConst(),
                                  [](const T& p_item, const T& p_otherItem) -> bool { return p_item == p_otherItem; });
  }
};

template <typename Member>
struct RecordKeyMember;
template <typename K, typename V>
struct RecordKeyMember<K V::*> {
  typedef K Key;
  typedef V Value;
};

// A map of records filed under one of their own fields (KeyMember, as &MonitorDevice::m_id),
// written as an array of its values in its order. A read adds the items under their keys once
// the whole array was read; a key already held keeps its entry.
template <auto KeyMember>
struct FieldRecordMap {
  typedef typename RecordKeyMember<decltype(KeyMember)>::Key Key;
  typedef typename RecordKeyMember<decltype(KeyMember)>::Value Value;
  typedef HashMap<Key, Value> Type;
  typedef RecordItemBound Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    Array<Value> items;
    for (auto position = p_value.beginConst(); position != p_value.endConst(); ++position) {
      items.pushBack(position->m_second);
    }
    return RecordItems::writeArray(p_serializer, p_key, items, p_attributePass, p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter p_bound) {
    Array<Value> items;
    bool_t found = FALSE;
    if (!RecordItems::readArray(p_deserializer, p_key, p_bound, items, found)) {
      return FALSE;
    }
    for (size_t i = 0; i < items.getSize(); ++i) {
      p_value.pushBack(items[i].*KeyMember, items[i], nullptr);
    }
    return TRUE;
  }
  // The same keys with equal values, in the same order.
  static bool equal(const Type& p_value, const Type& p_other) {
    return RecordSequences::equal(p_value.beginConst(), p_value.endConst(), p_other.beginConst(), p_other.endConst(),
                                  [](const auto& p_entry, const auto& p_otherEntry) -> bool {
                                    return p_entry.m_first == p_otherEntry.m_first &&
                                           p_entry.m_second == p_otherEntry.m_second;
                                  });
  }
};

// A member that stays on this machine: initialised and copied with the others, but never
// written, read, compared or reached by path. The row's key and role are not used.
template <typename T>
struct FieldLocal {
  typedef T Type;
  typedef NoFieldConverter Converter;
  static constexpr bool COMPARED = false;
  static bool_t write(ISerializer*, const String&, const T&, Converter, RecordFieldRoleEnum, bool_t, bool_t,
                      bool_t&) {
    return TRUE;
  }
  static bool_t read(IDeserializer*, const String&, T&, Converter) { return TRUE; }
};

// ---- Rows and the steps over them ----

// How an accessor of the accessor column hands a field of kind Kind over.
template <typename Kind>
using RecordFieldAccessType =
    std::conditional_t<std::is_scalar_v<typename Kind::Type>, typename Kind::Type, const typename Kind::Type&>;

template <typename Record, typename Kind>
struct RecordFieldRow {
  typedef typename Kind::Type Type;
  Type Record::*m_member;
  String m_key;
  RecordFieldRoleEnum m_role;
  Type m_initial;
  typename Kind::Converter m_converter = {};

  // A kind may set its member itself (a value that keeps part of itself), compare it itself (the
  // containers) and leave it out of the comparison (FieldLocal).
  void init(Record& p_record) const {
    if constexpr (requires { Kind::init(p_record.*m_member, m_initial); }) {
      Kind::init(p_record.*m_member, m_initial);
    } else {
      p_record.*m_member = m_initial;
    }
  }
  bool equal(const Record& p_record, const Record& p_other) const {
    if constexpr (requires { requires !Kind::COMPARED; }) {
      return true;
    } else if constexpr (requires { Kind::equal(p_record.*m_member, p_other.*m_member); }) {
      return Kind::equal(p_record.*m_member, p_other.*m_member);
    } else {
      return p_record.*m_member == p_other.*m_member;
    }
  }
  bool_t write(const Record& p_record, ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
               bool_t& p_flag) const {
    return Kind::write(p_serializer, m_key, p_record.*m_member, m_converter, m_role, p_attributePass, p_structurePass,
                       p_flag);
  }
  bool_t read(Record& p_record, IDeserializer* p_deserializer) const {
    return Kind::read(p_deserializer, m_key, p_record.*m_member, m_converter);
  }
  // The field as a new reference owned by the caller, or null for a kind without a tag.
  VariableReference* refer(Record& p_record) const {
    if constexpr (requires { Kind::getTag(); }) {
      return new VariableReference(Kind::getTag(), &(p_record.*m_member));
    } else {
      return nullptr;
    }
  }
};

// Whether Record lists its fields with ZOR_RECORD_FIELDS.
template <typename Record>
concept RecordWithFieldTable = requires { Record::getRecordFields(); };
// Whether its fields are also reached by path.
template <typename Record>
concept RecordWithReflectedFieldTable =
    RecordWithFieldTable<Record> && requires { typename Record::RecordFieldsReflectedByPath; };

struct RecordFieldTable {
  template <typename Record>
  static void init(Record& p_record) {
    std::apply([&](const auto&... p_rows) { (p_rows.init(p_record), ...); }, Record::getRecordFields());
  }
  template <typename Record>
  static void copy(Record& p_record, const Record& p_src) {
    std::apply([&](const auto&... p_rows) { ((p_record.*p_rows.m_member = p_src.*p_rows.m_member), ...); },
               Record::getRecordFields());
  }
  // TRUE when every row but the local ones holds equal values.
  template <typename Record>
  static bool_t compare(const Record& p_record, const Record& p_other) {
    return std::apply([&](const auto&... p_rows) { return (p_rows.equal(p_record, p_other) && ...); },
                      Record::getRecordFields())
               ? TRUE
               : FALSE;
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
  static bool_t write(const Record& p_record, ISerializer* p_serializer, bool_t p_attributePass,
                      bool_t p_structurePass, bool_t& p_flag) {
    return std::apply(
               [&](const auto&... p_rows) {
                 return ((p_rows.write(p_record, p_serializer, p_attributePass, p_structurePass, p_flag) != FALSE) &&
                         ...);
               },
               Record::getRecordFields())
               ? TRUE
               : FALSE;
  }
  // The whole writeSerialized of a record that is its rows: one pass for a binary format, the
  // attribute rows then the element rows for a text one.
  template <typename Record>
  static bool_t writeInPasses(const Record& p_record, ISerializer* p_serializer, bool_t p_structurePass,
                              bool_t& p_flag) {
    return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) -> bool_t {
      return write(p_record, p_serializer, p_attributePass, p_structurePass, p_flag);
    });
  }
  // The field named by p_path when its root is a row's key (p_isRow set): a new reference owned
  // by the caller, or null when more path follows or the row's kind has no tag. p_isRow stays
  // FALSE for any other root.
  template <typename Record>
  static VariableReference* refer(Record& p_record, const String& p_path, bool_t& p_isRow) {
    String root;
    String rest;
    String::getStringPathRoot(p_path, root, rest);
    unsigned int index = 0;
    const unsigned int row = String::getCaseFromString(root, index, getCases<Record>());
    constexpr unsigned int ROW_COUNT = std::tuple_size_v<std::decay_t<decltype(Record::getRecordFields())>>;
    if (row >= ROW_COUNT) {
      return nullptr;
    }
    p_isRow = TRUE;
    if (rest.getLength() != 0) {
      return nullptr;
    }
    VariableReference* reference = nullptr;
    unsigned int position = 0;
    std::apply(
        [&](const auto&... p_rows) {
          (void)(((position++ == row) && ((reference = p_rows.refer(p_record)), true)) || ...);
        },
        Record::getRecordFields());
    return reference;
  }

 private:
  // The rows' keys to their positions, built on first use and kept for the process, like the
  // keys themselves.
  template <typename Record>
  static const HashMap<String, unsigned int>& getCases() {
    static const HashMap<String, unsigned int>* s_cases = std::apply(
        [](const auto&... p_rows) {
          const char* names[] = {p_rows.m_key.getData()...};
          return String::createMapOfStringCases(sizeof...(p_rows), names);
        },
        Record::getRecordFields());
    return *s_cases;
  }
};

}  // namespace zor

#define ZOR_RECORD_FIELD_MEMBER(p_kind, p_member, p_key, p_role, p_initial, ...) \
  typename zor::Field##p_kind::Type p_member = p_initial;
#define ZOR_RECORD_FIELD_ROW(p_kind, p_member, p_key, p_role, p_initial, ...)                      \
  zor::RecordFieldRow<ZorRecord, zor::Field##p_kind>{&ZorRecord::p_member, zor::String(p_key),    \
                                                     zor::RecordFieldRoleEnum::p_role, p_initial \
                                                         __VA_OPT__(ZOR_RECORD_CONVERTER_COLUMN(__VA_ARGS__))},
#define ZOR_RECORD_CONVERTER_COLUMN(p_accessors, ...) __VA_OPT__(, ) __VA_ARGS__

// The accessors of one row, from its accessor column.
#define ZOR_RECORD_FIELD_ACCESSORS(p_kind, p_member, p_key, p_role, p_initial, ...) \
  __VA_OPT__(ZOR_RECORD_ACCESSORS_OF(ZOR_RECORD_ACCESSOR_COLUMN(__VA_ARGS__), p_kind, p_member))
#define ZOR_RECORD_ACCESSOR_COLUMN(p_accessors, ...) p_accessors
#define ZOR_RECORD_ACCESSORS_OF(p_accessors, p_kind, p_member) ZOR_RECORD_ACCESSORS_PASTE(p_accessors, p_kind, p_member)
#define ZOR_RECORD_ACCESSORS_PASTE(p_accessors, p_kind, p_member) \
  ZOR_RECORD_ACCESSORS_MAKE(ZOR_RECORD_ACCESSORS_##p_accessors, p_kind, p_member)
#define ZOR_RECORD_ACCESSORS_MAKE(...) ZOR_RECORD_ACCESSORS_MAKE_(__VA_ARGS__)
#define ZOR_RECORD_ACCESSORS_MAKE_(p_make, ...) p_make(__VA_ARGS__)
#define ZOR_RECORD_ACCESSORS_NONE ZOR_RECORD_NO_ACCESSORS, _
#define ZOR_RECORD_ACCESSORS_GET(p_getter) ZOR_RECORD_GETTER, p_getter
#define ZOR_RECORD_ACCESSORS_GET_SET(p_getter, p_setter) ZOR_RECORD_GET_SET, p_getter, p_setter
#define ZOR_RECORD_NO_ACCESSORS(p_name, p_kind, p_member)
#define ZOR_RECORD_GETTER(p_getter, p_kind, p_member)                              \
  zor::RecordFieldAccessType<zor::Field##p_kind> p_getter() const override {       \
    return static_cast<const ZorOwner*>(this)->getOwnLevel().p_member;             \
  }
#define ZOR_RECORD_SETTER(p_setter, p_kind, p_member)                              \
  void p_setter(zor::RecordFieldAccessType<zor::Field##p_kind> p_value) override { \
    static_cast<ZorOwner*>(this)->getOwnLevel().p_member = p_value;                \
  }
#define ZOR_RECORD_GET_SET(p_getter, p_setter, p_kind, p_member) \
  ZOR_RECORD_GETTER(p_getter, p_kind, p_member) ZOR_RECORD_SETTER(p_setter, p_kind, p_member)

// The layer of p_list's accessors over the class's base ZorBase, for the level helper ZorOwner,
// whose own level is p_record.
#define ZOR_RECORD_FIELD_ACCESSOR_LAYER(p_record, p_list)   \
  typedef p_record ZorFieldAccessorsLevel;                  \
  template <typename ZorBase, typename ZorOwner>            \
  class ZorFieldAccessorsT : public ZorBase {               \
   public:                                                  \
    p_list(ZOR_RECORD_FIELD_ACCESSORS)                      \
  };

// The table over p_list's rows, built once for the process, for a record that declares the
// members itself (in an order of its own, or private).
#define ZOR_RECORD_FIELD_ROWS(p_record, p_list)                         \
  static const auto& getRecordFields() {                                \
    typedef p_record ZorRecord;                                         \
    static const auto s_rows = std::tuple{p_list(ZOR_RECORD_FIELD_ROW)}; \
    return s_rows;                                                      \
  }
// The members of p_list's rows, the table over them and the layer of their accessors.
#define ZOR_RECORD_FIELDS(p_record, p_list)                               \
  p_list(ZOR_RECORD_FIELD_MEMBER) ZOR_RECORD_FIELD_ROWS(p_record, p_list) \
      ZOR_RECORD_FIELD_ACCESSOR_LAYER(p_record, p_list)
// The same, with the rows' fields reached by path.
#define ZOR_RECORD_FIELDS_REFLECTED(p_record, p_list) \
  ZOR_RECORD_FIELDS(p_record, p_list)                 \
  typedef void RecordFieldsReflectedByPath;
