// Shared by the software device's tests: an installed application data with the device's module
// up, an initialised device drawing into an offscreen drawable, and pixel reads of its surfaces.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "lib_modules/zor_lib_cairo/cairo_graphics_device.h"
#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "zor_core/core_test_support.h"

namespace zor_cairo_test {

class CairoTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::libCairoInitialize(m_appData));
    m_device = new zor::CairoGraphicsDevice();
  }
  void TearDown() override {
    m_device->release();
    InstalledApplicationData::TearDown();
  }

  // Initialises the device without the settings it would log about.
  void initialize() {
    zor::GraphicsDeviceSettings settings;
    settings.m_depthBits = 0;
    settings.m_stencilBits = 0;
    ASSERT_TRUE(m_device->initialize(nullptr, settings));
  }

  zor::CairoGraphicsDevice* m_device = nullptr;
};

// The 32-bit pixel at (x, y) of an ARGB32 or RGB24 surface.
inline uint32_t pixelAt(cairo_surface_t* p_surface, int p_x, int p_y) {
  cairo_surface_flush(p_surface);
  const unsigned char* data = cairo_image_surface_get_data(p_surface);
  return reinterpret_cast<const uint32_t*>(data + p_y * cairo_image_surface_get_stride(p_surface))[p_x];
}

}  // namespace zor_cairo_test
