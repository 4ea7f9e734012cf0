// What the picture tests stand on: a borderless window of their size on an X server of their own,
// the software device's graphics context drawing into it, the window's pixels read back over the
// other connection, and the comparison with a reference picture, which
// ZOR_WRITE_REFERENCE_PICTURES=1 writes from the window instead. A fixture takes it as a second
// base and starts it in its set-up, once the modules are up.
#pragma once

#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/memory/heap.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_system/x11_test_display.h"

namespace zor_graphics_test {

// RGB rows from the top.
typedef std::vector<uint8_t> Picture;

class WindowPicture : protected zor_system_test::X11TestDisplay {
 protected:
  // A fatal failure when the server, the window or the device does not start. p_screen is the
  // server's screen, width x height x depth.
  void startWindowPicture(zor::ApplicationData* p_appData, int p_width, int p_height,
                          const char* p_screen = "640x480x24") {
    m_width = p_width;
    m_height = p_height;
    ASSERT_TRUE(libCairoInitialize(p_appData));
    zor_system_test::XvfbServer::Options options;
    options.screen = p_screen;
    options.dpi = 96;
    ASSERT_NO_FATAL_FAILURE(startX11(options));
    s_paints = 0;
    m_window = m_display->createWindow();
    ASSERT_NE(m_window, nullptr);
    m_window->setDecoration(FALSE);
    m_window->setRect(zor::Rect<double>(0, 0, p_width, p_height), FALSE);
    m_window->setEventPaint(&onPaint);
    ASSERT_TRUE(m_window->start());
    ASSERT_TRUE(pumpUntil([] { return s_paints > 0; }));

    m_cairo = dynamic_cast<zor::IGraphicsDevice*>(zor_createObjectFromName(zor::String("CairoGraphicsDevice")));
    ASSERT_NE(m_cairo, nullptr);
    m_cairoContext = zor_createObject<zor::IGraphicsContext>();
    m_cairoContext->setDevice(m_cairo);
    zor::GraphicsDeviceSettings settings;
    settings.m_depthBits = 0;
    settings.m_stencilBits = 0;
    settings.m_doubleBuffering = TRUE;
    ASSERT_TRUE(m_cairoContext->initialize(m_window, settings));
    m_drawable = m_cairoContext->createWindowDrawable(m_window);
    ASSERT_NE(m_drawable, nullptr);
    ASSERT_TRUE(m_cairoContext->setDrawableForRendering(m_drawable));
    ASSERT_TRUE(m_cairoContext->prepareForRendering());
    m_cairoContext->setViewport(zor::Rect<int>(0, 0, p_width, p_height));
    m_cairoContext->setScissor(zor::Rect<int>(0, 0, p_width, p_height));
  }
  void stopWindowPicture() {
    for (zor::IObject* object : std::vector<zor::IObject*>{m_drawable, m_cairoContext, m_cairo, m_window}) {
      if (object != nullptr) {
        object->release();
      }
    }
    m_drawable = nullptr;
    m_cairoContext = nullptr;
    m_cairo = nullptr;
    m_window = nullptr;
    stopX11();
    zor::cairoDeinitialize();
  }

  // The window's connection only flushes a frame: once the server has taken it in, a read on the
  // other connection comes after it, however busy the machine is.
  void syncWindow() { XSync(reinterpret_cast<Display*>(m_display->getOSDisplay()), False); }

  // The window's pixels once the drawing reached the server: the background's colour (white
  // unless said) at the top left corner says the frame is there.
  Picture readWindow(uint8_t p_red = 255, uint8_t p_green = 255, uint8_t p_blue = 255) {
    Picture picture(static_cast<size_t>(m_width) * m_height * 3, 0);
    const bool read = readWindowUntil(m_window->getOSWindow(), m_width, m_height, [&](XImage* p_drawn) {
      for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
          const unsigned long pixel = XGetPixel(p_drawn, x, y);
          uint8_t* out = &picture[(static_cast<size_t>(y) * m_width + x) * 3];
          out[0] = static_cast<uint8_t>((pixel >> 16) & 0xFF);
          out[1] = static_cast<uint8_t>((pixel >> 8) & 0xFF);
          out[2] = static_cast<uint8_t>(pixel & 0xFF);
        }
      }
      return picture[0] == p_red && picture[1] == p_green && picture[2] == p_blue;
    });
    EXPECT_TRUE(read) << "the frame did not reach the window";
    return picture;
  }

  // The share of pixels with a channel more than p_tolerance apart (8 unless said; a picture with
  // text may allow more, font rasterising moving a few edge pixels between machines).
  static double differingShare(const Picture& p_a, const Picture& p_b, int p_tolerance = 8) {
    size_t differing = 0;
    for (size_t i = 0; i + 2 < p_a.size() && i + 2 < p_b.size(); i += 3) {
      for (size_t c = 0; c < 3; ++c) {
        if (std::abs(int(p_a[i + c]) - int(p_b[i + c])) > p_tolerance) {
          ++differing;
          break;
        }
      }
    }
    return double(differing) / double(p_a.size() / 3);
  }

  // With ZOR_WRITE_REFERENCE_PICTURES=1 a test writes its reference from the window instead of
  // comparing.
  static bool writingReferences() {
    const char* write = getenv("ZOR_WRITE_REFERENCE_PICTURES");
    return write != nullptr && std::string(write) == "1";
  }
  bool writeReference(const std::string& p_path, const Picture& p_drawn) const {
    return stbi_write_png(p_path.c_str(), m_width, m_height, 3, p_drawn.data(), m_width * 3) != 0;
  }
  // The reference picture at p_path into p_reference, or, when the references are being written,
  // p_drawn written there: FALSE then, and the test skips.
  bool takeReference(const std::string& p_path, const Picture& p_drawn, Picture& p_reference) const {
    if (writingReferences()) {
      EXPECT_TRUE(writeReference(p_path, p_drawn)) << p_path;
      return false;
    }
    p_reference = readReference(p_path);
    return true;
  }
  // The reference picture at p_path; empty, with a failure, when it cannot be read or is of
  // another size than the window.
  Picture readReference(const std::string& p_path) const {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(p_path.c_str(), &width, &height, &channels, 3);
    EXPECT_NE(pixels, nullptr) << p_path;
    Picture reference;
    if (pixels == nullptr) {
      return reference;
    }
    EXPECT_EQ(width, m_width);
    EXPECT_EQ(height, m_height);
    if (width == m_width && height == m_height) {
      reference.assign(pixels, pixels + static_cast<size_t>(m_width) * m_height * 3);
    }
    zor_free(pixels);
    return reference;
  }

  zor::IWindow* m_window = nullptr;
  zor::IGraphicsDevice* m_cairo = nullptr;
  zor::IGraphicsContext* m_cairoContext = nullptr;
  zor::IDeviceDrawable* m_drawable = nullptr;
  int m_width = 0;
  int m_height = 0;

 private:
  static void onPaint(zor::IWindow*) { ++s_paints; }
  static inline int s_paints = 0;
};

}  // namespace zor_graphics_test
