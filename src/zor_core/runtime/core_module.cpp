#include "zor_core/runtime/core_module.h"

#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/application/version.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_core_headers.h"

namespace zor {

namespace {

// The module has run on p_appData when its deinitialise function is listed there; the list is
// emptied when the application data deinitialises its modules.
bool_t isInitializedOn(ApplicationData* p_appData) {
  const List<ModuleDeinitialize_FUNC>& functions = p_appData->m_deinitializeFunctions;
  for (auto it = functions.beginConst(); it != functions.endConst(); ++it) {
    if (*it == &coreDeinitialize) {
      return TRUE;
    }
  }
  return FALSE;
}

}  // namespace

bool_t coreInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "core")) {
    return FALSE;
  }
  // A second run would only list the deinitialise function once more: every registration and
  // table entry is in place already.
  if (isInitializedOn(p_appData)) {
    return TRUE;
  }

  ModuleTableRows<CoreModule> rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_CORE);

  // Each format under its own name.
  zor_addSerializerFileFormat(String("raw"), String("raw"));
  zor_addSerializerFileFormat(String("zbf"), String("zbf"));
  zor_addSerializerFileFormat(String("xml"), String("xml"));
  zor_addSerializerFileFormat(String("json"), String("json"));

  p_appData->m_deinitializeFunctions.pushFront(&coreDeinitialize);

  ZOR_ASSERT(p_appData->m_core != NULL);
  rows.storeInto(p_appData->m_core);
  return TRUE;
}

void coreDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: core");
  }
}

}  // namespace zor
