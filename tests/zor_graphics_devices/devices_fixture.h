// The three drawing devices side by side: one X server of the test's own (lavapipe pinned under the
// validation layer, whose log must stay free of errors, and a private XDG_RUNTIME_DIR), the OpenGL
// device on the software driver's GLX and the Vulkan device each on a window of the frame's size,
// and the Cairo device on an offscreen drawable of it. A frame is drawn on one device over black and
// read back as RGB rows from the top: with glReadPixels on OpenGL, by the device's capture on the
// other two. Frames of two devices agree when their RGB is within 2 on every pixel, save those
// within one pixel of an edge, which must stay under 1 % of the frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_cairo/cairo_graphics_device.h"
#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "lib_modules/zor_lib_opengl/opengl_functions.h"
#include "lib_modules/zor_lib_opengl/opengl_module.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/picture/i_image.h"
#include "zor_lib_vulkan/vulkan_draw_support.h"
#include "zor_lib_vulkan/vulkan_test_support.h"

namespace zor_graphics_devices_test {

using namespace zor;
using zor_vulkan_test::Attribute;

// RGB rows from the top.
struct Frame {
  int m_width = 0;
  int m_height = 0;
  std::vector<uint8_t> m_rgb;

  // Pixels are packed three bytes each, row after row: with a width of 160, (2, 1) starts at (1 *
  // 160 + 2) * 3 = 486. There is no bounds check, so callers must stay inside the frame.
  const uint8_t* at(int p_x, int p_y) const { return &m_rgb[(static_cast<size_t>(p_y) * m_width + p_x) * 3]; }
  bool isRGB(int p_x, int p_y, int p_r, int p_g, int p_b) const {
    const uint8_t* pixel = at(p_x, p_y);
    return std::abs(pixel[0] - p_r) <= 2 && std::abs(pixel[1] - p_g) <= 2 && std::abs(pixel[2] - p_b) <= 2;
  }
  // Whether a pixel of the 3 x 3 around (x, y) differs from it by more than 2 in a channel.
  bool nearAnEdge(int p_x, int p_y) const {
    const uint8_t* centre = at(p_x, p_y);
    // The neighbourhood is clipped to the frame, since at() does not check: the pixel at (0, 0) is
    // compared with the 2 x 2 block from (0, 0) to (1, 1) only.
    for (int y = std::max(0, p_y - 1); y <= std::min(m_height - 1, p_y + 1); ++y) {
      for (int x = std::max(0, p_x - 1); x <= std::min(m_width - 1, p_x + 1); ++x) {
        const uint8_t* other = at(x, y);
        for (int c = 0; c < 3; ++c) {
          if (std::abs(other[c] - centre[c]) > 2) {
            return true;
          }
        }
      }
    }
    return false;
  }
  int litPixels() const {
    int lit = 0;
    for (size_t i = 0; i < m_rgb.size(); i += 3) {
      // Or-ing the channels makes a pixel count as soon as one of them is not zero, with no
      // tolerance: (0, 0, 1) is lit.
      lit += (m_rgb[i] | m_rgb[i + 1] | m_rgb[i + 2]) != 0 ? 1 : 0;
    }
    return lit;
  }
};

// The two frames agree within the tolerance.
inline void expectAgree(const Frame& p_a, const char* p_aName, const Frame& p_b, const char* p_bName) {
  SCOPED_TRACE(std::string(p_aName) + " and " + p_bName);
  // The loops below use one pair of coordinates on both frames, so a difference in size has to end
  // the comparison here.
  ASSERT_EQ(p_a.m_width, p_b.m_width);
  ASSERT_EQ(p_a.m_height, p_b.m_height);
  int beyond = 0;
  int inside = 0;
  for (int y = 0; y < p_a.m_height; ++y) {
    for (int x = 0; x < p_a.m_width; ++x) {
      const uint8_t* a = p_a.at(x, y);
      const uint8_t* b = p_b.at(x, y);
      if (std::abs(a[0] - b[0]) <= 2 && std::abs(a[1] - b[1]) <= 2 && std::abs(a[2] - b[2]) <= 2) {
        continue;
      }
      // Counts each pixel out of tolerance, those away from edges included.
      ++beyond;
      // An edge in either frame excuses the pixel, as an outline may fall one pixel over in only
      // one of them.
      if (!p_a.nearAnEdge(x, y) && !p_b.nearAnEdge(x, y)) {
        // Only the first five are printed, but the count goes on, so the check after the loops
        // reports the full number.
        if (++inside <= 5) {
          ADD_FAILURE() << "(" << x << ", " << y << ") is " << int(a[0]) << " " << int(a[1]) << " " << int(a[2])
                        << " and " << int(b[0]) << " " << int(b[1]) << " " << int(b[2]) << " away from any edge";
        }
      }
    }
  }
  EXPECT_EQ(inside, 0);
  // Multiplying instead of dividing keeps the share in whole numbers: for 160 x 128 = 20480
  // pixels, 204 differing ones pass (20400) and 205 fail (20500).
  EXPECT_LT(beyond * 100, p_a.m_width * p_a.m_height) << beyond << " pixels differ at edges";
}

// SetUp leaves each device with a drawable bound and its viewport and scissor set, so a test only
// records commands and passes their execution to show(). What a test creates goes through hold(),
// because device objects have to be released before their device. The device, window and server
// pointers start as null, and TearDown checks those it calls release() on by name, as a failed
// assertion can end SetUp half way.
class DevicesTest : public zor_core_test::InstalledApplicationData {
 public:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 128;

  void SetUp() override {
    ZOR_SKIP_ON_GPU_UNDER_TSAN();
    // Created before the modules and deleted last in TearDown, so its validation log covers the
    // Vulkan device from start to end.
    m_vulkanEnvironment = new zor_vulkan_test::VulkanEnvironment();
    InstalledApplicationData::SetUp();
    m_appData->m_systemInitializeFunction = &systemInitialize;
    ASSERT_TRUE(m_appData->systemInitialize());
    zor_system_test::XvfbServer::Options options;
    options.screen = "1920x1080x24";
    options.dpi = 96;
    m_server = new zor_system_test::XvfbServer(options);
    ASSERT_FALSE(m_server->getDisplay().empty()) << "Xvfb did not start";
    m_display = zor_createObjectAs<ISystemDisplay>(String("X11SystemDisplay"));
    ASSERT_NE(nullptr, m_display);
    ASSERT_TRUE(m_display->start(String(m_server->getDisplay().c_str()), FALSE));
    ASSERT_TRUE(libOpenGLInitialize(m_appData));
    ASSERT_TRUE(libVulkanInitialize(m_appData));
    ASSERT_TRUE(libCairoInitialize(m_appData));

    m_openGLWindow = window();
    m_openGL = new OpenGLDevice();
    GraphicsDeviceSettings settings;
    settings.m_doubleBuffering = TRUE;
    ASSERT_TRUE(m_openGL->initialize(m_openGLWindow, settings));
    m_openGLDrawable = m_openGL->createWindowDrawable(m_openGLWindow);
    ASSERT_NE(m_openGLDrawable, nullptr);
    ASSERT_TRUE(m_openGL->setDrawableForRendering(m_openGLDrawable));
    // show() turns the rows over using kHeight, so a framebuffer of another height would give a
    // shifted picture.
    ASSERT_EQ(m_openGL->getFramebufferHeight(), kHeight);

    m_vulkanWindow = window();
    m_vulkan = dynamic_cast<VulkanGraphicsDevice*>(zor_createObjectFromName(String("VulkanGraphicsDevice")));
    ASSERT_NE(m_vulkan, nullptr);
    ASSERT_TRUE(m_vulkan->initialize(m_vulkanWindow, GraphicsDeviceSettings()));
    m_vulkanDrawable = m_vulkan->createWindowDrawable(m_vulkanWindow);
    ASSERT_NE(m_vulkanDrawable, nullptr);
    ASSERT_TRUE(m_vulkan->setDrawableForRendering(m_vulkanDrawable));
    ASSERT_TRUE(m_vulkan->prepareForRendering());
    // The surface's size is asked for only after prepareForRendering(), and has to match because
    // show() copies exactly kWidth x kHeight pixels from the capture.
    ASSERT_EQ(m_vulkan->getSurfaceWidth(), static_cast<uint32_t>(kWidth));
    ASSERT_EQ(m_vulkan->getSurfaceHeight(), static_cast<uint32_t>(kHeight));

    m_cairo = new CairoGraphicsDevice();
    GraphicsDeviceSettings noDepth;
    noDepth.m_depthBits = 0;
    noDepth.m_stencilBits = 0;
    // Cairo gets no window: its drawable is an offscreen one of the frame's size.
    ASSERT_TRUE(m_cairo->initialize(nullptr, noDepth));
    m_cairoDrawable = m_cairo->createOffscreenDrawable(kWidth, kHeight, PixelFormatEnum::BGRA_32);
    ASSERT_NE(m_cairoDrawable, nullptr);
    ASSERT_TRUE(m_cairo->setDrawableForRendering(m_cairoDrawable));
    ASSERT_TRUE(m_cairo->prepareForRendering());

    for (IGraphicsDevice* device : devices()) {
      device->setViewport(Rect<int>(0, 0, kWidth, kHeight));
      device->setScissor(Rect<int>(0, 0, kWidth, kHeight));
    }
  }
  void TearDown() override {
    // The order goes from the dependent to what it depends on: held objects, drawables, devices,
    // windows, the display connection, the server, and then the modules. Releasing a device
    // earlier would leave its objects to be released after it.
    for (IObject* object : m_held) {
      object->release();
    }
    for (IObject* object : std::vector<IObject*>{m_openGLDrawable, m_vulkanDrawable, m_cairoDrawable}) {
      if (object != nullptr) {
        object->release();
      }
    }
    if (m_openGL != nullptr) {
      m_openGL->release();
    }
    if (m_vulkan != nullptr) {
      m_vulkan->release();
    }
    if (m_cairo != nullptr) {
      m_cairo->release();
    }
    for (IWindow* window : m_windows) {
      window->release();
    }
    if (m_display != nullptr) {
      m_display->release();
    }
    delete m_server;
    openGLDeinitialize();
    // SetUp may have ended before the Vulkan library was loaded, and then there is nothing to
    // deinitialise.
    if (g_vulkanLoader.m_library != nullptr) {
      vulkanDeinitialize();
    }
    cairoDeinitialize();
    InstalledApplicationData::TearDown();
    // Read after the device and the module are gone, so errors logged during their destruction
    // fail the test too. The pointer is null when SetUp ended before creating the environment.
    if (m_vulkanEnvironment != nullptr) {
      EXPECT_FALSE(zor_core_test::contains(m_vulkanEnvironment->validationLog(), "Validation Error"))
          << m_vulkanEnvironment->validationLog();
      delete m_vulkanEnvironment;
    }
  }

  // The entries are null until SetUp has created the devices.
  std::vector<IGraphicsDevice*> devices() const { return {m_openGL, m_vulkan, m_cairo}; }

  template <typename T>
  T* hold(T* p_object) {
    // Takes over the caller's reference, which TearDown releases, so the caller must not release
    // it as well. Null is passed through unheld, which lets the caller check the result after the
    // call.
    if (p_object != nullptr) {
      m_held.push_back(p_object);
    }
    return p_object;
  }
  // An attribute over a material of one colour, made by p_device.
  Attribute* colour(IGraphicsDevice* p_device, float p_r, float p_g, float p_b) {
    IMaterial* material = Attribute::colourMaterial(ColorRGBA<float>(p_r, p_g, p_b, 1));
    IDeviceMaterial* deviceMaterial = p_device->createDeviceMaterial(material, nullptr);
    // Only the device material is needed from here on, so the local reference to its source is
    // given up.
    material->release();
    EXPECT_NE(deviceMaterial, nullptr);
    return hold(new Attribute(deviceMaterial));
  }

  // A frame over black on p_device in which p_execute runs, read back.
  Frame show(IGraphicsDevice* p_device, const std::function<void()>& p_execute) {
    Frame frame;
    frame.m_width = kWidth;
    frame.m_height = kHeight;
    // Black at full size from the start, so a failed capture still returns a frame on which at()
    // is valid.
    frame.m_rgb.assign(static_cast<size_t>(kWidth) * kHeight * 3, 0);
    EXPECT_TRUE(p_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
    p_execute();
    if (p_device == m_openGL) {
      std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
      // Rows come without padding, exactly kWidth * 4 = 640 bytes each, which is what the index
      // below assumes.
      zor_gl().glPixelStorei(GL_PACK_ALIGNMENT, 1);
      // Read before the frame ends: with double buffering the back buffer's content is undefined
      // once the buffers are swapped.
      zor_gl().glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
      p_device->endFrameRendering(FALSE);
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          // OpenGL's first row is the bottom one, so the frame's row 0 comes from row 127 and its
          // row 127 from row 0. The alpha byte is dropped.
          const uint8_t* pixel = &rgba[(static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4];
          std::copy(pixel, pixel + 3, &frame.m_rgb[(static_cast<size_t>(y) * kWidth + x) * 3]);
        }
      }
      return frame;
    }
    // Unlike on OpenGL, the frame is ended first and captured afterwards.
    p_device->endFrameRendering(TRUE);
    IImage* image = p_device->captureFramebufferToImage(nullptr);
    EXPECT_NE(image, nullptr);
    if (image == nullptr) {
      return frame;
    }
    EXPECT_EQ(image->getWidth(), static_cast<uint32_t>(kWidth));
    EXPECT_EQ(image->getHeight(), static_cast<uint32_t>(kHeight));
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Rows are stepped by the image's pitch, which may be larger than kWidth * 4. The first
        // three bytes of a pixel are taken as red, green and blue in that order.
        const uint8_t* pixel = image->getData() + static_cast<size_t>(y) * image->getPitch() + x * 4;
        std::copy(pixel, pixel + 3, &frame.m_rgb[(static_cast<size_t>(y) * kWidth + x) * 3]);
      }
    }
    image->release();
    return frame;
  }

  zor_vulkan_test::VulkanEnvironment* m_vulkanEnvironment = nullptr;
  zor_system_test::XvfbServer* m_server = nullptr;
  ISystemDisplay* m_display = nullptr;
  // This and m_vulkanWindow point at windows that m_windows owns, so TearDown does not release
  // them by these names.
  IWindow* m_openGLWindow = nullptr;
  IWindow* m_vulkanWindow = nullptr;
  OpenGLDevice* m_openGL = nullptr;
  VulkanGraphicsDevice* m_vulkan = nullptr;
  CairoGraphicsDevice* m_cairo = nullptr;
  IDeviceDrawable* m_openGLDrawable = nullptr;
  IDeviceDrawable* m_vulkanDrawable = nullptr;
  IDeviceDrawable* m_cairoDrawable = nullptr;

 private:
  IWindow* window() {
    IWindow* created = m_display->createWindow();
    EXPECT_NE(created, nullptr);
    // Listed before it is started, so TearDown releases the window even when start() fails.
    m_windows.push_back(created);
    created->setDecoration(FALSE);
    created->setRect(Rect<double>(0, 0, kWidth, kHeight), FALSE);
    EXPECT_TRUE(created->start());
    return created;
  }

  std::vector<IWindow*> m_windows;
  // One reference to each object given to hold(), released in the order they were added.
  std::vector<IObject*> m_held;
};

}  // namespace zor_graphics_devices_test
