// The wrapper level of ISound, for classes of other modules that extend the sound resource: each
// own operation forwards to the inner object with the same arguments and returns its result
// unchanged. WSoundT<I, B> is that level for a class handed out as I that wraps a B; WSound wraps
// and is handed out as ISound.
//
// Its level services run on the inner object's companion for Sound: init_This and release_This act
// on that level only, the copy, read and write forms on every level of the inner object up to it,
// base level first.
#pragma once

#include <cstdint>

#include "zor_common/audio/i_sound.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/wrappers/w_resource.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WSoundT : public WResourceT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SOUND_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WSoundT, getSoundReserved)
};

typedef WSoundT<ISound> WSound;

}  // namespace zor
