// A viewer holding the generated running page (its menu bar as the build writes it, its resources
// merged into the viewer's pack), a compositor over that pack, the saved state, and a recording
// connection that keeps what is sent, counts its disconnects and has a display channel that
// counts the codec requests sent again. The layout of the cases: two displays, three devices (the
// first physical, the third virtual, both unnamed) and two adapters.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/vyxviewer/menus/display_menu.h"
#include "apps/vyxviewer/menus/menu_bar.h"
#include "apps/vyxviewer/pages/gui_files.h"
#include "apps/vyxviewer/process/viewer.h"
#include "apps/vyxviewer/state/viewer_state.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/recording_fakes.h"
#include "zor_engine/engine_module.h"
#include "zor_gui/gui_module.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/remote_module.h"

namespace vyx_menus_test {

class CountingDisplayChannel : public zor_core_test::RecordingFake<zor::IClientDisplayRemoteChannel> {
 public:
  zor::bool_t updateFrameCodecs(zor::IFrameCodecsDisplayRequestRemoteMessage*) override {
    ++m_codecUpdates;
    return TRUE;
  }
  int m_codecUpdates = 0;
};

class MenuConnection : public zor_remote_test::FakeClientConnection {
 public:
  ~MenuConnection() override {
    if (m_channel != nullptr) {
      m_channel->release();
    }
  }
  zor::bool_t disconnect() override {
    ++m_disconnects;
    return TRUE;
  }
  zor::IClientDisplayRemoteChannel* getDisplayChannel() const override { return m_channel; }

  CountingDisplayChannel* m_channel = new CountingDisplayChannel();
  int m_disconnects = 0;
};

inline zor::MonitorDevice device(const char* p_id, const char* p_name, zor::bool_t p_virtual, uint64_t p_adapter) {
  zor::MonitorDevice made;
  made.m_id = zor::String(p_id);
  made.m_name = zor::String(p_name);
  made.m_virtual = p_virtual;
  made.m_adapterID = p_adapter;
  made.m_refreshRate = zor::Rational<int32_t>(60, 1);
  return made;
}

inline zor::MonitorMode mode(uint32_t p_width, uint32_t p_height, std::vector<zor::Rational<int32_t>> p_rates) {
  zor::MonitorMode made;
  made.m_width = p_width;
  made.m_height = p_height;
  for (const zor::Rational<int32_t>& rate : p_rates) {
    made.m_refreshRates.pushBack(rate);
  }
  return made;
}

constexpr uint64_t kFirstAdapter = 0x1a2b;
// Above 32 bits, so that an adapter ID cut to 32 bits shows.
constexpr uint64_t kSecondAdapter = 0x500000007ull;

// "DISPLAY1", primary, active, 1920 x 1080 at 60/1, shown by "dev0"; "DISPLAY2" at its right,
// 1280 x 720, shown by "dev1" and active when p_secondActive, else inactive without a device;
// devices "dev0" (physical, unnamed), "dev1" ("Side Panel", physical) and "dev2" (virtual,
// unnamed, on the second adapter); adapters "GPU A" and "GPU B".
inline zor::DisplayLayout twoDisplays(bool p_secondActive) {
  using zor::Rational;
  zor::DisplayLayout layout;
  const zor::MonitorDevice devices[3] = {device("dev0", "", FALSE, kFirstAdapter),
                                         device("dev1", "Side Panel", FALSE, kFirstAdapter),
                                         device("dev2", "", TRUE, kSecondAdapter)};
  for (const zor::MonitorDevice& one : devices) {
    EXPECT_TRUE(layout.m_monitorDevices.pushBack(one.m_id, one, nullptr));
  }
  zor::MonitorDisplay first;
  first.m_name = zor::String("DISPLAY1");
  first.m_rect = zor::Rect<int32_t>(0, 0, 1920, 1080);
  first.m_refreshRate = Rational<int32_t>(60, 1);
  first.m_active = TRUE;
  EXPECT_TRUE(first.m_monitorDevices.pushBack(devices[0].m_id, devices[0], nullptr));
  first.m_modes.pushBack(mode(1280, 720, {Rational<int32_t>(50, 1)}));
  first.m_modes.pushBack(mode(1920, 1080, {Rational<int32_t>(60, 1), Rational<int32_t>(120, 2), Rational<int32_t>(144, 1)}));
  zor::MonitorDisplay second;
  second.m_name = zor::String("DISPLAY2");
  second.m_rect = zor::Rect<int32_t>(1920, 0, 1280, 720);
  second.m_refreshRate = Rational<int32_t>(60, 1);
  second.m_active = p_secondActive ? TRUE : FALSE;
  if (p_secondActive) {
    EXPECT_TRUE(second.m_monitorDevices.pushBack(devices[1].m_id, devices[1], nullptr));
  }
  second.m_modes.pushBack(mode(1280, 720, {Rational<int32_t>(60, 1)}));
  EXPECT_TRUE(layout.m_monitorDisplays.pushBack(first.m_name, first, nullptr));
  EXPECT_TRUE(layout.m_monitorDisplays.pushBack(second.m_name, second, nullptr));
  zor::MonitorAdapter adapters[2];
  adapters[0].m_id = kFirstAdapter;
  adapters[0].m_name = zor::String("GPU A");
  adapters[1].m_id = kSecondAdapter;
  adapters[1].m_name = zor::String("GPU B");
  for (const zor::MonitorAdapter& adapter : adapters) {
    EXPECT_TRUE(layout.m_monitorAdapters.pushBack(adapter.m_id, adapter, nullptr));
  }
  layout.m_primaryDisplay = zor::String("DISPLAY1");
  return layout;
}

class MenuTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    using namespace zor;
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(guiInitialize(m_appData));
    ASSERT_TRUE(engineInitialize(m_appData));
    ASSERT_TRUE(remoteInitialize(m_appData));
    m_viewer = std::make_unique<vyx::Viewer>();
    vyx::Viewer::setCurrent(m_viewer.get());
    vyx::Viewer& viewer = *m_viewer;
    IResourcesPack* pack = zor_createObject<IResourcesPack>();
    for (const char* name : {"Textures", "Templates", "Materials"}) {
      IResourcesCategory* category = zor_createObject<IResourcesCategory>();
      category->setName(String(name));
      EXPECT_TRUE(pack->insertCategory(category));
      category->release();
    }
    viewer.m_resourcesHandler = zor_createObject<IResourcesHandler>();
    ASSERT_TRUE(viewer.m_resourcesHandler->getMutableResourcesPacks(FALSE)->pushBack(pack));
    m_pack = pack;
    pack->release();
    const std::string data = VYXVIEWER_DATA_DIR;
    IObject* page = vyx::loadViewerGuiFile(String("data\\running_screen.zgp"), vyx::ViewerGuiFileKindEnum::GUI_PAGE,
                                           String((data.substr(0, data.size() - 4)).c_str()));
    ASSERT_NE(page, nullptr);
    vyx::mergeViewerGuiFileResources(page, pack);
    viewer.m_guiPages[3] = dynamic_cast<IGuiPage<float>*>(page);
    ASSERT_NE(viewer.m_guiPages[3], nullptr);
    viewer.m_compositorEngine = zor_createObject<ICompositorEngine>();
    ASSERT_NE(viewer.m_compositorEngine, nullptr);
    viewer.m_compositorEngine->setResourcesHandler(viewer.m_resourcesHandler);
    viewer.m_vyxViewerState = new vyx::VyxViewerState();
    m_connection = new MenuConnection();
    m_connection->addRef();
    viewer.setConnection(m_connection);
    m_bar = vyx::findMenuBar(viewer);
    ASSERT_NE(m_bar, nullptr);
  }
  void TearDown() override {
    if (m_viewer != nullptr) {
      m_viewer->m_taskQueue.clear();
      m_viewer->releaseAll();
      m_viewer.reset();
    }
    vyx::Viewer::setCurrent(nullptr);
    if (m_connection != nullptr) {
      m_connection->release();
    }
    InstalledApplicationData::TearDown();
  }

  void useLayout(const zor::DisplayLayout& p_layout) {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_displayLayoutMutex);
    m_viewer->m_displayLayout = p_layout;
  }
  // Rebuilds the menu as the task does; the log it wrote.
  std::string rebuild() {
    m_appData->m_logLastLine = "";
    m_appData->m_logRepeatCount = 0;
    return zor_core_test::captureStdout([&] { vyx::asyncUpdateDisplayMenu(nullptr, &m_viewer->m_taskQueue); });
  }
  // Runs the tasks queued so far (and those they queue), as the main loop's turns would.
  void runTasks() {
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(m_viewer->m_taskQueue.flushAll(0));
    }
  }
  zor::IMenuItem<float>* displayMenu() { return vyx::findMenuBarItem(m_bar, "Display", 0); }
  zor::GUID_t resourceGUID(const char* p_category, const char* p_name) {
    zor::IResourcesCategory* category = m_pack->getCategory(FALSE, zor::String(p_category));
    zor::IResource* resource = category != nullptr ? category->getResourceByName(FALSE, zor::String(p_name)) : nullptr;
    EXPECT_NE(resource, nullptr) << p_name;
    return resource != nullptr ? resource->getGUID() : zor::GUID_t();
  }

  std::unique_ptr<vyx::Viewer> m_viewer;
  zor::IResourcesPack* m_pack = nullptr;
  MenuConnection* m_connection = nullptr;
  zor::IMenuBoxWidget<float>* m_bar = nullptr;
};

}  // namespace vyx_menus_test
