// How every wrapper of a language class is written: a level template W<X>T<I, B> over the wrapper
// level of X's base, forwarding X's own operations to the held B and running X's level services
// on the inner object's companion; and the wrapper W<X> of I<X> itself. The creation of the inner
// object (by the class GUID of X, through the allocator registry) of W<X>T<I<X>> and the
// destruction of W<X> are compiled once, in the common module, so that their assertions are
// reported there, whoever binds the wrapper: an inner object that cannot be created is
// "assert(interface<X> != NULL)", and the process ends.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

// Level W<p_class>T over p_baseLevel<I, B>. p_services is ZOR_WRAPPER_LEVEL_SERVICES for a class
// that serializes fields of its own, ZOR_WRAPPER_LEVEL_COPY_SERVICES otherwise.
#define ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(p_class, p_baseLevel, p_operations, p_services) \
  namespace zor {                                                                         \
  template <typename I, typename B = I>                                                   \
  class W##p_class##T : public p_baseLevel<I, B> {                                        \
   public:                                                                                \
    ZOR_FORWARD_OPERATIONS(p_operations)                                                  \
    p_services(W##p_class##T, get##p_class##Reserved)                                     \
    /* Creates the inner object once and makes this wrapper its TLI object. */           \
    void initObjectInterface();                                                           \
  };                                                                                      \
  template <typename I, typename B>                                                       \
  void W##p_class##T<I, B>::initObjectInterface() {                                       \
    p_baseLevel<I, B>::initObjectInterface();                                             \
  }                                                                                       \
  extern template class W##p_class##T<I##p_class>;                                        \
                                                                                          \
  class W##p_class : public W##p_class##T<I##p_class> {                                   \
   public:                                                                                \
    W##p_class();                                                                         \
    ~W##p_class() override;                                                               \
  };                                                                                      \
  }

// In the wrappers' source in the common module.
#define ZOR_COMPILE_LANGUAGE_WRAPPER(p_class)                                   \
  template class W##p_class##T<I##p_class>;                                     \
  W##p_class::W##p_class() {}                                                   \
  W##p_class::~W##p_class() {                                                   \
    if (m_interfaceObject == nullptr) {                                         \
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_interfaceObject != NULL"); \
    }                                                                           \
  }
