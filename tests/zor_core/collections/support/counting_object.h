// Shared by the collection tests: an object that notes every reference it gains and loses, in
// order, so a test sees exactly which operation of a collection added or released which item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zor_core/object/object.h"

namespace zor_core_test {

// The events of all counting objects of one test, as "addRef A" and "release B".
struct ReferenceLog {
  std::vector<std::string> m_events;

  // The events since the last take, which are then forgotten.
  std::vector<std::string> take() {
    std::vector<std::string> events;
    events.swap(m_events);
    return events;
  }
};

class CountingObject : public zor::ObjectT<zor::IObject> {
 public:
  CountingObject(ReferenceLog* p_log, std::string p_name) : m_log(p_log), m_name(std::move(p_name)) {}

  zor::IObject* addRef() override {
    m_log->m_events.push_back("addRef " + m_name);
    return ObjectT::addRef();
  }
  uint32_t release() override {
    m_log->m_events.push_back("release " + m_name);
    return ObjectT::release();
  }
  // A clone is named after its original with a prime, and logs into the same log.
  zor::IObject* clone() const override { return new CountingObject(m_log, m_name + "'"); }

  const std::string& getName() const { return m_name; }

 private:
  ReferenceLog* m_log;
  std::string m_name;
};

}  // namespace zor_core_test
