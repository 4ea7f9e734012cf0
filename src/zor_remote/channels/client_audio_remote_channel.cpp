/*
 * Agrees on audio codecs with the server, keeps one decoder per codec name and one entry per
 * running audio stream, and hands received tracks to the connection for decoding. The steps build
 * on each other: start() offers the local codecs, the server's codecs response fills the decoder
 * map, a stream start needs a decoder from that map, and a track update needs a started stream.
 * The connection, the map and the stream table live in ClientAudioRemoteChannelLevel under
 * m_mutex, and a non-null connection marks a started channel. Slow work runs without the lock, so
 * code that files something afterwards checks the connection again under it.
 */
#include "zor_remote/channels/client_audio_remote_channel.h"

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_decoder.h"
#include "zor_common/audio/i_audio_decoder_context.h"
#include "zor_common/base/log.h"
#include "zor_common/base/pair.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/parent_queries.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/channels/remote_channel_objects.h"
#include "zor_remote/messages/audio_remote_messages.h"
#include "zor_sample/codec/audio_codec_records.h"

namespace zor {

namespace {

const char* truthText(bool_t p_value) { return p_value ? "TRUE" : "FALSE"; }

// The decoder lists and the decoder map hold audio decoders only.
IAudioDecoder* decoderAt(IObject* p_object) {
  ZOR_ASSERT(p_object != NULL);
  IAudioDecoder* decoder = dynamic_cast<IAudioDecoder*>(p_object);
  // Two tests have to agree: the C++ type, which gives the pointer to return, and the class GUID
  // the object reports. Failing either one ends in the assertion.
  if (decoder == nullptr || !p_object->findClassGUID(ZOR_AUDIO_DECODER_CLASS_GUID)) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "(*it)->findClassGUID(IAudioDecoder::getClassGUIDStatic())");
  }
  return decoder;
}

}  // namespace

// Gives 2 workers for a codec with splitted channels and 1 otherwise. A null info also gives 1,
// because the null test comes first and && binds tighter than the ?: choice.
uint32_t zor_getAudioStreamPoolSize(const AudioCodecInfo* p_info) {
  return p_info != nullptr && p_info->m_splittedChannels ? 2 : 1;
}

// Only overwrites the pointers: it releases nothing and leaves m_audioStreams alone. On a level in
// use, takeTables() has to come first, or the map's reference is lost.
void ClientAudioRemoteChannelLevel::init_This() {
  m_audioDecoders = nullptr;
  m_connection = nullptr;
}

// Uses the same two steps as stop(), take under the lock and release after it, but asks for no
// connection and leaves m_connection as it is. It also works when both tables are empty.
void ClientAudioRemoteChannelLevel::release_This() {
  IHashMapOfObjects<String>* decoders = nullptr;
  HashMap<uint32_t, ClientAudioStream*> streams;
  {
    MutexGuard guard(m_mutex);
    takeTables(decoders, streams);
  }
  releaseTables(decoders, streams);
}

// The caller must hold m_mutex. Ownership of both tables moves to the caller, who passes them on
// to releaseTables(). Pass p_streams in empty, because the swap puts its old content into the
// level.
void ClientAudioRemoteChannelLevel::takeTables(IHashMapOfObjects<String>*& p_decoders,
                                               HashMap<uint32_t, ClientAudioStream*>& p_streams) {
  p_decoders = m_audioDecoders;
  m_audioDecoders = nullptr;
  p_streams.swap(m_audioStreams);
}

// Works only on tables already taken out of the level, so no lock is needed, and callers should
// hold none. A null map is accepted, since no decoder may have been selected yet.
void ClientAudioRemoteChannelLevel::releaseTables(IHashMapOfObjects<String>* p_decoders,
                                                  HashMap<uint32_t, ClientAudioStream*>& p_streams) {
  if (p_decoders != nullptr) {
    p_decoders->release();
  }
  for (auto it = p_streams.begin(); it != p_streams.end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    delete it->m_second;
  }
  // The entries point to deleted streams by now, so the caller's map is emptied before it gets it
  // back.
  p_streams.clear();
}

// The lock covers just the read, so the result is a snapshot: two calls can differ when stop()
// runs between them. Callers therefore keep one result in a local, test it for null and use that
// same value.
IClientToServerRemoteConnection* ClientAudioRemoteChannelLevel::getConnection() const {
  MutexGuard guard(m_mutex);
  return m_connection;
}

// ---- Start and stop ----

bool_t ClientAudioRemoteChannel::start(IClientToServerRemoteConnection* p_connection) {
  // Runs ahead of the null check, so a refused start does this too. handleMessage() has the
  // matching assertHandlerSequence().
  detachHandlerSequence();
  if (p_connection == nullptr) {
    ZOR_LOG_WARN("Cannot start audio channel with NULL connection");
    return FALSE;
  }
  auto* request = createByClass<IAudioCodecsAudioRequestRemoteMessage>(
      ZOR_AUDIO_CODECS_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID, "audioCodecsRequest != NULL", ZOR_FUNCTION);
  IListOfObjects* decoders = zor_createObjectsFromParentGUID(ZOR_AUDIO_DECODER_CLASS_GUID);
  // With no decoder list the request is still sent, just with no codecs added to it here.
  if (decoders != nullptr) {
    // By codec name, in the order each name was first met: the best priority and its request.
    HashMap<String, Pair<int32_t, AudioCodecRequest>> table;
    List<String> order;
    for (auto it = decoders->begin(); it != decoders->end(); ++it) {
      IAudioDecoder* decoder = decoderAt(*it);
      List<AudioCodecRequest*> requests;
      decoder->getCodecRequests(requests);
      for (auto it3 = requests.begin(); it3 != requests.end(); ++it3) {
        ZOR_ASSERT(*it3 != NULL);
        const AudioCodecRequest& codecRequest = **it3;
        const int32_t priority =
            decoder->getCodecPriority(codecRequest.m_codecName, codecRequest.m_codecImplementation);
        // One entry per codec name survives, and the strict comparison lets the first one win a
        // tie. With priorities 5, 5 and 7 for one name, the first 5 is filed, the second changes
        // nothing and the 7 replaces it.
        auto known = table.find(codecRequest.m_codecName);
        if (known == table.end()) {
          (void)table.pushBack(codecRequest.m_codecName, Pair<int32_t, AudioCodecRequest>(priority, codecRequest),
                               nullptr);
          order.pushBack(codecRequest.m_codecName);
        } else if (known->m_second.m_first < priority) {
          // Only the value changes; the name keeps its place in the order list. If one decoder
          // asks for X at 1 and Y at 3, and a later one for X at 2, the request lists X from the
          // later decoder, then Y.
          known->m_second = Pair<int32_t, AudioCodecRequest>(priority, codecRequest);
        }
        // getCodecRequests() leaves these objects to the caller. codecRequest refers to this one,
        // so the delete has to stay behind its last use.
        delete *it3;
      }
    }
    // Each name in the order list was added together with its table entry, so find() needs no test
    // against end().
    for (auto name = order.begin(); name != order.end(); ++name) {
      request->getMutableCodecs().pushBack(table.find(*name)->m_second.m_second);
    }
    decoders->release();
  }
  ClientAudioRemoteChannelLevel& level = getLevel();
  {
    // The connection is stored before the request is sent, because handleMessage() turns messages
    // away while it is null and a quick response would be lost.
    MutexGuard guard(level.m_mutex);
    level.m_connection = p_connection;
  }
  (void)p_connection->sendMessageAsync(request, nullptr);
  request->release();
  // TRUE means the connection was accepted, not that the request went out: the result of
  // sendMessageAsync() is dropped.
  return TRUE;
}

bool_t ClientAudioRemoteChannel::stop() {
  ClientAudioRemoteChannelLevel& level = getLevel();
  IHashMapOfObjects<String>* decoders = nullptr;
  HashMap<uint32_t, ClientAudioStream*> streams;
  {
    // One hold of the lock for the tables and the connection: a message handled meanwhile finds
    // the channel stopped and files nothing more.
    MutexGuard guard(level.m_mutex);
    // A channel that was never started, or is already stopped, ends here. Nothing has been taken
    // yet, so the early return leaves no table without an owner.
    if (level.m_connection == nullptr) {
      ZOR_LOG_WARN("Cannot stop audio channel with NULL connection");
      return FALSE;
    }
    // The order matters: init_This() sets the map pointer to null without a release, so the map
    // has to be in the local variable by then.
    level.takeTables(decoders, streams);
    level.init_This();
  }
  // Without the lock: a stream's pool joins its workers, a decoder's last release runs its
  // library's clean-up.
  ClientAudioRemoteChannelLevel::releaseTables(decoders, streams);
  return TRUE;
}

// ---- Decoders ----

IAudioDecoder* ClientAudioRemoteChannel::findAudioDecoder(const String& p_codecName) const {
  // Takes no lock itself, so the caller has to hold m_mutex, as getAudioDecoder() does. The keys
  // are the codec names from the server's proposals, filed by selectAudioDecoders().
  const ClientAudioRemoteChannelLevel& level = getLevel();
  if (level.m_audioDecoders == nullptr) {
    ZOR_LOG_WARN("Unable to get audio encoder for codec:%s. No available decoders",
                 zor_escapeLogText(p_codecName).getData());
    return nullptr;
  }
  auto it = level.m_audioDecoders->findConst(p_codecName);
  if (it == level.m_audioDecoders->endConst()) {
    ZOR_LOG_WARN("Unable to get audio encoder for codec:%s", zor_escapeLogText(p_codecName).getData());
    return nullptr;
  }
  return decoderAt(it->m_second);
}

// The guard covers the search only, and no reference is added to the returned decoder. Code that
// needs it beyond a possible stop() has to share a reference while still under the lock, as
// handleStreamStart() does.
IAudioDecoder* ClientAudioRemoteChannel::getAudioDecoder(const String& p_codecName) const {
  MutexGuard guard(getLevel().m_mutex);
  return findAudioDecoder(p_codecName);
}

// Takes each proposed codec that has no decoder yet, asks all local decoders whether they match,
// and files the one with the highest priority, once initialised, under the proposed name. A
// message of another type is ignored.
void ClientAudioRemoteChannel::selectAudioDecoders(IRemoteMessage* p_message) {
  auto* response = dynamic_cast<IAudioCodecsAudioResponseRemoteMessage*>(p_message);
  if (response == nullptr) {
    return;
  }
  const Array<AudioCodecProposal>& proposals = response->getCodecs();
  ZOR_LOG_DEBUG("Received audio codecs update message with %u codecs", (unsigned int)proposals.getSize());
  IListOfObjects* decoders = zor_createObjectsFromParentGUID(ZOR_AUDIO_DECODER_CLASS_GUID);
  if (decoders == nullptr) {
    return;
  }
  ClientAudioRemoteChannelLevel& level = getLevel();
  // The map is looked at and filled under the lock; the decoders are asked and initialised without
  // it. Only the reader fills it.
  for (uint64_t index = 0; index < proposals.getSize(); ++index) {
    const AudioCodecProposal& proposal = proposals[index];
    bool_t held = FALSE;
    {
      MutexGuard guard(level.m_mutex);
      held = level.m_audioDecoders != nullptr && level.m_audioDecoders->count(proposal.m_codecName) != 0 ? TRUE
                                                                                                         : FALSE;
    }
    // The first decoder filed for a name stays, even if a later response proposes that name again.
    // Streams may already be using it, and it is not initialised a second time.
    if (held) {
      continue;
    }
    int32_t bestPriority = INT32_MIN;
    IAudioDecoder* best = nullptr;
    AudioCodecInfo bestInfo;
    for (auto it = decoders->begin(); it != decoders->end(); ++it) {
      IAudioDecoder* decoder = decoderAt(*it);
      // A fresh info for each decoder, so a failed match cannot disturb bestInfo, which has to
      // stay the one that belongs to best.
      AudioCodecInfo info;
      if (!decoder->matchCodec(proposal, info)) {
        continue;
      }
      const int32_t priority = decoder->getCodecPriority(proposal.m_codecName, info.m_codecImplementation);
      // Strictly greater, so the first decoder met wins a tie: with 3, 7 and 7 the second is
      // chosen. A priority of INT32_MIN is never chosen, as it does not exceed the starting value.
      if (priority > bestPriority) {
        bestPriority = priority;
        best = decoder;
        bestInfo = info;
      }
    }
    // Nothing is filed for a codec without a match, so a later stream start that names it is
    // refused.
    if (best == nullptr) {
      continue;
    }
    String description = best->getLibName();
    // A library "abc" with implementation "fast" is logged as "abc(fast)"; without an
    // implementation it is just "abc".
    if (bestInfo.m_codecImplementation.getLength() != 0) {
      description += String::newFormatted("(%s)", bestInfo.m_codecImplementation.getData());
    }
    ZOR_LOG_INFO("Selected decoder:%s for audio codec:%s (quality:%s, lossless:%s, splittedChannels:%s)",
                 description.getData(), bestInfo.m_codecName.getData(), truthText(bestInfo.m_variableQuality),
                 truthText(bestInfo.m_lossless), truthText(bestInfo.m_splittedChannels));
    if (!best->initialize(bestInfo)) {
      ZOR_LOG_WARN("Unable to initialize audio decoder for codec:%s",
                   zor_escapeLogText(proposal.m_codecName).getData());
      continue;
    }
    // The connection test and the filing share one hold of the lock. With two holds, stop() could
    // empty the level between them and the map would be filled again afterwards. The guard ends
    // with this round of the loop, also on continue.
    MutexGuard guard(level.m_mutex);
    if (level.m_connection == nullptr) {
      // Stopped meanwhile: nothing is filed after the stop.
      continue;
    }
    // The map is made with the first decoder filed, so a null map means that none has been
    // selected. handleStreamStart() uses this to tell "no decoders" from "unknown codec".
    if (level.m_audioDecoders == nullptr) {
      level.m_audioDecoders = zor_createObject<IHashMapOfObjects<String>>();
      ZOR_ASSERT(level.m_audioDecoders != NULL);
    }
    (void)level.m_audioDecoders->pushBack(proposal.m_codecName, best, nullptr);
  }
  // Has to wait until the loop is over, since best points at an object from this list.
  decoders->release();
}

// ---- Received messages ----

bool_t ClientAudioRemoteChannel::handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) {
  assertHandlerSequence();
  // The lock is taken for each look at the tables, never across a decode request, a decoder or a
  // callback.
  IClientToServerRemoteConnection* connection = getLevel().getConnection();
  // The only case that returns FALSE. A null message, and one that matches none of the branches
  // below, are passed over with TRUE.
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot handle messages with NULL connection");
    return FALSE;
  }
  if (p_message == nullptr) {
    return TRUE;
  }
  if (p_message->findClassGUID(ZOR_TRACK_UPDATE_AUDIO_REMOTE_MESSAGE_CLASS_GUID)) {
    handleTrackUpdate(p_message, p_dataMessage);
  } else if (p_message->findClassGUID(ZOR_LAYOUT_CHANGED_EVENT_AUDIO_REMOTE_MESSAGE_CLASS_GUID)) {
    // The event only triggers a question: the layout itself arrives later in a response, which
    // comes back through this method to handleLayoutResponse().
    auto* layoutGetRequest = createByClass<IRemoteMessage>(ZOR_LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
                                                           "layoutGetRequest != NULL", ZOR_FUNCTION);
    ZOR_LOG_INFO("Audio layout changed on server side. Get the new layout from server");
    (void)connection->sendMessageAsync(layoutGetRequest, nullptr);
    layoutGetRequest->release();
  } else if (p_message->findClassGUID(ZOR_LAYOUT_GET_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID)) {
    handleLayoutResponse(p_message);
  } else if (p_message->findClassGUID(ZOR_AUDIO_CODECS_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID)) {
    selectAudioDecoders(p_message);
  } else if (p_message->findClassGUID(ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    handleStreamStart(p_message);
  } else if (p_message->findClassGUID(ZOR_AUDIO_STREAM_END_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    handleStreamEnd(p_message);
  }
  return TRUE;
}

void ClientAudioRemoteChannel::handleLayoutResponse(IRemoteMessage* p_message) {
  auto* response = dynamic_cast<ILayoutGetAudioResponseRemoteMessage*>(p_message);
  if (response == nullptr) {
    return;
  }
  ZOR_LOG_INFO("Server answered with 1 source (channels:%u, samplesPerSec:%u, format:%s, model:%s, order:%s)",
               (unsigned int)response->getNumOfChannels(), response->getSamplesPerSec(),
               zor_getAudioTypeBitsString(response->getFormat()), zor_getAudioModelString(response->getModel()),
               zor_getAudioOrderString(response->getOrder()));
  // Read again, as stop() may have run since handleMessage() looked. Without a connection or a
  // callback the layout is only logged. The lock is free again when the callback runs.
  IClientToServerRemoteConnection* connection = getLevel().getConnection();
  ClientEventReceiveAudioLayout_FUNC callback =
      connection != nullptr ? connection->getEventReceiveAudioLayout() : nullptr;
  if (callback != nullptr) {
    (void)callback(connection, 0, response->getNumOfChannels(), response->getSamplesPerSec(), response->getFormat(),
                   response->getModel(), response->getOrder());
  }
}

// Used for tracks that do not enter the decode pipeline: the stream is unknown, or
// audioDecodeRequest() returned false. The caller checks isAckRequested() first.
void ClientAudioRemoteChannel::acknowledge(uint32_t p_audioStreamID, uint64_t p_audioTrackID) {
  auto* ack = createByClass<ITrackAckAudioRemoteMessage>(ZOR_TRACK_ACK_AUDIO_REMOTE_MESSAGE_CLASS_GUID,
                                                         "trackAck != NULL", ZOR_FUNCTION);
  ack->setAudioStreamID(p_audioStreamID);
  ack->setAudioTrackID(p_audioTrackID);
  IClientToServerRemoteConnection* connection = getLevel().getConnection();
  if (connection != nullptr) {
    (void)connection->sendMessageAsync(ack, nullptr);
  }
  ack->release();
}

void ClientAudioRemoteChannel::handleTrackUpdate(IRemoteMessage* p_message, DataMessage* p_dataMessage) {
  auto* update = dynamic_cast<ITrackUpdateAudioRemoteMessage*>(p_message);
  if (update == nullptr) {
    return;
  }
  ZOR_LOG_DEBUG("Received audio update message for audio track:%llu with payload size:%llu",
                (unsigned long long)update->getAudioTrackID(),
                (unsigned long long)(p_dataMessage != nullptr ? p_dataMessage->getPayloadSize() : 0));
  ClientAudioRemoteChannelLevel& level = getLevel();
  const uint32_t audioStreamID = update->getAudioStreamID();
  // The stream's context and pool are taken under the lock with references of this call's own,
  // and the request, which may wait for the pipeline, runs without it: a stream that ends
  // meanwhile lives on for this track.
  IClientToServerRemoteConnection* connection = nullptr;
  uint32_t sourceIndex = 0;
  AudioQualityTypeEnum qualityType = AudioQualityTypeEnum::NONE;
  RefPtr<IAudioDecoderContext> decoderContext;
  RefPtr<ThreadPool> threadPool;
  {
    MutexGuard guard(level.m_mutex);
    auto it2 = level.m_audioStreams.find(audioStreamID);
    if (it2 != level.m_audioStreams.end()) {
      ZOR_ASSERT(it2->m_second != NULL);
      ZOR_ASSERT(it2->m_second->m_decoderContext.get() != NULL);
      const ClientAudioStream* stream = it2->m_second;
      // Set only when the stream is found, so a null connection below also means "no such stream".
      // Streams are filed only while a connection is set, and stop() takes both away in one hold.
      connection = level.m_connection;
      sourceIndex = stream->m_index;
      qualityType = stream->m_kind;
      decoderContext = stream->m_decoderContext;
      threadPool = stream->m_threadPool;
    }
  }
  if (connection == nullptr) {
    ZOR_LOG_WARN("Unable to decompress audio data. Audio stream:%u doesn't exist", audioStreamID);
    // The track is dropped, yet a sender that asked for an ack still gets one: track 12 of unknown
    // stream 7 is answered with stream 7, track 12.
    if (update->isAckRequested()) {
      acknowledge(audioStreamID, update->getAudioTrackID());
    }
    return;
  }
  // The context and the pool go in as plain pointers, backed by this method's RefPtrs until it
  // returns.
  const bool_t requested = connection->audioDecodeRequest(
      sourceIndex, qualityType, audioStreamID, update->getAudioTrackID(), update->getChannel(),
      update->isAckRequested(), decoderContext.get(), threadPool.get(), p_dataMessage, update->getNumOfChannels(),
      update->getNumOfSamples(), update->getSamplesPerSec(), update->getCodecSampleRate(),
      update->getCodecAudioFormat(), update->getCodecAudioModel(), update->getTimeWindow(),
      update->getUncompressedSize(), update->isKeyTrack());
  // Acknowledged here only if the request was turned down. For an accepted one nothing is sent
  // from this method, so an ack added here would come on top of the pipeline's handling.
  if (!requested && update->isAckRequested()) {
    acknowledge(audioStreamID, update->getAudioTrackID());
  }
}

void ClientAudioRemoteChannel::handleStreamStart(IRemoteMessage* p_message) {
  auto* request = dynamic_cast<IAudioStreamStartAudioRequestRemoteMessage*>(p_message);
  if (request == nullptr) {
    return;
  }
  ClientAudioRemoteChannelLevel& level = getLevel();
  const uint32_t audioStreamID = request->getAudioStreamID();
  const String& codecName = request->getCodecName();
  const AudioQualityTypeEnum qualityType = request->getQualityType();
  const char* quality = zor_getAudioQualityTypeString(qualityType);
  ZOR_LOG_DEBUG("Received audio stream start message for stream:%u (codec:%s, source:%u, quality type:%s)",
                audioStreamID, zor_escapeLogText(codecName).getData(), request->getSourceIndex(), quality);
  // Refused until proven otherwise: the status becomes 0 only after the stream is in the table, so
  // every failing path below needs no status of its own.
  uint8_t status = ZOR_AUDIO_STREAM_REFUSED;
  // The decoder is held by a reference of this call's own: a stop may drop the map meanwhile.
  RefPtr<IAudioDecoder> decoder;
  bool_t hasDecoders = FALSE;
  bool_t exists = FALSE;
  {
    MutexGuard guard(level.m_mutex);
    if (level.m_audioDecoders != nullptr) {
      hasDecoders = TRUE;
      auto it = level.m_audioDecoders->find(codecName);
      if (it != level.m_audioDecoders->end()) {
        decoder = RefPtr<IAudioDecoder>::share(decoderAt(it->m_second));
        // An early look that spares making a context and workers for an ID already in use. It is
        // set only when a decoder was found, and is read only in that case.
        exists = level.m_audioStreams.count(audioStreamID) != 0 ? TRUE : FALSE;
      }
    }
  }
  // The map may not be read outside the lock, so the flag and the decoder pointer carry out what
  // was seen: no map, a map without this codec, or a decoder.
  if (!hasDecoders) {
    ZOR_LOG_WARN("Unable to start audio stream:%u with codec:%s. No decoder available", audioStreamID,
                 zor_escapeLogText(codecName).getData());
  } else if (!decoder) {
    ZOR_LOG_WARN("Unable to start audio stream:%u with codec:%s. Cannot find audio decoder", audioStreamID,
                 zor_escapeLogText(codecName).getData());
  }
  if (decoder) {
    // The stream already running under this ID is left untouched, and the request is answered as
    // refused.
    if (exists) {
      ZOR_LOG_WARN("Audio stream:%u already exists", audioStreamID);
    } else {
      // The decoder's context and the pool's workers are made without the lock, and the stream is
      // filed under it.
      IAudioDecoderContext* context = decoder->createAudioDecoderContext();
      if (context == nullptr) {
        ZOR_LOG_WARN("Unable to start audio stream:%u with codec:%s. No decoder available", audioStreamID,
                     zor_escapeLogText(codecName).getData());
      } else {
        ThreadPool* pool = new ThreadPool(zor_getAudioStreamPoolSize(decoder->getCodecInfo()));
        pool->start();
        ClientAudioStream* stream =
            new ClientAudioStream(codecName, request->getSourceIndex(), qualityType, context, pool);
        // Drops the references this call got by creating the two objects. From here on the stream
        // keeps them alive, so deleting it is enough to clean up.
        context->release();
        pool->release();
        bool_t filed = FALSE;
        {
          MutexGuard guard(level.m_mutex);
          // A stop meanwhile leaves nothing filed after it.
          filed = level.m_connection != nullptr && level.m_audioStreams.pushBack(audioStreamID, stream, nullptr)
                      ? TRUE
                      : FALSE;
        }
        if (filed) {
          status = 0;
          ZOR_LOG_INFO("Started audio stream:%u (codec:%s, source:%u, quality type:%s)", audioStreamID,
                       zor_escapeLogText(codecName).getData(), request->getSourceIndex(), quality);
        } else {
          // Not in the table, so this call still owns the stream. The guard's block has ended, so
          // waiting for the pool's workers does not hold up the lock.
          delete stream;
        }
      }
    }
  }
  auto* response = createByClass<IAudioStreamStartAudioResponseRemoteMessage>(
      ZOR_AUDIO_STREAM_START_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "audioStreamStartResponse != NULL",
      ZOR_FUNCTION);
  response->setRequestID(request->getRequestID());
  response->setAudioStreamID(audioStreamID);
  response->setStatus(status);
  // getConnection() takes m_mutex itself, so it is called after the guarded blocks have closed. If
  // the channel was stopped meanwhile, the response is released unsent.
  IClientToServerRemoteConnection* connection = level.getConnection();
  if (connection != nullptr) {
    (void)connection->sendMessageAsync(response, nullptr);
  }
  response->release();
}

void ClientAudioRemoteChannel::handleStreamEnd(IRemoteMessage* p_message) {
  auto* request = dynamic_cast<IAudioStreamEndAudioRequestRemoteMessage*>(p_message);
  if (request == nullptr) {
    return;
  }
  ClientAudioRemoteChannelLevel& level = getLevel();
  const uint32_t audioStreamID = request->getAudioStreamID();
  uint8_t status = ZOR_AUDIO_STREAM_REFUSED;
  ClientAudioStream* stream = nullptr;
  {
    MutexGuard guard(level.m_mutex);
    auto it = level.m_audioStreams.find(audioStreamID);
    if (it != level.m_audioStreams.end()) {
      // The pointer is copied before its entry is removed, as the iterator is of no use
      // afterwards. Taking it out under the lock gives the stream a single owner: either this call
      // or stop() deletes it, not both.
      stream = it->m_second;
      level.m_audioStreams.removeByPosition(it);
    }
  }
  if (stream == nullptr) {
    ZOR_LOG_WARN("Received audio stream end message for unknown stream:%u. It cannot be ended", audioStreamID);
  } else {
    // Copied out because the last log line below runs after the stream has been deleted.
    const String codecName = stream->m_codecName;
    const uint32_t sourceIndex = stream->m_index;
    const char* quality = zor_getAudioQualityTypeString(stream->m_kind);
    ZOR_LOG_INFO("Received audio stream end message for stream:%u (codec:%s, source:%u, quality type:%s)",
                 audioStreamID, zor_escapeLogText(codecName).getData(), sourceIndex, quality);
    // Out of the table and without the lock: the pool joins its workers.
    delete stream;
    ZOR_LOG_INFO("Ended audio stream:%u (codec:%s, source:%u, quality type:%s)", audioStreamID,
                 zor_escapeLogText(codecName).getData(), sourceIndex, quality);
    // Set after the delete, so the server hears of success only when this side has let go of the
    // stream.
    status = 0;
  }
  auto* response = createByClass<IAudioStreamEndAudioResponseRemoteMessage>(
      ZOR_AUDIO_STREAM_END_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "audioStreamEndResponse != NULL", ZOR_FUNCTION);
  // Sent for an unknown stream as well, then with the refused status. The request's own ID goes
  // back with it, so the answer can be matched to its request.
  response->setRequestID(request->getRequestID());
  response->setAudioStreamID(audioStreamID);
  response->setStatus(status);
  IClientToServerRemoteConnection* connection = level.getConnection();
  if (connection != nullptr) {
    (void)connection->sendMessageAsync(response, nullptr);
  }
  response->release();
}

}  // namespace zor
