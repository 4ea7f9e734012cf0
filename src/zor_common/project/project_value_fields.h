// The field kinds that the project's value records add to the record rows: an enumeration held
// in 32 bits and stored as one byte whose stored number must name a member, one held and stored
// in 32 bits (by its name in text formats) that must name a member too, a fixed run of indices,
// and a fixed run of nested records. Each keeps its field when the document lacks the key, as
// every other kind does.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/record_items.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

// A field of the coordinate type T of a float or double instance.
template <typename T>
using FieldScalar = std::conditional_t<std::is_same_v<T, float>, FieldFloat, FieldDouble>;

// E, held in 32 bits, as one byte named by the row's converter in text formats. The converter
// also judges a read number: one that names no member fails the read with a WARN line, so the
// field never holds a value outside the enumeration. By path the field is its 32-bit number.
template <typename E>
struct FieldCheckedEnum8 {
  static_assert(sizeof(E) == 4, "a checked enumeration is held in 32 bits");
  typedef E Type;
  typedef SerializationConverter_FUNC<uint8_t> Converter;
  static VariableTypeEnum getTag() { return VariableTypeEnum::ZOR_VARIABLE_ENUM; }
  static bool_t write(ISerializer* p_serializer, const String& p_key, const E& p_value, Converter p_converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    const uint8_t value = static_cast<uint8_t>(static_cast<int32_t>(p_value));
    return RecordFields::writeUInt8(p_serializer, p_key, value, p_converter, p_role, p_attributePass, p_structurePass,
                                    p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, E& p_value, Converter p_converter) {
    bool_t found = FALSE;
    uint8_t value = 0;
    if (!p_deserializer->readSingleUInt8Variable(p_key, found, value, p_converter)) {
      return FALSE;
    }
    if (!found) {
      return TRUE;
    }
    String name;
    if (p_converter == nullptr || !p_converter(name, value, FALSE)) {
      ZOR_LOG_WARN("Value %u of %s names no member of its enumeration, read refused", static_cast<unsigned int>(value),
                   p_key.getData());
      return FALSE;
    }
    p_value = static_cast<E>(static_cast<int32_t>(value));
    return TRUE;
  }
};

// E, held in 32 bits, as a four-byte number in binary formats and by its name in text ones. A
// stored name or number that names no member fails the read with a WARN line, so a document
// cannot put a value outside the enumeration into the field (the text formats' number parse
// would take any word for a number). By path the field is its 32-bit number.
template <typename E>
struct FieldNamedEnum32 {
  static_assert(sizeof(E) == 4, "a named enumeration is held in 32 bits");
  typedef E Type;
  typedef SerializationConverter_FUNC<int32_t> Converter;
  static VariableTypeEnum getTag() { return VariableTypeEnum::ZOR_VARIABLE_ENUM; }
  static bool_t write(ISerializer* p_serializer, const String& p_key, const E& p_value, Converter p_converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return FieldEnum32<E>::write(p_serializer, p_key, p_value, p_converter, p_role, p_attributePass, p_structurePass,
                                 p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, E& p_value, Converter p_converter) {
    bool_t found = FALSE;
    int32_t value = 0;
    String name;
    if (p_deserializer->isBinary()) {
      if (!p_deserializer->readSingleInt32Variable(p_key, found, value, nullptr)) {
        return FALSE;
      }
      if (found && !p_converter(name, value, FALSE)) {
        ZOR_LOG_WARN("Value %d of %s names no member of its enumeration, read refused", value, p_key.getData());
        return FALSE;
      }
    } else {
      if (!p_deserializer->readSingleStringVariable(p_key, found, name, nullptr)) {
        return FALSE;
      }
      if (found && !p_converter(name, value, TRUE)) {
        ZOR_LOG_WARN("Name %s of %s names no member of its enumeration, read refused",
                     zor_escapeLogText(name).getData(), p_key.getData());
        return FALSE;
      }
    }
    if (found) {
      p_value = static_cast<E>(value);
    }
    return TRUE;
  }
};

// N unsigned 32-bit numbers, always all of them.
template <unsigned int N>
struct FixedUInt32s {
  uint32_t m_items[N] = {};
  bool operator==(const FixedUInt32s& p_other) const {
    for (unsigned int i = 0; i < N; ++i) {
      if (m_items[i] != p_other.m_items[i]) {
        return false;
      }
    }
    return true;
  }
};

// A fixed run of numbers, an element; a document's array must hold exactly N of them.
template <unsigned int N>
struct FieldFixedUInt32s {
  typedef FixedUInt32s<N> Type;
  typedef std::nullptr_t Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    if (p_structurePass) {
      return p_serializer->writeHeaderMultipleUInt32Variables(p_key, N, p_value.m_items, p_flag);
    }
    if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
      return TRUE;
    }
    return p_serializer->writeMultipleUInt32Variables(p_key, N, p_value.m_items, N, FALSE);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter) {
    bool_t found = FALSE;
    Type read = p_value;
    if (!p_deserializer->readMultipleUInt32Variables(p_key, found, N, read.m_items, nullptr)) {
      return FALSE;
    }
    p_value = read;
    return TRUE;
  }
};

// N nested records of type R, always all of them.
template <typename R, unsigned int N>
struct FixedRecords {
  R m_items[N];
  bool operator==(const FixedRecords& p_other) const {
    for (unsigned int i = 0; i < N; ++i) {
      if (!(m_items[i] == p_other.m_items[i])) {
        return false;
      }
    }
    return true;
  }
};

// A fixed run of nested records, an element written as an array of N structure items. A read
// takes the items present at positions below N, each read into the record already there, so an
// absent item keeps its record; an array of more than N items is refused with a WARN line.
template <typename R, unsigned int N>
struct FieldFixedRecords {
  typedef FixedRecords<R, N> Type;
  typedef std::nullptr_t Converter;
  static void init(Type& p_value, const Type&) {
    for (unsigned int i = 0; i < N; ++i) {
      p_value.m_items[i].clear();
    }
  }
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return RecordItems::writeItems(p_serializer, p_key, N, p_value.m_items, p_attributePass, p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter) {
    bool_t present = FALSE;
    if (!p_deserializer->beginReadMultipleVariables(p_key, present, nullptr)) {
      return FALSE;
    }
    if (!present) {
      return TRUE;
    }
    const uint32_t count = p_deserializer->getNumberOfItems();
    if (count > N) {
      ZOR_LOG_WARN("Unable to read %u items of %s: it holds %u", count, p_key.getData(), N);
      p_deserializer->endReadMultipleVariables(254);
      return FALSE;
    }
    bool_t succeeded = TRUE;
    for (uint32_t i = 0; succeeded && i < count; ++i) {
      bool_t exists = FALSE;
      if (!p_deserializer->beginReadSingleVariableItem(i, exists)) {
        succeeded = FALSE;
        break;
      }
      if (exists) {
        succeeded = p_value.m_items[i].readSerialized(p_deserializer);
        p_deserializer->endReadSingleVariableItem();
      }
    }
    p_deserializer->endReadMultipleVariables(254);
    return succeeded;
  }
};

}  // namespace zor
