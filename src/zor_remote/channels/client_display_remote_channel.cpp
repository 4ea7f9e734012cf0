#include "zor_remote/channels/client_display_remote_channel.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/parent_queries.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/pipelines/frame_decode_stage.h"

namespace zor {

String zor_getFrameDecoderKey(uint64_t p_adapterID, const String& p_codecName) {
  return String::newFormatted("%llx|%s", (unsigned long long)p_adapterID, p_codecName.getData());
}

uint32_t zor_getFrameStreamPoolSize(FrameLayerTypeEnum p_layer, bool_t p_multiSlice) {
  switch (p_layer) {
    case FrameLayerTypeEnum::SMALL_DYNAMIC:
      return 4;
    case FrameLayerTypeEnum::LARGE_DYNAMIC:
      return p_multiSlice ? 4 : 1;
    default:
      return 8;
  }
}

void ClientDisplayRemoteChannelLevel::init_This() {
  m_frameDecoders = nullptr;
  m_cursorThreadPool = nullptr;
  m_connection = nullptr;
}

void ClientDisplayRemoteChannelLevel::release_This() {
  dropDecodersAndStreams();
  if (m_cursorThreadPool != nullptr) {
    m_cursorThreadPool->release();
    m_cursorThreadPool = nullptr;
  }
}

void ClientDisplayRemoteChannelLevel::dropDecodersAndStreams() {
  // Each table leaves under its lock and goes without it: a stream's pool joins its workers, and a
  // decoder's last release runs its library's clean-up.
  IHashMapOfObjects<String>* decoders = nullptr;
  {
    LockGuard<Mutex> guard(m_frameDecodersMutex);
    decoders = m_frameDecoders;
    m_frameDecoders = nullptr;
  }
  if (decoders != nullptr) {
    decoders->release();
  }
  HashMap<uint32_t, ClientFrameStream*> streams;
  {
    LockGuard<Mutex> guard(m_frameStreamsMutex);
    streams.swap(m_frameStreams);
  }
  for (HashMap<uint32_t, ClientFrameStream*>::iterator it = streams.begin(); it != streams.end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    delete it->m_second;
  }
}

namespace {

const char* truthText(bool_t p_value) { return p_value ? "TRUE" : "FALSE"; }

template <typename T>
T* createMessage(const GUID_t& p_classGUID) {
  return zor_createObjectAs<T>(p_classGUID, FALSE);
}

// The client settings' filters of what the viewer asks for and decodes.
struct DecoderFilter {
  HashSet<String> m_modules;
  HashSet<String> m_names;
  bool_t m_hardwareDecoding = FALSE;

  explicit DecoderFilter(const ClientRemoteSettings& p_settings) {
    fill(p_settings.m_display.m_codecModules, m_modules);
    fill(p_settings.m_display.m_codecNames, m_names);
    m_hardwareDecoding = p_settings.m_display.m_hardwareDecoding != 0 ? TRUE : FALSE;
  }
  static void fill(const String& p_list, HashSet<String>& p_set) {
    List<String> items;
    p_list.parseCsvString(',', items);
    for (List<String>::iterator it = items.begin(); it != items.end(); ++it) {
      p_set.pushBack(*it, nullptr);
    }
  }
  bool_t hasModule(IFrameDecoder* p_decoder) const { return m_modules.count(p_decoder->getLibName()) != 0; }
  bool_t isUsable(const FrameCodecRequest& p_request) const {
    return m_names.count(p_request.m_codecName) != 0 &&
           (m_hardwareDecoding || p_request.m_hardwareDeviceName.getLength() == 0);
  }
};

// The decoder lists and the decoder map hold frame decoders only.
IFrameDecoder* decoderAt(IObject* p_object) {
  ZOR_ASSERT(p_object != NULL);
  ZOR_ASSERT(p_object->findClassGUID(ZOR_FRAME_DECODER_CLASS_GUID));
  return dynamic_cast<IFrameDecoder*>(p_object);
}

void releaseRequests(List<FrameCodecRequest*>& p_requests) {
  for (List<FrameCodecRequest*>::iterator it = p_requests.begin(); it != p_requests.end(); ++it) {
    if (*it != nullptr) {
      (*it)->release();
    }
  }
  p_requests.clear();
}

}  // namespace

bool_t ClientDisplayRemoteChannel::start(IClientToServerRemoteConnection* p_connection) {
  detachHandlerSequence();
  if (p_connection == nullptr) {
    ZOR_LOG_WARN("Cannot start display channel with NULL connection");
    return FALSE;
  }
  getLevel().m_connection = p_connection;
  IClientDisplayRemoteChannel* top = dynamic_cast<IClientDisplayRemoteChannel*>(getTLIObject());
  return (top != nullptr ? top : this)->updateFrameCodecs(nullptr);
}

bool_t ClientDisplayRemoteChannel::stop() {
  if (getLevel().m_connection == nullptr) {
    ZOR_LOG_WARN("Cannot stop display channel with NULL connection");
    return FALSE;
  }
  getLevel().release_This();
  getLevel().init_This();
  return TRUE;
}

bool_t ClientDisplayRemoteChannel::updateFrameCodecs(IFrameCodecsDisplayRequestRemoteMessage* p_request) {
  ClientDisplayRemoteChannelLevel& level = getLevel();
  if (level.m_connection == nullptr) {
    ZOR_LOG_WARN("Cannot update frame codecs with NULL connection");
    return FALSE;
  }
  level.dropDecodersAndStreams();
  IFrameCodecsDisplayRequestRemoteMessage* frameCodecsRequest = p_request;
  if (frameCodecsRequest != nullptr) {
    frameCodecsRequest->addRef();
  } else {
    frameCodecsRequest = createMessage<IFrameCodecsDisplayRequestRemoteMessage>(
        ZOR_FRAME_CODECS_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    ZOR_ASSERT(frameCodecsRequest != NULL);
  }
  IListOfObjects* decoders = zor_createObjectsFromParentGUID(ZOR_FRAME_DECODER_CLASS_GUID);
  if (decoders != nullptr) {
    const DecoderFilter filter(level.m_connection->getClientSettings());
    for (IListOfObjects::iterator it = decoders->begin(); it != decoders->end(); ++it) {
      IFrameDecoder* decoder = decoderAt(*it);
      if (!filter.hasModule(decoder)) {
        continue;
      }
      List<FrameCodecRequest*> requests;
      decoder->getCodecRequests(requests);
      for (List<FrameCodecRequest*>::iterator it2 = requests.begin(); it2 != requests.end(); ++it2) {
        ZOR_ASSERT(*it2 != NULL);
        if (filter.isUsable(**it2)) {
          frameCodecsRequest->getMutableCodecs().pushBack(**it2);
        }
      }
      releaseRequests(requests);
    }
    decoders->release();
  }
  (void)level.m_connection->sendMessageAsync(frameCodecsRequest, nullptr);
  frameCodecsRequest->release();
  return TRUE;
}

IFrameDecoder* ClientDisplayRemoteChannel::getFrameDecoder(uint64_t p_adapterID, const String& p_codecName) const {
  const ClientDisplayRemoteChannelLevel& level = getLevel();
  LockGuard<Mutex> guard(level.m_frameDecodersMutex);
  if (level.m_frameDecoders == nullptr) {
    ZOR_LOG_WARN("Unable to get frame encoder for adapterID:0x%llx, codec:%s. No available decoders",
                 (unsigned long long)p_adapterID, zor_escapeLogText(p_codecName).getData());
    return nullptr;
  }
  IHashMapOfObjects<String>::const_iterator it =
      level.m_frameDecoders->findConst(zor_getFrameDecoderKey(p_adapterID, p_codecName));
  if (it == level.m_frameDecoders->endConst()) {
    ZOR_LOG_WARN("Unable to get frame encoder for adapterID:0x%llx, codec:%s", (unsigned long long)p_adapterID,
                 zor_escapeLogText(p_codecName).getData());
    return nullptr;
  }
  // A reference for the caller: a renegotiation may drop the map while the caller still uses it.
  IFrameDecoder* decoder = decoderAt(it->m_second);
  decoder->addRef();
  return decoder;
}

bool_t ClientDisplayRemoteChannel::handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) {
  assertHandlerSequence();
  if (getLevel().m_connection == nullptr) {
    ZOR_LOG_WARN("Cannot handle messages with NULL connection");
    return FALSE;
  }
  if (p_message == nullptr) {
    return TRUE;
  }
  if (p_message->findClassGUID(ZOR_LAYOUT_GET_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID)) {
    handleLayout(p_message);
  } else if (p_message->findClassGUID(ZOR_LAYOUT_CHANGED_EVENT_DISPLAY_REMOTE_MESSAGE_CLASS_GUID)) {
    ILayoutGetDisplayRequestRemoteMessage* layoutGetRequest =
        createMessage<ILayoutGetDisplayRequestRemoteMessage>(ZOR_LAYOUT_GET_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    ZOR_ASSERT(layoutGetRequest != NULL);
    ZOR_LOG_INFO("Display layout changed on server side. Get the new layout from server");
    (void)getLevel().m_connection->sendMessageAsync(layoutGetRequest, nullptr);
    layoutGetRequest->release();
  } else if (p_message->findClassGUID(ZOR_FRAME_UPDATE_DISPLAY_REMOTE_MESSAGE_CLASS_GUID)) {
    handleFrameUpdate(p_message, p_dataMessage);
  } else if (p_message->findClassGUID(ZOR_CURSOR_UPDATE_DISPLAY_REMOTE_MESSAGE_CLASS_GUID)) {
    handleCursorUpdate(p_message, p_dataMessage);
  } else if (p_message->findClassGUID(ZOR_POINTER_POSITION_DISPLAY_REMOTE_MESSAGE_CLASS_GUID)) {
    IPointerPositionDisplayRemoteMessage* position = dynamic_cast<IPointerPositionDisplayRemoteMessage*>(p_message);
    ClientEventReceivePointerPosition_FUNC callback = getLevel().m_connection->getEventReceivePointerPosition();
    if (position != nullptr && callback != nullptr) {
      callback(getLevel().m_connection, static_cast<int32_t>(position->getX()), static_cast<int32_t>(position->getY()));
    }
  } else if (p_message->findClassGUID(ZOR_FRAME_CODECS_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID)) {
    return selectFrameDecoders(p_message);
  } else if (p_message->findClassGUID(ZOR_FRAME_STREAM_START_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    handleFrameStreamStart(p_message);
  } else if (p_message->findClassGUID(ZOR_FRAME_STREAM_END_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    handleFrameStreamEnd(p_message);
  }
  return TRUE;
}

void ClientDisplayRemoteChannel::handleLayout(IRemoteMessage* p_message) {
  ILayoutGetDisplayResponseRemoteMessage* response = dynamic_cast<ILayoutGetDisplayResponseRemoteMessage*>(p_message);
  if (response == nullptr) {
    return;
  }
  const DisplayLayout& layout = response->getDisplayLayout();
  String active;
  String inactive;
  uint32_t activeCount = 0;
  uint32_t inactiveCount = 0;
  for (HashMap<String, MonitorDisplay>::const_iterator it = layout.m_monitorDisplays.beginConst();
       it != layout.m_monitorDisplays.endConst(); ++it) {
    const MonitorDisplay& display = it->m_second;
    if (display.m_active) {
      active += String::newFormatted("%s%s:%ux%u%s", activeCount > 0 ? ", " : "", display.m_name.getData(),
                                     (unsigned int)display.m_rect.width, (unsigned int)display.m_rect.height,
                                     display.m_name == layout.m_primaryDisplay ? "(primary)" : "");
      ++activeCount;
    } else {
      inactive += String::newFormatted("%s%s", inactiveCount > 0 ? ", " : "", display.m_name.getData());
      ++inactiveCount;
    }
  }
  const uint32_t total = activeCount + inactiveCount;
  ZOR_LOG_INFO("Received %u %s: %u active{%s}, %u inactive{%s}", total, total == 1 ? "monitor" : "monitors",
               activeCount, zor_escapeLogText(active).getData(), inactiveCount, zor_escapeLogText(inactive).getData());
  ClientEventReceiveDisplayLayout_FUNC callback = getLevel().m_connection->getEventReceiveDisplayLayout();
  if (callback != nullptr) {
    callback(getLevel().m_connection, layout, response->getVirtualScreenRect());
  }
}

void ClientDisplayRemoteChannel::handleFrameUpdate(IRemoteMessage* p_message, DataMessage* p_dataMessage) {
  IFrameUpdateDisplayRemoteMessage* update = dynamic_cast<IFrameUpdateDisplayRemoteMessage*>(p_message);
  if (update == nullptr) {
    return;
  }
  ZOR_LOG_DEBUG("Received frame update message for frame %llu with payload size:%llu",
                (unsigned long long)update->getFrameID(),
                (unsigned long long)(p_dataMessage != nullptr ? p_dataMessage->getPayloadSize() : 0));
  const uint32_t frameStreamID = update->getFrameStreamID();
  ClientDisplayRemoteChannelLevel& level = getLevel();
  // The stream's context and pool are taken under the lock with references of this call's own,
  // and the request, which may wait for the pipeline, runs without it: a stream that ends
  // meanwhile lives on for this frame.
  bool_t found = FALSE;
  uint32_t screenIndex = 0;
  FrameLayerTypeEnum layer = FrameLayerTypeEnum::NONE;
  RefPtr<IFrameDecoderContext> decoderContext;
  RefPtr<ThreadPool> threadPool;
  {
    LockGuard<Mutex> guard(level.m_frameStreamsMutex);
    HashMap<uint32_t, ClientFrameStream*>::iterator it2 = level.m_frameStreams.find(frameStreamID);
    if (it2 != level.m_frameStreams.end()) {
      ZOR_ASSERT(it2->m_second != NULL);
      ZOR_ASSERT(it2->m_second->m_decoderContext.get() != NULL);
      const ClientFrameStream* stream = it2->m_second;
      screenIndex = stream->m_index;
      layer = stream->m_kind;
      decoderContext = stream->m_decoderContext;
      threadPool = stream->m_threadPool;
      found = TRUE;
    }
  }
  if (!found) {
    ZOR_LOG_WARN("Unable to decompress frame data. Frame stream:%u doesn't exist", frameStreamID);
    if (update->isAckRequested()) {
      // The channel keeps no rate of the viewer's: the acknowledgement states none.
      zor_acknowledgeDroppedFrame(level.m_connection, frameStreamID, update->getFrameID(), 0);
    }
    return;
  }
  (void)level.m_connection->frameDecodeRequest(screenIndex, layer, frameStreamID, update->getFrameID(),
                                               update->getSlice(), update->isAckRequested(), decoderContext.get(),
                                               threadPool.get(), p_dataMessage, update->getWidth(), update->getHeight(),
                                               update->getVideoFrameID(), update->getDiffmap(FALSE),
                                               update->getUncompressedSize());
}

void ClientDisplayRemoteChannel::handleCursorUpdate(IRemoteMessage* p_message, DataMessage* p_dataMessage) {
  ICursorUpdateDisplayRemoteMessage* update = dynamic_cast<ICursorUpdateDisplayRemoteMessage*>(p_message);
  if (update == nullptr) {
    return;
  }
  ZOR_LOG_DEBUG("Received pointer cursor update message for frame %llu with payload size:%llu",
                (unsigned long long)update->getFrameID(),
                (unsigned long long)(p_dataMessage != nullptr ? p_dataMessage->getPayloadSize() : 0));
  ClientDisplayRemoteChannelLevel& level = getLevel();
  if (level.m_cursorThreadPool == nullptr) {
    level.m_cursorThreadPool = new ThreadPool(1);
    level.m_cursorThreadPool->start();
  }
  (void)level.m_connection->cursorFrameDecodeRequest(
      update->getScreenIndex(), update->getFrameID(), update->getImageFormat(),
      Vector2<int>(update->getHotSpotX(), update->getHotSpotY()), update->getCursorType(),
      update->getCompressionFormat(), update->getUncompressedSize(), level.m_cursorThreadPool, p_dataMessage);
}

bool_t ClientDisplayRemoteChannel::selectFrameDecoders(IRemoteMessage* p_message) {
  IFrameCodecsDisplayResponseRemoteMessage* response =
      dynamic_cast<IFrameCodecsDisplayResponseRemoteMessage*>(p_message);
  if (response == nullptr) {
    return TRUE;
  }
  const Array<FrameCodecProposal>& proposals = response->getCodecs();
  ZOR_LOG_INFO("Received frame codecs response message with %u codecs", (unsigned int)proposals.getSize());
  IListOfObjects* decoders = zor_createObjectsFromParentGUID(ZOR_FRAME_DECODER_CLASS_GUID);
  if (decoders == nullptr || decoders->isEmpty()) {
    ZOR_LOG_WARN("Cannot select a frame decoder: no decoders in the list");
    if (decoders != nullptr) {
      decoders->release();
    }
    return FALSE;
  }
  ClientDisplayRemoteChannelLevel& level = getLevel();
  const DecoderFilter filter(level.m_connection->getClientSettings());
  // A library once chosen at a version refuses its older versions for the rest of the response.
  HashMap<String, uint64_t> versions;
  // The map is looked at and filled under its lock; the decoders are asked, copied and initialised
  // without it, so that a lookup never waits for a decoder's library. Only this thread fills it.
  for (size_t index = 0; index < proposals.getSize(); ++index) {
    const FrameCodecProposal& proposal = proposals[index];
    const String key = zor_getFrameDecoderKey(proposal.m_adapterID, proposal.m_codecName);
    bool_t held = FALSE;
    {
      LockGuard<Mutex> guard(level.m_frameDecodersMutex);
      held = level.m_frameDecoders != nullptr && level.m_frameDecoders->count(key) != 0 ? TRUE : FALSE;
    }
    if (held) {
      continue;
    }
    int32_t bestRating = INT32_MIN;
    IFrameDecoder* bestDecoder = nullptr;
    FrameCodecInfo bestInfo;
    for (IListOfObjects::iterator it = decoders->begin(); it != decoders->end(); ++it) {
      IFrameDecoder* decoder = decoderAt(*it);
      if (!filter.hasModule(decoder)) {
        continue;
      }
      List<FrameCodecRequest*> requests;
      decoder->getCodecRequests(requests);
      for (List<FrameCodecRequest*>::iterator it2 = requests.begin(); it2 != requests.end(); ++it2) {
        ZOR_ASSERT(*it2 != NULL);
        const FrameCodecRequest& request = **it2;
        FrameCodecInfo info;
        if (!filter.isUsable(request) || !proposal.matchWithCodecRequest(request, info)) {
          continue;
        }
        // Kept when the library is in the table already.
        versions.pushBack(decoder->getLibName(), 0, nullptr);
        HashMap<String, uint64_t>::iterator version = versions.find(decoder->getLibName());
        const int32_t rating = static_cast<int32_t>(request.m_rating);
        const uint64_t libVersion = decoder->getLibVersion();
        if (rating > bestRating && version->m_second <= libVersion) {
          version->m_second = libVersion;
          bestInfo = info;
          bestInfo.m_codecImplementation = request.m_codecImplementation;
          bestInfo.m_codecOptions = request.m_codecOptions;
          bestInfo.m_hardwareDeviceName = request.m_hardwareDeviceName;
          bestDecoder = decoder;
          bestRating = rating;
        }
      }
      releaseRequests(requests);
    }
    if (bestDecoder == nullptr) {
      continue;
    }
    IFrameDecoder* chosen = dynamic_cast<IFrameDecoder*>(bestDecoder->clone());
    if (chosen == nullptr) {
      ZOR_LOG_WARN("Unable to initialize frame decoder for adapterID:0x%llx, codec:%s",
                   (unsigned long long)proposal.m_adapterID, zor_escapeLogText(proposal.m_codecName).getData());
      continue;
    }
    const uint64_t libVersion = bestDecoder->getLibVersion();
    String description = String::newFormatted("%s v%u.%u.%u", bestDecoder->getLibName().getData(),
                                              (unsigned int)(libVersion >> 40), (unsigned int)((libVersion >> 16) & 0xFFFFFF),
                                              (unsigned int)(libVersion & 0xFFFF));
    if (bestInfo.m_codecImplementation.getLength() != 0) {
      description += String::newFormatted(" (%s)", bestInfo.m_codecImplementation.getData());
    }
    ZOR_LOG_INFO("Selected decoder:%s for adapterID:0x%llx, codec:%s (video:%s, lossless:%s, variable-quality:%s, "
                 "packed-blocks:%s, multi-slice:%s)",
                 description.getData(), (unsigned long long)proposal.m_adapterID, bestInfo.m_codecName.getData(),
                 truthText(bestInfo.m_video), truthText(bestInfo.m_lossless), truthText(bestInfo.m_variableQuality),
                 truthText(bestInfo.m_packedBlocks), truthText(bestInfo.m_multiSlice));
    if (!chosen->initialize(bestInfo)) {
      ZOR_LOG_WARN("Unable to initialize frame decoder for adapterID:0x%llx, codec:%s",
                   (unsigned long long)proposal.m_adapterID, zor_escapeLogText(proposal.m_codecName).getData());
      chosen->release();
      continue;
    }
    {
      LockGuard<Mutex> guard(level.m_frameDecodersMutex);
      if (level.m_frameDecoders == nullptr) {
        level.m_frameDecoders = zor_createObject<IHashMapOfObjects<String>>();
        ZOR_ASSERT(level.m_frameDecoders != NULL);
      }
      (void)level.m_frameDecoders->pushBack(key, chosen, nullptr);
    }
    chosen->release();
  }
  decoders->release();
  return TRUE;
}

void ClientDisplayRemoteChannel::handleFrameStreamStart(IRemoteMessage* p_message) {
  IFrameStreamStartDisplayRequestRemoteMessage* request =
      dynamic_cast<IFrameStreamStartDisplayRequestRemoteMessage*>(p_message);
  if (request == nullptr) {
    return;
  }
  const uint32_t frameStreamID = request->getFrameStreamID();
  const String& codecName = request->getCodecName();
  const unsigned long long adapterID = request->getAdapterID();
  const FrameLayerTypeEnum layer = request->getLayer();
  ZOR_LOG_INFO("Received frame stream start message for stream:%u (adapterID:0x%llx, codec:%s, screen:%u, layer:%s)",
               frameStreamID, adapterID, zor_escapeLogText(codecName).getData(), request->getScreenIndex(),
               zor_getFrameLayerTypeString(layer));
  ClientDisplayRemoteChannelLevel& level = getLevel();
  bool_t negative = TRUE;
  RefPtr<IFrameDecoder> decoder;
  {
    LockGuard<Mutex> guard(level.m_frameDecodersMutex);
    if (level.m_frameDecoders == nullptr) {
      ZOR_LOG_WARN("Unable to start frame stream:%u with adapterID:0x%llx, codec:%s. No decoder available",
                   frameStreamID, adapterID, zor_escapeLogText(codecName).getData());
    } else {
      IHashMapOfObjects<String>::iterator it = level.m_frameDecoders->find(zor_getFrameDecoderKey(adapterID, codecName));
      if (it == level.m_frameDecoders->end()) {
        ZOR_LOG_WARN("Unable to start frame stream:%u with adapterID:0x%llx, codec:%s. Cannot find frame decoder",
                     frameStreamID, adapterID, zor_escapeLogText(codecName).getData());
      } else {
        ZOR_ASSERT(it->m_second != NULL);
        // Held by a reference of this call's own: a renegotiation may drop the map meanwhile.
        decoder = RefPtr<IFrameDecoder>::share(decoderAt(it->m_second));
      }
    }
  }
  bool_t exists = FALSE;
  if (decoder) {
    LockGuard<Mutex> guard(level.m_frameStreamsMutex);
    exists = level.m_frameStreams.count(frameStreamID) != 0 ? TRUE : FALSE;
  }
  if (exists) {
    ZOR_LOG_WARN("Frame stream:%u already exists", frameStreamID);
  } else if (decoder) {
    // The decoder's context and the pool's workers are made without the lock, and the stream is
    // filed under it.
    IFrameDecoderContext* context = decoder->createFrameDecoderContext();
    if (context == nullptr) {
      ZOR_LOG_WARN("Unable to start frame stream:%u with adapterID:0x%llx, codec:%s. No decoder available",
                   frameStreamID, adapterID, zor_escapeLogText(codecName).getData());
    } else {
      const FrameCodecInfo* info = decoder->getCodecInfo();
      ThreadPool* pool = new ThreadPool(zor_getFrameStreamPoolSize(layer, info != nullptr && info->m_multiSlice));
      pool->start();
      ClientFrameStream* stream = new ClientFrameStream(codecName, request->getScreenIndex(), layer, context, pool);
      context->release();
      pool->release();
      bool_t filed = FALSE;
      {
        LockGuard<Mutex> guard(level.m_frameStreamsMutex);
        filed = level.m_frameStreams.pushBack(frameStreamID, stream, nullptr);
      }
      if (filed) {
        negative = FALSE;
      } else {
        // Only this thread starts streams: the identifier was free when it looked.
        delete stream;
      }
    }
  }
  if (!negative) {
    ZOR_LOG_INFO("Started frame stream:%u (codec:%s, screen:%u, adapterID:0x%llx, layer:%s)", frameStreamID,
                 zor_escapeLogText(codecName).getData(), request->getScreenIndex(), adapterID,
                 zor_getFrameLayerTypeString(layer));
  }
  IFrameStreamStartDisplayResponseRemoteMessage* frameStreamStartResponse =
      createMessage<IFrameStreamStartDisplayResponseRemoteMessage>(
          ZOR_FRAME_STREAM_START_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
  ZOR_ASSERT(frameStreamStartResponse != NULL);
  frameStreamStartResponse->setRequestID(request->getRequestID());
  frameStreamStartResponse->setFrameStreamID(frameStreamID);
  frameStreamStartResponse->setNegative(negative);
  (void)level.m_connection->sendMessageAsync(frameStreamStartResponse, nullptr);
  frameStreamStartResponse->release();
}

void ClientDisplayRemoteChannel::handleFrameStreamEnd(IRemoteMessage* p_message) {
  IFrameStreamEndDisplayRequestRemoteMessage* request =
      dynamic_cast<IFrameStreamEndDisplayRequestRemoteMessage*>(p_message);
  if (request == nullptr) {
    return;
  }
  const uint32_t frameStreamID = request->getFrameStreamID();
  ClientDisplayRemoteChannelLevel& level = getLevel();
  bool_t negative = TRUE;
  ClientFrameStream* stream = nullptr;
  {
    LockGuard<Mutex> guard(level.m_frameStreamsMutex);
    HashMap<uint32_t, ClientFrameStream*>::iterator it = level.m_frameStreams.find(frameStreamID);
    if (it != level.m_frameStreams.end()) {
      stream = it->m_second;
      level.m_frameStreams.removeByPosition(it);
    }
  }
  if (stream == nullptr) {
    ZOR_LOG_WARN("Received frame stream end message for unknown stream:%u. It cannot be ended", frameStreamID);
  } else {
    const String codecName = stream->m_codecName;
    const uint32_t screenIndex = stream->m_index;
    const char* layerName = zor_getFrameLayerTypeString(stream->m_kind);
    ZOR_LOG_INFO("Received frame stream end message for stream:%u (codec:%s, screen:%u, layer:%s)", frameStreamID,
                 zor_escapeLogText(codecName).getData(), screenIndex, layerName);
    // Out of the table and without the lock: the pool joins its workers.
    delete stream;
    ZOR_LOG_INFO("Ended frame stream:%u (codec:%s, screen:%u, layer:%s)", frameStreamID,
                 zor_escapeLogText(codecName).getData(), screenIndex, layerName);
    negative = FALSE;
  }
  IFrameStreamEndDisplayResponseRemoteMessage* frameStreamEndResponse =
      createMessage<IFrameStreamEndDisplayResponseRemoteMessage>(
          ZOR_FRAME_STREAM_END_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
  ZOR_ASSERT(frameStreamEndResponse != NULL);
  frameStreamEndResponse->setRequestID(request->getRequestID());
  frameStreamEndResponse->setFrameStreamID(frameStreamID);
  frameStreamEndResponse->setNegative(negative);
  (void)level.m_connection->sendMessageAsync(frameStreamEndResponse, nullptr);
  frameStreamEndResponse->release();
}

}  // namespace zor
