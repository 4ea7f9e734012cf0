#include "apps/vyxviewer/audio/audio_playback.h"

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/audio/i_audio_context.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_device_sound.h"
#include "zor_common/audio/i_sound.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/reflection/class_guids_remote.h"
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
  ZOR_LOG_DEBUG("Send audio ack message with audioTrackID:%llu",
                static_cast<unsigned long long>(trackAckData->m_trackID));
  sendAudioTrackAck(trackAckData->m_connection, trackAckData->m_streamID, trackAckData->m_trackID);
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

  TrackAckData* trackAckData = new TrackAckData();
  trackAckData->m_connection = p_connection;
  if (p_connection != nullptr) {
    p_connection->addRef();
  }
  trackAckData->m_streamID = p_streamID;
  trackAckData->m_trackID = p_trackID;
  // A track the stream does not take is never handed back: it is acknowledged now.
  if (!context->pushBackSoundInPlaybackStream(viewer->m_audioPlaybackStream, deviceSound.get(), trackAckData)) {
    sendAudioTrackAck(p_connection, p_streamID, p_trackID);
    freeTrackAckData(trackAckData);
  }
  return TRUE;
}

}  // namespace vyx
