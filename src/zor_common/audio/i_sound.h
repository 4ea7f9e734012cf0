// The interface of a sound: a resource that holds decoded audio as arrays of channels (regular,
// subwoofer and overhead), with its sample count, rate, format and channel model, and the audio
// track it converts to and from.
//
// The operations follow IResource's and their order is frozen. The release operations drop the
// sound's reference to a channel array and leave the field empty; setAudioTrack releases the
// track held before and keeps a reference to the new one.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_reserved.h"
#include "zor_common/audio/audio_types.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/text/string.h"

namespace zor {

class IArrayOfObjects;

class ISound : public IResource {
 public:
  ~ISound() override = 0;

  // Sets the four fields and the channel count that the model implies.
  virtual void init(uint64_t p_numOfSamples, uint32_t p_samplesPerSec, AudioFormatEnum p_format,
                    AudioModelEnum p_model) = 0;
  virtual uint8_t getNumOfChannels() const = 0;
  virtual uint64_t getNumOfSamples() const = 0;
  virtual uint32_t getSamplesPerSec() const = 0;
  virtual AudioFormatEnum getFormat() const = 0;
  virtual AudioModelEnum getModel() const = 0;
  virtual const IArrayOfObjects* getRegularChannels() const = 0;
  // Made on first use.
  virtual IArrayOfObjects* getMutableRegularChannels(bool_t p_addRef) = 0;
  virtual void releaseRegularChannels() = 0;
  virtual const IArrayOfObjects* getSubwooferChannels() const = 0;
  virtual IArrayOfObjects* getMutableSubwooferChannels(bool_t p_addRef) = 0;
  virtual void releaseSubwooferChannels() = 0;
  virtual const IArrayOfObjects* getOverheadChannels() const = 0;
  virtual IArrayOfObjects* getMutableOverheadChannels(bool_t p_addRef) = 0;
  virtual void releaseOverheadChannels() = 0;
  virtual bool_t importFromAudioTrack(IAudioTrack* p_track) = 0;
  virtual bool_t exportToAudioTrack(IAudioTrack* p_track) const = 0;
  virtual IAudioTrack* getAudioTrack(bool_t p_addRef) const = 0;
  virtual void setAudioTrack(IAudioTrack* p_track) = 0;
  virtual SoundReserved* getSoundReserved() const = 0;
};

inline ISound::~ISound() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(ISound, "Sound", Audio, SOUND)
