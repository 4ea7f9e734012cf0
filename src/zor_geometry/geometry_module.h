// The geometry module's entry points: the initialise function that brings up the modules beneath
// it and registers the collision detector and the shape generator in their float and double
// instances, and its deinitialise function, which takes those registrations back.
#pragma once

#include "zor_common/application/application_data.h"
#include "zor_common/base/types.h"

namespace zor {

// FALSE, logged, without application data, for a framework of another major or minor version,
// or when a module it depends on cannot be initialised; nothing is registered then.
bool_t geometryInitialize(ApplicationData* p_appData);
void geometryDeinitialize();

}  // namespace zor
