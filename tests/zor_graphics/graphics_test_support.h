// Shared by the graphics module's tests: an installed application data with the graphics module
// up.
#pragma once

#include <gtest/gtest.h>

#include "zor_core/core_test_support.h"
#include "zor_graphics/graphics_module.h"

namespace zor_graphics_test {

class GraphicsTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::graphicsInitialize(m_appData));
  }
};

}  // namespace zor_graphics_test
