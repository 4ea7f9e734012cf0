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

typedef ModuleFunctionTable<124> CoreModuleFunctionTable;
typedef ModuleFunctionTable<4> AudioModuleFunctionTable;
typedef ModuleFunctionTable<71> GraphicsModuleFunctionTable;
typedef ModuleFunctionTable<70> GuiModuleFunctionTable;
typedef ModuleFunctionTable<116> ProjectModuleFunctionTable;
typedef ModuleFunctionTable<2> PictureModuleFunctionTable;
typedef ModuleFunctionTable<14> SystemModuleFunctionTable;

// Slots of the core table, one for each class the core module registers, in its registration
// order. The object collections take 72 consecutive slots, family by family in the order below,
// and within a keyed family one slot per key type in the order of CollectionKey (object_factory.h).
// The serializers and deserializers (116 to 123) are read by no creation function: they are
// created by name through the file-format lookup, and their slots hand them out as IObject.
enum class CoreModuleSlotEnum : uint32_t {
  OBJECT = 0,
  DEFERRED_FILE_OBJECT = 1,
  DATA_FORMAT_INFO = 2,
  NATIVE_FORMAT_INFO = 3,
  COMPRESSION_INFO = 4,
  LZ4_COMPRESSION_INFO = 5,
  ZIP_COMPRESSION_INFO = 6,
  COMPRESSED_OBJECT = 7,
  ARRAY_OF_OBJECTS = 8,
  TREE_NODE_ARRAY_OF_OBJECTS = 9,
  LIST_OF_OBJECTS = 10,
  TREE_NODE_LIST_OF_OBJECTS = 11,
  HASH_MAP_OF_OBJECTS_FIRST = 12,                   // 12 key types
  TREE_NODE_HASH_MAP_OF_OBJECTS_FIRST = 24,         // 11 key types (no GUID_t)
  HASH_MULTI_MAP_OF_OBJECTS_FIRST = 35,             // 11
  TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS_FIRST = 46,   // 11
  SORTED_MAP_OF_OBJECTS_FIRST = 57,                 // 12
  TREE_NODE_SORTED_MAP_OF_OBJECTS_FIRST = 69,       // 11
  TRANSPORT = 80,
  SERVER_TRANSPORT = 81,
  CLIENT_TRANSPORT = 82,
  CERTIFICATES_HANDLER = 83,
  AGENT_DESCRIPTION = 84,
  INPUT_STREAM = 85,
  OUTPUT_STREAM = 86,
  IO_STREAM = 87,
  IO_STREAM_JOIN = 88,
  FILE_STREAM = 89,
  INPUT_STREAM_FILE = 90,
  OUTPUT_STREAM_FILE = 91,
  IO_STREAM_FILE = 92,
  MEMORY_STREAM = 93,
  INPUT_STREAM_MEMORY = 94,
  OUTPUT_STREAM_MEMORY = 95,
  IO_STREAM_MEMORY = 96,
  LEXER = 97,
  READER = 98,
  BINARY_READER = 99,
  TEXT_PARSER = 100,
  WRITER = 101,
  BINARY_WRITER = 102,
  TEXT_WRITER = 103,
  CONFIG_PARSER = 104,
  SETTINGS_HANDLER = 105,
  JSON_PARSER = 106,
  JSON_WRITER = 107,
  XML_PARSER = 108,
  XML_WRITER = 109,
  RESOURCE = 110,
  DYNAMIC_RESOURCE = 111,
  RESOURCES_CATEGORY = 112,
  RESOURCES_PACK = 113,
  PLUGIN_MODULE = 114,
  PLUGIN_MODULES_HANDLER = 115,
  JSON_SERIALIZER = 116,
  JSON_DESERIALIZER = 117,
  RAW_SERIALIZER = 118,
  RAW_DESERIALIZER = 119,
  ZBF_SERIALIZER = 120,
  ZBF_DESERIALIZER = 121,
  XML_SERIALIZER = 122,
  XML_DESERIALIZER = 123,
};

// The keyed families fill the slots between their neighbours exactly: twelve key types, or eleven
// without GUID_t.
static_assert(static_cast<uint32_t>(CoreModuleSlotEnum::TREE_NODE_HASH_MAP_OF_OBJECTS_FIRST) -
                      static_cast<uint32_t>(CoreModuleSlotEnum::HASH_MAP_OF_OBJECTS_FIRST) ==
                  12 &&
              static_cast<uint32_t>(CoreModuleSlotEnum::HASH_MULTI_MAP_OF_OBJECTS_FIRST) -
                      static_cast<uint32_t>(CoreModuleSlotEnum::TREE_NODE_HASH_MAP_OF_OBJECTS_FIRST) ==
                  11 &&
              static_cast<uint32_t>(CoreModuleSlotEnum::TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS_FIRST) -
                      static_cast<uint32_t>(CoreModuleSlotEnum::HASH_MULTI_MAP_OF_OBJECTS_FIRST) ==
                  11 &&
              static_cast<uint32_t>(CoreModuleSlotEnum::SORTED_MAP_OF_OBJECTS_FIRST) -
                      static_cast<uint32_t>(CoreModuleSlotEnum::TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS_FIRST) ==
                  11 &&
              static_cast<uint32_t>(CoreModuleSlotEnum::TREE_NODE_SORTED_MAP_OF_OBJECTS_FIRST) -
                      static_cast<uint32_t>(CoreModuleSlotEnum::SORTED_MAP_OF_OBJECTS_FIRST) ==
                  12 &&
              static_cast<uint32_t>(CoreModuleSlotEnum::TRANSPORT) -
                      static_cast<uint32_t>(CoreModuleSlotEnum::TREE_NODE_SORTED_MAP_OF_OBJECTS_FIRST) ==
                  11,
              "the keyed collection families take 68 consecutive slots");
static_assert(static_cast<uint32_t>(CoreModuleSlotEnum::XML_DESERIALIZER) + 1 == CoreModuleFunctionTable::SLOT_COUNT,
              "every slot of the core table is named");

// Slots of the audio table: interface allocators only.
enum class AudioModuleSlotEnum : uint32_t {
  AUDIO_CONTEXT = 0,
  AUDIO_DEVICE = 1,
  SOUND = 2,
  DEVICE_SOUND = 3,
};

// The slots of the graphics, gui, project, picture and system tables are given by those modules
// and are added here with them.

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
