// SystemDisplay, the display that connects to nothing: every operation answers false, 0 or null,
// and its type is NONE. The X11 and Wayland displays extend it; WSystemDisplay creates it as the
// inner object of a display of another module.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/i_display_layout_manager.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

struct SystemDisplayLevel {
  ZOR_CLASS_IDENTITY("SystemDisplay", ZOR_SYSTEM_DISPLAY_CLASS_GUID)

  void init_This() {}
  void release_This() {}
  void copy_This(const SystemDisplayLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

template <typename Owner>
using SystemDisplayReservedT = SystemLevelReservedT<Owner, SystemDisplayReserved>;

class SystemDisplay
    : public ObjectLevelT<SystemDisplay, ObjectT<ISystemDisplay>, SystemDisplayLevel, SystemDisplayReservedT> {

 public:
  IWindow* createWindow() const override { return nullptr; }
  IClipboardManager* createClipboardManager() const override { return nullptr; }
  IDisplayLayoutManager* createDisplayLayoutManager() const override { return nullptr; }
  IScreenCapture* createScreenCapture() const override { return nullptr; }
  bool_t start(const String&, bool_t) override { return FALSE; }
  bool_t handleEvents() override { return FALSE; }
  bool_t trackWindow(IWindow*) override { return FALSE; }
  bool_t untrackWindow(IWindow*) override { return FALSE; }
  bool_t isKeyDown(SystemKeyEnum) override { return FALSE; }
  bool_t isKeyDownAsync(SystemKeyEnum) override { return FALSE; }
  bool_t setSystemPointerCursor(SystemPointerCursorEnum) override { return FALSE; }
  bool_t showPointerCursor(bool_t) override { return FALSE; }
  IPointerCursorData* capturePointerCursor() override { return nullptr; }
  bool_t getPointerPosition(Vector2<double>&) override { return FALSE; }
  bool_t setPointerPosition(const Vector2<double>&) override { return FALSE; }
  bool_t simulateMouseButtons(InputPressStateEnum, InputPressStateEnum, InputPressStateEnum) override { return FALSE; }
  bool_t simulateMouseMovement(const Vector2<double>&, bool_t) override { return FALSE; }
  bool_t simulateMouseWheel(int32_t) override { return FALSE; }
  bool_t simulateKeyState(const String&, bool_t, KeyboardSectionEnum, bool_t) override { return FALSE; }
  bool_t getActiveMonitorDisplays(HashMap<String, MonitorDisplay>&, String&) const override { return FALSE; }
  bool_t getMonitorDisplayFromPoint(const Vector2<int>&, MonitorDisplay&, bool_t&) const override { return FALSE; }
  uintptr_t getOSDisplay() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::NONE; }
  SystemDisplayReserved* getSystemDisplayReserved() const override { return getLevelReserved(); }

};

}  // namespace zor
