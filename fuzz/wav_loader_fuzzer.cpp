// Any bytes as a WAV file: the loader reads files only, so each input is written to a file of
// its own first. A file always gives a track (a default one when it is refused), and the track
// holds exactly the bytes its layout describes, never more than the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"
#include "zor_sample/sample_module.h"
#include "zor_sample/track/audio_track.h"
#include "zor_sample/wav/wav_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  static const bool s_initialized = [] { return zor::sampleInitialize(zor_getApplicationData()) != FALSE; }();
  ZOR_FUZZ_CHECK(s_initialized);
  static const std::string s_path = "/tmp/zor_wav_loader_fuzzer_" + std::to_string(getpid()) + ".wav";
  FILE* file = fopen(s_path.c_str(), "wb");
  ZOR_FUZZ_CHECK(file != nullptr);
  ZOR_FUZZ_CHECK(fwrite(p_data, 1, p_size, file) == p_size);
  fclose(file);
  zor::IObject* object = zor::wavLoadAudioTrackFromFile(zor::VariableTypeEnum::ZOR_VARIABLE_NONE,
                                                        zor::String(s_path.c_str()), zor::String("wav"), nullptr);
  std::remove(s_path.c_str());
  ZOR_FUZZ_CHECK(object != nullptr);
  zor::IAudioTrack* track = dynamic_cast<zor::IAudioTrack*>(object);
  ZOR_FUZZ_CHECK(track != nullptr);
  uint64_t size = 0;
  ZOR_FUZZ_CHECK(zor_getAudioTrackByteSize(track->getNumOfSamples(), track->getNumOfChannels(), track->getFormat(), size));
  ZOR_FUZZ_CHECK(size == track->getSize());
  ZOR_FUZZ_CHECK(size <= p_size);
  track->isMute();
  object->release();
  return 0;
}
