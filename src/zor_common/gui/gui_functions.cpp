#include "zor_common/gui/gui_functions.h"

#include <cstdint>

#include "zor_common/application/application_data.h"
#include "zor_common/base/log.h"

namespace {

// The builders' names in slot order, as the empty-slot line names them ("guiCreate...").
#define ZOR_GUI_BUILDER_NAME_ROW(p_kind, p_class, p_constant, p_text) ZOR_GUI_BUILDER_NAME_##p_kind(p_class)
#define ZOR_GUI_BUILDER_NAME_FUNCTION(p_class) "gui" #p_class,
#define ZOR_GUI_BUILDER_NAME_GUID_ONLY(p_class)
#define ZOR_GUI_BUILDER_NAME_BY_GUID(p_class)
#define ZOR_GUI_BUILDER_NAME_TEMPLATE_BY_NAME(p_class)
const char* const kBuilderNames[] = {ZOR_CLASS_GUID_ROWS_GUI(ZOR_GUI_BUILDER_NAME_ROW)};

static_assert(sizeof(kBuilderNames) / sizeof(kBuilderNames[0]) == zor::GuiModuleFunctionTable::SLOT_COUNT,
              "every slot of the gui table is a builder");

}  // namespace

zor::ModuleFunction_FUNC zor_gui_findTemplateBuilder(zor::GuiModuleSlotEnum p_slot) {
  const uint32_t slot = static_cast<uint32_t>(p_slot);
  ZOR_ASSERT(slot < zor::GuiModuleFunctionTable::SLOT_COUNT);
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot execute call %s. Return NULL", kBuilderNames[slot]);
    return nullptr;
  }
  if (appData->m_gui == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "appData->m_gui != NULL");
  }
  zor::ModuleFunction_FUNC builder = zor_getModuleFunction<zor::ModuleFunction_FUNC>(appData->m_gui, slot);
  if (builder == nullptr) {
    zor_logMissingModuleFunction(ZOR_FUNCTION, kBuilderNames[slot], "NULL");
  }
  return builder;
}
