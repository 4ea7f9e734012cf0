// Frames on lavapipe in a window under Xvfb: the surface chosen, the clear colour as the capture
// and as the X server itself (XGetImage) see it, a frame that is not presented, a resize, an
// offscreen drawable refused, a failed submission that must not stall the next frame, an upload
// made during a frame, and repeated create-initialise-release cycles.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_device_storage_buffer.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_core/recording_fakes.h"
#include "zor_lib_vulkan/vulkan_test_support.h"
#include "zor_system/display_pumping.h"

#if defined(__SANITIZE_ADDRESS__)
// The allocator interface's counter; the compiler's sanitizer headers do not declare it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zor_vulkan_frames_test {

using namespace zor;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;

struct Failures {
  PFN_vkQueueSubmit m_submit = nullptr;
  PFN_vkCmdCopyImage m_copyImage = nullptr;
  int m_imageCopies = 0;
  PFN_vkGetPhysicalDeviceProperties m_properties = nullptr;
  int m_failSubmits = 0;
  bool m_singleSample = false;
};
Failures s_failures;

// A device whose colour and depth sample counts share no bit above 1.
void VKAPI_PTR singleSampleProperties(VkPhysicalDevice p_device, VkPhysicalDeviceProperties* p_properties) {
  s_failures.m_properties(p_device, p_properties);
  p_properties->limits.framebufferColorSampleCounts = VK_SAMPLE_COUNT_1_BIT | VK_SAMPLE_COUNT_4_BIT;
  p_properties->limits.framebufferDepthSampleCounts = VK_SAMPLE_COUNT_1_BIT | VK_SAMPLE_COUNT_2_BIT;
}

VkResult VKAPI_PTR failingOnceSubmit(VkQueue p_queue, uint32_t p_count, const VkSubmitInfo* p_submits, VkFence p_fence) {
  if (s_failures.m_failSubmits > 0) {
    --s_failures.m_failSubmits;
    return VK_ERROR_DEVICE_LOST;
  }
  return s_failures.m_submit(p_queue, p_count, p_submits, p_fence);
}

void VKAPI_PTR countingCopyImage(VkCommandBuffer p_commands, VkImage p_source, VkImageLayout p_sourceLayout,
                                 VkImage p_target, VkImageLayout p_targetLayout, uint32_t p_count,
                                 const VkImageCopy* p_regions) {
  ++s_failures.m_imageCopies;
  s_failures.m_copyImage(p_commands, p_source, p_sourceLayout, p_target, p_targetLayout, p_count, p_regions);
}

void replaceSubmit(VulkanDispatchTable& p_table, VulkanDispatchLevelEnum p_level, void*) {
  if (p_level == VulkanDispatchLevelEnum::INSTANCE && s_failures.m_singleSample) {
    s_failures.m_properties = p_table.vkGetPhysicalDeviceProperties;
    p_table.vkGetPhysicalDeviceProperties = &singleSampleProperties;
  }
  if (p_level == VulkanDispatchLevelEnum::DEVICE) {
    s_failures.m_submit = p_table.vkQueueSubmit;
    p_table.vkQueueSubmit = &failingOnceSubmit;
    s_failures.m_copyImage = p_table.vkCmdCopyImage;
    p_table.vkCmdCopyImage = &countingCopyImage;
  }
}

class VulkanFrames : public zor_vulkan_test::VulkanWindowTest {
 protected:
  void SetUp() override {
    VulkanWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    s_failures = Failures();
    m_x = XOpenDisplay(m_server->getDisplay().c_str());
    ASSERT_NE(m_x, nullptr);
    ASSERT_NE(newDevice(), nullptr);
    m_device->setDispatchHook(&replaceSubmit, nullptr);
    ASSERT_TRUE(m_device->initialize(m_window, GraphicsDeviceSettings()));
    // The device's own resources uploaded at initialisation are not the subject.
    ASSERT_TRUE(m_device->submitPendingUploads());
    m_log = captureStdout([&] { m_drawable = m_device->createWindowDrawable(m_window); });
    ASSERT_NE(m_drawable, nullptr) << m_log;
    ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
    ASSERT_TRUE(m_device->prepareForRendering());
  }
  void TearDown() override {
    if (m_drawable != nullptr) {
      m_drawable->release();
    }
    if (m_x != nullptr) {
      XCloseDisplay(m_x);
    }
    VulkanWindowTest::TearDown();
  }

  void frame(float p_r, float p_g, float p_b, bool_t p_present) {
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(p_r, p_g, p_b, 0.3f), 1.0f));
    m_device->endFrameRendering(p_present);
  }

  // The share of pixels of the capture whose RGB is not within 1 of the expected.
  double captureMismatch(uint8_t p_r, uint8_t p_g, uint8_t p_b) {
    return captureMismatch(p_r, p_g, p_b, m_device->getSurfaceWidth(), m_device->getSurfaceHeight());
  }
  double captureMismatch(uint8_t p_r, uint8_t p_g, uint8_t p_b, uint32_t p_width, uint32_t p_height) {
    IImage* image = m_device->captureFramebufferToImage(nullptr);
    EXPECT_NE(image, nullptr);
    if (image == nullptr) {
      return 1.0;
    }
    EXPECT_EQ(image->getWidth(), p_width);
    EXPECT_EQ(image->getHeight(), p_height);
    EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGBA_32);
    size_t wrong = 0;
    for (uint32_t y = 0; y < image->getHeight(); ++y) {
      const uint8_t* row = image->getData() + y * image->getPitch();
      for (uint32_t x = 0; x < image->getWidth(); ++x) {
        const uint8_t* p = row + x * 4;
        if (std::abs(p[0] - p_r) > 1 || std::abs(p[1] - p_g) > 1 || std::abs(p[2] - p_b) > 1) {
          ++wrong;
        }
      }
    }
    const double share = static_cast<double>(wrong) / (image->getWidth() * image->getHeight());
    image->release();
    return share;
  }

  // The same through the X server: what the window shows. A presentation reaches the X server
  // after the present call returns (the driver puts the image on a connection and thread of its
  // own), so the window is read again until it shows the colour or 10 s pass: the share is the
  // last read's.
  double windowMismatch(uint8_t p_r, uint8_t p_g, uint8_t p_b) {
    double share = 1.0;
    zor_system_test::pumpDisplayUntil(
        m_display, [&] { return (share = windowMismatchNow(p_r, p_g, p_b)) == 0.0; }, std::chrono::seconds(10),
        std::chrono::milliseconds(10));
    return share;
  }
  double windowMismatchNow(uint8_t p_r, uint8_t p_g, uint8_t p_b) {
    XSync(m_x, False);
    const int width = static_cast<int>(m_device->getSurfaceWidth());
    const int height = static_cast<int>(m_device->getSurfaceHeight());
    XImage* shot = XGetImage(m_x, static_cast<Window>(m_window->getOSWindow()), 0, 0, width, height, AllPlanes, ZPixmap);
    EXPECT_NE(shot, nullptr);
    if (shot == nullptr) {
      return 1.0;
    }
    size_t wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const unsigned long pixel = XGetPixel(shot, x, y);
        const int r = static_cast<int>((pixel >> 16) & 0xFF);
        const int g = static_cast<int>((pixel >> 8) & 0xFF);
        const int b = static_cast<int>(pixel & 0xFF);
        if (std::abs(r - p_r) > 1 || std::abs(g - p_g) > 1 || std::abs(b - p_b) > 1) {
          ++wrong;
        }
      }
    }
    XDestroyImage(shot);
    return static_cast<double>(wrong) / (static_cast<double>(width) * height);
  }

  Display* m_x = nullptr;
  IDeviceDrawable* m_drawable = nullptr;
  std::string m_log;
};

TEST_F(VulkanFrames, TheSurfaceIsBGRAInSRGBWithAThirtyTwoBitDepthAndEightBitStencil) {
  EXPECT_TRUE(contains(m_log, "Selected pixel format:VK_FORMAT_B8G8R8A8_UNORM with color space:"
                              "VK_COLOR_SPACE_SRGB_NONLINEAR_KHR for vulkan surface"))
      << m_log;
  EXPECT_EQ(m_device->getDepthStencilFormat(), VK_FORMAT_D32_SFLOAT_S8_UINT);
  // The size the X server gives the window.
  XWindowAttributes attributes;
  ASSERT_NE(XGetWindowAttributes(m_x, static_cast<Window>(m_window->getOSWindow()), &attributes), 0);
  EXPECT_EQ(m_device->getSurfaceWidth(), static_cast<uint32_t>(attributes.width));
  EXPECT_EQ(m_device->getSurfaceHeight(), static_cast<uint32_t>(attributes.height));
  // Unchanged: nothing to rebuild.
  EXPECT_TRUE(m_device->prepareForRendering());
}

TEST_F(VulkanFrames, TheClearColourIsWhatTheCaptureAndTheWindowShow) {
  frame(0.2f, 0.4f, 0.6f, TRUE);
  EXPECT_EQ(captureMismatch(51, 102, 153), 0.0);
  EXPECT_EQ(windowMismatch(51, 102, 153), 0.0);
}

TEST_F(VulkanFrames, AFrameNotPresentedLeavesThePreviousPictureInTheWindow) {
  frame(1.0f, 0.0f, 0.0f, TRUE);
  EXPECT_EQ(windowMismatch(255, 0, 0), 0.0);
  frame(0.0f, 0.0f, 1.0f, FALSE);
  EXPECT_EQ(windowMismatch(255, 0, 0), 0.0);
  // The capture is the frame last rendered, presented or not.
  EXPECT_EQ(captureMismatch(0, 0, 255), 0.0);
  // The image kept for the frame not presented serves the next, which is presented.
  frame(0.0f, 1.0f, 0.0f, TRUE);
  EXPECT_EQ(windowMismatch(0, 255, 0), 0.0);
}

// With several samples the target keeps the frame: nothing is copied into host memory until a
// capture asks, and the capture still reads the rendered frame, never a presented image.
TEST_F(VulkanFrames, FramesCopyNothingForCapturesUntilACaptureAsks) {
  ASSERT_NE(m_device->getSampleCount(), VK_SAMPLE_COUNT_1_BIT);
  for (int i = 0; i < 3; ++i) {
    frame(1.0f, 0.0f, 0.0f, TRUE);
  }
  frame(0.0f, 0.0f, 1.0f, TRUE);
  EXPECT_EQ(s_failures.m_imageCopies, 0);
  EXPECT_EQ(captureMismatch(0, 0, 255), 0.0);
  EXPECT_EQ(s_failures.m_imageCopies, 1);
  // Inside a frame the capture is the last frame ended; once this one ends, it is this one.
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0.0f, 1.0f, 0.0f, 1.0f), 1.0f));
  EXPECT_EQ(captureMismatch(0, 0, 255), 0.0);
  m_device->endFrameRendering(TRUE);
  EXPECT_EQ(captureMismatch(0, 255, 0), 0.0);
  EXPECT_EQ(captureMismatch(0, 255, 0), 0.0);
  EXPECT_EQ(windowMismatch(0, 255, 0), 0.0);
}

TEST_F(VulkanFrames, AResizedWindowGivesCapturesOfItsNewSize) {
  frame(0.2f, 0.4f, 0.6f, TRUE);
  m_window->setRect(Rect<double>(0, 0, 640, 480), FALSE);
  XResizeWindow(m_x, static_cast<Window>(m_window->getOSWindow()), 640, 480);
  XSync(m_x, False);
  ASSERT_TRUE(m_device->prepareForRendering());
  frame(0.2f, 0.4f, 0.6f, TRUE);
  EXPECT_EQ(captureMismatch(51, 102, 153, 640, 480), 0.0);
}

TEST_F(VulkanFrames, AnOffscreenDrawableIsNeitherPreparedNorCaptured) {
  IDeviceDrawable* offscreen = m_device->createOffscreenDrawable(64, 64, PixelFormatEnum::BGRA_32);
  ASSERT_TRUE(m_device->setDrawableForRendering(offscreen));
  std::string log = captureStdout([&] { EXPECT_FALSE(m_device->prepareForRendering()); });
  EXPECT_TRUE(contains(log, "is not a vulkan drawable, unable to update vulkan context")) << log;
  log = captureStdout([&] { EXPECT_EQ(m_device->captureFramebufferToImage(nullptr), nullptr); });
  EXPECT_TRUE(contains(log, "unsupported drawable:0x")) << log;
  ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
  offscreen->release();
}

TEST_F(VulkanFrames, AFailedSubmissionDoesNotStallTheNextFrame) {
  s_failures.m_failSubmits = 1;
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0.0f, 0.0f, 0.0f, 1.0f), 1.0f));
  const std::string log = captureStdout([&] { m_device->endFrameRendering(TRUE); });
  EXPECT_TRUE(contains(log, "vkQueueSubmit returned error: 0x")) << log;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0.2f, 0.4f, 0.6f, 1.0f), 1.0f));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  m_device->endFrameRendering(TRUE);
  EXPECT_EQ(captureMismatch(51, 102, 153), 0.0);
}

TEST_F(VulkanFrames, AnUploadDuringAFrameWaitsForTheNextFrame) {
  uint8_t bytes[64] = {};
  IDeviceStorageBuffer* buffer = m_device->createDeviceStorageBuffer(sizeof(bytes), bytes);
  ASSERT_NE(buffer, nullptr);
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0.0f, 0.0f, 0.0f, 1.0f), 1.0f));
  EXPECT_EQ(m_device->getPendingStagingCount(), 0u);
  EXPECT_TRUE(m_device->updateDeviceStorageBufferSubData(buffer, 0, 32, bytes));
  m_device->endFrameRendering(TRUE);
  // Not lost at the end of the frame: the next one submits it.
  EXPECT_EQ(m_device->getPendingStagingCount(), 1u);
  frame(0.0f, 0.0f, 0.0f, TRUE);
  EXPECT_EQ(m_device->getPendingStagingCount(), 0u);
  buffer->release();
}

// A window in the middle of a resize: it lends the real window's display and handle, reports a
// size of its own and keeps what it is asked to draw.
class ResizingWindow : public zor_core_test::RecordingFake<IWindow> {
 public:
  explicit ResizingWindow(IWindow* p_real) : m_real(p_real) {}
  const Rect<double>& getSurfaceRect() const override { return m_rect; }
  double getLogicalToPixelScaling() const override { return 1.0; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  bool_t isResizing() const override { return TRUE; }
  uintptr_t getOSWindow() override { return m_real->getOSWindow(); }
  uintptr_t getOSDisplay() override { return m_real->getOSDisplay(); }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return m_real->getSystemDisplayType(); }
  void setSwapChained(bool_t) override {}
  bool_t drawImage(const IImage* p_image) override {
    m_format = p_image->getFormat();
    m_width = p_image->getWidth();
    m_height = p_image->getHeight();
    m_pitch = p_image->getPitch();
    memcpy(m_firstPixel, p_image->getData(), 4);
    memcpy(m_lastPixel, p_image->getData() + (m_height - 1) * m_pitch + (m_width - 1) * 4, 4);
    ++m_draws;
    return TRUE;
  }

  IWindow* m_real;
  Rect<double> m_rect = Rect<double>(0, 0, 100, 60);
  PixelFormatEnum m_format = PixelFormatEnum::NONE;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint32_t m_pitch = 0;
  uint8_t m_firstPixel[4] = {};
  uint8_t m_lastPixel[4] = {};
  int m_draws = 0;
};

TEST_F(VulkanFrames, AWindowBeingResizedGetsEachFrameAsAnImageOfItsOwnWidth) {
  ResizingWindow* resizing = new ResizingWindow(m_window);
  IDeviceDrawable* drawable = m_device->createWindowDrawable(resizing);
  ASSERT_NE(drawable, nullptr);
  ASSERT_TRUE(m_device->setDrawableForRendering(drawable));
  ASSERT_TRUE(m_device->prepareForRendering());
  frame(0.2f, 0.4f, 0.6f, TRUE);
  EXPECT_EQ(resizing->m_draws, 1);
  EXPECT_EQ(resizing->m_format, PixelFormatEnum::BGRA_32);
  EXPECT_EQ(resizing->m_width, 100u);
  EXPECT_EQ(resizing->m_height, 60u);
  EXPECT_GE(resizing->m_pitch, 400u);
  for (const uint8_t* pixel : {resizing->m_firstPixel, resizing->m_lastPixel}) {
    EXPECT_NEAR(pixel[0], 153, 1);
    EXPECT_NEAR(pixel[1], 102, 1);
    EXPECT_NEAR(pixel[2], 51, 1);
  }
  ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
  drawable->release();
  resizing->release();
}

TEST_F(VulkanFrames, WithOneSampleTheFrameImageIsDrawnIntoWithoutAResolve) {
  s_failures.m_singleSample = true;
  VulkanGraphicsDevice* device =
      dynamic_cast<VulkanGraphicsDevice*>(zor_createObjectFromName(String("VulkanGraphicsDevice")));
  ASSERT_NE(device, nullptr);
  device->setDispatchHook(&replaceSubmit, nullptr);
  ASSERT_TRUE(device->initialize(m_window, GraphicsDeviceSettings()));
  EXPECT_EQ(device->getSampleCount(), VK_SAMPLE_COUNT_1_BIT);
  IDeviceDrawable* drawable = device->createWindowDrawable(m_window);
  ASSERT_NE(drawable, nullptr);
  device->setDrawableForRendering(drawable);
  ASSERT_TRUE(device->prepareForRendering());
  ASSERT_TRUE(device->beginFrameRendering(ColorRGBA<float>(0.2f, 0.4f, 0.6f, 1.0f), 1.0f));
  device->endFrameRendering(TRUE);
  IImage* image = device->captureFramebufferToImage(nullptr);
  ASSERT_NE(image, nullptr);
  EXPECT_NEAR(image->getData()[0], 51, 1);
  EXPECT_NEAR(image->getData()[1], 102, 1);
  EXPECT_NEAR(image->getData()[2], 153, 1);
  image->release();
  drawable->release();
  device->release();
  // A render pass resolving one sample into one is what the validation layer would report.
}

// The bytes the heap has handed out and not had back: AddressSanitizer's own count, which leaves
// out the freed blocks it keeps in quarantine, or the C library's, which leaves out the freed
// blocks it keeps for reuse. What the process maps beside them varies with either.
size_t heapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

TEST_F(VulkanFrames, TwentyCyclesOfADeviceLeaveNoVulkanObjectAndLittleMemory) {
  // What a device holds while it lives, as the largest seen in a cycle.
  int64_t deviceBytes = 0;
  const auto cycle = [&] {
    const int64_t idle = static_cast<int64_t>(heapBytesInUse());
    VulkanGraphicsDevice* device = dynamic_cast<VulkanGraphicsDevice*>(
        zor_createObjectFromName(String("VulkanGraphicsDevice")));
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->initialize(m_window, GraphicsDeviceSettings()));
    IDeviceDrawable* drawable = device->createWindowDrawable(m_window);
    ASSERT_NE(drawable, nullptr);
    device->setDrawableForRendering(drawable);
    ASSERT_TRUE(device->prepareForRendering());
    ASSERT_TRUE(device->beginFrameRendering(ColorRGBA<float>(0.1f, 0.1f, 0.1f, 1.0f), 1.0f));
    device->endFrameRendering(TRUE);
    deviceBytes = std::max(deviceBytes, static_cast<int64_t>(heapBytesInUse()) - idle);
    drawable->release();
    device->release();
  };
  // The first cycles fill the driver's caches and the allocator's pools, once: what a leak leaves
  // grows with the cycles after them.
  for (int i = 0; i < 5 && !HasFatalFailure(); ++i) {
    cycle();
  }
  const int64_t before = static_cast<int64_t>(heapBytesInUse());
  for (int i = 0; i < 15 && !HasFatalFailure(); ++i) {
    cycle();
  }
  ASSERT_FALSE(HasFatalFailure());
  const int64_t grown = static_cast<int64_t>(heapBytesInUse()) - before;
  // Fifteen cycles leave less than a tenth of one device: a device that keeps a hundred-and-fiftieth
  // of itself each time shows.
  EXPECT_LT(grown, deviceBytes / 10) << "a device holds " << deviceBytes << " bytes of heap";
  printf("a device holds %lld bytes of heap; fifteen cycles left %lld\n", static_cast<long long>(deviceBytes),
         static_cast<long long>(grown));
}

}  // namespace zor_vulkan_frames_test
