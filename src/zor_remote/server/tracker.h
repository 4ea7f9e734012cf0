// The audio pipeline of one server connection: the audio grabber hands it every captured sound
// chunk, which it gathers per source up to TRACKER_BATCH_LIMIT of audio; its thread opens the
// source's audio streams on the connection's audio channel (again whenever the channel chose new
// encoders) and queues each gathered batch for encoding with the lossy stream's encoder context,
// on that stream's pool, while the channel lets tracks through.
//
// The tracker's mutex guards only the sources and the audio they hold, and is never held across
// a call into the connection or the channel: the grabber waits for no connection. Everything
// else of a source (streams, contexts, pools) belongs to the thread. A batch that cannot be
// queued stays for the next pass; a stream or context that cannot be opened is tried again on
// the next pass, and a connection that keeps failing for TRACKER_RECOVERY_PASSES passes is closed.
#pragma once

#include <cstdint>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

class IAudioEncoderContext;
class IAudioTrack;

// Held audio is appended to while it lasts less than this, in microseconds.
constexpr uint64_t TRACKER_BATCH_LIMIT = 350000;
// Consecutive passes that could not open a stream or queue work before the connection is closed
// (about five seconds of the thread's 50 ms passes).
constexpr uint32_t TRACKER_RECOVERY_PASSES = 100;

// One audio source of the tracker, keyed by quality type value. A quality type has an entry in
// all three maps or in none.
class SourceTrack {
 public:
  SourceTrack() = default;
  // Releases the audio and whatever contexts and pools are left.
  ~SourceTrack();
  SourceTrack(const SourceTrack&) = delete;
  SourceTrack& operator=(const SourceTrack&) = delete;

  // Guarded by the tracker's mutex: a clone of the first chunk with the later ones appended.
  IAudioTrack* m_audioTrack = nullptr;
  // The thread's own from here on.
  bool_t m_reset = TRUE;
  HashMap<uint32_t, IAudioEncoderContext*> m_audioEncoderContexts;
  HashMap<uint32_t, uint32_t> m_audioStreamIDs;
  HashMap<uint32_t, ThreadPool*> m_encoderThreadPools;
};

struct TrackerLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(ITracker)

  TrackerLevel() = default;
  TrackerLevel(const TrackerLevel&) = delete;
  TrackerLevel& operator=(const TrackerLevel&) = delete;

  void init_This();
  void release_This();

  // One reference; set before the thread starts.
  IServerToClientRemoteConnection* m_connection = nullptr;
  // Only appended to while the thread runs; the index is the source index.
  Array<SourceTrack*> m_sources;
  Mutex m_mutex;
  Event m_event;
  Atomic<uint32_t> m_stop;
};

class Tracker : public WrapperLevelT<Tracker, WObjectT<ITracker, IObject>, TrackerLevel> {
 public:
  void setConnection(IServerToClientRemoteConnection* p_connection) override;
  IServerToClientRemoteConnection* getConnection(bool_t p_retain) const override;
  // Every chunk feeds source 0, the one source a server captures.
  void updateAudioData(uint32_t p_sourceIndex, IAudioTrack* p_track) override;
  bool_t isStopping() const override { return getLevel().m_stop.get() != 0 ? TRUE : FALSE; }
  void setStopping(bool_t p_stopping) override;
  TrackerReserved* getTrackerReserved() const override { return getLevelReserved(); }

  // Opens the stream of p_qualityType on the channel with a new context and pool of the channel's
  // encoder (2 threads when it splits channels, else 1). The thread's own.
  bool_t createAudioEncoderContext(IServerAudioRemoteChannel* p_channel, uint32_t p_source,
                                   AudioQualityTypeEnum p_qualityType);
  // Ends the stream and drops its context and pool; on a failed end all three are kept.
  bool_t clearAudioEncoderContext(IServerAudioRemoteChannel* p_channel, uint32_t p_source,
                                  AudioQualityTypeEnum p_qualityType);
  // Queues p_track for encoding with the source's context of p_qualityType, at the configured
  // quality clamped to 0..100.
  bool_t encodeAudioData(uint32_t p_source, SourceTrack* p_sourceTrack, IAudioTrack* p_track,
                         AudioQualityTypeEnum p_qualityType, uint64_t p_audioID, uint8_t p_channel, bool_t p_last);

  // The thread's function; p_tracker is the ITracker of a Tracker. Returns 1 once stopped.
  static uint32_t threadFunc(void* p_tracker);

 private:
  // One pass over the sources; FALSE when a stream, a context or a queued batch failed.
  bool_t runPass(IServerAudioRemoteChannel* p_channel, uint64_t& p_audioID);
  // Opens the source's streams anew; FALSE leaves the reset for the next pass.
  bool_t resetSource(IServerAudioRemoteChannel* p_channel, uint32_t p_source, SourceTrack* p_sourceTrack);
  // Puts a batch that could not be queued back before whatever arrived meanwhile.
  void restoreBatch(SourceTrack* p_sourceTrack, IAudioTrack* p_batch);
  void closeConnection();
  SourceTrack* sourceAt(uint32_t p_source);
};

// The duration of p_track in microseconds, truncated; 0 without a rate.
uint64_t zor_getAudioTrackDuration(IAudioTrack* p_track);

}  // namespace zor
