// The audio module's entry points: the initialise function that brings up the modules beneath it,
// registers the audio context, the null device, the sound and the device sound with the sound
// file formats, and its deinitialise function.
#pragma once

#include "zor_common/application/application_data.h"
#include "zor_common/base/types.h"

namespace zor {

// FALSE, logged, without application data, for a framework of another major or minor version,
// or when a module it depends on cannot be initialised.
bool_t audioInitialize(ApplicationData* p_appData);
void audioDeinitialize();

}  // namespace zor
