// A popup menu box whose rows want more room than the window leaves below its anchor, as a person
// meets it: a combo box near the top of a short window, run by the screen GUI engine under Xvfb
// and drawn by the software device, at a display scaling of 1 and of 2. From the first frame that
// shows it the drop-down ends inside the window, its vertical bar covers the rows it cannot show,
// and the wheel over it scrolls it down to its last row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/skin/templates.h"
#include "zor_gui/skin/widget_templates.h"
#include "zor_gui/support/looks_sheet.h"
#include "zor_gui/support/screen_page_test.h"

namespace zor_popup_room_screen_test {

using namespace zor;
using zor_gui_test::flat;
using zor_gui_test::Picture;
using namespace zor_gui_test::sheet_cells;

// A combo box 10 units below the page's top, its drop-down of kRows rows.
class ComboSheet : public zor_gui_test::LooksSheet {
 public:
  static inline const Rect<float> kCombo{10, 10, 150, 24};
  static constexpr uint32_t kRows = 12;

  bool build() {
    if (!startSheet()) {
      return false;
    }
    DropDownParts parts;
    if (!makeDropDownParts(parts)) {
      return false;
    }
    ITemplate2D<float>* menuItemLook =
        look(guiCreateMenuItemAspectTemplate(parts.m_colour, parts.m_colour, parts.m_colour, parts.m_sign));
    if (failed()) {
      return false;
    }
    ITemplate2D<float>* popup = look(guiCreateMenuBoxWidgetTemplate(
        look(guiCreateMenuBoxAspectTemplate(kCrop, kClient, kInner, kOuter, parts.m_frame, parts.m_colour, nullptr,
                                            parts.m_hBar, parts.m_vBar)),
        ColorRGBA<float>(1, 1, 1, 1), 24));
    const Rect<float> buttonCell(0, 0, 20, 20);
    const Rect<float> buttonInner(3, 3, 14, 14);
    ITemplate2D<float>* comboLook = look(guiCreateComboBoxAspectTemplate(
        kCrop, kClient, kInner, kOuter, buttonCell, buttonInner, buttonCell, parts.m_frame, parts.m_button,
        parts.m_grayFrame, parts.m_colour, nullptr, parts.m_colour, parts.m_colour, nullptr));
    if (failed()) {
      return false;
    }
    m_combo = place<IComboBoxWidget<float>>(guiCreateComboBoxWidgetTemplate(comboLook, menuItemLook, popup), kCombo);
    if (m_combo == nullptr) {
      return false;
    }
    // The template's items, and copies of its first one after them up to kRows.
    IListOfObjects* items = m_combo->getMutableDropDownMenuItems(FALSE);
    IMenuItem<float>* first = items->getSize() != 0 ? dynamic_cast<IMenuItem<float>*>(*items->begin()) : nullptr;
    if (first == nullptr) {
      return false;
    }
    for (uint32_t index = static_cast<uint32_t>(items->getSize()); index < kRows; ++index) {
      IMenuItem<float>* copy = dynamic_cast<IMenuItem<float>*>(first->clone());
      if (copy == nullptr) {
        return false;
      }
      copy->setIndex(index);
      copy->setText(String::newFormatted("ComboBoxItem%u", index + 1));
      const bool pushed = items->pushBack(copy);
      copy->release();
      if (!pushed) {
        return false;
      }
    }
    if (m_greyedRow < kRows) {
      IListOfObjects::iterator it = items->begin();
      for (uint32_t i = 0; i < m_greyedRow; ++i) {
        ++it;
      }
      IMenuItem<float>* greyed = dynamic_cast<IMenuItem<float>*>(*it);
      if (greyed == nullptr) {
        return false;
      }
      greyed->setEnabled(FALSE);
    }
    return !failed();
  }

  IComboBoxWidget<float>* m_combo = nullptr;
  // The row built greyed; none when not below kRows.
  uint32_t m_greyedRow = kRows;
};

struct RoomCase {
  const char* m_name;
  int m_scaling;
};

class PopupRoomScreenTest : public zor_gui_test::ScreenPageTest, public testing::WithParamInterface<RoomCase> {
 protected:
  // The window in the page's units: the drop-down's rows want some 350 below the combo box.
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 120;
  int scaling() const { return GetParam().m_scaling; }

  void TearDown() override {
    if (m_sheet != nullptr && m_sheet->m_combo != nullptr) {
      m_sheet->m_combo->hidePopupMenuBox();
    }
    stopScreenPage();
    delete m_sheet;
    GuiEngineTest::TearDown();
  }

  // The open drop-down, a child of the page's root; null when none is open.
  IListViewWidget<float>* dropDown() const {
    IListOfObjects* nodes = m_sheet->m_page->getMutableRoot(FALSE)->getNodes();
    if (nodes == nullptr) {
      return nullptr;
    }
    for (IListOfObjects::iterator it = nodes->begin(); it != nodes->end(); ++it) {
      if (*it != nullptr && (*it)->findClassGUID(ZOR_MENU_BOX_WIDGET_CLASS_GUID)) {
        return dynamic_cast<IListViewWidget<float>*>(*it);
      }
    }
    return nullptr;
  }

  // The element's laid-out rectangle in the window's pixels.
  static Rect<float> pixelRect(IElement2D<float>* p_element) {
    const Element2DReserved<float>* reserved = p_element->getElement2DReserved();
    Rect<float> bounds;
    reserved->getSecondaryRect().transformIntoBoundingRect(reserved->getElementMatrix(), bounds);
    return bounds;
  }

  // The laid-out rectangles, in the window's pixels, of the first vertical scroll bar under
  // p_element and of the rows in its items container.
  static void collectBarAndRows(IElement2D<float>* p_element, bool_t p_rows, Rect<float>& p_bar,
                                std::vector<Rect<float>>& p_found) {
    IListOfObjects* nodes = p_element != nullptr ? p_element->getNodes() : nullptr;
    if (nodes == nullptr) {
      return;
    }
    for (IListOfObjects::iterator it = nodes->begin(); it != nodes->end(); ++it) {
      IElement2D<float>* child = *it != nullptr ? dynamic_cast<IElement2D<float>*>(*it) : nullptr;
      if (child == nullptr || child->isHidden(FALSE)) {
        continue;
      }
      if (p_rows) {
        p_found.push_back(pixelRect(child));
        continue;
      }
      IScrollBarWidget<float>* bar = (*it)->findClassGUID(ZOR_SCROLL_BAR_WIDGET_CLASS_GUID)
                                         ? dynamic_cast<IScrollBarWidget<float>*>(*it)
                                         : nullptr;
      if (bar != nullptr) {
        if (bar->getBehavior() == ScrollBarWidgetBehaviorEnum::BEHAVIOR_V && p_bar.width == 0.0f) {
          p_bar = pixelRect(child);
        }
        continue;
      }
      collectBarAndRows(child, child->getName() == "ContainerViewElement2DItemsContainer", p_bar, p_found);
    }
  }

  // The sheet, its row p_greyedRow greyed (ComboSheet::kRows for none), on a page at the case's scaling, and
  // its combo box's drop-down opened; p_popup the drop-down once it shows, the turns until then
  // made.
  void openDropDown(uint32_t p_greyedRow, IListViewWidget<float>*& p_popup) {
    m_sheet = new ComboSheet();
    m_sheet->m_greyedRow = p_greyedRow;
    ASSERT_TRUE(m_sheet->build());
    ASSERT_NO_FATAL_FAILURE(
        startScreenPage(kWidth * scaling(), kHeight * scaling(), m_sheet->m_resources, m_sheet->m_page));
    m_compositor->setDisplayScaling(scaling());
    (void)settle();
    IComboBoxWidget<float>* combo = m_sheet->m_combo;
    m_selectedBefore = combo->getSelectedItemIndex();
    ASSERT_TRUE(m_compositor->relocateTemplateReference(&combo->getMutablePopupMenuBoxTemplateReference()));
    combo->showPopupMenuBox(nullptr, combo, TRUE, combo->getMutableDropDownMenuItems(FALSE));
    p_popup = nullptr;
    for (int i = 0; i < 10 && (p_popup == nullptr || !p_popup->isVisible(FALSE)); ++i) {
      (void)turn();
      p_popup = dropDown();
    }
    ASSERT_NE(p_popup, nullptr);
    ASSERT_TRUE(p_popup->isVisible(FALSE)) << "the drop-down never shows";
  }

  ComboSheet* m_sheet = nullptr;
  // The combo box's choice before its drop-down opened.
  uint32_t m_selectedBefore = 0;
};

TEST_P(PopupRoomScreenTest, FromItsFirstFrameTheDropDownEndsInsideTheWindowWithItsBarAndTheWheelReachesItsLastRow) {
  IListViewWidget<float>* popup = nullptr;
  // The first frame that draws it is looked at.
  ASSERT_NO_FATAL_FAILURE(openDropDown(ComboSheet::kRows, popup));
  const Picture first = turn();
  const Rect<float> placed = pixelRect(popup);
  const float scale = static_cast<float>(scaling());
  // Its vertical bar, 16 units wide at its right inside the frame, in the bar buttons' colour.
  int bar = 0;
  for (int y = static_cast<int>(placed.y); y < static_cast<int>(placed.y + placed.height) && y < kHeight * scaling(); ++y) {
    for (int x = static_cast<int>(placed.x + placed.width - 19 * scale); x < static_cast<int>(placed.x + placed.width);
         ++x) {
      bar += rgbAt(first, static_cast<float>(x), static_cast<float>(y)) == "150,170,200" ? 1 : 0;
    }
  }
  EXPECT_GT(bar, static_cast<int>(16 * scale * 16 * scale)) << "no bar drawn";
  EXPECT_GE(placed.y, (ComboSheet::kCombo.y + ComboSheet::kCombo.height) * scale - 1.0f) << "not below the box";
  EXPECT_LE(placed.y + placed.height, static_cast<float>(kHeight) * scale) << "past the window's lower edge";
  const float visible = popup->getContainerSizeOnScreen().height;
  const float content = popup->getMaxContainerSize().height;
  EXPECT_GT(visible, 0.0f);
  EXPECT_LE(visible * scale, placed.height) << "the rows' view is taller than the box";
  EXPECT_GT(content, visible) << "the rows all seem to fit";
  EXPECT_GT(popup->getVScrollBarSmallChange(), 0.0f) << "the bar has no step";
  // Beside the bar, not under it: the box is widened by the bar, and every row on show keeps the
  // whole width of the rows' column and ends left of the bar, the box still inside the window.
  Rect<float> barRect;
  std::vector<Rect<float>> rows;
  collectBarAndRows(popup->getUnfoldedAspect(), FALSE, barRect, rows);
  ASSERT_GT(barRect.width, 0.0f) << "no vertical bar laid out";
  ASSERT_FALSE(rows.empty()) << "no rows laid out";
  EXPECT_GE(placed.x, 0.0f);
  EXPECT_LE(placed.x + placed.width, static_cast<float>(kWidth) * scale) << "past the window's right edge";
  for (const Rect<float>& row : rows) {
    EXPECT_LE(row.x + row.width, barRect.x + 0.5f) << "a row at " << row.y << " runs under the bar";
    EXPECT_GE(row.width + 0.5f, popup->getMaxContainerSize().width * scale) << "a row at " << row.y << " is cut";
  }
  EXPECT_GE(placed.width + 0.5f, rows.front().width + barRect.width) << "the box is not widened by its bar";

  // The wheel over it, a notch at a time, moves the rows up until the last one ends at the view's
  // bottom.
  const float end = content - visible;
  ScreenGuiEngine* engine = ScreenGuiEngine::findBoundEngine(m_window);
  ASSERT_NE(engine, nullptr);
  for (int i = 0; i < 40 && popup->getOffsetPositionY() < end; ++i) {
    EXPECT_TRUE(ScreenGuiEngine::raiseMouseWheel(engine, popup, -1, static_cast<int32_t>(centreX(placed)),
                                                 static_cast<int32_t>(centreY(placed))));
    (void)turn();
  }
  EXPECT_EQ(popup->getOffsetPositionY(), end);
}

// A greyed row of the drop-down under the pointer: the hit test finds the box there rather than
// nothing, so the wheel scrolls the box to both ends; a click there leaves the drop-down open and
// chooses nothing.
TEST_P(PopupRoomScreenTest, TheWheelOverAGreyedRowScrollsTheDropDownToBothEndsAndAClickThereChoosesNothing) {
  IListViewWidget<float>* popup = nullptr;
  ASSERT_NO_FATAL_FAILURE(openDropDown(1, popup));
  IComboBoxWidget<float>* combo = m_sheet->m_combo;
  const uint32_t selected = m_selectedBefore;
  (void)settle();
  Rect<float> barRect;
  std::vector<Rect<float>> rows;
  collectBarAndRows(popup->getUnfoldedAspect(), FALSE, barRect, rows);
  ASSERT_GT(rows.size(), static_cast<size_t>(m_sheet->m_greyedRow));
  const Rect<float>& greyed = rows[m_sheet->m_greyedRow];
  const int32_t x = static_cast<int32_t>(centreX(greyed));
  const int32_t y = static_cast<int32_t>(centreY(greyed));
  HitTestEvent* hit = m_tester->performHitTestToSceneFloat(Vector2<float>(static_cast<float>(x), static_cast<float>(y)));
  EXPECT_NE(hit, nullptr) << "the greyed row leaves a hole in its box";
  if (hit != nullptr) {
    EXPECT_EQ(hit->getEventParentElement(), static_cast<IElement*>(popup));
    hit->destroy();
  }

  // The pointer is put there before every notch and the page turned, for the step to test
  // where it is: the server's own pointer, elsewhere on its screen, moves it once it enters.
  auto pointAtTheRow = [&] {
    ScreenGuiEngine::eventMouseMove(m_window, 0, 0, 0, x, y);
    (void)turn();
  };
  const float end = popup->getMaxContainerSize().height - popup->getContainerSizeOnScreen().height;
  ASSERT_GT(end, 0.0f);
  // A notch at a time, each followed by a turn as the viewer runs them, down and then up.
  for (const int32_t step : {-1, 1}) {
    SCOPED_TRACE(step < 0 ? "down" : "up");
    const float target = step < 0 ? end : 0.0f;
    for (int i = 0; i < 40 && popup->getOffsetPositionY() != target; ++i) {
      pointAtTheRow();
      ScreenGuiEngine::eventMouseWheel(m_window, step, x, y);
      (void)turn();
    }
    EXPECT_EQ(popup->getOffsetPositionY(), target);
  }

  // Back at the top the greyed row lies under the pointer again.
  pointAtTheRow();
  ScreenGuiEngine::eventMouseDown(m_window, 1, 0, 0, x, y);
  (void)turn();
  ScreenGuiEngine::eventMouseUp(m_window, 1, 0, 0, x, y);
  (void)turn();
  EXPECT_EQ(dropDown(), popup) << "the click closed the drop-down";
  EXPECT_EQ(combo->getSelectedItemIndex(), selected);
}

// Where a popup that shows its vertical bar goes: widened by the bar on top of its rows' width,
// and kept inside the screen by moving it left, beside its anchor as below it.
TEST(PopupMenuBoxPlacement, ABoxCutShorterThanItsRowsIsWidenedByItsBarAndMovedLeftToStayOnTheScreen) {
  using R = Rect<float>;
  const struct {
    const char* m_name;
    R m_anchor;
    R m_popup;
    RectSize<float> m_size;
    bool_t m_below;
    R m_placed;
  } cases[] = {
      // The screen is 400 by 300; the rows want 100 by 400, the bar is 16 wide.
      {"right, room for the bar", R(10, 10, 50, 20), R(60, 10, 100, 400), {100, 400}, FALSE, R(60, 10, 116, 290)},
      // The anchor ends 290 in, with less room on its left: the rows would fit on its right, with
      // the bar they end at the screen's right edge, over the anchor, rather than cut there.
      {"right, at the right edge", R(10, 10, 280, 20), R(290, 10, 100, 400), {100, 400}, FALSE,
       R(284, 10, 116, 290)},
      {"right, moved left once", R(10, 10, 280, 20), R(284, 10, 116, 290), {100, 400}, FALSE, R(284, 10, 116, 290)},
      {"below", R(10, 10, 50, 20), R(10, 30, 100, 400), {100, 400}, TRUE, R(10, 30, 116, 270)},
      {"below, ending at the right edge", R(300, 10, 50, 20), R(300, 30, 100, 400), {100, 400}, TRUE,
       R(284, 30, 116, 270)},
      // An anchor wider than the rows and their bar gives the width.
      {"below, as wide as the anchor", R(10, 10, 150, 20), R(10, 30, 100, 400), {100, 400}, TRUE,
       R(10, 30, 150, 270)},
      // The whole rows fit: no bar, no widening.
      {"right, fitting", R(10, 10, 50, 20), R(60, 10, 100, 200), {100, 200}, FALSE, R(60, 10, 100, 200)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    const R placed = zor_placePopupMenuBox(c.m_anchor, c.m_popup, c.m_size, RectSize<float>(400, 300), c.m_below, 16.0f);
    EXPECT_EQ(std::vector<float>({placed.x, placed.y, placed.width, placed.height}),
              std::vector<float>({c.m_placed.x, c.m_placed.y, c.m_placed.width, c.m_placed.height}));
  }
}

INSTANTIATE_TEST_SUITE_P(Scalings, PopupRoomScreenTest,
                         testing::Values(RoomCase{"One", 1}, RoomCase{"Two", 2}),
                         [](const testing::TestParamInfo<RoomCase>& p_info) {
                           return std::string("AtScaling") + p_info.param.m_name;
                         });

}  // namespace zor_popup_room_screen_test
