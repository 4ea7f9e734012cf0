// The server's sound: each decoded track is queued on one playback stream of the viewer's audio
// context and acknowledged to the server once the context reports its buffer played, or at once
// when it cannot be played; the acknowledgements pace the server's sending. A queued track keeps
// a reference to the connection it came on, and its acknowledgement goes to that connection only,
// and only while it is still connected: after a reconnection the old tracks that finish playing
// say nothing to the new server.
//
// Tracks come about as fast as they play, each a little early or late, so a stream that played
// each as it came would run dry whenever the next came late. A track that finds the stream's
// queue empty (the first one, or the first after the stream ran dry) is queued behind silence of
// the playback margin: the stream keeps that much sound ahead of what it plays, and a track may
// come that much late without a gap, for that much more delay.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"

namespace zor {
class IAudioContext;
class IAudioTrack;
class IClientToServerRemoteConnection;
class IDeviceSound;
}  // namespace zor

namespace vyx {

// What a queued track is acknowledged with, handed to the audio context as the buffer's user
// data; one reference to its connection, released with the record.
struct TrackAckData {
  zor::IClientToServerRemoteConnection* m_connection = nullptr;
  uint32_t m_streamID = 0;
  uint64_t m_trackID = 0;
  // The count of buffers queued on the viewer's playback stream, counted down as this one is
  // handed back; null while the buffer is not queued.
  zor::Atomic<uint32_t>* m_queuedBuffers = nullptr;
};

// The silence queued ahead of a track that finds the playback stream's queue empty. The server's
// 50 ms tracks come up to about 30 ms late on a loaded machine, and OpenAL Soft takes queued
// sound in mixing steps of about 5 ms (the viewer's alsoft.conf); every millisecond more is a
// millisecond the sound trails its picture.
constexpr uint32_t AUDIO_PLAYBACK_MARGIN_MS = 50;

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
