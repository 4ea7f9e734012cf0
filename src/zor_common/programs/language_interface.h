// What every interface of a language class shares: the declaration of I<X> over its base with
// its operation list, and the class GUIDs its traits line names. The language module keeps no
// table of module functions, so zor_createObject creates a language interface through the
// allocator registry, by the class GUID of its row and the empty template type name.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/reflection/interface_traits.h"

// Interface zor::I<p_class> over zor::<p_base> with the operations of p_operations after the
// base's, and the pure virtual destructor every interface has.
#define ZOR_DECLARE_LANGUAGE_INTERFACE(p_class, p_base, p_operations) \
  class I##p_class : public p_base {                                  \
   public:                                                            \
    ~I##p_class() override = 0;                                       \
    ZOR_DECLARE_OPERATIONS(p_operations)                              \
  };                                                                  \
  inline I##p_class::~I##p_class() {}
