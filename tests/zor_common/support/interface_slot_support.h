// Checks that an interface's own operation list sits in its published dispatch slots, in the
// published order, right after its base's.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "zor_common/object/interface_operations.h"
#include "zor_core/wrapper_test_support.h"

namespace zor_slot_test {

// The operations of an interface's own list, in list order, with the slot each takes.
struct SlotEntry {
  std::string m_name;
  size_t m_slot;
};

inline std::vector<std::string> splitNames(const char* p_names) {
  std::vector<std::string> names;
  std::istringstream stream(p_names);
  for (std::string name; stream >> name;) {
    names.push_back(name);
  }
  return names;
}

// The list's operations carry the published names in the published order, in the slots that follow
// p_firstSlot one by one; answers the slot after the last.
inline size_t expectSlots(const std::vector<SlotEntry>& p_entries, size_t p_firstSlot, const char* p_publishedNames) {
  const std::vector<std::string> names = splitNames(p_publishedNames);
  EXPECT_EQ(p_entries.size(), names.size());
  for (size_t i = 0; i < p_entries.size() && i < names.size(); ++i) {
    EXPECT_EQ(p_entries[i].m_name, names[i]) << "at " << i;
    EXPECT_EQ(p_entries[i].m_slot, p_firstSlot + i) << p_entries[i].m_name;
  }
  return p_firstSlot + p_entries.size();
}

}  // namespace zor_slot_test

#define ZOR_SLOT_ENTRY(p_kind, p_result, p_name, p_parameters, p_arguments, p_const)                   \
  entries.push_back({#p_name, zor_core_test::slotOf(static_cast<ZOR_OPERATION_TYPE(p_result)(Interface::*) \
                                                        p_parameters p_const>(&Interface::p_name))});
// The entries of p_interface's own list p_list, as its operation-list macro names them.
#define ZOR_SLOT_ENTRIES(p_interface, p_list)    \
  [] {                                           \
    typedef p_interface Interface;               \
    std::vector<zor_slot_test::SlotEntry> entries; \
    p_list(ZOR_SLOT_ENTRY) return entries;       \
  }()
