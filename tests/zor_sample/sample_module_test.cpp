/*
 * Checks what the sample module's initialization leaves in the application data: classes that can
 * be made by name and by GUID, the serializer for each track file extension, and the function that
 * shuts the module down. It also checks that initialization fails with a logged reason when the
 * application data is null or carries an incompatible framework version.
 */
#include <gtest/gtest.h>

#include <string>

#include "zor_common/application/version.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_sample/sample_module.h"
#include "zor_sample/track/audio_track.h"

namespace zor_sample_module_test {

using zor::String;

class SampleModuleTest : public zor_core_test::InstalledApplicationData {};

TEST_F(SampleModuleTest, RegistersItsClassesAndTrackFormats) {
  ASSERT_TRUE(zor::sampleInitialize(m_appData));
  const char* names[] = {"OggVorbisFormatInfo", "AudioTrack",   "PackedAudioData",    "AudioDecoder",
                         "AudioDecoderContext", "AudioEncoder", "AudioEncoderContext"};
  for (const char* name : names) {
    zor::IObject* object = zor_createObjectFromName(String(name));
    ASSERT_NE(object, nullptr) << name;
    EXPECT_EQ(object->getClassName(), String(name));
    // Uses the GUID reported by the first object, so name and GUID must lead to the same class.
    // This makes a second object, which needs its own release.
    zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(object->getClassGUID(), String());
    ASSERT_NE(byGUID, nullptr) << name;
    EXPECT_EQ(byGUID->getClassName(), String(name));
    byGUID->release();
    object->release();
  }
  for (const char* extension : {"rtk", "ztk"}) {
    auto found = m_appData->m_serializerFileFormats.findConst(String(extension));
    ASSERT_TRUE(found != m_appData->m_serializerFileFormats.endConst()) << extension;
    // The map gives the serializer's name for an extension: "rtk" is stored as raw and "ztk" as
    // zbf. Wrapping it in a string compares the characters instead of the pointers.
    EXPECT_EQ(std::string(found->m_second.getData()), std::string(extension) == "rtk" ? "raw" : "zbf");
  }
  EXPECT_EQ(*m_appData->m_deinitializeFunctions.beginConst(), &zor::sampleDeinitialize);
}

TEST_F(SampleModuleTest, RefusesAMissingApplicationDataAndAnotherFrameworkVersion) {
  std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(zor::sampleInitialize(nullptr)); });
  EXPECT_NE(log.find("Application data is NULL, cannot initialize component module: sample"), std::string::npos) << log;
  // Replaces the installed version with 1.6.0, which must then appear in that form in the log.
  m_appData->m_frameworkVersion = zor_encodeVersion64(1, 6, 0);
  log = zor_core_test::captureStdout([&] { EXPECT_FALSE(zor::sampleInitialize(m_appData)); });
  EXPECT_NE(log.find("Application framework version:1.6.0 is incompatible with module framework version:"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Cannot initialize component module: sample"), std::string::npos) << log;
}

}  // namespace zor_sample_module_test
