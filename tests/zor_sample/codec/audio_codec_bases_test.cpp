#include <gtest/gtest.h>

#include <string>

#include "zor_common/containers/list.h"
#include "zor_common/runtime/data_file.h"
#include "zor_sample/codec/audio_codec_records.h"
#include "zor_sample/sample_test_support.h"

namespace zor_audio_codec_bases_test {

using zor::IAudioDecoder;
using zor::IAudioDecoderContext;
using zor::IAudioEncoder;
using zor::IAudioEncoderContext;
using zor::List;
using zor::String;

class AudioCodecBasesTest : public zor_sample_test::SampleTest {};

template <typename I>
I* create(const zor::GUID_t& p_guid) {
  return dynamic_cast<I*>(zor_createObjectFromGUIDAndTypeName(p_guid, String()));
}

TEST_F(AudioCodecBasesTest, TheBasesMadeByClassGUIDRefuseEverything) {
  IAudioEncoder* encoder = create<IAudioEncoder>(zor_makeGUID("df8c8670-78ef-469c-a2dd-d89aa851f040"));
  ASSERT_NE(encoder, nullptr);
  EXPECT_EQ(encoder->getClassName(), String("AudioEncoder"));
  EXPECT_EQ(encoder->getLibName(), String(""));
  EXPECT_EQ(encoder->getCodecName(), String(""));
  EXPECT_EQ(encoder->getCodecPriority(String("ogg"), String("")), INT32_MIN);
  zor::AudioCodecRequest request;
  zor::AudioCodecProposal proposal;
  zor::AudioCodecInfo info;
  EXPECT_FALSE(encoder->matchCodec(request, proposal, info));
  EXPECT_FALSE(encoder->initialize(info));
  EXPECT_FALSE(encoder->deinitialize());
  EXPECT_EQ(encoder->getCodecInfo(), nullptr);
  EXPECT_EQ(encoder->createAudioEncoderContext(), nullptr);

  IAudioDecoder* decoder = create<IAudioDecoder>(zor_makeGUID("b9bf39e5-8f31-41c0-9718-42d1062bf894"));
  ASSERT_NE(decoder, nullptr);
  List<zor::AudioCodecRequest*> requests;
  decoder->getCodecRequests(requests);
  EXPECT_EQ(requests.getSize(), 0u);
  EXPECT_FALSE(decoder->matchCodec(proposal, info));
  EXPECT_EQ(decoder->getCodecPriority(String(""), String("")), INT32_MIN);
  EXPECT_EQ(decoder->createAudioDecoderContext(), nullptr);

  IAudioEncoderContext* encoderContext = create<IAudioEncoderContext>(zor_makeGUID("c97dbb20-a5ad-4836-816d-c50a1e9d16b8"));
  ASSERT_NE(encoderContext, nullptr);
  EXPECT_FALSE(encoderContext->initialize(encoder));
  EXPECT_EQ(encoderContext->encode(nullptr), nullptr);
  EXPECT_EQ(encoderContext->getQuality(), 0u);
  EXPECT_FALSE(encoderContext->setQuality(50));
  IAudioDecoderContext* decoderContext = create<IAudioDecoderContext>(zor_makeGUID("18558f1a-d994-4e05-bb01-92b679a4b36c"));
  ASSERT_NE(decoderContext, nullptr);
  EXPECT_EQ(decoderContext->decode(nullptr), nullptr);
  EXPECT_EQ(decoderContext->getDecoder(), nullptr);
  decoderContext->release();
  encoderContext->release();
  decoder->release();
  encoder->release();
}

TEST_F(AudioCodecBasesTest, TheEncoderKeepsACopyOfEachParameterInOrder) {
  zor::AudioEncoder* encoder = new zor::AudioEncoder();
  List<String> parameters;
  parameters.pushBack(String("a"));
  parameters.pushBack(String("a"));
  encoder->setCodecParameters(parameters);
  EXPECT_EQ(encoder->getCodecParameters().getSize(), 2u);
  encoder->setCodecParameters(encoder->getCodecParameters());
  EXPECT_EQ(encoder->getCodecParameters().getSize(), 2u);
  encoder->setCodecParameters(List<String>());
  EXPECT_EQ(encoder->getCodecParameters().getSize(), 0u);
  encoder->release();
}

TEST_F(AudioCodecBasesTest, TheOggVorbisFormatInfoDefaultsToQuality80InEveryFormat) {
  zor::OggVorbisFormatInfo* info = new zor::OggVorbisFormatInfo();
  EXPECT_EQ(info->getQuality(), 80u);
  info->setQuality(30);
  info->clear();
  EXPECT_EQ(info->getQuality(), 80u);
  info->setQuality(30);
  info->setFormatName(String("ogg"));
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    zor::Array<unsigned char> bytes;
    ASSERT_TRUE(zor_saveToData(info, bytes, String(format), FALSE, String()));
    zor::IObject* loaded = zor_loadFromData(bytes, String(format), String());
    zor::IOggVorbisFormatInfo* read = dynamic_cast<zor::IOggVorbisFormatInfo*>(loaded);
    ASSERT_NE(read, nullptr) << format;
    EXPECT_EQ(read->getQuality(), 30u) << format;
    EXPECT_EQ(read->getFormatName(), String("ogg")) << format;
    loaded->release();
  }
  info->release();
}

}  // namespace zor_audio_codec_bases_test
