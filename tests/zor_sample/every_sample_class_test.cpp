// Every class the sample module registers, and the core classes beside them, passes the checks
// every class must pass.
#include <gtest/gtest.h>

#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_ogg_vorbis_format_info.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_core/core_test_support.h"
#include "zor_core/every_class_checks.h"
#include "zor_sample/sample_module.h"

namespace every_sample_class_test {

class EverySampleClass : public zor_core_test::InstalledApplicationData {};

// Both modules are initialized before the registered classes are collected, the core module first,
// so that the list passed to the checks includes the sample classes.
TEST_F(EverySampleClass, IsMadeByNameAndGUIDClonesCopiesAndRoundTripsThroughEveryFormat) {
  ASSERT_TRUE(m_appData->coreInitialize());
  ASSERT_TRUE(zor::sampleInitialize(m_appData));
  // Each filler is keyed by class name and puts recognizable contents into an object of that
  // class, so that a value lost in a clone, a copy or a round trip can be noticed.
  const zor_core_test::ClassFillers fillers = {
      {"OggVorbisFormatInfo",
       [](zor::IObject* p_object) {
         zor::IOggVorbisFormatInfo* info = dynamic_cast<zor::IOggVorbisFormatInfo*>(p_object);
         info->setQuality(33);
         info->setFormatName(zor::String("ogg"));
       }},
      {"AudioTrack",
       [](zor::IObject* p_object) {
         zor::IAudioTrack* track = dynamic_cast<zor::IAudioTrack*>(p_object);
         // Must come before the loop, because it gives the track its size: 3 samples of 2 channels
         // with 2 bytes each make 12 bytes, which then hold 1 to 12.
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
         // The mutable accessor hands out the packet's own array, so this changes the packet in
         // place.
         packet->getMutablePackedData()->pushBack(7);
         packet->setKeyTrack(TRUE);
       }},
  };
  zor_core_test::checkEveryClass(zor_core_test::registeredClasses(m_appData), {"DeferredFileObject", "CompressedObject"},
                                 fillers);
}

}  // namespace every_sample_class_test
