// Each codec plug-in loaded into a test host: the constants its entry points answer, the version
// check against the host's framework, and its four classes as the host creates them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "plugin_host_support.h"
#include "zor_common/application/version.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"

namespace {

using zor::IObject;
using zor::String;
using zor_core_test::captureStdout;

// The PLUGINS table drives the tests here: gtest runs each of them once per row, and the row's
// path and stem tell the base fixture which library to copy and load. The fixture starts the host
// but leaves the plug-in uninitialised, so a test can read the constants from the bare library, or
// choose the host's version before it calls initializePlugin. The GUID and name pairs declared
// here are then looked up through the host's object factory, which knows them once the plug-in has
// accepted the host.
struct PluginClass {
  const char* name;
  zor::GUID_t guid;
};

// The texts must match the library byte for byte. The path and stem go to the base fixture, and
// messageName is the spelling the plug-in uses in its log lines, which differs from name in case.
// The version test takes classes[0] as its probe.
struct PluginConstants {
  const char* path;
  const char* stem;
  const char* name;
  const char* longName;
  const char* guid;
  const char* description;
  const char* messageName;
  PluginClass classes[4];
};

const PluginConstants PLUGINS[] = {
    {ZOR_TURBOJPEG_PLUGIN_PATH,
     "zor_turbojpeg",
     "TurboJpeg",
     "TurboJpeg Plugin Module v1.5.0 (Orvantis Framework)",
     "60c5562f-5434-45a1-a686-c9e00a534885",
     "Plugin Module which makes use of turbojpeg library for decoding and encoding frames",
     "turbojpeg",
     {{"TurboJpegFrameDecoder", zor_makeGUID("e67b6b5f-fc3d-4d39-a701-3e25b9475e69")},
      {"TurboJpegFrameDecoderContext", zor_makeGUID("825f5318-9f11-46a5-90cf-f7c95eb8ce54")},
      {"TurboJpegFrameEncoder", zor_makeGUID("c25dcab8-6c9b-45e5-95fe-2b1ad75b1ed2")},
      {"TurboJpegFrameEncoderContext", zor_makeGUID("af702ba3-6f72-4613-bb7c-b93f4f853800")}}},
    {ZOR_FFMPEG_PLUGIN_PATH,
     "zor_ffmpeg",
     "FFmpeg",
     "FFmpeg Plugin Module v1.5.0 (Orvantis Framework)",
     "aee7f2a9-1016-4390-8600-25cc9bd9cd34",
     "Plugin Module which makes use of ffmpeg library for decoding and encoding videos",
     "ffmpeg",
     {{"FFmpegFrameDecoder", zor_makeGUID("999bc88e-a780-4b21-a85c-eef13c553370")},
      {"FFmpegFrameDecoderContext", zor_makeGUID("7b5db4cd-2b4d-424f-89f1-16944cdaba08")},
      {"FFmpegFrameEncoder", zor_makeGUID("34a75fed-1d36-4ea9-9756-43bb88c2ba21")},
      {"FFmpegFrameEncoderContext", zor_makeGUID("84529d24-3e2d-41c1-bbd7-cf0c705c87f2")}}},
};

class PluginEntryPoints : public zor_plugins_test::PluginHostTest, public testing::WithParamInterface<PluginConstants> {
 protected:
  // gtest sets the parameter before it constructs the fixture, so GetParam() can already be used
  // in the initialiser list.
  PluginEntryPoints() : PluginHostTest(GetParam().path, GetParam().stem) {}
};

TEST_P(PluginEntryPoints, AnswerThePlugInsConstants) {
  const PluginConstants& plugin = GetParam();
  const struct {
    const char* entryPoint;
    const char* text;
  } texts[] = {
      {"zor_plugin_getName", plugin.name},
      {"zor_plugin_getLongName", plugin.longName},
      {"zor_plugin_getGUID", plugin.guid},
      {"zor_plugin_getDescription", plugin.description},
      {"zor_plugin_getNamespace", "ZOR"},
      {"zor_plugin_getDependenciesComponentModules", "common, core, picture"},
      {"zor_plugin_getDependenciesPluginModules", ""},
  };
  for (const auto& expected : texts) {
    auto getter = entry<const char* (*)()>(expected.entryPoint);
    // A missing symbol stops the test here with its name, before the null pointer would be called.
    ASSERT_NE(getter, nullptr) << expected.entryPoint;
    EXPECT_STREQ(getter(), expected.text) << expected.entryPoint;
  }
  // 0x10000050000 is (1 << 40) + (5 << 16): the 1 and the 5 of version 1.5.0, with a patch of
  // zero.
  EXPECT_EQ(entry<uint64_t (*)()>("zor_plugin_getVersion")(), 0x10000050000u);
  int ignored = 7;
  EXPECT_EQ(entry<uint8_t (*)(const char*, int*)>("zor_plugin_isExtensionSupported")("enum_public_objects", &ignored),
            0);
  EXPECT_EQ(entry<void* (*)(const char*)>("zor_plugin_getProcAddress")("enumPublicObjects"), nullptr);
}

// The host's framework version decides: the major and minor parts must match the plug-in's 1.5,
// and a refusal registers nothing.
TEST_P(PluginEntryPoints, InitializeAcceptsOnlyAHostOfTheSameMinorVersion) {
  const PluginConstants& plugin = GetParam();
  const struct {
    unsigned major, minor, patch;
    uint8_t result;
  } cases[] = {
      {1, 5, 9, 1},
      {1, 4, 0, 0},
      {2, 5, 0, 0},
  };
  for (const auto& c : cases) {
    // Each case needs a library copy that has adopted no host and application data of its own, so
    // the fixture is taken down and set up again inside the test.
    TearDown();
    SetUp();
    // This must come after SetUp, which makes new application data, and before initializePlugin,
    // which compares the version.
    m_appData->m_frameworkVersion = zor_encodeVersion64(c.major, c.minor, c.patch);
    // 9 is neither answer, so a result that was left unassigned cannot pass for a 0 or a 1.
    uint8_t result = 9;
    const std::string log = captureStdout([&] { result = initializePlugin(m_appData); });
    EXPECT_EQ(result, c.result) << c.major << "." << c.minor << "." << c.patch << "\n" << log;
    if (c.result == 0) {
      const std::string line = "Application framework version:" + std::to_string(c.major) + "." +
                               std::to_string(c.minor) + "." + std::to_string(c.patch) +
                               " is incompatible with module framework version:1.5.0. Cannot initialize plugin "
                               "module: " +
                               plugin.messageName;
      EXPECT_TRUE(zor_core_test::contains(log, line)) << log;
    }
    // The factory shows whether the classes were registered: 1.5.9 must give a decoder, while
    // 1.4.0 and 2.5.0 must give null.
    IObject* decoder = zor_createObjectFromName(String(plugin.classes[0].name));
    EXPECT_EQ(decoder != nullptr, c.result == 1);
    if (decoder != nullptr) {
      decoder->release();
    }
  }
  // The instance of the last case is reused here; it refused 2.5.0 and so has no host yet.
  const std::string log = captureStdout([&] { EXPECT_EQ(initializePlugin(nullptr), 0); });
  EXPECT_TRUE(zor_core_test::contains(
      log, std::string("Application data is NULL, cannot initialize plugin module: ") + plugin.messageName))
      << log;
}

TEST_P(PluginEntryPoints, TheFourClassesAreMadeByNameAndByGUID) {
  ASSERT_EQ(initializePlugin(m_appData), 1);
  for (const PluginClass& c : GetParam().classes) {
    // The two lookups are checked crosswise: the object made by name must report the table's name,
    // and the one made by GUID the table's GUID. A class registered under another's key would fail
    // one of them.
    IObject* byName = zor_createObjectFromName(String(c.name));
    IObject* byGUID = zor_createObjectFromGUIDAndTypeName(c.guid, String());
    ASSERT_NE(byName, nullptr) << c.name;
    ASSERT_NE(byGUID, nullptr) << c.name;
    EXPECT_STREQ(byName->getClassName().getData(), c.name);
    EXPECT_TRUE(byGUID->getClassGUID() == c.guid) << c.name;
    byName->release();
    byGUID->release();
  }
}

INSTANTIATE_TEST_SUITE_P(CodecPlugIns, PluginEntryPoints, testing::ValuesIn(PLUGINS),
                         [](const testing::TestParamInfo<PluginConstants>& p_info) {
                           // The row's name becomes the test's suffix, as in
                           // CodecPlugIns/PluginEntryPoints.TheFourClassesAreMadeByNameAndByGUID/FFmpeg.
                           // gtest wants suffixes that are unique and made of letters, digits and
                           // underscores, which a new row's name must respect.
                           return std::string(p_info.param.name);
                         });

}  // namespace
