// A viewer whose main loop turns as it does in the program: the Cairo device drawing into a window
// on an X server of the test's own, the screen GUI engine showing a running page that holds one
// rectangle over the composition image's material, and a recording connection that keeps what the
// loop sends. The window the loop asks about (size, minimized, running, caption, pointer motion)
// and the display it asks for keys are scripted, so a case sets them; the clock is the test's
// own. Frames are the picture module's unpacked frames, with or without a difference map.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/graphics/viewer_graphics.h"
#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/atomic.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_core/recording_fakes.h"
#include "zor_graphics/materials/image_material.h"
#include "zor_gui/support/screen_page_test.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/remote_module.h"

namespace vyx_test {

using zor_graphics_test::Picture;

// The window as the main loop sees it.
class ScriptedWindow : public zor_core_test::RecordingFake<zor::IWindow> {
 public:
  const zor::Rect<double>& getSurfaceRect() const override { return m_surface; }
  const zor::Rect<double>& getClientRect() const override { return m_client; }
  double getLogicalToPixelScaling() const override { return 1.0; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  zor::bool_t isMinimized() const override { return m_minimized; }
  zor::bool_t isRunning() const override { return m_running; }
  zor::bool_t isOutOfFocus() const override { return FALSE; }
  zor::bool_t consumePointerDelta(zor::Vector2<int>& p_delta) override {
    p_delta = m_pointerDelta;
    m_pointerDelta = zor::Vector2<int>(0, 0);
    return TRUE;
  }
  void showPointerCursor(zor::bool_t p_show) override { m_pointerShown = p_show; }
  void setCaption(const zor::String& p_caption) override { m_caption = p_caption; }
  const zor::String& getCaption() const override { return m_caption; }
  void updateCaption() override { ++m_captionUpdates; }

  zor::Rect<double> m_surface;
  zor::Rect<double> m_client;
  zor::bool_t m_minimized = FALSE;
  zor::bool_t m_running = TRUE;
  zor::Vector2<int> m_pointerDelta = zor::Vector2<int>(0, 0);
  zor::bool_t m_pointerShown = TRUE;
  zor::String m_caption;
  int m_captionUpdates = 0;
};

// The display as the main loop asks it for keys and moves the pointer.
class ScriptedDisplay : public zor_core_test::RecordingFake<zor::ISystemDisplay> {
 public:
  zor::bool_t isKeyDown(zor::SystemKeyEnum p_key) override {
    for (zor::SystemKeyEnum key : m_keysDown) {
      if (key == p_key) {
        return TRUE;
      }
    }
    return FALSE;
  }
  zor::bool_t setPointerPosition(const zor::Vector2<double>& p_position) override {
    m_pointerPositions.push_back(p_position);
    return TRUE;
  }

  std::vector<zor::SystemKeyEnum> m_keysDown;
  std::vector<zor::Vector2<double>> m_pointerPositions;
};

// The test's clock, in nanoseconds; it moves only when a case moves it.
inline zor::Atomic<int64_t>& testClock() {
  static zor::Atomic<int64_t> s_now(1000000000000LL);
  return s_now;
}
inline int64_t readTestClock() { return testClock().get(); }

class ViewerScreenTest : public zor_gui_test::ScreenPageTest {
 protected:
  static constexpr int kWindowWidth = 96;
  static constexpr int kWindowHeight = 72;
  // The rectangle showing the composition, the size of the composition the viewer starts with.
  static constexpr int kScreenX = 16;
  static constexpr int kScreenY = 12;
  static constexpr uint32_t kScreenWidth = 64;
  static constexpr uint32_t kScreenHeight = 48;

  void SetUp() override {
    ScreenPageTest::SetUp();
    ASSERT_TRUE(zor::remoteInitialize(m_appData));
    testClock().exchange(1000000000000LL);
    zor_setCurrentTimeSource(&readTestClock);
    buildResources();
    ASSERT_NO_FATAL_FAILURE(startScreenPage(kWindowWidth, kWindowHeight, m_resources, m_page));
    m_viewer = std::make_unique<vyx::Viewer>();
    vyx::Viewer::setCurrent(m_viewer.get());
    m_scriptedWindow = new ScriptedWindow();
    m_scriptedWindow->m_surface = zor::Rect<double>(0, 0, kWindowWidth, kWindowHeight);
    m_scriptedWindow->m_client = zor::Rect<double>(0, 0, kWindowWidth, kWindowHeight);
    m_scriptedDisplay = new ScriptedDisplay();
    m_connection = new zor_remote_test::FakeClientConnection();
    lendToViewer();
    vyx::startMainLoopTiming(*m_viewer);
  }
  void TearDown() override {
    if (m_viewer != nullptr) {
      takeBackFromViewer();
      m_viewer.reset();
    }
    vyx::Viewer::setCurrent(nullptr);
    zor_setCurrentTimeSource(nullptr);
    for (zor::IObject* object : std::vector<zor::IObject*>{m_scriptedWindow, m_scriptedDisplay, m_connection}) {
      if (object != nullptr) {
        object->release();
      }
    }
    stopScreenPage();
    if (m_page != nullptr) {
      m_page->release();
    }
    if (m_texture != nullptr) {
      m_texture->release();
    }
    if (m_resources != nullptr) {
      m_resources->release();
    }
    GuiEngineTest::TearDown();
  }

  // Settles the page: its templates bound and its first drawing made, which gives the
  // composition image its device texture.
  void settle() {
    for (int i = 0; i < 3; ++i) {
      m_viewer->m_redrawFlag.exchange(1);
      ASSERT_TRUE(vyx::iterateMainLoop(*m_viewer));
    }
    m_connection->clearSent();
  }

  // One turn; the window read back when p_read.
  zor::bool_t turn() { return vyx::iterateMainLoop(*m_viewer); }
  Picture drawn() {
    syncWindow();
    return readWindow();
  }
  // The pixel at (p_x, p_y) of the composition rectangle as "r,g,b".
  std::string screenAt(const Picture& p_picture, int p_x, int p_y) const {
    return rgbAt(p_picture, float(kScreenX + p_x), float(kScreenY + p_y));
  }

  // A p_width x p_height frame of colour p_color in system memory; with p_changedBlocks, a
  // difference map of p_block pixel blocks over p_mapWidth x p_mapHeight (the frame's size when
  // 0) marking those blocks. The caller holds the one reference.
  static zor::IUnpackedFrameData* makeFrame(uint32_t p_width, uint32_t p_height, const zor::ColorRGBA<float>& p_color,
                                           const std::vector<zor::Rect<int>>* p_changedBlocks = nullptr,
                                           uint32_t p_block = 32, uint32_t p_mapWidth = 0, uint32_t p_mapHeight = 0) {
    using namespace zor;
    IUnpackedFrameData* frame = zor_createObjectAs<IUnpackedFrameData>(ZOR_UNPACKED_FRAME_DATA_CLASS_GUID);
    EXPECT_NE(frame, nullptr);
    IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
    image->init(p_width, p_height, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    image->clearColor(p_color);
    UnpackedFrameDataReserved* reserved = frame->getUnpackedFrameDataReserved();
    reserved->setWidth(p_width);
    reserved->setHeight(p_height);
    reserved->setSystemMemory(image);
    image->release();
    if (p_changedBlocks != nullptr) {
      IDiffmap* diffmap = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
      EXPECT_TRUE(diffmap->init(p_mapWidth != 0 ? p_mapWidth : p_width, p_mapHeight != 0 ? p_mapHeight : p_height,
                                p_block, p_block, 0));
      for (const Rect<int>& block : *p_changedBlocks) {
        diffmap->drawSingleRect(block, 1);
      }
      reserved->setDiffmap(diffmap);
      diffmap->release();
    }
    return frame;
  }
  // Hands p_frame to the viewer as the connection does; the caller keeps its reference.
  void receive(zor::IUnpackedFrameData* p_frame, uint64_t p_frameID, zor::bool_t p_lastSlice = TRUE,
               zor::FrameLayerTypeEnum p_layer = zor::FrameLayerTypeEnum::SMALL_DYNAMIC, uint8_t p_slice = 0,
               int64_t p_decodeTime = 0, uint32_t p_streamID = 1) {
    EXPECT_TRUE(vyx::connectionEventReceiveFrame(m_connection, 0, p_layer, p_streamID, p_frameID, p_slice, p_lastSlice,
                                                 p_decodeTime, p_frame));
  }
  // A new frame handed over and let go.
  void receiveNew(uint32_t p_width, uint32_t p_height, const zor::ColorRGBA<float>& p_color, uint64_t p_frameID,
                  zor::bool_t p_lastSlice = TRUE,
                  zor::FrameLayerTypeEnum p_layer = zor::FrameLayerTypeEnum::SMALL_DYNAMIC) {
    zor::IUnpackedFrameData* frame = makeFrame(p_width, p_height, p_color);
    receive(frame, p_frameID, p_lastSlice, p_layer);
    frame->release();
  }

  // The acknowledgements sent so far as "stream/frame/rate", in order.
  std::vector<std::string> acks() {
    std::vector<std::string> out;
    for (zor::IFrameAckDisplayRemoteMessage* ack : m_connection->sentOf<zor::IFrameAckDisplayRemoteMessage>()) {
      out.push_back(std::to_string(ack->getFrameStreamID()) + "/" + std::to_string(ack->getFrameID()) + "/" +
                    std::to_string(ack->getViewerFramerate()));
    }
    return out;
  }
  uint64_t queued() {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_receivedFramesMutex);
    return m_viewer->m_receivedFrames.getSize();
  }
  zor::IDeviceImageTexture2D* deviceTexture() {
    zor::IHashMapOfObjects<zor::IObject*>* map = m_resources->getDeviceTextures();
    zor::IObject* key = m_texture;
    auto found = map->find(key);
    return found == map->end() ? nullptr : dynamic_cast<zor::IDeviceImageTexture2D*>(found->m_second);
  }

  std::unique_ptr<vyx::Viewer> m_viewer;
  ScriptedWindow* m_scriptedWindow = nullptr;
  ScriptedDisplay* m_scriptedDisplay = nullptr;
  zor_remote_test::FakeClientConnection* m_connection = nullptr;
  zor::IResourcesHandler* m_resources = nullptr;
  zor::IImageTexture2D* m_texture = nullptr;
  zor::IGuiPage<float>* m_page = nullptr;

 private:
  // The resources the viewer starts with: a black composition image and its material, and the
  // running page showing it in one rectangle.
  void buildResources() {
    using namespace zor;
    m_resources = zor_createObject<IResourcesHandler>();
    IResourcesPack* pack = zor_createObject<IResourcesPack>();
    ASSERT_TRUE(m_resources->getMutableResourcesPacks(FALSE)->pushBack(pack));
    pack->release();
    IResourcesCategory* textures = category(pack, "Textures");
    IResourcesCategory* materials = category(pack, "Materials");
    m_texture = vyx::createEmptyImageTexture2D(String("CompositionImageTexture"), kScreenWidth, kScreenHeight,
                                               ColorRGBA<float>(0, 0, 0, 1));
    ASSERT_TRUE(textures->pushBackResource(m_texture));
    IMaterial* material = zor_createImageMaterial(String("CompositionImageMaterial"), m_texture);
    ASSERT_NE(material, nullptr);
    IImageTexture2DMaterialNode* node =
        dynamic_cast<IImageTexture2DMaterialNode*>(material->getNodes()->beginConst()->m_second);
    ASSERT_NE(node, nullptr);
    node->getMutableTexture().staticValue.refObject(m_texture, m_texture->getGUID());
    ASSERT_TRUE(materials->pushBackResource(material));

    m_page = zor_createObject<IGuiPage<float>>();
    IRectElement2D<float>* screen = zor_createObject<IRectElement2D<float>>();
    screen->setName(String("DesktopScreenRect1"));
    ExtRect<float>& boundary = screen->getMutableBoundary();
    boundary.x = kScreenX;
    boundary.y = kScreenY;
    boundary.width = kScreenWidth;
    boundary.height = kScreenHeight;
    IDrawingAttribute* attribute = zor_createObject<IDrawingAttribute>();
    attribute->setEnabled(TRUE);
    attribute->getMutableMaterial().setGUID(material->getGUID());
    screen->setGraphicsAttribute(0, attribute);
    attribute->release();
    material->release();
    ASSERT_TRUE(m_page->getMutableRoot(FALSE)->pushBack(screen));
    screen->release();
  }
  static zor::IResourcesCategory* category(zor::IResourcesPack* p_pack, const char* p_name) {
    zor::IResourcesCategory* created = zor_createObject<zor::IResourcesCategory>();
    created->setName(zor::String(p_name));
    EXPECT_TRUE(p_pack->insertCategory(created));
    created->release();
    return created;
  }
  // The viewer's members point at the fixture's objects, each with a reference of its own where
  // the viewer releases it.
  void lendToViewer() {
    vyx::Viewer& viewer = *m_viewer;
    viewer.m_window = m_scriptedWindow;
    viewer.m_systemDisplay = m_scriptedDisplay;
    viewer.m_graphicsContext = m_cairoContext;
    viewer.m_windowDrawable = m_drawable;
    viewer.m_guiEngine2D = m_engine;
    viewer.m_compositorEngine = m_compositor;
    viewer.m_resourcesHandler = m_resources;
    viewer.m_compositionImageTexture = m_texture;
    viewer.m_guiPages[3] = m_page;
    viewer.m_currentGuiPage = m_page;
    viewer.m_backgroundColor = zor::ColorRGBA<float>(1, 1, 1, 1);
    m_connection->addRef();
    viewer.setConnection(m_connection);
  }
  void takeBackFromViewer() {
    vyx::Viewer& viewer = *m_viewer;
    viewer.m_window = nullptr;
    viewer.m_systemDisplay = nullptr;
    viewer.m_graphicsContext = nullptr;
    viewer.m_windowDrawable = nullptr;
    viewer.m_guiEngine2D = nullptr;
    viewer.m_compositorEngine = nullptr;
    viewer.m_resourcesHandler = nullptr;
    viewer.m_compositionImageTexture = nullptr;
    for (zor::IGuiPage<float>*& page : viewer.m_guiPages) {
      page = nullptr;
    }
    viewer.m_currentGuiPage = nullptr;
    viewer.setConnection(nullptr);
  }
};

}  // namespace vyx_test
