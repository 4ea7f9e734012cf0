// The Ogg Vorbis audio codec, negotiated under the name "ogg": the decoder and encoder keep the
// agreed parameters and make the contexts, whose packets are each a whole Ogg Vorbis stream (the
// "ogg" track files), packed once more with LZ4 or zip when that was agreed. Tracks decode as
// 16-bit samples at the stream's own rate. Other modules see the four classes through the audio
// codec interfaces.
#pragma once

#include <cstdint>

#include "zor_common/audio/i_audio_decoder.h"
#include "zor_common/audio/i_audio_decoder_context.h"
#include "zor_common/audio/i_audio_encoder.h"
#include "zor_common/audio/i_audio_encoder_context.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_lib_oggvorbis.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_audio_decoder.h"
#include "zor_common/wrappers/w_audio_decoder_context.h"
#include "zor_common/wrappers/w_audio_encoder.h"
#include "zor_common/wrappers/w_audio_encoder_context.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_sample/codec/audio_codec_records.h"

namespace zor {

// The request the decoder makes and the proposal the encoder answers with.
AudioCodecRequest zor_makeOggVorbisCodecRequest();
AudioCodecProposal zor_makeOggVorbisCodecProposal();

// The longest packet a decoder context takes: a tracker sends 350 ms at a time.
constexpr uint32_t ZOR_OGG_VORBIS_MAX_PACKET_SECONDS = 10;
// The most bytes a packet's payload may stand for before its extra packing.
constexpr uint32_t ZOR_OGG_VORBIS_MAX_PACKET_BYTES = 16u * 1024 * 1024;

struct OggVorbisAudioDecoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OggVorbisAudioDecoder", ZOR_OGG_VORBIS_AUDIO_DECODER_CLASS_GUID)
  AudioCodecInfo m_codecInfo;
};

class OggVorbisAudioDecoder : public WrapperLevelT<OggVorbisAudioDecoder, WAudioDecoder, OggVorbisAudioDecoderLevel> {
 public:
  const String& getLibName() const override;
  const String& getCodecName() const override { return getLevel().m_codecInfo.m_codecName; }
  int32_t getCodecPriority(const String&, const String&) const override { return 0; }
  void getCodecRequests(List<AudioCodecRequest*>& p_requests) override;
  bool_t matchCodec(const AudioCodecProposal& p_proposal, AudioCodecInfo& p_info) override;
  bool_t initialize(const AudioCodecInfo& p_info) override;
  bool_t deinitialize() override { return TRUE; }
  const AudioCodecInfo* getCodecInfo() override { return &getLevel().m_codecInfo; }
  IAudioDecoderContext* createAudioDecoderContext() override;
};

struct OggVorbisAudioDecoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OggVorbisAudioDecoderContext", ZOR_OGG_VORBIS_AUDIO_DECODER_CONTEXT_CLASS_GUID)
  OggVorbisAudioDecoderContextLevel() = default;
  OggVorbisAudioDecoderContextLevel(const OggVorbisAudioDecoderContextLevel&) = delete;
  OggVorbisAudioDecoderContextLevel& operator=(const OggVorbisAudioDecoderContextLevel&) = delete;
  ~OggVorbisAudioDecoderContextLevel();
  void setDecoder(IAudioDecoder* p_decoder);
  IAudioDecoder* m_decoder = nullptr;
};

class OggVorbisAudioDecoderContext
    : public WrapperLevelT<OggVorbisAudioDecoderContext, WAudioDecoderContext, OggVorbisAudioDecoderContextLevel> {
 public:
  bool_t initialize(IAudioDecoder* p_decoder) override {
    getLevel().setDecoder(p_decoder);
    return TRUE;
  }
  bool_t deinitialize() override {
    getLevel().setDecoder(nullptr);
    return TRUE;
  }
  IAudioTrack* decode(IPackedAudioData* p_packedAudio) override;
  IAudioDecoder* getDecoder() override { return getLevel().m_decoder; }
};

struct OggVorbisAudioEncoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OggVorbisAudioEncoder", ZOR_OGG_VORBIS_AUDIO_ENCODER_CLASS_GUID)
  AudioCodecInfo m_codecInfo;
};

class OggVorbisAudioEncoder : public WrapperLevelT<OggVorbisAudioEncoder, WAudioEncoder, OggVorbisAudioEncoderLevel> {
 public:
  const String& getLibName() const override;
  const String& getCodecName() const override { return getLevel().m_codecInfo.m_codecName; }
  int32_t getCodecPriority(const String&, const String&) const override { return 0; }
  bool_t matchCodec(const AudioCodecRequest& p_request, AudioCodecProposal& p_proposal,
                    AudioCodecInfo& p_info) override;
  bool_t initialize(const AudioCodecInfo& p_info) override;
  bool_t deinitialize() override { return TRUE; }
  const AudioCodecInfo* getCodecInfo() override { return &getLevel().m_codecInfo; }
  IAudioEncoderContext* createAudioEncoderContext() override;
};

struct OggVorbisAudioEncoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OggVorbisAudioEncoderContext", ZOR_OGG_VORBIS_AUDIO_ENCODER_CONTEXT_CLASS_GUID)
  OggVorbisAudioEncoderContextLevel() = default;
  OggVorbisAudioEncoderContextLevel(const OggVorbisAudioEncoderContextLevel&) = delete;
  OggVorbisAudioEncoderContextLevel& operator=(const OggVorbisAudioEncoderContextLevel&) = delete;
  ~OggVorbisAudioEncoderContextLevel();
  void setEncoder(IAudioEncoder* p_encoder);
  uint8_t m_quality = 60;
  IAudioEncoder* m_encoder = nullptr;
};

class OggVorbisAudioEncoderContext
    : public WrapperLevelT<OggVorbisAudioEncoderContext, WAudioEncoderContext, OggVorbisAudioEncoderContextLevel> {
 public:
  bool_t initialize(IAudioEncoder* p_encoder) override {
    getLevel().setEncoder(p_encoder);
    return TRUE;
  }
  bool_t deinitialize() override {
    getLevel().setEncoder(nullptr);
    return TRUE;
  }
  IPackedAudioData* encode(IAudioTrack* p_track) override;
  IAudioEncoder* getEncoder() override { return getLevel().m_encoder; }
  uint8_t getQuality() override { return getLevel().m_quality; }
  // Above 100 is 100: the Vorbis quality is quality / 100, at most 1.
  bool_t setQuality(uint8_t p_quality) override {
    getLevel().m_quality = p_quality > 100 ? 100 : p_quality;
    return TRUE;
  }
};

}  // namespace zor
