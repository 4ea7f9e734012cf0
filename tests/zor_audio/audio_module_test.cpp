/*
 * Starts the audio module on the application data that the base fixture installs and checks what
 * the start leaves there: object factories, sound file formats, the deinitialise function and the
 * initialised modules beneath. The fixture adds nothing of its own, so each test calls
 * audioInitialize itself and may first change the application data to provoke a failure. Refusals
 * are judged by the return value together with the text captured from standard output. The last
 * test takes a null device from the factory and pins the answers of its operations.
 */
#include <gtest/gtest.h>

#include <string>

#include "zor_audio/audio_test_support.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/audio/i_audio_context.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/runtime/object_factory.h"

namespace zor_audio_module_test {

using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

class AudioModuleTest : public zor_core_test::InstalledApplicationData {};

// Each class is reached in three ways: by its interface type, by its name and by its GUID. A
// factory sitting in a neighbour's slot shows up as a wrong name, for instance "DeviceSound" where
// index 2 expects "Sound".
TEST_F(AudioModuleTest, RegistersItsFourClassesInSlotOrderAndTheSoundFormats) {
  ASSERT_TRUE(zor::audioInitialize(m_appData));
  // The order has to match that of names below, because the loop pairs the two arrays by index.
  zor::IObject* created[] = {zor_createObject<zor::IAudioContext>(), zor_createObject<zor::IAudioDevice>(),
                             zor_createObject<zor::ISound>(), zor_createObject<zor::IDeviceSound>()};
  const char* names[] = {"AudioContext", "AudioDevice", "Sound", "DeviceSound"};
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(created[i], nullptr) << names[i];
    EXPECT_EQ(created[i]->getClassName(), String(names[i]));
    zor::IObject* byName = zor_createObjectFromName(String(names[i]));
    ASSERT_NE(byName, nullptr) << names[i];
    // The GUID comes from the object just made, so getting the same class name back ties GUID and
    // name to one class.
    zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(created[i]->getClassGUID(), String());
    ASSERT_NE(byGUID, nullptr) << names[i];
    EXPECT_EQ(byGUID->getClassName(), String(names[i]));
    // Every turn makes two further objects beside created[i]; each of the three is released once.
    byGUID->release();
    byName->release();
    created[i]->release();
  }
  for (const char* extension : {"rsn", "zsn"}) {
    auto found = m_appData->m_serializerFileFormats.findConst(String(extension));
    ASSERT_TRUE(found != m_appData->m_serializerFileFormats.endConst()) << extension;
    // The stored value is compared as text, not as a pointer: "rsn" must lead to "raw" and "zsn"
    // to "zbf".
    EXPECT_EQ(std::string(found->m_second.getData()), std::string(extension) == "rsn" ? "raw" : "zbf");
  }
  // The front entry must be the audio module's own, ahead of whatever the modules beneath it
  // registered.
  EXPECT_EQ(*m_appData->m_deinitializeFunctions.beginConst(), &zor::audioDeinitialize);
  // The modules beneath it, the project step included, are up.
  EXPECT_TRUE(m_appData->sampleInitialize());
  EXPECT_TRUE(m_appData->projectInitialize());
  EXPECT_TRUE(m_appData->systemInitialize());
}

TEST_F(AudioModuleTest, RefusesAMissingApplicationData) {
  const std::string log = captureStdout([&] { EXPECT_FALSE(zor::audioInitialize(nullptr)); });
  EXPECT_TRUE(contains(log, "Application data is NULL, cannot initialize component module: audio")) << log;
}

TEST_F(AudioModuleTest, AFailingDependencyIsNamed) {
  // Replaced before the start, so that audioInitialize meets a system step that answers FALSE. It
  // then has to fail itself and name that dependency.
  m_appData->m_systemInitializeFunction = [](zor::ApplicationData*) -> zor::bool_t { return FALSE; };
  const std::string log = captureStdout([&] { EXPECT_FALSE(zor::audioInitialize(m_appData)); });
  EXPECT_TRUE(contains(log, "Unable to initialize component module dependency: system")) << log;
}

// What the null device answers, whatever it is asked.
TEST_F(AudioModuleTest, TheNullDeviceAnswersFailureOrANeutralValue) {
  ASSERT_TRUE(zor::audioInitialize(m_appData));
  zor::IAudioDevice* device = zor_createObject<zor::IAudioDevice>();
  ASSERT_NE(device, nullptr);
  const zor::Vector3<float> v(1.0f, 2.0f, 3.0f);
  // The calls run in the order written while the array is filled, so the index in a failure
  // message counts entries from 0: operation 3 is deleteDeviceSound(nullptr). For
  // getSoundSourceLoop the FALSE is a neutral value, not a refusal.
  const zor::bool_t refusals[] = {
      device->initialize(nullptr, zor::AudioDeviceSettings(2)),
      device->deinitialize(),
      device->updateDeviceSoundFromSystemResource(nullptr, nullptr),
      device->deleteDeviceSound(nullptr),
      device->setMasterVolume(1.0f),
      device->setListenerPosition(v),
      device->setListenerVelocity(v),
      device->setListenerOrientation(zor::Orientation3D<float>()),
      device->updateListener(),
      device->pushBackSoundInSourceQueue(1, nullptr, zor::AudioChannelTypeEnum::MONO, nullptr, nullptr),
      device->playSoundsInSourceQueue(zor::Array<uint32_t>()),
      device->deleteSoundSource(1),
      device->playSoundSource(1),
      device->stopSoundSource(1),
      device->pauseSoundSource(1),
      device->rewindSoundSource(1),
      device->seekSoundSource(1, 5),
      device->setSoundSourceVolume(1, 1.0f),
      device->setSoundSourcePitch(1, 1.0f),
      device->getSoundSourceLoop(1),
      device->setSoundSourceLoop(1, TRUE),
      device->setSoundSourcePosition(1, v),
      device->setSoundSourceVelocity(1, v),
      device->setSoundSourceDirection(1, v),
      device->setSoundSourceInnerRadius(1, 1.0f),
      device->setSoundSourceOuterRadius(1, 1.0f),
      device->setSoundSourceInnerConeAngle(1, 1.0f),
      device->setSoundSourceOuterConeAngle(1, 1.0f),
      device->setSoundSourceRolloffFactor(1, 1.0f),
      device->setSoundSourceMinGain(1, 1.0f),
      device->setSoundSourceMaxGain(1, 1.0f),
      device->setDistanceModel(zor::DistanceModelEnum::NONE),
  };
  for (size_t i = 0; i < sizeof(refusals) / sizeof(refusals[0]); ++i) {
    EXPECT_FALSE(refusals[i]) << "operation " << i;
  }
  // The master volume was set to 1.0f above and must still read 0, which shows that a refused
  // setter leaves nothing behind.
  const float zeros[] = {device->getMasterVolume(),          device->getSoundSourceVolume(0),
                         device->getSoundSourcePitch(0),     device->getSoundSourceInnerRadius(0),
                         device->getSoundSourceOuterRadius(0), device->getSoundSourceInnerConeAngle(0),
                         device->getSoundSourceOuterConeAngle(0), device->getSoundSourceRolloffFactor(0),
                         device->getSoundSourceMinGain(0),   device->getSoundSourceMaxGain(0)};
  for (float value : zeros) {
    EXPECT_EQ(value, 0.0f);
  }
  EXPECT_EQ(device->createDeviceSoundFromSystemResource(nullptr), nullptr);
  // Zero stands for "no source made", as source ids start at 1.
  EXPECT_EQ(device->createSoundSourceForDeviceSpeaker(nullptr, 1, 1, 0, FALSE, zor::AudioChannelTypeEnum::MONO,
                                                      zor::AudioChannelTypeEnum::MONO, nullptr, nullptr, 1),
            0u);
  EXPECT_EQ(device->createSoundSourceForListener(nullptr, 1, 1, 0, FALSE, zor::AudioChannelTypeEnum::MONO, v, v, v, 1,
                                                 1, 1, 1, 1, 1, 1, nullptr, nullptr, 1),
            0u);
  // These getters cannot report a failure, so each has a fixed answer. The distance model stays
  // INVERSE_DISTANCE although NONE was passed to the setter above.
  EXPECT_EQ(device->getSoundSourceState(1), zor::SoundSourceStateEnum::INITIAL);
  EXPECT_EQ(device->getSoundSourceCursor(1), 0u);
  EXPECT_EQ(device->getSoundSourceSoundChannel(1), zor::AudioChannelTypeEnum::NONE);
  EXPECT_EQ(device->getSoundSourceSpeakerChannel(1), zor::AudioChannelTypeEnum::NONE);
  EXPECT_EQ(device->getDistanceModel(), zor::DistanceModelEnum::INVERSE_DISTANCE);
  for (uint32_t id : {0u, 7u}) {
    EXPECT_EQ(device->getSoundSourcePosition(id), zor::Vector3<float>());
    EXPECT_EQ(device->getSoundSourceVelocity(id), zor::Vector3<float>());
    EXPECT_EQ(device->getSoundSourceDirection(id), zor::Vector3<float>());
  }
  zor::HashMap<uint32_t, uint32_t> attributes;
  // One entry goes in so that the empty map afterwards proves that clearSourceMap did its work.
  attributes.pushBack(1, 2, nullptr);
  device->clearSourceMap(attributes);
  EXPECT_TRUE(attributes.isEmpty());
  // The listener values are shared by every null device.
  zor::IAudioDevice* other = zor_createObject<zor::IAudioDevice>();
  // The write comes after the other device was made, so a value merely copied at construction
  // would not pass the next check.
  device->getMutableListenerPosition() = v;
  EXPECT_EQ(other->getMutableListenerPosition(), v);
  // Compares addresses, since two separate default orientations could be equal in value.
  EXPECT_EQ(&other->getListenerOrientation(), &device->getListenerOrientation());
  other->release();
  device->release();
}

}  // namespace zor_audio_module_test
