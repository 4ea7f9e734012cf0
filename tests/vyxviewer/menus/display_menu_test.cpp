// The "Display" menu of the generated running page, rebuilt from the viewer's layout: the whole
// tree a layout of two displays, three devices and two adapters gives, each item dressed by the
// look of its kind; one map entry per display however often it is rebuilt; the rates that have no
// value left out; and the rebuild's refusals.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu_test_fixture.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx_menus_test {

using namespace zor;

// One line per item, indented by depth: its name, its text, then what a person sees of it.
void dumpItem(IMenuItem<float>* p_item, int p_depth, std::vector<std::string>& p_lines) {
  // Two spaces per level, so an item at depth 2 starts with four. The expected lines below carry
  // the same indent, which is how a flat list of strings still pins down which item is whose
  // child.
  std::string line(static_cast<size_t>(p_depth) * 2, ' ');
  line += p_item->getName().getData();
  // A separator prints its name alone, with no quoted text after it, so the expected trees show a
  // bare "MenuSeparator".
  if (p_item->getBehavior() != ListItemBehaviorEnum::SEPARATOR) {
    line += std::string(" \"") + p_item->getText().getData() + "\"";
  }
  // Only the option and check behaviours get a word. An item of another kind, such as a submenu or
  // a plain command, shows none, so a changed behaviour shows as a changed line.
  if (p_item->getBehavior() == ListItemBehaviorEnum::OPTION) {
    line += " option";
  } else if (p_item->getBehavior() == ListItemBehaviorEnum::CHECK) {
    line += " check";
  }
  // The tick is read from the status, apart from the behaviour: "option ticked" needs both to be
  // right, and a ticked item that lost its option behaviour would print "ticked" alone.
  if (p_item->getStatus() == ListItemStatusEnum::CHECK) {
    line += " ticked";
  }
  if (!p_item->isEnabled()) {
    line += " disabled";
  }
  // Printed when forced focus is off. In the expected tree that is the resolution and refresh rate
  // rows and no others.
  if (!p_item->isForcedFocus()) {
    line += " nofocus";
  }
  // Index 0 is left out, so the items of the first display carry no mark and those of the second
  // end in "#1". The index is what ties an item to its display, through the names map that
  // menuNames prints.
  if (p_item->getIndex() != 0) {
    line += " #" + std::to_string(p_item->getIndex());
  }
  if (p_item->getShortcutText().getLength() != 0) {
    line += std::string(" [") + p_item->getShortcutText().getData() + "]";
  }
  // Two values count as no icon, 0 and SUB_DATA_ID_NONE. An item holding either prints nothing
  // here, even if it names an icon texture.
  if (p_item->getIconImageSubDataID() != 0 && p_item->getIconImageSubDataID() != ResourceID::SUB_DATA_ID_NONE) {
    line += " icon=" + std::to_string(p_item->getIconImageSubDataID());
  }
  p_lines.push_back(line);
  // An item may have no child list at all, which ends the recursion just as an empty list does.
  IListOfObjects* children = p_item->getNodes();
  if (children == nullptr) {
    return;
  }
  // The parent's line is pushed before its children are visited, so the lines come out in the
  // order a person reads the open menu from top to bottom.
  for (auto it = children->beginConst(); it != children->endConst(); ++it) {
    dumpItem(dynamic_cast<IMenuItem<float>*>(*it), p_depth + 1, p_lines);
  }
}

// Dumps what hangs below p_parent, not p_parent itself: its direct children stand at depth 0
// without indent. A parent without a child list gives an empty vector.
std::vector<std::string> dumpChildren(IMenuItem<float>* p_parent) {
  std::vector<std::string> lines;
  IListOfObjects* children = p_parent->getNodes();
  if (children != nullptr) {
    for (auto it = children->beginConst(); it != children->endConst(); ++it) {
      dumpItem(dynamic_cast<IMenuItem<float>*>(*it), 0, lines);
    }
  }
  return lines;
}

// Calls p_call on each descendant of p_parent, a parent before its children, and not on p_parent
// itself. The call comes before the descent, so the child list is read after p_call has returned.
template <typename F>
void forEachItem(IMenuItem<float>* p_parent, F p_call) {
  IListOfObjects* children = p_parent->getNodes();
  if (children == nullptr) {
    return;
  }
  for (auto it = children->beginConst(); it != children->endConst(); ++it) {
    IMenuItem<float>* item = dynamic_cast<IMenuItem<float>*>(*it);
    p_call(item);
    forEachItem(item, p_call);
  }
}

// Writes the viewer's index-to-name map as "index:name", in the map's own order. Tests compare the
// whole vector, so a doubled or stale entry fails them as surely as a missing one.
std::vector<std::string> menuNames(const vyx::Viewer& p_viewer) {
  std::vector<std::string> names;
  for (auto it = p_viewer.m_monitorMenuNames.beginConst(); it != p_viewer.m_monitorMenuNames.endConst(); ++it) {
    names.push_back(std::to_string(it->m_first) + ":" + it->m_second.getData());
  }
  return names;
}

// The tree for DISPLAY1 shown and DISPLAY2 inactive. Item names carry adapter IDs in decimal and
// texts carry them in hex: 6699 is 0x1a2b, and 21474836487 is 5 * 2^32 + 7, or 0x500000007. The
// suffix of a resolution item is the index of its mode, not its row, so item 1 may stand above
// item 0. A rate keeps its fraction in the name and shows its value, 120/2 as "60 Hz".
const std::vector<std::string> kTwoDisplaysMenu = {
    "Monitor \"DISPLAY1 (Primary)\"",
    "  MonitorDevicesActivated \"Monitor Devices\"",
    "    ActivatedMonitorDevice:dev0 \"1: Internal Display (Physical)\" check ticked [0x1a2b]",
    "    ActivatedMonitorDevice:dev1 \"2: Side Panel (Physical)\" check [0x1a2b]",
    "    ActivatedMonitorDevice:dev2 \"3: Internal Display (Virtual)\" check [0x500000007]",
    "  MenuSeparator",
    "  DisplayDisconnected \"Disconnected\" option",
    "  DisplayConnectedMainScreen \"Connected in Main Screen\" option ticked",
    "  DisplayConnectedNewWindow \"Connected in New Window\" option disabled",
    "  MenuSeparator",
    "  DisplayWindowSize \"Match Window's Size\" option disabled",
    "  DisplayServerResolution \"Keep Server Resolution\" option ticked",
    "  MenuSeparator",
    "  DisplayResolution \"Resolution\"",
    "    DisplayResolutionItem:1 \"1920x1080\" option ticked nofocus",
    "    DisplayResolutionItem:0 \"1280x720\" option nofocus",
    "  DisplayRefreshRate \"Refresh Rate\"",
    "    DisplayRefreshRateItem:144/1 \"144 Hz\" option nofocus",
    "    DisplayRefreshRateItem:120/2 \"60 Hz\" option ticked nofocus",
    "    DisplayRefreshRateItem:50/1 \"50 Hz (*)\" option nofocus",
    "  DisplayChangePosition \"Change Position\"",
    "    DisplayChangePosition-Left \"Left\" icon=4",
    "    DisplayChangePosition-Right \"Right\" icon=7",
    "    DisplayChangePosition-Top \"Top\" icon=8",
    "    DisplayChangePosition-Bottom \"Bottom\" icon=1",
    "    DisplayChangePosition-LeftTop \"Left-Top\" icon=3",
    "    DisplayChangePosition-LeftBottom \"Left-Bottom\" icon=2",
    "    DisplayChangePosition-RightTop \"Right-Top\" icon=6",
    "    DisplayChangePosition-RightBottom \"Right-Bottom\" icon=5",
    "  MenuSeparator",
    "  DisplayFullScreen \"Full Screen\" check disabled",
    "  DisplayStretchResolution \"Stretch Resolution\" check ticked",
    "  DisplayResetWindowSize \"Reset Window Size\" icon=84",
    "Monitor \"DISPLAY2\" #1",
    "  MonitorDevicesActivated \"Monitor Devices\" #1",
    "    ActivatedMonitorDevice:dev0 \"1: Internal Display (Physical)\" check #1 [0x1a2b]",
    "    ActivatedMonitorDevice:dev1 \"2: Side Panel (Physical)\" check #1 [0x1a2b]",
    "    ActivatedMonitorDevice:dev2 \"3: Internal Display (Virtual)\" check #1 [0x500000007]",
    "Adapters \"Adapters\"",
    "  Adapter:6699 \"0x1a2b: GPU A\"",
    "    AddVirtualMonitor:6699 \"Add Virtual Monitor\"",
    "    RemoveVirtualMonitorMenu \"Remove Virtual Monitor\" disabled",
    "  Adapter:21474836487 \"0x500000007: GPU B\"",
    "    AddVirtualMonitor:21474836487 \"Add Virtual Monitor\"",
    "    RemoveVirtualMonitorMenu \"Remove Virtual Monitor\"",
    "      RemoveVirtualMonitor:dev2 \"3: Virtual Monitor\" icon=43",
    "MenuSeparator",
    "DisplayAutomaticMode \"Automatic Mode\" disabled",
    "  DisplayPhysicalMode \"Physical Mode\" option ticked",
    "  DisplayHeadlessMode \"Headless Mode\" option",
    "  DisplayHybridMode \"Hybrid Mode\" option",
    "SetSingleMonitor \"Set Single Monitor\" disabled icon=48",
    "MatchClientLayout \"Match Client Layout\" disabled icon=49",
};

// Compares the complete dump rather than picked items, so an added, lost, moved or restyled entry
// anywhere in the menu fails here. A deliberate change to the menu has to be made in
// kTwoDisplaysMenu too.
TEST_F(MenuTest, TwoDisplaysThreeDevicesAndTwoAdaptersGiveTheWholeTree) {
  useLayout(twoDisplays(false));
  // The layout returned here is a temporary that dies with this statement, so the display is
  // copied out of it. The viewer is then given the address of the local copy.
  MonitorDisplay shown = twoDisplays(false).m_monitorDisplays.find(String("DISPLAY1"))->m_second;
  m_viewer->m_connectedMonitor = &shown;
  // rebuild hands back what was logged, so an empty string means that the rebuild raised no
  // warning.
  EXPECT_EQ(rebuild(), "");
  // The viewer must not keep a pointer to a local of this test, so it is cleared before the test
  // body ends and the fixture is torn down.
  m_viewer->m_connectedMonitor = nullptr;
  EXPECT_EQ(dumpChildren(displayMenu()), kTwoDisplaysMenu);
  EXPECT_EQ(menuNames(*m_viewer), (std::vector<std::string>{"0:DISPLAY1", "1:DISPLAY2"}));
}

// Walks the whole tree with both displays active and checks the look of each item by its kind:
// separators on one side, all other items on the other, with the value rows and the items with
// icons as special cases.
TEST_F(MenuTest, EveryItemWearsTheLookOfItsKindAndTheIconsComeFromTheAtlas) {
  useLayout(twoDisplays(true));
  EXPECT_EQ(rebuild(), "");
  const GUID_t item = resourceGUID("Templates", "MenuItemAspectTemplate");
  const GUID_t separator = resourceGUID("Templates", "HSeparatorAspectTemplate");
  const GUID_t icons = resourceGUID("Textures", "GenericIcons16x16Texture");
  const GUID_t gray = resourceGUID("Textures", "GenericIcons16x16GrayTexture");
  int items = 0;
  forEachItem(displayMenu(), [&](IMenuItem<float>* p_item) {
    ++items;
    // The name is only the tag of the failure messages and the key for the special cases below.
    // Without it a failed check inside the walk would not tell which item it was.
    const std::string name = p_item->getName().getData();
    const ItemBoundary<float>& boundary = p_item->getItemBoundary();
    const zor::bool_t isSeparator = p_item->getBehavior() == ListItemBehaviorEnum::SEPARATOR;
    // The look is bound to the pack's template, not only named by it.
    EXPECT_EQ(p_item->getAspectTemplate().getGUID(), isSeparator ? separator : item) << name;
    // A matching GUID proves only the reference. The object behind it must have been resolved as
    // well, or the item would have no template to be drawn with.
    EXPECT_NE(p_item->getAspectTemplate().getObject(), nullptr) << name;
    // A separator is checked for its boundary alone and then left, because the text colour, icon
    // and content width checks that follow apply to the other items.
    if (isSeparator) {
      EXPECT_EQ(boundary.m_fixedSize, RectSize<float>(0, 8)) << name;
      EXPECT_EQ(boundary.m_marginLeft, 32.0f) << name;
      EXPECT_EQ(boundary.m_marginRight, 4.0f) << name;
      EXPECT_FALSE(boundary.m_addContentHeight) << name;
      return;
    }
    // The resolution and refresh rate rows are recognised by the start of their names, since the
    // rest varies with the mode or the rate. They have a fixed width of 24 where the other items
    // have 0; the height is 12 for both.
    const bool value = name.rfind("DisplayResolutionItem:", 0) == 0 || name.rfind("DisplayRefreshRateItem:", 0) == 0;
    EXPECT_EQ(boundary.m_fixedSize, RectSize<float>(value ? 24 : 0, 12)) << name;
    EXPECT_TRUE(boundary.m_fitColumnWidth && boundary.m_addContentWidth && boundary.m_addContentHeight) << name;
    EXPECT_FALSE(boundary.m_fitRowHeight) << name;
    EXPECT_EQ(boundary.m_minWidth, 8.0f) << name;
    EXPECT_EQ(boundary.m_maxHeight, 65536.0f) << name;
    EXPECT_EQ(p_item->getTextColor(), ColorRGBA<float>(0, 0, 0, 1)) << name;
    const uint32_t cell = p_item->getIconImageSubDataID();
    // The same rule as in dumpItem: neither 0 nor SUB_DATA_ID_NONE is an icon.
    const bool withIcon = cell != 0 && cell != ResourceID::SUB_DATA_ID_NONE;
    // The icon's width is 16 with or without an icon and only the height falls to 0. An item
    // without an icon is therefore 16 x 0, not 0 x 0.
    EXPECT_EQ(p_item->getIconSize(), RectSize<float>(16, withIcon ? 16 : 0)) << name;
    // "Monitor" items reference the icon textures although their cell may be one that counts as no
    // icon, so they are checked with the items that have one. The remaining items must reference
    // no texture at all.
    if (withIcon || name == "Monitor") {
      EXPECT_EQ(p_item->getIconImageGUIDRef(), icons) << name;
      EXPECT_EQ(p_item->getIconGrayImageGUIDRef(), gray) << name;
      EXPECT_EQ(p_item->getIconGrayImageSubDataID(), cell) << name;
    } else {
      EXPECT_TRUE(p_item->getIconImageGUIDRef().isNull()) << name;
    }
  });
  // The checks above run inside the walk and would all pass on an empty tree. This bound makes
  // sure that the walk really met a full menu.
  EXPECT_GT(items, 60);
}

// With both displays active the primary role is moved to DISPLAY2, to show that the "(Primary)"
// text and the "Make It Primary" entry follow the layout's primary name and not the position of
// the display in the list.
TEST_F(MenuTest, AnInactiveDisplayListsOnlyItsDevicesAndAPrimaryHasNoMakePrimary) {
  DisplayLayout layout = twoDisplays(true);
  // Set before the layout is handed to the viewer, so the rebuild sees DISPLAY2 as the primary
  // from the start.
  layout.m_primaryDisplay = String("DISPLAY2");
  useLayout(layout);
  EXPECT_EQ(rebuild(), "");
  const std::vector<std::string> lines = dumpChildren(displayMenu());
  // The second display now is the primary, the first is not.
  EXPECT_EQ(lines[0], "Monitor \"DISPLAY1\"");
  EXPECT_EQ(lines[5], "  DisplayMakePrimary \"Make It Primary\" icon=82");
  const auto second = std::find(lines.begin(), lines.end(), "Monitor \"DISPLAY2 (Primary)\" #1");
  // Needed before the count below: from an end iterator the count would be 0 and the check would
  // pass without having looked at anything.
  ASSERT_NE(second, lines.end());
  // The count starts at the second display's own line, so the first display's entry cannot disturb
  // it.
  EXPECT_EQ(std::count(second, lines.end(), "  DisplayMakePrimary \"Make It Primary\" #1 icon=82"), 0);
  // Nothing is shown: every display's "Disconnected" is ticked.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "  DisplayDisconnected \"Disconnected\" option ticked"), 1);
  // The first display's line ends at "ticked" and the second one's goes on with "#1". The counts
  // compare whole lines, so each display is counted by itself.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "  DisplayDisconnected \"Disconnected\" option ticked #1"), 1);
}

// Covers what is carried from one rebuild to the next: the names map must be replaced rather than
// added to, and the items of a former layout must be gone.
TEST_F(MenuTest, RebuildsKeepOneNameADisplayAndALayoutWithoutAdaptersDisablesAdapters) {
  useLayout(twoDisplays(false));
  rebuild();
  // The second rebuild in a row is the point of the test. Were the entries only added, the map or
  // the menu would now hold each display twice.
  rebuild();
  EXPECT_EQ(menuNames(*m_viewer), (std::vector<std::string>{"0:DISPLAY1", "1:DISPLAY2"}));
  // No monitor shown: "Disconnected" ticked in place of "Connected in Main Screen".
  std::vector<std::string> unshown = kTwoDisplaysMenu;
  unshown[6] = "  DisplayDisconnected \"Disconnected\" option ticked";
  unshown[7] = "  DisplayConnectedMainScreen \"Connected in Main Screen\" option";
  EXPECT_EQ(dumpChildren(displayMenu()), unshown);

  // A default layout has neither displays nor adapters. The names of the two displays before must
  // vanish from the map, while the entries that belong to no display stay in the menu.
  DisplayLayout bare;
  useLayout(bare);
  rebuild();
  EXPECT_TRUE(menuNames(*m_viewer).empty());
  EXPECT_EQ(dumpChildren(displayMenu()), (std::vector<std::string>{
                                             "Adapters \"Adapters\" disabled",
                                             "MenuSeparator",
                                             "DisplayAutomaticMode \"Automatic Mode\" disabled",
                                             "  DisplayPhysicalMode \"Physical Mode\" option ticked",
                                             "  DisplayHeadlessMode \"Headless Mode\" option",
                                             "  DisplayHybridMode \"Hybrid Mode\" option",
                                             "SetSingleMonitor \"Set Single Monitor\" disabled icon=48",
                                             "MatchClientLayout \"Match Client Layout\" disabled icon=49",
                                         }));
}

// A rate of denominator 0 has no value to list: it is left out with one line for its display, and
// the display's size matching no mode leaves every rate marked and no resolution ticked.
TEST_F(MenuTest, RatesWithoutAValueAreLeftOutWithOneWarning) {
  DisplayLayout layout = twoDisplays(true);
  MonitorDisplay& first = layout.m_monitorDisplays.find(String("DISPLAY1"))->m_second;
  // The two rates without a value go into different modes, so the single warning has to add up
  // over all modes of the display: one from each gives the 2 in its text.
  first.m_modes[1].m_refreshRates.pushBack(Rational<int32_t>(60, 0));
  first.m_modes[0].m_refreshRates.pushBack(Rational<int32_t>(0, 0));
  // A width of 1024 fits neither the 1920 nor the 1280 mode, so no resolution row is the current
  // one.
  first.m_rect.width = 1024;
  // 75/1 is in neither mode's list, so no rate row is ticked either.
  first.m_refreshRate = Rational<int32_t>(75, 1);
  useLayout(layout);
  const std::string log = rebuild();
  // One newline means one logged line, whatever the number of rates left out.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("WARN"), std::string::npos) << log;
  EXPECT_NE(log.find("Display DISPLAY1: 2 refresh rates with denominator 0 left out of the menu"), std::string::npos)
      << log;
  const std::vector<std::string> lines = dumpChildren(displayMenu());
  const auto rates = std::find(lines.begin(), lines.end(), "  DisplayRefreshRate \"Refresh Rate\"");
  ASSERT_NE(rates, lines.end());
  // The three rows right after the submenu's title are the valid rates, each now with the "(*)"
  // that only the 50 Hz row has when the 1920x1080 mode is the current one.
  EXPECT_EQ(std::vector<std::string>(rates + 1, rates + 4),
            (std::vector<std::string>{"    DisplayRefreshRateItem:144/1 \"144 Hz (*)\" option nofocus",
                                      "    DisplayRefreshRateItem:120/2 \"60 Hz (*)\" option nofocus",
                                      "    DisplayRefreshRateItem:50/1 \"50 Hz (*)\" option nofocus"}));
  // The row after the three rates is already the next submenu, so neither of the two bad rates was
  // listed as a fourth.
  EXPECT_EQ(*(rates + 4), "  DisplayChangePosition \"Change Position\"");
  // Two resolution rows stand right above the rates title, so two lines back is the upper one. It
  // is the row ticked in kTwoDisplaysMenu and must be without its tick here.
  EXPECT_EQ(*(rates - 2), "    DisplayResolutionItem:1 \"1920x1080\" option nofocus");
}

// One thing taken away before a rebuild, and the warning the rebuild must end with. The two
// strings in the middle also choose how it is taken away.
struct Refusal {
  const char* m_case;
  const char* m_category;
  // An empty resource name means that the whole category is removed.
  const char* m_resource;
  const char* m_message;
};

// Uses the menu fixture unchanged and adds only the parameter, so each refusal starts from a fresh
// viewer and resource pack.
class MenuRefusalTest : public MenuTest, public testing::WithParamInterface<Refusal> {};

TEST_P(MenuRefusalTest, AMissingResourceOrMenuEntryEndsTheRebuildWithItsWarning) {
  const Refusal& refusal = GetParam();
  useLayout(twoDisplays(true));
  // There are three ways to break the set-up: remove a category, rename the menu's entry, or
  // remove one resource. "MenuBar" is only a marker in the table and is tested before the last
  // branch, which would otherwise look for a category of that name.
  if (std::string(refusal.m_resource).empty()) {
    ASSERT_TRUE(m_pack->removeCategory(String(refusal.m_category)));
  } else if (std::string(refusal.m_category) == "MenuBar") {
    IMenuItem<float>* display = displayMenu();
    // The entry stays in the menu bar under another name, which is enough for a search by name to
    // miss it.
    display->setName(String("Elsewhere"));
  } else {
    IResourcesCategory* category = m_pack->getCategory(FALSE, String(refusal.m_category));
    ASSERT_TRUE(category->removeResource(resourceGUID(refusal.m_category, refusal.m_resource)));
  }
  const std::string log = rebuild();
  EXPECT_NE(log.find(std::string("WARN")), std::string::npos) << log;
  EXPECT_NE(log.find(refusal.m_message), std::string::npos) << log;
  // A refused rebuild leaves no display names behind, so no index can be resolved to a display
  // that has no item in the menu.
  EXPECT_TRUE(menuNames(*m_viewer).empty());
}

// The first field of each row becomes the end of the test's name, so it must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Refusals, MenuRefusalTest,
    testing::Values(Refusal{"NoTextures", "Textures", "", "Unable to find textures category in resources"},
                    Refusal{"NoGrayIcons", "Textures", "GenericIcons16x16GrayTexture",
                            "Unable to find generic icons 16x16 gray texture"},
                    Refusal{"NoSeparatorLook", "Templates", "HSeparatorAspectTemplate",
                            "Unable to find hseparator aspect template"},
                    Refusal{"NoDisplayEntry", "MenuBar", "Display", "Unable to find menu item for display"}),
    [](const testing::TestParamInfo<Refusal>& p_info) { return std::string(p_info.param.m_case); });

}  // namespace vyx_menus_test

namespace vyx_menus_test {

// With ZOR_WRITE_DISPLAY_MENU_SEEDS=<directory>, the layouts of these cases become the seeds of the
// Display menu's fuzz target: a first byte (1: the first display is the one shown), then the
// layout as the display channel carries it.
TEST(DisplayMenuSeeds, WritesTheFuzzSeedsWhenAsked) {
  // Without the variable the test skips itself, so an ordinary run writes no files.
  const char* directory = getenv("ZOR_WRITE_DISPLAY_MENU_SEEDS");
  if (directory == nullptr) {
    GTEST_SKIP() << "ZOR_WRITE_DISPLAY_MENU_SEEDS is not set";
  }
  // This test has no fixture, so it sets up the application data and the core itself. Both must be
  // in place before the serializer can be created by its class name below.
  ApplicationData* appData = new ApplicationData(TRUE, FALSE);
  appData->m_coreInitializeFunction = &coreInitialize;
  zor_setApplicationData(appData);
  ASSERT_TRUE(appData->coreInitialize());
  DisplayLayout odd = twoDisplays(true);
  MonitorDisplay& first = odd.m_monitorDisplays.find(String("DISPLAY1"))->m_second;
  // The odd layout collects input that a tidy server would not send: a rate over zero, a negative
  // rate, and a device whose ID has a colon, the very sign that parts key and argument in an
  // item's name.
  first.m_modes[0].m_refreshRates.pushBack(Rational<int32_t>(60, 0));
  first.m_modes[0].m_refreshRates.pushBack(Rational<int32_t>(-60, 1));
  MonitorDevice colon = device("port:1", "", TRUE, kSecondAdapter);
  EXPECT_TRUE(odd.m_monitorDevices.pushBack(colon.m_id, colon, nullptr));
  const struct {
    const char* m_file;
    // Written as the first byte of the file, ahead of the serialized layout.
    uint8_t m_flags;
    DisplayLayout m_layout;
  } seeds[] = {{"two_displays_one_inactive.zbf", 1, twoDisplays(false)},
               {"two_active_displays.zbf", 0, twoDisplays(true)},
               {"odd_rates_and_ids.zbf", 1, odd},
               {"no_display.zbf", 0, DisplayLayout()}};
  for (const auto& seed : seeds) {
    // Each seed gets a serializer of its own, which is released within the loop, so nothing of one
    // layout can reach the next file.
    ISerializer* writer = dynamic_cast<ISerializer*>(zor_createObjectFromName(String("ZbfSerializer")));
    ASSERT_NE(writer, nullptr);
    bool_t flag = FALSE;
    const String name("value");
    // The order matters: begin, then the header describing the variable, then its value. The name
    // and the layout are the same in both write calls, so that the header matches what follows it.
    ASSERT_TRUE(writer->begin());
    ASSERT_TRUE(writer->beginWriteHeader());
    ASSERT_TRUE(writer->writeHeaderSingleStructureTypeVariable(name, &seed.m_layout, flag));
    writer->endWriteHeader();
    ASSERT_TRUE(writer->writeSingleStructureTypeVariable(name, seed.m_layout));
    std::string bytes(1, static_cast<char>(seed.m_flags));
    // The output is copied with its explicit size, since binary data may hold zero bytes, and
    // before end and release, after which the writer's buffer must not be read.
    bytes.append(reinterpret_cast<const char*>(writer->getOutputData()), writer->getOutputDataSize());
    writer->end();
    writer->release();
    FILE* file = fopen((std::string(directory) + "/" + seed.m_file).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    fclose(file);
  }
  // The global pointer is cleared so that a test running later in this process does not find this
  // one's application data.
  zor_setApplicationData(nullptr);
}

}  // namespace vyx_menus_test
