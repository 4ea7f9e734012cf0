// A module's table declared from its class rows (reflection/class_guids.h): the slot enum
// <Module>ModuleSlotEnum, whose constants are the rows that take slots numbered in row order (a
// keyed family takes one slot per key), the table <Module>ModuleFunctionTable of exactly that many
// slots, and <Module>Module, which zor_createObject<I> reads through I's traits line. A slot, once
// given, keeps its number: rows are only appended, and the slot tests pin the numbers.
#pragma once

#include <cstdint>

#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"

// The enumerators a row adds: its own slot, for a keyed family the last of its keys' slots
// (<constant>_LAST_KEY), so that the next row follows the family, and for a class template the
// slot of its double instance (<constant>_DOUBLE).
#define ZOR_SLOT_ENUM_ROW(p_kind, p_class, p_constant, p_text) ZOR_SLOT_ENUM_##p_kind(p_constant)
#define ZOR_SLOT_ENUM_CLASS(p_constant) p_constant,
#define ZOR_SLOT_ENUM_OBJECT_SLOT(p_constant) p_constant,
#define ZOR_SLOT_ENUM_INTERFACE_ONLY(p_constant) p_constant,
#define ZOR_SLOT_ENUM_FUNCTION(p_constant) p_constant,
#define ZOR_SLOT_ENUM_KEYED_12(p_constant) p_constant, p_constant##_LAST_KEY = p_constant + 11,
#define ZOR_SLOT_ENUM_KEYED_11(p_constant) p_constant, p_constant##_LAST_KEY = p_constant + 10,
#define ZOR_SLOT_ENUM_BY_GUID(p_constant)
#define ZOR_SLOT_ENUM_BY_NAME(p_constant)
#define ZOR_SLOT_ENUM_BASE(p_constant)
#define ZOR_SLOT_ENUM_TEMPLATE_BY_NAME(p_constant)
#define ZOR_SLOT_ENUM_GUID_ONLY(p_constant)
// A class template's instances: <constant> for float, <constant>_DOUBLE after it.
#define ZOR_SLOT_ENUM_TEMPLATE_CLASS(p_constant) p_constant, p_constant##_DOUBLE,
#define ZOR_SLOT_ENUM_RESERVED_CLASS(p_constant) p_constant,
#define ZOR_SLOT_ENUM_RESERVED_TEMPLATE(p_constant) p_constant, p_constant##_DOUBLE,

// Declares module p_module's slots and table from its rows p_rows; p_tableMember is the
// application data's member that holds the table (m_core).
#define ZOR_DECLARE_MODULE_SLOTS(p_module, p_rows, p_tableMember)                                     \
  namespace zor {                                                                                     \
  enum class p_module##ModuleSlotEnum : uint32_t { p_rows(ZOR_SLOT_ENUM_ROW) SLOT_COUNT };          \
  struct p_module##ModuleFunctionTable                                                                \
      : ModuleFunctionTable<static_cast<uint32_t>(p_module##ModuleSlotEnum::SLOT_COUNT)> {};        \
  struct p_module##Module {                                                                           \
    typedef p_module##ModuleSlotEnum Slot;                                                            \
    typedef p_module##ModuleFunctionTable Table;                                                      \
    static Table* getTable(ApplicationData* p_applicationData) { return p_applicationData->p_tableMember; } \
    static const char* getTableAssertion() { return "appData->" #p_tableMember " != NULL"; }         \
  };                                                                                                  \
  }
