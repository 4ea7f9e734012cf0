// Remote to local: the server's item handed from the connection thread to main-thread tasks that
// write the local clipboard.
#include "apps/vyxviewer/clipboard/clipboard_exchange.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/system/i_clipboard_manager.h"

namespace vyx {

using namespace zor;

UpdateClipboardImageAsyncData::UpdateClipboardImageAsyncData(IImage* p_image) : m_image(p_image) {
  m_image->addRef();
}
UpdateClipboardImageAsyncData::~UpdateClipboardImageAsyncData() {
  ZOR_ASSERT(m_image != NULL);
  m_image->release();
}

UpdateClipboardCustomDataAsyncData::UpdateClipboardCustomDataAsyncData(const String& p_format,
                                                                       Array<unsigned char>* p_data)
    : m_format(p_format), m_data(p_data) {
  m_data->addRef();
}
UpdateClipboardCustomDataAsyncData::~UpdateClipboardCustomDataAsyncData() {
  ZOR_ASSERT(m_data != NULL);
  m_data->release();
}

UpdateClipboardFileListAsyncData::UpdateClipboardFileListAsyncData(List<ClipboardFileDescriptor>* p_files,
                                                                   uint64_t p_deadline)
    : m_files(p_files), m_deadline(p_deadline) {
  m_files->addRef();
}
UpdateClipboardFileListAsyncData::~UpdateClipboardFileListAsyncData() {
  ZOR_ASSERT(m_files != NULL);
  m_files->release();
}

namespace {

// The viewer's queue, which the main thread drains; null without a viewer.
TaskQueue* viewerQueue() {
  Viewer* viewer = Viewer::current();
  return viewer != nullptr ? &viewer->m_taskQueue : nullptr;
}

template <typename D>
void queue(AsyncTask::AsyncCallback p_task, D* p_data) {
  TaskQueue* taskQueue = viewerQueue();
  if (taskQueue != nullptr) {
    taskQueue->pushBackNewTask(p_task, p_data, FALSE, 0);
  }
  if (p_data != nullptr) {
    p_data->release();
  }
}

// Never below 0: an end without its begin (the begin dropped without a clipboard manager, or
// cut off by a reset on the connection thread meanwhile) changes nothing.
void decrementItemDepth(Atomic<uint32_t>& p_depth) {
  volatile uint32_t* cell = p_depth.getPointer();
  uint32_t seen = __atomic_load_n(cell, __ATOMIC_SEQ_CST);
  while (seen != 0 &&
         !__atomic_compare_exchange_n(cell, &seen, seen - 1, FALSE, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST)) {
  }
}

IClipboardManager* viewerClipboard() {
  Viewer* viewer = Viewer::current();
  return viewer != nullptr ? viewer->m_clipboardManager : nullptr;
}

}  // namespace

zor::bool_t connectionEventBeginClipboardItem(IClientToServerRemoteConnection*) {
  queue<AsyncData>(&asyncBeginClipboardItem, nullptr);
  return TRUE;
}

zor::bool_t connectionEventReceiveClipboardString(IClientToServerRemoteConnection*, const String& p_text) {
  UpdateClipboardStringAsyncData* data = new UpdateClipboardStringAsyncData();
  data->m_string = p_text;
  queue(&asyncUpdateClipboardString, data);
  return TRUE;
}

zor::bool_t connectionEventReceiveClipboardImage(IClientToServerRemoteConnection*, IImage* p_image) {
  if (p_image != nullptr) {
    queue(&asyncUpdateClipboardImage, new UpdateClipboardImageAsyncData(p_image));
  }
  return TRUE;
}

zor::bool_t connectionEventReceiveClipboardCustomData(IClientToServerRemoteConnection*, const String& p_format,
                                                      Array<unsigned char>* p_data) {
  if (p_data != nullptr) {
    queue(&asyncUpdateClipboardCustomData, new UpdateClipboardCustomDataAsyncData(p_format, p_data));
  }
  return TRUE;
}

zor::bool_t connectionEventReceiveClipboardFileList(IClientToServerRemoteConnection*,
                                                    List<ClipboardFileDescriptor>* p_files) {
  if (p_files == nullptr) {
    return TRUE;
  }
  const uint64_t deadline = static_cast<uint64_t>(zor_getCurrentTime()) + kRemoteFileListWaitNs;
  if (Viewer* viewer = Viewer::current()) {
    viewer->m_remoteFileListPending.exchange(1);
    viewer->m_remoteFileListDeadline.exchange(deadline);
  }
  queue(&asyncUpdateClipboardFileList, new UpdateClipboardFileListAsyncData(p_files, deadline));
  return TRUE;
}

zor::bool_t connectionEventEndClipboardItem(IClientToServerRemoteConnection*) {
  queue<AsyncData>(&asyncEndClipboardItem, nullptr);
  return TRUE;
}

void installClipboardCallbacks(IClientToServerRemoteConnection* p_connection) {
  p_connection->setEventBeginClipboardItem(&connectionEventBeginClipboardItem);
  p_connection->setEventReceiveClipboardString(&connectionEventReceiveClipboardString);
  p_connection->setEventReceiveClipboardImage(&connectionEventReceiveClipboardImage);
  p_connection->setEventReceiveClipboardCustomData(&connectionEventReceiveClipboardCustomData);
  p_connection->setEventReceiveClipboardFileList(&connectionEventReceiveClipboardFileList);
  p_connection->setEventGetClipboardFilePath(&connectionEventGetClipboardFilePath);
  p_connection->setEventEndClipboardItem(&connectionEventEndClipboardItem);
}

void asyncBeginClipboardItem(AsyncData*, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || viewer->m_clipboardManager == nullptr) {
    return;
  }
  viewer->m_remoteFileListPending.exchange(0);
  viewer->m_remoteFileListDeadline.exchange(0);
  viewer->m_remoteClipboardItemDepth.increment();
  (void)viewer->m_clipboardManager->clearClipboard();
}

void asyncUpdateClipboardString(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  ZOR_ASSERT(p_asyncData != NULL);
  if (IClipboardManager* manager = viewerClipboard()) {
    (void)manager->setStringToClipboard(static_cast<UpdateClipboardStringAsyncData*>(p_asyncData)->m_string);
  }
}

void asyncUpdateClipboardImage(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  ZOR_ASSERT(p_asyncData != NULL);
  if (IClipboardManager* manager = viewerClipboard()) {
    (void)manager->setImageToClipboard(static_cast<UpdateClipboardImageAsyncData*>(p_asyncData)->m_image);
  }
}

void asyncUpdateClipboardCustomData(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  ZOR_ASSERT(p_asyncData != NULL);
  if (IClipboardManager* manager = viewerClipboard()) {
    const UpdateClipboardCustomDataAsyncData* data = static_cast<UpdateClipboardCustomDataAsyncData*>(p_asyncData);
    (void)manager->setCustomDataToClipboard(data->m_format, *data->m_data);
  }
}

// The list's item waits for the list from here on, until the list's own deadline: the begin task,
// which runs after the list arrived on the connection thread, cleared what the callback set.
// A list that no clipboard took is waited for by nobody.
void asyncUpdateClipboardFileList(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  ZOR_ASSERT(p_asyncData != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  const UpdateClipboardFileListAsyncData* data = static_cast<UpdateClipboardFileListAsyncData*>(p_asyncData);
  if (viewer->m_clipboardManager != nullptr && viewer->m_clipboardManager->setFileListToClipboard(*data->m_files)) {
    viewer->m_remoteFileListPending.exchange(1);
    viewer->m_remoteFileListDeadline.exchange(data->m_deadline);
  } else {
    viewer->m_remoteFileListPending.exchange(0);
    viewer->m_remoteFileListDeadline.exchange(0);
  }
}

void asyncEndClipboardItem(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  if (viewer->m_remoteFileListPending.get() != 0) {
    IClipboardManager* manager = viewer->m_clipboardManager;
    const bool_t offered = manager != nullptr && manager->isFileListAvailableFromClipboard() ? TRUE : FALSE;
    if (!offered &&
        static_cast<uint64_t>(zor_getCurrentTime()) < viewer->m_remoteFileListDeadline.get()) {
      p_taskQueue->pushBackNewTask(&asyncEndClipboardItem, p_asyncData, FALSE, kRemoteFileListPollMicroseconds);
      return;
    }
    viewer->m_remoteFileListPending.exchange(0);
    viewer->m_remoteFileListDeadline.exchange(0);
  }
  decrementItemDepth(viewer->m_remoteClipboardItemDepth);
}

}  // namespace vyx
