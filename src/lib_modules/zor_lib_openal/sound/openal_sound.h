// OpenALSound, the device sound of the OpenAL device: the samples of one sound resource held as
// OpenAL buffers, one mono buffer per channel (regular channels in the sound's order, then at most
// one subwoofer buffer; overhead channels are not played). The device creates it, fills it with
// update and hands its buffers to sources by channel type.
//
// Invariant: each array holds exactly the buffers that exist in OpenAL for this sound; a buffer
// name is never shared with another sound.
#pragma once

#include <cstdint>

#include "lib_modules/zor_lib_openal/entry_points/openal_entry_points.h"
#include "zor_common/audio/audio_enums.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_lib_openal.h"
#include "zor_common/wrappers/w_device_sound.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct OpenALSoundLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenALSound", ZOR_OPENAL_SOUND_CLASS_GUID)

  OpenALSoundLevel() = default;
  OpenALSoundLevel(const OpenALSoundLevel&) = delete;
  OpenALSoundLevel& operator=(const OpenALSoundLevel&) = delete;

  Array<ALuint> m_regularChannels;
  Array<ALuint> m_subwooferChannels;
  Array<ALuint> m_overheadChannels;
};

class OpenALSound : public WrapperLevelT<OpenALSound, WDeviceSound, OpenALSoundLevel> {
 public:
  OpenALSound() = default;
  // Asks the device that made it to let go of its buffers, then deletes whatever is left.
  ~OpenALSound() override;
  OpenALSound(const OpenALSound&) = delete;
  OpenALSound& operator=(const OpenALSound&) = delete;

  // Fills one buffer per channel the model plays from the channel arrays (mono tracks). Keeps the
  // existing buffers when their number does not change. FALSE, logged, for a model it cannot
  // play, too few channels, an element that is not a track, or an upload OpenAL refuses.
  bool_t update(AudioModelEnum p_model, const IArrayOfObjects* p_regularChannels,
                const IArrayOfObjects* p_subwooferChannels, const IArrayOfObjects* p_overheadChannels);
  // The buffer that plays p_channel; FALSE, logged, when the sound holds too few buffers.
  bool_t getALBufferFromChannel(AudioChannelTypeEnum p_channel, ALuint& p_buffer) const;
  virtual void releaseDeviceResources();
  void releaseDeviceResources_This();
};

// One mono track into one buffer, its samples as they are. FALSE, logged, for a format OpenAL
// has no mono format for, a size beyond the track's bytes or OpenAL's limit, or a refused upload.
bool_t uploadOpenALAudioTrack(ALuint p_buffer, IAudioTrack* p_track);

}  // namespace zor
