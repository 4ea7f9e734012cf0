// The row kind of the "staticValue" of material inputs and sampler controls: a number is one plain
// field, any other value a nested variable with its own keys (GraphicsStaticValueRules), written
// in the pass of the row's role. Initialising gives a class value its default and leaves a
// number as it is, its owners assigning a whole value right after building.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_static_value_rules.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T>
struct FieldStaticValue {
  typedef T Type;
  typedef NoFieldConverter Converter;
  static void init(T& p_value, const T&) { GraphicsStaticValueRules::init(p_value); }
  static bool_t write(ISerializer* p_serializer, const String& p_key, const T& p_value, Converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    if (p_structurePass) {
      return GraphicsStaticValueRules::writeHeader(p_serializer, p_key, p_value, p_flag);
    }
    if (!RecordFields::isWrittenInPass(p_serializer, p_role, p_attributePass)) {
      return TRUE;
    }
    return GraphicsStaticValueRules::write(p_serializer, p_key, p_value);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, T& p_value, Converter) {
    return GraphicsStaticValueRules::read(p_deserializer, p_key, p_value);
  }
};

}  // namespace zor
