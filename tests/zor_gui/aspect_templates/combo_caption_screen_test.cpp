// A closed combo box shows its selected item's caption whether an icon stands before it or not,
// and so does the boolean row of a property view, which shows its value through a combo box: each
// drawn under Xvfb over a coloured background and looked for as black caption pixels inside the
// box's body.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_boolean_property_item.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_property_item.h"
#include "zor_common/gui/i_property_view_widget.h"
#include "zor_common/project/item_boundary.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/widget_templates.h"
#include "zor_gui/support/looks_sheet.h"
#include "zor_gui/support/screen_page_test.h"

namespace zor_combo_caption_screen_test {

using namespace zor;
using zor_gui_test::Picture;

using zor_gui_test::flat;

using namespace zor_gui_test::sheet_cells;

// Two combo boxes, one without an icon and one with a colour swatch, over a light background,
// and a property view whose one row is a boolean set to true.
class CaptionSheet : public zor_gui_test::LooksSheet {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 160;
  static inline const Rect<float> kPlain{10, 10, 150, 24};
  static inline const Rect<float> kSwatched{10, 50, 150, 24};
  static inline const Rect<float> kProperties{170, 10, 140, 80};

  bool build() {
    if (!startSheet()) {
      return false;
    }
    DropDownParts parts;
    if (!makeDropDownParts(parts)) {
      return false;
    }
    if (failed()) {
      return false;
    }
    ITemplate2D<float>* menuItemLook =
        look(guiCreateMenuItemAspectTemplate(parts.m_colour, parts.m_colour, parts.m_colour, parts.m_sign));
    ITemplate2D<float>* popup = look(guiCreateMenuBoxWidgetTemplate(
        look(guiCreateMenuBoxAspectTemplate(kCrop, kClient, kInner, kOuter, parts.m_frame, parts.m_colour, nullptr,
                                            parts.m_hBar, parts.m_vBar)),
        ColorRGBA<float>(1, 1, 1, 1), 12));
    const Rect<float> buttonCell(0, 0, 20, 20);
    const Rect<float> buttonInner(3, 3, 14, 14);
    // Both icon places and the colour background: the caption follows whichever of them shows.
    ITemplate2D<float>* comboLook = look(guiCreateComboBoxAspectTemplate(
        kCrop, kClient, kInner, kOuter, buttonCell, buttonInner, buttonCell, parts.m_frame, parts.m_button,
        parts.m_grayFrame, parts.m_colour, parts.m_sign, parts.m_colour, parts.m_colour, nullptr));
    // The row's box has a swatch place only, which its value never shows.
    ITemplate2D<float>* swatchOnlyLook = look(guiCreateComboBoxAspectTemplate(
        kCrop, kClient, kInner, kOuter, buttonCell, buttonInner, buttonCell, parts.m_frame, parts.m_button,
        parts.m_grayFrame, parts.m_colour, nullptr, parts.m_colour, parts.m_colour, nullptr));
    ITemplate2D<float>* textBoxLook =
        look(guiCreateTextBoxAspectTemplate(kCrop, kInner, kOuter, parts.m_frame, parts.m_colour, parts.m_colour,
                                            nullptr, parts.m_colour, parts.m_colour, nullptr, nullptr));
    ITemplate2D<float>* booleanRow =
        look(guiCreateBooleanPropertyItemAspectTemplate(textBoxLook, swatchOnlyLook, menuItemLook, popup));
    ITemplate2D<float>* viewLook = look(guiCreatePropertyViewAspectTemplate(
        kCrop, kClient, kInner, kOuter, parts.m_frame, parts.m_colour, nullptr, parts.m_hBar, parts.m_vBar));
    if (failed()) {
      return false;
    }
    m_plain = combo(comboLook, menuItemLook, popup, kPlain, "Office");
    m_swatched = combo(comboLook, menuItemLook, popup, kSwatched, "Lab");
    if (m_plain == nullptr || m_swatched == nullptr) {
      return false;
    }
    m_plain->setSelectedItemIconType(BackgroundTypeEnum::NONE);
    m_swatched->setSelectedItemIconType(BackgroundTypeEnum::COLOR);
    m_swatched->setSelectedItemIconColor(ColorRGBA<float>(0.8f, 0.1f, 0.1f, 1));
    m_swatched->setSelectedItemIconSize(RectSize<float>(16, 16));

    IPropertyViewWidget<float>* view = zor_createObject<IPropertyViewWidget<float>>();
    IBooleanPropertyItem<float>* shared = zor_createObject<IBooleanPropertyItem<float>>();
    if (view == nullptr || shared == nullptr) {
      return false;
    }
    view->setName(String("PropertyViewGeneric"));
    ExtRect<float>& boundary = view->getMutableBoundary();
    boundary.x = kProperties.x;
    boundary.y = kProperties.y;
    boundary.width = kProperties.width;
    boundary.height = kProperties.height;
    view->getMutableReference().refObject(nullptr, viewLook->getGUID());
    view->setBackgroundColor(ColorRGBA<float>(1, 1, 1, 1));
    const bool placed = m_page->getMutableRoot(FALSE)->pushBack(view);
    view->release();
    shared->setName(String("Row"));
    shared->setEnabled(TRUE);
    shared->setItemBoundary(ItemBoundary<float>(RectSize<float>(0, 0), TRUE, FALSE, FALSE, TRUE,
                                                HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, 0, 0, 0, 0,
                                                8, 65536, 24, 65536));
    shared->setAspectTemplate(GUIDReference<ITemplate>(nullptr, booleanRow->getGUID()));
    shared->setText(String("Shared"));
    shared->setTextColor(ColorRGBA<float>(0, 0, 0, 1));
    shared->setBooleanValue(TRUE);
    const bool adopted = view->getMutableListItems(FALSE)->pushBack(shared);
    shared->release();
    return placed && adopted && !failed();
  }

  IComboBoxWidget<float>* m_plain = nullptr;
  IComboBoxWidget<float>* m_swatched = nullptr;

 private:
  IComboBoxWidget<float>* combo(ITemplate2D<float>* p_look, ITemplate2D<float>* p_itemLook,
                                ITemplate2D<float>* p_popup, const Rect<float>& p_place, const char* p_text) {
    IComboBoxWidget<float>* box =
        place<IComboBoxWidget<float>>(guiCreateComboBoxWidgetTemplate(p_look, p_itemLook, p_popup), p_place);
    if (box != nullptr) {
      box->setBackgroundColor(ColorRGBA<float>(0.9f, 0.9f, 0.8f, 1));
      box->setSelectedItemText(String(p_text));
    }
    return box;
  }
};

class ComboCaptionScreenTest : public zor_gui_test::ScreenPageTest {
 protected:
  void TearDown() override {
    stopScreenPage();
    delete m_sheet;
    GuiEngineTest::TearDown();
  }
  // The pixels of p_area that are caption black: no caption, no such pixels.
  static int blackPixels(const Picture& p_picture, const Rect<float>& p_area) {
    int count = 0;
    for (int y = static_cast<int>(p_area.y); y < static_cast<int>(p_area.y + p_area.height); ++y) {
      for (int x = static_cast<int>(p_area.x); x < static_cast<int>(p_area.x + p_area.width); ++x) {
        const uint8_t* at = &p_picture[(static_cast<size_t>(y) * CaptionSheet::kWidth + static_cast<size_t>(x)) * 3];
        if (at[0] < 90 && at[1] < 90 && at[2] < 90) {
          ++count;
        }
      }
    }
    return count;
  }

  CaptionSheet* m_sheet = nullptr;
};

TEST_F(ComboCaptionScreenTest, TheSelectedCaptionShowsWithAndWithoutAnIconAndInABooleanRow) {
  m_sheet = new CaptionSheet();
  ASSERT_TRUE(m_sheet->build());
  ASSERT_NO_FATAL_FAILURE(
      startScreenPage(CaptionSheet::kWidth, CaptionSheet::kHeight, m_sheet->m_resources, m_sheet->m_page));
  const Picture drawn = settle();
  ASSERT_EQ(drawn.size(), static_cast<size_t>(CaptionSheet::kWidth) * CaptionSheet::kHeight * 3);
  // The body of each box: its width less the drop-down button and the frame.
  const struct {
    const char* m_name;
    Rect<float> m_body;
  } cases[] = {
      {"no icon", Rect<float>(13, 13, 120, 18)},
      {"colour swatch", Rect<float>(13, 53, 120, 18)},
      // The value cell of the row, inside the grid lines about it.
      {"boolean row", Rect<float>(244, 16, 44, 16)},
  };
  for (const auto& c : cases) {
    EXPECT_GT(blackPixels(drawn, c.m_body), 8) << c.m_name;
  }
  // The swatch takes its place before the caption: red at its middle, 9 units into the body.
  EXPECT_EQ(rgbAt(drawn, 10 + 3 + 9 + 8, 50 + 12), "204,25,25");
}

}  // namespace zor_combo_caption_screen_test
