// The wrapper level of IDeviceSound, for the device sounds of the playback modules: each own
// operation forwards to the inner object with the same arguments and returns its result unchanged.
// WDeviceSoundT<I, B> is that level for a class handed out as I that wraps a B; WDeviceSound wraps
// and is handed out as IDeviceSound.
//
// Its level services run on the inner object's companion for DeviceSound and act on that level
// only; a device sound is neither copied nor serialized through its wrapper.
#pragma once

#include "zor_common/audio/i_device_sound.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WDeviceSoundT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DEVICE_SOUND_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getDeviceSoundReserved)
};

typedef WDeviceSoundT<IDeviceSound> WDeviceSound;

}  // namespace zor
