// What every level of a remote class writes alike: its identity from its interface (the type name
// that zor_getNameAssociatedToType gives the interface, and the interface's class GUID), and the
// steps of a level that holds nothing of its own.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

// The identity of the class behind interface zor::p_interface: getClassName hands out the
// interface's type name itself, never a copy.
#define ZOR_REMOTE_CLASS_IDENTITY(p_interface)                                                              \
  static const zor::String& getLevelClassName() { return zor_getNameAssociatedToType<zor::p_interface>(); } \
  static const zor::String& getLevelTemplateTypeName() { return zor::p_interface::getClassTemplateTypeNameStatic(); } \
  static zor::VariableTypeEnum getLevelTemplateTypeEnum() { return zor::VariableTypeEnum::ZOR_VARIABLE_NONE; }     \
  static uint32_t getLevelTemplateTypeSize() { return 0; }                                                \
  static const zor::GUID_t& getLevelClassGUID() { return zor::p_interface::getClassGUIDStatic(); }

namespace zor {

// The steps of a level without fields: a family base, or a message that carries nothing but what
// its root carries.
struct EmptyRemoteLevelSteps {
  void init_This() {}
  void release_This() {}
  template <typename Level>
  void copy_This(const Level&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

}  // namespace zor
