// The roots of the remote wrappers. W<X>T<I, B> is the wrapper level of I<X> for a class handed
// out as I that wraps a B, and W<X> wraps and is handed out as I<X> itself. A wrapper owns one
// implementation object of the remote module, created by the implementation's class GUID and the
// empty template type name in initObjectInterface (which its creator calls right after
// construction; binding before the remote module registered its classes ends the process), and
// forwards every operation to the same slot of that object. It counts its own references.
//
// Each level's services run on the implementation's companion for that level, reached through the
// level's companion getter: init_This and release_This on that level only, copy_Backwards on every
// level of the implementation up to it, base level first. The connections, channels and server
// components keep nothing serialized, so their levels have no read or write service; the session
// components have no companion and no service at all.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/wrappers/remote_wrapper_binding.h"
#include "zor_common/runtime/object_factory.h"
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
    IObject* created =
        zor_createObjectFromGUIDAndTypeName(InterfaceTraits<B>::getClassGUID(), zor_getNoTemplateTypeName());
    B* typed = created != nullptr ? dynamic_cast<B*>(created) : nullptr;
    if (typed == nullptr) {
      if (created != nullptr) {
        created->release();
      }
      zor_failRemoteWrapperBinding(ZOR_FUNCTION, InterfaceDeclaration<B>::getClassName());
    }
    typed->setTLIObject(this);
    this->m_interfaceObject = typed;
  }
};

// The root of the session components' wrappers, which store the object before they check it and
// name the member in their assertion.
template <typename I, typename B = I>
class WRemoteSessionObjectT : public WObjectT<I, B> {
 public:
  void initObjectInterface() {
    if (this->m_interfaceObject != nullptr) {
      return;
    }
    IObject* created =
        zor_createObjectFromGUIDAndTypeName(InterfaceTraits<B>::getClassGUID(), zor_getNoTemplateTypeName());
    B* typed = created != nullptr ? dynamic_cast<B*>(created) : nullptr;
    if (typed == nullptr && created != nullptr) {
      created->release();
    }
    this->m_interfaceObject = typed;
    if (this->m_interfaceObject == nullptr) {
      zor_failRemoteSessionWrapperBinding(ZOR_FUNCTION);
    }
    typed->setTLIObject(this);
  }
};

}  // namespace zor

// The wrapper level W<p_class>T over W<p_base>T and the wrapper W<p_class> of a connection, a
// channel or a server component, forwarding p_operations, the level's own operations.
#define ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(p_class, p_base, p_operations)                       \
  namespace zor {                                                                             \
  template <typename I, typename B = I>                                                       \
  class W##p_class##T : public W##p_base##T<I, B> {                                           \
   public:                                                                                    \
    ZOR_FORWARD_OPERATIONS(p_operations)                                                      \
                                                                                              \
    void init_This() { this->m_interfaceObject->get##p_class##Reserved()->init_This(); }      \
    void release_This() { this->m_interfaceObject->get##p_class##Reserved()->release_This(); } \
    void copy_Backwards(const W##p_class##T* p_src) {                                         \
      if (p_src == nullptr) {                                                                 \
        zor_failRemoteWrapperCopy(ZOR_FUNCTION);                                              \
      }                                                                                       \
      this->m_interfaceObject->get##p_class##Reserved()->copy_This(p_src->m_interfaceObject); \
    }                                                                                         \
  };                                                                                          \
  typedef W##p_class##T<I##p_class> W##p_class;                                               \
  }

// The same for a session component, whose wrapper only forwards.
#define ZOR_DEFINE_REMOTE_SESSION_WRAPPER(p_class, p_operations)      \
  namespace zor {                                                     \
  template <typename I, typename B = I>                               \
  class W##p_class##T : public WRemoteSessionObjectT<I, B> {          \
   public:                                                            \
    ZOR_FORWARD_OPERATIONS(p_operations)                              \
  };                                                                  \
  typedef W##p_class##T<I##p_class> W##p_class;                       \
  }
