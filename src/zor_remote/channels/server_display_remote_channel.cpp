/*
 * Serves the display side of one viewer connection: it runs a slicer on a thread of its own, sends
 * that slicer's frames, cursor images and pointer positions to the viewer, and answers the
 * viewer's screen, layout and codec requests. A codec request comes first in practice, since
 * startFrameStream refuses a stream whose adapter and layer have no encoder yet. Frames are then
 * limited per stream by the acknowledgements that handleMessage takes in, and the same
 * acknowledgements feed the frame rate estimate. The encoder map, its changed flag and the retired
 * encoders share one mutex, and the stream metrics have another, because the slicer, the sending
 * thread and the receiving thread meet there. A non-NULL m_connection marks the channel as
 * started; stop takes everything down and resets the state so that start can run again.
 */
#include "zor_remote/channels/server_display_remote_channel.h"

#include <cstdio>

#include "zor_common/base/guid.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/parent_queries.h"
#include "zor_common/negotiation/frame_codec_features.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/object/i_zip_compression_info.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_remote/channels/encoder_handover.h"
#include "zor_remote/channels/remote_channel_objects.h"
#include "zor_remote/channels/stream_update_send.h"

namespace zor {

namespace {

// What the shared stream sender needs to know about frames: the message class to create and the
// texts it uses when something is missing or the send fails.
const StreamUpdateKind FRAME_UPDATE = {ZOR_FRAME_UPDATE_DISPLAY_REMOTE_MESSAGE_CLASS_GUID, "frameUpdate != NULL",
                                       "Cannot send frame update with NULL connection",
                                       "Cannot send frame update with NULL encoded frame",
                                       "Unable to send frame update. Send async message failed"};

// Cursor updates, pointer positions, and frames of one stream, that may wait for their
// acknowledgements at once. For frames it bounds what a connection holds unsent to eight encoded
// frames whatever the link does, and still lets a viewer that answers within 100 ms take 80 frames
// a second; frames held back are not queued but left to the slicer, which sends the screen as it
// is by then.
constexpr uint32_t MAX_IN_FLIGHT = 8;
// The largest change of the network quality in one round trip update, in points of 100. Falling
// from 100 to 0 therefore takes 34 updates: 33 steps down to 1, then the last one onto the target.
constexpr int32_t QUALITY_STEP = 3;
// Settings give the round trip budget in milliseconds, while zor_getCurrentTime and the pending
// send times count in nanoseconds.
constexpr int64_t NANOSECONDS_PER_MILLISECOND = 1000000;

// Lowers p_counter by one unless it is 0 already: an acknowledgement the channel did not count
// (one sent before a restart, or a peer's extra one) must not wrap it.
void decreaseInFlight(Atomic<uint32_t>& p_counter) {
  // Testing for 0 and lowering must be one atomic step, as a sending thread may raise the counter
  // in between. A failed exchange loads the newer value into current, and the loop then tests that
  // value for 0 again.
  volatile uint32_t* cell = p_counter.getPointer();
  uint32_t current = __atomic_load_n(cell, __ATOMIC_SEQ_CST);
  while (current > 0 &&
         !__atomic_compare_exchange_n(cell, &current, current - 1, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST)) {
  }
}

// Serves the log lines only; no choice depends on these texts.
const char* selectionText(FrameCodecSelectionEnum p_selection) {
  switch (p_selection) {
    case FrameCodecSelectionEnum::VIDEO_LOSSY:
      return "video-lossy";
    case FrameCodecSelectionEnum::VIDEO_LOSSLESS:
      return "video-lossless";
    case FrameCodecSelectionEnum::IMAGE_LOSSY:
      return "image-lossy";
    case FrameCodecSelectionEnum::IMAGE_LOSSLESS:
      return "image-lossless";
    default:
      return "unknown";
  }
}

// A value outside the four kinds counts as not lossy, so selectFrameEncoder keeps it in the chain
// even when lossless streaming is forced.
bool_t isLossy(FrameCodecSelectionEnum p_selection) {
  return p_selection == FrameCodecSelectionEnum::VIDEO_LOSSY || p_selection == FrameCodecSelectionEnum::IMAGE_LOSSY
             ? TRUE
             : FALSE;
}

// Splits codecs by two independent flags, video and lossless, so that a codec fits exactly one of
// the four kinds. A selection outside them accepts each codec, which is how a setting without a
// preference works.
bool_t satisfies(FrameCodecSelectionEnum p_selection, const FrameCodecInfo& p_info) {
  switch (p_selection) {
    case FrameCodecSelectionEnum::VIDEO_LOSSY:
      return p_info.m_video && !p_info.m_lossless ? TRUE : FALSE;
    case FrameCodecSelectionEnum::VIDEO_LOSSLESS:
      return p_info.m_video && p_info.m_lossless ? TRUE : FALSE;
    case FrameCodecSelectionEnum::IMAGE_LOSSY:
      return !p_info.m_video && !p_info.m_lossless ? TRUE : FALSE;
    case FrameCodecSelectionEnum::IMAGE_LOSSLESS:
      return !p_info.m_video && p_info.m_lossless ? TRUE : FALSE;
    default:
      return TRUE;
  }
}

// The kinds searched for a starting kind, in order; the kinds after the first are its fall-backs.
// Any other starting kind takes any codec and has no fall-back.
uint32_t fallbackChain(FrameCodecSelectionEnum p_start, FrameCodecSelectionEnum (&p_chain)[4]) {
  // Fills only as many entries of p_chain as the returned count; the rest stay unset and must not
  // be read. The image kinds never lead to a video kind, while both video kinds may end at an
  // image kind.
  typedef FrameCodecSelectionEnum K;
  switch (p_start) {
    case K::IMAGE_LOSSY:
      p_chain[0] = K::IMAGE_LOSSY, p_chain[1] = K::IMAGE_LOSSLESS;
      return 2;
    case K::IMAGE_LOSSLESS:
      p_chain[0] = K::IMAGE_LOSSLESS, p_chain[1] = K::IMAGE_LOSSY;
      return 2;
    case K::VIDEO_LOSSY:
      // Being lossy matters more here than being video: a lossy image codec is tried before a
      // lossless video codec. The lossless case below follows the same pattern with the roles
      // exchanged.
      p_chain[0] = K::VIDEO_LOSSY, p_chain[1] = K::IMAGE_LOSSY, p_chain[2] = K::VIDEO_LOSSLESS,
      p_chain[3] = K::IMAGE_LOSSLESS;
      return 4;
    case K::VIDEO_LOSSLESS:
      p_chain[0] = K::VIDEO_LOSSLESS, p_chain[1] = K::IMAGE_LOSSLESS, p_chain[2] = K::VIDEO_LOSSY,
      p_chain[3] = K::IMAGE_LOSSY;
      return 4;
    default:
      p_chain[0] = p_start;
      return 1;
  }
}

// The slicer's thread; the slicer is reached through its interface, whatever class files it.
uint32_t runSlicerThread(void* p_slicer) { return static_cast<ISlicer*>(p_slicer)->runThread(); }

// Turns a comma-separated setting into a set for membership tests. The order of the list is lost,
// so it expresses what is allowed and not what is preferred.
void splitList(const String& p_list, HashSet<String>& p_items) {
  List<String> items;
  p_list.parseCsvString(',', items);
  for (auto it = items.beginConst(); it != items.endConst(); ++it) {
    (void)p_items.pushBack(*it, nullptr);
  }
}

}  // namespace

// Resets the fields without giving back references, so release_This has to run first on a channel
// that was started; otherwise the handler, the slicer and the encoders cleared here would leak.
void ServerDisplayRemoteChannelLevel::init_This() {
  m_displayHandler = nullptr;
  m_slicer = nullptr;
  m_frameEncoders.clear();
  m_frameEncodersChanged = FALSE;
  // The first stream after a start gets number 1, which leaves 0 free as the failure result of
  // startFrameStream.
  m_lastFrameStreamID = 0;
  m_frameStreamMetrics.clear();
  m_cursorFramesInFlight.exchange(0);
  m_pointerPositionsInFlight.exchange(0);
  // Starts at the best quality, on a scale of 0 to 100; updateNetworkRTT then moves it in small
  // steps.
  m_networkQuality.exchange(100);
  m_connection = nullptr;
}

// Writes the same lines as releaseFrameEncoders but keeps the references. A codec request only
// retires the installed encoders, which the slicer may still be using. The caller holds
// m_frameEncodersMutex.
void ServerDisplayRemoteChannelLevel::logLeavingFrameEncoders() const {
  for (auto it = m_frameEncoders.beginConst(); it != m_frameEncoders.endConst(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    ZOR_LOG_INFO("Delete frame encoder:%s with codec:%s for adapterID:0x%llx, layer:%s",
                 it->m_second->getLibName().getData(), it->m_second->getCodecName().getData(),
                 static_cast<unsigned long long>(it->m_first.m_first), zor_getFrameLayerTypeString(it->m_first.m_second));
  }
}

// Gives back the map's one reference per encoder and then those of the retired encoders. The
// caller holds m_frameEncodersMutex and has stopped the slicer, because getFrameEncoder hands out
// pointers without a reference of their own.
void ServerDisplayRemoteChannelLevel::releaseFrameEncoders() {
  for (auto it = m_frameEncoders.begin(); it != m_frameEncoders.end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    ZOR_LOG_INFO("Delete frame encoder:%s with codec:%s for adapterID:0x%llx, layer:%s",
                 it->m_second->getLibName().getData(), it->m_second->getCodecName().getData(),
                 static_cast<unsigned long long>(it->m_first.m_first), zor_getFrameLayerTypeString(it->m_first.m_second));
    it->m_second->release();
  }
  m_frameEncoders.clear();
  zor_releaseEncoders(m_retiredFrameEncoders);
}

// Takes down what start built, in the reverse order of use, and tolerates members that are still
// NULL, so that a start which failed half way can call it too.
void ServerDisplayRemoteChannelLevel::release_This() {
  if (m_displayHandler != nullptr) {
    ZOR_LOG_INFO("Remove slicer from display handler");
    if (m_slicer != nullptr) {
      (void)m_displayHandler->removeSlicer(m_slicer);
    }
    // Gives back the reference taken in start, after the slicer has been removed through it.
    m_displayHandler->release();
    m_displayHandler = nullptr;
  }
  // The slicer's thread and its encoder contexts use the encoders and end their streams: they go
  // first.
  if (m_slicer != nullptr) {
    ZOR_LOG_INFO("Stop slicer thread");
    // The slicer is told to stop before its thread is stopped, and it is released only afterwards,
    // since runSlicerThread runs on this very object.
    m_slicer->setStopping(TRUE);
    m_slicerThread.stop();
    ZOR_LOG_INFO("Slicer thread stopped. Delete slicer");
    m_slicer->release();
    m_slicer = nullptr;
  }
  {
    // Taken only after the slicer's thread has stopped: that thread's encoder lookups take the
    // same mutex, so holding it while waiting for the thread could block both for good.
    MutexGuard guard(m_frameEncodersMutex);
    releaseFrameEncoders();
  }
  // Encoders that selectFrameEncoder chose but that were not installed hold one reference each in
  // this map, which would otherwise be lost.
  for (auto it = m_selectingFrameEncoders.begin(); it != m_selectingFrameEncoders.end(); ++it) {
    it->m_second->release();
  }
  m_selectingFrameEncoders.clear();
  {
    MutexGuard guard(m_frameStreamMetricsMutex);
    m_frameStreamMetrics.clear();
  }
}

// ---- Start and stop ----

bool_t ServerDisplayRemoteChannel::start(IServerToClientRemoteConnection* p_connection) {
  // Each sequence is bound to the thread of its first call. Detaching them here lets a restarted
  // channel be used by other threads than the previous run without tripping the assertions.
  detachHandlerSequence();
  getLevel().m_slicerSequence.detach();
  getLevel().m_frameSendSequence.detach();
  getLevel().m_cursorSendSequence.detach();
  if (p_connection == nullptr) {
    ZOR_LOG_WARN("Cannot start display channel with NULL connection");
    return FALSE;
  }
  IDisplayHandler* displayHandler = p_connection->getDisplayHandler();
  if (displayHandler == nullptr) {
    ZOR_LOG_WARN("Cannot start display channel with NULL display handler");
    return FALSE;
  }
  ServerDisplayRemoteChannelLevel& level = getLevel();
  // The channel's own reference, kept until release_This, so that the handler outlives the
  // slicer's registration with it.
  displayHandler->addRef();
  level.m_displayHandler = displayHandler;
  level.m_slicer = createByClass<ISlicer>(ZOR_SLICER_CLASS_GUID, "m_slicer != NULL", ZOR_FUNCTION);
  // Set before the thread starts, so that the slicer has its connection from its first step on.
  level.m_slicer->setConnection(p_connection);
  ZOR_LOG_INFO("Start slicer thread");
  // The pointer travels as void* and runSlicerThread casts it back to ISlicer*, so it must be
  // passed as exactly that type and not as a pointer to an implementing class.
  if (!level.m_slicerThread.start(&runSlicerThread, level.m_slicer)) {
    // Without its slicer the channel would never send a frame: the viewer is refused it instead.
    ZOR_LOG_WARN("Unable to start the slicer thread. Display channel not started");
    // Gives back the handler reference and the slicer made above, and then clears the fields. As
    // m_connection is still NULL, a later stop returns FALSE and a later start begins afresh.
    level.release_This();
    level.init_This();
    return FALSE;
  }
  ZOR_LOG_INFO("Assign slicer to display handler");
  (void)displayHandler->pushBackSlicer(level.m_slicer);
  // Set once nothing can fail any more, because the other methods take a non-NULL connection as
  // the sign of a started channel. Until then startFrameStream and the sends return their failure
  // values.
  level.m_connection = p_connection;
  return TRUE;
}

// Works once per successful start: init_This clears m_connection, so a second stop only logs and
// returns FALSE.
bool_t ServerDisplayRemoteChannel::stop() {
  if (getLevel().m_connection == nullptr) {
    ZOR_LOG_WARN("Cannot stop display channel with NULL connection");
    return FALSE;
  }
  getLevel().release_This();
  getLevel().init_This();
  return TRUE;
}

// ---- Network quality ----

int64_t ServerDisplayRemoteChannel::getRoundTripBudget() const {
  // Gives the budget in nanoseconds, or 0 without a connection; the callers read 0 as no limit.
  // The value is widened before the multiplication, since 5000 ms already make 5,000,000,000 ns,
  // more than 32 bits hold.
  const IServerToClientRemoteConnection* connection = getLevel().m_connection;
  if (connection == nullptr) {
    return 0;
  }
  return static_cast<int64_t>(connection->getServerSettings().m_display.m_roundTripTimeBudget) *
         NANOSECONDS_PER_MILLISECOND;
}

// Turns a round trip into a quality between 0 and 1, scales it to 100 and moves the stored value
// towards it by at most QUALITY_STEP. The quality is full up to half the budget, falls to one half
// at the budget and reaches zero at twice the budget.
void ServerDisplayRemoteChannel::updateNetworkRTT(int64_t p_rtt) {
  RemoteChannelT<IServerDisplayRemoteChannel>::updateNetworkRTT(p_rtt);
  const int64_t budget = getRoundTripBudget();
  // Without a budget every round trip is good enough.
  double quality = 1.0;
  if (budget > 0) {
    const double rtt = static_cast<double>(p_rtt);
    const double limit = static_cast<double>(budget);
    if (p_rtt < budget) {
      // With a budget of 100 ms, a round trip of 40 ms gives over = 0 and quality 1.0, and one of
      // 75 ms gives over = 25 and 1.0 - 0.5 * 25 / 50 = 0.75.
      const double over = rtt - limit / 2 > 0 ? rtt - limit / 2 : 0;
      quality = 1.0 - 0.5 * over / (limit / 2);
    } else {
      // Continues at 0.5, where the branch above ends, so there is no jump at the budget. With 100
      // ms, a round trip of 150 ms gives 0.5 - 0.5 * 50 / 100 = 0.25. The cap on over keeps the
      // quality from going below 0 beyond 200 ms.
      const double over = rtt - limit < limit ? rtt - limit : limit;
      quality = 0.5 - 0.5 * over / limit;
    }
  }
  const int32_t target = static_cast<int32_t>(quality * 100);
  const int32_t current = getLevel().m_networkQuality.get();
  // Within three points the target is taken as it is; further away the value moves by one step.
  // From 100 with a target of 25 the next value is 97, from 27 it is 25. A single slow round trip
  // thus cannot make the quality collapse.
  int32_t next = target;
  if (current < target - QUALITY_STEP) {
    next = current + QUALITY_STEP;
  } else if (current > target + QUALITY_STEP) {
    next = current - QUALITY_STEP;
  }
  if (next != current) {
    getLevel().m_networkQuality.exchange(next);
    ZOR_LOG_DEBUG("Network quality changed from %d/100 to %d/100", current, next);
  }
}

// The stored value stays between 0 and 100, so the conversion to unsigned loses nothing.
uint32_t ServerDisplayRemoteChannel::getNetworkQuality() const {
  return static_cast<uint32_t>(getLevel().m_networkQuality.get());
}

// ---- Flow control and frame rate ----

void ServerDisplayRemoteChannel::expireLostFrames(FrameStreamMetrics& p_metrics, int64_t p_now, int64_t p_budget) {
  // Drops send times older than twice the budget: with 100 ms, a frame sent 201 ms ago goes and
  // one sent 200 ms ago stays. Times are queued oldest first, so the loop can end at the first
  // young one. The caller holds m_frameStreamMetricsMutex. m_framesInFlight is left alone, so an
  // expired frame still counts against MAX_IN_FLIGHT until an acknowledgement lowers the count or
  // the stream ends.
  if (p_budget <= 0) {
    return;
  }
  while (!p_metrics.m_pendingSendTimes.isEmpty() && p_now - p_metrics.m_pendingSendTimes.front() > 2 * p_budget) {
    p_metrics.m_pendingSendTimes.popFront();
  }
}

bool_t ServerDisplayRemoteChannel::canSendFrameUpdate(uint32_t p_frameStreamID) {
  // Two limits apply: the number of unacknowledged frames, and the age of the oldest one when a
  // budget is set. The budget is read before the mutex is taken, since it comes from the
  // connection's settings and not from the metrics.
  const int64_t budget = getRoundTripBudget();
  ServerDisplayRemoteChannelLevel& level = getLevel();
  MutexGuard guard(level.m_frameStreamMetricsMutex);
  auto it = level.m_frameStreamMetrics.find(p_frameStreamID);
  // A stream without metrics has no frame waiting for an acknowledgement, so nothing holds it
  // back.
  if (it == level.m_frameStreamMetrics.end()) {
    return TRUE;
  }
  // Tested before the budget so that the cap holds without one too, and so that expiring old send
  // times cannot lift it.
  if (it->m_second.m_framesInFlight >= MAX_IN_FLIGHT) {
    return FALSE;
  }
  if (budget <= 0) {
    return TRUE;
  }
  const int64_t now = zor_getCurrentTime();
  expireLostFrames(it->m_second, now, budget);
  if (it->m_second.m_pendingSendTimes.isEmpty()) {
    return TRUE;
  }
  // With a budget of 100 ms, an oldest frame of 80 ms lets the next one go and one of 150 ms holds
  // it back. Past 200 ms expireLostFrames has removed it, so one missing acknowledgement cannot
  // block the stream through its age for good.
  return now - it->m_second.m_pendingSendTimes.front() > budget ? FALSE : TRUE;
}

// In nanoseconds, as handleFrameAck last measured it; 0 for a stream without metrics.
int64_t ServerDisplayRemoteChannel::getLastFrameRoundTripTime(uint32_t p_frameStreamID) {
  ServerDisplayRemoteChannelLevel& level = getLevel();
  MutexGuard guard(level.m_frameStreamMetricsMutex);
  auto it = level.m_frameStreamMetrics.find(p_frameStreamID);
  return it == level.m_frameStreamMetrics.end() ? 0 : it->m_second.m_lastRoundTripTime;
}

uint32_t ServerDisplayRemoteChannel::getDynamicFramerate(uint32_t p_frameStreamID) const {
  // The method is const for its callers, but it has to lock the mutex, hence the cast.
  ServerDisplayRemoteChannelLevel& level = const_cast<ServerDisplayRemoteChannel*>(this)->getLevel();
  MutexGuard guard(level.m_frameStreamMetricsMutex);
  auto it = level.m_frameStreamMetrics.findConst(p_frameStreamID);
  if (it == level.m_frameStreamMetrics.endConst()) {
    return 0;
  }
  const FramerateSamples& samples = it->m_second.m_framerateSamples;
  // An average over a partly filled window would swing with each sample, so 0, meaning no estimate
  // yet, is returned until the window is full.
  if (samples.m_count != FramerateSamples::CAPACITY) {
    return 0;
  }
  uint32_t sum = 0;
  for (uint32_t sample : samples.m_values) {
    sum += sample;
  }
  // Integer division drops the fraction, so an average below one frame a second also comes out as
  // 0.
  const uint32_t framerate = sum / FramerateSamples::CAPACITY;
  if (framerate != 0) {
    ZOR_LOG_TRACE("Dynamic framerate calculated as:%u fps for streamID:%u", framerate, p_frameStreamID);
  }
  return framerate;
}

// Asking reserves no place: the count rises in sendCursorFrameUpdate after a successful send and
// falls with a cursor acknowledgement. With eight unanswered updates the result is FALSE until one
// is answered or the channel restarts.
bool_t ServerDisplayRemoteChannel::canSendCursorFrameUpdate() {
  return getLevel().m_cursorFramesInFlight.get() < MAX_IN_FLIGHT ? TRUE : FALSE;
}

// Has a counter of its own, so that a burst of pointer movements does not use up the places of
// cursor images.
bool_t ServerDisplayRemoteChannel::canSendPointerPosition() {
  return getLevel().m_pointerPositionsInFlight.get() < MAX_IN_FLIGHT ? TRUE : FALSE;
}

void ServerDisplayRemoteChannel::handleFrameAck(IRemoteMessage* p_message) {
  // Settles one frame of a stream: lowers its in-flight count, measures the round trip against the
  // oldest pending send time and adds a frame rate sample for getDynamicFramerate.
  // Acknowledgements are matched by order; the frame ID is only logged.
  auto* ack = dynamic_cast<IFrameAckDisplayRemoteMessage*>(p_message);
  if (ack == nullptr) {
    return;
  }
  ZOR_LOG_DEBUG("Received frame ack message with frameID:%llu, viewer framerate:%u",
                static_cast<unsigned long long>(ack->getFrameID()), static_cast<unsigned int>(ack->getViewerFramerate()));
  // The connection needs no test here, because handleMessage has already returned when it is NULL.
  const DisplayServerRemoteSettings& settings = getLevel().m_connection->getServerSettings().m_display;
  const int64_t budget = static_cast<int64_t>(settings.m_roundTripTimeBudget) * NANOSECONDS_PER_MILLISECOND;
  ServerDisplayRemoteChannelLevel& level = getLevel();
  MutexGuard guard(level.m_frameStreamMetricsMutex);
  auto it = level.m_frameStreamMetrics.find(ack->getFrameStreamID());
  // An acknowledgement that arrives after endFrameStream removed the metrics is ignored; creating
  // an entry here would bring the ended stream back.
  if (it == level.m_frameStreamMetrics.end()) {
    return;
  }
  FrameStreamMetrics& metrics = it->m_second;
  // Lowered before the expiry and the early return below, so that a late acknowledgement still
  // frees a place under MAX_IN_FLIGHT. The test keeps an extra acknowledgement from wrapping the
  // count.
  if (metrics.m_framesInFlight > 0) {
    --metrics.m_framesInFlight;
  }
  const int64_t now = zor_getCurrentTime();
  // A frame taken as lost no longer stands for the next acknowledgement.
  expireLostFrames(metrics, now, budget);
  // The send time had already expired, so there is nothing to measure and no sample is added.
  if (metrics.m_pendingSendTimes.isEmpty()) {
    return;
  }
  const int64_t roundTrip = now - metrics.m_pendingSendTimes.front();
  metrics.m_lastRoundTripTime = roundTrip;
  const double roundTripMs = static_cast<double>(roundTrip) / NANOSECONDS_PER_MILLISECOND;
  ZOR_LOG_TRACE("Last frame round-trip time:%lf ms for streamID:%u", roundTripMs, ack->getFrameStreamID());
  const double maxFramerate = settings.m_maxFramerate;
  double rate = maxFramerate;
  // A maximum of 0 means no maximum: the interval is then 0, and so is the rate unless the round
  // trip exceeds the budget.
  const double minimumInterval = maxFramerate > 0 ? 1000.0 / maxFramerate : 0;
  const double excess = roundTripMs - settings.m_roundTripTimeBudget;
  // Only the part of the round trip beyond the budget slows the stream. With a maximum of 60 and a
  // budget of 50 ms, a round trip of 40 ms keeps 60, one of 90 ms gives 1000 / 40 = 25, and one of
  // 60 ms stays at about 60 because its excess of 10 ms is below the minimum interval of 16.7 ms.
  // The threshold of 2 ms also keeps the divisor away from zero.
  if (excess >= 2.0) {
    rate = 1000.0 / (excess > minimumInterval ? excess : minimumInterval);
  }
  const double viewer = ack->getViewerFramerate();
  // A viewer rate of 0 leaves the rate unchanged. Otherwise the smaller of the two counts, and a
  // rate of 0, meaning no limit so far, gives way to the viewer's: 25 against 20 gives 20, and 0
  // against 20 also gives 20.
  if (viewer != 0) {
    rate = rate > 0 ? (rate < viewer ? rate : viewer) : viewer;
  }
  metrics.m_framerateSamples.push(static_cast<uint32_t>(rate));
  // Removed last, since the round trip was measured from this entry; one acknowledgement uses up
  // one send time.
  metrics.m_pendingSendTimes.popFront();
}

bool_t ServerDisplayRemoteChannel::checkFrameEncodersChanged() {
  // The flag and the retired list go to the helper together with the mutex that guards both. The
  // slicer may still be using a replaced encoder it looked up earlier, so the retired ones are
  // kept until it asks here.
  ServerDisplayRemoteChannelLevel& level = getLevel();
  return zor_takeEncodersChange(level.m_frameEncodersMutex, level.m_frameEncodersChanged,
                                level.m_retiredFrameEncoders);
}

// ---- Sending ----

bool_t ServerDisplayRemoteChannel::sendFrameUpdate(uint32_t p_frameStreamID, uint64_t p_frameID, uint8_t p_slice,
                                                   bool_t p_ackRequested, IPackedFrameData* p_packedFrame) {
  // Frames are expected from one and the same thread after a start; another thread trips the
  // assertion.
  ZOR_ASSERT_SEQUENCE(getLevel().m_frameSendSequence);
  ServerDisplayRemoteChannelLevel& level = getLevel();
  // Taken outside the lambdas so that the shared sender and the object creation inside the second
  // lambda both report this method.
  const char* function = ZOR_FUNCTION;
  return zor_sendStreamUpdate<IFrameUpdateDisplayRemoteMessage>(
      FRAME_UPDATE, function, level.m_connection, p_frameStreamID, p_packedFrame, p_ackRequested,
      level.m_frameStreamMetricsMutex, level.m_frameStreamMetrics,
      [](FrameStreamMetrics& p_metrics) {
        // The send time and the count are recorded together, because canSendFrameUpdate and
        // handleFrameAck read them as a pair: the time for the budget and the round trip, the
        // count for the hard cap.
        p_metrics.m_pendingSendTimes.pushBack(zor_getCurrentTime());
        ++p_metrics.m_framesInFlight;
      },
      [&](IFrameUpdateDisplayRemoteMessage* p_message, IPackedFrameData* p_frame) {
        p_message->setFrameStreamID(p_frameStreamID);
        p_message->setFrameID(p_frameID);
        p_message->setSlice(p_slice);
        p_message->setWidth(p_frame->getWidth());
        p_message->setHeight(p_frame->getHeight());
        p_message->setVideoFrameID(p_frame->getVideoFrameID());
        p_message->setUncompressedSize(p_frame->getUncompressedSize());
        IDiffmap* diffmap = p_frame->getDiffmap(FALSE);
        // A frame without a diffmap is sent without one. Otherwise the diffmap is marked for zip
        // compression before the message gets it.
        if (diffmap != nullptr) {
          auto* compression = createByClass<IZipCompressionInfo>(ZOR_ZIP_COMPRESSION_INFO_CLASS_GUID,
                                                                 "compressionInfo != NULL", function);
          compression->setFormatName(String("zip"));
          diffmap->setCompressionInfo(compression);
          // Gives back the reference from the creation, now that the diffmap has been given the
          // object.
          compression->release();
          p_message->setDiffmap(diffmap);
        }
        // Points into the frame itself, so the payload is valid only as long as p_frame is.
        return &p_frame->getPackedData();
      });
}

bool_t ServerDisplayRemoteChannel::sendCursorFrameUpdate(uint32_t p_screenIndex, uint64_t p_frameID,
                                                         const String& p_imageFormat, const Vector2<int32_t>& p_hotSpot,
                                                         PointerCursorTypeEnum p_cursorType,
                                                         const String& p_compressionFormat,
                                                         uint32_t p_uncompressedSize, Array<uint8_t>* p_data) {
  // Has a sequence separate from that of the frames, so cursor images may come from another thread
  // than frames, but from one thread only.
  ZOR_ASSERT_SEQUENCE(getLevel().m_cursorSendSequence);
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot send pointer cursor frame update with NULL connection");
    return FALSE;
  }
  auto* message = createByClass<ICursorUpdateDisplayRemoteMessage>(ZOR_CURSOR_UPDATE_DISPLAY_REMOTE_MESSAGE_CLASS_GUID,
                                                                   "cursorUpdate != NULL", ZOR_FUNCTION);
  message->setScreenIndex(p_screenIndex);
  message->setFrameID(p_frameID);
  message->setImageFormat(p_imageFormat);
  message->setHotSpotX(p_hotSpot.x);
  message->setHotSpotY(p_hotSpot.y);
  message->setCursorType(p_cursorType);
  message->setCompressionFormat(p_compressionFormat);
  message->setUncompressedSize(p_uncompressedSize);
  const bool_t sent = connection->sendMessageAsync(message, p_data);
  // Given back whether or not the send succeeded, so that the failure path below leaks nothing.
  message->release();
  if (!sent) {
    ZOR_LOG_WARN("Unable to send pointer cursor frame update. Send async message failed");
    return FALSE;
  }
  // Counted only after a successful send: a message that never left gets no acknowledgement and
  // would take one of the eight places until the next start.
  getLevel().m_cursorFramesInFlight.increment();
  return TRUE;
}

// Follows the same pattern as the cursor update, with its own counter and without a payload. It
// has no sequence assertion.
bool_t ServerDisplayRemoteChannel::sendPointerPosition(double p_x, double p_y) {
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot send pointer position with NULL connection");
    return FALSE;
  }
  auto* message = createByClass<IPointerPositionDisplayRemoteMessage>(
      ZOR_POINTER_POSITION_DISPLAY_REMOTE_MESSAGE_CLASS_GUID, "pointerPosition != NULL", ZOR_FUNCTION);
  message->setX(p_x);
  message->setY(p_y);
  const bool_t sent = connection->sendMessageAsync(message, nullptr);
  message->release();
  if (!sent) {
    ZOR_LOG_WARN("Unable to send pointer position. Send async message failed");
    return FALSE;
  }
  getLevel().m_pointerPositionsInFlight.increment();
  return TRUE;
}

bool_t ServerDisplayRemoteChannel::sendLayoutChangedEvent() {
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot send layout changed event with NULL connection");
    return FALSE;
  }
  // The event has no fields to fill, so the plain message interface is enough. It does not carry
  // the new layout; the viewer gets that by sending a layout request, which handleMessage answers.
  auto* message = createByClass<IRemoteMessage>(ZOR_LAYOUT_CHANGED_EVENT_DISPLAY_REMOTE_MESSAGE_CLASS_GUID,
                                                "layoutChangedEvent != NULL", ZOR_FUNCTION);
  const bool_t sent = connection->sendMessageAsync(message, nullptr);
  message->release();
  if (!sent) {
    ZOR_LOG_WARN("Unable to send layout changed event. Send async message failed");
    return FALSE;
  }
  return TRUE;
}

// ---- Frame streams and encoders ----

uint32_t ServerDisplayRemoteChannel::startFrameStream(uint32_t p_screenIndex, uint64_t p_adapterID,
                                                      FrameLayerTypeEnum p_layer) {
  // The assertion protects the stream counter below, which is raised without a lock and therefore
  // must stay with one thread.
  ZOR_ASSERT_SEQUENCE(getLevel().m_slicerSequence);
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  const char* layer = zor_getFrameLayerTypeString(p_layer);
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot start frame stream in screen:%u for layer:%s with NULL connection", p_screenIndex, layer);
    return 0;
  }
  // The viewer has to be told the codec before it can open the stream. Without an encoder for this
  // adapter and layer, for instance before the first codec request, no stream is started and the
  // result is 0.
  IFrameEncoder* encoder = getFrameEncoder(p_adapterID, p_layer);
  if (encoder == nullptr) {
    ZOR_LOG_WARN("Cannot start frame stream in screen:%u for layer:%s with NULL frame encoder", p_screenIndex, layer);
    return 0;
  }
  auto* request = createByClass<IFrameStreamStartDisplayRequestRemoteMessage>(
      ZOR_FRAME_STREAM_START_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID, "frameStreamStart != NULL", ZOR_FUNCTION);
  // Raised before the send, so a number whose request failed is not used again: if stream 4 cannot
  // be announced, the next one is 5.
  const uint32_t frameStreamID = ++getLevel().m_lastFrameStreamID;
  request->setFrameStreamID(frameStreamID);
  request->setCodecName(encoder->getCodecName());
  request->setScreenIndex(p_screenIndex);
  request->setAdapterID(p_adapterID);
  request->setLayer(p_layer);
  const bool_t sent = connection->sendMessageAsync(request, nullptr);
  request->release();
  if (!sent) {
    ZOR_LOG_WARN("Unable to start frame stream in screen:%u for layer:%s. Send async message failed", p_screenIndex,
                 layer);
    return 0;
  }
  return frameStreamID;
}

bool_t ServerDisplayRemoteChannel::endFrameStream(uint32_t p_frameStreamID, uint32_t p_screenIndex,
                                                  FrameLayerTypeEnum p_layer) {
  // Forgets the stream's metrics and tells the viewer. The metrics go even when the send fails
  // afterwards, so a FALSE result does not mean that the stream is still tracked.
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  const char* layer = zor_getFrameLayerTypeString(p_layer);
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot end frame stream:%u in screen:%u for layer:%s with NULL connection", p_frameStreamID,
                 p_screenIndex, layer);
    return FALSE;
  }
  // An ended stream's frames are never acknowledged: its pending times would only grow.
  {
    ServerDisplayRemoteChannelLevel& level = getLevel();
    // Held only for the removal, so that the connection is not called with the mutex taken, which
    // the acknowledgements and the send checks need as well.
    MutexGuard guard(level.m_frameStreamMetricsMutex);
    (void)level.m_frameStreamMetrics.remove(p_frameStreamID);
  }
  auto* request = createByClass<IFrameStreamEndDisplayRequestRemoteMessage>(
      ZOR_FRAME_STREAM_END_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID, "frameStreamEnd != NULL", ZOR_FUNCTION);
  request->setFrameStreamID(p_frameStreamID);
  const bool_t sent = connection->sendMessageAsync(request, nullptr);
  request->release();
  if (!sent) {
    ZOR_LOG_WARN("Unable to end frame stream:%u in screen:%u for layer:%s. Send async message failed",
                 p_frameStreamID, p_screenIndex, layer);
    return FALSE;
  }
  return TRUE;
}

IFrameEncoder* ServerDisplayRemoteChannel::getFrameEncoder(uint64_t p_adapterID, FrameLayerTypeEnum p_layer) const {
  ServerDisplayRemoteChannelLevel& level = const_cast<ServerDisplayRemoteChannel*>(this)->getLevel();
  MutexGuard guard(level.m_frameEncodersMutex);
  // Encoders are filed by adapter and layer together, so the same layer on two adapters has two
  // encoders.
  auto it = level.m_frameEncoders.findConst(FrameEncoderKey(p_adapterID, p_layer));
  if (it == level.m_frameEncoders.endConst()) {
    ZOR_LOG_DEBUG("Unable to get frame encoder for adapterID:0x%llx, layer:%s",
                  static_cast<unsigned long long>(p_adapterID), zor_getFrameLayerTypeString(p_layer));
    return nullptr;
  }
  // Returned without a reference for the caller. The pointer outlives a codec request because
  // replaced encoders move to the retired list, so the slicer must look its encoders up again
  // after checkFrameEncodersChanged reports a change.
  return it->m_second;
}

bool_t ServerDisplayRemoteChannel::getFrameEncoderAdapters(HashMap<uint64_t, MonitorAdapter>& p_adapters) {
  // Cleared first, so that a failure leaves an empty map and not the caller's old entries.
  p_adapters.clear();
  IDisplayHandler* displayHandler = getLevel().m_displayHandler;
  DisplayLayout layout;
  Rect<int> bounds;
  if (displayHandler == nullptr || !displayHandler->getDisplayLayout(layout, bounds)) {
    ZOR_LOG_WARN("Unable to get adapters");
    return FALSE;
  }
  for (auto it = layout.m_monitorAdapters.beginConst(); it != layout.m_monitorAdapters.endConst(); ++it) {
    // Only adapters with GPU support get encoders of their own. With two such adapters and one
    // without, the result holds two entries.
    if (it->m_second.m_gpuSupport) {
      (void)p_adapters.pushBack(it->m_first, it->m_second, nullptr);
    }
  }
  // Without a GPU adapter a single stand-by entry with ID 0 is used, so after success the map has
  // at least one entry and the encoders are filed under adapter 0.
  if (p_adapters.isEmpty()) {
    MonitorAdapter basic;
    basic.m_name = "Basic Encoder Adapter";
    basic.m_id = 0;
    basic.m_gpuSupport = FALSE;
    (void)p_adapters.pushBack(0, basic, nullptr);
  }
  return TRUE;
}

// ---- Received messages ----

namespace {

// True when p_handler's display layout has an active monitor named p_monitor.
bool_t hasActiveMonitor(IDisplayHandler* p_handler, const String& p_monitor) {
  // A layout that cannot be read gives the same answer as a missing monitor, and a monitor that is
  // listed but inactive does not count either.
  DisplayLayout layout;
  Rect<int> bounds;
  if (p_handler == nullptr || !p_handler->getDisplayLayout(layout, bounds)) {
    return FALSE;
  }
  auto it = layout.m_monitorDisplays.findConst(p_monitor);
  return it != layout.m_monitorDisplays.endConst() && it->m_second.m_active ? TRUE : FALSE;
}

}  // namespace

// Picks the branch by the message's class GUID. A request the channel cannot fulfil is still
// handled: the refusal goes into the response and the result is TRUE, as it is for a message class
// not listed here. FALSE means that there is no connection or that a codec request found no
// adapters.
bool_t ServerDisplayRemoteChannel::handleMessage(IRemoteMessage* p_message, DataMessage*) {
  assertHandlerSequence();
  ServerDisplayRemoteChannelLevel& level = getLevel();
  IServerToClientRemoteConnection* connection = level.m_connection;
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot handle messages with NULL connection");
    return FALSE;
  }
  if (p_message == nullptr) {
    return TRUE;
  }
  if (p_message->findClassGUID(ZOR_SCREEN_START_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    auto* request = dynamic_cast<IScreenStartDisplayRequestRemoteMessage*>(p_message);
    // The monitor name comes from the viewer, so it is escaped before it goes into the log.
    ZOR_LOG_INFO("Received request for starting screen:%u with monitor:%s (diffmap block size:%ux%u)",
                 request->getScreenIndex(), zor_escapeLogText(request->getMonitorName()).getData(),
                 request->getDiffmapBlockWidth(), request->getDiffmapBlockHeight());
    auto* response = createByClass<IScreenStartDisplayResponseRemoteMessage>(
        ZOR_SCREEN_START_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "screenStartResponse != NULL", ZOR_FUNCTION);
    // Lets the viewer match the response to its request.
    response->setRequestID(request->getRequestID());
    // The slicer knows a monitor only once one of its screens shows it: whether the monitor
    // exists is the display layout's to say.
    if (level.m_slicer == nullptr || !hasActiveMonitor(level.m_displayHandler, request->getMonitorName())) {
      // The status is set only on failure; a started screen leaves it as the response was created.
      // The monitor is checked before startScreen so that the viewer can tell an unknown monitor
      // from one that could not be captured.
      response->setStatus(ScreenStartStatusEnum::MONITOR_NOT_FOUND);
    } else if (!level.m_slicer->startScreen(request->getScreenIndex(), request->getMonitorName(),
                                            request->getDiffmapBlockWidth(), request->getDiffmapBlockHeight())) {
      response->setStatus(ScreenStartStatusEnum::GRABBER_ERROR);
    }
    (void)connection->sendMessageAsync(response, nullptr);
    response->release();
  } else if (p_message->findClassGUID(ZOR_SCREEN_END_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    auto* request = dynamic_cast<IScreenEndDisplayRequestRemoteMessage*>(p_message);
    ZOR_LOG_INFO("Received request for ending screen:%u", request->getScreenIndex());
    auto* response = createByClass<IScreenEndDisplayResponseRemoteMessage>(
        ZOR_SCREEN_END_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "screenEndResponse != NULL", ZOR_FUNCTION);
    response->setRequestID(request->getRequestID());
    // Ending a screen that is not running is answered as NOT_STARTED, and the viewer gets a
    // response in both cases.
    if (level.m_slicer == nullptr || !level.m_slicer->endScreen(request->getScreenIndex())) {
      response->setStatus(ScreenEndStatusEnum::NOT_STARTED);
    }
    (void)connection->sendMessageAsync(response, nullptr);
    response->release();
  } else if (p_message->findClassGUID(ZOR_LAYOUT_GET_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    auto* request = dynamic_cast<IRequestRemoteMessage*>(p_message);
    ZOR_LOG_INFO("Received get request for display layout");
    auto* response = createByClass<ILayoutGetDisplayResponseRemoteMessage>(
        ZOR_LAYOUT_GET_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "layoutGetResponse != NULL", ZOR_FUNCTION);
    response->setRequestID(request->getRequestID());
    DisplayLayout layout;
    Rect<int> bounds;
    // When the layout cannot be read, the response is still sent, without layout and bounds, so
    // that the viewer's request does not stay unanswered.
    if (level.m_displayHandler != nullptr && level.m_displayHandler->getDisplayLayout(layout, bounds)) {
      String active;
      String inactive;
      uint32_t activeCount = 0;
      uint32_t inactiveCount = 0;
      for (auto it = layout.m_monitorDisplays.beginConst(); it != layout.m_monitorDisplays.endConst(); ++it) {
        const MonitorDisplay& display = it->m_second;
        // A reference to one of the two log lists, so the separator and the name are appended to
        // the right one.
        String& list = display.m_active ? active : inactive;
        if (list.getLength() != 0) {
          list += ", ";
        }
        if (display.m_active) {
          // The longest text is a colon, two numbers of ten digits, an x and the primary mark: 1 +
          // 10 + 1 + 10 + 9 = 31 characters and the terminator, so 64 bytes are enough. A primary
          // monitor reads for instance :1920x1080(primary) after its name.
          char size[64];
          snprintf(size, sizeof(size), ":%ux%u%s", static_cast<unsigned int>(display.m_rect.width),
                   static_cast<unsigned int>(display.m_rect.height),
                   display.m_name == layout.m_primaryDisplay ? "(primary)" : "");
          list += display.m_name;
          list += size;
          ++activeCount;
        } else {
          list += display.m_name;
          ++inactiveCount;
        }
      }
      const uint32_t count = static_cast<uint32_t>(layout.m_monitorDisplays.getSize());
      ZOR_LOG_INFO("Found %u %s: %u active{%s}, %u inactive{%s}", count, count == 1 ? "monitor" : "monitors",
                   activeCount, zor_escapeLogText(active).getData(), inactiveCount,
                   zor_escapeLogText(inactive).getData());
      response->setDisplayLayout(layout);
      response->setVirtualScreenRect(bounds);
    }
    (void)connection->sendMessageAsync(response, nullptr);
    response->release();
  } else if (p_message->findClassGUID(ZOR_CHANGE_LAYOUT_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    auto* request = dynamic_cast<IChangeLayoutDisplayRequestRemoteMessage*>(p_message);
    ZOR_LOG_INFO("Received request for changing display layout");
    auto* response = createByClass<IChangeLayoutDisplayResponseRemoteMessage>(
        ZOR_CHANGE_LAYOUT_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "changeLayoutResponse != NULL", ZOR_FUNCTION);
    response->setRequestID(request->getRequestID());
    if (level.m_displayHandler == nullptr ||
        !level.m_displayHandler->changeDisplayLayout(request->getDisplayLayout(), nullptr)) {
      // As with the screens, only a failure is written; a changed layout keeps the status the
      // response was created with.
      response->setStatus(ChangeLayoutStatusEnum::FAILED);
    }
    (void)connection->sendMessageAsync(response, nullptr);
    response->release();
  } else if (p_message->findClassGUID(ZOR_FRAME_ACK_DISPLAY_REMOTE_MESSAGE_CLASS_GUID)) {
    handleFrameAck(p_message);
  } else if (p_message->findClassGUID(ZOR_CURSOR_ACK_DISPLAY_REMOTE_MESSAGE_CLASS_GUID)) {
    auto* ack = dynamic_cast<ICursorAckDisplayRemoteMessage*>(p_message);
    ZOR_LOG_DEBUG("Received cursor ack message with frameID:%llu", static_cast<unsigned long long>(ack->getFrameID()));
    // The frame ID is only logged: each acknowledgement frees one place, whichever update it
    // names.
    decreaseInFlight(level.m_cursorFramesInFlight);
  } else if (p_message->findClassGUID(ZOR_POINTER_POSITION_ACK_DISPLAY_REMOTE_MESSAGE_CLASS_GUID)) {
    ZOR_LOG_TRACE("Received pointer position ack message");
    decreaseInFlight(level.m_pointerPositionsInFlight);
  } else if (p_message->findClassGUID(ZOR_FRAME_CODECS_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID)) {
    // The one branch whose own result is passed on to the caller.
    return handleFrameCodecsRequest(p_message);
  }
  return TRUE;
}

// ---- Encoder choice ----

bool_t ServerDisplayRemoteChannel::handleFrameCodecsRequest(IRemoteMessage* p_message) {
  // Works in three stages: logs the installed encoders under the mutex, chooses new ones into
  // m_selectingFrameEncoders without it, and swaps them in under it. The response is filled along
  // the way and sent last, so the viewer hears of the choice only when it is installed.
  ServerDisplayRemoteChannelLevel& level = getLevel();
  IServerToClientRemoteConnection* connection = level.m_connection;
  auto* request = dynamic_cast<IFrameCodecsDisplayRequestRemoteMessage*>(p_message);
  ZOR_LOG_INFO("Received frame codecs request");
  // The pointer takes over the reference from the creation, so the early return below gives the
  // response back as well.
  const RefPtr<IFrameCodecsDisplayResponseRemoteMessage> response =
      RefPtr<IFrameCodecsDisplayResponseRemoteMessage>::adopt(createByClass<IFrameCodecsDisplayResponseRemoteMessage>(
          ZOR_FRAME_CODECS_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, "frameCodecsResponse != NULL", ZOR_FUNCTION));
  response->setRequestID(request->getRequestID());
  {
    MutexGuard guard(level.m_frameEncodersMutex);
    level.logLeavingFrameEncoders();
  }
  // The adapters and the encoders are asked without the lock, which the slicer's lookups take:
  // the display handler and the encoders' libraries are other components, which may wait. The
  // slicer goes on with the installed encoders until the new ones replace them.
  {
    HashMap<uint64_t, MonitorAdapter> adapters;
    if (!getFrameEncoderAdapters(adapters)) {
      ZOR_LOG_WARN("Unable to get adapters");
      // The encoders are gone all the same, and the slicer is not told to reset.
      MutexGuard guard(level.m_frameEncodersMutex);
      zor_installChosenEncoders(level.m_frameEncoders, level.m_retiredFrameEncoders, level.m_selectingFrameEncoders);
      return FALSE;
    }
    const DisplayServerRemoteSettings& settings = connection->getServerSettings().m_display;
    // What the server allows: selectFrameEncoder passes over an encoder whose library, or a
    // requested codec whose name, is not in these sets.
    HashSet<String> encoderModules;
    HashSet<String> codecNames;
    splitList(settings.m_frameEncoderModules, encoderModules);
    splitList(settings.m_frameCodecNames, codecNames);
    FrameCodecSelectionEnum qualityUpdate = static_cast<FrameCodecSelectionEnum>(settings.m_qualityUpdateCodecSelection);
    // When the viewer settles for lossy quality updates, a lossless setting becomes its lossy
    // counterpart and stays video or image. Forced lossless streaming still wins: IMAGE_LOSSLESS
    // becomes IMAGE_LOSSY here and is turned back into IMAGE_LOSSLESS by selectFrameEncoder.
    if (connection->getStreamingSettings().m_display.m_qualityUpdateLevel == QualityUpdateLevelEnum::LOSSY) {
      if (qualityUpdate == FrameCodecSelectionEnum::VIDEO_LOSSLESS) {
        qualityUpdate = FrameCodecSelectionEnum::VIDEO_LOSSY;
      } else if (qualityUpdate == FrameCodecSelectionEnum::IMAGE_LOSSLESS) {
        qualityUpdate = FrameCodecSelectionEnum::IMAGE_LOSSY;
      }
    }
    const struct {
      FrameLayerTypeEnum m_layer;
      FrameCodecSelectionEnum m_selection;
      const char* m_name;
    } layers[3] = {
        {FrameLayerTypeEnum::SMALL_DYNAMIC, static_cast<FrameCodecSelectionEnum>(settings.m_smallDynamicCodecSelection),
         "SmallDynamic"},
        {FrameLayerTypeEnum::LARGE_DYNAMIC, static_cast<FrameCodecSelectionEnum>(settings.m_largeDynamicCodecSelection),
         "LargeDynamic"},
        {FrameLayerTypeEnum::QUALITY_UPDATE, qualityUpdate, "QualityUpdate"},
    };
    // Refers to the response's own array, which selectFrameEncoder extends by one proposal per
    // success: two adapters with three layers give at most six.
    Array<FrameCodecProposal>& proposals = response->getMutableCodecs();
    for (auto it = adapters.beginConst(); it != adapters.endConst(); ++it) {
      const MonitorAdapter& adapter = it->m_second;
      const unsigned long long id = static_cast<unsigned long long>(adapter.m_id);
      ZOR_LOG_INFO("Select frame encoders for adapterID:0x%llx, adapterName:%s", id, adapter.m_name.getData());
      for (const auto& layer : layers) {
        // A layer without an encoder is logged and the others go on. For that layer there is
        // neither a proposal nor an installed encoder, and startFrameStream later returns 0.
        if (!selectFrameEncoder(adapter.m_id, layer.m_layer, layer.m_selection, encoderModules, codecNames,
                                request->getCodecs(), proposals)) {
          ZOR_LOG_WARN("Unable to select a frame encoder for layer:%s, adapterID:0x%llx, adapterName:%s", layer.m_name,
                       id, adapter.m_name.getData());
        }
      }
    }
    // Held for the swap alone and given up at the end of this block, before the response is sent.
    MutexGuard guard(level.m_frameEncodersMutex);
    zor_installChosenEncoders(level.m_frameEncoders, level.m_retiredFrameEncoders, level.m_selectingFrameEncoders);
    // Set under the same lock as the swap, so that a slicer that learns of the change also finds
    // the new encoders.
    level.m_frameEncodersChanged = TRUE;
  }
  (void)connection->sendMessageAsync(response.get(), nullptr);
  return TRUE;
}

bool_t ServerDisplayRemoteChannel::selectFrameEncoder(uint64_t p_adapterID, FrameLayerTypeEnum p_layer,
                                                      FrameCodecSelectionEnum p_selection,
                                                      const HashSet<String>& p_encoderModules,
                                                      const HashSet<String>& p_codecNames,
                                                      const Array<FrameCodecRequest>& p_requests,
                                                      Array<FrameCodecProposal>& p_proposals) {
  // Makes fresh encoder objects for this one choice, so asking them and setting their adapter does
  // not disturb the installed ones. The list owns them and lets them go on return; the chosen one
  // survives through the reference added near the end.
  const RefPtr<IListOfObjects> encoders =
      RefPtr<IListOfObjects>::adopt(zor_createObjectsFromParentGUID(ZOR_FRAME_ENCODER_CLASS_GUID));
  if (encoders == nullptr || encoders->isEmpty()) {
    ZOR_LOG_WARN("Cannot select a frame encoder: no encoders in the list");
    return FALSE;
  }
  const char* layer = zor_getFrameLayerTypeString(p_layer);
  // Forced lossless streaming never falls back to a lossy kind.
  const bool_t forceLossless =
      getLevel().m_connection->getStreamingSettings().m_streamingMode == StreamingModeEnum::FORCE_LOSSLESS ? TRUE
                                                                                                           : FALSE;
  // Forced lossless streaming first turns a lossy starting kind into its lossless counterpart, so
  // the search keeps to video or image as configured.
  FrameCodecSelectionEnum start = p_selection;
  if (forceLossless && start == FrameCodecSelectionEnum::VIDEO_LOSSY) {
    start = FrameCodecSelectionEnum::VIDEO_LOSSLESS;
  } else if (forceLossless && start == FrameCodecSelectionEnum::IMAGE_LOSSY) {
    start = FrameCodecSelectionEnum::IMAGE_LOSSLESS;
  }
  FrameCodecSelectionEnum chain[4];
  uint32_t chainLength = 0;
  {
    // Drops the lossy fall-backs when lossless is forced. VIDEO_LOSSY, for example, starts as
    // VIDEO_LOSSLESS, whose four kinds shrink to VIDEO_LOSSLESS and IMAGE_LOSSLESS.
    FrameCodecSelectionEnum all[4];
    const uint32_t count = fallbackChain(start, all);
    for (uint32_t i = 0; i < count; ++i) {
      if (!forceLossless || !isLossy(all[i])) {
        chain[chainLength++] = all[i];
      }
    }
  }
  int32_t bestScore = INT32_MIN;
  IFrameEncoder* best = nullptr;
  FrameCodecProposal bestProposal;
  FrameCodecInfo bestInfo;
  // For each library name, the version of its encoder that last became the best; see the test
  // below.
  HashMap<String, uint64_t> versions;
  // Stops at the first kind with a match, so the order of the chain outweighs the score: a poorly
  // rated codec of the first kind is preferred to a highly rated one of a fall-back kind.
  for (uint32_t step = 0; step < chainLength && best == nullptr; ++step) {
    const FrameCodecSelectionEnum kind = chain[step];
    if (step > 0) {
      ZOR_LOG_INFO("Unable to find a frame encoder for layer:%s with %s. Try again with %s", layer,
                   selectionText(chain[step - 1]), selectionText(kind));
    }
    for (uint64_t r = 0; r < p_requests.getSize(); ++r) {
      const FrameCodecRequest& request = p_requests[r];
      // The viewer offers and the server decides: a codec the server does not list is passed over,
      // however highly the viewer rates it.
      if (!p_codecNames.check(request.m_codecName)) {
        continue;
      }
      for (auto it = encoders->begin(); it != encoders->end(); ++it) {
        ZOR_ASSERT(*it != NULL);
        IFrameEncoder* encoder = dynamic_cast<IFrameEncoder*>(*it);
        if (encoder == nullptr || !(*it)->findClassGUID(ZOR_FRAME_ENCODER_CLASS_GUID)) {
          zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "(*it)->findClassGUID(IFrameEncoder::getClassGUIDStatic())");
        }
        if (!p_encoderModules.check(encoder->getLibName())) {
          continue;
        }
        // Comes before the proposals are asked for, because what an encoder can offer may depend
        // on the adapter.
        encoder->setAdapterID(p_adapterID);
        // Each proposal in this list is released as soon as it has been examined, which is why the
        // best one is copied by value and not kept as a pointer.
        List<FrameCodecProposal*> offered;
        encoder->getCodecProposals(offered);
        for (auto proposal = offered.begin(); proposal != offered.end(); ++proposal) {
          ZOR_ASSERT(*proposal != NULL);
          FrameCodecInfo info;
          if ((*proposal)->matchWithCodecRequest(request, info) && satisfies(kind, info)) {
            // The match's own rating weighs a hundred times the viewer's. A match rated 5 for a
            // request rated 20 scores 520 and beats one rated 4 for a request rated 90, which
            // scores 490; the viewer's rating decides between equal matches.
            const int32_t score =
                static_cast<int32_t>(info.m_rating) * 100 + static_cast<int32_t>(request.m_rating);
            auto recorded = versions.find(encoder->getLibName());
            // A library not seen before starts at version 0, which its encoder's version cannot
            // fall below.
            if (recorded == versions.end()) {
              (void)versions.pushBack(encoder->getLibName(), 0, nullptr);
              recorded = versions.find(encoder->getLibName());
            }
            // The strict comparison leaves a tie with the match found first, that is the earlier
            // request and then the earlier encoder. The version test keeps an older copy of a
            // library from displacing a newer one: once version 2 has won with 500, version 1 of
            // the same library is not taken even with 600.
            if (score > bestScore && recorded->m_second <= encoder->getLibVersion()) {
              recorded->m_second = encoder->getLibVersion();
              bestProposal = **proposal;
              bestInfo = info;
              // Borrowed from the encoder list, which stays alive until this method returns.
              best = encoder;
              bestScore = score;
            }
          }
          (*proposal)->release();
        }
      }
    }
  }
  if (best == nullptr) {
    ZOR_LOG_INFO("Unable to find a frame encoder for layer:%s with %s", layer,
                 selectionText(chain[chainLength == 0 ? 0 : chainLength - 1]));
    return FALSE;
  }
  // A match may allow several colour spaces, but a video stream is set up with one. The first is
  // kept, and both the encoder's settings and the proposal are narrowed to it so that the two ends
  // agree.
  if (bestInfo.m_video) {
    auto first = bestInfo.m_colorSpaces.beginConst();
    // Without a usable colour space the layer gets no encoder; nothing has been stored yet, so
    // there is nothing to undo.
    if (first == bestInfo.m_colorSpaces.endConst() || *first == ColorSpaceEnum::NONE) {
      return FALSE;
    }
    // Copied before the set is cleared, since the iterator points into it.
    const ColorSpaceEnum colorSpace = *first;
    bestInfo.m_colorSpaces.clear();
    (void)bestInfo.m_colorSpaces.pushBack(colorSpace, nullptr);
    // Goes through the table of colour space features and marks the chosen one as OPTIONAL and the
    // others as NONE in the proposal.
    for (const auto& feature : FRAME_CODEC_COLOR_SPACES.m_features) {
      bestProposal.*feature.m_proposal =
          feature.m_value == colorSpace ? ProposalTypeEnum::OPTIONAL : ProposalTypeEnum::NONE;
    }
    bestProposal.m_colorSpace = TRUE;
  }
  // Comes after the narrowing, so the encoder is set up for the one colour space that the proposal
  // names. A failure ends the search for this layer; the next best match is not tried.
  if (!best->initialize(bestInfo)) {
    ZOR_LOG_WARN("Unable to initialize frame encoder for codec:%s", bestInfo.m_codecName.getData());
    return FALSE;
  }
  // Two characters, three numbers of up to ten digits, two dots and the terminator make 35 bytes
  // at most.
  char version[64];
  const uint64_t libVersion = best->getLibVersion();
  snprintf(version, sizeof(version), " v%u.%u.%u", zor_getMajorVersion64(libVersion), zor_getMinorVersion64(libVersion),
           zor_getPatchVersion64(libVersion));
  String description = best->getLibName();
  description += version;
  if (bestInfo.m_codecImplementation.getLength() != 0) {
    description += " (";
    description += bestInfo.m_codecImplementation;
    description += ")";
  }
  ZOR_LOG_INFO("Selected encoder:%s for layer:%s with codec:%s", description.getData(), layer,
               bestInfo.m_codecName.getData());
  // The reference that the selection map holds; without it the encoder would go with the list on
  // return.
  best->addRef();
  HashMap<FrameEncoderKey, IFrameEncoder*>& selected = getLevel().m_selectingFrameEncoders;
  const FrameEncoderKey key(p_adapterID, p_layer);
  // If the same adapter and layer were already chosen in this request, the later choice replaces
  // the earlier one, whose reference is given back here.
  auto held = selected.find(key);
  if (held != selected.end()) {
    held->m_second->release();
    held->m_second = best;
  } else {
    (void)selected.pushBack(key, best, nullptr);
  }
  // Added only now, so that the viewer is offered codecs whose encoder initialised and is on file.
  p_proposals.pushBack(bestProposal);
  return TRUE;
}

}  // namespace zor
