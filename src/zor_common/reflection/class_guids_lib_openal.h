// The OpenAL module's classes, one row each (the kinds: reflection/class_guids.h). The module has
// no table: its device is created by name or class GUID, and its sound is made only by the
// device. A GUID once given never changes. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_LIB_OPENAL(p_row) \
  p_row(BY_NAME, OpenALAudioDevice, OPENAL_AUDIO_DEVICE, "ac6bba02-d4af-46c0-a2e7-33481f831704") \
  p_row(GUID_ONLY, OpenALSound, OPENAL_SOUND, "ce7fbc0c-8c89-4308-aafc-decf85614de0")

ZOR_DECLARE_MODULE_CLASS_GUIDS(LibOpenAL, ZOR_CLASS_GUID_ROWS_LIB_OPENAL)
