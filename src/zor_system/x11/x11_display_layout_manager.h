// XlibDisplayLayoutManager, the monitor layout of an X server through XRandR: it reads the
// connected outputs as monitor devices and the CRTCs, in the one CRTC numbering, as displays with
// their modes and refresh rates, applies a requested layout by setting listed modes on existing
// CRTCs, and watches for changes on a thread of its own, which owns a hidden window on a private
// connection. A change seen there marks the cached layout as outdated and raises the
// layout-after-change event 150 ms later; the next read asks the server again.
//
// Reads and changes run on the caller's thread over the system display's connection, under the
// manager's lock; the watcher's connection serves only its window.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/managers/display_layout_manager.h"
#include "zor_system/x11/x11_tracked_window.h"
#include "zor_system/x11/x11_randr_calls.h"

namespace zor {

struct XlibDisplayLayoutManagerLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("XlibDisplayLayoutManager", ZOR_XLIB_DISPLAY_LAYOUT_MANAGER_CLASS_GUID)

  XlibDisplayLayoutManagerLevel() = default;
  XlibDisplayLayoutManagerLevel(const XlibDisplayLayoutManagerLevel&) = delete;
  XlibDisplayLayoutManagerLevel& operator=(const XlibDisplayLayoutManagerLevel&) = delete;

  // No watcher, no window, the server's XRandR calls.
  void init_This();
  // Stops and joins the watcher, then releases a window it left.
  void release_This();

  // The watcher's hidden window (null while no watcher runs); its mutex guards the window and
  // every XRandR read or change.
  X11TrackedWindow m_track;
  const X11RandrCalls* m_randr = nullptr;
};

class XlibDisplayLayoutManager
    : public ObjectLevelT<XlibDisplayLayoutManager, DisplayLayoutManager, XlibDisplayLayoutManagerLevel> {
 public:
  XlibDisplayLayoutManager() = default;
  // The watcher calls into the manager until it is joined: it is stopped before any part of the
  // object goes away.
  ~XlibDisplayLayoutManager() override { getLevel().release_This(); }
  XlibDisplayLayoutManager(const XlibDisplayLayoutManager&) = delete;
  XlibDisplayLayoutManager& operator=(const XlibDisplayLayoutManager&) = delete;

  const String& getLibName() const override;
  int32_t getPriority() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
  bool_t validate() const override { return TRUE; }
  // Launches the watcher and waits, at most 10 s, for its window; false when it cannot open the
  // default display or is already started.
  bool_t start() override;
  // The cached layout, read again from the server when it is outdated.
  bool_t getDisplayLayout(DisplayLayout& p_layout) const override;
  // Sets, on each requested display's CRTC, the mode of the requested size that one of its
  // devices' outputs lists. A request naming a CRTC that does not exist or a size no output lists
  // is refused before anything changes. Errors: 1 no usable mode or output, 3 anything else.
  bool_t changeDisplayLayout(const DisplayLayout& p_layout, ChangeDisplayLayoutErrorTypeEnum* p_error) override;

  // The XRandR calls used from now on; the server's by default. Tests give scripted ones.
  void setRandrCalls(const X11RandrCalls* p_calls) { getLevel().m_randr = p_calls; }

  // The watcher's window: the layout change event.
  static void setUpTrackWindow(IWindow* p_window, void* p_manager);
  static void eventDisplayLayoutChange(IWindow* p_window);
};

}  // namespace zor
