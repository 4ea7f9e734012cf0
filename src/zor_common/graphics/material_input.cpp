/*
 * Names, reads, writes and resolves paths for a material input, which holds a static value
 * together with an input type and an input index. The parts that do not depend on the value's type
 * sit in MaterialInputLevel, while the MaterialInput template handles the static value and passes
 * its other two fields down by reference. Reading and writing both go static value, type, index,
 * and stop at the first step that fails.
 */
#include "zor_common/graphics/material_input.h"

#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/value_services.h"
#include "zor_common/reflection/variable_type_enum.h"

namespace zor {

namespace {

// A case number picks its name by position, so this array must keep the order of the
// MaterialInputLevel cases. The table is built on first use and never deleted, which keeps the
// references handed out by getKey valid even while other statics are destroyed at exit.
const ValueFieldNames<MaterialInputLevel::CASE_COUNT>& getFieldNames() {
  static const char* s_names[] = {"staticValue", "inputType", "inputIndex"};
  static const ValueFieldNames<MaterialInputLevel::CASE_COUNT>* const s_fieldNames =
      new ValueFieldNames<MaterialInputLevel::CASE_COUNT>(s_names);
  return *s_fieldNames;
}

// Keeps only the low eight bits: an enumerator of 300 would be stored as 44, so enumerators must
// stay within 0 to 255 to survive a round trip.
uint8_t toStored(MaterialInputTypeEnum p_inputType) { return static_cast<uint8_t>(static_cast<int32_t>(p_inputType)); }

}  // namespace

const String& MaterialInputLevel::getKey(unsigned int p_case) { return getFieldNames().getKey(p_case); }

unsigned int MaterialInputLevel::findCase(const String& p_path, String& p_rest) {
  return getFieldNames().findCase(p_path, p_rest);
}

// The type goes through a local byte, so a failed type read leaves p_inputType untouched, whereas
// a failed index read returns FALSE with the new type already assigned.
bool_t MaterialInputLevel::readTail(IDeserializer* p_deserializer, MaterialInputTypeEnum& p_inputType,
                                    uint32_t& p_inputIndex) {
  bool_t found = FALSE;
  uint8_t stored = 0;
  if (!p_deserializer->readSingleUInt8Variable(getKey(INPUT_TYPE), found, stored, &zor_convertMaterialInputTypeName)) {
    return FALSE;
  }
  p_inputType = static_cast<MaterialInputTypeEnum>(stored);
  return p_deserializer->readSingleUInt32Variable(getKey(INPUT_INDEX), found, p_inputIndex, nullptr);
}

bool_t MaterialInputLevel::writeHeaderTail(ISerializer* p_serializer, MaterialInputTypeEnum p_inputType,
                                           const uint32_t& p_inputIndex, bool_t& p_flag) {
  const uint8_t stored = toStored(p_inputType);
  return p_serializer->writeHeaderSingleUInt8Variable(getKey(INPUT_TYPE), stored, p_flag) &&
         p_serializer->writeHeaderSingleUInt32Variable(getKey(INPUT_INDEX), p_inputIndex, p_flag);
}

bool_t MaterialInputLevel::writeTail(ISerializer* p_serializer, MaterialInputTypeEnum p_inputType,
                                     const uint32_t& p_inputIndex) {
  const uint8_t stored = toStored(p_inputType);
  return p_serializer->writeSingleUInt8Variable(getKey(INPUT_TYPE), stored, FALSE, FALSE,
                                                &zor_convertMaterialInputTypeName) &&
         p_serializer->writeSingleUInt32Variable(getKey(INPUT_INDEX), p_inputIndex, FALSE, FALSE, nullptr);
}

VariableReference* MaterialInputLevel::referTail(unsigned int p_case, const String& p_rest,
                                                 MaterialInputTypeEnum& p_inputType, uint32_t& p_inputIndex) {
  switch (p_case) {
    case INPUT_TYPE:
      // Exposes the enum in place as an int32_t, not as the byte used in serialized form, so the
      // enum must stay 32 bits wide.
      return new VariableReference(zor_getVariableTypeEnum<int32_t>(), &p_inputType);
    case INPUT_INDEX:
      return ValueServices::referField(p_inputIndex, p_rest);
    default:
      return nullptr;
  }
}

template <typename T>
VariableReference* MaterialInput<T>::getVariableReferenceByPath(const String& p_path) {
  String rest;
  const unsigned int found = MaterialInputLevel::findCase(p_path, rest);
  if (found == MaterialInputLevel::STATIC_VALUE) {
    // Must be decided at compile time, since a plain type such as float has no
    // getVariableReferenceByPath to compile. A path that ends at the static value itself gives
    // null; only a longer one is passed on.
    if constexpr (std::is_class_v<T>) {
      return rest.getLength() == 0 ? nullptr : staticValue.getVariableReferenceByPath(rest);
    } else {
      return nullptr;
    }
  }
  return MaterialInputLevel::referTail(found, rest, inputType, inputIndex);
}

template <typename T>
bool_t MaterialInput<T>::readSerialized_This(IDeserializer* p_deserializer) {
  return GraphicsStaticValueRules::read(p_deserializer, MaterialInputLevel::getKey(MaterialInputLevel::STATIC_VALUE),
                                        staticValue) &&
         MaterialInputLevel::readTail(p_deserializer, inputType, inputIndex);
}

template <typename T>
bool_t MaterialInput<T>::writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
  return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
}

template <typename T>
bool_t MaterialInput<T>::writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
                                              bool_t& p_flag) const {
  const String& valueKey = MaterialInputLevel::getKey(MaterialInputLevel::STATIC_VALUE);
  if (p_header) {
    return GraphicsStaticValueRules::writeHeader(p_serializer, valueKey, staticValue, p_flag) &&
           MaterialInputLevel::writeHeaderTail(p_serializer, inputType, inputIndex, p_flag);
  }
  // TRUE reports that this pass has nothing to write; FALSE would look like a failed write.
  if (!LayoutSerialization::writesNestedMembers(p_serializer, p_firstPass)) {
    return TRUE;
  }
  return GraphicsStaticValueRules::write(p_serializer, valueKey, staticValue) &&
         MaterialInputLevel::writeTail(p_serializer, inputType, inputIndex);
}

// The template's members are defined in this source file, so a value type absent from both lists
// would fail to link where they are used. p_name is unused and only matches the arguments the
// lists supply.
#define ZOR_DEFINE_MATERIAL_INPUT_INSTANCE(p_type, p_name) template class MaterialInput<p_type>;
ZOR_GRAPHICS_VALUE_ARGUMENTS_BEFORE_STRING(ZOR_DEFINE_MATERIAL_INPUT_INSTANCE)
ZOR_GRAPHICS_VALUE_ARGUMENTS_AFTER_STRING(ZOR_DEFINE_MATERIAL_INPUT_INSTANCE)
#undef ZOR_DEFINE_MATERIAL_INPUT_INSTANCE

}  // namespace zor
