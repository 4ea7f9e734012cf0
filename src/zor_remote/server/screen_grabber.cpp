#include "zor_remote/server/screen_grabber.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/parent_queries.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/os/time.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/implementation_chooser.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

namespace {

constexpr unsigned int RETRY_SLEEP_MICROSECONDS = 100000;
constexpr unsigned int LIVE_POLL_SLEEP_MICROSECONDS = 1000;
// A pacing sleep is cut into pieces of at most this, so that a stop is seen within it whatever
// the rate; each piece ends a turn, which reads the clock again.
constexpr int64_t MAX_PACING_SLEEP_MICROSECONDS = 100000;

}  // namespace

void ScreenGrabberLevel::init_This() {
  m_stop.exchange(0);
  m_resendLastScreen.exchange(0);
  m_monitorName = String();
  m_screenCapture = nullptr;
  m_displayHandler = nullptr;
  m_lastScreenData = nullptr;
}

void ScreenGrabberLevel::release_This() {
  m_monitorName = String();
  (void)stopThread();
  releaseCapture();
  releaseLastScreen();
  MutexGuard guard(m_displaySettingsMutex);
  m_displaySettings = DisplayServerRemoteSettings();
}

uint16_t ScreenGrabberLevel::getCaptureRate() const {
  MutexGuard guard(m_displaySettingsMutex);
  return m_displaySettings.m_screenCaptureFramerate;
}

bool_t ScreenGrabberLevel::startThread() {
  if (m_thread.isStarted()) {
    ZOR_LOG_WARN("Screen capture has been already started before");
    return FALSE;
  }
  ZOR_LOG_DEBUG("Start new thread for screen grabber");
  // Without its thread nothing is captured: the start fails, and a later one may try again.
  return m_thread.start(&ScreenGrabberLevel::threadFunc, this);
}

bool_t ScreenGrabberLevel::stopThread() {
  if (!m_thread.isStarted()) {
    return FALSE;
  }
  m_stop.exchange(1);
  // Wakes a thread that waits for the next request; a thread elsewhere sees the flag first.
  m_screenCaptureEvent.signal();
  m_thread.stop();
  m_stop.exchange(0);
  // A request left over from the stop must not release the next thread's first wait.
  (void)m_screenCaptureEvent.tryWait(0);
  return TRUE;
}

void ScreenGrabberLevel::releaseCapture() {
  IScreenCapture* capture = nullptr;
  {
    MutexGuard guard(m_screenCaptureMutex);
    capture = m_screenCapture;
    m_screenCapture = nullptr;
  }
  // Without the lock: the capture's last release closes its hold on the display server.
  if (capture != nullptr) {
    capture->release();
  }
}

void ScreenGrabberLevel::releaseLastScreen() {
  MutexGuard guard(m_lastScreenDataMutex);
  if (m_lastScreenData != nullptr) {
    m_lastScreenData->release();
    m_lastScreenData = nullptr;
  }
}

uint32_t ScreenGrabberLevel::threadFunc(void* p_level) {
  auto* screenGrabber = static_cast<ScreenGrabberLevel*>(p_level);
  ZOR_ASSERT(screenGrabber != NULL);
  ZOR_ASSERT(screenGrabber->m_displayHandler != NULL);
  ISystemDisplay* systemDisplay = screenGrabber->m_displayHandler->getSystemDisplay();
  ZOR_ASSERT(systemDisplay != NULL);

  ZOR_LOG_DEBUG("Select screen capture");
  IScreenCapture* capture = nullptr;
  {
    MutexGuard guard(screenGrabber->m_screenCaptureMutex);
    capture = screenGrabber->chooseCapture(systemDisplay);
    if (capture == nullptr) {
      return 0;
    }
    ZOR_LOG_INFO("Selected screen capture:%s for monitor:%s", capture->getLibName().getData(),
                 zor_escapeLogText(screenGrabber->m_monitorName).getData());
    screenGrabber->m_screenCapture = capture;
  }
  capture->setSystemDisplay(systemDisplay);
  capture->setMonitorName(screenGrabber->m_monitorName);
  ZOR_LOG_DEBUG("Initialize screen capture");
  while (screenGrabber->m_stop.get() == 0 && !capture->initialize()) {
    zor_sleep(RETRY_SLEEP_MICROSECONDS);
  }
  if (screenGrabber->m_stop.get() == 0) {
    screenGrabber->captureLoop();
  }
  screenGrabber->releaseCapture();
  return 1;
}

IScreenCapture* ScreenGrabberLevel::chooseCapture(ISystemDisplay* p_systemDisplay) {
  HashSet<String> allowed;
  List<String> names;
  {
    MutexGuard guard(m_displaySettingsMutex);
    m_displaySettings.m_screenCaptures.parseCsvString(',', names);
  }
  for (auto it = names.beginConst(); it != names.endConst(); ++it) {
    // No capture is named by nothing: an empty list allows none.
    if (it->getLength() != 0) {
      (void)allowed.pushBack(*it, nullptr);
    }
  }
  const RefPtr<IListOfObjects> candidates =
      RefPtr<IListOfObjects>::adopt(zor_createObjectsFromParentGUID(ZOR_SCREEN_CAPTURE_CLASS_GUID));
  if (candidates == nullptr) {
    ZOR_LOG_WARN("Cannot initialize screen grabber. No screen captures available");
    return nullptr;
  }
  const SystemDisplayTypeEnum displayType = p_systemDisplay->getSystemDisplayType();
  // The chooser keeps the strictly highest priority among those it is handed, so among equals the
  // first in registry order wins; the display type and the library list are this grabber's own
  // conditions.
  Array<IScreenCapture*> eligible;
  for (auto it = candidates->begin(); it != candidates->end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    auto* capture = dynamic_cast<IScreenCapture*>(*it);
    if (capture == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "(*it)->findClassGUID(IScreenCapture::getClassGUIDStatic())");
    }
    if (capture->getSystemDisplayType() == displayType && allowed.check(capture->getLibName())) {
      capture->addRef();
      eligible.pushBack(capture);
    }
  }
  IScreenCapture* chosen = zor_chooseImplementation<IScreenCapture>(eligible.getData(), eligible.getSize());
  if (chosen == nullptr) {
    ZOR_LOG_WARN("Cannot initialize screen grabber. No screen capture has been selected");
  }
  return chosen;
}

bool_t ScreenGrabberLevel::refreshUntilStopped() {
  zor_sleep(RETRY_SLEEP_MICROSECONDS);
  while (m_stop.get() == 0) {
    if (m_screenCapture->refresh()) {
      return TRUE;
    }
    zor_sleep(RETRY_SLEEP_MICROSECONDS);
  }
  return FALSE;
}

void ScreenGrabberLevel::handOver(IScreenData* p_screen) {
  ZOR_ASSERT(m_displayHandler != NULL);
  m_displayHandler->updateScreenData(m_monitorName, p_screen);
}

void ScreenGrabberLevel::captureLoop() {
  const int64_t start = zor_getCurrentTime();
  int64_t deadline = start / 1000;
  int64_t windowStart = start;
  uint32_t windowCount = 0;
  ZOR_LOG_DEBUG("Start to capture screen data");
  while (m_stop.get() == 0) {
    const uint16_t rate = getCaptureRate();
    if (rate != 0) {
      const uint64_t period = ScreenCapturePacing::periodOf(rate);
      const int64_t now = zor_getCurrentTime() / 1000;
      if (now < deadline) {
        const int64_t wait = deadline - now;
        zor_sleep(static_cast<unsigned int>(wait < MAX_PACING_SLEEP_MICROSECONDS ? wait : MAX_PACING_SLEEP_MICROSECONDS));
        continue;
      }
      deadline = ScreenCapturePacing::nextDeadline(deadline, now, period);
    }

    bool_t lost = FALSE;
    bool_t live = FALSE;
    RefPtr<IScreenData> screen;
    int64_t captureTime = 0;
    for (;;) {
      lost = FALSE;
      live = FALSE;
      const int64_t before = zor_getCurrentTime();
      screen = RefPtr<IScreenData>::adopt(m_screenCapture->captureScreenData(&lost, &live));
      captureTime = zor_getCurrentTime() - before;
      if (!lost || m_stop.get() == 1) {
        break;
      }
      // A lost capture hands nothing on; the capture that follows a successful refresh is part of
      // the same turn.
      screen.reset();
      if (!refreshUntilStopped()) {
        break;
      }
    }
    if (m_stop.get() != 0) {
      break;
    }

    if (screen == nullptr) {
      // Taken before the hand-over: a request that comes while it runs is kept for the next turn.
      if (m_resendLastScreen.exchange(0) == 1) {
        RefPtr<IScreenData> last;
        {
          MutexGuard guard(m_lastScreenDataMutex);
          last = RefPtr<IScreenData>::share(m_lastScreenData);
        }
        if (last != nullptr) {
          handOver(last.get());
        }
      }
      if (live && rate == 0) {
        zor_sleep(LIVE_POLL_SLEEP_MICROSECONDS);
      }
      continue;
    }

    ZOR_LOG_DEBUG("New screen grabbed in %lf ms", static_cast<double>(captureTime) / 1000000.0);
    const int64_t now = zor_getCurrentTime();
    if (now - windowStart > 1000000000) {
      ZOR_LOG_DEBUG("Screen capture framerate:%u fps", windowCount);
      windowStart = now;
      windowCount = 1;
    } else {
      ++windowCount;
    }
    {
      MutexGuard guard(m_lastScreenDataMutex);
      if (m_lastScreenData != nullptr) {
        m_lastScreenData->release();
      }
      // The record takes a reference of its own: the hand-over below keeps the loop's, as a reset
      // may drop the last screen meanwhile.
      screen->addRef();
      m_lastScreenData = screen.get();
    }
    // The screen handed on answers every request to resend made before it; one made while it is
    // handed on stays for the next turn, so none is lost.
    m_resendLastScreen.exchange(0);
    handOver(screen.get());
    screen.reset();
    if (live && rate == 0) {
      zor_sleep(LIVE_POLL_SLEEP_MICROSECONDS);
    }
    m_screenCaptureEvent.wait();
  }
}

bool_t ScreenGrabber::start() { return getLevel().startThread(); }

uint32_t ScreenGrabber::getScreenWidth() const {
  const ScreenGrabberLevel& level = getLevel();
  MutexGuard guard(level.m_screenCaptureMutex);
  if (level.m_screenCapture == nullptr) {
    ZOR_LOG_WARN("Unable to get screen width, screen capture is NULL");
    return 0;
  }
  return level.m_screenCapture->getScreenWidth();
}

uint32_t ScreenGrabber::getScreenHeight() const {
  const ScreenGrabberLevel& level = getLevel();
  MutexGuard guard(level.m_screenCaptureMutex);
  if (level.m_screenCapture == nullptr) {
    ZOR_LOG_WARN("Unable to get screen height, screen capture is NULL");
    return 0;
  }
  return level.m_screenCapture->getScreenHeight();
}

bool_t ScreenGrabber::isCaptureAvailable() const {
  const ScreenGrabberLevel& level = getLevel();
  MutexGuard guard(level.m_screenCaptureMutex);
  return level.m_screenCapture != nullptr ? TRUE : FALSE;
}

bool_t ScreenGrabber::getAdapter(MonitorAdapter& p_adapter) const {
  const ScreenGrabberLevel& level = getLevel();
  MutexGuard guard(level.m_screenCaptureMutex);
  if (level.m_screenCapture == nullptr) {
    ZOR_LOG_WARN("Unable to get adapter, screen capture is NULL");
    p_adapter = MonitorAdapter();
    return FALSE;
  }
  level.m_screenCapture->getAdapter(p_adapter);
  return TRUE;
}

void ScreenGrabber::signalScreenCapture() { getLevel().m_screenCaptureEvent.signal(); }

void ScreenGrabber::updateLastScreenData() {
  ScreenGrabberLevel& level = getLevel();
  level.m_resendLastScreen.exchange(1);
  level.m_screenCaptureEvent.signal();
}

bool_t ScreenGrabber::signalScreenReset() {
  ScreenGrabberLevel& level = getLevel();
  const bool_t wasRunning = level.stopThread();
  level.releaseCapture();
  level.releaseLastScreen();
  return wasRunning ? level.startThread() : TRUE;
}

void ScreenGrabber::setDisplaySettings(const DisplayServerRemoteSettings& p_settings) {
  ScreenGrabberLevel& level = getLevel();
  MutexGuard guard(level.m_displaySettingsMutex);
  level.m_displaySettings = p_settings;
}

IScreenData* ScreenGrabber::getLastScreenData() const {
  const ScreenGrabberLevel& level = getLevel();
  MutexGuard guard(level.m_lastScreenDataMutex);
  if (level.m_lastScreenData != nullptr) {
    level.m_lastScreenData->addRef();
  }
  return level.m_lastScreenData;
}

}  // namespace zor
