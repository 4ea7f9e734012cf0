/*
 * Starts and stops the OpenAL module over four different libraries and over none, checking the
 * return value, the log, the library pointer and the entry table each time. The fixture points the
 * application data at a temporary directory, and provide() links one library there as
 * "libopenal.so" before libOpenALInitialize loads it. A test may leave the module up, since the
 * fixture's TearDown shuts it down while the library pointer is set.
 */
#include <gtest/gtest.h>

#include <string>

#include "zor_lib_openal/openal_test_support.h"
#include "zor_audio/audio_module.h"
#include "zor_common/runtime/object_factory.h"

namespace zor_openal_module_test {

using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

class OpenALModuleTest : public zor_openal_test::OpenALTest {
 protected:
  // The name argument is optional, so null is passed where just the address matters. An empty
  // table would pass as well; the 162 entries expected in the first test rule that out.
  static bool everyEntryNull() {
    for (size_t i = 0; i < zor::zor_getOpenALEntryCount(); ++i) {
      if (zor::zor_getOpenALEntry(i, nullptr) != nullptr) {
        return false;
      }
    }
    return true;
  }
};

TEST_F(OpenALModuleTest, AWholeLibraryResolvesEveryEntryAndRegistersTheDevice) {
  provide(ZOR_FAKE_OPENAL);
  std::string log = captureStdout([&] { EXPECT_TRUE(zor::libOpenALInitialize(m_appData)); });
  EXPECT_FALSE(contains(log, "optional entries")) << log;
  EXPECT_NE(zor::g_openALLibrary, nullptr);
  EXPECT_EQ(zor::zor_getOpenALEntryCount(), 162u);
  for (size_t i = 0; i < zor::zor_getOpenALEntryCount(); ++i) {
    const char* name = nullptr;
    EXPECT_NE(zor::zor_getOpenALEntry(i, &name), nullptr) << name;
  }
  // The device class can be created by name, which shows that start-up registered it with the
  // object factory.
  zor::IObject* device = zor_createObjectFromName(String("OpenALAudioDevice"));
  ASSERT_NE(device, nullptr);
  EXPECT_NE(dynamic_cast<zor::IAudioDevice*>(device), nullptr);
  device->release();
  // Twice: refused, and the module stays usable.
  log = captureStdout([&] { EXPECT_FALSE(zor::libOpenALInitialize(m_appData)); });
  EXPECT_TRUE(contains(log, "Component module openAL is already initialized")) << log;
  EXPECT_NE(zor::g_openAL.alGenSources, nullptr);
  zor::openALDeinitialize();
  EXPECT_EQ(zor::g_openALLibrary, nullptr);
  EXPECT_TRUE(everyEntryNull());
  // A second shutdown, with the library pointer already null, has to return without harm.
  zor::openALDeinitialize();
}

TEST_F(OpenALModuleTest, AMissingRequiredEntryUnloadsTheLibrary) {
  struct Case {
    const char* library;
    // One core function and one extension function: being an extension does not by itself make an
    // entry optional.
    const char* missing;
  } cases[] = {{ZOR_FAKE_OPENAL_NO_ENABLE, "alEnable"}, {ZOR_FAKE_OPENAL_NO_EVENT_CALLBACK, "alEventCallbackSOFT"}};
  ASSERT_TRUE(zor::audioInitialize(m_appData));
  for (const Case& c : cases) {
    // A directory of its own each: the loader keeps a library it has seen under a path.
    const std::string directory = m_directory + "/" + c.missing;
    std::filesystem::create_directory(directory);
    std::filesystem::create_symlink(c.library, directory + "/libopenal.so");
    // The directory string ends in a slash, because the file name is appended to it directly.
    m_appData->m_librariesDirectory = String((directory + "/").c_str());
    EXPECT_FALSE(zor::libOpenALInitialize(m_appData));
    // The refusal is the last line logged: resolution stops at the first missing entry.
    const std::string last(m_appData->m_logLastLine.getData());
    EXPECT_TRUE(contains(last, std::string("Unable to get function address:") + c.missing + "\n")) << last;
    EXPECT_EQ(zor::g_openALLibrary, nullptr);
    // Entries resolved before the missing one must be null again too, or they would point into an
    // unloaded library.
    EXPECT_TRUE(everyEntryNull()) << c.missing;
  }
}

TEST_F(OpenALModuleTest, NoLibraryInTheLibrariesDirectoryGivesTheTwoLoadMessages) {
  const std::string log = captureStdout([&] { EXPECT_FALSE(zor::libOpenALInitialize(m_appData)); });
  EXPECT_TRUE(contains(log, "with error:" + m_directory + "/libopenal.so: cannot open shared object file")) << log;
  EXPECT_TRUE(contains(log, "Unable to load library:\"" + m_directory + "/libopenal.so\"")) << log;
  EXPECT_EQ(zor::g_openALLibrary, nullptr);
  // Null application data is refused with a message of its own, before there is a directory to
  // load from.
  const std::string none = captureStdout([&] { EXPECT_FALSE(zor::libOpenALInitialize(nullptr)); });
  EXPECT_TRUE(contains(none, "Application data is NULL, cannot initialize component module: libOpenAL")) << none;
}

// Debian's OpenAL Soft lacks four extension entries nothing here calls: it is taken, and the four
// are named once.
TEST_F(OpenALModuleTest, DebiansLibraryIsTakenWithoutItsFourMissingEntries) {
  provide(ZOR_SYSTEM_OPENAL);
  const std::string log = captureStdout([&] { EXPECT_TRUE(zor::libOpenALInitialize(m_appData)); });
  EXPECT_TRUE(contains(log, "INFO")) << log;
  EXPECT_TRUE(contains(log, "OpenAL library without the optional entries:alBufferCallbackSOFT alGetBufferPtrSOFT "
                            "alGetBuffer3PtrSOFT alGetBufferPtrvSOFT\n"))
      << log;
  // An optional entry that is absent can be queried by name, so a caller can test for it before
  // calling through the table.
  EXPECT_FALSE(zor::zor_isOpenALEntryAvailable("alBufferCallbackSOFT"));
  EXPECT_TRUE(zor::zor_isOpenALEntryAvailable("alEventCallbackSOFT"));
}

}  // namespace zor_openal_module_test
