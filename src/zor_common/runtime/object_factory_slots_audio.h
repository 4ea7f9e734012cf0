// The creation slots of the audio module's interfaces in its table: zor_createObject<I> reads the
// slot named here. A slot, once given, keeps its interface. Read by object_factory.h after its
// slot macros; included on its own, it brings that header first.
#pragma once

#include "zor_common/runtime/object_factory.h"

ZOR_DEFINE_INTERFACE_SLOT(IAudioContext, AudioInterfaceSlot, AudioModuleSlotEnum::AUDIO_CONTEXT, "AudioContext")
ZOR_DEFINE_INTERFACE_SLOT(IAudioDevice, AudioInterfaceSlot, AudioModuleSlotEnum::AUDIO_DEVICE, "AudioDevice")
ZOR_DEFINE_INTERFACE_SLOT(ISound, AudioInterfaceSlot, AudioModuleSlotEnum::SOUND, "Sound")
ZOR_DEFINE_INTERFACE_SLOT(IDeviceSound, AudioInterfaceSlot, AudioModuleSlotEnum::DEVICE_SOUND, "DeviceSound")
