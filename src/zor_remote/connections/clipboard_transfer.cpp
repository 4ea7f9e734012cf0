#include "zor_remote/connections/clipboard_transfer.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/remote/expected_file_item.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_remote/messages/clipboard_remote_messages.h"

namespace zor {

namespace {

// A new message of class p_classGUID seen as a T; a missing class is an internal fault.
template <typename T>
T* createMessage(const GUID_t& p_classGUID, const char* p_assertion, const char* p_function) {
  T* typed = zor_createObjectAs<T>(p_classGUID, FALSE);
  if (typed == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, p_assertion);
  }
  return typed;
}

constexpr SystemDisplayTypeEnum DELAYED_FILE_LIST_DISPLAY_TYPE = static_cast<SystemDisplayTypeEnum>(4);
// The first look at a file list of display type 4, and the next looks at an unchanged one, in
// microseconds; and the last attempt that looks again.
constexpr uint64_t FIRST_CAPTURE_DELAY = 200000;
constexpr uint64_t RETRY_CAPTURE_DELAY = 150000;
constexpr uint32_t LAST_RETRIED_ATTEMPT = 9;
// The largest text sent unpacked, its terminating zero counted.
constexpr size_t LARGEST_UNPACKED_TEXT = 256;

String normalisedPath(const String& p_path) {
  String path = p_path;
  char* bytes = path.getMutableData();
  for (size_t i = 0; i < path.getLength(); ++i) {
    if (bytes[i] == '\\') {
      bytes[i] = '/';
    }
  }
  return path;
}

void logSignature(const char* p_title, const String& p_signature) {
  ZOR_LOG_DEBUG("%s%s", p_title, zor_escapeLogText(p_signature).getData());
}

}  // namespace

// ---- Capture state ----

void ClipboardCaptureState::reset() {
  {
    LockGuard<Mutex> guard(m_sourceMutex);
    m_sources.clear();
  }
  {
    LockGuard<Mutex> guard(m_signatureMutex);
    m_sentSignature = String();
    m_sentTime = 0;
  }
  m_remoteItemDepth.exchange(0);
  m_captureGeneration.exchange(0);
}

void ClipboardCaptureState::replaceSources(const List<ClipboardFileDescriptor>& p_files) {
  HashMap<String, String> sources;
  for (auto it = p_files.beginConst(); it != p_files.endConst(); ++it) {
    if (it->m_sourcePath.getLength() != 0) {
      String* existing = nullptr;
      (void)sources.pushBack(normalisedPath(it->m_relativePath), it->m_sourcePath, &existing);
    }
  }
  if (sources.isEmpty()) {
    return;
  }
  LockGuard<Mutex> guard(m_sourceMutex);
  m_sources.swap(sources);
}

bool_t ClipboardCaptureState::resolveSource(const String& p_relativePath, String& p_sourcePath) const {
  p_sourcePath = String();
  const String normalised = normalisedPath(p_relativePath);
  {
    LockGuard<Mutex> guard(m_sourceMutex);
    if (!m_sources.isEmpty()) {
      auto found = m_sources.findConst(normalised);
      if (found != m_sources.endConst()) {
        p_sourcePath = found->m_second;
      }
    }
  }
  ZOR_LOG_DEBUG("Remote clipboard resolve: relativePath='%s' normalizedPath='%s' resolved='%s'",
                zor_escapeLogText(p_relativePath).getData(), zor_escapeLogText(normalised).getData(),
                zor_escapeLogText(p_sourcePath).getData());
  return p_sourcePath.getLength() != 0 ? TRUE : FALSE;
}

void ClipboardCaptureState::recordSentSignature(const String& p_signature, uint64_t p_time) {
  LockGuard<Mutex> guard(m_signatureMutex);
  m_sentSignature = p_signature;
  m_sentTime = p_time;
}

String ClipboardCaptureState::getSentSignature() const {
  LockGuard<Mutex> guard(m_signatureMutex);
  return m_sentSignature;
}

bool_t ClipboardCaptureState::isEcho(const List<ClipboardFileDescriptor>& p_files, uint64_t p_now) const {
  const String signature = zor_buildClipboardFileListSignature(p_files);
  LockGuard<Mutex> guard(m_signatureMutex);
  if (signature.getLength() != 0 && signature == m_sentSignature && p_now >= m_sentTime &&
      p_now - m_sentTime <= ZOR_CLIPBOARD_ECHO_WINDOW) {
    logSignature("Remote clipboard echo detected, ignoring signature:\n", signature);
    return TRUE;
  }
  return FALSE;
}

void ClipboardCaptureState::endRemoteItem() {
  // Never below 0: an ItemEnd without its ItemBegin changes nothing. Items are applied on one
  // thread, so the depth does not change between the test and the decrement.
  if (m_remoteItemDepth.get() != 0) {
    m_remoteItemDepth.decrement();
  }
}

// ---- Sending the server's clipboard ----

bool_t zor_packClipboardData(ClipboardDataTypeEnum p_type, const void* p_data, size_t p_size,
                             Array<unsigned char>& p_payload, String& p_compression) {
  p_payload.clear();
  if (p_type == ClipboardDataTypeEnum::STRING && p_size <= LARGEST_UNPACKED_TEXT) {
    p_payload.pushBackRange(static_cast<const unsigned char*>(p_data), p_size);
    p_compression = String();
    return TRUE;
  }
  p_compression = String("zip");
  return zor_compressData(p_compression, p_data, p_size, p_payload, TRUE) != 0 ? TRUE : FALSE;
}

IDataUpdateClipboardRemoteMessage* zor_createClipboardDataUpdate(ClipboardDataTypeEnum p_type,
                                                                 const String& p_customFormat, const void* p_data,
                                                                 size_t p_size, Array<unsigned char>& p_payload) {
  String compression;
  if (!zor_packClipboardData(p_type, p_data, p_size, p_payload, compression)) {
    ZOR_LOG_WARN("Unable to pack clipboard data of %llu bytes", static_cast<unsigned long long>(p_size));
    return nullptr;
  }
  auto* update = createMessage<IDataUpdateClipboardRemoteMessage>(ZOR_DATA_UPDATE_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID,
                                                                  "dataUpdate != NULL", ZOR_FUNCTION);
  update->setDataType(p_type);
  update->setCustomDataFormat(p_customFormat);
  update->setCompressionFormat(compression);
  update->setUncompressedSize(static_cast<uint32_t>(p_size));
  return update;
}

namespace {

void sendFileList(IServerToClientRemoteConnection* p_connection, IClipboardManager* p_manager,
                  ClipboardCaptureState& p_state) {
  List<ClipboardFileDescriptor> files;
  if (!p_manager->getFileListFromClipboard(files)) {
    ZOR_LOG_WARN("Unable to get clipboard file list");
    return;
  }
  ZOR_LOG_DEBUG("Remote clipboard capture: file descriptors=%u", static_cast<unsigned int>(files.getSize()));
  for (auto it = files.beginConst(); it != files.endConst(); ++it) {
    ZOR_LOG_DEBUG("Remote clipboard capture: relativePath='%s' sourcePath='%s' directory=%s size=%llu",
                  zor_escapeLogText(it->m_relativePath).getData(), zor_escapeLogText(it->m_sourcePath).getData(),
                  it->m_directory ? "TRUE" : "FALSE", static_cast<unsigned long long>(it->m_size));
  }
  p_state.replaceSources(files);
  Array<unsigned char> document;
  if (!zor_serializeClipboardFileList(files, document)) {
    ZOR_LOG_WARN("Unable to serialize clipboard file list");
    return;
  }
  const String signature = zor_buildClipboardFileListSignature(files);
  logSignature("Remote clipboard capture signature:\n", signature);
  p_state.recordSentSignature(signature, static_cast<uint64_t>(zor_getCurrentTime()));
  zor_sendClipboardDataUpdate(p_connection, ClipboardDataTypeEnum::FILE_LIST, String(),
                              document.getData(), document.getSize());
}

}  // namespace

void zor_sendClipboardUpdate(IServerToClientRemoteConnection* p_connection, IClipboardManager* p_manager,
                             ClipboardCaptureState& p_state) {
  ZOR_ASSERT(p_connection != NULL);
  ZOR_ASSERT(p_manager != NULL);
  if (!p_connection->hasClientOwnership() || p_connection->isClipboardUpdateLocked() ||
      p_connection->getClipboardChannel() == nullptr) {
    return;
  }
  auto* itemBegin = createMessage<IItemBeginClipboardRemoteMessage>(ZOR_ITEM_BEGIN_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID,
                                                                    "itemBegin != NULL", ZOR_FUNCTION);
  (void)p_connection->sendMessageAsync(itemBegin, nullptr);
  itemBegin->release();

  if (p_manager->isStringAvailableFromClipboard()) {
    String text;
    if (p_manager->getStringFromClipboard(text)) {
      // The text with its terminating zero.
      zor_sendClipboardDataUpdate(p_connection, ClipboardDataTypeEnum::STRING, String(),
                                  text.getData(), text.getLength() + 1);
    }
  }
  if (p_manager->isImageAvailableFromClipboard()) {
    IImage* image = nullptr;
    if (!p_manager->getImageFromClipboard(image) || image == nullptr) {
      ZOR_LOG_WARN("Unable to get clipboard image");
    } else {
      Array<unsigned char> saved;
      if (!zor_saveToData(image, saved, String("zmg"), FALSE, String())) {
        ZOR_LOG_WARN("Unable to serialize clipboard image");
      } else {
        zor_sendClipboardDataUpdate(p_connection, ClipboardDataTypeEnum::IMAGE, String(),
                                    saved.getData(), saved.getSize());
      }
    }
    if (image != nullptr) {
      image->release();
    }
  }
  List<String> formats;
  if (p_manager->getAvailableCustomFormatsFromClipboard(formats)) {
    for (auto it = formats.beginConst(); it != formats.endConst(); ++it) {
      if (!p_manager->isCustomDataAvailableFromClipboard(*it)) {
        continue;
      }
      Array<unsigned char> data;
      if (!p_manager->getCustomDataFromClipboard(*it, data)) {
        ZOR_LOG_WARN("Unable to get custom clipboard data with format:%s", zor_escapeLogText(*it).getData());
      } else if (data.getSize() != 0) {
        zor_sendClipboardDataUpdate(p_connection, ClipboardDataTypeEnum::CUSTOM, *it, data.getData(), data.getSize());
      }
    }
  }
  if (p_manager->isFileListAvailableFromClipboard()) {
    sendFileList(p_connection, p_manager, p_state);
  }

  auto* itemEnd = createMessage<IItemEndClipboardRemoteMessage>(ZOR_ITEM_END_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID,
                                                                "itemEnd != NULL", ZOR_FUNCTION);
  (void)p_connection->sendMessageAsync(itemEnd, nullptr);
  itemEnd->release();
}

namespace {

// A delayed look at a clipboard of display type 4.
class CaptureClipboardUpdateAsyncData : public AsyncData {
 public:
  CaptureClipboardUpdateAsyncData(IServerToClientRemoteConnection* p_connection, ClipboardCaptureState* p_state,
                                  uint32_t p_generation, uint32_t p_attempt)
      : m_connection(p_connection), m_state(p_state), m_generation(p_generation), m_attempt(p_attempt) {
    m_connection->addRef();
  }
  ~CaptureClipboardUpdateAsyncData() override { m_connection->release(); }
  CaptureClipboardUpdateAsyncData(const CaptureClipboardUpdateAsyncData&) = delete;
  CaptureClipboardUpdateAsyncData& operator=(const CaptureClipboardUpdateAsyncData&) = delete;

  IServerToClientRemoteConnection* m_connection;
  // Owned by the connection, which the record keeps.
  ClipboardCaptureState* m_state;
  uint32_t m_generation;
  uint32_t m_attempt;
};

void scheduleCapture(IServerToClientRemoteConnection* p_connection, ClipboardCaptureState* p_state,
                     uint32_t p_generation, uint32_t p_attempt, uint64_t p_delay);

void asyncTaskCaptureClipboardUpdate(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_asyncData != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  auto* data = static_cast<CaptureClipboardUpdateAsyncData*>(p_asyncData);
  IServerToClientRemoteConnection* connection = data->m_connection;
  ZOR_ASSERT(connection != NULL);
  const uint32_t current = data->m_state->getGeneration();
  ZOR_LOG_DEBUG("macOS server delayed clipboard capture: generation=%u attempt=%u currentGeneration=%u",
                data->m_generation, data->m_attempt, current);
  if (data->m_generation != current) {
    ZOR_LOG_DEBUG("macOS server delayed clipboard capture: abandoning stale generation=%u", data->m_generation);
    return;
  }
  IClipboardManager* manager = connection->getClipboardManager();
  if (manager == nullptr) {
    ZOR_LOG_DEBUG("macOS server delayed clipboard capture: clipboard manager missing");
    return;
  }
  List<ClipboardFileDescriptor> files;
  if (manager->getSystemDisplayType() == DELAYED_FILE_LIST_DISPLAY_TYPE && manager->isFileListAvailableFromClipboard() &&
      manager->getFileListFromClipboard(files)) {
    const String signature = zor_buildClipboardFileListSignature(files);
    logSignature("macOS server delayed clipboard capture signature:\n", signature);
    const String sent = data->m_state->getSentSignature();
    logSignature("macOS server last-sent clipboard signature:\n", sent);
    if (signature.getLength() != 0 && signature == sent && data->m_attempt <= LAST_RETRIED_ATTEMPT) {
      ZOR_LOG_DEBUG("macOS server delayed clipboard capture: signature unchanged, retrying generation=%u "
                    "nextAttempt=%u",
                    data->m_generation, data->m_attempt + 1);
      scheduleCapture(connection, data->m_state, data->m_generation, data->m_attempt + 1, RETRY_CAPTURE_DELAY);
      return;
    }
  }
  zor_sendClipboardUpdate(connection, manager, *data->m_state);
}

void scheduleCapture(IServerToClientRemoteConnection* p_connection, ClipboardCaptureState* p_state,
                     uint32_t p_generation, uint32_t p_attempt, uint64_t p_delay) {
  auto* data = new CaptureClipboardUpdateAsyncData(p_connection, p_state, p_generation, p_attempt);
  (void)p_connection->pushBackNewTask(&asyncTaskCaptureClipboardUpdate, data, FALSE, p_delay);
  data->release();
}

}  // namespace

void zor_captureClipboardUpdate(IServerToClientRemoteConnection* p_connection, IClipboardManager* p_manager,
                                ClipboardCaptureState& p_state) {
  ZOR_ASSERT(p_connection != NULL);
  if (p_manager->getSystemDisplayType() == DELAYED_FILE_LIST_DISPLAY_TYPE && p_manager->isFileListAvailableFromClipboard()) {
    const uint32_t generation = p_state.raiseGeneration();
    ZOR_LOG_DEBUG("macOS server clipboard event: scheduling delayed file-list capture generation=%u", generation);
    scheduleCapture(p_connection, &p_state, generation, 0, FIRST_CAPTURE_DELAY);
    return;
  }
  zor_sendClipboardUpdate(p_connection, p_manager, p_state);
}

// ---- Fetching a file of the peer's clipboard ----

class FetchClipboardFileAsyncData : public AsyncData {
 public:
  FetchClipboardFileAsyncData(IRemoteConnection* p_connection, ClipboardFetchState* p_state,
                              const String& p_relativePath, const String& p_directoryPath, const String& p_fileName,
                              uint32_t p_timeout, ServerSendFileCallback_FUNC p_serverCallback,
                              ClientSendFileCallback_FUNC p_clientCallback)
      : m_connection(p_connection),
        m_state(p_state),
        m_relativePath(p_relativePath),
        m_directoryPath(p_directoryPath),
        m_fileName(p_fileName),
        m_timeout(p_timeout),
        m_serverCallback(p_serverCallback),
        m_clientCallback(p_clientCallback) {
    m_connection->addRef();
  }
  ~FetchClipboardFileAsyncData() override {
    ZOR_ASSERT(m_connection != NULL);
    // A fetch whose task never ran leaves the running ones here.
    m_state->remove(this);
    if (m_fileChannel != nullptr) {
      m_fileChannel->release();
    }
    if (m_item != nullptr) {
      m_item->release();
    }
    m_connection->release();
  }
  FetchClipboardFileAsyncData(const FetchClipboardFileAsyncData&) = delete;
  FetchClipboardFileAsyncData& operator=(const FetchClipboardFileAsyncData&) = delete;

  IRemoteConnection* m_connection;
  // Owned by the connection, which the record keeps.
  ClipboardFetchState* m_state;
  String m_relativePath;
  String m_directoryPath;
  String m_fileName;
  Event m_event;
  Mutex m_mutex;
  SendFileResponseStatusEnum m_status = SendFileResponseStatusEnum::OTHER;
  bool_t m_answered = FALSE;
  uint32_t m_timeout;
  ServerSendFileCallback_FUNC m_serverCallback;
  ClientSendFileCallback_FUNC m_clientCallback;
  Mutex m_finishMutex;
  bool_t m_finished = FALSE;
  Atomic<uint32_t> m_cancelled;
  // The file channel that receives the file, retained, and the item registered with it.
  IRemoteChannel* m_fileChannel = nullptr;
  FileItemExpectations* m_receiving = nullptr;
  ExpectedFileItem* m_item = nullptr;
};

namespace {

void finishFetchClipboardFileAsync(FetchClipboardFileAsyncData* p_data, SendFileResponseStatusEnum p_status,
                                   const String& p_text) {
  ZOR_ASSERT(p_data != NULL);
  {
    LockGuard<Mutex> guard(p_data->m_finishMutex);
    if (p_data->m_finished) {
      return;
    }
    p_data->m_finished = TRUE;
  }
  // A late item of this fetch is no longer accepted.
  if (p_data->m_receiving != nullptr && p_data->m_item != nullptr) {
    p_data->m_receiving->forgetFileItem(p_data->m_item);
  }
  p_data->m_state->remove(p_data);
  p_data->m_connection->setLastError(p_text);
  if (p_data->m_serverCallback != nullptr) {
    p_data->m_serverCallback(dynamic_cast<IServerToClientRemoteConnection*>(p_data->m_connection), p_status);
  } else if (p_data->m_clientCallback != nullptr) {
    p_data->m_clientCallback(dynamic_cast<IClientToServerRemoteConnection*>(p_data->m_connection), p_status);
  }
}

bool_t handleFetchClipboardFileResponse(IRemoteConnection* p_connection, IRequestRemoteMessage* p_requestMessage,
                                        IResponseRemoteMessage* p_responseMessage) {
  ZOR_ASSERT(p_connection != NULL);
  ZOR_ASSERT(p_requestMessage != NULL);
  ZOR_ASSERT(p_responseMessage != NULL);
  auto* data = dynamic_cast<FetchClipboardFileAsyncData*>(p_requestMessage->getResponseCallbackData());
  if (data == nullptr) {
    return FALSE;
  }
  auto* response = dynamic_cast<IFetchClipboardFileResponseRemoteMessage*>(p_responseMessage);
  {
    LockGuard<Mutex> guard(data->m_mutex);
    data->m_status = response != nullptr ? response->getStatus() : SendFileResponseStatusEnum::OTHER;
    data->m_answered = TRUE;
  }
  data->m_event.signal();
  return TRUE;
}

IRemoteChannel* fileChannelOf(IRemoteConnection* p_connection) {
  if (auto* server = dynamic_cast<IServerToClientRemoteConnection*>(p_connection)) {
    return server->getFileChannel();
  }
  if (auto* client = dynamic_cast<IClientToServerRemoteConnection*>(p_connection)) {
    return client->getFileChannel();
  }
  return nullptr;
}

void asyncTaskFetchClipboardFile(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_asyncData != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  auto* data = static_cast<FetchClipboardFileAsyncData*>(p_asyncData);
  if (data->m_cancelled.get() != 0) {
    finishFetchClipboardFileAsync(data, SendFileResponseStatusEnum::OTHER,
                                  String("Clipboard file fetch ended with its connection"));
    return;
  }
  // Only the item this fetch names, where it chose, is accepted from the peer.
  IRemoteChannel* channel = fileChannelOf(data->m_connection);
  FileItemExpectations* receiving = dynamic_cast<FileItemExpectations*>(channel);
  if (receiving == nullptr) {
    finishFetchClipboardFileAsync(data, SendFileResponseStatusEnum::OTHER,
                                  String("Cannot fetch clipboard file without file channel"));
    return;
  }
  channel->addRef();
  data->m_fileChannel = channel;
  data->m_receiving = receiving;
  data->m_item = new ExpectedFileItem(data->m_directoryPath, data->m_fileName);
  receiving->expectFileItem(data->m_item);

  auto* request = createMessage<IFetchClipboardFileRequestRemoteMessage>(
      ZOR_FETCH_CLIPBOARD_FILE_REQUEST_REMOTE_MESSAGE_CLASS_GUID, "fetchRequest != NULL", ZOR_FUNCTION);
  request->setRelativePath(data->m_relativePath);
  request->setDirectoryPath(data->m_directoryPath);
  request->setFileName(data->m_fileName);
  request->setResponseCallback(&handleFetchClipboardFileResponse, data);
  {
    LockGuard<Mutex> guard(data->m_mutex);
    data->m_status = SendFileResponseStatusEnum::OTHER;
  }
  const bool_t sent = data->m_connection->sendMessage(request, nullptr);
  request->release();
  if (!sent) {
    finishFetchClipboardFileAsync(data, SendFileResponseStatusEnum::OTHER,
                                  String("Unable to send fetch clipboard file request"));
    return;
  }
  // Each piece that arrived resets the wait.
  uint64_t progress = data->m_item->m_progress.get();
  for (;;) {
    if (data->m_event.tryWait(data->m_timeout)) {
      break;
    }
    const uint64_t now = data->m_item->m_progress.get();
    if (now == progress) {
      finishFetchClipboardFileAsync(data, SendFileResponseStatusEnum::OTHER,
                                    String("Timeout while waiting for fetch clipboard file response"));
      return;
    }
    progress = now;
  }
  if (data->m_cancelled.get() != 0) {
    finishFetchClipboardFileAsync(data, SendFileResponseStatusEnum::OTHER,
                                  String("Clipboard file fetch ended with its connection"));
    return;
  }
  SendFileResponseStatusEnum status = SendFileResponseStatusEnum::OTHER;
  {
    LockGuard<Mutex> guard(data->m_mutex);
    status = data->m_status;
  }
  // A success must have brought the file: the peer's word alone is not enough.
  if (status == SendFileResponseStatusEnum::SUCCESS && data->m_item->m_completed.get() == 0) {
    status = SendFileResponseStatusEnum::OTHER;
  }
  if (status == SendFileResponseStatusEnum::SUCCESS) {
    finishFetchClipboardFileAsync(data, status, String());
  } else {
    finishFetchClipboardFileAsync(
        data, status,
        String::newFormatted("Remote fetch clipboard file request failed with status:%u", static_cast<unsigned int>(status)));
  }
}

}  // namespace

ClipboardFetchState::ClipboardFetchState() { m_timeout.exchange(ZOR_CLIPBOARD_FETCH_TIMEOUT_MILLISECONDS); }

ClipboardFetchState::~ClipboardFetchState() { close(); }

void ClipboardFetchState::close() {
  LockGuard<Mutex> guard(m_mutex);
  m_closed = TRUE;
  for (auto it = m_running.begin(); it != m_running.end(); ++it) {
    (*it)->m_cancelled.exchange(1);
    (*it)->m_event.signal();
  }
}

void ClipboardFetchState::reopen() {
  LockGuard<Mutex> guard(m_mutex);
  m_closed = FALSE;
}

bool_t ClipboardFetchState::add(FetchClipboardFileAsyncData* p_fetch) {
  LockGuard<Mutex> guard(m_mutex);
  if (m_closed) {
    return FALSE;
  }
  m_running.pushBack(p_fetch);
  return TRUE;
}

void ClipboardFetchState::remove(FetchClipboardFileAsyncData* p_fetch) {
  LockGuard<Mutex> guard(m_mutex);
  for (auto it = m_running.begin(); it != m_running.end(); ++it) {
    if (*it == p_fetch) {
      m_running.remove(it);
      return;
    }
  }
}

bool_t zor_fetchClipboardFile(IRemoteConnection* p_connection, ClipboardFetchState& p_state,
                              bool_t p_hasClipboardChannel, const String& p_relativePath,
                              const String& p_directoryPath, const String& p_fileName,
                              ServerSendFileCallback_FUNC p_serverCallback,
                              ClientSendFileCallback_FUNC p_clientCallback) {
  const char* refusal = !p_hasClipboardChannel              ? "Cannot fetch clipboard file without clipboard channel"
                        : p_relativePath.getLength() == 0 ? "Cannot fetch clipboard file with empty relative path"
                                                          : nullptr;
  RefPtr<FetchClipboardFileAsyncData> data;
  if (refusal == nullptr) {
    data = RefPtr<FetchClipboardFileAsyncData>::adopt(
        new FetchClipboardFileAsyncData(p_connection, &p_state, p_relativePath, p_directoryPath, p_fileName,
                                        p_state.getTimeout(), p_serverCallback, p_clientCallback));
    if (!p_state.add(data.get())) {
      data.reset();
      refusal = "Cannot fetch clipboard file: the connection ends";
    }
  }
  if (refusal != nullptr) {
    p_connection->setLastError(String(refusal));
    if (p_serverCallback != nullptr) {
      p_serverCallback(dynamic_cast<IServerToClientRemoteConnection*>(p_connection), SendFileResponseStatusEnum::OTHER);
    } else if (p_clientCallback != nullptr) {
      p_clientCallback(dynamic_cast<IClientToServerRemoteConnection*>(p_connection), SendFileResponseStatusEnum::OTHER);
    }
    return FALSE;
  }
  (void)p_connection->pushBackNewTask(&asyncTaskFetchClipboardFile, data.get(), TRUE, 0);
  return TRUE;
}

}  // namespace zor
