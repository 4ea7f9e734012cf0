// SystemDisplay, what the X11 and Wayland displays share: the mutex of the back end's display
// state and the lookup of the monitor under a point. Alone it connects to nothing: every other
// operation answers false, 0 or null, and its type is NONE. WSystemDisplay creates it as the inner
// object of a display of another module.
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
#include "zor_common/zor_threading/mutex.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

struct SystemDisplayLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("SystemDisplay", ZOR_SYSTEM_DISPLAY_CLASS_GUID)

  SystemDisplayLevel() = default;
  SystemDisplayLevel(const SystemDisplayLevel&) = delete;
  SystemDisplayLevel& operator=(const SystemDisplayLevel&) = delete;

  // The back end's display state.
  Mutex m_mutex;
};

template <typename Owner>
class SystemDisplayReservedT final : public SystemDisplayReserved {
 public:
  explicit SystemDisplayReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~SystemDisplayReservedT() override {}
  SystemDisplayReservedT(const SystemDisplayReservedT&) = delete;
  SystemDisplayReservedT& operator=(const SystemDisplayReservedT&) = delete;

  Mutex& getMutex() override { return m_object->getOwnLevel().m_mutex; }
  void init_This() override {}
  void release_This() override {}
  void destroy() override { delete this; }

 private:
  Owner* m_object;
};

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
  // The first active monitor, in map order, whose rectangle (its size divided by the monitor's
  // layout factor) holds the point; p_primary tells whether it is the primary one.
  bool_t getMonitorDisplayFromPoint(const Vector2<int>& p_point, MonitorDisplay& p_monitor,
                                    bool_t& p_primary) const override;
  uintptr_t getOSDisplay() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::NONE; }
  SystemDisplayReserved* getSystemDisplayReserved() const override { return getLevelReserved(); }

 protected:
  Mutex& getDisplayMutex() const { return const_cast<SystemDisplayLevel&>(getLevel()).m_mutex; }
};

}  // namespace zor
