// The sample module's rows walked by the test machine (zor_core/module_walks.h): every sample
// wrapper forwards every operation of its chain, every sample class passes the checks of every
// class, and the walks visit exactly the sample rows.
#include <gtest/gtest.h>

#include <cstdint>

#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_ogg_vorbis_format_info.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_core/module_walks.h"
#include "zor_sample/sample_module.h"

namespace sample_walks_test {

zor_core_test::ModuleUnderTest sampleUnderTest() {
  return {{ZOR_TEST_START_MODULE(core)},
          ZOR_TEST_START_MODULE(sample),
          {{"OggVorbisFormatInfo",
            [](zor::IObject* p_object) {
              zor::IOggVorbisFormatInfo* info = dynamic_cast<zor::IOggVorbisFormatInfo*>(p_object);
              info->setQuality(33);
              info->setFormatName(zor::String("ogg"));
            }},
           {"AudioTrack",
            [](zor::IObject* p_object) {
              zor::IAudioTrack* track = dynamic_cast<zor::IAudioTrack*>(p_object);
              track->init(3, 22050, zor::AudioFormatEnum::INT_16_BE, zor::AudioModelEnum::STEREO,
                          zor::AudioOrderEnum::STEREO_R_L);
              for (uint64_t i = 0; i < track->getSize(); ++i) {
                track->getData()[i] = static_cast<uint8_t>(i + 1);
              }
            }},
           {"PackedAudioData",
            [](zor::IObject* p_object) {
              zor::PackedAudioDataReserved* packet =
                  dynamic_cast<zor::IPackedAudioData*>(p_object)->getPackedAudioDataReserved();
              packet->setNumOfChannels(2);
              packet->setNumOfSamples(16800);
              packet->setCodecAudioFormat(zor::AudioTypeBitsEnum::FLOAT_32);
              packet->getMutablePackedData()->pushBack(7);
              packet->setKeyTrack(TRUE);
            }}},
          {}};
}

}  // namespace sample_walks_test

ZOR_TEST_MODULE_WALKS(Sample, ZOR_CLASS_GUID_ROWS_SAMPLE, sample_walks_test::sampleUnderTest())
