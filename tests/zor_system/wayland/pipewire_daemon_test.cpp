// The PipeWire screen capture on a real stream: a PipeWire daemon of the test's own (a minimal
// configuration in a private runtime directory, no session manager), a BGRx video source that the
// test drives, and the capture connected to the daemon through a remote descriptor, as a portal
// would hand it over. With no session manager the test links the source to the capture's node.
// The daemon is ended by its process id.
#include <gtest/gtest.h>
#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/required_tool.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_system/system_test_support.h"
#include "zor_system/wayland/runtime_directory_fixture.h"
#include "zor_system/wayland/wayland_screen_capture.h"
#include "zor_system/wayland/wayland_system_display.h"

namespace zor_pipewire_daemon_test {

using namespace zor;
using zor_system_test::TestProcess;

// Two clients meet in one private daemon: the Source, which paints a known pattern, and the
// capture, which has to return it as an image. SetUp writes the configuration, starts the daemon
// and waits for its socket. The test then starts the source, waits for both node ids, links them
// and triggers frames until the capture yields one. PipeWire's callbacks run on the source's loop
// thread and report to the test thread through atomics, while calls from the test thread into the
// running stream take the loop's lock. The pixel formula stands both in onProcess and in the final
// check, so the two must change together.
constexpr uint32_t WIDTH = 64;
constexpr uint32_t HEIGHT = 48;

// The source: a driver stream whose every frame is a pattern with the padding byte left at 0.
struct Source {
  // The loop, context, core and stream are each built on the one before, so stop() takes them down
  // in the opposite order.
  pw_thread_loop* m_loop = nullptr;
  pw_context* m_context = nullptr;
  pw_core* m_core = nullptr;
  pw_stream* m_stream = nullptr;
  // The hook is linked into the stream's listener list by its address, so a Source must not be
  // moved or copied while it is connected.
  spa_hook m_streamListener = {};
  pw_registry* m_registry = nullptr;
  spa_hook m_registryListener = {};
  pw_proxy* m_link = nullptr;
  // 0 means not seen yet: id 0 belongs to the PipeWire core, so no node can have it.
  std::atomic<uint32_t> m_captureNode{0};
  std::atomic<uint32_t> m_frames{0};
  std::atomic<bool> m_streaming{false};
  // Pairs pw_init with pw_deinit: stop() does nothing before start() and nothing on a second call.
  bool m_initialized = false;
  // Counts each process call, also those that found no buffer, while m_frames counts only the
  // filled ones. A gap between the two in the failure message points to missing buffers.
  std::atomic<uint32_t> m_calls{0};

  // Runs once per triggered cycle on the loop thread, because the stream is connected without the
  // real-time process flag.
  static void onProcess(void* p_data) {
    Source* source = static_cast<Source*>(p_data);
    ++source->m_calls;
    pw_buffer* buffer = pw_stream_dequeue_buffer(source->m_stream);
    // All buffers may still be with the consumer; this cycle is then skipped and there is nothing
    // to give back.
    if (buffer == nullptr) {
      return;
    }
    spa_data& data = buffer->buffer->datas[0];
    // A frame takes 64 * 48 * 4 = 12288 bytes; a smaller or unmapped buffer is neither written nor
    // counted.
    if (data.data != nullptr && data.maxsize >= WIDTH * HEIGHT * 4) {
      uint8_t* pixels = static_cast<uint8_t*>(data.data);
      for (uint32_t y = 0; y < HEIGHT; ++y) {
        for (uint32_t x = 0; x < WIDTH; ++x) {
          uint8_t* pixel = pixels + (y * WIDTH + x) * 4;
          // Blue follows the column and green the row, so swapped, shifted or skewed images show
          // up. Pixel (10, 20) is 30, 100, 64, 0. The largest values are 63 * 3 = 189 and 47 * 5 =
          // 235, so no value wraps.
          pixel[0] = static_cast<uint8_t>(x * 3);
          pixel[1] = static_cast<uint8_t>(y * 5);
          pixel[2] = 0x40;
          // The padding stays 0 so that an alpha of 255 at the far end can only come from the
          // capture.
          pixel[3] = 0;
        }
      }
      data.chunk->offset = 0;
      data.chunk->size = WIDTH * HEIGHT * 4;
      data.chunk->stride = WIDTH * 4;
      ++source->m_frames;
    }
    // Queued even when it was not filled, since a dequeued buffer that is kept would be lost to
    // the pool.
    pw_stream_queue_buffer(source->m_stream, buffer);
  }
  static void onStateChanged(void* p_data, pw_stream_state, pw_stream_state p_state, const char*) {
    static_cast<Source*>(p_data)->m_streaming.store(p_state == PW_STREAM_STATE_STREAMING);
  }
  static void onParamChanged(void* p_data, uint32_t p_id, const spa_pod* p_param) {
    // A null format means that the format was cleared, so there are no buffers to describe.
    if (p_id != SPA_PARAM_Format || p_param == nullptr) {
      return;
    }
    Source* source = static_cast<Source*>(p_data);
    uint8_t bytes[256];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(bytes, sizeof(bytes));
    const spa_pod* params[1];
    // Answers the agreed format with the buffers wanted: 4 of them (2 to 8 accepted), one block of
    // 12288 bytes with a stride of 256, in plain memory or a memfd.
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
        SPA_POD_CHOICE_RANGE_Int(4, 2, 8), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
        SPA_POD_Int(static_cast<int32_t>(WIDTH * HEIGHT * 4)), SPA_PARAM_BUFFERS_stride,
        SPA_POD_Int(static_cast<int32_t>(WIDTH * 4)), SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
    pw_stream_update_params(source->m_stream, params, 1);
  }
  // The registry reports the globals that exist already as well as later ones, so the capture may
  // connect before or after this listener. The name compared here must equal the capture's node
  // name, or the test's wait runs out.
  static void onGlobal(void* p_data, uint32_t p_id, uint32_t, const char* p_type, uint32_t, const spa_dict* p_props) {
    if (std::strcmp(p_type, PW_TYPE_INTERFACE_Node) != 0 || p_props == nullptr) {
      return;
    }
    const char* name = spa_dict_lookup(p_props, PW_KEY_NODE_NAME);
    if (name != nullptr && std::strcmp(name, "zor-wayland-screen-capture") == 0) {
      static_cast<Source*>(p_data)->m_captureNode.store(p_id);
    }
  }

  // On false the objects made so far stay in the members, and stop() must still be called to free
  // them.
  bool start() {
    pw_init(nullptr, nullptr);
    m_initialized = true;
    m_loop = pw_thread_loop_new("zor-test-source", nullptr);
    // Each step passes a null on, so the single check of m_core covers all three.
    m_context = m_loop != nullptr ? pw_context_new(pw_thread_loop_get_loop(m_loop), nullptr, 0) : nullptr;
    // No remote is named, so the default one is used; XDG_RUNTIME_DIR, set in SetUp, leads it to
    // the test's daemon.
    m_core = m_context != nullptr ? pw_context_connect(m_context, nullptr, 0) : nullptr;
    if (m_core == nullptr) {
      return false;
    }
    // The listener keeps a pointer to this table, so it must outlive the stream; hence the static
    // storage.
    static const pw_stream_events s_events = [] {
      pw_stream_events events = {};
      events.version = PW_VERSION_STREAM_EVENTS;
      events.state_changed = &onStateChanged;
      events.param_changed = &onParamChanged;
      events.process = &onProcess;
      return events;
    }();
    static const pw_registry_events s_registryEvents = [] {
      pw_registry_events events = {};
      events.version = PW_VERSION_REGISTRY_EVENTS;
      events.global = &onGlobal;
      return events;
    }();
    m_stream = pw_stream_new(m_core, "zor-test-source",
                             pw_properties_new(PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_NODE_NAME, "zor-test-source",
                                               nullptr));
    pw_stream_add_listener(m_stream, &m_streamListener, &s_events, this);
    m_registry = pw_core_get_registry(m_core, PW_VERSION_REGISTRY, 0);
    pw_registry_add_listener(m_registry, &m_registryListener, &s_registryEvents, this);
    uint8_t bytes[512];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(bytes, sizeof(bytes));
    spa_video_info_raw info = {};
    info.format = SPA_VIDEO_FORMAT_BGRx;
    info.size = SPA_RECTANGLE(WIDTH, HEIGHT);
    info.framerate = SPA_FRACTION(30, 1);
    // Only one fixed format is offered, so the capture must accept BGRx at 64 x 48 or no frame
    // flows.
    const spa_pod* params[1] = {spa_format_video_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    // As a driver the stream makes a cycle only when trigger() asks for one. Autoconnect is not
    // requested, so the link has to come from link().
    const int connected =
        pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                          static_cast<pw_stream_flags>(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS),
                          params, 1);
    // The loop thread starts last, which is why the setup above needs no lock.
    return connected >= 0 && pw_thread_loop_start(m_loop) >= 0;
  }

  // Gives PW_ID_ANY until the daemon has assigned the node its id, so callers have to poll.
  uint32_t nodeId() {
    pw_thread_loop_lock(m_loop);
    const uint32_t id = pw_stream_get_node_id(m_stream);
    pw_thread_loop_unlock(m_loop);
    return id;
  }

  void link(uint32_t p_output, uint32_t p_input) {
    pw_thread_loop_lock(m_loop);
    const std::string output = std::to_string(p_output);
    const std::string input = std::to_string(p_input);
    pw_properties* properties = pw_properties_new(PW_KEY_LINK_OUTPUT_NODE, output.c_str(), PW_KEY_LINK_INPUT_NODE,
                                                  input.c_str(), PW_KEY_OBJECT_LINGER, "true", nullptr);
    // This only sends the request; the link and its format negotiation follow later, so the first
    // triggers may bring no frame.
    m_link = static_cast<pw_proxy*>(
        pw_core_create_object(m_core, "link-factory", PW_TYPE_INTERFACE_Link, PW_VERSION_LINK, &properties->dict, 0));
    pw_properties_free(properties);
    pw_thread_loop_unlock(m_loop);
  }

  void trigger() {
    pw_thread_loop_lock(m_loop);
    pw_stream_trigger_process(m_stream);
    pw_thread_loop_unlock(m_loop);
  }

  void stop() {
    if (!m_initialized) {
      return;
    }
    m_initialized = false;
    // Stopping joins the loop thread. After that no callback can run, and the objects can be
    // destroyed without the lock.
    if (m_loop != nullptr) {
      pw_thread_loop_stop(m_loop);
    }
    // The link and registry proxies belong to the core connection, so they go before it is
    // disconnected.
    if (m_link != nullptr) {
      pw_proxy_destroy(m_link);
    }
    if (m_registry != nullptr) {
      pw_proxy_destroy(reinterpret_cast<pw_proxy*>(m_registry));
    }
    if (m_stream != nullptr) {
      pw_stream_destroy(m_stream);
    }
    if (m_core != nullptr) {
      pw_core_disconnect(m_core);
    }
    if (m_context != nullptr) {
      pw_context_destroy(m_context);
    }
    if (m_loop != nullptr) {
      pw_thread_loop_destroy(m_loop);
    }
    pw_deinit();
  }
};

class PipeWireDaemon : public zor_wayland_test::OwnRuntimeDirectoryTest {
 protected:
  void SetUp() override {
    OwnRuntimeDirectoryTest::SetUp();
    // mkdtemp replaces the X characters in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/zor_pipewire_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_runtimeDir = pattern;
    chmod(pattern, 0700);
    setenv("XDG_RUNTIME_DIR", pattern, 1);
    const std::string config = m_runtimeDir + "/daemon.conf";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the daemon reads it. The core name is also the socket's file name, used below and in
    // connectRemote(). The client-node module serves the streams, and link-factory serves
    // Source::link().
    std::ofstream(config) << "context.properties = { support.dbus = false core.daemon = true core.name = pipewire-0 }\n"
                             "context.spa-libs = { support.* = support/libspa-support }\n"
                             "context.modules = [\n"
                             "  { name = libpipewire-module-protocol-native }\n"
                             "  { name = libpipewire-module-metadata }\n"
                             "  { name = libpipewire-module-spa-node-factory }\n"
                             "  { name = libpipewire-module-client-node }\n"
                             "  { name = libpipewire-module-access }\n"
                             "  { name = libpipewire-module-adapter }\n"
                             "  { name = libpipewire-module-link-factory }\n"
                             "]\n";
    if (!m_daemon.start({"pipewire", "-c", config}, "")) {
      ZOR_MISSING_TEST_TOOL("pipewire", "it could not be started");
    }
    const std::string socket = m_runtimeDir + "/pipewire-0";
    // Polls every 20 ms for at most 10 s. The check after the loop decides, so a socket that
    // appears at the last moment still counts.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(socket) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!std::filesystem::exists(socket)) {
      ZOR_MISSING_TEST_TOOL("pipewire", "it did not open its socket within 10 s");
    }
    m_display = zor_createObjectAs<WaylandSystemDisplay>(String("WaylandSystemDisplay"), FALSE);
    ASSERT_NE(m_display, nullptr);
    m_capture = zor_createObjectAs<WaylandScreenCapture>(String("WaylandScreenCapture"), FALSE);
    ASSERT_NE(m_capture, nullptr);
    m_capture->setSystemDisplay(m_display);
  }
  // Also runs when SetUp stopped at a failed assertion, hence the null checks. The clients end
  // before the daemon, the daemon before its directory is removed, and the base restores the
  // environment last.
  void TearDown() override {
    if (m_capture != nullptr) {
      m_capture->release();
    }
    m_source.stop();
    if (m_display != nullptr) {
      m_display->release();
    }
    m_daemon.stop();
    std::error_code ignored;
    std::filesystem::remove_all(m_runtimeDir, ignored);
    OwnRuntimeDirectoryTest::TearDown();
  }

  // A descriptor connected to the daemon, as a portal's remote.
  int connectRemote() {
    // Returns a connected descriptor that the caller then holds, or -1 with nothing left open.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const std::string path = m_runtimeDir + "/pipewire-0";
    // The address was zeroed and one byte is held back, so the path stays terminated. It has 35
    // characters, well within sun_path.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
      if (fd >= 0) {
        close(fd);
      }
      return -1;
    }
    return fd;
  }

  std::string m_runtimeDir;
  TestProcess m_daemon;
  Source m_source;
  WaylandSystemDisplay* m_display = nullptr;
  WaylandScreenCapture* m_capture = nullptr;
};

TEST_F(PipeWireDaemon, FramesOfAVideoSourceArriveAsOpaqueBgraImages) {
  ASSERT_TRUE(m_source.start());
  // The waits for the two node ids share these 5 s; the frame loop below may use 5 s more.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  uint32_t sourceNode = PW_ID_ANY;
  while ((sourceNode = m_source.nodeId()) == PW_ID_ANY && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_NE(sourceNode, PW_ID_ANY);
  const int remote = connectRemote();
  ASSERT_GE(remote, 0);
  ASSERT_TRUE(m_capture->initializeWithRemote(sourceNode, remote));
  while (m_source.m_captureNode.load() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_NE(m_source.m_captureNode.load(), 0u) << "the capture's node did not appear";
  m_source.link(sourceNode, m_source.m_captureNode.load());

  IScreenData* frame = nullptr;
  while (frame == nullptr && std::chrono::steady_clock::now() < deadline + std::chrono::seconds(5)) {
    m_source.trigger();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Starts as TRUE so that the expectation below proves that the capture wrote FALSE, also in
    // rounds without a frame.
    bool_t needsRefresh = TRUE;
    bool_t polled = FALSE;
    frame = m_capture->captureScreenData(&needsRefresh, &polled);
    EXPECT_FALSE(needsRefresh);
  }
  ASSERT_NE(frame, nullptr) << "no frame; the source sent " << m_source.m_frames.load() << " in " << m_source.m_calls.load()
                            << " calls, streaming " << m_source.m_streaming.load();
  EXPECT_EQ(frame->getWidth(), WIDTH);
  EXPECT_EQ(frame->getHeight(), HEIGHT);
  EXPECT_TRUE(m_capture->refresh());
  const IImage* image = frame->getSystemMemory(FALSE, FALSE);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::BGRA_32);
  size_t wrong = 0;
  for (uint32_t y = 0; y < HEIGHT; ++y) {
    // Rows are found by the image's pitch, which may be larger than the 256 bytes of pixels.
    const uint8_t* row = image->getData() + static_cast<size_t>(y) * image->getPitch();
    for (uint32_t x = 0; x < WIDTH; ++x) {
      const uint8_t* pixel = row + x * 4;
      // Wrong pixels are counted so that a bad image gives one failure instead of up to 3072.
      wrong += pixel[0] != static_cast<uint8_t>(x * 3) || pixel[1] != static_cast<uint8_t>(y * 5) ||
                       pixel[2] != 0x40 || pixel[3] != 255
                   ? 1
                   : 0;
    }
  }
  EXPECT_EQ(wrong, 0u);
  frame->release();
  EXPECT_TRUE(m_capture->deinitialize());
}

}  // namespace zor_pipewire_daemon_test
