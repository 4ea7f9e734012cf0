// The server's sound: each decoded track is queued on one playback stream of the viewer's audio
// context and acknowledged to the server once the context reports its buffer played, or at once
// when it cannot be played; the acknowledgements pace the server's sending. A queued track keeps
// a reference to the connection it came on, and its acknowledgement goes to that connection only,
// and only while it is still connected: after a reconnection the old tracks that finish playing
// say nothing to the new server.
//
// How much is queued ahead of what plays, and how that changes, is the playback margin's
// (playback_margin.h): ahead of a track it may queue silence, and a mute track it may play as
// silence of another length, whose buffer then carries the track's acknowledgement.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/types.h"

namespace zor {
class IAudioContext;
class IAudioTrack;
class IClientToServerRemoteConnection;
class IDeviceSound;
}  // namespace zor

namespace vyx {

class PlaybackMargin;

// What a queued track is acknowledged with, handed to the audio context as the buffer's user
// data; one reference to its connection, released with the record.
struct TrackAckData {
  zor::IClientToServerRemoteConnection* m_connection = nullptr;
  uint32_t m_streamID = 0;
  uint64_t m_trackID = 0;
  // The viewer's playback margin, told when this buffer is handed back; null while the buffer is
  // not queued.
  PlaybackMargin* m_margin = nullptr;
};

// The connection's audio-track callback; p_track is null when the track did not decode.
zor::bool_t connectionEventReceiveAudioTrack(zor::IClientToServerRemoteConnection* p_connection, uint32_t p_sourceIndex,
                                             zor::AudioQualityTypeEnum p_qualityType, uint32_t p_streamID,
                                             uint64_t p_trackID, uint8_t p_channel, zor::bool_t p_play,
                                             zor::IAudioTrack* p_track);

// The playback stream's buffer-processed callback: acknowledges the buffer's track and frees its
// record.
void processQueueBuffer(zor::IAudioContext* p_context, uint32_t p_stream, uint32_t p_buffer,
                        zor::IDeviceSound* p_sound, void* p_userData);

// One "@2" acknowledgement to p_connection, when it is connected.
void sendAudioTrackAck(zor::IClientToServerRemoteConnection* p_connection, uint32_t p_streamID, uint64_t p_trackID);

}  // namespace vyx
