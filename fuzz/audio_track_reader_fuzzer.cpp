// Any bytes read as a serialized audio track, as a data file or a peer's document holds one: the
// first byte picks raw or zbf. A track that reads holds exactly the bytes its layout describes,
// in a format, model and order that exist, writes and reads back to the same bytes, its channels
// taken apart in one pass equal the same channels taken one by one, and its channel operations and
// conversion stay within its samples.
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/application/application_data.h"
#include "zor_sample/sample_module.h"
#include "zor_sample/track/audio_track.h"

namespace zor_audio_track_reader_fuzzer {

void checkLayout(zor::IAudioTrack* p_track) {
  uint64_t size = 0;
  ZOR_FUZZ_CHECK(zor_getAudioModelChannelCount(p_track->getModel()) == p_track->getNumOfChannels());
  ZOR_FUZZ_CHECK(zor_getAudioTrackByteSize(p_track->getNumOfSamples(), p_track->getNumOfChannels(),
                                           p_track->getFormat(), size));
  ZOR_FUZZ_CHECK(size == p_track->getSize());
  ZOR_FUZZ_CHECK(size <= zor::ZOR_MAX_AUDIO_TRACK_BYTES);
}

// Every channel of the track's order, in order, taken in one pass and one by one: the same samples
// in the same layout (the one-pass split has vector kernels the single channel does not use).
void checkChannelsTogether(zor::IAudioTrack* p_track) {
  const uint32_t count = p_track->getNumOfChannels();
  if (p_track->getSize() == 0 || count == 0 || count > 8) {
    return;
  }
  zor::AudioChannelTypeEnum types[8];
  for (uint32_t i = 0; i < count; ++i) {
    types[i] = zor::AudioChannelTypeEnum::MONO;
    if (p_track->getModel() != zor::AudioModelEnum::MONO &&
        !zor_getAudioChannelTypeFromIndex(p_track->getOrder(), i, types[i])) {
      return;
    }
  }
  zor::AudioTrack together[8];
  zor::IAudioTrack* destinations[8];
  for (uint32_t i = 0; i < count; ++i) {
    destinations[i] = &together[i];
  }
  const uint32_t taken = zor::zor_getAudioTrackChannels(p_track, types, destinations, count);
  // The one-pass form stops at the first channel that cannot be taken, where one by one fails too.
  for (uint32_t i = 0; i <= taken && i < count; ++i) {
    zor::AudioTrack alone;
    const bool single = p_track->getChannel(&alone, types[i]) != FALSE;
    ZOR_FUZZ_CHECK(single == (i < taken));
    if (!single) {
      break;
    }
    ZOR_FUZZ_CHECK(together[i].getNumOfSamples() == alone.getNumOfSamples());
    ZOR_FUZZ_CHECK(together[i].getFormat() == alone.getFormat());
    ZOR_FUZZ_CHECK(together[i].getSize() == alone.getSize());
    ZOR_FUZZ_CHECK(alone.getSize() == 0 ||
                   memcmp(together[i].getData(), alone.getData(), static_cast<size_t>(alone.getSize())) == 0);
  }
}

void exercise(zor::IAudioTrack* p_track) {
  checkChannelsTogether(p_track);
  p_track->isMute();
  zor::AudioChannelTypeEnum first = zor::AudioChannelTypeEnum::MONO;
  if (p_track->getModel() != zor::AudioModelEnum::MONO) {
    zor_getAudioChannelTypeFromIndex(p_track->getOrder(), 0, first);
  }
  zor::AudioTrack channel;
  if (p_track->getSize() != 0 && p_track->getChannel(&channel, first)) {
    ZOR_FUZZ_CHECK(channel.getNumOfSamples() == p_track->getNumOfSamples());
    ZOR_FUZZ_CHECK(p_track->setChannel(&channel, first));
  }
  // Into the same layout at its own rate and length: a copy, converted and reordered.
  zor::AudioTrack copy;
  copy.init(p_track->getNumOfSamples(), p_track->getSamplesPerSec(), zor::AudioFormatEnum::FLOAT_32_LE,
            p_track->getModel(), p_track->getOrder());
  if (copy.getNumOfSamples() == p_track->getNumOfSamples()) {
    (void)p_track->convert(&copy);
  }
}

}  // namespace zor_audio_track_reader_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_audio_track_reader_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_initialized = [] { return zor::sampleInitialize(zor_getApplicationData()) != FALSE; }();
  ZOR_FUZZ_CHECK(s_initialized);
  if (p_size == 0) {
    return 0;
  }
  const char* format = (p_data[0] & 1) != 0 ? "raw" : "zbf";
  zor::IAudioTrack* track = zor_fuzzLoadObject<zor::IAudioTrack>(p_data + 1, p_size - 1, format);
  if (track == nullptr) {
    return 0;
  }
  checkLayout(track);
  zor_fuzzCheckObjectRoundTrip(track, format);
  exercise(track);
  track->release();
  return 0;
}
