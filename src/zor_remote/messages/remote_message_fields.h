// The field kinds that messages share beyond those of every record: a 16-bit number, the codec
// arrays a viewer and a server negotiate with, and a record nested under one key (a layout, a
// rectangle).
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/math/vector2.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/system/record_arrays.h"
#include "zor_common/text/string.h"

namespace zor {

struct FieldUInt16 {
  typedef uint16_t Type;
  typedef NoFieldConverter Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    if (p_structurePass) {
      return p_serializer->writeHeaderSingleUInt16Variable(p_key, p_value, p_flag);
    }
    if (!RecordFields::isWrittenInPass(p_serializer, p_role, p_attributePass)) {
      return TRUE;
    }
    return p_serializer->writeSingleUInt16Variable(p_key, p_value, FALSE,
                                                   p_role == RecordFieldRoleEnum::ATTRIBUTE ? TRUE : FALSE, nullptr);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter) {
    bool_t found = FALSE;
    return p_deserializer->readSingleUInt16Variable(p_key, found, p_value, nullptr);
  }
};

// The most codec records one codecs message accepts from a peer: a viewer or a server names a
// handful.
constexpr uint32_t ZOR_REMOTE_CODECS_MAX = 1024;

// An array of codec records as the element "codecs". A read keeps the records present, in order,
// and refuses a count above ZOR_REMOTE_CODECS_MAX before anything is allocated; the array grows as
// records are read, so a forged count allocates nothing for records that are not there.
template <typename T>
struct FieldCodecArray {
  typedef Array<T> Type;
  typedef NoFieldConverter Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return SystemRecordFields::writeArray(p_serializer, p_key, p_value, p_attributePass, p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter) {
    bool_t found = FALSE;
    return SystemRecordFields::readArray(p_deserializer, p_key, ZOR_REMOTE_CODECS_MAX, p_value, found);
  }
};

// A record held by value as the element p_key, read by the record's own checked reader; a
// document without the key leaves the cleared record. It is the common nested-record kind.
template <typename T>
using FieldNested = FieldNestedRecord<T>;

// A point of two Double elements: x under the row's key, y under the key that the row gives in
// the place of a name converter. Each key is optional on reading, like any other.
struct FieldVector2Double {
  typedef Vector2<double> Type;
  typedef const char* Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter p_yKey,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return RecordFields::writeDouble(p_serializer, p_key, p_value.x, p_role, p_attributePass, p_structurePass,
                                     p_flag) &&
                   RecordFields::writeDouble(p_serializer, String(p_yKey), p_value.y, p_role, p_attributePass,
                                             p_structurePass, p_flag)
               ? TRUE
               : FALSE;
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter p_yKey) {
    return RecordFields::readDouble(p_deserializer, p_key, p_value.x) &&
                   RecordFields::readDouble(p_deserializer, String(p_yKey), p_value.y)
               ? TRUE
               : FALSE;
  }
};

}  // namespace zor
