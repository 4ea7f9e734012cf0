// What every level of a language class writes alike: its identity from its interface (the type
// name the common module keeps for the interface, and the class GUID of the interface's row), and
// the steps of a level that stores nothing of its own.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_level.h"

// The identity of the class behind interface zor::p_interface: getClassName hands out the
// interface's type name itself, never a copy.
#define ZOR_LANGUAGE_CLASS_IDENTITY(p_interface)                                                              \
  static const zor::String& getLevelClassName() { return zor_getNameAssociatedToType<zor::p_interface>(); }   \
  static const zor::String& getLevelTemplateTypeName() {                                                      \
    static const zor::String s_empty;                                                                         \
    return s_empty;                                                                                           \
  }                                                                                                           \
  static zor::VariableTypeEnum getLevelTemplateTypeEnum() { return zor::VariableTypeEnum::ZOR_VARIABLE_NONE; } \
  static uint32_t getLevelTemplateTypeSize() { return 0; }                                                    \
  static const zor::GUID_t& getLevelClassGUID() { return zor::InterfaceTraits<zor::p_interface>::getClassGUID(); }

namespace zor {

// A level of class p_class over interface zor::I<p_class> that adds nothing but its identity.
#define ZOR_EMPTY_LANGUAGE_LEVEL(p_class)      \
  struct p_class##Level : StatelessLevelSteps { \
    ZOR_LANGUAGE_CLASS_IDENTITY(I##p_class)    \
  };

}  // namespace zor
