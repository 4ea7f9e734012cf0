// The audio family's messages (stream 2). The viewer asks for the layout of the server's audio
// source and the server answers it, and tells the viewer when it changed; the server sends each
// encoded track ("@1", its packed bytes as the payload) and the viewer acknowledges the tracks
// that ask for it ("@2"); the viewer names the codecs it can decode and the server those it will
// encode with; the server opens and closes audio streams, and the viewer answers each with the
// stream's identifier and whether it carried the request out.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/remote/streaming_remote_settings.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/messages/remote_message_families.h"
#include "zor_remote/messages/remote_message_fields.h"
#include "zor_sample/codec/audio_codec_records.h"
#include "zor_sample/names/audio_enum_names.h"

// With p_toValue the name "NONE", "LOSSY" or "LOSSLESS" in p_name gives p_value, otherwise p_value
// gives its name. Anything else answers FALSE and leaves the other argument as it was.
zor::bool_t zor_convertAudioQualityTypeEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);

namespace zor {

struct LayoutGetAudioResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(ILayoutGetAudioResponseRemoteMessage)
#define ZOR_LAYOUT_GET_AUDIO_RESPONSE_FIELDS(p_row)                                                           \
  p_row(UInt8, m_numOfChannels, "numOfChannels", ATTRIBUTE, 0)                                                \
  p_row(UInt32, m_samplesPerSec, "samplesPerSec", ATTRIBUTE, 0)                                               \
  p_row(EnumByte<AudioTypeBitsEnum>, m_format, "format", ATTRIBUTE, AudioTypeBitsEnum::NONE,                  \
        &zor_convertAudioTypeBitsEnum)                                                                        \
  p_row(EnumByte<AudioModelEnum>, m_model, "model", ATTRIBUTE, AudioModelEnum::NONE, &zor_convertAudioModelEnum) \
  p_row(EnumByte<AudioOrderEnum>, m_order, "order", ATTRIBUTE, AudioOrderEnum::NONE, &zor_convertAudioOrderEnum)
  ZOR_RECORD_FIELDS(LayoutGetAudioResponseRemoteMessageLevel, ZOR_LAYOUT_GET_AUDIO_RESPONSE_FIELDS)
#undef ZOR_LAYOUT_GET_AUDIO_RESPONSE_FIELDS
};

class LayoutGetAudioResponseRemoteMessage
    : public ObjectLevelT<LayoutGetAudioResponseRemoteMessage,
                          AudioResponseRemoteMessageT<ILayoutGetAudioResponseRemoteMessage>,
                          LayoutGetAudioResponseRemoteMessageLevel> {
 public:
  uint8_t getNumOfChannels() const override { return getLevel().m_numOfChannels; }
  void setNumOfChannels(uint8_t p_numOfChannels) override { getLevel().m_numOfChannels = p_numOfChannels; }
  uint32_t getSamplesPerSec() const override { return getLevel().m_samplesPerSec; }
  void setSamplesPerSec(uint32_t p_samplesPerSec) override { getLevel().m_samplesPerSec = p_samplesPerSec; }
  AudioTypeBitsEnum getFormat() const override { return getLevel().m_format; }
  void setFormat(AudioTypeBitsEnum p_format) override { getLevel().m_format = p_format; }
  AudioModelEnum getModel() const override { return getLevel().m_model; }
  void setModel(AudioModelEnum p_model) override { getLevel().m_model = p_model; }
  AudioOrderEnum getOrder() const override { return getLevel().m_order; }
  void setOrder(AudioOrderEnum p_order) override { getLevel().m_order = p_order; }
  LayoutGetAudioResponseRemoteMessageReserved* getLayoutGetAudioResponseRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

// Sent for every track, so its class name and keys are the compact ones.
struct TrackUpdateAudioRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(ITrackUpdateAudioRemoteMessage)
#define ZOR_TRACK_UPDATE_AUDIO_FIELDS(p_row)                                                               \
  p_row(UInt32, m_audioStreamID, "@1", ATTRIBUTE, 0)                                                       \
  p_row(UInt64, m_audioTrackID, "@10", ATTRIBUTE, 0)                                                       \
  p_row(UInt8, m_channel, "@11", ATTRIBUTE, 0)                                                             \
  p_row(UInt8, m_numOfChannels, "@12", ATTRIBUTE, 0)                                                       \
  p_row(UInt64, m_numOfSamples, "@13", ATTRIBUTE, 0)                                                       \
  p_row(UInt32, m_samplesPerSec, "@14", ATTRIBUTE, 0)                                                      \
  p_row(UInt32, m_codecSampleRate, "@15", ATTRIBUTE, 0)                                                    \
  p_row(EnumByte<AudioTypeBitsEnum>, m_codecAudioFormat, "@16", ATTRIBUTE, AudioTypeBitsEnum::NONE,        \
        &zor_convertAudioTypeBitsEnum)                                                                     \
  p_row(EnumByte<AudioModelEnum>, m_codecAudioModel, "@17", ATTRIBUTE, AudioModelEnum::NONE,               \
        &zor_convertAudioModelEnum)                                                                        \
  p_row(UInt32, m_timeWindow, "@18", ATTRIBUTE, 0)                                                         \
  p_row(UInt32, m_uncompressedSize, "@20", ATTRIBUTE, 0)                                                   \
  p_row(Boolean, m_keyTrack, "@25", ATTRIBUTE, FALSE)                                                      \
  p_row(Boolean, m_ackRequested, "@30", ATTRIBUTE, FALSE)
  ZOR_RECORD_FIELDS(TrackUpdateAudioRemoteMessageLevel, ZOR_TRACK_UPDATE_AUDIO_FIELDS)
#undef ZOR_TRACK_UPDATE_AUDIO_FIELDS
};

class TrackUpdateAudioRemoteMessage
    : public ObjectLevelT<TrackUpdateAudioRemoteMessage, AudioRemoteMessageT<ITrackUpdateAudioRemoteMessage>,
                          TrackUpdateAudioRemoteMessageLevel> {
 public:
  uint32_t getAudioStreamID() const override { return getLevel().m_audioStreamID; }
  void setAudioStreamID(uint32_t p_audioStreamID) override { getLevel().m_audioStreamID = p_audioStreamID; }
  uint64_t getAudioTrackID() const override { return getLevel().m_audioTrackID; }
  void setAudioTrackID(uint64_t p_audioTrackID) override { getLevel().m_audioTrackID = p_audioTrackID; }
  uint8_t getChannel() const override { return getLevel().m_channel; }
  void setChannel(uint8_t p_channel) override { getLevel().m_channel = p_channel; }
  uint8_t getNumOfChannels() const override { return getLevel().m_numOfChannels; }
  void setNumOfChannels(uint8_t p_numOfChannels) override { getLevel().m_numOfChannels = p_numOfChannels; }
  uint64_t getNumOfSamples() const override { return getLevel().m_numOfSamples; }
  void setNumOfSamples(uint64_t p_numOfSamples) override { getLevel().m_numOfSamples = p_numOfSamples; }
  uint32_t getSamplesPerSec() const override { return getLevel().m_samplesPerSec; }
  void setSamplesPerSec(uint32_t p_samplesPerSec) override { getLevel().m_samplesPerSec = p_samplesPerSec; }
  uint32_t getCodecSampleRate() const override { return getLevel().m_codecSampleRate; }
  void setCodecSampleRate(uint32_t p_codecSampleRate) override { getLevel().m_codecSampleRate = p_codecSampleRate; }
  AudioTypeBitsEnum getCodecAudioFormat() const override { return getLevel().m_codecAudioFormat; }
  void setCodecAudioFormat(AudioTypeBitsEnum p_codecAudioFormat) override {
    getLevel().m_codecAudioFormat = p_codecAudioFormat;
  }
  AudioModelEnum getCodecAudioModel() const override { return getLevel().m_codecAudioModel; }
  void setCodecAudioModel(AudioModelEnum p_codecAudioModel) override { getLevel().m_codecAudioModel = p_codecAudioModel; }
  uint32_t getTimeWindow() const override { return getLevel().m_timeWindow; }
  void setTimeWindow(uint32_t p_timeWindow) override { getLevel().m_timeWindow = p_timeWindow; }
  uint32_t getUncompressedSize() const override { return getLevel().m_uncompressedSize; }
  void setUncompressedSize(uint32_t p_uncompressedSize) override { getLevel().m_uncompressedSize = p_uncompressedSize; }
  bool_t isKeyTrack() const override { return getLevel().m_keyTrack; }
  void setKeyTrack(bool_t p_keyTrack) override { getLevel().m_keyTrack = p_keyTrack; }
  bool_t isAckRequested() const override { return getLevel().m_ackRequested; }
  void setAckRequested(bool_t p_ackRequested) override { getLevel().m_ackRequested = p_ackRequested; }
  TrackUpdateAudioRemoteMessageReserved* getTrackUpdateAudioRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct TrackAckAudioRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(ITrackAckAudioRemoteMessage)
#define ZOR_TRACK_ACK_AUDIO_FIELDS(p_row)              \
  p_row(UInt32, m_audioStreamID, "@1", ATTRIBUTE, 0)   \
  p_row(UInt64, m_audioTrackID, "@10", ATTRIBUTE, 0)
  ZOR_RECORD_FIELDS(TrackAckAudioRemoteMessageLevel, ZOR_TRACK_ACK_AUDIO_FIELDS)
#undef ZOR_TRACK_ACK_AUDIO_FIELDS
};

class TrackAckAudioRemoteMessage
    : public ObjectLevelT<TrackAckAudioRemoteMessage, AudioRemoteMessageT<ITrackAckAudioRemoteMessage>,
                          TrackAckAudioRemoteMessageLevel> {
 public:
  uint32_t getAudioStreamID() const override { return getLevel().m_audioStreamID; }
  void setAudioStreamID(uint32_t p_audioStreamID) override { getLevel().m_audioStreamID = p_audioStreamID; }
  uint64_t getAudioTrackID() const override { return getLevel().m_audioTrackID; }
  void setAudioTrackID(uint64_t p_audioTrackID) override { getLevel().m_audioTrackID = p_audioTrackID; }
  TrackAckAudioRemoteMessageReserved* getTrackAckAudioRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct AudioCodecsAudioRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IAudioCodecsAudioRequestRemoteMessage)
#define ZOR_AUDIO_CODECS_AUDIO_REQUEST_FIELDS(p_row) \
  p_row(CodecArray<AudioCodecRequest>, m_codecs, "codecs", ELEMENT, {})
  ZOR_RECORD_FIELDS(AudioCodecsAudioRequestRemoteMessageLevel, ZOR_AUDIO_CODECS_AUDIO_REQUEST_FIELDS)
#undef ZOR_AUDIO_CODECS_AUDIO_REQUEST_FIELDS
};

class AudioCodecsAudioRequestRemoteMessage
    : public ObjectLevelT<AudioCodecsAudioRequestRemoteMessage,
                          AudioRequestRemoteMessageT<IAudioCodecsAudioRequestRemoteMessage>,
                          AudioCodecsAudioRequestRemoteMessageLevel> {
 public:
  const Array<AudioCodecRequest>& getCodecs() const override { return getLevel().m_codecs; }
  Array<AudioCodecRequest>& getMutableCodecs() override { return getLevel().m_codecs; }
  void setCodecs(const Array<AudioCodecRequest>& p_codecs) override { getLevel().m_codecs = p_codecs; }
  AudioCodecsAudioRequestRemoteMessageReserved* getAudioCodecsAudioRequestRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct AudioCodecsAudioResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IAudioCodecsAudioResponseRemoteMessage)
#define ZOR_AUDIO_CODECS_AUDIO_RESPONSE_FIELDS(p_row) \
  p_row(CodecArray<AudioCodecProposal>, m_codecs, "codecs", ELEMENT, {})
  ZOR_RECORD_FIELDS(AudioCodecsAudioResponseRemoteMessageLevel, ZOR_AUDIO_CODECS_AUDIO_RESPONSE_FIELDS)
#undef ZOR_AUDIO_CODECS_AUDIO_RESPONSE_FIELDS
};

class AudioCodecsAudioResponseRemoteMessage
    : public ObjectLevelT<AudioCodecsAudioResponseRemoteMessage,
                          AudioResponseRemoteMessageT<IAudioCodecsAudioResponseRemoteMessage>,
                          AudioCodecsAudioResponseRemoteMessageLevel> {
 public:
  const Array<AudioCodecProposal>& getCodecs() const override { return getLevel().m_codecs; }
  Array<AudioCodecProposal>& getMutableCodecs() override { return getLevel().m_codecs; }
  void setCodecs(const Array<AudioCodecProposal>& p_codecs) override { getLevel().m_codecs = p_codecs; }
  AudioCodecsAudioResponseRemoteMessageReserved* getAudioCodecsAudioResponseRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct AudioStreamStartAudioRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IAudioStreamStartAudioRequestRemoteMessage)
#define ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_FIELDS(p_row)                                           \
  p_row(UInt32, m_audioStreamID, "audioStreamID", ATTRIBUTE, 0)                                      \
  p_row(String, m_codecName, "codecName", ATTRIBUTE, String())                                       \
  p_row(UInt32, m_sourceIndex, "sourceIndex", ATTRIBUTE, 0)                                          \
  p_row(EnumByte<AudioQualityTypeEnum>, m_qualityType, "qualityType", ATTRIBUTE, AudioQualityTypeEnum::NONE, \
        &zor_convertAudioQualityTypeEnum)
  ZOR_RECORD_FIELDS(AudioStreamStartAudioRequestRemoteMessageLevel, ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_FIELDS)
#undef ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_FIELDS
};

class AudioStreamStartAudioRequestRemoteMessage
    : public ObjectLevelT<AudioStreamStartAudioRequestRemoteMessage,
                          AudioRequestRemoteMessageT<IAudioStreamStartAudioRequestRemoteMessage>,
                          AudioStreamStartAudioRequestRemoteMessageLevel> {
 public:
  uint32_t getAudioStreamID() const override { return getLevel().m_audioStreamID; }
  void setAudioStreamID(uint32_t p_audioStreamID) override { getLevel().m_audioStreamID = p_audioStreamID; }
  const String& getCodecName() const override { return getLevel().m_codecName; }
  void setCodecName(const String& p_codecName) override { getLevel().m_codecName = p_codecName; }
  uint32_t getSourceIndex() const override { return getLevel().m_sourceIndex; }
  void setSourceIndex(uint32_t p_sourceIndex) override { getLevel().m_sourceIndex = p_sourceIndex; }
  AudioQualityTypeEnum getQualityType() const override { return getLevel().m_qualityType; }
  void setQualityType(AudioQualityTypeEnum p_qualityType) override { getLevel().m_qualityType = p_qualityType; }
  AudioStreamStartAudioRequestRemoteMessageReserved* getAudioStreamStartAudioRequestRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

struct AudioStreamEndAudioRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IAudioStreamEndAudioRequestRemoteMessage)
#define ZOR_AUDIO_STREAM_END_AUDIO_REQUEST_FIELDS(p_row) p_row(UInt32, m_audioStreamID, "audioStreamID", ATTRIBUTE, 0)
  ZOR_RECORD_FIELDS(AudioStreamEndAudioRequestRemoteMessageLevel, ZOR_AUDIO_STREAM_END_AUDIO_REQUEST_FIELDS)
#undef ZOR_AUDIO_STREAM_END_AUDIO_REQUEST_FIELDS
};

class AudioStreamEndAudioRequestRemoteMessage
    : public ObjectLevelT<AudioStreamEndAudioRequestRemoteMessage,
                          AudioRequestRemoteMessageT<IAudioStreamEndAudioRequestRemoteMessage>,
                          AudioStreamEndAudioRequestRemoteMessageLevel> {
 public:
  uint32_t getAudioStreamID() const override { return getLevel().m_audioStreamID; }
  void setAudioStreamID(uint32_t p_audioStreamID) override { getLevel().m_audioStreamID = p_audioStreamID; }
  AudioStreamEndAudioRequestRemoteMessageReserved* getAudioStreamEndAudioRequestRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

// The answer to a stream start or end: the stream's identifier and the status, 0 when the viewer
// carried the request out and 1 when it refused it. A response read without "status" says
// refused: only a truncated or forged body lacks it, and it must not open a stream the viewer
// never opened.
#define ZOR_AUDIO_STREAM_RESPONSE_FIELDS(p_row)                 \
  p_row(UInt32, m_audioStreamID, "audioStreamID", ATTRIBUTE, 0) \
  p_row(UInt8, m_status, "status", ATTRIBUTE, 0)

constexpr uint8_t ZOR_AUDIO_STREAM_REFUSED = 1;

bool_t zor_readAudioStreamResponseFields(IDeserializer* p_deserializer, uint32_t& p_audioStreamID, uint8_t& p_status);

struct AudioStreamStartAudioResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IAudioStreamStartAudioResponseRemoteMessage)
  ZOR_RECORD_FIELDS(AudioStreamStartAudioResponseRemoteMessageLevel, ZOR_AUDIO_STREAM_RESPONSE_FIELDS)
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return zor_readAudioStreamResponseFields(p_deserializer, m_audioStreamID, m_status);
  }
};

struct AudioStreamEndAudioResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IAudioStreamEndAudioResponseRemoteMessage)
  ZOR_RECORD_FIELDS(AudioStreamEndAudioResponseRemoteMessageLevel, ZOR_AUDIO_STREAM_RESPONSE_FIELDS)
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return zor_readAudioStreamResponseFields(p_deserializer, m_audioStreamID, m_status);
  }
};

#undef ZOR_AUDIO_STREAM_RESPONSE_FIELDS

class AudioStreamStartAudioResponseRemoteMessage
    : public ObjectLevelT<AudioStreamStartAudioResponseRemoteMessage,
                          AudioResponseRemoteMessageT<IAudioStreamStartAudioResponseRemoteMessage>,
                          AudioStreamStartAudioResponseRemoteMessageLevel> {
 public:
  uint32_t getAudioStreamID() const override { return getLevel().m_audioStreamID; }
  void setAudioStreamID(uint32_t p_audioStreamID) override { getLevel().m_audioStreamID = p_audioStreamID; }
  uint8_t getStatus() const override { return getLevel().m_status; }
  void setStatus(uint8_t p_status) override { getLevel().m_status = p_status; }
  AudioStreamStartAudioResponseRemoteMessageReserved* getAudioStreamStartAudioResponseRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

class AudioStreamEndAudioResponseRemoteMessage
    : public ObjectLevelT<AudioStreamEndAudioResponseRemoteMessage,
                          AudioResponseRemoteMessageT<IAudioStreamEndAudioResponseRemoteMessage>,
                          AudioStreamEndAudioResponseRemoteMessageLevel> {
 public:
  uint32_t getAudioStreamID() const override { return getLevel().m_audioStreamID; }
  void setAudioStreamID(uint32_t p_audioStreamID) override { getLevel().m_audioStreamID = p_audioStreamID; }
  uint8_t getStatus() const override { return getLevel().m_status; }
  void setStatus(uint8_t p_status) override { getLevel().m_status = p_status; }
  AudioStreamEndAudioResponseRemoteMessageReserved* getAudioStreamEndAudioResponseRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

}  // namespace zor

ZOR_DEFINE_EMPTY_REMOTE_LEVEL(LayoutGetAudioRequestRemoteMessage, AudioRequestRemoteMessage)
ZOR_DEFINE_EMPTY_REMOTE_LEVEL(LayoutChangedEventAudioRemoteMessage, AudioRemoteMessage)
