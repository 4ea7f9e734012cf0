// Shared by the audio module's tests: an installed application data with the audio module up, and
// a fake device that records what the context asks of it and raises the context's callbacks from
// a thread of its own, as a real device's event thread does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_audio/audio_module.h"
#include "zor_audio/device/audio_device.h"
#include "zor_audio/sound/device_sound.h"
#include "zor_audio/sound/sound.h"
#include "zor_common/audio/audio_device_types.h"
#include "zor_core/core_test_support.h"
#include "zor_sample/sample_test_support.h"

namespace zor_audio_test {

class AudioTest : public zor_core_test::InstalledApplicationData {
 protected:
  // The base step comes first because audioInitialize needs the application data it provides. When
  // the ASSERT fails, gtest skips the test body.
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::audioInitialize(m_appData));
  }
};

// One source the fake made, with the values it was made with.
struct FakeSource {
  // Place in m_sources plus one, so source 3 sits at index 2; 0 means not yet added.
  uint32_t id = 0;
  // True for a source made for a device speaker, false for one made for the listener.
  bool speaker = true;
  float volume = 0.0f;
  float pitch = 0.0f;
  zor::AudioChannelTypeEnum channel = zor::AudioChannelTypeEnum::NONE;
  zor::AudioChannelTypeEnum speakerChannel = zor::AudioChannelTypeEnum::NONE;
  // May be null; raiseStateEvent then changes the state and calls nobody.
  zor::SoundEventCallback_FUNC eventCallback = nullptr;
  // Kept only to be handed back to the callbacks; the fake takes no reference on it.
  zor::IAudioContext* context = nullptr;
  uint32_t playbackID = 0;
  zor::SoundSourceStateEnum state = zor::SoundSourceStateEnum::INITIAL;
  // A deleted source keeps its place in m_sources, because removing it would shift the ids of all
  // later ones.
  bool deleted = false;
};

// One sound waiting on one source. The entry owns a reference to the sound, taken by
// pushBackSoundInSourceQueue and given back by finish.
struct FakeQueueEntry {
  uint32_t source = 0;
  zor::IDeviceSound* sound = nullptr;
  zor::QueueBufferCallback_FUNC callback = nullptr;
  void* userData = nullptr;
};

// Answers as the null device except where a test needs more. Ids start at 1; p_refuseCreation
// makes the n-th creation (1-based) fail, p_refuseDeletion the deletion of that source id. A
// deleted source hands its queued entries to their callbacks before the deletion returns.
class FakeAudioDevice : public zor::AudioDevice {
 public:
  // Accepts, unlike the null device, as a context cannot become initialised over a device that
  // refuses.
  bool_t initialize(zor::IWindow*, const zor::AudioDeviceSettings&) override { return TRUE; }
  bool_t deinitialize() override { return TRUE; }
  // m_bindOnCreate answers as a device that fills what it makes; otherwise the caller's update
  // fills it.
  zor::IDeviceSound* createDeviceSoundFromSystemResource(zor::ISound* p_sound) override {
    zor::DeviceSound* sound = new zor::DeviceSound();
    sound->setAudioDevice(this);
    // A sound that leaves here with its resource set counts as filled, and the context then makes
    // no update call, so m_updates stands still.
    if (m_bindOnCreate) {
      sound->setSystemResource(p_sound);
    }
    return sound;
  }
  // Refused calls are counted too. The sound itself is left untouched, so binding it after an
  // accepted update is up to the caller.
  bool_t updateDeviceSoundFromSystemResource(zor::IDeviceSound*, zor::ISound*) override {
    ++m_updates;
    return m_acceptUpdate;
  }
  bool_t setDistanceModel(zor::DistanceModelEnum) override { return FALSE; }

  // Arguments without a name are not recorded, so a test cannot check them through sources().
  uint32_t createSoundSourceForDeviceSpeaker(zor::IDeviceSound*, float p_volume, float p_pitch, uint64_t, bool_t,
                                             zor::AudioChannelTypeEnum p_channel,
                                             zor::AudioChannelTypeEnum p_speaker,
                                             zor::SoundEventCallback_FUNC p_callback, zor::IAudioContext* p_context,
                                             uint32_t p_playbackID) override {
    return addSource(true, p_volume, p_pitch, p_channel, p_speaker, p_callback, p_context, p_playbackID);
  }
  uint32_t createSoundSourceForListener(zor::IDeviceSound*, float p_volume, float p_pitch, uint64_t, bool_t,
                                        zor::AudioChannelTypeEnum p_channel, const zor::Vector3<float>&,
                                        const zor::Vector3<float>&, const zor::Vector3<float>&, float, float, float,
                                        float, float, float, float, zor::SoundEventCallback_FUNC p_callback,
                                        zor::IAudioContext* p_context, uint32_t p_playbackID) override {
    // A listener source has no speaker, hence NONE as its speaker channel.
    return addSource(false, p_volume, p_pitch, p_channel, zor::AudioChannelTypeEnum::NONE, p_callback, p_context,
                     p_playbackID);
  }
  // Works in two steps: under the lock it marks the source and moves its entries out of the queue,
  // then it runs their callbacks with the lock released. A callback enters the context, which may
  // call this device again, and locking m_mutex twice on one thread is not allowed. With entries
  // for sources 1, 2, 1 in the queue, deleting 1 hands back the first and third in that order and
  // leaves the second.
  bool_t deleteSoundSource(uint32_t p_source) override {
    std::vector<FakeQueueEntry> handed;
    zor::IAudioContext* context = nullptr;
    uint32_t playbackID = 0;
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      // A refusal comes before any change, so the source and its queue stay as they were and the
      // deletion can be tried again.
      if (p_source == m_refuseDeletion || !known(p_source)) {
        return FALSE;
      }
      FakeSource& source = m_sources[p_source - 1];
      source.deleted = true;
      // Copied while locked, because a later addSource may move the elements of m_sources.
      context = source.context;
      playbackID = source.playbackID;
      for (auto it = m_queue.begin(); it != m_queue.end();) {
        if (it->source == p_source) {
          handed.push_back(*it);
          // erase returns the next entry, so the iterator advances by itself only when nothing was
          // removed.
          it = m_queue.erase(it);
        } else {
          ++it;
        }
      }
    }
    for (const FakeQueueEntry& entry : handed) {
      finish(entry, context, playbackID);
    }
    return TRUE;
  }
  bool_t playSoundSource(uint32_t p_source) override {
    // Runs before the mutex is taken, so a test can block here while other threads still use the
    // fake's getters.
    if (m_duringPlay) {
      m_duringPlay();
    }
    return setState(p_source, zor::SoundSourceStateEnum::PLAYING);
  }
  bool_t stopSoundSource(uint32_t p_source) override { return setState(p_source, zor::SoundSourceStateEnum::STOPPED); }
  bool_t pauseSoundSource(uint32_t p_source) override { return setState(p_source, zor::SoundSourceStateEnum::PAUSED); }
  bool_t rewindSoundSource(uint32_t p_source) override { return setState(p_source, zor::SoundSourceStateEnum::INITIAL); }
  zor::SoundSourceStateEnum getSoundSourceState(uint32_t p_source) const override {
    std::lock_guard<std::mutex> guard(m_mutex);
    return known(p_source) ? m_sources[p_source - 1].state : zor::SoundSourceStateEnum::INITIAL;
  }
  bool_t setSoundSourceVolume(uint32_t p_source, float p_volume) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!known(p_source)) {
      return FALSE;
    }
    m_sources[p_source - 1].volume = p_volume;
    return TRUE;
  }
  zor::AudioChannelTypeEnum getSoundSourceSpeakerChannel(uint32_t p_source) const override {
    std::lock_guard<std::mutex> guard(m_mutex);
    return known(p_source) ? m_sources[p_source - 1].speakerChannel : zor::AudioChannelTypeEnum::NONE;
  }
  bool_t setSoundSourcePosition(uint32_t p_source, const zor::Vector3<float>&) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    // The position is not stored; the answer only tells whether the source exists.
    return known(p_source);
  }
  bool_t pushBackSoundInSourceQueue(uint32_t p_source, zor::IDeviceSound* p_sound, zor::AudioChannelTypeEnum,
                                    zor::QueueBufferCallback_FUNC p_callback, void* p_userData) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Checked before addRef, so a refused push leaves no reference behind.
    if (!known(p_source) || p_source == m_refusePush) {
      return FALSE;
    }
    // Keeps the sound alive while queued, even if the caller releases its own hold meanwhile.
    p_sound->addRef();
    m_queue.push_back(FakeQueueEntry{p_source, p_sound, p_callback, p_userData});
    return TRUE;
  }
  bool_t playSoundsInSourceQueue(zor::Array<uint32_t> p_sources) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Each call is stored as a group of its own, which lets a test tell one start of {1, 2} from
    // two separate starts.
    m_playedTogether.push_back(std::vector<uint32_t>(p_sources.getData(), p_sources.getData() + p_sources.getSize()));
    return TRUE;
  }

  // Plays every queued entry, on a thread of the fake's own, and waits for it.
  void playQueued() {
    // Takes one entry at a time under the lock and finishes it unlocked, until it finds the queue
    // empty. Entries pushed meanwhile are therefore played as well.
    std::thread events([this] {
      for (;;) {
        FakeQueueEntry entry;
        zor::IAudioContext* context = nullptr;
        uint32_t playbackID = 0;
        {
          std::lock_guard<std::mutex> guard(m_mutex);
          if (m_queue.empty()) {
            return;
          }
          entry = m_queue.front();
          m_queue.pop_front();
          // The index is valid even for a deleted source, as m_sources never shrinks.
          context = m_sources[entry.source - 1].context;
          playbackID = m_sources[entry.source - 1].playbackID;
        }
        finish(entry, context, playbackID);
      }
    });
    // After the join every callback has returned, so the caller can check the results at once.
    events.join();
  }
  // A state change of a source reported from the fake's own thread.
  void raiseStateEvent(uint32_t p_source, zor::SoundSourceStateEnum p_state) {
    // There is no check of the id: it must be one that addSource returned. A deleted source still
    // reports, which is how a test produces an event that arrives too late.
    std::thread events([this, p_source, p_state] {
      FakeSource source;
      {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_sources[p_source - 1].state = p_state;
        source = m_sources[p_source - 1];
      }
      if (source.eventCallback != nullptr) {
        source.eventCallback(source.context, source.playbackID, source.id);
      }
    });
    events.join();
  }

  // Returns a copy taken under the lock; a test has to fetch it again to see later changes.
  std::vector<FakeSource> sources() const {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_sources;
  }
  std::vector<std::vector<uint32_t>> playedTogether() const {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_playedTogether;
  }
  size_t queued() const {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_queue.size();
  }

  // In these three fields 0 refuses nothing, as creations and source ids both count from 1.
  uint32_t m_refuseCreation = 0;
  uint32_t m_refuseDeletion = 0;
  uint32_t m_refusePush = 0;
  bool_t m_acceptUpdate = TRUE;
  bool_t m_bindOnCreate = FALSE;
  uint32_t m_updates = 0;
  // Runs inside every play of a source, on the caller's thread: a test holds the caller there.
  std::function<void()> m_duringPlay;

 private:
  // The caller must hold m_mutex. Testing for 0 first matters because p_source - 1 would wrap
  // round to a huge index.
  bool known(uint32_t p_source) const {
    return p_source >= 1 && p_source <= m_sources.size() && !m_sources[p_source - 1].deleted;
  }
  uint32_t addSource(bool p_speaker, float p_volume, float p_pitch, zor::AudioChannelTypeEnum p_channel,
                     zor::AudioChannelTypeEnum p_speakerChannel, zor::SoundEventCallback_FUNC p_callback,
                     zor::IAudioContext* p_context, uint32_t p_playbackID) {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Refused attempts count here but use up no source id. If the fourth creation is refused, the
    // third has id 3 and the fifth gets id 4.
    ++m_creations;
    if (m_creations == m_refuseCreation) {
      return 0;
    }
    FakeSource source;
    source.id = static_cast<uint32_t>(m_sources.size() + 1);
    source.speaker = p_speaker;
    source.volume = p_volume;
    source.pitch = p_pitch;
    source.channel = p_channel;
    source.speakerChannel = p_speakerChannel;
    source.eventCallback = p_callback;
    source.context = p_context;
    source.playbackID = p_playbackID;
    m_sources.push_back(source);
    return source.id;
  }
  bool_t setState(uint32_t p_source, zor::SoundSourceStateEnum p_state) {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!known(p_source)) {
      return FALSE;
    }
    m_sources[p_source - 1].state = p_state;
    return TRUE;
  }
  // Call it without holding m_mutex. The callback runs before the release, so the sound is still
  // alive inside it, and an entry without a callback gives its reference back all the same.
  static void finish(const FakeQueueEntry& p_entry, zor::IAudioContext* p_context, uint32_t p_playbackID) {
    if (p_entry.callback != nullptr) {
      p_entry.callback(p_context, p_playbackID, p_entry.source, p_entry.sound, p_entry.userData);
    }
    p_entry.sound->release();
  }

  // Mutable so that the const getters can lock it.
  mutable std::mutex m_mutex;
  std::vector<FakeSource> m_sources;
  std::deque<FakeQueueEntry> m_queue;
  std::vector<std::vector<uint32_t>> m_playedTogether;
  uint32_t m_creations = 0;
};

}  // namespace zor_audio_test
