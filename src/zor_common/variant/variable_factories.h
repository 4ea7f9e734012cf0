// Makes, in one call, a named variable value holding a datum, or a named variable descriptor,
// whose type tag follows from the C++ type, so that callers never spell the tag. There is one
// member for every kind a value can hold (enumerations aside, which have no C++ type of their
// own); bool_t is the same type as uint8_t, so booleans have functions of their own, and
// zor_createVariableValue<uint8_t> makes a uint8_t value. Any other type does not compile.
//
// The name is copied; a String* or IObject* datum gets a reference of the value's own (none for
// null). The caller holds the one count of the result, which is never null.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/variable_category_enum.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/variant/variable_value_kinds.h"

namespace zor {

class IObject;

// The tag of a factory member's type and the value's setter for it.
template <typename T>
struct VariableFactoryKind;

// Every member's type, with the suffix of the value's setter and the tag.
#define ZOR_VARIABLE_FACTORY_KINDS(X)                                             \
  X(Int8, int8_t, ZOR_VARIABLE_INT8)                                              \
  X(UInt8, uint8_t, ZOR_VARIABLE_UINT8)                                           \
  X(Int16, int16_t, ZOR_VARIABLE_INT16)                                           \
  X(UInt16, uint16_t, ZOR_VARIABLE_UINT16)                                        \
  X(Int32, int32_t, ZOR_VARIABLE_INT32)                                           \
  X(UInt32, uint32_t, ZOR_VARIABLE_UINT32)                                        \
  X(Int64, int64_t, ZOR_VARIABLE_INT64)                                           \
  X(UInt64, uint64_t, ZOR_VARIABLE_UINT64)                                        \
  X(Float, float, ZOR_VARIABLE_FLOAT)                                             \
  X(Double, double, ZOR_VARIABLE_DOUBLE)                                          \
  X(String, String, ZOR_VARIABLE_STRING)                                          \
  ZOR_VARIANT_VALUE_TYPE_KINDS(X)                                                 \
  ZOR_VARIANT_COLOR_KINDS(X)                                                      \
  X(GUID, GUID_t, ZOR_VARIABLE_GUID)                                              \
  X(ObjectGUIDReference, ObjectGUIDReference, ZOR_VARIABLE_GUID_OBJECT_REFERENCE) \
  X(StringRef, String*, ZOR_VARIABLE_STRING_REFERENCE)                            \
  X(ObjectRef, IObject*, ZOR_VARIABLE_OBJECT_REFERENCE)

#define ZOR_DEFINE_VARIABLE_FACTORY_KIND(p_suffix, p_type, p_tag)                                            \
  template <>                                                                                                \
  struct VariableFactoryKind<p_type> {                                                                       \
    static constexpr VariableTypeEnum TAG = VariableTypeEnum::p_tag;                                         \
    static void set(VariableValue* p_value, p_type const& p_datum) { p_value->setValue##p_suffix(p_datum); } \
  };
ZOR_VARIABLE_FACTORY_KINDS(ZOR_DEFINE_VARIABLE_FACTORY_KIND)
#undef ZOR_DEFINE_VARIABLE_FACTORY_KIND
#undef ZOR_VARIABLE_FACTORY_KINDS

}  // namespace zor

template <typename T>
zor::VariableValue* zor_createVariableValue(const zor::String& p_name, const T& p_value) {
  zor::VariableValue* value = new zor::VariableValue(zor::VariableFactoryKind<T>::TAG);
  value->setName(p_name);
  zor::VariableFactoryKind<T>::set(value, p_value);
  return value;
}

// p_typeTag only selects the member and is never read; callers pass null. The category is the
// caller's choice and is not compared with the type.
template <typename T>
zor::VariableDescriptor* zor_createVariableDescriptor(const zor::String& p_name, zor::VariableCategoryEnum p_category,
                                                      zor::bool_t p_temporary, const T*) {
  zor::VariableDescriptor* descriptor =
      new zor::VariableDescriptor(zor::VariableFactoryKind<T>::TAG, p_category, p_temporary);
  descriptor->setName(p_name);
  return descriptor;
}

zor::VariableValue* zor_createBooleanVariableValue(const zor::String& p_name, const zor::bool_t& p_value);

zor::VariableDescriptor* zor_createBooleanVariableDescriptor(const zor::String& p_name,
                                                             zor::VariableCategoryEnum p_category,
                                                             zor::bool_t p_temporary, const zor::bool_t* p_typeTag);
