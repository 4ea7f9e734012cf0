// The OpenAL module's entry points: the initialise function that brings up the modules beneath
// it, opens "libopenal.so" from the libraries directory, resolves its entry points and registers
// the OpenAL audio device, and its deinitialise function, which closes the library again.
#pragma once

#include "zor_common/application/application_data.h"
#include "zor_common/base/types.h"

namespace zor {

bool_t libOpenALInitialize(ApplicationData* p_appData);
void openALDeinitialize();

}  // namespace zor
