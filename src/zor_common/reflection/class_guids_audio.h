// The audio module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots. A GUID once given never changes, and a slot keeps its number: new rows are
// appended. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_AUDIO(p_row) \
  p_row(CLASS, AudioContext, AUDIO_CONTEXT, "398914f5-f520-4787-ba1b-d7f21f1313a7") \
  p_row(CLASS, AudioDevice, AUDIO_DEVICE, "b831fc79-17b0-45ef-b6dd-248ce101fbab") \
  p_row(CLASS, Sound, SOUND, "1a42d22f-f967-431a-beef-0e1e93287930") \
  p_row(CLASS, DeviceSound, DEVICE_SOUND, "d4659980-1bb5-4f58-a0e4-0430cf3f77d6")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Audio, ZOR_CLASS_GUID_ROWS_AUDIO)
