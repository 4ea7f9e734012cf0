// ScriptedLayoutManager, a layout manager for the road's server child that stands in for the X
// server's own: it reports a layout written here instead of the one XRandR has, applies the changes a
// viewer asks for to that layout as a display server that accepted them would, and tells the display
// handler of each change from a thread of its own. A viewer so sees a machine of two displays, three
// monitor devices and two adapters on one Xvfb screen.
//
// Its first display is the X server's primary monitor under its own name and rectangle, so that the
// Xlib capture of that monitor keeps working; the second display exists only in the script, and a
// capture of it finds nothing to grab. It answers the X11 display type with a priority above the X11
// manager's, so a display handler chooses it once it is registered, which only a test's server does
// (through the loopback server's registration hook).
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/managers/display_layout_manager.h"

namespace zor_road {

// The test's own class: it is in no module's table.
inline constexpr zor::GUID_t kScriptedLayoutManagerGUID = {
    {0x6a, 0x41, 0x0c, 0x5e, 0x93, 0x27, 0x4d, 0x18, 0xb2, 0x5f, 0x3e, 0x71, 0xc4, 0x08, 0x9d, 0x26}};

// The script, as a viewer's display menu shows it.
namespace scripted {
// The second display, to the right of the first at the top.
inline constexpr const char* kSecondDisplay = "ROAD1";
inline constexpr int32_t kSecondWidth = 1024;
inline constexpr int32_t kSecondHeight = 768;
// Devices: the first display's (physical, no name), the second display's (physical, named) and a
// virtual one (no name) that makes up no display.
inline constexpr const char* kFirstDevice = "screen-0x0";
inline constexpr const char* kSecondDevice = "road-0x1";
inline constexpr const char* kSecondDeviceName = "Road Monitor";
inline constexpr const char* kVirtualDevice = "virtual-0x2";
// The first display's adapter, and the second display's, which also drives the virtual device.
inline constexpr uint64_t kFirstAdapter = 0x1a2b;
inline constexpr uint64_t kSecondAdapter = 0x3c4d;
}  // namespace scripted

// The script beside a primary monitor p_primary of the X server: p_primary first, as the primary
// display, then the second display at its right.
zor::DisplayLayout scriptedLayout(const zor::MonitorDisplay& p_primary);

// Registers ScriptedLayoutManager with the application data of this process; for the loopback server's
// registration hook.
void registerScriptedLayoutManager();

struct ScriptedLayoutManagerLevel : zor::StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("ScriptedLayoutManager", kScriptedLayoutManagerGUID)

  ScriptedLayoutManagerLevel() = default;
  ScriptedLayoutManagerLevel(const ScriptedLayoutManagerLevel&) = delete;
  ScriptedLayoutManagerLevel& operator=(const ScriptedLayoutManagerLevel&) = delete;

  void init_This() {}
  // Stops and joins the notifier.
  void release_This() { m_notifier.stop(); }

  // Serialises the changes: each one reads the stored layout and stores the next.
  zor::Mutex m_changeMutex;
  // Signalled by a change the notifier has yet to tell of (several before it wakes are told once) and
  // by a stop.
  zor::Event m_changed;
  // Declared last: stopped before the members its function uses go.
  zor::OwnedThread m_notifier;
};

class ScriptedLayoutManager
    : public zor::ObjectLevelT<ScriptedLayoutManager, zor::DisplayLayoutManager, ScriptedLayoutManagerLevel> {
 public:
  ScriptedLayoutManager() = default;
  // The notifier calls into the manager until it is joined.
  ~ScriptedLayoutManager() override { getLevel().release_This(); }
  ScriptedLayoutManager(const ScriptedLayoutManager&) = delete;
  ScriptedLayoutManager& operator=(const ScriptedLayoutManager&) = delete;

  const zor::String& getLibName() const override;
  int32_t getPriority() const override { return 1; }
  zor::SystemDisplayTypeEnum getSystemDisplayType() const override { return zor::SystemDisplayTypeEnum::X11; }
  zor::bool_t validate() const override { return TRUE; }
  // Stores the script beside the display's primary monitor and starts the notifier; false without a
  // display, a primary monitor or a thread, or when already started.
  zor::bool_t start() override;
  // Every display the request names must be in the layout, and each active one must keep a size that
  // one of its modes has; a request that fails either leaves the layout alone (error 1 for a size, 3
  // for an unknown display). Otherwise the displays take the request's rectangle, refresh rate,
  // activity and devices, the primary display the request's, and the change is told.
  zor::bool_t changeDisplayLayout(const zor::DisplayLayout& p_layout,
                                  zor::ChangeDisplayLayoutErrorTypeEnum* p_error) override;

 private:
  static uint32_t notify(void* p_manager);
  static void wake(void* p_manager);
};

}  // namespace zor_road
