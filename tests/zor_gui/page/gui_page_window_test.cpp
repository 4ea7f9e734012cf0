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

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/memory/heap.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/system/i_window.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/engine/engine_turn_fixture.h"
#include "zor_gui/support/page_fixture.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_system/system_test_support.h"
#include "zor_system/x11_test_display.h"

namespace zor_gui_page_window_test {

using namespace zor;

constexpr int kWidth = 320;
constexpr int kHeight = 200;

int s_paints = 0;
void onPaint(IWindow*) { ++s_paints; }

// RGB rows from the top.
typedef std::vector<uint8_t> Picture;

// The share of pixels with a channel more than 8 apart.
double differingShare(const Picture& p_a, const Picture& p_b) {
  size_t differing = 0;
  for (size_t i = 0; i + 2 < p_a.size(); i += 3) {
    for (size_t c = 0; c < 3; ++c) {
      if (std::abs(int(p_a[i + c]) - int(p_b[i + c])) > 8) {
        ++differing;
        break;
      }
    }
  }
  return double(differing) / double(kWidth * kHeight);
}

class GuiPageWindowTest : public zor_gui_test::GuiEngineTest, protected zor_system_test::X11TestDisplay {
 protected:
  void SetUp() override {
    GuiEngineTest::SetUp();
    ASSERT_TRUE(libCairoInitialize(m_appData));
    zor_system_test::XvfbServer::Options options;
    options.screen = "640x480x24";
    options.dpi = 96;
    ASSERT_NO_FATAL_FAILURE(startX11(options));
    s_paints = 0;
    m_window = m_display->createWindow();
    ASSERT_NE(m_window, nullptr);
    m_window->setDecoration(FALSE);
    m_window->setRect(Rect<double>(0, 0, kWidth, kHeight), FALSE);
    m_window->setEventPaint(&onPaint);
    ASSERT_TRUE(m_window->start());
    ASSERT_TRUE(pumpUntil([] { return s_paints > 0; }));

    m_cairo = dynamic_cast<IGraphicsDevice*>(zor_createObjectFromName(String("CairoGraphicsDevice")));
    ASSERT_NE(m_cairo, nullptr);
    m_context = zor_createObject<IGraphicsContext>();
    m_context->setDevice(m_cairo);
    GraphicsDeviceSettings settings;
    settings.m_depthBits = 0;
    settings.m_stencilBits = 0;
    settings.m_doubleBuffering = TRUE;
    ASSERT_TRUE(m_context->initialize(m_window, settings));
    m_drawable = m_context->createWindowDrawable(m_window);
    ASSERT_NE(m_drawable, nullptr);
    ASSERT_TRUE(m_context->setDrawableForRendering(m_drawable));
    ASSERT_TRUE(m_context->prepareForRendering());
    m_context->setViewport(Rect<int>(0, 0, kWidth, kHeight));
    m_context->setScissor(Rect<int>(0, 0, kWidth, kHeight));

    m_builder = new zor_gui_test::PageBuilder();
    configure();
    m_compositor->setResourcesHandler(m_builder->m_resources);
    m_compositor->setGraphicsContext(m_context);
    m_compositor->setIllustratorEngine(m_illustrator);
    m_compositor->setSceneRect(Rect<double>(0, 0, kWidth, kHeight));
    m_illustrator->setResourcesHandler(m_builder->m_resources);
    m_illustrator->setGraphicsContext(m_context);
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
    for (IObject* object : std::vector<IObject*>{m_drawable, m_context, m_cairo, m_window}) {
      if (object != nullptr) {
        object->release();
      }
    }
    stopX11();
    cairoDeinitialize();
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
    IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(m_engine->drawPage());
    m_context->endDraw2DRenderingLayer();
    m_engine->endIteration();
    EXPECT_TRUE(m_context->beginFrameRendering(ColorRGBA<float>(1, 1, 1, 1), 1.0f));
    m_context->draw2DRenderingLayer(layer);
    layer->release();
    m_context->endFrameRendering(TRUE);
    // The window's connection only flushed the frame: once the server has taken it in, a read on
    // the other connection comes after it.
    XSync(reinterpret_cast<Display*>(m_display->getOSDisplay()), False);
    EXPECT_TRUE(m_engine->solvePhysics(0, 0));
  }

  // The window's pixels once the drawing reached the server: the background's white at the top
  // left corner says the frame is there.
  Picture readWindow() {
    Picture picture(static_cast<size_t>(kWidth) * kHeight * 3, 0);
    const bool read = readWindowUntil(m_window->getOSWindow(), kWidth, kHeight, [&](XImage* p_drawn) {
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const unsigned long pixel = XGetPixel(p_drawn, x, y);
          uint8_t* out = &picture[(static_cast<size_t>(y) * kWidth + x) * 3];
          out[0] = static_cast<uint8_t>((pixel >> 16) & 0xFF);
          out[1] = static_cast<uint8_t>((pixel >> 8) & 0xFF);
          out[2] = static_cast<uint8_t>(pixel & 0xFF);
        }
      }
      return picture[0] == 255 && picture[1] == 255 && picture[2] == 255;
    });
    EXPECT_TRUE(read) << "the frame did not reach the window";
    return picture;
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

  IWindow* m_window = nullptr;
  IGraphicsDevice* m_cairo = nullptr;
  IGraphicsContext* m_context = nullptr;
  IDeviceDrawable* m_drawable = nullptr;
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
  const char* write = getenv("ZOR_WRITE_REFERENCE_PICTURES");
  if (write != nullptr && std::string(write) == "1") {
    ASSERT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 3, drawn.data(), kWidth * 3), 0);
    GTEST_SKIP() << "reference written to " << path;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr) << path;
  ASSERT_EQ(width, kWidth);
  ASSERT_EQ(height, kHeight);
  const Picture reference(pixels, pixels + static_cast<size_t>(kWidth) * kHeight * 3);
  zor_free(pixels);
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
