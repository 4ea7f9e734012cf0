/*
 * Drives an AudioContext over a FakeAudioDevice and checks both what the caller gets back and what
 * reached the device. The fixture supplies an initialised context with one rendering slot, in
 * which the tests make streams and playbacks. The fake then plays its queue or raises a state
 * event, and the context passes this on to recordStream or recordEvent, which fill g_calls under a
 * mutex because they may run on another thread. Asserted ids and creation counts start from a
 * fresh fixture, so one more creation early in a test shifts the numbers after it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "zor_audio/audio_test_support.h"
#include "zor_audio/context/audio_context.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/zor_threading/event.h"
#include "zor_sample/track/audio_track.h"

namespace zor_audio_context_test {

using zor::AudioChannelTypeEnum;
using zor::AudioContext;
using zor::AudioFormatEnum;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::SoundPlaybackStateEnum;
using zor::SoundSourceStateEnum;
using zor::Vector3;
using zor_audio_test::FakeAudioDevice;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// What one callback delivered, and on which thread, so that tests can show it came from the fake's
// thread. The user data stays null for state events, which carry none.
struct Call {
  zor::IAudioContext* context;
  uint32_t slot;
  uint32_t playback;
  void* userData;
  std::thread::id thread;
};

// Guards g_calls. Both have file scope because the callbacks are plain functions that cannot
// capture the fixture.
std::mutex g_callsMutex;
std::vector<Call> g_calls;

void recordStream(zor::IAudioContext* p_context, uint32_t p_slot, uint32_t p_playback, zor::IDeviceSound*,
                  void* p_userData) {
  std::lock_guard<std::mutex> guard(g_callsMutex);
  g_calls.push_back(Call{p_context, p_slot, p_playback, p_userData, std::this_thread::get_id()});
}

void recordEvent(zor::IAudioContext* p_context, uint32_t p_slot, uint32_t p_playback) {
  std::lock_guard<std::mutex> guard(g_callsMutex);
  g_calls.push_back(Call{p_context, p_slot, p_playback, nullptr, std::this_thread::get_id()});
}

// Hands out a copy, so a test can walk the calls without holding the lock.
std::vector<Call> calls() {
  std::lock_guard<std::mutex> guard(g_callsMutex);
  return g_calls;
}

class AudioContextTest : public zor_audio_test::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // The list outlives a single test, so calls left by the previous one must go first.
    g_calls.clear();
    // The fixture keeps its own hold on the device beside the context's, so tests can ask the fake
    // directly until TearDown.
    m_device = new FakeAudioDevice();
    m_context = new AudioContext();
    m_context->setDevice(m_device);
    ASSERT_TRUE(m_context->initialize(nullptr, zor::AudioDeviceSettings(2)));
    m_slot = m_context->createAudioRenderingSlot(1.0f, 1.0f);
  }
  void TearDown() override {
    // The context goes first, while the device is still held here and can answer whatever the
    // context asks as it ends. The module goes down last.
    m_context->release();
    m_device->release();
    AudioTest::TearDown();
  }
  // A device sound of a stereo sound, made through the context.
  zor::IDeviceSound* makeStereoDeviceSound() {
    zor::AudioTrack* track = zor_sample_test::makeTrack(4, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO,
                                                        AudioOrderEnum::STEREO_L_R);
    zor::Sound* sound = new zor::Sound();
    // EXPECT instead of ASSERT, since ASSERT returns without a value and this function has to
    // return one.
    EXPECT_TRUE(sound->importFromAudioTrack(track));
    zor::IDeviceSound* deviceSound = m_context->createDeviceSoundFromSystemResource(sound);
    // The local holds on sound and track end here, so the device sound has to keep for itself
    // whatever it still needs. The caller releases the result, which is null when the context
    // could not fill it.
    sound->release();
    track->release();
    return deviceSound;
  }
  // Every successful call makes two sources on the device, left then right, so the first stream of
  // a test owns sources 1 and 2. Returns 0 on failure.
  uint32_t makeStereoStream(bool p_play, const Vector3<float>& p_panning = Vector3<float>()) {
    return m_context->createSoundPlaybackStreamForDeviceSpeakers(m_slot, 1.0f, 1.0f, p_play, p_panning,
                                                                 AudioModelEnum::STEREO, AudioChannelTypeEnum::NONE,
                                                                 AudioChannelTypeEnum::NONE, nullptr, &recordStream);
  }

  FakeAudioDevice* m_device = nullptr;
  AudioContext* m_context = nullptr;
  uint32_t m_slot = 0;
};

TEST_F(AudioContextTest, TheDeviceIsFixedWhileInitialisedAndAContextWithoutOneCannotStart) {
  FakeAudioDevice* other = new FakeAudioDevice();
  std::string log = captureStdout([&] { m_context->setDevice(other); });
  EXPECT_TRUE(contains(log, "The context has been initialized, unable to change device")) << log;
  EXPECT_EQ(m_context->getDevice(FALSE), m_device);
  log = captureStdout([&] { EXPECT_FALSE(m_context->initialize(nullptr, zor::AudioDeviceSettings(2))); });
  EXPECT_TRUE(contains(log, "This audio context has been already initialized")) << log;
  // A new object counts 0 while its creator still holds it, so 0 here means that the refused
  // setDevice took no reference.
  EXPECT_EQ(other->getRefCount(), 0u);

  AudioContext* fresh = new AudioContext();
  fresh->setDevice(other);
  fresh->setDevice(nullptr);
  // Setting null gave back the reference taken by the call before; only the creator's hold is
  // left.
  EXPECT_EQ(other->getRefCount(), 0u);
  log = captureStdout([&] { EXPECT_FALSE(fresh->initialize(nullptr, zor::AudioDeviceSettings(2))); });
  EXPECT_TRUE(contains(log, "Unable to initialize without a device")) << log;
  // Over the null device it stays uninitialised, and its operations say so.
  zor::IAudioDevice* nullDevice = zor_createObject<zor::IAudioDevice>();
  fresh->setDevice(nullDevice);
  // The context holds the null device from here on, so this hold can go before initialize uses it.
  nullDevice->release();
  log = captureStdout([&] { EXPECT_FALSE(fresh->initialize(nullptr, zor::AudioDeviceSettings(2))); });
  EXPECT_TRUE(contains(log, "Unable to initialize the audio device")) << log;
  // Without initialisation each call still has to return something: id 0, the model NONE, and a
  // reference to a default position. The write through that reference lands in the shared default,
  // which the next context reads.
  log = captureStdout([&] {
    EXPECT_EQ(fresh->createAudioRenderingSlot(1.0f, 1.0f), 0u);
    EXPECT_EQ(fresh->getDistanceModel(), zor::DistanceModelEnum::NONE);
    fresh->getMutableListenerPosition() = Vector3<float>(4.0f, 5.0f, 6.0f);
  });
  EXPECT_TRUE(contains(log, "This audio context has not been initialized yet")) << log;
  // The default values an uninitialised context hands out are shared by every context.
  AudioContext* another = new AudioContext();
  EXPECT_EQ(another->getMutableListenerPosition(), Vector3<float>(4.0f, 5.0f, 6.0f));
  another->release();
  fresh->release();
  other->release();
}

// A device sound is filled once: by the context's update when the device hands it back unbound,
// by the device alone when it hands it back bound to the sound.
TEST_F(AudioContextTest, ADeviceSoundIsFilledOnceByTheDeviceOrByTheContext) {
  zor::IDeviceSound* unbound = makeStereoDeviceSound();
  ASSERT_NE(unbound, nullptr);
  // The fake left the sound unbound, so the context had to ask for one update.
  EXPECT_EQ(m_device->m_updates, 1u);
  EXPECT_NE(unbound->getSystemResource(FALSE), nullptr);
  unbound->release();
  // When the device refuses the update, the caller gets null instead of an unfilled sound. The
  // attempt still counts, which takes m_updates from 1 to 2.
  m_device->m_acceptUpdate = FALSE;
  EXPECT_EQ(makeStereoDeviceSound(), nullptr);
  EXPECT_EQ(m_device->m_updates, 2u);

  m_device->m_bindOnCreate = TRUE;
  zor::IDeviceSound* bound = makeStereoDeviceSound();
  ASSERT_NE(bound, nullptr);
  // Still 2: the sound came back already bound, so no update was asked for.
  EXPECT_EQ(m_device->m_updates, 2u);
  EXPECT_NE(bound->getSystemResource(FALSE), nullptr);
  bound->release();
}

// Slots and playbacks count separately: the first stream gets id 1 although slots 1 and 2 already
// exist.
TEST_F(AudioContextTest, IdsStartAtOneCountApartAndFailuresUseThemUp) {
  EXPECT_EQ(m_slot, 1u);
  EXPECT_EQ(m_context->createAudioRenderingSlot(0.5f, 1.0f), 2u);
  EXPECT_EQ(makeStereoStream(false), 1u);
  // Creations 1 and 2 went to the stream above, so the next one makes 3 and 4. Its left source
  // succeeds and its right one fails.
  m_device->m_refuseCreation = 4;  // the second source of the next stream
  std::string log = captureStdout([&] { EXPECT_EQ(makeStereoStream(false), 0u); });
  EXPECT_TRUE(contains(log, "Unable to create sound source for device speakers")) << log;
  // The first source of the failed stream was deleted again.
  EXPECT_TRUE(m_device->sources()[2].deleted);
  // The failed stream used up id 2, so this one gets 3.
  EXPECT_EQ(makeStereoStream(false), 3u);
  log = captureStdout([&] { EXPECT_EQ(m_context->getAudioRenderingVolume(9), 0.0f); });
  EXPECT_TRUE(contains(log, "Unable to find audio rendering slot id:9")) << log;
}

// Device volume = playback volume × slot volume × the panning gain of the source's speaker.
TEST_F(AudioContextTest, EachSourceGetsThePlaybackSlotAndPanningProduct) {
  // With panning 0.5 on x the left gain is 0.5 and the right stays 1. The products are 1 × 1 × 0.5
  // = 0.5 and 1 × 1 × 1 = 1.
  const uint32_t stream = makeStereoStream(true, Vector3<float>(0.5f, 0.0f, 0.0f));
  ASSERT_NE(stream, 0u);
  std::vector<zor_audio_test::FakeSource> sources = m_device->sources();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].speakerChannel, AudioChannelTypeEnum::STEREO_LEFT);
  EXPECT_FLOAT_EQ(sources[0].volume, 0.5f);
  EXPECT_EQ(sources[1].speakerChannel, AudioChannelTypeEnum::STEREO_RIGHT);
  EXPECT_FLOAT_EQ(sources[1].volume, 1.0f);
  // Changing one factor must recompute both sources from all three. After the two setters the left
  // volume is 0.8 × 0.5 × 0.5 = 0.2 and the right 0.8 × 0.5 × 1 = 0.4.
  ASSERT_TRUE(m_context->setAudioRenderingVolume(m_slot, 0.5f));
  ASSERT_TRUE(m_context->setSoundPlaybackVolume(stream, 0.8f));
  sources = m_device->sources();
  EXPECT_FLOAT_EQ(sources[0].volume, 0.8f * 0.5f * 0.5f);
  EXPECT_FLOAT_EQ(sources[1].volume, 0.8f * 0.5f);
  // The getter answers with the playback's own factor, not with the product sent to the device.
  EXPECT_FLOAT_EQ(m_context->getSoundPlaybackVolume(stream), 0.8f);
  // Fully to the right: the left speaker falls silent.
  ASSERT_TRUE(m_context->setSoundPlaybackPanning(stream, Vector3<float>(1.0f, 0.0f, 0.0f)));
  // The left gain is now 0, which silences the product whatever the other two factors are.
  EXPECT_FLOAT_EQ(m_device->sources()[0].volume, 0.0f);
  EXPECT_EQ(m_context->getSoundPlaybackPanning(stream), Vector3<float>(1.0f, 0.0f, 0.0f));
  const std::string log = captureStdout(
      [&] { EXPECT_FALSE(m_context->setSoundPlaybackPosition(stream, Vector3<float>(1.0f, 0.0f, 0.0f))); });
  EXPECT_TRUE(contains(log, "Unable to set position in sound playback id:1 for device speakers")) << log;
  // An unknown playback is refused, and the warning names the setter that was called.
  const std::pair<const char*, std::function<bool_t()>> unknown[] = {
      {"setSoundPlaybackVolume", [&] { return m_context->setSoundPlaybackVolume(9, 0.5f); }},
      {"setSoundPlaybackPitch", [&] { return m_context->setSoundPlaybackPitch(9, 0.5f); }},
  };
  // The two setters share a signature, so only the name in the message tells them apart; a text
  // naming the other setter fails here.
  for (const auto& c : unknown) {
    const std::string refused = captureStdout([&] { EXPECT_FALSE(c.second()); });
    EXPECT_TRUE(contains(refused, std::string(c.first) + "(uint32_t, float) - Unable to find sound playback id:9"))
        << refused;
  }
}

TEST_F(AudioContextTest, APlayingStreamStartsAllItsSourcesAfterEachPushAndCallsBackOncePerPush) {
  const uint32_t stream = makeStereoStream(true);
  zor::IDeviceSound* deviceSound = makeStereoDeviceSound();
  ASSERT_NE(deviceSound, nullptr);
  int records[3];
  // Only the addresses of the records matter. Each push passes a different one as user data, and
  // the values are never read.
  for (int& record : records) {
    ASSERT_TRUE(m_context->pushBackSoundInPlaybackStream(stream, deviceSound, &record));
  }
  const std::vector<std::vector<uint32_t>> played = m_device->playedTogether();
  // One group start for each push, and each must name both sources, so that left and right start
  // together.
  ASSERT_EQ(played.size(), 3u);
  for (const std::vector<uint32_t>& ids : played) {
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2}));
  }
  // Three pushes on two sources each make six entries.
  EXPECT_EQ(m_device->queued(), 6u);
  m_device->playQueued();
  const std::vector<Call> made = calls();
  // Six finished entries lead to three calls: the context reports a push once, not once for each
  // source.
  ASSERT_EQ(made.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(made[i].userData, &records[i]);
    EXPECT_EQ(made[i].context, static_cast<zor::IAudioContext*>(m_context));
    EXPECT_EQ(made[i].slot, m_slot);
    EXPECT_EQ(made[i].playback, stream);
    // The stream callback runs on the thread that the fake plays from, so whatever it touches has
    // to allow for that.
    EXPECT_NE(made[i].thread, std::this_thread::get_id());
  }
  deviceSound->release();
}

TEST_F(AudioContextTest, AStoppedStreamStartsOnlyWhenPlayedAndItsDeletionHandsBackWhatIsQueued) {
  const uint32_t stream = makeStereoStream(false);
  zor::IDeviceSound* deviceSound = makeStereoDeviceSound();
  int records[2];
  ASSERT_TRUE(m_context->pushBackSoundInPlaybackStream(stream, deviceSound, &records[0]));
  // A push on a stopped stream is queued but starts nothing.
  EXPECT_TRUE(m_device->playedTogether().empty());
  ASSERT_TRUE(m_context->playSoundPlayback(stream));
  ASSERT_TRUE(m_context->pushBackSoundInPlaybackStream(stream, deviceSound, &records[1]));
  // The single group start belongs to the second push. Playing the stream starts its sources one
  // by one through playSoundSource, which the fake does not record as a group.
  EXPECT_EQ(m_device->playedTogether().size(), 1u);
  // Deleting the stream gives each queued sound to the stream's callback, once.
  ASSERT_TRUE(m_context->deleteSoundPlayback(stream));
  const std::vector<Call> made = calls();
  // Two pushes left four entries on the two sources, yet each push comes back only once, in the
  // order pushed.
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].userData, &records[0]);
  EXPECT_EQ(made[1].userData, &records[1]);
  // The references of the queued entries are all given back; only the creator's hold remains.
  EXPECT_EQ(deviceSound->getRefCount(), 0u);
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_context->playSoundPlayback(stream)); });
  EXPECT_TRUE(contains(log, "Unable to find sound playback id:1")) << log;
  deviceSound->release();
}

TEST_F(AudioContextTest, APushRefusedByASourceNeverCallsBack) {
  const uint32_t stream = makeStereoStream(true);
  zor::IDeviceSound* deviceSound = makeStereoDeviceSound();
  // Source 1 accepts the sound before source 2 refuses it, so the push fails halfway with one
  // entry already in the fake's queue.
  m_device->m_refusePush = 2;
  int record = 0;
  const std::string log =
      captureStdout([&] { EXPECT_FALSE(m_context->pushBackSoundInPlaybackStream(stream, deviceSound, &record)); });
  EXPECT_TRUE(contains(log, "Unable to push back sound in playback id:1 dealing with sound source id:2")) << log;
  // Plays the entry left on source 1. The caller was told FALSE for this push, so the context must
  // not report it as finished.
  m_device->playQueued();
  EXPECT_TRUE(calls().empty());
  // A sound playback is not a stream.
  const uint32_t playback = m_context->createSoundPlaybackForDeviceSpeakers(
      m_slot, deviceSound, 1.0f, 1.0f, FALSE, 0, FALSE, Vector3<float>(), AudioChannelTypeEnum::NONE,
      AudioChannelTypeEnum::NONE, nullptr, &recordEvent);
  ASSERT_NE(playback, 0u);
  // The stream took id 1, so this playback has id 2. It already has its sound, and the push must
  // be refused by kind although the id is known.
  const std::string notStream =
      captureStdout([&] { EXPECT_FALSE(m_context->pushBackSoundInPlaybackStream(playback, deviceSound, &record)); });
  EXPECT_TRUE(contains(notStream, "Playback id:2 is not an audio stream")) << notStream;
  deviceSound->release();
}

TEST_F(AudioContextTest, AStateEventUpdatesThePlaybackAndReachesItsCallback) {
  zor::IDeviceSound* deviceSound = makeStereoDeviceSound();
  // A stereo sound makes two sources, one for each channel, even when both are sent to the same
  // speaker.
  const uint32_t playback = m_context->createSoundPlaybackForDeviceSpeakers(
      m_slot, deviceSound, 1.0f, 1.0f, TRUE, 0, FALSE, Vector3<float>(), AudioChannelTypeEnum::NONE,
      AudioChannelTypeEnum::STEREO_LEFT, nullptr, &recordEvent);
  ASSERT_NE(playback, 0u);
  std::vector<zor_audio_test::FakeSource> sources = m_device->sources();
  ASSERT_EQ(sources.size(), 2u);
  // Both channels at the left speaker; only the first source reports its state.
  EXPECT_EQ(sources[1].speakerChannel, AudioChannelTypeEnum::STEREO_LEFT);
  EXPECT_NE(sources[0].eventCallback, nullptr);
  // Were both sources to report, a single stop of the playback would reach the caller twice.
  EXPECT_EQ(sources[1].eventCallback, nullptr);
  EXPECT_EQ(sources[0].state, SoundSourceStateEnum::PLAYING);
  m_device->raiseStateEvent(1, SoundSourceStateEnum::STOPPED);
  // The context must have taken the new state from the source that raised the event.
  EXPECT_EQ(m_context->getSoundPlaybackState(playback), SoundPlaybackStateEnum::STOPPED);
  ASSERT_EQ(calls().size(), 1u);
  EXPECT_EQ(calls()[0].playback, playback);
  EXPECT_EQ(calls()[0].slot, m_slot);
  ASSERT_TRUE(m_context->rewindSoundPlayback(playback));
  ASSERT_TRUE(m_context->deleteSoundPlayback(playback));
  // An event for a playback deleted meanwhile is ignored.
  m_device->raiseStateEvent(1, SoundSourceStateEnum::PLAYING);
  // The fake still holds the callback of the deleted source and does call the context. The context
  // no longer finds the playback id and drops the event, so the count stays at 1.
  EXPECT_EQ(calls().size(), 1u);
  deviceSound->release();
}

TEST_F(AudioContextTest, ARefusedDeletionKeepsTheContextInitialised) {
  ASSERT_NE(makeStereoStream(false), 0u);
  // Source 2 is the second source of the stream, so its deletion fails and takes the whole
  // deinitialisation with it.
  m_device->m_refuseDeletion = 2;
  std::string log = captureStdout([&] { EXPECT_FALSE(m_context->deinitialize()); });
  EXPECT_TRUE(contains(log, "Unable to delete sound playback id:1 with sound source id:2")) << log;
  // A slot can be made only in an initialised context, so an id other than 0 proves that it is
  // still up.
  EXPECT_NE(m_context->createAudioRenderingSlot(1.0f, 1.0f), 0u);
  m_device->m_refuseDeletion = 0;
  // The device refuses every distance model: the context says so.
  EXPECT_FALSE(m_context->setDistanceModel(zor::DistanceModelEnum::LINEAR_DISTANCE));
  // The fake refuses to delete a source twice, so this retry passes only if it asks for just the
  // sources that are left.
  EXPECT_TRUE(m_context->deinitialize());
  log = captureStdout([&] { EXPECT_FALSE(m_context->deinitialize()); });
  EXPECT_TRUE(contains(log, "This audio context has not been initialized before, cannot deinitialize")) << log;
}

// Pushes from the owner's thread while the device's thread plays and deletes and recreates the
// stream: every pushed sound is handed back exactly once.
TEST_F(AudioContextTest, PushesRacingTheEventThreadAreEachHandedBackOnce) {
  zor::IDeviceSound* deviceSound = makeStereoDeviceSound();
  // Room for ten rounds of twenty pushes. pushed is the next free record and moves on only after a
  // successful push, so a refused one leaves no gap.
  int records[200];
  int pushed = 0;
  for (int round = 0; round < 10; ++round) {
    const uint32_t stream = makeStereoStream(true);
    ASSERT_NE(stream, 0u);
    // Drains the queue twenty times while the loop below is still pushing, so an entry may be
    // finished before its push has returned.
    std::thread events([this] {
      for (int i = 0; i < 20; ++i) {
        m_device->playQueued();
      }
    });
    for (int i = 0; i < 20; ++i) {
      if (m_context->pushBackSoundInPlaybackStream(stream, deviceSound, &records[pushed])) {
        ++pushed;
      }
    }
    // The event thread ends before the stream is deleted. What is still queued then comes back
    // through the deletion, on this thread.
    events.join();
    ASSERT_TRUE(m_context->deleteSoundPlayback(stream));
  }
  const std::vector<Call> made = calls();
  ASSERT_EQ(made.size(), static_cast<size_t>(pushed));
  std::vector<int> seen(200, 0);
  for (const Call& call : made) {
    // The distance from the start of the array gives the number of the push: &records[37] counts
    // in seen[37].
    ++seen[static_cast<int*>(call.userData) - records];
  }
  for (int i = 0; i < pushed; ++i) {
    // The total alone would not notice one lost callback made up for by a doubled one; this does.
    EXPECT_EQ(seen[i], 1) << i;
  }
  deviceSound->release();
}

#ifndef NDEBUG

// The changing calls go to one thread after another: the stream is made and fed on one thread and
// deleted on the next, and lookups may come in while a thread is inside the device.
TEST_F(AudioContextTest, ChangingCallsMayMoveBetweenThreadsAndLookupsOverlapThem) {
  zor::IDeviceSound* deviceSound = makeStereoDeviceSound();
  uint32_t stream = 0;
  std::thread feeder([&] {
    stream = makeStereoStream(false);
    EXPECT_TRUE(m_context->pushBackSoundInPlaybackStream(stream, deviceSound, nullptr));
  });
  // The join puts the work of the feeder before everything below, including its write to stream,
  // and so hands the context over to the next thread.
  feeder.join();
  ASSERT_NE(stream, 0u);

  // The first of the stream's two sources holds the player inside the device.
  zor::Event entered;
  zor::Event release;
  // Only the player thread touches this flag, so it needs no lock. It lets the second source
  // through without another wait.
  bool held = false;
  m_device->m_duringPlay = [&] {
    if (!held) {
      held = true;
      entered.signal();
      release.wait();
    }
  };
  std::thread player([&] { EXPECT_TRUE(m_context->playSoundPlayback(stream)); });
  // Returns once the player is inside the device, not merely started, so the lookups below are
  // certain to overlap its call.
  entered.wait();
  // The player stays held until the signal below, so a lookup that waited for the running call
  // would hang the test here.
  EXPECT_EQ(m_context->getAudioRenderingVolume(m_slot), 1.0f);
  EXPECT_EQ(m_context->getSoundPlaybackPitch(stream), 1.0f);
  release.signal();
  player.join();
  // The hook refers to locals of this test and must be gone before they are.
  m_device->m_duringPlay = nullptr;
  EXPECT_TRUE(m_context->deleteSoundPlayback(stream));
  deviceSound->release();
}

// One that begins while another thread is inside the device ends the process, whichever it is.
TEST_F(AudioContextTest, AChangingCallWhileAnotherThreadIsInsideTheDeviceEndsTheProcess) {
  const uint32_t stream = makeStereoStream(false);
  ASSERT_NE(stream, 0u);
  // The failure names the operation that came second.
  const struct {
    // Must be the exact method name, as it becomes part of the pattern that the output is matched
    // against.
    const char* m_operation;
    // The second changing call, made while the player is held inside playSoundPlayback.
    std::function<void()> m_call;
  } cases[] = {
      {"setMasterVolume", [&] { (void)m_context->setMasterVolume(0.5f); }},
      {"createAudioRenderingSlot", [&] { (void)m_context->createAudioRenderingSlot(1.0f, 1.0f); }},
      {"stopSoundPlayback", [&] { (void)m_context->stopSoundPlayback(stream); }},
      {"deinitialize", [&] { (void)m_context->deinitialize(); }},
  };
  for (const auto& c : cases) {
    // Each case runs in a child process, so the abort ends only the child and the next case starts
    // with the stream intact. gtest matches the pattern against standard error, while the log is
    // written to standard output, so the child first redirects the one into the other. It has to
    // end by SIGABRT with a message naming the second operation.
    EXPECT_EXIT(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          zor::Event entered;
          zor::Event release;
          bool held = false;
          m_device->m_duringPlay = [&] {
            // Holds the player at the first source only, as in the test above.
            if (!held) {
              held = true;
              entered.signal();
              release.wait();
            }
          };
          std::thread player([&] { (void)m_context->playSoundPlayback(stream); });
          entered.wait();
          c.m_call();
          // Reached only without the check: the child then ends as it should not.
          release.signal();
          player.join();
        },
        testing::KilledBySignal(SIGABRT),
        std::string("ERROR +audio .*zor::AudioContext::") + c.m_operation +
            "\\(.* - assert\\(m_changingCalls\\.isCalledOnValidSequence\\(\\)\\)")
        << c.m_operation;
  }
}

#endif

}  // namespace zor_audio_context_test
