// What every level of a remote class writes alike: its identity from its interface (the type name
// that zor_getNameAssociatedToType gives the interface, and the interface's class GUID). A level
// that holds nothing of its own takes StatelessLevelSteps.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_level.h"

// The identity of the class behind interface zor::p_interface: getClassName hands out the
// interface's type name itself, never a copy.
#define ZOR_REMOTE_CLASS_IDENTITY(p_interface)                                                              \
  static const zor::String& getLevelClassName() { return zor_getNameAssociatedToType<zor::p_interface>(); } \
  static const zor::String& getLevelTemplateTypeName() {                                                   \
    static const zor::String s_empty;                                                                       \
    return s_empty;                                                                                         \
  }                                                                                                         \
  static zor::VariableTypeEnum getLevelTemplateTypeEnum() { return zor::VariableTypeEnum::ZOR_VARIABLE_NONE; }     \
  static uint32_t getLevelTemplateTypeSize() { return 0; }                                                \
  static const zor::GUID_t& getLevelClassGUID() { return zor::InterfaceTraits<zor::p_interface>::getClassGUID(); }
