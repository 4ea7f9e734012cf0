// A minimal framework object for the registry and factory tests: every IObject operation is
// present (the dispatch layout of the real classes), the identity comes from the derived class,
// the reference count follows the framework's rule, and a process-wide count of live instances
// shows whether the factories release what they create. Also built into the plug-in test
// library, so both sides of the plug-in test use the same class shape.
#pragma once

#include <atomic>

#include "zor_common/object/i_object.h"

namespace zor_test {

class FactoryTestObject : public zor::IObject {
 public:
  // p_parentGUID: the class GUID of the one base class, or null when the class derives from no
  // registered class.
  FactoryTestObject(const char* p_className, const zor::GUID_t& p_classGUID, const char* p_typeName,
                    const zor::GUID_t* p_parentGUID)
      : m_className(p_className),
        m_typeName(p_typeName),
        m_classGUID(p_classGUID),
        m_parentGUID(p_parentGUID != nullptr ? *p_parentGUID : zor::GUID_t{}),
        m_hasParent(p_parentGUID != nullptr),
        m_refCount(0),
        m_guid{} {
    getLiveCount().fetch_add(1);
  }
  ~FactoryTestObject() override { getLiveCount().fetch_sub(1); }

  static std::atomic<int>& getLiveCount() {
    static std::atomic<int> s_liveCount(0);
    return s_liveCount;
  }

  void copy(const zor::IObject*) override {}
  void copyUnsafe(const zor::IObject*) override {}
  zor::IObject* clone() const override { return nullptr; }
  void clear() override {}
  const zor::String& getClassName() const override { return m_className; }
  const zor::String& getClassTemplateTypeName() const override { return m_typeName; }
  zor::VariableTypeEnum getClassTemplateTypeEnum() const override { return zor::VariableTypeEnum::ZOR_VARIABLE_NONE; }
  uint32_t getClassTemplateTypeSize() const override { return 0; }
  const zor::GUID_t& getClassGUID() const override { return m_classGUID; }
  zor::bool_t findClassGUID(const zor::GUID_t& p_classGUID) const override {
    return (p_classGUID == m_classGUID || (m_hasParent && p_classGUID == m_parentGUID)) ? TRUE : FALSE;
  }
  zor::IObject* findInterfaceObjectByClassGUID(const zor::GUID_t& p_classGUID) const override {
    return findClassGUID(p_classGUID) ? const_cast<FactoryTestObject*>(this) : nullptr;
  }
  void collectResourceGUIDReferences(zor::bool_t, zor::HashMultiSet<zor::String, zor::GUID_t>&) const override {}
  void collectGUIDsWhereAvailable(zor::bool_t, zor::List<zor::GUID_t>&) const override {}
  void replaceGUIDsWhereAvailable(zor::bool_t, zor::HashMap<zor::GUID_t, zor::GUID_t>&) override {}
  zor::VariableReference* getVariableReference(const zor::String&) override { return nullptr; }
  zor::VariableReference* getVariableReferenceByPath(const zor::String&) override { return nullptr; }
  zor::bool_t setVariableValue(const zor::String&, zor::VariableValue*) override { return FALSE; }
  zor::bool_t setVariableValueByPath(const zor::String&, zor::VariableValue*) override { return FALSE; }
  zor::bool_t readSerialized(zor::IDeserializer*) override { return FALSE; }
  zor::bool_t writeSerialized(zor::ISerializer*, zor::bool_t, zor::bool_t&) override { return FALSE; }
  void clearGUID(zor::bool_t) override {}
  const zor::GUID_t& getGUID() const override { return m_guid; }
  void regenerateGUIDsWhereAvailable(zor::bool_t) override {}
  void replaceGUIDsWithFakeCounterGUIDs(zor::bool_t) override {}
  uint32_t getRefCount() const override { return m_refCount.load(); }
  zor::IObject* addRef() override {
    m_refCount.fetch_add(1);
    return this;
  }
  uint32_t release() override {
    const uint32_t after = m_refCount.fetch_sub(1) - 1;
    if (after == 0xFFFFFFFFu) {
      delete this;
    }
    return after;
  }
  zor::bool_t isDirty() const override { return FALSE; }
  void setDirty(zor::bool_t) override {}
  zor::bool_t isDeletePending() const override { return FALSE; }
  void setDeletePending() override {}
  const zor::String* getDeferredFile() const override { return nullptr; }
  void setDeferredFile(const zor::String&) override {}
  zor::bool_t isDeferredFileReadOnly() const override { return FALSE; }
  void setDeferredFileReadOnly(zor::bool_t) override {}
  zor::ICompressionInfo* getCompressionInfo(zor::bool_t) const override { return nullptr; }
  void setCompressionInfo(zor::ICompressionInfo*) override {}
  zor::IObject* getTLIObject() const override { return const_cast<FactoryTestObject*>(this); }
  void setTLIObject(zor::IObject*) override {}
  zor::IObject* queryInterfaceObject(const zor::GUID_t& p_classGUID, zor::IObject** p_tliObject) const override {
    if (p_tliObject != nullptr) {
      *p_tliObject = getTLIObject();
    }
    return findInterfaceObjectByClassGUID(p_classGUID);
  }
  zor::ObjectReserved* getObjectReserved() const override { return nullptr; }

 private:
  zor::String m_className;
  zor::String m_typeName;
  zor::GUID_t m_classGUID;
  zor::GUID_t m_parentGUID;
  bool m_hasParent;
  std::atomic<uint32_t> m_refCount;
  zor::GUID_t m_guid;
};

inline zor::GUID_t makeTestGUID(const char* p_text) {
  zor::GUID_t guid{};
  guid.fromString(p_text);
  return guid;
}

}  // namespace zor_test
