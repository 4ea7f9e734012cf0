// Registrations the module rows turn into compile errors: compiled alone with one of the CHECK_
// macros defined, this file must fail with the rows' message for that slip; with none it compiles,
// so a refusal is the slip's and not the file's.
#include "zor_common/application/module_slots.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_core/object/agent_description.h"
#include "zor_core/object/object.h"

#if defined(CHECK_ROW_ELSEWHERE_THAN_ITS_TRAITS_LINE)
// A module whose rows give the agent description another slot than its traits line names (the
// line names the core module's row, or another row than the class's).
#define ZOR_CLASS_GUID_ROWS_CHECK(p_row) \
  p_row(CLASS, Object, OBJECT, "98880ce6-8e7d-4d88-89a8-8a97997c03b1") \
  p_row(CLASS, AgentDescription, AGENT_DESCRIPTION, "f5c50bd1-07da-49c9-9e28-c2fd2ca38f39")
#elif defined(CHECK_ROW_BY_GUID_OF_A_TABLE_INTERFACE)
// A row by class GUID for the agent description, whose traits line creates it through the core
// module's table.
#define ZOR_CLASS_GUID_ROWS_CHECK(p_row) \
  p_row(CLASS, Object, OBJECT, "98880ce6-8e7d-4d88-89a8-8a97997c03b1") \
  p_row(BY_GUID, AgentDescription, AGENT_DESCRIPTION, "f5c50bd1-07da-49c9-9e28-c2fd2ca38f39")
#else
#define ZOR_CLASS_GUID_ROWS_CHECK(p_row) p_row(CLASS, Object, OBJECT, "98880ce6-8e7d-4d88-89a8-8a97997c03b1")
#endif

namespace zor {

// The check module's slots from its rows, as a module's slot header declares them (its table
// lives nowhere: only the registration is compiled).
enum class CheckModuleSlotEnum : uint32_t { ZOR_CLASS_GUID_ROWS_CHECK(ZOR_SLOT_ENUM_ROW) SLOT_COUNT };
struct CheckModule {
  typedef CheckModuleSlotEnum Slot;
  typedef ModuleFunctionTable<static_cast<uint32_t>(CheckModuleSlotEnum::SLOT_COUNT)> Table;
};

void registerCheckRows() {
  ModuleTableRows<CheckModule> rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_CHECK);
}

}  // namespace zor
