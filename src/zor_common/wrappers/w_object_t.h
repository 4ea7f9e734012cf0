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

  void copy(const IObject* p_src) override { m_interfaceObject->copy(p_src); }
  void copyUnsafe(const IObject* p_src) override { m_interfaceObject->copyUnsafe(p_src); }
  IObject* clone() const override { return m_interfaceObject->clone(); }
  void clear() override { m_interfaceObject->clear(); }
  const String& getClassName() const override { return m_interfaceObject->getClassName(); }
  const String& getClassTemplateTypeName() const override { return m_interfaceObject->getClassTemplateTypeName(); }
  VariableTypeEnum getClassTemplateTypeEnum() const override { return m_interfaceObject->getClassTemplateTypeEnum(); }
  uint32_t getClassTemplateTypeSize() const override { return m_interfaceObject->getClassTemplateTypeSize(); }
  const GUID_t& getClassGUID() const override { return m_interfaceObject->getClassGUID(); }
  bool_t findClassGUID(const GUID_t& p_classGUID) const override {
    return m_interfaceObject->findClassGUID(p_classGUID);
  }
  IObject* findInterfaceObjectByClassGUID(const GUID_t& p_classGUID) const override {
    return m_interfaceObject->findInterfaceObjectByClassGUID(p_classGUID);
  }
  void collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const override {
    m_interfaceObject->collectResourceGUIDReferences(p_flag, p_out);
  }
  void collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const override {
    m_interfaceObject->collectGUIDsWhereAvailable(p_flag, p_out);
  }
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override {
    m_interfaceObject->replaceGUIDsWhereAvailable(p_flag, p_map);
  }
  VariableReference* getVariableReference(const String& p_name) override {
    return m_interfaceObject->getVariableReference(p_name);
  }
  VariableReference* getVariableReferenceByPath(const String& p_path) override {
    return m_interfaceObject->getVariableReferenceByPath(p_path);
  }
  bool_t setVariableValue(const String& p_name, VariableValue* p_value) override {
    return m_interfaceObject->setVariableValue(p_name, p_value);
  }
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override {
    return m_interfaceObject->setVariableValueByPath(p_path, p_value);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) override {
    return m_interfaceObject->readSerialized(p_deserializer);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) override {
    return m_interfaceObject->writeSerialized(p_serializer, p_structurePass, p_flag);
  }
  void clearGUID(bool_t p_flag) override { m_interfaceObject->clearGUID(p_flag); }
  const GUID_t& getGUID() const override { return m_interfaceObject->getGUID(); }
  void regenerateGUIDsWhereAvailable(bool_t p_flag) override {
    m_interfaceObject->regenerateGUIDsWhereAvailable(p_flag);
  }
  void replaceGUIDsWithFakeCounterGUIDs(bool_t p_flag) override {
    m_interfaceObject->replaceGUIDsWithFakeCounterGUIDs(p_flag);
  }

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

  bool_t isDirty() const override { return m_interfaceObject->isDirty(); }
  void setDirty(bool_t p_dirty) override { m_interfaceObject->setDirty(p_dirty); }
  bool_t isDeletePending() const override { return m_interfaceObject->isDeletePending(); }
  void setDeletePending() override { m_interfaceObject->setDeletePending(); }
  const String* getDeferredFile() const override { return m_interfaceObject->getDeferredFile(); }
  void setDeferredFile(const String& p_path) override { m_interfaceObject->setDeferredFile(p_path); }
  bool_t isDeferredFileReadOnly() const override { return m_interfaceObject->isDeferredFileReadOnly(); }
  void setDeferredFileReadOnly(bool_t p_readOnly) override { m_interfaceObject->setDeferredFileReadOnly(p_readOnly); }
  ICompressionInfo* getCompressionInfo(bool_t p_addRef) const override {
    return m_interfaceObject->getCompressionInfo(p_addRef);
  }
  void setCompressionInfo(ICompressionInfo* p_compressionInfo) override {
    m_interfaceObject->setCompressionInfo(p_compressionInfo);
  }
  IObject* getTLIObject() const override { return m_interfaceObject->getTLIObject(); }
  void setTLIObject(IObject* p_tliObject) override { m_interfaceObject->setTLIObject(p_tliObject); }
  IObject* queryInterfaceObject(const GUID_t& p_classGUID, IObject** p_tliObject) const override {
    return m_interfaceObject->queryInterfaceObject(p_classGUID, p_tliObject);
  }
  ObjectReserved* getObjectReserved() const override { return m_interfaceObject->getObjectReserved(); }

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
        condition += InterfaceSlot<B>::getFamily();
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
