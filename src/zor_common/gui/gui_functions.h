// The gui module's template builders as other modules reach them: each read from the gui table of
// the application data by its slot, under the table's read lock, and called outside it, so code
// that does not link the gui module can build a skin's looks.
#pragma once

#include "zor_common/application/module_function_table.h"
#include "zor_common/application/object_factory_slots_gui.h"

// The builder stored in p_slot, as the module stored it. Without application data: a WARN line
// and null. An empty slot: "Function pointer <builder> is NULL, unable to execute. Return NULL"
// and null. Without the gui table the process ends ("appData->m_gui != NULL").
zor::ModuleFunction_FUNC zor_gui_findTemplateBuilder(zor::GuiModuleSlotEnum p_slot);

// The same as the builder's own type F, the type it was stored with.
template <typename F>
F zor_gui_getTemplateBuilder(zor::GuiModuleSlotEnum p_slot) {
  static_assert(sizeof(F) == sizeof(zor::ModuleFunction_FUNC), "a slot holds one plain function pointer");
  return reinterpret_cast<F>(zor_gui_findTemplateBuilder(p_slot));
}
