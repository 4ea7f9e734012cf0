// The looks of the form and frame windows, the frame box, the tool bar and the docking layout:
// what each template holds, where the window buttons sit, what the variables reach on a real
// instance, fresh objects on every call, every format through the untrusted reader, refused null
// button templates, failed creations, threads, and the gui table's slots.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "zor_common/gui/gui_functions.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/look_checks.h"

namespace zor_window_and_frame_looks_test {

using namespace zor;
using namespace zor_look_checks;

// The size states times the actions, in the order the window looks build them.
std::vector<std::string> windowAspects(std::vector<const char*> p_states) {
  // The state loop is the outer one, so entry 3 * s + a holds state s with action a. For
  // {"Normal", "Minimized"} that gives Normal, Gray and OutOfFocus at normal size in 0 to 2, then
  // the minimized three in 3 to 5. The layer tables in the first test are written against this
  // numbering.
  std::vector<std::string> names;
  for (const char* state : p_states) {
    for (const char* action : {"Normal", "Gray", "OutOfFocus"}) {
      // The action comes first in the name although it varies fastest: index 4 is
      // "Gray-Minimized-Normal".
      names.push_back(std::string(action) + "-" + state + "-Normal");
    }
  }
  return names;
}

class WindowAndFrameLooksTest : public LooksTest {
 protected:
  // The base class is set up first because the material() and keep() helpers used below come with
  // it. The tests that follow take these templates as ready and do not release them.
  void SetUp() override {
    LooksTest::SetUp();
    // Real window buttons, one column each of a four-column strip.
    for (uint32_t i = 0; i < 4; ++i) {
      // The strip is 84 wide and has four columns, so each cell is 84 / 4 = 21 wide, matching the
      // 21 by 21 rectangle. The loop index picks the column.
      m_windowButtons[i] = keep(guiCreateWindowButtonAspectTemplate(
          Rect<float>(0, 0, 84, 21), Rect<float>(0, 0, 21, 21), 4, 1, material(5), i, FALSE));
      // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null entry
      // in this array.
      ASSERT_NE(m_windowButtons[i], nullptr);
    }
    // The frame window's array: minimize, restore, close.
    m_frameButtons[0] = m_windowButtons[0];
    // Index 1 of the form window's array, the maximize button, is left out: the frame window has
    // none. These are the same pointers as in m_windowButtons, not further templates, so nothing
    // extra has to be released.
    m_frameButtons[1] = m_windowButtons[2];
    m_frameButtons[2] = m_windowButtons[3];
  }

  // Each call builds a new template that the caller must release. The button array is passed
  // whole, and its order (minimize, maximize, restore, close) decides which button refers to which
  // template.
  ITemplate2D<float>* formWindow() {
    return guiCreateFormWindowAspectTemplate(m_windowButtons, material(0), material(1), material(4), material(2),
                                             material(3), material(4));
  }
  // Takes the three-entry array, not the four-entry one; the parameter has the same pointer type
  // for both windows, so the compiler would not notice a mix-up.
  ITemplate2D<float>* frameWindow() {
    return guiCreateFrameWindowAspectTemplate(m_frameButtons, material(0), material(1), material(4), material(2),
                                              material(3), material(4));
  }
  // The background rectangle and two of the materials are parameters because the forwarding test
  // varies them. Either material may be null, which leaves parts of the look out.
  ITemplate2D<float>* frameBox(const Rect<float>& p_background, IMaterial* p_frame, IMaterial* p_color) {
    return guiCreateFrameBoxAspectTemplate(Rect<float>(0, 0, 24, 24), Rect<float>(3, 9, 18, 12),
                                           Rect<float>(2, 8, 20, 14), Rect<float>(0, 6, 24, 18), p_background, p_frame,
                                           p_color, material(4));
  }
  // Unlike frameBox, the colour material is fixed to material(3), so only the frame material can
  // be left out through this helper.
  ITemplate2D<float>* toolBar(const Rect<float>& p_background, IMaterial* p_frame) {
    return guiCreateToolBarAspectTemplate(Rect<float>(0, 0, 24, 24), Rect<float>(3, 3, 18, 18),
                                          Rect<float>(2, 2, 20, 20), Rect<float>(0, 0, 24, 24), p_background, p_frame,
                                          material(3), material(4));
  }

  // The strings are the keys that build() is called with in the tests, and the same list feeds the
  // read-back and thread tests, so a look added here is covered by those two without further code.
  std::vector<Look> looks() override {
    const Rect<float> background(1, 1, 22, 22);
    // The frame box and tool bar lambdas capture by value because background is a local that is
    // gone once looks() returns; a reference to it would dangle when the lambda runs later.
    return {
        {"form_window", [this] { return formWindow(); }},
        {"frame_window", [this] { return frameWindow(); }},
        {"frame_box", [=, this] { return frameBox(background, material(0), material(3)); }},
        {"tool_bar", [=, this] { return toolBar(background, material(0)); }},
        {"docking_layout", [] { return guiCreateDockingLayoutAspectTemplate(); }},
    };
  }
  ITemplate2D<float>* m_windowButtons[4] = {};
  ITemplate2D<float>* m_frameButtons[3] = {};
};

TEST_F(WindowAndFrameLooksTest, EachLookHoldsItsChildrenAspectsAndDeclarationsInOrder) {
  struct Case {
    const char* m_look;
    const char* m_content;
    GUID_t m_class;
    size_t m_children;
    // Runs parallel to m_layers: entry a of one belongs to entry a of the other, so both must be
    // reordered together.
    std::vector<std::string> m_aspects;
    // Per aspect, the root's children it lists, by index.
    std::vector<std::vector<size_t>> m_layers;
    // Counted on the template, not on its content, whose own descriptor list is expected to be
    // empty.
    size_t m_variables;
  };
  // Only the frame box uses this list; the tool bar has no Gray aspect and spells out its three
  // names.
  const std::vector<std::string> oneLayer = {"Normal-Normal-Normal", "Gray-Normal-Normal", "Normal-Normal-NoBorder",
                                             "Normal-Normal-ThinBorder"};
  // Roots are the layers, one per aspect, followed by the shared parts. The form window has 9
  // layers and 9 buttons, 18 in all: roots 9 to 11 serve the normal size, 12 to 14 the minimized
  // and 15 to 17 the maximized. Aspect 4, Gray-Minimized, therefore lists its own layer 4 and the
  // buttons 12, 13 and 14. The frame box and the tool bar have layers only.
  const Case cases[] = {
      {"form_window", "FormWindowTemplateContent", ZOR_FORM_WINDOW_WIDGET_CLASS_GUID, 18,
       windowAspects({"Normal", "Minimized", "Maximized"}),
       {{0, 9, 10, 11}, {1, 9, 10, 11}, {2, 9, 10, 11}, {3, 12, 13, 14}, {4, 12, 13, 14}, {5, 12, 13, 14},
        {6, 15, 16, 17}, {7, 15, 16, 17}, {8, 15, 16, 17}},
       21},
      // Layer, right border, close, then minimize at full size or restore when minimized.
      {"frame_window", "FrameWindowTemplateContent", ZOR_FRAME_WINDOW_WIDGET_CLASS_GUID, 10,
       windowAspects({"Normal", "Minimized"}),
       {{0, 6, 8, 7}, {1, 6, 8, 7}, {2, 6, 8, 7}, {3, 6, 8, 9}, {4, 6, 8, 9}, {5, 6, 8, 9}},
       17},
      {"frame_box", "FrameBoxTemplateContent", ZOR_FRAME_BOX_WIDGET_CLASS_GUID, 4, oneLayer,
       {{0}, {1}, {2}, {3}}, 15},
      {"tool_bar", "ToolBarTemplateContent", ZOR_TOOL_BAR_WIDGET_CLASS_GUID, 3,
       {"Normal-Normal-Normal", "Normal-Normal-NoBorder", "Normal-Normal-ThinBorder"}, {{0}, {1}, {2}}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_look);
    ITemplate2D<float>* made = build(c.m_look);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->getCompatibleClassGUID() == c.m_class);
    IMultiAspectElement2D<float>* content = contentOf(made);
    // Everything below goes through the content, so a missing one has to end the test here.
    ASSERT_NE(content, nullptr);
    EXPECT_STREQ(content->getName().getData(), c.m_content);
    EXPECT_TRUE(content->isTemplateSource());
    EXPECT_FALSE(content->isStretchToBoundary());
    EXPECT_EQ(content->getBoundary().minWidth, 8.0f);
    EXPECT_EQ(content->getVariableDescriptors()->getSize(), 0u);
    const std::vector<IElement*> roots = children(content);
    ASSERT_EQ(roots.size(), c.m_children);
    const std::vector<std::string> filed = aspectNames(content);
    // Compared as sets, so the order in which the aspects are filed does not matter here. Which
    // aspect shows which layers is settled by name in the loop below.
    EXPECT_EQ(std::set<std::string>(filed.begin(), filed.end()),
              std::set<std::string>(c.m_aspects.begin(), c.m_aspects.end()));
    for (size_t a = 0; a < c.m_aspects.size(); ++a) {
      const std::string& aspect = c.m_aspects[a];
      // Selecting changes the content's current aspect, which the next line reads, so this has to
      // come first and has to succeed; otherwise the layers of the previously selected aspect
      // would be compared.
      ASSERT_TRUE(selectNamed(content, aspect)) << aspect;
      const Array<ObjectGUIDReference>& layers = *content->getCurrentAspect()->getElementLayers();
      // The sizes must agree before the loop, which indexes the expected list with the position in
      // the actual one.
      ASSERT_EQ(layers.getSize(), c.m_layers[a].size()) << aspect;
      for (size_t l = 0; l < layers.getSize(); ++l) {
        // An aspect refers to its layers by GUID, so each entry is matched with the GUID of the
        // expected root. Position counts too: the frame window lists border, close, then minimize
        // or restore, and its buttons are placed relative to the sibling before them.
        EXPECT_TRUE(layers[l].getGUID() == roots[c.m_layers[a][l]]->getGUID()) << aspect << " " << l;
      }
    }
    EXPECT_EQ(zor_skin_test::namesOf(made->getVariableDescriptors()).size(), c.m_variables);
    made->release();
  }

  // The docking layout has no aspects: its content is the one element its variables address.
  ITemplate2D<float>* docking = build("docking_layout");
  EXPECT_TRUE(docking->getCompatibleClassGUID() == ZOR_DOCKING_LAYOUT_WIDGET_CLASS_GUID);
  // The cast replaces contentOf() here, which yields null for this look because its content is not
  // a multi-aspect element.
  IDockingLayoutElement2D<float>* element = dynamic_cast<IDockingLayoutElement2D<float>*>(docking->getContent(FALSE));
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(contentOf(docking), nullptr);
  EXPECT_STREQ(element->getName().getData(), "DockingLayoutAspect");
  EXPECT_TRUE(element->isTemplateSource());
  EXPECT_TRUE(children(element).empty());
  EXPECT_EQ(element->getBoundary().minWidth, 0.0f);
  EXPECT_EQ(element->getBoundary().widthAnchor, static_cast<unsigned char>(SizeWidthAnchorEnum::RIGHT));
  IHitTestAttribute* hit = dynamic_cast<IHitTestAttribute*>(element->getPhysicsAttribute(0));
  ASSERT_NE(hit, nullptr);
  EXPECT_STREQ(hit->getEventString().getData(), "DockingLayoutContainer");
  EXPECT_EQ(hit->getEventParent(), 1u);
  EXPECT_STREQ(element->getShortcutDepartureTargetParentKeyword().getData(), "DockingLayoutWidget");
  EXPECT_STREQ(element->getShortcutDepartureTargetName().getData(), "WidgetClientPage");
  const zor_skin_test::Descriptors& variables = docking->getVariableDescriptors();
  const std::vector<std::string> names = zor_skin_test::namesOf(variables);
  // Sixteen horizontal and sixteen vertical separators plus the thickness make 33. It is fatal
  // because the table below indexes names up to 32.
  ASSERT_EQ(names.size(), 33u);
  // Names count from 1, paths from 0; horizontal and vertical alternate, the thickness last.
  const struct {
    // Separator n sits at 2 * (n - 1) when horizontal and one later when vertical, so VSeparator16
    // is at 2 * 15 + 1 = 31 and its path ends in [15].
    size_t m_index;
    const char* m_name;
    const char* m_path;
    VariableTypeEnum m_type;
  } expected[] = {
      {0, "HSeparator1", "hSeparators[0]", VariableTypeEnum::ZOR_VARIABLE_EXT_POSITION_Y_FLOAT},
      {1, "VSeparator1", "vSeparators[0]", VariableTypeEnum::ZOR_VARIABLE_EXT_POSITION_X_FLOAT},
      {31, "VSeparator16", "vSeparators[15]", VariableTypeEnum::ZOR_VARIABLE_EXT_POSITION_X_FLOAT},
      {32, "Thickness", "thickness", VariableTypeEnum::ZOR_VARIABLE_FLOAT},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.m_name);
    EXPECT_EQ(names[e.m_index], e.m_name);
    const VariableDescriptor* descriptor = zor_skin_test::find(variables, e.m_name);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->getType(), e.m_type);
    EXPECT_FALSE(descriptor->isTemporary());
    // Exactly one path must exist before the front one is read.
    ASSERT_EQ(descriptor->getPropagationPaths().getSize(), 1u);
    EXPECT_STREQ(descriptor->getPropagationPaths().frontConst().getData(), e.m_path);
  }
  docking->release();
}

TEST_F(WindowAndFrameLooksTest, WindowButtonsSitFromTheRightEdgeAndOnlyCloseButtonsClose) {
  // Form window: the normal and minimized groups at -76, -53, -30 with origin y 9, the maximized one
  // three units further right and two lower.
  ITemplate2D<float>* form = formWindow();
  // The children belong to the form, so the form is released only after the loop has finished with
  // them.
  const std::vector<IElement*> roots = children(contentOf(form));
  // Pairs each button name with the array slot its template was passed in. The names alone would
  // not show two templates swapped inside the builder; the GUID check in the loop does.
  const std::map<std::string, ITemplate2D<float>*> templates = {{"WindowButtonMinimize", m_windowButtons[0]},
                                                                 {"WindowButtonMaximize", m_windowButtons[1]},
                                                                 {"WindowButtonNormalize", m_windowButtons[2]},
                                                                 {"WindowButtonExit", m_windowButtons[3]}};
  // Three groups of three, one per size state, each leaving out the button that would lead to the
  // state the window is already in: no restore at normal size, no minimize when minimized, no
  // maximize when maximized. Close comes last in each group.
  const char* const names[9] = {"WindowButtonMinimize",  "WindowButtonMaximize",  "WindowButtonExit",
                                "WindowButtonNormalize", "WindowButtonMaximize",  "WindowButtonExit",
                                "WindowButtonMinimize",  "WindowButtonNormalize", "WindowButtonExit"};
  for (size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    // Skips the nine layers that precede the buttons among the roots.
    IButtonWidget<float>* button = dynamic_cast<IButtonWidget<float>*>(roots[9 + i]);
    ASSERT_NE(button, nullptr);
    const std::string name = button->getName().getData();
    EXPECT_EQ(name, names[i]);
    const bool maximized = i >= 6;
    const ExtRect<float>& b = button->getBoundary();
    // Buttons are 23 apart, 21 of width and a gap of 2. For i = 4 this gives -76 + 23 = -53, and
    // for i = 8, the maximized close button, -73 + 46 = -27. Small whole numbers are exact in a
    // float, so plain equality is enough.
    EXPECT_EQ(b.x, (maximized ? -73.0f : -76.0f) + 23.0f * static_cast<float>(i % 3));
    EXPECT_EQ(b.origin.y, maximized ? 11.0f : 9.0f);
    EXPECT_EQ(b.origin.x, 0.0f);
    // The text starts with x, which is three characters long for each of the nine buttons (-76 to
    // -27). Cutting it off leaves y, width and height, which are the same for the whole set. An x
    // of another length would break this line even with a correct rectangle.
    EXPECT_EQ(zor_skin_test::rect(Rect<float>(b.x, b.y, b.width, b.height)).substr(3), ",0,21,21");
    EXPECT_EQ(b.xAnchor, static_cast<unsigned char>(PositionXAnchorEnum::RIGHT));
    EXPECT_EQ(b.minWidth, 8.0f);
    // Compares two truth values, so it checks both directions: a close button must have the EXIT
    // behavior and another button must not have it.
    EXPECT_EQ(button->getBehavior() == ButtonWidgetBehaviorEnum::EXIT, name == "WindowButtonExit");
    EXPECT_TRUE(button->isForcedFocus());
    EXPECT_FALSE(button->isStretchToBoundary());
    EXPECT_EQ(button->getEventParentCount(), 1u);
    // By GUID alone: the look keeps no button template alive.
    EXPECT_TRUE(button->getMutableReference().getGUID() == templates.at(name)->getGUID());
    EXPECT_EQ(button->getMutableReference().getObject(), nullptr);
  }
  form->release();

  // Frame window: each button laid out leftwards from its previous sibling, the first from the
  // border that draws nothing.
  ITemplate2D<float>* frame = frameWindow();
  // Root order is six layers, the border at 6, then minimize, close and restore at 7, 8 and 9.
  const std::vector<IElement*> frameRoots = children(contentOf(frame));
  EXPECT_STREQ(frameRoots[6]->getName().getData(), "RightBorder");
  EXPECT_EQ(frameRoots[6]->getGraphicsAttribute(0), nullptr);
  // Keyed by name because the builder's array order (minimize, restore, close) differs from the
  // order of the buttons among the roots (minimize, close, restore).
  const std::map<std::string, ITemplate2D<float>*> frameTemplates = {{"WindowButtonMinimize", m_frameButtons[0]},
                                                                      {"WindowButtonNormalize", m_frameButtons[1]},
                                                                      {"WindowButtonExit", m_frameButtons[2]}};
  const char* const frameNames[3] = {"WindowButtonMinimize", "WindowButtonExit", "WindowButtonNormalize"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(frameNames[i]);
    IButtonWidget<float>* button = dynamic_cast<IButtonWidget<float>*>(frameRoots[7 + i]);
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->getName().getData(), frameNames[i]);
    const ExtRect<float>& b = button->getBoundary();
    // Both anchors refer to the previous sibling, so a button's place depends on the order in
    // which an aspect lists its layers. Reordering that list moves the buttons although their own
    // rectangles stay the same.
    EXPECT_EQ(b.xAnchor, static_cast<unsigned char>(PositionXAnchorEnum::PREV_LEFT));
    EXPECT_EQ(b.widthAnchor, static_cast<unsigned char>(SizeWidthAnchorEnum::PREV_LEFT));
    EXPECT_EQ(b.x, -17.0f);
    EXPECT_EQ(b.origin.y, 10.0f);
    EXPECT_EQ(button->getBehavior() == ButtonWidgetBehaviorEnum::EXIT, i == 1);
    EXPECT_TRUE(button->getMutableReference().getGUID() == frameTemplates.at(frameNames[i])->getGUID());
  }
  frame->release();
}

TEST_F(WindowAndFrameLooksTest, WindowVariablesReachTheNodesTheyName) {
  struct Case {
    const char* m_look;
    const char* m_plainCaption;
    // The two counts add up to the number of layers: 3 + 6 = 9 for the form window and 3 + 3 = 6
    // for the frame window. Each layer therefore carries exactly one caption, plain or grey.
    size_t m_plainCaptions;
    size_t m_grayCaptions;
  };
  // Grey levels: the form window's Gray and OutOfFocus layers of every size; the frame window's Gray
  // layers and the minimized OutOfFocus one.
  const Case cases[] = {
      {"form_window", "FormWindowAspectCaption", 3, 6},
      {"frame_window", "FrameWindowAspectCaption", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_look);
    ITemplate2D<float>* made = build(c.m_look);
    const VariableDescriptor* color = zor_skin_test::find(made->getVariableDescriptors(), "Title_Color");
    ASSERT_NE(color, nullptr);
    // Pins the numeric value of the type, so renumbering the enum fails here even if the name
    // still fits.
    EXPECT_EQ(static_cast<int>(color->getType()), 71);
    IInstanceElement2D<float>* instance = show(made);
    // Fetched before the variables are set. The checks below read this same tree, so they show
    // that setting a variable changes the nodes already in place.
    IElement* shown = instance->getUnfoldedAspect();
    const std::string plain = c.m_plainCaption;
    const std::string gray = plain + "_gray";
    ASSERT_TRUE(instance->setAspectVariableValueColorRGBFloat(String("Title_Color"), ColorRGB<float>(1, 0, 0)));
    ASSERT_TRUE(instance->setAspectVariableValueString(String("Title_String"), String("Session")));
    ASSERT_TRUE(instance->setAspectVariableValueBool(String("Buttons_Exit_Hidden"), TRUE));
    // The buttons' vertical position follows this variable too: the walk below expects the 7 set
    // here as the y of each window button.
    ASSERT_TRUE(instance->setAspectVariableValueFloat(String("Title_Font_Height"), 7.0f));
    size_t plains = 0;
    size_t grays = 0;
    size_t exits = 0;
    // The walk covers the layers of the other aspects as well as the selected one, which is why
    // the counts after it are totals over the whole look.
    walk(shown, [&](IElement* p_node) {
      const std::string name = p_node->getName().getData();
      if (name == plain || name == gray) {
        (name == plain ? plains : grays)++;
        EXPECT_STREQ(dynamic_cast<ITextElement2D<float>*>(p_node)->getText().getData(), "Session") << name;
        // The colour carries no alpha: written into the caption's colour, it leaves it opaque.
        EXPECT_EQ(zor_skin_test::drawing("", p_node, 0),
                  name == plain ? " =color(255,0,0,255)" : " =color(128,128,128,255)")
            << name;
      }
      if (name.find("WindowButton") == 0) {
        // Hiding must reach the close buttons and leave the others visible, so both outcomes are
        // checked with one comparison.
        EXPECT_EQ(static_cast<bool>(p_node->isHidden(TRUE)), name == "WindowButtonExit") << name;
        exits += name == "WindowButtonExit" ? 1 : 0;
        EXPECT_EQ(dynamic_cast<IElement2D<float>*>(p_node)->getBoundary().y, 7.0f) << name;
      }
    });
    EXPECT_EQ(plains, c.m_plainCaptions);
    EXPECT_EQ(grays, c.m_grayCaptions);
    // The form window has a close button in each of its three size groups; the frame window shares
    // one between its two sizes. The count also proves that the checks inside the walk ran at all.
    EXPECT_EQ(exits, std::string(c.m_look) == "form_window" ? 3u : 1u);
    instance->release();
    made->release();
  }
}

TEST_F(WindowAndFrameLooksTest, FrameBoxAndToolBarForwardTheirRectanglesAndMaterials) {
  // Two background rectangles that differ in all four numbers, so that a look which draws the
  // background cannot describe the same for both.
  const Rect<float> a(1, 1, 22, 22);
  const Rect<float> b(5, 7, 3, 2);
  // The frame box's layer builder ignores the background rectangle; the tool bar draws it.
  ITemplate2D<float>* boxA = frameBox(a, material(0), material(3));
  ITemplate2D<float>* boxB = frameBox(b, material(0), material(3));
  EXPECT_EQ(zor_skin_test::describe(boxA->getContent(FALSE)), zor_skin_test::describe(boxB->getContent(FALSE)));
  // The descriptions match although the GUIDs differ, so describe() leaves GUIDs out, and the two
  // boxes really are separate objects rather than one handed out twice.
  EXPECT_FALSE(boxA->getContent(FALSE)->getGUID() == boxB->getContent(FALSE)->getGUID());
  boxA->release();
  boxB->release();
  ITemplate2D<float>* barA = toolBar(a, material(0));
  ITemplate2D<float>* barB = toolBar(b, material(0));
  EXPECT_NE(zor_skin_test::describe(barA->getContent(FALSE)), zor_skin_test::describe(barB->getContent(FALSE)));
  barA->release();
  barB->release();

  // Which layers hold a frame and a colour background, by the materials given.
  struct Case {
    // This is the prefix of the element names inside the look, not the key used with build().
    const char* m_look;
    bool m_frame;
    bool m_color;
    // Holds the aspect names whose layer contains such a part, in the order of the layers.
    std::vector<std::string> m_framed;
    std::vector<std::string> m_colored;
  };
  const std::vector<std::string> boxAll = {"Normal-Normal-Normal", "Gray-Normal-Normal", "Normal-Normal-NoBorder",
                                           "Normal-Normal-ThinBorder"};
  const std::vector<std::string> barAll = {"Normal-Normal-Normal", "Normal-Normal-NoBorder",
                                           "Normal-Normal-ThinBorder"};
  // The rows show which material each part depends on. Without the frame material the thin border
  // keeps its framed rectangle and the others lose theirs; without the colour material it is the
  // other way round, and the colour backgrounds go as well. NoBorder is never framed.
  const Case cases[] = {
      {"FrameBoxAspect", true, true, {"Normal-Normal-Normal", "Gray-Normal-Normal", "Normal-Normal-ThinBorder"}, boxAll},
      {"FrameBoxAspect", false, true, {"Normal-Normal-ThinBorder"}, boxAll},
      {"FrameBoxAspect", true, false, {"Normal-Normal-Normal", "Gray-Normal-Normal"}, {}},
      {"ToolBarAspect", true, true, {"Normal-Normal-Normal", "Normal-Normal-ThinBorder"}, barAll},
      {"ToolBarAspect", false, true, {"Normal-Normal-ThinBorder"}, barAll},
  };
  for (const Case& c : cases) {
    const bool box = std::string(c.m_look) == "FrameBoxAspect";
    SCOPED_TRACE(std::string(c.m_look) + (c.m_frame ? " frame" : " no frame") + (c.m_color ? " colour" : " no colour"));
    IMaterial* frame = c.m_frame ? material(0) : nullptr;
    // The tool bar helper takes no colour material, so a tool bar row with m_color false would not
    // test what it says.
    ITemplate2D<float>* made = box ? frameBox(a, frame, c.m_color ? material(3) : nullptr) : toolBar(a, frame);
    std::vector<std::string> framed;
    std::vector<std::string> colored;
    // Neither look has shared parts, so each root is a layer and carries the look's name.
    for (IElement* layer : children(contentOf(made))) {
      EXPECT_STREQ(layer->getName().getData(), c.m_look);
      EXPECT_EQ(dynamic_cast<IElement2D<float>*>(layer)->getBoundary().widthAnchor,
                static_cast<unsigned char>(SizeWidthAnchorEnum::NEXT_LEFT));
      for (IElement* part : children(layer)) {
        const std::string name = part->getName().getData();
        const std::string prefix = std::string(c.m_look) + "_FramedRect_";
        // Part names are the look, the kind of part and the aspect:
        // "FrameBoxAspect_FramedRect_Gray-Normal-Normal" leaves "Gray-Normal-Normal" once the
        // prefix is cut off.
        if (name.find(prefix) == 0) {
          framed.push_back(name.substr(prefix.size()));
        }
        const std::string background = std::string(c.m_look) + "_ColorBackground_";
        if (name.find(background) == 0) {
          colored.push_back(name.substr(background.size()));
        }
      }
    }
    // Compared as lists, so a part that appears twice or in another layer order fails as well.
    EXPECT_EQ(framed, c.m_framed);
    EXPECT_EQ(colored, c.m_colored);
    made->release();
  }

  // The title colour reaches the frame box's plain captions only; its text every caption.
  ITemplate2D<float>* made = frameBox(a, material(0), material(3));
  IInstanceElement2D<float>* instance = show(made);
  ASSERT_TRUE(instance->setAspectVariableValueColorRGBFloat(String("Title_Color"), ColorRGB<float>(0, 0, 1)));
  ASSERT_TRUE(instance->setAspectVariableValueString(String("Title_String"), String("Group")));
  size_t captions = 0;
  walk(instance->getUnfoldedAspect(), [&](IElement* p_node) {
    const std::string name = p_node->getName().getData();
    // The prefix has no trailing underscore on purpose of matching: it takes in the plain
    // captions, which continue with an underscore, and the grey ones, which continue differently.
    // The colour check below tells them apart by that character.
    if (name.find("FrameBoxAspect_Caption") != 0) {
      return;
    }
    ++captions;
    EXPECT_STREQ(dynamic_cast<ITextElement2D<float>*>(p_node)->getText().getData(), "Group") << name;
    // The drawing text begins with " =color(", so a match for "color(0,0,255," in a plain caption
    // starts at position 2. In a grey caption the blue must not appear anywhere, hence npos.
    EXPECT_EQ(zor_skin_test::drawing("", p_node, 0).find("color(0,0,255,"),
              name.find("FrameBoxAspect_Caption_") == 0 ? 2u : std::string::npos)
        << name;
  });
  // The framed aspect's caption and the grey one's two; the other borders have none.
  EXPECT_EQ(captions, 3u);
  instance->release();
  made->release();

  // A 4 x 4 outer rectangle leaves the thin border's client area (three units in) a size of 0, not
  // a negative one: the frame box places it by its right edge, the tool bar by an offset.
  const Rect<float> tiny(0, 0, 4, 4);
  // The same tiny rectangle serves as all five arguments, so whichever one a size is derived from,
  // it is 4 by 4.
  ITemplate2D<float>* smallBox = guiCreateFrameBoxAspectTemplate(tiny, tiny, tiny, tiny, tiny, material(0),
                                                                 material(3), material(4));
  ITemplate2D<float>* smallBar = guiCreateToolBarAspectTemplate(tiny, tiny, tiny, tiny, tiny, material(0),
                                                                material(3), material(4));
  size_t containers = 0;
  walk(smallBox->getContent(FALSE), [&](IElement* p_node) {
    if (std::string(p_node->getName().getData()) == "FrameBoxAspect_Container_Normal-Normal-ThinBorder") {
      ++containers;
      const ExtRect<float>& c = dynamic_cast<IElement2D<float>*>(p_node)->getBoundary();
      // The stored width is relative to the right edge, so the real size is outer width - x +
      // width. With x at 3 the width has to be -1, as 4 - 3 - 1 = 0; an inset of 3 on both sides
      // would store -3 and give -2.
      EXPECT_EQ(tiny.width - c.x + c.width, 0.0f);
    }
  });
  walk(smallBar->getContent(FALSE), [&](IElement* p_node) {
    if (std::string(p_node->getName().getData()) == "ToolBarAspect_Container_Normal-Normal-ThinBorder") {
      ++containers;
      // Here the width is an offset added to the outer one, so it has to be -4. Two insets of 3
      // would make it -6 and the size -2.
      EXPECT_EQ(tiny.width + dynamic_cast<IElement2D<float>*>(p_node)->getOffsetRect().width, 0.0f);
    }
  });
  // The size checks run only for nodes with the expected names. Finding one in each look makes
  // sure that neither check was skipped because of a renamed element.
  EXPECT_EQ(containers, 2u);
  smallBox->release();
  smallBar->release();
}

TEST_F(WindowAndFrameLooksTest, DockingLayoutSeparatorVariablesReachTheElementsArrays) {
  ITemplate2D<float>* made = build("docking_layout");
  IInstanceElement2D<float>* instance = show(made);
  // With no aspects in this look, the unfolded aspect is the docking element itself, so its arrays
  // can be read directly.
  IDockingLayoutElement2D<float>* element = dynamic_cast<IDockingLayoutElement2D<float>*>(instance->getUnfoldedAspect());
  ASSERT_NE(element, nullptr);
  ExtPositionY<float> third;
  third.y = 120.0f;
  ExtPositionX<float> first;
  first.x = 30.0f;
  // The path behind HSeparator3 is hSeparators[2], an index beyond the end of the array as it
  // stands. Setting it grows the array to three entries, and the two before it are filled with
  // positions at 0.
  ASSERT_TRUE(instance->setAspectVariableValueExtPositionYFloat(String("HSeparator3"), third));
  ASSERT_TRUE(instance->setAspectVariableValueExtPositionXFloat(String("VSeparator1"), first));
  ASSERT_TRUE(instance->setAspectVariableValueFloat(String("Thickness"), 4.0f));
  // Fatal because the next line reads index 2.
  ASSERT_EQ(element->getHSeparators().getSize(), 3u);
  EXPECT_EQ(element->getHSeparators()[2].y, 120.0f);
  EXPECT_EQ(element->getHSeparators()[0].y, 0.0f);
  // Only the first vertical separator was set, so this array has one entry: the two arrays grow
  // independently.
  ASSERT_EQ(element->getVSeparators().getSize(), 1u);
  EXPECT_EQ(element->getVSeparators()[0].x, 30.0f);
  EXPECT_EQ(element->getThickness(), 4.0f);
  instance->release();
  made->release();
}

TEST_F(WindowAndFrameLooksTest, EveryCallMakesFreshObjectsThatReadBackEqualInEveryFormat) {
  // The text formats keep a zero's value, not its sign.
  expectEveryLookFreshAndReadBackEqual(looks(), true);
}

TEST_F(WindowAndFrameLooksTest, ANullButtonTemplateIsRefusedNamingItBeforeAnythingIsMade) {
  // Works on a copy of the array, so the fixture's own entries stay intact for the cases that
  // follow. Only the entry at p_missing is null, which ties the refusal to that index.
  const auto form = [this](size_t p_missing) {
    ITemplate2D<float>* templates[4] = {m_windowButtons[0], m_windowButtons[1], m_windowButtons[2],
                                        m_windowButtons[3]};
    templates[p_missing] = nullptr;
    return guiCreateFormWindowAspectTemplate(templates, material(0), material(1), material(4), material(2),
                                             material(3), material(4));
  };
  const auto frame = [this](size_t p_missing) {
    ITemplate2D<float>* templates[3] = {m_frameButtons[0], m_frameButtons[1], m_frameButtons[2]};
    templates[p_missing] = nullptr;
    return guiCreateFrameWindowAspectTemplate(templates, material(0), material(1), material(4), material(2),
                                              material(3), material(4));
  };
  // Each row gives the function and the parameter that the refusal must name, then the call. A
  // null array is named without an index, a null entry with its own. The inner lambdas copy form
  // and frame, so they do not depend on those locals staying alive.
  expectRefusedBeforeAnythingIsMade({
      {"guiCreateFormWindowAspectTemplate", "p_windowButtonTemplates",
       [this] {
         return guiCreateFormWindowAspectTemplate(nullptr, material(0), material(1), material(4), material(2),
                                                  material(3), material(4));
       }},
      {"guiCreateFormWindowAspectTemplate", "p_windowButtonTemplates[0]", [=] { return form(0); }},
      {"guiCreateFormWindowAspectTemplate", "p_windowButtonTemplates[1]", [=] { return form(1); }},
      {"guiCreateFormWindowAspectTemplate", "p_windowButtonTemplates[2]", [=] { return form(2); }},
      {"guiCreateFormWindowAspectTemplate", "p_windowButtonTemplates[3]", [=] { return form(3); }},
      {"guiCreateFrameWindowAspectTemplate", "p_windowButtonTemplates",
       [this] {
         return guiCreateFrameWindowAspectTemplate(nullptr, material(0), material(1), material(4), material(2),
                                                   material(3), material(4));
       }},
      {"guiCreateFrameWindowAspectTemplate", "p_windowButtonTemplates[0]", [=] { return frame(0); }},
      {"guiCreateFrameWindowAspectTemplate", "p_windowButtonTemplates[1]", [=] { return frame(1); }},
      {"guiCreateFrameWindowAspectTemplate", "p_windowButtonTemplates[2]", [=] { return frame(2); }},
  });
  // The counter sees a whole window being made.
  g_made = 0;
  ITemplate2D<float>* whole = frameWindow();
  ASSERT_NE(whole, nullptr);
  EXPECT_GT(g_made.load(), 0u);
  whole->release();
}

TEST_F(WindowAndFrameLooksTest, AFailedCreationIsAnAssertionThatAbortsNamingTheBuilder) {
  // The signatures are regular expressions, so the stars and parentheses are escaped to match
  // literally. Where only the builder's name matters, the rows below use .* for the parameters.
  const char* const form =
      "zor::ITemplate2D<float>\\* zor::guiCreateFormWindowAspectTemplate\\(ITemplate2D<float>\\*\\*, IMaterial\\*, "
      "IMaterial\\*, IMaterial\\*, IMaterial\\*, IMaterial\\*, IMaterial\\*\\)";
  const char* const docking = "zor::ITemplate2D<float>\\* zor::guiCreateDockingLayoutAspectTemplate\\(\\)";
  // Each row names the interface whose creation fails, the builder's signature, the asserted
  // condition and the call. The condition text contains the name of the builder's local variable,
  // so renaming that variable means changing the row too. A builder that creates several kinds of
  // object can have a row for each, as the form window does for its template and its content.
  expectAbortsNamingTheBuilder({
      {InterfaceSlot<ITemplate2D<float>>::SLOT, form, "formWindowTemplate != NULL",
       [this] { (void)formWindow(); }},
      {InterfaceSlot<IMultiAspectElement2D<float>>::SLOT, form, "formWindowTemplateContent != NULL",
       [this] { (void)formWindow(); }},
      {InterfaceSlot<IElementAspect>::SLOT, "zor::ITemplate2D<float>\\* zor::guiCreateFrameWindowAspectTemplate\\(.*\\)",
       "frameAspect != NULL", [this] { (void)frameWindow(); }},
      {InterfaceSlot<IElementAspect>::SLOT, "zor::ITemplate2D<float>\\* zor::guiCreateFrameBoxAspectTemplate\\(.*\\)",
       "frameBoxAspect != NULL", [this] { (void)frameBox(Rect<float>(), material(0), material(3)); }},
      {InterfaceSlot<ITemplate2D<float>>::SLOT, "zor::ITemplate2D<float>\\* zor::guiCreateToolBarAspectTemplate\\(.*\\)",
       "toolBarTemplate != NULL", [this] { (void)toolBar(Rect<float>(), material(0)); }},
      {InterfaceSlot<IDockingLayoutElement2D<float>>::SLOT, docking, "dockingLayoutElement2D != NULL",
       [] { (void)guiCreateDockingLayoutAspectTemplate(); }},
      {InterfaceSlot<ITemplate2D<float>>::SLOT, docking, "dockingLayoutTemplate != NULL",
       [] { (void)guiCreateDockingLayoutAspectTemplate(); }},
  });
}

// The lambdas from looks() capture this fixture, so the threads build from the same button
// templates and materials at the same time.
TEST_F(WindowAndFrameLooksTest, FourThreadsBuildEveryLookAtOnce) { expectEveryLookBuiltOnFourThreadsAtOnce(looks()); }

TEST_F(WindowAndFrameLooksTest, TheGuiTableHandsOutEachLookThroughItsSlot) {
  const Rect<float> r(0, 0, 24, 24);
  // The table stores its functions under one general pointer type, so each has to be cast back to
  // its exact signature before the call; calling through another type is undefined behavior. The
  // compiler cannot check these typedefs against the builders, so a changed parameter list has to
  // be repeated here by hand.
  typedef ITemplate2D<float>* (*Window_FUNC)(ITemplate2D<float>**, IMaterial*, IMaterial*, IMaterial*, IMaterial*,
                                             IMaterial*, IMaterial*);
  typedef ITemplate2D<float>* (*Frame_FUNC)(const Rect<float>&, const Rect<float>&, const Rect<float>&,
                                            const Rect<float>&, const Rect<float>&, IMaterial*, IMaterial*,
                                            IMaterial*);
  typedef ITemplate2D<float>* (*Docking_FUNC)();
  // Shared by the frame box and the tool bar, whose builders have the same parameters.
  const auto frame = [&, this](ModuleFunction_FUNC p_f) {
    return reinterpret_cast<Frame_FUNC>(p_f)(r, r, r, r, r, material(0), material(1), material(2));
  };
  // The class GUID in each row tells apart slots with equal signatures. If the form and frame
  // window entries were swapped, or the frame box and tool bar ones, the casts would still fit and
  // only the class of the returned template would show it.
  expectTableHandsOutEachLook({
      {GuiModuleSlotEnum::CREATE_FORM_WINDOW_ASPECT_TEMPLATE, ZOR_FORM_WINDOW_WIDGET_CLASS_GUID,
       [this](ModuleFunction_FUNC p_f) {
         return reinterpret_cast<Window_FUNC>(p_f)(m_windowButtons, material(0), material(1), material(2),
                                                   material(3), material(4), material(5));
       }},
      {GuiModuleSlotEnum::CREATE_FRAME_WINDOW_ASPECT_TEMPLATE, ZOR_FRAME_WINDOW_WIDGET_CLASS_GUID,
       [this](ModuleFunction_FUNC p_f) {
         // Passes the three-entry array, in the order the frame window expects, through the same
         // function type as the form window's four.
         return reinterpret_cast<Window_FUNC>(p_f)(m_frameButtons, material(0), material(1), material(2),
                                                   material(3), material(4), material(5));
       }},
      {GuiModuleSlotEnum::CREATE_FRAME_BOX_ASPECT_TEMPLATE, ZOR_FRAME_BOX_WIDGET_CLASS_GUID, frame},
      {GuiModuleSlotEnum::CREATE_TOOL_BAR_ASPECT_TEMPLATE, ZOR_TOOL_BAR_WIDGET_CLASS_GUID, frame},
      {GuiModuleSlotEnum::CREATE_DOCKING_LAYOUT_ASPECT_TEMPLATE, ZOR_DOCKING_LAYOUT_WIDGET_CLASS_GUID,
       [](ModuleFunction_FUNC p_f) { return reinterpret_cast<Docking_FUNC>(p_f)(); }},
  });
}

}  // namespace zor_window_and_frame_looks_test
