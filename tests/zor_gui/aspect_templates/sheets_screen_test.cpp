// The default looks as a person meets them: two sheets of widgets, each dressed by its look over
// solid colour materials made here, run by the screen GUI engine bound to a window on an X server
// of the test's own, drawn by the software device and read back against the reference pictures.
// A state changed on one widget (a text box disabled, a tree parent opened) must show, so the
// comparison cannot pass whatever is drawn.
//
// ZOR_WRITE_REFERENCE_PICTURES=1 writes the references from the window instead of comparing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_boolean_property_item.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_docking_layout_widget.h"
#include "zor_common/gui/i_frame_box_widget.h"
#include "zor_common/gui/i_list_property_item.h"
#include "zor_common/gui/i_number_box_widget.h"
#include "zor_common/gui/i_number_property_item.h"
#include "zor_common/gui/i_property_item.h"
#include "zor_common/gui/i_property_view_widget.h"
#include "zor_common/gui/i_tab_strip_widget.h"
#include "zor_common/gui/i_text_property_item.h"
#include "zor_common/gui/i_tool_bar_widget.h"
#include "zor_common/gui/i_tree_item.h"
#include "zor_common/gui/i_tree_view_widget.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_frame_window_widget.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/layout/ext_position.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/templates.h"
#include "zor_gui/skin/widget_templates.h"
#include "zor_gui/support/looks_sheet.h"
#include "zor_gui/support/screen_page_test.h"

namespace zor_sheets_screen_test {

using namespace zor;
using zor_gui_test::Picture;

// Pixels a channel more than this apart count as differing; font rasterising moves a few edges.
constexpr int kTolerance = 8;
// The share of differing pixels a sheet may show against its reference.
constexpr double kShare = 0.005;

// The sizes the rows of p_items were laid out at.
std::vector<RectSize<float>> rowSizes(IListOfObjects* p_items) {
  std::vector<RectSize<float>> sizes;
  for (IListOfObjects::iterator it = p_items->begin(); it != p_items->end(); ++it) {
    IViewItem<float>* item = dynamic_cast<IViewItem<float>*>(*it);
    if (item != nullptr) {
      sizes.push_back(item->getUnfoldedSize());
    }
  }
  return sizes;
}

// How many pixels of p_picture (p_width wide) in p_area are within kTolerance of p_colour.
size_t pixelsOfColour(const Picture& p_picture, int p_width, const Rect<float>& p_area, const uint8_t (&p_colour)[3]) {
  size_t count = 0;
  for (int y = int(p_area.y); y < int(p_area.y + p_area.height); ++y) {
    for (int x = int(p_area.x); x < int(p_area.x + p_area.width); ++x) {
      const size_t at = (size_t(y) * size_t(p_width) + size_t(x)) * 3;
      bool near = at + 2 < p_picture.size();
      for (size_t c = 0; near && c < 3; ++c) {
        near = std::abs(int(p_picture[at + c]) - int(p_colour[c])) <= kTolerance;
      }
      count += near ? 1 : 0;
    }
  }
  return count;
}

using zor_gui_test::flat;

using namespace zor_gui_test::sheet_cells;

// The first sheet: the scroll bars, the scroll client area, the three menu item kinds on a menu
// bar and two menu boxes, the list view, the text box and both windows.
class FirstSheet : public zor_gui_test::LooksSheet {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static inline const Rect<float> kVScrollBar{10, 10, 16, 150};
  static inline const Rect<float> kHScrollBar{36, 10, 180, 16};
  static inline const Rect<float> kScrollClientArea{36, 36, 180, 124};
  static inline const Rect<float> kTextBox{230, 10, 180, 28};
  static inline const Rect<float> kListView{230, 50, 180, 110};
  static inline const Rect<float> kMenuBar{10, 175, 400, 24};
  // Menu boxes take the size of their rows.
  static inline const Vector2<float> kMenuBox{10, 210};
  static inline const Vector2<float> kColorMenuBox{220, 210};
  // Right of the first box's captions, left of the colour menu, down to below the third row.
  static inline const Rect<float> kArrowArea{100, 210, 120, 100};
  static constexpr uint8_t kSign[3] = {40, 120, 60};
  static inline const Rect<float> kFormWindow{426, 16, 200, 190};
  static inline const Rect<float> kFrameWindow{426, 240, 200, 190};
  static constexpr uint8_t kWindowButton[3] = {200, 80, 70};
  // The frame window's two buttons, 17 units wide each, abut left of its 5-unit right border:
  // minimize, then close. Both are of the one colour, so they show as one band twice as wide.
  static inline const Rect<float> kFrameButtons{426 + 200 - 39, 240 + 6, 34, 13};
  static inline const Rect<float> kFrameLeftOfButtons{426 + 200 - 39 - 17, 240 + 6, 17, 13};

  bool build() {
    if (!startSheet()) {
      return false;
    }
    IMaterial* colour = uniformColourMaterial();
    IMaterial* frame = textureMaterial(flat(170, 184, 208));
    IMaterial* grayFrame = textureMaterial(flat(200, 200, 200));
    IMaterial* barFrame = textureMaterial(flat(120, 150, 200));
    IMaterial* track = textureMaterial(flat(214, 222, 236));
    IMaterial* slide = textureMaterial(flat(60, 90, 150));
    IMaterial* sign = textureMaterial(flat(kSign[0], kSign[1], kSign[2]));
    IMaterial* windowButtons = textureMaterial(flat(kWindowButton[0], kWindowButton[1], kWindowButton[2]));
    IMaterial* minimizedFrame = textureMaterial(flat(150, 170, 150));
    IMaterial* maximizedFrame = textureMaterial(flat(170, 150, 190));
    if (failed()) {
      return false;
    }

    // The bars: arrows, the track before and after the slide, and the slide, each in a colour
    // of its own so that the slide's place shows.
    ITemplate2D<float>* hBar = scrollBarLook(barFrame, track, slide, grayFrame, FALSE);
    ITemplate2D<float>* vBar = scrollBarLook(barFrame, track, slide, grayFrame, TRUE);
    if (failed()) {
      return false;
    }
    IScrollBarWidget<float>* vertical =
        place<IScrollBarWidget<float>>(guiCreateVScrollBarWidgetTemplate(vBar), kVScrollBar);
    IScrollBarWidget<float>* horizontal =
        place<IScrollBarWidget<float>>(guiCreateHScrollBarWidgetTemplate(hBar), kHScrollBar);
    if (vertical == nullptr || horizontal == nullptr) {
      return false;
    }
    // The slides part way along.
    vertical->setMax(100);
    vertical->setValue(30);
    horizontal->setMax(100);
    horizontal->setValue(60);

    // A content twice as large as the area, in two colours so that its offset shows.
    m_scrollArea = place<IScrollClientAreaWidget<float>>(
        guiCreateScrollClientAreaWidgetTemplate(look(guiCreateScrollClientAreaAspectTemplate(
            kCrop, kClient, kInner, kOuter, frame, colour, nullptr, hBar, vBar))),
        kScrollClientArea);
    if (m_scrollArea == nullptr ||
        !fillClientPage(m_scrollArea, Rect<float>(0, 0, 360, 250), ColorRGBA<float>(0.3f, 0.6f, 0.3f, 1)) ||
        !fillClientPage(m_scrollArea, Rect<float>(20, 20, 60, 40), ColorRGBA<float>(0.9f, 0.7f, 0.2f, 1))) {
      return false;
    }

    m_textBox = place<ITextBoxWidget<float>>(
        guiCreateTextBoxWidgetTemplate(look(guiCreateTextBoxAspectTemplate(
            kCrop, kInner, kOuter, frame, colour, colour, nullptr, colour, colour, nullptr, nullptr))),
        kTextBox);
    if (m_textBox == nullptr) {
      return false;
    }
    // Most of the text selected, so that the grey look, which shows no selection, is plain to see.
    m_textBox->setText(String("192.168.20.5:5900 office"));
    m_textBox->setTextSelectionStartPositionInBytes(0);
    m_textBox->setTextSelectionEndPositionInBytes(17);

    ITemplate2D<float>* row = look(guiCreateSingleRowListItemAspectTemplate(colour, nullptr, colour));
    (void)place<IListViewWidget<float>>(
        guiCreateListViewWidgetTemplate(look(guiCreateListViewAspectTemplate(kCrop, kClient, kInner, kOuter, frame,
                                                                             colour, nullptr, hBar, vBar)),
                                        row),
        kListView);

    ITemplate2D<float>* menuBoxLook = look(
        guiCreateMenuBoxAspectTemplate(kCrop, kClient, kInner, kOuter, frame, colour, nullptr, hBar, vBar));
    ITemplate2D<float>* menuItemLook = look(guiCreateMenuItemAspectTemplate(colour, colour, colour, sign));
    ITemplate2D<float>* colorItemLook = look(guiCreateColorMenuItemAspectTemplate(colour, colour, colour, sign));
    ITemplate2D<float>* barItemLook = look(guiCreateMenuBarItemAspectTemplate(colour, colour));
    ITemplate2D<float>* popup = guiCreateMenuBoxWidgetTemplate(menuBoxLook, ColorRGBA<float>(1, 1, 1, 1), 12);
    hold(popup);
    m_menuBar = place<IMenuBoxWidget<float>>(guiCreateMenuBarWidgetTemplate(menuBoxLook, barItemLook, nullptr, popup),
                                             kMenuBar);

    // Three items: a plain one, a checked one and a parent of one item.
    IMenuBoxWidget<float>* menu = placeAt<IMenuBoxWidget<float>>(
        guiCreateMenuBoxWidgetTemplate(menuBoxLook, ColorRGBA<float>(1, 1, 1, 1), 12), kMenuBox);
    IMenuBoxWidget<float>* colours = placeAt<IMenuBoxWidget<float>>(
        guiCreateMenuBoxWidgetTemplate(menuBoxLook, ColorRGBA<float>(1, 1, 1, 1), 12), kColorMenuBox);
    if (failed() || menu == nullptr || colours == nullptr) {
      return false;
    }
    IMenuItem<float>* parent = nullptr;
    if (!append(menu, menuItem(0, "Connect", menuItemLook, ListItemStatusEnum::NORMAL)) ||
        !append(menu, menuItem(1, "Full screen", menuItemLook, ListItemStatusEnum::CHECK)) ||
        !append(menu, parent = menuItem(2, "Recent", menuItemLook, ListItemStatusEnum::NORMAL))) {
      return false;
    }
    IMenuItem<float>* child = menuItem(3, "host:5900", menuItemLook, ListItemStatusEnum::NORMAL);
    if (child == nullptr || !parent->pushBack(child)) {
      return false;
    }
    child->release();
    const ColorRGBA<float> swatches[3] = {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.6f, 0.1f, 1}, {0.1f, 0.2f, 0.8f, 1}};
    const char* const names[3] = {"Red", "Green", "Blue"};
    for (uint32_t i = 0; i < 3; ++i) {
      IMenuItem<float>* swatch = menuItem(i, names[i], colorItemLook, ListItemStatusEnum::NORMAL);
      if (swatch == nullptr) {
        return false;
      }
      swatch->setIconSize(RectSize<float>(16, 16));
      swatch->setIconColor(swatches[i]);
      if (!append(colours, swatch)) {
        return false;
      }
    }

    // The windows: minimize, maximize, restore and close, one colour each of a strip; the frame
    // window takes minimize, restore and close.
    ITemplate2D<float>* windowButtons4[4] = {};
    for (uint32_t i = 0; i < 4; ++i) {
      windowButtons4[i] = look(guiCreateWindowButtonAspectTemplate(Rect<float>(0, 0, 84, 21),
                                                                   Rect<float>(0, 0, 21, 21), 4, 1, windowButtons, i,
                                                                   FALSE));
    }
    ITemplate2D<float>* windowButtons3[3] = {windowButtons4[0], windowButtons4[2], windowButtons4[3]};
    if (failed()) {
      return false;
    }
    IFormWindowWidget<float>* form = place<IFormWindowWidget<float>>(
        guiCreateFormWindowWidgetTemplate(look(guiCreateFormWindowAspectTemplate(
            windowButtons4, frame, minimizedFrame, maximizedFrame, colour, colour, nullptr))),
        kFormWindow);
    IFrameWindowWidget<float>* frameWindow = place<IFrameWindowWidget<float>>(
        guiCreateFrameWindowWidgetTemplate(look(guiCreateFrameWindowAspectTemplate(
            windowButtons3, frame, grayFrame, maximizedFrame, colour, colour, nullptr))),
        kFrameWindow);
    if (form == nullptr || frameWindow == nullptr) {
      return false;
    }
    // Both windows in focus, with every button they may show.
    form->setTitle(String("Connection"));
    form->setMinimizeButton(TRUE);
    form->setMaximizeButton(TRUE);
    form->setExitButton(TRUE);
    form->setForcedFocus(TRUE);
    frameWindow->setMinimizeButton(TRUE);
    frameWindow->setExitButton(TRUE);
    frameWindow->setForcedFocus(TRUE);
    return !failed();
  }

  ITextBoxWidget<float>* m_textBox = nullptr;
  IScrollClientAreaWidget<float>* m_scrollArea = nullptr;
  IMenuBoxWidget<float>* m_menuBar = nullptr;

 private:
  // A menu row of its own content width, 20 high at least.
  IMenuItem<float>* menuItem(uint32_t p_index, const char* p_text, ITemplate2D<float>* p_look,
                             ListItemStatusEnum p_status) {
    IMenuItem<float>* item = zor_createObject<IMenuItem<float>>();
    if (item == nullptr) {
      return failure<IMenuItem<float>>();
    }
    item->setName(String("MenuItem"));
    item->setIndex(p_index);
    item->setEnabled(TRUE);
    item->setItemBoundary(ItemBoundary<float>(RectSize<float>(8, 8), TRUE, FALSE, TRUE, TRUE,
                                              HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, 0, 0, 0, 0,
                                              8, 65536, 20, 65536));
    item->setAspectTemplate(GUIDReference<ITemplate>(nullptr, p_look->getGUID()));
    item->setText(String(p_text));
    item->setTextColor(ColorRGBA<float>(0, 0, 0, 1));
    item->setStatus(p_status);
    item->setBehavior(ListItemBehaviorEnum::NORMAL);
    return item;
  }
  // p_item (given up) appended to p_menu's items.
  bool append(IMenuBoxWidget<float>* p_menu, IMenuItem<float>* p_item) {
    if (p_item == nullptr) {
      return false;
    }
    const bool pushed = p_menu->getMutableListItems(FALSE)->pushBack(p_item);
    p_item->release();
    return pushed;
  }
};

// A row of a tree or property view: as wide as its column, 24 high at least.
ItemBoundary<float> rowBoundary() {
  return ItemBoundary<float>(RectSize<float>(0, 0), TRUE, FALSE, FALSE, TRUE, HorizontalPlacementEnum::LEFT,
                             VerticalPlacementEnum::TOP, 0, 0, 0, 0, 8, 65536, 24, 65536);
}

// The second sheet: a tree view of three levels, a property view with a row of each kind, an open
// combo box, a tab strip on its second page, a docking layout split twice, a frame box, a tool bar
// and a number box.
class SecondSheet : public zor_gui_test::LooksSheet {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static inline const Rect<float> kTreeView{10, 10, 190, 200};
  static inline const Rect<float> kPropertyView{210, 10, 260, 200};
  static inline const Rect<float> kComboBox{480, 10, 150, 24};
  static inline const Rect<float> kTabStrip{10, 230, 200, 150};
  static inline const Rect<float> kDockingLayout{220, 230, 200, 150};
  static inline const Rect<float> kFrameBox{430, 230, 200, 100};
  static inline const Rect<float> kToolBar{430, 340, 200, 36};
  static inline const Rect<float> kNumberBox{430, 400, 120, 24};
  static inline const Rect<float> kNumberBoxItem{560, 400, 70, 24};

  bool build() {
    if (!startSheet()) {
      return false;
    }
    m_colourMaterial = uniformColourMaterial();
    IMaterial* colour = m_colourMaterial;
    IMaterial* frame = textureMaterial(flat(170, 184, 208));
    IMaterial* selectedFrame = textureMaterial(flat(120, 150, 200));
    IMaterial* grayFrame = textureMaterial(flat(200, 200, 200));
    IMaterial* button = textureMaterial(flat(150, 170, 200));
    IMaterial* sign = textureMaterial(flat(40, 120, 60));
    IMaterial* track = textureMaterial(flat(214, 222, 236));
    IMaterial* slide = textureMaterial(flat(60, 90, 150));
    if (failed()) {
      return false;
    }
    const uint32_t kinds[5] = {0, 1, 2, 2, 3};
    IMaterial* const faces[5] = {button, button, track, track, slide};
    ITemplate2D<float>* buttons[5] = {};
    for (size_t i = 0; i < 5; ++i) {
      buttons[i] = look(guiCreateScrollBarButtonAspectTemplate(faces[i], grayFrame, kinds[i], FALSE));
    }
    ITemplate2D<float>* hBar = look(guiCreateScrollBarAspectTemplate(buttons, FALSE));
    ITemplate2D<float>* vBar = look(guiCreateScrollBarAspectTemplate(buttons, TRUE));
    ITemplate2D<float>* menuItemLook = look(guiCreateMenuItemAspectTemplate(colour, colour, colour, sign));
    ITemplate2D<float>* popup = guiCreateMenuBoxWidgetTemplate(
        look(guiCreateMenuBoxAspectTemplate(kCrop, kClient, kInner, kOuter, frame, colour, nullptr, hBar, vBar)),
        ColorRGBA<float>(1, 1, 1, 1), 12);
    popup = look(popup);
    const Rect<float> buttonCell(0, 0, 20, 20);
    const Rect<float> buttonInner(3, 3, 14, 14);
    const Rect<float> buttonOuter(0, 0, 20, 20);
    ITemplate2D<float>* comboLook = look(guiCreateComboBoxAspectTemplate(
        kCrop, kClient, kInner, kOuter, buttonCell, buttonInner, buttonOuter, frame, button, grayFrame, colour,
        nullptr, colour, colour, nullptr));
    if (failed()) {
      return false;
    }

    // The tree: "Connections" opened, its second child a closed parent of one item, and the
    // closed parent "Settings".
    ITemplate2D<float>* treeRow = look(guiCreateSingleRowTreeItemAspectTemplate(colour, nullptr, colour, sign, FALSE));
    ITreeViewWidget<float>* tree = place<ITreeViewWidget<float>>(
        guiCreateTreeViewWidgetTemplate(look(guiCreateTreeViewAspectTemplate(kCrop, kClient, kInner, kOuter, frame,
                                                                             colour, nullptr, hBar, vBar)),
                                        treeRow),
        kTreeView);
    if (failed() || tree == nullptr) {
      return false;
    }
    m_tree = tree;
    IListOfObjects* roots = tree->getMutableListItems(FALSE);
    roots->clear();
    m_connections = row<ITreeItem<float>>(0, "Connections", treeRow);
    ITreeItem<float>* office = row<ITreeItem<float>>(1, "Office", treeRow);
    ITreeItem<float>* lab = row<ITreeItem<float>>(2, "Lab", treeRow);
    ITreeItem<float>* bench = row<ITreeItem<float>>(3, "Bench", treeRow);
    m_settings = row<ITreeItem<float>>(4, "Settings", treeRow);
    ITreeItem<float>* display = row<ITreeItem<float>>(5, "Display", treeRow);
    ITreeItem<float>* input = row<ITreeItem<float>>(6, "Input", treeRow);
    if (failed()) {
      return false;
    }
    m_connections->setOpened(TRUE);
    // A selected row in each parent: the one under "Settings" shows only once it is opened.
    office->setStatus(ListItemStatusEnum::CHECK);
    display->setStatus(ListItemStatusEnum::CHECK);
    adopt(lab, bench);
    adopt(m_connections, office);
    adopt(m_connections, lab);
    adopt(m_settings, display);
    adopt(m_settings, input);
    adopt(roots, m_connections);
    adopt(roots, m_settings);

    // The property view: a parent row over one row of each kind.
    ITemplate2D<float>* textBoxLook = look(guiCreateTextBoxAspectTemplate(
        kCrop, kInner, kOuter, frame, colour, colour, nullptr, colour, colour, nullptr, nullptr));
    ITemplate2D<float>* buttonLook = look(
        guiCreateRegularButtonAspectTemplate(buttonCell, buttonInner, buttonOuter, button, nullptr, colour));
    ITemplate2D<float>* stepBar = look(guiCreateScrollBarAspectTemplate(buttons, TRUE));
    ITemplate2D<float>* numberBoxLook = look(guiCreateNumberBoxAspectTemplate(
        kCrop, kInner, kOuter, frame, colour, colour, nullptr, colour, colour, stepBar));
    ITemplate2D<float>* parentRow =
        look(guiCreateParentPropertyItemAspectTemplate(colour, nullptr, colour, sign, FALSE));
    ITemplate2D<float>* textRow = look(guiCreateTextPropertyItemAspectTemplate(textBoxLook));
    ITemplate2D<float>* anyRow = look(guiCreateAnyPropertyItemAspectTemplate(textBoxLook, buttonLook, GUID_t(), 0));
    ITemplate2D<float>* listRow =
        look(guiCreateListPropertyItemAspectTemplate(textBoxLook, comboLook, popup, TRUE));
    ITemplate2D<float>* booleanRow =
        look(guiCreateBooleanPropertyItemAspectTemplate(textBoxLook, comboLook, menuItemLook, popup));
    ITemplate2D<float>* numberRow = look(guiCreateNumberPropertyItemAspectTemplate(textBoxLook, numberBoxLook));
    ITemplate2D<float>* viewLook = look(
        guiCreatePropertyViewAspectTemplate(kCrop, kClient, kInner, kOuter, frame, colour, nullptr, hBar, vBar));
    if (failed()) {
      return false;
    }
    IPropertyViewWidget<float>* properties = widget<IPropertyViewWidget<float>>("PropertyViewGeneric", viewLook,
                                                                                kPropertyView);
    if (properties == nullptr) {
      return false;
    }
    m_properties = properties;
    properties->setBackgroundColor(ColorRGBA<float>(1, 1, 1, 1));
    IPropertyItem<float>* group = row<IPropertyItem<float>>(0, "Screen", parentRow);
    ITextPropertyItem<float>* host = row<ITextPropertyItem<float>>(1, "Host", textRow);
    ITextPropertyItem<float>* key = row<ITextPropertyItem<float>>(2, "Key file", anyRow);
    IListPropertyItem<float>* depth = row<IListPropertyItem<float>>(3, "Colour", listRow);
    IBooleanPropertyItem<float>* shared = row<IBooleanPropertyItem<float>>(4, "Shared", booleanRow);
    INumberPropertyItem<float>* quality = row<INumberPropertyItem<float>>(5, "Quality", numberRow);
    if (failed()) {
      return false;
    }
    host->setTextValue(String("192.168.20.5"));
    key->setTextValue(String("id.key"));
    depth->setSelectedText(String("Blue"));
    depth->setSelectedColor(ColorRGBA<float>(0.1f, 0.2f, 0.8f, 1));
    shared->setBooleanValue(TRUE);
    quality->setMinRange(0);
    quality->setMaxRange(9);
    quality->setValue(6);
    group->setOpened(TRUE);
    adopt(group, host);
    adopt(group, key);
    adopt(group, depth);
    adopt(group, shared);
    adopt(group, quality);
    adopt(properties->getMutableListItems(FALSE), group);

    m_comboBox = place<IComboBoxWidget<float>>(guiCreateComboBoxWidgetTemplate(comboLook, menuItemLook, popup),
                                               kComboBox);

    // Three tabs, each page a rectangle of its own colour, the second current.
    ITemplate2D<float>* tab = look(guiCreateTabPageItemAspectTemplate(kCrop, kInner, kOuter, frame, selectedFrame,
                                                                      nullptr, colour, nullptr));
    m_tabStrip = place<ITabStripWidget<float>>(
        guiCreateTabStripWidgetTemplate(
            look(guiCreateTabStripAspectTemplate(kCrop, kClient, kInner, kOuter, frame, colour, nullptr)), tab),
        kTabStrip);
    if (failed() || m_comboBox == nullptr || m_tabStrip == nullptr) {
      return false;
    }
    const ColorRGBA<float> pages[3] = {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.6f, 0.3f, 1}, {0.2f, 0.2f, 0.8f, 1}};
    for (uint32_t index = 0; index < 3; ++index) {
      m_tabStrip->setCurrentClientPage(index);
      if (!fillClientPage(m_tabStrip, Rect<float>(0, 0, 400, 300), pages[index])) {
        return false;
      }
    }
    m_tabStrip->setCurrentClientPage(1);
    IListOfObjects* tabs = m_tabStrip->getMutableListItems(FALSE);
    uint32_t at = 0;
    for (IListOfObjects::iterator it = tabs->begin(); it != tabs->end(); ++it, ++at) {
      dynamic_cast<IListItem<float>*>(*it)->setStatus(at == 1 ? ListItemStatusEnum::CHECK
                                                               : ListItemStatusEnum::NORMAL);
    }

    // The docking layout: a horizontal separator under a top pane, a vertical one between the
    // two panes below it.
    IDockingLayoutWidget<float>* docking = widget<IDockingLayoutWidget<float>>(
        "DockingLayoutGeneric", look(guiCreateDockingLayoutAspectTemplate()), kDockingLayout);
    if (failed() || docking == nullptr) {
      return false;
    }
    docking->setThickness(6);
    Array<ExtPositionY<float>> ys;
    ys.pushBack(ExtPositionY<float>(50, static_cast<uint8_t>(PositionYAnchorEnum::TOP)));
    docking->setHSeparators(ys);
    Array<ExtPositionX<float>> xs;
    xs.pushBack(ExtPositionX<float>(80, static_cast<uint8_t>(PositionXAnchorEnum::LEFT)));
    docking->setVSeparators(xs);
    const uint8_t separator = 128;
    const uint8_t right = static_cast<uint8_t>(SizeWidthAnchorEnum::RIGHT);
    const uint8_t bottom = static_cast<uint8_t>(SizeHeightAnchorEnum::BOTTOM);
    if (!pane(docking, ColorRGBA<float>(0.9f, 0.7f, 0.2f, 1), 0, 0, right, separator) ||
        !pane(docking, ColorRGBA<float>(0.3f, 0.6f, 0.3f, 1), 0, separator, separator, bottom) ||
        !pane(docking, ColorRGBA<float>(0.5f, 0.3f, 0.6f, 1), separator, separator, right, bottom)) {
      return false;
    }

    IFrameBoxWidget<float>* box = place<IFrameBoxWidget<float>>(
        guiCreateFrameBoxWidgetTemplate(look(guiCreateFrameBoxAspectTemplate(
            kCrop, Rect<float>(3, 9, 18, 12), Rect<float>(2, 8, 20, 14), Rect<float>(0, 6, 24, 18),
            Rect<float>(1, 1, 22, 22), frame, colour, nullptr))),
        kFrameBox);
    (void)place<IToolBarWidget<float>>(
        guiCreateToolBarWidgetTemplate(look(guiCreateToolBarAspectTemplate(
            kCrop, kClient, Rect<float>(2, 2, 20, 20), kOuter, Rect<float>(1, 1, 22, 22), selectedFrame, colour,
            nullptr))),
        kToolBar);
    INumberBoxWidget<float>* number =
        place<INumberBoxWidget<float>>(guiCreateNumberBoxWidgetTemplate(numberBoxLook), kNumberBox);
    INumberBoxWidget<float>* numberItem = place<INumberBoxWidget<float>>(
        guiCreateNumberBoxWidgetTemplate(look(guiCreateNumberBoxItemAspectTemplate(
            kCrop, kInner, kOuter, frame, colour, colour, nullptr, colour, colour, stepBar))),
        kNumberBoxItem);
    if (box == nullptr || number == nullptr || numberItem == nullptr) {
      return false;
    }
    box->setTitle(String("Display"));
    // The item look has thin-border aspects only.
    numberItem->setBorder(BorderTypeEnum::THIN);
    numberItem->setText(String("42"));
    return !failed();
  }

  // Opens the parent p_item of the tree view as a click on its sign does: the item opened, and
  // the items of the container view that lays the rows out marked changed.
  bool open(ITreeItem<float>* p_item) {
    p_item->setOpened(TRUE);
    IContainerViewElement2D<float>* view = containerView(m_tree->getUnfoldedAspect());
    if (view == nullptr) {
      return false;
    }
    view->getMutableViewItems(FALSE)->setDirty(TRUE);
    view->getContainerViewElement2DReserved()->setLayoutChanged(TRUE);
    return true;
  }

  ITreeViewWidget<float>* m_tree = nullptr;
  IPropertyViewWidget<float>* m_properties = nullptr;
  ITreeItem<float>* m_connections = nullptr;
  ITreeItem<float>* m_settings = nullptr;
  IComboBoxWidget<float>* m_comboBox = nullptr;
  ITabStripWidget<float>* m_tabStrip = nullptr;

 private:
  // The first container view at or below p_node that is shown.
  static IContainerViewElement2D<float>* containerView(IElement* p_node) {
    if (p_node == nullptr || p_node->isHidden(FALSE)) {
      return nullptr;
    }
    IContainerViewElement2D<float>* view = dynamic_cast<IContainerViewElement2D<float>*>(p_node);
    if (view != nullptr || p_node->getNodes() == nullptr) {
      return view;
    }
    for (IListOfObjects::iterator it = p_node->getNodes()->begin(); it != p_node->getNodes()->end(); ++it) {
      IContainerViewElement2D<float>* found = containerView(dynamic_cast<IElement*>(*it));
      if (found != nullptr) {
        return found;
      }
    }
    return nullptr;
  }
  // An item of class I shown by p_look; held by this sheet until adopted.
  template <typename I>
  I* row(uint32_t p_index, const char* p_text, ITemplate2D<float>* p_look) {
    I* item = zor_createObject<I>();
    if (item == nullptr) {
      return failure<I>();
    }
    item->setName(String("Row"));
    item->setIndex(p_index);
    item->setEnabled(TRUE);
    item->setItemBoundary(rowBoundary());
    item->setAspectTemplate(GUIDReference<ITemplate>(nullptr, p_look->getGUID()));
    item->setText(String(p_text));
    item->setTextColor(ColorRGBA<float>(0, 0, 0, 1));
    item->setBehavior(ListItemBehaviorEnum::SELECTION);
    return item;
  }
  // p_child (given up) appended under p_parent.
  void adopt(ITreeItem<float>* p_parent, ITreeItem<float>* p_child) {
    if (!p_parent->pushBack(p_child)) {
      m_failed = true;
    }
    p_child->release();
  }
  void adopt(IListOfObjects* p_list, ITreeItem<float>* p_item) {
    if (!p_list->pushBack(p_item)) {
      m_failed = true;
    }
    p_item->release();
  }
  // A widget of class I named p_name, showing p_look, at p_place on the page.
  template <typename I>
  I* widget(const char* p_name, ITemplate2D<float>* p_look, const Rect<float>& p_place) {
    I* made = zor_createObject<I>();
    if (made == nullptr || p_look == nullptr) {
      if (made != nullptr) {
        made->release();
      }
      return failure<I>();
    }
    made->setName(String(p_name));
    made->setIndex(0);
    ExtRect<float>& boundary = made->getMutableBoundary();
    boundary.x = p_place.x;
    boundary.y = p_place.y;
    boundary.width = p_place.width;
    boundary.height = p_place.height;
    made->setStretchToBoundary(FALSE);
    made->getMutableReference().refObject(nullptr, p_look->getGUID());
    if (!m_page->getMutableRoot(FALSE)->pushBack(made)) {
      m_failed = true;
    }
    made->release();
    return made;
  }
  // A pane of p_docking's client page in p_color, its edges anchored as given (a separator
  // anchor names the first separator).
  bool pane(IDockingLayoutWidget<float>* p_docking, const ColorRGBA<float>& p_color, uint8_t p_xAnchor,
            uint8_t p_yAnchor, uint8_t p_widthAnchor, uint8_t p_heightAnchor) {
    IRectElement2D<float>* made = zor_createObject<IRectElement2D<float>>();
    if (made == nullptr) {
      return false;
    }
    made->setName(String("DockingPane"));
    ExtRect<float>& boundary = made->getMutableBoundary();
    boundary.x = 0;
    boundary.y = 0;
    boundary.width = 0;
    boundary.height = 0;
    boundary.xAnchor = p_xAnchor;
    boundary.yAnchor = p_yAnchor;
    boundary.widthAnchor = p_widthAnchor;
    boundary.heightAnchor = p_heightAnchor;
    made->setCropRect(Rect<float>(0, 0, 400, 300));
    skin::attachColour(made, 0, m_colourMaterial, p_color, "SecondSheet::pane");
    const bool pushed = p_docking->pushBackToClientPage(made);
    made->release();
    return pushed;
  }

  IMaterial* m_colourMaterial = nullptr;
};

class SheetsScreenTest : public zor_gui_test::ScreenPageTest {
 protected:
  void TearDown() override {
    // An open drop-down holds its combo box as its anchor until it is closed.
    if (m_second != nullptr && m_second->m_comboBox != nullptr) {
      m_second->m_comboBox->hidePopupMenuBox();
    }
    stopScreenPage();
    delete m_first;
    delete m_second;
    GuiEngineTest::TearDown();
  }
  // The reference at p_name, or a skip when it was just written.
  bool reference(const char* p_name, const Picture& p_drawn, Picture& p_reference) {
    const std::string path = std::string(ZOR_TEST_DATA_DIR) + "/aspect_templates/" + p_name;
    return takeReference(path, p_drawn, p_reference);
  }

  FirstSheet* m_first = nullptr;
  SecondSheet* m_second = nullptr;
};

TEST_F(SheetsScreenTest, TheFirstSheetIsDrawnAsItsReferenceAndADisabledTextBoxChangesIt) {
  m_first = new FirstSheet();
  ASSERT_TRUE(m_first->build());
  ASSERT_NO_FATAL_FAILURE(
      startScreenPage(FirstSheet::kWidth, FirstSheet::kHeight, m_first->m_resources, m_first->m_page));
  const Picture drawn = settle();
  // A bar entry is as wide as its caption and the look's 22 units about it: the caption's width
  // reaches the row when the entry is measured.
  ASSERT_NE(m_first->m_menuBar, nullptr);
  const std::vector<RectSize<float>> entries = rowSizes(m_first->m_menuBar->getMutableListItems(FALSE));
  ASSERT_EQ(entries.size(), 3u);
  for (const RectSize<float>& entry : entries) {
    EXPECT_GT(entry.width, 22.0f + 30.0f);
  }
  // The "Recent" row's sub-menu arrow shows at the right of the first menu box, which neither the
  // colour menu beside it nor the box's own vertical bar may cover while all rows fit. Right of the
  // captions nothing else is drawn in the sign's colour.
  EXPECT_GT(pixelsOfColour(drawn, FirstSheet::kWidth, FirstSheet::kArrowArea, FirstSheet::kSign), 30u);
  // The frame window shows both its buttons, and nothing of theirs further left.
  EXPECT_EQ(pixelsOfColour(drawn, FirstSheet::kWidth, FirstSheet::kFrameButtons, FirstSheet::kWindowButton), 34u * 13u);
  EXPECT_EQ(pixelsOfColour(drawn, FirstSheet::kWidth, FirstSheet::kFrameLeftOfButtons, FirstSheet::kWindowButton), 0u);
  Picture expected;
  if (!reference("sheet1.png", drawn, expected)) {
    GTEST_SKIP() << "sheet1.png written";
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_LE(differingShare(drawn, expected, kTolerance), kShare);

  m_first->m_textBox->setEnabled(FALSE);
  EXPECT_GT(differingShare(settle(), expected, kTolerance), kShare);
}


TEST_F(SheetsScreenTest, TheSecondSheetIsDrawnAsItsReferenceAndOpeningTheSecondParentChangesIt) {
  m_second = new SecondSheet();
  ASSERT_TRUE(m_second->build());
  ASSERT_NO_FATAL_FAILURE(
      startScreenPage(SecondSheet::kWidth, SecondSheet::kHeight, m_second->m_resources, m_second->m_page));
  (void)turn();
  // The combo box's drop-down, opened as a click on it opens it.
  IComboBoxWidget<float>* combo = m_second->m_comboBox;
  ASSERT_TRUE(m_compositor->relocateTemplateReference(&combo->getMutablePopupMenuBoxTemplateReference()));
  combo->showPopupMenuBox(nullptr, combo, TRUE, combo->getMutableDropDownMenuItems(FALSE));
  const Picture drawn = settle();
  // A drop-down row is its look's 8 units higher than its caption, so the captions do not overlap.
  const std::vector<RectSize<float>> rows = rowSizes(combo->getMutableDropDownMenuItems(FALSE));
  ASSERT_FALSE(rows.empty());
  for (const RectSize<float>& row : rows) {
    EXPECT_GT(row.height, 8.0f + 10.0f);
  }
  Picture expected;
  if (!reference("sheet2.png", drawn, expected)) {
    GTEST_SKIP() << "sheet2.png written";
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_LE(differingShare(drawn, expected, kTolerance), kShare);

  ASSERT_TRUE(m_second->open(m_second->m_settings));
  EXPECT_GT(differingShare(settle(), expected, kTolerance), kShare);
}

}  // namespace zor_sheets_screen_test
