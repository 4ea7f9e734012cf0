// The class-GUID rows of the audio module's classes: class name, constant name (ZOR_<name>_CLASS_GUID) and
// text, in the framework's class order. A value once given never changes; a new class of the
// module is appended with a value of its own. Included by the code that names these classes.
#pragma once

#include "zor_common/runtime/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_AUDIO(p_entry) \
  p_entry(AudioContext, AUDIO_CONTEXT, "398914f5-f520-4787-ba1b-d7f21f1313a7") \
  p_entry(AudioDevice, AUDIO_DEVICE, "b831fc79-17b0-45ef-b6dd-248ce101fbab") \
  p_entry(Sound, SOUND, "1a42d22f-f967-431a-beef-0e1e93287930") \
  p_entry(DeviceSound, DEVICE_SOUND, "d4659980-1bb5-4f58-a0e4-0430cf3f77d6")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Audio, ZOR_CLASS_GUID_ROWS_AUDIO)
