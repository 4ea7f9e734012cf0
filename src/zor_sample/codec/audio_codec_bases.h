// The neutral audio codec bases: an encoder, a decoder and their contexts that name no codec,
// request and propose nothing, match nothing, refuse to be initialised and make nothing. A codec
// derives from their wrappers and overrides what it supports; what it leaves to the base gets the
// answers below, so a base never wins a codec choice. The encoder keeps the parameter strings it
// is handed. Other modules see them as IAudioDecoder, IAudioDecoderContext, IAudioEncoder and
// IAudioEncoderContext.
#pragma once

#include <cstdint>

#include "zor_common/audio/i_audio_decoder.h"
#include "zor_common/audio/i_audio_decoder_context.h"
#include "zor_common/audio/i_audio_encoder.h"
#include "zor_common/audio/i_audio_encoder_context.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

// The empty text the bases answer for names.
const String& zor_getEmptyAudioCodecText();

struct AudioDecoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AudioDecoder", ZOR_AUDIO_DECODER_CLASS_GUID)
};

class AudioDecoder : public ObjectLevelT<AudioDecoder, ObjectT<IAudioDecoder>, AudioDecoderLevel> {
 public:
  const String& getLibName() const override { return zor_getEmptyAudioCodecText(); }
  const String& getCodecName() const override { return zor_getEmptyAudioCodecText(); }
  int32_t getCodecPriority(const String&, const String&) const override { return INT32_MIN; }
  void getCodecRequests(List<AudioCodecRequest*>&) override {}
  bool_t matchCodec(const AudioCodecProposal&, AudioCodecInfo&) override { return FALSE; }
  bool_t initialize(const AudioCodecInfo&) override { return FALSE; }
  bool_t deinitialize() override { return FALSE; }
  const AudioCodecInfo* getCodecInfo() override { return nullptr; }
  IAudioDecoderContext* createAudioDecoderContext() override { return nullptr; }
  AudioDecoderReserved* getAudioDecoderReserved() const override { return getLevelReserved(); }
};

struct AudioDecoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AudioDecoderContext", ZOR_AUDIO_DECODER_CONTEXT_CLASS_GUID)
};

class AudioDecoderContext
    : public ObjectLevelT<AudioDecoderContext, ObjectT<IAudioDecoderContext>, AudioDecoderContextLevel> {
 public:
  bool_t initialize(IAudioDecoder*) override { return FALSE; }
  bool_t deinitialize() override { return FALSE; }
  IAudioTrack* decode(IPackedAudioData*) override { return nullptr; }
  IAudioDecoder* getDecoder() override { return nullptr; }
  AudioDecoderContextReserved* getAudioDecoderContextReserved() const override { return getLevelReserved(); }
};

struct AudioEncoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AudioEncoder", ZOR_AUDIO_ENCODER_CLASS_GUID)

  AudioEncoderLevel() = default;
  AudioEncoderLevel(const AudioEncoderLevel&) = delete;
  AudioEncoderLevel& operator=(const AudioEncoderLevel&) = delete;

  void release_This() { m_codecParameters.clear(); }
  void copy_This(const AudioEncoderLevel& p_src);

  List<String> m_codecParameters;
};

class AudioEncoder : public ObjectLevelT<AudioEncoder, ObjectT<IAudioEncoder>, AudioEncoderLevel> {
 public:
  const String& getLibName() const override { return zor_getEmptyAudioCodecText(); }
  const String& getCodecName() const override { return zor_getEmptyAudioCodecText(); }
  int32_t getCodecPriority(const String&, const String&) const override { return INT32_MIN; }
  bool_t matchCodec(const AudioCodecRequest&, AudioCodecProposal&, AudioCodecInfo&) override { return FALSE; }
  const List<String>& getCodecParameters() const override { return getLevel().m_codecParameters; }
  List<String>& getMutableCodecParameters() override { return getLevel().m_codecParameters; }
  void setCodecParameters(const List<String>& p_parameters) override;
  bool_t initialize(const AudioCodecInfo&) override { return FALSE; }
  bool_t deinitialize() override { return FALSE; }
  const AudioCodecInfo* getCodecInfo() override { return nullptr; }
  IAudioEncoderContext* createAudioEncoderContext() override { return nullptr; }
  AudioEncoderReserved* getAudioEncoderReserved() const override { return getLevelReserved(); }
};

struct AudioEncoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AudioEncoderContext", ZOR_AUDIO_ENCODER_CONTEXT_CLASS_GUID)
};

class AudioEncoderContext
    : public ObjectLevelT<AudioEncoderContext, ObjectT<IAudioEncoderContext>, AudioEncoderContextLevel> {
 public:
  bool_t initialize(IAudioEncoder*) override { return FALSE; }
  bool_t deinitialize() override { return FALSE; }
  IPackedAudioData* encode(IAudioTrack*) override { return nullptr; }
  IAudioEncoder* getEncoder() override { return nullptr; }
  uint8_t getQuality() override { return 0; }
  bool_t setQuality(uint8_t) override { return FALSE; }
  AudioEncoderContextReserved* getAudioEncoderContextReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
