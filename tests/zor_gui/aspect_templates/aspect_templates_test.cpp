// The looks of the scroll bar, the scroll client area, the text box and the menu items: what each
// template holds, what its variables reach on a real instance, the geometry the widgets rely on,
// fresh objects on every call, every format through the untrusted reader, refused null
// sub-templates, failed creations, and builders running on several threads at once.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "zor_common/gui/gui_functions.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/look_checks.h"

namespace zor_aspect_templates_test {

using namespace zor;
using namespace zor_look_checks;

// Gives the fill at p_index of a node as text, which the tests compare whole, leading space
// included, as in " =color(255,0,0,255)". On text elements index 0 answers to the text colour and
// index 3 to the out-of-focus selection colour.
std::string fillOf(IElement* p_node, uint32_t p_index) { return zor_skin_test::drawing("", p_node, p_index); }

class AspectTemplatesTest : public LooksTest {
 protected:
  // The base set-up comes first, and the scroll bar templates are made before a test runs because
  // the builders in looks() read m_hBar and m_vBar when they are called.
  void SetUp() override {
    LooksTest::SetUp();
    makeScrollBars();
  }

  // Every look of this family, the text box with both, one and no bar.
  std::vector<Look> looks() override {
    // The inner rectangle leaves a border of 3 on each side of the 24 × 24 outer one: 3 + 18 = 21,
    // and 24 - 21 = 3.
    const Rect<float> crop(0, 0, 24, 24);
    const Rect<float> inner(3, 3, 18, 18);
    const Rect<float> outer(0, 0, 24, 24);
    // The rectangles are captured by value, and the entries below copy this lambda in turn,
    // because the builders run after looks() has returned and its locals are gone. The members are
    // read through this, so the fixture has to outlive the returned list.
    auto textBox = [=, this](ITemplate2D<float>* p_h, ITemplate2D<float>* p_v) {
      return guiCreateTextBoxAspectTemplate(crop, inner, outer, material(0), material(1), material(2), material(3),
                                            material(4), material(5), p_h, p_v);
    };
    return {
        {"scroll_bar_vertical", [this] { return guiCreateScrollBarAspectTemplate(m_buttons, TRUE); }},
        {"scroll_bar_horizontal", [this] { return guiCreateScrollBarAspectTemplate(m_buttons, FALSE); }},
        {"scroll_client_area",
         [=, this] {
           return guiCreateScrollClientAreaAspectTemplate(crop, Rect<float>(2, 2, 20, 20), inner, outer, material(0),
                                                          material(2), material(3), m_hBar, m_vBar);
         }},
        {"text_box_both_bars", [=, this] { return textBox(m_hBar, m_vBar); }},
        {"text_box_horizontal_bar", [=, this] { return textBox(m_hBar, nullptr); }},
        {"text_box_vertical_bar", [=, this] { return textBox(nullptr, m_vBar); }},
        {"text_box_no_bar", [=] { return textBox(nullptr, nullptr); }},
        {"menu_item",
         [this] { return guiCreateMenuItemAspectTemplate(material(0), material(1), material(2), material(3)); }},
        {"color_menu_item",
         [this] { return guiCreateColorMenuItemAspectTemplate(material(0), material(1), material(2), material(3)); }},
        {"menu_bar_item", [this] { return guiCreateMenuBarItemAspectTemplate(material(0), material(2)); }},
    };
  }
};

// Builds each look by its name and compares the counts of its parts with the table. A builder that
// gains or loses a layer, an aspect or a variable needs its row changed too.
TEST_F(AspectTemplatesTest, EachLookHoldsItsLayersAspectsAndDeclarations) {
  struct Case {
    const char* m_look;
    const char* m_content;
    GUID_t m_class;
    // When true the template must name the menu item class as its item class; when false it must
    // name the default GUID.
    bool m_item;
    // Counts the content's direct children. A layer belongs to one aspect while a scroll bar is
    // shared by all of them, so the text box has its 9 layers plus its bars: 11 with both, 10 with
    // one, 9 with none.
    size_t m_children;
    size_t m_aspects;
    // Each aspect lists its own layer and then the shared bars, which gives 3 for the text box
    // with both bars, 2 with one and 1 with none.
    size_t m_layersPerAspect;
    size_t m_contentVariables;
    // Counts the variables the template itself declares, apart from those of its content root.
    // Each bar of a text box adds four: 45 without bars, 49 with one, 53 with both.
    size_t m_variables;
  };
  const Case cases[] = {
      {"scroll_bar_vertical", "ScrollBarTemplateContent", ZOR_SCROLL_BAR_WIDGET_CLASS_GUID, false, 2, 2, 1, 0, 2},
      {"scroll_client_area", "ScrollClientAreaTemplateContent", ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID, false, 5, 3,
       3, 0, 24},
      {"text_box_both_bars", "TextBoxTemplateContent", ZOR_TEXT_BOX_WIDGET_CLASS_GUID, false, 11, 9, 3, 0, 53},
      {"text_box_horizontal_bar", "TextBoxTemplateContent", ZOR_TEXT_BOX_WIDGET_CLASS_GUID, false, 10, 9, 2, 0, 49},
      {"text_box_vertical_bar", "TextBoxTemplateContent", ZOR_TEXT_BOX_WIDGET_CLASS_GUID, false, 10, 9, 2, 0, 49},
      {"text_box_no_bar", "TextBoxTemplateContent", ZOR_TEXT_BOX_WIDGET_CLASS_GUID, false, 9, 9, 1, 0, 45},
      {"menu_item", "MenuItemTemplateContent", ZOR_BUTTON_WIDGET_CLASS_GUID, true, 9, 9, 1, 19, 52},
      {"color_menu_item", "MenuItemTemplateContent", ZOR_BUTTON_WIDGET_CLASS_GUID, true, 9, 9, 1, 18, 33},
      {"menu_bar_item", "MenuItemTemplateContent", ZOR_BUTTON_WIDGET_CLASS_GUID, true, 6, 6, 1, 12, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_look);
    ITemplate2D<float>* made = build(c.m_look);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->getCompatibleClassGUID() == c.m_class);
    EXPECT_TRUE(made->getCompatibleItemClassGUID() == (c.m_item ? ZOR_MENU_ITEM_CLASS_GUID : GUID_t()));
    IMultiAspectElement2D<float>* content = contentOf(made);
    ASSERT_NE(content, nullptr);
    EXPECT_STREQ(content->getName().getData(), c.m_content);
    EXPECT_TRUE(content->isTemplateSource());
    const std::vector<IElement*> roots = children(content);
    EXPECT_EQ(roots.size(), c.m_children);
    const std::vector<std::string> aspects = aspectNames(content);
    EXPECT_EQ(aspects.size(), c.m_aspects);
    for (const std::string& aspect : aspects) {
      // getCurrentAspect() below answers for the selected aspect, so each one has to be selected
      // before its layers are counted.
      ASSERT_TRUE(selectNamed(content, aspect));
      EXPECT_EQ(content->getCurrentAspect()->getElementLayers()->getSize(), c.m_layersPerAspect) << aspect;
    }
    // Template variables are kept when written; a root's own declarations are not, save the
    // colour swatch's.
    const zor_skin_test::Descriptors& variables = made->getVariableDescriptors();
    EXPECT_EQ(zor_skin_test::namesOf(variables).size(), c.m_variables);
    for (const std::string& name : zor_skin_test::namesOf(variables)) {
      EXPECT_FALSE(zor_skin_test::find(variables, name.c_str())->isTemporary()) << name;
    }
    const zor_skin_test::Descriptors& own = *content->getVariableDescriptors();
    EXPECT_EQ(zor_skin_test::namesOf(own).size(), c.m_contentVariables);
    for (const std::string& name : zor_skin_test::namesOf(own)) {
      const bool kept = std::string(c.m_look) == "color_menu_item" && name == "Icon_Color";
      EXPECT_EQ(zor_skin_test::find(own, name.c_str())->isTemporary(), kept ? FALSE : TRUE) << name;
    }
    // The template is released last because the content, its children and the descriptors read
    // above are reached through it and are not released on their own.
    made->release();
  }
}

// The bars are children of the content root rather than of a layer, so switching the border keeps
// the same two bar objects. The test checks this by GUID in every aspect and by counting the bars
// in the whole tree.
TEST_F(AspectTemplatesTest, TheScrollClientAreaListsItsTwoBarsInEveryAspectAndHoldsEachOnce) {
  ITemplate2D<float>* made = build("scroll_client_area");
  IMultiAspectElement2D<float>* content = contentOf(made);
  const std::vector<IElement*> roots = children(content);
  ASSERT_EQ(roots.size(), 5u);
  EXPECT_STREQ(roots[0]->getName().getData(), "ScrollClientAreaHScrollBar");
  EXPECT_STREQ(roots[1]->getName().getData(), "ScrollClientAreaVScrollBar");
  size_t bars = 0;
  walk(content, [&](IElement* p_node) { bars += dynamic_cast<IScrollBarWidget<float>*>(p_node) != nullptr ? 1 : 0; });
  // Two bars for three aspects shows the sharing; a pair for each aspect would make six.
  EXPECT_EQ(bars, 2u);
  const std::vector<std::string> aspects = aspectNames(content);
  ASSERT_EQ(aspects.size(), 3u);
  for (size_t i = 0; i < aspects.size(); ++i) {
    ASSERT_TRUE(selectNamed(content, aspects[i]));
    // The order of the list matters: the aspect's own layer at 0, the horizontal bar at 1 and the
    // vertical bar at 2.
    const Array<ObjectGUIDReference>& layers = *content->getCurrentAspect()->getElementLayers();
    EXPECT_TRUE(layers[1].getGUID() == roots[0]->getGUID()) << aspects[i];
    EXPECT_TRUE(layers[2].getGUID() == roots[1]->getGUID()) << aspects[i];
    // Each layer ends at the bars.
    IElement2D<float>* layer = dynamic_cast<IElement2D<float>*>(roots[2 + i]);
    EXPECT_TRUE(layers[0].getGUID() == layer->getGUID());
    // Horizontally the layer's next neighbour is the vertical bar and vertically it is the
    // horizontal one, so the two GUIDs cross over.
    EXPECT_TRUE(layer->getHConstraintNext().getGUID() == roots[1]->getGUID());
    EXPECT_TRUE(layer->getVConstraintNext().getGUID() == roots[0]->getGUID());
  }
  made->release();
}

// Sets variables on a shown instance and reads the result from its unfolded aspect, not from the
// template. Each block builds, shows and releases its own pair, the instance before the template.
TEST_F(AspectTemplatesTest, VariablesReachTheNodesAndAspectsTheirPathsName) {
  // The scroll bar's slide moves along the bar's own axis.
  struct Slide {
    const char* m_look;
    bool m_vertical;
  };
  for (const Slide& c : {Slide{"scroll_bar_vertical", true}, Slide{"scroll_bar_horizontal", false}}) {
    SCOPED_TRACE(c.m_look);
    ITemplate2D<float>* made = build(c.m_look);
    IInstanceElement2D<float>* instance = show(made);
    ASSERT_TRUE(instance->setAspectVariableValueFloat(String("Slide_Position"), 40.0f));
    ASSERT_TRUE(instance->setAspectVariableValueFloat(String("Slide_Size"), 20.0f));
    IElement2D<float>* slide = dynamic_cast<IElement2D<float>*>(
        instance->getUnfoldedAspect()->findByNameAndIndex(String("SlideButton"), kAnyIndex, TRUE));
    ASSERT_NE(slide, nullptr);
    const ExtRect<float>& b = slide->getBoundary();
    // The vertical bar has to give y = 40 and height = 20 with x and width left at 0; the
    // horizontal bar gives the same numbers with the axes swapped.
    EXPECT_EQ(c.m_vertical ? b.y : b.x, 40.0f);
    EXPECT_EQ(c.m_vertical ? b.height : b.width, 20.0f);
    EXPECT_EQ(c.m_vertical ? b.x : b.y, 0.0f);
    EXPECT_EQ(c.m_vertical ? b.width : b.height, 0.0f);
    instance->release();
    made->release();
  }

  // A colour set on a menu item reaches the captions and shortcuts of the aspects its family
  // names, and no other, each shown when its aspect becomes current.
  struct Colour {
    const char* m_look;
    const char* m_variable;
    // Holds the full aspect names whose texts must take the colour. Texts of an aspect that is not
    // listed must not take it.
    std::set<std::string> m_reached;
  };
  const Colour colours[] = {
      {"menu_item", "Selected_Text_Color", {"Normal-Check-Normal"}},
      {"menu_item", "Selected_MouseOn_Text_Color", {"MouseOn-Check-Normal"}},
      {"menu_item", "Text_Color", {"Normal-Normal-Normal", "Normal-Normal-Parent"}},
      {"color_menu_item", "Text_Color", {"Normal-Normal-Normal", "Normal-Normal-Parent"}},
      {"menu_bar_item", "MouseOn_Text_Color", {"MouseOn-Normal-Normal"}},
  };
  for (const Colour& c : colours) {
    SCOPED_TRACE(std::string(c.m_look) + " " + c.m_variable);
    ITemplate2D<float>* made = build(c.m_look);
    IInstanceElement2D<float>* instance = show(made);
    // The colour is set once, before the loop selects any aspect, so the loop also shows that the
    // value holds for aspects that become current later.
    ASSERT_TRUE(instance->setAspectVariableValueColorRGBAFloat(String(c.m_variable), ColorRGBA<float>(1, 0, 0, 1)));
    IMultiAspectElement2D<float>* shown = dynamic_cast<IMultiAspectElement2D<float>*>(instance->getUnfoldedAspect());
    size_t texts = 0;
    for (const std::string& aspect : aspectNames(shown)) {
      ASSERT_TRUE(selectNamed(shown, aspect));
      walk(shown, [&](IElement* p_node) {
        const std::string name = p_node->getName().getData();
        const bool text = name.find("_Caption_") != std::string::npos || name.find("_Shortcut_") != std::string::npos;
        // The walk can meet texts of other aspects than the selected one, so a text counts only if
        // its name ends with that aspect's name.
        if (!text || !endsWith(name, aspect)) {
          return;
        }
        ++texts;
        // Both sides are truth values, so this fails in either direction. For Selected_Text_Color
        // the texts of Normal-Check-Normal must be red, and those of MouseOn-Check-Normal must not
        // be.
        EXPECT_EQ(fillOf(p_node, 0) == " =color(255,0,0,255)", c.m_reached.count(aspect) == 1) << name;
      });
    }
    // Guards the check above, which would pass unnoticed if a renamed element left the walk with
    // no matching text.
    EXPECT_GT(texts, 0u);
    instance->release();
    made->release();
  }

  // The menu bar item's text reaches the caption and both grey copies of every layer.
  {
    ITemplate2D<float>* made = build("menu_bar_item");
    IInstanceElement2D<float>* instance = show(made);
    ASSERT_TRUE(instance->setAspectVariableValueString(String("Text_String"), String("File")));
    IMultiAspectElement2D<float>* shown = dynamic_cast<IMultiAspectElement2D<float>*>(instance->getUnfoldedAspect());
    size_t captions = 0;
    for (const std::string& aspect : aspectNames(shown)) {
      ASSERT_TRUE(selectNamed(shown, aspect));
      walk(shown, [&](IElement* p_node) {
        const std::string name = p_node->getName().getData();
        // The prefix takes in the grey copies as well as the plain captions, and the ending limits
        // the match to the selected aspect, so no caption is counted twice across the loop.
        if (name.find("MenuItemAspect_Caption") == 0 && name.size() > aspect.size() && endsWith(name, aspect)) {
          ++captions;
          EXPECT_STREQ(dynamic_cast<ITextElement2D<float>*>(p_node)->getText().getData(), "File")
              << p_node->getName().getData();
        }
      });
    }
    // Four plain captions and two grey pairs.
    EXPECT_EQ(captions, 8u);
    instance->release();
    made->release();
  }

  // The text box's colours skip the grey text; the out-of-focus selection reaches its three
  // aspects only.
  {
    ITemplate2D<float>* made = build("text_box_no_bar");
    IInstanceElement2D<float>* instance = show(made);
    ASSERT_TRUE(instance->setAspectVariableValueColorRGBAFloat(String("Text_Color"), ColorRGBA<float>(1, 0, 0, 1)));
    ASSERT_TRUE(instance->setAspectVariableValueColorRGBAFloat(String("Text_Selection_OutOfFocus_Color"),
                                                               ColorRGBA<float>(0, 1, 0, 1)));
    size_t texts = 0;
    // One walk reaches the texts of all nine aspects here, so no aspect is selected first, unlike
    // in the menu item checks.
    walk(instance->getUnfoldedAspect(), [&](IElement* p_node) {
      const std::string name = p_node->getName().getData();
      if (name.find("TextBoxAspect_Text") != 0) {
        return;
      }
      ++texts;
      const bool gray = name.find("_TextGray_") != std::string::npos;
      const bool outOfFocus = name.find("_OutOfFocus-") != std::string::npos;
      // Three outcomes are possible: a grey text takes neither colour, an out-of-focus text takes
      // red in fill 0 and green in fill 3, and any other text takes red alone.
      EXPECT_EQ(fillOf(p_node, 0) == " =color(255,0,0,255)", !gray) << name;
      EXPECT_EQ(fillOf(p_node, 3) == " =color(0,255,0,255)", outOfFocus) << name;
    });
    EXPECT_EQ(texts, 9u);
    instance->release();
    made->release();
  }

  // The scroll client area's one horizontal bar takes its value whatever border is shown.
  {
    ITemplate2D<float>* made = build("scroll_client_area");
    IInstanceElement2D<float>* instance = show(made);
    IMultiAspectElement2D<float>* shown = dynamic_cast<IMultiAspectElement2D<float>*>(instance->getUnfoldedAspect());
    // The maximum is set before any value, so that 10, 20 and 30 all lie within the bar's range.
    ASSERT_TRUE(instance->setAspectVariableValueFloat(String("HScrollBar_Max"), 100.0f));
    float value = 10.0f;
    for (const char* feature : {"Normal", "NoBorder", "ThinBorder"}) {
      SCOPED_TRACE(feature);
      ASSERT_TRUE(select(shown, "Normal", "Normal", feature));
      ASSERT_TRUE(instance->setAspectVariableValueFloat(String("HScrollBar_Value"), value));
      std::vector<IScrollBarWidget<float>*> horizontal;
      walk(shown, [&](IElement* p_node) {
        IScrollBarWidget<float>* bar = dynamic_cast<IScrollBarWidget<float>*>(p_node);
        // The vertical bar is in the same tree, so the bars are told apart by behaviour rather
        // than by name.
        if (bar != nullptr && bar->getBehavior() == ScrollBarWidgetBehaviorEnum::BEHAVIOR_H) {
          horizontal.push_back(bar);
        }
      });
      ASSERT_EQ(horizontal.size(), 1u);
      EXPECT_EQ(horizontal[0]->getValue(), value);
      // Each border gets a new value, 10, 20 and then 30, so a value left over from the previous
      // border cannot satisfy the check.
      value += 10.0f;
    }
    instance->release();
    made->release();
  }
}

// Pins numbers and anchors that the builders set on fresh content. No instance is shown here;
// everything is read straight from the templates.
TEST_F(AspectTemplatesTest, TheGeometryTheWidgetsRelyOn) {
  // The disabled bar: two arrows and one track button, in a root of minimum sizes 1.
  ITemplate2D<float>* bar = build("scroll_bar_vertical");
  IMultiAspectElement2D<float>* content = contentOf(bar);
  EXPECT_EQ(content->getBoundary().minWidth, 1.0f);
  EXPECT_EQ(content->getBoundary().minHeight, 1.0f);
  IElement* gray = content->findByNameAndIndex(String("ScrollBarAspectGray"), kAnyIndex, FALSE);
  ASSERT_NE(gray, nullptr);
  size_t buttons = 0;
  walk(gray, [&](IElement* p_node) { buttons += dynamic_cast<IButtonWidget<float>*>(p_node) != nullptr ? 1 : 0; });
  EXPECT_EQ(buttons, 3u);
  // The disabled bar has no slide, so code that looks for one in the grey aspect has to accept
  // null.
  EXPECT_EQ(gray->findByNameAndIndex(String("SlideButtonGray"), kAnyIndex, TRUE), nullptr);
  bar->release();

  // The horizontal bar of a fresh scroll client area (and of a text box) starts disabled, with the
  // steps of a pixel view; the vertical one keeps the widget's defaults.
  struct Bars {
    const char* m_look;
    const char* m_h;
    const char* m_v;
  };
  for (const Bars& c : {Bars{"scroll_client_area", "ScrollClientAreaHScrollBar", "ScrollClientAreaVScrollBar"},
                        Bars{"text_box_both_bars", "TextHScrollBar", "TextVScrollBar"}}) {
    SCOPED_TRACE(c.m_look);
    ITemplate2D<float>* made = build(c.m_look);
    IScrollBarWidget<float>* h = dynamic_cast<IScrollBarWidget<float>*>(
        contentOf(made)->findByNameAndIndex(String(c.m_h), kAnyIndex, FALSE));
    IScrollBarWidget<float>* v = dynamic_cast<IScrollBarWidget<float>*>(
        contentOf(made)->findByNameAndIndex(String(c.m_v), kAnyIndex, FALSE));
    ASSERT_NE(h, nullptr);
    ASSERT_NE(v, nullptr);
    // The helper gets the horizontal bar first and the vertical one second. The order matters
    // because the two are expected to start in different states.
    expectFreshViewBars(h, v);
    made->release();
  }

  // Alone, a text box's bar spans the whole edge.
  ITemplate2D<float>* alone = build("text_box_horizontal_bar");
  IElement2D<float>* h =
      dynamic_cast<IElement2D<float>*>(contentOf(alone)->findByNameAndIndex(String("TextHScrollBar"), kAnyIndex,
                                                                            FALSE));
  ASSERT_NE(h, nullptr);
  // Without a vertical bar there is no neighbour to stop at: the right edge is anchored and the
  // next horizontal constraint holds the default GUID.
  EXPECT_EQ(h->getBoundary().widthAnchor, static_cast<unsigned char>(SizeWidthAnchorEnum::RIGHT));
  EXPECT_TRUE(h->getHConstraintNext().getGUID() == GUID_t());
  alone->release();

  // An outer rectangle of 1 × 1 leaves the thin border a client rectangle of size 0.
  ITemplate2D<float>* tiny = guiCreateTextBoxAspectTemplate(Rect<float>(0, 0, 1, 1), Rect<float>(0, 0, 1, 1),
                                                            Rect<float>(0, 0, 1, 1), material(0), material(1),
                                                            material(2), nullptr, material(4), material(5), nullptr,
                                                            nullptr);
  size_t thin = 0;
  walk(contentOf(tiny), [&](IElement* p_node) {
    const std::string name = p_node->getName().getData();
    if (name.find("TextBoxAspect_Text") == 0 && name.find("-ThinBorder") != std::string::npos) {
      ++thin;
      // The client rectangle starts one pixel in, at (1, 1). Taking a pixel off both sides of a
      // width of 1 would give -1, so the expected size is held at 0 instead of going negative.
      EXPECT_EQ(dynamic_cast<ITextElement2D<float>*>(p_node)->getCropRect(), Rect<float>(1, 1, 0, 0)) << name;
    }
  });
  // One text for each aspect with a thin border, a third of the nine. The count also keeps the
  // check inside the walk from passing without a match.
  EXPECT_EQ(thin, 3u);
  tiny->release();
}

TEST_F(AspectTemplatesTest, EveryCallMakesFreshObjectsLinkedWithinItsOwnRoot) {
  for (const Look& look : looks()) {
    SCOPED_TRACE(look.m_name);
    ITemplate2D<float>* first = look.m_build();
    ITemplate2D<float>* second = look.m_build();
    // Both templates are alive while they are compared. Releasing the first one earlier could let
    // the second reuse its memory and blur the comparison of objects.
    expectFreshObjects(first, second);
    first->release();
    second->release();
  }
}

TEST_F(AspectTemplatesTest, EveryLookReadsBackEqualThroughTheUntrustedReaderInEveryFormat) {
  for (const Look& look : looks()) {
    SCOPED_TRACE(look.m_name);
    ITemplate2D<float>* original = look.m_build();
    // The look's name goes into the label, so each look reads back under a name of its own.
    expectReadsBackEqual(original, std::string("look_") + look.m_name);
    original->release();
  }
}

// Covers the scroll bar's button array, null as a whole and in each of its five places, and both
// bars of the scroll client area. The text box is not listed because a null bar is a valid choice
// there.
TEST_F(AspectTemplatesTest, ANullSubTemplateIsRefusedNamingItBeforeAnythingIsMade) {
  const Rect<float> r(0, 0, 24, 24);
  auto barWithout = [this](size_t p_index) {
    return [this, p_index] {
      // The five pointers are copied and the null goes into the copy, because m_buttons is used
      // again by the other cases and by the build at the end. The index is captured by value, as
      // barWithout() has returned by the time the case runs.
      ITemplate2D<float>* buttons[5] = {m_buttons[0], m_buttons[1], m_buttons[2], m_buttons[3], m_buttons[4]};
      buttons[p_index] = nullptr;
      return guiCreateScrollBarAspectTemplate(buttons, TRUE);
    };
  };
  expectRefusedBeforeAnythingIsMade({
      {"guiCreateScrollBarAspectTemplate", "p_buttonTemplates", [] { return guiCreateScrollBarAspectTemplate(nullptr, FALSE); }},
      {"guiCreateScrollBarAspectTemplate", "p_buttonTemplates[0]", barWithout(0)},
      {"guiCreateScrollBarAspectTemplate", "p_buttonTemplates[1]", barWithout(1)},
      {"guiCreateScrollBarAspectTemplate", "p_buttonTemplates[2]", barWithout(2)},
      {"guiCreateScrollBarAspectTemplate", "p_buttonTemplates[3]", barWithout(3)},
      {"guiCreateScrollBarAspectTemplate", "p_buttonTemplates[4]", barWithout(4)},
      {"guiCreateScrollClientAreaAspectTemplate", "p_hScrollBarTemplate",
       [&, this] { return guiCreateScrollClientAreaAspectTemplate(r, r, r, r, material(0), material(1), material(2), nullptr, m_vBar); }},
      {"guiCreateScrollClientAreaAspectTemplate", "p_vScrollBarTemplate",
       [&, this] { return guiCreateScrollClientAreaAspectTemplate(r, r, r, r, material(0), material(1), material(2), m_hBar, nullptr); }},
  });
  // The counter sees what a build makes.
  g_made = 0;
  ITemplate2D<float>* made = guiCreateScrollBarAspectTemplate(m_buttons, TRUE);
  EXPECT_GT(g_made.load(), 0u);
  made->release();
}

// Each case gives the interface whose creation fails, a pattern for the builder's signature, the
// text of the assertion and the call to make. The cases fail at different points of a build: the
// template, its content and an aspect. Renaming a builder or the local variable in its assertion
// breaks the match.
TEST_F(AspectTemplatesTest, AFailedCreationIsAnAssertionThatAbortsNamingTheBuilder) {
  const Rect<float> r(0, 0, 24, 24);
  expectAbortsNamingTheBuilder({
      {InterfaceSlot<ITemplate2D<float>>::SLOT,
       // g++ writes the parameters as the namespace sees them.
       "zor::ITemplate2D<float>\\* zor::guiCreateScrollBarAspectTemplate\\(ITemplate2D<float>\\*\\*, bool_t\\).*",
       "scrollBarWindowTemplate != NULL", [this] { (void)guiCreateScrollBarAspectTemplate(m_buttons, TRUE); }},
      {InterfaceSlot<IMultiAspectElement2D<float>>::SLOT, "zor::ITemplate2D<float>\\* zor::guiCreateMenuItemAspectTemplate\\(.*",
       "menuItemTemplateContent != NULL",
       [this] { (void)guiCreateMenuItemAspectTemplate(material(0), material(1), material(2), material(3)); }},
      {InterfaceSlot<IElementAspect>::SLOT, "zor::ITemplate2D<float>\\* zor::guiCreateScrollClientAreaAspectTemplate\\(.*",
       "scrollClientAreaAspect != NULL",
       [&, this] {
         (void)guiCreateScrollClientAreaAspectTemplate(r, r, r, r, material(0), material(1), material(2), m_hBar,
                                                       m_vBar);
       }},
      {InterfaceSlot<ITemplate2D<float>>::SLOT, "zor::ITemplate2D<float>\\* zor::guiCreateTextBoxAspectTemplate\\(.*", "textBoxTemplate != NULL",
       [&, this] {
         (void)guiCreateTextBoxAspectTemplate(r, r, r, material(0), material(1), material(2), material(3),
                                              material(4), material(5), nullptr, nullptr);
       }},
  });
}

// The list is made once, on the test's own thread. Its builders read the same materials, buttons
// and bar templates of the fixture, so the threads share their inputs while each build makes its
// own output.
TEST_F(AspectTemplatesTest, FourThreadsBuildEveryLookAtOnce) { expectEveryLookBuiltOnFourThreadsAtOnce(looks()); }

TEST_F(AspectTemplatesTest, TheGuiTableHandsOutEachLookThroughItsSlot) {
  const Rect<float> r(0, 0, 24, 24);
  // These types must match the builders' signatures exactly. The table stores plain function
  // pointers and reinterpret_cast checks nothing, so a parameter changed in a builder has to be
  // changed here by hand; a call through the wrong type is undefined behaviour.
  typedef ITemplate2D<float>* (*Bar_FUNC)(ITemplate2D<float>**, bool_t);
  typedef ITemplate2D<float>* (*Area_FUNC)(const Rect<float>&, const Rect<float>&, const Rect<float>&,
                                           const Rect<float>&, IMaterial*, IMaterial*, IMaterial*, ITemplate2D<float>*,
                                           ITemplate2D<float>*);
  typedef ITemplate2D<float>* (*TextBox_FUNC)(const Rect<float>&, const Rect<float>&, const Rect<float>&, IMaterial*,
                                              IMaterial*, IMaterial*, IMaterial*, IMaterial*, IMaterial*,
                                              ITemplate2D<float>*, ITemplate2D<float>*);
  typedef ITemplate2D<float>* (*Item_FUNC)(IMaterial*, IMaterial*, IMaterial*, IMaterial*);
  typedef ITemplate2D<float>* (*BarItem_FUNC)(IMaterial*, IMaterial*);
  // Each entry pairs a slot with the class GUID expected of the template and a call that casts the
  // slot's function to its real type. The three menu looks expect the button class because their
  // templates are made for button widgets.
  expectTableHandsOutEachLook({
      {GuiModuleSlotEnum::CREATE_SCROLL_BAR_ASPECT_TEMPLATE, ZOR_SCROLL_BAR_WIDGET_CLASS_GUID,
       [this](ModuleFunction_FUNC p_f) { return reinterpret_cast<Bar_FUNC>(p_f)(m_buttons, TRUE); }},
      {GuiModuleSlotEnum::CREATE_SCROLL_CLIENT_AREA_ASPECT_TEMPLATE, ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID,
       [&, this](ModuleFunction_FUNC p_f) {
         return reinterpret_cast<Area_FUNC>(p_f)(r, r, r, r, material(0), material(1), material(2), m_hBar, m_vBar);
       }},
      {GuiModuleSlotEnum::CREATE_TEXT_BOX_ASPECT_TEMPLATE, ZOR_TEXT_BOX_WIDGET_CLASS_GUID,
       [&, this](ModuleFunction_FUNC p_f) {
         return reinterpret_cast<TextBox_FUNC>(p_f)(r, r, r, material(0), material(1), material(2), material(3),
                                                    material(4), material(5), m_hBar, nullptr);
       }},
      {GuiModuleSlotEnum::CREATE_MENU_ITEM_ASPECT_TEMPLATE, ZOR_BUTTON_WIDGET_CLASS_GUID,
       [this](ModuleFunction_FUNC p_f) {
         return reinterpret_cast<Item_FUNC>(p_f)(material(0), material(1), material(2), material(3));
       }},
      {GuiModuleSlotEnum::CREATE_COLOR_MENU_ITEM_ASPECT_TEMPLATE, ZOR_BUTTON_WIDGET_CLASS_GUID,
       [this](ModuleFunction_FUNC p_f) {
         return reinterpret_cast<Item_FUNC>(p_f)(material(0), material(1), material(2), material(3));
       }},
      {GuiModuleSlotEnum::CREATE_MENU_BAR_ITEM_ASPECT_TEMPLATE, ZOR_BUTTON_WIDGET_CLASS_GUID,
       [this](ModuleFunction_FUNC p_f) { return reinterpret_cast<BarItem_FUNC>(p_f)(material(0), material(2)); }},
  });
}

}  // namespace zor_aspect_templates_test
