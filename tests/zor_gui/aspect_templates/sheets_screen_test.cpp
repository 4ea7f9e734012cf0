// The default looks as a person meets them: two sheets of widgets, each dressed by its look over
// solid colour materials made here, run by the screen GUI engine bound to a window on an X server
// of the test's own, drawn by the software device and read back against the reference pictures.
// A state changed on one widget (a text box disabled, a tree parent opened) must show, so the
// comparison cannot pass whatever is drawn.
//
// ZOR_WRITE_REFERENCE_PICTURES=1 writes the references from the window instead of comparing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_frame_window_widget.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/project/item_boundary.h"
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

// A texture of one colour, the solid face of a frame, button or sign material.
zor_gui_test::PlaceholderAtlas flat(uint8_t p_r, uint8_t p_g, uint8_t p_b) {
  zor_gui_test::PlaceholderAtlas atlas;
  // As large as the largest cell a look cuts (the windows' out-of-focus faces end at 264).
  atlas.m_width = 256;
  atlas.m_height = 320;
  atlas.m_rgba.resize(static_cast<size_t>(atlas.m_width) * atlas.m_height * 4);
  for (size_t i = 0; i < atlas.m_rgba.size(); i += 4) {
    atlas.m_rgba[i] = p_r;
    atlas.m_rgba[i + 1] = p_g;
    atlas.m_rgba[i + 2] = p_b;
    atlas.m_rgba[i + 3] = 255;
  }
  return atlas;
}

// The frame cells every framed look cuts from its material: a 24 × 24 cell with a 3-unit border.
const Rect<float> kCrop(0, 0, 24, 24);
const Rect<float> kClient(3, 3, 18, 18);
const Rect<float> kInner(3, 3, 18, 18);
const Rect<float> kOuter(0, 0, 24, 24);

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
  static inline const Rect<float> kMenuBox{10, 210, 190, 0};
  static inline const Rect<float> kColorMenuBox{220, 210, 190, 0};
  static inline const Rect<float> kFormWindow{426, 16, 200, 190};
  static inline const Rect<float> kFrameWindow{426, 240, 200, 190};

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
    IMaterial* sign = textureMaterial(flat(40, 120, 60));
    IMaterial* windowButtons = textureMaterial(flat(200, 80, 70));
    IMaterial* minimizedFrame = textureMaterial(flat(150, 170, 150));
    IMaterial* maximizedFrame = textureMaterial(flat(170, 150, 190));
    if (failed()) {
      return false;
    }

    // The bars: arrows, the track before and after the slide, and the slide, each in a colour
    // of its own so that the slide's place shows.
    const uint32_t kinds[5] = {0, 1, 2, 2, 3};
    IMaterial* const faces[5] = {barFrame, barFrame, track, track, slide};
    ITemplate2D<float>* buttons[5] = {};
    for (size_t i = 0; i < 5; ++i) {
      buttons[i] = look(guiCreateScrollBarButtonAspectTemplate(faces[i], grayFrame, kinds[i], FALSE));
    }
    ITemplate2D<float>* hBar = look(guiCreateScrollBarAspectTemplate(buttons, FALSE));
    ITemplate2D<float>* vBar = look(guiCreateScrollBarAspectTemplate(buttons, TRUE));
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
    (void)place<IMenuBoxWidget<float>>(guiCreateMenuBarWidgetTemplate(menuBoxLook, barItemLook, nullptr, popup),
                                       kMenuBar);

    // Three items: a plain one, a checked one and a parent of one item.
    IMenuBoxWidget<float>* menu = place<IMenuBoxWidget<float>>(
        guiCreateMenuBoxWidgetTemplate(menuBoxLook, ColorRGBA<float>(1, 1, 1, 1), 12), kMenuBox);
    IMenuBoxWidget<float>* colours = place<IMenuBoxWidget<float>>(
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

class SheetsScreenTest : public zor_gui_test::ScreenPageTest {
 protected:
  void TearDown() override {
    stopScreenPage();
    delete m_first;
    GuiEngineTest::TearDown();
  }
  // The reference at p_name, or a skip when it was just written.
  bool reference(const char* p_name, const Picture& p_drawn, Picture& p_reference) {
    const std::string path = std::string(ZOR_TEST_DATA_DIR) + "/aspect_templates/" + p_name;
    return takeReference(path, p_drawn, p_reference);
  }

  FirstSheet* m_first = nullptr;
};

TEST_F(SheetsScreenTest, TheFirstSheetIsDrawnAsItsReferenceAndADisabledTextBoxChangesIt) {
  m_first = new FirstSheet();
  ASSERT_TRUE(m_first->build());
  ASSERT_NO_FATAL_FAILURE(
      startScreenPage(FirstSheet::kWidth, FirstSheet::kHeight, m_first->m_resources, m_first->m_page));
  const Picture drawn = settle();
  Picture expected;
  if (!reference("sheet1.png", drawn, expected)) {
    GTEST_SKIP() << "sheet1.png written";
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_LE(differingShare(drawn, expected, kTolerance), kShare);

  m_first->m_textBox->setEnabled(FALSE);
  EXPECT_GT(differingShare(settle(), expected, kTolerance), kShare);
}

}  // namespace zor_sheets_screen_test
