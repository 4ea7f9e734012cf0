// The screen GUI engine's input as a person gives it: a page of real widgets (a button, a text box
// in PASSWORD mode, a list and a form window) run by the engine bound to a window on an X server of
// the test's own, drawn every turn by the software device, driven with xdotool and read back with
// XGetImage. Each widget shows a look the test builds, a coloured rectangle and a text per aspect,
// so no skin is needed: the button its text, the text box its text as the page draws it, the form
// window its title over a band it is moved by, the list its rows below a header.
//
// ZOR_WRITE_REFERENCE_PICTURES=1 writes the reference from the window instead of comparing.
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/records/text_enums.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/system/i_window.h"
#include "zor_common/variant/guid_reference.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_gui/aspect_templates/aspect_template_builder.h"
#include "zor_gui/aspect_templates/text_box_rows.h"
#include "zor_gui/engine/gui_engine_fixture.h"
#include "zor_gui/skin/scheme.h"
#include "zor_graphics/support/window_picture.h"
#include "zor_system/system_test_support.h"

namespace zor_screen_gui_engine_input_x11_test {

using namespace zor;
using zor::aspect_templates::AspectRow;
using zor::aspect_templates::kNone;
using zor::aspect_templates::LayerCall;
using zor::aspect_templates::VariableRow;
using zor_graphics_test::Picture;
using VT = VariableTypeEnum;
using VC = VariableCategoryEnum;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The widgets' places on the page.
const Rect<float> kButton(10, 10, 100, 28);
const Rect<float> kTextBox(10, 50, 150, 26);
const Rect<float> kList(180, 10, 130, 110);
const Rect<float> kForm(20, 120, 140, 90);
constexpr float kTitleHeight = 20;
constexpr float kListHeader = 18;
constexpr uint32_t kRows = 12;

// What a look draws in each of its aspects: a rectangle of m_face over the whole widget and a
// text, fixed or set through the variable the look declares for it; a form window adds its title
// band, a list its rows below the header text.
struct TestLook {
  const char* m_prefix;
  ColorRGBA<float> m_face;
  const char* m_caption;
  bool m_title;
  bool m_rows;
  IMaterial* m_colour;
};

ExtRect<float> anchored(const Rect<float>& p_rect, SizeWidthAnchorEnum p_width, SizeHeightAnchorEnum p_height) {
  return ExtRect<float>(p_rect, static_cast<unsigned char>(PositionXAnchorEnum::LEFT),
                        static_cast<unsigned char>(PositionYAnchorEnum::TOP), static_cast<unsigned char>(p_width),
                        static_cast<unsigned char>(p_height), 0.0f, 65536.0f, 0.0f, 65536.0f, ExtVector2<float>());
}

String partName(const LayerCall& p_call, const char* p_tag) {
  String name(p_call.m_prefix);
  name += p_tag;
  name += p_call.m_aspectName;
  return name;
}

IRectElement2D<float>* rectangle(const String& p_name, const ExtRect<float>& p_boundary, const TestLook& p_look,
                                 const ColorRGBA<float>& p_colour) {
  IRectElement2D<float>* made = zor_createObject<IRectElement2D<float>>();
  made->setName(p_name);
  made->setCropRect(Rect<float>(0, 0, 100, 100));
  made->setBoundary(p_boundary);
  skin::attachColour(made, 0, p_look.m_colour, p_colour, "rectangle");
  return made;
}

// One aspect's tree. Hit tests name the widget by how many parents up it stands: the tree's root
// is its direct child, the rectangles its grandchildren.
IElement2D<float>* testLayer(const LayerCall& p_call) {
  const TestLook& look = *static_cast<const TestLook*>(p_call.m_look);
  IElement2D<float>* root = zor_createObject<IElement2D<float>>();
  root->setName(p_call.m_prefix);
  root->setBoundary(anchored(Rect<float>(), SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::BOTTOM));
  root->setClipContent(TRUE);
  IRectElement2D<float>* face =
      rectangle(partName(p_call, "_Face_"),
                anchored(Rect<float>(), SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::BOTTOM), look, look.m_face);
  skin::attachHitTest(face, "ClientContainer", 2, p_call.m_function);
  skin::pushAndRelease(root, face);
  Rect<float> textRect(4, 3, -4, -3);
  if (look.m_title) {
    IRectElement2D<float>* band =
        rectangle(partName(p_call, "_Title_"),
                  anchored(Rect<float>(0, 0, 0, kTitleHeight), SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::HEIGHT),
                  look, ColorRGBA<float>(0.2f, 0.3f, 0.6f, 1));
    skin::attachHitTest(band, "WidgetMove", 2, p_call.m_function);
    skin::pushAndRelease(root, band);
    textRect = Rect<float>(4, kTitleHeight + 2, -4, -4);
  }
  if (look.m_rows) {
    IContainerViewElement2D<float>* view = zor_createObject<IContainerViewElement2D<float>>();
    view->setName(partName(p_call, "_ContainerView_"));
    view->setIndex(0);
    view->setBoundary(anchored(Rect<float>(2, kListHeader, -2, -2), SizeWidthAnchorEnum::RIGHT,
                               SizeHeightAnchorEnum::BOTTOM));
    view->setViewMode(ViewModeEnum::ROWS);
    view->setParentToResize(2);
    view->setSignalEventToParent(2);
    // The compositor finds the items container by this name and index 0.
    IRectElement2D<float>* items = zor_createObject<IRectElement2D<float>>();
    items->setName(String("ContainerViewElement2DItemsContainer"));
    items->setIndex(0);
    items->setCropRect(Rect<float>(0, 0, 100, 100));
    items->setBoundary(anchored(Rect<float>(), SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::BOTTOM));
    items->setClipContent(TRUE);
    skin::pushAndRelease(view, items);
    skin::pushAndRelease(root, view);
    textRect = Rect<float>(4, 0, -4, kListHeader);
  }
  ITextElement2D<float>* text = zor_createObject<ITextElement2D<float>>();
  text->setName(partName(p_call, "_Text_"));
  text->setBoundary(anchored(textRect, SizeWidthAnchorEnum::RIGHT,
                             look.m_rows ? SizeHeightAnchorEnum::HEIGHT : SizeHeightAnchorEnum::BOTTOM));
  text->setClipContent(TRUE);
  skin::attachColour(text, 0, look.m_colour, ColorRGBA<float>(0, 0, 0, 1), p_call.m_function);
  // The caret and the selection, which the text box colours.
  skin::attachColour(text, 2, look.m_colour, ColorRGBA<float>(0.8f, 0.1f, 0.1f, 1), p_call.m_function);
  skin::attachColour(text, 3, look.m_colour, ColorRGBA<float>(0.6f, 0.8f, 0.95f, 1), p_call.m_function);
  text->setText(String(look.m_caption != nullptr ? look.m_caption : ""));
  FontDescription& font = text->getMutableFont();
  font.m_family = String("Liberation Sans");
  font.m_size = 11.0f;
  TextPage& page = text->getMutablePage();
  page.m_pageType = TextPageTypeEnum::SINGLELINE;
  page.m_vPlacement = VerticalPlacementEnum::TOP;
  page.m_enableCursor = FALSE;
  text->setGraphicsFeedbackPath(p_call.m_text);
  text->setGraphicsFeedbackParentCount(2);
  skin::pushAndRelease(root, text);
  return root;
}

#define ZOR_ROW(p_name, p_type, p_category, p_path) \
  {p_name, VT::p_type, VC::ZOR_VARIABLE_CATEGORY_##p_category, FALSE, {p_path, nullptr}}
const VariableRow kButtonVariables[] = {
    ZOR_ROW("Text_String", ZOR_VARIABLE_STRING, STRING, "nodes[ButtonLook_Text_*].text")};
const VariableRow kFormVariables[] = {
    ZOR_ROW("Title_String", ZOR_VARIABLE_STRING, STRING, "nodes[FormLook_Text_*].text")};
const VariableRow kListVariables[] = {
    ZOR_ROW("ContainerView_Columns", ZOR_VARIABLE_OBJECT_REFERENCE, UNKNOWN, "nodes[ListLook_ContainerView_*].columns"),
    ZOR_ROW("ContainerView_ViewItems", ZOR_VARIABLE_OBJECT_REFERENCE, UNKNOWN,
            "nodes[ListLook_ContainerView_*].viewItems"),
    ZOR_ROW("ContainerView_OffsetPosition_Y", ZOR_VARIABLE_FLOAT, SCALAR,
            "nodes[ListLook_ContainerView_*].offsetPosition.y"),
    ZOR_ROW("Temp_ContainerSizeOnScreen", ZOR_VARIABLE_RECT_SIZE_FLOAT, RECT,
            "nodes[ListLook_ContainerView_*].tempContainerSizeOnScreen"),
    ZOR_ROW("Temp_MaxContainerSize", ZOR_VARIABLE_RECT_SIZE_FLOAT, RECT,
            "nodes[ListLook_ContainerView_*].tempMaxContainerSize"),
    ZOR_ROW("Temp_AverageItemSize", ZOR_VARIABLE_RECT_SIZE_FLOAT, RECT,
            "nodes[ListLook_ContainerView_*].tempAverageItemSize"),
};
// An item's text goes to every aspect, whose variable of the same name names the row's text node.
const VariableRow kRowVariables[] = {
    ZOR_ROW("Text_String", ZOR_VARIABLE_STRING, STRING, "aspects[*].Text_String")};
const VariableRow kRowAspectVariables[] = {
    {"Text_String", VT::ZOR_VARIABLE_STRING, VC::ZOR_VARIABLE_CATEGORY_STRING, TRUE, {"nodes[RowLook_Text_*].text", nullptr}},
};
#undef ZOR_ROW

const AspectRow kOneAspect[] = {
    {"Normal", "Normal", "Normal", {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone, kNone},
     {FALSE, FALSE, FALSE, FALSE}, ""},
};

// The page, its looks and the resources handler that holds the looks and their one material.
class InputPage {
 public:
  InputPage() {
    m_resources = zor_createObject<IResourcesHandler>();
    IResourcesPack* pack = zor_createObject<IResourcesPack>();
    EXPECT_TRUE(m_resources->getMutableResourcesPacks(FALSE)->pushBack(pack));
    pack->release();
    m_materials = category(pack, "Materials");
    m_templates = category(pack, "Templates");
    m_colour = uniformColourMaterial();
    m_page = zor_createObject<IGuiPage<float>>();

    m_looks = {
        {"ButtonLook", ColorRGBA<float>(0.55f, 0.8f, 0.55f, 1), nullptr, false, false, m_colour},
        {"TextBoxAspect", ColorRGBA<float>(1.0f, 0.97f, 0.8f, 1), nullptr, false, false, m_colour},
        {"ListLook", ColorRGBA<float>(0.85f, 0.88f, 0.95f, 1), "Hosts", false, true, m_colour},
        {"RowLook", ColorRGBA<float>(0.95f, 0.95f, 0.95f, 1), nullptr, false, false, m_colour},
        {"FormLook", ColorRGBA<float>(0.9f, 0.75f, 0.6f, 1), nullptr, true, false, m_colour},
    };
    const aspect_templates::TextBoxRows textBox = aspect_templates::textBoxRows();
    ITemplate2D<float>* buttonLook =
        look(m_looks[0], kOneAspect, 1, ZOR_BUTTON_WIDGET_CLASS_GUID, {aspect_templates::table(kButtonVariables)});
    ITemplate2D<float>* textBoxLook = look(m_looks[1], textBox.m_aspects, textBox.m_aspectCount,
                                           ZOR_TEXT_BOX_WIDGET_CLASS_GUID, {textBox.m_text, textBox.m_measured});
    ITemplate2D<float>* listLook =
        look(m_looks[2], kOneAspect, 1, ZOR_LIST_VIEW_WIDGET_CLASS_GUID, {aspect_templates::table(kListVariables)});
    ITemplate2D<float>* formLook =
        look(m_looks[4], kOneAspect, 1, ZOR_FORM_WINDOW_WIDGET_CLASS_GUID, {aspect_templates::table(kFormVariables)});
    // As wide as the column, as high as the row's content and at least 24.
    const ItemBoundary<float> rowBoundary(RectSize<float>(0, 0), TRUE, FALSE, FALSE, TRUE, HorizontalPlacementEnum::LEFT,
                                          VerticalPlacementEnum::TOP, 0, 0, 0, 0, 8, 65536, 24, 65536);
    ITemplate2D<float>* rowLook =
        look(m_looks[3], kOneAspect, 1, ZOR_BUTTON_WIDGET_CLASS_GUID, {aspect_templates::table(kRowVariables)},
             aspect_templates::table(kRowAspectVariables), &ZOR_LIST_ITEM_CLASS_GUID, &rowBoundary);

    m_button = place<IButtonWidget<float>>("Connect", buttonLook, kButton);
    m_button->setText(String("Connect"));
    m_textBox = place<ITextBoxWidget<float>>("Password", textBoxLook, kTextBox);
    m_textBox->setBehavior(TextBoxWidgetBehaviorEnum::PASSWORD);
    // Empty, not without a text: a box with none takes no keys.
    m_textBox->setText(String());
    m_list = place<IListViewWidget<float>>("Hosts", listLook, kList);
    for (uint32_t index = 0; index < kRows; ++index) {
      IListItem<float>* item = zor_createObject<IListItem<float>>();
      item->setName(String("Host"));
      item->setIndex(index);
      item->setEnabled(TRUE);
      item->setItemBoundary(rowBoundary);
      item->setAspectTemplate(GUIDReference<ITemplate>(nullptr, rowLook->getGUID()));
      item->setText(String::newFormatted("host-%u", index + 1));
      EXPECT_TRUE(m_list->getMutableListItems(FALSE)->pushBack(item));
      item->release();
    }
    m_form = place<IFormWindowWidget<float>>("Form", formLook, kForm);
    m_form->setTitle(String("Session"));
  }
  ~InputPage() {
    m_page->release();
    m_resources->release();
  }
  InputPage(const InputPage&) = delete;
  InputPage& operator=(const InputPage&) = delete;

  IResourcesHandler* m_resources = nullptr;
  IGuiPage<float>* m_page = nullptr;
  // Held by the page.
  IButtonWidget<float>* m_button = nullptr;
  ITextBoxWidget<float>* m_textBox = nullptr;
  IListViewWidget<float>* m_list = nullptr;
  IFormWindowWidget<float>* m_form = nullptr;

 private:
  static IResourcesCategory* category(IResourcesPack* p_pack, const char* p_name) {
    IResourcesCategory* created = zor_createObject<IResourcesCategory>();
    created->setName(String(p_name));
    EXPECT_TRUE(p_pack->insertCategory(created));
    created->release();
    return created;
  }

  // A material whose colour is its uniform "color", which every drawing of the looks sets.
  IMaterial* uniformColourMaterial() {
    IMaterial* material = zor_createObject<IMaterial>();
    IColorRGBAMaterialNode* node = zor_createObject<IColorRGBAMaterialNode>();
    MaterialInput<ColorRGBA<float>>& input = node->getMutableValue();
    input.inputType = MaterialInputTypeEnum::UNIFORM_BUFFER;
    input.inputIndex = 0;
    const GUID_t nodeGUID = node->getGUID();
    (void)material->getMutableNodes(FALSE)->pushBack(nodeGUID, node, nullptr);
    IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
    stage->getMutableInput().refObjectInputIndex(node, nodeGUID, 0);
    stage->setEnabled(TRUE);
    node->release();
    IUniformBufferDescriptor* descriptor = material->getMutableUniformBufferDescriptor(FALSE);
    descriptor->setName(String("material"));
    descriptor->setTypeName(String("materialUBO"));
    descriptor->pushBackDescriptor(zor_createVariableDescriptor<ColorRGBA<float>>(
        String("color"), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_COLOR, FALSE, nullptr));
    EXPECT_TRUE(m_materials->pushBackResource(material));
    material->release();
    return material;
  }

  // A template of p_aspects drawn by p_look, held by the "Templates" category.
  ITemplate2D<float>* look(const TestLook& p_look, const AspectRow* p_aspects, size_t p_count, const GUID_t& p_class,
                           std::initializer_list<aspect_templates::VariableTable> p_variables,
                           aspect_templates::VariableTable p_contentVariables = {nullptr, 0},
                           const GUID_t* p_itemClass = nullptr, const ItemBoundary<float>* p_itemBoundary = nullptr) {
    const aspect_templates::LookRows rows = {
        "InputPage::look", {"content != NULL", "aspect != NULL", "template != NULL"},
        p_look.m_prefix, 8.0f, p_look.m_prefix, &testLayer, p_aspects, p_count, p_contentVariables, p_class,
        p_itemClass, p_itemBoundary};
    ITemplate2D<float>* made =
        aspect_templates::buildAspectTemplate(rows, {nullptr, 0, nullptr, 0, &p_look, nullptr, p_variables});
    EXPECT_TRUE(m_templates->pushBackResource(made));
    made->release();
    return made;
  }

  // A new widget of interface I showing p_look at p_rect, at the end of the page's root.
  template <typename I>
  I* place(const char* p_name, ITemplate2D<float>* p_look, const Rect<float>& p_rect) {
    I* widget = zor_createObject<I>();
    EXPECT_NE(widget, nullptr);
    widget->setName(String(p_name));
    widget->setIndex(0);
    widget->setBoundary(ExtRect<float>(p_rect, static_cast<unsigned char>(PositionXAnchorEnum::LEFT),
                                       static_cast<unsigned char>(PositionYAnchorEnum::TOP),
                                       static_cast<unsigned char>(SizeWidthAnchorEnum::WIDTH),
                                       static_cast<unsigned char>(SizeHeightAnchorEnum::HEIGHT), 40.0f, 65536.0f, 24.0f,
                                       65536.0f, ExtVector2<float>()));
    widget->setStretchToBoundary(FALSE);
    widget->getMutableReference().refObject(nullptr, p_look->getGUID());
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->pushBack(widget));
    widget->release();
    return widget;
  }

  IResourcesCategory* m_materials = nullptr;
  IResourcesCategory* m_templates = nullptr;
  IMaterial* m_colour = nullptr;
  std::vector<TestLook> m_looks;
};

// What the application heard, by widget name.
struct Heard {
  std::vector<std::string> m_clicks;
  std::vector<std::string> m_downs;
  std::vector<std::string> m_ups;
  // Releases the window's own handler heard after the engine's.
  int m_windowUps = 0;
};
Heard s_heard;

std::string textOf(const ITextBoxWidget<float>* p_box) {
  const String* text = p_box->getText();
  return text == nullptr ? std::string() : std::string(text->getData(), text->getLength());
}

std::string nameOf(const IElement* p_element) {
  return p_element == nullptr ? std::string("null") : std::string(p_element->getName().getData());
}

class ScreenGuiEngineInputX11Test : public zor_gui_test::GuiEngineTest, protected zor_graphics_test::WindowPicture {
 protected:
  void SetUp() override {
    GuiEngineTest::SetUp();
    s_heard = Heard();
    ASSERT_NO_FATAL_FAILURE(startWindowPicture(m_appData, kWidth, kHeight));
    m_input = new InputPage();
    configure();
    m_compositor->setResourcesHandler(m_input->m_resources);
    m_compositor->setGraphicsContext(m_cairoContext);
    m_compositor->setIllustratorEngine(m_illustrator);
    m_compositor->setSceneRect(Rect<double>(0, 0, kWidth, kHeight));
    m_illustrator->setResourcesHandler(m_input->m_resources);
    m_illustrator->setGraphicsContext(m_cairoContext);
    m_tester->setResourcesHandler(m_input->m_resources);
    m_window->setEventMouseUp([](IWindow*, int32_t, int32_t, int32_t, int32_t, int32_t) { ++s_heard.m_windowUps; });
    ASSERT_TRUE(m_engine->setScreenWindow(m_window));
    m_engine->setWidgetEventClick([](IWidget<float>* p_widget, int32_t) { s_heard.m_clicks.push_back(nameOf(p_widget)); });
    m_engine->setWidgetEventMouseDown([](IWidget<float>* p_widget, int32_t, int32_t, int32_t, int32_t, int32_t) {
      s_heard.m_downs.push_back(nameOf(p_widget));
    });
    m_engine->setWidgetEventMouseUp([](IWidget<float>* p_widget, int32_t, int32_t, int32_t, int32_t, int32_t) {
      s_heard.m_ups.push_back(nameOf(p_widget));
    });
    m_engine->setCurrentGuiPage(m_input->m_page);
    turn();
    turn();
    ::Window child = 0;
    XTranslateCoordinates(m_other, static_cast<::Window>(m_window->getOSWindow()), DefaultRootWindow(m_other), 0, 0,
                          &m_originX, &m_originY, &child);
  }
  void TearDown() override {
    if (m_engine != nullptr) {
      m_engine->setCurrentGuiPage(nullptr);
      m_engine->release();
      m_engine = nullptr;
    }
    delete m_input;
    stopWindowPicture();
    GuiEngineTest::TearDown();
  }

  // One main-loop turn as the viewer runs it: the page laid out, drawn into a 2D layer and
  // scanned, the frame rendered on white with that layer and shown, then the physics step.
  void turn() {
    EXPECT_TRUE(m_engine->beginIteration());
    IDraw2DRenderingLayer* layer = m_cairoContext->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(m_engine->drawPage());
    m_cairoContext->endDraw2DRenderingLayer();
    m_engine->endIteration();
    EXPECT_TRUE(m_cairoContext->beginFrameRendering(ColorRGBA<float>(1, 1, 1, 1), 1.0f));
    m_cairoContext->draw2DRenderingLayer(layer);
    layer->release();
    m_cairoContext->endFrameRendering(TRUE);
    syncWindow();
    EXPECT_TRUE(m_engine->solvePhysics(0, 0));
  }
  // Turns, with the window's events between them, until p_done holds; at most fifteen seconds.
  bool turnUntil(const std::function<bool()>& p_done) {
    return pumpUntil([&] {
      turn();
      return p_done();
    });
  }

  // xdotool with p_args, window coordinates turned into the screen's.
  void xdotool(std::vector<std::string> p_args) {
    p_args.insert(p_args.begin(), "xdotool");
    EXPECT_EQ(0, zor_system_test::runXClient(p_args, m_server->getDisplay()));
  }
  std::vector<std::string> moveTo(float p_x, float p_y) const {
    return {"mousemove", std::to_string(m_originX + static_cast<int>(p_x)),
            std::to_string(m_originY + static_cast<int>(p_y))};
  }

  // The widget the last physics step found under the pointer and the zone it named.
  std::string hitWidget() const {
    const HitTestEvent* hit = m_engine->getHitTestEvent();
    return hit == nullptr ? std::string() : nameOf(hit->getEventParentElement());
  }
  std::string hitZone() const {
    const HitTestEvent* hit = m_engine->getHitTestEvent();
    return hit == nullptr ? std::string() : std::string(hit->getEventString().getData());
  }
  // The pointer moved to (p_x, p_y) of the window, turns run until the physics step hits p_widget.
  bool pointAt(float p_x, float p_y, const std::string& p_widget) {
    xdotool(moveTo(p_x, p_y));
    return turnUntil([&] { return hitWidget() == p_widget; });
  }

  static float centreX(const Rect<float>& p_rect) { return p_rect.x + p_rect.width / 2; }
  static float centreY(const Rect<float>& p_rect) { return p_rect.y + p_rect.height / 2; }

  // The runs of columns in p_area that hold a dark pixel: one a glyph, for glyphs that stand apart.
  static int darkColumnRuns(const Picture& p_picture, const Rect<float>& p_area) {
    int runs = 0;
    bool inRun = false;
    for (int x = static_cast<int>(p_area.x); x < static_cast<int>(p_area.x + p_area.width); ++x) {
      bool dark = false;
      for (int y = static_cast<int>(p_area.y); y < static_cast<int>(p_area.y + p_area.height) && !dark; ++y) {
        const uint8_t* at = &p_picture[(static_cast<size_t>(y) * kWidth + x) * 3];
        dark = at[0] < 110 && at[1] < 110 && at[2] < 110;
      }
      runs += dark && !inRun ? 1 : 0;
      inRun = dark;
    }
    return runs;
  }

  // The share of pixels that differ by more than 8 in a channel between the band of p_area's
  // columns 18 rows high from row p_aY of p_a and the same band from row p_bY of p_b.
  static double bandDiffering(const Picture& p_a, int p_aY, const Picture& p_b, int p_bY, const Rect<float>& p_area) {
    size_t differing = 0;
    size_t all = 0;
    for (int row = 0; row < 18; ++row) {
      for (int x = static_cast<int>(p_area.x); x < static_cast<int>(p_area.x + p_area.width); ++x) {
        const uint8_t* a = &p_a[(static_cast<size_t>(p_aY + row) * kWidth + x) * 3];
        const uint8_t* b = &p_b[(static_cast<size_t>(p_bY + row) * kWidth + x) * 3];
        ++all;
        differing += std::abs(a[0] - b[0]) > 8 || std::abs(a[1] - b[1]) > 8 || std::abs(a[2] - b[2]) > 8 ? 1 : 0;
      }
    }
    return double(differing) / double(all);
  }

  InputPage* m_input = nullptr;
  int m_originX = 0;
  int m_originY = 0;
};

TEST_F(ScreenGuiEngineInputX11Test, AClickOnTheButtonRaisesItsClickOnce) {
  ASSERT_TRUE(pointAt(centreX(kButton), centreY(kButton), "Connect")) << "last hit: " << hitWidget();
  xdotool({"click", "1"});
  ASSERT_TRUE(turnUntil([] { return !s_heard.m_ups.empty(); })) << "the release never arrived";
  EXPECT_EQ(s_heard.m_downs, std::vector<std::string>{"Connect"});
  EXPECT_EQ(s_heard.m_clicks, std::vector<std::string>{"Connect"});
  // A press and a release elsewhere add none.
  ASSERT_TRUE(pointAt(200, 225, ""));
  xdotool({"click", "1"});
  ASSERT_TRUE(turnUntil([] { return s_heard.m_windowUps == 2; }));
  EXPECT_EQ(s_heard.m_clicks, std::vector<std::string>{"Connect"});
}

// Keys typed right after the click come in one batch with it, before any frame has placed the
// box's caret: every one of them still reaches the box.
TEST_F(ScreenGuiEngineInputX11Test, KeysTypedInTheBatchOfTheClickReachTheBox) {
  ASSERT_TRUE(pointAt(centreX(kTextBox), centreY(kTextBox), "Password")) << "last hit: " << hitWidget();
  XSetInputFocus(m_other, static_cast<::Window>(m_window->getOSWindow()), RevertToParent, CurrentTime);
  XSync(m_other, False);
  xdotool({"click", "1"});
  xdotool({"type", "--delay", "5", "ann"});
  ASSERT_TRUE(turnUntil([&] { return textOf(m_input->m_textBox) == "ann"; }))
      << "text: \"" << textOf(m_input->m_textBox) << "\"";
}

TEST_F(ScreenGuiEngineInputX11Test, TypingIntoTheFocusedPasswordBoxGivesItsTextAndOneMaskEachCharacter) {
  ASSERT_TRUE(pointAt(centreX(kTextBox), centreY(kTextBox), "Password")) << "last hit: " << hitWidget();
  xdotool({"click", "1"});
  // The box takes the focus once the frames after the press have placed its caret.
  ASSERT_TRUE(turnUntil([&] { return !s_heard.m_ups.empty() && m_input->m_textBox->isOutOfFocus() == FALSE; }));
  XSetInputFocus(m_other, static_cast<::Window>(m_window->getOSWindow()), RevertToParent, CurrentTime);
  XSync(m_other, False);
  xdotool({"type", "--delay", "20", "ab c"});
  ASSERT_TRUE(turnUntil([&] { return textOf(m_input->m_textBox) == "ab c"; }))
      << "text: \"" << textOf(m_input->m_textBox) << "\"";
  turn();
  const Picture drawn = readWindow();
  const Rect<float> field(kTextBox.x + 2, kTextBox.y + 2, kTextBox.width - 4, kTextBox.height - 4);
  EXPECT_EQ(darkColumnRuns(drawn, field), 4);
  // The counting sees the text: the box shown as plain text has other glyphs.
  m_input->m_textBox->setBehavior(TextBoxWidgetBehaviorEnum::SINGLELINE);
  turn();
  turn();
  EXPECT_NE(darkColumnRuns(readWindow(), field), 4);
}

// xdotool lets go of a chord's keys at once, so the keyboard is up again before the window reads
// the press: the shortcuts go by what the key event itself says.
TEST_F(ScreenGuiEngineInputX11Test, ControlAAndCAndVSelectCopyAndPasteAndTypeNothing) {
  m_input->m_textBox->setBehavior(TextBoxWidgetBehaviorEnum::SINGLELINE);
  ASSERT_TRUE(pointAt(centreX(kTextBox), centreY(kTextBox), "Password")) << "last hit: " << hitWidget();
  xdotool({"click", "1"});
  ASSERT_TRUE(turnUntil([&] { return !s_heard.m_ups.empty() && m_input->m_textBox->isOutOfFocus() == FALSE; }));
  XSetInputFocus(m_other, static_cast<::Window>(m_window->getOSWindow()), RevertToParent, CurrentTime);
  XSync(m_other, False);
  xdotool({"type", "--delay", "20", "abcdefgh"});
  ASSERT_TRUE(turnUntil([&] { return textOf(m_input->m_textBox) == "abcdefgh"; }))
      << "text: \"" << textOf(m_input->m_textBox) << "\"";

  xdotool({"key", "ctrl+a"});
  const ITextBoxWidget<float>* box = m_input->m_textBox;
  ASSERT_TRUE(turnUntil([&] {
    return box->getTextSelectionStartPositionInBytes() == 0 && box->getTextSelectionEndPositionInBytes() == 8;
  })) << "selection " << box->getTextSelectionStartPositionInBytes() << " to "
      << box->getTextSelectionEndPositionInBytes() << ", text: \"" << textOf(box) << "\"";
  EXPECT_EQ(textOf(box), "abcdefgh");

  xdotool({"key", "ctrl+c"});
  const Atom clipboard = XInternAtom(m_other, "CLIPBOARD", False);
  ASSERT_TRUE(turnUntil([&] {
    return XGetSelectionOwner(m_other, clipboard) == static_cast<::Window>(m_window->getOSWindow());
  })) << "the copy never took the clipboard";
  EXPECT_EQ(textOf(box), "abcdefgh");

  // The caret to the end, then the copy pasted there.
  xdotool({"key", "Right"});
  ASSERT_TRUE(turnUntil([&] {
    return box->getCursorPositionInBytes() == 8 &&
           box->getTextSelectionStartPositionInBytes() == box->getTextSelectionEndPositionInBytes();
  }));
  xdotool({"key", "ctrl+v"});
  EXPECT_TRUE(turnUntil([&] { return textOf(box) == "abcdefghabcdefgh"; }))
      << "text: \"" << textOf(box) << "\"";
}

TEST_F(ScreenGuiEngineInputX11Test, DraggingTheFormWindowsTitleMovesItAndThePageIsDrawnAsItsReference) {
  const Picture before = readWindow();
  const float pressX = kForm.x + 60;
  const float pressY = kForm.y + kTitleHeight / 2;
  ASSERT_TRUE(pointAt(pressX, pressY, "Form")) << "last hit: " << hitWidget();
  EXPECT_EQ(hitZone(), "WidgetMove");
  xdotool({"mousedown", "1"});
  ASSERT_TRUE(turnUntil([] { return !s_heard.m_downs.empty(); }));
  EXPECT_EQ(s_heard.m_downs, std::vector<std::string>{"Form"});
  xdotool(moveTo(pressX + 20, pressY + 15));
  xdotool(moveTo(pressX + 40, pressY + 30));
  const ExtRect<float>& moved = m_input->m_form->getBoundary();
  ASSERT_TRUE(turnUntil([&] { return moved.x == kForm.x + 40 && moved.y == kForm.y + 30; }))
      << "at (" << moved.x << ", " << moved.y << ")";
  xdotool({"mouseup", "1"});
  ASSERT_TRUE(turnUntil([] { return !s_heard.m_ups.empty(); }));
  EXPECT_EQ(moved.width, kForm.width);
  EXPECT_EQ(moved.height, kForm.height);
  // Away from the window so that nothing is hovered in the picture.
  ASSERT_TRUE(pointAt(300, 230, ""));
  turn();
  const Picture drawn = readWindow();

  const std::string path = std::string(ZOR_TEST_DATA_DIR) + "/gui/engine_form_window_dragged.png";
  Picture reference;
  if (!takeReference(path, drawn, reference)) {
    GTEST_SKIP() << "reference written to " << path;
  }
  ASSERT_FALSE(reference.empty());
  EXPECT_LE(differingShare(drawn, reference), 0.005);
  // The comparison sees the move: the page before the drag fails it.
  EXPECT_GT(differingShare(before, reference), 0.005);
}

TEST_F(ScreenGuiEngineInputX11Test, AWheelStepOverTheListScrollsItByThreeRows) {
  const Rect<float> rows(kList.x + 2, kList.y + kListHeader, kList.width - 4, kList.height - kListHeader - 2);
  // Over a row: the wheel climbs from the row to its list.
  ASSERT_TRUE(pointAt(centreX(rows), centreY(rows), "Host")) << "last hit: " << hitWidget();
  EXPECT_EQ(m_input->m_list->getOffsetPositionY(), 0.0f);
  const Picture before = readWindow();
  // Button 5 turns the wheel towards the user: the list moves on, by three of its 24-unit rows.
  xdotool({"click", "5"});
  ASSERT_TRUE(turnUntil([&] { return m_input->m_list->getOffsetPositionY() > 0.0f; }));
  turn();
  EXPECT_EQ(m_input->m_list->getVScrollBarSmallChange(), 24.0f);
  EXPECT_EQ(m_input->m_list->getOffsetPositionY(), 3 * 24.0f);
  // On screen too: the top of the fourth row is now where the first one was.
  const Picture scrolled = readWindow();
  const int top = static_cast<int>(rows.y);
  EXPECT_LE(bandDiffering(scrolled, top, before, top + 72, rows), 0.005);
  EXPECT_GT(bandDiffering(scrolled, top, before, top, rows), 0.01);
  // And back: never above the start.
  xdotool({"click", "4"});
  xdotool({"click", "4"});
  EXPECT_TRUE(turnUntil([&] { return m_input->m_list->getOffsetPositionY() == 0.0f; }))
      << m_input->m_list->getOffsetPositionY();
}

}  // namespace zor_screen_gui_engine_input_x11_test
