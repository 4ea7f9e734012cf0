// AudioTrack, the framework's buffer of uncompressed sound: sample frames of one format, each
// holding one sample per channel in the order its channel order names, and an optional
// descriptor that stores the samples compressed or in a foreign file format. Other modules see it
// as IAudioTrack.
//
// The data holds exactly numOfSamples x numOfChannels x bytes-per-sample bytes after init,
// changeSize, append and every successful read; the companion's setters change single fields and
// leave keeping that to their caller.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

// The most sample bytes a track read from a file or a peer may describe, the framework's cap on
// what a stated size may make it allocate.
constexpr uint64_t ZOR_MAX_AUDIO_TRACK_BYTES = 512ull * 1024 * 1024;

struct AudioTrackLevel {
  ZOR_CLASS_IDENTITY("AudioTrack", ZOR_AUDIO_TRACK_CLASS_GUID)

  AudioTrackLevel() = default;
  AudioTrackLevel(const AudioTrackLevel&) = delete;
  AudioTrackLevel& operator=(const AudioTrackLevel&) = delete;

  void init_This();
  void release_This();
  // The fields, the samples and a clone of the descriptor.
  void copy_This(const AudioTrackLevel& p_src);
  // A track comes from files and peers: its layout is checked against its bytes before use.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  void setDataFormatInfo(IDataFormatInfo* p_info);

  uint8_t m_numOfChannels = 1;
  uint64_t m_numOfSamples = 0;
  uint32_t m_samplesPerSec = 14400;
  AudioFormatEnum m_format = AudioFormatEnum::UINT_8;
  AudioModelEnum m_model = AudioModelEnum::MONO;
  AudioOrderEnum m_order = AudioOrderEnum::MONO;
  Array<uint8_t> m_data;
  IDataFormatInfo* m_dataFormatInfo = nullptr;
  // The track this level belongs to, for the steps that go through its top-level object.
  IAudioTrack* m_owner = nullptr;
};

template <typename Owner>
class AudioTrackReservedT final : public AudioTrackReserved {
 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit AudioTrackReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~AudioTrackReservedT() override {}
  AudioTrackReservedT(const AudioTrackReservedT&) = delete;
  AudioTrackReservedT& operator=(const AudioTrackReservedT&) = delete;

  void setNumOfChannels(uint8_t p_value) override { level().m_numOfChannels = p_value; }
  void setNumOfSamples(uint64_t p_value) override { level().m_numOfSamples = p_value; }
  void setSamplesPerSec(uint32_t p_value) override { level().m_samplesPerSec = p_value; }
  void setFormat(AudioFormatEnum p_value) override { level().m_format = p_value; }
  void setModel(AudioModelEnum p_value) override { level().m_model = p_value; }
  void setOrder(AudioOrderEnum p_value) override { level().m_order = p_value; }
  void init_This() override { level().init_This(); }
  void release_This() override { level().release_This(); }
  void copy_This(const IObject* p_src) override { m_object->copy_Backwards(p_src); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    return m_object->readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) override {
    return m_object->writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
  void destroy() override { delete this; }

 private:
  AudioTrackLevel& level() { return m_object->getOwnLevel(); }

  Owner* m_object;
};

class AudioTrack : public ObjectLevelT<AudioTrack, ObjectT<IAudioTrack>, AudioTrackLevel, AudioTrackReservedT> {
 public:
  AudioTrack() { getLevel().m_owner = this; }

  void init(uint64_t p_numOfSamples, uint32_t p_samplesPerSec, AudioFormatEnum p_format, AudioModelEnum p_model,
            AudioOrderEnum p_order) override;
  void changeSize(uint64_t p_numOfSamples) override;
  bool_t convert(IAudioTrack* p_destination) const override;
  bool_t changeFormat(uint32_t p_samplesPerSec, AudioFormatEnum p_format, AudioModelEnum p_model,
                      AudioOrderEnum p_order) override;
  bool_t isMute() const override;
  bool_t append(IAudioTrack* p_source) override;
  bool_t getChannel(IAudioTrack* p_destination, AudioChannelTypeEnum p_channelType) const override;
  bool_t setChannel(const IAudioTrack* p_source, AudioChannelTypeEnum p_channelType) override;
  uint8_t getNumOfChannels() const override { return getLevel().m_numOfChannels; }
  uint64_t getNumOfSamples() const override { return getLevel().m_numOfSamples; }
  uint32_t getSamplesPerSec() const override { return getLevel().m_samplesPerSec; }
  uint8_t* getData() override { return getLevel().m_data.getData(); }
  uint64_t getSize() const override { return getLevel().m_data.getSize(); }
  AudioFormatEnum getFormat() const override { return getLevel().m_format; }
  AudioModelEnum getModel() const override { return getLevel().m_model; }
  AudioOrderEnum getOrder() const override { return getLevel().m_order; }
  IDataFormatInfo* getDataFormatInfo(bool_t p_addReference) const override;
  void setDataFormatInfo(IDataFormatInfo* p_info) override { getLevel().setDataFormatInfo(p_info); }
  AudioTrackReserved* getAudioTrackReserved() const override { return getLevelReserved(); }
};

// The sample bytes of p_numOfSamples frames of p_channels channels in p_format; FALSE for an
// unknown format or a product that does not fit 64 bits.
bool_t zor_getAudioTrackByteSize(uint64_t p_numOfSamples, uint32_t p_channels, AudioFormatEnum p_format,
                                 uint64_t& p_size);

// Channels of p_source, each into its own destination, which becomes a mono track as getChannel
// makes it, in one pass over the frames (for up to eight channels). The channels are checked in
// the order given and the first one that cannot be taken ends the list, logged as getChannel logs
// it: the result is the number of destinations filled, those before it.
uint32_t zor_getAudioTrackChannels(IAudioTrack* p_source, const AudioChannelTypeEnum* p_channelTypes,
                                   IAudioTrack* const* p_destinations, uint32_t p_count);

}  // namespace zor
