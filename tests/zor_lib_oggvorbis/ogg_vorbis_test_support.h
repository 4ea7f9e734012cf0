// Shared by the Ogg Vorbis module's tests: an installed application data with the module up,
// and tone tracks.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "zor_core/core_test_support.h"
#include "lib_modules/zor_lib_oggvorbis/ogg_vorbis_module.h"
#include "zor_sample/track/audio_track.h"

namespace zor_ogg_vorbis_test {

class OggVorbisTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::libOggVorbisInitialize(m_appData));
  }
};

// p_frames of a 440 Hz tone at half scale in every channel, 16-bit.
inline zor::AudioTrack* makeTone(uint64_t p_frames, uint32_t p_rate, zor::AudioModelEnum p_model,
                                 zor::AudioOrderEnum p_order) {
  zor::AudioTrack* track = new zor::AudioTrack();
  track->init(p_frames, p_rate, zor::AudioFormatEnum::INT_16_LE, p_model, p_order);
  int16_t* samples = reinterpret_cast<int16_t*>(track->getData());
  const uint32_t channels = track->getNumOfChannels();
  for (uint64_t i = 0; i < p_frames; ++i) {
    const int16_t value = static_cast<int16_t>(std::lround(16000 * std::sin(2 * M_PI * 440.0 * i / p_rate)));
    for (uint32_t c = 0; c < channels; ++c) {
      samples[i * channels + c] = value;
    }
  }
  return track;
}

}  // namespace zor_ogg_vorbis_test
