// The one line that gives a class level its identity: its class name, its template parameter's
// type name, tag and size (none for a class that is no template) and its class GUID, as static
// functions of the level's state that the level helper hands out through IObject's identity
// operations. A level without the line does not compile.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/text/string.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_type_enum.h"

// A class that is no template: p_name is its class name, p_classGUID its class-GUID constant.
#define ZOR_CLASS_IDENTITY(p_name, p_classGUID)                                                          \
  static const zor::String& getLevelClassName() {                                                        \
    static const zor::String s_name(p_name);                                                             \
    return s_name;                                                                                       \
  }                                                                                                      \
  static const zor::String& getLevelTemplateTypeName() {                                                 \
    static const zor::String s_empty;                                                                    \
    return s_empty;                                                                                      \
  }                                                                                                      \
  static zor::VariableTypeEnum getLevelTemplateTypeEnum() { return zor::VariableTypeEnum::ZOR_VARIABLE_NONE; } \
  static uint32_t getLevelTemplateTypeSize() { return 0; }                                               \
  static const zor::GUID_t& getLevelClassGUID() { return p_classGUID; }

// An instance of a class template over p_type: the class name carries the parameter's type label
// in braces ("HashMapOfObjects{int32}"), and every instance shares the class GUID.
#define ZOR_CLASS_TEMPLATE_IDENTITY(p_name, p_classGUID, p_type)                                      \
  static const zor::String& getLevelTemplateTypeName() { return zor_getNameAssociatedToType<p_type>(); } \
  static const zor::String& getLevelClassName() {                                                     \
    static const zor::String s_name = zor::String(p_name "{") + getLevelTemplateTypeName() + "}";    \
    return s_name;                                                                                    \
  }                                                                                                   \
  static zor::VariableTypeEnum getLevelTemplateTypeEnum() { return zor_getVariableTypeEnum<p_type>(); } \
  static uint32_t getLevelTemplateTypeSize() { return static_cast<uint32_t>(sizeof(p_type)); }       \
  static const zor::GUID_t& getLevelClassGUID() { return p_classGUID; }

// A keyed member of an object collection family handed out as p_interface: its class name is the
// interface's type name, with the key's form in braces ("HashMapOfObjects{uint8 *}"), while the
// template type name is the key's label ("uint8Ptr").
#define ZOR_COLLECTION_IDENTITY(p_interface, p_classGUID, p_key)                                        \
  static const zor::String& getLevelTemplateTypeName() { return zor_getNameAssociatedToType<p_key>(); } \
  static const zor::String& getLevelClassName() { return zor_getNameAssociatedToType<p_interface>(); }  \
  static zor::VariableTypeEnum getLevelTemplateTypeEnum() { return zor_getVariableTypeEnum<p_key>(); }  \
  static uint32_t getLevelTemplateTypeSize() { return static_cast<uint32_t>(sizeof(p_key)); }          \
  static const zor::GUID_t& getLevelClassGUID() { return p_classGUID; }
