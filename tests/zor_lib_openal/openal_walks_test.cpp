// The OpenAL module's rows walked by the test machine (zor_core/module_walks.h): every class of the
// module, over the fake library, passes the checks of every class, and the walks visit exactly its
// rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "lib_modules/zor_lib_openal/entry_points/openal_entry_points.h"
#include "lib_modules/zor_lib_openal/openal_module.h"
#include "zor_audio/audio_module.h"
#include "zor_common/reflection/class_guids_lib_openal.h"
#include "zor_core/module_walks.h"

namespace openal_walks_test {

zor_core_test::ModuleUnderTest openALUnderTest() {
  return {{[](zor::ApplicationData* p_appData) {
             // The fake library as the libraries directory's "libopenal.so", in a directory of
             // this process's own.
             const std::string directory = testing::TempDir() + "openal_walks_" + std::to_string(getpid());
             std::filesystem::create_directories(directory);
             std::filesystem::remove(directory + "/libopenal.so");
             std::filesystem::create_symlink(ZOR_FAKE_OPENAL, directory + "/libopenal.so");
             p_appData->m_librariesDirectory = zor::String((directory + "/").c_str());
             // A walk run after another in the same process finds the library still loaded.
             if (zor::g_openALLibrary != nullptr) {
               zor::openALDeinitialize();
             }
             return ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, audio);
           }},
          ZOR_TEST_START_MODULE(libOpenAL),
          {},
          {}};
}

}  // namespace openal_walks_test

ZOR_TEST_MODULE_WALKS(OpenAL, ZOR_CLASS_GUID_ROWS_LIB_OPENAL, openal_walks_test::openALUnderTest())
