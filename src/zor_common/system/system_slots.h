// The system module's table declared from its class rows (reflection/class_guids_system.h): the
// slot enum of its fourteen cross-module functions, and SystemModule, through which the module
// registers its rows. The table's size is the application data's own (fourteen slots), which the
// rows must fill exactly.
#pragma once

#include <cstdint>

#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/module_slots.h"
#include "zor_common/reflection/class_guids_system.h"

namespace zor {

enum class SystemModuleSlotEnum : uint32_t { ZOR_CLASS_GUID_ROWS_SYSTEM(ZOR_SLOT_ENUM_ROW) SLOT_COUNT };

struct SystemModule {
  typedef SystemModuleSlotEnum Slot;
  typedef SystemModuleFunctionTable Table;
  static Table* getTable(ApplicationData* p_applicationData) { return p_applicationData->m_system; }
  static const char* getTableAssertion() { return "appData->m_system != NULL"; }
};

static_assert(static_cast<uint32_t>(SystemModuleSlotEnum::SLOT_COUNT) == SystemModuleFunctionTable::SLOT_COUNT,
              "the system rows fill the system table");
static_assert(static_cast<uint32_t>(SystemModuleSlotEnum::CONVERT_GLYPH_TO_BITMAP) == 13,
              "the system rows keep their slots");

}  // namespace zor
