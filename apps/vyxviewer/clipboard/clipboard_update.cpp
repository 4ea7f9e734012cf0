// Local to remote: the local clipboard sent as one item, and the paths the server may fetch.
#include "apps/vyxviewer/clipboard/clipboard_exchange.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_remote/connections/clipboard_transfer.h"
#include "zor_remote/messages/clipboard_remote_messages.h"

namespace vyx {

using namespace zor;

namespace {

void sendText(IClientToServerRemoteConnection* p_connection, IClipboardManager* p_manager) {
  String text;
  if (!p_manager->getStringFromClipboard(text)) {
    return;
  }
  // The text with its terminating zero.
  zor_sendClipboardDataUpdate(p_connection, ClipboardDataTypeEnum::STRING, String(),
                              text.getData(), text.getLength() + 1);
}

void sendImage(IClientToServerRemoteConnection* p_connection, IClipboardManager* p_manager) {
  IImage* image = nullptr;
  if (!p_manager->getImageFromClipboard(image) || image == nullptr) {
    if (image != nullptr) {
      image->release();
    }
    ZOR_LOG_WARN("Unable to get clipboard image");
    return;
  }
  Array<unsigned char> saved;
  const bool_t written = zor_saveToData(image, saved, String("zmg"), FALSE, String());
  image->release();
  if (!written) {
    ZOR_LOG_WARN("Unable to serialize clipboard image");
    return;
  }
  zor_sendClipboardDataUpdate(p_connection, ClipboardDataTypeEnum::IMAGE, String(), saved.getData(), saved.getSize());
}

void sendCustomData(IClientToServerRemoteConnection* p_connection, IClipboardManager* p_manager) {
  List<String> formats;
  if (!p_manager->getAvailableCustomFormatsFromClipboard(formats)) {
    return;
  }
  for (auto it = formats.beginConst(); it != formats.endConst(); ++it) {
    if (!p_manager->isCustomDataAvailableFromClipboard(*it)) {
      continue;
    }
    Array<unsigned char> data;
    if (!p_manager->getCustomDataFromClipboard(*it, data)) {
      ZOR_LOG_WARN("Unable to get custom clipboard data with format:%s", zor_escapeLogText(it->getData()).getData());
      continue;
    }
    if (data.getSize() != 0) {
      zor_sendClipboardDataUpdate(p_connection, ClipboardDataTypeEnum::CUSTOM, *it, data.getData(), data.getSize());
    }
  }
}

// The offered files' local paths become the ones the server may fetch: a list with local paths
// replaces them, an empty list clears them, a list whose entries all lack one keeps them.
void rememberFilePaths(Viewer& p_viewer, const List<ClipboardFileDescriptor>& p_files) {
  HashMap<String, String> paths;
  uint64_t counted = 0;
  for (auto it = p_files.beginConst(); it != p_files.endConst(); ++it) {
    if (it->m_sourcePath.getLength() == 0) {
      continue;
    }
    String key = it->m_relativePath;
    key.normalizeDirectoryPath();
    String* existing = nullptr;
    if (!paths.pushBack(key, it->m_sourcePath, &existing) && existing != nullptr) {
      *existing = it->m_sourcePath;
    }
    ++counted;
  }
  LockGuard<RecursiveMutex> lock(p_viewer.m_clipboardFilePathsMutex);
  if (counted != 0) {
    p_viewer.m_clipboardFilePaths.swap(paths);
  } else if (p_files.isEmpty()) {
    p_viewer.m_clipboardFilePaths.clear();
  }
}

void sendFileList(Viewer& p_viewer, IClientToServerRemoteConnection* p_connection, IClipboardManager* p_manager) {
  List<ClipboardFileDescriptor> files;
  if (!p_manager->getFileListFromClipboard(files)) {
    ZOR_LOG_WARN("Unable to get clipboard file list");
    return;
  }
  rememberFilePaths(p_viewer, files);
  Array<unsigned char> document;
  if (!serializeClipboardFileList(files, document)) {
    ZOR_LOG_WARN("Unable to serialize clipboard file list");
    return;
  }
  zor_sendClipboardDataUpdate(p_connection, ClipboardDataTypeEnum::FILE_LIST, String(),
                              document.getData(), document.getSize());
}

template <typename I>
void sendBare(IClientToServerRemoteConnection* p_connection, I* p_message) {
  (void)p_connection->sendMessageAsync(p_message, nullptr);
  p_message->release();
}

}  // namespace

void resetClipboardExchange(Viewer& p_viewer) {
  p_viewer.m_remoteClipboardItemDepth.exchange(0);
  p_viewer.m_remoteFileListPending.exchange(0);
  p_viewer.m_remoteFileListDeadline.exchange(0);
}

zor::bool_t serializeClipboardFileList(const List<ClipboardFileDescriptor>& p_files, Array<unsigned char>& p_bytes) {
  Array<unsigned char> document;
  if (!zor_serializeClipboardFileList(p_files, document)) {
    return FALSE;
  }
  p_bytes.pushBackRange(document.getData(), document.getSize());
  return TRUE;
}

void clientEventClipboardUpdate(IClipboardManager* p_manager) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || p_manager == nullptr) {
    return;
  }
  const RefPtr<IClientToServerRemoteConnection> connection = viewer->connection();
  // The connection holds its channels only while it is connected, so a connection with its
  // clipboard channel is a connected one that shares the clipboard.
  if (connection == nullptr || connection->getClipboardChannel() == nullptr ||
      viewer->m_currentGuiPage == nullptr || viewer->m_currentGuiPage != viewer->m_guiPages[3] ||
      viewer->m_remoteClipboardItemDepth.get() != 0) {
    return;
  }

  IItemBeginClipboardRemoteMessage* itemBegin =
      zor_createObjectAs<IItemBeginClipboardRemoteMessage>(ZOR_ITEM_BEGIN_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID);
  ZOR_ASSERT(itemBegin != NULL);
  sendBare(connection.get(), itemBegin);

  if (p_manager->isStringAvailableFromClipboard()) {
    sendText(connection.get(), p_manager);
  }
  if (p_manager->isImageAvailableFromClipboard()) {
    sendImage(connection.get(), p_manager);
  }
  sendCustomData(connection.get(), p_manager);
  if (p_manager->isFileListAvailableFromClipboard()) {
    sendFileList(*viewer, connection.get(), p_manager);
  }

  IItemEndClipboardRemoteMessage* itemEnd =
      zor_createObjectAs<IItemEndClipboardRemoteMessage>(ZOR_ITEM_END_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID);
  ZOR_ASSERT(itemEnd != NULL);
  sendBare(connection.get(), itemEnd);
}

zor::bool_t connectionEventGetClipboardFilePath(IClientToServerRemoteConnection*, const String& p_relativePath,
                                                String& p_localPath) {
  p_localPath = String();
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return FALSE;
  }
  String key = p_relativePath;
  key.normalizeDirectoryPath();
  {
    LockGuard<RecursiveMutex> lock(viewer->m_clipboardFilePathsMutex);
    auto found = viewer->m_clipboardFilePaths.find(key);
    if (found != viewer->m_clipboardFilePaths.end()) {
      p_localPath = found->m_second;
    }
  }
  return p_localPath.getLength() != 0 ? TRUE : FALSE;
}

}  // namespace vyx
