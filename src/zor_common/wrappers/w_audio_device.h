// The wrapper level of IAudioDevice, for the playback devices of other modules: each own operation
// forwards to the inner object with the same arguments and returns its result unchanged.
// WAudioDeviceT<I, B> is that level for a class handed out as I that wraps a B; WAudioDevice wraps
// and is handed out as IAudioDevice.
//
// playSoundsInSourceQueue takes its array by value, so the inner operation works on a copy of its
// own and the caller's array is left as it was.
//
// Its level services run on the inner object's companion for AudioDevice and act on that level
// only; a device is neither copied nor serialized through its wrapper.
#pragma once

#include <cstdint>

#include "zor_common/audio/i_audio_device.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WAudioDeviceT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_AUDIO_DEVICE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getAudioDeviceReserved)
};

typedef WAudioDeviceT<IAudioDevice> WAudioDevice;

}  // namespace zor
