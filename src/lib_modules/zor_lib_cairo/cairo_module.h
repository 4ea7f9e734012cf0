// The software graphics device module's entry points: the initialise function that brings up the
// common, core, picture and graphics modules and registers the device, and its deinitialise
// function.
#pragma once

#include "zor_common/application/application_data.h"
#include "zor_common/base/types.h"

namespace zor {

bool_t libCairoInitialize(ApplicationData* p_appData);
void cairoDeinitialize();

}  // namespace zor
