// A GUI page as a person meets it: written to a page file, read back through the page reader, run
// by the screen GUI engine bound to an X11 window on an X server of the test's own, drawn every turn
// through the software device and read back with XGetImage against the reference picture; the
// pointer moved with xdotool over the desktop rectangle makes the next physics step's hit test
// answer for it while input stays free, and a form window that blocks the page takes that away.
//
// ZOR_WRITE_REFERENCE_PICTURES=1 writes the reference from the window instead of comparing.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/system/i_window.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/engine/engine_turn_fixture.h"
#include "zor_graphics/support/window_picture.h"
#include "zor_gui/support/page_fixture.h"
#include "zor_system/system_test_support.h"

namespace zor_gui_page_window_test {

using namespace zor;

constexpr int kWidth = 320;
constexpr int kHeight = 200;

using zor_graphics_test::Picture;

class GuiPageWindowTest : public zor_gui_test::GuiEngineTest, protected zor_graphics_test::WindowPicture {
 protected:
  void SetUp() override {
    GuiEngineTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startWindowPicture(m_appData, kWidth, kHeight));
    m_builder = new zor_gui_test::PageBuilder();
    configure();
    m_compositor->setResourcesHandler(m_builder->m_resources);
    m_compositor->setGraphicsContext(m_cairoContext);
    m_compositor->setIllustratorEngine(m_illustrator);
    m_compositor->setSceneRect(Rect<double>(0, 0, kWidth, kHeight));
    m_illustrator->setResourcesHandler(m_builder->m_resources);
    m_illustrator->setGraphicsContext(m_cairoContext);
    m_tester->setResourcesHandler(m_builder->m_resources);
    ASSERT_TRUE(m_engine->setScreenWindow(m_window));
  }
  void TearDown() override {
    if (m_engine != nullptr) {
      m_engine->setCurrentGuiPage(nullptr);
      m_engine->release();
      m_engine = nullptr;
    }
    if (m_page != nullptr) {
      m_page->release();
    }
    delete m_builder;
    stopWindowPicture();
    std::error_code ignored;
    std::filesystem::remove_all(m_directory, ignored);
    GuiEngineTest::TearDown();
  }

  // The builder's page written to a page file of a directory of the test's own and read back.
  void loadPage() {
    m_directory = std::filesystem::temp_directory_path() / ("zor_gui_page_window_" + std::to_string(getpid()));
    std::filesystem::create_directories(m_directory);
    const std::string path = (m_directory / "screen.zgp").string();
    IGuiPage<float>* built = m_builder->screenPage();
    ASSERT_TRUE(zor_saveToFile(built, String(path.c_str()), String(), FALSE, String()));
    built->release();
    IObject* loaded = zor_loadFromFile(String(path.c_str()), String(), String());
    ASSERT_NE(loaded, nullptr) << path;
    m_page = dynamic_cast<IGuiPage<float>*>(loaded);
    ASSERT_NE(m_page, nullptr) << "the file did not hold a page";
    m_engine->setCurrentGuiPage(m_page);
  }

  // One main-loop turn as the viewer runs it: the page laid out, drawn into a 2D layer and
  // scanned, then the frame rendered on white with that layer (its end runs the feedbacks the scan
  // queued) and shown, then the physics step.
  void turn() {
    EXPECT_TRUE(m_engine->beginIteration());
    IDraw2DRenderingLayer* layer = m_cairoContext->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(m_engine->drawPage());
    m_cairoContext->endDraw2DRenderingLayer();
    m_engine->endIteration();
    EXPECT_TRUE(m_cairoContext->beginFrameRendering(ColorRGBA<float>(1, 1, 1, 1), 1.0f));
    m_cairoContext->draw2DRenderingLayer(layer);
    layer->release();
    m_cairoContext->endFrameRendering(TRUE);
    syncWindow();
    EXPECT_TRUE(m_engine->solvePhysics(0, 0));
  }

  // The event string of the hit test the last physics step kept, "" when it hit nothing.
  std::string hitEvent() const {
    const HitTestEvent* hit = m_engine->getHitTestEvent();
    return hit == nullptr ? std::string() : std::string(hit->getEventString().getData());
  }

  // The pointer moved to (p_x, p_y) of the window, turns run until the hit test answers p_event,
  // at most fifteen seconds.
  bool pointAt(int p_x, int p_y, const std::string& p_event) {
    int originX = 0;
    int originY = 0;
    ::Window child = 0;
    XTranslateCoordinates(m_other, static_cast<::Window>(m_window->getOSWindow()), DefaultRootWindow(m_other), 0, 0,
                          &originX, &originY, &child);
    EXPECT_EQ(0, zor_system_test::runXClient({"xdotool", "mousemove", std::to_string(originX + p_x),
                                              std::to_string(originY + p_y)},
                                             m_server->getDisplay()));
    return pumpUntil([&] {
      turn();
      return hitEvent() == p_event;
    });
  }

  zor_gui_test::PageBuilder* m_builder = nullptr;
  IGuiPage<float>* m_page = nullptr;
  std::filesystem::path m_directory;
};

TEST_F(GuiPageWindowTest, APageReadFromItsFileIsDrawnEachTurnAsItsReference) {
  ASSERT_NO_FATAL_FAILURE(loadPage());
  turn();
  turn();
  const Picture drawn = readWindow();
  // The frame's band and inside, the button's face, the text box's field and the desktop
  // rectangle, each where the page puts it, and the white beyond them.
  const struct {
    int m_x;
    int m_y;
    int m_rgb[3];
  } spots[] = {{11, 80, {51, 77, 153}},   {100, 158, {51, 77, 153}}, {20, 150, {242, 237, 217}},
               {31, 45, {77, 153, 77}},   {150, 100, {255, 255, 255}}, {250, 140, {38, 38, 51}},
               {205, 100, {255, 255, 255}}, {260, 180, {255, 255, 255}}};
  for (const auto& spot : spots) {
    const uint8_t* at = &drawn[(static_cast<size_t>(spot.m_y) * kWidth + spot.m_x) * 3];
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(at[c], spot.m_rgb[c], 2) << "at (" << spot.m_x << ", " << spot.m_y << ") channel " << c;
    }
  }
  const std::string path = std::string(ZOR_GUI_TEST_SOURCE_DIR) + "/page/gui_page_window.png";
  Picture reference;
  if (!takeReference(path, drawn, reference)) {
    GTEST_SKIP() << "reference written to " << path;
  }
  ASSERT_FALSE(reference.empty());
  EXPECT_LE(differingShare(drawn, reference), 0.005);

  // The comparison is not vacuous: the same page with its desktop rectangle gone fails it.
  IElement* screen = m_page->getMutableRoot(FALSE)->findByNameAndIndex(String("DesktopScreenRect1"),
                                                                       IElement::ANY_INDEX, FALSE);
  ASSERT_NE(screen, nullptr);
  screen->setHidden(TRUE);
  turn();
  EXPECT_GT(differingShare(readWindow(), reference), 0.005);
}

TEST_F(GuiPageWindowTest, ThePointerOverTheDesktopRectangleIsHitByTheNextPhysicsStepUntilAFormBlocksThePage) {
  ASSERT_NO_FATAL_FAILURE(loadPage());
  ASSERT_TRUE(pointAt(150, 180, ""));
  EXPECT_TRUE(m_engine->isInputFree());

  ASSERT_TRUE(pointAt(250, 90, "DesktopScreenRect")) << "last hit: " << hitEvent();
  EXPECT_EQ(std::string(m_engine->getHitTestEvent()->getElement()->getName().getData()), "DesktopScreenRect1");
  EXPECT_TRUE(m_engine->isInputFree());

  auto* form = new zor_gui_test::FormWindowFake("Blocking");
  ASSERT_TRUE(m_page->getMutableRoot(FALSE)->pushBack(form));
  form->release();
  turn();
  EXPECT_FALSE(m_engine->isInputFree());
  EXPECT_EQ(hitEvent(), "DesktopScreenRect");
  form->m_block = FALSE;
  turn();
  EXPECT_TRUE(m_engine->isInputFree());
}

}  // namespace zor_gui_page_window_test
