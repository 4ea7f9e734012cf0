// ScreenGrabber captures one monitor for the display handler: its thread chooses the best allowed
// screen capture for the monitor, initialises it and hands each new screen to the handler, then
// waits until the handler asks for the next one, so the encoding side sets the pace and nothing is
// captured that nobody takes. With a rate set, captures fall on a fixed grid of deadlines: a slow
// capture skips whole periods rather than piling up delay.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

// The capture grid of a paced grabber, in microseconds of the monotonic clock.
struct ScreenCapturePacing {
  // 1000000 / rate (integer division); 0 for an unpaced grabber.
  static uint64_t periodOf(uint16_t p_rate) { return p_rate == 0 ? 0 : 1000000u / p_rate; }
  // The first grid point after p_now, for a deadline at or before p_now: whole periods are
  // skipped, so the grid stays where the first capture put it.
  static int64_t nextDeadline(int64_t p_deadline, int64_t p_now, uint64_t p_period) {
    const int64_t period = static_cast<int64_t>(p_period);
    return p_deadline + ((p_now - p_deadline) / period + 1) * period;
  }
};

struct ScreenGrabberLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IScreenGrabber)

  ScreenGrabberLevel() = default;
  ScreenGrabberLevel(const ScreenGrabberLevel&) = delete;
  ScreenGrabberLevel& operator=(const ScreenGrabberLevel&) = delete;

  void init_This();
  void release_This();

  // The capture thread while one was started and not yet joined.
  // Stopped by the level's release before the members its function uses go.
  OwnedThread m_thread;
  Atomic<uint32_t> m_stop;
  Atomic<uint32_t> m_resendLastScreen;
  String m_monitorName;
  // One reference; written by the capture thread only, under m_screenCaptureMutex, and released
  // by a reset or the release once that thread is joined.
  IScreenCapture* m_screenCapture = nullptr;
  mutable Mutex m_screenCaptureMutex;
  // Not referenced: the display handler owns the grabber.
  IDisplayHandler* m_displayHandler = nullptr;
  // The display handler hands new settings to a running grabber: the capture thread reads the
  // fields it uses under m_displaySettingsMutex.
  DisplayServerRemoteSettings m_displaySettings;
  mutable Mutex m_displaySettingsMutex;
  // One reference; the newest screen handed to the display handler.
  IScreenData* m_lastScreenData = nullptr;
  mutable Mutex m_lastScreenDataMutex;
  // A request for the next screen; one given while nobody waits stays pending.
  Event m_screenCaptureEvent;

  // Starts the capture thread; false with a warning when one exists.
  bool_t startThread();
  // Stops and joins the capture thread if there is one; true when there was one.
  bool_t stopThread();
  void releaseCapture();
  void releaseLastScreen();

  static uint32_t threadFunc(void* p_level);
  // The capture chosen for the monitor, with one reference, or null with the warning logged.
  IScreenCapture* chooseCapture(ISystemDisplay* p_systemDisplay);
  void captureLoop();
  // Calls refresh every 100 ms until it succeeds; false when a stop came first.
  bool_t refreshUntilStopped();
  void handOver(IScreenData* p_screen);
  uint16_t getCaptureRate() const;
};

class ScreenGrabber
    : public WrapperLevelT<ScreenGrabber, WObjectT<IScreenGrabber, IObject>, ScreenGrabberLevel> {
 public:
  bool_t start() override;
  uint32_t getScreenWidth() const override;
  uint32_t getScreenHeight() const override;
  bool_t isCaptureAvailable() const override;
  bool_t getAdapter(MonitorAdapter& p_adapter) const override;
  void signalScreenCapture() override;
  void updateLastScreenData() override;
  // Restarts a running grabber, which chooses and initialises a capture afresh, and answers the
  // restart's result; a grabber that never started only drops its capture and last screen.
  bool_t signalScreenReset() override;
  bool_t signalDesktopSwitch() override { return signalScreenReset(); }
  const String& getMonitorName() const override { return getLevel().m_monitorName; }
  void setMonitorName(const String& p_monitor) override { getLevel().m_monitorName = p_monitor; }
  IDisplayHandler* getDisplayHandler() const override { return getLevel().m_displayHandler; }
  void setDisplayHandler(IDisplayHandler* p_handler) override { getLevel().m_displayHandler = p_handler; }
  IScreenData* getLastScreenData() const override;
  const DisplayServerRemoteSettings& getDisplaySettings() const override { return getLevel().m_displaySettings; }
  void setDisplaySettings(const DisplayServerRemoteSettings& p_settings) override;
  ScreenGrabberReserved* getScreenGrabberReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
