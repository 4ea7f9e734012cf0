// An installed application data with the core module initialised, for the targets whose reader
// creates nested objects through the allocator registry. Made once for the whole run; a target
// that finds one installed already (the replay program runs every target in one process) adds the
// core module to it. Refused input logs at WARN, which the runs keep quiet.
#pragma once

#include "fuzz_check.h"
#include "zor_common/application/application_data.h"
#include "zor_core/runtime/core_module.h"

inline void zor_installFuzzCoreModule() {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    appData = new zor::ApplicationData(TRUE, FALSE);
    appData->m_logStream = stdout;
    appData->m_logFileOpened = TRUE;
    zor_setApplicationData(appData);
  }
  if (appData->m_coreInitializeFunction == nullptr) {
    appData->m_coreInitializeFunction = &zor::coreInitialize;
  }
  ZOR_FUZZ_CHECK(appData->coreInitialize());
}
