/*
 * Creates the application data on first use, publishes it with the core entry point already set,
 * then starts the core module on it; function-local statics make each step happen once, however
 * often a bench calls in.
 */
#include "bench_core.h"

#include <cstdio>
#include <cstdlib>

#include "zor_common/application/application_data.h"
#include "zor_core/runtime/core_module.h"

zor::ApplicationData* installBenchApplicationData() {
  static zor::ApplicationData* const s_appData = [] {
    zor::ApplicationData* appData = new zor::ApplicationData(TRUE, FALSE);
    appData->m_logStream = stderr;
    appData->m_logFileOpened = TRUE;
    appData->m_coreInitializeFunction = &zor::coreInitialize;
    zor_setApplicationData(appData);
    return appData;
  }();
  return s_appData;
}

void installCore() {
  static const bool s_installed = installBenchApplicationData()->coreInitialize() != FALSE;
  if (!s_installed) {
    std::abort();
  }
}
