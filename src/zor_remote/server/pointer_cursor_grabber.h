// PointerCursorGrabber follows the server's pointer for the display handler: its thread polls the
// system display about 60 times a second and reports only what changed, a new cursor shape and a
// new position, so an idle pointer costs one query of each per poll and no traffic.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/math/vector2.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

// True when p_next shows the same pointer as p_last: the same kind and hot spot, and the images
// that kind is drawn from are equal (an invisible cursor has none, so it is unchanged by kind and
// hot spot alone).
bool_t zor_isSamePointerCursor(const IPointerCursorData* p_last, const IPointerCursorData* p_next);

struct PointerCursorGrabberLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IPointerCursorGrabber)

  PointerCursorGrabberLevel() = default;
  PointerCursorGrabberLevel(const PointerCursorGrabberLevel&) = delete;
  PointerCursorGrabberLevel& operator=(const PointerCursorGrabberLevel&) = delete;

  void init_This();
  void release_This();

  // Stopped by the level's release before the members its function uses go.
  OwnedThread m_thread;
  Atomic<uint32_t> m_stop;
  // Not referenced: the display handler owns the grabber.
  IDisplayHandler* m_displayHandler = nullptr;
  // Kept for the display handler; the thread reads none of it.
  DisplayServerRemoteSettings m_displaySettings;
  // One reference; the last cursor reported.
  IPointerCursorData* m_lastPointerCursorData = nullptr;
  mutable Mutex m_pointerCursorMutex;
  // noPosition() when none was reported since the start or the last reset.
  Vector2<double> m_lastPointerPosition;
  Mutex m_pointerPositionMutex;

  // A value no real position has.
  static Vector2<double> noPosition() { return Vector2<double>(-2147483648.0, -2147483648.0); }

  bool_t startThread();
  // Stops and joins the polling thread if there is one; true when there was one.
  bool_t stopThread();
  void releaseLastCursor();

  static uint32_t threadFunc(void* p_level);
  void poll(ISystemDisplay* p_systemDisplay);
};

class PointerCursorGrabber
    : public WrapperLevelT<PointerCursorGrabber, WObjectT<IPointerCursorGrabber, IObject>, PointerCursorGrabberLevel> {
 public:
  bool_t start() override { return getLevel().startThread(); }
  // Restarts a running grabber; without a thread only the last cursor is dropped.
  void signalDesktopSwitch() override;
  IDisplayHandler* getDisplayHandler() const override { return getLevel().m_displayHandler; }
  void setDisplayHandler(IDisplayHandler* p_handler) override { getLevel().m_displayHandler = p_handler; }
  IPointerCursorData* getLastPointerCursorData() const override;
  void resetLastPointerPosition() override;
  const DisplayServerRemoteSettings& getDisplaySettings() const override { return getLevel().m_displaySettings; }
  void setDisplaySettings(const DisplayServerRemoteSettings& p_settings) override {
    getLevel().m_displaySettings = p_settings;
  }
  PointerCursorGrabberReserved* getPointerCursorGrabberReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
