// One input of a material node: a constant of type T, or the vertex attribute or uniform entry
// that inputIndex names. staticValue keeps its value whatever inputType says, so switching an
// input back to STATIC_VALUE restores its constant.
//
// The record keeps natural alignment: reflection hands out references to its fields, which must
// be aligned. It is built for the value types of ZOR_MATERIAL_INPUT_ARGUMENTS but String; the
// instances are compiled once, in material_input.cpp.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_enum_names.h"
#include "zor_common/graphics/values/graphics_static_value_field.h"
#include "zor_common/graphics/values/graphics_static_value_rules.h"
#include "zor_common/graphics/values/graphics_type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

// What every instance shares, compiled once: the path lookup.
class MaterialInputLevel {
 public:
  enum Case : unsigned int { STATIC_VALUE = 0, INPUT_TYPE, INPUT_INDEX, CASE_COUNT };
  // The case of the path's root (NO_CASE for none) and what follows its first '.'.
  static unsigned int findCase(const String& p_path, String& p_rest);
  // "inputType" whatever follows it, as int32; "inputIndex" alone, as uint32; else null.
  static VariableReference* referTail(unsigned int p_case, const String& p_rest, MaterialInputTypeEnum& p_inputType,
                                      uint32_t& p_inputIndex);
};

template <typename T>
class MaterialInput {
 public:
  // All three rows are content: the text formats write nothing in the first pass. "inputType"
  // goes through a byte that starts at 0, so a missing key reads as STATIC_VALUE, and only its
  // low 8 bits are stored (258 is stored as 2); a missing "staticValue" or "inputIndex" keeps its
  // field. The first failed read ends the read, the fields before it keeping what was read.
#define ZOR_MATERIAL_INPUT_FIELDS(p_row)                                                                          \
  p_row(StaticValue<T>, staticValue, "staticValue", ELEMENT, T())                                                 \
  p_row(Enum8<MaterialInputTypeEnum>, inputType, "inputType", ELEMENT, MaterialInputTypeEnum::STATIC_VALUE, NONE, \
        &zor_convertMaterialInputTypeName)                                                                        \
  p_row(UInt32, inputIndex, "inputIndex", ELEMENT, 0)
  ZOR_VALUE_RECORD_LEVEL(MaterialInput, ZOR_MATERIAL_INPUT_FIELDS)
#undef ZOR_MATERIAL_INPUT_FIELDS

  MaterialInput() = default;
  MaterialInput(const T& p_staticValue, MaterialInputTypeEnum p_inputType, uint32_t p_inputIndex)
      : staticValue(p_staticValue), inputType(p_inputType), inputIndex(p_inputIndex) {}
  MaterialInput(const MaterialInput& p_other) = default;
  MaterialInput& operator=(const MaterialInput& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  // A number keeps its static value; any other value takes its default (a matrix the identity).
  void init_This() { RecordFieldTable::init(*this); }
  void release_This() { GraphicsStaticValueRules::release(staticValue); }
  void clear() {
    release_This();
    init_This();
  }
  void copy_This(const MaterialInput& p_other) { RecordFieldTable::copy(*this, p_other); }

  const String& getClassName() const { return zor_getNameAssociatedToType<MaterialInput<T>>(); }

  // "staticValue" is reached only through the value's own fields ("staticValue.x"), never whole
  // and never for a number.
  VariableReference* getVariableReferenceByPath(const String& p_path);

  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return RecordFieldTable::writeInPasses(*this, p_serializer, p_header, p_flag);
  }
};

#define ZOR_DECLARE_MATERIAL_INPUT_INSTANCE(p_type, p_name) extern template class MaterialInput<p_type>;
ZOR_GRAPHICS_VALUE_ARGUMENTS_BEFORE_STRING(ZOR_DECLARE_MATERIAL_INPUT_INSTANCE)
ZOR_GRAPHICS_VALUE_ARGUMENTS_AFTER_STRING(ZOR_DECLARE_MATERIAL_INPUT_INSTANCE)
#undef ZOR_DECLARE_MATERIAL_INPUT_INSTANCE

}  // namespace zor
