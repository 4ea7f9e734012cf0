// The root of the forwarding wrappers, as a template over the interface that the wrapper is handed
// out as and the interface of the class it wraps. A wrapper lets a class of one module (or one
// plug-in) extend a class implemented in another without linking against it: it owns one instance
// of the implementation, created by interface through the application data's module tables, and
// forwards every operation to it.
//
// WObjectT<I, B> derives from I, so a wrapper's dispatch table is I's, in I's order, by
// construction: the wrapper is handed out as an I pointer without any reinterpretation. It creates
// and holds a B, the interface of the wrapped class, which I derives from: a class of another
// module that adds operations of its own is handed out as its own interface I and still wraps the
// implementation behind B (a message handed out as IRemoteMessage wraps an Object:
// WObjectT<IRemoteMessage, IObject>). B defaults to I for the wrapper of an interface itself.
// Each further wrapper level is a template over the same two parameters that derives from the
// level below (WResourceT<I, B> from WObjectT<I, B>), forwarding its own operations to the held B.
//
// A class D that extends the class behind B derives from the wrapper and calls
// initObjectInterface once from its constructor; that creates the inner object and makes D its
// TLI object, so D's overrides take effect for calls that start inside the inner object. The
// forwarding operations neither check nor create the inner object.
//
// The wrapper counts its own references, independently of the inner object's counter: it holds
// exactly one reference to the inner object and drops it when it is destroyed.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/atomic.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/wrapper_operations.h"

// The level services of a wrapper level over a class whose companion (handed out by the interface's
// operation p_getter) runs them: init_This and release_This act on that level only, copy_Backwards
// and the read and write forms on every level of the inner object up to it, base level first.
// p_wrapper is the level's own class template, named as written inside it. A failed assertion
// names the generated function exactly as a hand-written one: the text is the function's own.
#define ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(p_getter)                            \
  void init_This() { this->m_interfaceObject->p_getter()->init_This(); }         \
  void release_This() { this->m_interfaceObject->p_getter()->release_This(); }

// For a class that is copied but keeps nothing that is serialized.
#define ZOR_WRAPPER_LEVEL_COPY_SERVICES(p_wrapper, p_getter)                     \
  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(p_getter)                                  \
  void copy_Backwards(const p_wrapper* p_src) {                                  \
    if (p_src == nullptr) {                                                      \
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");         \
    }                                                                            \
    this->m_interfaceObject->p_getter()->copy_This(p_src->m_interfaceObject);    \
  }

#define ZOR_WRAPPER_LEVEL_SERVICES(p_wrapper, p_getter)                                                      \
  ZOR_WRAPPER_LEVEL_COPY_SERVICES(p_wrapper, p_getter)                                                       \
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {                                           \
    return this->m_interfaceObject->p_getter()->readSerialized_This(p_deserializer);                         \
  }                                                                                                          \
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass, \
                                   bool_t& p_flag) {                                                         \
    return this->m_interfaceObject->p_getter()->writeSerialized_This(p_serializer, p_attributePass,          \
                                                                     p_structurePass, p_flag);               \
  }

namespace zor {

// Defined with the factory (zor_common/runtime/object_factory.h), which every wrapper of another
// interface includes; the root wrapper names them only, so that a plug-in including w_object.h
// does not get the application data and the module tables with it.
template <typename T>
struct InterfaceSlot;

}  // namespace zor

template <typename T>
T* zor_createObject();

namespace zor {

template <typename I, typename B = I>
class WObjectT : public I {
  static_assert(std::is_base_of_v<IObject, B>, "a wrapper holds an object of an interface derived from IObject");
  static_assert(std::is_base_of_v<B, I>, "a wrapper is handed out as an interface derived from the one it wraps");

 public:
  // Creates no inner object: the constructor of the class derived from the wrapper calls
  // initObjectInterface.
  WObjectT() : m_interfaceObject(nullptr), m_refCount(0) {}
  // Releases the inner object once; a wrapper is never destroyed before its inner object exists.
  ~WObjectT() override {
    if (m_interfaceObject == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_interfaceObject != NULL");
    }
    m_interfaceObject->release();
  }
  WObjectT(const WObjectT&) = delete;
  WObjectT& operator=(const WObjectT&) = delete;

  ZOR_FORWARD_OPERATIONS(ZOR_OBJECT_STATE_OPERATIONS)

  // The wrapper's own counter: 0 for one holder.
  uint32_t getRefCount() const override { return m_refCount.get(); }
  IObject* addRef() override {
    m_refCount.increment();
    return this;
  }
  // Destroys the wrapper when the counter was 0, that is when the decrement wraps to all bits set.
  uint32_t release() override {
    const uint32_t count = m_refCount.decrement();
    if (count == UINT32_MAX) {
      delete this;
    }
    return count;
  }

  ZOR_FORWARD_OPERATIONS(ZOR_OBJECT_ATTRIBUTE_OPERATIONS)

  // Creates the inner object once, by interface B, and makes this object its TLI object. A
  // second call keeps the first inner object.
  void initObjectInterface() {
    if (m_interfaceObject != nullptr) {
      return;
    }
    if constexpr (std::is_same_v<B, IObject>) {
      m_interfaceObject = zor_createObject<IObject>();
      if (m_interfaceObject == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_interfaceObject != NULL");
      }
      m_interfaceObject->setTLIObject(this);
    } else {
      // The inner object is stored only once it knows its TLI object.
      B* created = zor_createObject<B>();
      if (created == nullptr) {
        // The family alone: a keyed collection's wrappers name "interfaceHashMapOfObjects".
        String condition("interface");
        condition += InterfaceTraits<B>::getFamily();
        condition += " != NULL";
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, condition.getData());
      }
      created->setTLIObject(this);
      m_interfaceObject = created;
    }
  }

  // The root level's object services, run on the inner object's companion. The copy, read and
  // write forms cover every level of the inner object, base level first; a derived class runs
  // them before its own level.
  void init_This() { m_interfaceObject->getObjectReserved()->init_This(); }
  void release_This() { m_interfaceObject->getObjectReserved()->release_This(); }
  void copy_This(const WObjectT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    m_interfaceObject->getObjectReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return m_interfaceObject->getObjectReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) {
    return m_interfaceObject->getObjectReserved()->writeSerialized_This(p_serializer, p_attributePass, p_structurePass,
                                                                        p_flag);
  }

 protected:
  // The inner object, seen as the interface of the wrapped class; null until initObjectInterface
  // runs.
  B* m_interfaceObject;
  Atomic<uint32_t> m_refCount;
};

}  // namespace zor
