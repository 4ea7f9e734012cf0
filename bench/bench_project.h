// Shared by the bench programs that use the project module and the engines above it: the modules
// started once for the whole run, on the application data and core module of bench_core.h;
// objects made by interface, and the framework allocator's blocks counted over a run of code.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "bench_core.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_engine/engine_module.h"
#include "zor_project/project_module.h"

// Aborts the run when the project module does not initialise: no figure would mean anything.
inline void installProject() {
  static const bool s_installed = [] {
    zor::ApplicationData* appData = installBenchApplicationData();
    installCore();
    return zor::projectInitialize(appData) != FALSE;
  }();
  if (!s_installed) {
    abort();
  }
}

// The same for the engine module (which starts the project module beneath it); for the programs
// that link it.
inline void installEngine() {
  static const bool s_installed = [] {
    zor::ApplicationData* appData = installBenchApplicationData();
    installCore();
    return zor::engineInitialize(appData) != FALSE;
  }();
  if (!s_installed) {
    abort();
  }
}

// A new object of interface I, the caller holding its creation reference; aborts the run when the
// class is not registered.
template <typename I>
I* createdForBench() {
  I* object = zor_createObject<I>();
  if (object == nullptr) {
    abort();
  }
  return object;
}

namespace bench_project_detail {
inline uint64_t g_blocks = 0;
inline void* (*g_allocate)(uint64_t) = nullptr;
inline void* (*g_reallocate)(void*, uint64_t) = nullptr;
inline void* countedAllocate(uint64_t p_size) {
  ++g_blocks;
  return g_allocate(p_size);
}
inline void* countedReallocate(void* p_block, uint64_t p_size) {
  ++g_blocks;
  return g_reallocate(p_block, p_size);
}
}  // namespace bench_project_detail

// The framework allocator's blocks made (allocated or reallocated) while p_run runs, counted by
// functions standing in the allocator's record for that time.
template <typename F>
uint64_t countAllocatorBlocks(F&& p_run) {
  namespace d = bench_project_detail;
  zor::Allocator* allocator = zor::getAllocator();
  d::g_allocate = allocator->m_allocate;
  d::g_reallocate = allocator->m_reallocate;
  d::g_blocks = 0;
  allocator->m_allocate = d::countedAllocate;
  allocator->m_reallocate = d::countedReallocate;
  p_run();
  allocator->m_allocate = d::g_allocate;
  allocator->m_reallocate = d::g_reallocate;
  return d::g_blocks;
}
