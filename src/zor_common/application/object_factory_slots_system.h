// The system module's table declared from its class rows (reflection/class_guids_system.h): the
// slot enum of its fourteen cross-module functions, the table of exactly those slots, and
// SystemModule, through which the module registers its rows. Included by the application data,
// the system call stubs and the system module.
#pragma once

#include <cstdint>

#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/module_slots.h"
#include "zor_common/reflection/class_guids_system.h"

ZOR_DECLARE_MODULE_SLOTS(System, ZOR_CLASS_GUID_ROWS_SYSTEM, m_system)

namespace zor {

static_assert(SystemModuleFunctionTable::SLOT_COUNT == 14, "the system table holds fourteen functions");
static_assert(static_cast<uint32_t>(SystemModuleSlotEnum::CONVERT_GLYPH_TO_BITMAP) == 13,
              "the system rows keep their slots");

}  // namespace zor
