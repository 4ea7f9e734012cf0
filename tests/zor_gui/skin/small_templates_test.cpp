// The small templates larger looks are made of: which grid cell each window-button state shows,
// the scroll bar buttons' cells by kind, the separator line, and the counts and materials the
// builders cannot do without.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_gui/skin/skin_test_support.h"
#include "zor_gui/skin/templates.h"

namespace zor_small_templates_test {

using namespace zor;
using zor_skin_test::describe;
using zor_skin_test::rect;

// Checks the small look builders by making a template, taking the element trees below its content,
// and comparing their names, cells, boundaries and materials with tables written out by hand. The
// fixture's trees helper returns one root per state, or per child widget for the step bar, and the
// tests rely on the order of those roots matching the order of their tables. Tree pointers are
// borrowed from the template, so a template is released after its last check. Bad arguments are
// tested in child processes, because the builders end the process on them.
typedef std::vector<std::string> Lines;

class SmallTemplatesTest : public zor_skin_test::SkinTest {
 protected:
  // Collects only the direct children of the content, in list order. The pointers are copied
  // without adding a reference, so they must not be used after the template is released.
  static std::vector<IElement*> trees(ITemplate2D<float>* p_template) {
    std::vector<IElement*> found;
    IListOfObjects* nodes = p_template->getContent(FALSE)->getNodes();
    for (IListOfObjects::iterator it = nodes->begin(); it != nodes->end(); ++it) {
      found.push_back(dynamic_cast<IElement*>(*it));
    }
    return found;
  }
  // The aspect a state tree was built for, from its first child's name ("..._<aspect>").
  static std::string aspectOf(IElement* p_tree) {
    IElement* first = dynamic_cast<IElement*>(*p_tree->getNodes()->begin());
    const std::string name = first->getName().getData();
    // Aspect names contain hyphens but no underscore, so the text after the last underscore is the
    // whole aspect: "X_FramedRect_Gray-Normal-Normal" gives "Gray-Normal-Normal". Without an
    // underscore, npos + 1 wraps to 0 and the full name is returned.
    return name.substr(name.rfind('_') + 1);
  }
  // The sub-image the tree's picture shows.
  static uint32_t subImageOf(IElement* p_node) {
    // The search is depth first and a node comes before its children, so the first fill with a
    // sub-image slot decides the result.
    IDrawingAttribute* fill = dynamic_cast<IDrawingAttribute*>(p_node->getGraphicsAttribute(0));
    if (fill != nullptr && fill->getSubImageIDSlots().getSize() > 0) {
      return fill->getSubImageIDSlots()[0];
    }
    IListOfObjects* nodes = p_node->getNodes();
    // A leaf may have no node list. The loop then starts from a default iterator, and the
    // condition tests nodes first, so that iterator is never compared.
    for (IListOfObjects::iterator it = nodes == nullptr ? IListOfObjects::iterator() : nodes->begin();
         nodes != nullptr && it != nodes->end(); ++it) {
      const uint32_t found = subImageOf(dynamic_cast<IElement*>(*it));
      // kNone from a child means that its whole branch has no sub-image, and the search moves on
      // to the next sibling.
      if (found != kNone) {
        return found;
      }
    }
    return kNone;
  }
  // Fixes the rectangles and the material, so that the cases vary only the grid, the column and
  // whether an out-of-focus state is wanted. The caller owns the result and releases it.
  ITemplate2D<float>* windowButton(uint32_t p_columns, uint32_t p_rows, uint32_t p_column, bool_t p_outOfFocus) {
    return guiCreateWindowButtonAspectTemplate(Rect<float>(0, 0, 16, 14), Rect<float>(0, 0, 0, 0), p_columns, p_rows,
                                               material(0), p_column, p_outOfFocus);
  }
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
};

// Each expected sub-image is row * columns + column, with the states taking rows 0, 1, 2 and so
// on, and both row and column limited to the last one in the grid. For 4x2 and column 1, Normal
// gives 0 * 4 + 1 = 1 and MouseOn 1 * 4 + 1 = 5; Click and Gray would need rows 2 and 3, so they
// stay in row 1 and give 5 as well.
TEST_F(SmallTemplatesTest, AWindowButtonShowsItsColumnInTheRowOfEachState) {
  struct Case {
    uint32_t m_columns;
    uint32_t m_rows;
    uint32_t m_column;
    bool_t m_outOfFocus;
    // One entry per state in the order of the aspects table; its length is also the number of
    // trees expected.
    std::vector<uint32_t> m_subImages;
  };
  const Case cases[] = {
      {4, 4, 2, FALSE, {2, 6, 10, 14}},
      {4, 1, 1, FALSE, {1, 1, 1, 1}},
      {4, 2, 1, FALSE, {1, 5, 5, 5}},
      {4, 3, 1, FALSE, {1, 5, 9, 9}},
      // A column past the grid takes the last one.
      {4, 4, 9, FALSE, {3, 7, 11, 15}},
      {4, 4, 0, TRUE, {0, 4, 8, 12, 12}},
  };
  // The last name is reached only in the case that asks for an out-of-focus state, as the other
  // cases expect four trees.
  const char* const aspects[] = {"Normal-Normal-Normal", "MouseOn-Normal-Normal", "Click-Normal-Normal",
                                 "Gray-Normal-Normal", "OutOfFocus-Normal-Normal"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.m_columns) + "x" + std::to_string(c.m_rows) + " column " +
                 std::to_string(c.m_column));
    ITemplate2D<float>* made = windowButton(c.m_columns, c.m_rows, c.m_column, c.m_outOfFocus);
    EXPECT_TRUE(made->getCompatibleClassGUID() == ZOR_BUTTON_WIDGET_CLASS_GUID);
    EXPECT_STREQ(made->getContent(FALSE)->getName().getData(), "WindowButtonTemplateContent");
    EXPECT_EQ(made->getVariableDescriptors().getSize(), 0u);
    const std::vector<IElement*> roots = trees(made);
    // This has to stop the test on a mismatch, because the loop below indexes m_subImages with the
    // position in roots.
    ASSERT_EQ(roots.size(), c.m_subImages.size());
    for (size_t i = 0; i < roots.size(); ++i) {
      EXPECT_EQ(aspectOf(roots[i]), aspects[i]);
      EXPECT_EQ(subImageOf(roots[i]), c.m_subImages[i]) << aspects[i];
    }
    made->release();
  }
}

// The table pins three different layouts. Kind 1 moves 16 units right for MouseOn and 32 for
// Click, kind 3 is given without the variant and has no MouseOn state, and kind 4 has empty cells
// and no icon. In each of them Gray repeats the cell of Normal, so the two differ by material.
TEST_F(SmallTemplatesTest, AScrollBarButtonTakesItsCellsByKindAndVariant) {
  struct Case {
    uint32_t m_kind;
    bool_t m_variant;
    Lines m_aspects;
    std::vector<Rect<float>> m_cells;
    // The icon's crop rectangle, then " at " and its boundary, or "none" when the state has no
    // icon element. The same text must hold for every state of the case.
    std::string m_icon;
  };
  const Case cases[] = {
      {1, TRUE, {"Normal-Normal-Normal", "MouseOn-Normal-Normal", "Click-Normal-Normal", "Gray-Normal-Normal"},
       {{0, 32, 16, 16}, {16, 32, 16, 16}, {32, 32, 16, 16}, {0, 32, 16, 16}}, "14,49,9,9 at 0,1,9,9"},
      {3, FALSE, {"Normal-Normal-Normal", "Click-Normal-Normal", "Gray-Normal-Normal"},
       {{48, 17, 17, 17}, {48, 51, 17, 17}, {48, 17, 17, 17}}, "none"},
      {4, TRUE, {"Normal-Normal-Normal", "MouseOn-Normal-Normal", "Click-Normal-Normal", "Gray-Normal-Normal"},
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.m_kind));
    ITemplate2D<float>* made = guiCreateScrollBarButtonAspectTemplate(material(0), material(1), c.m_kind, c.m_variant);
    EXPECT_STREQ(made->getContent(FALSE)->getName().getData(), "ScrollBarButtonTemplateContent");
    EXPECT_EQ(zor_skin_test::boundary(
                  dynamic_cast<IElement2D<float>*>(made->getContent(FALSE))->getBoundary()),
              " b=0,0,0,0");
    const std::vector<IElement*> roots = trees(made);
    ASSERT_EQ(roots.size(), c.m_aspects.size());
    for (size_t i = 0; i < roots.size(); ++i) {
      SCOPED_TRACE(c.m_aspects[i]);
      const std::string face = "ScrollBarAspect_FramedRect_" + c.m_aspects[i];
      // The face is looked up by a name that ends in the aspect, so this also proves that the
      // trees come in the order of m_aspects.
      IFramedRectElement2D<float>* framed = dynamic_cast<IFramedRectElement2D<float>*>(
          roots[i]->findByNameAndIndex(String(face.c_str()), 0xFFFFFFFEu, TRUE));
      ASSERT_NE(framed, nullptr);
      EXPECT_EQ(framed->getCropRect(), c.m_cells[i]);
      // The grey state is drawn from the grey frame material.
      const bool gray = i + 1 == roots.size();
      zor_skin_test::expectMaterialsByGUIDOnly(roots[i], {gray ? material(1) : material(0)});
      const std::string iconName = "ScrollBarAspect_IconRect_" + c.m_aspects[i];
      IRectElement2D<float>* icon = dynamic_cast<IRectElement2D<float>*>(
          roots[i]->findByNameAndIndex(String(iconName.c_str()), 0xFFFFFFFEu, TRUE));
      // A missing icon is a valid result here, so null is turned into text and compared instead of
      // being asserted against.
      EXPECT_EQ(icon == nullptr ? "none" : rect(icon->getCropRect()) + " at " + rect(icon->getBoundary()), c.m_icon);
    }
    made->release();
  }
}

TEST_F(SmallTemplatesTest, ASeparatorIsALineTwoUnitsThickAlongItsLength) {
  ITemplate2D<float>* vertical = guiCreateSeparatorAspectTemplate(material(0), TRUE);
  EXPECT_TRUE(vertical->getCompatibleClassGUID() == ZOR_SEPARATOR_WIDGET_CLASS_GUID);
  EXPECT_TRUE(vertical->getCompatibleItemClassGUID() == ZOR_LIST_ITEM_CLASS_GUID);
  // The content and the line inside it share one name, so only the indent tells them apart. The
  // line has width 2 with a width anchor of 0, while its height of 0 goes with a height anchor of
  // 8.
  const Lines expected = {
      "VSeparatorAspect RectElement2D{float} b=0,0,0,0 hit=SeparatorContainer/1",
      "  VSeparatorAspect RectElement2D{float} b=0,0,2,0:2,0,0,8:65536x65536 fill=material",
  };
  IElement* content = vertical->getContent(FALSE);
  EXPECT_EQ(describe(content), expected);
  IElement2D<float>* line = dynamic_cast<IElement2D<float>*>(*content->getNodes()->begin());
  // Display scaling is off across the line and on along it, so the thickness is left out of the
  // scaling.
  EXPECT_FALSE(line->isDisplayScalingWidth());
  EXPECT_TRUE(line->isDisplayScalingHeight());
  vertical->release();

  ITemplate2D<float>* horizontal = guiCreateSeparatorAspectTemplate(material(0), FALSE);
  const Lines lines = describe(horizontal->getContent(FALSE));
  ASSERT_EQ(lines.size(), 2u);
  // The vertical line with its axes swapped: the 2 moves from width to height, and the anchors
  // 2,0,0,8 become 0,2,8,0.
  EXPECT_EQ(lines[1], "  HSeparatorAspect RectElement2D{float} b=0,0,0,2:0,2,8,0:65536x65536 fill=material");
  horizontal->release();
}

// EXPECT_DEATH runs its statement in a child process and matches only what that process writes to
// stderr. The dup2 call points stdout at stderr first, so a message written to stdout is matched
// too. The parent's own streams are not changed.
TEST_F(SmallTemplatesTest, AMissingMaterialOrAnEmptyGridEndsTheProcessNamingIt) {
  EXPECT_DEATH(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        guiCreateSeparatorAspectTemplate(nullptr, TRUE);
      },
      "ERROR gui .*guiCreateSeparatorAspectTemplate.* - assert\\(p_aspectMaterial != NULL\\)");
  EXPECT_DEATH(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        windowButton(0, 4, 0, FALSE);
      },
      "ERROR gui .*guiCreateWindowButtonAspectTemplate.* - assert\\(p_columnCount != 0\\)");
  EXPECT_DEATH(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        windowButton(4, 0, 0, FALSE);
      },
      "ERROR gui .*guiCreateWindowButtonAspectTemplate.* - assert\\(p_rowCount != 0\\)");
  EXPECT_DEATH(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        ITemplate2D<float>* halfGiven[2];
        halfGiven[0] = guiCreateSeparatorAspectTemplate(material(0), TRUE);
        halfGiven[1] = nullptr;
        guiCreateStepBarAspectTemplate(halfGiven, TRUE);
      },
      "ERROR gui .*guiCreateStepBarAspectTemplate.* - assert\\(p_buttonTemplates\\[1\\] != NULL\\)");
}

// Nine trees come from three frames times three actions, with the frame changing slowest: trees 0
// to 2 have the normal frame, 3 to 5 none, and 6 to 8 the thin one.
TEST_F(SmallTemplatesTest, APictureBoxFilesThreeFramesInThreeActionsWithEightVariables) {
  ITemplate2D<float>* made = guiCreatePictureBoxAspectTemplate(Rect<float>(0, 0, 32, 32), Rect<float>(4, 4, 56, 40),
                                                               Rect<float>(0, 0, 64, 48), material(0), material(1),
                                                               material(2));
  EXPECT_TRUE(made->getCompatibleClassGUID() == ZOR_PICTURE_BOX_WIDGET_CLASS_GUID);
  IMultiAspectElement2D<float>* content = dynamic_cast<IMultiAspectElement2D<float>*>(made->getContent(FALSE));
  ASSERT_NE(content, nullptr);
  EXPECT_STREQ(content->getName().getData(), "PictureBoxTemplateContent");
  // The comparison covers the order of declaration as well as the names, so moving a variable in
  // the builder fails here.
  EXPECT_EQ(zor_skin_test::namesOf(made->getVariableDescriptors()),
            (Lines{"Background_Color", "Background_Color_Hidden", "Background_Image", "Background_Image_SubImageID",
                   "Background_Image_Hidden", "Background_Image_Stretch", "Background_Image_WidthAnchor",
                   "Background_Image_HeightAnchor"}));
  for (const char* name : {"Background_Color", "Background_Image_WidthAnchor"}) {
    const VariableDescriptor* descriptor = zor_skin_test::find(made->getVariableDescriptors(), name);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_FALSE(descriptor->isTemporary()) << name;
  }
  struct State {
    const char* m_aspect;
    const char* m_containerOffset;
    const char* m_frame;
  };
  // The offset 4,4,-8,-8 agrees with the second rectangle lying inside the third: it starts at
  // 4,4, and 56 - 64 = -8 and 40 - 48 = -8. The thin border takes one unit from each side, hence
  // 1,1,-2,-2.
  const State states[] = {
      {"Normal-Normal-Normal", "4,4,-8,-8", "FramedRectElement2D{float} b=0,0,0,0 stroke=material"},
      {"Gray-Normal-Normal", "4,4,-8,-8", "FramedRectElement2D{float} b=0,0,0,0 stroke=material"},
      {"OutOfFocus-Normal-Normal", "4,4,-8,-8", "FramedRectElement2D{float} b=0,0,0,0 stroke=material"},
      {"Normal-Normal-NoBorder", "", nullptr},
      {"Gray-Normal-NoBorder", "", nullptr},
      {"OutOfFocus-Normal-NoBorder", "", nullptr},
      {"Normal-Normal-ThinBorder", "1,1,-2,-2", "RectElement2D{float} b=0,0,0,0 stroke=color(0,0,0,255)"},
      {"Gray-Normal-ThinBorder", "1,1,-2,-2", "RectElement2D{float} b=0,0,0,0 stroke=color(0,0,0,255)"},
      {"OutOfFocus-Normal-ThinBorder", "1,1,-2,-2", "RectElement2D{float} b=0,0,0,0 stroke=color(0,0,0,255)"},
  };
  const std::vector<IElement*> roots = trees(made);
  ASSERT_EQ(roots.size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    const std::string aspect = states[i].m_aspect;
    SCOPED_TRACE(aspect);
    const Lines lines = describe(roots[i]);
    EXPECT_EQ(lines[0], "PictureBoxAspect Element2D{float} b=0,0,0,0:0,0,15,15:65536x65536 min=8x8 clip");
    // describe leaves out an offset that is all zero, so an empty m_containerOffset must add no "
    // off=" text at all.
    const std::string container = "  PictureBoxAspect_Container_" + aspect + " RectElement2D{float} b=0,0,0,0" +
                                  (*states[i].m_containerOffset ? std::string(" off=") + states[i].m_containerOffset
                                                                : std::string()) +
                                  " clip hit=ClientContainer/2";
    EXPECT_EQ(lines[1], container);
    const std::string frame = "  PictureBoxAspect_FramedRect_" + aspect + " ";
    // The frame is expected to be the last node of its tree, which puts it after the container and
    // whatever the container holds. Without a border, the last line must belong to some other
    // node.
    const std::string last = lines.back();
    if (states[i].m_frame == nullptr) {
      EXPECT_EQ(last.find("_FramedRect_"), std::string::npos) << last;
    } else {
      EXPECT_EQ(last, frame + states[i].m_frame);
      // The thin line is drawn with the colour-background material, the nine-part frame with its own.
      zor_skin_test::expectMaterialsByGUIDOnly(roots[i], {i < 3 ? material(0) : material(1), material(1),
                                                          material(2)});
    }
  }
  made->release();
}

// Two templates are built that differ only in the seventh argument, a material in one and null in
// the other. Equal variable names and equal descriptions for all eight states show that the
// argument does not affect what is printed.
TEST_F(SmallTemplatesTest, AToolBarButtonIsFramedUnderThePointerWhenPressedAndWhenCheckedAndNeverReadsMaterialSeven) {
  const Rect<float> cell(0, 0, 24, 24);
  const Rect<float> inner(3, 3, 18, 18);
  ITemplate2D<float>* made = guiCreateToolBarButtonAspectTemplate(cell, inner, inner, cell, material(0), material(1),
                                                                  material(4), material(2), material(3));
  ITemplate2D<float>* without7 = guiCreateToolBarButtonAspectTemplate(cell, inner, inner, cell, material(0),
                                                                      material(1), nullptr, material(2), material(3));
  EXPECT_TRUE(made->getCompatibleClassGUID() == ZOR_BUTTON_WIDGET_CLASS_GUID);
  EXPECT_STREQ(made->getContent(FALSE)->getName().getData(), "ToolBarButtonTemplateContent");
  EXPECT_EQ(made->getVariableDescriptors().getSize(), 32u);
  EXPECT_EQ(zor_skin_test::namesOf(made->getVariableDescriptors()),
            zor_skin_test::namesOf(without7->getVariableDescriptors()));
  struct State {
    const char* m_aspect;
    int m_frame;  // index into the materials, -1 for none
  };
  // Unchecked, only MouseOn and Click have a frame, from materials 0 and 1. Once checked, all four
  // states use material 1, Gray included.
  const State states[] = {{"Normal-Normal-Normal", -1}, {"MouseOn-Normal-Normal", 0}, {"Click-Normal-Normal", 1},
                          {"Gray-Normal-Normal", -1},   {"Normal-Check-Normal", 1},   {"MouseOn-Check-Normal", 1},
                          {"Click-Check-Normal", 1},    {"Gray-Check-Normal", 1}};
  const std::vector<IElement*> roots = trees(made);
  const std::vector<IElement*> others = trees(without7);
  ASSERT_EQ(roots.size(), 8u);
  ASSERT_EQ(others.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(states[i].m_aspect);
    EXPECT_EQ(describe(roots[i]), describe(others[i]));
    const std::string frameName = std::string("ToolBarButtonAspect_FramedRect_") + states[i].m_aspect;
    IElement* frame = roots[i]->findByNameAndIndex(String(frameName.c_str()), 0xFFFFFFFEu, TRUE);
    if (states[i].m_frame < 0) {
      EXPECT_EQ(frame, nullptr);
      continue;
    }
    ASSERT_NE(frame, nullptr);
    // The walk starts at the frame and not at the root, so the icon and text parts of the button
    // may use other materials without failing this check.
    zor_skin_test::expectMaterialsByGUIDOnly(frame, {material(static_cast<size_t>(states[i].m_frame))});
  }
  made->release();
  without7->release();
}

TEST_F(SmallTemplatesTest, AStepBarHoldsTwoButtonWidgetsInItsHalvesEachShowingItsTemplateByGUID) {
  // Both button templates serve the vertical and the horizontal case, so they are released only
  // after the loop.
  ITemplate2D<float>* buttons[2] = {guiCreateScrollBarButtonAspectTemplate(material(0), material(1), 0, TRUE),
                                    guiCreateScrollBarButtonAspectTemplate(material(0), material(1), 0, FALSE)};
  struct Case {
    bool_t m_vertical;
    const char* m_add;
    const char* m_sub;
  };
  // Each text lists the x, y, width and height anchors. The horizontal pair is the vertical one
  // with its axes swapped: "0,0,8,9" becomes "0,0,9,8" and "0,2,8,8" becomes "2,0,8,8".
  const Case cases[] = {{TRUE, "0,0,8,9", "0,2,8,8"}, {FALSE, "0,0,9,8", "2,0,8,8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_vertical ? "vertical" : "horizontal");
    ITemplate2D<float>* made = guiCreateStepBarAspectTemplate(buttons, c.m_vertical);
    EXPECT_TRUE(made->getCompatibleClassGUID() == ZOR_SCROLL_BAR_WIDGET_CLASS_GUID);
    IElement2D<float>* content = dynamic_cast<IElement2D<float>*>(made->getContent(FALSE));
    ASSERT_NE(content, nullptr);
    EXPECT_STREQ(content->getName().getData(), "StepBarAspect");
    EXPECT_EQ(zor_skin_test::boundary(content->getBoundary()), " b=0,0,0,0 min=1x1");
    const std::vector<IElement*> children = trees(made);
    ASSERT_EQ(children.size(), 2u);
    const char* const names[2] = {"SmallChangeAddButton", "SmallChangeSubButton"};
    const char* const anchors[2] = {c.m_add, c.m_sub};
    for (size_t i = 0; i < 2; ++i) {
      IButtonWidget<float>* button = dynamic_cast<IButtonWidget<float>*>(children[i]);
      ASSERT_NE(button, nullptr);
      EXPECT_STREQ(button->getName().getData(), names[i]);
      EXPECT_EQ(button->getEventParentCount(), 1u);
      EXPECT_FALSE(button->isStretchToBoundary());
      // The button must know its template by GUID alone; together with the null object below, this
      // shows that the builder did not store the template pointer in the reference.
      EXPECT_TRUE(button->getReference().getGUID() == buttons[i]->getGUID());
      EXPECT_EQ(button->getReference().getObject(), nullptr);
      EXPECT_EQ(zor_skin_test::boundary(button->getBoundary()),
                std::string(" b=0,0,0,0:") + anchors[i] + ":65536x65536 min=8x8");
    }
    made->release();
  }
  buttons[0]->release();
  buttons[1]->release();
}

}  // namespace zor_small_templates_test
