// The desktop rectangle as the compositor really lays the running page out and the device draws
// it: the rectangle found is where the picture shows in the window.
#include <gtest/gtest.h>

#include "apps/vyxviewer/display/desktop_area.h"
#include "display_fixture.h"
#include "vyxviewer/support/viewer_screen_test.h"

namespace vyx_display_test {

using namespace zor;

class DesktopAreaScreenTest : public vyx_test::ViewerScreenTest {};

TEST_F(DesktopAreaScreenTest, TheRectangleIsWhereTheLaidOutPageDrawsThePicture) {
  ASSERT_NO_FATAL_FAILURE(settle());
  receiveNew(kScreenWidth, kScreenHeight, ColorRGBA<float>(1, 0, 0, 1), 1);
  ASSERT_TRUE(turn());
  const vyx_test::Picture picture = drawn();

  // Only the display scaling is read of the window; the scripted one leaves it to the fake.
  FakeWindow* window = new FakeWindow();
  IWindow* scripted = m_viewer->m_window;
  m_viewer->m_window = window;
  const Rect<double> rect = vyx::getDesktopScreenRect(*m_viewer);
  const Vector2<double> scale = vyx::getDesktopScreenScale(*m_viewer);
  m_viewer->m_window = scripted;
  window->release();

  EXPECT_DOUBLE_EQ(rect.x, kScreenX);
  EXPECT_DOUBLE_EQ(rect.y, kScreenY);
  EXPECT_DOUBLE_EQ(rect.width, kScreenWidth);
  EXPECT_DOUBLE_EQ(rect.height, kScreenHeight);
  EXPECT_DOUBLE_EQ(scale.x, 1.0);
  EXPECT_DOUBLE_EQ(scale.y, 1.0);
  // The picture's corners are inside the rectangle, the pixels beside them outside it.
  EXPECT_EQ(rgbAt(picture, float(rect.x + 1), float(rect.y + 1)), "255,0,0");
  EXPECT_EQ(rgbAt(picture, float(rect.x + rect.width - 2), float(rect.y + rect.height - 2)), "255,0,0");
  EXPECT_NE(rgbAt(picture, float(rect.x - 2), float(rect.y + 1)), "255,0,0");
  EXPECT_NE(rgbAt(picture, float(rect.x + rect.width + 1), float(rect.y + rect.height - 2)), "255,0,0");
}

}  // namespace vyx_display_test
