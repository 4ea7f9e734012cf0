// WaylandClipboardManager, the clipboard of a Wayland session through the X server the session
// provides for X11 clients: a thread of its own opens that display, keeps a hidden X11 window with
// the clipboard monitor on and pumps its events. Every operation is the hidden window's, under the
// manager's mutex, and a clipboard change comes back as the manager's ClipboardUpdate event, raised
// on the manager thread.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/managers/clipboard_manager.h"
#include "zor_system/x11/x11_hidden_window_thread.h"

namespace zor {

struct WaylandClipboardManagerLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("WaylandClipboardManager", ZOR_WAYLAND_CLIPBOARD_MANAGER_CLASS_GUID)

  WaylandClipboardManagerLevel() = default;
  WaylandClipboardManagerLevel(const WaylandClipboardManagerLevel&) = delete;
  WaylandClipboardManagerLevel& operator=(const WaylandClipboardManagerLevel&) = delete;

  void init_This();
  // Stops and joins the thread, which releases the hidden window.
  void release_This();

  // The hidden window; null while the manager thread does not run.
  IWindow* m_trackWindow = nullptr;
  // Guards m_trackWindow, every forwarded operation and the hidden window's answers.
  Mutex m_mutex;
  X11HiddenWindowThread m_thread;
};

class WaylandClipboardManager
    : public ObjectLevelT<WaylandClipboardManager, ClipboardManager, WaylandClipboardManagerLevel> {
 public:
  WaylandClipboardManager() = default;
  // The thread calls into the manager until it is joined.
  ~WaylandClipboardManager() override { getLevel().release_This(); }
  WaylandClipboardManager(const WaylandClipboardManager&) = delete;
  WaylandClipboardManager& operator=(const WaylandClipboardManager&) = delete;

  const String& getLibName() const override;
  int32_t getPriority() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::WAYLAND; }
  bool_t validate() const override { return TRUE; }
  // Starts the thread on the default X display and waits for its hidden window; FALSE when already
  // started or when the window does not come up, after which a later start may try again.
  bool_t start() override;

  bool_t clearClipboard() override;
  bool_t isStringAvailableFromClipboard() const override;
  bool_t getStringFromClipboard(String& p_text) const override;
  bool_t setStringToClipboard(const String& p_text) override;
  bool_t isImageAvailableFromClipboard() const override;
  bool_t getImageFromClipboard(IImage*& p_image) const override;
  bool_t setImageToClipboard(const IImage* p_image) override;
  bool_t isCustomDataAvailableFromClipboard(const String& p_format) const override;
  bool_t getAvailableCustomFormatsFromClipboard(List<String>& p_formats) const override;
  bool_t getCustomDataFromClipboard(const String& p_format, Array<unsigned char>& p_data) const override;
  bool_t setCustomDataToClipboard(const String& p_format, const Array<unsigned char>& p_data) override;
  bool_t isFileListAvailableFromClipboard() const override;
  bool_t getFileListFromClipboard(List<ClipboardFileDescriptor>& p_files) const override;
  // Handed to the hidden window at once, whether or not the entries carry local paths.
  bool_t setFileListToClipboard(const List<ClipboardFileDescriptor>& p_files) override;
  bool_t getCustomObjectFromClipboard(const String& p_format, IObject*& p_object) const override;
  bool_t setCustomObjectToClipboard(const String& p_format, IObject* p_object) override;

  static void setUpTrackWindow(IWindow* p_window, void* p_manager);
  static void eventClipboardUpdate(IWindow* p_window);
};

}  // namespace zor
