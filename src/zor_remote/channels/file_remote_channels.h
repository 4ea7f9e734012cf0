// The two ends of the file channel. Either end sends one file, or creates one directory, at the
// other end: the transfer runs as a task on a thread of its own and sends an item-begin request,
// the file's bytes in pieces of 8 MiB and an item-end request, one request in flight at a time,
// each answered before the next goes; its outcome reaches the caller once, through its callback.
//
// Receiving: a peer never names a local path. An item is accepted only when this side asked for
// it (a clipboard fetch registered the directory and name it chose) or below the receive
// directory the application configured in the file settings; without either it is refused with
// ACCESS_DENIED. Below the receive directory the peer's "directoryPath" and "fileName" are
// relative paths, opened level by level from a directory descriptor without following links.
// A file is written under a temporary name beside its target, checked against its announced size
// at the item's end and only then renamed, never over an existing entry; a file that does not
// reach its end is deleted.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/expected_file_item.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/task_queue.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/channels/remote_channel.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

class DataMessage;

// The largest piece of a file, and so the largest data update a receiver accepts.
constexpr uint32_t ZOR_FILE_TRANSFER_PIECE_SIZE = 8388608;
// The longest a sender waits for each response.
constexpr uint32_t ZOR_FILE_RESPONSE_TIMEOUT_MILLISECONDS = 30000;

// The path below a receive directory that the peer's p_directoryPath and p_fileName name
// together ("a/b" and "c.txt" give "a/b/c.txt"), in p_relativePath. FALSE, with p_relativePath
// empty, when either leaves the directory: absolute, "." or ".." parts, empty parts, "\\" or NUL
// (the rule of isSafeClipboardRelativePath). An empty p_directoryPath is the directory itself and
// one trailing "/" is allowed on it; p_fileName may be empty only when p_allowEmptyName is set.
bool_t zor_resolveReceivedItemPath(const String& p_directoryPath, const String& p_fileName, bool_t p_allowEmptyName,
                                   String& p_relativePath);

// The receiving half of a file channel: the expected items and the item being written. Its
// operations are called on the connection's reader thread, expect and forget on any thread, and
// abandon when the connection ends; one mutex guards it all.
class FileItemReceiver {
 public:
  FileItemReceiver() = default;
  ~FileItemReceiver();
  FileItemReceiver(const FileItemReceiver&) = delete;
  FileItemReceiver& operator=(const FileItemReceiver&) = delete;

  // Takes a reference of its own; the first item matching it consumes it.
  void expect(ExpectedFileItem* p_item);
  // Drops p_item if it is still expected.
  void forget(ExpectedFileItem* p_item);

  // The answer to one request; p_receiveDirectory is the configured directory, empty for none.
  SendFileResponseStatusEnum beginItem(const IItemBeginFileRequestRemoteMessage* p_request,
                                       const String& p_receiveDirectory);
  SendFileResponseStatusEnum updateItem(const IDataUpdateFileRequestRemoteMessage* p_request,
                                        const DataMessage* p_dataMessage);
  SendFileResponseStatusEnum endItem();
  // Closes and deletes a partly written file.
  void abandon();

 private:
  // Takes the expected item that p_request names, with its reference, or null.
  ExpectedFileItem* takeExpected(const IItemBeginFileRequestRemoteMessage* p_request);
  void abandonLocked();

  Mutex m_mutex;
  List<ExpectedFileItem*> m_expected;
  // The item being written: the directory it lands in, its temporary and final names there, the
  // open file, the bytes announced and written, and the expected item it answers (or null).
  int m_directoryFd = -1;
  int m_fileFd = -1;
  String m_temporaryName;
  String m_finalName;
  uint64_t m_fileSize = 0;
  uint64_t m_written = 0;
  ExpectedFileItem* m_item = nullptr;
};

// One outgoing transfer, shared by the task and the request in flight.
class SendFileAsyncData : public AsyncData {
 public:
  SendFileAsyncData(IRemoteConnection* p_connection, const String& p_sourceFilePath, const String& p_directoryPath,
                    const String& p_fileName, uint32_t p_timeout, ServerSendFileCallback_FUNC p_serverCallback,
                    ClientSendFileCallback_FUNC p_clientCallback, void* p_userData);
  ~SendFileAsyncData() override;
  SendFileAsyncData(const SendFileAsyncData&) = delete;
  SendFileAsyncData& operator=(const SendFileAsyncData&) = delete;

  IRemoteConnection* m_connection;
  int m_inputFd = -1;
  String m_sourceFilePath;
  String m_directoryPath;
  String m_fileName;
  Event m_responseEvent;
  Mutex m_responseMutex;
  // 0 none or of another kind, 1 item begin, 2 data update, 3 item end.
  uint32_t m_responseType = 0;
  SendFileResponseStatusEnum m_responseStatus = SendFileResponseStatusEnum::OTHER;
  uint32_t m_responseTimeout;
  ServerSendFileCallback_FUNC m_serverCallback;
  ClientSendFileCallback_FUNC m_clientCallback;
  void* m_userData;
  Mutex m_finishMutex;
  bool_t m_finished = FALSE;
};

// Queues the transfer of p_sourceFilePath on p_connection's task queue: FALSE, with the callback
// told OTHER, for an empty source path.
bool_t zor_startFileTransfer(IRemoteConnection* p_connection, const String& p_sourceFilePath,
                             const String& p_directoryPath, const String& p_fileName, uint32_t p_timeout,
                             ServerSendFileCallback_FUNC p_serverCallback, ClientSendFileCallback_FUNC p_clientCallback,
                             void* p_userData);

struct FileRemoteChannelLevel {
  // Not copied: a copy starts with nothing received and the default wait.
  FileItemReceiver m_receiver;
  Atomic<uint32_t> m_responseTimeout;
};

struct ServerFileRemoteChannelLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IServerFileRemoteChannel)
  IServerToClientRemoteConnection* m_connection = nullptr;
  FileRemoteChannelLevel m_file;
  void init_This();
  void release_This() { m_file.m_receiver.abandon(); }
};

struct ClientFileRemoteChannelLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IClientFileRemoteChannel)
  IClientToServerRemoteConnection* m_connection = nullptr;
  FileRemoteChannelLevel m_file;
  void init_This();
  void release_This() { m_file.m_receiver.abandon(); }
};

class ServerFileRemoteChannel
    : public ObjectLevelT<ServerFileRemoteChannel, RemoteChannelT<IServerFileRemoteChannel>,
                          ServerFileRemoteChannelLevel>,
      public FileItemExpectations {
 public:
  void updateNetworkRTT(int64_t p_rtt) override { RemoteChannelT<IServerFileRemoteChannel>::updateNetworkRTT(p_rtt); }
  bool_t sendFileAsync(const String& p_sourceFilePath, const String& p_directoryPath, const String& p_fileName,
                       ServerSendFileCallback_FUNC p_callback, void* p_userData) override;
  bool_t start(IServerToClientRemoteConnection* p_connection) override;
  // Deletes a partly received file: the connection ends.
  bool_t stop() override;
  bool_t handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) override;
  ServerFileRemoteChannelReserved* getServerFileRemoteChannelReserved() const override { return getLevelReserved(); }

  FileItemReceiver& getFileItemReceiver() { return getLevel().m_file.m_receiver; }
  void expectFileItem(ExpectedFileItem* p_item) override { getLevel().m_file.m_receiver.expect(p_item); }
  void forgetFileItem(ExpectedFileItem* p_item) override { getLevel().m_file.m_receiver.forget(p_item); }
  void setResponseTimeout(uint32_t p_milliseconds) override { getLevel().m_file.m_responseTimeout.exchange(p_milliseconds); }
};

class ClientFileRemoteChannel
    : public ObjectLevelT<ClientFileRemoteChannel, RemoteChannelT<IClientFileRemoteChannel>,
                          ClientFileRemoteChannelLevel>,
      public FileItemExpectations {
 public:
  bool_t sendFileAsync(const String& p_sourceFilePath, const String& p_directoryPath, const String& p_fileName,
                       ClientSendFileCallback_FUNC p_callback, void* p_userData) override;
  bool_t start(IClientToServerRemoteConnection* p_connection) override;
  bool_t stop() override;
  bool_t handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) override;
  ClientFileRemoteChannelReserved* getClientFileRemoteChannelReserved() const override { return getLevelReserved(); }

  FileItemReceiver& getFileItemReceiver() { return getLevel().m_file.m_receiver; }
  void expectFileItem(ExpectedFileItem* p_item) override { getLevel().m_file.m_receiver.expect(p_item); }
  void forgetFileItem(ExpectedFileItem* p_item) override { getLevel().m_file.m_receiver.forget(p_item); }
  void setResponseTimeout(uint32_t p_milliseconds) override { getLevel().m_file.m_responseTimeout.exchange(p_milliseconds); }
};

// The response to one file request, or null for a message of no request kind: the receiver's
// answer, numbered with the request's identifier. One reference for the caller.
IRemoteMessage* zor_answerFileRequest(FileItemReceiver& p_receiver, IRemoteMessage* p_message,
                                      DataMessage* p_dataMessage, const String& p_receiveDirectory);

}  // namespace zor
