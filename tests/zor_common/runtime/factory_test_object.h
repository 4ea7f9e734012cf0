// A minimal framework object for the registry and factory tests: every IObject operation is
// present (the dispatch layout of the real classes), the identity comes from the derived class,
// the reference count follows the framework's rule, and a process-wide count of live instances
// shows whether the factories release what they create. Also built into the plug-in test
// library, so both sides of the plug-in test use the same class shape.
#pragma once

#include <atomic>

#include "zor_common/object/i_object.h"
#include "zor_common/object/minimal_object.h"

namespace zor_test {

class FactoryTestObject : public MinimalObjectT<> {
 public:
  // p_parentGUID: the class GUID of the one base class, or null when the class derives from no
  // registered class.
  FactoryTestObject(const char* p_className, const zor::GUID_t& p_classGUID, const char* p_typeName,
                    const zor::GUID_t* p_parentGUID)
      : m_classGUID(p_classGUID),
        m_parentGUID(p_parentGUID != nullptr ? *p_parentGUID : zor::GUID_t{}),
        m_hasParent(p_parentGUID != nullptr) {
    m_className = p_className;
    m_templateTypeName = p_typeName;
    getLiveCount().fetch_add(1);
  }
  ~FactoryTestObject() override { getLiveCount().fetch_sub(1); }

  static std::atomic<int>& getLiveCount() {
    static std::atomic<int> s_liveCount(0);
    return s_liveCount;
  }

  zor::IObject* clone() const override { return nullptr; }
  const zor::GUID_t& getClassGUID() const override { return m_classGUID; }
  zor::bool_t findClassGUID(const zor::GUID_t& p_classGUID) const override {
    return (p_classGUID == m_classGUID || (m_hasParent && p_classGUID == m_parentGUID)) ? TRUE : FALSE;
  }
  zor::IObject* findInterfaceObjectByClassGUID(const zor::GUID_t& p_classGUID) const override {
    return findClassGUID(p_classGUID) ? const_cast<FactoryTestObject*>(this) : nullptr;
  }
  zor::IObject* queryInterfaceObject(const zor::GUID_t& p_classGUID, zor::IObject** p_tliObject) const override {
    if (p_tliObject != nullptr) {
      *p_tliObject = getTLIObject();
    }
    return findInterfaceObjectByClassGUID(p_classGUID);
  }

 private:
  zor::GUID_t m_classGUID;
  zor::GUID_t m_parentGUID;
  bool m_hasParent;
};

inline zor::GUID_t makeTestGUID(const char* p_text) {
  zor::GUID_t guid{};
  guid.fromString(p_text);
  return guid;
}

}  // namespace zor_test
