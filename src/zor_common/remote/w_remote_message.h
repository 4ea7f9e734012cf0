// The forwarding wrappers of the remote classes, for code that prefers owning a wrapper to holding
// an interface pointer: W<X>T<I, B> is the wrapper level of I<X> for a class handed out as I that
// wraps a B, and W<X> wraps and is handed out as I<X> itself. A wrapper owns one implementation
// object of the remote module, created by the implementation's class GUID and the empty template
// type name in initObjectInterface (which its creator calls right after construction; binding
// before the remote module registered its classes ends the process), and forwards every operation
// to the same slot of that object. It counts its own references.
//
// Each level's services run on the implementation's companion for that level, reached through the
// level's companion getter: init_This and release_This on that level only, the copy, read and
// write forms on every level of the implementation up to it, base level first.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/remote/remote_wrapper_binding.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

// The root of the remote wrappers: the root wrapper, bound through the allocator registry.
template <typename I, typename B = I>
class WRemoteObjectT : public WObjectT<I, B> {
 public:
  // Creates the implementation object once and makes this wrapper its TLI object; a second call
  // keeps the first object.
  void initObjectInterface() {
    if (this->m_interfaceObject != nullptr) {
      return;
    }
    IObject* created = zor_createObjectFromGUIDAndTypeName(B::getClassGUIDStatic(), B::getClassTemplateTypeNameStatic());
    B* typed = created != nullptr ? dynamic_cast<B*>(created) : nullptr;
    if (typed == nullptr) {
      if (created != nullptr) {
        created->release();
      }
      zor_failRemoteWrapperBinding(ZOR_FUNCTION, B::getClassNameStatic());
    }
    typed->setTLIObject(this);
    this->m_interfaceObject = typed;
  }
};

}  // namespace zor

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
