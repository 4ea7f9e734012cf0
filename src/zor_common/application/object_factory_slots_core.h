// The core module's table and the creation slots of its interfaces: zor_createObject<I> reads the
// slot that I's traits line names. Included by the core module and by the code that creates core
// objects (their wrappers above all), so a new slot recompiles those and not every file that
// includes an interface. A slot, once given, keeps its interface; slots are only appended.
#pragma once

#include <cstdint>

#include "zor_common/reflection/interface_traits.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"

namespace zor {

// Slots of the core table, one for each class the core module registers, in its registration
// order. The object collections take 72 consecutive slots, family by family in the order below,
// and within a keyed family one slot per key type in the order of CollectionKey
// (interface_traits.h); a family's row is its first member's slot. The serializers and
// deserializers (116 to 123) are read by no creation function: they are created by name through
// the file-format lookup, and their slots hand them out as IObject.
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
  HASH_MAP_OF_OBJECTS = 12,                   // 12 key types
  TREE_NODE_HASH_MAP_OF_OBJECTS = 24,         // 11 key types (no GUID_t)
  HASH_MULTI_MAP_OF_OBJECTS = 35,             // 11
  TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS = 46,   // 11
  SORTED_MAP_OF_OBJECTS = 57,                 // 12
  TREE_NODE_SORTED_MAP_OF_OBJECTS = 69,       // 11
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

struct CoreModuleFunctionTable : ModuleFunctionTable<124> {};

struct CoreModule {
  typedef CoreModuleSlotEnum Slot;
  typedef CoreModuleFunctionTable Table;
  static Table* getTable(ApplicationData* p_applicationData) { return p_applicationData->m_core; }
  static const char* getTableAssertion() { return "appData->m_core != NULL"; }
};

constexpr uint32_t slotOf(CoreModuleSlotEnum p_slot) { return static_cast<uint32_t>(p_slot); }

// The keyed families fill the slots between their neighbours exactly: twelve key types, or eleven
// without GUID_t.
static_assert(slotOf(CoreModuleSlotEnum::TREE_NODE_HASH_MAP_OF_OBJECTS) -
                          slotOf(CoreModuleSlotEnum::HASH_MAP_OF_OBJECTS) == 12 &&
                  slotOf(CoreModuleSlotEnum::HASH_MULTI_MAP_OF_OBJECTS) -
                          slotOf(CoreModuleSlotEnum::TREE_NODE_HASH_MAP_OF_OBJECTS) == 11 &&
                  slotOf(CoreModuleSlotEnum::TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS) -
                          slotOf(CoreModuleSlotEnum::HASH_MULTI_MAP_OF_OBJECTS) == 11 &&
                  slotOf(CoreModuleSlotEnum::SORTED_MAP_OF_OBJECTS) -
                          slotOf(CoreModuleSlotEnum::TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS) == 11 &&
                  slotOf(CoreModuleSlotEnum::TREE_NODE_SORTED_MAP_OF_OBJECTS) -
                          slotOf(CoreModuleSlotEnum::SORTED_MAP_OF_OBJECTS) == 12 &&
                  slotOf(CoreModuleSlotEnum::TRANSPORT) -
                          slotOf(CoreModuleSlotEnum::TREE_NODE_SORTED_MAP_OF_OBJECTS) == 11,
              "the keyed collection families take 68 consecutive slots");
static_assert(slotOf(CoreModuleSlotEnum::XML_DESERIALIZER) + 1 == CoreModuleFunctionTable::SLOT_COUNT,
              "every slot of the core table is named");

}  // namespace zor
