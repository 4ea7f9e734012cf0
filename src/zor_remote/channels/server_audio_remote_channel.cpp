/*
 * Serves the server's end of a connection's sound. A start hooks a tracker with its own thread to
 * the connection's audio grabber, and a stop unhooks it before freeing what it uses. The viewer's
 * messages drive the rest: a codec request picks the encoders that startAudioStream later looks
 * up, a layout request lets tracks flow, and acknowledgements and refusals feed the throttle
 * behind canSendTrackUpdate. One mutex guards the send times, the refused streams and changes of
 * the connection pointer; another guards the installed and retired encoders, because several
 * threads meet here.
 */
#include "zor_remote/channels/server_audio_remote_channel.h"

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/parent_queries.h"
#include "zor_common/os/time.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_remote/channels/encoder_handover.h"
#include "zor_remote/channels/remote_channel_objects.h"
#include "zor_remote/channels/stream_update_send.h"
#include "zor_remote/messages/audio_remote_messages.h"
#include "zor_remote/server/tracker.h"
#include "zor_sample/codec/audio_codec_records.h"

namespace zor {

namespace {

// What zor_sendStreamUpdate needs to know about a track update: the class to create, the assertion
// text for a failed creation and the warnings for its failure cases.
const StreamUpdateKind TRACK_UPDATE = {ZOR_TRACK_UPDATE_AUDIO_REMOTE_MESSAGE_CLASS_GUID, "trackUpdate != NULL",
                                       "Cannot send audio update with NULL connection",
                                       "Cannot send audio update with NULL compressed audio",
                                       "Unable to send audio update. Send async message failed"};

const char* qualityText(AudioQualityTypeEnum p_qualityType) { return zor_getAudioQualityTypeString(p_qualityType); }

// The encoder maps are keyed by plain integers; releaseAudioEncoders casts the key back to name
// the quality in its log.
uint32_t qualityKey(AudioQualityTypeEnum p_qualityType) { return static_cast<uint32_t>(p_qualityType); }

// The names of a comma-separated list; an empty list, or an empty piece, names nothing.
void splitCodecNames(const String& p_list, List<String>& p_names) {
  List<String> pieces;
  p_list.parseCsvString(',', pieces);
  for (auto it = pieces.begin(); it != pieces.end(); ++it) {
    // Names are appended in the order of the list. selectAudioEncoder treats that order as the
    // server's preference, so it must not be changed here.
    if (it->getLength() != 0) {
      p_names.pushBack(*it);
    }
  }
}

// The candidates of one request: the best encoder's offer and the parameters both agreed on.
struct EncoderCandidate {
  // Goes into the response to the viewer if this candidate is selected.
  AudioCodecProposal m_proposal;
  // Goes to the encoder's initialize; its codec name is what the configured names are compared
  // with.
  AudioCodecInfo m_info;
  // Borrowed from the list of created encoders, so candidates must not outlive that list; only the
  // selected encoder gets a reference of its own.
  IAudioEncoder* m_encoder = nullptr;
};

}  // namespace

// Puts the fields back to their state before a start. It releases nothing, so after a start
// release_This has to run first or the references held here would be lost.
void ServerAudioRemoteChannelLevel::init_This() {
  m_audioEncodersChanged = FALSE;
  // startAudioStream increments before use, so the first stream of each start is 1 and 0 stays
  // free to mean failure.
  m_audioStreamIDCounter = 0;
  m_audioGrabber = nullptr;
  m_tracker = nullptr;
  // Holds back tracks until handleLayoutRequest has answered the viewer with a layout.
  m_layoutPending.exchange(1);
  // The connection pointer changes under this lock because sendTrackUpdate and canSendTrackUpdate
  // read it under the same one.
  MutexGuard guard(m_pendingTrackUpdatesMutex);
  m_connection = nullptr;
}

// Both callers hold m_audioEncodersMutex, which this method does not take itself.
void ServerAudioRemoteChannelLevel::releaseAudioEncoders(bool_t p_retire) {
  for (auto it = m_audioEncoders.beginConst(); it != m_audioEncoders.endConst(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    ZOR_LOG_INFO("Delete audio encoder:%s with codec:%s for quality type:%s", it->m_second->getLibName().getData(),
                 it->m_second->getCodecName().getData(),
                 qualityText(static_cast<AudioQualityTypeEnum>(it->m_first)));
  }
  // When retiring, only the log lines are wanted: the map and its references stay, so
  // getAudioEncoder still finds the old encoders while new ones are being selected.
  if (p_retire) {
    return;
  }
  for (auto it = m_audioEncoders.begin(); it != m_audioEncoders.end(); ++it) {
    it->m_second->release();
  }
  m_audioEncoders.clear();
}

// Undoes a start, complete or failed halfway, which is why each part is tested for null. The
// connection pointer is left for init_This to clear afterwards, once the tracker's thread has been
// stopped.
void ServerAudioRemoteChannelLevel::release_This() {
  // The tracker leaves the grabber first, so that no new sound is handed to it while its thread
  // winds down.
  if (m_audioGrabber != nullptr) {
    ZOR_LOG_INFO("Remove tracker from capture");
    if (m_tracker != nullptr) {
      (void)m_audioGrabber->removeTracker(m_tracker);
    }
    m_audioGrabber->release();
    m_audioGrabber = nullptr;
  }
  // The tracker's thread goes before the encoders it uses.
  if (m_tracker != nullptr) {
    ZOR_LOG_INFO("Stop tracker thread");
    // The flag goes up before the thread is stopped, and the reference is dropped only after that,
    // since the thread function works on this very tracker.
    m_tracker->setStopping(TRUE);
    m_trackerThread.stop();
    ZOR_LOG_INFO("Tracker thread stopped. Delete tracker");
    m_tracker->release();
    m_tracker = nullptr;
  }
  {
    MutexGuard guard(m_audioEncodersMutex);
    releaseAudioEncoders(FALSE);
    zor_releaseEncoders(m_retiredAudioEncoders);
  }
  // Encoders selected but not yet installed hold the reference added by selectAudioEncoder and are
  // in neither of the collections released above.
  for (auto it = m_selectingAudioEncoders.begin(); it != m_selectingAudioEncoders.end(); ++it) {
    it->m_second->release();
  }
  m_selectingAudioEncoders.clear();
  {
    MutexGuard guard(m_pendingTrackUpdatesMutex);
    // Stream identifiers start at 1 again after init_This. A refusal of stream 1 left over from
    // the last run would otherwise silence the new stream 1.
    m_pendingTrackUpdates.clear();
    m_refusedStreams.clear();
  }
}

// ---- Start and stop ----

bool_t ServerAudioRemoteChannel::start(IServerToClientRemoteConnection* p_connection) {
  // The threads that call in after this start may differ from those of the last one, so each
  // sequence check is unbound before anything new runs.
  detachHandlerSequence();
  getLevel().m_trackerSequence.detach();
  getLevel().m_trackSendSequence.detach();
  if (p_connection == nullptr) {
    ZOR_LOG_WARN("Cannot start audio channel with NULL connection");
    return FALSE;
  }
  IAudioGrabber* audioGrabber = p_connection->getAudioGrabber();
  if (audioGrabber == nullptr) {
    ZOR_LOG_WARN("Cannot start audio channel with NULL audio grabber");
    return FALSE;
  }
  ServerAudioRemoteChannelLevel& level = getLevel();
  // The channel's own reference, given back in release_This. Both early returns above come before
  // it and leave nothing to undo.
  audioGrabber->addRef();
  level.m_audioGrabber = audioGrabber;
  level.m_tracker = createByClass<ITracker>(ZOR_TRACKER_CLASS_GUID, "m_tracker != NULL", ZOR_FUNCTION);
  // The tracker gets its connection before its thread starts and before the grabber knows it, so
  // neither meets a tracker without one.
  level.m_tracker->setConnection(p_connection);
  ZOR_LOG_INFO("Start tracker thread");
  if (!level.m_trackerThread.start(&Tracker::threadFunc, level.m_tracker)) {
    // Without its thread the tracker would take sound it never sends.
    level.release_This();
    level.init_This();
    return FALSE;
  }
  ZOR_LOG_INFO("Tracker thread started. Assign tracker thread to audio grabber");
  (void)audioGrabber->pushBackTracker(level.m_tracker);
  // The connection is stored last and without adding a reference. Until then handleMessage,
  // startAudioStream and stop treat the channel as not started.
  MutexGuard guard(level.m_pendingTrackUpdatesMutex);
  level.m_connection = p_connection;
  return TRUE;
}

bool_t ServerAudioRemoteChannel::stop() {
  // A channel that was not started, or is already stopped, returns FALSE here, so a repeated stop
  // releases nothing twice.
  if (getLevel().m_connection == nullptr) {
    ZOR_LOG_WARN("Cannot stop audio channel with NULL connection");
    return FALSE;
  }
  getLevel().release_This();
  getLevel().init_This();
  return TRUE;
}

// ---- Throttle ----

void ServerAudioRemoteChannel::expireTracks(PendingAudioTracks& p_pending, int64_t p_now) {
  // Send times are appended as tracks go out, so the oldest is in front and the loop can end at
  // the first one still young enough. With an expiry of 100, times 0 and 10 and a current time of
  // 105, the first is dropped (105) and the second stays (95). The caller holds
  // m_pendingTrackUpdatesMutex.
  while (!p_pending.m_sendTimes.isEmpty() && p_now - p_pending.m_sendTimes.front() >= AUDIO_TRACK_ACK_EXPIRY) {
    p_pending.m_sendTimes.popFront();
  }
}

bool_t ServerAudioRemoteChannel::canSendTrackUpdate(uint32_t p_audioStreamID) {
  ServerAudioRemoteChannelLevel& level = getLevel();
  // Atomic, so this common early refusal needs no lock.
  if (level.m_layoutPending.get() != 0) {
    return FALSE;
  }
  MutexGuard guard(level.m_pendingTrackUpdatesMutex);
  IServerToClientRemoteConnection* connection = level.m_connection;
  // Checked before the count: a refused stream has had its entry removed, and a missing entry
  // alone would read as free to send.
  if (level.m_refusedStreams.count(p_audioStreamID) != 0) {
    return FALSE;
  }
  auto it = level.m_pendingTrackUpdates.find(p_audioStreamID);
  // No entry means that no track of this stream awaits an acknowledgement. A missing connection is
  // left for sendTrackUpdate to deal with.
  if (it == level.m_pendingTrackUpdates.end() || connection == nullptr) {
    return TRUE;
  }
  // Lost tracks are dropped before counting; otherwise a viewer that missed a few acknowledgements
  // would block the stream for good.
  expireTracks(it->m_second, zor_getCurrentTime());
  const uint64_t limit = connection->getServerSettings().m_audio.m_unnamedByte3;
  // With a limit of 4, a stream with three unacknowledged tracks may send another; with four it
  // waits until one is acknowledged or expires.
  return it->m_second.m_sendTimes.getSize() >= limit ? FALSE : TRUE;
}

bool_t ServerAudioRemoteChannel::checkAudioEncodersChanged() {
  ServerAudioRemoteChannelLevel& level = getLevel();
  // handleCodecsRequest raises this flag under the same lock in which it installs new encoders, so
  // the flag and the retired encoders are always looked at together.
  return zor_takeEncodersChange(level.m_audioEncodersMutex, level.m_audioEncodersChanged,
                                level.m_retiredAudioEncoders);
}

// ---- Sending ----

bool_t ServerAudioRemoteChannel::sendTrackUpdate(uint32_t p_audioStreamID, uint64_t p_audioTrackID, uint8_t p_channel,
                                                 bool_t p_ackRequested, IPackedAudioData* p_packedAudioData) {
  ZOR_ASSERT_SEQUENCE(getLevel().m_trackSendSequence);
  ServerAudioRemoteChannelLevel& level = getLevel();
  // The encode pipeline sends what it had in flight when the channel stopped: with no connection
  // left, it is dropped.
  IServerToClientRemoteConnection* connection = nullptr;
  {
    MutexGuard guard(level.m_pendingTrackUpdatesMutex);
    // Only the pointer is copied under the lock. The guard ends before zor_sendStreamUpdate is
    // called, because that function is handed the same mutex.
    connection = level.m_connection;
  }
  return zor_sendStreamUpdate<ITrackUpdateAudioRemoteMessage>(
      TRACK_UPDATE, ZOR_FUNCTION, connection, p_audioStreamID, p_packedAudioData, p_ackRequested,
      level.m_pendingTrackUpdatesMutex, level.m_pendingTrackUpdates,
      [](PendingAudioTracks& p_entry) { p_entry.m_sendTimes.pushBack(zor_getCurrentTime()); },
      [&](ITrackUpdateAudioRemoteMessage* p_message, IPackedAudioData* p_data) {
        // The caller supplies the stream, track and channel; everything else describes the packed
        // data, whose buffer is returned as the message's payload.
        p_message->setAudioStreamID(p_audioStreamID);
        p_message->setAudioTrackID(p_audioTrackID);
        p_message->setChannel(p_channel);
        p_message->setNumOfChannels(p_data->getNumOfChannels());
        p_message->setNumOfSamples(p_data->getNumOfSamples());
        p_message->setSamplesPerSec(p_data->getSamplesPerSec());
        p_message->setCodecSampleRate(p_data->getCodecSampleRate());
        p_message->setCodecAudioFormat(p_data->getCodecAudioFormat());
        p_message->setCodecAudioModel(p_data->getCodecAudioModel());
        p_message->setTimeWindow(p_data->getTimeWindow());
        p_message->setUncompressedSize(p_data->getUncompressedSize());
        p_message->setKeyTrack(p_data->isKeyTrack());
        return p_data->getPackedData();
      });
}

// Only announces that the layout changed and carries no description; the description goes out in
// handleLayoutRequest. m_layoutPending is not touched, so this call does not pause the tracks.
bool_t ServerAudioRemoteChannel::sendLayoutChangedEvent() {
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot send layout changed event with NULL connection");
    return FALSE;
  }
  auto* message = createByClass<IRemoteMessage>(ZOR_LAYOUT_CHANGED_EVENT_AUDIO_REMOTE_MESSAGE_CLASS_GUID,
                                                "layoutChangedEvent != NULL", ZOR_FUNCTION);
  const bool_t sent = connection->sendMessageAsync(message, nullptr);
  // The reference from createByClass is given back whether or not the send worked.
  message->release();
  if (!sent) {
    ZOR_LOG_WARN("Unable to send layout changed event. Send async message failed");
    return FALSE;
  }
  return TRUE;
}

// ---- Streams and encoders ----

uint32_t ServerAudioRemoteChannel::startAudioStream(uint32_t p_sourceIndex, AudioQualityTypeEnum p_qualityType) {
  ZOR_ASSERT_SEQUENCE(getLevel().m_trackerSequence);
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot start audio stream in source:%u for quality type:%s with NULL connection", p_sourceIndex,
                 qualityText(p_qualityType));
    return 0;
  }
  // The encoder is asked of the object from getTLIObject when that is a server audio channel, so
  // an override of getAudioEncoder there is respected; otherwise this object answers.
  IServerAudioRemoteChannel* top = dynamic_cast<IServerAudioRemoteChannel*>(getTLIObject());
  IAudioEncoder* encoder = (top != nullptr ? top : this)->getAudioEncoder(p_qualityType);
  if (encoder == nullptr) {
    ZOR_LOG_WARN("Cannot start audio stream in source:%u for quality type:%s with NULL audio encoder", p_sourceIndex,
                 qualityText(p_qualityType));
    return 0;
  }
  auto* request = createByClass<IAudioStreamStartAudioRequestRemoteMessage>(
      ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID, "audioStreamStart != NULL", ZOR_FUNCTION);
  // The number is used up even if the send below fails: when stream 2 cannot be announced, the
  // next attempt gets 3. No two announcements within one start share an identifier.
  const uint32_t audioStreamID = ++getLevel().m_audioStreamIDCounter;
  request->setAudioStreamID(audioStreamID);
  request->setCodecName(encoder->getCodecName());
  request->setSourceIndex(p_sourceIndex);
  request->setQualityType(p_qualityType);
  const bool_t sent = connection->sendMessageAsync(request, nullptr);
  request->release();
  if (!sent) {
    ZOR_LOG_WARN("Unable to start audio stream in source:%u for quality type:%s. Send async message failed",
                 p_sourceIndex, qualityText(p_qualityType));
    return 0;
  }
  // Returned without waiting for the viewer's answer. A refusal arrives later, in
  // handleStreamStartResponse, and from then on canSendTrackUpdate turns the stream down.
  return audioStreamID;
}

// The source and quality serve only the log lines; the viewer is told the identifier alone. The
// stream's bookkeeping goes before the request is sent, so it is gone even if the send fails.
bool_t ServerAudioRemoteChannel::endAudioStream(uint32_t p_audioStreamID, uint32_t p_sourceIndex,
                                                AudioQualityTypeEnum p_qualityType) {
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot end audio stream:%u in source:%u for quality type:%s with NULL connection", p_audioStreamID,
                 p_sourceIndex, qualityText(p_qualityType));
    return FALSE;
  }
  // An ended stream's tracks are never acknowledged: its count would only stand in the way of an
  // identifier that is never used again.
  {
    ServerAudioRemoteChannelLevel& level = getLevel();
    MutexGuard guard(level.m_pendingTrackUpdatesMutex);
    (void)level.m_pendingTrackUpdates.remove(p_audioStreamID);
    (void)level.m_refusedStreams.remove(p_audioStreamID);
  }
  auto* request = createByClass<IAudioStreamEndAudioRequestRemoteMessage>(
      ZOR_AUDIO_STREAM_END_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID, "audioStreamEnd != NULL", ZOR_FUNCTION);
  request->setAudioStreamID(p_audioStreamID);
  const bool_t sent = connection->sendMessageAsync(request, nullptr);
  request->release();
  if (!sent) {
    ZOR_LOG_WARN("Unable to end audio stream:%u in source:%u for quality type:%s. Send async message failed",
                 p_audioStreamID, p_sourceIndex, qualityText(p_qualityType));
    return FALSE;
  }
  return TRUE;
}

IAudioEncoder* ServerAudioRemoteChannel::getAudioEncoder(AudioQualityTypeEnum p_qualityType) const {
  const ServerAudioRemoteChannelLevel& level = getLevel();
  // The lock covers only the lookup and no reference is added for the caller, so the pointer is
  // good only while the channel still holds the encoder, installed or retired.
  MutexGuard guard(level.m_audioEncodersMutex);
  auto it = level.m_audioEncoders.findConst(qualityKey(p_qualityType));
  if (it == level.m_audioEncoders.endConst()) {
    // Logged at debug level only: selection may well end without an encoder for a quality, for
    // instance when no codec names are configured for it.
    ZOR_LOG_DEBUG("Unable to get audio encoder for quality type:%s", qualityText(p_qualityType));
    return nullptr;
  }
  return it->m_second;
}

// ---- Received messages ----

bool_t ServerAudioRemoteChannel::handleMessage(IRemoteMessage* p_message, DataMessage*) {
  assertHandlerSequence();
  // The only case that returns FALSE. A null message, or one of a class not listed below, is
  // ignored with TRUE.
  if (getLevel().m_connection == nullptr) {
    ZOR_LOG_WARN("Cannot handle messages with NULL connection");
    return FALSE;
  }
  if (p_message == nullptr) {
    return TRUE;
  }
  if (p_message->findClassGUID(ZOR_TRACK_ACK_AUDIO_REMOTE_MESSAGE_CLASS_GUID)) {
    handleTrackAck(p_message);
  } else if (p_message->findClassGUID(ZOR_LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    handleLayoutRequest(p_message);
  } else if (p_message->findClassGUID(ZOR_AUDIO_CODECS_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    handleCodecsRequest(p_message);
  } else if (p_message->findClassGUID(ZOR_AUDIO_STREAM_START_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID)) {
    handleStreamStartResponse(p_message);
  }
  return TRUE;
}

// Takes one track off the stream's outstanding count. Acknowledgements are matched by stream and
// not by track, whose identifier is only logged: with send times 10, 20 and 30, one
// acknowledgement removes 10, whichever track it names.
void ServerAudioRemoteChannel::handleTrackAck(IRemoteMessage* p_message) {
  auto* ack = dynamic_cast<ITrackAckAudioRemoteMessage*>(p_message);
  if (ack == nullptr) {
    return;
  }
  ZOR_LOG_DEBUG("Received audio ack message with audioTrackID:%llu", (unsigned long long)ack->getAudioTrackID());
  ServerAudioRemoteChannelLevel& level = getLevel();
  MutexGuard guard(level.m_pendingTrackUpdatesMutex);
  auto it = level.m_pendingTrackUpdates.find(ack->getAudioStreamID());
  // Streams that have ended or were refused have no entry, so their late acknowledgements change
  // nothing.
  if (it == level.m_pendingTrackUpdates.end()) {
    return;
  }
  // A track taken as lost no longer stands for this acknowledgement.
  expireTracks(it->m_second, zor_getCurrentTime());
  // The expiry above may have emptied the list, in which case a late acknowledgement has nothing
  // left to remove.
  if (!it->m_second.m_sendTimes.isEmpty()) {
    it->m_second.m_sendTimes.popFront();
  }
}

void ServerAudioRemoteChannel::handleStreamStartResponse(IRemoteMessage* p_message) {
  auto* response = dynamic_cast<IAudioStreamStartAudioResponseRemoteMessage*>(p_message);
  // Status 0 means the viewer accepted the stream, which needs no action: tracks may flow from the
  // moment the stream is announced.
  if (response == nullptr || response->getStatus() == 0) {
    return;
  }
  const uint32_t audioStreamID = response->getAudioStreamID();
  ZOR_LOG_WARN("Audio stream:%u was refused by the viewer. No track is sent to it", audioStreamID);
  ServerAudioRemoteChannelLevel& level = getLevel();
  // The refusal is noted and the count dropped under one lock, so canSendTrackUpdate cannot see
  // the stream without a count but not yet refused. The refusal lasts until the stream ends or the
  // channel stops.
  MutexGuard guard(level.m_pendingTrackUpdatesMutex);
  (void)level.m_refusedStreams.pushBack(audioStreamID, nullptr);
  (void)level.m_pendingTrackUpdates.remove(audioStreamID);
}

void ServerAudioRemoteChannel::handleLayoutRequest(IRemoteMessage* p_message) {
  ServerAudioRemoteChannelLevel& level = getLevel();
  auto* request = dynamic_cast<IRequestRemoteMessage*>(p_message);
  ZOR_LOG_INFO("Received request for audio layout");
  auto* response = createByClass<ILayoutGetAudioResponseRemoteMessage>(
      ZOR_LAYOUT_GET_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "layoutGetResponse != NULL", ZOR_FUNCTION);
  if (request != nullptr) {
    // Lets the viewer pair the answer with its request.
    response->setRequestID(request->getRequestID());
  }
  // The answer's channel count has 8 bits: a larger count is no layout the viewer could play.
  bool_t described = TRUE;
  if (level.m_audioGrabber != nullptr) {
    const uint32_t channels = level.m_audioGrabber->getNumOfChannels();
    const uint32_t samplesPerSec = level.m_audioGrabber->getSamplesPerSec();
    const AudioTypeBitsEnum format = level.m_audioGrabber->getFormat();
    const AudioModelEnum model = level.m_audioGrabber->getModel();
    const AudioOrderEnum order = level.m_audioGrabber->getOrder();
    // 255 is the largest count that survives the cast below; 256 would become 0. Such a source is
    // still answered, but with the layout fields left unset.
    if (channels > 255) {
      ZOR_LOG_WARN("Unable to describe audio source with %u channels. At most 255 are supported", channels);
      described = FALSE;
    } else {
      ZOR_LOG_INFO("Found 1 source (channels:%u, samplesPerSec:%u, format:%s, model:%s, order:%s)", channels,
                   samplesPerSec, zor_getAudioTypeBitsString(format), zor_getAudioModelString(model),
                   zor_getAudioOrderString(order));
      response->setNumOfChannels(static_cast<uint8_t>(channels));
      response->setSamplesPerSec(samplesPerSec);
      response->setFormat(format);
      response->setModel(model);
      response->setOrder(order);
    }
  }
  (void)level.m_connection->sendMessageAsync(response, nullptr);
  response->release();
  // The flag falls only after the response has been handed to the connection, so
  // canSendTrackUpdate lets no track through ahead of the first layout. A source that could not be
  // described keeps a pending layout pending.
  if (described) {
    level.m_layoutPending.exchange(0);
  }
}

// Chooses one encoder for each quality from what the viewer can decode and the server's
// configuration allows, swaps them in and answers with the agreed proposals. A quality that ends
// without an encoder is only logged, and the answer then lacks a proposal for it.
void ServerAudioRemoteChannel::handleCodecsRequest(IRemoteMessage* p_message) {
  ServerAudioRemoteChannelLevel& level = getLevel();
  auto* request = dynamic_cast<IAudioCodecsAudioRequestRemoteMessage*>(p_message);
  if (request == nullptr) {
    return;
  }
  ZOR_LOG_INFO("Received audio codecs update");
  auto* response = createByClass<IAudioCodecsAudioResponseRemoteMessage>(
      ZOR_AUDIO_CODECS_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "audioCodecsResponse != NULL", ZOR_FUNCTION);
  response->setRequestID(request->getRequestID());
  const AudioServerRemoteSettings& settings = level.m_connection->getServerSettings().m_audio;
  {
    // The encoders are asked and initialised without the lock, which the tracker's lookups take;
    // the tracker goes on with the installed encoders until the new ones replace them.
    {
      MutexGuard guard(level.m_audioEncodersMutex);
      // Retiring only logs the encoders about to be replaced; the map is untouched until the swap
      // below.
      level.releaseAudioEncoders(TRUE);
    }
    // The two qualities have separate name lists in the settings, and each selection appends its
    // proposal to the same response.
    List<String> lossyNames;
    splitCodecNames(settings.m_unnamedText2, lossyNames);
    if (!selectAudioEncoder(AudioQualityTypeEnum::LOSSY, lossyNames, request->getCodecs(),
                            response->getMutableCodecs())) {
      ZOR_LOG_WARN("Unable to select a audio encoder for quality type:Lossy");
    }
    List<String> losslessNames;
    splitCodecNames(settings.m_unnamedText3, losslessNames);
    if (!selectAudioEncoder(AudioQualityTypeEnum::LOSSLESS, losslessNames, request->getCodecs(),
                            response->getMutableCodecs())) {
      ZOR_LOG_WARN("Unable to select a audio encoder for quality type:Lossless");
    }
    MutexGuard guard(level.m_audioEncodersMutex);
    // The swap and the change flag share one lock, so whoever sees the flag also finds the new
    // encoders. The response follows the swap, so a stream can already use what the viewer is
    // told.
    zor_installChosenEncoders(level.m_audioEncoders, level.m_retiredAudioEncoders, level.m_selectingAudioEncoders);
    level.m_audioEncodersChanged = TRUE;
  }
  (void)level.m_connection->sendMessageAsync(response, nullptr);
  response->release();
}

// Works in two passes: the best encoder is found for each of the viewer's requests, then the
// configured names are tried in order until one candidate initializes. The winner waits in
// m_selectingAudioEncoders for the caller to install it.
bool_t ServerAudioRemoteChannel::selectAudioEncoder(AudioQualityTypeEnum p_qualityType,
                                                    const List<String>& p_codecNames,
                                                    const Array<AudioCodecRequest>& p_requests,
                                                    Array<AudioCodecProposal>& p_proposals) {
  // Nothing configured is nothing missed; configured names that end without an encoder are.
  const bool_t wanted = p_codecNames.isEmpty() ? FALSE : TRUE;
  IListOfObjects* encoders = zor_createObjectsFromParentGUID(ZOR_AUDIO_ENCODER_CLASS_GUID);
  if (encoders == nullptr) {
    return wanted ? FALSE : TRUE;
  }
  for (auto it = encoders->begin(); it != encoders->end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    IAudioEncoder* encoder = dynamic_cast<IAudioEncoder*>(*it);
    if (encoder == nullptr || !(*it)->findClassGUID(ZOR_AUDIO_ENCODER_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "(*it)->findClassGUID(IAudioEncoder::getClassGUIDStatic())");
    }
    // Each encoder learns the configured names before any of them is asked to match a request.
    encoder->setCodecParameters(p_codecNames);
  }
  List<EncoderCandidate> candidates;
  for (uint64_t r = 0; r < p_requests.getSize(); ++r) {
    const AudioCodecRequest& request = p_requests[r];
    // An encoder has to beat this strictly, so on equal priorities the earlier one in the list
    // wins: priorities 5, 7 and 7 pick the second.
    int32_t bestPriority = INT32_MIN;
    EncoderCandidate best;
    for (auto it = encoders->begin(); it != encoders->end(); ++it) {
      IAudioEncoder* encoder = dynamic_cast<IAudioEncoder*>(*it);
      // Fresh for each encoder, so values from one that did not match cannot leak into the next.
      AudioCodecProposal proposal;
      AudioCodecInfo info;
      if (!encoder->matchCodec(request, proposal, info)) {
        continue;
      }
      const int32_t priority = encoder->getCodecPriority(request.m_codecName, info.m_codecImplementation);
      if (priority > bestPriority) {
        bestPriority = priority;
        best.m_proposal = proposal;
        best.m_info = info;
        best.m_encoder = encoder;
      }
    }
    // A request yields at most one candidate, and none when no encoder matches it.
    if (best.m_encoder != nullptr) {
      candidates.pushBack(best);
    }
  }
  // The server's order is the outer loop and so outranks the viewer's: with names B, A configured
  // and requests in the order A, B, the candidate for B is tried first.
  for (auto name = p_codecNames.beginConst(); name != p_codecNames.endConst(); ++name) {
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
      if (!(it->m_info.m_codecName == *name)) {
        continue;
      }
      // A failure moves on to the next candidate with the same name, then to the next configured
      // name.
      if (!it->m_encoder->initialize(it->m_info)) {
        ZOR_LOG_WARN("Unable to initialize audio encoder for codec:%s", it->m_info.m_codecName.getData());
        continue;
      }
      ZOR_LOG_INFO("Selected:%s for quality type:%s with codec:%s", it->m_encoder->getLibName().getData(),
                   qualityText(p_qualityType), it->m_info.m_codecName.getData());
      // The added reference keeps the winner alive when the list of encoders is released below.
      it->m_encoder->addRef();
      HashMap<uint32_t, IAudioEncoder*>& selected = getLevel().m_selectingAudioEncoders;
      auto held = selected.find(qualityKey(p_qualityType));
      // One encoder per quality: a choice still held from before gives its reference back as the
      // new one takes its place.
      if (held != selected.end()) {
        held->m_second->release();
        held->m_second = it->m_encoder;
      } else {
        (void)selected.pushBack(qualityKey(p_qualityType), it->m_encoder, nullptr);
      }
      // Added only after initialization has worked, so the viewer is not offered a codec whose
      // encoder failed.
      p_proposals.pushBack(it->m_proposal);
      encoders->release();
      // An encoder was stored: the failures before it chose no worse one.
      return TRUE;
    }
  }
  // No candidate was usable. The encoders go with the list, as none of them was given an extra
  // reference.
  encoders->release();
  return wanted ? FALSE : TRUE;
}

}  // namespace zor
