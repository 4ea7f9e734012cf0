#include "zor_common/zor_threading/thread_id.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace {
// Written once at start-up but read from any thread, so it is accessed atomically.
uint32_t g_mainThreadId = 0;
}  // namespace

uint32_t zor_getCurrentThreadId() { return static_cast<uint32_t>(syscall(SYS_gettid)); }

void zor_setMainThreadId(uint32_t p_threadId) { __atomic_store_n(&g_mainThreadId, p_threadId, __ATOMIC_SEQ_CST); }

uint32_t zor_getMainThreadId() { return __atomic_load_n(&g_mainThreadId, __ATOMIC_SEQ_CST); }
