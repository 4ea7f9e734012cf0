// The server display channel against a fake connection that records what it is asked to send, a
// fake display handler and a fake slicer filed under the slicer's class GUID, on a clock the test
// moves: the network quality from the ping round trip, the frame rate samples, the stall of a
// stream from its frame acknowledgements and its bound of frames unacknowledged, the in-flight
// limits of cursors and pointer positions, the answers to screen and layout requests, and start
// and stop.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/fake_clock.h"
#include "zor_common/system/display_layout.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_remote/messages/remote_message_families.h"
#include "zor_remote/remote_module.h"

namespace zor_server_display_channel_test {

using namespace zor;
using namespace zor_core_test;

constexpr int64_t MS = 1000000;

std::vector<std::string>& journal() {
  static std::vector<std::string> s_journal;
  return s_journal;
}


// Filed under the slicer's class GUID; writes what the channel asks of it.
class FakeSlicer : public RecordingFake<ISlicer> {
 public:
  const GUID_t& getClassGUID() const override { return ZOR_SLICER_CLASS_GUID; }
  const String& getClassName() const override {
    static const String s_name("FakeSlicer");
    return s_name;
  }
  void setConnection(IServerToClientRemoteConnection*) override { journal().push_back("slicer connection"); }
  bool_t startScreen(uint32_t p_screen, const String& p_monitor, uint32_t, uint32_t) override {
    journal().push_back("slicer start " + std::to_string(p_screen) + " " + p_monitor.getData());
    return std::string(p_monitor.getData()) != "BROKEN" ? TRUE : FALSE;
  }
  bool_t endScreen(uint32_t p_screen) override {
    journal().push_back("slicer end " + std::to_string(p_screen));
    return p_screen == 0 ? TRUE : FALSE;
  }
  bool_t isMonitorAvailable(const String& p_monitor) const override {
    return std::string(p_monitor.getData()) != "GONE" ? TRUE : FALSE;
  }
  void setStopping(bool_t p_stopping) override { journal().push_back(p_stopping ? "slicer stop" : "slicer run"); }
  // Runs on the slicer thread the channel starts: it only counts, so the journal stays the test
  // thread's own.
  uint32_t runThread() override {
    threadRuns().fetch_add(1);
    return 1;
  }
  static std::atomic<uint32_t>& threadRuns() {
    static std::atomic<uint32_t> s_runs{0};
    return s_runs;
  }
};

// Filed under the frame update's class GUID, which has no class of its own yet.
struct FakeFrameUpdateLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("FakeFrameUpdate", ZOR_FRAME_UPDATE_DISPLAY_REMOTE_MESSAGE_CLASS_GUID)
};

class FakeFrameUpdate : public ObjectLevelT<FakeFrameUpdate, DisplayRemoteMessageT<IFrameUpdateDisplayRemoteMessage>,
                                            FakeFrameUpdateLevel> {
 public:
  uint32_t getFrameStreamID() const override { return m_stream; }
  void setFrameStreamID(uint32_t p_value) override { m_stream = p_value; }
  uint64_t getFrameID() const override { return m_frame; }
  void setFrameID(uint64_t p_value) override { m_frame = p_value; }
  uint8_t getSlice() const override { return m_slice; }
  void setSlice(uint8_t p_value) override { m_slice = p_value; }
  uint32_t getWidth() const override { return m_width; }
  void setWidth(uint32_t p_value) override { m_width = p_value; }
  uint32_t getHeight() const override { return m_height; }
  void setHeight(uint32_t p_value) override { m_height = p_value; }
  uint64_t getVideoFrameID() const override { return m_video; }
  void setVideoFrameID(uint64_t p_value) override { m_video = p_value; }
  IDiffmap* getDiffmap(bool_t) const override { return nullptr; }
  void setDiffmap(IDiffmap*) override {}
  uint32_t getUncompressedSize() const override { return m_size; }
  void setUncompressedSize(uint32_t p_value) override { m_size = p_value; }
  bool_t isAckRequested() const override { return m_ack; }
  void setAckRequested(bool_t p_value) override { m_ack = p_value; }
  FrameUpdateDisplayRemoteMessageReserved* getFrameUpdateDisplayRemoteMessageReserved() const override {
    return getLevelReserved();
  }

  uint32_t m_stream = 0, m_width = 0, m_height = 0, m_size = 0;
  uint64_t m_frame = 0, m_video = 0;
  uint8_t m_slice = 0;
  bool_t m_ack = FALSE;
};

class FakePackedFrame : public RecordingFake<IPackedFrameData> {
 public:
  uint32_t getWidth() const override { return 64; }
  uint32_t getHeight() const override { return 32; }
  uint64_t getVideoFrameID() const override { return 5; }
  const Array<uint8_t>& getPackedData() const override { return m_bytes; }
  IDiffmap* getDiffmap(bool_t) const override { return nullptr; }
  uint32_t getUncompressedSize() const override { return 8192; }
  Array<uint8_t> m_bytes;
};

class FakeDisplayHandler : public RecordingFake<IDisplayHandler> {
 public:
  bool_t pushBackSlicer(ISlicer*) override {
    journal().push_back("handler push slicer");
    return TRUE;
  }
  bool_t removeSlicer(ISlicer*) override {
    journal().push_back("handler remove slicer");
    return TRUE;
  }
  bool_t getDisplayLayout(DisplayLayout& p_layout, Rect<int>& p_bounds) const override {
    p_layout = m_layout;
    p_bounds = Rect<int>(0, 0, 2944, 1080);
    return m_layoutAvailable;
  }
  bool_t changeDisplayLayout(const DisplayLayout&, ChangeDisplayLayoutErrorTypeEnum*) override {
    journal().push_back("handler change layout");
    return m_layoutChanges;
  }
  DisplayLayout m_layout;
  bool_t m_layoutAvailable = TRUE;
  bool_t m_layoutChanges = TRUE;
};

// Every message queued, as "<class name> <what it carries>", and the messages themselves.
class FakeServerConnection : public RecordingFake<IServerToClientRemoteConnection> {
 public:
  ~FakeServerConnection() override {
    for (IRemoteMessage* message : m_sent) {
      message->release();
    }
  }
  bool_t sendMessageAsync(IRemoteMessage* p_message, Array<unsigned char>* p_payload) override {
    std::string entry = p_message->getClassName().getData();
    if (auto* frame = dynamic_cast<IFrameUpdateDisplayRemoteMessage*>(p_message)) {
      entry += " stream=" + std::to_string(frame->getFrameStreamID()) + " frame=" + std::to_string(frame->getFrameID()) +
               " slice=" + std::to_string(frame->getSlice()) + " " + std::to_string(frame->getWidth()) + "x" +
               std::to_string(frame->getHeight()) + " video=" + std::to_string(frame->getVideoFrameID()) +
               " size=" + std::to_string(frame->getUncompressedSize()) + (frame->isAckRequested() ? " ack" : "");
    }
    if (auto* start = dynamic_cast<IScreenStartDisplayResponseRemoteMessage*>(p_message)) {
      entry += " request=" + std::to_string(start->getRequestID()) +
               " status=" + std::to_string(static_cast<int>(start->getStatus()));
    }
    if (auto* end = dynamic_cast<IScreenEndDisplayResponseRemoteMessage*>(p_message)) {
      entry += " status=" + std::to_string(static_cast<int>(end->getStatus()));
    }
    if (auto* change = dynamic_cast<IChangeLayoutDisplayResponseRemoteMessage*>(p_message)) {
      entry += " status=" + std::to_string(static_cast<int>(change->getStatus()));
    }
    if (p_payload != nullptr) {
      entry += " payload=" + std::to_string(p_payload->getSize());
    }
    journal().push_back(entry);
    p_message->addRef();
    m_sent.push_back(p_message);
    return m_failSends ? FALSE : TRUE;
  }
  const ServerRemoteSettings& getServerSettings() const override { return m_settings; }
  IDisplayHandler* getDisplayHandler() const override { return m_handler; }

  ServerRemoteSettings m_settings;
  IDisplayHandler* m_handler = nullptr;
  bool_t m_failSends = FALSE;
  std::vector<IRemoteMessage*> m_sent;
};

// The remote module with the fakes filed before it; a started channel on the fake connection, with
// a budget of 100 ms and at most 50 frames per second; the clock stands still unless moved.
class ServerDisplayChannel : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &remoteInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_addObjectAllocator<FakeSlicer>();
    zor_addObjectAllocator<FakeFrameUpdate>();
    captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    journal().clear();
    FakeSlicer::threadRuns() = 0;
    m_handler = new FakeDisplayHandler();
    m_connection = new FakeServerConnection();
    m_connection->m_handler = m_handler;
    m_connection->m_settings.m_display.m_roundTripTimeBudget = 100;
    m_connection->m_settings.m_display.m_maxFramerate = 50;
    m_channel = zor_createObjectAs<IServerDisplayRemoteChannel>(String("ServerDisplayRemoteChannel"));
    ASSERT_NE(m_channel, nullptr);
    ASSERT_TRUE(m_channel->start(m_connection));
  }
  void TearDown() override {
    m_channel->release();
    m_connection->release();
    m_handler->release();
    InstalledApplicationData::TearDown();
  }

  // A frame of p_stream sent now with its acknowledgement requested.
  void sendFrame(uint32_t p_stream) {
    FakePackedFrame* packed = new FakePackedFrame();
    ASSERT_TRUE(m_channel->sendFrameUpdate(p_stream, 1, 0, TRUE, packed));
    packed->release();
  }
  bool_t handle(IRemoteMessage* p_message) {
    const bool_t result = m_channel->handleMessage(p_message, nullptr);
    p_message->release();
    return result;
  }
  void acknowledge(uint32_t p_stream, uint16_t p_viewerFramerate) {
    auto* ack = zor_createObjectAs<IFrameAckDisplayRemoteMessage>(String("@302"));
    ack->setFrameStreamID(p_stream);
    ack->setViewerFramerate(p_viewerFramerate);
    EXPECT_TRUE(handle(ack));
  }

  zor_common_test::FakeClock m_clock;
  FakeDisplayHandler* m_handler = nullptr;
  FakeServerConnection* m_connection = nullptr;
  IServerDisplayRemoteChannel* m_channel = nullptr;
};

TEST_F(ServerDisplayChannel, TheNetworkQualityMovesAtMostThreeAPingTowardsWhatTheRoundTripGives) {
  struct Case {
    int64_t m_rttMs;
    uint32_t m_target;
  };
  const Case cases[] = {{40, 100}, {75, 75}, {100, 50}, {150, 25}, {200, 0}, {900, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_rttMs);
    for (int ping = 0; ping < 40; ++ping) {
      const uint32_t before = m_channel->getNetworkQuality();
      m_channel->updateNetworkRTT(c.m_rttMs * MS);
      const int32_t step = static_cast<int32_t>(m_channel->getNetworkQuality()) - static_cast<int32_t>(before);
      EXPECT_LE(step < 0 ? -step : step, 3);
    }
    EXPECT_EQ(m_channel->getNetworkQuality(), c.m_target);
  }
  // From 100 towards 25: 97, 94, ... 28, then 25 at once.
  (void)m_channel->stop();
  ASSERT_TRUE(m_channel->start(m_connection));
  std::vector<uint32_t> seen;
  for (int ping = 0; ping < 26; ++ping) {
    m_channel->updateNetworkRTT(150 * MS);
    seen.push_back(m_channel->getNetworkQuality());
  }
  EXPECT_EQ(seen[0], 97u);
  EXPECT_EQ(seen[23], 28u);
  EXPECT_EQ(seen[24], 25u);
  EXPECT_EQ(seen[25], 25u);
}

TEST_F(ServerDisplayChannel, WithoutABudgetTheQualityStaysFullAndNoStreamStalls) {
  m_connection->m_settings.m_display.m_roundTripTimeBudget = 0;
  m_channel->updateNetworkRTT(5000 * MS);
  EXPECT_EQ(m_channel->getNetworkQuality(), 100u);
  sendFrame(1);
  m_clock.advance(60000 * MS);
  EXPECT_TRUE(m_channel->canSendFrameUpdate(1));
}

TEST_F(ServerDisplayChannel, EachAcknowledgementGivesAFrameRateSampleAndFourGiveTheDynamicRate) {
  struct Case {
    int64_t m_delayMs;
    uint16_t m_viewer;
    uint32_t m_sample;
  };
  // Budget 100 ms, at most 50 fps (a 20 ms interval).
  const Case cases[] = {{90, 0, 50}, {150, 0, 20}, {110, 0, 50}, {90, 30, 30}, {150, 30, 20}, {101, 0, 50}};
  uint32_t stream = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_delayMs * 100 + c.m_viewer);
    ++stream;
    for (int frame = 0; frame < 4; ++frame) {
      sendFrame(stream);
    }
    m_clock.advance(c.m_delayMs * MS);
    for (int frame = 0; frame < 4; ++frame) {
      EXPECT_EQ(m_channel->getDynamicFramerate(stream), 0u) << frame;
      acknowledge(stream, c.m_viewer);
    }
    EXPECT_EQ(m_channel->getLastFrameRoundTripTime(stream), c.m_delayMs * MS);
    EXPECT_EQ(m_channel->getDynamicFramerate(stream), c.m_sample);
  }
  // The fifth sample replaces the first: three at 50 and one at 20 average 42.
  sendFrame(stream);
  m_clock.advance(150 * MS);
  acknowledge(stream, 0);
  EXPECT_EQ(m_channel->getDynamicFramerate(stream), 42u);
  // One acknowledgement more than frames pending, and one of an unknown stream, change nothing.
  acknowledge(stream, 0);
  acknowledge(999, 0);
  EXPECT_EQ(m_channel->getDynamicFramerate(stream), 42u);
  EXPECT_EQ(m_channel->getLastFrameRoundTripTime(999), 0);
}

TEST_F(ServerDisplayChannel, AStreamStallsPastTheBudgetUntilItsFrameIsAcknowledgedOrTakenAsLost) {
  EXPECT_TRUE(m_channel->canSendFrameUpdate(1));
  sendFrame(1);
  m_clock.advance(100 * MS);
  EXPECT_TRUE(m_channel->canSendFrameUpdate(1));
  m_clock.advance(1);
  EXPECT_FALSE(m_channel->canSendFrameUpdate(1));
  acknowledge(1, 0);
  EXPECT_TRUE(m_channel->canSendFrameUpdate(1));

  // A lost acknowledgement blocks the stream only until twice the budget has passed.
  sendFrame(2);
  m_clock.advance(150 * MS);
  EXPECT_FALSE(m_channel->canSendFrameUpdate(2));
  m_clock.advance(51 * MS);
  EXPECT_TRUE(m_channel->canSendFrameUpdate(2));
  // Nor does a late acknowledgement of it measure the next frame's round trip from it.
  sendFrame(2);
  m_clock.advance(10 * MS);
  acknowledge(2, 0);
  EXPECT_EQ(m_channel->getLastFrameRoundTripTime(2), 10 * MS);

  // An ended stream forgets its frames.
  sendFrame(3);
  m_clock.advance(150 * MS);
  EXPECT_TRUE(m_channel->endFrameStream(3, 0, FrameLayerTypeEnum::SMALL_DYNAMIC));
  EXPECT_TRUE(m_channel->canSendFrameUpdate(3));
}

TEST_F(ServerDisplayChannel, AStreamStopsAtEightUnacknowledgedFramesWhateverTheBudgetAndHowLongTheyWait) {
  // 0 is no round-trip stall; 100 ms takes a frame unacknowledged for 200 ms as lost for the stall,
  // but not for the bound.
  const uint16_t budgets[] = {0, 100};
  uint32_t stream = 20;
  for (uint16_t budget : budgets) {
    SCOPED_TRACE(budget);
    m_connection->m_settings.m_display.m_roundTripTimeBudget = budget;
    ++stream;
    for (int sent = 0; sent < 8; ++sent) {
      EXPECT_TRUE(m_channel->canSendFrameUpdate(stream)) << sent;
      sendFrame(stream);
    }
    EXPECT_FALSE(m_channel->canSendFrameUpdate(stream));
    m_clock.advance(60000 * MS);
    EXPECT_FALSE(m_channel->canSendFrameUpdate(stream)) << "a dead link holds the stream for as long as it lasts";
    // Every acknowledgement frees one place, also those of frames the stall took as lost.
    acknowledge(stream, 0);
    EXPECT_TRUE(m_channel->canSendFrameUpdate(stream));
    sendFrame(stream);
    EXPECT_FALSE(m_channel->canSendFrameUpdate(stream));
    for (int acknowledged = 0; acknowledged < 8; ++acknowledged) {
      acknowledge(stream, 0);
    }
    EXPECT_TRUE(m_channel->canSendFrameUpdate(stream));
    // A frame sent without asking for its acknowledgement takes no place.
    FakePackedFrame* packed = new FakePackedFrame();
    for (int sent = 0; sent < 9; ++sent) {
      ASSERT_TRUE(m_channel->sendFrameUpdate(stream, 2, 0, FALSE, packed));
    }
    packed->release();
    EXPECT_TRUE(m_channel->canSendFrameUpdate(stream));
  }
  // The streams count apart, and an ended stream's places go with it.
  EXPECT_TRUE(m_channel->canSendFrameUpdate(stream + 1));
  for (int sent = 0; sent < 8; ++sent) {
    sendFrame(stream + 1);
  }
  EXPECT_TRUE(m_channel->canSendFrameUpdate(stream));
  EXPECT_TRUE(m_channel->endFrameStream(stream + 1, 0, FrameLayerTypeEnum::LARGE_DYNAMIC));
  EXPECT_TRUE(m_channel->canSendFrameUpdate(stream + 1));
}

TEST_F(ServerDisplayChannel, AFrameUpdateCarriesTheSliceAndACopyOfItsBytes) {
  FakePackedFrame* packed = new FakePackedFrame();
  const uint8_t bytes[3] = {1, 2, 3};
  packed->m_bytes.pushBackRange(bytes, 3);
  ASSERT_TRUE(m_channel->sendFrameUpdate(4, 77, 2, FALSE, packed));
  FakePackedFrame* empty = new FakePackedFrame();
  ASSERT_TRUE(m_channel->sendFrameUpdate(4, 78, 0, TRUE, empty));
  EXPECT_EQ(journal().back(), "FakeFrameUpdate stream=4 frame=78 slice=0 64x32 video=5 size=8192 ack");
  EXPECT_EQ(journal()[journal().size() - 2], "FakeFrameUpdate stream=4 frame=77 slice=2 64x32 video=5 size=8192 payload=3");
  // A failed send records no pending frame.
  m_connection->m_failSends = TRUE;
  EXPECT_FALSE(m_channel->sendFrameUpdate(5, 79, 0, TRUE, empty));
  m_clock.advance(500 * MS);
  EXPECT_TRUE(m_channel->canSendFrameUpdate(5));
  EXPECT_FALSE(m_channel->sendFrameUpdate(5, 80, 0, TRUE, nullptr));
  empty->release();
  packed->release();
}

TEST_F(ServerDisplayChannel, CursorsAndPointerPositionsStopAtEightUnacknowledged) {
  const Vector2<int32_t> hotSpot(1, 2);
  for (int sent = 0; sent < 8; ++sent) {
    EXPECT_TRUE(m_channel->canSendCursorFrameUpdate()) << sent;
    EXPECT_TRUE(m_channel->canSendPointerPosition()) << sent;
    ASSERT_TRUE(m_channel->sendCursorFrameUpdate(0, sent, String("qoi"), hotSpot, PointerCursorTypeEnum::TYPE_COLOR,
                                                 String("lz4"), 4096, nullptr));
    ASSERT_TRUE(m_channel->sendPointerPosition(1.0, 2.0));
  }
  EXPECT_FALSE(m_channel->canSendCursorFrameUpdate());
  EXPECT_FALSE(m_channel->canSendPointerPosition());
  EXPECT_TRUE(handle(zor_createObjectAs<IRemoteMessage>(String("@304"))));
  EXPECT_TRUE(handle(zor_createObjectAs<IRemoteMessage>(String("@306"))));
  EXPECT_TRUE(m_channel->canSendCursorFrameUpdate());
  EXPECT_TRUE(m_channel->canSendPointerPosition());
  // Acknowledgements beyond those sent never let the counters wrap.
  for (int extra = 0; extra < 20; ++extra) {
    EXPECT_TRUE(handle(zor_createObjectAs<IRemoteMessage>(String("@304"))));
  }
  for (int sent = 0; sent < 8; ++sent) {
    ASSERT_TRUE(m_channel->sendCursorFrameUpdate(0, sent, String("qoi"), hotSpot, PointerCursorTypeEnum::TYPE_COLOR,
                                                 String("lz4"), 4096, nullptr));
  }
  EXPECT_FALSE(m_channel->canSendCursorFrameUpdate());
}

TEST_F(ServerDisplayChannel, ScreenAndLayoutAnswersSayWhatHappened) {
  struct Case {
    const char* m_monitor;
    int m_status;
  };
  // SUCCESS, MONITOR_NOT_FOUND, GRABBER_ERROR.
  const Case starts[] = {{"DP-1", 0}, {"GONE", 1}, {"BROKEN", 2}};
  // The layout names the monitors that exist; GONE is not among them.
  for (const char* name : {"DP-1", "BROKEN"}) {
    MonitorDisplay monitor;
    monitor.m_name = name;
    monitor.m_active = TRUE;
    (void)m_handler->m_layout.m_monitorDisplays.pushBack(monitor.m_name, monitor, nullptr);
  }
  for (const Case& c : starts) {
    auto* request = zor_createObjectAs<IScreenStartDisplayRequestRemoteMessage>(
        String("ScreenStartDisplayRequestRemoteMessage"));
    request->getRequestRemoteMessageReserved()->setRequestID(7);
    request->setMonitorName(String(c.m_monitor));
    EXPECT_TRUE(handle(request));
    EXPECT_EQ(journal().back(), "ScreenStartDisplayResponseRemoteMessage request=7 status=" + std::to_string(c.m_status));
  }
  // SUCCESS, NOT_STARTED.
  for (uint32_t screen : {0u, 1u}) {
    auto* request =
        zor_createObjectAs<IScreenEndDisplayRequestRemoteMessage>(String("ScreenEndDisplayRequestRemoteMessage"));
    request->setScreenIndex(screen);
    EXPECT_TRUE(handle(request));
    EXPECT_EQ(journal().back(), "ScreenEndDisplayResponseRemoteMessage status=" + std::to_string(screen));
  }
  // SUCCESS, FAILED.
  for (bool_t changes : {TRUE, FALSE}) {
    m_handler->m_layoutChanges = changes;
    EXPECT_TRUE(handle(zor_createObjectAs<IRemoteMessage>(String("ChangeLayoutDisplayRequestRemoteMessage"))));
    EXPECT_EQ(journal().back(), std::string("ChangeLayoutDisplayResponseRemoteMessage status=") + (changes ? "0" : "3"));
  }
  // An unknown class is accepted and ignored.
  const size_t sent = m_connection->m_sent.size();
  EXPECT_TRUE(handle(zor_createObjectAs<IRemoteMessage>(String("@200"))));
  EXPECT_EQ(m_connection->m_sent.size(), sent);
}

TEST_F(ServerDisplayChannel, TheLayoutAnswerCarriesTheHandlersLayoutAndNamesItsMonitors) {
  MonitorDisplay primary;
  primary.m_name = "DP-1";
  primary.m_rect = Rect<int32_t>(0, 0, 1920, 1080);
  primary.m_active = TRUE;
  MonitorDisplay off;
  off.m_name = "HDMI-1";
  off.m_active = FALSE;
  (void)m_handler->m_layout.m_monitorDisplays.pushBack(primary.m_name, primary, nullptr);
  (void)m_handler->m_layout.m_monitorDisplays.pushBack(off.m_name, off, nullptr);
  m_handler->m_layout.m_primaryDisplay = "DP-1";
  auto* request = zor_createObjectAs<IRequestRemoteMessage>(String("LayoutGetDisplayRequestRemoteMessage"));
  request->getRequestRemoteMessageReserved()->setRequestID(3);
  const std::string log = captureStdout([&] { EXPECT_TRUE(handle(request)); });
  EXPECT_TRUE(contains(log, "Found 2 monitors: 1 active{DP-1:1920x1080(primary)}, 1 inactive{HDMI-1}")) << log;
  auto* response = dynamic_cast<ILayoutGetDisplayResponseRemoteMessage*>(m_connection->m_sent.back());
  ASSERT_NE(response, nullptr);
  EXPECT_EQ(response->getRequestID(), 3u);
  EXPECT_EQ(response->getDisplayLayout().m_monitorDisplays.getSize(), 2u);
  EXPECT_EQ(response->getVirtualScreenRect().width, 2944);
}

TEST_F(ServerDisplayChannel, AdaptersWithoutAGraphicsProcessorGiveTheBasicOne) {
  HashMap<uint64_t, MonitorAdapter> adapters;
  MonitorAdapter plain;
  plain.m_id = 7;
  plain.m_gpuSupport = FALSE;
  (void)m_handler->m_layout.m_monitorAdapters.pushBack(7, plain, nullptr);
  ASSERT_TRUE(m_channel->getFrameEncoderAdapters(adapters));
  ASSERT_EQ(adapters.getSize(), 1u);
  EXPECT_EQ(adapters.begin()->m_first, 0u);
  EXPECT_EQ(std::string(adapters.begin()->m_second.m_name.getData()), "Basic Encoder Adapter");
  MonitorAdapter gpu;
  gpu.m_id = 9;
  gpu.m_gpuSupport = TRUE;
  (void)m_handler->m_layout.m_monitorAdapters.pushBack(9, gpu, nullptr);
  ASSERT_TRUE(m_channel->getFrameEncoderAdapters(adapters));
  ASSERT_EQ(adapters.getSize(), 1u);
  EXPECT_EQ(adapters.begin()->m_first, 9u);
  m_handler->m_layoutAvailable = FALSE;
  EXPECT_FALSE(m_channel->getFrameEncoderAdapters(adapters));
  EXPECT_TRUE(adapters.isEmpty());
}

TEST_F(ServerDisplayChannel, StartHandsTheSlicerToTheHandlerAndStopTakesItBack) {
  EXPECT_EQ(journal(), (std::vector<std::string>{"slicer connection", "handler push slicer"}));
  journal().clear();
  ASSERT_TRUE(m_channel->stop());
  EXPECT_EQ(journal(), (std::vector<std::string>{"handler remove slicer", "slicer stop"}));
  EXPECT_EQ(FakeSlicer::threadRuns().load(), 1u) << "the stop joined the slicer's thread";
  journal().clear();
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_channel->stop()); });
  EXPECT_TRUE(contains(log, "Cannot stop display channel with NULL connection")) << log;
  EXPECT_FALSE(m_channel->sendPointerPosition(1, 2));
  EXPECT_FALSE(m_channel->handleMessage(nullptr, nullptr));
  m_connection->m_handler = nullptr;
  const std::string refused = captureStdout([&] { EXPECT_FALSE(m_channel->start(m_connection)); });
  EXPECT_TRUE(contains(refused, "Cannot start display channel with NULL display handler")) << refused;
  EXPECT_TRUE(journal().empty());
  m_connection->m_handler = m_handler;
  ASSERT_TRUE(m_channel->start(m_connection));
  EXPECT_EQ(journal(), (std::vector<std::string>{"slicer connection", "handler push slicer"}));
}

}  // namespace zor_server_display_channel_test
