// One connection to a display server, X11 or Wayland: it creates the windows, the clipboard and
// layout managers and the screen captures bound to it, dispatches the events of the windows it
// tracks on the calling thread, answers key and pointer queries, injects input on the server side
// and lists the active monitors. zor_system_startSystemDisplay gives the caller one.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/system/system_enums.h"
#include "zor_common/system/system_key_enum.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"

namespace zor {

class IClipboardManager;
class IDisplayLayoutManager;
class IPointerCursorData;
class IScreenCapture;
class IWindow;

// Frozen order. The mutex guards the back end's display state.
class SystemDisplayReserved {
 public:
  virtual ~SystemDisplayReserved() = 0;

  virtual Mutex& getMutex() = 0;
  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void destroy() = 0;
};

inline SystemDisplayReserved::~SystemDisplayReserved() {}

#define ZOR_SYSTEM_DISPLAY_OPERATIONS(X)                                                                               \
  /* New objects bound to this display, owned by the caller; null on failure. */                                       \
  X(PLAIN, IWindow*, createWindow, (), (), const)                                                                      \
  X(PLAIN, IClipboardManager*, createClipboardManager, (), (), const)                                                  \
  X(PLAIN, IDisplayLayoutManager*, createDisplayLayoutManager, (), (), const)                                          \
  X(PLAIN, IScreenCapture*, createScreenCapture, (), (), const)                                                        \
  /* An empty name is the default display; p_private asks for the display of a virtual session. */                     \
  X(CHECKED, bool_t, start, (const String& p_name, bool_t p_private), (p_name, p_private), )                           \
  /* Dispatches the pending events of the tracked windows started on the calling thread. */                            \
  X(CHECKED, bool_t, handleEvents, (), (), )                                                                           \
  X(CHECKED, bool_t, trackWindow, (IWindow * p_window), (p_window), )                                                  \
  X(CHECKED, bool_t, untrackWindow, (IWindow * p_window), (p_window), )                                                \
  /* The key or mouse button (1 is the left button) is down now. */                                                    \
  X(PLAIN, bool_t, isKeyDown, (SystemKeyEnum p_key), (p_key), )                                                        \
  X(PLAIN, bool_t, isKeyDownAsync, (SystemKeyEnum p_key), (p_key), )                                                   \
  X(CHECKED, bool_t, setSystemPointerCursor, (SystemPointerCursorEnum p_cursor), (p_cursor), )                         \
  X(CHECKED, bool_t, showPointerCursor, (bool_t p_show), (p_show), )                                                   \
  X(PLAIN, IPointerCursorData*, capturePointerCursor, (), (), )                                                        \
  X(CHECKED, bool_t, getPointerPosition, (Vector2<double> & p_position), (p_position), )                               \
  X(CHECKED, bool_t, setPointerPosition, (const Vector2<double>& p_position), (p_position), )                          \
  /* Left, middle and right, in that order. */                                                                         \
  X(CHECKED, bool_t, simulateMouseButtons,                                                                             \
    (InputPressStateEnum p_left, InputPressStateEnum p_middle, InputPressStateEnum p_right),                           \
    (p_left, p_middle, p_right), )                                                                                     \
  /* p_absolute: moves to the position; otherwise by it. */                                                            \
  X(CHECKED, bool_t, simulateMouseMovement, (const Vector2<double>& p_position, bool_t p_absolute),                    \
    (p_position, p_absolute), )                                                                                        \
  X(CHECKED, bool_t, simulateMouseWheel, (int32_t p_steps), (p_steps), )                                               \
  /* p_special: p_key is a key name; otherwise the character to type. */                                               \
  X(CHECKED, bool_t, simulateKeyState,                                                                                 \
    (const String& p_key, bool_t p_pressed, KeyboardSectionEnum p_section, bool_t p_special),                          \
    (p_key, p_pressed, p_section, p_special), )                                                                        \
  X(CHECKED, bool_t, getActiveMonitorDisplays,                                                                         \
    (HashMap<String, MonitorDisplay> & p_monitors, String & p_primary), (p_monitors, p_primary), const)                \
  X(CHECKED, bool_t, getMonitorDisplayFromPoint,                                                                       \
    (const Vector2<int>& p_point, MonitorDisplay& p_monitor, bool_t& p_primary), (p_point, p_monitor, p_primary),      \
    const)                                                                                                             \
  /* The native handle, 0 when none. */                                                                                \
  X(PLAIN, uintptr_t, getOSDisplay, (), (), const)                                                                     \
  X(PLAIN, SystemDisplayTypeEnum, getSystemDisplayType, (), (), const)                                                 \
  X(PLAIN, SystemDisplayReserved*, getSystemDisplayReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ISystemDisplay, IObject, ZOR_SYSTEM_DISPLAY_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(ISystemDisplay, "SystemDisplay", System, SYSTEM_DISPLAY)
