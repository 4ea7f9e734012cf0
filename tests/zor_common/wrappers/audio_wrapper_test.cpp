// The wrappers of the audio context, device, sound and device sound over the objects bound
// through the audio table: each becomes its inner object's TLI object and runs its level services
// on the companion of its own level; a by-value array reaches the inner device as a copy. The
// audio table's first four entries create the four interfaces. That every operation is forwarded
// is checked for every wrapper at once, from the operation lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/orientation3d.h"
#include "zor_common/math/vector3.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_audio_context.h"
#include "zor_common/wrappers/w_audio_device.h"
#include "zor_common/wrappers/w_device_sound.h"
#include "zor_common/wrappers/w_sound.h"
#include "zor_core/core_test_support.h"
#include "zor_core/forwarding_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/resources/resource.h"

namespace {

using zor::String;
using zor_core_test::ExtendedWrapper;
using zor_core_test::RecordingFake;
using zor_core_test::RecordingReserved;

// All four fakes hand out this one companion, so its address does not tell which level asked for
// it. The name of the recorded getter does, which is why each test passes that name on.
RecordingReserved g_reserved;

// The generated fakes, with the companions whose level services the tests watch. The device's
// playSoundsInSourceQueue notes the size and first entry of the array it was given and then
// overwrites that entry of its copy.
class RecordingAudioContext : public RecordingFake<zor::IAudioContext> {
 public:
  // The comma expression records the call before it answers, so that asking for the companion
  // leaves a trace of its own.
  zor::AudioContextReserved* getAudioContextReserved() const override { return ZOR_RECORD(), &g_reserved; }
};

class RecordingAudioDevice : public RecordingFake<zor::IAudioDevice> {
 public:
  // Reads entry 0 without looking at the size, so callers must pass at least one source. Writing 0
  // there would show in the caller's array if the wrapper had passed on shared storage.
  bool_t playSoundsInSourceQueue(zor::Array<uint32_t> p_sources) override {
    ZOR_RECORD(p_sources.getSize(), p_sources[0]);
    p_sources[0] = 0;
    return TRUE;
  }
  zor::AudioDeviceReserved* getAudioDeviceReserved() const override { return ZOR_RECORD(), &g_reserved; }
};

// The resource level below is the core's own.
// Over the resource level itself: only the sound's own operations are recorded.
class RecordingSound : public RecordingFake<zor::ISound, zor::ResourceT<zor::ISound>, zor::IResource> {
 public:
  zor::SoundReserved* getSoundReserved() const override { return ZOR_RECORD(), &g_reserved; }
};

class RecordingDeviceSound : public RecordingFake<zor::IDeviceSound> {
 public:
  zor::DeviceSoundReserved* getDeviceSoundReserved() const override { return ZOR_RECORD(), &g_reserved; }
};

class AudioWrapperTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    // A failure here is fatal, so the test body does not run without an initialised core.
    ASSERT_TRUE(m_appData->coreInitialize());
    // The four allocators make each wrapper build one of the recording classes above as its inner
    // object. The casts at the start of the tests rely on this.
    zor_setInterfaceAllocator<zor::IAudioContext>(
        m_appData, &zor_core_test::allocateAs<zor::IAudioContext, RecordingAudioContext>);
    zor_setInterfaceAllocator<zor::IAudioDevice>(m_appData,
                                                 &zor_core_test::allocateAs<zor::IAudioDevice, RecordingAudioDevice>);
    zor_setInterfaceAllocator<zor::ISound>(m_appData, &zor_core_test::allocateAs<zor::ISound, RecordingSound>);
    zor_setInterfaceAllocator<zor::IDeviceSound>(m_appData,
                                                 &zor_core_test::allocateAs<zor::IDeviceSound, RecordingDeviceSound>);
  }
};

TEST_F(AudioWrapperTest, TheAudioContextRunsItsLevelServicesOnItsCompanion) {
  auto* wrapper = new ExtendedWrapper<zor::WAudioContext>();
  // The inner object must come from the allocator set in SetUp; with another kind of object the
  // recorded calls would be missing.
  ASSERT_NE(dynamic_cast<RecordingAudioContext*>(wrapper->inner()), nullptr);
  // The inner object must name the wrapper as its outermost object. The cast brings the wrapper to
  // the interface pointer type before the comparison.
  EXPECT_EQ(wrapper->inner()->getTLIObject(), static_cast<zor::IObject*>(wrapper));
  // The wrapper is passed as its own source, together with its own inner object. The sound's test
  // uses a second wrapper for this.
  zor_core_test::expectLevelServices<zor::WAudioContext>(wrapper, wrapper, wrapper->inner(), "getAudioContextReserved");
  wrapper->release();
}

TEST_F(AudioWrapperTest, TheAudioDeviceRunsItsLevelServicesOnItsCompanion) {
  auto* wrapper = new ExtendedWrapper<zor::WAudioDevice>();
  ASSERT_NE(dynamic_cast<RecordingAudioDevice*>(wrapper->inner()), nullptr);
  zor_core_test::expectLevelServices<zor::WAudioDevice>(wrapper, wrapper, wrapper->inner(), "getAudioDeviceReserved");
  wrapper->release();
}

TEST_F(AudioWrapperTest, TheDeviceTakesItsQueueOfSourcesAsACopyOfTheCallersArray) {
  auto* wrapper = new ExtendedWrapper<zor::WAudioDevice>();
  // The call goes through the interface, as it would from code that does not know it holds a
  // wrapper.
  zor::IAudioDevice* device = wrapper;
  zor::Array<uint32_t> sources;
  sources.pushBack(7);
  sources.pushBack(8);
  // Drops what was recorded while the wrapper was being created, so that the exact comparison
  // below covers this one call.
  zor_core_test::getRecordedCalls().clear();
  EXPECT_EQ(device->playSoundsInSourceQueue(sources), TRUE);
  ASSERT_EQ(zor_core_test::getRecordedNames(), std::vector<std::string>{"playSoundsInSourceQueue"});
  // 2 is the number of sources and 7 the first of them, as the inner device saw them before it
  // overwrote its copy.
  EXPECT_EQ(zor_core_test::getRecordedCalls()[0].m_words, (std::vector<uint64_t>{2, 7}));
  ASSERT_EQ(sources.getSize(), 2u);
  // Still 7, although the inner device set its own first entry to 0.
  EXPECT_EQ(sources[0], 7u);
  EXPECT_EQ(sources[1], 8u);
  wrapper->release();
}

TEST_F(AudioWrapperTest, TheSoundReachesTheResourceLevelAndRunsItsLevelServicesOnItsCompanion) {
  auto* wrapper = new ExtendedWrapper<zor::WSound>();
  ASSERT_NE(dynamic_cast<RecordingSound*>(wrapper->inner()), nullptr);
  // The resource level below is the core's own, reached through the same wrapper.
  wrapper->setName(zor::String("bell"));
  // The name is set on the wrapper but read from the inner object, so this shows that the wrapper
  // passed it down.
  EXPECT_EQ(std::string(wrapper->inner()->getName().getData()), "bell");
  // A second sound acts as the source, and its inner object is the one handed to the check. Both
  // wrappers must therefore stay alive until the check is done.
  auto* source = new ExtendedWrapper<zor::WSound>();
  zor_core_test::expectLevelServices<zor::WSound>(wrapper, source, source->inner(), "getSoundReserved");
  source->release();
  wrapper->release();
}

TEST_F(AudioWrapperTest, TheDeviceSoundRunsItsLevelServicesOnItsCompanion) {
  auto* wrapper = new ExtendedWrapper<zor::WDeviceSound>();
  ASSERT_NE(dynamic_cast<RecordingDeviceSound*>(wrapper->inner()), nullptr);
  zor_core_test::expectLevelServices<zor::WDeviceSound>(wrapper, wrapper, wrapper->inner(), "getDeviceSoundReserved");
  wrapper->release();
}

// Entries 0 to 3 of the audio table, filled here by number, make the four interfaces.
TEST_F(AudioWrapperTest, TheFirstFourEntriesOfTheAudioTableCreateTheFourInterfaces) {
  zor_setModuleFunction(m_appData->m_audio, 0, &zor_core_test::allocateAs<zor::IAudioContext, RecordingAudioContext>);
  zor_setModuleFunction(m_appData->m_audio, 1, &zor_core_test::allocateAs<zor::IAudioDevice, RecordingAudioDevice>);
  zor_setModuleFunction(m_appData->m_audio, 2, &zor_core_test::allocateAs<zor::ISound, RecordingSound>);
  zor_setModuleFunction(m_appData->m_audio, 3, &zor_core_test::allocateAs<zor::IDeviceSound, RecordingDeviceSound>);
  // The interface is a template argument of the create and name functions, so a loop cannot choose
  // it at run time. Each row fixes it in small functions without captures, which convert to plain
  // function pointers.
  struct CreationCase {
    const char* m_typeName;
    zor::IObject* (*m_create)();
    bool (*m_isExpectedFake)(zor::IObject*);
    // Returns a reference, so the lambdas have to spell out their return type; by default they
    // would return a copy and not match this pointer.
    const String& (*m_typeNameOf)();
  };
  const CreationCase cases[] = {
      {"AudioContext", [] { return static_cast<zor::IObject*>(zor_createObject<zor::IAudioContext>()); },
       [](zor::IObject* p_o) { return dynamic_cast<RecordingAudioContext*>(p_o) != nullptr; },
       []() -> const String& { return zor_getNameAssociatedToType<zor::IAudioContext>(); }},
      {"AudioDevice", [] { return static_cast<zor::IObject*>(zor_createObject<zor::IAudioDevice>()); },
       [](zor::IObject* p_o) { return dynamic_cast<RecordingAudioDevice*>(p_o) != nullptr; },
       []() -> const String& { return zor_getNameAssociatedToType<zor::IAudioDevice>(); }},
      {"Sound", [] { return static_cast<zor::IObject*>(zor_createObject<zor::ISound>()); },
       [](zor::IObject* p_o) { return dynamic_cast<RecordingSound*>(p_o) != nullptr; },
       []() -> const String& { return zor_getNameAssociatedToType<zor::ISound>(); }},
      {"DeviceSound", [] { return static_cast<zor::IObject*>(zor_createObject<zor::IDeviceSound>()); },
       [](zor::IObject* p_o) { return dynamic_cast<RecordingDeviceSound*>(p_o) != nullptr; },
       []() -> const String& { return zor_getNameAssociatedToType<zor::IDeviceSound>(); }},
  };
  for (const CreationCase& creationCase : cases) {
    SCOPED_TRACE(creationCase.m_typeName);
    zor::IObject* created = creationCase.m_create();
    EXPECT_TRUE(creationCase.m_isExpectedFake(created));
    created->release();
    EXPECT_EQ(std::string(creationCase.m_typeNameOf().getData()), creationCase.m_typeName);
    // Two calls must give the same String object, not merely equal text.
    EXPECT_EQ(&creationCase.m_typeNameOf(), &creationCase.m_typeNameOf());
  }
  // Uninstalling the application data destroys it.
  zor_setApplicationData(nullptr);
  // The pointer would otherwise refer to application data that no longer exists.
  m_appData = nullptr;
  for (const CreationCase& creationCase : cases) {
    SCOPED_TRACE(creationCase.m_typeName);
    // The same creators run again, now without application data: each must return null and log its
    // own type name, so the names have to remain available. For the third row the line ends in
    // name Sound. Return NULL.
    const std::string output = zor_core_test::captureStdout([&] { EXPECT_EQ(creationCase.m_create(), nullptr); });
    EXPECT_TRUE(zor_core_test::contains(output, std::string("Application data is NULL, cannot create object from name ") +
                                                    creationCase.m_typeName + ". Return NULL"))
        << output;
  }
}

// A wrapper whose table entry makes nothing, and a copy from no source, end the process.
TEST_F(AudioWrapperTest, AMissingInnerObjectOrCopySourceEndsTheProcess) {
  // The application data is a parameter because a lambda that converts to a function pointer
  // cannot capture the fixture's member.
  struct DeathCase {
    void (*m_run)(zor::ApplicationData*);
    const char* m_assertion;
  };
  // The first four rows replace the allocator by one that makes nothing, so the wrapper's
  // construction fails its check. The last row keeps the working allocator: there the wrapper is
  // built, and the null source is what ends the process.
  const DeathCase cases[] = {
      {[](zor::ApplicationData* p_a) {
         zor_setInterfaceAllocator<zor::IAudioContext>(p_a, &zor_core_test::allocateNothing<zor::IAudioContext>);
         new ExtendedWrapper<zor::WAudioContext>();
       },
       "interfaceAudioContext != NULL"},
      {[](zor::ApplicationData* p_a) {
         zor_setInterfaceAllocator<zor::IAudioDevice>(p_a, &zor_core_test::allocateNothing<zor::IAudioDevice>);
         new ExtendedWrapper<zor::WAudioDevice>();
       },
       "interfaceAudioDevice != NULL"},
      {[](zor::ApplicationData* p_a) {
         zor_setInterfaceAllocator<zor::ISound>(p_a, &zor_core_test::allocateNothing<zor::ISound>);
         new ExtendedWrapper<zor::WSound>();
       },
       "interfaceSound != NULL"},
      {[](zor::ApplicationData* p_a) {
         zor_setInterfaceAllocator<zor::IDeviceSound>(p_a, &zor_core_test::allocateNothing<zor::IDeviceSound>);
         new ExtendedWrapper<zor::WDeviceSound>();
       },
       "interfaceDeviceSound != NULL"},
      {[](zor::ApplicationData*) { (new ExtendedWrapper<zor::WSound>())->copy_Backwards(nullptr); }, "p_src != NULL"},
  };
  for (const DeathCase& deathCase : cases) {
    SCOPED_TRACE(deathCase.m_assertion);
    // Each case runs in a child process, so a replaced allocator does not carry over to the next
    // row. The log is sent to standard error because that is the stream a death test matches
    // against.
    EXPECT_EXIT(
        {
          m_appData->m_logStream = stderr;
          deathCase.m_run(m_appData);
        },
        testing::KilledBySignal(SIGABRT), std::string("assert\\(") + deathCase.m_assertion + "\\)");
  }
}

}  // namespace
