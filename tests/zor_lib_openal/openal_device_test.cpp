/*
 * Exercises the OpenAL audio device against a fake OpenAL library that records the calls it gets
 * and can be told to refuse them or to raise events. A test drives the device, then compares its
 * return values, its console messages and the recorded calls with what is expected. The callbacks
 * given to the device append to global lists under one mutex, because they can run on another
 * thread than the test's. Reading the fake's log also empties it, so a test reads it once before a
 * step to see just the calls of that step. Device sounds are counted with zero meaning that one
 * owner is left, which is why a sound with a count of 0 is still released.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/audio/i_audio_context.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_lib_openal/openal_test_support.h"

namespace zor_openal_device_test {

using zor::AudioChannelTypeEnum;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::OpenALAudioDevice;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_openal_test::makeSound;

// One call of onPlayed as it was received, kept so that the test can compare it later on its own
// thread.
struct Handed {
  uint32_t playback;
  uint32_t source;
  zor::IDeviceSound* sound;
  void* userData;
  // Read inside the callback, since the count has already dropped by the time the test looks at
  // the sound itself.
  uint32_t soundRefs;
  std::thread::id thread;
};

// Guards both lists below, which callbacks fill while the test's thread may be running.
std::mutex g_mutex;
std::vector<Handed> g_handed;
std::vector<uint32_t> g_events;

// Reads the reference count and the thread id while the callback is still running; neither could
// be recovered afterwards. The sound is dereferenced, so the device has to pass a live one.
void onPlayed(zor::IAudioContext*, uint32_t p_playback, uint32_t p_source, zor::IDeviceSound* p_sound, void* p_userData) {
  std::lock_guard<std::mutex> guard(g_mutex);
  g_handed.push_back(Handed{p_playback, p_source, p_sound, p_userData, p_sound->getRefCount(), std::this_thread::get_id()});
}

// Keeps just the source id; the new state is asked from the device by the tests that care about
// it.
void onState(zor::IAudioContext*, uint32_t, uint32_t p_source) {
  std::lock_guard<std::mutex> guard(g_mutex);
  g_events.push_back(p_source);
}

// A callback that asks the device about its source, as the audio context's does.
OpenALAudioDevice* g_asked = nullptr;
// The device is asked before g_mutex is taken, so no device call runs while this lock is held.
// g_asked has to be set before the first event can arrive.
void onStateAsk(zor::IAudioContext*, uint32_t, uint32_t p_source) {
  (void)g_asked->getSoundSourceState(p_source);
  std::lock_guard<std::mutex> guard(g_mutex);
  g_events.push_back(p_source);
}

// Returns a copy made under the lock, so the caller can walk through it without holding g_mutex.
std::vector<Handed> handed() {
  std::lock_guard<std::mutex> guard(g_mutex);
  return g_handed;
}

// Gives each test a fresh device on top of the fake library but leaves it uninitialised, so that
// tests of initialisation can set up failures first; the others begin with initialize().
class OpenALDeviceTest : public zor_openal_test::OpenALTest {
 protected:
  void SetUp() override {
    OpenALTest::SetUp();
    // The lists are globals and outlive a test, so entries of an earlier test in the same process
    // would otherwise be counted here.
    g_handed.clear();
    g_events.clear();
    startWithFake();
    m_device = new OpenALAudioDevice();
  }
  void TearDown() override {
    // TearDown also runs after a SetUp that failed, when there may be no device yet. The device
    // goes before the base fixture is torn down, the reverse of the order in SetUp.
    if (m_device != nullptr) {
      m_device->release();
    }
    OpenALTest::TearDown();
  }
  // Throws away the calls made by initialisation, so that a test's first look at the log starts
  // with its own calls.
  void initialize() {
    ASSERT_TRUE(m_device->initialize(nullptr, zor::AudioDeviceSettings(2)));
    (void)m_fake.log();
  }
  // Makes a system sound, has the device upload it and drops the system sound again. The caller
  // owns the result and must release it; it is null when an upload is refused. A stereo sound
  // takes two AL buffers, which shifts the AL names of the sources made after it.
  zor::IDeviceSound* deviceSound(AudioModelEnum p_model = AudioModelEnum::STEREO,
                                 AudioOrderEnum p_order = AudioOrderEnum::STEREO_L_R, uint32_t p_channels = 2) {
    zor::Sound* sound = makeSound(p_model, p_order, p_channels);
    zor::IDeviceSound* made = m_device->createDeviceSoundFromSystemResource(sound);
    sound->release();
    return made;
  }
  // Makes a source without a sound, to be fed through pushBackSoundInSourceQueue. State events go
  // to onState, and the playback id 7 is what onPlayed is expected to receive later. Returns 0
  // when the device refuses.
  uint32_t streamSource(AudioChannelTypeEnum p_channel = AudioChannelTypeEnum::STEREO_LEFT) {
    return m_device->createSoundSourceForDeviceSpeaker(nullptr, 1.0f, 1.0f, 0, FALSE, p_channel, p_channel, &onState,
                                                       nullptr, 7);
  }

  OpenALAudioDevice* m_device = nullptr;
};

// Compares the start and the shutdown call by call, then repeats the start with a device list that
// has no exact match.
TEST_F(OpenALDeviceTest, InitialisationChoosesOnlyTheExactNameAndAppliesTheListener) {
  std::string log = captureStdout([&] { ASSERT_TRUE(m_device->initialize(nullptr, zor::AudioDeviceSettings(2))); });
  EXPECT_TRUE(contains(log, "Selected audio device: OpenAL Soft")) << log;
  const std::string calls = m_fake.log();
  const char* expected[] = {"alcOpenDevice(OpenAL Soft)",          "alcCreateContext",
                            "alcMakeContextCurrent(context)",      "alListenerf(0x100A,1)",
                            "alListenerfv(0x1004,0,0,0)",          "alListenerfv(0x1006,0,0,0)",
                            "alListenerfv(0x100F,0,0,-1,0,1,0)",   "alDistanceModel(0xD004)",
                            "alEventControlSOFT(0x1223,0x1222,1)", "alEventCallbackSOFT"};
  // Each search starts where the previous line was found, so the calls must appear in this order,
  // though others may stand between them. The appended newline makes the end of the line match
  // too.
  size_t at = 0;
  for (const char* line : expected) {
    const size_t found = calls.find(std::string(line) + "\n", at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << calls;
    at = found;
  }
  // A second initialize without a deinitialize in between is refused and leaves the running device
  // as it is, which the deinitialize below confirms.
  log = captureStdout([&] { EXPECT_FALSE(m_device->initialize(nullptr, zor::AudioDeviceSettings(2))); });
  EXPECT_TRUE(contains(log, "This audio device has been already initialized")) << log;
  ASSERT_TRUE(m_device->deinitialize());
  // Events are switched off while the context is still current; then the context is detached,
  // destroyed, and the device closed last.
  EXPECT_TRUE(contains(m_fake.log(), "alEventControlSOFT(0x1223,0)\nalcMakeContextCurrent(NULL)\nalcDestroyContext\nalcCloseDevice\n"));

  // A name that only begins with the words does not count.
  const char list[] = "Fake Output\0OpenAL Soft Device\0\0";
  // Names in the list are separated by a zero byte and the list ends with an empty name. The size
  // is passed along because a plain string length would stop after "Fake Output".
  m_fake.setDeviceList(list, sizeof(list));
  log = captureStdout([&] { ASSERT_TRUE(m_device->initialize(nullptr, zor::AudioDeviceSettings(2))); });
  EXPECT_TRUE(contains(log, "Selected audio device: default")) << log;
  // Without a match the device is opened with a null name, which makes OpenAL pick its default.
  EXPECT_TRUE(contains(m_fake.log(), "alcOpenDevice(NULL)\n"));
}

// Fails first at opening the device and then at setting up events, and checks that the second
// failure undoes what had already been opened.
TEST_F(OpenALDeviceTest, InitialisationFailsCleanly) {
  m_fake.failOpen(40964);
  std::string log = captureStdout([&] { EXPECT_FALSE(m_device->initialize(nullptr, zor::AudioDeviceSettings(2))); });
  EXPECT_TRUE(contains(log, "Unable to initialize OpenAL device with error:40964")) << log;
  m_fake.failOpen(0);
  // Without event types no queued sound would ever be reported played.
  m_fake.setEventTypes(0x1222, 0);
  log = captureStdout([&] { EXPECT_FALSE(m_device->initialize(nullptr, zor::AudioDeviceSettings(2))); });
  EXPECT_TRUE(contains(log, "WARN")) << log;
  EXPECT_TRUE(contains(log, "Unable to initialize OpenAL events")) << log;
  // The context and the device were already there when the events failed, so both are taken down
  // again, the context first.
  EXPECT_TRUE(contains(m_fake.log(), "alcDestroyContext\nalcCloseDevice\n"));
  // A failed initialize leaves the device uninitialised: making a source yields the id 0, which
  // stands for no source.
  log = captureStdout([&] { EXPECT_EQ(streamSource(), 0u); });
  EXPECT_TRUE(contains(log, "This audio device has not been initialized yet")) << log;
}

// An unsupported model is not an error: the call succeeds with a warning, the getter returns what
// was asked for, and OpenAL is given 0. A supported model set afterwards replaces it.
TEST_F(OpenALDeviceTest, AnUnsupportedDistanceModelIsKeptAndAppliedAsNone) {
  initialize();
  std::string log = captureStdout([&] { EXPECT_TRUE(m_device->setDistanceModel(zor::DistanceModelEnum::NONE)); });
  EXPECT_TRUE(contains(log, "Unsupported distance model:0")) << log;
  EXPECT_TRUE(contains(m_fake.log(), "alDistanceModel(0x0)\n"));
  EXPECT_EQ(m_device->getDistanceModel(), zor::DistanceModelEnum::NONE);
  EXPECT_TRUE(m_device->setDistanceModel(zor::DistanceModelEnum::EXPONENT_DISTANCE_CLAMPED));
  EXPECT_TRUE(contains(m_fake.log(), "alDistanceModel(0xD006)\n"));
}

// Follows device ids against AL names. Ids count from 1 for sources alone, while the fake numbers
// buffers and sources together from 101: the stereo sound takes 101 and 102, so the source with id
// 1 is AL source 103.
TEST_F(OpenALDeviceTest, SourcesTakeTheirPlacesAndAnswerFromTheirStoredValues) {
  initialize();
  zor::IDeviceSound* sound = deviceSound();
  ASSERT_NE(sound, nullptr);
  const uint32_t speaker = m_device->createSoundSourceForDeviceSpeaker(
      sound, 0.5f, 1.0f, 2500000, FALSE, AudioChannelTypeEnum::STEREO_RIGHT, AudioChannelTypeEnum::STEREO_RIGHT,
      nullptr, nullptr, 3);
  EXPECT_EQ(speaker, 1u);
  std::string calls = m_fake.log();
  // The cursor is given in microseconds and OpenAL takes seconds: 2500000 / 1000000 = 2.5.
  EXPECT_TRUE(contains(calls, "alSourcef(103,0x1024,2.5)\n")) << calls;  // 2.5 s offset
  EXPECT_TRUE(contains(calls, "alSourcei(103,0x202,1)\n")) << calls;     // relative to the listener
  // A speaker source has its place fixed by its channel, so a position is refused and the getter
  // returns the zero vector, not the refused value.
  EXPECT_FALSE(m_device->setSoundSourcePosition(speaker, zor::Vector3<float>(1.0f, 0.0f, 0.0f)));
  EXPECT_EQ(m_device->getSoundSourcePosition(speaker), zor::Vector3<float>());
  EXPECT_EQ(m_device->getSoundSourceSpeakerChannel(speaker), AudioChannelTypeEnum::STEREO_RIGHT);
  EXPECT_FLOAT_EQ(m_device->getSoundSourceVolume(speaker), 0.5f);
  // No playback has moved the cursor, so the answer is the start offset that was stored, still in
  // microseconds.
  EXPECT_EQ(m_device->getSoundSourceCursor(speaker), 2500000u);
  // A channel the sound lacks: refused, the id used up.
  const std::string log = captureStdout([&] {
    EXPECT_EQ(m_device->createSoundSourceForDeviceSpeaker(sound, 1.0f, 1.0f, 0, FALSE,
                                                          AudioChannelTypeEnum::QUADRAPHONIC_BACK_LEFT,
                                                          AudioChannelTypeEnum::MONO, nullptr, nullptr, 3),
              0u);
  });
  EXPECT_TRUE(contains(log, "Unable to get OpenAL buffer from sound channel:QUADRAPHONIC_BACK_LEFT(6)")) << log;
  const zor::Vector3<float> v(1.0f, 2.0f, 3.0f);
  const uint32_t listener = m_device->createSoundSourceForListener(sound, 1.0f, 1.0f, 0, FALSE,
                                                                   AudioChannelTypeEnum::STEREO_LEFT, v, v, v, 1, 2,
                                                                   3, 4, 5, 6, 7, nullptr, nullptr, 3);
  // Id 1 went to the speaker source and id 2 to the refused one, so this source gets 3.
  EXPECT_EQ(listener, 3u);
  EXPECT_EQ(m_device->getSoundSourcePosition(listener), v);
  // A listener source is placed by its position and therefore reports no speaker channel.
  EXPECT_EQ(m_device->getSoundSourceSpeakerChannel(listener), AudioChannelTypeEnum::NONE);
  EXPECT_TRUE(m_device->deleteSoundSource(listener));
  // Deleting an id that is already gone returns FALSE without a warning, so an owner may repeat a
  // deletion without filling the log.
  const std::string unknown = captureStdout([&] { EXPECT_FALSE(m_device->deleteSoundSource(listener)); });
  EXPECT_FALSE(contains(unknown, "WARN")) << unknown;
  ASSERT_TRUE(m_device->deinitialize());
  initialize();
  // Ids start again at 1 after a restart, so an id kept from before deinitialize may now name
  // another source. The sound object itself outlives the restart and is released by the test.
  EXPECT_EQ(streamSource(), 1u);
  sound->release();
}

// Each accessor keeps its own field and drives its own OpenAL parameter; speaker sources refuse
// the listener-only values and unknown sources refuse all.
TEST_F(OpenALDeviceTest, EachSourceValueIsStoredAndSentUnderItsOwnParameter) {
  initialize();
  zor::IDeviceSound* sound = deviceSound();
  ASSERT_NE(sound, nullptr);
  const zor::Vector3<float> none;
  const uint32_t listener = m_device->createSoundSourceForListener(sound, 1.0f, 1.0f, 0, FALSE,
                                                                   AudioChannelTypeEnum::STEREO_LEFT, none, none, none,
                                                                   0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 3);
  const uint32_t speaker = m_device->createSoundSourceForDeviceSpeaker(
      sound, 1.0f, 1.0f, 0, FALSE, AudioChannelTypeEnum::STEREO_RIGHT, AudioChannelTypeEnum::STEREO_RIGHT, nullptr,
      nullptr, 3);
  ASSERT_NE(listener, 0u);
  ASSERT_NE(speaker, 0u);
  const uint32_t unknown = 999;
  // Builds the expected log line with a bar in place of the AL name. A call alSourcef with
  // parameter 0x100A and value 11 becomes "alSourcef(|,0x100A,11)" and a newline.
  auto sent = [](const char* p_call, ALenum p_parameter, const std::string& p_value) {
    char text[64];
    std::snprintf(text, sizeof(text), ",0x%X,", static_cast<unsigned int>(p_parameter));
    return std::string(p_call) + "(" + "|" + text + p_value + ")\n";
  };
  // The AL name sits between the call and the parameter; matched on both sides of it.
  auto logged = [](const std::string& p_log, const std::string& p_expected) {
    const size_t bar = p_expected.find('|');
    const std::string head = p_expected.substr(0, bar);
    const std::string tail = p_expected.substr(bar + 1);
    for (size_t at = p_log.find(head); at != std::string::npos; at = p_log.find(head, at + 1)) {
      const size_t end = p_log.find('\n', at);
      const std::string line = p_log.substr(at, end - at + 1);
      // The length is compared first because the subtraction is unsigned and would wrap for a line
      // shorter than the tail.
      if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
        return true;
      }
    }
    return false;
  };
  // Member function pointers let one loop run the same checks over each setter and getter pair.
  // listenerOnly decides what the speaker source is expected to answer.
  struct FloatCase {
    const char* name;
    bool_t (OpenALAudioDevice::*set)(uint32_t, float);
    float (OpenALAudioDevice::*get)(uint32_t) const;
    ALenum parameter;
    bool listenerOnly;
  };
  const FloatCase floats[] = {
      {"volume", &OpenALAudioDevice::setSoundSourceVolume, &OpenALAudioDevice::getSoundSourceVolume, AL_GAIN, false},
      {"pitch", &OpenALAudioDevice::setSoundSourcePitch, &OpenALAudioDevice::getSoundSourcePitch, AL_PITCH, false},
      {"inner radius", &OpenALAudioDevice::setSoundSourceInnerRadius, &OpenALAudioDevice::getSoundSourceInnerRadius,
       AL_REFERENCE_DISTANCE, true},
      {"outer radius", &OpenALAudioDevice::setSoundSourceOuterRadius, &OpenALAudioDevice::getSoundSourceOuterRadius,
       AL_MAX_DISTANCE, true},
      {"inner cone", &OpenALAudioDevice::setSoundSourceInnerConeAngle,
       &OpenALAudioDevice::getSoundSourceInnerConeAngle, AL_CONE_INNER_ANGLE, true},
      {"outer cone", &OpenALAudioDevice::setSoundSourceOuterConeAngle,
       &OpenALAudioDevice::getSoundSourceOuterConeAngle, AL_CONE_OUTER_ANGLE, true},
      {"rolloff", &OpenALAudioDevice::setSoundSourceRolloffFactor, &OpenALAudioDevice::getSoundSourceRolloffFactor,
       AL_ROLLOFF_FACTOR, true},
      {"min gain", &OpenALAudioDevice::setSoundSourceMinGain, &OpenALAudioDevice::getSoundSourceMinGain, AL_MIN_GAIN,
       true},
      {"max gain", &OpenALAudioDevice::setSoundSourceMaxGain, &OpenALAudioDevice::getSoundSourceMaxGain, AL_MAX_GAIN,
       true},
  };
  // The value grows by one for each case, from 11 for the volume to 19 for the maximum gain, so a
  // getter that read another case's field would return the wrong number. Whole numbers keep the
  // text in the log free of decimals.
  float value = 10.0f;
  for (const FloatCase& c : floats) {
    SCOPED_TRACE(c.name);
    value += 1.0f;
    (void)m_fake.log();
    EXPECT_TRUE((m_device->*c.set)(listener, value));
    const std::string calls = m_fake.log();
    EXPECT_TRUE(logged(calls, sent("alSourcef", c.parameter, std::to_string(static_cast<int>(value))))) << calls;
    EXPECT_FLOAT_EQ((m_device->*c.get)(listener), value);
    // Volume and pitch apply to both kinds of source; the listener-only values are refused by the
    // speaker source and read back as 0 from it.
    EXPECT_EQ((m_device->*c.set)(speaker, value), c.listenerOnly ? FALSE : TRUE);
    EXPECT_FLOAT_EQ((m_device->*c.get)(speaker), c.listenerOnly ? 0.0f : value);
    EXPECT_FALSE((m_device->*c.set)(unknown, value));
    EXPECT_FLOAT_EQ((m_device->*c.get)(unknown), 0.0f);
  }
  // The same scheme for values of three components, all of which only a listener source accepts.
  struct VectorCase {
    const char* name;
    bool_t (OpenALAudioDevice::*set)(uint32_t, const zor::Vector3<float>&);
    zor::Vector3<float> (OpenALAudioDevice::*get)(uint32_t) const;
    ALenum parameter;
  };
  const VectorCase vectors[] = {
      {"position", &OpenALAudioDevice::setSoundSourcePosition, &OpenALAudioDevice::getSoundSourcePosition,
       AL_POSITION},
      {"velocity", &OpenALAudioDevice::setSoundSourceVelocity, &OpenALAudioDevice::getSoundSourceVelocity,
       AL_VELOCITY},
      {"direction", &OpenALAudioDevice::setSoundSourceDirection, &OpenALAudioDevice::getSoundSourceDirection,
       AL_DIRECTION},
  };
  for (const VectorCase& c : vectors) {
    SCOPED_TRACE(c.name);
    value += 1.0f;
    // The first component carries the number that differs per case, so position, velocity and
    // direction cannot be mistaken for each other; the position case sends 20,2,3.
    const zor::Vector3<float> v(value, 2.0f, 3.0f);
    (void)m_fake.log();
    EXPECT_TRUE((m_device->*c.set)(listener, v));
    const std::string calls = m_fake.log();
    EXPECT_TRUE(logged(calls, sent("alSourcefv", c.parameter, std::to_string(static_cast<int>(value)) + ",2,3")))
        << calls;
    EXPECT_EQ((m_device->*c.get)(listener), v);
    EXPECT_FALSE((m_device->*c.set)(speaker, v));
    EXPECT_EQ((m_device->*c.get)(speaker), none);
  }
  (void)m_fake.log();
  EXPECT_TRUE(m_device->setSoundSourceLoop(speaker, TRUE));
  std::string calls = m_fake.log();
  EXPECT_TRUE(logged(calls, sent("alSourcei", AL_LOOPING, "1"))) << calls;
  EXPECT_TRUE(m_device->getSoundSourceLoop(speaker));
  EXPECT_FALSE(m_device->setSoundSourceLoop(unknown, TRUE));
  EXPECT_FALSE(m_device->getSoundSourceLoop(unknown));

  // Pairs a control method with the AL call it must make and the state the device must report
  // afterwards.
  struct StateCase {
    bool_t (OpenALAudioDevice::*change)(uint32_t);
    const char* call;
    zor::SoundSourceStateEnum state;
  };
  const StateCase states[] = {
      {&OpenALAudioDevice::playSoundSource, "alSourcePlay(", zor::SoundSourceStateEnum::PLAYING},
      {&OpenALAudioDevice::pauseSoundSource, "alSourcePause(", zor::SoundSourceStateEnum::PAUSED},
      {&OpenALAudioDevice::stopSoundSource, "alSourceStop(", zor::SoundSourceStateEnum::STOPPED},
      {&OpenALAudioDevice::rewindSoundSource, "alSourceRewind(", zor::SoundSourceStateEnum::INITIAL},
  };
  // One source goes through these changes in turn, so each case starts from the state the previous
  // one left.
  for (const StateCase& c : states) {
    SCOPED_TRACE(c.call);
    (void)m_fake.log();
    EXPECT_TRUE((m_device->*c.change)(speaker));
    calls = m_fake.log();
    EXPECT_TRUE(contains(calls, c.call)) << calls;
    EXPECT_EQ(m_device->getSoundSourceState(speaker), c.state);
    EXPECT_FALSE((m_device->*c.change)(unknown));
  }
  EXPECT_TRUE(m_device->deleteSoundSource(listener));
  EXPECT_TRUE(m_device->deleteSoundSource(speaker));
  sound->release();
}

// A stream's channels start in one call, on the same sample of the library's mix: started one by
// one, the mixer could run between two of them and leave a channel a mixing period behind.
TEST_F(OpenALDeviceTest, TheSourcesOfAStreamStartInOneCallUpToTheFirstUnknownSource) {
  initialize();
  // With no sound made before them, ids 1 to 4 belong to the AL sources 101 to 104, which the
  // expected calls below rely on.
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(streamSource(), static_cast<uint32_t>(i + 1));
  }
  (void)m_fake.log();
  // Returns what the device answers for the given ids, in the given order.
  const auto play = [&](std::initializer_list<uint32_t> p_ids) {
    zor::Array<uint32_t> ids;
    for (uint32_t id : p_ids) {
      ids.pushBack(id);
    }
    return m_device->playSoundsInSourceQueue(ids);
  };
  EXPECT_TRUE(play({1, 2, 3}));
  EXPECT_EQ(m_fake.log(), "alSourcePlayv(101,102,103)\n");
  // Two that ran dry start again together; the one still playing is not started over.
  m_fake.raiseState(101, 0x1014);
  m_fake.raiseState(103, 0x1014);
  (void)m_fake.log();
  // Source 2 is still playing and would jump back to its beginning if it were named in the call,
  // so just 101 and 103 are started.
  EXPECT_TRUE(play({1, 2, 3}));
  EXPECT_EQ(m_fake.log(), "alSourcePlayv(101,103)\n");
  // The sources before an unknown one still start; the ones after it are not touched.
  m_fake.raiseState(102, 0x1014);
  (void)m_fake.log();
  // Source 2 has stopped and would be due for a start, so its absence from the call shows that the
  // walk ended at 99. Source 4 stands before 99 and is started even though the whole call returns
  // FALSE.
  const std::string log = captureStdout([&] { EXPECT_FALSE(play({4, 99, 2})); });
  EXPECT_TRUE(contains(log, "Unable to find soundSourceID:99")) << log;
  EXPECT_EQ(m_fake.log(), "alSourcePlayv(104)\n");
}

// Follows three sounds from push to callback, checking order, arguments, thread and the reference
// the queue holds.
TEST_F(OpenALDeviceTest, QueuedSoundsAreHandedBackInPushOrderOnTheEventThread) {
  initialize();
  const uint32_t source = streamSource();
  zor::IDeviceSound* sounds[3] = {deviceSound(), deviceSound(), deviceSound()};
  // The addresses serve as distinct user data for the callbacks; the contents are not read.
  int records[3];
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(m_device->pushBackSoundInSourceQueue(source, sounds[i], AudioChannelTypeEnum::STEREO_LEFT, &onPlayed,
                                                     &records[i]));
    // The count rises from 0 to 1: the queue holds its own reference beside the test's.
    EXPECT_EQ(sounds[i]->getRefCount(), 1u);
  }
  zor::Array<uint32_t> ids;
  ids.pushBack(source);
  ASSERT_TRUE(m_device->playSoundsInSourceQueue(ids));
  // Reports the three queued buffers as played; the list is read straight afterwards, so the
  // callbacks must have run when this returns.
  m_fake.playQueued();
  const std::vector<Handed> made = handed();
  ASSERT_EQ(made.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(made[i].sound, sounds[i]);
    EXPECT_EQ(made[i].userData, &records[i]);
    EXPECT_EQ(made[i].playback, 7u);
    EXPECT_EQ(made[i].source, source);
    // The queue's reference is still held while the callback runs.
    EXPECT_EQ(made[i].soundRefs, 1u);
    // The callback must not run on the thread that drives the playback, which is why the lists
    // need a lock.
    EXPECT_NE(made[i].thread, std::this_thread::get_id());
    // The queue's reference is given up after the callback, which leaves the test's own for the
    // release below.
    EXPECT_EQ(sounds[i]->getRefCount(), 0u);
    sounds[i]->release();
  }
  // A state event stores the state the library reports and calls back once.
  m_fake.raiseState(101, 0x1014);
  EXPECT_EQ(m_device->getSoundSourceState(source), zor::SoundSourceStateEnum::STOPPED);
  // Playing and unqueuing raised no state event of their own here, so the list holds exactly the
  // one raised above.
  EXPECT_EQ(g_events, std::vector<uint32_t>{source});
}

// Two refused pushes must leave no trace; then two good ones are unqueued under the wrong name.
TEST_F(OpenALDeviceTest, ARefusedPushQueuesNothingAndAWrongUnqueuedNameResynchronises) {
  initialize();
  const uint32_t source = streamSource();
  zor::IDeviceSound* sound = deviceSound();
  int records[3];
  // Arms a refusal for the next call of this name; later pushes go through again.
  m_fake.failNext("alSourceQueueBuffers");
  std::string log = captureStdout([&] {
    EXPECT_FALSE(m_device->pushBackSoundInSourceQueue(source, sound, AudioChannelTypeEnum::STEREO_LEFT, &onPlayed,
                                                      &records[0]));
  });
  EXPECT_TRUE(contains(log, "Unable to queue OpenAL buffer on soundSourceID:1 with error:40964")) << log;
  // The reference meant for the queue is given back when OpenAL refuses the buffer, otherwise the
  // sound would never be freed.
  EXPECT_EQ(sound->getRefCount(), 0u);
  log = captureStdout([&] {
    EXPECT_FALSE(m_device->pushBackSoundInSourceQueue(source, sound, AudioChannelTypeEnum::SURROUND_5_1_SUBWOOFER,
                                                      &onPlayed, &records[0]));
  });
  EXPECT_TRUE(contains(log, "Unable to get OpenAL buffer from sound channel:SURROUND_5_1_SUBWOOFER(13)")) << log;
  // Two sounds whose left buffers differ; the library hands the second one back first.
  zor::IDeviceSound* other = deviceSound();
  ASSERT_TRUE(m_device->pushBackSoundInSourceQueue(source, sound, AudioChannelTypeEnum::STEREO_LEFT, &onPlayed,
                                                   &records[1]));
  ASSERT_TRUE(m_device->pushBackSoundInSourceQueue(source, other, AudioChannelTypeEnum::STEREO_LEFT, &onPlayed,
                                                   &records[2]));
  ALuint otherBuffer = 0;
  // The AL name of a buffer is known to the OpenAL sound alone, hence the cast down from the
  // device interface.
  ASSERT_TRUE(static_cast<zor::OpenALSound*>(other)->getALBufferFromChannel(AudioChannelTypeEnum::STEREO_LEFT, otherBuffer));
  // Makes the fake name the second sound's buffer when the first one is due, so the device's queue
  // and the library disagree.
  m_fake.setUnqueueName(otherBuffer);
  ASSERT_TRUE(m_device->playSoundSource(source));
  log = captureStdout([&] { m_fake.playQueued(); });
  EXPECT_TRUE(contains(log, "is not the first queued on soundSourceID:1")) << log;
  const std::vector<Handed> made = handed();
  // The device warns, then hands back both entries once and in push order, so a wrong name neither
  // loses nor repeats one. records[0] does not turn up, since both pushes that carried it were
  // refused.
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].userData, &records[1]);
  EXPECT_EQ(made[0].sound, sound);
  EXPECT_EQ(made[1].userData, &records[2]);
  EXPECT_EQ(made[1].sound, other);
  other->release();
  sound->release();
}

// Each OpenAL call that makes or fills something is checked: a refusal fails the operation with
// the library's error and leaves nothing behind.
TEST_F(OpenALDeviceTest, RefusedGenerationsAndUploadsFailTheirOperation) {
  initialize();
  // source chooses the operation that runs into the refused call: making a source, or making a
  // device sound, which generates two buffers and fills them.
  struct Case {
    const char* call;
    bool source;
    const char* message;
  } cases[] = {
      {"alGenSources", true, "Unable to generate OpenAL source with error:40965"},
      {"alGenBuffers", false, "Unable to generate 2 OpenAL buffers with error:40965"},
      {"alBufferData", false, "Unable to update OpenAL buffer data with error:40965"},
  };
  for (const Case& c : cases) {
    m_fake.failNext(c.call);
    std::string log;
    if (c.source) {
      log = captureStdout([&] { EXPECT_EQ(streamSource(), 0u); });
    } else {
      log = captureStdout([&] { EXPECT_EQ(deviceSound(), nullptr); });
      // A failed sound reports twice: the refused AL call itself and the update that was given up
      // because of it.
      EXPECT_TRUE(contains(log, "Unable to update sound data")) << log;
    }
    EXPECT_TRUE(contains(log, c.message)) << c.call << "\n" << log;
  }
  // The next source still gets the next id: the refused one used its id up.
  EXPECT_EQ(streamSource(), 2u);
}

// Nothing will play what is still queued on a deleted source: each entry is handed back once,
// before the deletion returns, and its sound released.
TEST_F(OpenALDeviceTest, DeletingAStreamingSourceHandsBackWhatIsQueued) {
  initialize();
  const uint32_t source = streamSource();
  zor::IDeviceSound* sound = deviceSound();
  int records[2];
  for (int& record : records) {
    ASSERT_TRUE(m_device->pushBackSoundInSourceQueue(source, sound, AudioChannelTypeEnum::STEREO_LEFT, &onPlayed,
                                                     &record));
  }
  // The same sound is queued twice and each entry holds a reference of its own, so the count is 2.
  EXPECT_EQ(sound->getRefCount(), 2u);
  ASSERT_TRUE(m_device->deleteSoundSource(source));
  // No playback was simulated before this, so both callbacks come from the deletion itself.
  const std::vector<Handed> made = handed();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].userData, &records[0]);
  EXPECT_EQ(made[1].userData, &records[1]);
  EXPECT_EQ(sound->getRefCount(), 0u);
  const std::string calls = m_fake.log();
  // The source is stopped before its buffers are detached, because OpenAL does not let the buffers
  // of a playing source be changed.
  EXPECT_TRUE(contains(calls, "alSourceStop(101)\nalSourcei(101,0x1009,0)\n")) << calls;
  EXPECT_TRUE(contains(calls, "alDeleteSources(101)\n")) << calls;
  // An event that arrives afterwards finds nothing.
  m_fake.playQueued();
  m_fake.raiseState(101, 0x1012);
  EXPECT_EQ(handed().size(), 2u);
  EXPECT_TRUE(g_events.empty());
  sound->release();
}

// Goes through the audio context instead of calling the device directly, and counts the uploads to
// catch a context that would make the device update the sound a second time.
TEST_F(OpenALDeviceTest, ThroughAContextEachChannelIsUploadedOnce) {
  zor::IAudioContext* context = zor_createObject<zor::IAudioContext>();
  ASSERT_NE(context, nullptr);
  context->setDevice(m_device);
  // The context initialises the device here, so the fixture's initialize() must not be called as
  // well.
  ASSERT_TRUE(context->initialize(nullptr, zor::AudioDeviceSettings(2)));
  (void)m_fake.log();
  zor::Sound* sound = makeSound(AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R, 2);
  zor::IDeviceSound* made = context->createDeviceSoundFromSystemResource(sound);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->getSystemResource(FALSE), sound);
  const std::string calls = m_fake.log();
  size_t uploads = 0;
  for (size_t at = calls.find("alBufferData("); at != std::string::npos; at = calls.find("alBufferData(", at + 1)) {
    ++uploads;
  }
  // Two channels, two uploads; an extra update of the same sound would make it four.
  EXPECT_EQ(uploads, 2u) << calls;
  made->release();
  sound->release();
  EXPECT_TRUE(context->deinitialize());
  context->release();
}

// Calls update on one sound repeatedly and watches its AL buffers: kept while the channel count
// stays the same, replaced when it changes, untouched when the data is refused.
TEST_F(OpenALDeviceTest, SoundUpdatesKeepOrReplaceTheirBuffers) {
  initialize();
  zor::OpenALSound* sound = new zor::OpenALSound();
  sound->setAudioDevice(m_device);
  zor::Sound* stereo = makeSound(AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R, 2);
  // A third regular track is ignored.
  zor::Sound* mono = makeSound(AudioModelEnum::MONO, AudioOrderEnum::MONO, 1);
  // The track is shared with the mono sound from here on; the stereo sound now has three regular
  // channels, still too few for the quadraphonic and 5.1 cases below.
  stereo->getMutableRegularChannels(FALSE)->pushBack(
      const_cast<zor::IArrayOfObjects*>(mono->getRegularChannels())->get(0));
  ASSERT_TRUE(sound->update(AudioModelEnum::STEREO, stereo->getRegularChannels(), nullptr, nullptr));
  std::string calls = m_fake.log();
  EXPECT_TRUE(contains(calls, "alGenBuffers(101)\nalGenBuffers(102)\nalBufferData(101,0x1101,8,48000,first=1)\n"
                              "alBufferData(102,0x1101,8,48000,first=2)\n"))
      << calls;
  ASSERT_TRUE(sound->update(AudioModelEnum::STEREO, stereo->getRegularChannels(), nullptr, nullptr));
  // Two channels again, so the data goes into buffers 101 and 102 and no new ones are generated.
  EXPECT_FALSE(contains(m_fake.log(), "alGenBuffers"));
  ASSERT_TRUE(sound->update(AudioModelEnum::MONO, mono->getRegularChannels(), nullptr, nullptr));
  calls = m_fake.log();
  // From two channels to one: both old buffers are deleted before the new one is generated, and
  // the fake gives it the next name, 103.
  EXPECT_TRUE(contains(calls, "alDeleteBuffers(101)\nalDeleteBuffers(102)\nalGenBuffers(103)\n")) << calls;
  ALuint buffer = 0;
  EXPECT_TRUE(sound->getALBufferFromChannel(AudioChannelTypeEnum::MONO, buffer));
  EXPECT_EQ(buffer, 103u);
  struct Case {
    AudioModelEnum model;
    const zor::IArrayOfObjects* regular;
    const char* message;
  } cases[] = {
      {AudioModelEnum::QUADRAPHONIC, stereo->getRegularChannels(), "Quadraphonic requires at least 4 regular channels"},
      {AudioModelEnum::SURROUND_5_1, stereo->getRegularChannels(),
       "Surround 5.1 requires at least 5 regular channels and 1 subwoofer channel. Unable to update data"},
      {AudioModelEnum::ATMOS, stereo->getRegularChannels(), "Unable to update data from unsupported audio model:Atmos(7)"},
  };
  for (const Case& c : cases) {
    const std::string log = captureStdout([&] { EXPECT_FALSE(sound->update(c.model, c.regular, nullptr, nullptr)); });
    EXPECT_TRUE(contains(log, c.message)) << log;
  }
  // The model and the channel counts are checked before OpenAL is touched, so a refused update
  // makes no AL call at all.
  EXPECT_EQ(m_fake.log(), "");
  // A channel that is not a track is refused, the process goes on.
  zor::Sound* forged = makeSound(AudioModelEnum::MONO, AudioOrderEnum::MONO, 1);
  zor::Sound* notATrack = new zor::Sound();
  forged->getMutableRegularChannels(FALSE)->replace(0, notATrack);
  // The container keeps the replaced entry alive, so the test can drop its own reference at once.
  notATrack->release();
  std::string log = captureStdout(
      [&] { EXPECT_FALSE(sound->update(AudioModelEnum::MONO, forged->getRegularChannels(), nullptr, nullptr)); });
  EXPECT_TRUE(contains(log, "Channel 0 is not an audio track. Unable to update data")) << log;
  zor::Sound* bigEndian = makeSound(AudioModelEnum::MONO, AudioOrderEnum::MONO, 1, 4, zor::AudioFormatEnum::INT_16_BE);
  log = captureStdout(
      [&] { EXPECT_FALSE(sound->update(AudioModelEnum::MONO, bigEndian->getRegularChannels(), nullptr, nullptr)); });
  EXPECT_TRUE(contains(log, "Unable to update data from unsupported audio format:")) << log;
  log = captureStdout([&] { EXPECT_FALSE(sound->getALBufferFromChannel(AudioChannelTypeEnum::SURROUND_5_1_SUBWOOFER, buffer)); });
  EXPECT_TRUE(contains(log, "Channel:SURROUND_5_1_SUBWOOFER(13) at least 1 subwoofer channel. Unable to get OpenAL buffer"))
      << log;
  // A track that claims more samples than it holds uploads nothing.
  zor::IAudioTrack* track = dynamic_cast<zor::IAudioTrack*>(
      const_cast<zor::IArrayOfObjects*>(mono->getRegularChannels())->get(0));
  // Changes the claimed count but not the data: 8 bytes cannot hold 1000 samples, and an upload
  // that believed the count would read past the end.
  track->getAudioTrackReserved()->setNumOfSamples(1000);
  log = captureStdout([&] { EXPECT_FALSE(zor::uploadOpenALAudioTrack(103, track)); });
  EXPECT_TRUE(contains(log, "Unable to update data of 1000 samples from an audio track of 8 bytes")) << log;
  // Releasing twice deletes the buffers once.
  (void)m_fake.log();
  sound->releaseDeviceResources();
  sound->releaseDeviceResources();
  // Buffer 103 is still the one to delete, so the refused updates above did not replace it. The
  // second release finds nothing left.
  EXPECT_EQ(m_fake.log(), "alDeleteBuffers(103)\n");
  sound->release();
  bigEndian->release();
  forged->release();
  mono->release();
  stereo->release();
}

// The owner deletes and recreates a stream while the library's thread reports its buffers.
TEST_F(OpenALDeviceTest, DeletingAndRecreatingStreamsRacesTheEventThreadSafely) {
  initialize();
  zor::IDeviceSound* sound = deviceSound();
  // Each accepted push uses the next element as its user data. Twenty rounds of ten pushes need
  // 200 at most.
  int records[400];
  int pushed = 0;
  for (int round = 0; round < 20; ++round) {
    const uint32_t source = streamSource();
    zor::Array<uint32_t> ids;
    ids.pushBack(source);
    // Plays whatever is queued at that moment, which may be nothing, while the owner is still
    // pushing.
    std::thread events([this] {
      for (int i = 0; i < 10; ++i) {
        m_fake.playQueued();
      }
    });
    for (int i = 0; i < 10; ++i) {
      if (m_device->pushBackSoundInSourceQueue(source, sound, AudioChannelTypeEnum::STEREO_LEFT, &onPlayed,
                                               &records[pushed])) {
        ++pushed;
      }
      (void)m_device->playSoundsInSourceQueue(ids);
    }
    // Deletes the source before joining, so that events can still be under way or arrive after it
    // is gone.
    EXPECT_TRUE(m_device->deleteSoundSource(source));
    events.join();
  }
  const std::vector<Handed> made = handed();
  ASSERT_EQ(made.size(), static_cast<size_t>(pushed));
  std::vector<int> seen(400, 0);
  for (const Handed& entry : made) {
    // The user data points into records, so the distance from its start is the number of the push.
    ++seen[static_cast<int*>(entry.userData) - records];
  }
  for (int i = 0; i < pushed; ++i) {
    EXPECT_EQ(seen[i], 1) << i;
  }
  // Each queue reference was given up, whichever way its entry came back.
  EXPECT_EQ(sound->getRefCount(), 0u);
  sound->release();
}

// The event thread asks about one source while the owner makes and deletes others.
TEST_F(OpenALDeviceTest, ACallbackMayAskTheDeviceWhileTheOwnerChangesItsSources) {
  initialize();
  // Set before the source exists, because onStateAsk uses it on the first event.
  g_asked = m_device;
  const uint32_t watched = m_device->createSoundSourceForDeviceSpeaker(
      nullptr, 1.0f, 1.0f, 0, FALSE, AudioChannelTypeEnum::MONO, AudioChannelTypeEnum::MONO, &onStateAsk, nullptr, 1);
  ASSERT_NE(watched, 0u);
  std::thread events([this] {
    for (int i = 0; i < 50; ++i) {
      // No sound was made before the watched source, so it is AL source 101. The state alternates
      // so that each event reports a change.
      m_fake.raiseState(101, i % 2 == 0 ? 0x1012 : 0x1014);
    }
  });
  // Adds and removes other sources while the callback looks up the watched one, so the lookup and
  // the changes meet on the device's collection of sources. A callback made under a lock that the
  // question needs again could hang here.
  for (int i = 0; i < 50; ++i) {
    const uint32_t other = streamSource();
    EXPECT_TRUE(m_device->deleteSoundSource(other));
  }
  events.join();
  // Read without the lock, as the event thread has been joined. The other sources get no events,
  // so the 50 entries all come from the watched one.
  EXPECT_EQ(g_events.size(), 50u);
  g_asked = nullptr;
}

}  // namespace zor_openal_device_test
