// The X11 classes under their names. The display opens its Xlib connection, so the display start
// and its fall-back work against a real server; the window, the clipboard and layout managers and
// the capture answer as their base classes do, until the X11 back end replaces them. All report
// the X11 type and the system classes' priority, 0.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/screen_capture.h"
#include "zor_system/capture/stand_in_level.h"
#include "zor_system/display/system_display.h"
#include "zor_system/display/window.h"
#include "zor_system/managers/clipboard_manager.h"
#include "zor_system/managers/display_layout_manager.h"

namespace zor {

struct X11SystemDisplayLevel {
  ZOR_CLASS_IDENTITY("X11SystemDisplay", ZOR_X11_SYSTEM_DISPLAY_CLASS_GUID)

  void init_This() { m_display = nullptr; }
  // Closes the connection.
  void release_This();
  void copy_This(const X11SystemDisplayLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }

  Display* m_display = nullptr;
};

class X11SystemDisplay : public ObjectLevelT<X11SystemDisplay, SystemDisplay, X11SystemDisplayLevel> {
 public:
  // Opens the named X display, or DISPLAY's for an empty name. The private flag asks nothing of
  // X11. A display already open is refused.
  bool_t start(const String& p_name, bool_t p_private) override;
  uintptr_t getOSDisplay() const override { return reinterpret_cast<uintptr_t>(getLevel().m_display); }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
};

ZOR_STAND_IN_LEVEL(X11WindowLevel, "X11Window", ZOR_X11_WINDOW_CLASS_GUID)
class X11Window : public ObjectLevelT<X11Window, Window, X11WindowLevel> {
 public:
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
};

ZOR_STAND_IN_LEVEL(XlibClipboardManagerLevel, "XlibClipboardManager", ZOR_XLIB_CLIPBOARD_MANAGER_CLASS_GUID)
class XlibClipboardManager : public ObjectLevelT<XlibClipboardManager, ClipboardManager, XlibClipboardManagerLevel> {
 public:
  int32_t getPriority() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
};

ZOR_STAND_IN_LEVEL(XlibDisplayLayoutManagerLevel, "XlibDisplayLayoutManager",
                   ZOR_XLIB_DISPLAY_LAYOUT_MANAGER_CLASS_GUID)
class XlibDisplayLayoutManager
    : public ObjectLevelT<XlibDisplayLayoutManager, DisplayLayoutManager, XlibDisplayLayoutManagerLevel> {
 public:
  int32_t getPriority() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
};

}  // namespace zor
