// The wrapper level of IAudioContext, for classes of other modules that extend the audio context:
// each own operation forwards to the inner object with the same arguments and returns its result
// unchanged. WAudioContextT<I, B> is that level for a class handed out as I that wraps a B;
// WAudioContext wraps and is handed out as IAudioContext.
//
// Its level services run on the inner object's companion for AudioContext and act on that level
// only; a context is neither copied nor serialized through its wrapper.
#pragma once

#include <cstdint>

#include "zor_common/audio/i_audio_context.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WAudioContextT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_AUDIO_CONTEXT_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getAudioContextReserved)
};

typedef WAudioContextT<IAudioContext> WAudioContext;

}  // namespace zor
