// Identity of threads: the kernel's id of the calling thread, which every log line carries, and
// the id of the process's main thread, recorded once by the common module's initialisation.
#pragma once

#include <cstdint>

// The kernel's thread id (gettid) of the calling thread; distinct for every live thread of the
// system, and equal to the process id on the main thread.
uint32_t zor_getCurrentThreadId();

void zor_setMainThreadId(uint32_t p_threadId);
// 0 until zor_setMainThreadId was called.
uint32_t zor_getMainThreadId();
