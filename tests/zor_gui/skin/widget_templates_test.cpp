// The widget templates: each member's widget with its name, class, boundary, look and own
// settings, the sample items of the views, combo boxes and menus, the record in every format, and
// a failed creation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/pair.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_frame_window_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_number_box_widget.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/gui/i_tab_page_item.h"
#include "zor_common/gui/i_tab_strip_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/gui/i_tree_item.h"
#include "zor_common/gui/i_tree_view_widget.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/skin/skin_test_support.h"
#include "zor_gui/skin/widget_templates.h"
#include "zor_project/element/element_test_support.h"

namespace zor_widget_templates_test {

using namespace zor;

// Builds widget templates through the guiCreate... functions and compares the widget inside each
// result with expected values written out in tables. The fixture creates four empty templates
// before a test and hands them to the builders as look, item, drop-down and popup, so a test can
// tell by GUID which one ended up where. Free helper functions check what the widgets, and the
// items of one view, have in common, and the tests add what is particular to a member. Two further
// tests drive the builders through this callable type: one writes and reads back every entry of a
// list of builders, the other breaks a creation step in a child process. A built template owns its
// content, so a test reads the widget first and releases the template last.
typedef std::function<ITemplate2D<float>*()> Build;

// Fixture for all tests here: it owns the four input templates and offers the casts and list walks
// the tests share. The helpers that need no template are static, and none of them takes a
// reference on what it returns.
class WidgetTemplatesTest : public zor_skin_test::SkinTest {
 protected:
  // The base set-up runs first, before any object is asked of the factory. The loop variable is a
  // reference to the pointer, so each new template is stored in m_given itself. A failed assertion
  // leaves the remaining entries null.
  void SetUp() override {
    SkinTest::SetUp();
    for (ITemplate2D<float>*& given : m_given) {
      given = zor_createObject<ITemplate2D<float>>();
      ASSERT_NE(given, nullptr);
    }
  }
  // Entries can still be null when SetUp stopped early, hence the check. The templates are
  // released before the base tears down, the reverse of the order in SetUp.
  void TearDown() override {
    for (ITemplate2D<float>* given : m_given) {
      if (given != nullptr) {
        given->release();
      }
    }
    SkinTest::TearDown();
  }
  // The look, the items' template, the drop-down's and the popup's: four GUIDs to tell apart.
  ITemplate2D<float>* aspect() const { return m_given[0]; }
  ITemplate2D<float>* item() const { return m_given[1]; }
  ITemplate2D<float>* dropDown() const { return m_given[2]; }
  ITemplate2D<float>* popup() const { return m_given[3]; }

  // Yields null when the template has no content or the content is no widget, so callers assert on
  // the result. The pointer is borrowed: it is used only until the template is released, and no
  // caller releases it.
  static IWidget<float>* widgetOf(ITemplate2D<float>* p_template) {
    return dynamic_cast<IWidget<float>*>(p_template->getContent(FALSE));
  }
  // Same as widgetOf, but for one particular interface; null tells that the content does not
  // implement I.
  template <typename I>
  static I* contentAs(ITemplate2D<float>* p_template) {
    return dynamic_cast<I*>(p_template->getContent(FALSE));
  }
  // Copies the pointers of a list into a vector so that tests can index and count them. A null
  // list gives an empty vector, which lets callers pass the nodes of a leaf or the list of an
  // empty view unchecked. The objects stay owned by the list.
  static std::vector<IObject*> objectsOf(IListOfObjects* p_list) {
    std::vector<IObject*> found;
    if (p_list != nullptr) {
      for (IListOfObjects::iterator it = p_list->begin(); it != p_list->end(); ++it) {
        found.push_back(*it);
      }
    }
    return found;
  }
  // Every member built once with the given templates.
  std::vector<std::pair<std::string, Build>> everyMember() {
    // Two different GUIDs, so an icon and its grey version cannot be mistaken for each other. They
    // only have to be carried along and compared.
    const GUID_t image = zor_makeGUID("0b7c5cd1-8d0f-4f55-9c2f-2cbb6a0e41a1");
    const GUID_t gray = zor_makeGUID("5a1e3f26-4d51-4b8e-bb0c-7e90a57d2c13");
    const ColorRGBA<float> paper(0.9f, 0.9f, 0.9f, 1.0f);
    // Nothing is built here: each entry holds a callable that makes a new template when invoked,
    // and the caller releases it. The lambdas copy image, gray and paper because they outlive this
    // function, and they hold the fixture's pointer to reach the four templates, so they are good
    // only during the test.
    std::vector<std::pair<std::string, Build>> members = {
        {"regularButton", [=, this] { return guiCreateRegularButtonWidgetTemplate(aspect()); }},
        {"optionRadio", [=, this] { return guiCreateOptionRadioWidgetTemplate(aspect()); }},
        {"checkBox", [=, this] { return guiCreateCheckBoxWidgetTemplate(aspect()); }},
        {"formWindow", [=, this] { return guiCreateFormWindowWidgetTemplate(aspect()); }},
        {"frameWindow", [=, this] { return guiCreateFrameWindowWidgetTemplate(aspect()); }},
        {"toolBar", [=, this] { return guiCreateToolBarWidgetTemplate(aspect()); }},
        {"toolBarRegularButton",
         [=, this] { return guiCreateToolBarRegularButtonWidgetTemplate(aspect(), RectSize<float>(24, 24), image, gray, 7); }},
        {"toolBarOptionButton",
         [=, this] { return guiCreateToolBarOptionButtonWidgetTemplate(aspect(), RectSize<float>(24, 24), image, gray, 7); }},
        {"toolBarCheckButton",
         [=, this] { return guiCreateToolBarCheckButtonWidgetTemplate(aspect(), RectSize<float>(24, 24), image, gray, 7); }},
        {"frameBox", [=, this] { return guiCreateFrameBoxWidgetTemplate(aspect()); }},
        {"textBox", [=, this] { return guiCreateTextBoxWidgetTemplate(aspect()); }},
        {"pictureBox", [=, this] { return guiCreatePictureBoxWidgetTemplate(aspect()); }},
        {"optionButton", [=, this] { return guiCreateOptionButtonWidgetTemplate(aspect()); }},
        {"checkButton", [=, this] { return guiCreateCheckButtonWidgetTemplate(aspect()); }},
        {"hScrollBar", [=, this] { return guiCreateHScrollBarWidgetTemplate(aspect()); }},
        {"vScrollBar", [=, this] { return guiCreateVScrollBarWidgetTemplate(aspect()); }},
        {"hStepBar", [=, this] { return guiCreateHStepBarWidgetTemplate(aspect()); }},
        {"vStepBar", [=, this] { return guiCreateVStepBarWidgetTemplate(aspect()); }},
        {"hSeparator", [=, this] { return guiCreateHSeparatorWidgetTemplate(aspect()); }},
        {"vSeparator", [=, this] { return guiCreateVSeparatorWidgetTemplate(aspect()); }},
        {"scrollClientArea", [=, this] { return guiCreateScrollClientAreaWidgetTemplate(aspect()); }},
        {"iconView", [=, this] { return guiCreateIconViewWidgetTemplate(aspect(), item(), image, gray); }},
        {"listView", [=, this] { return guiCreateListViewWidgetTemplate(aspect(), item()); }},
        {"treeView", [=, this] { return guiCreateTreeViewWidgetTemplate(aspect(), item()); }},
        {"comboBox", [=, this] { return guiCreateComboBoxWidgetTemplate(aspect(), item(), dropDown()); }},
        {"colorComboBox", [=, this] { return guiCreateColorComboBoxWidgetTemplate(aspect(), item(), dropDown()); }},
        {"tabStrip", [=, this] { return guiCreateTabStripWidgetTemplate(aspect(), item()); }},
        {"menuBox", [=, this] { return guiCreateMenuBoxWidgetTemplate(aspect(), paper, 12); }},
        {"menuBar", [=, this] { return guiCreateMenuBarWidgetTemplate(aspect(), item(), nullptr, popup()); }},
        {"iconsMenuBox", [=, this] { return guiCreateIconsMenuBoxWidgetTemplate(aspect(), paper, 200, 120); }},
        {"numberBox", [=, this] { return guiCreateNumberBoxWidgetTemplate(aspect()); }},
    };
    return members;
  }
  // The items a widget holds, sub-items included.
  static size_t itemCount(IWidget<float>* p_widget) {
    // Walks the items with an explicit stack instead of recursion. Two parents of three leaves
    // each start as two entries; every parent popped adds one to the count and pushes its three
    // children, giving 2 + 6 = 8. A widget that is neither a list view nor a combo box leaves the
    // stack empty and counts 0.
    std::vector<IObject*> pending;
    if (IListViewWidget<float>* view = dynamic_cast<IListViewWidget<float>*>(p_widget)) {
      pending = objectsOf(view->getListItems());
    } else if (IComboBoxWidget<float>* combo = dynamic_cast<IComboBoxWidget<float>*>(p_widget)) {
      pending = objectsOf(combo->getDropDownMenuItems());
    }
    size_t count = 0;
    while (!pending.empty()) {
      // Every object in the lists has to be a view item, since its nodes are read next. The order
      // in which items are popped plays no part in the total.
      IViewItem<float>* item = dynamic_cast<IViewItem<float>*>(pending.back());
      pending.pop_back();
      ++count;
      // A leaf has a null or empty node list; objectsOf turns both into an empty vector, so
      // nothing is pushed and the walk ends.
      const std::vector<IObject*> children = objectsOf(item->getNodes());
      pending.insert(pending.end(), children.begin(), children.end());
    }
    return count;
  }
  // Finds out by making one: creation by class GUID and type name gives null when no allocator
  // answers for that pair. The probe object is released at once.
  static bool numberBoxRegistered() {
    IObject* probe = zor_createObjectFromGUIDAndTypeName(ZOR_NUMBER_BOX_WIDGET_CLASS_GUID, String("float"));
    if (probe == nullptr) {
      return false;
    }
    probe->release();
    return true;
  }

  // One owned reference per entry. Starting as nulls is what lets TearDown run after a SetUp that
  // failed halfway.
  ITemplate2D<float>* m_given[4] = {};
};

// The part every member shares: the template holds only its content, a widget of the member's
// class that shows the look by GUID alone, at index 0, not stretched.
void expectCommonSteps(ITemplate2D<float>* p_made, const GUID_t& p_class, const char* p_name,
                       const GUID_t& p_aspect) {
  // With no compatible class and no variable descriptors, the template is shown to carry nothing
  // besides its content.
  EXPECT_TRUE(p_made->getCompatibleClassGUID().isNull());
  EXPECT_EQ(p_made->getVariableDescriptors().getSize(), 0u);
  IWidget<float>* widget = dynamic_cast<IWidget<float>*>(p_made->getContent(FALSE));
  // An assertion in a helper returns from the helper only, not from the test, so callers check
  // their own cast again before they use the widget.
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->getClassGUID() == p_class);
  EXPECT_STREQ(widget->getName().getData(), p_name);
  EXPECT_EQ(widget->getIndex(), 0u);
  EXPECT_FALSE(widget->isStretchToBoundary());
  // The reference must hold the GUID and no object: the look is named, not held. If a builder
  // stored the template's pointer as well, the next check would fail.
  EXPECT_TRUE(widget->getReference().getGUID() == p_aspect);
  EXPECT_EQ(widget->getReference().getObject(), nullptr);
}

// Runs one table over the members whose widget can be described by name, class, minimum size and a
// small check of its own. Members that take images, a size or a paper colour have tests of their
// own below.
TEST_F(WidgetTemplatesTest, EveryMemberWithoutItemsIsAWidgetOfItsClassNameAndMinimumSizeWithItsOwnSettings) {
  const ColorRGBA<float> black(0, 0, 0, 1);
  // A button's caption and behaviour; the regular one keeps the class default (NORMAL).
  auto button = [&](const char* p_text, ButtonWidgetBehaviorEnum p_behavior) {
    // The inner lambda copies the caption, the behaviour and the colour, because the parameters
    // are gone by the time the table's loop calls it. It returns nothing, which the ASSERT macros
    // require of the function they stand in.
    return [=](IWidget<float>* p_widget) {
      IButtonWidget<float>* b = dynamic_cast<IButtonWidget<float>*>(p_widget);
      ASSERT_NE(b, nullptr);
      EXPECT_STREQ(b->getText().getData(), p_text);
      EXPECT_TRUE(b->getTextColor() == black);
      EXPECT_EQ(b->getBehavior(), p_behavior);
    };
  };
  // For members with no extra setting to check in this test; the loop can then call m_ownSettings
  // without testing for an empty function.
  auto none = [](IWidget<float>*) {};
  typedef ButtonWidgetBehaviorEnum B;
  struct Case {
    const char* m_name;
    // Called inside the loop, so only one template of the table exists at a time and each is
    // released before the next is made.
    Build m_build;
    GUID_t m_class;
    float m_minWidth;
    float m_minHeight;
    std::function<void(IWidget<float>*)> m_ownSettings;
  };
  // Each row gives the widget's name, its builder, its class, the minimum width and height, and
  // the extra check. Several members share a class, such as the scroll and step bars, so it is the
  // name and the minimum size that tell these apart: HScrollBarGeneric has 48x8 and
  // VScrollBarGeneric 8x48.
  const Case cases[] = {
      {"ButtonGeneric", [&] { return guiCreateRegularButtonWidgetTemplate(aspect()); }, ZOR_BUTTON_WIDGET_CLASS_GUID, 4,
       4, button("ButtonGeneric", B::NORMAL)},
      {"OptionRadioGeneric", [&] { return guiCreateOptionRadioWidgetTemplate(aspect()); }, ZOR_BUTTON_WIDGET_CLASS_GUID,
       4, 4, button("OptionRadioGeneric", B::OPTION)},
      {"CheckBoxGeneric", [&] { return guiCreateCheckBoxWidgetTemplate(aspect()); }, ZOR_BUTTON_WIDGET_CLASS_GUID, 4, 4,
       button("CheckBoxGeneric", B::CHECK)},
      {"OptionButtonGeneric", [&] { return guiCreateOptionButtonWidgetTemplate(aspect()); },
       ZOR_BUTTON_WIDGET_CLASS_GUID, 4, 4, button("OptionButtonGeneric", B::OPTION)},
      {"CheckButtonGeneric", [&] { return guiCreateCheckButtonWidgetTemplate(aspect()); },
       ZOR_BUTTON_WIDGET_CLASS_GUID, 4, 4, button("CheckButtonGeneric", B::CHECK)},
      {"FormWindowGeneric", [&] { return guiCreateFormWindowWidgetTemplate(aspect()); },
       ZOR_FORM_WINDOW_WIDGET_CLASS_GUID, 100, 40,
       [](IWidget<float>* p_widget) {
         EXPECT_STREQ(dynamic_cast<IFormWindowWidget<float>*>(p_widget)->getTitle().getData(), "FormWindowGeneric");
       }},
      {"FrameWindowGeneric", [&] { return guiCreateFrameWindowWidgetTemplate(aspect()); },
       ZOR_FRAME_WINDOW_WIDGET_CLASS_GUID, 56, 32,
       [](IWidget<float>* p_widget) {
         EXPECT_STREQ(dynamic_cast<IFrameWindowWidget<float>*>(p_widget)->getTitle().getData(), "FrameWindowGeneric");
       }},
      {"ToolBarGeneric", [&] { return guiCreateToolBarWidgetTemplate(aspect()); }, ZOR_TOOL_BAR_WIDGET_CLASS_GUID, 4, 4,
       none},
      {"FrameBoxGeneric", [&] { return guiCreateFrameBoxWidgetTemplate(aspect()); }, ZOR_FRAME_BOX_WIDGET_CLASS_GUID, 4,
       4, none},
      {"TextBoxGeneric", [&] { return guiCreateTextBoxWidgetTemplate(aspect()); }, ZOR_TEXT_BOX_WIDGET_CLASS_GUID, 4, 4,
       [](IWidget<float>* p_widget) {
         // The text box hands out its text as a pointer, unlike the titles and captions above, so
         // it is checked for null before it is read.
         String* text = dynamic_cast<ITextBoxWidget<float>*>(p_widget)->getText();
         ASSERT_NE(text, nullptr);
         EXPECT_STREQ(text->getData(), "TextBoxGeneric");
       }},
      {"PictureBoxGeneric", [&] { return guiCreatePictureBoxWidgetTemplate(aspect()); },
       ZOR_PICTURE_BOX_WIDGET_CLASS_GUID, 4, 4, none},
      {"HScrollBarGeneric", [&] { return guiCreateHScrollBarWidgetTemplate(aspect()); },
       ZOR_SCROLL_BAR_WIDGET_CLASS_GUID, 48, 8, none},
      {"VScrollBarGeneric", [&] { return guiCreateVScrollBarWidgetTemplate(aspect()); },
       ZOR_SCROLL_BAR_WIDGET_CLASS_GUID, 8, 48, none},
      {"HStepBarGeneric", [&] { return guiCreateHStepBarWidgetTemplate(aspect()); }, ZOR_SCROLL_BAR_WIDGET_CLASS_GUID,
       16, 8, none},
      {"VStepBarGeneric", [&] { return guiCreateVStepBarWidgetTemplate(aspect()); }, ZOR_SCROLL_BAR_WIDGET_CLASS_GUID, 8,
       16, none},
      {"HSeparatorGeneric", [&] { return guiCreateHSeparatorWidgetTemplate(aspect()); },
       ZOR_SEPARATOR_WIDGET_CLASS_GUID, 4, 4, none},
      {"VSeparatorGeneric", [&] { return guiCreateVSeparatorWidgetTemplate(aspect()); },
       ZOR_SEPARATOR_WIDGET_CLASS_GUID, 4, 4, none},
      {"ScrollClientAreaGeneric", [&] { return guiCreateScrollClientAreaWidgetTemplate(aspect()); },
       ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID, 4, 4,
       [](IWidget<float>* p_widget) {
         EXPECT_EQ(dynamic_cast<IScrollClientAreaWidget<float>*>(p_widget)->getBorder(), BorderTypeEnum::NORMAL);
       }},
      {"IconViewGeneric", [&] { return guiCreateIconViewWidgetTemplate(aspect(), item(), GUID_t(), GUID_t()); },
       ZOR_LIST_VIEW_WIDGET_CLASS_GUID, 48, 48, none},
      {"ListViewGeneric", [&] { return guiCreateListViewWidgetTemplate(aspect(), item()); },
       ZOR_LIST_VIEW_WIDGET_CLASS_GUID, 48, 48, none},
      {"TreeViewGeneric", [&] { return guiCreateTreeViewWidgetTemplate(aspect(), item()); },
       ZOR_TREE_VIEW_WIDGET_CLASS_GUID, 48, 48, none},
      {"ComboBoxGeneric", [&] { return guiCreateComboBoxWidgetTemplate(aspect(), item(), dropDown()); },
       ZOR_COMBO_BOX_WIDGET_CLASS_GUID, 32, 8, none},
      {"ColorComboBoxGeneric", [&] { return guiCreateColorComboBoxWidgetTemplate(aspect(), item(), dropDown()); },
       ZOR_COMBO_BOX_WIDGET_CLASS_GUID, 32, 8, none},
      {"TabStripGeneric", [&] { return guiCreateTabStripWidgetTemplate(aspect(), item()); },
       ZOR_TAB_STRIP_WIDGET_CLASS_GUID, 4, 4, none},
      {"MenuBarGeneric", [&] { return guiCreateMenuBarWidgetTemplate(aspect(), item(), nullptr, popup()); },
       ZOR_MENU_BOX_WIDGET_CLASS_GUID, 32, 8, none},
  };
  // The order within a pass matters: common steps, boundary, own settings, and release last, since
  // all three look into the template's content.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    ITemplate2D<float>* made = c.m_build();
    ASSERT_NE(made, nullptr);
    expectCommonSteps(made, c.m_class, c.m_name, aspect()->getGUID());
    IWidget<float>* widget = widgetOf(made);
    ASSERT_NE(widget, nullptr);
    // LEFT, TOP, WIDTH (0) and HEIGHT (0): the shared printer shows anchors that are not its own.
    EXPECT_EQ(zor_skin_test::boundary(widget->getBoundary()),
              " b=0,0,0,0:0,0,0,0:65536x65536 min=" + zor_skin_test::number(c.m_minWidth) + "x" +
                  zor_skin_test::number(c.m_minHeight));
    c.m_ownSettings(widget);
    made->release();
  }
}

// The number box has its own test because it depends on a registration checked up front, and
// because it shows the text 0 where the text box shows its own name.
TEST_F(WidgetTemplatesTest, TheNumberBoxShowsZero) {
  // A lost registration would drop the number box from every table above without a word.
  ASSERT_TRUE(numberBoxRegistered()) << "the number box's class is not registered";
  ITemplate2D<float>* made = guiCreateNumberBoxWidgetTemplate(aspect());
  expectCommonSteps(made, ZOR_NUMBER_BOX_WIDGET_CLASS_GUID, "NumberBoxGeneric", aspect()->getGUID());
  INumberBoxWidget<float>* box = contentAs<INumberBoxWidget<float>>(made);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(zor_skin_test::boundary(box->getBoundary()), " b=0,0,0,0:0,0,0,0:65536x65536 min=4x4");
  // As with the text box, the text comes as a pointer and has to be there before it is compared.
  ASSERT_NE(box->getText(), nullptr);
  EXPECT_STREQ(box->getText()->getData(), "0");
  made->release();
}

// Three variants times four choices of images make twelve templates. Apart from the name and the
// behaviour, the expected values come from the arguments or are constants, so they are the same
// for all variants.
TEST_F(WidgetTemplatesTest, AToolBarButtonSetsOnlyTheImagesItIsGivenAndItsVariantsDifferOnlyInNameAndBehaviour) {
  const GUID_t image = zor_makeGUID("0b7c5cd1-8d0f-4f55-9c2f-2cbb6a0e41a1");
  const GUID_t gray = zor_makeGUID("5a1e3f26-4d51-4b8e-bb0c-7e90a57d2c13");
  // The three builders have the same signature, which is why plain function pointers are enough
  // for the table.
  typedef ITemplate2D<float>* (*Builder)(ITemplate2D<float>*, const RectSize<float>&, const GUID_t&, const GUID_t&,
                                         uint32_t);
  struct Variant {
    Builder m_build;
    const char* m_name;
    ButtonWidgetBehaviorEnum m_behavior;
  };
  const Variant variants[] = {
      {&guiCreateToolBarRegularButtonWidgetTemplate, "ToolBarRegularButtonGeneric", ButtonWidgetBehaviorEnum::NORMAL},
      {&guiCreateToolBarOptionButtonWidgetTemplate, "ToolBarOptionButtonGeneric", ButtonWidgetBehaviorEnum::OPTION},
      {&guiCreateToolBarCheckButtonWidgetTemplate, "ToolBarCheckButtonGeneric", ButtonWidgetBehaviorEnum::CHECK},
  };
  struct Images {
    GUID_t m_image;
    GUID_t m_gray;
  };
  // All four cases of given and not given. The two mixed ones matter most: they fail if one
  // image's presence decides about the other, or if the two GUIDs are swapped.
  const Images images[] = {{GUID_t(), GUID_t()}, {GUID_t(), gray}, {image, GUID_t()}, {image, gray}};
  for (const Variant& v : variants) {
    for (const Images& i : images) {
      // Names the failing combination, for example "ToolBarCheckButtonGeneric image no grey".
      SCOPED_TRACE(std::string(v.m_name) + (i.m_image.isNull() ? " no image" : " image") +
                   (i.m_gray.isNull() ? " no grey" : " grey"));
      // Width and height differ, 24 and 20, so an exchange of the two would show in the icon size.
      // The sub-image number 7 is passed in every case, even when both images are null.
      ITemplate2D<float>* made = v.m_build(aspect(), RectSize<float>(24, 20), i.m_image, i.m_gray, 7);
      expectCommonSteps(made, ZOR_BUTTON_WIDGET_CLASS_GUID, v.m_name, aspect()->getGUID());
      IButtonWidget<float>* button = contentAs<IButtonWidget<float>>(made);
      ASSERT_NE(button, nullptr);
      // Unlike the plain buttons, which show their own name, a tool bar button has an empty
      // caption.
      EXPECT_STREQ(button->getText().getData(), "");
      EXPECT_TRUE(button->getTextColor() == ColorRGBA<float>(0, 0, 0, 1));
      EXPECT_TRUE(button->getIconSize() == RectSize<float>(24, 20));
      EXPECT_EQ(button->getBehavior(), v.m_behavior);
      // An image not given stays unset: the null GUID and no sub-image.
      EXPECT_TRUE(button->getIconImageGUIDRef() == i.m_image);
      // The 7 passed in counts only together with an image. For a null image and a given grey one,
      // the image's number must be SUB_DATA_ID_NONE while the grey one's is 7.
      EXPECT_EQ(button->getIconImageSubDataID(), i.m_image.isNull() ? ResourceID::SUB_DATA_ID_NONE : 7u);
      EXPECT_TRUE(button->getIconGrayImageGUIDRef() == i.m_gray);
      EXPECT_EQ(button->getIconGrayImageSubDataID(), i.m_gray.isNull() ? ResourceID::SUB_DATA_ID_NONE : 7u);
      made->release();
    }
  }
}

// Compares the two menu boxes side by side: the rows one sizes itself from its content, the icons
// one takes 200x120 as given. Values a builder leaves alone are compared with those of a widget
// newly made from the same class.
TEST_F(WidgetTemplatesTest, TheMenuBoxesGrowWithTheirContentOrTakeTheSizeGivenAndHighlightInMenuBlue) {
  // Three different channel values, so a mixed-up order of the channels cannot go unnoticed.
  const ColorRGBA<float> paper(0.25f, 0.5f, 0.75f, 1.0f);
  // Given as channel values out of 255, which comes to about 0.57, 0.79 and 0.97 with full
  // opacity.
  const ColorRGBA<float> highlight(145.0f / 255.0f, 201.0f / 255.0f, 247.0f / 255.0f, 1.0f);
  ITemplate2D<float>* rows = guiCreateMenuBoxWidgetTemplate(aspect(), paper, 12);
  ITemplate2D<float>* icons = guiCreateIconsMenuBoxWidgetTemplate(aspect(), paper, 200, 120);
  // What a member does not set stays the class's: the icons menu box's margins and row limit, the
  // rows menu box's margin newline and behaviour.
  IMenuBoxWidget<float>* fresh = dynamic_cast<IMenuBoxWidget<float>*>(
      zor_createObjectFromGUIDAndTypeName(ZOR_MENU_BOX_WIDGET_CLASS_GUID, String("float")));
  ASSERT_NE(fresh, nullptr);
  struct Case {
    const char* m_label;
    ITemplate2D<float>* m_made;
    // The printed boundary in full, since here position, anchors and size differ between the two,
    // not only the minimum.
    const char* m_boundary;
    float m_marginLeft;
    float m_marginRight;
    bool_t m_irregular;
    bool_t m_marginNewline;
    // The rows box gets the 12 passed to its builder; the icons box has no such argument and must
    // still show the class's limit.
    uint32_t m_maxHeightInRows;
    ListViewWidgetBehaviorEnum m_behavior;
  };
  // CONTENT_WIDTH and CONTENT_HEIGHT (21) from a height of 4, or LEFT, TOP, WIDTH, HEIGHT at the
  // size given.
  const Case cases[] = {
      {"rows", rows, " b=0,0,0,4:0,0,21,21:65536x65536 min=32x32", 9, 21, TRUE, fresh->isMarginNewline(), 12,
       fresh->getBehavior()},
      {"icons", icons, " b=0,0,200,120:0,0,0,0:65536x65536 min=32x32", fresh->getMarginLeft(),
       fresh->getMarginRight(), FALSE, TRUE, fresh->getMaxHeightInRows(), ListViewWidgetBehaviorEnum::ICONS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    IMenuBoxWidget<float>* menu = contentAs<IMenuBoxWidget<float>>(c.m_made);
    ASSERT_NE(menu, nullptr);
    // Both builders give the same widget name, so the case's label is what tells them apart in a
    // failure message.
    EXPECT_STREQ(menu->getName().getData(), "MenuBoxGeneric");
    EXPECT_TRUE(menu->getReference().getGUID() == aspect()->getGUID());
    EXPECT_EQ(zor_skin_test::boundary(menu->getBoundary()), c.m_boundary);
    EXPECT_EQ(menu->getMarginLeft(), c.m_marginLeft);
    EXPECT_EQ(menu->getMarginRight(), c.m_marginRight);
    // Both scroll vertically only and do not open drop-downs. The menu bar further down is the
    // opposite in the last two: no vertical scrolling, and drop-downs open.
    EXPECT_FALSE(menu->isHScroll());
    EXPECT_TRUE(menu->isVScroll());
    EXPECT_FALSE(menu->isOpenDropDown());
    EXPECT_EQ(menu->isIrregularItems(), c.m_irregular);
    EXPECT_EQ(menu->isMarginNewline(), c.m_marginNewline);
    EXPECT_EQ(menu->getMaxHeightInRows(), c.m_maxHeightInRows);
    EXPECT_EQ(menu->getBehavior(), c.m_behavior);
    EXPECT_EQ(menu->getItemMouseOnBackgroundType(), BackgroundTypeEnum::COLOR);
    EXPECT_TRUE(menu->getItemMouseOnBackgroundColor() == highlight);
    EXPECT_TRUE(menu->getBackgroundColor() == paper);
    // Menu boxes come without sample items, unlike the menu bar.
    EXPECT_EQ(objectsOf(menu->getListItems()).size(), 0u);
  }
  // The table holds copies of the class values, so nothing reads this widget any more. The two
  // templates go last, after their contents have been checked.
  fresh->release();
  rows->release();
  icons->release();
}

// The items a view or a menu was given, with the settings every item of one member shares.
struct ItemExpectation {
  // The item's class decides which interface it offers; expectItem itself relies on IListItem
  // alone, which is why one function serves list, tree, tab and menu items.
  GUID_t m_class;
  // The object name all items of a view share, such as TreeItem. The text shown is numbered,
  // TreeItem1 and so on, and is passed to expectItem separately.
  const char* m_name;
  ItemBoundary<float> m_boundary;
  RectSize<float> m_iconSize;
  ListItemBehaviorEnum m_behavior;
};

// Takes what differs from item to item as arguments and the rest from p_expected. If the object is
// no list item, only this function returns; the caller's loop goes on with the next item.
void expectItem(IObject* p_object, const ItemExpectation& p_expected, uint32_t p_index, const char* p_text,
                const GUID_t& p_template) {
  SCOPED_TRACE(p_text);
  IListItem<float>* item = dynamic_cast<IListItem<float>*>(p_object);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->getClassGUID() == p_expected.m_class);
  EXPECT_STREQ(item->getName().getData(), p_expected.m_name);
  EXPECT_EQ(item->getIndex(), p_index);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_TRUE(item->getItemBoundary() == p_expected.m_boundary);
  // As with the widgets' look, the item's template is kept by GUID with no object behind it.
  EXPECT_TRUE(item->getAspectTemplate().getGUID() == p_template);
  EXPECT_EQ(item->getAspectTemplate().getObject(), nullptr);
  EXPECT_STREQ(item->getText().getData(), p_text);
  EXPECT_TRUE(item->getTextColor() == ColorRGBA<float>(0, 0, 0, 1));
  EXPECT_TRUE(item->getIconSize() == p_expected.m_iconSize);
  EXPECT_TRUE(item->isForcedFocus());
  EXPECT_EQ(item->getBehavior(), p_expected.m_behavior);
}

// Fills in what the members have in common: placement at the left and top, no margin but the top
// one, and a largest size of 65536 either way. The last four arguments alternate between smallest
// and largest, width before height. So boundaryOf(8, 8, TRUE, FALSE, TRUE, TRUE, 0, 8, 8) is an
// 8x8 item that fits the column's width, adds its content both ways and never gets below 8x8.
ItemBoundary<float> boundaryOf(float p_width, float p_height, bool_t p_fitColumnWidth, bool_t p_fitRowHeight,
                               bool_t p_addContentWidth, bool_t p_addContentHeight, float p_marginTop,
                               float p_minWidth, float p_minHeight) {
  return ItemBoundary<float>(RectSize<float>(p_width, p_height), p_fitColumnWidth, p_fitRowHeight, p_addContentWidth,
                             p_addContentHeight, HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, 0, 0,
                             p_marginTop, 0, p_minWidth, 65536, p_minHeight, 65536);
}

// Indices run through the tree depth first and do not restart per level: the first parent is 0,
// its children are 1 to 3, the second parent is 4 and its children are 5 to 7.
TEST_F(WidgetTemplatesTest, TheTreeHoldsTwoOpenedParentsOfThreeChildrenIndexedInCreationOrder) {
  ITemplate2D<float>* made = guiCreateTreeViewWidgetTemplate(aspect(), item());
  ITreeViewWidget<float>* view = contentAs<ITreeViewWidget<float>>(made);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->getBackgroundColor() == ColorRGBA<float>(1, 1, 1, 1));
  const ItemExpectation expected = {ZOR_TREE_ITEM_CLASS_GUID, "TreeItem", boundaryOf(0, 0, TRUE, FALSE, FALSE, TRUE, 0, 8, 24),
                                    RectSize<float>(0, 0), ListItemBehaviorEnum::SELECTION};
  const std::vector<IObject*> parents = objectsOf(view->getListItems());
  // Asserted, not just expected: the walk below depends on the shape of the tree to keep its
  // running index right.
  ASSERT_EQ(parents.size(), 2u);
  uint32_t index = 0;
  for (IObject* object : parents) {
    ITreeItem<float>* parent = dynamic_cast<ITreeItem<float>*>(object);
    ASSERT_NE(parent, nullptr);
    // The text counts from one and the index from zero, so the second parent, index 4, reads
    // TreeItem5. The index moves on only after the parent has been checked, ready for its first
    // child.
    expectItem(parent, expected, index, ("TreeItem" + std::to_string(index + 1)).c_str(), item()->getGUID());
    EXPECT_TRUE(parent->isOpened());
    ++index;
    const std::vector<IObject*> children = objectsOf(parent->getNodes());
    ASSERT_EQ(children.size(), 3u);
    for (IObject* child : children) {
      expectItem(child, expected, index, ("TreeItem" + std::to_string(index + 1)).c_str(), item()->getGUID());
      // Leaves are marked opened like their parents although they have no nodes to show.
      EXPECT_TRUE(dynamic_cast<ITreeItem<float>*>(child)->isOpened());
      EXPECT_EQ(objectsOf(dynamic_cast<ITreeItem<float>*>(child)->getNodes()).size(), 0u);
      ++index;
    }
  }
  // Two parents with three children each: 2 * (1 + 3) = 8 items visited.
  EXPECT_EQ(index, 8u);
  made->release();
}

// Both combo boxes hold five items and differ in names, texts and icons. The closed box must
// repeat one of its own items: the first for the plain one, the second, White, for the colour one.
TEST_F(WidgetTemplatesTest, TheComboBoxesDropDownTheirItemsThroughTheDropDownTemplate) {
  const ColorRGBA<float> white(1, 1, 1, 1);
  // The plain combo box keeps the class's icon type.
  IComboBoxWidget<float>* fresh = dynamic_cast<IComboBoxWidget<float>*>(
      zor_createObjectFromGUIDAndTypeName(ZOR_COMBO_BOX_WIDGET_CLASS_GUID, String("float")));
  ASSERT_NE(fresh, nullptr);
  // Read from a bare widget before it is released, so the expectation follows the class's default
  // instead of a value written down here.
  const BackgroundTypeEnum classIconType = fresh->getSelectedItemIconType();
  fresh->release();
  ITemplate2D<float>* plain = guiCreateComboBoxWidgetTemplate(aspect(), item(), dropDown());
  ITemplate2D<float>* colours = guiCreateColorComboBoxWidgetTemplate(aspect(), item(), dropDown());
  // One row per combo box. m_text is what the closed box shows, m_items are the texts of the list,
  // and m_iconSize applies to both the closed box and every item.
  struct Shown {
    ITemplate2D<float>* m_made;
    const char* m_itemName;
    const char* m_text;
    RectSize<float> m_iconSize;
    BackgroundTypeEnum m_iconType;
    const char* m_items[5];
  };
  const Shown shown[] = {
      {plain, "ComboBoxItem", "ComboBoxItem1", RectSize<float>(0, 0), classIconType,
       {"ComboBoxItem1", "ComboBoxItem2", "ComboBoxItem3", "ComboBoxItem4", "ComboBoxItem5"}},
      {colours, "ColorComboBoxItem", "White", RectSize<float>(16, 16), BackgroundTypeEnum::COLOR,
       {"Black", "White", "Red", "Green", "Blue"}},
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.m_itemName);
    IComboBoxWidget<float>* combo = contentAs<IComboBoxWidget<float>>(s.m_made);
    ASSERT_NE(combo, nullptr);
    EXPECT_STREQ(combo->getSelectedItemText().getData(), s.m_text);
    EXPECT_TRUE(combo->getSelectedItemTextColor() == ColorRGBA<float>(0, 0, 0, 1));
    EXPECT_TRUE(combo->getSelectedItemIconSize() == s.m_iconSize);
    EXPECT_EQ(combo->getSelectedItemIconType(), s.m_iconType);
    // The drop-down template must land here and the item template in the items, both by GUID
    // alone. Had the builder exchanged the two arguments, this check and the one in expectItem
    // would both fail.
    EXPECT_TRUE(combo->getPopupMenuBoxTemplateReference().getGUID() == dropDown()->getGUID());
    EXPECT_EQ(combo->getPopupMenuBoxTemplateReference().getObject(), nullptr);
    // Built anew in each pass because the name and the icon size come from the row.
    const ItemExpectation expected = {ZOR_MENU_ITEM_CLASS_GUID, s.m_itemName,
                                      boundaryOf(8, 8, TRUE, FALSE, TRUE, TRUE, 0, 8, 8), s.m_iconSize,
                                      ListItemBehaviorEnum::NORMAL};
    const std::vector<IObject*> items = objectsOf(combo->getDropDownMenuItems());
    // Has to stop the test on a wrong count, since the loop reads items[0] to items[4].
    ASSERT_EQ(items.size(), 5u);
    for (uint32_t i = 0; i < 5; ++i) {
      expectItem(items[i], expected, i, s.m_items[i], item()->getGUID());
    }
  }
  // The icon shown in the closed box agrees with its text, White.
  EXPECT_TRUE(contentAs<IComboBoxWidget<float>>(colours)->getSelectedItemIconColor() == white);
  // Each colour item shows its own colour.
  const ColorRGBA<float> icons[5] = {ColorRGBA<float>(0, 0, 0, 1), white, ColorRGBA<float>(1, 0, 0, 1),
                                     ColorRGBA<float>(0, 1, 0, 1), ColorRGBA<float>(0, 0, 1, 1)};
  const std::vector<IObject*> items = objectsOf(contentAs<IComboBoxWidget<float>>(colours)->getDropDownMenuItems());
  // The loop above has already asserted five items for this combo box, so the index stays within
  // icons.
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_TRUE(dynamic_cast<IListItem<float>*>(items[i])->getIconColor() == icons[i]) << i;
  }
  plain->release();
  colours->release();
}

// Three members with flat lists are checked in turn, each released before the next is built. The
// item settings differ in class, size, margin and behaviour, hence one expectation for each.
TEST_F(WidgetTemplatesTest, TheTabStripShowsItsFirstPageCheckedAndTheMenuBarAndListViewTheirRows) {
  ITemplate2D<float>* tabs = guiCreateTabStripWidgetTemplate(aspect(), item());
  ITabStripWidget<float>* strip = contentAs<ITabStripWidget<float>>(tabs);
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->getBackgroundColor() == ColorRGBA<float>(1, 1, 1, 1));
  EXPECT_TRUE(strip->isIrregularItems());
  EXPECT_EQ(strip->getBehavior(), ListViewWidgetBehaviorEnum::ICONS);
  // Goes together with the item states below: the strip's current page is 0, and the item with
  // page index 0 is the checked one.
  EXPECT_EQ(strip->getCurrentClientPage(), 0u);
  const ItemExpectation tab = {ZOR_TAB_PAGE_ITEM_CLASS_GUID, "TabPageItem",
                               boundaryOf(36, 0, FALSE, FALSE, TRUE, TRUE, 0, 16, 16), RectSize<float>(0, 0),
                               ListItemBehaviorEnum::SELECTION};
  const std::vector<IObject*> pages = objectsOf(strip->getListItems());
  ASSERT_EQ(pages.size(), 3u);
  for (uint32_t i = 0; i < 3; ++i) {
    expectItem(pages[i], tab, i, ("Page" + std::to_string(i + 1)).c_str(), item()->getGUID());
    ITabPageItem<float>* page = dynamic_cast<ITabPageItem<float>*>(pages[i]);
    // Exactly one page may be checked. For the three pages the expected states are CHECK, NORMAL,
    // NORMAL.
    EXPECT_EQ(page->getStatus(), i == 0 ? ListItemStatusEnum::CHECK : ListItemStatusEnum::NORMAL) << i;
    // The page index is a setting apart from the item's own index, though the two have equal
    // values here.
    EXPECT_EQ(page->getPageIndex(), i);
  }
  tabs->release();

  // The third template is not read and may be null.
  ITemplate2D<float>* bar = guiCreateMenuBarWidgetTemplate(aspect(), item(), nullptr, popup());
  IMenuBoxWidget<float>* menu = contentAs<IMenuBoxWidget<float>>(bar);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isIrregularItems());
  EXPECT_FALSE(menu->isHScroll());
  EXPECT_FALSE(menu->isVScroll());
  EXPECT_TRUE(menu->isOpenDropDown());
  EXPECT_EQ(menu->getBehavior(), ListViewWidgetBehaviorEnum::ICONS);
  EXPECT_EQ(menu->getItemMouseOnBackgroundType(), BackgroundTypeEnum::COLOR);
  // The popup template is the fourth argument; comparing with its GUID shows that it was not taken
  // from the look or from the items' template.
  EXPECT_TRUE(menu->getPopupMenuBoxTemplateReference().getGUID() == popup()->getGUID());
  // The only expectation with a top margin, 2. The width of 22 comes with the flag that adds the
  // content's width, while the tab pages start from 36.
  const ItemExpectation menuItem = {ZOR_MENU_ITEM_CLASS_GUID, "MenuItem",
                                    boundaryOf(22, 0, FALSE, FALSE, TRUE, TRUE, 2, 16, 16), RectSize<float>(0, 0),
                                    ListItemBehaviorEnum::NORMAL};
  const std::vector<IObject*> menuItems = objectsOf(menu->getListItems());
  ASSERT_EQ(menuItems.size(), 3u);
  for (uint32_t i = 0; i < 3; ++i) {
    expectItem(menuItems[i], menuItem, i, ("MenuItem" + std::to_string(i + 1)).c_str(), item()->getGUID());
    // No menu item starts out checked, in contrast to the first page of the tab strip.
    EXPECT_EQ(dynamic_cast<IListItem<float>*>(menuItems[i])->getStatus(), ListItemStatusEnum::NORMAL);
  }
  bar->release();

  ITemplate2D<float>* list = guiCreateListViewWidgetTemplate(aspect(), item());
  IListViewWidget<float>* view = contentAs<IListViewWidget<float>>(list);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->getBackgroundColor() == ColorRGBA<float>(1, 1, 1, 1));
  // Rows have the same boundary as the tree's items: they fit the column's width, add their
  // content's height and are at least 8x24.
  const ItemExpectation row = {ZOR_LIST_ITEM_CLASS_GUID, "ListItem", boundaryOf(0, 0, TRUE, FALSE, FALSE, TRUE, 0, 8, 24),
                               RectSize<float>(0, 0), ListItemBehaviorEnum::SELECTION};
  const std::vector<IObject*> rows = objectsOf(view->getListItems());
  ASSERT_EQ(rows.size(), 5u);
  for (uint32_t i = 0; i < 5; ++i) {
    expectItem(rows[i], row, i, ("ListItem" + std::to_string(i + 1)).c_str(), item()->getGUID());
  }
  list->release();
}

// The view's pictures are drawn as samples, so the test compares two calls instead of listing
// numbers. It would fail if the builder took its numbers from the C library's rand.
TEST_F(WidgetTemplatesTest, TheIconViewDrawsTheSameSixteenPicturesOnEveryCallWhateverTheProcessRandomState) {
  const GUID_t image = zor_makeGUID("0b7c5cd1-8d0f-4f55-9c2f-2cbb6a0e41a1");
  const GUID_t gray = zor_makeGUID("5a1e3f26-4d51-4b8e-bb0c-7e90a57d2c13");
  // Builds one view, checks it, and returns the sub-image number of each item in order. It uses
  // EXPECT throughout because it returns a value, and the ASSERT macros work only in functions
  // returning nothing.
  auto pictures = [&] {
    ITemplate2D<float>* made = guiCreateIconViewWidgetTemplate(aspect(), item(), image, gray);
    IListViewWidget<float>* view = contentAs<IListViewWidget<float>>(made);
    EXPECT_TRUE(view->getBackgroundColor() == ColorRGBA<float>(1, 1, 1, 1));
    EXPECT_EQ(view->getBehavior(), ListViewWidgetBehaviorEnum::ICONS);
    EXPECT_TRUE(view->isMarginNewline());
    // A fixed cell of 80x100: all four fit and add flags are off, so neither column nor content
    // changes it. The icon in it is 48x48.
    const ItemExpectation expected = {ZOR_LIST_ITEM_CLASS_GUID, "IconItem",
                                      boundaryOf(80, 100, FALSE, FALSE, FALSE, FALSE, 0, 8, 24),
                                      RectSize<float>(48, 48), ListItemBehaviorEnum::SELECTION};
    std::vector<uint32_t> found;
    const std::vector<IObject*> items = objectsOf(view->getListItems());
    EXPECT_EQ(items.size(), 16u);
    for (uint32_t i = 0; i < items.size(); ++i) {
      expectItem(items[i], expected, i, ("Item " + std::to_string(i + 1)).c_str(), item()->getGUID());
      IListItem<float>* icon = dynamic_cast<IListItem<float>*>(items[i]);
      EXPECT_TRUE(icon->getIconImageGUIDRef() == image);
      EXPECT_TRUE(icon->getIconGrayImageGUIDRef() == gray);
      // The grey picture has to be the same sub-image as the normal one, only from the other
      // image.
      EXPECT_EQ(icon->getIconGrayImageSubDataID(), icon->getIconImageSubDataID()) << i;
      // The numbers are unsigned, so the upper bound is the only one to check; 246 itself is
      // allowed.
      EXPECT_LE(icon->getIconImageSubDataID(), 246u) << i;
      found.push_back(icon->getIconImageSubDataID());
    }
    made->release();
    return found;
  };
  // The two calls start from different states of the process's generator: seed 1, then seed 12345
  // with one number already drawn. Equal results show that the pictures depend on neither.
  std::srand(1);
  const std::vector<uint32_t> first = pictures();
  std::srand(12345);
  (void)std::rand();
  const std::vector<uint32_t> second = pictures();
  EXPECT_EQ(first, second);
  // Samples, not one picture sixteen times.
  size_t distinct = 0;
  // An entry counts when the search through the entries before it comes to their end without a
  // match. For 5, 9, 5 the first two count and the last is found at position 0, which gives 2.
  for (size_t i = 0; i < first.size(); ++i) {
    distinct += std::find(first.begin(), first.begin() + i, first[i]) == first.begin() + i ? 1 : 0;
  }
  // At least nine different pictures among sixteen. Some repetition is allowed, and since every
  // call gives the same numbers, the outcome does not vary from run to run.
  EXPECT_GT(distinct, 8u);
}

// Sends each builder's template through every format: write, read, write again. A value lost while
// reading shows up as different bytes in the second text.
TEST_F(WidgetTemplatesTest, EveryWidgetTemplateWritesTheSameBytesAfterItIsReadBackInEveryFormat) {
  for (const auto& member : everyMember()) {
    SCOPED_TRACE(member.first);
    ITemplate2D<float>* original = member.second();
    ASSERT_NE(original, nullptr);
    // One original serves all formats. It is not changed in between, so it can be compared with
    // each copy and is released after the inner loop.
    for (const zor_element_test::ObjectFormat& format : zor_element_test::OBJECT_FORMATS) {
      SCOPED_TRACE(format.m_label);
      const std::string written = zor_element_test::writeDocument(format.m_serializer, original);
      ASSERT_FALSE(written.empty());
      IObject* read = zor_element_test::readDocument(format.m_deserializer, written);
      ASSERT_NE(read, nullptr);
      ITemplate2D<float>* back = dynamic_cast<ITemplate2D<float>*>(read);
      ASSERT_NE(back, nullptr);
      // Equal bytes alone would not reveal a value that the writer leaves out, because both texts
      // would lack it. So the copy's class, look, item count and popup are compared directly as
      // well.
      IWidget<float>* widget = widgetOf(back);
      ASSERT_NE(widget, nullptr);
      EXPECT_TRUE(widget->getClassGUID() == widgetOf(original)->getClassGUID());
      EXPECT_TRUE(widget->getReference().getGUID() == aspect()->getGUID());
      // Counts sub-items too, so nodes lost at a deeper level change the number.
      EXPECT_EQ(itemCount(widget), itemCount(widgetOf(original)));
      // The menus' and combo boxes' popups come back with them.
      EXPECT_TRUE(widget->getPopupMenuBoxTemplateReference().getGUID() ==
                  widgetOf(original)->getPopupMenuBoxTemplateReference().getGUID());
      // Compared inside EXPECT_TRUE, so a mismatch reports only that the texts differ and does not
      // print the documents.
      EXPECT_TRUE(zor_element_test::writeDocument(format.m_serializer, back) == written);
      // The copy belongs to the test. read and back are two views of one object, since a cast
      // takes no reference, so it is released once.
      read->release();
    }
    original->release();
  }
}

// Each case takes away one thing a builder needs and expects the process to end with a log line
// naming the builder and the failed condition. The cases cover the template itself, its content,
// an item inside a view, and an argument passed as null.
TEST_F(WidgetTemplatesTest, AFailedCreationEndsTheProcessWithTheMembersPrefixAndCondition) {
  typedef IObject* (*Allocator_FUNC)();
  // What is taken away in the child: the template factory, or a class's allocator for float.
  struct Case {
    // Zero leaves the template factory in place; likewise a null m_class leaves the allocators
    // alone. The last row has both, so there the null argument is the sole cause.
    uint32_t m_templateSlot;
    GUID_t m_class;
    // Put into a regular expression as it stands, so characters with a meaning there must be
    // escaped, as the parentheses and the asterisk are in the first row.
    const char* m_builder;
    const char* m_condition;
    Build m_build;
  };
  // The slot under which the project keeps the function that creates float templates; the first
  // case clears it.
  const uint32_t made = InterfaceSlot<ITemplate2D<float>>::SLOT;
  const Case cases[] = {
      {made, GUID_t(), "zor::guiCreateToolBarWidgetTemplate\\(.*ITemplate2D<float> ?\\*\\)",
       "toolBarTemplate != NULL", [&] { return guiCreateToolBarWidgetTemplate(aspect()); }},
      {0, ZOR_BUTTON_WIDGET_CLASS_GUID, "guiCreateToolBarCheckButtonWidgetTemplate",
       "toolBarButtonTemplateContent != NULL",
       [&] { return guiCreateToolBarCheckButtonWidgetTemplate(aspect(), RectSize<float>(), GUID_t(), GUID_t(), 0); }},
      {0, ZOR_TREE_ITEM_CLASS_GUID, "guiCreateTreeViewWidgetTemplate", "treeItem != NULL",
       [&] { return guiCreateTreeViewWidgetTemplate(aspect(), item()); }},
      // A template the caller forgot is named, not read through null.
      {0, GUID_t(), "guiCreateListViewWidgetTemplate", "p_itemTemplate != NULL",
       [&] { return guiCreateListViewWidgetTemplate(aspect(), nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_condition);
    // The block runs in a child process, so what it removes is still there for the next case and
    // for TearDown. The input templates were made in SetUp, before the removal, which leaves the
    // builder's own creation as the one that fails. Output is redirected before the builder runs,
    // because the death test matches its pattern against standard error only.
    EXPECT_DEATH(
        {
          if (c.m_templateSlot != 0) {
            zor_setModuleFunction<Allocator_FUNC>(m_appData->m_project, c.m_templateSlot, nullptr);
          }
          if (!c.m_class.isNull()) {
            (void)m_appData->m_objectAllocatorsByGUID.remove(Pair<GUID_t, String>(c.m_class, String("float")));
          }
          // The log line goes to standard output: the child hands it to standard error for the check.
          dup2(STDERR_FILENO, STDOUT_FILENO);
          c.m_build();
        },
        std::string("ERROR gui .*") + c.m_builder + ".* - assert\\(" + c.m_condition + "\\)");
  }
}

}  // namespace zor_widget_templates_test
