// The server end of the audio channel of one connection. At start it takes the connection's audio
// grabber and registers a tracker of its own with it, whose thread opens the audio streams and
// queues the captured sound for encoding; it keeps the encoder chosen for each quality type from
// the viewer's codec requests and the server's preference lists; it numbers the streams it opens
// on the viewer; and it holds back a stream's tracks while too many wait for their
// acknowledgement, and every track until the viewer has asked for the audio layout.
//
// Flow never stalls for good: a track counts as awaiting its acknowledgement for at most
// AUDIO_TRACK_ACK_EXPIRY, a stream's count goes when the stream ends, and a stream the viewer
// refused to open gets no tracks.
#pragma once

#include <cstdint>

#include "zor_common/audio/i_audio_encoder.h"
#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/channels/remote_channel.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

class AudioCodecProposal;
class AudioCodecRequest;
class DataMessage;
class IRemoteMessage;

// How long a track sent with its acknowledgement requested counts against its stream's limit, in
// nanoseconds: about fourteen times the longest track the tracker batches.
constexpr int64_t AUDIO_TRACK_ACK_EXPIRY = 5000000000LL;

// The send times (zor_getCurrentTime) of a stream's tracks that wait for their acknowledgement,
// oldest first.
struct PendingAudioTracks {
  List<int64_t> m_sendTimes;
};

struct ServerAudioRemoteChannelLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IServerAudioRemoteChannel)

  ServerAudioRemoteChannelLevel() = default;
  ServerAudioRemoteChannelLevel(const ServerAudioRemoteChannelLevel&) = delete;
  ServerAudioRemoteChannelLevel& operator=(const ServerAudioRemoteChannelLevel&) = delete;

  // One reference held from start to release.
  IAudioGrabber* m_audioGrabber = nullptr;
  ITracker* m_tracker = nullptr;
  // By AudioQualityTypeEnum value, one reference each; guarded by m_audioEncodersMutex with the
  // changed flag.
  HashMap<uint32_t, IAudioEncoder*> m_audioEncoders;
  // Encoders replaced by a codec request, kept until the tracker's thread has seen the change:
  // it may still be using one it looked up before.
  List<IAudioEncoder*> m_retiredAudioEncoders;
  bool_t m_audioEncodersChanged = FALSE;
  mutable Mutex m_audioEncodersMutex;
  // The codec request under way, filled on the receive thread without the lock and installed under
  // it once both quality types are chosen.
  HashMap<uint32_t, IAudioEncoder*> m_selectingAudioEncoders;
  // Only the tracker's thread opens streams.
  uint32_t m_audioStreamIDCounter = 0;
  // Guarded by m_pendingTrackUpdatesMutex, as the streams the viewer refused.
  HashMap<uint32_t, PendingAudioTracks> m_pendingTrackUpdates;
  HashSet<uint32_t> m_refusedStreams;
  Mutex m_pendingTrackUpdatesMutex;
  // 1 until the viewer's layout request was answered.
  Atomic<uint32_t> m_layoutPending;
  // Not retained: the connection owns its channels. Set last by a successful start.
  // Guarded by m_pendingTrackUpdatesMutex where the encode pipeline's threads read it.
  IServerToClientRemoteConnection* m_connection = nullptr;
  // The threads that alone call some operations, each bound by its first call after a start: the
  // tracker's (startAudioStream, which numbers the streams without a lock) and the audio
  // pipeline's result thread (sendTrackUpdate).
  [[no_unique_address]] SequenceChecker m_trackerSequence;
  [[no_unique_address]] SequenceChecker m_trackSendSequence;
  // Runs the tracker from start to stop; stopped from another thread than its own (a tracker that
  // gives the connection up stops it from a task thread of its own). Last: it goes before what it
  // uses.
  OwnedThread m_trackerThread;

  void init_This();
  void release_This();
  // Under m_audioEncodersMutex. With p_retire the encoders stay until the codec request under way
  // installs its choice, and then wait for the tracker's next look.
  void releaseAudioEncoders(bool_t p_retire);
};

class ServerAudioRemoteChannel
    : public ObjectLevelT<ServerAudioRemoteChannel, RemoteChannelT<IServerAudioRemoteChannel>,
                          ServerAudioRemoteChannelLevel> {
 public:
  ServerAudioRemoteChannel() = default;
  // The tracker's thread calls the channel until it is joined: it is stopped while the channel's
  // own operations still answer, before the levels beneath go.
  ~ServerAudioRemoteChannel() override { getLevel().release_This(); }
  ServerAudioRemoteChannel(const ServerAudioRemoteChannel&) = delete;
  ServerAudioRemoteChannel& operator=(const ServerAudioRemoteChannel&) = delete;

  void updateNetworkRTT(int64_t p_rtt) override { RemoteChannelT<IServerAudioRemoteChannel>::updateNetworkRTT(p_rtt); }
  bool_t start(IServerToClientRemoteConnection* p_connection) override;
  bool_t stop() override;
  bool_t handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) override;
  bool_t canSendTrackUpdate(uint32_t p_audioStreamID) override;
  bool_t checkAudioEncodersChanged() override;
  bool_t sendTrackUpdate(uint32_t p_audioStreamID, uint64_t p_audioTrackID, uint8_t p_channel, bool_t p_ackRequested,
                         IPackedAudioData* p_packedAudioData) override;
  bool_t sendLayoutChangedEvent() override;
  uint32_t startAudioStream(uint32_t p_sourceIndex, AudioQualityTypeEnum p_qualityType) override;
  bool_t endAudioStream(uint32_t p_audioStreamID, uint32_t p_sourceIndex, AudioQualityTypeEnum p_qualityType) override;
  IAudioEncoder* getAudioEncoder(AudioQualityTypeEnum p_qualityType) const override;
  ServerAudioRemoteChannelReserved* getServerAudioRemoteChannelReserved() const override {
    return getLevelReserved();
  }

  // Chooses, among every registered encoder, the best match of each request, then the first of
  // p_codecNames that a match serves and whose encoder initialises; files it under p_qualityType
  // in the codec request under way and appends its proposal. TRUE when an encoder was stored or
  // p_codecNames is empty. On the receive thread, without the encoders mutex: the encoders are
  // asked and initialised while the tracker goes on with the installed ones.
  bool_t selectAudioEncoder(AudioQualityTypeEnum p_qualityType, const List<String>& p_codecNames,
                            const Array<AudioCodecRequest>& p_requests, Array<AudioCodecProposal>& p_proposals);

 private:
  void handleCodecsRequest(IRemoteMessage* p_message);
  void handleLayoutRequest(IRemoteMessage* p_message);
  void handleTrackAck(IRemoteMessage* p_message);
  void handleStreamStartResponse(IRemoteMessage* p_message);
  // Drops the send times older than the expiry; under the pending mutex.
  static void expireTracks(PendingAudioTracks& p_pending, int64_t p_now);
};

}  // namespace zor
