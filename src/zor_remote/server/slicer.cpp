#include "zor_remote/server/slicer.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

namespace {

constexpr uint32_t CAPTURE_CHECKS = 20;
constexpr uint32_t CAPTURE_CHECK_PAUSE_US = 50000;
constexpr uint32_t MIN_BLOCK_SIZE = 32;

}  // namespace

// ---- Records ----

FrameLayerLanes::~FrameLayerLanes() {
  for (size_t i = 0; i < m_contexts.getSize(); ++i) {
    ZOR_ASSERT(m_contexts[i] != NULL);
    m_contexts[i]->release();
  }
  for (size_t i = 0; i < m_pools.getSize(); ++i) {
    ZOR_ASSERT(m_pools[i] != NULL);
    m_pools[i]->release();
  }
}

ScreenTrack::~ScreenTrack() {
  // In this order, the lanes before the cursor's pool.
  m_screenData.reset();
  m_diffmap.reset();
  m_qualityScreenData.reset();
  m_pointerCursorData.reset();
  m_blockMap.reset();
  for (auto it = m_layers.begin(); it != m_layers.end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    it->m_second->release();
  }
  m_layers.clear();
  m_cursorThreadPool.reset();
}

FrameLayerLanes* ScreenTrack::findLayer(FrameLayerTypeEnum p_layer) const {
  auto it = m_layers.findConst(static_cast<uint32_t>(p_layer));
  return it == m_layers.endConst() ? nullptr : it->m_second;
}

void SlicerLevel::init_This() {
  m_connection = nullptr;
  m_stop.exchange(0);
  m_lastDynamicQualityMin = 0;
  m_lastDynamicQualityMax = 0;
}

void SlicerLevel::release_This() {
  List<RefCountedData*> released;
  {
    MutexGuard guard(m_mutex);
    for (auto it = m_screens.begin(); it != m_screens.end(); ++it) {
      if (it->m_second == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "its->m_second != NULL");
      }
      released.pushBack(it->m_second);
    }
    m_screens.clear();
    for (auto it = m_retired.begin(); it != m_retired.end(); ++it) {
      released.pushBack(*it);
    }
    m_retired.clear();
  }
  for (auto it = released.begin(); it != released.end(); ++it) {
    (*it)->release();
  }
  m_connection.reset();
}

void Slicer::retire(RefCountedData* p_data) { getLevel().m_retired.pushBack(p_data); }

void Slicer::releaseRetired() {
  List<RefCountedData*> released;
  {
    MutexGuard guard(getLevel().m_mutex);
    released.swap(getLevel().m_retired);
  }
  for (auto it = released.begin(); it != released.end(); ++it) {
    (*it)->release();
  }
}

// ---- Connection and stop flag ----

void Slicer::setConnection(IServerToClientRemoteConnection* p_connection) {
  ZOR_ASSERT(p_connection != NULL);
  getLevel().m_connection = RefPtr<IServerToClientRemoteConnection>::share(p_connection);
}

IServerToClientRemoteConnection* Slicer::getConnection(bool_t p_retain) const {
  IServerToClientRemoteConnection* connection = getLevel().m_connection.get();
  if (p_retain && connection != nullptr) {
    connection->addRef();
  }
  return connection;
}

void Slicer::setStopping(bool_t p_stopping) {
  getLevel().m_stop.exchange(p_stopping ? 1 : 0);
  // A stop must not wait out the thread's time-out.
  getLevel().m_event.signal();
}

uint32_t Slicer::threadFunc(void* p_slicer) {
  ZOR_ASSERT(p_slicer != NULL);
  return static_cast<ISlicer*>(p_slicer)->runThread();
}

// ---- Screens ----

bool_t Slicer::startScreen(uint32_t p_screenIndex, const String& p_monitor, uint32_t p_diffmapBlockWidth,
                           uint32_t p_diffmapBlockHeight) {
  SlicerLevel& level = getLevel();
  ZOR_ASSERT(level.m_connection != NULL);
  IDisplayHandler* displayHandler = level.m_connection->getDisplayHandler();
  ZOR_ASSERT(displayHandler != NULL);
  bool_t available = FALSE;
  for (uint32_t check = 0; check < CAPTURE_CHECKS && !available; ++check) {
    available = displayHandler->isCaptureAvailable(p_monitor);
    if (!available && check + 1 < CAPTURE_CHECKS) {
      zor_sleep(CAPTURE_CHECK_PAUSE_US);
    }
  }
  if (!available) {
    ZOR_LOG_WARN("Screen capture is not available for this screen");
    return FALSE;
  }
  MonitorAdapter monitorAdapter;
  if (!displayHandler->getAdapter(p_monitor, monitorAdapter)) {
    ZOR_LOG_WARN("Unable to get the adapter for this screen");
    return FALSE;
  }
  IServerDisplayRemoteChannel* displayChannel = level.m_connection->getDisplayChannel();
  ZOR_ASSERT(displayChannel != NULL);
  HashMap<uint64_t, MonitorAdapter> adapters;
  if (!displayChannel->getFrameEncoderAdapters(adapters)) {
    ZOR_LOG_WARN("Unable to get encoder adapters");
    return FALSE;
  }
  const MonitorAdapter* chosen = nullptr;
  auto own = adapters.findConst(monitorAdapter.m_id);
  if (own != adapters.endConst()) {
    chosen = &own->m_second;
  }
  for (auto it = adapters.beginConst(); chosen == nullptr && it != adapters.endConst(); ++it) {
    if (it->m_second.m_gpuSupport) {
      chosen = &it->m_second;
    }
  }
  if (chosen == nullptr && !adapters.isEmpty()) {
    chosen = &adapters.beginConst()->m_second;
  }
  if (chosen == nullptr) {
    ZOR_LOG_WARN("Unable to find an encoder adapter for this screen");
    return FALSE;
  }
  {
    MutexGuard guard(level.m_mutex);
    if (level.m_screens.findConst(p_screenIndex) != level.m_screens.endConst()) {
      ZOR_LOG_WARN("Screen with index:%u already started", p_screenIndex);
      return FALSE;
    }
    ScreenTrack* screen = new ScreenTrack();
    screen->m_monitorName = p_monitor;
    screen->m_adapterID = chosen->m_id;
    screen->m_adapterName = chosen->m_name;
    screen->m_blockWidth = p_diffmapBlockWidth > MIN_BLOCK_SIZE ? p_diffmapBlockWidth : MIN_BLOCK_SIZE;
    screen->m_blockHeight = p_diffmapBlockHeight > MIN_BLOCK_SIZE ? p_diffmapBlockHeight : MIN_BLOCK_SIZE;
    screen->m_reset = 1;
    (void)level.m_screens.pushBack(p_screenIndex, screen, nullptr);
  }
  ZOR_LOG_INFO("Start screen with index:%u (encoding: adapterID:0x%llx, adapterName:%s)", p_screenIndex,
               static_cast<unsigned long long>(chosen->m_id), chosen->m_name.getData());
  (void)displayHandler->updateLastScreenData(p_monitor);
  (void)displayHandler->updateLastPointerCursorData(this);
  return TRUE;
}

bool_t zor_isSmallDynamicLayerEnabled(IServerToClientRemoteConnection* p_connection) {
  return !p_connection->getStreamingSettingsCopy().m_display.m_disableSmallDynamicArea &&
                 p_connection->getServerSettings().m_display.m_smallDynamicAreaPercent != 0
             ? TRUE
             : FALSE;
}

bool_t zor_isQualityUpdateLayerEnabled(IServerToClientRemoteConnection* p_connection) {
  return p_connection->getStreamingSettingsCopy().m_display.m_qualityUpdateLevel != QualityUpdateLevelEnum::DISABLED &&
                 p_connection->getServerSettings().m_display.m_qualityUpdate != 0
             ? TRUE
             : FALSE;
}

bool_t Slicer::endScreen(uint32_t p_screenIndex) {
  SlicerLevel& level = getLevel();
  {
    MutexGuard guard(level.m_mutex);
    auto it = level.m_screens.find(p_screenIndex);
    if (it == level.m_screens.end()) {
      ZOR_LOG_WARN("Screen with index:%u not started yet", p_screenIndex);
      return FALSE;
    }
    ScreenTrack* screen = it->m_second;
    if (screen == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "its->m_second != NULL");
    }
    ZOR_LOG_INFO("End screen with index:%u (encoding: adapterID:0x%llx, adapterName:%s)", p_screenIndex,
                 static_cast<unsigned long long>(screen->m_adapterID), screen->m_adapterName.getData());
  }
  IServerDisplayRemoteChannel* displayChannel = level.m_connection->getDisplayChannel();
  ZOR_ASSERT(displayChannel != NULL);
  // Every layer the screen holds ends its stream, whatever the switches say now; the channel is
  // called without the mutex.
  const FrameLayerTypeEnum layers[3] = {FrameLayerTypeEnum::SMALL_DYNAMIC, FrameLayerTypeEnum::LARGE_DYNAMIC,
                                        FrameLayerTypeEnum::QUALITY_UPDATE};
  for (FrameLayerTypeEnum layer : layers) {
    if (!holdsLayer(p_screenIndex, layer)) {
      continue;
    }
    ZOR_LOG_INFO("Clear frame encoder context in screen:%u for layer:%s", p_screenIndex,
                 zor_getFrameLayerTypeString(layer));
    if (!clearFrameEncoderContext(displayChannel, p_screenIndex, layer)) {
      ZOR_LOG_WARN("Unable to clear frame encoder context in screen:%u for layer:%s", p_screenIndex,
                   zor_getFrameLayerTypeString(layer));
    }
  }
  // A layer the slicer's thread made meanwhile leaves with the screen, and its stream ends too.
  HashMap<uint32_t, FrameLayerLanes*> late;
  {
    MutexGuard guard(level.m_mutex);
    auto it = level.m_screens.find(p_screenIndex);
    if (it != level.m_screens.end()) {
      ScreenTrack* screen = it->m_second;
      late.swap(screen->m_layers);
      (void)level.m_screens.remove(p_screenIndex);
      retire(screen);
    }
  }
  for (auto it = late.begin(); it != late.end(); ++it) {
    (void)displayChannel->endFrameStream(it->m_second->m_streamID, p_screenIndex,
                                         static_cast<FrameLayerTypeEnum>(it->m_first));
    it->m_second->release();
  }
  releaseRetired();
  return TRUE;
}

void Slicer::updateScreenData(const String& p_monitor, IScreenData* p_data) {
  ZOR_ASSERT(p_data != NULL);
  IDiffmap* changed = p_data->getDiffmap(FALSE);
  if (changed == nullptr) {
    ZOR_LOG_WARN("Cannot update screen data with NULL diffmap");
    return;
  }
  SlicerLevel& level = getLevel();
  bool_t matched = FALSE;
  {
    MutexGuard guard(level.m_mutex);
    for (auto it = level.m_screens.begin(); it != level.m_screens.end(); ++it) {
      ScreenTrack* screen = it->m_second;
      if (screen == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "its->m_second != NULL");
      }
      if (!(screen->m_monitorName == p_monitor)) {
        continue;
      }
      matched = TRUE;
      if (p_data->getWidth() != screen->m_width || p_data->getHeight() != screen->m_height) {
        screen->m_width = p_data->getWidth();
        screen->m_height = p_data->getHeight();
        screen->m_diffmap = RefPtr<IDiffmap>::adopt(zor_createObject<IDiffmap>());
        if (screen->m_diffmap == nullptr) {
          zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "screen->m_diffmap != NULL");
        }
        (void)screen->m_diffmap->init(screen->m_width, screen->m_height, screen->m_blockWidth, screen->m_blockHeight,
                                      1);
        if (screen->m_blockMap != nullptr) {
          retire(screen->m_blockMap.detach());
        }
        screen->m_blockMap =
            RefPtr<BlockMap>::adopt(new BlockMap(static_cast<uint32_t>(zor_getCurrentTime()) ^ it->m_first));
        (void)screen->m_blockMap->updateFromDiffmap(screen->m_diffmap.get());
      }
      screen->m_screenData = RefPtr<IScreenData>::share(p_data);
      ++screen->m_screenUpdates;
      if (screen->m_diffmap == nullptr) {
        screen->m_diffmap = RefPtr<IDiffmap>::adopt(zor_createObject<IDiffmap>());
        if (screen->m_diffmap == nullptr) {
          zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "screen->m_diffmap != NULL");
        }
        (void)screen->m_diffmap->init(screen->m_width, screen->m_height, screen->m_blockWidth, screen->m_blockHeight,
                                      0);
      }
      (void)changed->convert(screen->m_diffmap.get(), 1);
    }
  }
  if (matched) {
    level.m_event.signal();
  }
}

void Slicer::updatePointerCursorData(const String&, IPointerCursorData* p_data) {
  SlicerLevel& level = getLevel();
  {
    MutexGuard guard(level.m_mutex);
    if (level.m_screens.isEmpty()) {
      ZOR_LOG_DEBUG("No screen has been created so far");
      return;
    }
    ScreenTrack* screen = level.m_screens.begin()->m_second;
    if (screen == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "its->m_second != NULL");
    }
    if (p_data != nullptr && p_data != screen->m_pointerCursorData) {
      screen->m_pointerCursorData = RefPtr<IPointerCursorData>::share(p_data);
      screen->m_pointerCursorSent = 0;
    }
  }
  level.m_event.signal();
}

void Slicer::updatePointerPosition(double p_x, double p_y) {
  IServerToClientRemoteConnection* connection = getLevel().m_connection.get();
  if (connection == nullptr) {
    return;
  }
  IServerDisplayRemoteChannel* displayChannel = connection->getDisplayChannel();
  ZOR_ASSERT(displayChannel != NULL);
  if (displayChannel->canSendPointerPosition()) {
    (void)displayChannel->sendPointerPosition(p_x, p_y);
  }
}

bool_t Slicer::isMonitorAvailable(const String& p_monitor) const {
  SlicerLevel& level = const_cast<Slicer*>(this)->getLevel();
  MutexGuard guard(level.m_mutex);
  for (auto it = level.m_screens.beginConst(); it != level.m_screens.endConst(); ++it) {
    if (it->m_second->m_monitorName == p_monitor) {
      return TRUE;
    }
  }
  return FALSE;
}

// ---- Layers ----

uint32_t Slicer::getLayerThreadCount(FrameLayerTypeEnum p_layer, bool_t p_multiSlice) {
  switch (p_layer) {
    case FrameLayerTypeEnum::SMALL_DYNAMIC:
      return 4;
    case FrameLayerTypeEnum::LARGE_DYNAMIC:
      return p_multiSlice ? 4 : 1;
    default:
      return 8;
  }
}

bool_t Slicer::holdsLayer(uint32_t p_screenIndex, FrameLayerTypeEnum p_layer) {
  SlicerLevel& level = getLevel();
  MutexGuard guard(level.m_mutex);
  auto it = level.m_screens.findConst(p_screenIndex);
  return it != level.m_screens.endConst() && it->m_second->findLayer(p_layer) != nullptr ? TRUE : FALSE;
}

ScreenTrack* Slicer::findStartedScreen(uint32_t p_screenIndex, const char* p_function) {
  SlicerLevel& level = getLevel();
  auto it = level.m_screens.find(p_screenIndex);
  if (it == level.m_screens.end()) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Screen with index:%u not started yet",
                 p_screenIndex);
    return nullptr;
  }
  if (it->m_second == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, "screen != NULL");
  }
  return it->m_second;
}

bool_t Slicer::createFrameEncoderContext(IServerDisplayRemoteChannel* p_channel, uint32_t p_screenIndex,
                                         FrameLayerTypeEnum p_layer) {
  SlicerLevel& level = getLevel();
  const char* layerName = zor_getFrameLayerTypeString(p_layer);
  // The record is looked at under the mutex; the channel, the encoder and the pools are called
  // without it, on the screen's reference.
  ScreenTrack* screen = nullptr;
  RefPtr<ScreenTrack> screenHold;
  {
    MutexGuard guard(level.m_mutex);
    screen = findStartedScreen(p_screenIndex, ZOR_FUNCTION);
    if (screen == nullptr) {
      return FALSE;
    }
    screenHold = RefPtr<ScreenTrack>::share(screen);
  }
  // Set when the screen started, and never changed.
  const uint64_t adapterID = screen->m_adapterID;
  const unsigned long long adapterText = static_cast<unsigned long long>(adapterID);
  IFrameEncoder* encoder = p_channel->getFrameEncoder(adapterID, p_layer);
  if (encoder == nullptr) {
    ZOR_LOG_WARN("Unable to find frame encoder for adapterID:0x%llx, layer:%s", adapterText, layerName);
    return FALSE;
  }
  const FrameCodecInfo* codecInfo = encoder->getCodecInfo();
  if (codecInfo == nullptr) {
    ZOR_LOG_WARN("Unable to get codec info in frame encoder for adapterID:0x%llx, layer:%s", adapterText, layerName);
    return FALSE;
  }
  const uint32_t threads = getLayerThreadCount(p_layer, codecInfo->m_multiSlice);
  RefPtr<FrameLayerLanes> lanes = RefPtr<FrameLayerLanes>::adopt(new FrameLayerLanes());
  for (uint32_t i = 0; i < threads; ++i) {
    IFrameEncoderContext* context = encoder->createFrameEncoderContext();
    if (context == nullptr) {
      ZOR_LOG_WARN("Unable to create frame encoder context in screen %u for layer:%s", p_screenIndex, layerName);
      return FALSE;
    }
    lanes->m_contexts.pushBack(context);
  }
  for (uint32_t i = 0; i < threads; ++i) {
    ThreadPool* pool = new ThreadPool(1);
    lanes->m_pools.pushBack(pool);
    lanes->m_lastUse.pushBack(0);
    // A lane without its thread would take requests and never encode them.
    if (!pool->start()) {
      ZOR_LOG_WARN("Unable to start the encoder threads in screen %u for layer:%s", p_screenIndex, layerName);
      return FALSE;
    }
  }
  // The stream starts last, so that a failure above leaves no stream behind.
  const uint32_t streamID = p_channel->startFrameStream(p_screenIndex, adapterID, p_layer);
  if (streamID == 0) {
    ZOR_LOG_WARN("Frame stream start failed. Unable to create frame encoder context in screen %u for layer:%s",
                 p_screenIndex, layerName);
    return FALSE;
  }
  lanes->m_streamID = streamID;
  bool_t filed = FALSE;
  {
    MutexGuard guard(level.m_mutex);
    auto it = level.m_screens.findConst(p_screenIndex);
    if (it != level.m_screens.endConst() && it->m_second == screen) {
      auto layer = screen->m_layers.find(static_cast<uint32_t>(p_layer));
      if (layer != screen->m_layers.end()) {
        retire(layer->m_second);
        layer->m_second = lanes.detach();
      } else {
        (void)screen->m_layers.pushBack(static_cast<uint32_t>(p_layer), lanes.detach(), nullptr);
      }
      filed = TRUE;
    }
  }
  if (!filed) {
    // The screen ended while its layer was made: the stream ends with it.
    (void)p_channel->endFrameStream(streamID, p_screenIndex, p_layer);
    return FALSE;
  }
  return TRUE;
}

bool_t Slicer::clearFrameEncoderContext(IServerDisplayRemoteChannel* p_channel, uint32_t p_screenIndex,
                                        FrameLayerTypeEnum p_layer) {
  SlicerLevel& level = getLevel();
  const char* layerName = zor_getFrameLayerTypeString(p_layer);
  // The lanes are taken under the mutex and their stream ended without it.
  ScreenTrack* screen = nullptr;
  RefPtr<FrameLayerLanes> lanes;
  {
    MutexGuard guard(level.m_mutex);
    screen = findStartedScreen(p_screenIndex, ZOR_FUNCTION);
    if (screen == nullptr) {
      return FALSE;
    }
    lanes = RefPtr<FrameLayerLanes>::share(screen->findLayer(p_layer));
  }
  if (lanes.get() == nullptr) {
    ZOR_LOG_WARN("Unable to find frame encoder context in screen %u for layer:%s", p_screenIndex, layerName);
    return FALSE;
  }
  // A layer's stream is set before the layer is filed, and never changed.
  if (!p_channel->endFrameStream(lanes->m_streamID, p_screenIndex, p_layer)) {
    ZOR_LOG_WARN("Unable to end frame stream:%u in screen %u for layer:%s", lanes->m_streamID, p_screenIndex,
                 layerName);
    return FALSE;
  }
  MutexGuard guard(level.m_mutex);
  auto it = level.m_screens.findConst(p_screenIndex);
  if (it != level.m_screens.endConst() && it->m_second == screen && screen->findLayer(p_layer) == lanes.get()) {
    (void)screen->m_layers.remove(static_cast<uint32_t>(p_layer));
    retire(lanes.get());
  }
  return TRUE;
}

// ---- Formulas ----

uint8_t Slicer::computeDynamicQuality(StreamingModeEnum p_mode, uint8_t p_min, uint8_t p_max,
                                      uint32_t p_networkQuality) {
  const double q = static_cast<double>(p_networkQuality);
  const double min = p_min;
  const double max = p_max;
  if (p_mode == StreamingModeEnum::FORCE_LOSSLESS) {
    return 100;
  }
  if (p_mode == StreamingModeEnum::PREFER_QUALITY) {
    const uint8_t low = static_cast<uint8_t>(static_cast<int64_t>(max - static_cast<int64_t>((max - min) / 3)));
    const double lowValue = low;
    return static_cast<uint8_t>(static_cast<int64_t>(lowValue + static_cast<int64_t>((max - lowValue) * q / 100)));
  }
  return static_cast<uint8_t>(static_cast<int64_t>(min + static_cast<int64_t>((max - min) * q / 100)));
}

uint32_t Slicer::computeQualityUpdateBudget(uint32_t p_bandwidth, uint32_t p_blockWidth, uint32_t p_blockHeight,
                                            uint32_t p_interval) {
  const uint64_t bytesPerSecond = (static_cast<uint64_t>(p_bandwidth) << 20) / 8;
  const uint64_t bytesPerBlock = static_cast<uint64_t>(p_blockWidth) * p_blockHeight * 3 / 2;
  uint64_t budget = bytesPerBlock == 0 ? 0 : bytesPerSecond / bytesPerBlock * p_interval / 1000;
  if (budget < 16) {
    budget = 16;
  }
  return budget > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(budget);
}

uint32_t Slicer::computeSlices(uint32_t p_setBlocks, bool_t p_multiSlice, uint32_t (&p_first)[4],
                               uint32_t (&p_last)[4]) {
  if (!p_multiSlice || p_setBlocks <= 15) {
    p_first[0] = 0;
    p_last[0] = p_setBlocks == 0 ? 0 : p_setBlocks - 1;
    return 1;
  }
  const uint32_t size = p_setBlocks > 31 ? p_setBlocks / 4 : 8;
  uint32_t count = 0;
  for (uint32_t k = 0; k < 4; ++k) {
    p_first[k] = k * size;
    ++count;
    if (static_cast<uint64_t>(k + 1) * size + size > p_setBlocks || k == 3) {
      p_last[k] = p_setBlocks - 1;
      break;
    }
    p_last[k] = (k + 1) * size - 1;
  }
  return count;
}

uint64_t Slicer::nextFrameID(uint64_t p_id) { return p_id >= 0xFFFFFFFFFFFFFFFEull ? 1 : p_id + 1; }

}  // namespace zor
