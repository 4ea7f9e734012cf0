// The Ogg Vorbis module's entry points: the initialise function that brings up the common, core
// and sample modules, registers the four codec classes and the "ogg" track files, and its
// deinitialise function.
#pragma once

#include "zor_common/application/application_data.h"
#include "zor_common/base/types.h"

namespace zor {

bool_t libOggVorbisInitialize(ApplicationData* p_appData);
void oggVorbisDeinitialize();

}  // namespace zor
