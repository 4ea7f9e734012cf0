// The AMD plug-in's display capture against the stub runtime: the default display only, the
// frame handed on in the host's Vulkan texture with the runtime's surface as its owner, the map of
// changed blocks built from the runtime's dirty rectangles (however far off they lie), and the
// answers that tell the grabber to refresh or to poll again.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "amd_plugin_support.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/monitor_records.h"
#include "zor_core/core_test_support.h"

namespace {

using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_plugins_test::amfStub;

// The fixture loads the plug-in into the test host, makes a capture and a display by name and
// joins them, but leaves the capture unopened so that a test can script the stub first. A test
// that expects a frame calls registerTexture(), then initialize(), then capture(), and releases
// the data it gets. The stub's liveObjects count then shows whether the runtime's objects were
// given back.
class AmdCapture : public zor_plugins_test::AmdPluginHostTest {
 protected:
  void SetUp() override {
    AmdPluginHostTest::SetUp();
    // An ASSERT inside the lambda leaves only the lambda, not SetUp; the null checks on the two
    // created objects are what stop SetUp itself.
    captureStdout([&] { ASSERT_EQ(initializePlugin(m_appData), 1); });
    m_capture = dynamic_cast<zor::IScreenCapture*>(zor_createObjectFromName(String("AMFScreenCapture")));
    ASSERT_NE(m_capture, nullptr);
    m_display = dynamic_cast<zor::ISystemDisplay*>(zor_createObjectFromName(String("SystemDisplay")));
    ASSERT_NE(m_display, nullptr);
    m_capture->setSystemDisplay(m_display);
  }
  void TearDown() override {
    // SetUp can stop before either object exists, hence the null checks. Both objects go before
    // the base class takes down the host.
    if (m_capture != nullptr) {
      m_capture->release();
    }
    if (m_display != nullptr) {
      m_display->release();
    }
    AmdPluginHostTest::TearDown();
  }
  void registerTexture() { zor_addObjectAllocator<zor_plugins_test::TestVulkanSharedTexture>(); }

  // Runs one capture with its output caught. A non-null result belongs to the caller, who must
  // release it; the flags are passed through as they are, so a null pointer also reaches the
  // capture.
  zor::IScreenData* capture(bool_t* p_needsRefresh = nullptr, bool_t* p_polled = nullptr, std::string* p_log = nullptr) {
    zor::IScreenData* data = nullptr;
    const std::string log = captureStdout([&] { data = m_capture->captureScreenData(p_needsRefresh, p_polled); });
    if (p_log != nullptr) {
      *p_log = log;
    }
    return data;
  }

  // Flattens the diff map row by row, one byte per block. The stub's 64x48 frame gives four blocks
  // in two rows of two, so {0, 0, 0, 1} means bottom right. A missing map becomes an empty vector,
  // which fails the comparison instead of being dereferenced.
  static std::vector<uint8_t> blocks(zor::IScreenData* p_data) {
    zor::IDiffmap* map = p_data->getDiffmap(FALSE);
    if (map == nullptr) {
      return {};
    }
    return std::vector<uint8_t>(map->getData(), map->getData() + map->getHBlocks() * map->getVBlocks());
  }

  zor::IScreenCapture* m_capture = nullptr;
  zor::ISystemDisplay* m_display = nullptr;
};

TEST_F(AmdCapture, InitializeOpensTheDefaultDisplayOnTheRuntimesOwnDevice) {
  EXPECT_STREQ(m_capture->getLibName().getData(), "amf");
  EXPECT_EQ(m_capture->getPriority(), 100);
  EXPECT_EQ(static_cast<int>(m_capture->getSystemDisplayType()), 2);
  // Validation may open the runtime to try it, but has to give back whatever it made: the count is
  // zero again before the real initialize().
  captureStdout([&] { EXPECT_TRUE(m_capture->validate()); });
  EXPECT_EQ(amfStub()->liveObjects, 0);

  // The size has to be scripted before initialize(), which asks the runtime for the resolution and
  // keeps it for getScreenWidth() and getScreenHeight().
  amfStub()->displayWidth = 1920;
  amfStub()->displayHeight = 1080;
  const std::string log = captureStdout([&] { ASSERT_TRUE(m_capture->initialize()); });
  EXPECT_TRUE(contains(log, "Initialized AMF Vulkan capture for 1920x1080 default display")) << log;
  EXPECT_EQ(m_capture->getScreenWidth(), 1920u);
  EXPECT_EQ(m_capture->getScreenHeight(), 1080u);
  EXPECT_EQ(amfStub()->property(L"MonitorIndex").int64Value, 0);
  EXPECT_TRUE(amfStub()->property(L"EnableDirtyRects").boolValue);
  EXPECT_EQ(amfStub()->property(L"CaptureMode").int64Value, 1);
  EXPECT_EQ(amfStub()->lastInitFormat, amf::AMF_SURFACE_UNKNOWN);
  ASSERT_FALSE(amfStub()->initVulkanDevices.empty());
  // A null device passed to the runtime's Vulkan initialisation makes the runtime create its own.
  EXPECT_EQ(amfStub()->initVulkanDevices.back(), nullptr);

  zor::MonitorAdapter adapter;
  // The ID and PNP string are filled in beforehand to show that getAdapter() leaves them alone and
  // writes just the fields it knows.
  adapter.m_id = 7;
  adapter.m_pnpString = "PNP";
  m_capture->getAdapter(adapter);
  EXPECT_STREQ(adapter.m_name.getData(), "AMD AMF Vulkan");
  EXPECT_EQ(adapter.m_vendorID, 4098u);
  EXPECT_TRUE(adapter.m_gpuSupport);
  EXPECT_EQ(adapter.m_id, 7u);
  EXPECT_STREQ(adapter.m_pnpString.getData(), "PNP");

  EXPECT_TRUE(m_capture->deinitialize());
  EXPECT_EQ(amfStub()->liveObjects, 0);
}

TEST_F(AmdCapture, RefreshRefusesWhatItCannotCapture) {
  // The cases follow the order in which initialize() works: monitor name, context, device,
  // component, resolution. The last one answers the query with 0x0, success, but with a width of
  // 0, so the size itself must be checked as well as the result.
  const struct {
    const char* what;
    const char* monitor;
    void (*script)(amf_stub::AmfStubControl&);
    const char* message;
  } cases[] = {
      {"named monitor", "DP-1", [](amf_stub::AmfStubControl&) {},
       "AMF Linux capture currently supports the default DRM monitor only; requested:DP-1"},
      {"no context", "", [](amf_stub::AmfStubControl& p_stub) { p_stub.createContextResult = 0x3; },
       "Unable to create AMF context with error:0x3"},
      {"no device", "", [](amf_stub::AmfStubControl& p_stub) { p_stub.initVulkanResult = 0x4; },
       "Unable to initialize AMF Vulkan context with error:0x4"},
      {"no component", "",
       [](amf_stub::AmfStubControl& p_stub) { p_stub.createComponentResults[L"AMFDisplayCapture"] = 0x5; },
       "Unable to create AMF display capture with error:0x5"},
      {"no size", "", [](amf_stub::AmfStubControl& p_stub) { p_stub.resolutionPresent = false; },
       "Unable to query AMF display capture resolution with error:0x10"},
      {"empty size", "", [](amf_stub::AmfStubControl& p_stub) { p_stub.displayWidth = 0; },
       "Unable to query AMF display capture resolution with error:0x0"},
  };
  for (const auto& c : cases) {
    // Each case needs a fresh capture and an unscripted stub. If createContextResult were still
    // 0x3, the "no device" case would already stop at the context and log the wrong message.
    TearDown();
    SetUp();
    m_capture->setMonitorName(String(c.monitor));
    c.script(*amfStub());
    const std::string log = captureStdout([&] { EXPECT_FALSE(m_capture->initialize()) << c.what; });
    EXPECT_TRUE(contains(log, c.message)) << c.what << "\n" << log;
    // A failure halfway through must give back what the earlier steps created, for instance the
    // context when the component is refused.
    EXPECT_EQ(amfStub()->liveObjects, 0) << c.what;
    // Starting from FALSE proves that the call itself sets the flag: a capture that is not open
    // returns no data and asks for a refresh.
    bool_t needsRefresh = FALSE;
    EXPECT_EQ(capture(&needsRefresh), nullptr);
    EXPECT_TRUE(needsRefresh) << c.what;
  }
}

TEST_F(AmdCapture, AFrameTravelsInTheHostsTextureOwnedByTheRuntimesSurface) {
  registerTexture();
  captureStdout([&] { ASSERT_TRUE(m_capture->initialize()); });
  // The open capture holds runtime objects of its own, so the surface of a frame is counted from
  // here and not from zero.
  const int baseline = amfStub()->liveObjects;
  zor::IScreenData* data = capture();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->getWidth(), 64u);
  EXPECT_EQ(data->getHeight(), 48u);
  // The frame exists on the GPU alone; asking for system memory yields null and not a copy.
  EXPECT_EQ(data->getSystemMemory(FALSE, FALSE), nullptr);
  zor::ISharedTexture* texture = data->getGPUMemory(FALSE);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getWidth(), 64u);
  EXPECT_EQ(texture->getFormat(), zor::PixelFormatEnum::BGRA_32);
  EXPECT_NE(texture->getOriginalTexture(), nullptr);
  const auto* handle = static_cast<const zor::AMFVulkanSharedHandle*>(texture->getSharedHandle());
  ASSERT_NE(handle, nullptr);
  EXPECT_NE(handle->device, nullptr);
  // The image named in the shared handle and the texture's original are one and the same, which
  // shows that no copy was made. hImage is an integer handle, so it goes through uintptr_t to be
  // compared with a pointer.
  EXPECT_EQ(reinterpret_cast<void*>(static_cast<uintptr_t>(handle->surface->hImage)), texture->getOriginalTexture());
  // The texture keeps the captured surface alive after the call, and lets it go with itself.
  EXPECT_EQ(amfStub()->liveObjects, baseline + 1);
  // The first frame after initialize() has nothing to be compared with, so all four blocks count
  // as changed.
  EXPECT_EQ(blocks(data), std::vector<uint8_t>(4, 1));
  data->release();
  EXPECT_EQ(amfStub()->liveObjects, baseline);
}

// After the first, full, frame only the blocks under the runtime's rectangles are set; the
// rectangles come from outside, so each is clamped to the frame before its blocks are worked out.
TEST_F(AmdCapture, LaterFramesSetTheBlocksOfTheDirtyRectangles) {
  registerTexture();
  // Rectangles are left, top, right, bottom, with the right and bottom edges exclusive, and blocks
  // are 32 pixels wide. {0, 0, 33, 1} reaches one pixel into the second block, giving {1, 1, 0,
  // 0}. {40, 40, 10000, 10000} is cut to 64x48 and touches just block 3. An inverted rectangle,
  // right 20 before left 40, sets nothing. The extra 8 bytes are half a rectangle and must be
  // ignored.
  const struct {
    const char* what;
    bool present;
    std::vector<int32_t> rects;
    uint32_t extra;
    std::vector<uint8_t> blocks;
  } cases[] = {
      {"two blocks of row 0", true, {0, 0, 33, 1}, 0, {1, 1, 0, 0}},
      {"beyond the frame", true, {40, 40, 10000, 10000}, 0, {0, 0, 0, 1}},
      {"partial trailing bytes", true, {0, 0, 1, 1}, 8, {1, 0, 0, 0}},
      {"far off edges", true, {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, 0, 0, INT32_MAX, INT32_MIN}, 0, {0, 0, 0, 0}},
      {"whole frame from far off", true, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 0, {1, 1, 1, 1}},
      {"inverted", true, {40, 10, 20, 30}, 0, {0, 0, 0, 0}},
      {"no rectangles", false, {}, 0, {0, 0, 0, 0}},
  };
  captureStdout([&] { ASSERT_TRUE(m_capture->initialize()); });
  for (const auto& c : cases) {
    // refresh() starts over, so the next frame is full again and the cases do not depend on each
    // other.
    captureStdout([&] { ASSERT_TRUE(m_capture->refresh()) << c.what; });
    amfStub()->dirtyRectsPresent = c.present;
    amfStub()->dirtyRects = c.rects;
    amfStub()->extraDirtyBytes = c.extra;
    zor::IScreenData* first = capture();
    ASSERT_NE(first, nullptr) << c.what;
    // The rectangles are already scripted for this frame, yet it must still report every block;
    // they count from the second frame on.
    EXPECT_EQ(blocks(first), std::vector<uint8_t>(4, 1)) << c.what;
    first->release();
    zor::IScreenData* later = capture();
    ASSERT_NE(later, nullptr) << c.what;
    EXPECT_EQ(blocks(later), c.blocks) << c.what;
    later->release();
  }
}

TEST_F(AmdCapture, TheGrabberIsToldToRefreshOrToPollAgain) {
  registerTexture();
  captureStdout([&] { ASSERT_TRUE(m_capture->initialize()); });
  const struct {
    const char* what;
    void (*script)(amf_stub::AmfStubControl&);
    bool needsRefresh, polled;
    const char* message;
  } cases[] = {
      {"no change", [](amf_stub::AmfStubControl& p_stub) { p_stub.queryResults = {amf::AMF_REPEAT}; }, false, true, ""},
      {"end of stream", [](amf_stub::AmfStubControl& p_stub) { p_stub.queryResults = {amf::AMF_EOF}; }, true, false,
       "Unable to acquire AMF Vulkan display frame with error:0x17"},
      {"other error", [](amf_stub::AmfStubControl& p_stub) { p_stub.queryResults = {0x9}; }, false, false,
       "Unable to acquire AMF Vulkan display frame with error:0x9"},
      {"new size", [](amf_stub::AmfStubControl& p_stub) { p_stub.planeWidth = 80; }, true, false, ""},
      {"host memory", [](amf_stub::AmfStubControl& p_stub) { p_stub.captureMemory = amf::AMF_MEMORY_HOST; }, false,
       false, "AMF display capture returned non-Vulkan memory type:1"},
  };
  for (const auto& c : cases) {
    const int baseline = amfStub()->liveObjects;
    c.script(*amfStub());
    // Both flags start TRUE, so a case that expects false also proves that the capture writes
    // FALSE and does not leave the caller's value standing.
    bool_t needsRefresh = TRUE;
    bool_t polled = TRUE;
    std::string log;
    EXPECT_EQ(capture(&needsRefresh, &polled, &log), nullptr) << c.what;
    EXPECT_EQ(needsRefresh != 0, c.needsRefresh) << c.what;
    EXPECT_EQ(polled != 0, c.polled) << c.what;
    EXPECT_TRUE(contains(log, c.message)) << c.what << "\n" << log;
    // A surface that was acquired and then turned down, as in the "new size" and "host memory"
    // cases, must be released too.
    EXPECT_EQ(amfStub()->liveObjects, baseline) << c.what;
    // These two settings stay until changed and would spoil the next case; the scripted query
    // results are used up by the call.
    amfStub()->planeWidth = 64;
    amfStub()->captureMemory = amf::AMF_MEMORY_VULKAN;
  }
}

TEST_F(AmdCapture, WithoutTheHostsVulkanTextureNoFrameIsMade) {
  // Without registerTexture() the capture still opens, as the host's texture is first needed when
  // a frame is made.
  captureStdout([&] { ASSERT_TRUE(m_capture->initialize()); });
  std::string log;
  EXPECT_EQ(capture(nullptr, nullptr, &log), nullptr);
  EXPECT_TRUE(contains(log, "Unable to create VulkanSharedTexture; zor_lib_vulkan is required")) << log;
}

TEST_F(AmdCapture, CompressedOrOtherFormatSurfacesAreConvertedOnTheGPU) {
  registerTexture();
  captureStdout([&] { ASSERT_TRUE(m_capture->initialize()); });
  // Compression is switched on after initialize(): the need for conversion is judged frame by
  // frame, and the converter is made when first needed.
  amfStub()->dcc = true;
  std::string log;
  zor::IScreenData* data = capture(nullptr, nullptr, &log);
  ASSERT_NE(data, nullptr) << log;
  EXPECT_TRUE(contains(log, "Initialized AMF Vulkan color converter for GPU-only capture fallback")) << log;
  EXPECT_EQ(amfStub()->property(L"OutputFormat").int64Value, amf::AMF_SURFACE_BGRA);
  EXPECT_EQ(amfStub()->property(L"MemoryType").int64Value, amf::AMF_MEMORY_VULKAN);
  data->release();

  // A converter that never has output fails after 1000 queries with the last answer.
  amfStub()->dcc = false;
  amfStub()->captureFormat = amf::AMF_SURFACE_NV12;
  // The single AMF_OK answers the query for the captured frame; the converter's queries then all
  // get AMF_REPEAT. That makes 1 + 1000 = 1001 queries, counted from the reset below because the
  // first capture has queried too.
  amfStub()->queryResults = {amf::AMF_OK};
  amfStub()->queryDefault = amf::AMF_REPEAT;
  amfStub()->queries = 0;
  EXPECT_EQ(capture(nullptr, nullptr, &log), nullptr);
  EXPECT_EQ(amfStub()->queries, 1001);
  EXPECT_TRUE(contains(log, "Unable to retrieve converted AMF Vulkan surface with error:0x18")) << log;
  EXPECT_TRUE(contains(log, "Unable to convert the AMF capture surface on the GPU")) << log;
  // The hint about turning compression off belongs to compressed surfaces and must not appear for
  // one that merely has another format.
  EXPECT_FALSE(contains(log, "AMD_DEBUG=nodcc")) << log;
  // One converter served both captures, although the source format changed from one to the other.
  EXPECT_EQ(amfStub()->count("Factory.CreateComponent AMFVideoConverter"), 1u);
}

}  // namespace
