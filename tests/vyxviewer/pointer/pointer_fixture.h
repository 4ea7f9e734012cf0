// The viewer of the main-loop tests showing the generated running page, with the remote screen's
// and the pointer's rectangles as the pages step adds them (the screen at the server's size, so a
// remote pixel is a window pixel), the pointer image they show, a window that reports where the
// local pointer is and records the pointer shapes it is given, and cursors made as the connection
// decodes them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/vyxviewer/pages/gui_files.h"
#include "apps/vyxviewer/pointer/pointer_cursor.h"
#include "apps/vyxviewer/pointer/pointer_position.h"
#include "vyxviewer/support/viewer_screen_test.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_core/core_test_support.h"

namespace vyx_pointer_test {

// The window as the pointer code asks it where the local pointer is; it keeps each shape given.
class CursorWindow : public vyx_test::ScriptedWindow {
 public:
  struct Shape {
    const zor::IImage* m_color;
    const zor::IImage* m_andMask;
    const zor::IImage* m_xorMask;
    zor::Vector2<int> m_hotSpot;
    zor::PointerCursorTypeEnum m_type;
    double m_scale;
  };
  zor::bool_t isPointerOnClient() const override { return m_onClient; }
  zor::bool_t isPointerOnWindow() const override { return m_onWindow; }
  double getDisplayScaling() const override { return m_displayScaling; }
  double getLogicalToPixelScaling() const override { return m_logicalToPixel; }
  zor::bool_t setPointerCursor(const zor::IImage* p_color, const zor::IImage* p_andMask, const zor::IImage* p_xorMask,
                               const zor::Vector2<int>& p_hotSpot, zor::PointerCursorTypeEnum p_type, double p_scale,
                               zor::bool_t) override {
    m_shapes.push_back({p_color, p_andMask, p_xorMask, p_hotSpot, p_type, p_scale});
    return TRUE;
  }

  zor::bool_t m_onClient = TRUE;
  zor::bool_t m_onWindow = TRUE;
  double m_displayScaling = 1.0;
  double m_logicalToPixel = 1.0;
  std::vector<Shape> m_shapes;
};

// The scale the display part would measure; a case sets it.
inline zor::Vector2<double>& measuredScale() {
  static zor::Vector2<double> s_scale(1.0, 1.0);
  return s_scale;
}
inline zor::Vector2<double> readMeasuredScale() { return measuredScale(); }

class PointerTest : public vyx_test::ViewerScreenTest {
 protected:
  void SetUp() override {
    ViewerScreenTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    ASSERT_NO_FATAL_FAILURE(showRunningPage());
    m_cursorWindow = new CursorWindow();
    m_cursorWindow->m_surface = m_scriptedWindow->m_surface;
    m_cursorWindow->m_client = m_scriptedWindow->m_client;
    m_scriptedWindow->release();
    m_scriptedWindow = m_cursorWindow;
    m_viewer->m_window = m_cursorWindow;
    measuredScale() = zor::Vector2<double>(1.0, 1.0);
    m_viewer->m_desktopScreenScaleSource = &readMeasuredScale;
    ASSERT_NO_FATAL_FAILURE(settle());
  }
  void TearDown() override {
    if (m_viewer != nullptr) {
      m_viewer->m_pointerImageTexture = nullptr;
    }
    ViewerScreenTest::TearDown();
    if (m_pointerTexture != nullptr) {
      m_pointerTexture->release();
    }
  }

  // The running page's element p_name.
  zor::IRectElement2D<float>* element(const char* p_name) const {
    return dynamic_cast<zor::IRectElement2D<float>*>(
        m_page->getMutableRoot(FALSE)->findByNameAndIndex(zor::String(p_name), 0, TRUE));
  }
  zor::IRectElement2D<float>* pointerImage() const { return element("PointerCursorRect"); }

  // The GUI engine's pointer at (p_x, p_y) of the window, hit-tested as the main loop does.
  void pointAt(float p_x, float p_y) {
    m_window->getEventMouseMove()(m_window, 0, 0, 0, int32_t(p_x), int32_t(p_y));
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_pointerMutex);
    ASSERT_TRUE(m_engine->solvePhysics(0, 0));
  }
  // Over the middle of the remote screen, or over the menu bar above it.
  void pointAtScreen() {
    const zor::Vector2<float> corner = screenCorner();
    pointAt(corner.x + kScreenWidth / 2.0f, corner.y + kScreenHeight / 2.0f);
  }
  void pointAtMenuBar() { pointAt(4, 4); }
  // The remote screen's top-left corner in the window.
  zor::Vector2<float> screenCorner() const {
    return element("DesktopScreenRect1")->convertLocalToScreen(zor::Vector2<float>(0, 0));
  }

  // Runs the queued tasks as a turn of the main loop does.
  void runTasks() { (void)m_viewer->m_taskQueue.flushAll(0); }

  // The acknowledgements sent so far: cursors as "@304 stream/cursor", positions as "@306".
  std::vector<std::string> pointerAcks() {
    std::vector<std::string> out;
    for (zor::IRemoteMessage* message : m_connection->sentOf<zor::IRemoteMessage>()) {
      if (auto* cursorAck = dynamic_cast<zor::ICursorAckDisplayRemoteMessage*>(message)) {
        out.push_back("@304 " + std::to_string(cursorAck->getScreenIndex()) + "/" +
                      std::to_string(cursorAck->getFrameID()));
      } else if (dynamic_cast<zor::IPointerPositionAckDisplayRemoteMessage*>(message) != nullptr) {
        out.push_back("@306");
      }
    }
    return out;
  }

  // An image of the rows of p_rows in p_format, "#" a set mask pixel (255), anything else 0; a
  // one-bit format is converted from the 8-bit picture as the connection's decoder converts.
  static zor::IImage* maskImage(const std::vector<std::string>& p_rows,
                                zor::PixelFormatEnum p_format = zor::PixelFormatEnum::LUMINANCE_1) {
    using namespace zor;
    const uint32_t width = p_rows.empty() ? 0 : uint32_t(p_rows[0].size());
    const uint32_t height = uint32_t(p_rows.size());
    IImage* bytes = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
    bytes->init(width, height, 0, PixelFormatEnum::LUMINANCE_8, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    for (uint32_t y = 0; y < height; ++y) {
      for (uint32_t x = 0; x < width; ++x) {
        bytes->getData()[y * bytes->getPitch() + x] = p_rows[y][x] == '#' ? 255 : 0;
      }
    }
    if (p_format == PixelFormatEnum::LUMINANCE_8) {
      return bytes;
    }
    IImage* bits = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
    bits->init(width, height, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    EXPECT_TRUE(bytes->convert(0, 0, 0, bits, 0, FALSE));
    bytes->release();
    return bits;
  }
  // A p_width x p_height RGBA_32 image of p_color.
  static zor::IImage* colorImage(uint32_t p_width, uint32_t p_height, const zor::ColorRGBA<float>& p_color) {
    zor::IImage* image = zor_createObjectAs<zor::IImage>(ZOR_IMAGE_CLASS_GUID);
    image->init(p_width, p_height, 0, zor::PixelFormatEnum::RGBA_32, zor::ColorSpaceEnum::RGB,
                zor::PixelFormatEnum::NONE, 0);
    image->clearColor(p_color);
    return image;
  }
  // A cursor of p_type with the images given (each may be null; the cursor takes its own
  // references, the caller's go); the caller holds the one reference.
  static zor::IPointerCursorData* cursor(zor::PointerCursorTypeEnum p_type, zor::IImage* p_color,
                                         zor::IImage* p_andMask, zor::IImage* p_xorMask,
                                         zor::Vector2<int> p_hotSpot = zor::Vector2<int>(0, 0)) {
    zor::IPointerCursorData* created = zor_createObjectAs<zor::IPointerCursorData>(ZOR_POINTER_CURSOR_DATA_CLASS_GUID);
    zor::PointerCursorDataReserved* reserved = created->getPointerCursorDataReserved();
    reserved->setType(p_type);
    reserved->setHotSpot(p_hotSpot);
    reserved->setColorImage(p_color);
    reserved->setANDMaskImage(p_andMask);
    reserved->setXORMaskImage(p_xorMask);
    for (zor::IImage* image : {p_color, p_andMask, p_xorMask}) {
      if (image != nullptr) {
        image->release();
      }
    }
    return created;
  }
  // A monochrome cursor whose masks are p_shape (the XOR mask) and an empty AND mask of its size.
  static zor::IPointerCursorData* monochrome(const std::vector<std::string>& p_shape,
                                             zor::Vector2<int> p_hotSpot = zor::Vector2<int>(0, 0)) {
    std::vector<std::string> empty(p_shape.size(), std::string(p_shape.empty() ? 0 : p_shape[0].size(), '.'));
    return cursor(zor::PointerCursorTypeEnum::MONOCHROME, nullptr, maskImage(empty), maskImage(p_shape), p_hotSpot);
  }
  // Hands p_cursor to the viewer as the connection's cursor thread does; the caller keeps its
  // reference.
  zor::bool_t receiveCursor(zor::IPointerCursorData* p_cursor, uint32_t p_streamID = 1, uint64_t p_cursorID = 1) {
    return vyx::connectionEventReceivePointerCursorData(m_connection, p_streamID, p_cursorID, p_cursor);
  }

  // The pointer texture's pixels, a row a string: "." transparent, "W" opaque white, "B" opaque
  // black, "?" anything else.
  std::vector<std::string> pointerPixels() const {
    const zor::IImage* image = m_pointerTexture->getImage();
    std::vector<std::string> rows;
    EXPECT_EQ(image->getFormat(), zor::PixelFormatEnum::BGRA_32);
    for (uint32_t y = 0; y < image->getHeight(); ++y) {
      std::string row;
      for (uint32_t x = 0; x < image->getWidth(); ++x) {
        const uint8_t* pixel = image->getData() + y * image->getPitch() + x * 4;
        const bool white = pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255 && pixel[3] == 255;
        const bool black = pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0 && pixel[3] == 255;
        row += pixel[3] == 0 ? '.' : white ? 'W' : black ? 'B' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }

  CursorWindow* m_cursorWindow = nullptr;
  zor::IImageTexture2D* m_pointerTexture = nullptr;

 private:
  // The generated running page in place of the fixture's own, its resources merged into the
  // viewer's pack, and the two rectangles added as the pages step adds them, unstretched.
  void showRunningPage() {
    using namespace zor;
    std::string directory = VYXVIEWER_DATA_DIR;
    directory.erase(directory.size() - std::string("data").size());
    IGuiPage<float>* page = nullptr;
    IResourcesPack* pack = dynamic_cast<IResourcesPack*>(*m_resources->getMutableResourcesPacks(FALSE)->begin());
    ASSERT_NE(pack, nullptr);
    // The merge reports each resource it takes; the cases' own output stays readable without it.
    (void)zor_core_test::captureStdout([&] {
      page = dynamic_cast<IGuiPage<float>*>(vyx::loadViewerGuiFile(
          String("data\\running_screen.zgp"), vyx::ViewerGuiFileKindEnum::GUI_PAGE, String(directory.c_str())));
      if (page != nullptr) {
        vyx::mergeViewerGuiFileResources(page, pack);
      }
    });
    ASSERT_NE(page, nullptr);

    m_pointerTexture = vyx::createEmptyImageTexture2D(String("PointerImageTexture"), 32, 32, ColorRGBA<float>(0, 0, 0, 0));
    ASSERT_TRUE(pack->getCategory(FALSE, String("Textures"))->pushBackResource(m_pointerTexture));
    IMaterial* pointerMaterial = zor_createImageMaterial(String("PointerImageMaterial"), m_pointerTexture);
    ASSERT_NE(pointerMaterial, nullptr);
    IImageTexture2DMaterialNode* node =
        dynamic_cast<IImageTexture2DMaterialNode*>(pointerMaterial->getNodes()->beginConst()->m_second);
    ASSERT_NE(node, nullptr);
    node->getMutableTexture().staticValue.refObject(m_pointerTexture, m_pointerTexture->getGUID());
    IResourcesCategory* materials = pack->getCategory(FALSE, String("Materials"));
    ASSERT_TRUE(materials->pushBackResource(pointerMaterial));
    IMaterial* compositionMaterial =
        dynamic_cast<IMaterial*>(materials->getResourceByName(FALSE, String("CompositionImageMaterial")));
    ASSERT_NE(compositionMaterial, nullptr);
    ASSERT_TRUE(vyx::addRunningScreenRects(page, compositionMaterial, pointerMaterial, FALSE));
    pointerMaterial->release();

    m_engine->setCurrentGuiPage(page);
    m_page->release();
    m_page = page;
    m_viewer->m_guiPages[3] = page;
    m_viewer->m_currentGuiPage = page;
    m_viewer->m_pointerImageTexture = m_pointerTexture;
  }
};

}  // namespace vyx_pointer_test
