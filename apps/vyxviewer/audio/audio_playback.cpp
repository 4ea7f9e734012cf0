#include "apps/vyxviewer/audio/audio_playback.h"

#include <cstring>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/audio/i_audio_context.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_device_sound.h"
#include "zor_common/audio/i_sound.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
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

// Pushes the device sound on the viewer's stream with p_record, which the stream then owns and
// hands back to processQueueBuffer; false, the record still the caller's, when it does not take it.
bool_t pushCounted(Viewer& p_viewer, IDeviceSound* p_deviceSound, TrackAckData* p_record) {
  // Counted before the push: the buffer may have played and been handed back before it returns.
  p_record->m_queuedBuffers = &p_viewer.m_audioQueuedBuffers;
  p_viewer.m_audioQueuedBuffers.increment();
  if (p_viewer.m_audioContext->pushBackSoundInPlaybackStream(p_viewer.m_audioPlaybackStream, p_deviceSound,
                                                              p_record)) {
    return TRUE;
  }
  p_viewer.m_audioQueuedBuffers.decrement();
  p_record->m_queuedBuffers = nullptr;
  return FALSE;
}

// Silence of the playback margin in the track's form, queued with a record that acknowledges
// nothing. Without it the track plays as it comes, so a failure is only logged.
void queuePlaybackMargin(Viewer& p_viewer, IAudioTrack* p_track) {
  const RefPtr<IAudioTrack> silence =
      RefPtr<IAudioTrack>::adopt(zor_createObjectAs<IAudioTrack>(ZOR_AUDIO_TRACK_CLASS_GUID));
  ZOR_ASSERT(silence != NULL);
  const uint64_t samples = static_cast<uint64_t>(p_track->getSamplesPerSec()) * AUDIO_PLAYBACK_MARGIN_MS / 1000;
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
  TrackAckData* record = new TrackAckData();
  if (deviceSound == nullptr || !pushCounted(p_viewer, deviceSound.get(), record)) {
    ZOR_LOG_WARN("Unable to queue the playback margin ahead of an audio track");
    freeTrackAckData(record);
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
  if (trackAckData->m_queuedBuffers != nullptr) {
    trackAckData->m_queuedBuffers->decrement();
  }
  // The playback margin's silence came from no connection and is answered to none.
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

  const RefPtr<ISound> sound = RefPtr<ISound>::adopt(zor_createObject<ISound>());
  ZOR_ASSERT(sound != NULL);
  if (!sound->importFromAudioTrack(p_track)) {
    ZOR_LOG_WARN("Unable create sound from audio track");
    sendAudioTrackAck(p_connection, p_streamID, p_trackID);
    return FALSE;
  }
  const RefPtr<IDeviceSound> deviceSound =
      RefPtr<IDeviceSound>::adopt(context->createDeviceSoundFromSystemResource(sound.get()));
  if (deviceSound == nullptr) {
    ZOR_LOG_WARN("Unable create device sound from system sound");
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
    if (viewer->m_audioPlaybackStream == 0) {
      ZOR_LOG_WARN("Unable to create sound playback stream");
    }
  }

  // Nothing queued: the stream starts, or it ran dry and stopped; either way the track would play
  // the moment it is queued, and the next would have to come before it ends.
  if (viewer->m_audioPlaybackStream != 0 && viewer->m_audioQueuedBuffers.get() == 0) {
    queuePlaybackMargin(*viewer, p_track);
  }

  TrackAckData* trackAckData = new TrackAckData();
  trackAckData->m_connection = p_connection;
  if (p_connection != nullptr) {
    p_connection->addRef();
  }
  trackAckData->m_streamID = p_streamID;
  trackAckData->m_trackID = p_trackID;
  // A track the stream does not take is never handed back: it is acknowledged now.
  if (!pushCounted(*viewer, deviceSound.get(), trackAckData)) {
    sendAudioTrackAck(p_connection, p_streamID, p_trackID);
    freeTrackAckData(trackAckData);
  }
  return TRUE;
}

}  // namespace vyx
