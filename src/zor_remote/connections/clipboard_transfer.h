// The clipboard as both connections carry it. The server end captures each change of its
// clipboard as one item for the viewer and remembers the local file behind every entry of the
// file list it offered, so that the viewer can fetch those files; either end fetches one file of
// the peer's clipboard file list into a directory of its own choosing.
//
// A fetch registers the directory and name it chose with its file channel's receiver, which then
// accepts that one item, and waits for the peer's answer for as long as the file keeps arriving:
// the wait ends after ZOR_CLIPBOARD_FETCH_TIMEOUT_MILLISECONDS without a piece, not after that
// long in all. It ends once, with the peer's status, a local failure, the time-out or the end of
// its connection, and a late answer changes nothing.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/task_queue.h"

namespace zor {

class ExpectedFileItem;
class IClipboardManager;

constexpr uint32_t ZOR_CLIPBOARD_FETCH_TIMEOUT_MILLISECONDS = 30000;
// How long a file list the server sent counts as the one a viewer may echo back, in nanoseconds.
constexpr uint64_t ZOR_CLIPBOARD_ECHO_WINDOW = 5000000000ull;

// The clipboard state of a server connection.
class ClipboardCaptureState {
 public:
  ClipboardCaptureState() = default;
  ClipboardCaptureState(const ClipboardCaptureState&) = delete;
  ClipboardCaptureState& operator=(const ClipboardCaptureState&) = delete;

  // Empty sources and signature, no remote item, generation 0.
  void reset();

  // The sources of p_files' entries that have one, keyed by their paths with "/" separators;
  // replaces the map only when there is at least one.
  void replaceSources(const List<ClipboardFileDescriptor>& p_files);
  bool_t resolveSource(const String& p_relativePath, String& p_sourcePath) const;

  void recordSentSignature(const String& p_signature, uint64_t p_time);
  String getSentSignature() const;
  // Whether p_files is the list last sent, at most ZOR_CLIPBOARD_ECHO_WINDOW before p_now.
  bool_t isEcho(const List<ClipboardFileDescriptor>& p_files, uint64_t p_now) const;

  // While the viewer's item is applied (depth above 0) the server sends none of its own.
  void beginRemoteItem() { m_remoteItemDepth.increment(); }
  void endRemoteItem();
  bool_t isRemoteItemActive() const { return m_remoteItemDepth.get() != 0 ? TRUE : FALSE; }

  uint32_t raiseGeneration() { return m_captureGeneration.increment(); }
  uint32_t getGeneration() const { return m_captureGeneration.get(); }

 private:
  mutable Mutex m_sourceMutex;
  HashMap<String, String> m_sources;
  mutable Mutex m_signatureMutex;
  String m_sentSignature;
  uint64_t m_sentTime = 0;
  Atomic<uint32_t> m_remoteItemDepth;
  Atomic<uint32_t> m_captureGeneration;
};

// Sends the clipboard of p_manager as one item: ItemBegin, a STRING, IMAGE, CUSTOM and FILE_LIST
// update for each representation available, ItemEnd. Nothing while the viewer does not own the
// session, while its item is applied, or without a clipboard channel.
void zor_sendClipboardUpdate(IServerToClientRemoteConnection* p_connection, IClipboardManager* p_manager,
                             ClipboardCaptureState& p_state);
// The clipboard manager's change event of a server connection, the connection being the
// manager's user data: at once, or for managers of display type 4 with a file list delayed
// (200 ms, then 150 ms between up to ten looks at an unchanged list).
void zor_captureClipboardUpdate(IServerToClientRemoteConnection* p_connection, IClipboardManager* p_manager,
                                ClipboardCaptureState& p_state);

// The packing rule of one data update: a text of more than 256 bytes with its zero, and every
// other kind, goes "zip"-packed. The payload and the message's sizes are set.
bool_t zor_packClipboardData(ClipboardDataTypeEnum p_type, const void* p_data, size_t p_size,
                             Array<unsigned char>& p_payload, String& p_compression);

// The data update both ends send for one kind of content: p_size bytes at p_data packed by the
// rule above into p_payload, and a new message (the caller's reference) naming the kind, the
// custom format (empty for the other kinds), the packing and the size before it. Null, with the
// reason logged, when the bytes cannot be packed.
IDataUpdateClipboardRemoteMessage* zor_createClipboardDataUpdate(ClipboardDataTypeEnum p_type,
                                                                 const String& p_customFormat, const void* p_data,
                                                                 size_t p_size, Array<unsigned char>& p_payload);

// Packs and sends one data update on the connection of either end; both name the same send on
// their own interface, hence the template. An update that cannot be packed is logged and not sent.
template <typename TConnection>
void zor_sendClipboardDataUpdate(TConnection* p_connection, ClipboardDataTypeEnum p_type, const String& p_customFormat,
                                 const void* p_data, size_t p_size) {
  Array<unsigned char> payload;
  IDataUpdateClipboardRemoteMessage* update =
      zor_createClipboardDataUpdate(p_type, p_customFormat, p_data, p_size, payload);
  if (update != nullptr) {
    (void)p_connection->sendMessageAsync(update, &payload);
    update->release();
  }
}

class FetchClipboardFileAsyncData;

// The fetches a connection runs. They end, with OTHER, when the connection ends.
class ClipboardFetchState {
 public:
  ClipboardFetchState();
  ~ClipboardFetchState();
  ClipboardFetchState(const ClipboardFetchState&) = delete;
  ClipboardFetchState& operator=(const ClipboardFetchState&) = delete;

  // Ends every running fetch with OTHER; new ones are refused until reopen.
  void close();
  void reopen();
  // The longest pause in a fetch's progress, in milliseconds.
  void setTimeout(uint32_t p_milliseconds) { m_timeout.exchange(p_milliseconds); }
  uint32_t getTimeout() const { return m_timeout.get(); }

  bool_t add(FetchClipboardFileAsyncData* p_fetch);
  void remove(FetchClipboardFileAsyncData* p_fetch);

 private:
  Mutex m_mutex;
  List<FetchClipboardFileAsyncData*> m_running;
  bool_t m_closed = FALSE;
  Atomic<uint32_t> m_timeout;
};

// Fetches p_relativePath of the peer's clipboard file list as p_directoryPath/p_fileName here,
// through p_connection's clipboard and file channels, reporting once to the callback of the
// connection's kind. FALSE, with the callback told OTHER at once, without a clipboard channel or
// with an empty relative path.
bool_t zor_fetchClipboardFile(IRemoteConnection* p_connection, ClipboardFetchState& p_state, bool_t p_hasClipboardChannel,
                              const String& p_relativePath, const String& p_directoryPath, const String& p_fileName,
                              ServerSendFileCallback_FUNC p_serverCallback, ClientSendFileCallback_FUNC p_clientCallback);

}  // namespace zor
