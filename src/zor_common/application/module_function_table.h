// The module function tables of the application data: per component module a fixed row of
// function pointers followed by the reader/writer lock that guards them. A slot holds either an
// interface allocator (read by zor_createObject<I>) or one of the module's cross-module functions
// (read by its zor_<module>_<function> stub). The program and its plug-ins index the same slots,
// so a slot number, once given, never changes meaning; slots are only ever appended.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/rw_lock.h"

namespace zor {

// The stored form of every slot. A slot is written and read back with its own exact function
// type (see zor_setModuleFunction and zor_getModuleFunction), so no call ever goes through a
// pointer of another type.
typedef void (*ModuleFunction_FUNC)();

template <uint32_t N>
struct ModuleFunctionTable {
  static constexpr uint32_t SLOT_COUNT = N;

  // All slots empty: a table is allocated by the application data before any module runs.
  ModuleFunctionTable() : m_slots() {}
  ModuleFunctionTable(const ModuleFunctionTable&) = delete;
  ModuleFunctionTable& operator=(const ModuleFunctionTable&) = delete;

  ModuleFunction_FUNC m_slots[N];
  RWLock m_lock;
};

// A table crosses the plug-in boundary as it is: its slots, then the lock, with nothing between.
static_assert(sizeof(ModuleFunction_FUNC) == sizeof(void*), "a slot is one code address");
static_assert(sizeof(RWLock) == 2 * sizeof(void*), "a lock is its native block and its release function");
static_assert(sizeof(ModuleFunctionTable<4>) == 4 * sizeof(void*) + sizeof(RWLock), "a table is its slots and lock");

// The tables of the modules (core, audio, picture, system, graphics, project, gui) are defined,
// with their slot numbers, in those modules' slot headers (object_factory_slots_<module>.h), the
// only code that needs their sizes.

}  // namespace zor

// Writes one slot under the table's write lock. p_function keeps its exact type through the
// round trip: the reader names the same type.
template <typename F, uint32_t N>
void zor_setModuleFunction(zor::ModuleFunctionTable<N>* p_table, uint32_t p_slot, F p_function) {
  static_assert(sizeof(F) == sizeof(zor::ModuleFunction_FUNC), "a slot holds one plain function pointer");
  ZOR_ASSERT(p_slot < N);
  zor::LockGuard<zor::RWLock> guard(p_table->m_lock);
  p_table->m_slots[p_slot] = reinterpret_cast<zor::ModuleFunction_FUNC>(p_function);
}

// Reads one slot under the table's read lock, as the function type it was written with. The lock
// is released before the caller calls the function.
template <typename F, uint32_t N>
F zor_getModuleFunction(zor::ModuleFunctionTable<N>* p_table, uint32_t p_slot) {
  static_assert(sizeof(F) == sizeof(zor::ModuleFunction_FUNC), "a slot holds one plain function pointer");
  ZOR_ASSERT(p_slot < N);
  zor::ModuleFunction_FUNC function;
  {
    zor::LockGuard<zor::RWLock> guard(p_table->m_lock, zor::SHARED_LOCK);
    function = p_table->m_slots[p_slot];
  }
  return reinterpret_cast<F>(function);
}

// The line a cross-module stub logs, from module "common", when the slot it needs is empty:
// "Function pointer <name> is NULL, unable to execute. Return <failure>", p_failure being the
// text of the stub's failure value ("FALSE", "NULL").
void zor_logMissingModuleFunction(const char* p_function, const char* p_name, const char* p_failure);
