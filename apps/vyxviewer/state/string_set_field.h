// A field kind for the record tables (zor_common/serialization/record_field_table.h): a set of
// strings, written as an array of strings in the set's order, an element whatever the row's role.
// The row's last column bounds the strings a read takes: a longer array fails the read with a WARN
// line, so a document cannot grow the set past what its owner accepts. A read replaces the set
// with the strings present, equal strings kept once; an absent key keeps the set. Two sets are
// equal when they hold the same strings, in any order.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"

namespace zor {

struct FieldStringSet {
  typedef HashSet<String> Type;
  // The most strings a read takes.
  typedef uint32_t Converter;

  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    Array<String> strings;
    for (auto position = p_value.beginConst(); position != p_value.endConst(); ++position) {
      strings.pushBack(*position);
    }
    const uint32_t count = static_cast<uint32_t>(strings.getSize());
    if (p_structurePass) {
      return p_serializer->writeHeaderMultipleStringVariables(p_key, count, strings.getData(), p_flag);
    }
    if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
      return TRUE;
    }
    // The text formats leave an empty list of values out; the set is written as an empty element
    // there, so that a reader of the document sees the set is empty rather than absent.
    if (count == 0 && !p_serializer->isBinary()) {
      if (!p_serializer->beginWriteMultipleVariables(p_key, 0, 15)) {
        return FALSE;
      }
      p_serializer->endWriteMultipleVariables();
      return TRUE;
    }
    return p_serializer->writeMultipleStringVariables(p_key, count, strings.getData(), 1);
  }

  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter p_bound) {
    Array<String> strings;
    bool_t found = FALSE;
    if (!p_deserializer->readMultipleStringVariables(p_key, found, strings, nullptr)) {
      return FALSE;
    }
    if (!found) {
      return TRUE;
    }
    if (strings.getSize() > p_bound) {
      ZOR_LOG_WARN("Unable to read %llu strings of %s: at most %u are accepted",
                   static_cast<unsigned long long>(strings.getSize()), p_key.getData(), p_bound);
      return FALSE;
    }
    p_value.clear();
    for (size_t i = 0; i < strings.getSize(); ++i) {
      p_value.pushBack(strings[i], nullptr);
    }
    return TRUE;
  }

  static bool equal(const Type& p_value, const Type& p_other) {
    if (p_value.getSize() != p_other.getSize()) {
      return false;
    }
    for (auto position = p_value.beginConst(); position != p_value.endConst(); ++position) {
      if (!p_other.check(*position)) {
        return false;
      }
    }
    return true;
  }
};

}  // namespace zor
