// The fakes a slicer meets, safe to call from its thread and the test's at once: a display handler
// that answers capture and adapter questions, a display channel with one encoder per layer whose
// codec may cut slices, and a connection that records every encode request (the layer, stream,
// frame id, slice, the blocks of its map and the quality its context had) and can hold requests
// back, fail them, or run them on the pool it was given. Screens are fake captures over real
// difference maps of 32-pixel blocks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/zor_threading/thread.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_remote/remote_module.h"
#include "zor_remote/server/slicer.h"

namespace zor_slicer_test {

using namespace zor;
using namespace zor_core_test;

// Side of a block in pixels: a 32 x 32 screen is one block, a 64 x 64 screen four.
constexpr int BLOCK = 32;
// Long enough never to be reached on a loaded machine.
constexpr auto GENEROUS = std::chrono::seconds(20);


// The caller owns the reference returned and has to release it, as the destructor of FakeScreen
// does.
inline IDiffmap* newDiffmap(uint32_t p_width, uint32_t p_height) {
  IDiffmap* map = zor_createObject<IDiffmap>();
  EXPECT_NE(map, nullptr);
  EXPECT_TRUE(map->init(p_width, p_height, BLOCK, BLOCK, 0));
  return map;
}

// A capture of p_width x p_height whose changed blocks are the first p_changed blocks, row by row.
class FakeScreen : public RecordingFake<IScreenData> {
 public:
  // A 1 in the map marks a changed block. p_changed may be at most the number of blocks: on a 64 x
  // 64 screen, 3 marks the top row and the left block of the second.
  FakeScreen(uint32_t p_width, uint32_t p_height, uint32_t p_changed) : m_width(p_width), m_height(p_height) {
    m_diffmap = newDiffmap(p_width, p_height);
    for (uint32_t i = 0; i < p_changed; ++i) {
      m_diffmap->getData()[i] = 1;
    }
  }
  // Takes block indices instead of a count, so the changed blocks need not be adjacent: {1, 2} on
  // a 64 x 64 screen marks the top right and the bottom left block.
  FakeScreen(uint32_t p_width, uint32_t p_height, const std::vector<uint32_t>& p_changed)
      : FakeScreen(p_width, p_height, 0u) {
    for (uint32_t index : p_changed) {
      m_diffmap->getData()[index] = 1;
    }
  }
  ~FakeScreen() override { m_diffmap->release(); }
  uint32_t getWidth() const override { return m_width; }
  uint32_t getHeight() const override { return m_height; }
  // These screens have a size and a difference map but no picture; of a frame's data the fake
  // connection reads just the map.
  IImage* getSystemMemory(bool_t, bool_t) const override { return nullptr; }
  ISharedTexture* getGPUMemory(bool_t) const override { return nullptr; }
  // A caller that passes TRUE gets a reference of its own to release; with FALSE the map is
  // borrowed and lives as long as the screen.
  IDiffmap* getDiffmap(bool_t p_addRef) const override {
    if (p_addRef) {
      m_diffmap->addRef();
    }
    return m_diffmap;
  }
  uint32_t m_width;
  uint32_t m_height;
  IDiffmap* m_diffmap;
};

// Needs no answers of its own, since the fake connection ignores the cursor data in a request.
class FakeCursor : public RecordingFake<IPointerCursorData> {};

class FakeEncoder;

class FakeContext : public RecordingFake<IFrameEncoderContext> {
 public:
  explicit FakeContext(FakeEncoder* p_encoder) : m_encoder(p_encoder) {}
  IFrameEncoder* getEncoder() const override;
  // Atomic because encodeTask reads the quality on a pool worker while the slicer's thread may be
  // setting it, and setQuality takes no lock.
  uint8_t getQuality() const override { return __atomic_load_n(&m_quality, __ATOMIC_SEQ_CST); }
  bool_t setQuality(uint8_t p_quality) override {
    // A fixed quality other than 0 replaces the one asked for: with 255 fixed, asking for 80
    // stores 255; with 0, it stores 80. Before the first call getQuality answers 0 in both cases.
    __atomic_store_n(&m_quality, m_fixedQuality != 0 ? m_fixedQuality : p_quality, __ATOMIC_SEQ_CST);
    return TRUE;
  }
  // Borrowed without a reference, so the encoder must outlive any use of getEncoder.
  FakeEncoder* m_encoder;
  uint8_t m_quality = 0;
  // A lossless codec's context answers 255 whatever it is asked.
  uint8_t m_fixedQuality = 0;
};

class FakeEncoder : public RecordingFake<IFrameEncoder> {
 public:
  explicit FakeEncoder(bool_t p_multiSlice, uint8_t p_fixedQuality = 0) : m_fixedQuality(p_fixedQuality) {
    m_info.m_multiSlice = p_multiSlice;
  }
  const FrameCodecInfo* getCodecInfo() const override { return &m_info; }
  // Makes a new context on each call and leaves its one reference to the caller. The count lets a
  // test see whether contexts were made anew or kept.
  IFrameEncoderContext* createFrameEncoderContext() override {
    FakeContext* context = new FakeContext(this);
    context->m_fixedQuality = m_fixedQuality;
    std::lock_guard<std::mutex> guard(m_mutex);
    ++m_contextsMade;
    return context;
  }
  uint32_t contextsMade() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_contextsMade;
  }
  FrameCodecInfo m_info;
  uint8_t m_fixedQuality;
  std::mutex m_mutex;
  uint32_t m_contextsMade = 0;
};

// Defined after FakeEncoder because converting its pointer to IFrameEncoder needs the complete
// class.
inline IFrameEncoder* FakeContext::getEncoder() const { return m_encoder; }

class FakeDisplayChannel
    : public RecordingFake<IServerDisplayRemoteChannel> {
 public:
  FakeDisplayChannel() {
    // The keys are layer values cast to int. Each starts without an encoder, so a test adds just
    // the layers it wants offered.
    for (int layer = 1; layer <= 3; ++layer) {
      m_encoders[layer] = nullptr;
    }
  }
  ~FakeDisplayChannel() override {
    for (auto& entry : m_encoders) {
      if (entry.second != nullptr) {
        entry.second->release();
      }
    }
  }
  // Files p_encoder (a reference is taken) for p_layer and tells the slicer it reselected.
  void setEncoder(FrameLayerTypeEnum p_layer, FakeEncoder* p_encoder) {
    std::lock_guard<std::mutex> guard(m_mutex);
    FakeEncoder*& held = m_encoders[static_cast<int>(p_layer)];
    // The new reference is taken before the old one is given back, so filing the encoder that is
    // already held does not destroy it in between.
    if (p_encoder != nullptr) {
      p_encoder->addRef();
    }
    if (held != nullptr) {
      held->release();
    }
    held = p_encoder;
    m_changed = TRUE;
  }
  bool_t checkFrameEncodersChanged() override {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Read and cleared under one lock: a change is reported once, and several setEncoder calls
    // before a check count as one change.
    const bool_t changed = m_changed;
    m_changed = FALSE;
    return changed;
  }
  // Returns a borrowed pointer, null for a layer without an encoder, and ignores the adapter asked
  // for.
  IFrameEncoder* getFrameEncoder(uint64_t, FrameLayerTypeEnum p_layer) const override {
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_encoders.find(static_cast<int>(p_layer));
    return it == m_encoders.end() ? nullptr : it->second;
  }
  uint32_t startFrameStream(uint32_t p_screen, uint64_t p_adapter, FrameLayerTypeEnum p_layer) override {
    // Called before the mutex is taken, so a callback that blocks does not shut the test out of
    // events or setEncoder.
    if (m_whileStreamCall) {
      m_whileStreamCall("start");
    }
    std::lock_guard<std::mutex> guard(m_mutex);
    m_events.push_back("start " + std::to_string(p_screen) + " " + zor_getFrameLayerTypeString(p_layer) + " adapter " +
                       std::to_string(p_adapter));
    // Stream numbers start at 1 and 0 reports a failure. A failed start uses up no number, but its
    // event has been recorded all the same.
    const uint32_t stream = m_failStreams ? 0 : ++m_lastStream;
    m_streamLayers[stream] = p_layer;
    return stream;
  }
  bool_t endFrameStream(uint32_t p_stream, uint32_t, FrameLayerTypeEnum p_layer) override {
    if (m_whileStreamCall) {
      m_whileStreamCall("end");
    }
    std::lock_guard<std::mutex> guard(m_mutex);
    m_events.push_back("end " + std::to_string(p_stream) + " " + zor_getFrameLayerTypeString(p_layer));
    return TRUE;
  }
  uint32_t getDynamicFramerate(uint32_t) const override { return m_framerate.load(); }
  bool_t canSendFrameUpdate(uint32_t) override { return m_sendable.load() ? TRUE : FALSE; }
  bool_t canSendCursorFrameUpdate() override { return TRUE; }
  bool_t canSendPointerPosition() override { return TRUE; }
  bool_t sendPointerPosition(double, double) override { return TRUE; }
  uint32_t getNetworkQuality() const override { return m_networkQuality.load(); }
  bool_t getFrameEncoderAdapters(HashMap<uint64_t, MonitorAdapter>& p_adapters) override {
    p_adapters.clear();
    // Entries are added in the order of m_adapters, which matters to a test that expects the first
    // adapter to be picked.
    for (const MonitorAdapter& adapter : m_adapters) {
      (void)p_adapters.pushBack(adapter.m_id, adapter, nullptr);
    }
    return TRUE;
  }
  std::vector<std::string> events() {
    // Returns a copy, so the test can look through it while the slicer's thread adds more.
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_events;
  }

  mutable std::mutex m_mutex;
  std::map<int, FakeEncoder*> m_encoders;
  bool_t m_changed = FALSE;
  bool_t m_failStreams = FALSE;
  // Runs first in a stream start ("start") or end ("end"), as a connection that waits would; set
  // before the slicer's thread starts.
  std::function<void(const std::string&)> m_whileStreamCall;
  uint32_t m_lastStream = 0;
  std::map<uint32_t, FrameLayerTypeEnum> m_streamLayers;
  std::vector<std::string> m_events;
  std::atomic<uint32_t> m_networkQuality{100};
  std::atomic<uint32_t> m_framerate{0};
  // The flow control of every stream: false holds frames back.
  std::atomic<bool> m_sendable{true};
  // Read without the mutex, so a test changes it only while nothing is asking for adapters.
  std::vector<MonitorAdapter> m_adapters;
};

class FakeDisplayHandler : public RecordingFake<IDisplayHandler> {
 public:
  bool_t isCaptureAvailable(const String&) const override {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Counted before the comparison: with 2 refused checks, the first two answer FALSE and the
    // third TRUE. The count runs on across starts, so a test sets it back to 0 for a fresh round.
    ++m_captureChecks;
    return m_captureChecks > m_refusedChecks ? TRUE : FALSE;
  }
  bool_t getAdapter(const String&, MonitorAdapter& p_adapter) const override {
    p_adapter = m_monitorAdapter;
    return TRUE;
  }
  bool_t updateLastScreenData(const String&) override {
    // Counts the request without delivering a screen; a test that wants one to arrive calls
    // giveScreen.
    m_screenRequests.fetch_add(1);
    return TRUE;
  }
  bool_t updateLastPointerCursorData(ISlicer*) override { return TRUE; }
  void signalScreenCapture(const String&) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    ++m_captureSignals;
  }
  mutable std::mutex m_mutex;
  mutable uint32_t m_captureChecks = 0;
  uint32_t m_refusedChecks = 0;
  uint32_t m_captureSignals = 0;
  std::atomic<uint32_t> m_screenRequests{0};
  MonitorAdapter m_monitorAdapter;
};

// What one encode request carried.
struct Request {
  uint32_t m_screen = 0;
  FrameLayerTypeEnum m_layer = FrameLayerTypeEnum::NONE;
  uint32_t m_stream = 0;
  uint64_t m_frame = 0;
  uint8_t m_slice = 0;
  bool_t m_last = FALSE;
  uint32_t m_blocks = 0;
  uint32_t m_blockWidth = 0;
  // The quality at the moment of the request, which encodeTask later compares with what the
  // context then says.
  uint8_t m_quality = 0;
  // This pointer and the pool's are borrowed; a record takes no reference to either.
  IFrameEncoderContext* m_context = nullptr;
  ThreadPool* m_pool = nullptr;
};

class FakeConnection : public RecordingFake<IServerToClientRemoteConnection> {
 public:
  FakeConnection() {
    // The channel offers only adapter 0 by default, so the monitor's adapter 7 is not among its
    // choices until a test adds it.
    m_handler->m_monitorAdapter.m_id = 7;
    MonitorAdapter basic;
    basic.m_id = 0;
    basic.m_name = "Basic Encoder Adapter";
    m_channel->m_adapters.push_back(basic);
  }
  ~FakeConnection() override {
    m_channel->release();
    m_handler->release();
  }
  IServerDisplayRemoteChannel* getDisplayChannel() const override { return m_channel; }
  IDisplayHandler* getDisplayHandler() const override { return m_handler; }
  // The pointer is read atomically on each call, so a caller sees either the old settings or the
  // complete new ones.
  const StreamingRemoteSettings& getStreamingSettings() const override { return *m_streamingNow.load(); }
  StreamingRemoteSettings getStreamingSettingsCopy() const override { return *m_streamingNow.load(); }
  // Settings changed while the slicer runs: p_settings is filled in first and then switched to.
  void switchStreamingSettings(const StreamingRemoteSettings& p_settings) {
    // m_streaming is left untouched, so references handed out before the switch keep their values.
    m_streamingNext = p_settings;
    m_streamingNow.store(&m_streamingNext);
  }
  const ServerRemoteSettings& getServerSettings() const override { return m_server; }
  bool_t stop() override {
    std::lock_guard<std::mutex> guard(m_mutex);
    ++m_stops;
    m_changed.notify_all();
    return TRUE;
  }

  bool_t frameEncodeRequest(uint32_t p_screen, FrameLayerTypeEnum p_layer, uint32_t p_stream, uint64_t p_frame,
                            uint8_t p_slice, bool_t p_last, IFrameEncoderContext* p_context, ThreadPool* p_pool,
                            IUnpackedFrameData* p_frame_data) override {
    Request request;
    request.m_screen = p_screen;
    request.m_layer = p_layer;
    request.m_stream = p_stream;
    request.m_frame = p_frame;
    request.m_slice = p_slice;
    request.m_last = p_last;
    // Borrowed, and read before the call returns; the record keeps plain numbers from it. A frame
    // without a map counts as 0 blocks.
    IDiffmap* map = p_frame_data->getDiffmap(FALSE);
    request.m_blocks = map != nullptr ? map->getNumOfBlocks() : 0;
    request.m_blockWidth = map != nullptr ? map->getBlockWidth() : 0;
    request.m_quality = p_context->getQuality();
    request.m_context = p_context;
    request.m_pool = p_pool;
    std::unique_lock<std::mutex> lock(m_mutex);
    // Set and announced before the wait, so a test can tell that the slicer is inside a request
    // and act while it is held there. The wait gives the mutex up meanwhile.
    m_inRequest = TRUE;
    m_changed.notify_all();
    // A held connection is slow: the request returns only when the test lets it.
    m_changed.wait_for(lock, GENEROUS, [&] { return !m_hold; });
    m_inRequest = FALSE;
    // A refused request is not recorded, so waitForRequests counts accepted ones.
    if (m_failNext > 0) {
      --m_failNext;
      return FALSE;
    }
    m_requests.push_back(request);
    m_changed.notify_all();
    if (m_encodeOnPool) {
      // Released first because runOnPool may wait for a free worker, and a busy worker needs this
      // mutex to finish encodeTask. Holding it here could block both.
      lock.unlock();
      runOnPool(request);
    }
    return TRUE;
  }
  bool_t cursorFrameEncodeRequest(uint32_t p_screen, uint64_t p_frame, ThreadPool* p_pool,
                                  IPointerCursorData*) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    // The size of the pool is noted instead of the pool itself, so a test can check how many
    // threads serve the cursor.
    m_cursors.push_back({p_screen, p_frame, p_pool->getNumOfThreads()});
    m_changed.notify_all();
    return TRUE;
  }

  // Waits until p_done holds of the requests, under the fake's lock.
  bool_t waitFor(const std::function<bool(const std::vector<Request>&)>& p_done) {
    // The condition runs under this lock, so it may read other fields such as m_stops or
    // m_encoded, but must not call requests or setHold, which lock again.
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, GENEROUS, [&] { return p_done(m_requests); });
  }
  bool_t waitForRequests(size_t p_count) {
    return waitFor([&](const std::vector<Request>& p_requests) { return p_requests.size() >= p_count; });
  }
  std::vector<Request> requests() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_requests;
  }
  void setHold(bool_t p_hold) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_hold = p_hold;
    // Wakes a request held in frameEncodeRequest, which otherwise returns only after GENEROUS has
    // passed.
    m_changed.notify_all();
  }

  struct CursorRequest {
    uint32_t m_screen;
    uint64_t m_frame;
    uint32_t m_threads;
  };

  FakeDisplayChannel* m_channel = new FakeDisplayChannel();
  FakeDisplayHandler* m_handler = new FakeDisplayHandler();
  StreamingRemoteSettings m_streaming;
  StreamingRemoteSettings m_streamingNext;
  // Points at m_streaming until switchStreamingSettings moves it to m_streamingNext.
  std::atomic<const StreamingRemoteSettings*> m_streamingNow{&m_streaming};
  ServerRemoteSettings m_server;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Request> m_requests;
  std::vector<CursorRequest> m_cursors;
  bool_t m_hold = FALSE;
  bool_t m_inRequest = FALSE;
  // How many of the coming requests are refused; each refusal takes one off.
  uint32_t m_failNext = 0;
  uint32_t m_stops = 0;
  // Each request then runs on its pool for m_encodeMs, checking that no other encode uses its
  // context meanwhile and that the context keeps the request's quality.
  bool_t m_encodeOnPool = FALSE;
  uint32_t m_encodeMs = 30;
  // Contexts that a pool worker is encoding with right now. encodeTask enters a context before its
  // pause and removes it afterwards.
  std::set<IFrameEncoderContext*> m_busyContexts;
  uint32_t m_sharedContexts = 0;
  uint32_t m_qualityChanges = 0;
  uint32_t m_encoded = 0;

 private:
  // Carries a copy of the request, because the original is a local of frameEncodeRequest and may
  // be gone when a worker starts.
  struct EncodeTask : ThreadData {
    FakeConnection* m_connection;
    Request m_request;
  };
  static void encodeTask(ThreadData* p_data, ThreadPool*) {
    EncodeTask* task = static_cast<EncodeTask*>(p_data);
    FakeConnection* self = task->m_connection;
    {
      std::lock_guard<std::mutex> guard(self->m_mutex);
      // The insert fails when the context is already in the set, which means that another encode
      // is using it at this moment.
      if (!self->m_busyContexts.insert(task->m_request.m_context).second) {
        ++self->m_sharedContexts;
      }
    }
    // Slept without the lock, so encodes on different workers can overlap; under the lock they
    // would run one by one and a shared context would go unnoticed. 30 ms are passed as 30000.
    zor_sleep(self->m_encodeMs * 1000);
    std::lock_guard<std::mutex> guard(self->m_mutex);
    // Compares with the quality recorded at the request, so a setQuality on a context still being
    // encoded shows up here.
    if (task->m_request.m_context->getQuality() != task->m_request.m_quality) {
      ++self->m_qualityChanges;
    }
    self->m_busyContexts.erase(task->m_request.m_context);
    ++self->m_encoded;
    self->m_changed.notify_all();
  }
  // As the connection does: reserve a worker of the request's pool, then push.
  void runOnPool(const Request& p_request) {
    ASSERT_TRUE(p_request.m_pool->waitForCapacity(4294967295u));
    EncodeTask* task = new EncodeTask();
    task->m_connection = this;
    task->m_request = p_request;
    p_request.m_pool->pushBackNewTask(&encodeTask, task, TRUE);
    // Gives back the reference that came with new; from here on the task belongs to the pool.
    task->release();
  }
};

// The remote module ready and one slicer on a fake connection whose channel offers encoders for
// the large dynamic layer (p_multiSlice) and, when asked, the other two; the thread is started by
// startThread and joined by TearDown.
class SlicerOnFakes : public testing::Test {
 protected:
  void SetUp() override {
    m_appData = new ApplicationData(TRUE, FALSE);
    // The log goes to stdout so that captureStdout can catch it and the tests can search it for
    // messages.
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    m_appData->m_coreInitializeFunction = &coreInitialize;
    m_appData->m_remoteInitializeFunction = &remoteInitialize;
    zor_setApplicationData(m_appData);
    captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    m_connection = new FakeConnection();
    m_slicer = zor_createObjectAs<ISlicer>(String("Slicer"));
    ASSERT_NE(m_slicer, nullptr);
    // The connection is set before a test calls startScreen or startThread, both of which work
    // through it.
    m_slicer->setConnection(m_connection);
  }
  void TearDown() override {
    // The thread uses the slicer and the connection, so it is joined before either is released.
    // The application data is unset last, after the objects made under it are gone.
    stopThread();
    if (m_slicer != nullptr) {
      m_slicer->release();
    }
    m_connection->release();
    zor_setApplicationData(nullptr);
  }

  FakeEncoder* addEncoder(FrameLayerTypeEnum p_layer, bool_t p_multiSlice, uint8_t p_fixedQuality = 0) {
    FakeEncoder* encoder = new FakeEncoder(p_multiSlice, p_fixedQuality);
    m_connection->m_channel->setEncoder(p_layer, encoder);
    // The channel took its own reference in setEncoder, so the pointer returned is borrowed and
    // stays good until the channel gets another encoder for this layer or is destroyed.
    encoder->release();
    return encoder;
  }
  // Call it after setting up what the slicer's thread reads without a lock, and not again before
  // stopThread, which joins and deletes the one thread kept here.
  void startThread() {
    m_thread = new Thread();
    m_thread->start(&Slicer::threadFunc, m_slicer, FALSE);
  }
  uint32_t stopThread() {
    uint32_t result = 0;
    if (m_thread != nullptr) {
      // Stopping is set before the hold is lifted, so a slicer let out of a held request finds the
      // stop already there. Without lifting the hold, the join could wait until GENEROUS runs out.
      m_slicer->setStopping(TRUE);
      m_connection->setHold(FALSE);
      EXPECT_TRUE(m_thread->join(&result));
      delete m_thread;
      m_thread = nullptr;
    }
    // Gives the thread's result, or 0 when none was running, so TearDown can call this again after
    // a test has done so.
    return result;
  }
  void giveScreen(uint32_t p_width, uint32_t p_height, uint32_t p_changed, ISlicer* p_slicer = nullptr) {
    FakeScreen* screen = new FakeScreen(p_width, p_height, p_changed);
    (p_slicer != nullptr ? p_slicer : m_slicer)->updateScreenData(String("DP-1"), screen);
    // Gives back the test's own reference; the screen lives on for as long as the slicer keeps
    // one.
    screen->release();
  }
  // The overload for chosen block indices. A single index needs the vector written out, as
  // std::vector<uint32_t>{3}: a bare {3} converts to a number first and would mark the first three
  // blocks.
  void giveScreen(uint32_t p_width, uint32_t p_height, const std::vector<uint32_t>& p_changed) {
    FakeScreen* screen = new FakeScreen(p_width, p_height, p_changed);
    m_slicer->updateScreenData(String("DP-1"), screen);
    screen->release();
  }

  ApplicationData* m_appData = nullptr;
  FakeConnection* m_connection = nullptr;
  ISlicer* m_slicer = nullptr;
  Thread* m_thread = nullptr;
};

}  // namespace zor_slicer_test
