// Sound, the sound resource in system memory: its samples kept channel by channel, each channel a
// mono audio track, grouped into regular, subwoofer and overhead channels. It converts from and to
// an interleaved track of any supported model and is stored in sound files ("rsn" raw, "zsn"
// zbf). With a data format info it is written as one track in that format, so its samples may be
// stored compressed. Other modules see it as ISound.
//
// A sound that is read is checked before it is taken: its channel arrays hold present mono
// tracks of its rate, format and sample count, as many as its model needs, so every user of the
// channels can rely on their sizes.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/audio/i_sound.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/reflection/class_guids_audio.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/resources/resource.h"

namespace zor {

extern template class ResourceT<ISound>;

struct SoundLevel {
  ZOR_CLASS_IDENTITY("Sound", ZOR_SOUND_CLASS_GUID)

  SoundLevel() = default;
  SoundLevel(const SoundLevel&) = delete;
  SoundLevel& operator=(const SoundLevel&) = delete;

  void init_This();
  void release_This();
  // A deep copy: the channel arrays and the data format info are cloned.
  void copy_This(const SoundLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  void setDataFormatInfo(IDataFormatInfo* p_info);
  // The channels read from a document describe a sound that can be played: see the header.
  bool_t checkReadChannels() const;

  uint8_t m_numOfChannels = 1;
  uint64_t m_numOfSamples = 0;
  uint32_t m_samplesPerSec = 14400;
  AudioFormatEnum m_format = AudioFormatEnum::UINT_8;
  AudioModelEnum m_model = AudioModelEnum::MONO;
  IArrayOfObjects* m_regularChannels = nullptr;
  IArrayOfObjects* m_subwooferChannels = nullptr;
  IArrayOfObjects* m_overheadChannels = nullptr;
  IDataFormatInfo* m_dataFormatInfo = nullptr;
  // The sound this level belongs to, for the steps that go through its top-level object.
  ISound* m_owner = nullptr;
};

class Sound : public ObjectLevelT<Sound, ResourceT<ISound>, SoundLevel> {
 public:
  Sound() { getLevel().m_owner = this; }

  void init(uint64_t p_numOfSamples, uint32_t p_samplesPerSec, AudioFormatEnum p_format,
            AudioModelEnum p_model) override;
  uint8_t getNumOfChannels() const override { return getLevel().m_numOfChannels; }
  uint64_t getNumOfSamples() const override { return getLevel().m_numOfSamples; }
  uint32_t getSamplesPerSec() const override { return getLevel().m_samplesPerSec; }
  AudioFormatEnum getFormat() const override { return getLevel().m_format; }
  AudioModelEnum getModel() const override { return getLevel().m_model; }
  const IArrayOfObjects* getRegularChannels() const override { return getLevel().m_regularChannels; }
  IArrayOfObjects* getMutableRegularChannels(bool_t p_addRef) override;
  void releaseRegularChannels() override;
  const IArrayOfObjects* getSubwooferChannels() const override { return getLevel().m_subwooferChannels; }
  IArrayOfObjects* getMutableSubwooferChannels(bool_t p_addRef) override;
  void releaseSubwooferChannels() override;
  const IArrayOfObjects* getOverheadChannels() const override { return getLevel().m_overheadChannels; }
  IArrayOfObjects* getMutableOverheadChannels(bool_t p_addRef) override;
  void releaseOverheadChannels() override;
  bool_t importFromAudioTrack(IAudioTrack* p_track) override;
  bool_t exportToAudioTrack(IAudioTrack* p_track) const override;
  IDataFormatInfo* getDataFormatInfo(bool_t p_addRef) const override;
  void setDataFormatInfo(IDataFormatInfo* p_info) override { getLevel().setDataFormatInfo(p_info); }
  SoundReserved* getSoundReserved() const override { return getLevelReserved(); }
};

// The channel count of a model a sound can hold (mono to 7.1), 0 for any other.
uint8_t zor_getSoundModelChannelCount(AudioModelEnum p_model);
// The regular and subwoofer channels a sound of p_model needs; FALSE for a model a sound cannot
// hold.
bool_t zor_getSoundModelChannelNeeds(AudioModelEnum p_model, uint32_t& p_regular, uint32_t& p_subwoofer);

}  // namespace zor
