// WaylandClipboardManager, the clipboard of a Wayland session through the X server the session
// provides for X11 clients: a thread of its own opens that display (an X11 one whatever the
// default is, since a window on the compositor would be a toplevel of its own on the screen and
// has no clipboard), keeps a hidden X11 window with the clipboard monitor on and pumps its events. Every operation is the hidden window's, under the
// manager's mutex, and a clipboard change comes back as the manager's ClipboardUpdate event, raised
// on the manager thread.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/x11/x11_forwarding_clipboard_manager.h"

namespace zor {

struct WaylandClipboardManagerLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("WaylandClipboardManager", ZOR_WAYLAND_CLIPBOARD_MANAGER_CLASS_GUID)

  WaylandClipboardManagerLevel() = default;
  WaylandClipboardManagerLevel(const WaylandClipboardManagerLevel&) = delete;
  WaylandClipboardManagerLevel& operator=(const WaylandClipboardManagerLevel&) = delete;

  void init_This();
  // Stops and joins the thread, which releases the hidden window.
  void release_This();

  X11TrackedWindow m_track;
};

class WaylandClipboardManager
    : public X11ForwardingClipboardManagerT<WaylandClipboardManager, WaylandClipboardManagerLevel> {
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

  static const String& eventDataName();
  // The session's X server for X11 clients; null, with the reason logged, without one.
  static ISystemDisplay* openDisplay();
  static void eventClipboardUpdate(IWindow* p_window);
};

}  // namespace zor
