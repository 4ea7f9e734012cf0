// The local clipboard and the server's kept in step, both ways. A local change goes out from the
// clipboard manager's thread as one item (begin, one data update per kind of content, end); the
// server's items arrive on a connection thread and each of their messages becomes a task, so the
// local clipboard is written on the main thread only. While a server item is being applied
// (m_remoteClipboardItemDepth above 0) local changes are not sent, so the viewer's own writes are
// not echoed back. The server fetches an offered file by the relative path it was offered under;
// only the paths of the last local file list resolve.
#pragma once

#include <cstdint>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/task_queue.h"

namespace zor {
class IClientToServerRemoteConnection;
class IClipboardManager;
class IImage;
}  // namespace zor

namespace vyx {

// How long the end of a server item waits for its file list to be offered locally, and how often
// it looks, in nanoseconds and microseconds.
constexpr uint64_t kRemoteFileListWaitNs = 35000000000ULL;
constexpr uint64_t kRemoteFileListPollMicroseconds = 100000;

// No server item under way and no file list awaited: called when a connection ends (status 1) and
// when a new one starts, so that an item cut off by a lost connection does not stop local
// sharing for good.
void resetClipboardExchange(Viewer& p_viewer);

// The clipboard manager's update handler: sends the whole local clipboard as one item.
void clientEventClipboardUpdate(zor::IClipboardManager* p_manager);

// Appends the file-list document of p_files (the form the server's clipboard channel reads) to
// p_bytes.
zor::bool_t serializeClipboardFileList(const zor::List<zor::ClipboardFileDescriptor>& p_files,
                                       zor::Array<unsigned char>& p_bytes);

// The connection's clipboard callbacks, each answering TRUE; they only queue tasks.
zor::bool_t connectionEventBeginClipboardItem(zor::IClientToServerRemoteConnection* p_connection);
zor::bool_t connectionEventReceiveClipboardString(zor::IClientToServerRemoteConnection* p_connection,
                                                  const zor::String& p_text);
zor::bool_t connectionEventReceiveClipboardImage(zor::IClientToServerRemoteConnection* p_connection,
                                                 zor::IImage* p_image);
zor::bool_t connectionEventReceiveClipboardCustomData(zor::IClientToServerRemoteConnection* p_connection,
                                                      const zor::String& p_format, zor::Array<unsigned char>* p_data);
zor::bool_t connectionEventReceiveClipboardFileList(zor::IClientToServerRemoteConnection* p_connection,
                                                    zor::List<zor::ClipboardFileDescriptor>* p_files);
zor::bool_t connectionEventEndClipboardItem(zor::IClientToServerRemoteConnection* p_connection);
// The local path of an offered file: TRUE, with p_localPath set, only for a relative path of the
// last local file list.
zor::bool_t connectionEventGetClipboardFilePath(zor::IClientToServerRemoteConnection* p_connection,
                                                const zor::String& p_relativePath, zor::String& p_localPath);

// Installs the seven callbacks above on p_connection.
void installClipboardCallbacks(zor::IClientToServerRemoteConnection* p_connection);

// The tasks, run on the main thread.
void asyncBeginClipboardItem(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);
void asyncUpdateClipboardString(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);
void asyncUpdateClipboardImage(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);
void asyncUpdateClipboardCustomData(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);
void asyncUpdateClipboardFileList(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);
void asyncEndClipboardItem(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);

// The task payloads; each holds what it carries until it goes.
struct UpdateClipboardStringAsyncData : public zor::AsyncData {
  zor::String m_string;
};
struct UpdateClipboardImageAsyncData : public zor::AsyncData {
  explicit UpdateClipboardImageAsyncData(zor::IImage* p_image);
  ~UpdateClipboardImageAsyncData() override;
  zor::IImage* m_image;
};
struct UpdateClipboardCustomDataAsyncData : public zor::AsyncData {
  UpdateClipboardCustomDataAsyncData(const zor::String& p_format, zor::Array<unsigned char>* p_data);
  ~UpdateClipboardCustomDataAsyncData() override;
  zor::String m_format;
  zor::Array<unsigned char>* m_data;
};
struct UpdateClipboardFileListAsyncData : public zor::AsyncData {
  UpdateClipboardFileListAsyncData(zor::List<zor::ClipboardFileDescriptor>* p_files, uint64_t p_deadline);
  ~UpdateClipboardFileListAsyncData() override;
  zor::List<zor::ClipboardFileDescriptor>* m_files;
  // Until when the end of the item waits for this list, from its arrival.
  uint64_t m_deadline;
};

}  // namespace vyx
