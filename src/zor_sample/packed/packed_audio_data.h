// PackedAudioData, one encoded audio packet: the bytes an audio encoder made of one track, possibly
// packed once more, with the channel count, length and rate of the sound they hold and the sample
// type and model the codec worked in. An encoder context fills one through its companion; a
// decoder context reads it. The record carries these values and interprets none of them. Other
// modules see it as IPackedAudioData.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_sample/names/audio_enum_names.h"

namespace zor {

// Every value but the bytes is an attribute of the text formats; the two enumerations are held
// in 32 bits and travel as one byte, named by their converters.
struct PackedAudioDataLevel {
  ZOR_CLASS_IDENTITY("PackedAudioData", ZOR_PACKED_AUDIO_DATA_CLASS_GUID)
#define ZOR_PACKED_AUDIO_DATA_FIELDS(p_row)                                                                   \
  p_row(UInt8, m_numOfChannels, "numOfChannels", ATTRIBUTE, 0, GET(getNumOfChannels))                            \
  p_row(UInt64, m_numOfSamples, "numOfSamples", ATTRIBUTE, 0, GET(getNumOfSamples))                              \
  p_row(UInt32, m_samplesPerSec, "samplesPerSec", ATTRIBUTE, 0, GET(getSamplesPerSec))                           \
  p_row(UInt32, m_codecSampleRate, "codecSampleRate", ATTRIBUTE, 0, GET(getCodecSampleRate))                     \
  p_row(Enum8<AudioTypeBitsEnum>, m_codecAudioFormat, "codecAudioFormat", ATTRIBUTE, AudioTypeBitsEnum::NONE, \
        GET(getCodecAudioFormat),                                                                                \
        &zor_convertAudioTypeBitsEnum)                                                                        \
  p_row(Enum8<AudioModelEnum>, m_codecAudioModel, "codecAudioModel", ATTRIBUTE, AudioModelEnum::NONE,         \
        GET(getCodecAudioModel),                                                                                 \
        &zor_convertAudioModelEnum)                                                                           \
  p_row(UInt32, m_timeWindow, "timeWindow", ATTRIBUTE, 0, GET(getTimeWindow))                                    \
  p_row(Bytes, m_packedData, "packedData", ELEMENT, Array<uint8_t>())                                         \
  p_row(UInt32, m_uncompressedSize, "uncompressedSize", ATTRIBUTE, 0, GET(getUncompressedSize))                  \
  p_row(Boolean, m_keyTrack, "keyTrack", ATTRIBUTE, FALSE, GET(isKeyTrack))
  ZOR_RECORD_FIELDS(PackedAudioDataLevel, ZOR_PACKED_AUDIO_DATA_FIELDS)
#undef ZOR_PACKED_AUDIO_DATA_FIELDS
};

template <typename Owner>
class PackedAudioDataReservedT final : public PackedAudioDataReserved {
 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit PackedAudioDataReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~PackedAudioDataReservedT() override {}
  PackedAudioDataReservedT(const PackedAudioDataReservedT&) = delete;
  PackedAudioDataReservedT& operator=(const PackedAudioDataReservedT&) = delete;

  void setNumOfChannels(uint8_t p_value) override { level().m_numOfChannels = p_value; }
  void setNumOfSamples(uint64_t p_value) override { level().m_numOfSamples = p_value; }
  void setSamplesPerSec(uint32_t p_value) override { level().m_samplesPerSec = p_value; }
  void setCodecSampleRate(uint32_t p_value) override { level().m_codecSampleRate = p_value; }
  void setCodecAudioFormat(AudioTypeBitsEnum p_value) override { level().m_codecAudioFormat = p_value; }
  void setCodecAudioModel(AudioModelEnum p_value) override { level().m_codecAudioModel = p_value; }
  void setTimeWindow(uint32_t p_value) override { level().m_timeWindow = p_value; }
  Array<uint8_t>* getMutablePackedData() override { return &level().m_packedData; }
  void setPackedData(const Array<uint8_t>& p_data) override { level().m_packedData.copy(&p_data); }
  void setUncompressedSize(uint32_t p_value) override { level().m_uncompressedSize = p_value; }
  void setKeyTrack(bool_t p_value) override { level().m_keyTrack = p_value; }
  void init_This() override { LevelStepsT<PackedAudioDataLevel>::init(level()); }
  void release_This() override { LevelStepsT<PackedAudioDataLevel>::release(level()); }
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
  PackedAudioDataLevel& level() { return m_object->getOwnLevel(); }

  Owner* m_object;
};

class PackedAudioData : public ObjectLevelT<PackedAudioData, ObjectT<IPackedAudioData>, PackedAudioDataLevel,
                                            PackedAudioDataReservedT> {
 public:
  const Array<uint8_t>* getPackedData() const override { return &getLevel().m_packedData; }
  PackedAudioDataReserved* getPackedAudioDataReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
