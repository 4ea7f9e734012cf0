#include "zor_core/runtime/core_module.h"

#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/runtime/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/version.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"
#include "zor_core/object/object.h"
#include "zor_core/parsing/lexer.h"

namespace zor {

bool_t coreInitialize(ApplicationData* p_appData) {
  if (p_appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot initialize component module: core");
    return FALSE;
  }
  if (!zor_checkComponentModuleVersion(p_appData, zor_getFrameworkVersion(), "core", ZOR_FUNCTION)) {
    return FALSE;
  }
  zor_setApplicationData(p_appData);
  if (!p_appData->commonInitialize()) {
    ZOR_LOG_WARN("Unable to initialize component module dependency: common");
    return FALSE;
  }

  zor_addObjectAllocator<Object>();

  p_appData->m_deinitializeFunctions.pushFront(&coreDeinitialize);

  ZOR_ASSERT(p_appData->m_core != NULL);
  zor_setInterfaceAllocator<IObject>(p_appData, &zor_interfaceAllocator<IObject, Object>);

  // The lexer.
  zor_addObjectAllocator<Lexer>();
  zor_setInterfaceAllocator<ILexer>(p_appData, &zor_interfaceAllocator<ILexer, Lexer>);
  return TRUE;
}

void coreDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: core");
  }
}

}  // namespace zor
