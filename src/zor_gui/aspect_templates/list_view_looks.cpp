// The looks of the list-like widgets: a container view framed three ways (a frame, none, a thin
// line) beside or inside a horizontal and a vertical bar, and the variables through which the
// widget writes its settings and scroll state. The list view's rows are the source: the tree view,
// property view and menu box looks are those rows with every "ListView" literal renamed, so a
// change to the list view look reaches them all.
#include <cctype>
#include <deque>
#include <string>
#include <vector>

#include "zor_common/base/log.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/aspect_template_builder.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/looks.h"

namespace zor {

namespace {

using aspect_templates::AspectRow;
using aspect_templates::kNone;
using aspect_templates::LayerCall;
using aspect_templates::VariableRow;
using aspect_templates::VariableTable;
using VT = VariableTypeEnum;
using VC = VariableCategoryEnum;

// The call's rectangles by index, then the thin border's inset of the outer rectangle.
enum : uint8_t { CROP = 0, CLIENT = 1, INNER = 2, OUTER = 3, THIN = 4 };
enum : uint8_t { FRAME = 0, COLOR = 1, IMAGE = 2 };

constexpr char kWord[] = "ListView";
constexpr char kLowerWord[] = "listView";

// Flag 0: the border is a plain rectangle rather than one cut from the crop cell. The thin border
// is drawn by the colour material.
const AspectRow kListViewAspects[] = {
    {"Normal", "Normal", "Normal", {CROP, CLIENT, INNER, OUTER, kNone}, {FRAME, COLOR, IMAGE, kNone, kNone, kNone},
     {FALSE, FALSE, FALSE, FALSE}, nullptr},
    {"Normal", "Normal", "NoBorder", {CROP, OUTER, OUTER, OUTER, kNone}, {kNone, COLOR, IMAGE, kNone, kNone, kNone},
     {FALSE, FALSE, FALSE, FALSE}, nullptr},
    {"Normal", "Normal", "ThinBorder", {CROP, THIN, THIN, OUTER, kNone}, {COLOR, COLOR, IMAGE, kNone, kNone, kNone},
     {TRUE, FALSE, FALSE, FALSE}, nullptr},
};

#define ZOR_VIEW(p_name, p_type, p_category, p_field) \
  ZOR_LOOK_VARIABLE(p_name, p_type, p_category, "nodes[ListViewAspect_ContainerView_*]." p_field)
// The colours, images and background kinds of the items in one state.
#define ZOR_ITEM_STATE(p_state, p_field)                                                                      \
  ZOR_VIEW("ContainerView_Item_" p_state "Text_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,                   \
           "item" p_field "TextColor"),                                                                       \
      ZOR_VIEW("ContainerView_Item_" p_state "Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,         \
               "item" p_field "BackgroundColor"),                                                             \
      ZOR_VIEW("ContainerView_Item_" p_state "Background_ImageGUID", ZOR_VARIABLE_GUID, OBJECT_GUID,           \
               "item" p_field "BackgroundImageGUID"),                                                         \
      ZOR_VIEW("ContainerView_Item_" p_state "Background_SubImageID", ZOR_VARIABLE_UINT32, SCALAR,             \
               "item" p_field "BackgroundSubImageID"),                                                        \
      ZOR_VIEW("ContainerView_Item_" p_state "Background_Type", ZOR_VARIABLE_INT32, SCALAR,                    \
               "item" p_field "BackgroundType")
#define ZOR_BAR_ROWS(p_prefix, p_node)                                                                 \
  ZOR_LOOK_VARIABLE(p_prefix "_Enabled", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_node "].enabled"),                  \
      ZOR_LOOK_VARIABLE(p_prefix "_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_node "].hidden"),                \
      ZOR_LOOK_VARIABLE(p_prefix "_Max", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_node "].max"),                   \
      ZOR_LOOK_VARIABLE(p_prefix "_SmallChange", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_node "].smallChange"),   \
      ZOR_LOOK_VARIABLE(p_prefix "_LargeChange", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_node "].largeChange"),   \
      ZOR_LOOK_VARIABLE(p_prefix "_Value", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_node "].value")

// Every list-like widget writes its look through these names.
const VariableRow kContainerViewVariables[] = {
    ZOR_VIEW("ContainerView", ZOR_VARIABLE_OBJECT_REFERENCE, UNKNOWN, "containerView"),
    ZOR_VIEW("ContainerView_OffsetPosition_X", ZOR_VARIABLE_FLOAT, SCALAR, "offsetPosition.x"),
    ZOR_VIEW("ContainerView_OffsetPosition_Y", ZOR_VARIABLE_FLOAT, SCALAR, "offsetPosition.y"),
    ZOR_VIEW("ContainerView_Columns", ZOR_VARIABLE_OBJECT_REFERENCE, UNKNOWN, "columns"),
    ZOR_VIEW("ContainerView_ViewItems", ZOR_VARIABLE_OBJECT_REFERENCE, UNKNOWN, "viewItems"),
    ZOR_VIEW("ContainerView_MaxHeightInRows", ZOR_VARIABLE_UINT32, SCALAR, "maxHeightInRows"),
    ZOR_VIEW("ContainerView_IrregularItems", ZOR_VARIABLE_BOOL, BOOL, "irregularItems"),
    ZOR_LOOK_VARIABLE("Background_Color_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[ListViewAspect_ColorBackground_*].hidden"),
    ZOR_LOOK_VARIABLE("Background_Image", ZOR_VARIABLE_GUID, OBJECT_GUID,
            "nodes[ListViewAspect_ImageBackground_*].graphicsAttributes[fill].textureSlots[0]"),
    ZOR_LOOK_VARIABLE("Background_Image_SubImageID", ZOR_VARIABLE_UINT32, SCALAR,
            "nodes[ListViewAspect_ImageBackground_*].graphicsAttributes[fill].subImageIDSlots[0]"),
    ZOR_LOOK_VARIABLE("Background_Image_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[ListViewAspect_ImageBackground_*].hidden"),
    ZOR_VIEW("ContainerView_MarginLeft", ZOR_VARIABLE_FLOAT, SCALAR, "marginLeft"),
    ZOR_VIEW("ContainerView_MarginRight", ZOR_VARIABLE_FLOAT, SCALAR, "marginRight"),
    ZOR_VIEW("ContainerView_MarginTop", ZOR_VARIABLE_FLOAT, SCALAR, "marginTop"),
    ZOR_VIEW("ContainerView_MarginBottom", ZOR_VARIABLE_FLOAT, SCALAR, "marginBottom"),
    ZOR_VIEW("ContainerView_MarginNewline", ZOR_VARIABLE_BOOL, BOOL, "marginNewline"),
    ZOR_VIEW("ContainerView_ViewMode", ZOR_VARIABLE_INT32, SCALAR, "viewMode"),
    ZOR_VIEW("ContainerView_TreeViewMode", ZOR_VARIABLE_INT32, SCALAR, "treeViewMode"),
    ZOR_VIEW("ContainerView_Item_Text_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR, "itemTextColor"),
    ZOR_VIEW("ContainerView_Item_Text_Font_Family", ZOR_VARIABLE_STRING, STRING, "itemTextFont.family"),
    ZOR_VIEW("ContainerView_Item_Text_Font_Size", ZOR_VARIABLE_FLOAT, SCALAR, "itemTextFont.size"),
    ZOR_VIEW("ContainerView_Item_Text_Font_Bold", ZOR_VARIABLE_BOOL, BOOL, "itemTextFont.bold"),
    ZOR_VIEW("ContainerView_Item_Text_Font_Italic", ZOR_VARIABLE_BOOL, BOOL, "itemTextFont.italic"),
    ZOR_VIEW("ContainerView_Item_Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR, "itemBackgroundColor"),
    ZOR_VIEW("ContainerView_Item_Background_ImageGUID", ZOR_VARIABLE_GUID, OBJECT_GUID, "itemBackgroundImageGUID"),
    ZOR_VIEW("ContainerView_Item_Background_SubImageID", ZOR_VARIABLE_UINT32, SCALAR, "itemBackgroundSubImageID"),
    ZOR_VIEW("ContainerView_Item_Background_Type", ZOR_VARIABLE_INT32, SCALAR, "itemBackgroundType"),
    ZOR_ITEM_STATE("OutOfFocus_", "OutOfFocus"),
    ZOR_ITEM_STATE("MouseOn_", "MouseOn"),
    ZOR_ITEM_STATE("Selected_", "Selected"),
    ZOR_ITEM_STATE("Selected_OutOfFocus_", "SelectedOutOfFocus"),
    ZOR_ITEM_STATE("Selected_MouseOn_", "SelectedMouseOn"),
    ZOR_LOOK_VARIABLE("Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,
            "nodes[ListViewAspect_ColorBackground_*].graphicsAttributes[fill].uniforms[0]"),
    ZOR_BAR_ROWS("HScrollBar", "ListViewHScrollBar"),
    ZOR_BAR_ROWS("VScrollBar", "ListViewVScrollBar"),
    // Sizes the container view measures while it lays the items out; the widget reads them back.
    ZOR_VIEW("Temp_ContainerSizeOnScreen", ZOR_VARIABLE_RECT_SIZE_FLOAT, RECT, "tempContainerSizeOnScreen"),
    ZOR_VIEW("Temp_MaxContainerSize", ZOR_VARIABLE_RECT_SIZE_FLOAT, RECT, "tempMaxContainerSize"),
    ZOR_VIEW("Temp_AverageItemSize", ZOR_VARIABLE_RECT_SIZE_FLOAT, RECT, "tempAverageItemSize"),
};
#undef ZOR_BAR_ROWS
#undef ZOR_ITEM_STATE
#undef ZOR_VIEW

// The margins, which only the list view and the menu box let their widget write.
constexpr char kMarginRows[] = "ContainerView_Margin";

// What the layer function needs beyond its row: the widget's class word, and the bars when they
// live inside every layer's container rather than beside the layers.
struct ContainerViewLook {
  String m_widgetClass;
  IScrollBarWidget<float>* m_bars[2];
};

IElement2D<float>* containerViewLayer(const LayerCall& p_call) {
  const ContainerViewLook& look = *static_cast<const ContainerViewLook*>(p_call.m_look);
  IElement2D<float>* layer = createResizableContainerViewAspect(
      p_call.m_prefix, p_call.m_aspectName, look.m_widgetClass, p_call.m_rects[0], p_call.m_rects[1],
      p_call.m_rects[2], p_call.m_rects[3], look.m_bars[0], look.m_bars[1], p_call.m_flags[0],
      p_call.m_materials[0], p_call.m_materials[1], p_call.m_materials[2]);
  if (look.m_bars[0] != nullptr) {
    // The bars sit in the container, but the layer still ends where they begin.
    aspect_templates::placeBesideBars(layer, look.m_bars);
  }
  return layer;
}

// How a look differs from the list view's: the word its literals begin with, whether its widget
// writes the margins, and whether its thin border is cut from the crop cell.
struct Variant {
  const char* m_word;
  bool m_margins;
  bool m_framedThinBorder;
};

// The list view's rows with "ListView" and "listView" renamed, made for one call: the texts live
// as long as the rows that point at them.
class ContainerViewRows {
 public:
  explicit ContainerViewRows(const Variant& p_variant) : m_word(p_variant.m_word), m_lowerWord(p_variant.m_word) {
    m_lowerWord[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(m_lowerWord[0])));
    for (const AspectRow& source : kListViewAspects) {
      AspectRow row = source;
      if (p_variant.m_framedThinBorder && std::string(row.m_feature) == "ThinBorder") {
        row.m_flags[0] = FALSE;
      }
      m_aspects.push_back(row);
    }
    for (const VariableRow& source : kContainerViewVariables) {
      if (!p_variant.m_margins && std::string(source.m_name).rfind(kMarginRows, 0) == 0) {
        continue;
      }
      VariableRow row = source;
      for (const char*& path : row.m_paths) {
        path = renamed(path);
      }
      m_variables.push_back(row);
    }
  }

  const char* renamed(const char* p_text) {
    if (p_text == nullptr) {
      return nullptr;
    }
    std::string text(p_text);
    replaceAll(text, kWord, m_word);
    replaceAll(text, kLowerWord, m_lowerWord);
    // A deque never moves what it holds, so the pointer stays good.
    m_texts.push_back(text);
    return m_texts.back().c_str();
  }

  const AspectRow* aspects() const { return m_aspects.data(); }
  size_t aspectCount() const { return m_aspects.size(); }
  VariableTable variables() const { return {m_variables.data(), m_variables.size()}; }

 private:
  static void replaceAll(std::string& p_text, const std::string& p_from, const std::string& p_to) {
    for (size_t at = p_text.find(p_from); at != std::string::npos; at = p_text.find(p_from, at + p_to.size())) {
      p_text.replace(at, p_from.size(), p_to);
    }
  }

  std::string m_word;
  std::string m_lowerWord;
  std::deque<std::string> m_texts;
  std::vector<AspectRow> m_aspects;
  std::vector<VariableRow> m_variables;
};

// p_barsInside: the menu box's bars, handed to every layer's container, in place of the list
// view's, which stand beside the layers under the root and are listed by every aspect.
ITemplate2D<float>* buildContainerViewLook(const char* p_function, const Variant& p_variant, const GUID_t& p_class,
                                           bool p_barsInside, const Rect<float>& p_cropRect,
                                           const Rect<float>& p_clientRect, const Rect<float>& p_innerRect,
                                           const Rect<float>& p_outerRect, IMaterial* p_frameMaterial,
                                           IMaterial* p_colorMaterial, IMaterial* p_imageMaterial,
                                           ITemplate2D<float>* p_hScrollBarTemplate,
                                           ITemplate2D<float>* p_vScrollBarTemplate) {
  if (!aspect_templates::requireParameter(p_hScrollBarTemplate, p_function, "p_hScrollBarTemplate") ||
      !aspect_templates::requireParameter(p_vScrollBarTemplate, p_function, "p_vScrollBarTemplate")) {
    return nullptr;
  }
  ContainerViewRows rows(p_variant);
  const aspect_templates::LookRows look = {
      p_function,
      {rows.renamed("listViewTemplateContent != NULL"), rows.renamed("listViewAspect != NULL"),
       rows.renamed("listViewTemplate != NULL")},
      rows.renamed("ListViewTemplateContent"),
      8.0f,
      rows.renamed("ListViewAspect"),
      &containerViewLayer,
      rows.aspects(),
      rows.aspectCount(),
      {nullptr, 0},
      p_class,
      nullptr,
      nullptr,
  };
  const Rect<float> rects[] = {p_cropRect, p_clientRect, p_innerRect, p_outerRect,
                               aspect_templates::thinInset(p_outerRect)};
  IMaterial* const materials[] = {p_frameMaterial, p_colorMaterial, p_imageMaterial};
  const aspect_templates::SharedBars bars = {{rows.renamed("ListViewHScrollBar"), rows.renamed("ListViewVScrollBar")},
                                             {p_hScrollBarTemplate, p_vScrollBarTemplate}};
  ContainerViewLook context = {String(rows.renamed("ListViewWidget")), {nullptr, nullptr}};
  if (p_barsInside) {
    for (size_t i = 0; i < 2; ++i) {
      context.m_bars[i] = aspect_templates::createSharedBar(bars, i, p_function);
    }
    context.m_bars[0]->getMutableHConstraintNext().refObject(nullptr, context.m_bars[1]->getGUID());
    context.m_bars[1]->getMutableVConstraintNext().refObject(nullptr, context.m_bars[0]->getGUID());
  }
  ITemplate2D<float>* made = aspect_templates::buildAspectTemplate(
      look, {rects, 5, materials, 3, &context, p_barsInside ? nullptr : &bars, {rows.variables()}});
  // The containers hold the bars now.
  for (IScrollBarWidget<float>* bar : context.m_bars) {
    if (bar != nullptr) {
      bar->release();
    }
  }
  return made;
}

const Variant kListView = {"ListView", true, false};
const Variant kTreeView = {"TreeView", false, false};
const Variant kPropertyView = {"PropertyView", false, true};
const Variant kMenuBox = {"MenuBox", true, false};

}  // namespace

zor::ITemplate2D<float>* guiCreateListViewAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_clientRect, const zor::Rect<float>& p_innerRect,
    const zor::Rect<float>& p_outerRect, zor::IMaterial* p_frameMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::ITemplate2D<float>* p_hScrollBarTemplate,
    zor::ITemplate2D<float>* p_vScrollBarTemplate) {
  return buildContainerViewLook(ZOR_FUNCTION, kListView, ZOR_LIST_VIEW_WIDGET_CLASS_GUID, false, p_cropRect,
                                p_clientRect, p_innerRect, p_outerRect, p_frameMaterial, p_colorMaterial,
                                p_imageMaterial, p_hScrollBarTemplate, p_vScrollBarTemplate);
}

zor::ITemplate2D<float>* guiCreateTreeViewAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_clientRect, const zor::Rect<float>& p_innerRect,
    const zor::Rect<float>& p_outerRect, zor::IMaterial* p_frameMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::ITemplate2D<float>* p_hScrollBarTemplate,
    zor::ITemplate2D<float>* p_vScrollBarTemplate) {
  return buildContainerViewLook(ZOR_FUNCTION, kTreeView, ZOR_TREE_VIEW_WIDGET_CLASS_GUID, false, p_cropRect,
                                p_clientRect, p_innerRect, p_outerRect, p_frameMaterial, p_colorMaterial,
                                p_imageMaterial, p_hScrollBarTemplate, p_vScrollBarTemplate);
}

zor::ITemplate2D<float>* guiCreatePropertyViewAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_clientRect, const zor::Rect<float>& p_innerRect,
    const zor::Rect<float>& p_outerRect, zor::IMaterial* p_frameMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::ITemplate2D<float>* p_hScrollBarTemplate,
    zor::ITemplate2D<float>* p_vScrollBarTemplate) {
  return buildContainerViewLook(ZOR_FUNCTION, kPropertyView, ZOR_PROPERTY_VIEW_WIDGET_CLASS_GUID, false, p_cropRect,
                                p_clientRect, p_innerRect, p_outerRect, p_frameMaterial, p_colorMaterial,
                                p_imageMaterial, p_hScrollBarTemplate, p_vScrollBarTemplate);
}

zor::ITemplate2D<float>* guiCreateMenuBoxAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_clientRect, const zor::Rect<float>& p_innerRect,
    const zor::Rect<float>& p_outerRect, zor::IMaterial* p_frameMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::ITemplate2D<float>* p_hScrollBarTemplate,
    zor::ITemplate2D<float>* p_vScrollBarTemplate) {
  return buildContainerViewLook(ZOR_FUNCTION, kMenuBox, ZOR_MENU_BOX_WIDGET_CLASS_GUID, true, p_cropRect,
                                p_clientRect, p_innerRect, p_outerRect, p_frameMaterial, p_colorMaterial,
                                p_imageMaterial, p_hScrollBarTemplate, p_vScrollBarTemplate);
}

}  // namespace zor
