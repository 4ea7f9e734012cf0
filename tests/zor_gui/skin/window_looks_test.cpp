// The window looks: the title row's height from the outer rectangle, the grey caption's own name
// and colour, the body and its client view, the zones, and the bars of minimized windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/skin_test_support.h"

namespace zor_window_looks_test {

using namespace zor;
using zor_skin_test::describe;

typedef std::vector<std::string> Lines;

class WindowLooksTest : public zor_skin_test::SkinTest {
 protected:
  const Rect<float> m_caption{6.0f, 3.0f, 50.0f, 30.0f};
  const Rect<float> m_inner{4.0f, 30.0f, 56.0f, 26.0f};
  const Rect<float> m_outer{2.0f, 0.0f, 60.0f, 62.0f};
  const Rect<float> m_filled{4.0f, 30.0f, 56.0f, 26.0f};
  const Rect<float> m_source{100.0f, 0.0f, 64.0f, 64.0f};
};

TEST_F(WindowLooksTest, AFormWindowFramesItsTitleRowItsBodyAndItsZones) {
  IElement2D<float>* look = createFormWindowAspectNormal(String("FormWindowAspectNormal"), m_caption, m_inner,
                                                         m_outer, m_filled, m_source, material(0), material(1),
                                                         material(2), material(3), 0.0f);
  const Lines expected = {
      "FormWindowAspectNormal Element2D{float} b=0,0,0,0 min=8x8",
      "  FormWindowAspectPreHeaderRect RectElement2D{float} b=0,0,0,8:0,0,8,0:65536x65536",
      "  FormWindowAspectHeaderRect RectElement2D{float} b=0,0,0,14:0,6,8,0:65536x65536",
      "    FormWindowAspectTitleFramedRect FramedRectElement2D{float} b=0,-8,0,0 fill=material stroke=material",
      "  FormWindowAspectTitleRect RectElement2D{float} b=0,0,0,8:0,0,8,11:65536x65536 hit=WidgetTitleRect/2",
      "  FormWindowAspectBodyFramedRect FramedRectElement2D{float} b=0,-8,0,0:0,6,8,8:65536x65536 stroke=material",
      "    FormWindowAspectColorBackground RectElement2D{float} b=0,0,0,0 fill=color(224,223,227,255)",
      "    FormWindowAspectImageBackground RectElement2D{float} b=0,0,0,0 hidden fill=tile(1,1)",
      "    WidgetClientViewRect RectElement2D{float} b=0,0,0,0 clip hit=FormWindowClient/3 "
      "shortcut=FormWindowWidget/WidgetClientPage/0",
      "  FormWindowAspectCaption TextElement2D{float} b=4,14,-76,16:0,0,8,0:65536x65536 fill=color(0,0,0,255) "
      "feedback=\"\"/0",
      "  FormWindowAspectTitleRect RectElement2D{float} b=4,4,-4,26:0,0,8,0:65536x65536 hit=WidgetMove/2",
      "  FormWindowAspectLeftTopRect RectElement2D{float} b=-2,-2,10,6:0,0,0,0:65536x65536 "
      "hit=WidgetResizeLeftTop/2",
      "  FormWindowAspectTopRect RectElement2D{float} b=8,-2,-8,6:0,0,8,0:65536x65536 hit=WidgetResizeTop/2",
      "  FormWindowAspectRightTopRect RectElement2D{float} b=-8,-2,10,6:1,0,0,0:65536x65536 "
      "hit=WidgetResizeRightTop/2",
      "  FormWindowAspectLeftRect RectElement2D{float} b=-2,6,6,-4:0,0,0,8:65536x65536 hit=WidgetResizeLeft/2",
      "  FormWindowAspectRightRect RectElement2D{float} b=-4,6,6,-4:1,0,0,8:65536x65536 hit=WidgetResizeRight/2",
      "  FormWindowAspectLeftBottomRect RectElement2D{float} b=-2,-4,10,6:0,1,0,0:65536x65536 "
      "hit=WidgetResizeLeftBottom/2",
      "  FormWindowAspectBottomRect RectElement2D{float} b=8,-4,-8,6:0,1,8,0:65536x65536 hit=WidgetResizeBottom/2",
      "  FormWindowAspectRightBottomRect RectElement2D{float} b=-8,-4,10,6:1,1,0,0:65536x65536 "
      "hit=WidgetResizeRightBottom/2",
  };
  EXPECT_EQ(describe(look), expected);
  zor_skin_test::expectMaterialsByGUIDOnly(look, {material(0), material(1), material(2), material(3)});
  IFramedRectElement2D<float>* title = dynamic_cast<IFramedRectElement2D<float>*>(
      look->findByNameAndIndex(String("FormWindowAspectTitleFramedRect"), 0xFFFFFFFEu, TRUE));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(zor_skin_test::rect(title->getOuterRect()), "102,0,60,22");
  EXPECT_EQ(zor_skin_test::rect(title->getInnerRect()), "104,8,56,14");
  look->release();
}

TEST_F(WindowLooksTest, AGreyCaptionIsRenamedAndColouredByItsLevel) {
  struct Case {
    float m_gray;
    const char* m_line;
  };
  const Case cases[] = {{0.0f, "FormWindowAspectCaption TextElement2D{float} b=4,14,-76,16:0,0,8,0:65536x65536 "
                                "fill=color(0,0,0,255)"},
                        {0.5f, "FormWindowAspectCaption_gray TextElement2D{float} b=4,14,-76,16:0,0,8,0:65536x65536 "
                               "fill=color(128,128,128,255)"}};
  for (const Case& c : cases) {
    IElement2D<float>* look = createFormWindowAspectNormal(String("F"), m_caption, m_inner, m_outer, m_filled,
                                                           m_source, material(0), material(1), nullptr, nullptr,
                                                           c.m_gray);
    const Lines lines = describe(look);
    // Without backgrounds the body holds the client view alone.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[6].substr(0, 26), "    WidgetClientViewRect R");
    EXPECT_EQ(lines[7], std::string("  ") + c.m_line + " feedback=\"\"/0");
    look->release();
  }
}

TEST_F(WindowLooksTest, AFrameWindowHasAShorterPreHeaderAndNoZones) {
  IElement2D<float>* look = createFrameWindowAspectNormal(String("FrameWindowAspectNormal"), m_caption, m_inner,
                                                          m_outer, m_filled, m_source, material(0), material(1),
                                                          nullptr, nullptr, 0.0f);
  const Lines lines = describe(look);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "  FrameWindowAspectPreHeaderRect RectElement2D{float} b=0,0,0,5:0,0,8,0:65536x65536");
  EXPECT_EQ(lines[6], "    WidgetClientViewRect RectElement2D{float} b=0,0,0,0 clip hit=FrameWindowClient/3 "
                      "shortcut=FrameWindowWidget/WidgetClientPage/0");
  EXPECT_EQ(lines[7], "  FrameWindowAspectCaption TextElement2D{float} b=4,3,-6,30:0,0,8,0:65536x65536 "
                      "fill=color(0,0,0,255) feedback=\"\"/0");
  look->release();
}

TEST_F(WindowLooksTest, MinimizedAndMaximizedWindowsDrawTheirBarsInSlices) {
  const Rect<float> bar(5.0f, 0.0f, 20.0f, 24.0f);
  const Rect<float> picture(0.0f, 64.0f, 32.0f, 24.0f);
  IElement2D<float>* maximized = createFormWindowAspectMaximized(String("M"), bar, picture, material(0),
                                                                 material(1), nullptr, nullptr, 0.0f);
  const Lines expected = {
      "M Element2D{float} b=0,0,0,0 min=8x8",
      "  WidgetClientViewRect RectElement2D{float} b=0,24,0,0 clip hit=FormWindowClient/2 "
      "shortcut=FormWindowWidget/WidgetClientPage/0",
      "  FormWindowAspectRect1 RectElement2D{float} b=0,0,5,24:0,0,0,0:65536x65536 stretch fill=material",
      "  FormWindowAspectRect2 RectElement2D{float} b=5,0,-7,24:0,0,8,0:65536x65536 stretch fill=material",
      "  FormWindowAspectRect3 RectElement2D{float} b=-7,0,7,24:1,0,0,0:65536x65536 stretch fill=material",
      "  FormWindowAspectCaption TextElement2D{float} b=11,0,-83,24:0,0,8,0:65536x65536 fill=color(0,0,0,255) "
      "feedback=\"\"/0",
      "  FormWindowAspectTitleRect RectElement2D{float} b=4,4,-4,24:0,0,8,0:65536x65536 hit=WidgetTitle/2",
  };
  EXPECT_EQ(describe(maximized), expected);
  maximized->release();

  IElement2D<float>* frame = createFrameWindowAspectMinimized(String("N"), m_caption, Rect<float>(4.0f, 0.0f, 56.0f, 0.0f),
                                                              Rect<float>(0.0f, 0.0f, 64.0f, 19.0f), material(0),
                                                              material(1), 0.0f);
  const Lines lines = describe(frame);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[9], "  FrameWindowAspectPostHeaderRect RectElement2D{float} b=0,0,0,0:0,6,8,0:65536x65536");
  EXPECT_EQ(lines[6], "    FrameWindowAspectRectLeftCenter RectElement2D{float} b=0,0,4,0:0,0,0,8:65536x65536 "
                      "stretch fill=material");
  EXPECT_EQ(lines[4], "    FrameWindowAspectRectRightTop RectElement2D{float} b=-4,0,4,5:1,0,0,0:65536x65536 "
                      "stretch fill=material");
  frame->release();
}

}  // namespace zor_window_looks_test
