/*
 * Collects incoming audio into a pending batch per source and, on a dedicated thread, hands each
 * batch to the connection for encoding. updateAudioData appends under the level's mutex and
 * signals an event; threadFunc wakes, and runPass rebuilds encoder contexts when the channel's
 * encoders changed, then takes the batch and queues it on the lossy stream. A batch that can't be
 * queued goes back in front of newer audio. The mutex guards the source list and the pending
 * tracks, while the maps of contexts, pools and stream IDs are used without it. setConnection must
 * come before the thread starts.
 */
#include "zor_remote/server/tracker.h"

#include <sched.h>

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_encoder.h"
#include "zor_common/audio/i_audio_encoder_context.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_common/zor_threading/task_queue.h"
#include "zor_sample/codec/audio_codec_records.h"

namespace zor {

namespace {

const char* qualityText(AudioQualityTypeEnum p_qualityType) { return zor_getAudioQualityTypeString(p_qualityType); }

uint32_t qualityKey(AudioQualityTypeEnum p_qualityType) { return static_cast<uint32_t>(p_qualityType); }

// Upper bound on the pause between two passes. Passes run even when no new audio signals the
// event, so a batch put back after a failure is retried and a change of encoders is noticed during
// silence.
constexpr uint32_t PASS_WAIT_MILLISECONDS = 50;

// The connection to close, held by the task that closes it.
class CloseConnectionData : public AsyncData {
 public:
  explicit CloseConnectionData(IServerToClientRemoteConnection* p_connection) : m_connection(p_connection) {
    // The task may run after the tracker has dropped its own reference, so the data keeps one
    // until it is destroyed.
    m_connection->addRef();
  }
  ~CloseConnectionData() override { m_connection->release(); }
  // A copy would release the connection a second time without having added a reference.
  CloseConnectionData(const CloseConnectionData&) = delete;
  CloseConnectionData& operator=(const CloseConnectionData&) = delete;

  IServerToClientRemoteConnection* m_connection;
};

void closeConnectionTask(AsyncData* p_data, TaskQueue*) {
  auto* data = static_cast<CloseConnectionData*>(p_data);
  (void)data->m_connection->stop();
}

}  // namespace

// Returns the length in microseconds: 24000 samples at 48000 per second give 0.5 * 1000000 =
// 500000. The division is done in double, since integer division would turn every track shorter
// than a second into 0. A track without a sample rate counts as 0 instead of dividing by zero.
uint64_t zor_getAudioTrackDuration(IAudioTrack* p_track) {
  const uint32_t rate = p_track->getSamplesPerSec();
  if (rate == 0) {
    return 0;
  }
  return static_cast<uint64_t>(static_cast<double>(p_track->getNumOfSamples()) / rate * 1000000.0);
}

// The source owns one reference to its pending track and to each context and pool still in the
// maps. Entries that clearAudioEncoderContext already removed are not seen here, so nothing is
// released twice. Stream IDs are plain numbers and need no release.
SourceTrack::~SourceTrack() {
  if (m_audioTrack != nullptr) {
    m_audioTrack->release();
  }
  for (auto it = m_audioEncoderContexts.begin(); it != m_audioEncoderContexts.end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    it->m_second->release();
  }
  for (auto it2 = m_encoderThreadPools.begin(); it2 != m_encoderThreadPools.end(); ++it2) {
    ZOR_ASSERT(it2->m_second != NULL);
    it2->m_second->release();
  }
}

void TrackerLevel::init_This() {
  m_connection = nullptr;
  // threadFunc loops only while this is 0, so it has to be cleared before the thread starts.
  m_stop.exchange(0);
}

// The thread must have ended before this runs: threadFunc keeps a plain pointer to the connection,
// and runPass keeps plain pointers to the sources deleted here.
void TrackerLevel::release_This() {
  if (m_connection != nullptr) {
    m_connection->release();
    m_connection = nullptr;
  }
  MutexGuard guard(m_mutex);
  for (uint64_t i = 0; i < m_sources.getSize(); ++i) {
    ZOR_ASSERT(m_sources.getData()[i] != NULL);
    delete m_sources.getData()[i];
  }
  m_sources.clear();
}

void Tracker::setConnection(IServerToClientRemoteConnection* p_connection) {
  ZOR_ASSERT(p_connection != NULL);
  // The new reference is taken before the old one is dropped, so setting the same connection again
  // can't destroy it in between.
  p_connection->addRef();
  if (getLevel().m_connection != nullptr) {
    getLevel().m_connection->release();
  }
  getLevel().m_connection = p_connection;
}

// With p_retain the caller gets its own reference and must release it. Without it the pointer is
// good only as long as the tracker holds the connection.
IServerToClientRemoteConnection* Tracker::getConnection(bool_t p_retain) const {
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  if (connection != nullptr && p_retain) {
    connection->addRef();
  }
  return connection;
}

void Tracker::setStopping(bool_t p_stopping) {
  // The flag is set before the signal, so a thread woken by the event already sees it and leaves
  // its loop without waiting out the pause.
  getLevel().m_stop.exchange(p_stopping ? 1 : 0);
  if (p_stopping) {
    getLevel().m_event.signal();
  }
}

// The source index is ignored: all audio goes to source 0, which is created on the first call.
void Tracker::updateAudioData(uint32_t, IAudioTrack* p_track) {
  ZOR_ASSERT(p_track != NULL);
  TrackerLevel& level = getLevel();
  {
    MutexGuard guard(level.m_mutex);
    if (level.m_sources.isEmpty()) {
      level.m_sources.pushBack(new SourceTrack());
    }
    SourceTrack* source = level.m_sources.getData()[0];
    // A null pending track means that the thread has taken the last batch, so a clone starts a new
    // one and the caller's track stays untouched by later appends. Otherwise the track is appended
    // only while the batch is below TRACKER_BATCH_LIMIT, and dropped after that. The length is
    // tested before appending, so a batch may pass the limit by up to one track.
    if (source->m_audioTrack == nullptr) {
      source->m_audioTrack = dynamic_cast<IAudioTrack*>(p_track->clone());
    } else if (zor_getAudioTrackDuration(source->m_audioTrack) < TRACKER_BATCH_LIMIT) {
      (void)source->m_audioTrack->append(p_track);
    }
  }
  level.m_event.signal();
}

// The lock covers only the lookup, not the use of the returned source. Callers take the mutex
// again to touch m_audioTrack. An index past the end gives null.
SourceTrack* Tracker::sourceAt(uint32_t p_source) {
  TrackerLevel& level = getLevel();
  MutexGuard guard(level.m_mutex);
  return p_source < level.m_sources.getSize() ? level.m_sources.getData()[p_source] : nullptr;
}

// ---- Streams and contexts ----

bool_t Tracker::createAudioEncoderContext(IServerAudioRemoteChannel* p_channel, uint32_t p_source,
                                          AudioQualityTypeEnum p_qualityType) {
  const char* quality = qualityText(p_qualityType);
  // Everything that can fail without the viewer knowing is checked before startAudioStream. From
  // there on, each failure has to end the stream again.
  IAudioEncoder* encoder = p_channel->getAudioEncoder(p_qualityType);
  if (encoder == nullptr) {
    ZOR_LOG_WARN("Unable to find audio encoder for quality type:%s", quality);
    return FALSE;
  }
  const AudioCodecInfo* codecInfo = encoder->getCodecInfo();
  if (codecInfo == nullptr) {
    ZOR_LOG_WARN("Unable to get codec info in audio encoder for quality type:%s", quality);
    return FALSE;
  }
  SourceTrack* source = sourceAt(p_source);
  if (source == nullptr) {
    ZOR_LOG_WARN("Audio stream start failed. Source %u doesn't exist", p_source);
    return FALSE;
  }
  const uint32_t key = qualityKey(p_qualityType);
  // One stream per quality: a second one would leave two entries under the same key, so the old
  // one must be cleared first, as resetSource does.
  if (source->m_audioStreamIDs.count(key) != 0) {
    ZOR_LOG_WARN("Audio stream start failed. Source %u already has a stream for quality type:%s", p_source, quality);
    return FALSE;
  }
  const uint32_t audioStreamID = p_channel->startAudioStream(p_source, p_qualityType);
  // A stream ID of 0 means that no stream was started, so there is nothing to end on this path.
  if (audioStreamID == 0) {
    ZOR_LOG_WARN("Audio stream start failed. Unable to create audio encoder context in source %u for quality type:%s",
                 p_source, quality);
    return FALSE;
  }
  RefPtr<IAudioEncoderContext> context = RefPtr<IAudioEncoderContext>::adopt(encoder->createAudioEncoderContext());
  if (context == nullptr) {
    ZOR_LOG_WARN("Unable to create audio encoder context in source %u for quality type:%s", p_source, quality);
    // The viewer holds a stream nobody feeds.
    (void)p_channel->endAudioStream(audioStreamID, p_source, p_qualityType);
    return FALSE;
  }
  // Split channels get two threads, anything else one. The references stay in RefPtr until all
  // steps have succeeded; detach then passes them to the maps, where clearAudioEncoderContext or
  // the source's destructor releases them.
  RefPtr<ThreadPool> pool = RefPtr<ThreadPool>::adopt(new ThreadPool(codecInfo->m_splittedChannels ? 2 : 1));
  // A pool without its threads would take the source's tracks and never encode them.
  if (!pool->start()) {
    ZOR_LOG_WARN("Unable to start the audio encoder threads in source %u for quality type:%s", p_source, quality);
    pool.reset();
    context.reset();
    (void)p_channel->endAudioStream(audioStreamID, p_source, p_qualityType);
    return FALSE;
  }
  (void)source->m_audioStreamIDs.pushBack(key, audioStreamID, nullptr);
  (void)source->m_audioEncoderContexts.pushBack(key, context.detach(), nullptr);
  (void)source->m_encoderThreadPools.pushBack(key, pool.detach(), nullptr);
  return TRUE;
}

bool_t Tracker::clearAudioEncoderContext(IServerAudioRemoteChannel* p_channel, uint32_t p_source,
                                         AudioQualityTypeEnum p_qualityType) {
  const char* quality = qualityText(p_qualityType);
  SourceTrack* source = sourceAt(p_source);
  if (source == nullptr) {
    ZOR_LOG_WARN("Audio stream end failed. Source %u doesn't exist", p_source);
    return FALSE;
  }
  // All three entries are looked up before anything is changed, so a missing one leaves the source
  // as it was.
  const uint32_t key = qualityKey(p_qualityType);
  auto context = source->m_audioEncoderContexts.find(key);
  if (context == source->m_audioEncoderContexts.end()) {
    ZOR_LOG_WARN("Unable to find audio encoder context in source %u for quality type:%s", p_source, quality);
    return FALSE;
  }
  auto pool = source->m_encoderThreadPools.find(key);
  if (pool == source->m_encoderThreadPools.end()) {
    ZOR_LOG_WARN("Unable to find encoder thread pool in source %u for quality type:%s", p_source, quality);
    return FALSE;
  }
  auto stream = source->m_audioStreamIDs.find(key);
  if (stream == source->m_audioStreamIDs.end()) {
    ZOR_LOG_WARN("Unable to find audio stream ID in source %u for quality type:%s", p_source, quality);
    return FALSE;
  }
  // A null channel skips the message to the viewer and still frees the local entries, which
  // threadFunc needs when the channel is gone at shutdown. If the viewer can't be told, the
  // entries stay, and a later call can try again with the same stream ID.
  if (p_channel != nullptr && !p_channel->endAudioStream(stream->m_second, p_source, p_qualityType)) {
    ZOR_LOG_WARN("Unable to end audio stream:%u in source %u for quality type:%s", stream->m_second, p_source,
                 quality);
    return FALSE;
  }
  ZOR_ASSERT(pool->m_second != NULL);
  ZOR_ASSERT(context->m_second != NULL);
  pool->m_second->release();
  context->m_second->release();
  source->m_encoderThreadPools.removeByPosition(pool);
  source->m_audioEncoderContexts.removeByPosition(context);
  source->m_audioStreamIDs.removeByPosition(stream);
  return TRUE;
}

// Queues one track on the context, pool and stream of the given quality. It never releases
// p_track: on FALSE the caller still has the batch and can put it back.
bool_t Tracker::encodeAudioData(uint32_t p_source, SourceTrack* p_sourceTrack, IAudioTrack* p_track,
                                AudioQualityTypeEnum p_qualityType, uint64_t p_audioID, uint8_t p_channel,
                                bool_t p_last) {
  const char* quality = qualityText(p_qualityType);
  const uint32_t key = qualityKey(p_qualityType);
  auto context = p_sourceTrack->m_audioEncoderContexts.find(key);
  if (context == p_sourceTrack->m_audioEncoderContexts.end()) {
    ZOR_LOG_WARN("Unable to get encoder context in source:%u for quality type:%s", p_source, quality);
    return FALSE;
  }
  auto pool = p_sourceTrack->m_encoderThreadPools.find(key);
  if (pool == p_sourceTrack->m_encoderThreadPools.end()) {
    ZOR_LOG_WARN("Unable to find encoder thread pool in source %u for quality type:%s", p_source, quality);
    return FALSE;
  }
  auto stream = p_sourceTrack->m_audioStreamIDs.find(key);
  if (stream == p_sourceTrack->m_audioStreamIDs.end()) {
    ZOR_LOG_WARN("Unable to find audio stream ID in source:%u for quality type:%s", p_source, quality);
    return FALSE;
  }
  ZOR_ASSERT(context->m_second != NULL);
  ZOR_ASSERT(pool->m_second != NULL);
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  const uint8_t configured = connection->getServerSettings().m_audio.m_unnamedByte2;
  // The configured byte can hold up to 255 and is capped at 100, so 130 becomes 100 while 80 stays
  // 80.
  const uint8_t encoderQuality = configured > 100 ? 100 : configured;
  // The context's earlier batch may still be encoding on its pool: the quality is written only
  // when the setting changed.
  if (context->m_second->getQuality() != encoderQuality) {
    (void)context->m_second->setQuality(encoderQuality);
  }
  if (!connection->audioEncodeRequest(p_source, p_qualityType, stream->m_second, p_audioID, p_channel, p_last,
                                      context->m_second, pool->m_second, p_track)) {
    ZOR_LOG_WARN("Unable to enqueue compress request for audio:%llu (channel:%u) in source:%u for quality type:%s. "
                 "Keep audio for the next pass",
                 (unsigned long long)p_audioID, (unsigned int)p_channel, p_source, quality);
    return FALSE;
  }
  return TRUE;
}

// ---- The thread ----

bool_t Tracker::resetSource(IServerAudioRemoteChannel* p_channel, uint32_t p_source, SourceTrack* p_sourceTrack) {
  const AudioQualityTypeEnum qualities[2] = {AudioQualityTypeEnum::LOSSY, AudioQualityTypeEnum::LOSSLESS};
  for (AudioQualityTypeEnum quality : qualities) {
    if (p_sourceTrack->m_audioEncoderContexts.count(qualityKey(quality)) == 0) {
      continue;
    }
    ZOR_LOG_INFO("Clear audio encoder context in source:%u for quality type:%s", p_source, qualityText(quality));
    if (!clearAudioEncoderContext(p_channel, p_source, quality)) {
      ZOR_LOG_WARN("Unable to clear audio encoder context in source:%u for quality type:%s", p_source,
                   qualityText(quality));
      return FALSE;
    }
  }
  // Lossless is optional and skipped when the channel has no encoder for it. Lossy is always
  // attempted, which is why runPass checks for its encoder before calling.
  const bool_t lossless = p_channel->getAudioEncoder(AudioQualityTypeEnum::LOSSLESS) != nullptr ? TRUE : FALSE;
  for (AudioQualityTypeEnum quality : qualities) {
    if (quality == AudioQualityTypeEnum::LOSSLESS && !lossless) {
      continue;
    }
    ZOR_LOG_INFO("Create audio encoder context in source:%u for quality type:%s", p_source, qualityText(quality));
    if (!createAudioEncoderContext(p_channel, p_source, quality)) {
      ZOR_LOG_WARN("Unable to create audio encoder context in source:%u for quality type:%s", p_source,
                   qualityText(quality));
      return FALSE;
    }
  }
  return TRUE;
}

// Takes over the caller's reference to the batch. The batch is older than whatever arrived
// meanwhile, so the newer audio is appended to it and not the other way round, which keeps the
// sound in order. A batch already at the limit is kept alone and the newer audio is dropped. The
// lock is held throughout so that updateAudioData can't add to the newer track while it is merged.
void Tracker::restoreBatch(SourceTrack* p_sourceTrack, IAudioTrack* p_batch) {
  MutexGuard guard(getLevel().m_mutex);
  IAudioTrack* newer = p_sourceTrack->m_audioTrack;
  if (newer != nullptr) {
    if (zor_getAudioTrackDuration(p_batch) < TRACKER_BATCH_LIMIT) {
      (void)p_batch->append(newer);
    }
    newer->release();
  }
  p_sourceTrack->m_audioTrack = p_batch;
}

// Returns FALSE only for real failures. A source that waits for codecs, has no audio or can't send
// yet leaves the pass healthy, so an idle viewer doesn't push threadFunc towards closing the
// connection.
bool_t Tracker::runPass(IServerAudioRemoteChannel* p_channel, uint64_t& p_audioID) {
  TrackerLevel& level = getLevel();
  const bool_t reset = p_channel->checkAudioEncodersChanged();
  uint64_t count = 0;
  {
    MutexGuard guard(level.m_mutex);
    count = level.m_sources.getSize();
  }
  bool_t healthy = TRUE;
  for (uint32_t index = 0; index < count; ++index) {
    SourceTrack* source = sourceAt(index);
    // The change is noted on each source, so one whose reset fails or has to wait tries again in
    // later passes even if no further change is reported.
    if (reset) {
      source->m_reset = TRUE;
    }
    if (source->m_reset) {
      // Without a lossy encoder the audio waits for the viewer's codecs.
      if (p_channel->getAudioEncoder(AudioQualityTypeEnum::LOSSY) == nullptr) {
        continue;
      }
      if (!resetSource(p_channel, index, source)) {
        healthy = FALSE;
        continue;
      }
      source->m_reset = FALSE;
    }
    {
      // This is only an early exit for silent sources. The track can't become null between here
      // and the take below, since only this thread removes it; updateAudioData just creates or
      // extends it.
      MutexGuard guard(level.m_mutex);
      if (source->m_audioTrack == nullptr) {
        continue;
      }
    }
    auto stream = source->m_audioStreamIDs.find(qualityKey(AudioQualityTypeEnum::LOSSY));
    if (stream == source->m_audioStreamIDs.end()) {
      ZOR_LOG_WARN("Unable to find audio stream ID in source:%u for quality type:%s", index,
                   qualityText(AudioQualityTypeEnum::LOSSY));
      // Without a stream ID the contexts can't be trusted to match the viewer's streams, so the
      // next pass rebuilds them.
      source->m_reset = TRUE;
      healthy = FALSE;
      continue;
    }
    // While the channel can't take an update, the audio stays pending and keeps growing up to the
    // limit.
    if (!p_channel->canSendTrackUpdate(stream->m_second)) {
      continue;
    }
    IAudioTrack* batch = nullptr;
    {
      // Only the pointer is swapped under the lock. Encoding is requested outside it, so
      // updateAudioData isn't held up and starts a fresh batch meanwhile.
      MutexGuard guard(level.m_mutex);
      batch = source->m_audioTrack;
      source->m_audioTrack = nullptr;
    }
    if (encodeAudioData(index, source, batch, AudioQualityTypeEnum::LOSSY, p_audioID, 0, TRUE)) {
      ZOR_LOG_DEBUG("Enqueued audio %llu in source:%u for quality type:%s", (unsigned long long)p_audioID, index,
                    qualityText(AudioQualityTypeEnum::LOSSY));
      // The ID advances only after a successful request, so a restored batch goes out under the
      // same number. It runs from 1 to UINT64_MAX - 1 and then returns to 1, so neither 0 nor
      // UINT64_MAX is used.
      p_audioID = p_audioID >= UINT64_MAX - 1 ? 1 : p_audioID + 1;
      batch->release();
    } else {
      restoreBatch(source, batch);
      healthy = FALSE;
    }
  }
  return healthy;
}

void Tracker::closeConnection() {
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  ZOR_LOG_WARN("Unable to recover the audio streams of the connection. Close connection");
  // Stopping the connection stops this thread's channel, which joins this thread: another thread
  // does it.
  const RefPtr<CloseConnectionData> data = RefPtr<CloseConnectionData>::adopt(new CloseConnectionData(connection));
  if (!connection->pushBackNewTask(&closeConnectionTask, data.get(), TRUE, 0)) {
    ZOR_LOG_WARN("Unable to close connection. Push back new task failed");
  }
}

uint32_t Tracker::threadFunc(void* p_tracker) {
  // The argument must have been passed as an ITracker pointer: a void pointer may only be cast
  // back to the type it came from, and dynamic_cast then finds the Tracker behind it.
  ITracker* object = static_cast<ITracker*>(p_tracker);
  Tracker* tracker = object != nullptr ? dynamic_cast<Tracker*>(object) : nullptr;
  ZOR_ASSERT(tracker != NULL);
  TrackerLevel& level = tracker->getLevel();
  // Read once and used until the thread ends without a reference of its own, so the connection
  // must not be replaced while the thread runs.
  IServerToClientRemoteConnection* connection = level.m_connection;
  ZOR_ASSERT(connection != NULL);
  uint64_t audioID = 1;
  uint32_t failedPasses = 0;
  bool_t closing = FALSE;
  while (level.m_stop.get() == 0) {
    IServerAudioRemoteChannel* channel = connection->getAudioChannel();
    const bool_t healthy = channel != nullptr ? tracker->runPass(channel, audioID) : FALSE;
    // Only consecutive failures count, and one healthy pass sets the count back to 0. A missing
    // audio channel counts as a failed pass.
    failedPasses = healthy ? 0 : failedPasses + 1;
    // The closing flag makes sure that the close task is requested once, although the loop goes on
    // failing until setStopping ends it.
    if (failedPasses >= TRACKER_RECOVERY_PASSES && !closing) {
      closing = TRUE;
      tracker->closeConnection();
    }
    sched_yield();
    (void)level.m_event.tryWait(PASS_WAIT_MILLISECONDS);
  }
  // The contexts are cleared here, after the last pass, so no further encode request from this
  // thread can use them. The channel may be null by now, which clearAudioEncoderContext accepts.
  IServerAudioRemoteChannel* channel = connection->getAudioChannel();
  uint64_t count = 0;
  {
    MutexGuard guard(level.m_mutex);
    count = level.m_sources.getSize();
  }
  for (uint32_t index = 0; index < count; ++index) {
    SourceTrack* source = tracker->sourceAt(index);
    const AudioQualityTypeEnum qualities[2] = {AudioQualityTypeEnum::LOSSY, AudioQualityTypeEnum::LOSSLESS};
    for (AudioQualityTypeEnum quality : qualities) {
      if (source->m_audioEncoderContexts.count(qualityKey(quality)) == 0) {
        continue;
      }
      ZOR_LOG_INFO("Clear audio encoder context in source:%u for quality type:%s", index, qualityText(quality));
      // A failure is only logged and the loop goes on to the other streams. Entries left in the
      // maps are released when the source is deleted.
      if (!tracker->clearAudioEncoderContext(channel, index, quality)) {
        ZOR_LOG_WARN("Unable to clear audio encoder context in source:%u for quality type:%s", index,
                     qualityText(quality));
      }
    }
  }
  return 1;
}

}  // namespace zor
