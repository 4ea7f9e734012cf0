// The NVIDIA plug-in's desktop captures, made by the host through the plug-in loaded into it,
// against the stub capture runtime and GLX on llvmpipe under an X server of the test's own: what a
// refresh asks of the runtime, the frames and change maps it hands out, the shared texture of each
// frame, the Wayland capture's fall-back, and a captured frame encoded straight from the GPU.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "nv_opengl_shared_handle.h"
#include "nvidia_plugin_support.h"
#include "nvidia_stubs/nvfbc_stub_control.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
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
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_system/xvfb_server.h"

namespace {

namespace nvfbc = zor::nvfbc;
using zor::IScreenCapture;
using zor::IScreenData;
using zor::ISharedTexture;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_plugins_test::Bytes;

nvidia_stub::NvFBCStubControl* nvFBCStub() {
  static void* s_library = dlopen("libnvidia-fbc.so.1", RTLD_NOW | RTLD_LOCAL);
  auto control = s_library != nullptr ? reinterpret_cast<nvidia_stub::NvFBCStubControlFunction>(
                                            dlsym(s_library, nvidia_stub::NVFBC_STUB_CONTROL_NAME))
                                      : nullptr;
  return control != nullptr ? control() : nullptr;
}

Bytes pattern(uint32_t p_width, uint32_t p_height, uint8_t p_seed) {
  Bytes bgra(size_t{p_width} * p_height * 4);
  for (size_t i = 0; i < bgra.size(); i += 4) {
    const size_t pixel = i / 4;
    bgra[i] = static_cast<uint8_t>(pixel * 3 + p_seed);
    bgra[i + 1] = static_cast<uint8_t>(pixel / p_width * 7);
    bgra[i + 2] = static_cast<uint8_t>(pixel % p_width * 5 + p_seed);
    bgra[i + 3] = 255;
  }
  return bgra;
}

// A Wayland display as the capture sees it: its type and a scripted list of active monitors.
inline constexpr zor::GUID_t TEST_WAYLAND_DISPLAY_GUID = zor_makeGUID("0d1f0d39-8d8a-4b7e-9a61-3c0b3f6e2a11");
struct TestWaylandDisplayLevel : zor::StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("TestWaylandDisplay", TEST_WAYLAND_DISPLAY_GUID)
  uint32_t m_monitors = 1;
};
class TestWaylandDisplay
    : public zor::WrapperLevelT<TestWaylandDisplay, zor::WSystemDisplay, TestWaylandDisplayLevel> {
 public:
  zor::SystemDisplayTypeEnum getSystemDisplayType() const override { return zor::SystemDisplayTypeEnum::WAYLAND; }
  zor::bool_t getActiveMonitorDisplays(zor::HashMap<zor::String, zor::MonitorDisplay>& p_monitors,
                                       zor::String& p_primary) const override {
    for (uint32_t i = 0; i < getLevel().m_monitors; ++i) {
      zor::MonitorDisplay monitor;
      monitor.m_name = zor::String(("OUT-" + std::to_string(i)).c_str());
      monitor.m_rect = zor::Rect<int32_t>(0, 0, 64, 32);
      p_monitors.pushBack(monitor.m_name, monitor, nullptr);
    }
    p_primary = "OUT-0";
    return TRUE;
  }
  void setMonitors(uint32_t p_count) { getLevel().m_monitors = p_count; }
  // The standard capture the plug-in falls back to takes only the Wayland display's class.
  zor::bool_t findClassGUID(const zor::GUID_t& p_classGUID) const override {
    return p_classGUID == ZOR_WAYLAND_SYSTEM_DISPLAY_CLASS_GUID ? TRUE : WrapperLevelT::findClassGUID(p_classGUID);
  }
};

class NvFBCCapture : public zor_plugins_test::NvidiaPluginHostTest {
 protected:
  void SetUp() override {
    NvidiaPluginHostTest::SetUp();
    m_xvfb = std::make_unique<zor_system_test::XvfbServer>();
    ASSERT_FALSE(m_xvfb->getDisplay().empty()) << "Xvfb did not start";
    setenv("DISPLAY", m_xvfb->getDisplay().c_str(), 1);
    m_stub = nvFBCStub();
    ASSERT_NE(m_stub, nullptr);
    m_stub->reset();
    m_stub->pixels = pattern(64, 32, 1);
    ASSERT_NE(zor_plugins_test::nvEncStub(), nullptr);
    zor_plugins_test::nvEncStub()->reset();
    ASSERT_EQ(initializePlugin(m_appData), 1);
    m_display = dynamic_cast<zor::ISystemDisplay*>(zor_createObjectFromName(zor::String("X11SystemDisplay")));
    ASSERT_NE(m_display, nullptr);
    ASSERT_TRUE(m_display->start(zor::String(m_xvfb->getDisplay().c_str()), FALSE));
  }
  void TearDown() override {
    if (m_capture != nullptr) {
      m_capture->release();
    }
    if (m_display != nullptr) {
      m_display->release();
    }
    entry<void (*)()>("zor_plugin_deinitialize")();
    NvidiaPluginHostTest::TearDown();
    m_xvfb.reset();
  }

  IScreenCapture* makeCapture(const char* p_class, zor::ISystemDisplay* p_display) {
    IScreenCapture* capture = dynamic_cast<IScreenCapture*>(zor_createObjectFromName(zor::String(p_class)));
    if (capture != nullptr) {
      capture->setSystemDisplay(p_display);
    }
    return capture;
  }
  void startCapture() {
    m_capture = makeCapture("NvFBCScreenCapture", m_display);
    ASSERT_NE(m_capture, nullptr);
    ASSERT_TRUE(m_capture->initialize());
  }

  IScreenData* grab(zor::bool_t& p_needsRefresh, zor::bool_t& p_polled) {
    p_needsRefresh = 9;
    p_polled = 9;
    return m_capture->captureScreenData(&p_needsRefresh, &p_polled);
  }
  static Bytes blocks(IScreenData* p_data) {
    zor::IDiffmap* map = p_data->getDiffmap(FALSE);
    return map != nullptr ? Bytes(map->getData(), map->getData() + map->getHBlocks() * map->getVBlocks()) : Bytes();
  }

  std::unique_ptr<zor_system_test::XvfbServer> m_xvfb;
  nvidia_stub::NvFBCStubControl* m_stub = nullptr;
  zor::ISystemDisplay* m_display = nullptr;
  IScreenCapture* m_capture = nullptr;
};

TEST_F(NvFBCCapture, TellsWhatItIs) {
  const struct {
    const char* name;
    int32_t priority;
    zor::SystemDisplayTypeEnum type;
  } cases[] = {
      {"NvFBCScreenCapture", 100, zor::SystemDisplayTypeEnum::X11},
      {"NvFBCWaylandScreenCapture", 200, zor::SystemDisplayTypeEnum::WAYLAND},
  };
  for (const auto& c : cases) {
    IScreenCapture* capture = makeCapture(c.name, m_display);
    ASSERT_NE(capture, nullptr) << c.name;
    EXPECT_EQ(capture->getPriority(), c.priority);
    EXPECT_EQ(capture->getSystemDisplayType(), c.type);
    EXPECT_STREQ(capture->getLibName().getData(), "nvfbc");
    EXPECT_TRUE(capture->validate());
    zor::MonitorAdapter adapter;
    capture->getAdapter(adapter);
    EXPECT_STREQ(adapter.m_name.getData(), "NVIDIA NvFBC");
    EXPECT_EQ(adapter.m_vendorID, 4318u);
    EXPECT_TRUE(adapter.m_gpuSupport);
    capture->release();
  }
}

// What a refresh asks of the runtime for the whole X11 screen and for one named output.
TEST_F(NvFBCCapture, RefreshSetsUpAGLCaptureOfTheScreenOrAnOutput) {
  std::string log = captureStdout([&] { startCapture(); });
  EXPECT_TRUE(contains(log, "Initialized NvFBC ToGL capture (X11/GLX) for 64x32 screen")) << log;
  EXPECT_EQ(m_capture->getScreenWidth(), 64u);
  const nvfbc::CreateHandleParams& handle = m_stub->createHandleParams;
  EXPECT_EQ(handle.bExternallyManagedContext, 1u);
  EXPECT_NE(handle.glxCtx, nullptr);
  EXPECT_NE(handle.glxFBConfig, nullptr);
  EXPECT_EQ(handle.contextWord0, 0u);
  EXPECT_EQ(handle.contextWord1, 1u);
  const nvfbc::CreateCaptureSessionParams& session = m_stub->captureSessionParams;
  EXPECT_EQ(session.eCaptureType, nvfbc::CAPTURE_TO_GL);
  EXPECT_EQ(session.eTrackingType, nvfbc::TRACKING_SCREEN);
  EXPECT_EQ(session.bWithCursor, 1u);
  EXPECT_EQ(session.bDisableAutoModesetRecovery, 1u);
  EXPECT_EQ(session.bPushModel, 1u);
  EXPECT_EQ(session.bAllowDirectCapture, 1u);
  EXPECT_EQ(m_stub->setupParams.eBufferFormat, nvfbc::BUFFER_FORMAT_BGRA);
  EXPECT_EQ(m_stub->setupParams.bWithDiffMap, 1u);
  EXPECT_EQ(m_stub->setupParams.dwDiffMapScalingFactor, 32u);
  ASSERT_TRUE(m_capture->deinitialize());
  EXPECT_EQ(m_stub->sessions, 0);
  EXPECT_EQ(m_stub->handles, 0);

  nvfbc::Output output = {};
  output.dwId = 7;
  strcpy(output.name, "DP-2");
  output.trackedBox = {64, 0, 48, 16};
  m_stub->outputs = {output};
  m_capture->setMonitorName(zor::String("DP-2"));
  ASSERT_TRUE(m_capture->initialize());
  EXPECT_EQ(m_stub->captureSessionParams.eTrackingType, nvfbc::TRACKING_OUTPUT);
  EXPECT_EQ(m_stub->captureSessionParams.dwOutputId, 7u);
  EXPECT_EQ(m_capture->getScreenWidth(), 48u);
  EXPECT_EQ(m_capture->getScreenHeight(), 16u);
  // Released while initialised: the runtime gets everything back all the same.
  m_capture->release();
  m_capture = nullptr;
  EXPECT_EQ(m_stub->sessions, 0);
  EXPECT_EQ(m_stub->handles, 0);
}

// Each refusal leaves the runtime with nothing open.
TEST_F(NvFBCCapture, AFailedRefreshReleasesWhatItTook) {
  const struct {
    const char* monitor;
    nvfbc::Status handleStatus;
    uint32_t capturePossible;
    nvfbc::Status sessionStatus;
    nvfbc::Status setupStatus;
    const char* line;
  } cases[] = {
      {"", 5, 1, 0, 0, "Unable to create an NvFBC handle (status:5)"},
      {"", 0, 0, 0, 0, "NvFBC capture is not currently available (status:0)"},
      {"HDMI-9", 0, 1, 0, 0, "Unable to find NvFBC output named:HDMI-9"},
      {"", 0, 1, 2, 0, "Unable to create NvFBC ToGL session: stub capture error (status:2)"},
      {"", 0, 1, 0, 12, "Unable to set up NvFBC ToGL: stub capture error (status:12)"},
  };
  for (const auto& c : cases) {
    m_stub->reset();
    m_stub->createHandleStatus = c.handleStatus;
    m_stub->capturePossible = c.capturePossible;
    m_stub->captureSessionStatus = c.sessionStatus;
    m_stub->setupStatus = c.setupStatus;
    IScreenCapture* capture = makeCapture("NvFBCScreenCapture", m_display);
    capture->setMonitorName(zor::String(c.monitor));
    zor::bool_t initialized = TRUE;
    const std::string log = captureStdout([&] { initialized = capture->initialize(); });
    EXPECT_FALSE(initialized) << c.line;
    EXPECT_TRUE(contains(log, c.line)) << log;
    EXPECT_EQ(m_stub->handles, 0) << c.line;
    EXPECT_EQ(m_stub->sessions, 0) << c.line;
    zor::bool_t needsRefresh = FALSE;
    EXPECT_EQ(capture->captureScreenData(&needsRefresh, nullptr), nullptr);
    EXPECT_TRUE(needsRefresh);
    capture->release();
  }
}

// The first frame after a refresh has every block set; later ones take the runtime's map, cut to
// the frame's grid, or every block when the runtime has no usable map and says the frame is new.
TEST_F(NvFBCCapture, EachFrameCarriesItsChangeMap) {
  startCapture();
  const struct {
    uint32_t mapWidth, mapHeight;
    Bytes map;
    uint32_t newFrame;
    Bytes expected;
  } cases[] = {
      {2, 1, {0, 1}, 1, {0, 1}},
      {3, 2, {1, 0, 7, 0, 0, 0}, 1, {1, 0}},
      {1, 1, {0}, 1, {1, 1}},
      {1, 1, {0}, 0, {0, 0}},
  };
  zor::bool_t needsRefresh = FALSE;
  zor::bool_t polled = FALSE;
  IScreenData* first = grab(needsRefresh, polled);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(needsRefresh);
  EXPECT_TRUE(polled);
  EXPECT_EQ(blocks(first), (Bytes{1, 1}));
  first->release();
  for (const auto& c : cases) {
    // The runtime hands out one map for the session: it is set up again with each case's map.
    m_stub->diffMapWidth = c.mapWidth;
    m_stub->diffMapHeight = c.mapHeight;
    m_stub->diffMap = c.map;
    ASSERT_TRUE(m_capture->refresh());
    IScreenData* again = grab(needsRefresh, polled);
    ASSERT_NE(again, nullptr);
    again->release();
    m_stub->newFrame = c.newFrame;
    IScreenData* frame = grab(needsRefresh, polled);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(blocks(frame), c.expected) << c.mapWidth << "x" << c.mapHeight << " new " << c.newFrame;
    frame->release();
    m_stub->newFrame = 1;
  }
}

TEST_F(NvFBCCapture, AGrabItCannotUseGivesNoFrame) {
  startCapture();
  const struct {
    uint32_t width, height, index;
    nvfbc::Status status;
    bool needsRefresh, polled;
    const char* line;
  } cases[] = {
      {80, 32, 0, 0, true, false, nullptr},
      {64, 20000, 0, 0, true, false, nullptr},
      {20000, 20000, 0, 0, true, false, nullptr},
      {0, 0, 0, 0, false, true, nullptr},
      {64, 32, 2, 0, false, false, "NvFBC returned invalid OpenGL texture index:2"},
      {64, 32, 0, 16, true, false, "Unable to grab NvFBC frame: stub capture error (status:16)"},
      {64, 32, 0, 10, true, false, "Unable to grab NvFBC frame: stub capture error (status:10)"},
      {64, 32, 0, 2, false, false, "Unable to grab NvFBC frame: stub capture error (status:2)"},
  };
  for (const auto& c : cases) {
    m_stub->grabWidth = c.width;
    m_stub->grabHeight = c.height;
    m_stub->textureIndex = c.index;
    m_stub->grabStatus = c.status;
    zor::bool_t needsRefresh = FALSE;
    zor::bool_t polled = FALSE;
    IScreenData* data = nullptr;
    const std::string log = captureStdout([&] { data = grab(needsRefresh, polled); });
    EXPECT_EQ(data, nullptr) << c.width << "x" << c.height;
    EXPECT_EQ(needsRefresh != 0, c.needsRefresh) << c.width << "x" << c.height << " status " << c.status;
    EXPECT_EQ(polled != 0, c.polled) << c.width << "x" << c.height;
    if (c.line != nullptr) {
      EXPECT_TRUE(contains(log, c.line)) << log;
    }
  }
}

// A runtime that reports a screen wider than any texture can be gives no frame, even when every grab
// matches the size it reported.
TEST_F(NvFBCCapture, AScreenBeyondTheTextureLimitGivesNoFrame) {
  m_stub->screenWidth = 16385;
  m_stub->screenHeight = 2;
  m_stub->pixels.clear();
  startCapture();
  zor::bool_t needsRefresh = FALSE;
  zor::bool_t polled = FALSE;
  EXPECT_EQ(grab(needsRefresh, polled), nullptr);
  EXPECT_TRUE(needsRefresh);
}

// The frame stays on the GPU; it reads back as the runtime wrote it, until the capture refreshes.
TEST_F(NvFBCCapture, AFramesTextureReadsBackUntilTheCaptureRefreshes) {
  startCapture();
  zor::bool_t needsRefresh = FALSE;
  zor::bool_t polled = FALSE;
  IScreenData* data = grab(needsRefresh, polled);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->getSystemMemory(FALSE, FALSE), nullptr);
  ISharedTexture* texture = data->getGPUMemory(FALSE);
  ASSERT_NE(texture, nullptr);
  uint32_t major = 0;
  uint32_t minor = 0;
  EXPECT_EQ(texture->getDeviceInfo(major, minor), 1);
  EXPECT_EQ(major, 4u);
  EXPECT_EQ(minor, 2u);
  EXPECT_EQ(texture->getFormat(), zor::PixelFormatEnum::BGRA_32);
  EXPECT_EQ(texture->getWidth(), 64u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(texture->getOriginalTexture()), m_stub->textures[0]);
  EXPECT_TRUE(zor::zor_isUsableNvOpenGLSharedHandle(static_cast<zor::NvOpenGLSharedHandle*>(texture->getSharedHandle())));
  zor::IImage* image = texture->copyToSystemMemory(nullptr);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(zor_plugins_test::pixelsOf(image), m_stub->pixels);
  image->release();

  m_stub->pixels = pattern(64, 32, 9);
  IScreenData* next = grab(needsRefresh, polled);
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(m_capture->refresh());
  const zor::NvOpenGLSharedHandle* handle =
      static_cast<const zor::NvOpenGLSharedHandle*>(next->getGPUMemory(FALSE)->getSharedHandle());
  NvEncOpenGLContextGuard guard;
  EXPECT_FALSE(guard.makeCurrent(handle));
  EXPECT_EQ(next->getGPUMemory(FALSE)->copyToSystemMemory(nullptr), nullptr);
  // What was read before the refresh is kept.
  image = texture->copyToSystemMemory(nullptr);
  ASSERT_NE(image, nullptr);
  image->release();
  next->release();
  data->release();
}

// Without an NVIDIA EGL device, or with another count of monitors than one, the Wayland capture
// moves to the standard Wayland capture for good and forwards to it.
TEST_F(NvFBCCapture, TheWaylandCaptureFallsBackToTheStandardOne) {
  const struct {
    uint32_t monitors;
    const char* reason;
  } cases[] = {
      {1, "Use standard PipeWire capture for OUT-0: NvFBC Wayland initialization failed"},
      {2, "Use standard PipeWire capture for OUT-0: NvFBC Wayland requires one monitor"},
  };
  for (const auto& c : cases) {
    TestWaylandDisplay* display = new TestWaylandDisplay();
    display->setMonitors(c.monitors);
    zor::ISystemDisplay* wayland = dynamic_cast<zor::ISystemDisplay*>(display->getTLIObject());
    IScreenCapture* capture = makeCapture("NvFBCWaylandScreenCapture", wayland);
    ASSERT_NE(capture, nullptr);
    capture->setMonitorName(zor::String("OUT-0"));
    zor::bool_t initialized = FALSE;
    const std::string log = captureStdout([&] { initialized = capture->initialize(); });
    EXPECT_TRUE(contains(log, c.reason)) << log;
    if (c.monitors == 1) {
      EXPECT_TRUE(contains(log, "No NVIDIA EGL device is available for Wayland NvFBC capture")) << log;
    }
    // Whatever the factory's standard capture answers is the answer; its adapter is reported.
    IScreenCapture* standard = dynamic_cast<IScreenCapture*>(zor_createObjectFromName(zor::String("WaylandScreenCapture")));
    if (standard == nullptr) {
      EXPECT_FALSE(initialized);
    } else {
      zor::MonitorAdapter expected;
      standard->getAdapter(expected);
      zor::MonitorAdapter adapter;
      capture->getAdapter(adapter);
      EXPECT_TRUE(adapter.m_name == expected.m_name) << adapter.m_name.getData();
      standard->release();
    }
    EXPECT_EQ(m_stub->handles, 0);
    if (initialized) {
      EXPECT_TRUE(capture->deinitialize());
    }
    capture->release();
    display->release();
  }
}

// A captured frame encoded as it is: the encoder takes the capture's texture through its shared
// handle and hands the runtime exactly the captured pixels (full range), or the NV12 picture the
// converter made of them in a context sharing the capture's (limited range).
TEST_F(NvFBCCapture, AFrameGoesToTheEncoderOnTheGPU) {
  startCapture();
  for (const zor::ColorSpaceEnum colorSpace : {zor::ColorSpaceEnum::BT_709_FR, zor::ColorSpaceEnum::BT_709}) {
    zor::IFrameEncoder* encoder =
        dynamic_cast<zor::IFrameEncoder*>(zor_createObjectFromName(zor::String("NvEncFrameEncoder12_2")));
    ASSERT_NE(encoder, nullptr);
    zor::FrameCodecInfo info;
    info.m_codecName = "h264";
    info.m_colorSpaces.pushBack(colorSpace, nullptr);
    ASSERT_TRUE(encoder->initialize(info));
    zor::IFrameEncoderContext* context = encoder->createFrameEncoderContext();
    ASSERT_NE(context, nullptr);
    nvidia_stub::NvEncStubControl* nvenc = zor_plugins_test::nvEncStub();
    nvenc->bitstream = {0, 0, 0, 1, 0x65};
    zor::bool_t needsRefresh = FALSE;
    zor::bool_t polled = FALSE;
    IScreenData* data = grab(needsRefresh, polled);
    ASSERT_NE(data, nullptr);
    zor::UnpackedFrameData* frame = new zor::UnpackedFrameData();
    frame->getUnpackedFrameDataReserved()->setWidth(64);
    frame->getUnpackedFrameDataReserved()->setHeight(32);
    frame->getUnpackedFrameDataReserved()->setGPUMemory(data->getGPUMemory(FALSE));
    zor::IPackedFrameData* packed = context->encode(frame);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(zor_plugins_test::bytesOf(packed), (Bytes{0, 0, 0, 1, 0x65}));
    EXPECT_EQ(nvenc->registerParams.width, 64u);
    EXPECT_EQ(nvenc->registered, 0);
    if (colorSpace == zor::ColorSpaceEnum::BT_709_FR) {
      EXPECT_EQ(nvenc->registerParams.bufferFormat, zor::nvenc::BUFFER_FORMAT_ARGB);
      EXPECT_EQ(nvenc->pictureTexels, m_stub->pixels);
    } else {
      EXPECT_EQ(nvenc->registerParams.bufferFormat, zor::nvenc::BUFFER_FORMAT_NV12);
      ASSERT_EQ(nvenc->pictureTexels.size(), size_t{64} * 48);
      int wrong = 0;
      for (size_t i = 0; i < size_t{64} * 32; ++i) {
        const uint8_t* p = m_stub->pixels.data() + i * 4;
        const double luma = 16.0 + 219.0 * (0.2126 * p[2] + 0.7152 * p[1] + 0.0722 * p[0]) / 255.0;
        wrong += std::fabs(nvenc->pictureTexels[i] - luma) > 1.0 ? 1 : 0;
      }
      EXPECT_EQ(wrong, 0);
    }
    packed->release();
    frame->release();
    data->release();
    context->release();
    encoder->release();
  }
}

}  // namespace
