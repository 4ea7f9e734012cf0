// The project module's entry points: the initialise function that brings up the modules beneath
// it, registers the element model's classes by name, by class GUID and type name and in the
// project table, and maps the project and scene file extensions to their serializers; and its
// deinitialise function.
#pragma once

#include "zor_common/application/application_data.h"
#include "zor_common/base/types.h"

namespace zor {

// FALSE, logged, without application data, for a framework of another major or minor version,
// or when a module it depends on (common, core, geometry, language) cannot be initialised;
// nothing is registered then.
bool_t projectInitialize(ApplicationData* p_appData);
void projectDeinitialize();

}  // namespace zor
