#include "zor_remote/channels/clipboard_remote_channels.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/compression/decompress_bound.h"
#include "zor_common/containers/list.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/transport_limits.h"
#include "zor_remote/channels/remote_channel_objects.h"
#include "zor_remote/messages/clipboard_remote_messages.h"

namespace zor {

namespace {

// The display type whose clipboard managers send file lists late and echo them back.
constexpr SystemDisplayTypeEnum DELAYED_FILE_LIST_DISPLAY_TYPE = static_cast<SystemDisplayTypeEnum>(4);

bool_t isDelayedFileListManager(const IClipboardManager* p_manager) {
  return p_manager != nullptr && p_manager->getSystemDisplayType() == DELAYED_FILE_LIST_DISPLAY_TYPE;
}

// Both ends start and stop alike; the warnings name the end's own method.
template <typename Level, typename Connection>
bool_t startChannel(Level& p_level, Connection* p_connection, const char* p_function) {
  if (p_connection == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                 "Cannot start clipboard channel with NULL connection");
    return FALSE;
  }
  p_level.m_connection = p_connection;
  return TRUE;
}

template <typename Level>
bool_t stopChannel(Level& p_level, const char* p_function) {
  if (p_level.m_connection == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                 "Cannot stop clipboard channel with NULL connection");
    return FALSE;
  }
  p_level.m_fetch.release(nullptr);
  return TRUE;
}

template <typename C>
void sendClipboardFetchResponse(C* p_connection, uint32_t p_requestID, SendFileResponseStatusEnum p_status) {
  ZOR_ASSERT(p_connection != NULL);
  auto* response = createByClass<IFetchClipboardFileResponseRemoteMessage>(
      ZOR_FETCH_CLIPBOARD_FILE_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "fetchResponse != NULL", ZOR_FUNCTION);
  response->setRequestID(p_requestID);
  response->setStatus(p_status);
  (void)p_connection->sendMessageAsync(response, nullptr);
  response->release();
}

// The text of a STRING update: its bytes without the terminating zero.
String textOf(const Array<unsigned char>& p_data) {
  size_t size = p_data.getSize();
  if (size != 0 && p_data[size - 1] == 0) {
    --size;
  }
  return size != 0 ? String::newFromBytes(reinterpret_cast<const char*>(p_data.getData()), size) : String();
}

// An image in the "zmg" format, made of the image class only; null with a WARN otherwise.
IImage* imageOf(const Array<unsigned char>& p_data) {
  static const GUID_t s_imageClass = ZOR_IMAGE_CLASS_GUID;
  const AllowedClasses allowed = {&s_imageClass, 1};
  IObject* object = p_data.getSize() != 0 ? zor_loadFromPeerData(p_data, String("zmg"), allowed) : nullptr;
  IImage* image = object != nullptr && object->findClassGUID(ZOR_IMAGE_CLASS_GUID) ? dynamic_cast<IImage*>(object)
                                                                                 : nullptr;
  if (image == nullptr) {
    if (object != nullptr) {
      object->release();
    }
    ZOR_LOG_WARN("Unable to load image from data");
    return nullptr;
  }
  ZOR_LOG_DEBUG("Update clipboard image of size:%ux%u", image->getWidth(), image->getHeight());
  return image;
}

// What both ends do alike with the peer's fetch request: the refusals, then the transfer. C is
// the end's connection type, F its completion callback.
template <typename C, typename F>
void serveFetch(C* p_connection, ClipboardFetchSlot& p_slot, IFetchClipboardFileRequestRemoteMessage* p_request,
                const String& p_source, bool_t p_resolved, F p_completion) {
  const uint32_t requestID = p_request->getRequestID();
  ClipboardFetchSendAsyncData* busy = p_slot.get();
  if (busy != nullptr) {
    busy->release();
    ZOR_LOG_WARN("Reject clipboard file fetch request because another clipboard fetch is already in progress");
    sendClipboardFetchResponse(p_connection, requestID, SendFileResponseStatusEnum::OTHER);
    return;
  }
  if (p_connection->getFileChannel() == nullptr) {
    ZOR_LOG_WARN("Reject clipboard file fetch request because file channel is not available");
    sendClipboardFetchResponse(p_connection, requestID, SendFileResponseStatusEnum::OTHER);
    return;
  }
  if (!p_resolved) {
    sendClipboardFetchResponse(p_connection, requestID, SendFileResponseStatusEnum::OTHER);
    return;
  }
  ZOR_LOG_DEBUG(
      "Handle clipboard file fetch request: relativePath='%s' srcFilepath='%s' dstDirectory='%s' "
      "dstFilename='%s'",
      zor_escapeLogText(p_request->getRelativePath()).getData(), zor_escapeLogText(p_source).getData(),
      zor_escapeLogText(p_request->getDirectoryPath()).getData(),
      zor_escapeLogText(p_request->getFileName()).getData());
  const RefPtr<ClipboardFetchSendAsyncData> record =
      RefPtr<ClipboardFetchSendAsyncData>::adopt(new ClipboardFetchSendAsyncData(p_connection, requestID));
  if (!p_slot.take(record.get())) {
    // Another request took the slot meanwhile.
    sendClipboardFetchResponse(p_connection, requestID, SendFileResponseStatusEnum::OTHER);
    return;
  }
  if (!p_connection->sendFileAsync(p_source, p_request->getDirectoryPath(), p_request->getFileName(), p_completion,
                                   record.get())) {
    if (record->m_pending.exchange(0) != 0) {
      sendClipboardFetchResponse(p_connection, requestID, SendFileResponseStatusEnum::OTHER);
    }
    p_slot.release(record.get());
  }
}

// The file channel's report for the fetch served on p_slot.
template <typename C>
void completeFetch(C* p_connection, ClipboardFetchSlot* p_slot, SendFileResponseStatusEnum p_status) {
  if (p_slot == nullptr) {
    return;
  }
  const RefPtr<ClipboardFetchSendAsyncData> record = RefPtr<ClipboardFetchSendAsyncData>::adopt(p_slot->get());
  if (record == nullptr) {
    return;
  }
  if (record->m_connection == p_connection && record->m_pending.exchange(0) != 0) {
    sendClipboardFetchResponse(p_connection, record->m_requestID, p_status);
    p_slot->release(record.get());
  }
}

void serverFetchCompletion(IServerToClientRemoteConnection* p_connection, SendFileResponseStatusEnum p_status) {
  auto* channel = p_connection != nullptr ? dynamic_cast<ServerClipboardRemoteChannel*>(p_connection->getClipboardChannel())
                                          : nullptr;
  completeFetch(p_connection, channel != nullptr ? &channel->getFetchSlot() : nullptr, p_status);
}

void clientFetchCompletion(IClientToServerRemoteConnection* p_connection, SendFileResponseStatusEnum p_status) {
  auto* channel = p_connection != nullptr ? dynamic_cast<ClientClipboardRemoteChannel*>(p_connection->getClipboardChannel())
                                          : nullptr;
  completeFetch(p_connection, channel != nullptr ? &channel->getFetchSlot() : nullptr, p_status);
}

}  // namespace

bool_t zor_getClipboardUpdateData(const IDataUpdateClipboardRemoteMessage* p_update, const DataMessage* p_dataMessage,
                                  Array<unsigned char>& p_data) {
  p_data.clear();
  const unsigned char* payload = p_dataMessage != nullptr ? p_dataMessage->getPayload() : nullptr;
  const uint64_t payloadSize = p_dataMessage != nullptr ? p_dataMessage->getPayloadSize() : 0;
  const String& compression = p_update->getCompressionFormat();
  if (compression.getLength() == 0) {
    if (payloadSize != 0) {
      p_data.pushBackRange(payload, payloadSize);
    }
    return TRUE;
  }
  const uint64_t size = p_update->getUncompressedSize();
  uint64_t bound = zor_getDecompressBound(compression, payloadSize);
  if (bound > TransportLimits::DEFAULT_MAX_SECTION_SIZE) {
    bound = TransportLimits::DEFAULT_MAX_SECTION_SIZE;
  }
  if (size == 0 || payloadSize == 0 || size > bound) {
    ZOR_LOG_WARN("Unable to unpack clipboard data of %llu bytes from %llu bytes of %s",
                 static_cast<unsigned long long>(size), static_cast<unsigned long long>(payloadSize),
                 zor_escapeLogText(compression).getData());
    return FALSE;
  }
  if (!p_data.resize(size)) {
    ZOR_LOG_WARN("Unable to unpack clipboard data of %llu bytes: no memory", static_cast<unsigned long long>(size));
    return FALSE;
  }
  const size_t produced = zor_decompressData(compression, payload, payloadSize, p_data.getData(), size);
  if (produced == 0) {
    p_data.clear();
    ZOR_LOG_WARN("Unable to unpack clipboard data with %s", zor_escapeLogText(compression).getData());
    return FALSE;
  }
  p_data.resize(produced);
  return TRUE;
}

ClipboardFetchSendAsyncData::ClipboardFetchSendAsyncData(IRemoteConnection* p_connection, uint32_t p_requestID)
    : m_connection(p_connection), m_requestID(p_requestID) {
  ZOR_ASSERT(p_connection != NULL);
  m_connection->addRef();
  m_pending.exchange(1);
}

ClipboardFetchSendAsyncData::~ClipboardFetchSendAsyncData() { m_connection->release(); }

bool_t ClipboardFetchSlot::take(ClipboardFetchSendAsyncData* p_record) {
  LockGuard<Mutex> guard(m_mutex);
  if (m_record != nullptr) {
    return FALSE;
  }
  p_record->addRef();
  m_record = p_record;
  return TRUE;
}

ClipboardFetchSendAsyncData* ClipboardFetchSlot::get() {
  LockGuard<Mutex> guard(m_mutex);
  if (m_record != nullptr) {
    m_record->addRef();
  }
  return m_record;
}

void ClipboardFetchSlot::release(ClipboardFetchSendAsyncData* p_record) {
  ClipboardFetchSendAsyncData* released = nullptr;
  {
    LockGuard<Mutex> guard(m_mutex);
    if (m_record != nullptr && (p_record == nullptr || m_record == p_record)) {
      released = m_record;
      m_record = nullptr;
    }
  }
  // Outside the lock: the record's last release lets its connection go.
  if (released != nullptr) {
    released->release();
  }
}

// ---- Server end ----

bool_t ServerClipboardRemoteChannel::start(IServerToClientRemoteConnection* p_connection) {
  detachHandlerSequence();
  return startChannel(getLevel(), p_connection, ZOR_FUNCTION);
}

bool_t ServerClipboardRemoteChannel::stop() { return stopChannel(getLevel(), ZOR_FUNCTION); }

bool_t ServerClipboardRemoteChannel::handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) {
  assertHandlerSequence();
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot handle messages with NULL connection");
    return TRUE;
  }
  IClipboardManager* manager = connection->getClipboardManager();
  if (auto* fetch = dynamic_cast<IFetchClipboardFileRequestRemoteMessage*>(p_message)) {
    String source;
    const bool_t resolved =
        connection->resolveClipboardFileSourcePath(fetch->getRelativePath(), source) && source.getLength() != 0;
    if (!resolved) {
      ZOR_LOG_WARN("Reject clipboard file fetch request because source resolution failed for relativePath='%s'",
                   zor_escapeLogText(fetch->getRelativePath()).getData());
    }
    serveFetch(connection, getLevel().m_fetch, fetch, source, resolved, &serverFetchCompletion);
    return TRUE;
  }
  if (dynamic_cast<IItemBeginClipboardRemoteMessage*>(p_message) != nullptr) {
    ZOR_LOG_DEBUG("Received begin item message");
    // While the viewer's item is applied the server does not send its own clipboard changes.
    connection->lockClipboardUpdate();
    if (manager != nullptr && !isDelayedFileListManager(manager)) {
      (void)manager->clearClipboard();
    }
    return TRUE;
  }
  if (dynamic_cast<IItemEndClipboardRemoteMessage*>(p_message) != nullptr) {
    ZOR_LOG_DEBUG("Received end item message");
    connection->unlockClipboardUpdate();
    return TRUE;
  }
  auto* update = dynamic_cast<IDataUpdateClipboardRemoteMessage*>(p_message);
  if (update == nullptr) {
    return TRUE;
  }
  ZOR_LOG_DEBUG("Received data update message");
  Array<unsigned char> data;
  if (!zor_getClipboardUpdateData(update, p_dataMessage, data)) {
    return TRUE;
  }
  switch (update->getDataType()) {
    case ClipboardDataTypeEnum::STRING:
      if (data.getSize() != 0) {
        ZOR_LOG_DEBUG("Update clipboard string of size:%u bytes", static_cast<unsigned int>(data.getSize()));
        if (manager != nullptr) {
          (void)manager->setStringToClipboard(textOf(data));
        }
      }
      return TRUE;
    case ClipboardDataTypeEnum::IMAGE: {
      IImage* image = imageOf(data);
      if (image != nullptr) {
        if (manager != nullptr) {
          (void)manager->setImageToClipboard(image);
        }
        image->release();
      }
      return TRUE;
    }
    case ClipboardDataTypeEnum::CUSTOM:
      if (manager != nullptr) {
        (void)manager->setCustomDataToClipboard(update->getCustomDataFormat(), data);
      }
      return TRUE;
    case ClipboardDataTypeEnum::FILE_LIST: {
      List<ClipboardFileDescriptor> files;
      if (!zor_deserializeClipboardFileList(data.getData(), data.getSize(), files)) {
        ZOR_LOG_WARN("Unable to deserialize clipboard file list");
        return TRUE;
      }
      if (manager == nullptr) {
        return TRUE;
      }
      if (isDelayedFileListManager(manager) && connection->isEchoedClipboardFileList(files)) {
        ZOR_LOG_DEBUG("Server clipboard channel: ignoring echoed macOS remote file list");
        return TRUE;
      }
      (void)manager->setFileListToClipboard(files);
      return TRUE;
    }
    default:
      ZOR_LOG_WARN("Unsupported clipboard data format:%u", static_cast<unsigned int>(update->getDataType()));
      return TRUE;
  }
}

// ---- Viewer end ----

bool_t ClientClipboardRemoteChannel::start(IClientToServerRemoteConnection* p_connection) {
  detachHandlerSequence();
  return startChannel(getLevel(), p_connection, ZOR_FUNCTION);
}

bool_t ClientClipboardRemoteChannel::stop() { return stopChannel(getLevel(), ZOR_FUNCTION); }

bool_t ClientClipboardRemoteChannel::handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) {
  assertHandlerSequence();
  IClientToServerRemoteConnection* connection = getLevel().m_connection;
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot handle messages with NULL connection");
    return TRUE;
  }
  if (auto* fetch = dynamic_cast<IFetchClipboardFileRequestRemoteMessage*>(p_message)) {
    String source;
    bool_t resolved = FALSE;
    ClientEventGetClipboardFilePath_FUNC lookup = connection->getEventGetClipboardFilePath();
    if (lookup == nullptr) {
      ZOR_LOG_WARN("Reject clipboard file fetch request because resolve callback is not set");
    } else {
      resolved = lookup(connection, fetch->getRelativePath(), source) && source.getLength() != 0;
      if (!resolved) {
        ZOR_LOG_WARN("Reject clipboard file fetch request because resolve callback failed for relativePath='%s'",
                     zor_escapeLogText(fetch->getRelativePath()).getData());
      }
    }
    serveFetch(connection, getLevel().m_fetch, fetch, source, resolved, &clientFetchCompletion);
    return TRUE;
  }
  if (dynamic_cast<IItemBeginClipboardRemoteMessage*>(p_message) != nullptr) {
    ZOR_LOG_DEBUG("Received begin item message");
    if (ClientEventBeginClipboardItem_FUNC callback = connection->getEventBeginClipboardItem()) {
      (void)callback(connection);
    }
    return TRUE;
  }
  if (dynamic_cast<IItemEndClipboardRemoteMessage*>(p_message) != nullptr) {
    ZOR_LOG_DEBUG("Received end item message");
    if (ClientEventEndClipboardItem_FUNC callback = connection->getEventEndClipboardItem()) {
      (void)callback(connection);
    }
    return TRUE;
  }
  auto* update = dynamic_cast<IDataUpdateClipboardRemoteMessage*>(p_message);
  if (update == nullptr) {
    return TRUE;
  }
  ZOR_LOG_DEBUG("Received data update message");
  Array<unsigned char> data;
  if (!zor_getClipboardUpdateData(update, p_dataMessage, data)) {
    return TRUE;
  }
  switch (update->getDataType()) {
    case ClipboardDataTypeEnum::STRING: {
      ZOR_LOG_DEBUG("Update clipboard string of size:%u bytes", static_cast<unsigned int>(data.getSize()));
      if (ClientEventReceiveClipboardString_FUNC callback = connection->getEventReceiveClipboardString()) {
        (void)callback(connection, textOf(data));
      }
      return TRUE;
    }
    case ClipboardDataTypeEnum::IMAGE: {
      IImage* image = imageOf(data);
      if (image != nullptr) {
        if (ClientEventReceiveClipboardImage_FUNC callback = connection->getEventReceiveClipboardImage()) {
          (void)callback(connection, image);
        }
        image->release();
      }
      return TRUE;
    }
    case ClipboardDataTypeEnum::CUSTOM: {
      if (data.getSize() == 0) {
        return TRUE;
      }
      ZOR_LOG_DEBUG("Update clipboard custom data:{format:%s, size:%u}",
                    zor_escapeLogText(update->getCustomDataFormat()).getData(),
                    static_cast<unsigned int>(data.getSize()));
      Array<unsigned char>* bytes = new Array<unsigned char>();
      bytes->pushBackRange(data.getData(), data.getSize());
      if (ClientEventReceiveClipboardCustomData_FUNC callback = connection->getEventReceiveClipboardCustomData()) {
        (void)callback(connection, update->getCustomDataFormat(), bytes);
      }
      bytes->release();
      return TRUE;
    }
    case ClipboardDataTypeEnum::FILE_LIST: {
      List<ClipboardFileDescriptor>* files = new List<ClipboardFileDescriptor>();
      if (!zor_deserializeClipboardFileList(data.getData(), data.getSize(), *files)) {
        ZOR_LOG_WARN("Unable to deserialize clipboard file list");
      } else if (ClientEventReceiveClipboardFileList_FUNC callback = connection->getEventReceiveClipboardFileList()) {
        (void)callback(connection, files);
      }
      files->release();
      return TRUE;
    }
    default:
      ZOR_LOG_WARN("Unsupported clipboard data format:%u", static_cast<unsigned int>(update->getDataType()));
      return TRUE;
  }
}

}  // namespace zor
