/*
 * Captures one monitor through the process's shared broker client and turns each new frame into
 * screen data with a change map. initialize calls refresh, which joins or makes that client or
 * else starts the standard capture. captureScreenData does not switch over by itself: when a
 * request fails or the monitor set-up changes, it marks the fallback as requested and asks for a
 * refresh, and that refresh makes the move. Once a fallback capture exists, sizes, adapter and
 * frames come from it. The process mutex guards the client slot and its user count.
 */
#include "zor_remote/server/amf_broker_screen_capture.h"

#include "zor_common/base/log.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/rect.h"
#include "zor_common/os/seats.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_remote/server/amf_capture_client.h"
#include "zor_remote/server/amf_worker_shared_texture.h"

namespace zor {

namespace {

constexpr uint32_t MIN_SIDE = 16;
constexpr uint32_t MAX_WIDTH = 8192;
constexpr uint32_t MAX_HEIGHT = 4320;
constexpr int64_t MONITOR_CHECK_INTERVAL_NS = 999999999;

// The one active monitor, or false.
bool_t getSingleMonitor(ISystemDisplay* p_display, MonitorDisplay& p_monitor) {
  if (p_display == nullptr) {
    return FALSE;
  }
  HashMap<String, MonitorDisplay> monitors;
  String primary;
  if (!p_display->getActiveMonitorDisplays(monitors, primary) || monitors.getSize() != 1) {
    return FALSE;
  }
  for (auto it = monitors.beginConst(); it != monitors.endConst(); ++it) {
    p_monitor = it->m_second;
  }
  return TRUE;
}

bool_t hasSingleAMDOutput() {
  String output;
  const AMFBrokerSettings settings = AMFCaptureClient::getSettings();
  return zor_getSingleActiveAMDOutput(output, settings.m_drmDirectory.getData());
}

}  // namespace

// Of the steps here this alone clears m_fallbackRequested. deinitialize leaves it set, so a
// capture that fell back and is initialised again goes straight to the standard capture.
void AMFBrokerScreenCaptureLevel::init_This() {
  m_client = nullptr;
  m_fallbackCapture = nullptr;
  m_lastFrameID = 0;
  m_width = 0;
  m_height = 0;
  m_initialized = FALSE;
  m_fallbackInitialized = FALSE;
  m_fallbackRequested = FALSE;
  m_lastMonitorCheckTime = 0;
}

void AMFBrokerScreenCaptureLevel::release_This() {
  leaveClient();
  releaseFallback();
}

// m_users counts the captures on the shared client, while references decide its lifetime. With two
// captures, the first to leave takes the count from 2 to 1 and the slot stays; the second takes it
// to 0 and empties the slot, so the next capture makes a fresh client. The slot holds no reference
// of its own, so it must be emptied before the last release.
void AMFBrokerScreenCaptureLevel::leaveClient() {
  if (m_client != nullptr) {
    {
      MutexGuard guard(AMFCaptureClient::getProcessMutex());
      if (m_client->m_users > 0 && --m_client->m_users == 0 && AMFCaptureClient::getProcessClient() == m_client) {
        AMFCaptureClient::getProcessClient() = nullptr;
      }
    }
    // Outside the lock, so other captures need not wait while a last release closes the
    // connection.
    m_client->release();
  }
  m_client = nullptr;
  // 0 makes createDiffmap mark the first frame of the next client as changed all over.
  m_lastFrameID = 0;
}

void AMFBrokerScreenCaptureLevel::releaseFallback() {
  if (m_fallbackCapture != nullptr) {
    if (m_fallbackInitialized) {
      (void)m_fallbackCapture->deinitialize();
    }
    m_fallbackCapture->release();
  }
  m_fallbackCapture = nullptr;
  m_fallbackInitialized = FALSE;
}

const String& AMFBrokerScreenCapture::getLibName() const {
  static const String s_name("amf");
  return s_name;
}

bool_t AMFBrokerScreenCapture::validate() const { return hasSingleAMDOutput(); }

uint32_t AMFBrokerScreenCapture::getScreenWidth() const {
  const IScreenCapture* fallback = getLevel().m_fallbackCapture;
  return fallback != nullptr ? fallback->getScreenWidth() : getLevel().m_width;
}

uint32_t AMFBrokerScreenCapture::getScreenHeight() const {
  const IScreenCapture* fallback = getLevel().m_fallbackCapture;
  return fallback != nullptr ? fallback->getScreenHeight() : getLevel().m_height;
}

void AMFBrokerScreenCapture::getAdapter(MonitorAdapter& p_adapter) const {
  const IScreenCapture* fallback = getLevel().m_fallbackCapture;
  if (fallback != nullptr) {
    fallback->getAdapter(p_adapter);
    return;
  }
  p_adapter = MonitorAdapter();
  p_adapter.m_name = "AMD AMF capture worker";
  p_adapter.m_vendorID = 0x1002;
  p_adapter.m_gpuSupport = TRUE;
}

bool_t AMFBrokerScreenCapture::initialize() {
  AMFBrokerScreenCaptureLevel& level = getLevel();
  if (level.m_initialized || !WScreenCapture::initialize()) {
    return FALSE;
  }
  // Set before refresh because deinitialize undoes the base class's initialize only when this flag
  // is set.
  level.m_initialized = TRUE;
  if (!refresh()) {
    (void)deinitialize();
    return FALSE;
  }
  return TRUE;
}

bool_t AMFBrokerScreenCapture::deinitialize() {
  AMFBrokerScreenCaptureLevel& level = getLevel();
  level.leaveClient();
  level.releaseFallback();
  if (level.m_initialized) {
    (void)WScreenCapture::deinitialize();
  }
  level.m_width = 0;
  level.m_height = 0;
  level.m_initialized = FALSE;
  level.m_fallbackInitialized = FALSE;
  return TRUE;
}

// The request flag is set before anything can fail, so after a missing display or a failed
// creation the next refresh tries the fallback again instead of the broker. A capture that was
// created but did not initialise is kept, and refresh then retries its initialize.
bool_t AMFBrokerScreenCapture::startFallback(const char* p_reason) {
  AMFBrokerScreenCaptureLevel& level = getLevel();
  level.leaveClient();
  level.m_fallbackRequested = TRUE;
  ZOR_LOG_INFO("Use standard PipeWire capture for %s: %s", zor_escapeLogText(getMonitorName()).getData(), p_reason);
  ISystemDisplay* display = getSystemDisplay();
  if (display == nullptr) {
    return FALSE;
  }
  level.releaseFallback();
  level.m_fallbackCapture = display->createScreenCapture();
  if (level.m_fallbackCapture == nullptr) {
    return FALSE;
  }
  level.m_fallbackCapture->setSystemDisplay(display);
  level.m_fallbackCapture->setMonitorName(getMonitorName());
  level.m_fallbackInitialized = level.m_fallbackCapture->initialize();
  return level.m_fallbackInitialized;
}

// The order of the checks matters: an existing fallback is served first, then a requested one is
// started, and only without either are the monitor and the broker looked at. Every refusal on that
// last path ends in startFallback, so FALSE means the standard capture did not start either.
bool_t AMFBrokerScreenCapture::refresh() {
  AMFBrokerScreenCaptureLevel& level = getLevel();
  if (level.m_fallbackCapture != nullptr) {
    level.m_fallbackInitialized = level.m_fallbackInitialized ? level.m_fallbackCapture->refresh()
                                                              : level.m_fallbackCapture->initialize();
    return level.m_fallbackInitialized;
  }
  if (level.m_fallbackRequested) {
    return startFallback("AMF capture failed");
  }
  MonitorDisplay monitor;
  if (!getSingleMonitor(getSystemDisplay(), monitor)) {
    return startFallback("AMF broker requires one physical monitor");
  }
  if (getMonitorName().getLength() > 0 && getMonitorName() != monitor.m_name) {
    return startFallback("unknown monitor");
  }
  // A negative side becomes 0 and fails the MIN_SIDE test; cast directly, -1 would turn into
  // 4294967295.
  level.m_width = monitor.m_rect.width > 0 ? static_cast<uint32_t>(monitor.m_rect.width) : 0;
  level.m_height = monitor.m_rect.height > 0 ? static_cast<uint32_t>(monitor.m_rect.height) : 0;
  if (level.m_width < MIN_SIDE || level.m_width > MAX_WIDTH || level.m_height < MIN_SIDE ||
      level.m_height > MAX_HEIGHT) {
    return startFallback("unsupported AMF capture dimensions");
  }
  // Comes before the guard because leaveClient locks the same mutex. If this capture was the only
  // user, the slot is now empty and a new connection is made.
  level.leaveClient();
  const char* reason = nullptr;
  {
    MutexGuard guard(AMFCaptureClient::getProcessMutex());
    AMFCaptureClient*& shared = AMFCaptureClient::getProcessClient();
    if (shared == nullptr) {
      AMFCaptureClient* client = new AMFCaptureClient(level.m_width, level.m_height);
      // The mutex stays held through the handshake, so a second capture waits and then finds this
      // client in the slot instead of opening a connection beside it. On failure connect leaves
      // its reason for startFallback.
      if (client->connect(reason)) {
        client->m_users = 1;
        shared = client;
        level.m_client = client;
      } else {
        client->release();
      }
    } else if (shared->getWidth() == level.m_width && shared->getHeight() == level.m_height) {
      ++shared->m_users;
      shared->addRef();
      level.m_client = shared;
    } else {
      reason = "AMF worker already captures another output";
    }
  }
  if (level.m_client == nullptr) {
    return startFallback(reason);
  }
  ZOR_LOG_INFO("Initialized AMF GPU broker capture for %s: %ux%u (agent remains unprivileged)",
               zor_escapeLogText(monitor.m_name).getData(), level.m_width, level.m_height);
  return TRUE;
}

IDiffmap* AMFBrokerScreenCapture::createDiffmap(uint32_t p_width, uint32_t p_height,
                                               const AMFFrameDescriptor& p_descriptor, uint64_t p_frameID,
                                               uint64_t p_lastFrameID) {
  IDiffmap* diffmap = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
  if (diffmap == nullptr) {
    return nullptr;
  }
  // The rectangles describe the step from the frame just before, so after a skipped frame they
  // would miss changes. With frame 7 delivered last, frame 8 may use its rectangles, while frame 9
  // is marked changed everywhere.
  const bool damageOnly = p_lastFrameID != 0 && p_frameID == p_lastFrameID + 1 && p_descriptor.m_fullFrame == 0;
  if (!diffmap->init(p_width, p_height, BLOCK_SIZE, BLOCK_SIZE, damageOnly ? 0 : 1)) {
    diffmap->release();
    return nullptr;
  }
  if (!damageOnly) {
    return diffmap;
  }
  const uint32_t count =
      p_descriptor.m_rectangleCount <= AMFFrameDescriptor::MAX_RECTANGLES ? p_descriptor.m_rectangleCount : 0;
  for (uint32_t i = 0; i < count; ++i) {
    const int32_t* r = p_descriptor.m_rectangles[i];
    // In 64 bits: the broker's values may sit at the int limits.
    // Every side as a signed value: a negative right or bottom mixed with the unsigned size would
    // wrap and stretch the rectangle over the whole frame.
    const int64_t left = r[0] < 0 ? 0 : int64_t{r[0]};
    const int64_t top = r[1] < 0 ? 0 : int64_t{r[1]};
    const int64_t right = r[2] > int64_t{p_width} ? int64_t{p_width} : int64_t{r[2]};
    const int64_t bottom = r[3] > int64_t{p_height} ? int64_t{p_height} : int64_t{r[3]};
    if (right <= left || bottom <= top) {
      continue;
    }
    // Near sides round down to a block and far sides round up. Pixels 40 to 70 give column 40 / 32
    // = 1 and end (70 + 31) / 32 = 3, so the rectangle is 2 blocks wide and covers blocks 1 and 2.
    const int64_t column = left / BLOCK_SIZE;
    const int64_t row = top / BLOCK_SIZE;
    diffmap->drawSingleRect(Rect<int>(static_cast<int>(column), static_cast<int>(row),
                                      static_cast<int>((right + 31) / BLOCK_SIZE - column),
                                      static_cast<int>((bottom + 31) / BLOCK_SIZE - row)),
                            1);
  }
  return diffmap;
}

// Null has two meanings: with p_needsRefresh FALSE there is nothing to deliver this time, and with
// TRUE the caller has to call refresh before frames can come again.
IScreenData* AMFBrokerScreenCapture::captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) {
  bool_t ignoredRefresh = FALSE;
  bool_t ignoredPolled = FALSE;
  bool_t& lost = p_needsRefresh != nullptr ? *p_needsRefresh : ignoredRefresh;
  bool_t& live = p_polled != nullptr ? *p_polled : ignoredPolled;
  lost = FALSE;
  live = TRUE;
  AMFBrokerScreenCaptureLevel& level = getLevel();
  if (level.m_fallbackCapture != nullptr) {
    return level.m_fallbackCapture->captureScreenData(p_needsRefresh, p_polled);
  }
  if (!level.m_initialized || level.m_client == nullptr) {
    lost = TRUE;
    return nullptr;
  }
  const int64_t now = zor_getCurrentTime();
  // A time of 0 makes the first capture check at once; later ones check about once a second.
  if (level.m_lastMonitorCheckTime == 0 || now - level.m_lastMonitorCheckTime > MONITOR_CHECK_INTERVAL_NS) {
    level.m_lastMonitorCheckTime = now;
    MonitorDisplay monitor;
    if (!getSingleMonitor(getSystemDisplay(), monitor) || !hasSingleAMDOutput()) {
      level.m_fallbackRequested = TRUE;
      lost = TRUE;
      return nullptr;
    }
  }
  uint64_t frameID = 0;
  AMFFrameDescriptor descriptor;
  bool_t failed = FALSE;
  AMFWorkerSharedTexture* texture = level.m_client->requestFrame(frameID, descriptor, failed);
  if (texture == nullptr) {
    if (failed) {
      level.m_fallbackRequested = TRUE;
      lost = TRUE;
    }
    return nullptr;
  }
  // The client hands out its current frame again when nothing new came, with a reference that must
  // be given back. The last ID is kept per capture, because captures sharing the client progress
  // separately.
  if (frameID == level.m_lastFrameID) {
    texture->release();
    return nullptr;
  }
  IDiffmap* diffmap = createDiffmap(level.m_width, level.m_height, descriptor, frameID, level.m_lastFrameID);
  IScreenData* screen = diffmap != nullptr ? zor_createObjectAs<IScreenData>(ZOR_SCREEN_DATA_CLASS_GUID) : nullptr;
  if (screen == nullptr) {
    if (diffmap != nullptr) {
      diffmap->release();
    }
    texture->release();
    return nullptr;
  }
  ScreenDataReserved* data = screen->getScreenDataReserved();
  data->setWidth(level.m_width);
  data->setHeight(level.m_height);
  data->assignSystemMemory(nullptr);
  data->assignGPUMemory(dynamic_cast<ISharedTexture*>(texture->getTLIObject()));
  data->assignDiffmap(diffmap);
  // Stored only once the screen data is complete, so a frame lost to a failed creation above does
  // not count as delivered and can still come.
  level.m_lastFrameID = frameID;
  texture->release();
  diffmap->release();
  return screen;
}

}  // namespace zor
