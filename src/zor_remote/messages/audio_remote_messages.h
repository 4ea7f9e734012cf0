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
  p_row(UInt8, m_numOfChannels, "numOfChannels", ATTRIBUTE, 0, GET_SET(getNumOfChannels, setNumOfChannels))                        \
  p_row(UInt32, m_samplesPerSec, "samplesPerSec", ATTRIBUTE, 0, GET_SET(getSamplesPerSec, setSamplesPerSec))                       \
  p_row(EnumByte<AudioTypeBitsEnum>, m_format, "format", ATTRIBUTE, AudioTypeBitsEnum::NONE, GET_SET(getFormat, setFormat), \
        &zor_convertAudioTypeBitsEnum)                                                                        \
  p_row(EnumByte<AudioModelEnum>, m_model, "model", ATTRIBUTE, AudioModelEnum::NONE, GET_SET(getModel, setModel),          \
        &zor_convertAudioModelEnum)                                                                           \
  p_row(EnumByte<AudioOrderEnum>, m_order, "order", ATTRIBUTE, AudioOrderEnum::NONE, GET_SET(getOrder, setOrder),          \
        &zor_convertAudioOrderEnum)
  ZOR_RECORD_FIELDS(LayoutGetAudioResponseRemoteMessageLevel, ZOR_LAYOUT_GET_AUDIO_RESPONSE_FIELDS)
#undef ZOR_LAYOUT_GET_AUDIO_RESPONSE_FIELDS
};

class LayoutGetAudioResponseRemoteMessage
    : public ObjectLevelT<LayoutGetAudioResponseRemoteMessage,
                          AudioResponseRemoteMessageT<ILayoutGetAudioResponseRemoteMessage>,
                          LayoutGetAudioResponseRemoteMessageLevel> {
 public:
  LayoutGetAudioResponseRemoteMessageReserved* getLayoutGetAudioResponseRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

// Sent for every track, so its class name and keys are the compact ones.
struct TrackUpdateAudioRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(ITrackUpdateAudioRemoteMessage)
#define ZOR_TRACK_UPDATE_AUDIO_FIELDS(p_row)                                                                           \
  p_row(UInt32, m_audioStreamID, "@1", ATTRIBUTE, 0, GET_SET(getAudioStreamID, setAudioStreamID))                                           \
  p_row(UInt64, m_audioTrackID, "@10", ATTRIBUTE, 0, GET_SET(getAudioTrackID, setAudioTrackID))                                            \
  p_row(UInt8, m_channel, "@11", ATTRIBUTE, 0, GET_SET(getChannel, setChannel))                                                       \
  p_row(UInt8, m_numOfChannels, "@12", ATTRIBUTE, 0, GET_SET(getNumOfChannels, setNumOfChannels))                                           \
  p_row(UInt64, m_numOfSamples, "@13", ATTRIBUTE, 0, GET_SET(getNumOfSamples, setNumOfSamples))                                            \
  p_row(UInt32, m_samplesPerSec, "@14", ATTRIBUTE, 0, GET_SET(getSamplesPerSec, setSamplesPerSec))                                          \
  p_row(UInt32, m_codecSampleRate, "@15", ATTRIBUTE, 0, GET_SET(getCodecSampleRate, setCodecSampleRate))                                      \
  p_row(EnumByte<AudioTypeBitsEnum>, m_codecAudioFormat, "@16", ATTRIBUTE, AudioTypeBitsEnum::NONE,                    \
        GET(getCodecAudioFormat),                                                                                         \
        &zor_convertAudioTypeBitsEnum)                                                                                 \
  p_row(EnumByte<AudioModelEnum>, m_codecAudioModel, "@17", ATTRIBUTE, AudioModelEnum::NONE, GET_SET(getCodecAudioModel, setCodecAudioModel), \
        &zor_convertAudioModelEnum)                                                                                    \
  p_row(UInt32, m_timeWindow, "@18", ATTRIBUTE, 0, GET_SET(getTimeWindow, setTimeWindow))                                                \
  p_row(UInt32, m_uncompressedSize, "@20", ATTRIBUTE, 0, GET_SET(getUncompressedSize, setUncompressedSize))                                    \
  p_row(Boolean, m_keyTrack, "@25", ATTRIBUTE, FALSE, GET_SET(isKeyTrack, setKeyTrack))                                                \
  p_row(Boolean, m_ackRequested, "@30", ATTRIBUTE, FALSE, GET_SET(isAckRequested, setAckRequested))
  ZOR_RECORD_FIELDS(TrackUpdateAudioRemoteMessageLevel, ZOR_TRACK_UPDATE_AUDIO_FIELDS)
#undef ZOR_TRACK_UPDATE_AUDIO_FIELDS
};

class TrackUpdateAudioRemoteMessage
    : public ObjectLevelT<TrackUpdateAudioRemoteMessage, AudioRemoteMessageT<ITrackUpdateAudioRemoteMessage>,
                          TrackUpdateAudioRemoteMessageLevel> {
 public:
  void setCodecAudioFormat(AudioTypeBitsEnum p_codecAudioFormat) override {
    getLevel().m_codecAudioFormat = p_codecAudioFormat;
  }
  TrackUpdateAudioRemoteMessageReserved* getTrackUpdateAudioRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct TrackAckAudioRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(ITrackAckAudioRemoteMessage)
#define ZOR_TRACK_ACK_AUDIO_FIELDS(p_row)                                    \
  p_row(UInt32, m_audioStreamID, "@1", ATTRIBUTE, 0, GET_SET(getAudioStreamID, setAudioStreamID)) \
  p_row(UInt64, m_audioTrackID, "@10", ATTRIBUTE, 0, GET_SET(getAudioTrackID, setAudioTrackID))
  ZOR_RECORD_FIELDS(TrackAckAudioRemoteMessageLevel, ZOR_TRACK_ACK_AUDIO_FIELDS)
#undef ZOR_TRACK_ACK_AUDIO_FIELDS
};

class TrackAckAudioRemoteMessage
    : public ObjectLevelT<TrackAckAudioRemoteMessage, AudioRemoteMessageT<ITrackAckAudioRemoteMessage>,
                          TrackAckAudioRemoteMessageLevel> {
 public:
  TrackAckAudioRemoteMessageReserved* getTrackAckAudioRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct AudioCodecsAudioRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IAudioCodecsAudioRequestRemoteMessage)
#define ZOR_AUDIO_CODECS_AUDIO_REQUEST_FIELDS(p_row)                                     \
  p_row(CodecArray<AudioCodecRequest>, m_codecs, "codecs", ELEMENT, {}, GET_SET(getCodecs, setCodecs))
  ZOR_RECORD_FIELDS(AudioCodecsAudioRequestRemoteMessageLevel, ZOR_AUDIO_CODECS_AUDIO_REQUEST_FIELDS)
#undef ZOR_AUDIO_CODECS_AUDIO_REQUEST_FIELDS
};

class AudioCodecsAudioRequestRemoteMessage
    : public ObjectLevelT<AudioCodecsAudioRequestRemoteMessage,
                          AudioRequestRemoteMessageT<IAudioCodecsAudioRequestRemoteMessage>,
                          AudioCodecsAudioRequestRemoteMessageLevel> {
 public:
  Array<AudioCodecRequest>& getMutableCodecs() override { return getLevel().m_codecs; }
  AudioCodecsAudioRequestRemoteMessageReserved* getAudioCodecsAudioRequestRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct AudioCodecsAudioResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IAudioCodecsAudioResponseRemoteMessage)
#define ZOR_AUDIO_CODECS_AUDIO_RESPONSE_FIELDS(p_row)                                     \
  p_row(CodecArray<AudioCodecProposal>, m_codecs, "codecs", ELEMENT, {}, GET_SET(getCodecs, setCodecs))
  ZOR_RECORD_FIELDS(AudioCodecsAudioResponseRemoteMessageLevel, ZOR_AUDIO_CODECS_AUDIO_RESPONSE_FIELDS)
#undef ZOR_AUDIO_CODECS_AUDIO_RESPONSE_FIELDS
};

class AudioCodecsAudioResponseRemoteMessage
    : public ObjectLevelT<AudioCodecsAudioResponseRemoteMessage,
                          AudioResponseRemoteMessageT<IAudioCodecsAudioResponseRemoteMessage>,
                          AudioCodecsAudioResponseRemoteMessageLevel> {
 public:
  Array<AudioCodecProposal>& getMutableCodecs() override { return getLevel().m_codecs; }
  AudioCodecsAudioResponseRemoteMessageReserved* getAudioCodecsAudioResponseRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct AudioStreamStartAudioRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IAudioStreamStartAudioRequestRemoteMessage)
#define ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_FIELDS(p_row)                                                   \
  p_row(UInt32, m_audioStreamID, "audioStreamID", ATTRIBUTE, 0, GET_SET(getAudioStreamID, setAudioStreamID))                      \
  p_row(String, m_codecName, "codecName", ATTRIBUTE, String(), GET_SET(getCodecName, setCodecName))                           \
  p_row(UInt32, m_sourceIndex, "sourceIndex", ATTRIBUTE, 0, GET_SET(getSourceIndex, setSourceIndex))                            \
  p_row(EnumByte<AudioQualityTypeEnum>, m_qualityType, "qualityType", ATTRIBUTE, AudioQualityTypeEnum::NONE, \
        GET_SET(getQualityType, setQualityType),                                                                                \
        &zor_convertAudioQualityTypeEnum)
  ZOR_RECORD_FIELDS(AudioStreamStartAudioRequestRemoteMessageLevel, ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_FIELDS)
#undef ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_FIELDS
};

class AudioStreamStartAudioRequestRemoteMessage
    : public ObjectLevelT<AudioStreamStartAudioRequestRemoteMessage,
                          AudioRequestRemoteMessageT<IAudioStreamStartAudioRequestRemoteMessage>,
                          AudioStreamStartAudioRequestRemoteMessageLevel> {
 public:
  AudioStreamStartAudioRequestRemoteMessageReserved* getAudioStreamStartAudioRequestRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

struct AudioStreamEndAudioRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IAudioStreamEndAudioRequestRemoteMessage)
#define ZOR_AUDIO_STREAM_END_AUDIO_REQUEST_FIELDS(p_row) \
  p_row(UInt32, m_audioStreamID, "audioStreamID", ATTRIBUTE, 0, GET_SET(getAudioStreamID, setAudioStreamID))
  ZOR_RECORD_FIELDS(AudioStreamEndAudioRequestRemoteMessageLevel, ZOR_AUDIO_STREAM_END_AUDIO_REQUEST_FIELDS)
#undef ZOR_AUDIO_STREAM_END_AUDIO_REQUEST_FIELDS
};

class AudioStreamEndAudioRequestRemoteMessage
    : public ObjectLevelT<AudioStreamEndAudioRequestRemoteMessage,
                          AudioRequestRemoteMessageT<IAudioStreamEndAudioRequestRemoteMessage>,
                          AudioStreamEndAudioRequestRemoteMessageLevel> {
 public:
  AudioStreamEndAudioRequestRemoteMessageReserved* getAudioStreamEndAudioRequestRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

// The answer to a stream start or end: the stream's identifier and the status, 0 when the viewer
// carried the request out and 1 when it refused it. A response read without "status" says
// refused: only a truncated or forged body lacks it, and it must not open a stream the viewer
// never opened.
#define ZOR_AUDIO_STREAM_RESPONSE_FIELDS(p_row)                                         \
  p_row(UInt32, m_audioStreamID, "audioStreamID", ATTRIBUTE, 0, GET_SET(getAudioStreamID, setAudioStreamID)) \
  p_row(UInt8, m_status, "status", ATTRIBUTE, 0, GET_SET(getStatus, setStatus))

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
  AudioStreamEndAudioResponseRemoteMessageReserved* getAudioStreamEndAudioResponseRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

}  // namespace zor

ZOR_DEFINE_EMPTY_REMOTE_LEVEL(LayoutGetAudioRequestRemoteMessage, AudioRequestRemoteMessage)
ZOR_DEFINE_EMPTY_REMOTE_LEVEL(LayoutChangedEventAudioRemoteMessage, AudioRemoteMessage)
