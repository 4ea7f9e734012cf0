#include "zor_sample/packed/packed_audio_data.h"

#include "zor_common/serialization/record_fields.h"
#include "zor_sample/names/audio_enum_names.h"

namespace zor {

namespace {

enum KeyEnum { CHANNELS, SAMPLES, RATE, CODEC_RATE, CODEC_FORMAT, CODEC_MODEL, TIME_WINDOW, DATA, UNCOMPRESSED, KEY };

const String& getKey(KeyEnum p_key) {
  static const String s_keys[] = {String("numOfChannels"),    String("numOfSamples"),    String("samplesPerSec"),
                                  String("codecSampleRate"),  String("codecAudioFormat"), String("codecAudioModel"),
                                  String("timeWindow"),       String("packedData"),      String("uncompressedSize"),
                                  String("keyTrack")};
  return s_keys[p_key];
}

}  // namespace

void PackedAudioDataLevel::init_This() {
  m_numOfChannels = 0;
  m_numOfSamples = 0;
  m_samplesPerSec = 0;
  m_codecSampleRate = 0;
  m_codecAudioFormat = AudioTypeBitsEnum::NONE;
  m_codecAudioModel = AudioModelEnum::NONE;
  m_timeWindow = 0;
  m_uncompressedSize = 0;
  m_keyTrack = FALSE;
}

void PackedAudioDataLevel::copy_This(const PackedAudioDataLevel& p_src) {
  m_numOfChannels = p_src.m_numOfChannels;
  m_numOfSamples = p_src.m_numOfSamples;
  m_samplesPerSec = p_src.m_samplesPerSec;
  m_codecSampleRate = p_src.m_codecSampleRate;
  m_codecAudioFormat = p_src.m_codecAudioFormat;
  m_codecAudioModel = p_src.m_codecAudioModel;
  m_timeWindow = p_src.m_timeWindow;
  m_packedData.copy(&p_src.m_packedData);
  m_uncompressedSize = p_src.m_uncompressedSize;
  m_keyTrack = p_src.m_keyTrack;
}

bool_t PackedAudioDataLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  // The two enums are held in 32 bits and travel as one byte.
  uint8_t format = static_cast<uint8_t>(m_codecAudioFormat);
  uint8_t model = static_cast<uint8_t>(m_codecAudioModel);
  if (!p_deserializer->readSingleUInt8Variable(getKey(CHANNELS), found, m_numOfChannels, nullptr) ||
      !p_deserializer->readSingleUInt64Variable(getKey(SAMPLES), found, m_numOfSamples, nullptr) ||
      !p_deserializer->readSingleUInt32Variable(getKey(RATE), found, m_samplesPerSec, nullptr) ||
      !p_deserializer->readSingleUInt32Variable(getKey(CODEC_RATE), found, m_codecSampleRate, nullptr) ||
      !p_deserializer->readSingleUInt8Variable(getKey(CODEC_FORMAT), found, format, &zor_convertAudioTypeBitsEnum) ||
      !p_deserializer->readSingleUInt8Variable(getKey(CODEC_MODEL), found, model, &zor_convertAudioModelEnum)) {
    return FALSE;
  }
  m_codecAudioFormat = static_cast<AudioTypeBitsEnum>(format);
  m_codecAudioModel = static_cast<AudioModelEnum>(model);
  return p_deserializer->readSingleUInt32Variable(getKey(TIME_WINDOW), found, m_timeWindow, nullptr) &&
         p_deserializer->readMultipleUInt8Variables(getKey(DATA), found, m_packedData, nullptr) &&
         p_deserializer->readSingleUInt32Variable(getKey(UNCOMPRESSED), found, m_uncompressedSize, nullptr) &&
         p_deserializer->readSingleBooleanVariable(getKey(KEY), found, m_keyTrack, nullptr);
}

bool_t PackedAudioDataLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                  bool_t p_structurePass, bool_t& p_flag) {
  const uint8_t format = static_cast<uint8_t>(m_codecAudioFormat);
  const uint8_t model = static_cast<uint8_t>(m_codecAudioModel);
  const uint32_t count = static_cast<uint32_t>(m_packedData.getSize());
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt8Variable(getKey(CHANNELS), m_numOfChannels, p_flag) &&
           p_serializer->writeHeaderSingleUInt64Variable(getKey(SAMPLES), m_numOfSamples, p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(getKey(RATE), m_samplesPerSec, p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(getKey(CODEC_RATE), m_codecSampleRate, p_flag) &&
           p_serializer->writeHeaderSingleUInt8Variable(getKey(CODEC_FORMAT), format, p_flag) &&
           p_serializer->writeHeaderSingleUInt8Variable(getKey(CODEC_MODEL), model, p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(getKey(TIME_WINDOW), m_timeWindow, p_flag) &&
           p_serializer->writeHeaderMultipleUInt8Variables(getKey(DATA), count, m_packedData.getData(), p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(getKey(UNCOMPRESSED), m_uncompressedSize, p_flag) &&
           p_serializer->writeHeaderSingleBooleanVariable(getKey(KEY), m_keyTrack, p_flag);
  }
  // Every value but the bytes is an attribute of the text formats; the binary formats write
  // everything in order in one pass.
  if (p_attributePass || p_serializer->isBinary()) {
    if (!p_serializer->writeSingleUInt8Variable(getKey(CHANNELS), m_numOfChannels, FALSE, TRUE, nullptr) ||
        !p_serializer->writeSingleUInt64Variable(getKey(SAMPLES), m_numOfSamples, FALSE, TRUE, nullptr) ||
        !p_serializer->writeSingleUInt32Variable(getKey(RATE), m_samplesPerSec, FALSE, TRUE, nullptr) ||
        !p_serializer->writeSingleUInt32Variable(getKey(CODEC_RATE), m_codecSampleRate, FALSE, TRUE, nullptr) ||
        !p_serializer->writeSingleUInt8Variable(getKey(CODEC_FORMAT), format, FALSE, TRUE,
                                                &zor_convertAudioTypeBitsEnum) ||
        !p_serializer->writeSingleUInt8Variable(getKey(CODEC_MODEL), model, FALSE, TRUE, &zor_convertAudioModelEnum) ||
        !p_serializer->writeSingleUInt32Variable(getKey(TIME_WINDOW), m_timeWindow, FALSE, TRUE, nullptr)) {
      return FALSE;
    }
  }
  if (p_serializer->isBinary()) {
    return p_serializer->writeMultipleUInt8Variables(getKey(DATA), count, m_packedData.getData(),
                                                     zor_getBytesPerTextLine(count), FALSE, nullptr) &&
           p_serializer->writeSingleUInt32Variable(getKey(UNCOMPRESSED), m_uncompressedSize, FALSE, TRUE, nullptr) &&
           p_serializer->writeSingleBooleanVariable(getKey(KEY), m_keyTrack, TRUE, nullptr);
  }
  if (p_attributePass) {
    return p_serializer->writeSingleUInt32Variable(getKey(UNCOMPRESSED), m_uncompressedSize, FALSE, TRUE, nullptr) &&
           p_serializer->writeSingleBooleanVariable(getKey(KEY), m_keyTrack, TRUE, nullptr);
  }
  return p_serializer->writeMultipleUInt8Variables(getKey(DATA), count, m_packedData.getData(),
                                                   zor_getBytesPerTextLine(count), FALSE, nullptr);
}

}  // namespace zor
