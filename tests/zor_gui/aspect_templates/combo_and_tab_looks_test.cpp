// The looks of the combo box, the tab strip and the tab page item: what each template holds, the
// button cells and tab faces, what the variables reach on a real instance, fresh objects on every
// call, every format through the untrusted reader, refused null parameters, failed creations and
// the gui table's slots.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "zor_common/gui/gui_functions.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/look_checks.h"

namespace zor_combo_and_tab_looks_test {

using namespace zor;
using namespace zor_look_checks;

bool contains(const std::string& p_text, const char* p_part) { return p_text.find(p_part) != std::string::npos; }

// The feature runs in the outer loop and the action in the inner one, so an aspect's index is four
// times its feature plus its action: "Click-Normal-NoBorder" is 4 + 2 = 6 of 12. The order
// matters, because the layers are compared with these names by index.
std::vector<std::string> comboAspectOrder() {
  std::vector<std::string> names;
  for (const char* feature : {"Normal", "NoBorder", "ThinBorder"}) {
    for (const char* action : {"Normal", "MouseOn", "Click", "Gray"}) {
      names.push_back(std::string(action) + "-Normal-" + feature);
    }
  }
  return names;
}

// The middle part tells a selected tab ("Check") from an unselected one, and the first part
// changes fastest. As with the combo box, entry i must name the aspect that lists layer i.
const std::vector<std::string> kTabAspectOrder = {"Normal-Normal-Normal", "Gray-Normal-Normal", "Normal-Check-Normal",
                                                  "Gray-Check-Normal"};

// Gives a null GUID when the slot holds no drawing attribute, so a comparison with a real material
// then fails as an ordinary expectation and does not crash. The node itself must not be null. The
// callers read slot 1 for frames and lines and slot 0 for the arrow's fill.
GUID_t materialOf(IElement* p_node, uint32_t p_slot) {
  IDrawingAttribute* attribute = dynamic_cast<IDrawingAttribute*>(p_node->getGraphicsAttribute(p_slot));
  return attribute == nullptr ? GUID_t() : attribute->getMaterial().getGUID();
}

// The skin cells: the combo body at (10, 20), its button grid from (40, 5) in 17 × 21 cells; the
// tab face at (10, 20) in a 30 × 40 cell.
const Rect<float> kCrop(10, 20, 30, 40);
// Measured from the corner of kCrop, like the inner and outer rectangles. The margins differ on
// purpose: 3 left, 4 above, 30 - 3 - 24 = 3 right and 40 - 4 - 30 = 6 below, so a mix-up of the
// two axes shows in the expected numbers.
const Rect<float> kClient(3, 4, 24, 30);
// Lies 2 units inside the 30 × 40 cell on every side, while kOuter lies 1 unit inside it.
const Rect<float> kInner(2, 2, 26, 36);
const Rect<float> kOuter(1, 1, 28, 38);
// Given in skin image coordinates, unlike the two rectangles after it, which are measured from
// this cell's corner.
const Rect<float> kButtonCell(40, 5, 17, 21);
// Leaves 3 units on each side of the 17 × 21 cell: 3 + 11 + 3 = 17 and 3 + 15 + 3 = 21.
const Rect<float> kButtonInner(3, 3, 11, 15);
const Rect<float> kButtonOuter(0, 0, 17, 21);

// Builds each look in a full variant and a reduced one. The builders below hand back a new
// template that the calling test releases itself; the materials and the close-button template
// belong to the fixture and are not released by the tests.
class ComboAndTabLooksTest : public LooksTest {
 protected:
  // The base set-up comes first, since keep() and the materials come from it. The close-button
  // template stays empty: the tests need nothing from it but its identity.
  void SetUp() override {
    LooksTest::SetUp();
    m_exitButton = keep(zor_createObject<ITemplate2D<float>>());
    ASSERT_NE(m_exitButton, nullptr);
  }

  // Materials 0 to 5 stand for frame, button, gray button, text, colour and image; the icon
  // materials are 4 and 5 as well.
  ITemplate2D<float>* comboBox(bool p_allMaterials) {
    // The builder takes the text material sixth, after the colour and image materials, so the
    // indices run 0, 1, 2, 4, 5, 3, 4, 5. The reduced variant passes the text material alone,
    // because that is the one the builder refuses to go without.
    IMaterial* const m[6] = {material(0), material(1), material(2), material(3), material(4), material(5)};
    return p_allMaterials
               ? guiCreateComboBoxAspectTemplate(kCrop, kClient, kInner, kOuter, kButtonCell, kButtonInner,
                                                 kButtonOuter, m[0], m[1], m[2], m[4], m[5], m[3], m[4], m[5])
               : guiCreateComboBoxAspectTemplate(kCrop, kClient, kInner, kOuter, kButtonCell, kButtonInner,
                                                 kButtonOuter, nullptr, nullptr, nullptr, nullptr, nullptr, m[3],
                                                 nullptr, nullptr);
  }
  // All three materials of the strip may be null, so the bare variant passes none and gets a
  // client box without frame or backgrounds.
  ITemplate2D<float>* tabStrip(bool p_allMaterials) {
    return p_allMaterials ? guiCreateTabStripAspectTemplate(kCrop, kClient, kInner, kOuter, material(0), material(4),
                                                            material(5))
                          : guiCreateTabStripAspectTemplate(kCrop, kClient, kInner, kOuter, nullptr, nullptr, nullptr);
  }
  // Materials: frame 0, selected frame 1, icon 5, text 3.
  ITemplate2D<float>* tabPageItem(ITemplate2D<float>* p_exitButton) {
    // A null p_exitButton is a valid choice and gives tabs without a close part. The frame and
    // selected frame materials are required; the icon and text materials are not.
    return guiCreateTabPageItemAspectTemplate(kCrop, kInner, kOuter, material(0), material(1), material(5),
                                              material(3), p_exitButton);
  }

  // Each entry holds a function and not a finished template, so whoever takes the list can build a
  // look as often as it needs. The names are the keys that build() is called with, so a renamed
  // entry must be renamed in the case table too.
  std::vector<Look> looks() override {
    return {
        {"combo_box", [this] { return comboBox(true); }},
        {"combo_box_text_only", [this] { return comboBox(false); }},
        {"tab_strip", [this] { return tabStrip(true); }},
        {"tab_strip_bare", [this] { return tabStrip(false); }},
        {"tab_page_item", [this] { return tabPageItem(m_exitButton); }},
        {"tab_page_item_no_close", [this] { return tabPageItem(nullptr); }},
    };
  }
  // Read when a look is built, not when the list of looks is made, so it must be set before the
  // first build.
  ITemplate2D<float>* m_exitButton = nullptr;
};

TEST_F(ComboAndTabLooksTest, EachLookHoldsItsLayersAspectsAndDeclarations) {
  // An empty m_aspects marks a look whose content is a plain tree and not a multi-aspect element;
  // m_layerName is then null and is never read. A null m_itemClass means that the look declares no
  // item class.
  struct Case {
    const char* m_look;
    const char* m_content;
    const char* m_layerName;
    GUID_t m_class;
    GUID_t m_itemClass;
    std::vector<std::string> m_aspects;
    size_t m_variables;
  };
  const Case cases[] = {
      {"combo_box", "ComboBoxTemplateContent", "ComboBoxAspect", ZOR_COMBO_BOX_WIDGET_CLASS_GUID, GUID_t(),
       comboAspectOrder(), 22},
      {"combo_box_text_only", "ComboBoxTemplateContent", "ComboBoxAspect", ZOR_COMBO_BOX_WIDGET_CLASS_GUID, GUID_t(),
       comboAspectOrder(), 22},
      {"tab_page_item", "TabPageItemTemplateContent", "TabPageItemAspect", ZOR_BUTTON_WIDGET_CLASS_GUID,
       ZOR_TAB_PAGE_ITEM_CLASS_GUID, kTabAspectOrder, 33},
      {"tab_page_item_no_close", "TabPageItemTemplateContent", "TabPageItemAspect", ZOR_BUTTON_WIDGET_CLASS_GUID,
       ZOR_TAB_PAGE_ITEM_CLASS_GUID, kTabAspectOrder, 33},
      {"tab_strip", "TabStripAspect", nullptr, ZOR_TAB_STRIP_WIDGET_CLASS_GUID, GUID_t(), {}, 41},
      {"tab_strip_bare", "TabStripAspect", nullptr, ZOR_TAB_STRIP_WIDGET_CLASS_GUID, GUID_t(), {}, 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_look);
    ITemplate2D<float>* made = build(c.m_look);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->getCompatibleClassGUID() == c.m_class);
    EXPECT_TRUE(made->getCompatibleItemClassGUID() == c.m_itemClass);
    // Both variants of a look expect the same count, 22, 33 or 41: variables are declared whether
    // or not the parts they drive were made.
    EXPECT_EQ(zor_skin_test::namesOf(made->getVariableDescriptors()).size(), c.m_variables);
    IElement* root = made->getContent(FALSE);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->getName().getData(), c.m_content);
    EXPECT_TRUE(root->isTemplateSource());
    IMultiAspectElement2D<float>* content = dynamic_cast<IMultiAspectElement2D<float>*>(root);
    // The tab strip has a single appearance, so the cast must fail here. The template is released
    // in this branch because the continue skips the release at the end of the loop.
    if (c.m_aspects.empty()) {
      EXPECT_EQ(content, nullptr);
      made->release();
      continue;
    }
    ASSERT_NE(content, nullptr);
    // The declarations sit on the template; the content element inside it must not carry a second
    // set.
    EXPECT_EQ(zor_skin_test::namesOf(*content->getVariableDescriptors()).size(), 0u);
    const std::vector<IElement*> layers = children(content);
    // Must stop the test on a mismatch, since the loop below indexes layers by aspect number.
    ASSERT_EQ(layers.size(), c.m_aspects.size());
    EXPECT_EQ(aspectNames(content).size(), c.m_aspects.size());
    for (size_t i = 0; i < c.m_aspects.size(); ++i) {
      const std::string& aspect = c.m_aspects[i];
      // Makes the aspect current, which getCurrentAspect() below depends on. Without the stop on
      // failure, the previous aspect's layer list would be checked under this name.
      ASSERT_TRUE(selectNamed(content, aspect)) << aspect;
      // Each aspect lists its own layer only, the layers standing in aspect order.
      const Array<ObjectGUIDReference>& listed = *content->getCurrentAspect()->getElementLayers();
      ASSERT_EQ(listed.getSize(), 1u) << aspect;
      EXPECT_TRUE(listed[0].getGUID() == layers[i]->getGUID()) << aspect;
      EXPECT_STREQ(layers[i]->getName().getData(), c.m_layerName);
    }
    made->release();
  }

  // A tab grows with its content from 36 × 0, at least 16 × 16.
  ITemplate2D<float>* tab = build("tab_page_item");
  // Refers into the template, so the template is released after the comparison and not before it.
  const ItemBoundary<float>& sizing = tab->getSuggestedItemBoundary();
  EXPECT_TRUE(sizing == ItemBoundary<float>(RectSize<float>(36, 0), FALSE, FALSE, TRUE, TRUE,
                                            HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, 0, 0, 0, 0, 16,
                                            65536, 16, 65536));
  tab->release();
}

TEST_F(ComboAndTabLooksTest, TheComboBoxButtonCellsArrowAndBorders) {
  ITemplate2D<float>* made = comboBox(true);
  const std::vector<IElement*> layers = children(made->getContent(FALSE));
  // "Gray" shares column 0 with "Normal": the disabled button has the same cell and differs by its
  // material alone.
  const std::map<std::string, float> columns = {{"Normal", 0}, {"MouseOn", 1}, {"Click", 2}, {"Gray", 0}};
  for (const std::string& aspect : comboAspectOrder()) {
    SCOPED_TRACE(aspect);
    // Takes the name apart at its first and last dash: "MouseOn-Normal-ThinBorder" gives the
    // action "MouseOn" and the feature "ThinBorder".
    const std::string action = aspect.substr(0, aspect.find('-'));
    const std::string feature = aspect.substr(aspect.rfind('-') + 1);
    const std::map<std::string, IElement*> nodes = byName(made->getContent(FALSE));
    // The button is cut from row 2, column k of the grid; disabled, by the gray button material.
    IFramedRectElement2D<float>* face =
        dynamic_cast<IFramedRectElement2D<float>*>(nodes.at("ComboBoxAspect_ShapeFramedRect_" + aspect));
    ASSERT_NE(face, nullptr);
    const float k = columns.at(action);
    // For "Click", k is 2, which gives x = 40 + 34 = 74 and y = 5 + 42 = 47. The row stays the
    // same for every action and border.
    EXPECT_EQ(zor_skin_test::rect(face->getCropRect()),
              zor_skin_test::rect(Rect<float>(40 + k * 17, 5 + 2 * 21, 17, 21)));
    const GUID_t button = (action == "Gray" ? material(2) : material(1))->getGUID();
    EXPECT_TRUE(materialOf(face, 1) == button);
    IRectElement2D<float>* arrow =
        dynamic_cast<IRectElement2D<float>*>(nodes.at("ComboBoxAspect_ButtonImage_" + aspect));
    ASSERT_NE(arrow, nullptr);
    // The same arrow cell serves all twelve aspects; a disabled arrow differs through its
    // material, checked below.
    EXPECT_EQ(zor_skin_test::rect(arrow->getCropRect()), "24,49,9,9");
    // 8 units in from the right edge, moved by the offset (-1, 1).
    EXPECT_EQ(arrow->getBoundary().x, -9.0f);
    EXPECT_EQ(arrow->getBoundary().y, 1.0f);
    EXPECT_TRUE(materialOf(arrow, 0) == button);
    // No frame without a border; the thin one is a line of the text material.
    const auto frame = nodes.find("ComboBoxAspect_FramedRect_" + aspect);
    // Looked up with find() and not at(), because a missing node is the expected result here and
    // at() would throw.
    if (feature == "NoBorder") {
      EXPECT_TRUE(frame == nodes.end());
    } else {
      ASSERT_TRUE(frame != nodes.end());
      EXPECT_TRUE(materialOf(frame->second, 1) == (feature == "ThinBorder" ? material(3) : material(0))->getGUID());
      // Compares two truths, so it checks both ways: the thin border must not be a framed
      // rectangle, and the normal border must be one.
      EXPECT_EQ(dynamic_cast<IFramedRectElement2D<float>*>(frame->second) == nullptr, feature == "ThinBorder");
    }
    // The thin border's client rectangle is the outer one one unit in, one unit narrower and two lower.
    IElement2D<float>* container =
        dynamic_cast<IElement2D<float>*>(nodes.at("ComboBoxAspect_FrameContainer_" + aspect));
    // With the outer edge (1, 1, 28, 38), the thin border's client is (1 + 1, 1 + 1, 28 - 1, 38 -
    // 2) = (2, 2, 27, 36).
    const Rect<float> client =
        feature == "Normal" ? kClient : feature == "NoBorder" ? kOuter : Rect<float>(2, 2, 27, 36);
    EXPECT_EQ(container->getBoundary().x, client.x);
    // The width is negative because it is what the container gives up at its right: the 17 units
    // of the button and the client's right margin. That is -17 - 3 = -20 for the normal border,
    // and -17 - 1 = -18 for both of the others.
    EXPECT_EQ(container->getBoundary().width, -17.0f - (kCrop.width - client.x - client.width));
  }
  made->release();

  // An outer edge too low to lose two units gives the thin border a client of no height, not less.
  ITemplate2D<float>* low =
      guiCreateComboBoxAspectTemplate(kCrop, kClient, kInner, Rect<float>(1, 1, 28, 1), kButtonCell, kButtonInner,
                                      kButtonOuter, material(0), material(1), material(2), nullptr, nullptr,
                                      material(3), nullptr, nullptr);
  IElement2D<float>* thin = dynamic_cast<IElement2D<float>*>(
      byName(low->getContent(FALSE)).at("ComboBoxAspect_FrameContainer_Normal-Normal-ThinBorder"));
  ASSERT_NE(thin, nullptr);
  // The outer height of 1 less 2 would be -1 and is held at 0. The client then starts at 2 and
  // ends at 2, which leaves 40 - 2 = 38 below it; without the limit the result would be -39.
  EXPECT_EQ(thin->getBoundary().height, -(kCrop.height - 2.0f));
  low->release();
}

// Sets the variables on one instance and then visits its whole unfolded tree, so that each value
// is checked in every aspect's layer and not just in the one on show.
TEST_F(ComboAndTabLooksTest, ComboBoxVariablesReachTheCaptionsAndIconsTheirPathsName) {
  ITemplate2D<float>* made = comboBox(true);
  IInstanceElement2D<float>* instance = show(made);
  ASSERT_TRUE(instance->setAspectVariableValueColorRGBAFloat(String("SelectedItem_Text_Color"),
                                                             ColorRGBA<float>(1, 0, 0, 1)));
  ASSERT_TRUE(instance->setAspectVariableValueString(String("SelectedItem_Text_String"), String("Blue")));
  ASSERT_TRUE(instance->setAspectVariableValueFloat(String("SelectedItem_Text_Font_Size"), 17.0f));
  ASSERT_TRUE(instance->setAspectVariableValueBool(String("SelectedItem_Text_Font_Bold"), TRUE));
  ASSERT_TRUE(instance->setAspectVariableValueFloat(String("SelectedItem_Icon_X"), 5.0f));
  ASSERT_TRUE(instance->setAspectVariableValueFloat(String("SelectedItem_Icon_Width"), 12.0f));
  // The checks below run inside a walk and would pass unnoticed if it met no matching node. These
  // counters are compared with exact totals afterwards to rule that out.
  size_t plain = 0;
  size_t gray = 0;
  size_t icons = 0;
  walk(instance->getUnfoldedAspect(), [&](IElement* p_node) {
    const std::string name = p_node->getName().getData();
    // Icons are settled first and leave the visitor early. Their height was never set, so it must
    // still be 16 next to the new width of 12: one variable must not disturb its neighbour.
    if (contains(name, "_SelectedItemIcon")) {
      ++icons;
      const ExtRect<float>& b = dynamic_cast<IElement2D<float>*>(p_node)->getBoundary();
      EXPECT_EQ(b.x, 5.0f) << name;
      EXPECT_EQ(b.width, 12.0f) << name;
      EXPECT_EQ(b.height, 16.0f) << name;
      return;
    }
    ITextElement2D<float>* caption = dynamic_cast<ITextElement2D<float>*>(p_node);
    if (caption == nullptr) {
      return;
    }
    // The font reaches every caption; the text and its colour skip the grey pair.
    const bool isGray = contains(name, "_SelectedItemCaptionGray");
    (isGray ? gray : plain) += 1;
    EXPECT_EQ(caption->getFont().m_size, 17.0f) << name;
    EXPECT_TRUE(caption->getFont().m_bold) << name;
    // Tests for equality with !isGray, so it fails both when a plain caption misses the red and
    // when a grey one takes it. The red component 1 appears as 255 in the description.
    EXPECT_EQ(zor_skin_test::drawing("", p_node, 0) == " =color(255,0,0,255)", !isGray) << name;
    // Works in both directions too: the grey captions must hold some text other than "Blue".
    EXPECT_EQ(std::string(caption->getText().getData()) == "Blue", !isGray) << name;
  });
  // The numbers fit the twelve aspects: 3 actions × 3 borders give nine plain captions, and the
  // "Gray" action × 3 borders, with a pair each, gives six.
  EXPECT_EQ(plain, 9u);
  EXPECT_EQ(gray, 6u);
  // A swatch and a picture in each of the twelve layers.
  EXPECT_EQ(icons, 24u);
  instance->release();
  made->release();
}

TEST_F(ComboAndTabLooksTest, TheTabStripTreeAndItsPageIndex) {
  // The tabs' row over the client box, which starts 2 units above the row's bottom; the colour
  // background shows the light grey, the image background starts hidden.
  ITemplate2D<float>* made = tabStrip(true);
  // One string per node, indented by two spaces a level. The container and the two backgrounds are
  // each written as two adjacent literals that join into one string, so a comma between them would
  // add a false row. The container's "off" values come from kClient against the cell: 3, 4, then
  // 24 - 30 = -6 and 30 - 40 = -10.
  const std::vector<std::string> expected = {
      "TabStripAspect RectElement2D{float} b=0,0,0,0",
      "  TabStripAspectContainerView ContainerViewElement2D{float} b=0,0,0,0:0,0,8,21:65536x65536 min=8x8 clip",
      "    ContainerViewElement2DItemsContainer RectElement2D{float} b=2,1,0,0 min=8x8",
      "  TabStripClientBox Element2D{float} b=0,-2,0,0:0,6,8,8:65536x65536 min=8x8 clip",
      "    TabStripClientBox_FramedRect_Normal-Normal-Normal FramedRectElement2D{float} b=0,0,0,0 stroke=material",
      "    TabStripClientBox_Container_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 off=3,4,-6,-10 clip "
      "hit=ClientContainer/3",
      "      TabStripClientBox_ColorBackground_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 "
      "fill=color(224,223,227,255)",
      "      TabStripClientBox_ImageBackground_Normal-Normal-Normal RectElement2D{float} b=0,0,0,0 hidden "
      "fill=tile(1,1)",
      "      WidgetClientViewRect RectElement2D{float} b=0,0,0,0 shortcut=TabStripWidget/WidgetClientPage/0",
  };
  EXPECT_EQ(zor_skin_test::describe(made->getContent(FALSE)), expected);
  const std::map<std::string, IElement*> nodes = byName(made->getContent(FALSE));
  IFramedRectElement2D<float>* frame =
      dynamic_cast<IFramedRectElement2D<float>*>(nodes.at("TabStripClientBox_FramedRect_Normal-Normal-Normal"));
  EXPECT_EQ(zor_skin_test::rect(frame->getCropRect()), "10,20,30,40");
  // The element reports its edges in skin image coordinates, so the cell's corner is added: 10 + 1
  // = 11 and 20 + 1 = 21. The inner edge moves in the same way to 12 and 22.
  EXPECT_EQ(zor_skin_test::rect(frame->getOuterRect()), "11,21,28,38");
  EXPECT_EQ(zor_skin_test::rect(frame->getInnerRect()), "12,22,26,36");
  EXPECT_TRUE(materialOf(frame, 1) == material(0)->getGUID());
  // The tabs are drawn over the box's top edge; they are laid out as icons.
  IContainerViewElement2D<float>* row =
      dynamic_cast<IContainerViewElement2D<float>*>(nodes.at("TabStripAspectContainerView"));
  EXPECT_EQ(row->getDrawOrderRank(), 1);
  EXPECT_EQ(nodes.at("TabStripClientBox")->getDrawOrderRank(), 0);
  EXPECT_EQ(row->getViewMode(), ViewModeEnum::ICONS);
  EXPECT_EQ(row->getSignalEventToParent(), 2u);

  // "PageIndex" picks which client page the box shows.
  IInstanceElement2D<float>* instance = show(made);
  // The template's tree above ends its shortcut in page 0, so finding 2 below shows that the
  // variable took effect and is not a default.
  ASSERT_TRUE(instance->setAspectVariableValueUInt32(String("PageIndex"), 2));
  // Searched in the instance's own unfolded tree, since the value was set on the instance and not
  // on the template.
  IElement* view = instance->getUnfoldedAspect()->findByNameAndIndex(String("WidgetClientViewRect"), kAnyIndex, TRUE);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getShortcutDepartureTargetIndex(), 2u);
  instance->release();
  made->release();

  // Without materials the box holds its container only, and that the client view only.
  ITemplate2D<float>* bare = tabStrip(false);
  const std::map<std::string, IElement*> few = byName(bare->getContent(FALSE));
  EXPECT_EQ(children(few.at("TabStripClientBox")).size(), 1u);
  EXPECT_EQ(children(few.at("TabStripClientBox_Container_Normal-Normal-Normal")).size(), 1u);
  // The full strip has nine nodes; without the frame and the two backgrounds six remain.
  EXPECT_EQ(few.size(), 6u);
  bare->release();
}

TEST_F(ComboAndTabLooksTest, TabFacesAndTheCloseButton) {
  ITemplate2D<float>* made = tabPageItem(m_exitButton);
  const std::map<std::string, IElement*> nodes = byName(made->getContent(FALSE));
  for (const std::string& aspect : kTabAspectOrder) {
    SCOPED_TRACE(aspect);
    // Decides every expectation in this loop: whether the tab is disabled must change neither its
    // face nor its close button.
    const bool selected = contains(aspect, "-Check-");
    // The selected face lies one cell down in the skin image, its outer edge 2 units in.
    IFramedRectElement2D<float>* face =
        dynamic_cast<IFramedRectElement2D<float>*>(nodes.at("TabPageItemAspect_FramedRect_" + aspect));
    ASSERT_NE(face, nullptr);
    // One cell down is 20 + 40 = 60; the column and the size stay as they are.
    EXPECT_EQ(zor_skin_test::rect(face->getCropRect()), selected ? "10,60,30,40" : "10,20,30,40");
    // The selected face's outer edge is (1 + 2, 1 + 2, 28 - 4, 38 - 4) = (3, 3, 24, 34), and with
    // the corner at (10, 60) that reads 13, 63, 24, 34.
    EXPECT_EQ(zor_skin_test::rect(face->getOuterRect()), selected ? "13,63,24,34" : "11,21,28,38");
    EXPECT_TRUE(materialOf(face, 1) == (selected ? material(1) : material(0))->getGUID());
    IButtonWidget<float>* exit =
        dynamic_cast<IButtonWidget<float>*>(nodes.at("TabPageItemAspect_ButtonExit_" + aspect));
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->getMutableReference().getGUID() == m_exitButton->getGUID());
    // The tab names the close-button template by GUID and carries no pointer to it, even though
    // the builder was given the object.
    EXPECT_EQ(exit->getMutableReference().getObject(), nullptr);
  }
  made->release();

  // No close-button template, no close part; the variable that hides it is still declared.
  ITemplate2D<float>* closeless = tabPageItem(nullptr);
  // Looks at both name and type, so a close button kept under another name would be caught as
  // well.
  walk(closeless->getContent(FALSE), [](IElement* p_node) {
    EXPECT_FALSE(contains(p_node->getName().getData(), "ButtonExit")) << p_node->getName().getData();
    EXPECT_EQ(dynamic_cast<IButtonWidget<float>*>(p_node), nullptr) << p_node->getName().getData();
  });
  EXPECT_NE(zor_skin_test::find(closeless->getVariableDescriptors(), "Buttons_Exit_Hidden"), nullptr);
  closeless->release();

  // An outer edge too small to lose 2 units a side gives the selected face an empty one.
  ITemplate2D<float>* tiny = guiCreateTabPageItemAspectTemplate(kCrop, kInner, Rect<float>(1, 1, 3, 3), material(0),
                                                                material(1), material(5), material(3), nullptr);
  IFramedRectElement2D<float>* selected = dynamic_cast<IFramedRectElement2D<float>*>(
      byName(tiny->getContent(FALSE)).at("TabPageItemAspect_FramedRect_Normal-Check-Normal"));
  ASSERT_NE(selected, nullptr);
  // A size of 3 less 2 on each side would be -1 and is held at 0, while the corner still moves in
  // by 2: 10 + 1 + 2 = 13 and 60 + 1 + 2 = 63.
  EXPECT_EQ(zor_skin_test::rect(selected->getOuterRect()), "13,63,0,0");
  tiny->release();
}

TEST_F(ComboAndTabLooksTest, EveryCallMakesFreshObjectsThatReadBackEqualInEveryFormat) {
  expectEveryLookFreshAndReadBackEqual(looks());
}

TEST_F(ComboAndTabLooksTest, ANullRequiredMaterialIsRefusedNamingItBeforeAnythingIsMade) {
  // Each row leaves out exactly one material and supplies the rest, so the parameter named in the
  // refusal can be no other. The tab strip has no row because it requires none of its materials.
  expectRefusedBeforeAnythingIsMade({
      {"guiCreateComboBoxAspectTemplate", "p_textMaterial",
       [this] {
         // The null stands in sixth place, where the builder takes the text material.
         return guiCreateComboBoxAspectTemplate(kCrop, kClient, kInner, kOuter, kButtonCell, kButtonInner,
                                                kButtonOuter, material(0), material(1), material(2), material(4),
                                                material(5), nullptr, material(4), material(5));
       }},
      {"guiCreateTabPageItemAspectTemplate", "p_frameMaterial",
       [this] {
         return guiCreateTabPageItemAspectTemplate(kCrop, kInner, kOuter, nullptr, material(1), material(5),
                                                   material(3), m_exitButton);
       }},
      {"guiCreateTabPageItemAspectTemplate", "p_selectedFrameMaterial",
       [this] {
         return guiCreateTabPageItemAspectTemplate(kCrop, kInner, kOuter, material(0), nullptr, material(5),
                                                   material(3), m_exitButton);
       }},
  });
  // The tab's icon and caption materials may be missing: its faces are still made.
  g_made = 0;
  // Leaves out the close-button template as well, so only the two required frame materials are
  // given.
  ITemplate2D<float>* bare =
      guiCreateTabPageItemAspectTemplate(kCrop, kInner, kOuter, material(0), material(1), nullptr, nullptr, nullptr);
  ASSERT_NE(bare, nullptr);
  // The counter was set to zero just before the call, so anything above zero comes from this
  // build. It also shows that the counter used for the refusals does react when objects are made.
  EXPECT_GT(g_made.load(), 0u);
  // One layer for each of the four tab aspects, even with nothing but a face to hold.
  EXPECT_EQ(children(bare->getContent(FALSE)).size(), 4u);
  bare->release();
}

TEST_F(ComboAndTabLooksTest, AFailedCreationIsAnAssertionThatAbortsNamingTheBuilder) {
  // The line names the function the assertion stands in, on the line's first row.
  const auto in = [](const char* p_function) { return std::string("[^\n]*") + p_function + ".*"; };
  // These are regular expressions, so the bracket of the signature is escaped. The text stops
  // after the first parameter, which leaves the pattern independent of the rest of the list.
  const char* const combo = "zor::guiCreateComboBoxAspectTemplate\\(const Rect<float>&, ";
  const char* const strip = "zor::guiCreateTabStripAspectTemplate\\(const Rect<float>&, ";
  // Each row gives the interface whose creation fails, the function expected in the message, the
  // asserted condition and the call to run. The variant matters for the framed rectangle: the bare
  // strip makes none, so that row needs tabStrip(true). The casts to void drop results that are
  // never reached when the abort happens.
  expectAbortsNamingTheBuilder({
      {InterfaceSlot<ITemplate2D<float>>::SLOT, in(combo), "comboBoxTemplate != NULL",
       [this] { (void)comboBox(true); }},
      {InterfaceSlot<IElementAspect>::SLOT, in(combo), "comboBoxAspect != NULL", [this] { (void)comboBox(false); }},
      {InterfaceSlot<IRectElement2D<float>>::SLOT, in(strip), "tabStripTemplateContent != NULL",
       [this] { (void)tabStrip(true); }},
      {InterfaceSlot<IContainerViewElement2D<float>>::SLOT, in(strip), "containerViewElement2D != NULL",
       [this] { (void)tabStrip(false); }},
      // Inside the client box the line names the box's own layer.
      {InterfaceSlot<IFramedRectElement2D<float>>::SLOT,
       in("zor::IElement2D<float>\\* zor::createTabStripClientBoxAspect\\(const String&, "),
       "framedRectElement2D != NULL", [this] { (void)tabStrip(true); }},
      {InterfaceSlot<IMultiAspectElement2D<float>>::SLOT, in("zor::guiCreateTabPageItemAspectTemplate\\("),
       "tabPageItemTemplateContent != NULL", [this] { (void)tabPageItem(nullptr); }},
  });
}

// The functions in the list share this fixture and its materials between threads, so a look added
// to the list must not write to the fixture while it builds.
TEST_F(ComboAndTabLooksTest, FourThreadsBuildEveryLookAtOnce) { expectEveryLookBuiltOnFourThreadsAtOnce(looks()); }

TEST_F(ComboAndTabLooksTest, TheGuiTableHandsOutEachLookThroughItsSlot) {
  // The table stores plain function pointers, and the cast back to this type is unchecked. The
  // list, seven rectangles and eight materials here, must follow the builder's declaration
  // exactly; if the builder changes, this type must change with it, or the call has undefined
  // behaviour.
  typedef ITemplate2D<float>* (*Combo_FUNC)(const Rect<float>&, const Rect<float>&, const Rect<float>&,
                                            const Rect<float>&, const Rect<float>&, const Rect<float>&,
                                            const Rect<float>&, IMaterial*, IMaterial*, IMaterial*, IMaterial*,
                                            IMaterial*, IMaterial*, IMaterial*, IMaterial*);
  typedef ITemplate2D<float>* (*Strip_FUNC)(const Rect<float>&, const Rect<float>&, const Rect<float>&,
                                            const Rect<float>&, IMaterial*, IMaterial*, IMaterial*);
  typedef ITemplate2D<float>* (*Tab_FUNC)(const Rect<float>&, const Rect<float>&, const Rect<float>&, IMaterial*,
                                          IMaterial*, IMaterial*, IMaterial*, ITemplate2D<float>*);
  // One material fills every material parameter: it satisfies the required ones, and the rows
  // below state nothing about looks beyond the class GUID expected from each slot.
  IMaterial* const m = material(0);
  expectTableHandsOutEachLook({
      {GuiModuleSlotEnum::CREATE_COMBO_BOX_ASPECT_TEMPLATE, ZOR_COMBO_BOX_WIDGET_CLASS_GUID,
       [m](ModuleFunction_FUNC p_f) {
         return reinterpret_cast<Combo_FUNC>(p_f)(kCrop, kClient, kInner, kOuter, kButtonCell, kButtonInner,
                                                  kButtonOuter, m, m, m, m, m, m, m, m);
       }},
      {GuiModuleSlotEnum::CREATE_TAB_STRIP_ASPECT_TEMPLATE, ZOR_TAB_STRIP_WIDGET_CLASS_GUID,
       [m](ModuleFunction_FUNC p_f) {
         return reinterpret_cast<Strip_FUNC>(p_f)(kCrop, kClient, kInner, kOuter, m, m, m);
       }},
      {GuiModuleSlotEnum::CREATE_TAB_PAGE_ITEM_ASPECT_TEMPLATE, ZOR_BUTTON_WIDGET_CLASS_GUID,
       [m, this](ModuleFunction_FUNC p_f) {
         // This row captures the fixture as well, because it passes the close-button template; the
         // other two need just the material and the constants.
         return reinterpret_cast<Tab_FUNC>(p_f)(kCrop, kInner, kOuter, m, m, m, m, m_exitButton);
       }},
  });
}

}  // namespace zor_combo_and_tab_looks_test
