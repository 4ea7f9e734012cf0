// Any bytes read as the display layout a server reports (a zbf document, as the display channel's
// payload carries it; the input's first byte says whether the first display is the one shown),
// given to the viewer, which rebuilds its "Display" menu from it; then every item of that menu is
// chosen in turn, as the GUI engine hands a choice over, each on the layout as read. The menu
// names each display once, in layout order; every item's key is an action of the table or one of
// the entries that only open a submenu or carry no action; every argument names a mode, a rate
// (never one with denominator 0), a device or an adapter of the layout; and whatever a choice made
// of the layout writes to a document that reads back and writes the same bytes, which is also what
// the change request it sent carries. A device ticked under a display shows no other display.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "apps/vyxviewer/menus/display_menu.h"
#include "apps/vyxviewer/menus/menu_actions.h"
#include "apps/vyxviewer/menus/menu_bar.h"
#include "apps/vyxviewer/process/viewer.h"
#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_structure_record.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/text/string.h"
#include "zor_engine/engine_module.h"
#include "zor_gui/gui_module.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/remote_module.h"

namespace zor_viewer_display_menu_fuzzer {

using namespace zor;

// The entries that open a submenu, separate groups or carry no action.
const std::set<std::string> kInertKeys = {
    "Monitor",          "MonitorDevicesActivated", "MenuSeparator",          "DisplayConnectedNewWindow",
    "DisplayWindowSize", "DisplayServerResolution", "DisplayResolution",      "DisplayRefreshRate",
    "DisplayChangePosition", "DisplayFullScreen",  "Adapters",               "Adapter",
    "RemoveVirtualMonitorMenu", "DisplayAutomaticMode", "DisplayPhysicalMode", "DisplayHeadlessMode",
    "DisplayHybridMode", "SetSingleMonitor",       "MatchClientLayout",
};

bool readNumber(const std::string& p_text, uint64_t p_max, uint64_t& p_value) {
  if (p_text.empty() || p_text.size() > 20) {
    return false;
  }
  uint64_t value = 0;
  for (char c : p_text) {
    if (c < '0' || c > '9') {
      return false;
    }
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    if (value > (p_max - digit) / 10) {
      return false;
    }
    value = value * 10 + digit;
  }
  p_value = value;
  return true;
}

const MonitorDisplay* displayOf(const vyx::Viewer& p_viewer, const DisplayLayout& p_layout, uint32_t p_index) {
  auto named = p_viewer.m_monitorMenuNames.findConst(p_index);
  ZOR_FUZZ_CHECK(named != p_viewer.m_monitorMenuNames.endConst());
  auto found = p_layout.m_monitorDisplays.findConst(named->m_second);
  ZOR_FUZZ_CHECK(found != p_layout.m_monitorDisplays.endConst());
  return &found->m_second;
}

// The item's key is known and its argument names a part of p_layout.
void checkItem(const vyx::Viewer& p_viewer, const DisplayLayout& p_layout, IMenuItem<float>* p_item) {
  String keyText;
  String argumentText;
  vyx::splitMenuItemName(p_item->getName(), keyText, argumentText);
  const std::string key(keyText.getData(), keyText.getLength());
  const std::string argument(argumentText.getData(), argumentText.getLength());
  const uint32_t action = vyx::findMenuAction(keyText);
  if (action == vyx::kNoMenuAction) {
    ZOR_FUZZ_CHECK(kInertKeys.count(key) == 1);
    if (key == "Adapter") {
      uint64_t id = 0;
      ZOR_FUZZ_CHECK(readNumber(argument, UINT64_MAX, id) && p_layout.m_monitorAdapters.count(id) == 1);
    } else {
      ZOR_FUZZ_CHECK(argument.empty());
    }
    return;
  }
  uint64_t number = 0;
  if (key == "ActivatedMonitorDevice") {
    ZOR_FUZZ_CHECK(p_layout.m_monitorDevices.count(argumentText) == 1);
    (void)displayOf(p_viewer, p_layout, p_item->getIndex());
  } else if (key == "RemoveVirtualMonitor") {
    auto device = p_layout.m_monitorDevices.findConst(argumentText);
    ZOR_FUZZ_CHECK(device != p_layout.m_monitorDevices.endConst() && device->m_second.m_virtual);
  } else if (key == "AddVirtualMonitor") {
    ZOR_FUZZ_CHECK(readNumber(argument, UINT64_MAX, number) && p_layout.m_monitorAdapters.count(number) == 1);
  } else if (key == "DisplayResolutionItem") {
    ZOR_FUZZ_CHECK(readNumber(argument, UINT32_MAX, number));
    ZOR_FUZZ_CHECK(number < displayOf(p_viewer, p_layout, p_item->getIndex())->m_modes.getSize());
  } else if (key == "DisplayRefreshRateItem") {
    const size_t slash = argument.find('/');
    uint64_t numerator = 0;
    uint64_t denominator = 0;
    ZOR_FUZZ_CHECK(slash != std::string::npos && readNumber(argument.substr(0, slash), UINT32_MAX, numerator) &&
                   readNumber(argument.substr(slash + 1), UINT32_MAX, denominator));
    ZOR_FUZZ_CHECK(denominator != 0);
    const Rational<int32_t> rate(static_cast<int32_t>(static_cast<uint32_t>(numerator)),
                                 static_cast<int32_t>(static_cast<uint32_t>(denominator)));
    const MonitorDisplay* display = displayOf(p_viewer, p_layout, p_item->getIndex());
    bool offered = false;
    for (size_t i = 0; i < display->m_modes.getSize() && !offered; ++i) {
      for (size_t j = 0; j < display->m_modes[i].m_refreshRates.getSize(); ++j) {
        offered = offered || display->m_modes[i].m_refreshRates[j] == rate;
      }
    }
    ZOR_FUZZ_CHECK(offered);
  } else {
    ZOR_FUZZ_CHECK(argument.empty());
    (void)displayOf(p_viewer, p_layout, p_item->getIndex());
  }
}

void collect(IMenuItem<float>* p_parent, std::vector<IMenuItem<float>*>& p_items) {
  IListOfObjects* children = p_parent->getNodes();
  if (children == nullptr) {
    return;
  }
  for (auto it = children->beginConst(); it != children->endConst(); ++it) {
    IMenuItem<float>* item = dynamic_cast<IMenuItem<float>*>(*it);
    ZOR_FUZZ_CHECK(item != nullptr);
    item->addRef();
    p_items.push_back(item);
    collect(item, p_items);
  }
}

// What the viewer needs of the running page and the resources: a menu bar with its "Display"
// entry, and the icon textures and looks the items are dressed with. Made once.
struct RunningPage {
  IGuiPage<float>* m_page = nullptr;
  IResourcesHandler* m_resources = nullptr;
  IMenuBoxWidget<float>* m_bar = nullptr;
};

void addResource(IResourcesPack* p_pack, const char* p_category, IResource* p_resource, const char* p_name) {
  IResourcesCategory* category = p_pack->getCategory(FALSE, String(p_category));
  if (category == nullptr) {
    category = zor_createObject<IResourcesCategory>();
    category->setName(String(p_category));
    ZOR_FUZZ_CHECK(p_pack->insertCategory(category));
    category->release();
  }
  p_resource->setName(String(p_name));
  ZOR_FUZZ_CHECK(category->pushBackResource(p_resource));
  p_resource->release();
}

const RunningPage& runningPage() {
  static const RunningPage s_page = [] {
    RunningPage made;
    made.m_resources = zor_createObject<IResourcesHandler>();
    IResourcesPack* pack = zor_createObject<IResourcesPack>();
    ZOR_FUZZ_CHECK(made.m_resources->getMutableResourcesPacks(FALSE)->pushBack(pack));
    pack->release();
    addResource(pack, "Textures", zor_createObject<IImageTexture2D>(), "GenericIcons16x16Texture");
    addResource(pack, "Textures", zor_createObject<IImageTexture2D>(), "GenericIcons16x16GrayTexture");
    addResource(pack, "Templates", zor_createObject<ITemplate2D<float>>(), "MenuItemAspectTemplate");
    addResource(pack, "Templates", zor_createObject<ITemplate2D<float>>(), "HSeparatorAspectTemplate");
    made.m_page = zor_createObject<IGuiPage<float>>();
    made.m_bar = zor_createObject<IMenuBoxWidget<float>>();
    made.m_bar->setName(String("MenuBar"));
    IMenuItem<float>* display = vyx::createMenuItem();
    display->setName(String("Display"));
    ZOR_FUZZ_CHECK(made.m_bar->getMutableListItems(FALSE)->pushBack(display));
    display->release();
    ZOR_FUZZ_CHECK(made.m_page->getMutableRoot(FALSE)->pushBack(made.m_bar));
    made.m_bar->release();
    return made;
  }();
  return s_page;
}

void choose(vyx::Viewer& p_viewer, const RunningPage& p_page, IMenuItem<float>* p_item) {
  // The GUI has turned the tick before the handler runs.
  if (p_item->getBehavior() == ListItemBehaviorEnum::CHECK) {
    p_item->setStatus(p_item->getStatus() == ListItemStatusEnum::CHECK ? ListItemStatusEnum::NORMAL
                                                                       : ListItemStatusEnum::CHECK);
  } else if (p_item->getBehavior() == ListItemBehaviorEnum::OPTION) {
    p_item->setStatus(ListItemStatusEnum::CHECK);
  }
  IListOfObjects* chosen = zor_createObject<IListOfObjects>();
  ZOR_FUZZ_CHECK(chosen->pushBack(p_item));
  vyx::widgetEventSelectedItems(p_page.m_bar, chosen);
  chosen->release();
  for (int i = 0; i < 3; ++i) {
    ZOR_FUZZ_CHECK(p_viewer.m_taskQueue.flushAll(0));
  }
}

void run(const uint8_t* p_data, size_t p_size) {
  DisplayLayout layout;
  if (p_size == 0 || !zor_fuzzReadRecord(p_data + 1, p_size - 1, layout)) {
    return;
  }
  const RunningPage& page = runningPage();
  vyx::Viewer viewer;
  vyx::Viewer::setCurrent(&viewer);
  page.m_page->addRef();
  viewer.m_guiPages[3] = page.m_page;
  page.m_resources->addRef();
  viewer.m_resourcesHandler = page.m_resources;
  auto* connection = new zor_remote_test::FakeClientConnection();
  connection->addRef();
  viewer.setConnection(connection);
  MonitorDisplay shown;
  if ((p_data[0] & 1) != 0 && !layout.m_monitorDisplays.isEmpty()) {
    shown = layout.m_monitorDisplays.beginConst()->m_second;
    viewer.m_connectedMonitor = &shown;
  }
  viewer.m_displayLayout = layout;
  vyx::rebuildDisplayMenu(viewer);

  // Each display once, in the layout's order.
  ZOR_FUZZ_CHECK(viewer.m_monitorMenuNames.getSize() == layout.m_monitorDisplays.getSize());
  uint32_t index = 0;
  for (auto it = layout.m_monitorDisplays.beginConst(); it != layout.m_monitorDisplays.endConst(); ++it, ++index) {
    auto named = viewer.m_monitorMenuNames.findConst(index);
    ZOR_FUZZ_CHECK(named != viewer.m_monitorMenuNames.endConst() && named->m_second == it->m_second.m_name);
  }
  std::vector<IMenuItem<float>*> items;
  collect(vyx::findMenuBarItem(page.m_bar, "Display", 0), items);
  for (IMenuItem<float>* item : items) {
    checkItem(viewer, layout, item);
  }

  for (IMenuItem<float>* item : items) {
    String key;
    String argument;
    vyx::splitMenuItemName(item->getName(), key, argument);
    if (vyx::findMenuAction(key) == vyx::kNoMenuAction) {
      continue;
    }
    viewer.m_displayLayout = layout;
    connection->clearSent();
    choose(viewer, page, item);
    const FuzzBytes edited = zor_fuzzCheckRecordRoundTrip(viewer.m_displayLayout);
    for (IChangeLayoutDisplayRequestRemoteMessage* request :
         connection->sentOf<IChangeLayoutDisplayRequestRemoteMessage>()) {
      ZOR_FUZZ_CHECK(zor_fuzzWriteRecord(request->getDisplayLayout()) == edited);
    }
    if (key == "ActivatedMonitorDevice" && item->getStatus() == ListItemStatusEnum::CHECK &&
        layout.m_monitorDevices.count(argument) == 1) {
      uint32_t showing = 0;
      const DisplayLayout& now = viewer.m_displayLayout;
      for (auto it = now.m_monitorDisplays.beginConst(); it != now.m_monitorDisplays.endConst(); ++it) {
        showing += it->m_second.m_monitorDevices.count(argument) != 0 ? 1 : 0;
      }
      ZOR_FUZZ_CHECK(showing == 1);
    }
  }
  for (IMenuItem<float>* item : items) {
    item->release();
  }
  // The menu is left empty for the next input.
  vyx::findMenuBarItem(page.m_bar, "Display", 0)->clearNodes();
  viewer.m_connectedMonitor = nullptr;
  viewer.m_taskQueue.clear();
  viewer.releaseAll();
  vyx::Viewer::setCurrent(nullptr);
  connection->release();
}

}  // namespace zor_viewer_display_menu_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::remoteInitialize(zor_getApplicationData()));
    ZOR_FUZZ_CHECK(zor::guiInitialize(zor_getApplicationData()));
    ZOR_FUZZ_CHECK(zor::engineInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_viewer_display_menu_fuzzer::run(p_data, p_size);
  return 0;
}
