#include "zor_common/containers/allocator.h"

#include <cstdio>
#include <cstdlib>

#include "zor_common/base/log.h"

namespace zor {

Allocator* getAllocator() {
  // The language's guarded initialisation makes concurrent first callers wait for the one that
  // builds the record.
  static Allocator* const s_default = new Allocator{zor_malloc, zor_realloc, zor_free};
  return s_default;
}

void* refuseOversizedRequest(Allocator* p_allocator, const char* p_function, uint64_t p_count,
                             uint64_t p_elementSize) {
  if (!isProcessEndingAllocator(p_allocator)) {
    return nullptr;
  }
  zor_printLog(ZOR_MODULE_NAME, TRUE, LogLevelEnum::ERROR, p_function,
               "Out of memory: %llu elements of %llu bytes exceed the address space",
               static_cast<unsigned long long>(p_count), static_cast<unsigned long long>(p_elementSize));
  fflush(nullptr);
  abort();
}

}  // namespace zor
