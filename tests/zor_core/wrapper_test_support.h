// Shared by the modules' wrapper tests: a class of another module over a wrapper, as the
// wrappers are meant to be used, the allocators that hand the interface table a recording object
// or none, the dispatch-table slot of an operation, and a wrapper made before its module is up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "zor_common/application/application_data.h"

namespace zor_core_test {

// A class of another module over the wrapper W: it takes the object it wraps from the interface
// table on construction, and shows it to the test.
template <typename W>
class ExtendedWrapper : public W {
 public:
  ExtendedWrapper() { this->initObjectInterface(); }
  auto inner() const { return this->m_interfaceObject; }
};

// For zor_setInterfaceAllocator: a new T handed out as I, or no object at all.
template <typename I, typename T>
I* allocateAs() {
  return new T();
}
template <typename I>
I* allocateNothing() {
  return nullptr;
}

#if defined(__x86_64__) || defined(__aarch64__)
// The slot of a virtual operation: a pointer to it holds the slot's byte offset plus one in its
// first word, as the C++ ABI of these machines lays it out.
template <typename M>
size_t slotOf(M p_member) {
  uintptr_t words[2];
  // Nothing is looked up by the member's type: a parameter type of the operation may be only
  // declared.
  const void* member = std::addressof(p_member);
  std::memcpy(words, member, sizeof(words));
  return (words[0] - 1) / sizeof(void*);
}
#endif

// Application data of a death test's process whose log goes to the standard error, where the
// test reads the assertion that ends the process.
inline zor::ApplicationData* installApplicationDataLoggingToStderr() {
  zor::ApplicationData* appData = new zor::ApplicationData(TRUE, FALSE);
  appData->m_logStream = stderr;
  appData->m_logFileOpened = TRUE;
  zor_setApplicationData(appData);
  return appData;
}

// A wrapper's creation in a process of its own (a death test's statement): with no module
// initialised, its interface table has no class for it, which ends the process.
template <typename W>
void createWithoutTheModule() {
  installApplicationDataLoggingToStderr();
  W* wrapper = new W();
  wrapper->initObjectInterface();
}

}  // namespace zor_core_test
