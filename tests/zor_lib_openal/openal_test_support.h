// Shared by the OpenAL module's tests: an application data whose libraries directory is a
// temporary directory of the test's own holding "libopenal.so" (a link to the fake library or to
// Debian's OpenAL Soft), the fake's control functions, and small sound makers.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "lib_modules/zor_lib_openal/device/openal_audio_device.h"
#include "lib_modules/zor_lib_openal/entry_points/openal_entry_points.h"
#include "lib_modules/zor_lib_openal/openal_module.h"
#include "lib_modules/zor_lib_openal/sound/openal_sound.h"
#include "zor_audio/sound/sound.h"
#include "zor_core/core_test_support.h"
#include "zor_sample/sample_test_support.h"

namespace zor_openal_test {

// The fake's control functions, looked up in the copy the module loaded.
struct FakeOpenAL {
  void (*reset)() = nullptr;
  char* (*takeLog)() = nullptr;
  void (*setDeviceList)(const char*, size_t) = nullptr;
  void (*failOpen)(int) = nullptr;
  void (*failNext)(const char*) = nullptr;
  void (*setEventTypes)(int, int) = nullptr;
  void (*setUnqueueName)(unsigned int) = nullptr;
  void (*playQueued)() = nullptr;
  void (*raiseState)(unsigned int, int) = nullptr;
  int (*queuedCount)(unsigned int) = nullptr;

  // The calls since the last look, one a line.
  std::string log() const {
    char* text = takeLog();
    std::string copy(text);
    free(text);
    return copy;
  }
};

class OpenALTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    char pattern[] = "/tmp/zor_openal_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_directory = pattern;
    m_appData->m_librariesDirectory = zor::String((m_directory + "/").c_str());
  }
  void TearDown() override {
    if (zor::g_openALLibrary != nullptr) {
      zor::openALDeinitialize();
    }
    if (m_fakeHandle != nullptr) {
      dlclose(m_fakeHandle);
    }
    std::filesystem::remove_all(m_directory);
    InstalledApplicationData::TearDown();
  }
  // "libopenal.so" in the libraries directory, a link to p_library.
  void provide(const char* p_library) {
    std::filesystem::create_symlink(p_library, m_directory + "/libopenal.so");
  }
  // The module up over the whole fake, and the fake's controls.
  void startWithFake() {
    provide(ZOR_FAKE_OPENAL);
    ASSERT_TRUE(zor::libOpenALInitialize(m_appData));
    m_fakeHandle = dlopen((m_directory + "/libopenal.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(m_fakeHandle, nullptr);
    bind(m_fake.reset, "fakeal_reset");
    bind(m_fake.takeLog, "fakeal_takeLog");
    bind(m_fake.setDeviceList, "fakeal_setDeviceList");
    bind(m_fake.failOpen, "fakeal_failOpen");
    bind(m_fake.failNext, "fakeal_failNext");
    bind(m_fake.setEventTypes, "fakeal_setEventTypes");
    bind(m_fake.setUnqueueName, "fakeal_setUnqueueName");
    bind(m_fake.playQueued, "fakeal_playQueued");
    bind(m_fake.raiseState, "fakeal_raiseState");
    bind(m_fake.queuedCount, "fakeal_queuedCount");
    m_fake.reset();
  }
  template <typename F>
  void bind(F& p_function, const char* p_name) {
    p_function = reinterpret_cast<F>(dlsym(m_fakeHandle, p_name));
    ASSERT_NE(p_function, nullptr) << p_name;
  }

  std::string m_directory;
  void* m_fakeHandle = nullptr;
  FakeOpenAL m_fake;
};

// A sound of p_model whose channel c holds samples of the value c + 1.
inline zor::Sound* makeSound(zor::AudioModelEnum p_model, zor::AudioOrderEnum p_order, uint32_t p_channels,
                             uint64_t p_samples = 4, zor::AudioFormatEnum p_format = zor::AudioFormatEnum::INT_16_LE) {
  std::vector<uint8_t> frame;
  const uint32_t width = p_format == zor::AudioFormatEnum::FLOAT_32_LE ? 4 : p_format == zor::AudioFormatEnum::UINT_8 ? 1 : 2;
  for (uint32_t c = 0; c < p_channels; ++c) {
    for (uint32_t b = 0; b < width; ++b) {
      frame.push_back(static_cast<uint8_t>(b == 0 ? c + 1 : 0));
    }
  }
  zor::AudioTrack* track = zor_sample_test::makeTrack(p_samples, 48000, p_format, p_model, p_order, frame);
  zor::Sound* sound = new zor::Sound();
  EXPECT_TRUE(sound->importFromAudioTrack(track));
  track->release();
  return sound;
}

}  // namespace zor_openal_test
