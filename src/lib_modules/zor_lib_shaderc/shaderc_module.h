// The shader compiler module's entry points: the initialise function that brings up the common,
// core and language modules and registers the compiler, and its deinitialise function.
#pragma once

#include "zor_common/application/application_data.h"
#include "zor_common/base/types.h"

namespace zor {

bool_t libShadercInitialize(ApplicationData* p_appData);
void shadercDeinitialize();

}  // namespace zor
