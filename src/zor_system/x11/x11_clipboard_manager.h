// XlibClipboardManager, the X11 clipboard without a visible window: a thread of its own opens a
// second connection to the default display, keeps a hidden window with the clipboard monitor on,
// and pumps that connection's events, so the window answers other clients and reports changes of
// the desktop clipboard as the manager's ClipboardUpdate. Every operation is the hidden window's,
// under the manager's mutex; the window answers requests under the same mutex, so a request never
// sees payloads half changed (lock order: the manager's mutex, then the display's).
//
// A file list that names files only the peer has is fetched into the local cache first, on a
// publishing thread that runs one batch at a time: a newer list supersedes the running batch
// before its next file, and the latest list is the one published. An update the publication
// itself causes within 2 s is swallowed; a copy by another owner never is.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/x11/x11_forwarding_clipboard_manager.h"

namespace zor {

struct XlibClipboardManagerLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("XlibClipboardManager", ZOR_XLIB_CLIPBOARD_MANAGER_CLASS_GUID)

  XlibClipboardManagerLevel() = default;
  XlibClipboardManagerLevel(const XlibClipboardManagerLevel&) = delete;
  XlibClipboardManagerLevel& operator=(const XlibClipboardManagerLevel&) = delete;

  void init_This();
  // Stops and joins both threads, then releases a window left behind.
  void release_This();

  // The hidden window and the manager thread, which keeps it.
  X11TrackedWindow m_track;
  Atomic<uint32_t> m_publishGeneration;
  Atomic<uint32_t> m_suppressUpdateCount;
  Atomic<uint64_t> m_suppressUpdateDeadline;

  // The one list waiting for the publishing thread, under m_publishMutex: a newer request
  // replaces an older one that has not started.
  Mutex m_publishMutex;
  Event m_publishWake;
  bool_t m_publishPending = FALSE;
  List<ClipboardFileDescriptor> m_pendingList;
  IObject* m_pendingConnection = nullptr;
  uint32_t m_pendingGeneration = 0;
  // Started with the first list to fetch, under m_publishMutex; its stop supersedes the batch.
  OwnedThread m_publishThread;
};

class XlibClipboardManager
    : public X11ForwardingClipboardManagerT<XlibClipboardManager, XlibClipboardManagerLevel> {
 public:
  XlibClipboardManager() = default;
  // The threads call into the manager until they are joined.
  ~XlibClipboardManager() override { getLevel().release_This(); }
  XlibClipboardManager(const XlibClipboardManager&) = delete;
  XlibClipboardManager& operator=(const XlibClipboardManager&) = delete;

  const String& getLibName() const override;
  int32_t getPriority() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
  bool_t validate() const override { return TRUE; }
  // Restarts the manager thread.
  void signalDesktopSwitch() override;

  // A list of local files is published at once; one naming files only the peer has (an entry
  // without a local path) is fetched through the connection held as user data first, and true
  // means the publication was queued.
  bool_t setFileListToClipboard(const List<ClipboardFileDescriptor>& p_files) override;

  static const String& eventDataName();
  // The default display, the session's own.
  static ISystemDisplay* openDisplay() { return X11HiddenWindowThread::openDefaultDisplay(); }
  static uint32_t publishThreadFunc(void* p_manager);
  static void wakePublishThread(void* p_manager);
  static void eventClipboardUpdate(IWindow* p_window);
};

}  // namespace zor
