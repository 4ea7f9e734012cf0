// The gui module's entry points: the initialise function that brings up the modules beneath it,
// registers the gui classes by name and by class GUID and type name, binds the page and widget
// file extensions to their formats and publishes the template builders' table, and its
// deinitialise function.
#pragma once

#include "zor_common/application/application_data.h"
#include "zor_common/base/types.h"

namespace zor {

// FALSE, logged, without application data, for a framework of another major or minor version,
// or when a module it depends on (common, core, system, project, graphics, physics, in that
// order) cannot be initialised; nothing is registered then.
bool_t guiInitialize(ApplicationData* p_appData);
// Everything the module set up lives in the application data; this only reports a missing one.
void guiDeinitialize();

}  // namespace zor
