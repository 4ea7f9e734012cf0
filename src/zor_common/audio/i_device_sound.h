// The interface of a sound uploaded to one audio device: it keeps the device that made it and the
// sound resource it was made from. The OpenAL sound of another module extends the audio module's
// device sound through its wrapper.
//
// The operations follow IObject's and their order is frozen. A setter releases the object held
// before and keeps a reference to the new one; null leaves the field empty.
#pragma once

#include "zor_common/audio/audio_reserved.h"
#include "zor_common/audio/audio_types.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IAudioDevice;
class ISound;

#define ZOR_DEVICE_SOUND_OPERATIONS(X)                                                                                 \
  X(PLAIN, IAudioDevice*, getAudioDevice, (bool_t p_addRef), (p_addRef), const)                                        \
  X(PLAIN, void, setAudioDevice, (IAudioDevice* p_device), (p_device), )                                               \
  X(PLAIN, ISound*, getSystemResource, (bool_t p_addRef), (p_addRef), const)                                           \
  X(PLAIN, void, setSystemResource, (ISound* p_sound), (p_sound), )                                                    \
  X(PLAIN, DeviceSoundReserved*, getDeviceSoundReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceSound, IObject, ZOR_DEVICE_SOUND_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceSound, "DeviceSound", Audio, DEVICE_SOUND)
