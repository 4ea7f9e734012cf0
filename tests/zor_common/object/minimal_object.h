// A plain implementation of an interface derived from IObject for tests that need real objects:
// reference counting by the framework's rule, a TLI object, a live-object count, clone; every
// other operation answers a neutral value.
#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>

#include "zor_common/object/i_object.h"

namespace zor_test {

// Being inline, the counter is one variable shared by all translation units that include this
// header, so a test compares it before and after to detect leaked objects.
inline std::atomic<int> g_liveMinimalObjects{0};

// Only the operations of zor::IObject are supplied here. For an interface that adds pure virtual
// functions the template stays abstract, and a test must derive from it and implement the rest.
template <typename I = zor::IObject>
class MinimalObjectT : public I {
 public:
  // The atomic member makes the class non-copyable, so no copy can escape this count.
  MinimalObjectT() { ++g_liveMinimalObjects; }
  ~MinimalObjectT() override { --g_liveMinimalObjects; }

  void copy(const zor::IObject*) override {}
  void copyUnsafe(const zor::IObject*) override {}
  // A level that adds operations has nothing to clone into here.
  zor::IObject* clone() const override {
    if constexpr (std::is_same_v<I, zor::IObject>) {
      return new MinimalObjectT();
    } else {
      return nullptr;
    }
  }
  void clear() override {}
  const zor::String& getClassName() const override { return m_className; }
  const zor::String& getClassTemplateTypeName() const override { return m_templateTypeName; }
  zor::VariableTypeEnum getClassTemplateTypeEnum() const override { return zor::VariableTypeEnum::ZOR_VARIABLE_NONE; }
  uint32_t getClassTemplateTypeSize() const override { return 0; }
  const zor::GUID_t& getClassGUID() const override { return m_guid; }
  zor::bool_t findClassGUID(const zor::GUID_t&) const override { return FALSE; }
  zor::IObject* findInterfaceObjectByClassGUID(const zor::GUID_t&) const override { return nullptr; }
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
  uint32_t getRefCount() const override { return m_refCount; }
  zor::IObject* addRef() override {
    ++m_refCount;
    return this;
  }
  uint32_t release() override {
    // The stored count is the number of references beyond the first. A new object holds 0; addRef
    // makes it 1, the first release brings it back to 0 with the object still alive, and the next
    // wraps to 4294967295 and deletes it. The local copy is needed because m_refCount is gone
    // after the delete. An object that may get its last release must come from new.
    const uint32_t count = --m_refCount;
    if (count == UINT32_MAX) {
      delete this;
    }
    return count;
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
  zor::IObject* getTLIObject() const override { return m_tli; }
  // Null means the object stands for itself again, so getTLIObject does not return null. The
  // pointer is stored without addRef; the caller keeps the target alive.
  void setTLIObject(zor::IObject* p_tliObject) override { m_tli = p_tliObject != nullptr ? p_tliObject : this; }
  zor::IObject* queryInterfaceObject(const zor::GUID_t&, zor::IObject**) const override { return nullptr; }
  zor::ObjectReserved* getObjectReserved() const override { return nullptr; }

  zor::String m_className{"Minimal"};
  zor::String m_templateTypeName;
  // Returned by reference as both the class GUID and the object's own GUID, so the two are equal
  // here.
  zor::GUID_t m_guid{};
  std::atomic<uint32_t> m_refCount{0};
  zor::IObject* m_tli = this;
};

typedef MinimalObjectT<> MinimalObject;

}  // namespace zor_test
