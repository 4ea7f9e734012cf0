#include <gtest/gtest.h>

#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_audio_decoder.h"
#include "zor_common/wrappers/w_audio_decoder_context.h"
#include "zor_common/wrappers/w_audio_encoder.h"
#include "zor_common/wrappers/w_audio_encoder_context.h"
#include "zor_common/wrappers/w_audio_track.h"
#include "zor_common/wrappers/w_ogg_vorbis_format_info.h"
#include "zor_common/wrappers/w_packed_audio_data.h"
#include "zor_sample/sample_module.h"
#include "zor_sample/sample_test_support.h"

namespace zor_audio_wrappers_test {

using zor::AudioFormatEnum;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::String;

class AudioWrappersTest : public zor_sample_test::SampleTest {};

// A track that extends the sample module's through its wrapper and counts the inits that reach it.
class CountingTrack : public zor::WAudioTrack {
 public:
  CountingTrack() { initObjectInterface(); }
  void init(uint64_t p_samples, uint32_t p_rate, AudioFormatEnum p_format, AudioModelEnum p_model,
            AudioOrderEnum p_order) override {
    ++m_inits;
    zor::WAudioTrack::init(p_samples, p_rate, p_format, p_model, p_order);
  }
  int m_inits = 0;
};

TEST_F(AudioWrappersTest, AWrappedTrackForwardsAndSeesTheCallsMadeFromInside) {
  CountingTrack* track = new CountingTrack();
  track->init(441, 44100, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  EXPECT_EQ(track->getSize(), 1764u);
  EXPECT_EQ(track->getClassName(), String("AudioTrack"));
  // changeFormat initialises the track through its top-level object: the wrapper sees it.
  ASSERT_TRUE(track->changeFormat(48000, AudioFormatEnum::NONE, AudioModelEnum::NONE, AudioOrderEnum::NONE));
  EXPECT_EQ(track->m_inits, 2);
  EXPECT_EQ(track->getNumOfSamples(), 480u);
  zor::IObject* copy = track->clone();
  zor::IAudioTrack* cloned = dynamic_cast<zor::IAudioTrack*>(copy);
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->getNumOfSamples(), 480u);
  copy->release();
  track->release();
}

TEST_F(AudioWrappersTest, EveryWrapperMakesItsInnerObjectByClassGUID) {
  zor::WPackedAudioData* packet = new zor::WPackedAudioData();
  packet->initObjectInterface();
  packet->getPackedAudioDataReserved()->setNumOfSamples(7);
  EXPECT_EQ(packet->getNumOfSamples(), 7u);
  packet->release();

  zor::WOggVorbisFormatInfo* info = new zor::WOggVorbisFormatInfo();
  info->initObjectInterface();
  EXPECT_EQ(info->getQuality(), 80u);
  info->release();

  zor::WAudioEncoder* encoder = new zor::WAudioEncoder();
  encoder->initObjectInterface();
  EXPECT_EQ(encoder->getCodecPriority(String(), String()), INT32_MIN);
  encoder->release();
  zor::WAudioEncoderContext* encoderContext = new zor::WAudioEncoderContext();
  encoderContext->initObjectInterface();
  EXPECT_EQ(encoderContext->encode(nullptr), nullptr);
  encoderContext->release();
  zor::WAudioDecoder* decoder = new zor::WAudioDecoder();
  decoder->initObjectInterface();
  EXPECT_FALSE(decoder->deinitialize());
  decoder->release();
  zor::WAudioDecoderContext* decoderContext = new zor::WAudioDecoderContext();
  decoderContext->initObjectInterface();
  EXPECT_EQ(decoderContext->getDecoder(), nullptr);
  decoderContext->release();
}

TEST(AudioWrappersDeathTest, AWrapperWithoutItsInnerClassEndsTheProcess) {
  EXPECT_DEATH(
      {
        zor::ApplicationData* appData = new zor::ApplicationData(TRUE, FALSE);
        appData->m_logStream = stderr;
        appData->m_logFileOpened = TRUE;
        zor_setApplicationData(appData);
        zor::WAudioTrack* track = new zor::WAudioTrack();
        track->initObjectInterface();
      },
      "interfaceAudioTrack != NULL");
}

}  // namespace zor_audio_wrappers_test
