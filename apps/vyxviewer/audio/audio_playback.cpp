#include "apps/vyxviewer/audio/audio_playback.h"

#include <algorithm>
#include <cstring>

#include "apps/vyxviewer/audio/playback_margin.h"
#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/audio/i_audio_context.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_device_sound.h"
#include "zor_common/audio/i_sound.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/os/time.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"

namespace vyx {

using namespace zor;

namespace {

// The connection keeps its channels only while it is connected; the audio channel is the one
// the tracks and their acknowledgements travel on.
bool_t isConnected(IClientToServerRemoteConnection* p_connection) {
  return p_connection != nullptr && p_connection->getAudioChannel() != nullptr ? TRUE : FALSE;
}

void freeTrackAckData(TrackAckData* p_record) {
  if (p_record->m_connection != nullptr) {
    p_record->m_connection->release();
  }
  delete p_record;
}

int64_t durationOf(const IAudioTrack* p_track) {
  const uint32_t rate = p_track->getSamplesPerSec();
  return rate != 0 ? static_cast<int64_t>(p_track->getNumOfSamples() * 1000000000ULL / rate) : 0;
}

// Whether the track's sound has ended by its end: its last 5 ms stay below a hundredth of full
// scale. The server sends no track for what it captured mute, so a track that ends so is one
// after which the stream may run dry with nothing missing. A format this cannot read counts as
// sounding to the end.
bool_t endsQuiet(IAudioTrack* p_track) {
  const uint64_t channels = p_track->getNumOfChannels();
  const uint64_t frames = std::min<uint64_t>(p_track->getNumOfSamples(), p_track->getSamplesPerSec() / 200);
  const uint8_t* data = p_track->getData();
  uint64_t width = 0;
  switch (p_track->getFormat()) {
    case AudioFormatEnum::UINT_8:
      width = 1;
      break;
    case AudioFormatEnum::INT_16_LE:
      width = 2;
      break;
    case AudioFormatEnum::INT_32_LE:
    case AudioFormatEnum::FLOAT_32_LE:
      width = 4;
      break;
    default:
      return FALSE;
  }
  const uint64_t count = frames * channels;
  const uint64_t total = p_track->getNumOfSamples() * channels;
  if (data == nullptr || channels == 0 || p_track->getSize() < total * width) {
    return FALSE;
  }
  for (uint64_t i = total - count; i < total; ++i) {
    const uint8_t* at = data + i * width;
    double value = 0;
    if (width == 1) {
      value = (static_cast<double>(*at) - 128.0) / 128.0;
    } else if (width == 2) {
      value = static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8))) / 32768.0;
    } else if (p_track->getFormat() == AudioFormatEnum::INT_32_LE) {
      int32_t sample = 0;
      memcpy(&sample, at, 4);
      value = sample / 2147483648.0;
    } else {
      float sample = 0;
      memcpy(&sample, at, 4);
      value = sample;
    }
    if (value >= 0.01 || value <= -0.01) {
      return FALSE;
    }
  }
  return TRUE;
}

// Pushes the device sound, p_duration long, on the viewer's stream with p_record, which the stream
// then owns and hands back to processQueueBuffer; false, the record still the caller's, when it
// does not take it. p_startArrival is the playback margin's (PlaybackMargin::queued).
bool_t pushCounted(Viewer& p_viewer, IDeviceSound* p_deviceSound, int64_t p_duration, TrackAckData* p_record,
                   int64_t p_startArrival = -1) {
  // Told before the push: the buffer may have played and been handed back before it returns.
  p_record->m_margin = &p_viewer.m_audioMargin;
  p_viewer.m_audioMargin.queued(zor_getCurrentTime(), p_duration, p_startArrival);
  if (p_viewer.m_audioContext->pushBackSoundInPlaybackStream(p_viewer.m_audioPlaybackStream, p_deviceSound,
                                                              p_record)) {
    return TRUE;
  }
  p_viewer.m_audioMargin.refused();
  p_record->m_margin = nullptr;
  return FALSE;
}

// Silence of p_duration in the track's form, queued with p_record; false, the record still the
// caller's, when it could not be.
bool_t queueSilence(Viewer& p_viewer, IAudioTrack* p_track, int64_t p_duration, TrackAckData* p_record) {
  const RefPtr<IAudioTrack> silence =
      RefPtr<IAudioTrack>::adopt(zor_createObjectAs<IAudioTrack>(ZOR_AUDIO_TRACK_CLASS_GUID));
  ZOR_ASSERT(silence != NULL);
  const uint64_t samples = static_cast<uint64_t>(p_track->getSamplesPerSec()) * static_cast<uint64_t>(p_duration) /
                           1000000000ULL;
  silence->init(samples, p_track->getSamplesPerSec(), p_track->getFormat(), p_track->getModel(),
                p_track->getOrder());
  // Unsigned 8-bit samples are silent at their middle value, every other format at zero.
  if (silence->getSize() != 0) {
    memset(silence->getData(), p_track->getFormat() == AudioFormatEnum::UINT_8 ? 0x80 : 0,
           static_cast<size_t>(silence->getSize()));
  }
  const RefPtr<ISound> sound = RefPtr<ISound>::adopt(zor_createObject<ISound>());
  ZOR_ASSERT(sound != NULL);
  const RefPtr<IDeviceSound> deviceSound =
      RefPtr<IDeviceSound>::adopt(samples != 0 && silence->getSize() != 0 && sound->importFromAudioTrack(silence.get())
                                      ? p_viewer.m_audioContext->createDeviceSoundFromSystemResource(sound.get())
                                      : nullptr);
  return deviceSound != nullptr && pushCounted(p_viewer, deviceSound.get(), durationOf(silence.get()), p_record)
             ? TRUE
             : FALSE;
}

// A record that acknowledges p_trackID to p_connection, holding a reference to it.
TrackAckData* newTrackAckData(IClientToServerRemoteConnection* p_connection, uint32_t p_streamID, uint64_t p_trackID) {
  TrackAckData* record = new TrackAckData();
  record->m_connection = p_connection;
  if (p_connection != nullptr) {
    p_connection->addRef();
  }
  record->m_streamID = p_streamID;
  record->m_trackID = p_trackID;
  return record;
}

void logMarginStep(const PlaybackMarginStep& p_step) {
  if (p_step.m_broke) {
    ZOR_LOG_INFO("Audio playback ran dry for %lld ms before a track came",
                 static_cast<long long>(p_step.m_dry / 1000000));
  }
  if (p_step.m_marginChanged) {
    ZOR_LOG_INFO("Audio playback margin now %lld ms", static_cast<long long>(p_step.m_margin / 1000000));
  }
}

}  // namespace

void sendAudioTrackAck(IClientToServerRemoteConnection* p_connection, uint32_t p_streamID, uint64_t p_trackID) {
  if (!isConnected(p_connection)) {
    return;
  }
  const RefPtr<ITrackAckAudioRemoteMessage> trackAck = RefPtr<ITrackAckAudioRemoteMessage>::adopt(
      zor_createObjectAs<ITrackAckAudioRemoteMessage>(ZOR_TRACK_ACK_AUDIO_REMOTE_MESSAGE_CLASS_GUID));
  ZOR_ASSERT(trackAck != NULL);
  trackAck->setAudioStreamID(p_streamID);
  trackAck->setAudioTrackID(p_trackID);
  (void)p_connection->sendMessageAsync(trackAck.get(), nullptr);
}

void processQueueBuffer(IAudioContext*, uint32_t, uint32_t, IDeviceSound*, void* p_userData) {
  TrackAckData* trackAckData = static_cast<TrackAckData*>(p_userData);
  ZOR_ASSERT(trackAckData != NULL);
  if (trackAckData->m_margin != nullptr) {
    const int64_t wait = trackAckData->m_margin->played(zor_getCurrentTime());
    if (wait >= 0) {
      ZOR_LOG_INFO("Audio playback began a sound %lld ms after its first track came, behind a margin of %lld ms",
                   static_cast<long long>(wait / 1000000),
                   static_cast<long long>(trackAckData->m_margin->getMargin() / 1000000));
    }
  }
  // Silence queued ahead of a track came from no connection and is answered to none.
  if (trackAckData->m_connection != nullptr) {
    ZOR_LOG_DEBUG("Send audio ack message with audioTrackID:%llu",
                  static_cast<unsigned long long>(trackAckData->m_trackID));
    sendAudioTrackAck(trackAckData->m_connection, trackAckData->m_streamID, trackAckData->m_trackID);
  }
  freeTrackAckData(trackAckData);
}

zor::bool_t connectionEventReceiveAudioTrack(IClientToServerRemoteConnection* p_connection, uint32_t,
                                             AudioQualityTypeEnum, uint32_t p_streamID, uint64_t p_trackID, uint8_t,
                                             zor::bool_t p_play, IAudioTrack* p_track) {
  if (p_track == nullptr) {
    sendAudioTrackAck(p_connection, p_streamID, p_trackID);
    return TRUE;
  }
  if (!p_play) {
    return TRUE;
  }
  Viewer* viewer = Viewer::current();
  IAudioContext* context = viewer != nullptr ? viewer->m_audioContext : nullptr;
  if (context == nullptr) {
    sendAudioTrackAck(p_connection, p_streamID, p_trackID);
    return FALSE;
  }

  // A stream that could not be made is tried again with the next track: the model alone would
  // say it exists, and every later track would be acknowledged without being played.
  const uint32_t model = static_cast<uint32_t>(p_track->getModel());
  if (model != viewer->m_audioStreamModel || viewer->m_audioPlaybackStream == 0) {
    // The context hands the tracks still queued on the old stream to processQueueBuffer as it
    // deletes it, so each of them is acknowledged once.
    if (viewer->m_audioPlaybackStream != 0) {
      (void)context->deleteSoundPlayback(viewer->m_audioPlaybackStream);
    }
    viewer->m_audioStreamModel = model;
    viewer->m_audioPlaybackStream = context->createSoundPlaybackStreamForDeviceSpeakers(
        viewer->m_audioRenderingSlot, 1.0f, 1.0f, TRUE, Vector3<float>(0.0f, 0.0f, 0.0f), p_track->getModel(),
        AudioChannelTypeEnum::NONE, AudioChannelTypeEnum::NONE, nullptr, &processQueueBuffer);
    viewer->m_audioMargin.restart();
    if (viewer->m_audioPlaybackStream == 0) {
      ZOR_LOG_WARN("Unable to create sound playback stream");
      sendAudioTrackAck(p_connection, p_streamID, p_trackID);
      return TRUE;
    }
  }

  const int64_t duration = durationOf(p_track);
  const bool_t mute = p_track->isMute();
  const int64_t arrival = zor_getCurrentTime();
  const PlaybackMarginStep step = viewer->m_audioMargin.arrive(arrival, duration, mute, mute ? TRUE : endsQuiet(p_track));
  logMarginStep(step);
  TrackAckData* trackAckData = newTrackAckData(p_connection, p_streamID, p_trackID);
  if (mute) {
    // Played as the silence the margin asks in its place, which carries its acknowledgement.
    if (step.m_silenceInstead == 0 || !queueSilence(*viewer, p_track, step.m_silenceInstead, trackAckData)) {
      sendAudioTrackAck(p_connection, p_streamID, p_trackID);
      freeTrackAckData(trackAckData);
    }
    return TRUE;
  }

  const RefPtr<ISound> sound = RefPtr<ISound>::adopt(zor_createObject<ISound>());
  ZOR_ASSERT(sound != NULL);
  const RefPtr<IDeviceSound> deviceSound = RefPtr<IDeviceSound>::adopt(
      sound->importFromAudioTrack(p_track) ? context->createDeviceSoundFromSystemResource(sound.get()) : nullptr);
  if (deviceSound == nullptr) {
    ZOR_LOG_WARN("Unable create device sound from audio track");
    sendAudioTrackAck(p_connection, p_streamID, p_trackID);
    freeTrackAckData(trackAckData);
    return FALSE;
  }
  // Without the silence ahead the track plays as it comes, so a failure is only logged.
  int64_t startArrival = -1;
  if (step.m_silenceBefore != 0) {
    TrackAckData* silenceRecord = new TrackAckData();
    if (queueSilence(*viewer, p_track, step.m_silenceBefore, silenceRecord)) {
      startArrival = arrival;
    } else {
      ZOR_LOG_WARN("Unable to queue the playback margin ahead of an audio track");
      freeTrackAckData(silenceRecord);
    }
  }
  // A track the stream does not take is never handed back: it is acknowledged now.
  if (!pushCounted(*viewer, deviceSound.get(), duration, trackAckData, startArrival)) {
    sendAudioTrackAck(p_connection, p_streamID, p_trackID);
    freeTrackAckData(trackAckData);
  }
  return TRUE;
}

}  // namespace vyx
