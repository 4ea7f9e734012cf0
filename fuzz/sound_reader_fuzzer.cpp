// Any bytes read as a sound document, as an "rsn" or "zsn" file holds one: the first byte picks raw
// or zbf. A sound that reads holds, for its model, present mono tracks of its rate, format and
// length in every channel array it has, writes and reads back to the same bytes, and exports to an
// interleaved track of exactly its samples when it holds its channels.
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "zor_audio/audio_module.h"
#include "zor_audio/sound/sound.h"
#include "zor_common/application/application_data.h"
#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_sound.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_sample/track/audio_track.h"

namespace zor_sound_reader_fuzzer {

void checkArray(const zor::ISound* p_sound, const zor::IArrayOfObjects* p_array, uint32_t p_needed) {
  if (p_array == nullptr) {
    return;
  }
  ZOR_FUZZ_CHECK(p_array->getSize() >= p_needed);
  for (uint32_t i = 0; i < p_array->getSize(); ++i) {
    const zor::IAudioTrack* track =
        dynamic_cast<const zor::IAudioTrack*>(const_cast<zor::IArrayOfObjects*>(p_array)->get(i));
    ZOR_FUZZ_CHECK(track != nullptr);
    ZOR_FUZZ_CHECK(track->getNumOfChannels() == 1);
    ZOR_FUZZ_CHECK(track->getNumOfSamples() == p_sound->getNumOfSamples());
    ZOR_FUZZ_CHECK(track->getSamplesPerSec() == p_sound->getSamplesPerSec());
    ZOR_FUZZ_CHECK(track->getFormat() == p_sound->getFormat());
  }
}

void checkSound(zor::ISound* p_sound) {
  uint32_t regular = 0;
  uint32_t subwoofer = 0;
  ZOR_FUZZ_CHECK(zor::zor_getSoundModelChannelNeeds(p_sound->getModel(), regular, subwoofer));
  ZOR_FUZZ_CHECK(zor::zor_getSoundModelChannelCount(p_sound->getModel()) == p_sound->getNumOfChannels());
  const bool holdsChannels = p_sound->getRegularChannels() != nullptr || p_sound->getSubwooferChannels() != nullptr ||
                             p_sound->getOverheadChannels() != nullptr;
  if (holdsChannels) {
    ZOR_FUZZ_CHECK(p_sound->getRegularChannels() != nullptr);
    checkArray(p_sound, p_sound->getRegularChannels(), regular);
    ZOR_FUZZ_CHECK(subwoofer == 0 || p_sound->getSubwooferChannels() != nullptr);
    checkArray(p_sound, p_sound->getSubwooferChannels(), subwoofer);
    checkArray(p_sound, p_sound->getOverheadChannels(), 0);
    zor::AudioTrack track;
    ZOR_FUZZ_CHECK(p_sound->exportToAudioTrack(&track));
    uint64_t size = 0;
    ZOR_FUZZ_CHECK(zor_getAudioTrackByteSize(p_sound->getNumOfSamples(), p_sound->getNumOfChannels(),
                                             p_sound->getFormat(), size));
    ZOR_FUZZ_CHECK(track.getSize() == size);
  }
}

}  // namespace zor_sound_reader_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_sound_reader_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_initialized = [] { return zor::audioInitialize(zor_getApplicationData()) != FALSE; }();
  ZOR_FUZZ_CHECK(s_initialized);
  if (p_size == 0) {
    return 0;
  }
  const char* format = (p_data[0] & 1) != 0 ? "raw" : "zbf";
  zor::ISound* sound = zor_fuzzLoadObject<zor::ISound>(p_data + 1, p_size - 1, format);
  if (sound == nullptr) {
    return 0;
  }
  checkSound(sound);
  zor_fuzzCheckObjectRoundTrip(sound, format);
  sound->release();
  return 0;
}
