#include "zor_remote/server/audio_grabber.h"

#include "zor_common/audio/i_audio_track.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/os/time.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

namespace {

constexpr uint32_t PAUSE_STEP = 10000;

}  // namespace

AudioTypeBitsEnum zor_getAudioTypeBitsOfFormat(AudioFormatEnum p_format) {
  switch (p_format) {
    case AudioFormatEnum::UINT_8:
      return AudioTypeBitsEnum::UINT_8;
    case AudioFormatEnum::INT_16_LE:
    case AudioFormatEnum::INT_16_BE:
      return AudioTypeBitsEnum::INT_16;
    case AudioFormatEnum::INT_32_LE:
    case AudioFormatEnum::INT_32_BE:
      return AudioTypeBitsEnum::INT_32;
    case AudioFormatEnum::FLOAT_32_LE:
    case AudioFormatEnum::FLOAT_32_BE:
      return AudioTypeBitsEnum::FLOAT_32;
    case AudioFormatEnum::DOUBLE_64_LE:
    case AudioFormatEnum::DOUBLE_64_BE:
      return AudioTypeBitsEnum::DOUBLE_64;
    default:
      return AudioTypeBitsEnum::NONE;
  }
}

void AudioGrabberLevel::init_This() {
  m_stop.exchange(0);
  m_audioCapture = nullptr;
}

void AudioGrabberLevel::release_This() {
  if (m_thread.isStarted()) {
    m_stop.exchange(1);
    m_thread.stop();
  }
  {
    MutexGuard guard(m_trackersMutex);
    for (auto it = m_trackers.begin(); it != m_trackers.end(); ++it) {
      it->m_tracker->release();
    }
    m_trackers.clear();
  }
  if (m_audioCapture != nullptr) {
    m_audioCapture->release();
    m_audioCapture = nullptr;
  }
  m_audioSettings = AudioServerRemoteSettings();
}

bool_t AudioGrabber::start() {
  AudioGrabberLevel& level = getLevel();
  if (level.m_thread.isStarted()) {
    ZOR_LOG_WARN("Audio capture has been already started before");
    return FALSE;
  }
  level.m_stop.exchange(0);
  // Without its thread nothing is captured: the start fails, and a later one may try again.
  return level.m_thread.start(&AudioGrabber::threadFunc, this);
}

// ---- Properties ----

uint32_t AudioGrabber::getNumOfChannels() const {
  MutexGuard guard(getLevel().m_propertiesMutex);
  return getLevel().m_properties.m_numOfChannels;
}

uint32_t AudioGrabber::getSamplesPerSec() const {
  MutexGuard guard(getLevel().m_propertiesMutex);
  return getLevel().m_properties.m_samplesPerSec;
}

AudioTypeBitsEnum AudioGrabber::getFormat() const {
  MutexGuard guard(getLevel().m_propertiesMutex);
  return zor_getAudioTypeBitsOfFormat(getLevel().m_properties.m_format);
}

AudioModelEnum AudioGrabber::getModel() const {
  MutexGuard guard(getLevel().m_propertiesMutex);
  return getLevel().m_properties.m_model;
}

AudioOrderEnum AudioGrabber::getOrder() const {
  MutexGuard guard(getLevel().m_propertiesMutex);
  return getLevel().m_properties.m_order;
}

void AudioGrabber::publishProperties(bool_t p_available) {
  AudioGrabberLevel& level = getLevel();
  AudioCaptureProperties properties;
  if (p_available) {
    IAudioCapture* capture = level.m_audioCapture;
    properties.m_numOfChannels = capture->getNumOfChannels();
    properties.m_samplesPerSec = capture->getSamplesPerSec();
    properties.m_format = capture->getFormat();
    properties.m_model = capture->getModel();
    properties.m_order = capture->getOrder();
  }
  MutexGuard guard(level.m_propertiesMutex);
  level.m_properties = properties;
}

// ---- Trackers ----

bool_t AudioGrabber::pushBackTracker(ITracker* p_tracker) {
  if (p_tracker == nullptr) {
    ZOR_LOG_WARN("Cannot insert NULL tracker");
    return FALSE;
  }
  p_tracker->addRef();
  AudioGrabberTracker entry;
  entry.m_tracker = p_tracker;
  entry.m_layoutPending = TRUE;
  MutexGuard guard(getLevel().m_trackersMutex);
  getLevel().m_trackers.pushBack(entry);
  return TRUE;
}

bool_t AudioGrabber::removeTracker(ITracker* p_tracker) {
  if (p_tracker == nullptr) {
    ZOR_LOG_WARN("Cannot remove NULL tracker");
    return FALSE;
  }
  ITracker* removed = nullptr;
  {
    MutexGuard guard(getLevel().m_trackersMutex);
    List<AudioGrabberTracker>& trackers = getLevel().m_trackers;
    for (auto it = trackers.begin(); it != trackers.end(); ++it) {
      if (it->m_tracker == p_tracker) {
        removed = it->m_tracker;
        trackers.remove(it);
        break;
      }
    }
  }
  if (removed == nullptr) {
    ZOR_LOG_WARN("Unable to find tracker:%p", static_cast<void*>(p_tracker));
    return FALSE;
  }
  removed->release();
  return TRUE;
}

// ---- The thread ----

bool_t AudioGrabber::pause(uint32_t p_microseconds) const {
  uint32_t slept = 0;
  while (!isStopping() && slept < p_microseconds) {
    const uint32_t step = p_microseconds - slept < PAUSE_STEP ? p_microseconds - slept : PAUSE_STEP;
    zor_sleep(step);
    slept += step;
  }
  return isStopping() ? FALSE : TRUE;
}

bool_t AudioGrabber::openCapture() {
  IAudioCapture* capture = getLevel().m_audioCapture;
  while (!isStopping()) {
    if (!capture->initialize(AUDIO_GRABBER_BUFFERING)) {
      (void)pause(AUDIO_GRABBER_RETRY);
      continue;
    }
    if (capture->start()) {
      publishProperties(TRUE);
      // Every connection hears of the (new) layout before its next sound.
      MutexGuard guard(getLevel().m_trackersMutex);
      for (auto it = getLevel().m_trackers.begin(); it != getLevel().m_trackers.end(); ++it) {
        it->m_layoutPending = TRUE;
      }
      return TRUE;
    }
    (void)capture->deinitialize();
    (void)pause(AUDIO_GRABBER_RETRY);
  }
  return FALSE;
}

void AudioGrabber::closeCapture() {
  IAudioCapture* capture = getLevel().m_audioCapture;
  publishProperties(FALSE);
  (void)capture->stop();
  (void)capture->deinitialize();
}

void AudioGrabber::deliver(IAudioTrack* p_track) {
  AudioGrabberLevel& level = getLevel();
  // Taken under the mutex with references and flags of their own; called without it.
  List<AudioGrabberTracker> visits;
  {
    MutexGuard guard(level.m_trackersMutex);
    for (auto it = level.m_trackers.begin(); it != level.m_trackers.end(); ++it) {
      ZOR_ASSERT(it->m_tracker != NULL);
      it->m_tracker->addRef();
      visits.pushBack(*it);
      it->m_layoutPending = FALSE;
    }
  }
  for (auto it = visits.begin(); it != visits.end(); ++it) {
    ITracker* tracker = it->m_tracker;
    if (it->m_layoutPending) {
      IServerToClientRemoteConnection* connection = tracker->getConnection(FALSE);
      IServerAudioRemoteChannel* channel = connection != nullptr ? connection->getAudioChannel() : nullptr;
      if (channel == nullptr || !channel->sendLayoutChangedEvent()) {
        // Told with a later chunk instead.
        MutexGuard guard(level.m_trackersMutex);
        for (auto entry = level.m_trackers.begin(); entry != level.m_trackers.end(); ++entry) {
          if (entry->m_tracker == tracker) {
            entry->m_layoutPending = TRUE;
          }
        }
      }
    }
    tracker->updateAudioData(0, p_track);
    tracker->release();
  }
}

uint32_t AudioGrabber::threadFunc(void* p_grabber) {
  AudioGrabber* grabber = static_cast<AudioGrabber*>(p_grabber);
  ZOR_ASSERT(grabber != NULL);
  AudioGrabberLevel& level = grabber->getLevel();
  IAudioCapture* capture = zor_createObjectAs<IAudioCapture>(String("PulseAudioCapture"), FALSE);
  if (capture == nullptr) {
    ZOR_LOG_WARN("Unable to create pulse audio capture. Cannot capture");
    return 0;
  }
  level.m_audioCapture = capture;
  bool_t open = grabber->openCapture();
  while (open && !grabber->isStopping()) {
    if (!capture->isBlocking() && !grabber->pause(AUDIO_GRABBER_CHUNK)) {
      break;
    }
    bool_t lost = FALSE;
    RefPtr<IAudioTrack> track = RefPtr<IAudioTrack>::adopt(capture->captureAudioTrack(AUDIO_GRABBER_CHUNK, &lost));
    if (lost) {
      // Given back before the capture closes.
      track.reset();
      ZOR_LOG_WARN("Audio capture lost. Restart capture");
      grabber->closeCapture();
      open = grabber->openCapture();
      continue;
    }
    if (track == nullptr) {
      // A refusal is no reason to spin.
      (void)grabber->pause(AUDIO_GRABBER_CHUNK);
      continue;
    }
    const uint32_t rate = track->getSamplesPerSec();
    const double milliseconds = rate != 0 ? static_cast<double>(track->getNumOfSamples()) * 1000.0 / rate : 0.0;
    if (track->isMute()) {
      ZOR_LOG_TRACE("Captured %f ms of audio (samples:%llu, rate:%u Hz, channels:%u)", milliseconds,
                    (unsigned long long)track->getNumOfSamples(), rate, (unsigned int)track->getNumOfChannels());
      ZOR_LOG_TRACE("Captured audio is mute, do not send");
    } else {
      ZOR_LOG_DEBUG("Captured %f ms of audio (samples:%llu, rate:%u Hz, channels:%u)", milliseconds,
                    (unsigned long long)track->getNumOfSamples(), rate, (unsigned int)track->getNumOfChannels());
      grabber->deliver(track.get());
    }
  }
  if (open) {
    grabber->closeCapture();
  }
  level.m_audioCapture = nullptr;
  capture->release();
  return 1;
}

}  // namespace zor
