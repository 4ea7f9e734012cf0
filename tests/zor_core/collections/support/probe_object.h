// Shared by the list and array tests: a counting object that also notes every GUID service that
// reaches it, with its flag, so a test sees which items a collection's GUID services visit.
#pragma once

#include <string>

#include "zor_core/collections/support/counting_object.h"

namespace zor_core_test {

class ProbeObject : public CountingObject {
 public:
  ProbeObject(ReferenceLog* p_log, std::string p_name) : CountingObject(p_log, p_name), m_probeLog(p_log) {}

  void collectResourceGUIDReferences(zor::bool_t p_flag,
                                     zor::HashMultiSet<zor::String, zor::GUID_t>& p_out) const override {
    note("collectResources", p_flag);
    CountingObject::collectResourceGUIDReferences(p_flag, p_out);
  }
  void collectGUIDsWhereAvailable(zor::bool_t p_flag, zor::List<zor::GUID_t>& p_out) const override {
    note("collectGUIDs", p_flag);
    CountingObject::collectGUIDsWhereAvailable(p_flag, p_out);
  }
  void replaceGUIDsWhereAvailable(zor::bool_t p_flag, zor::HashMap<zor::GUID_t, zor::GUID_t>& p_map) override {
    note("replaceGUIDs", p_flag);
    CountingObject::replaceGUIDsWhereAvailable(p_flag, p_map);
  }

 private:
  void note(const char* p_service, zor::bool_t p_flag) const {
    m_probeLog->m_events.push_back(std::string(p_service) + " " + getName() + (p_flag ? " 1" : " 0"));
  }

  ReferenceLog* m_probeLog;
};

// The resource set is only declared by the framework so far; the collections and the probe only
// pass it on, so any storage stands for it.
inline zor::HashMultiSet<zor::String, zor::GUID_t>& untouchedResourceSet() {
  alignas(16) static unsigned char s_storage[64];
  return *reinterpret_cast<zor::HashMultiSet<zor::String, zor::GUID_t>*>(s_storage);
}

}  // namespace zor_core_test
