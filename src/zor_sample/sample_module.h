// The sample module's entry points: the initialise function that registers the audio data classes,
// the two track file formats and the WAV import, and its deinitialise function.
#pragma once

#include "zor_common/application/application_data.h"
#include "zor_common/base/types.h"

namespace zor {

// FALSE, logged, without application data, for a framework of another major or minor version,
// or when the common or core module cannot be initialised.
bool_t sampleInitialize(ApplicationData* p_appData);
void sampleDeinitialize();

}  // namespace zor
