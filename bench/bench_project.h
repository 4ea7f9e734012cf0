// Shared by the bench programs that use the project module: the module started once for the whole
// run, on the application data and core module of bench_core.h.
#pragma once

#include <cstdlib>

#include "bench_core.h"
#include "zor_common/base/types.h"
#include "zor_project/project_module.h"

// Aborts the run when the project module does not initialise: no figure would mean anything.
inline void installProject() {
  static const bool s_installed = [] {
    zor::ApplicationData* appData = installBenchApplicationData();
    installCore();
    return zor::projectInitialize(appData) != FALSE;
  }();
  if (!s_installed) {
    abort();
  }
}
