// The audio module's rows walked by the test machine (zor_core/module_walks.h): every audio wrapper
// forwards every operation of its chain, every audio class passes the checks of every class, and
// the walks visit exactly the audio rows.
#include <gtest/gtest.h>

#include "zor_audio/audio_module.h"
#include "zor_common/reflection/class_guids_audio.h"
#include "zor_core/module_walks.h"
#include "zor_sample/sample_module.h"
#include "zor_system/system_module.h"

namespace audio_walks_test {

zor_core_test::ModuleUnderTest audioUnderTest() {
  return {{ZOR_TEST_START_MODULE(sample), ZOR_TEST_START_MODULE(system)}, ZOR_TEST_START_MODULE(audio), {}, {}};
}

}  // namespace audio_walks_test

ZOR_TEST_MODULE_WALKS(Audio, ZOR_CLASS_GUID_ROWS_AUDIO, audio_walks_test::audioUnderTest())
