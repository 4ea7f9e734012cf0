// The graphics module's table: one creation slot for each of the 67 graphics interfaces, which
// zor_createObject<I> reads as I's traits line names them, then the module's four cross-module
// functions, which the graphics call stubs read. Included by the application data, the graphics
// call stubs and the code that creates graphics objects (their wrappers above all). A slot, once
// given, keeps its meaning; slots are only appended.
#pragma once

#include <cstdint>

#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/module_slots.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/interface_traits.h"

ZOR_DECLARE_MODULE_SLOTS(Graphics, ZOR_CLASS_GUID_ROWS_GRAPHICS, m_graphics)

namespace zor {

static_assert(GraphicsModuleFunctionTable::SLOT_COUNT == 71, "the graphics table holds 67 creators and four functions");
static_assert(static_cast<uint32_t>(GraphicsModuleSlotEnum::GRAPHICS_CONTEXT) == 37 &&
                  static_cast<uint32_t>(GraphicsModuleSlotEnum::DEVICE_STORAGE_BUFFER) == 66 &&
                  static_cast<uint32_t>(GraphicsModuleSlotEnum::CREATE_GPU_GRAPHICS_DEVICE) == 67,
              "the graphics rows keep their slots");

}  // namespace zor
