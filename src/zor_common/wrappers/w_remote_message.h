// The forwarding wrappers of the remote messages, for code that prefers owning a wrapper to holding
// an interface pointer (see w_remote_object.h). A message level's services also read and write
// that level of the implementation, base level first.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/wrappers/remote_wrapper_binding.h"
#include "zor_common/wrappers/w_remote_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

// The wrapper level W<p_class>T over W<p_base>T and the wrapper W<p_class>, forwarding
// p_operations, the level's own operations.
#define ZOR_DEFINE_REMOTE_WRAPPER(p_class, p_base, p_operations)                                             \
  namespace zor {                                                                                            \
  template <typename I, typename B = I>                                                                      \
  class W##p_class##T : public W##p_base##T<I, B> {                                                          \
   public:                                                                                                   \
    ZOR_FORWARD_OPERATIONS(p_operations)                                                                     \
                                                                                                             \
    void init_This() { this->m_interfaceObject->get##p_class##Reserved()->init_This(); }                     \
    void release_This() { this->m_interfaceObject->get##p_class##Reserved()->release_This(); }               \
    void copy_Backwards(const W##p_class##T* p_src) {                                                        \
      if (p_src == nullptr) {                                                                                \
        zor_failRemoteWrapperCopy(ZOR_FUNCTION);                                                             \
      }                                                                                                      \
      this->m_interfaceObject->get##p_class##Reserved()->copy_This(p_src->m_interfaceObject);                \
    }                                                                                                        \
    bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {                                         \
      return this->m_interfaceObject->get##p_class##Reserved()->readSerialized_This(p_deserializer);         \
    }                                                                                                        \
    bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass, \
                                     bool_t& p_flag) {                                                       \
      return this->m_interfaceObject->get##p_class##Reserved()->writeSerialized_This(                        \
          p_serializer, p_attributePass, p_structurePass, p_flag);                                           \
    }                                                                                                        \
  };                                                                                                         \
  typedef W##p_class##T<I##p_class> W##p_class;                                                              \
  }

ZOR_DEFINE_REMOTE_WRAPPER(RemoteMessage, RemoteObject, ZOR_REMOTE_MESSAGE_OPERATIONS)
ZOR_DEFINE_REMOTE_WRAPPER(RequestRemoteMessage, RemoteMessage, ZOR_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_DEFINE_REMOTE_WRAPPER(ResponseRemoteMessage, RemoteMessage, ZOR_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
