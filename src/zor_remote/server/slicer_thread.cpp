// The slicer's thread: one pass a wake-up, each visiting every started screen in start order. A
// screen's encoders are (re)made when the display channel reselected its encoders or the screen
// is new; a full refresh sets every block; a frame goes to the small or the large dynamic layer
// by the share of changed blocks, paced by the stream's frame rate and held back by its flow
// control, whole or cut into up to four slices; the pointer cursor follows; and a quality-update
// frame sends aged lossy blocks again at the quality-update quality.
//
// The pass holds the slicer's mutex except where it waits for an idle lane (at most 40 ms a
// wait) or calls the connection, its display channel or the display handler: those calls get what
// they need copied under the mutex, and the record is looked at again once it is held again. What
// a pass asks of the connection and the channel alone is asked before it takes the mutex. The
// changes it encodes are taken out of the record first, so what the grabber hands over meanwhile
// gathers in a fresh map; changes that could not be queued go back into the record and stay
// pending.
#include <ctime>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_common/zor_threading/thread.h"
#include "zor_common/zor_threading/thread_joiner.h"
#include "zor_common/zor_threading/unlocked_scope.h"
#include "zor_remote/threads/remote_thread_joiner.h"
#include "zor_remote/server/slicer.h"

namespace zor {

namespace {

constexpr uint32_t MAX_WAIT_MS = 40;
// Resets in a row that find a large dynamic encoder and cannot make its lanes before the
// connection is given up: about two seconds of passes.
constexpr uint32_t MAX_FAILED_RESETS = 50;
constexpr uint32_t MAX_SLICES = 4;
// A hold of the flow control this long makes the capture kept through it stale; how long the first
// frame after it waits for a fresh capture at most.
constexpr int64_t STALE_HOLD_MICROSECONDS = 200000;
constexpr int64_t FRESH_SCREEN_WAIT_MICROSECONDS = 500000;

const FrameLayerTypeEnum LAYER_ORDER[3] = {FrameLayerTypeEnum::SMALL_DYNAMIC, FrameLayerTypeEnum::LARGE_DYNAMIC,
                                           FrameLayerTypeEnum::QUALITY_UPDATE};

int64_t nowMicroseconds() { return zor_getCurrentTime() / 1000; }

// Lane waits are real waits: they are bounded on the machine's clock, whatever the remote clock
// says.
uint64_t realMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
}

// On a thread of the remote module's joiner, which joins it at the latest when the module ends.
uint32_t closeConnectionThread(void* p_connection) {
  IServerToClientRemoteConnection* connection = static_cast<IServerToClientRemoteConnection*>(p_connection);
  (void)connection->stop();
  connection->release();
  return 0;
}

}  // namespace

class SlicerPass {
 public:
  explicit SlicerPass(Slicer& p_slicer)
      : m_slicer(p_slicer), m_level(p_slicer.getLevel()), m_connection(m_level.m_connection.get()) {}

  uint32_t run();

 private:
  enum class Outcome { CONTINUE, LEAVE };

  void pass();
  void visitScreen(uint32_t p_index, ScreenTrack* p_screen);
  bool_t isCurrent(uint32_t p_index, ScreenTrack* p_screen) const;
  bool_t resetScreen(uint32_t p_index, ScreenTrack* p_screen, bool_t p_small, bool_t p_quality);
  Outcome encodeFrame(uint32_t p_index, ScreenTrack* p_screen, bool_t p_small, bool_t p_quality);
  void sendCursor(uint32_t p_index, ScreenTrack* p_screen);
  void sendQualityUpdate(uint32_t p_index, ScreenTrack* p_screen);
  void signalCapture(const String& p_monitor);
  // Puts changes that could not be queued back into the record, under a newer screen if one came.
  void restorePending(uint32_t p_index, ScreenTrack* p_screen, RefPtr<IScreenData> p_screenData,
                      RefPtr<IDiffmap> p_diffmap);
  // p_count idle lanes of p_lanes into p_lanesOut, waiting with the mutex given up at most 40 ms.
  // Entered and left with the mutex held; the caller checks the record again afterwards.
  bool_t findIdleLanes(FrameLayerLanes* p_lanes, uint32_t p_count, uint32_t (&p_lanesOut)[MAX_SLICES]);
  uint32_t pollIdleLanes(FrameLayerLanes* p_lanes, uint32_t p_count, uint32_t (&p_lanesOut)[MAX_SLICES]);
  // Without the mutex, on a reference of the caller's: at most 40 ms.
  uint32_t waitForIdleLanes(FrameLayerLanes* p_lanes, uint32_t p_count, uint32_t (&p_lanesOut)[MAX_SLICES]);
  bool_t encodeScreenData(uint32_t p_index, FrameLayerTypeEnum p_layer, uint32_t p_streamID, uint8_t p_slice,
                          bool_t p_last, IFrameEncoderContext* p_context, ThreadPool* p_pool,
                          IScreenData* p_screenData, IDiffmap* p_diffmap);
  void closeConnection(uint32_t p_index);
  void finalCleanUp();

  Slicer& m_slicer;
  SlicerLevel& m_level;
  IServerToClientRemoteConnection* m_connection;
  IServerDisplayRemoteChannel* m_channel = nullptr;
  IDisplayHandler* m_displayHandler = nullptr;
  // The pass's hold of the mutex, which its steps give up for their calls out.
  MutexGuard* m_guard = nullptr;
  // The server's display settings, copied once a pass.
  DisplayServerRemoteSettings m_settings;
  uint64_t m_frameID = 1;
  uint64_t m_cursorFrameID = 1;
  uint32_t m_waitTime = MAX_WAIT_MS;
  // Set once the connection was given up: the passes do nothing until the stop.
  bool_t m_closing = FALSE;
  bool_t m_resetRequest = FALSE;
  bool_t m_smallSwitch = FALSE;
  bool_t m_qualitySwitch = FALSE;
  bool_t m_refreshRequest = FALSE;
};

uint32_t Slicer::runThread() { return SlicerPass(*this).run(); }

uint32_t SlicerPass::run() {
  if (m_connection == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "connection != NULL");
  }
  while (m_level.m_stop.get() == 0) {
    pass();
    m_slicer.releaseRetired();
    (void)zor_switchToThread();
    if (m_level.m_stop.get() != 0) {
      break;
    }
    (void)m_level.m_event.tryWait(m_waitTime);
  }
  finalCleanUp();
  return 1;
}

bool_t SlicerPass::isCurrent(uint32_t p_index, ScreenTrack* p_screen) const {
  auto it = m_level.m_screens.findConst(p_index);
  return it != m_level.m_screens.endConst() && it->m_second == p_screen ? TRUE : FALSE;
}

void SlicerPass::pass() {
  Array<uint32_t> indices;
  Array<ScreenTrack*> screens;
  // The connection may file its display channel only after the channel started this thread.
  m_channel = m_connection->getDisplayChannel();
  if (m_channel == nullptr || m_closing) {
    return;
  }
  m_resetRequest = m_channel->checkFrameEncodersChanged();
  const StreamingRemoteSettings streaming = m_connection->getStreamingSettingsCopy();
  m_smallSwitch = zor_isSmallDynamicLayerEnabled(m_connection);
  m_qualitySwitch = zor_isQualityUpdateLayerEnabled(m_connection);
  m_settings = m_connection->getServerSettings().m_display;
  m_displayHandler = m_connection->getDisplayHandler();
  ZOR_ASSERT(m_displayHandler != NULL);
  MutexGuard guard(m_level.m_mutex);
  m_guard = &guard;
  m_refreshRequest = FALSE;
  if (streaming.m_display.m_dynamicQualityMin != m_level.m_lastDynamicQualityMin ||
      streaming.m_display.m_dynamicQualityMax != m_level.m_lastDynamicQualityMax) {
    m_level.m_lastDynamicQualityMin = streaming.m_display.m_dynamicQualityMin;
    m_level.m_lastDynamicQualityMax = streaming.m_display.m_dynamicQualityMax;
    m_refreshRequest = TRUE;
  }
  m_waitTime = MAX_WAIT_MS;
  // The records are visited from a copy: the map may change while the pass gives up the mutex.
  for (auto it = m_level.m_screens.begin(); it != m_level.m_screens.end(); ++it) {
    if (it->m_second == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "its->m_second != NULL");
    }
    it->m_second->addRef();
    indices.pushBack(it->m_first);
    screens.pushBack(it->m_second);
  }
  for (size_t i = 0; i < screens.getSize() && !m_closing; ++i) {
    if (m_waitTime > MAX_WAIT_MS) {
      m_waitTime = MAX_WAIT_MS;
    }
    if (isCurrent(indices[i], screens[i])) {
      visitScreen(indices[i], screens[i]);
    }
  }
  for (size_t i = 0; i < screens.getSize(); ++i) {
    m_slicer.retire(screens[i]);
  }
  m_guard = nullptr;
}

void SlicerPass::visitScreen(uint32_t p_index, ScreenTrack* p_screen) {
  bool_t small = m_smallSwitch;
  bool_t quality = m_qualitySwitch;
  bool_t refresh = m_refreshRequest || p_screen->m_refreshPending ? TRUE : FALSE;
  if (m_resetRequest || p_screen->m_reset) {
    if (!resetScreen(p_index, p_screen, small, quality)) {
      return;
    }
    refresh = TRUE;
  }
  // A layer without encoders falls back: small dynamic frames go to the large dynamic layer, and
  // quality updates wait for the next reset.
  small = small && p_screen->findLayer(FrameLayerTypeEnum::SMALL_DYNAMIC) != nullptr ? TRUE : FALSE;
  quality = quality && p_screen->findLayer(FrameLayerTypeEnum::QUALITY_UPDATE) != nullptr ? TRUE : FALSE;
  if (refresh) {
    if (p_screen->m_screenData == nullptr) {
      const String monitor = p_screen->m_monitorName;
      {
        ZOR_UNLOCKED_SCOPE(*m_guard);
        (void)m_displayHandler->updateLastScreenData(monitor);
      }
      if (!isCurrent(p_index, p_screen)) {
        return;
      }
    }
    if (p_screen->m_screenData != nullptr) {
      if (p_screen->m_diffmap == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "screen->m_diffmap != NULL");
      }
      p_screen->m_diffmap->clearValue(1);
      p_screen->m_refreshPending = 0;
    } else {
      p_screen->m_refreshPending = 1;
    }
  }
  if (p_screen->m_screenData != nullptr) {
    if (encodeFrame(p_index, p_screen, small, quality) == Outcome::LEAVE || !isCurrent(p_index, p_screen)) {
      return;
    }
  }
  sendCursor(p_index, p_screen);
  if (!isCurrent(p_index, p_screen)) {
    return;
  }
  if (quality && p_screen->m_qualityScreenData != nullptr) {
    sendQualityUpdate(p_index, p_screen);
  }
}

bool_t SlicerPass::resetScreen(uint32_t p_index, ScreenTrack* p_screen, bool_t p_small, bool_t p_quality) {
  const uint64_t adapterID = p_screen->m_adapterID;
  // Only this thread makes and ends layers while the screen is current.
  bool_t held[3] = {FALSE, FALSE, FALSE};
  for (uint32_t i = 0; i < 3; ++i) {
    held[i] = p_screen->findLayer(LAYER_ORDER[i]) != nullptr ? TRUE : FALSE;
  }
  bool_t large = FALSE;
  {
    // The channel is asked, and the layers are ended and made, without the mutex; p_screen stays
    // alive on the pass's reference.
    ZOR_UNLOCKED_SCOPE(*m_guard);
    large = m_channel->getFrameEncoder(adapterID, FrameLayerTypeEnum::LARGE_DYNAMIC) != nullptr ? TRUE : FALSE;
    if (large) {
      const bool_t small =
          p_small && m_channel->getFrameEncoder(adapterID, FrameLayerTypeEnum::SMALL_DYNAMIC) != nullptr ? TRUE
                                                                                                        : FALSE;
      const bool_t quality =
          p_quality && m_channel->getFrameEncoder(adapterID, FrameLayerTypeEnum::QUALITY_UPDATE) != nullptr ? TRUE
                                                                                                           : FALSE;
      // Every layer the screen holds goes, so that none of the old encoders' streams stays open.
      for (uint32_t i = 0; i < 3; ++i) {
        const FrameLayerTypeEnum layer = LAYER_ORDER[i];
        if (!held[i]) {
          continue;
        }
        ZOR_LOG_INFO("Clear frame encoder context in screen:%u for layer:%s", p_index,
                     zor_getFrameLayerTypeString(layer));
        if (!m_slicer.clearFrameEncoderContext(m_channel, p_index, layer)) {
          ZOR_LOG_WARN("Unable to clear frame encoder context in screen:%u for layer:%s", p_index,
                       zor_getFrameLayerTypeString(layer));
        }
      }
      for (FrameLayerTypeEnum layer : LAYER_ORDER) {
        if ((layer == FrameLayerTypeEnum::SMALL_DYNAMIC && !small) ||
            (layer == FrameLayerTypeEnum::QUALITY_UPDATE && !quality)) {
          continue;
        }
        ZOR_LOG_INFO("Create frame encoder context in screen:%u for layer:%s", p_index,
                     zor_getFrameLayerTypeString(layer));
        if (!m_slicer.createFrameEncoderContext(m_channel, p_index, layer)) {
          ZOR_LOG_WARN("Unable to create frame encoder context in screen:%u for layer:%s", p_index,
                       zor_getFrameLayerTypeString(layer));
        }
      }
    }
  }
  if (!isCurrent(p_index, p_screen)) {
    return FALSE;
  }
  if (!large) {
    // The viewer has not agreed on codecs yet: the reset is tried again on every pass.
    p_screen->m_reset = 1;
    return FALSE;
  }
  if (p_screen->findLayer(FrameLayerTypeEnum::LARGE_DYNAMIC) == nullptr) {
    p_screen->m_reset = 1;
    if (++p_screen->m_failedResets >= MAX_FAILED_RESETS) {
      closeConnection(p_index);
    }
    return FALSE;
  }
  p_screen->m_failedResets = 0;
  p_screen->m_reset = 0;
  p_screen->m_nextFrameTime = nowMicroseconds();
  return TRUE;
}

uint32_t SlicerPass::pollIdleLanes(FrameLayerLanes* p_lanes, uint32_t p_count, uint32_t (&p_lanesOut)[MAX_SLICES]) {
  uint32_t found = 0;
  for (uint32_t i = 0; i < p_lanes->getNumOfLanes() && found < p_count; ++i) {
    if (p_lanes->m_pools[i]->waitForFreeWorker(0)) {
      p_lanesOut[found++] = i;
    }
  }
  return found;
}

bool_t SlicerPass::findIdleLanes(FrameLayerLanes* p_lanes, uint32_t p_count, uint32_t (&p_lanesOut)[MAX_SLICES]) {
  if (p_count > p_lanes->getNumOfLanes()) {
    return FALSE;
  }
  uint32_t found = pollIdleLanes(p_lanes, p_count, p_lanesOut);
  if (found >= p_count) {
    return TRUE;
  }
  p_lanes->addRef();
  {
    ZOR_UNLOCKED_SCOPE(*m_guard);
    found = waitForIdleLanes(p_lanes, p_count, p_lanesOut);
  }
  m_slicer.retire(p_lanes);
  return found >= p_count ? TRUE : FALSE;
}

uint32_t SlicerPass::waitForIdleLanes(FrameLayerLanes* p_lanes, uint32_t p_count, uint32_t (&p_lanesOut)[MAX_SLICES]) {
  uint32_t found = 0;
  const uint64_t deadline = realMilliseconds() + MAX_WAIT_MS;
  for (uint64_t now = realMilliseconds(); now < deadline && found < p_count; now = realMilliseconds()) {
    // The lane given a request longest ago is the one likely to come free first; only this thread
    // gives lanes requests, so their order needs no lock.
    uint32_t oldest = 0;
    for (uint32_t i = 1; i < p_lanes->getNumOfLanes(); ++i) {
      if (p_lanes->m_lastUse[i] < p_lanes->m_lastUse[oldest]) {
        oldest = i;
      }
    }
    if (p_lanes->m_pools[oldest]->waitForFreeWorker(static_cast<uint32_t>(deadline - now))) {
      // Taken as used now, so that the next wait goes to another lane.
      p_lanes->m_lastUse[oldest] = ++p_lanes->m_uses;
    }
    found = pollIdleLanes(p_lanes, p_count, p_lanesOut);
  }
  return found;
}

SlicerPass::Outcome SlicerPass::encodeFrame(uint32_t p_index, ScreenTrack* p_screen, bool_t p_small,
                                            bool_t p_quality) {
  const DisplayServerRemoteSettings& settings = m_settings;
  uint32_t setBlocks = p_screen->m_diffmap->getNumOfBlocks();
  if (setBlocks == 0) {
    signalCapture(p_screen->m_monitorName);
    return Outcome::CONTINUE;
  }
  if (p_screen->m_screenUpdates < p_screen->m_freshScreenUpdate &&
      nowMicroseconds() < p_screen->m_freshScreenDeadline) {
    return Outcome::CONTINUE;
  }
  FrameLayerTypeEnum layer = FrameLayerTypeEnum::LARGE_DYNAMIC;
  if (p_small) {
    const uint64_t totalBlocks =
        static_cast<uint64_t>(p_screen->m_diffmap->getHBlocks()) * p_screen->m_diffmap->getVBlocks();
    ZOR_ASSERT(totalBlocks > 0);
    if (static_cast<double>(settings.m_smallDynamicAreaPercent) / 100 >=
        static_cast<double>(setBlocks) / static_cast<double>(totalBlocks)) {
      layer = FrameLayerTypeEnum::SMALL_DYNAMIC;
    }
  }
  FrameLayerLanes* lanes = p_screen->findLayer(layer);
  if (lanes == nullptr) {
    ZOR_LOG_WARN("Unable to find frame stream ID in screen:%u for adapterID:0x%llx, layer:%s", p_index,
                 static_cast<unsigned long long>(p_screen->m_adapterID), zor_getFrameLayerTypeString(layer));
    p_screen->m_reset = 1;
    return Outcome::LEAVE;
  }
  const uint32_t streamID = lanes->m_streamID;
  // The channel is asked without the mutex, on the lanes' stream; only this thread changes the
  // screen's layers, so a current screen still holds these lanes afterwards.
  lanes->addRef();
  uint32_t rate = 0;
  {
    ZOR_UNLOCKED_SCOPE(*m_guard);
    rate = m_channel->getDynamicFramerate(streamID) & 0xFFFF;
  }
  m_slicer.retire(lanes);
  if (!isCurrent(p_index, p_screen)) {
    return Outcome::LEAVE;
  }
  const uint32_t cap = settings.m_maxFramerate;
  if (layer == FrameLayerTypeEnum::LARGE_DYNAMIC && cap != 0) {
    rate = rate != 0 && rate <= cap ? rate : cap;
  }
  int64_t nextFrameTime = p_screen->m_nextFrameTime;
  if (rate != 0) {
    const int64_t now = nowMicroseconds();
    if (nextFrameTime > now) {
      uint64_t wait = static_cast<uint64_t>(nextFrameTime - now) / 1000;
      if (p_quality && p_screen->m_qualityScreenData != nullptr && wait > MAX_WAIT_MS) {
        wait = MAX_WAIT_MS;
      }
      if (wait < m_waitTime) {
        m_waitTime = static_cast<uint32_t>(wait);
      }
      return Outcome::LEAVE;
    }
    const int64_t period = 1000000 / rate;
    nextFrameTime += period * ((now - nextFrameTime) / period + 1);
  }
  lanes->addRef();
  bool_t sendable = FALSE;
  bool_t multiSlice = FALSE;
  {
    ZOR_UNLOCKED_SCOPE(*m_guard);
    sendable = m_channel->canSendFrameUpdate(streamID);
    if (sendable) {
      IFrameEncoder* encoder = lanes->m_contexts[0]->getEncoder();
      if (encoder == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "frameEncoder != NULL");
      }
      const FrameCodecInfo* codecInfo = encoder->getCodecInfo();
      if (codecInfo == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "codecInfo != NULL");
      }
      multiSlice = codecInfo->m_multiSlice;
    }
  }
  m_slicer.retire(lanes);
  if (!isCurrent(p_index, p_screen)) {
    return Outcome::LEAVE;
  }
  if (!sendable) {
    if (p_screen->m_heldBackSince == 0) {
      p_screen->m_heldBackSince = nowMicroseconds();
    }
    return Outcome::CONTINUE;
  }
  if (p_screen->m_heldBackSince != 0) {
    const int64_t now = nowMicroseconds();
    const bool_t stale = now - p_screen->m_heldBackSince >= STALE_HOLD_MICROSECONDS ? TRUE : FALSE;
    p_screen->m_heldBackSince = 0;
    if (stale) {
      // The grabber hands over a new capture, or the last one again when nothing changed; the
      // changes kept meanwhile join it.
      p_screen->m_freshScreenUpdate = p_screen->m_screenUpdates + 1;
      p_screen->m_freshScreenDeadline = now + FRESH_SCREEN_WAIT_MICROSECONDS;
      const String monitor = p_screen->m_monitorName;
      {
        ZOR_UNLOCKED_SCOPE(*m_guard);
        (void)m_displayHandler->updateLastScreenData(monitor);
      }
      return Outcome::CONTINUE;
    }
  }
  uint32_t first[MAX_SLICES];
  uint32_t last[MAX_SLICES];
  uint32_t slices = Slicer::computeSlices(setBlocks, multiSlice, first, last);
  uint32_t laneOf[MAX_SLICES];
  lanes->addRef();
  bool_t idle = findIdleLanes(lanes, slices, laneOf);
  if (idle && (!isCurrent(p_index, p_screen) || p_screen->findLayer(layer) != lanes ||
               p_screen->m_screenData == nullptr)) {
    idle = FALSE;
  }
  if (idle) {
    // Changes that came while the mutex was given up join this frame.
    setBlocks = p_screen->m_diffmap->getNumOfBlocks();
    slices = Slicer::computeSlices(setBlocks, multiSlice, first, last);
    idle = pollIdleLanes(lanes, slices, laneOf) >= slices ? TRUE : FALSE;
  }
  if (!idle) {
    // The screen stays pending for a later pass.
    m_slicer.retire(lanes);
    return Outcome::CONTINUE;
  }
  RefPtr<IScreenData> screenData = std::move(p_screen->m_screenData);
  RefPtr<IDiffmap> diffmap = std::move(p_screen->m_diffmap);
  p_screen->m_nextFrameTime = nextFrameTime;
  RefPtr<IDiffmap> sliceMaps[MAX_SLICES];
  for (uint32_t k = 0; k < slices; ++k) {
    if (slices == 1) {
      sliceMaps[k] = diffmap;
    } else {
      sliceMaps[k] = RefPtr<IDiffmap>::adopt(diffmap->createSlice(first[k], last[k]));
      if (sliceMaps[k] == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "sliceDiffmap != NULL");
      }
    }
    lanes->m_lastUse[laneOf[k]] = ++lanes->m_uses;
  }
  const String monitor = p_screen->m_monitorName;
  const unsigned long long adapterID = static_cast<unsigned long long>(p_screen->m_adapterID);
  const char* layerName = zor_getFrameLayerTypeString(layer);
  uint32_t queued = 0;
  uint8_t contextQuality = 255;
  {
    ZOR_UNLOCKED_SCOPE(*m_guard);
    // Read as one whole copy: a settings request on the receive thread replaces them meanwhile.
    const StreamingRemoteSettings streaming = m_connection->getStreamingSettingsCopy();
    const uint8_t frameQuality =
        Slicer::computeDynamicQuality(streaming.m_streamingMode, streaming.m_display.m_dynamicQualityMin,
                                      streaming.m_display.m_dynamicQualityMax, m_channel->getNetworkQuality());
    for (uint32_t k = 0; k < slices; ++k) {
      IFrameEncoderContext* context = lanes->m_contexts[laneOf[k]];
      (void)context->setQuality(frameQuality);
      const bool_t lastSlice = k + 1 == slices ? TRUE : FALSE;
      const bool_t ok = encodeScreenData(p_index, layer, streamID, static_cast<uint8_t>(k), lastSlice, context,
                                         lanes->m_pools[laneOf[k]], screenData.get(), sliceMaps[k].get());
      if (slices > 1) {
        if (ok) {
          ZOR_LOG_DEBUG("Enqueued frame:%llu (slice:%u) in screen:%u for adapterID:0x%llx, layer:%s",
                        static_cast<unsigned long long>(m_frameID), k, p_index, adapterID, layerName);
        } else {
          ZOR_LOG_WARN(
              "Unable to encode frame:%llu (slice:%u) in screen:%u for adapterID:0x%llx, layer:%s. Skip frame",
              static_cast<unsigned long long>(m_frameID), k, p_index, adapterID, layerName);
        }
      }
      queued += ok ? 1 : 0;
      sliceMaps[k].reset();
    }
    contextQuality = lanes->m_contexts[laneOf[0]]->getQuality();
    if (slices > 1) {
      ZOR_LOG_DEBUG("Produced slices:%u for frame:%llu in screen:%u for adapterID:0x%llx, layer:%s", slices,
                    static_cast<unsigned long long>(m_frameID), p_index, adapterID, layerName);
      m_frameID = Slicer::nextFrameID(m_frameID);
    } else if (queued == 1) {
      ZOR_LOG_DEBUG("Enqueued frame %llu in screen:%u for adapterID:0x%llx, layer:%s",
                    static_cast<unsigned long long>(m_frameID), p_index, adapterID, layerName);
      m_frameID = Slicer::nextFrameID(m_frameID);
    } else {
      ZOR_LOG_WARN("Unable to encode frame %llu in screen:%u for adapterID:0x%llx, layer:%s. Skip frame",
                   static_cast<unsigned long long>(m_frameID), p_index, adapterID, layerName);
    }
  }
  m_slicer.retire(lanes);
  if (queued < slices) {
    // A change that never reached the viewer is sent with the next frame.
    restorePending(p_index, p_screen, std::move(screenData), std::move(diffmap));
    return Outcome::CONTINUE;
  }
  if (p_quality && contextQuality != 255 && isCurrent(p_index, p_screen)) {
    p_screen->m_qualityScreenData = screenData;
    if (p_screen->m_blockMap == nullptr) {
      p_screen->m_blockMap =
          RefPtr<BlockMap>::adopt(new BlockMap(static_cast<uint32_t>(zor_getCurrentTime()) ^ p_index));
    }
    (void)p_screen->m_blockMap->updateFromDiffmap(diffmap.get());
  }
  screenData.reset();
  diffmap.reset();
  signalCapture(monitor);
  return Outcome::CONTINUE;
}

void SlicerPass::restorePending(uint32_t p_index, ScreenTrack* p_screen, RefPtr<IScreenData> p_screenData,
                                RefPtr<IDiffmap> p_diffmap) {
  if (isCurrent(p_index, p_screen) && p_screen->m_screenData == nullptr) {
    p_screen->m_screenData = std::move(p_screenData);
    p_screen->m_diffmap = std::move(p_diffmap);
    return;
  }
  if (isCurrent(p_index, p_screen) && p_screen->m_diffmap != nullptr &&
      p_screen->m_diffmap->getHBlocks() == p_diffmap->getHBlocks() &&
      p_screen->m_diffmap->getVBlocks() == p_diffmap->getVBlocks()) {
    (void)p_screen->m_diffmap->drawDiffmap(p_diffmap.get(), 1);
  }
}

void SlicerPass::signalCapture(const String& p_monitor) {
  const String monitor = p_monitor;
  ZOR_UNLOCKED_SCOPE(*m_guard);
  m_displayHandler->signalScreenCapture(monitor);
}

bool_t SlicerPass::encodeScreenData(uint32_t p_index, FrameLayerTypeEnum p_layer, uint32_t p_streamID,
                                    uint8_t p_slice, bool_t p_last, IFrameEncoderContext* p_context,
                                    ThreadPool* p_pool, IScreenData* p_screenData, IDiffmap* p_diffmap) {
  const RefPtr<IUnpackedFrameData> unpackedFrame =
      RefPtr<IUnpackedFrameData>::adopt(zor_createObject<IUnpackedFrameData>());
  if (unpackedFrame == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "unpackedFrame != NULL");
  }
  UnpackedFrameDataReserved* reserved = unpackedFrame->getUnpackedFrameDataReserved();
  reserved->setWidth(p_screenData->getWidth());
  reserved->setHeight(p_screenData->getHeight());
  reserved->setSystemMemory(p_screenData->getSystemMemory(FALSE, FALSE));
  reserved->setGPUMemory(p_screenData->getGPUMemory(FALSE));
  reserved->setDiffmap(p_diffmap);
  const bool_t queued = m_connection->frameEncodeRequest(p_index, p_layer, p_streamID, m_frameID, p_slice, p_last,
                                                         p_context, p_pool, unpackedFrame.get());
  if (!queued) {
    ZOR_LOG_WARN("Unable to enqueue encode request for frame:%llu (slice:%u) in screen:%u for layer:%s. Skip frame",
                 static_cast<unsigned long long>(m_frameID), static_cast<uint32_t>(p_slice), p_index,
                 zor_getFrameLayerTypeString(p_layer));
  }
  return queued;
}

void SlicerPass::sendCursor(uint32_t p_index, ScreenTrack* p_screen) {
  if (p_screen->m_pointerCursorData == nullptr || p_screen->m_pointerCursorSent) {
    return;
  }
  bool_t sendable = FALSE;
  {
    ZOR_UNLOCKED_SCOPE(*m_guard);
    sendable = m_channel->canSendCursorFrameUpdate();
  }
  // The cursor looked at is the one sent; a newer one that came meanwhile waits for a later pass.
  if (!sendable || !isCurrent(p_index, p_screen) || p_screen->m_pointerCursorData == nullptr ||
      p_screen->m_pointerCursorSent) {
    return;
  }
  RefPtr<IPointerCursorData> cursor = p_screen->m_pointerCursorData;
  if (p_screen->m_cursorThreadPool == nullptr) {
    ThreadPool* made = new ThreadPool(1);
    // Without its thread the cursor waits for a later pass, which tries again.
    if (!made->start()) {
      ZOR_LOG_WARN("Unable to start the pointer cursor thread in screen:%u. Skip cursor", p_index);
      m_slicer.retire(made);
      return;
    }
    p_screen->m_cursorThreadPool = RefPtr<ThreadPool>::adopt(made);
  }
  ThreadPool* pool = p_screen->m_cursorThreadPool.get();
  // A busy cursor thread is not waited for: the cursor goes on a later pass.
  if (!pool->waitForFreeWorker(0)) {
    return;
  }
  pool->addRef();
  {
    ZOR_UNLOCKED_SCOPE(*m_guard);
    const bool_t queued = m_connection->cursorFrameEncodeRequest(p_index, m_cursorFrameID, pool, cursor.get());
    if (queued) {
      ZOR_LOG_DEBUG("Enqueued pointer cursor frame %llu in screen:%u",
                    static_cast<unsigned long long>(m_cursorFrameID), p_index);
      m_cursorFrameID = Slicer::nextFrameID(m_cursorFrameID);
    } else {
      ZOR_LOG_WARN("Unable to enqueue encode request for pointer cursor frame:%llu in screen:%u. Skip frame",
                   static_cast<unsigned long long>(m_cursorFrameID), p_index);
    }
  }
  // A cursor that came meanwhile is still to be sent.
  if (isCurrent(p_index, p_screen) && p_screen->m_pointerCursorData == cursor) {
    p_screen->m_pointerCursorSent = 1;
  }
  cursor.reset();
  m_slicer.retire(pool);
}

void SlicerPass::sendQualityUpdate(uint32_t p_index, ScreenTrack* p_screen) {
  FrameLayerLanes* lanes = p_screen->findLayer(FrameLayerTypeEnum::QUALITY_UPDATE);
  if (lanes == nullptr) {
    return;
  }
  const uint32_t streamID = lanes->m_streamID;
  bool_t sendable = FALSE;
  {
    ZOR_UNLOCKED_SCOPE(*m_guard);
    sendable = m_channel->canSendFrameUpdate(streamID);
  }
  // Only this thread changes the layers of a current screen: the lanes are still its own.
  if (!sendable || !isCurrent(p_index, p_screen) || p_screen->m_qualityScreenData == nullptr) {
    return;
  }
  if (p_screen->m_blockMap == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "screen->m_blockMap != NULL");
  }
  const DisplayServerRemoteSettings& settings = m_settings;
  const int64_t now = zor_getCurrentTime();
  if (p_screen->m_lastQualityUpdateTime != 0 &&
      p_screen->m_lastQualityUpdateTime + static_cast<int64_t>(settings.m_qualityUpdateInterval) * 1000000 >= now) {
    return;
  }
  uint32_t laneOf[MAX_SLICES];
  lanes->addRef();
  bool_t idle = findIdleLanes(lanes, 1, laneOf);
  if (idle && (!isCurrent(p_index, p_screen) || p_screen->findLayer(FrameLayerTypeEnum::QUALITY_UPDATE) != lanes ||
               p_screen->m_qualityScreenData == nullptr || p_screen->m_blockMap == nullptr)) {
    idle = FALSE;
  }
  if (!idle) {
    m_slicer.retire(lanes);
    return;
  }
  IScreenData* screenData = p_screen->m_qualityScreenData.get();
  BlockMap* blockMap = p_screen->m_blockMap.get();
  RefPtr<IDiffmap> map = RefPtr<IDiffmap>::adopt(zor_createObject<IDiffmap>());
  if (map == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "quDiffmap != NULL");
  }
  (void)map->init(screenData->getWidth(), screenData->getHeight(), blockMap->getBlockWidth(),
                  blockMap->getBlockHeight(), 0);
  const uint32_t budget = Slicer::computeQualityUpdateBudget(
      settings.m_qualityUpdateBandwidth, blockMap->getBlockWidth(), blockMap->getBlockHeight(),
      settings.m_qualityUpdateInterval);
  (void)blockMap->expiredBlocksIntoDiffmap(map.get(), settings.m_qualityUpdateDelay, budget);
  p_screen->m_lastQualityUpdateTime = now;
  if (map->isEmpty()) {
    if (blockMap->isEmpty()) {
      p_screen->m_qualityScreenData.reset();
    }
    map.reset();
    m_slicer.retire(lanes);
    return;
  }
  const RefPtr<IScreenData> screenHold = RefPtr<IScreenData>::share(screenData);
  blockMap->addRef();
  const uint8_t quality = settings.m_qualityUpdateQuality;
  const unsigned long long adapterID = static_cast<unsigned long long>(p_screen->m_adapterID);
  IFrameEncoderContext* context = lanes->m_contexts[laneOf[0]];
  lanes->m_lastUse[laneOf[0]] = ++lanes->m_uses;
  bool_t queued = FALSE;
  {
    ZOR_UNLOCKED_SCOPE(*m_guard);
    (void)context->setQuality(quality);
    queued = encodeScreenData(p_index, FrameLayerTypeEnum::QUALITY_UPDATE, lanes->m_streamID, 0, TRUE, context,
                              lanes->m_pools[laneOf[0]], screenData, map.get());
    const char* layerName = zor_getFrameLayerTypeString(FrameLayerTypeEnum::QUALITY_UPDATE);
    if (queued) {
      ZOR_LOG_DEBUG("Enqueued frame %llu in screen:%u for adapterID:0x%llx, layer:%s",
                    static_cast<unsigned long long>(m_frameID), p_index, adapterID, layerName);
      m_frameID = Slicer::nextFrameID(m_frameID);
    } else {
      ZOR_LOG_WARN("Unable to encode frame:%llu in screen:%u for adapterID:0x%llx, layer:%s. Skip frame",
                   static_cast<unsigned long long>(m_frameID), p_index, adapterID, layerName);
    }
  }
  if (!queued && isCurrent(p_index, p_screen) && p_screen->m_blockMap == blockMap) {
    // The blocks taken out are due again rather than never refined.
    (void)blockMap->updateFromDiffmap(map.get());
  }
  m_slicer.retire(blockMap);
  m_slicer.retire(lanes);
}

void SlicerPass::closeConnection(uint32_t p_index) {
  ZOR_LOG_WARN("Unable to create frame encoders in screen:%u after %u resets. Close connection", p_index,
               MAX_FAILED_RESETS);
  // Off this thread, on one the module's joiner owns: stopping the connection joins its thread,
  // whose end stops the display channel, which joins this one. The reference keeps the connection
  // for that stop, which may let the connection's owner release it.
  m_connection->addRef();
  if (!zor_getRemoteThreadJoiner().start(&closeConnectionThread, m_connection)) {
    // Then the viewer is not told yet: the next failed reset tries again.
    ZOR_LOG_WARN("Unable to close the connection now: no thread to stop it");
    m_connection->release();
    return;
  }
  m_closing = TRUE;
}

void SlicerPass::finalCleanUp() {
  m_channel = m_connection->getDisplayChannel();
  if (m_channel == nullptr) {
    return;
  }
  // The screens' indices are copied under the mutex and their streams ended without it.
  Array<uint32_t> indices;
  {
    MutexGuard guard(m_level.m_mutex);
    for (auto it = m_level.m_screens.begin(); it != m_level.m_screens.end(); ++it) {
      if (it->m_second == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "its->m_second != NULL");
      }
      indices.pushBack(it->m_first);
    }
  }
  for (size_t i = 0; i < indices.getSize(); ++i) {
    for (FrameLayerTypeEnum layer : LAYER_ORDER) {
      if (!m_slicer.holdsLayer(indices[i], layer)) {
        continue;
      }
      ZOR_LOG_INFO("Clear frame encoder context in screen:%u for layer:%s", indices[i],
                   zor_getFrameLayerTypeString(layer));
      if (!m_slicer.clearFrameEncoderContext(m_channel, indices[i], layer)) {
        ZOR_LOG_WARN("Unable to clear frame encoder context in screen:%u for layer:%s", indices[i],
                     zor_getFrameLayerTypeString(layer));
      }
    }
  }
  m_slicer.releaseRetired();
}

}  // namespace zor
