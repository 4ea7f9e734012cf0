/*
 * Moves single files and directories over a remote connection, with a receiving half and a sending
 * half that meet in begin, update and end messages. On the receiving side, handleMessage passes
 * each request to zor_answerFileRequest, which drives one FileItemReceiver and sends its status
 * back. The receiver writes into a temporary file beside the destination and renames it once every
 * announced byte has arrived; its state is guarded by m_mutex and holds one item at a time. On the
 * sending side, zor_startFileTransfer queues a task that sends one request, waits for its answer
 * and only then sends the next. The task and the response handler share a SendFileAsyncData, whose
 * event wakes the task and whose finished flag lets just one result reach the callback.
 */
#include "zor_remote/channels/file_remote_channels.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/containers/array.h"
#include "zor_common/os/file_system.h"
#include "zor_common/os/time.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/channels/remote_channel_objects.h"

namespace zor {

namespace {

const char* boolText(bool_t p_value) { return p_value ? "TRUE" : "FALSE"; }

// The parts of a relative path that passed isSafeClipboardRelativePath, in order.
void splitParts(const String& p_path, Array<String>& p_parts) {
  const char* bytes = p_path.getData();
  const size_t length = p_path.getLength();
  size_t start = 0;
  for (size_t i = 0; i <= length; ++i) {
    // The loop runs one step past the last byte so that the final part is flushed too.
    // "docs/a.txt" gives "docs" at i = 4 and "a.txt" at i = 10. Empty parts are dropped, so
    // "docs/" gives just "docs".
    if (i == length || bytes[i] == '/') {
      if (i > start) {
        p_parts.pushBack(String(bytes + start, i - start));
      }
      start = i + 1;
    }
  }
}

// Resets the descriptor to -1, so closing twice does nothing the second time and cannot hit a
// number the system has since reused.
void closeFd(int& p_fd) {
  if (p_fd >= 0) {
    (void)::close(p_fd);
    p_fd = -1;
  }
}

// The directory p_name below p_parentFd, opened without following a link; created with mode
// 0755 first when p_create is set and it is missing. -1 with errno set on failure.
int openDirectoryBelow(int p_parentFd, const String& p_name, bool_t p_create) {
  // EEXIST is accepted because the open below decides whether the existing entry will do:
  // O_DIRECTORY rejects a plain file, and O_NOFOLLOW rejects a symbolic link.
  if (p_create && ::mkdirat(p_parentFd, p_name.getData(), 0755) != 0 && errno != EEXIST) {
    return -1;
  }
  return ::openat(p_parentFd, p_name.getData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Walks p_parts below p_fd (which it consumes), each level opened without following links.
// The directory reached, or -1 with errno set.
int walkDirectories(int p_fd, const Array<String>& p_parts, uint64_t p_count, bool_t p_create) {
  // A failed level turns p_fd into -1, which ends the loop. With p_count 0 the descriptor passed
  // in is returned unchanged, so the caller owns exactly one descriptor on success and none on
  // failure.
  for (uint64_t i = 0; i < p_count && p_fd >= 0; ++i) {
    const int next = openDirectoryBelow(p_fd, p_parts[i], p_create);
    // close may overwrite errno, and beginItem tells a missing directory from other failures by
    // the errno of the open.
    const int saved = errno;
    (void)::close(p_fd);
    errno = saved;
    p_fd = next;
  }
  return p_fd;
}

// Distinct among the files this process writes at once.
String newTemporaryName() {
  static Atomic<uint64_t> s_counter;
  // The process id separates processes that write into the same directory, and the counter
  // separates the files within one process.
  return String::newFormatted(".zor-receiving-%ld-%llu.part", static_cast<long>(::getpid()),
                              static_cast<unsigned long long>(s_counter.increment()));
}

// The bytes of one data update: the payload, unpacked when it names a compressor. FALSE when it
// is larger than a piece or does not unpack to its stated size.
bool_t pieceBytes(const IDataUpdateFileRequestRemoteMessage* p_request, const DataMessage* p_dataMessage,
                  Array<unsigned char>& p_unpacked, const unsigned char*& p_bytes, uint64_t& p_size) {
  // A missing data message counts as an empty payload. Without compression that is a valid piece
  // of zero bytes; with compression it is refused further down.
  const unsigned char* payload = p_dataMessage != nullptr ? p_dataMessage->getPayload() : nullptr;
  const uint64_t payloadSize = p_dataMessage != nullptr ? p_dataMessage->getPayloadSize() : 0;
  if (p_request->getCompressionFormat().getLength() == 0) {
    // The bytes stay in the message's payload, so they can be used only as long as p_dataMessage
    // lives. In the compressed case they lie in p_unpacked instead, which the caller must keep
    // until it has written them.
    p_bytes = payload;
    p_size = payloadSize;
    return payloadSize <= ZOR_FILE_TRANSFER_PIECE_SIZE ? TRUE : FALSE;
  }
  const uint32_t size = p_request->getUncompressedSize();
  // The size stated by the peer is checked before it is used for the buffer, so one update cannot
  // demand more memory than one piece.
  if (size == 0 || size > ZOR_FILE_TRANSFER_PIECE_SIZE || payloadSize == 0) {
    return FALSE;
  }
  p_unpacked.resize(size);
  const size_t produced =
      zor_decompressData(p_request->getCompressionFormat(), payload, payloadSize, p_unpacked.getData(), size);
  if (produced != size) {
    return FALSE;
  }
  p_bytes = p_unpacked.getData();
  p_size = size;
  return TRUE;
}

}  // namespace

// Checks directory and name separately and then joins them: "docs/" with "a.txt" gives
// "docs/a.txt", and an empty directory with "a.txt" gives "a.txt". p_relativePath is cleared
// first, so it is empty whenever the result is FALSE.
bool_t zor_resolveReceivedItemPath(const String& p_directoryPath, const String& p_fileName, bool_t p_allowEmptyName,
                                   String& p_relativePath) {
  p_relativePath = String();
  String directory = p_directoryPath;
  const size_t length = directory.getLength();
  // One trailing slash is tolerated. A lone "/" is left as it is and goes through the path check;
  // stripping it would turn it into the empty string, which means the receive directory itself.
  if (length > 1 && directory.getData()[length - 1] == '/') {
    directory = String(directory.getData(), length - 1);
  }
  if (directory.getLength() != 0 && !isSafeClipboardRelativePath(directory)) {
    return FALSE;
  }
  // An empty name is acceptable only if the caller allows it, which beginItem does for directory
  // items. Any other name must pass the same relative path check as the directory.
  if (p_fileName.getLength() == 0 ? !p_allowEmptyName : !isSafeClipboardRelativePath(p_fileName)) {
    return FALSE;
  }
  String joined = directory;
  if (joined.getLength() != 0 && p_fileName.getLength() != 0) {
    joined += "/";
  }
  joined += p_fileName;
  p_relativePath = joined;
  return TRUE;
}

// Deletes a partly received file through abandon, then drops the reference that the list holds on
// each item nobody took or forgot.
FileItemReceiver::~FileItemReceiver() {
  abandon();
  for (auto it = m_expected.begin(); it != m_expected.end(); ++it) {
    (*it)->release();
  }
  m_expected.clear();
}

void FileItemReceiver::expect(ExpectedFileItem* p_item) {
  // The list owns one reference per entry. It is handed on by takeExpected, or given up by forget
  // or the destructor.
  p_item->addRef();
  LockGuard<Mutex> guard(m_mutex);
  m_expected.pushBack(p_item);
}

void FileItemReceiver::forget(ExpectedFileItem* p_item) {
  // The flag records whether the list still held the item. If a begin request has already taken
  // it, its reference belongs to the receiver's m_item, and releasing it here would drop it twice.
  // The release also happens outside the lock, so a destructor it triggers does not run under
  // m_mutex.
  bool_t found = FALSE;
  {
    LockGuard<Mutex> guard(m_mutex);
    for (auto it = m_expected.begin(); it != m_expected.end(); ++it) {
      if (*it == p_item) {
        m_expected.remove(it);
        found = TRUE;
        break;
      }
    }
  }
  if (found) {
    p_item->release();
  }
}

// Needs m_mutex held. The first entry with the same directory and name is removed and its
// reference passes to the caller; each entry therefore serves one begin request. The request's
// directory is normalized before an exact comparison, so the expected item must store its path in
// that same form to match.
ExpectedFileItem* FileItemReceiver::takeExpected(const IItemBeginFileRequestRemoteMessage* p_request) {
  String directory = p_request->getDirectoryPath();
  directory.normalizeDirectoryPath();
  for (auto it = m_expected.begin(); it != m_expected.end(); ++it) {
    ExpectedFileItem* item = *it;
    if (item->m_directoryPath == directory && item->m_fileName == p_request->getFileName()) {
      m_expected.remove(it);
      return item;
    }
  }
  return nullptr;
}

void FileItemReceiver::abandon() {
  LockGuard<Mutex> guard(m_mutex);
  abandonLocked();
}

// Needs m_mutex held. This is the single way back to the idle state, used after failures, after
// success and before a new item. An open m_fileFd marks an unfinished temporary file that must go;
// endItem sets it to -1 first, so a completed file is not deleted here.
void FileItemReceiver::abandonLocked() {
  if (m_fileFd >= 0) {
    closeFd(m_fileFd);
    // The name is relative to m_directoryFd, so that descriptor has to stay open until after the
    // unlink.
    if (::unlinkat(m_directoryFd, m_temporaryName.getData(), 0) != 0) {
      ZOR_LOG_WARN("Unable to delete the partly received file %s", zor_escapeLogText(m_temporaryName).getData());
    }
  }
  closeFd(m_directoryFd);
  m_temporaryName = String();
  m_finalName = String();
  m_fileSize = 0;
  m_written = 0;
  if (m_item != nullptr) {
    m_item->release();
    m_item = nullptr;
  }
}

// Picks the base directory, opens the destination beneath it and creates the temporary file.
// Members are set only at the very end, so each refusal on the way leaves the receiver idle, and
// later update or end requests are answered with OTHER. The peer's directory must already exist,
// whereas directories inside the file name are created.
SendFileResponseStatusEnum FileItemReceiver::beginItem(const IItemBeginFileRequestRemoteMessage* p_request,
                                                       const String& p_receiveDirectory) {
  const bool_t directoryItem = p_request->isDirectory();
  ZOR_LOG_INFO("Received request to begin a new file item (dir:%s, file:%s, directory:%s, size:%llu)",
               zor_escapeLogText(p_request->getDirectoryPath()).getData(),
               zor_escapeLogText(p_request->getFileName()).getData(), boolText(directoryItem),
               static_cast<unsigned long long>(p_request->getFileSize()));
  LockGuard<Mutex> guard(m_mutex);
  // The item of an earlier transfer that never ended is given up.
  abandonLocked();

  // Where the item lands: the directory this side chose for a fetch, else the receive directory.
  String base;
  String relative;
  // Directory items do not consume an expected entry. adopt takes over the reference from the
  // list, so an early return releases it, and a refused begin still uses up the expectation.
  RefPtr<ExpectedFileItem> item = RefPtr<ExpectedFileItem>::adopt(directoryItem ? nullptr : takeExpected(p_request));
  if (item != nullptr) {
    base = item->m_directoryPath;
    // For a fetch only the name comes from the peer, as the base was fixed by this side. The
    // directory passed is therefore empty, and an empty name is refused.
    if (!zor_resolveReceivedItemPath(String(), p_request->getFileName(), FALSE, relative)) {
      ZOR_LOG_WARN("Refused file item (file:%s): the name leaves its directory",
                   zor_escapeLogText(p_request->getFileName()).getData());
      return SendFileResponseStatusEnum::ACCESS_DENIED;
    }
  } else if (p_receiveDirectory.getLength() == 0) {
    ZOR_LOG_WARN("Refused file item (dir:%s, file:%s): no receive directory is configured",
                 zor_escapeLogText(p_request->getDirectoryPath()).getData(),
                 zor_escapeLogText(p_request->getFileName()).getData());
    return SendFileResponseStatusEnum::ACCESS_DENIED;
  } else {
    base = p_receiveDirectory;
    // The joined path serves only as a check. The directory part is walked on its own below,
    // without creating anything, so relative keeps just the file name.
    String checked;
    if (!zor_resolveReceivedItemPath(p_request->getDirectoryPath(), p_request->getFileName(), directoryItem,
                                     checked)) {
      ZOR_LOG_WARN("Refused file item (dir:%s, file:%s): the path leaves the receive directory",
                   zor_escapeLogText(p_request->getDirectoryPath()).getData(),
                   zor_escapeLogText(p_request->getFileName()).getData());
      return SendFileResponseStatusEnum::ACCESS_DENIED;
    }
    relative = p_request->getFileName();
  }

  // The destination directory must exist: for a fetch the directory chosen, else the peer's
  // "directoryPath" below the receive directory.
  int directoryFd = ::open(base.getData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directoryFd >= 0 && item == nullptr) {
    String directoryPath = p_request->getDirectoryPath();
    Array<String> parts;
    splitParts(directoryPath, parts);
    directoryFd = walkDirectories(directoryFd, parts, parts.getSize(), FALSE);
  }
  if (directoryFd < 0) {
    // errno is copied before the logging calls can change it.
    const int error = errno;
    if (error == ENOENT) {
      return SendFileResponseStatusEnum::DIRECTORY_NOT_FOUND;
    }
    ZOR_LOG_WARN("Refused file item (dir:%s): the directory cannot be opened (errno %d)",
                 zor_escapeLogText(p_request->getDirectoryPath()).getData(), error);
    return SendFileResponseStatusEnum::ACCESS_DENIED;
  }

  Array<String> parts;
  splitParts(relative, parts);
  if (directoryItem) {
    // Every missing level is created, and a directory that is already there also counts as
    // success. An empty name yields no parts, so walkDirectories returns directoryFd itself and
    // nothing is created. No receiver state is set, because a directory item has no updates and no
    // end.
    const int created = walkDirectories(directoryFd, parts, parts.getSize(), TRUE);
    if (created < 0) {
      ZOR_LOG_WARN("Unable to create the directory %s (errno %d)", zor_escapeLogText(relative).getData(), errno);
      return SendFileResponseStatusEnum::ACCESS_DENIED;
    }
    (void)::close(created);
    return SendFileResponseStatusEnum::SUCCESS;
  }

  // All parts but the last are directories. For "sub/a.txt" there are two parts: "sub" is created
  // if missing, and "a.txt" becomes the final name. This relies on at least one part, which is why
  // an empty name is refused for files.
  directoryFd = walkDirectories(directoryFd, parts, parts.getSize() - 1, TRUE);
  if (directoryFd < 0) {
    ZOR_LOG_WARN("Unable to create the directories of %s (errno %d)", zor_escapeLogText(relative).getData(), errno);
    return SendFileResponseStatusEnum::ACCESS_DENIED;
  }
  const String& name = parts[parts.getSize() - 1];
  struct stat existing;
  // AT_SYMLINK_NOFOLLOW makes a dangling link count as an existing entry. An error other than
  // ENOENT leaves the question open and is refused as well. This is an early answer for the peer;
  // the rename in endItem checks again.
  if (::fstatat(directoryFd, name.getData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) {
    ZOR_LOG_WARN("Refused file item %s: an entry of that name exists", zor_escapeLogText(relative).getData());
    (void)::close(directoryFd);
    return SendFileResponseStatusEnum::CANNOT_WRITE;
  }
  const String temporary = newTemporaryName();
  // The temporary file lies in the destination directory itself, so the final rename stays within
  // one file system. O_EXCL makes the open fail if the name is already taken, and the umask
  // narrows mode 0666.
  const int fileFd = ::openat(directoryFd, temporary.getData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fileFd < 0) {
    ZOR_LOG_WARN("Unable to create the file %s (errno %d)", zor_escapeLogText(relative).getData(), errno);
    (void)::close(directoryFd);
    return SendFileResponseStatusEnum::ACCESS_DENIED;
  }
  // From here the receiver owns both descriptors, and m_fileFd >= 0 is what updateItem and endItem
  // take as a transfer in progress.
  m_directoryFd = directoryFd;
  m_fileFd = fileFd;
  m_temporaryName = temporary;
  m_finalName = name;
  m_fileSize = p_request->getFileSize();
  m_written = 0;
  // The item's reference moves into m_item and is released by abandonLocked. Its progress rises
  // once for the begin and once for each written piece, so it counts steps, not bytes.
  m_item = item.detach();
  if (m_item != nullptr) {
    m_item->m_progress.increment();
  }
  return SendFileResponseStatusEnum::SUCCESS;
}

SendFileResponseStatusEnum FileItemReceiver::updateItem(const IDataUpdateFileRequestRemoteMessage* p_request,
                                                        const DataMessage* p_dataMessage) {
  ZOR_LOG_INFO("Received data update for file item (compression:%s, size:%llu)",
               zor_escapeLogText(p_request->getCompressionFormat()).getData(),
               static_cast<unsigned long long>(p_request->getUncompressedSize()));
  LockGuard<Mutex> guard(m_mutex);
  // No file is open: no begin succeeded, the item was a directory, or an earlier failure already
  // gave the transfer up.
  if (m_fileFd < 0) {
    return SendFileResponseStatusEnum::OTHER;
  }
  Array<unsigned char> unpacked;
  const unsigned char* bytes = nullptr;
  uint64_t size = 0;
  // A bad piece ends the whole transfer, not just this update. The temporary file is deleted, and
  // the peer has to start over with a new begin.
  if (!pieceBytes(p_request, p_dataMessage, unpacked, bytes, size)) {
    ZOR_LOG_WARN("Refused data update for file %s: not a piece of at most %u bytes",
                 zor_escapeLogText(m_finalName).getData(), ZOR_FILE_TRANSFER_PIECE_SIZE);
    abandonLocked();
    return SendFileResponseStatusEnum::OTHER;
  }
  // m_written never exceeds m_fileSize, so the subtraction cannot wrap, while m_written + size
  // could. With 100 bytes announced and 90 written, a piece of 10 passes and one of 11 is refused.
  if (size > m_fileSize - m_written) {
    ZOR_LOG_WARN("Refused data update for file %s: more bytes than the %llu announced",
                 zor_escapeLogText(m_finalName).getData(), static_cast<unsigned long long>(m_fileSize));
    abandonLocked();
    return SendFileResponseStatusEnum::CANNOT_WRITE;
  }
  uint64_t done = 0;
  // write may take fewer bytes than asked, so the rest is offered again from the new offset. An
  // interrupted call is simply repeated.
  while (done < size) {
    const ssize_t wrote = ::write(m_fileFd, bytes + done, size - done);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      // Decided before abandonLocked runs, since its close and unlink calls can change errno. A
      // return of 0 sets no errno, so it is treated as a plain write failure.
      const bool_t full = wrote < 0 && (errno == ENOSPC || errno == EDQUOT);
      ZOR_LOG_WARN("Unable to write file %s (errno %d)", zor_escapeLogText(m_finalName).getData(),
                   wrote < 0 ? errno : 0);
      abandonLocked();
      return full ? SendFileResponseStatusEnum::OUT_OF_SPACE : SendFileResponseStatusEnum::CANNOT_WRITE;
    }
    done += static_cast<uint64_t>(wrote);
  }
  // Advanced only after the whole piece is written; every failure above gives up the transfer
  // instead of leaving a partial count.
  m_written += size;
  if (m_item != nullptr) {
    m_item->m_progress.increment();
  }
  return SendFileResponseStatusEnum::SUCCESS;
}

// Turns the temporary file into the final one in a fixed order: compare the byte count, close,
// rename, mark the item completed, reset. Any failed step deletes the temporary file, so no
// incomplete file appears under the final name.
SendFileResponseStatusEnum FileItemReceiver::endItem() {
  ZOR_LOG_INFO("Received request to end file item");
  LockGuard<Mutex> guard(m_mutex);
  if (m_fileFd < 0) {
    return SendFileResponseStatusEnum::OTHER;
  }
  if (m_written != m_fileSize) {
    ZOR_LOG_WARN("Unable to finalize file %s: %llu bytes received of %llu", zor_escapeLogText(m_finalName).getData(),
                 static_cast<unsigned long long>(m_written), static_cast<unsigned long long>(m_fileSize));
    abandonLocked();
    return SendFileResponseStatusEnum::CANNOT_FINALIZE;
  }
  // The result matters because some file systems report a delayed write error only on close.
  if (::close(m_fileFd) != 0) {
    // The descriptor must not be closed a second time, even though close failed. With -1 here
    // abandonLocked skips its own unlink, so this branch deletes the temporary file itself.
    m_fileFd = -1;
    ZOR_LOG_WARN("Unable to finalize file %s (errno %d)", zor_escapeLogText(m_finalName).getData(), errno);
    (void)::unlinkat(m_directoryFd, m_temporaryName.getData(), 0);
    abandonLocked();
    return SendFileResponseStatusEnum::CANNOT_FINALIZE;
  }
  m_fileFd = -1;
  // Never over an entry that appeared meanwhile.
  if (::renameat2(m_directoryFd, m_temporaryName.getData(), m_directoryFd, m_finalName.getData(),
                  RENAME_NOREPLACE) != 0) {
    ZOR_LOG_WARN("Unable to rename the received file to %s (errno %d)", zor_escapeLogText(m_finalName).getData(),
                 errno);
    (void)::unlinkat(m_directoryFd, m_temporaryName.getData(), 0);
    abandonLocked();
    return SendFileResponseStatusEnum::CANNOT_RENAME;
  }
  if (m_item != nullptr) {
    // Set only once the file stands under its final name, and before the reference is released
    // below.
    m_item->m_completed.exchange(1);
  }
  // With m_fileFd already -1 this only closes the directory, clears the fields and releases the
  // item; the received file stays.
  abandonLocked();
  return SendFileResponseStatusEnum::SUCCESS;
}

// Maps each of the three request types to the matching receiver call and response type. The caller
// gets a reference it must release, or nullptr when p_message is none of these requests. A refused
// request still gets a response, with the reason in its status.
IRemoteMessage* zor_answerFileRequest(FileItemReceiver& p_receiver, IRemoteMessage* p_message,
                                      DataMessage* p_dataMessage, const String& p_receiveDirectory) {
  IFileResponseRemoteMessage* response = nullptr;
  SendFileResponseStatusEnum status = SendFileResponseStatusEnum::OTHER;
  if (auto* begin = dynamic_cast<IItemBeginFileRequestRemoteMessage*>(p_message)) {
    status = p_receiver.beginItem(begin, p_receiveDirectory);
    auto* answer = createByClass<IItemBeginFileResponseRemoteMessage>(
        ZOR_ITEM_BEGIN_FILE_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "itemBeginFileResponse != NULL", ZOR_FUNCTION);
    answer->setStatus(status);
    response = answer;
  } else if (auto* update = dynamic_cast<IDataUpdateFileRequestRemoteMessage*>(p_message)) {
    status = p_receiver.updateItem(update, p_dataMessage);
    auto* answer = createByClass<IDataUpdateFileResponseRemoteMessage>(
        ZOR_DATA_UPDATE_FILE_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "dataUpdateFileResponse != NULL", ZOR_FUNCTION);
    answer->setStatus(status);
    response = answer;
  } else if (dynamic_cast<IItemEndFileRequestRemoteMessage*>(p_message) != nullptr) {
    status = p_receiver.endItem();
    auto* answer = createByClass<IItemEndFileResponseRemoteMessage>(
        ZOR_ITEM_END_FILE_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "itemEndFileResponse != NULL", ZOR_FUNCTION);
    answer->setStatus(status);
    response = answer;
  } else {
    return nullptr;
  }
  // Carries over the request's ID so that the sending side can match the answer to its request.
  response->setRequestID(dynamic_cast<IRequestRemoteMessage*>(p_message)->getRequestID());
  return response;
}

// ---- Sending ----

namespace {

// The connection's kinds of response, by the request it answers.
constexpr uint32_t RESPONSE_NONE = 0;
constexpr uint32_t RESPONSE_BEGIN = 1;
constexpr uint32_t RESPONSE_UPDATE = 2;
constexpr uint32_t RESPONSE_END = 3;

// The first call decides the outcome and later ones return without effect. The flag is set under
// the lock but the callback runs after it is released, so the callback may take its time or call
// back in without holding m_finishMutex. The connection's last error is set first, so the callback
// can read it; on success the message is empty.
void finishSendFileAsync(SendFileAsyncData* p_data, SendFileResponseStatusEnum p_status, const String& p_message) {
  ZOR_ASSERT(p_data != NULL);
  {
    LockGuard<Mutex> guard(p_data->m_finishMutex);
    if (p_data->m_finished) {
      return;
    }
    p_data->m_finished = TRUE;
  }
  p_data->m_connection->setLastError(p_message);
  if (p_data->m_serverCallback != nullptr) {
    p_data->m_serverCallback(dynamic_cast<IServerToClientRemoteConnection*>(p_data->m_connection), p_status);
  } else if (p_data->m_clientCallback != nullptr) {
    p_data->m_clientCallback(dynamic_cast<IClientToServerRemoteConnection*>(p_data->m_connection), p_status);
  }
}

// Receives the answer to a request sent by postFileRequest and hands it to the waiting task.
// Returns FALSE when the request carries no SendFileAsyncData.
bool_t handleSendFileResponse(IRemoteConnection* p_connection, IRequestRemoteMessage* p_requestMessage,
                              IResponseRemoteMessage* p_responseMessage) {
  ZOR_ASSERT(p_connection != NULL);
  ZOR_ASSERT(p_requestMessage != NULL);
  ZOR_ASSERT(p_responseMessage != NULL);
  SendFileAsyncData* data = dynamic_cast<SendFileAsyncData*>(p_requestMessage->getResponseCallbackData());
  if (data == nullptr) {
    return FALSE;
  }
  uint32_t type = RESPONSE_NONE;
  SendFileResponseStatusEnum status = SendFileResponseStatusEnum::OTHER;
  if (auto* begin = dynamic_cast<IItemBeginFileResponseRemoteMessage*>(p_responseMessage)) {
    type = RESPONSE_BEGIN;
    status = begin->getStatus();
  } else if (auto* update = dynamic_cast<IDataUpdateFileResponseRemoteMessage*>(p_responseMessage)) {
    type = RESPONSE_UPDATE;
    status = update->getStatus();
  } else if (auto* end = dynamic_cast<IItemEndFileResponseRemoteMessage*>(p_responseMessage)) {
    type = RESPONSE_END;
    status = end->getStatus();
  }
  {
    // Type and status are stored before the event is signalled, so the woken task reads this
    // answer. An unknown response type stays RESPONSE_NONE and still signals, which makes the wait
    // fail at once as unexpected instead of running into the timeout.
    LockGuard<Mutex> guard(data->m_responseMutex);
    data->m_responseType = type;
    data->m_responseStatus = status;
  }
  data->m_responseEvent.signal();
  return TRUE;
}

// p_sentAt is when the request had gone (zor_getCurrentTime): time the sender spent on other
// work since then counts against the wait.
bool_t waitSendFileResponse(SendFileAsyncData* p_data, uint32_t p_expected, const char* p_name,
                            SendFileResponseStatusEnum& p_status, int64_t p_sentAt) {
  const int64_t spent = (zor_getCurrentTime() - p_sentAt) / 1000000;
  // What is left of the timeout, in milliseconds. With a timeout of 5000, 1200 already spent
  // leaves 3800, and 6000 spent leaves 0 rather than wrapping around. If the clock was set back,
  // spent is not positive and the full timeout applies.
  const uint32_t timeout = spent <= 0 ? p_data->m_responseTimeout
                           : static_cast<uint64_t>(spent) >= p_data->m_responseTimeout
                               ? 0
                               : p_data->m_responseTimeout - static_cast<uint32_t>(spent);
  // Each failure from here on finishes the transfer itself, so callers only need to return when
  // the result is FALSE.
  if (!p_data->m_responseEvent.tryWait(timeout)) {
    finishSendFileAsync(p_data, SendFileResponseStatusEnum::OTHER,
                        String::newFormatted("Timeout while waiting for %s file response", p_name));
    return FALSE;
  }
  uint32_t type = RESPONSE_NONE;
  {
    LockGuard<Mutex> guard(p_data->m_responseMutex);
    type = p_data->m_responseType;
    p_status = p_data->m_responseStatus;
  }
  if (type != p_expected) {
    finishSendFileAsync(p_data, SendFileResponseStatusEnum::OTHER,
                        String::newFormatted("Unexpected response type while waiting for %s file response", p_name));
    return FALSE;
  }
  if (p_status != SendFileResponseStatusEnum::SUCCESS) {
    finishSendFileAsync(p_data, p_status,
                        String::newFormatted("Remote %s file request failed with status:%u", p_name,
                                             static_cast<unsigned int>(p_status)));
    return FALSE;
  }
  return TRUE;
}

// Sends p_request (which it releases) without waiting for its answer; FALSE, with the transfer
// finished, when it could not be sent.
bool_t postFileRequest(SendFileAsyncData* p_data, IRequestRemoteMessage* p_request, Array<unsigned char>* p_payload,
                       const char* p_sendError) {
  p_request->setResponseCallback(&handleSendFileResponse, p_data);
  {
    // Cleared before sending, because the answer may arrive before sendMessage returns; clearing
    // afterwards could wipe it out.
    LockGuard<Mutex> guard(p_data->m_responseMutex);
    p_data->m_responseType = RESPONSE_NONE;
    p_data->m_responseStatus = SendFileResponseStatusEnum::OTHER;
  }
  const bool_t sent = p_data->m_connection->sendMessage(p_request, p_payload);
  p_request->release();
  if (!sent) {
    finishSendFileAsync(p_data, SendFileResponseStatusEnum::OTHER, String(p_sendError));
    return FALSE;
  }
  return TRUE;
}

// Sends p_request (which it releases) and waits for its answer.
bool_t sendFileRequest(SendFileAsyncData* p_data, IRequestRemoteMessage* p_request, uint32_t p_expected,
                       const char* p_name, const char* p_sendError) {
  if (!postFileRequest(p_data, p_request, nullptr, p_sendError)) {
    return FALSE;
  }
  SendFileResponseStatusEnum status = SendFileResponseStatusEnum::OTHER;
  // The time is taken after the request has gone, so the full timeout is available for the answer.
  return waitSendFileResponse(p_data, p_expected, p_name, status, zor_getCurrentTime());
}

bool_t sendBeginFileRequest(SendFileAsyncData* p_data, uint64_t p_fileSize, bool_t p_directory) {
  auto* request = createByClass<IItemBeginFileRequestRemoteMessage>(
      ZOR_ITEM_BEGIN_FILE_REQUEST_REMOTE_MESSAGE_CLASS_GUID, "itemBeginFileRequest != NULL", ZOR_FUNCTION);
  request->setFileName(p_data->m_fileName);
  request->setDirectoryPath(p_data->m_directoryPath);
  request->setDirectory(p_directory);
  request->setFileSize(p_fileSize);
  return sendFileRequest(p_data, request, RESPONSE_BEGIN, "begin", "Unable to send begin file request");
}

// Sends p_piece, whose bytes it neither copies nor keeps, without waiting for the answer.
bool_t postUpdateFileRequest(SendFileAsyncData* p_data, Array<unsigned char>& p_piece) {
  auto* request = createByClass<IDataUpdateFileRequestRemoteMessage>(
      ZOR_DATA_UPDATE_FILE_REQUEST_REMOTE_MESSAGE_CLASS_GUID, "dataUpdateFileRequest != NULL", ZOR_FUNCTION);
  // The piece is sent as it is and no compression format is set here, so the stated size equals
  // the payload size. The cast loses nothing, as nextPieceSize limits a piece to
  // ZOR_FILE_TRANSFER_PIECE_SIZE.
  request->setUncompressedSize(static_cast<uint32_t>(p_piece.getSize()));
  return postFileRequest(p_data, request, &p_piece, "Unable to send file data update request");
}

bool_t sendEndFileRequest(SendFileAsyncData* p_data) {
  auto* request = createByClass<IItemEndFileRequestRemoteMessage>(ZOR_ITEM_END_FILE_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
                                                                 "itemEndFileRequest != NULL", ZOR_FUNCTION);
  return sendFileRequest(p_data, request, RESPONSE_END, "end", "Unable to send end file request");
}

// Needs p_sent <= p_size, or the subtraction would wrap. A file of two and a half pieces gives a
// full piece, another full piece, then the half.
uint64_t nextPieceSize(uint64_t p_size, uint64_t p_sent) {
  return p_size - p_sent < ZOR_FILE_TRANSFER_PIECE_SIZE ? p_size - p_sent : ZOR_FILE_TRANSFER_PIECE_SIZE;
}

// Reads up to p_wanted bytes of p_fd into p_piece, sized to what was read; FALSE when nothing
// could be read.
bool_t readPiece(int p_fd, uint64_t p_wanted, Array<unsigned char>& p_piece) {
  // The array is sized for the full request first and cut to the bytes actually read afterwards. A
  // short read is fine, because the caller advances by the size of the array and asks again for
  // the rest.
  if (!p_piece.resize(static_cast<size_t>(p_wanted))) {
    return FALSE;
  }
  ssize_t got = ::read(p_fd, p_piece.getData(), p_wanted);
  while (got < 0 && errno == EINTR) {
    got = ::read(p_fd, p_piece.getData(), p_wanted);
  }
  // End of file is a failure too: the caller reads only while bytes are still due, so reaching it
  // means the file became shorter during the transfer.
  if (got <= 0) {
    return FALSE;
  }
  (void)p_piece.resize(static_cast<size_t>(got));
  return TRUE;
}

// Runs as a queued task and blocks on each answer in turn. The request helpers report their own
// failures through finishSendFileAsync, which is why their callers return without further action.
// A directory needs only the begin request; its contents are not sent.
void asyncTaskSendFile(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_asyncData != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  SendFileAsyncData* data = static_cast<SendFileAsyncData*>(p_asyncData);
  const String& source = data->m_sourceFilePath;
  if (zor_checkIfDirectoryExists(source)) {
    if (sendBeginFileRequest(data, 0, TRUE)) {
      finishSendFileAsync(data, SendFileResponseStatusEnum::SUCCESS, String());
    }
    return;
  }
  if (!zor_checkIfFileExists(source)) {
    finishSendFileAsync(data, SendFileResponseStatusEnum::OTHER,
                        String::newFormatted("Source file not found:%s", source.getData()));
    return;
  }
  // Stored in the shared data rather than a local, so the destructor closes it on every way out.
  data->m_inputFd = ::open(source.getData(), O_RDONLY | O_CLOEXEC);
  struct stat status;
  if (data->m_inputFd < 0 || ::fstat(data->m_inputFd, &status) != 0 || !S_ISREG(status.st_mode)) {
    finishSendFileAsync(data, SendFileResponseStatusEnum::OTHER,
                        String::newFormatted("Unable to open source file:%s", source.getData()));
    return;
  }
  // The size is fixed at this point and announced in the begin request. Bytes appended to the file
  // later are not sent.
  const uint64_t size = static_cast<uint64_t>(status.st_size);
  if (!sendBeginFileRequest(data, size, FALSE)) {
    return;
  }
  // Two pieces in turn: the next one is read while the peer writes the one in flight, and each
  // is sent from its own array without a copy. What goes on the wire is the same: one request
  // in flight, the next sent only once the previous was answered with SUCCESS; a piece that
  // could not be read is reported only then.
  Array<unsigned char> pieces[2];
  uint64_t sent = 0;
  uint32_t current = 0;
  // An empty file reads nothing and skips the loop, so the end request directly follows the begin
  // request and the receiver finds 0 of 0 bytes written.
  bool_t readable = size == 0 || readPiece(data->m_inputFd, nextPieceSize(size, sent), pieces[current]);
  while (sent < size) {
    if (!readable) {
      finishSendFileAsync(data, SendFileResponseStatusEnum::OTHER,
                          String("Unable to read the next block from the source file"));
      return;
    }
    if (!postUpdateFileRequest(data, pieces[current])) {
      return;
    }
    const int64_t sentAt = zor_getCurrentTime();
    // Counts what the piece really holds, and must happen before current switches to the other
    // array.
    sent += pieces[current].getSize();
    current ^= 1;
    // Fills the array that is not in flight. The one just posted is not touched until its answer
    // has come, since the next read into it follows a successful wait. After the last byte nothing
    // is read and readable stays TRUE.
    readable = sent == size || readPiece(data->m_inputFd, nextPieceSize(size, sent), pieces[current]);
    SendFileResponseStatusEnum responseStatus = SendFileResponseStatusEnum::OTHER;
    if (!waitSendFileResponse(data, RESPONSE_UPDATE, "update", responseStatus, sentAt)) {
      return;
    }
  }
  if (sendEndFileRequest(data)) {
    finishSendFileAsync(data, SendFileResponseStatusEnum::SUCCESS, String());
  }
}

}  // namespace

SendFileAsyncData::SendFileAsyncData(IRemoteConnection* p_connection, const String& p_sourceFilePath,
                                     const String& p_directoryPath, const String& p_fileName, uint32_t p_timeout,
                                     ServerSendFileCallback_FUNC p_serverCallback,
                                     ClientSendFileCallback_FUNC p_clientCallback, void* p_userData)
    : m_connection(p_connection),
      m_sourceFilePath(p_sourceFilePath),
      m_directoryPath(p_directoryPath),
      m_fileName(p_fileName),
      m_responseTimeout(p_timeout),
      m_serverCallback(p_serverCallback),
      m_clientCallback(p_clientCallback),
      m_userData(p_userData) {
  ZOR_ASSERT(p_connection != NULL);
  // Keeps the connection alive until the destructor, as the task and the finish callback use it
  // after the caller has returned.
  m_connection->addRef();
}

SendFileAsyncData::~SendFileAsyncData() {
  closeFd(m_inputFd);
  ZOR_ASSERT(m_connection != NULL);
  m_connection->release();
}

// Queues the transfer and returns without waiting for it. An empty source path is reported through
// the callback before this returns FALSE. A null connection, or a task that cannot be queued,
// gives FALSE without a callback from here.
bool_t zor_startFileTransfer(IRemoteConnection* p_connection, const String& p_sourceFilePath,
                             const String& p_directoryPath, const String& p_fileName, uint32_t p_timeout,
                             ServerSendFileCallback_FUNC p_serverCallback, ClientSendFileCallback_FUNC p_clientCallback,
                             void* p_userData) {
  if (p_connection == nullptr) {
    return FALSE;
  }
  if (p_sourceFilePath.getLength() == 0) {
    p_connection->setLastError(String("Cannot send an empty source filepath"));
    if (p_serverCallback != nullptr) {
      p_serverCallback(dynamic_cast<IServerToClientRemoteConnection*>(p_connection), SendFileResponseStatusEnum::OTHER);
    } else if (p_clientCallback != nullptr) {
      p_clientCallback(dynamic_cast<IClientToServerRemoteConnection*>(p_connection), SendFileResponseStatusEnum::OTHER);
    }
    return FALSE;
  }
  SendFileAsyncData* data = new SendFileAsyncData(p_connection, p_sourceFilePath, p_directoryPath, p_fileName,
                                                  p_timeout, p_serverCallback, p_clientCallback, p_userData);
  const bool_t queued = p_connection->pushBackNewTask(&asyncTaskSendFile, data, TRUE, 0);
  // Drops the creator's reference whether or not queuing worked. A queued task therefore depends
  // on a reference held by the queue.
  data->release();
  return queued;
}

// ---- The two ends ----

namespace {

// A stored timeout of 0, the value init_This sets, selects the default.
uint32_t timeoutOf(FileRemoteChannelLevel& p_level) {
  const uint32_t timeout = p_level.m_responseTimeout.get();
  return timeout != 0 ? timeout : ZOR_FILE_RESPONSE_TIMEOUT_MILLISECONDS;
}

// Shared by both ends, which differ only in the type of connection. The result is TRUE even when
// the message was not a file request and nothing was sent back.
template <typename C>
bool_t answer(C* p_connection, FileItemReceiver& p_receiver, IRemoteMessage* p_message, DataMessage* p_dataMessage,
              const String& p_receiveDirectory) {
  IRemoteMessage* response = zor_answerFileRequest(p_receiver, p_message, p_dataMessage, p_receiveDirectory);
  if (response != nullptr) {
    (void)p_connection->sendMessageAsync(response, nullptr);
    response->release();
  }
  return TRUE;
}

}  // namespace

// Returns the level to its unconnected state. A partly received file is deleted and the timeout
// falls back to the default, but expected items stay registered with the receiver.
void ServerFileRemoteChannelLevel::init_This() {
  m_connection = nullptr;
  m_file.m_receiver.abandon();
  m_file.m_responseTimeout.exchange(0);
}

void ClientFileRemoteChannelLevel::init_This() {
  m_connection = nullptr;
  m_file.m_receiver.abandon();
  m_file.m_responseTimeout.exchange(0);
}

// Before start has set a connection, the null pointer makes zor_startFileTransfer return FALSE
// without calling p_callback. Only the server callback slot is filled, so finishSendFileAsync
// casts the connection to the matching type.
bool_t ServerFileRemoteChannel::sendFileAsync(const String& p_sourceFilePath, const String& p_directoryPath,
                                              const String& p_fileName, ServerSendFileCallback_FUNC p_callback,
                                              void* p_userData) {
  return zor_startFileTransfer(getLevel().m_connection, p_sourceFilePath, p_directoryPath, p_fileName,
                               timeoutOf(getLevel().m_file), p_callback, nullptr, p_userData);
}

bool_t ServerFileRemoteChannel::start(IServerToClientRemoteConnection* p_connection) {
  detachHandlerSequence();
  if (p_connection == nullptr) {
    ZOR_LOG_WARN("Cannot start file channel with NULL connection");
    return FALSE;
  }
  getLevel().m_connection = p_connection;
  return TRUE;
}

// Gives up the item being received but leaves m_connection set, so a second stop also succeeds.
// init_This is what clears the pointer.
bool_t ServerFileRemoteChannel::stop() {
  if (getLevel().m_connection == nullptr) {
    ZOR_LOG_WARN("Cannot stop file channel with NULL connection");
    return FALSE;
  }
  getLevel().m_file.m_receiver.abandon();
  return TRUE;
}

bool_t ServerFileRemoteChannel::handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) {
  assertHandlerSequence();
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot handle messages with NULL connection");
    return FALSE;
  }
  // The receive directory is looked up for every message but matters only for a begin request; an
  // item already under way keeps writing where it started.
  return answer(connection, getLevel().m_file.m_receiver, p_message, p_dataMessage,
                connection->getServerSettings().m_file.m_receiveDirectory);
}

// Fills the client callback slot and leaves the server one null, which selects the client cast
// when the transfer finishes.
bool_t ClientFileRemoteChannel::sendFileAsync(const String& p_sourceFilePath, const String& p_directoryPath,
                                              const String& p_fileName, ClientSendFileCallback_FUNC p_callback,
                                              void* p_userData) {
  return zor_startFileTransfer(getLevel().m_connection, p_sourceFilePath, p_directoryPath, p_fileName,
                               timeoutOf(getLevel().m_file), nullptr, p_callback, p_userData);
}

bool_t ClientFileRemoteChannel::start(IClientToServerRemoteConnection* p_connection) {
  detachHandlerSequence();
  if (p_connection == nullptr) {
    ZOR_LOG_WARN("Cannot start file channel with NULL connection");
    return FALSE;
  }
  getLevel().m_connection = p_connection;
  return TRUE;
}

// Like the server side, needs a connection from start and deletes a partly received file.
// Transfers this end is sending are not touched here.
bool_t ClientFileRemoteChannel::stop() {
  if (getLevel().m_connection == nullptr) {
    ZOR_LOG_WARN("Cannot stop file channel with NULL connection");
    return FALSE;
  }
  getLevel().m_file.m_receiver.abandon();
  return TRUE;
}

bool_t ClientFileRemoteChannel::handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) {
  assertHandlerSequence();
  IClientToServerRemoteConnection* connection = getLevel().m_connection;
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot handle messages with NULL connection");
    return FALSE;
  }
  // A client can receive without a configured directory if the item was registered through expect;
  // otherwise an empty setting makes beginItem refuse the file.
  return answer(connection, getLevel().m_file.m_receiver, p_message, p_dataMessage,
                connection->getClientSettings().m_file.m_receiveDirectory);
}

}  // namespace zor
