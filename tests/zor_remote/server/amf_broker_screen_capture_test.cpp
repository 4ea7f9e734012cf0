// The broker screen capture against a test broker in a process of its own on a private abstract
// socket, its frames exported from lavapipe: the request on the wire, the frames and their change
// maps, the pace of requests, the reasons it falls back to the standard capture, the shared
// connection, and forged broker answers that end the connection for good with nothing left open.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "amf_test_broker/vulkan_frame_exporter.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/wrappers/w_system_display.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/remote_test_support.h"
#include "zor_remote/server/amf_broker_screen_capture.h"
#include "zor_remote/server/amf_capture_client.h"

namespace {

using zor::IScreenCapture;
using zor::IScreenData;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// A Wayland display with a scripted set of active monitors, all of one size.
inline constexpr zor::GUID_t BROKER_TEST_DISPLAY_GUID = zor_makeGUID("5b0e8f0c-51c4-4a57-9d0e-7a2f7f0c9b21");
// The defaults, one 128 x 64 output, give a grid of 4 x 2 blocks of 32 pixels. That is why the
// block lists in the tests below have eight entries.
struct BrokerTestDisplayLevel : zor::StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("BrokerTestDisplay", BROKER_TEST_DISPLAY_GUID)
  uint32_t m_monitors = 1;
  int32_t m_width = 128;
  int32_t m_height = 64;
};
class BrokerTestDisplay
    : public zor::WrapperLevelT<BrokerTestDisplay, zor::WSystemDisplay, BrokerTestDisplayLevel> {
 public:
  zor::SystemDisplayTypeEnum getSystemDisplayType() const override { return zor::SystemDisplayTypeEnum::WAYLAND; }
  zor::bool_t getActiveMonitorDisplays(zor::HashMap<zor::String, zor::MonitorDisplay>& p_monitors,
                                       zor::String& p_primary) const override {
    // The names run from OUT-0 upwards, so with one monitor "OUT-7" is unknown. All the rectangles
    // start at the origin and overlap.
    for (uint32_t i = 0; i < getLevel().m_monitors; ++i) {
      zor::MonitorDisplay monitor;
      monitor.m_name = zor::String(("OUT-" + std::to_string(i)).c_str());
      monitor.m_rect = zor::Rect<int32_t>(0, 0, getLevel().m_width, getLevel().m_height);
      p_monitors.pushBack(monitor.m_name, monitor, nullptr);
    }
    p_primary = "OUT-0";
    return TRUE;
  }
  // The monitor list is built anew on each query, so a change here shows up in the next query of
  // every capture that shares this display.
  void setMonitors(uint32_t p_count, int32_t p_width, int32_t p_height) {
    getLevel().m_monitors = p_count;
    getLevel().m_width = p_width;
    getLevel().m_height = p_height;
  }
};

// A failed assertion returns from this helper only, and the calling SetUp carries on with the file
// absent.
void writeFile(const std::string& p_path, const char* p_text) {
  FILE* file = fopen(p_path.c_str(), "w");
  ASSERT_NE(file, nullptr) << p_path;
  fputs(p_text, file);
  fclose(file);
}

// The count includes "." and ".." and the descriptor that opendir itself holds, so only the
// difference between two calls means anything. It is 0 if the directory cannot be opened.
size_t countOpenDescriptors() {
  size_t count = 0;
  DIR* directory = opendir("/proc/self/fd");
  while (directory != nullptr && readdir(directory) != nullptr) {
    ++count;
  }
  if (directory != nullptr) {
    closedir(directory);
  }
  return count;
}

class AMFBrokerCapture : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    // One AMD card with one connected, enabled output.
    char drm[] = "/tmp/amf-broker-drm-XXXXXX";
    // mkdtemp writes the final name into the array it is given, so the template has to be a
    // writable array and not a string constant.
    ASSERT_NE(mkdtemp(drm), nullptr);
    m_drm = drm;
    mkdir((m_drm + "/card0").c_str(), 0700);
    mkdir((m_drm + "/card0/device").c_str(), 0700);
    mkdir((m_drm + "/card0-DP-1").c_str(), 0700);
    writeFile(m_drm + "/card0/device/vendor", "0x1002\n");
    writeFile(m_drm + "/card0-DP-1/status", "connected\n");
    writeFile(m_drm + "/card0-DP-1/enabled", "enabled\n");
    zor::AMFBrokerSettings settings;
    // The process ID keeps test processes that run at the same time from meeting on one socket
    // name.
    settings.m_socketName = zor::String(("//./pipe/vyx/amf-capture-test-" + std::to_string(getpid())).c_str());
    settings.m_drmDirectory = zor::String(m_drm.c_str());
    // lavapipe offers no opaque-fd semaphores, and there is no media runtime here.
    settings.m_amfInterop = FALSE;
    settings.m_semaphores = FALSE;
    settings.m_vendorID = 0;
    // The settings are shared by the whole process. They must be set before startBroker, which
    // reads the socket name back from them to tell the broker where to listen.
    zor::AMFCaptureClient::setSettings(settings);
    m_display = new BrokerTestDisplay();
  }
  // The order matters: the captures go first, while their display still exists and before the
  // broker is waited for, because stopBroker at first only waits for the broker to exit by itself.
  // The default settings are put back since they would otherwise outlive this test.
  void TearDown() override {
    for (IScreenCapture* capture : m_captures) {
      capture->release();
    }
    m_display->release();
    stopBroker();
    zor::AMFCaptureClient::setSettings(zor::AMFBrokerSettings());
    std::string remove = "rm -rf " + m_drm;
    EXPECT_EQ(system(remove.c_str()), 0);
    RemoteModuleReady::TearDown();
  }

  zor::ISystemDisplay* display() { return dynamic_cast<zor::ISystemDisplay*>(m_display->getTLIObject()); }

  // The new capture has a display and a monitor name but is not initialized. The fixture owns it
  // through m_captures, so a test that releases one itself must also take it off that list, or
  // TearDown releases it a second time.
  IScreenCapture* makeCapture(const char* p_monitor = "OUT-0") {
    IScreenCapture* capture =
        dynamic_cast<IScreenCapture*>(zor_createObjectFromName(zor::String("AMFBrokerScreenCapture")));
    EXPECT_NE(capture, nullptr);
    if (capture != nullptr) {
      capture->setSystemDisplay(display());
      capture->setMonitorName(zor::String(p_monitor));
      m_captures.push_back(capture);
    }
    return capture;
  }

  // Starts the broker with its arguments and waits until it listens.
  void startBroker(const std::vector<std::string>& p_arguments, const char* p_uid = "-") {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    // The broker's command line is the program, the socket name, the user ID ("-" when the test
    // names none) and then the script steps in order.
    std::vector<std::string> arguments = {ZOR_AMF_TEST_BROKER,
                                          zor::AMFCaptureClient::getSettings().m_socketName.getData(), p_uid};
    arguments.insert(arguments.end(), p_arguments.begin(), p_arguments.end());
    m_broker = fork();
    ASSERT_GE(m_broker, 0);
    // In the child a failed execv must end in _exit: a normal exit would run the test process's
    // exit handlers and flush its copied stdio buffers a second time.
    if (m_broker == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      std::vector<char*> argv;
      for (std::string& argument : arguments) {
        argv.push_back(argument.data());
      }
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    // The parent has to close its copy of the write end. Only then does a broker that dies before
    // printing cause a hang-up, which wakes poll at once and makes read return 0, instead of a
    // wait of the full 20 seconds.
    close(out[1]);
    pollfd ready{out[0], POLLIN, 0};
    char line[16] = {};
    ASSERT_EQ(poll(&ready, 1, 20000), 1) << "the broker did not start";
    // The buffer is zeroed and one byte is held back, so the text stays terminated however much
    // arrives.
    ASSERT_GT(read(out[0], line, sizeof(line) - 1), 0);
    close(out[0]);
    // The framework may log after it.
    ASSERT_EQ(strncmp(line, "ready\n", 6), 0) << line;
  }

  // Waits up to 500 times 10 ms, about 5 seconds, for the broker to exit, then kills and reaps it.
  // The guard also covers a failed fork: with -1, kill would signal every process it may reach.
  // Setting m_broker to 0 makes a second call harmless.
  void stopBroker() {
    if (m_broker <= 0) {
      return;
    }
    for (int i = 0; i < 500; ++i) {
      if (waitpid(m_broker, nullptr, WNOHANG) == m_broker) {
        m_broker = 0;
        return;
      }
      usleep(10000);
    }
    kill(m_broker, SIGKILL);
    waitpid(m_broker, nullptr, 0);
    m_broker = 0;
  }

  // The next capture after the request interval has passed.
  IScreenData* captureAfterInterval(IScreenCapture* p_capture, zor::bool_t& p_lost) {
    // 20 ms is a little more than the 16 ms within which the capture asks the broker nothing, so
    // the call after it does use up the next script step.
    usleep(20000);
    zor::bool_t live = FALSE;
    return p_capture->captureScreenData(&p_lost, &live);
  }

  std::string m_drm;
  BrokerTestDisplay* m_display = nullptr;
  std::vector<IScreenCapture*> m_captures;
  pid_t m_broker = 0;
};

// Copies the map as one byte per block, row by row from the top left. The map is read here without
// being released, unlike the one a test gets from createDiffmap.
std::vector<uint8_t> blocksOf(IScreenData* p_screen) {
  zor::IDiffmap* map = p_screen->getDiffmap(FALSE);
  return std::vector<uint8_t>(map->getData(), map->getData() + map->getHBlocks() * map->getVBlocks());
}

TEST(AMFBrokerWireFormat, TheRequestIsThirtyTwoBytesOfMagicVersionAndSize) {
  uint8_t request[zor::AMFBrokerWire::MESSAGE_SIZE];
  // The filler makes any byte that writeRequest leaves unwritten stand out, so the zeros expected
  // below must really have been written.
  memset(request, 0xEE, sizeof(request));
  zor::AMFBrokerWire::writeRequest(request, 1920, 1080);
  // Numbers are little-endian: 1920 is 0x0780, sent as 80 07 from byte 12, and 1080 is 0x0438,
  // sent as 38 04 from byte 16.
  const uint8_t expected[32] = {'Q', 'Z', 'K', 'W', 2, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x07, 0, 0,
                                0x38, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(memcmp(request, expected, sizeof(expected)), 0);
}

// Frame 1 is all changed; frame 2 follows it, so only its rectangles' blocks are (one clamped at
// the origin, one beyond the frame); nothing is asked within 16 ms; frame 4 skips one, so all is
// changed again whatever its rectangles say.
// A damage rectangle, clamped to the frame, sets the 32 x 32 blocks it touches; one that keeps no
// area inside the frame, on whichever side, sets none.
using AMFBrokerDamage = zor_remote_test::RemoteModuleReady;
TEST_F(AMFBrokerDamage, ARectangleSetsTheBlocksItTouchesInsideTheFrame) {
  // A rectangle is left, top, right, bottom, and the right and bottom edges lie outside it, so {7,
  // 7, 7, 9} is empty. For {100, 40, 9000, 9000}, 100 / 32 is column 3 and 40 / 32 is row 1, which
  // makes block 1 * 4 + 3 = 7.
  const struct Case {
    const char* name;
    int32_t rectangle[4];
    std::vector<uint8_t> blocks;
  } cases[] = {
      {"across two blocks", {0, 0, 33, 1}, {1, 1, 0, 0, 0, 0, 0, 0}},
      {"from beyond the top left", {-5, -5, 10, 10}, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"to beyond the bottom right", {100, 40, 9000, 9000}, {0, 0, 0, 0, 0, 0, 0, 1}},
      {"beyond the bottom right", {5000, 5000, 6000, 6000}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"wholly left of and above the frame", {-40, -40, -1, -1}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"left of the frame", {-40, 0, -8, 64}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"empty", {7, 7, 7, 9}, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zor::AMFFrameDescriptor descriptor;
    descriptor.m_rectangleCount = 1;
    memcpy(descriptor.m_rectangles[0], c.rectangle, sizeof(c.rectangle));
    // The last two arguments are consecutive frame numbers, 2 after 1. With a gap between them the
    // rectangles would not count and every block would be set.
    zor::IDiffmap* map = zor::AMFBrokerScreenCapture::createDiffmap(128, 64, descriptor, 2, 1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(map->getData(), map->getData() + map->getHBlocks() * map->getVBlocks()), c.blocks);
    map->release();
  }
}

TEST_F(AMFBrokerCapture, HandsOutBrokerFramesWithTheirDamageAsChangedBlocks) {
  // After "ok" each step answers one request. In the step for frame 2 the rectangles follow the
  // second number: 0,0,33,1 touches blocks 0 and 1, -5,-5,10,10 touches block 0 again, and the
  // third lies outside the frame.
  startBroker({"ok", "new,1,1", "new,2,0,0,0,33,1,-5,-5,10,10,5000,5000,6000,6000", "same,2", "new,4,0,0,0,1,1"});
  IScreenCapture* capture = makeCapture();
  ASSERT_NE(capture, nullptr);
  EXPECT_EQ(std::string(capture->getLibName().getData()), "amf");
  EXPECT_EQ(capture->getPriority(), 150);
  EXPECT_EQ(capture->getSystemDisplayType(), zor::SystemDisplayTypeEnum::WAYLAND);
  EXPECT_TRUE(capture->validate());
  zor::bool_t initialized = FALSE;
  const std::string log = captureStdout([&] { initialized = capture->initialize(); });
  ASSERT_TRUE(initialized) << log;
  EXPECT_TRUE(contains(log, "Initialized AMF GPU broker capture for OUT-0: 128x64 (agent remains unprivileged)"))
      << log;
  EXPECT_EQ(capture->getScreenWidth(), 128u);
  zor::MonitorAdapter adapter;
  capture->getAdapter(adapter);
  EXPECT_STREQ(adapter.m_name.getData(), "AMD AMF capture worker");
  // 4098 is 0x1002, the same number as in the vendor file that SetUp writes.
  EXPECT_EQ(adapter.m_vendorID, 4098u);
  EXPECT_TRUE(adapter.m_gpuSupport);

  // Starts as TRUE so that the check below proves that the capture clears it.
  zor::bool_t lost = TRUE;
  IScreenData* first = captureAfterInterval(capture, lost);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(lost);
  EXPECT_EQ(first->getWidth(), 128u);
  EXPECT_EQ(blocksOf(first), std::vector<uint8_t>(8, 1));
  zor::IImage* pixels = first->getGPUMemory(FALSE)->copyToSystemMemory(nullptr);
  ASSERT_NE(pixels, nullptr);
  // The pattern is computed again here for frame 1, so the comparison covers the pixels' whole way
  // from the broker's exported memory to system memory.
  const std::vector<uint8_t> expected = amf_test_broker::makePattern(128, 64, 1);
  EXPECT_EQ(memcmp(pixels->getData(), expected.data(), expected.size()), 0);
  pixels->release();
  first->release();

  IScreenData* second = captureAfterInterval(capture, lost);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(blocksOf(second), (std::vector<uint8_t>{1, 1, 0, 0, 0, 0, 0, 0}));
  second->release();
  // Within the interval the broker is not asked: the frame is the same, so no screen.
  for (int i = 0; i < 3; ++i) {
    // There is no pause in this loop. Had one of these calls reached the broker, it would have
    // used up "same,2", and the frame 4 checks below would no longer line up with the script.
    zor::bool_t live = FALSE;
    EXPECT_EQ(capture->captureScreenData(&lost, &live), nullptr);
    EXPECT_FALSE(lost);
  }
  // This request does reach the broker, which answers that frame 2 is still current. A null screen
  // therefore does not mean a lost capture; only the flag tells the two apart.
  EXPECT_EQ(captureAfterInterval(capture, lost), nullptr);
  EXPECT_FALSE(lost);
  IScreenData* fourth = captureAfterInterval(capture, lost);
  ASSERT_NE(fourth, nullptr);
  // The rectangle sent with frame 4 touches block 0 alone, but the last frame taken was 2. What
  // changed in frame 3 is unknown, so all eight blocks have to be set.
  EXPECT_EQ(blocksOf(fourth), std::vector<uint8_t>(8, 1));
  fourth->release();
  EXPECT_TRUE(capture->deinitialize());
  EXPECT_EQ(capture->getScreenWidth(), 0u);
}

// Every set-up the broker does not serve moves the capture to the standard capture with its reason.
TEST_F(AMFBrokerCapture, FallsBackToTheStandardCaptureAndSaysWhy) {
  // The cases with a bad monitor or size run without a broker and still expect their own reason,
  // not "unavailable". This fixes that those checks come before any attempt to connect.
  const struct Case {
    const char* name;
    uint32_t monitors;
    int32_t width;
    int32_t height;
    const char* monitor;
    const char* broker;  // nullptr: no broker; "uid:<n>" runs one as that user
    const char* reason;
  } cases[] = {
      {"two monitors", 2, 128, 64, "OUT-0", nullptr, "AMF broker requires one physical monitor"},
      {"too high", 1, 8192, 4321, "OUT-0", nullptr, "unsupported AMF capture dimensions"},
      {"another monitor", 1, 128, 64, "OUT-7", nullptr, "unknown monitor"},
      {"too narrow", 1, 15, 64, "OUT-0", nullptr, "unsupported AMF capture dimensions"},
      {"no broker", 1, 128, 64, "OUT-0", nullptr, "privileged AMF broker is unavailable"},
      {"a refusing broker", 1, 128, 64, "OUT-0", "refuse", "AMF GPU worker initialization was refused or failed"},
      {"an unprivileged broker", 1, 128, 64, "OUT-0", "uid:65534", "privileged AMF broker is unavailable"},
      {"a broker of another size", 1, 128, 64, "OUT-0", "othersize",
       "AMF GPU worker initialization was refused or failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // "uid:65534" starts a broker that would accept, with "65534" passed as its user ID. Other
    // texts become the single step of the script.
    if (c.broker != nullptr && strncmp(c.broker, "uid:", 4) == 0) {
      startBroker({"ok"}, c.broker + 4);
    } else if (c.broker != nullptr) {
      startBroker({c.broker});
    }
    m_display->setMonitors(c.monitors, c.width, c.height);
    IScreenCapture* capture = makeCapture(c.monitor);
    ASSERT_NE(capture, nullptr);
    // The result is ignored because it may depend on whether the standard capture can start on
    // this machine. The log and the absent client show which way the capture went.
    const std::string log = captureStdout([&] { (void)capture->initialize(); });
    EXPECT_TRUE(contains(log, std::string("Use standard PipeWire capture for ") + c.monitor + ": " + c.reason))
        << log;
    EXPECT_FALSE(contains(log, "Initialized AMF GPU broker capture")) << log;
    EXPECT_EQ(dynamic_cast<zor::AMFBrokerScreenCapture*>(capture)->getClient(), nullptr);
    capture->release();
    m_captures.pop_back();
    stopBroker();
  }
  // The largest monitor the broker serves is taken.
  startBroker({"ok"});
  // This is exactly the greatest height accepted: 4320 passes here, while 4321 was refused in the
  // table above.
  m_display->setMonitors(1, 7680, 4320);
  IScreenCapture* capture = makeCapture();
  const std::string log = captureStdout([&] { EXPECT_TRUE(capture->initialize()); });
  EXPECT_TRUE(contains(log, "Initialized AMF GPU broker capture for OUT-0: 7680x4320")) << log;
}

// Captures of one size share the process's connection; another size is refused while it lives.
TEST_F(AMFBrokerCapture, CapturesOfOneSizeShareTheConnection) {
  startBroker({"ok"});
  IScreenCapture* first = makeCapture();
  IScreenCapture* second = makeCapture();
  ASSERT_TRUE(first->initialize());
  ASSERT_TRUE(second->initialize());
  auto clientOf = [](IScreenCapture* p_capture) {
    return dynamic_cast<zor::AMFBrokerScreenCapture*>(p_capture)->getClient();
  };
  ASSERT_NE(clientOf(first), nullptr);
  EXPECT_EQ(clientOf(first), clientOf(second));
  // Both captures hold the same client, and the count of its users decides how long it lives: 2
  // here, 1 after the first deinitialize, and after the second the process has no client.
  EXPECT_EQ(clientOf(first)->m_users, 2u);

  // A second display is needed because resizing the shared one would also change what the first
  // two captures see.
  BrokerTestDisplay* other = new BrokerTestDisplay();
  other->setMonitors(1, 256, 64);
  IScreenCapture* third = makeCapture();
  third->setSystemDisplay(dynamic_cast<zor::ISystemDisplay*>(other->getTLIObject()));
  // The test gives up its reference before the third capture is initialized, so the capture has to
  // hold its own.
  other->release();
  const std::string log = captureStdout([&] { (void)third->initialize(); });
  EXPECT_TRUE(contains(log, "Use standard PipeWire capture for OUT-0: AMF worker already captures another output"))
      << log;
  EXPECT_TRUE(first->deinitialize());
  EXPECT_EQ(clientOf(second)->m_users, 1u);
  EXPECT_EQ(zor::AMFCaptureClient::getProcessClient(), clientOf(second));
  EXPECT_TRUE(second->deinitialize());
  EXPECT_EQ(zor::AMFCaptureClient::getProcessClient(), nullptr);
}

// After one good frame, a broker answer that breaks the protocol ends the connection for good: the
// capture reports itself lost, every descriptor that came is closed, and the next refresh moves to
// the standard capture.
TEST_F(AMFBrokerCapture, AForgedBrokerAnswerEndsTheConnectionWithNothingLeftOpen) {
  // Each step takes the place of the second answer. Not all are malformed messages: "same,5" names
  // a frame that was never handed out, and "new,1,1" offers frame 1 again.
  const struct Case {
    const char* step;
  } cases[] = {
      {"forge,2,format"},  {"forge,2,memtype"},    {"forge,2,rects"},  {"forge,2,size0"},
      {"forge,2,sizebig"}, {"forge,2,full2"},      {"forge,2,allocation"}, {"forge,2,short"},
      {"forge,2,nofd"},    {"forge,2,twofds"},     {"forge,2,replysize"},  {"same,5"},
      {"forge,2,threefds"}, {"new,1,1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    startBroker({"ok", "new,1,1", c.step});
    IScreenCapture* capture = makeCapture();
    ASSERT_TRUE(capture->initialize());
    zor::bool_t lost = TRUE;
    IScreenData* first = captureAfterInterval(capture, lost);
    ASSERT_NE(first, nullptr);
    first->release();
    // The client is fetched and checked before refresh, because a capture that has moved to the
    // standard one has no client any more.
    zor::AMFCaptureClient* client = dynamic_cast<zor::AMFBrokerScreenCapture*>(capture)->getClient();
    // The baseline is taken after the good frame was released. A descriptor left over from a
    // forged answer would make up for the closed socket, and the count would stay at its old value
    // instead of dropping by one.
    const size_t before = countOpenDescriptors();
    EXPECT_EQ(captureAfterInterval(capture, lost), nullptr);
    EXPECT_TRUE(lost);
    EXPECT_TRUE(client->isFailed());
    // Only the socket went.
    EXPECT_EQ(countOpenDescriptors(), before - 1);
    const std::string log = captureStdout([&] { (void)capture->refresh(); });
    EXPECT_TRUE(contains(log, "Use standard PipeWire capture for OUT-0: AMF capture failed")) << log;
    // The failed connection must go with its capture, since the next case starts a new broker
    // under the same socket name and needs a working connection.
    capture->release();
    m_captures.pop_back();
    stopBroker();
  }
}

}  // namespace
