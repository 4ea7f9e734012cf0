// Shared by the sample module's tests: an installed application data with the core module up and
// the sample classes registered by name and class GUID, and small track makers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_core/core_test_support.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_sample/codec/audio_codec_bases.h"
#include "zor_sample/format_info/ogg_vorbis_format_info.h"
#include "zor_sample/packed/packed_audio_data.h"
#include "zor_sample/track/audio_track.h"

namespace zor_sample_test {

class SampleTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_addObjectAllocator<zor::OggVorbisFormatInfo>();
    zor_addObjectAllocator<zor::AudioTrack>();
    zor_addObjectAllocator<zor::PackedAudioData>();
    zor_addObjectAllocator<zor::AudioDecoder>();
    zor_addObjectAllocator<zor::AudioDecoderContext>();
    zor_addObjectAllocator<zor::AudioEncoder>();
    zor_addObjectAllocator<zor::AudioEncoderContext>();
  }
};

// A new track of p_samples frames whose bytes are p_bytes (repeated or cut to the track's size).
inline zor::AudioTrack* makeTrack(uint64_t p_samples, uint32_t p_rate, zor::AudioFormatEnum p_format,
                                  zor::AudioModelEnum p_model, zor::AudioOrderEnum p_order,
                                  const std::vector<uint8_t>& p_bytes = {}) {
  zor::AudioTrack* track = new zor::AudioTrack();
  track->init(p_samples, p_rate, p_format, p_model, p_order);
  for (uint64_t i = 0; i < track->getSize(); ++i) {
    track->getData()[i] = p_bytes.empty() ? static_cast<uint8_t>(i * 7 + 1) : p_bytes[i % p_bytes.size()];
  }
  return track;
}

template <typename T>
std::vector<uint8_t> bytesOf(const std::vector<T>& p_values) {
  std::vector<uint8_t> bytes(p_values.size() * sizeof(T));
  if (!bytes.empty()) {
    memcpy(bytes.data(), p_values.data(), bytes.size());
  }
  return bytes;
}

inline std::vector<uint8_t> dataOf(zor::IAudioTrack* p_track) {
  return std::vector<uint8_t>(p_track->getData(), p_track->getData() + p_track->getSize());
}

}  // namespace zor_sample_test
