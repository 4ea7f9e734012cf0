// Memory that runs out on purpose: the address space a process may still map is bounded from what
// it has mapped (a sanitizer's shadow already maps terabytes), and AddressSanitizer's allocator is
// told to answer a request it cannot serve with null, as the C library does, instead of ending
// the process. Both are meant for a child of the test (a death test's), which ends afterwards.
#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

// ThreadSanitizer maps its shadow and its allocator's regions on demand, so a bound on the address
// space ends it inside its own bookkeeping before the code under test sees a null; the shortage
// tests run in the AddressSanitizer build.
#if defined(__SANITIZE_THREAD__)
#define ZOR_SKIP_MEMORY_SHORTAGE_UNDER_TSAN() GTEST_SKIP() << "a bounded address space ends ThreadSanitizer itself"
#else
#define ZOR_SKIP_MEMORY_SHORTAGE_UNDER_TSAN() (void)0
#endif

namespace zor_test {

// The fields of /proc/self/status are in kB.
inline uint64_t addressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmSize:", 0) == 0) {
      return std::strtoull(line.c_str() + 7, nullptr, 10) * 1024;
    }
  }
  return 0;
}

// From now on the process may map at most p_headroom bytes more than it has mapped; p_saved, when
// given, receives the limit before, for restoreAddressSpace. The hard limit stays where it was.
inline bool limitAddressSpace(uint64_t p_headroom, rlimit* p_saved = nullptr) {
  rlimit before{};
  if (getrlimit(RLIMIT_AS, &before) != 0) {
    return false;
  }
  if (p_saved != nullptr) {
    *p_saved = before;
  }
  const uint64_t inUse = addressSpaceInUse();
  const rlimit bound{inUse + p_headroom, before.rlim_max};
  return inUse > 0 && setrlimit(RLIMIT_AS, &bound) == 0;
}

inline bool restoreAddressSpace(const rlimit& p_saved) { return setrlimit(RLIMIT_AS, &p_saved) == 0; }

// While one lives, the children started afterwards (a death test's) get null from the sanitizer's
// allocator where memory cannot be had.
class NullOnExhaustion {
 public:
  NullOnExhaustion() {
    const char* options = getenv("ASAN_OPTIONS");
    m_had = options != nullptr;
    m_saved = options != nullptr ? options : "";
    setenv("ASAN_OPTIONS", (m_saved + (m_saved.empty() ? "" : ":") + "allocator_may_return_null=1").c_str(), 1);
  }
  ~NullOnExhaustion() {
    if (m_had) {
      setenv("ASAN_OPTIONS", m_saved.c_str(), 1);
    } else {
      unsetenv("ASAN_OPTIONS");
    }
  }
  NullOnExhaustion(const NullOnExhaustion&) = delete;
  NullOnExhaustion& operator=(const NullOnExhaustion&) = delete;

 private:
  bool m_had = false;
  std::string m_saved;
};

}  // namespace zor_test
