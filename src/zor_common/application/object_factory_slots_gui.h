// The gui module's table declared from its rows (reflection/class_guids_gui.h): the slot enum of
// its 70 template builders, the table of exactly those slots, and GuiModule, through which the
// module registers its rows. Its classes take no slot: they are created by class GUID. Included
// by the application data, the builders' lookup and the gui module.
#pragma once

#include <cstdint>

#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/module_slots.h"
#include "zor_common/reflection/class_guids_gui.h"

ZOR_DECLARE_MODULE_SLOTS(Gui, ZOR_CLASS_GUID_ROWS_GUI, m_gui)

namespace zor {

static_assert(GuiModuleFunctionTable::SLOT_COUNT == 70, "the gui table holds the 70 template builders");
static_assert(static_cast<uint32_t>(GuiModuleSlotEnum::CREATE_REGULAR_BUTTON_ASPECT_TEMPLATE) == 0 &&
                  static_cast<uint32_t>(GuiModuleSlotEnum::CREATE_SCROLL_CLIENT_AREA_ASPECT_TEMPLATE) == 38 &&
                  static_cast<uint32_t>(GuiModuleSlotEnum::CREATE_REGULAR_BUTTON_WIDGET_TEMPLATE) == 39 &&
                  static_cast<uint32_t>(GuiModuleSlotEnum::CREATE_ICONS_MENU_BOX_WIDGET_TEMPLATE) == 69,
              "the aspect builders take slots 0 to 38 and the widget builders 39 to 69");

}  // namespace zor
