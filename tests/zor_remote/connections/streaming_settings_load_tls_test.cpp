// The viewer's streaming settings changed every few milliseconds while frames flow from a real
// server connection (display channel, slicer, encode pipeline, JPEG frames) to a real viewer
// connection over TLS on loopback. The server's main channel stores each request, narrowed to the
// server's bounds, on the reader thread while the slicer reads the settings on its own: every frame
// must be encoded at the quality of one whole request, never at a mix of two or at a request's
// values before the server narrowed them. Under ThreadSanitizer the same run shows that the
// settings change hands without a data race.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "lib_modules/zor_lib_openssl/zor_transport.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/containers/list.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_lib_openssl/tls_test_support.h"
#include "zor_picture/codec/jpeg_frame_encoder.h"
#include "zor_picture/codec/jpeg_frame_encoder_context.h"
#include "zor_remote/connections/connection_test_support.h"
#include "zor_remote/connections/server_connection_test_support.h"
#include "zor_remote/pipelines/frame_decode_stage.h"
#include "zor_remote/remote_test_support.h"

namespace zor_streaming_settings_load_test {

using namespace zor;
using zor_connection_test::recordStatus;
using zor_connection_test::statusLog;
using zor_remote_test::make;
using zor_server_connection_test::FakeSystemDisplay;
using zor_server_connection_test::recordServerStatus;
using zor_server_connection_test::serverStatusLog;

using Clock = std::chrono::steady_clock;

const char* const MONITOR = "DP-1";
constexpr uint32_t WIDTH = 256;
constexpr uint32_t HEIGHT = 128;

// The server's bounds on the dynamic quality.
constexpr uint8_t SERVER_MIN = 10;
constexpr uint8_t SERVER_MAX = 70;

// The two requests the viewer alternates. At the network quality of a connection without a
// round-trip budget (100) the slicer encodes at the narrowed maximum, or at 100 when lossless is
// forced: the first request encodes at 70 (its 95 narrowed), the second at 100. Its own maximum
// (50) with the first's mode, or the first's maximum before the narrowing (95), is a quality no
// whole request gives.
struct Request {
  StreamingModeEnum m_mode;
  uint8_t m_min;
  uint8_t m_max;
};
const Request REQUESTS[2] = {{StreamingModeEnum::PREFER_QUALITY, 20, 95}, {StreamingModeEnum::FORCE_LOSSLESS, 40, 50}};
const std::set<int> WHOLE_QUALITIES = {70, 100};

// The qualities the probe's contexts encoded at.
struct Encoded {
  std::mutex m_mutex;
  std::map<int, int> m_counts;

  void add(uint8_t p_quality) {
    std::lock_guard<std::mutex> guard(m_mutex);
    ++m_counts[p_quality];
  }
  std::map<int, int> counts() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_counts;
  }
  void clear() {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_counts.clear();
  }
};

Encoded& encoded() {
  static Encoded s_encoded;
  return s_encoded;
}

// The built-in JPEG context, noting the quality each frame is written at.
class ProbeContext : public JpegFrameEncoderContext {
 public:
  IPackedFrameData* encode(IUnpackedFrameData* p_frame) override {
    encoded().add(getQuality());
    return JpegFrameEncoderContext::encode(p_frame);
  }
};

const GUID_t PROBE_GUID = {{0x5e, 0x7a, 0x61, 0x0d, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0x5e, 0x71}};

// The built-in JPEG encoder under a library name of its own, so that the server chooses it alone,
// making probe contexts.
class ProbeEncoder : public JpegFrameEncoder {
 public:
  const GUID_t& getClassGUID() const override { return PROBE_GUID; }
  const String& getClassName() const override {
    static const String s_name("SettingsProbeEncoder");
    return s_name;
  }
  bool_t findClassGUID(const GUID_t& p_guid) const override {
    return p_guid == PROBE_GUID || JpegFrameEncoder::findClassGUID(p_guid) ? TRUE : FALSE;
  }
  const String& getLibName() const override {
    static const String s_name("settings-probe");
    return s_name;
  }
  IFrameEncoderContext* createFrameEncoderContext() override {
    ProbeContext* context = new ProbeContext();
    (void)context->initialize(this);
    return context;
  }
};

// One monitor whose picture changes every few milliseconds: a capture thread of its own hands a
// new frame, every block changed, to each slicer the display channel registered.
class ChangingDisplayHandler : public zor_core_test::RecordingFake<IDisplayHandler> {
 public:
  ChangingDisplayHandler() {
    MonitorDisplay display;
    display.m_name = String(MONITOR);
    display.m_rect = Rect<int32_t>(0, 0, WIDTH, HEIGHT);
    display.m_active = TRUE;
    (void)m_layout.m_monitorDisplays.pushBack(display.m_name, display, nullptr);
    m_layout.m_primaryDisplay = display.m_name;
    m_capture = std::thread([this] { capture(); });
  }
  ~ChangingDisplayHandler() override {
    m_stop = true;
    m_capture.join();
    for (ISlicer* slicer : m_slicers) {
      slicer->release();
    }
  }
  bool_t pushBackSlicer(ISlicer* p_slicer) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    p_slicer->addRef();
    m_slicers.push_back(p_slicer);
    return TRUE;
  }
  bool_t removeSlicer(ISlicer* p_slicer) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto it = m_slicers.begin(); it != m_slicers.end(); ++it) {
      if (*it == p_slicer) {
        m_slicers.erase(it);
        p_slicer->release();
        return TRUE;
      }
    }
    return FALSE;
  }
  bool_t getDisplayLayout(DisplayLayout& p_layout, Rect<int>& p_bounds) const override {
    p_layout = m_layout;
    p_bounds = Rect<int>(0, 0, WIDTH, HEIGHT);
    return TRUE;
  }
  bool_t isCaptureAvailable(const String&) const override { return TRUE; }
  bool_t getAdapter(const String&, MonitorAdapter& p_adapter) const override {
    p_adapter = MonitorAdapter();
    return TRUE;
  }
  bool_t updateLastScreenData(const String&) override { return TRUE; }
  bool_t updateLastPointerCursorData(ISlicer*) override { return TRUE; }
  void signalScreenCapture(const String&) override {}

 private:
  void capture() {
    for (uint8_t shade = 0; !m_stop; ++shade) {
      std::vector<ISlicer*> slicers;
      {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (ISlicer* slicer : m_slicers) {
          slicer->addRef();
          slicers.push_back(slicer);
        }
      }
      if (!slicers.empty()) {
        IScreenData* screen = newScreen(shade);
        for (ISlicer* slicer : slicers) {
          slicer->updateScreenData(String(MONITOR), screen);
        }
        screen->release();
      }
      for (ISlicer* slicer : slicers) {
        slicer->release();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
  }
  static IScreenData* newScreen(uint8_t p_shade) {
    IImage* image = zor_createObject<IImage>();
    image->init(WIDTH, HEIGHT, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    for (uint32_t i = 0; i < WIDTH * HEIGHT * 4; ++i) {
      image->getData()[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : p_shade + i / 1024);
    }
    IDiffmap* changed = zor_createObject<IDiffmap>();
    EXPECT_TRUE(changed->init(WIDTH, HEIGHT, 64, 64, 1));
    IScreenData* screen = zor_createObjectAs<IScreenData>(ZOR_SCREEN_DATA_CLASS_GUID, FALSE);
    ScreenDataReserved* reserved = screen->getScreenDataReserved();
    reserved->setWidth(WIDTH);
    reserved->setHeight(HEIGHT);
    reserved->assignSystemMemory(image);
    reserved->assignDiffmap(changed);
    image->release();
    changed->release();
    return screen;
  }

  DisplayLayout m_layout;
  std::mutex m_mutex;
  std::vector<ISlicer*> m_slicers;
  std::atomic<bool> m_stop{false};
  // Last: it runs until the destructor has stopped it.
  std::thread m_capture;
};

std::atomic<int> g_frames{0};

// Counts the frames and answers those that ask, as every viewer does: the server sends no more
// than a few frames a stream ahead of their acknowledgements.
bool_t countFrame(IClientToServerRemoteConnection* p_connection, uint32_t, FrameLayerTypeEnum, uint32_t p_streamID,
                  uint64_t p_frameID, uint8_t, bool_t p_ackRequested, int64_t, IUnpackedFrameData* p_frame) {
  if (p_frame != nullptr) {
    ++g_frames;
  }
  if (p_ackRequested) {
    zor_acknowledgeDroppedFrame(p_connection, p_streamID, p_frameID, 0);
  }
  return TRUE;
}

// The WARN and ERROR lines of p_log.
std::string warningsOf(const std::string& p_log) {
  std::string lines;
  size_t start = 0;
  while (start < p_log.size()) {
    size_t end = p_log.find('\n', start);
    end = end == std::string::npos ? p_log.size() : end;
    const std::string line = p_log.substr(start, end - start);
    if (line.find(" WARN ") != std::string::npos || line.find(" ERROR ") != std::string::npos) {
      lines += line + "\n";
    }
    start = end + 1;
  }
  return lines;
}

// Polls p_done every few milliseconds for at most p_seconds.
template <typename Done>
bool eventually(Done p_done, int p_seconds) {
  const auto deadline = Clock::now() + std::chrono::seconds(p_seconds);
  while (Clock::now() < deadline) {
    if (p_done()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

class StreamingSettingsUnderLoad : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    m_appData->m_libOpenSSLInitializeFunction = &zor::libOpenSSLInitialize;
    ASSERT_TRUE(m_appData->libOpenSSLInitialize());
    zor_addObjectAllocator<ProbeEncoder>();
    encoded().clear();
    g_frames = 0;
    statusLog().clear();
    serverStatusLog().clear();
  }

  zor_tls_test::Certificates m_certificates;
};

TEST_F(StreamingSettingsUnderLoad, EveryFrameIsEncodedAtTheQualityOfOneWholeRequest) {
  zor_socket_test::TcpPair pair = zor_socket_test::TcpPair::open();
  auto* server = dynamic_cast<IServerTransport*>(zor_createObjectFromName(String("OpenSSLServerTransport")));
  auto* client = dynamic_cast<IClientTransport*>(zor_createObjectFromName(String("OpenSSLClientTransport")));
  ASSERT_NE(server, nullptr);
  ASSERT_NE(client, nullptr);
  List<String> selfSigned;
  selfSigned.pushBack(m_certificates.file("self.crt"));
  const std::pair<bool, bool> secured = zor_tls_test::handshakeBoth(
      [&] {
        return server->initializeSecure(pair.accepted.get(), m_certificates.file("self.crt"),
                                        m_certificates.file("self.key")) == TRUE;
      },
      [&] { return client->initializeSecure(pair.client.get(), &selfSigned, nullptr, FALSE, nullptr, nullptr) == TRUE; });
  ASSERT_TRUE(secured.first && secured.second);

  FakeSystemDisplay* display = new FakeSystemDisplay();
  ChangingDisplayHandler* handler = new ChangingDisplayHandler();
  auto* serverConnection = make<IServerToClientRemoteConnection>("ServerToClientRemoteConnection");
  auto* viewerConnection = make<IClientToServerRemoteConnection>("ClientToServerRemoteConnection");
  ServerRemoteSettings settings;
  settings.m_security.m_authenticationMethod = static_cast<uint32_t>(AuthenticationMethodEnum::NONE);
  settings.m_display.m_channelEnabled = 1;
  settings.m_display.m_frameEncoderModules = "settings-probe";
  settings.m_display.m_frameCodecNames = "jpeg";
  settings.m_display.m_dynamicQualityMin = SERVER_MIN;
  settings.m_display.m_dynamicQualityMax = SERVER_MAX;
  serverConnection->setServerSettings(settings);
  serverConnection->setEventStatus(&recordServerStatus);
  viewerConnection->getMutableClientSettings().m_display.m_channelEnabled = 1;
  viewerConnection->setEventStatus(&recordStatus);
  viewerConnection->setEventReceiveFrame(&countFrame);
  viewerConnection->setUsername(String("ann"));

  std::map<int, int> qualities;
  int requests = 0;
  const std::string log = zor_core_test::captureStdout([&] {
    ASSERT_TRUE(serverConnection->start(server, FALSE, nullptr, FALSE, display, nullptr, handler));
    ASSERT_TRUE(viewerConnection->connect(client, FALSE, nullptr));
    ASSERT_TRUE(statusLog().waitFor(4));
    // The codecs are agreed before the screen starts, so that its first reset finds its encoder.
    ASSERT_TRUE(eventually(
        [&] {
          IClientDisplayRemoteChannel* channel = viewerConnection->getDisplayChannel();
          IFrameDecoder* decoder = channel != nullptr ? channel->getFrameDecoder(0, String("jpeg")) : nullptr;
          if (decoder != nullptr) {
            decoder->release();
          }
          return decoder != nullptr;
        },
        20));
    auto* screen = make<IScreenStartDisplayRequestRemoteMessage>("ScreenStartDisplayRequestRemoteMessage");
    screen->setScreenIndex(0);
    screen->setMonitorName(String(MONITOR));
    screen->setDiffmapBlockWidth(64);
    screen->setDiffmapBlockHeight(64);
    ASSERT_TRUE(viewerConnection->sendMessageAsync(screen, nullptr));
    screen->release();
    ASSERT_TRUE(eventually([] { return g_frames.load() > 0; }, 20)) << "no frame reached the viewer";

    // A request every few milliseconds, the two in turn, until each quality has been seen on
    // enough frames.
    const auto deadline = Clock::now() + std::chrono::seconds(40);
    while (Clock::now() < deadline) {
      const Request& request = REQUESTS[requests % 2];
      auto* message = make<IStreamingSettingsMainRequestRemoteMessage>("StreamingSettingsMainRequestRemoteMessage");
      StreamingRemoteSettings& asked = message->getMutableSettings();
      asked.m_streamingMode = request.m_mode;
      asked.m_display.m_dynamicQualityMin = request.m_min;
      asked.m_display.m_dynamicQualityMax = request.m_max;
      EXPECT_TRUE(viewerConnection->sendMessageAsync(message, nullptr));
      message->release();
      ++requests;
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      qualities = encoded().counts();
      if (requests >= 200 && qualities[70] >= 5 && qualities[100] >= 5) {
        break;
      }
    }
    EXPECT_TRUE(viewerConnection->disconnect());
    EXPECT_TRUE(serverStatusLog().waitFor(0));
    EXPECT_TRUE(serverConnection->stop());
  });
  qualities = encoded().counts();

  viewerConnection->release();
  serverConnection->release();
  handler->release();
  display->release();
  client->release();
  server->release();

  std::string seen;
  for (const auto& entry : qualities) {
    seen += std::to_string(entry.first) + ":" + std::to_string(entry.second) + " ";
  }
  EXPECT_GE(requests, 200) << seen;
  EXPECT_GE(qualities[70], 5) << seen << warningsOf(log);
  EXPECT_GE(qualities[100], 5) << seen;
  for (const auto& entry : qualities) {
    if (entry.second != 0) {
      EXPECT_EQ(WHOLE_QUALITIES.count(entry.first), 1u) << "a frame encoded at " << entry.first << ": " << seen;
    }
  }
  EXPECT_GT(g_frames.load(), 0);
}

}  // namespace zor_streaming_settings_load_test
