// What the framework heap has handed out, for tests and diagnostics that need to see whether some
// work allocates.
#pragma once

#include <cstdint>

// The blocks the calling thread has taken from the heap (fresh blocks and reallocations) since
// it started: read it before and after some work to see what that work allocated.
uint64_t zor_getThreadAllocationCount();
