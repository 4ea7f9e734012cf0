// What every interface of a remote class declares beside its operations: the class GUID of the
// class it stands for and the empty template type name, under which the remote module files that
// class and through which its wrapper creates the implementation object, and the class's bare
// name for the wrapper's binding assertion. Remote classes are created through the allocator
// registries by class GUID alone: the remote module fills no table of module functions.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/text/string.h"

namespace zor {

// Named by the traits lines of the remote interfaces; never defined, so no code creates a remote
// class through a module table.
struct RemoteModule;

}  // namespace zor

// Inside the class body of interface I<p_class>, whose class GUID constant is
// ZOR_<p_constant>_CLASS_GUID.
#define ZOR_REMOTE_INTERFACE_STATICS(p_class, p_constant)                                         \
  static const zor::GUID_t& getClassGUIDStatic() { return ZOR_##p_constant##_CLASS_GUID; }        \
  static const zor::String& getClassTemplateTypeNameStatic() {                                    \
    static const zor::String s_empty;                                                             \
    return s_empty;                                                                               \
  }                                                                                               \
  static const char* getClassNameStatic() { return #p_class; }

// Interface I<p_class> over I<p_base> with the operations of p_operations (after the base's) and
// the pure virtual destructor every interface has.
#define ZOR_DECLARE_REMOTE_INTERFACE(p_class, p_base, p_constant, p_operations) \
  class I##p_class : public I##p_base {                                         \
   public:                                                                      \
    ~I##p_class() override = 0;                                                 \
    ZOR_REMOTE_INTERFACE_STATICS(p_class, p_constant)                           \
    ZOR_DECLARE_OPERATIONS(p_operations)                                        \
  };                                                                            \
  inline I##p_class::~I##p_class() {}
