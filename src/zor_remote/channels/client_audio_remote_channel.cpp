#include "zor_remote/channels/client_audio_remote_channel.h"

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_decoder.h"
#include "zor_common/audio/i_audio_decoder_context.h"
#include "zor_common/base/log.h"
#include "zor_common/base/pair.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/parent_queries.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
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
  if (decoder == nullptr || !p_object->findClassGUID(ZOR_AUDIO_DECODER_CLASS_GUID)) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "(*it)->findClassGUID(IAudioDecoder::getClassGUIDStatic())");
  }
  return decoder;
}

}  // namespace

uint32_t zor_getAudioStreamPoolSize(const AudioCodecInfo* p_info) {
  return p_info != nullptr && p_info->m_splittedChannels ? 2 : 1;
}

ClientAudioStream::ClientAudioStream(const String& p_codecName, uint32_t p_sourceIndex,
                                     AudioQualityTypeEnum p_qualityType, IAudioDecoderContext* p_decoderContext,
                                     ThreadPool* p_threadPool)
    : m_codecName(p_codecName),
      m_sourceIndex(p_sourceIndex),
      m_qualityType(p_qualityType),
      m_decoderContext(RefPtr<IAudioDecoderContext>::share(p_decoderContext)),
      m_threadPool(RefPtr<ThreadPool>::share(p_threadPool)) {
  ZOR_ASSERT(m_decoderContext.get() != NULL);
  ZOR_ASSERT(m_threadPool.get() != NULL);
}

ClientAudioStream::~ClientAudioStream() = default;

void ClientAudioRemoteChannelLevel::init_This() {
  m_audioDecoders = nullptr;
  m_connection = nullptr;
}

void ClientAudioRemoteChannelLevel::release_This() {
  MutexGuard guard(m_mutex);
  releaseLocked();
}

void ClientAudioRemoteChannelLevel::releaseLocked() {
  if (m_audioDecoders != nullptr) {
    m_audioDecoders->release();
    m_audioDecoders = nullptr;
  }
  for (auto it = m_audioStreams.begin(); it != m_audioStreams.end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    delete it->m_second;
  }
  m_audioStreams.clear();
}

// ---- Start and stop ----

bool_t ClientAudioRemoteChannel::start(IClientToServerRemoteConnection* p_connection) {
  if (p_connection == nullptr) {
    ZOR_LOG_WARN("Cannot start audio channel with NULL connection");
    return FALSE;
  }
  auto* request = createByClass<IAudioCodecsAudioRequestRemoteMessage>(
      ZOR_AUDIO_CODECS_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID, "audioCodecsRequest != NULL", ZOR_FUNCTION);
  IListOfObjects* decoders = zor_createObjectsFromParentGUID(ZOR_AUDIO_DECODER_CLASS_GUID);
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
        auto known = table.find(codecRequest.m_codecName);
        if (known == table.end()) {
          (void)table.pushBack(codecRequest.m_codecName, Pair<int32_t, AudioCodecRequest>(priority, codecRequest),
                               nullptr);
          order.pushBack(codecRequest.m_codecName);
        } else if (known->m_second.m_first < priority) {
          known->m_second = Pair<int32_t, AudioCodecRequest>(priority, codecRequest);
        }
        delete *it3;
      }
    }
    for (auto name = order.begin(); name != order.end(); ++name) {
      request->getMutableCodecs().pushBack(table.find(*name)->m_second.m_second);
    }
    decoders->release();
  }
  ClientAudioRemoteChannelLevel& level = getLevel();
  {
    MutexGuard guard(level.m_mutex);
    level.m_connection = p_connection;
  }
  (void)p_connection->sendMessageAsync(request, nullptr);
  request->release();
  return TRUE;
}

bool_t ClientAudioRemoteChannel::stop() {
  ClientAudioRemoteChannelLevel& level = getLevel();
  // One hold of the lock: a message handled in between would fill what the reset then forgets.
  MutexGuard guard(level.m_mutex);
  if (level.m_connection == nullptr) {
    ZOR_LOG_WARN("Cannot stop audio channel with NULL connection");
    return FALSE;
  }
  level.releaseLocked();
  level.init_This();
  return TRUE;
}

// ---- Decoders ----

IAudioDecoder* ClientAudioRemoteChannel::findAudioDecoder(const String& p_codecName) const {
  const ClientAudioRemoteChannelLevel& level = getLevel();
  if (level.m_audioDecoders == nullptr) {
    ZOR_LOG_WARN("Unable to get audio encoder for codec:%s. No available decoders", p_codecName.getData());
    return nullptr;
  }
  auto it = level.m_audioDecoders->findConst(p_codecName);
  if (it == level.m_audioDecoders->endConst()) {
    ZOR_LOG_WARN("Unable to get audio encoder for codec:%s", p_codecName.getData());
    return nullptr;
  }
  return decoderAt(it->m_second);
}

IAudioDecoder* ClientAudioRemoteChannel::getAudioDecoder(const String& p_codecName) const {
  MutexGuard guard(getLevel().m_mutex);
  return findAudioDecoder(p_codecName);
}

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
  for (uint64_t index = 0; index < proposals.getSize(); ++index) {
    const AudioCodecProposal& proposal = proposals[index];
    if (level.m_audioDecoders != nullptr && level.m_audioDecoders->count(proposal.m_codecName) != 0) {
      continue;
    }
    int32_t bestPriority = INT32_MIN;
    IAudioDecoder* best = nullptr;
    AudioCodecInfo bestInfo;
    for (auto it = decoders->begin(); it != decoders->end(); ++it) {
      IAudioDecoder* decoder = decoderAt(*it);
      AudioCodecInfo info;
      if (!decoder->matchCodec(proposal, info)) {
        continue;
      }
      const int32_t priority = decoder->getCodecPriority(proposal.m_codecName, info.m_codecImplementation);
      if (priority > bestPriority) {
        bestPriority = priority;
        best = decoder;
        bestInfo = info;
      }
    }
    if (best == nullptr) {
      continue;
    }
    String description = best->getLibName();
    if (bestInfo.m_codecImplementation.getLength() != 0) {
      description += String::newFormatted("(%s)", bestInfo.m_codecImplementation.getData());
    }
    ZOR_LOG_INFO("Selected decoder:%s for audio codec:%s (quality:%s, lossless:%s, splittedChannels:%s)",
                 description.getData(), bestInfo.m_codecName.getData(), truthText(bestInfo.m_variableQuality),
                 truthText(bestInfo.m_lossless), truthText(bestInfo.m_splittedChannels));
    if (!best->initialize(bestInfo)) {
      ZOR_LOG_WARN("Unable to initialize audio decoder for codec:%s", proposal.m_codecName.getData());
      continue;
    }
    if (level.m_audioDecoders == nullptr) {
      level.m_audioDecoders = zor_createObject<IHashMapOfObjects<String>>();
      ZOR_ASSERT(level.m_audioDecoders != NULL);
    }
    (void)level.m_audioDecoders->pushBack(proposal.m_codecName, best, nullptr);
  }
  decoders->release();
}

// ---- Received messages ----

bool_t ClientAudioRemoteChannel::handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) {
  ClientAudioRemoteChannelLevel& level = getLevel();
  MutexGuard guard(level.m_mutex);
  if (level.m_connection == nullptr) {
    ZOR_LOG_WARN("Cannot handle messages with NULL connection");
    return FALSE;
  }
  if (p_message == nullptr) {
    return TRUE;
  }
  if (p_message->findClassGUID(ZOR_TRACK_UPDATE_AUDIO_REMOTE_MESSAGE_CLASS_GUID)) {
    handleTrackUpdate(p_message, p_dataMessage);
  } else if (p_message->findClassGUID(ZOR_LAYOUT_CHANGED_EVENT_AUDIO_REMOTE_MESSAGE_CLASS_GUID)) {
    auto* layoutGetRequest = createByClass<IRemoteMessage>(ZOR_LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
                                                           "layoutGetRequest != NULL", ZOR_FUNCTION);
    ZOR_LOG_INFO("Audio layout changed on server side. Get the new layout from server");
    (void)level.m_connection->sendMessageAsync(layoutGetRequest, nullptr);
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
  IClientToServerRemoteConnection* connection = getLevel().m_connection;
  ClientEventReceiveAudioLayout_FUNC callback = connection->getEventReceiveAudioLayout();
  if (callback != nullptr) {
    (void)callback(connection, 0, response->getNumOfChannels(), response->getSamplesPerSec(), response->getFormat(),
                   response->getModel(), response->getOrder());
  }
}

void ClientAudioRemoteChannel::acknowledge(uint32_t p_audioStreamID, uint64_t p_audioTrackID) {
  auto* ack = createByClass<ITrackAckAudioRemoteMessage>(ZOR_TRACK_ACK_AUDIO_REMOTE_MESSAGE_CLASS_GUID,
                                                         "trackAck != NULL", ZOR_FUNCTION);
  ack->setAudioStreamID(p_audioStreamID);
  ack->setAudioTrackID(p_audioTrackID);
  (void)getLevel().m_connection->sendMessageAsync(ack, nullptr);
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
  auto it2 = level.m_audioStreams.find(audioStreamID);
  if (it2 == level.m_audioStreams.end()) {
    ZOR_LOG_WARN("Unable to decompress audio data. Audio stream:%u doesn't exist", audioStreamID);
    if (update->isAckRequested()) {
      acknowledge(audioStreamID, update->getAudioTrackID());
    }
    return;
  }
  ZOR_ASSERT(it2->m_second != NULL);
  ZOR_ASSERT(it2->m_second->m_decoderContext.get() != NULL);
  const ClientAudioStream* stream = it2->m_second;
  const bool_t requested = level.m_connection->audioDecodeRequest(
      stream->m_sourceIndex, stream->m_qualityType, audioStreamID, update->getAudioTrackID(), update->getChannel(),
      update->isAckRequested(), stream->m_decoderContext.get(), stream->m_threadPool.get(), p_dataMessage,
      update->getNumOfChannels(), update->getNumOfSamples(), update->getSamplesPerSec(),
      update->getCodecSampleRate(), update->getCodecAudioFormat(), update->getCodecAudioModel(),
      update->getTimeWindow(), update->getUncompressedSize(), update->isKeyTrack());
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
                audioStreamID, codecName.getData(), request->getSourceIndex(), quality);
  uint8_t status = ZOR_AUDIO_STREAM_REFUSED;
  IAudioDecoder* decoder = nullptr;
  if (level.m_audioDecoders == nullptr) {
    ZOR_LOG_WARN("Unable to start audio stream:%u with codec:%s. No decoder available", audioStreamID,
                 codecName.getData());
  } else {
    auto it = level.m_audioDecoders->find(codecName);
    if (it == level.m_audioDecoders->end()) {
      ZOR_LOG_WARN("Unable to start audio stream:%u with codec:%s. Cannot find audio decoder", audioStreamID,
                   codecName.getData());
    } else {
      decoder = decoderAt(it->m_second);
    }
  }
  if (decoder != nullptr) {
    if (level.m_audioStreams.count(audioStreamID) != 0) {
      ZOR_LOG_WARN("Audio stream:%u already exists", audioStreamID);
    } else {
      IAudioDecoderContext* context = decoder->createAudioDecoderContext();
      if (context == nullptr) {
        ZOR_LOG_WARN("Unable to start audio stream:%u with codec:%s. No decoder available", audioStreamID,
                     codecName.getData());
      } else {
        ThreadPool* pool = new ThreadPool(zor_getAudioStreamPoolSize(decoder->getCodecInfo()));
        pool->start();
        (void)level.m_audioStreams.pushBack(
            audioStreamID, new ClientAudioStream(codecName, request->getSourceIndex(), qualityType, context, pool),
            nullptr);
        context->release();
        pool->release();
        status = 0;
        ZOR_LOG_INFO("Started audio stream:%u (codec:%s, source:%u, quality type:%s)", audioStreamID,
                     codecName.getData(), request->getSourceIndex(), quality);
      }
    }
  }
  auto* response = createByClass<IAudioStreamStartAudioResponseRemoteMessage>(
      ZOR_AUDIO_STREAM_START_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "audioStreamStartResponse != NULL",
      ZOR_FUNCTION);
  response->setRequestID(request->getRequestID());
  response->setAudioStreamID(audioStreamID);
  response->setStatus(status);
  (void)level.m_connection->sendMessageAsync(response, nullptr);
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
  auto it = level.m_audioStreams.find(audioStreamID);
  if (it == level.m_audioStreams.end()) {
    ZOR_LOG_WARN("Received audio stream end message for unknown stream:%u. It cannot be ended", audioStreamID);
  } else {
    ClientAudioStream* stream = it->m_second;
    ZOR_ASSERT(stream != NULL);
    const String codecName = stream->m_codecName;
    const uint32_t sourceIndex = stream->m_sourceIndex;
    const char* quality = zor_getAudioQualityTypeString(stream->m_qualityType);
    ZOR_LOG_INFO("Received audio stream end message for stream:%u (codec:%s, source:%u, quality type:%s)",
                 audioStreamID, codecName.getData(), sourceIndex, quality);
    level.m_audioStreams.removeByPosition(it);
    delete stream;
    ZOR_LOG_INFO("Ended audio stream:%u (codec:%s, source:%u, quality type:%s)", audioStreamID, codecName.getData(),
                 sourceIndex, quality);
    status = 0;
  }
  auto* response = createByClass<IAudioStreamEndAudioResponseRemoteMessage>(
      ZOR_AUDIO_STREAM_END_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "audioStreamEndResponse != NULL", ZOR_FUNCTION);
  response->setRequestID(request->getRequestID());
  response->setAudioStreamID(audioStreamID);
  response->setStatus(status);
  (void)level.m_connection->sendMessageAsync(response, nullptr);
  response->release();
}

}  // namespace zor
