// Type names and variant type tags of the basic and text-like types. A type's name is the label
// that type names of template instances ("HashMapOfObjects{int32}") and registries by name use;
// its tag is what a typed reference to a field of that type carries. Other headers add the
// instances of their own types. The pointer argument only selects the type and is never read.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"

template <typename T>
const zor::String& zor_getNameAssociatedToType(const T* p_selector = nullptr);

template <typename T>
zor::VariableTypeEnum zor_getVariableTypeEnum(const T* p_selector = nullptr);

// One function-local String per type, built on first use (thread-safe) and kept until exit.
#define ZOR_DEFINE_TYPE_NAME(p_type, p_name)                                     \
  template <>                                                                    \
  inline const zor::String& zor_getNameAssociatedToType<p_type>(p_type const*) { \
    static const zor::String s_name(p_name);                                     \
    return s_name;                                                               \
  }

#define ZOR_DEFINE_VARIABLE_TYPE_ENUM(p_type, p_value)                          \
  template <>                                                                   \
  inline zor::VariableTypeEnum zor_getVariableTypeEnum<p_type>(p_type const*) { \
    return zor::VariableTypeEnum::p_value;                                      \
  }

ZOR_DEFINE_TYPE_NAME(signed char, "int8")
ZOR_DEFINE_TYPE_NAME(unsigned char, "uint8")
ZOR_DEFINE_TYPE_NAME(unsigned char*, "uint8Ptr")
ZOR_DEFINE_TYPE_NAME(short, "int16")
ZOR_DEFINE_TYPE_NAME(unsigned short, "uint16")
ZOR_DEFINE_TYPE_NAME(int, "int32")
ZOR_DEFINE_TYPE_NAME(unsigned int, "uint32")
ZOR_DEFINE_TYPE_NAME(long, "int64")
ZOR_DEFINE_TYPE_NAME(unsigned long, "uint64")
ZOR_DEFINE_TYPE_NAME(float, "float")
ZOR_DEFINE_TYPE_NAME(double, "double")
ZOR_DEFINE_TYPE_NAME(zor::String, "String")
ZOR_DEFINE_TYPE_NAME(zor::String*, "StringPtr")
ZOR_DEFINE_TYPE_NAME(zor::WrappedString, "WrappedString")
ZOR_DEFINE_TYPE_NAME(zor::GUID_t, "guid")

// bool_t is unsigned char, so a reflected bool_t field carries the unsigned 8-bit tag.
ZOR_DEFINE_VARIABLE_TYPE_ENUM(signed char, ZOR_VARIABLE_INT8)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(unsigned char, ZOR_VARIABLE_UINT8)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(unsigned char*, ZOR_VARIABLE_BYTE_POINTER)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(short, ZOR_VARIABLE_INT16)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(unsigned short, ZOR_VARIABLE_UINT16)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(int, ZOR_VARIABLE_INT32)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(unsigned int, ZOR_VARIABLE_UINT32)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(long, ZOR_VARIABLE_INT64)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(unsigned long, ZOR_VARIABLE_UINT64)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(float, ZOR_VARIABLE_FLOAT)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(double, ZOR_VARIABLE_DOUBLE)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(zor::String, ZOR_VARIABLE_STRING)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(zor::String*, ZOR_VARIABLE_STRING_REFERENCE)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(zor::WrappedString, ZOR_VARIABLE_WRAPPED_STRING)
ZOR_DEFINE_VARIABLE_TYPE_ENUM(zor::GUID_t, ZOR_VARIABLE_GUID)

#undef ZOR_DEFINE_TYPE_NAME
#undef ZOR_DEFINE_VARIABLE_TYPE_ENUM
