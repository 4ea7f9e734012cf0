// The tab strip's look (a row of tabs in a container view over a framed client box that shows the
// current page) and the look of one tab (unselected or selected, each plain or gray, with an
// optional close button).
#include "zor_common/base/log.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_gui/aspect_templates/aspect_template_builder.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/look_parts.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/scheme.h"

namespace zor {

// The strip's client box: its frame, and the container that holds the backgrounds and the view of
// the widget's current client page. A failed creation inside names this layer.
IElement2D<float>* createTabStripClientBoxAspect(const String& p_rootName, const String& p_aspectName,
                                                 const String& p_widgetClassWord, const Rect<float>& p_cropRect,
                                                 const Rect<float>& p_clientRect, const Rect<float>& p_innerRect,
                                                 const Rect<float>& p_outerRect, IMaterial* p_frameMaterial,
                                                 IMaterial* p_colorMaterial, IMaterial* p_imageMaterial);

namespace {

using aspect_templates::AspectRow;
using aspect_templates::kNone;
using aspect_templates::LayerCall;
using aspect_templates::VariableRow;
using VT = VariableTypeEnum;
using VC = VariableCategoryEnum;
using namespace skin::anchors;

// Upper limit of width and height for the boundaries made by box and for the tab's item boundary.
constexpr float kMaxSize = 65536.0f;

// Builds a boundary from a rectangle and its four anchors. One minimum serves both width and
// height, so a node that needs different minimums cannot use this helper.
ExtRect<float> box(const Rect<float>& p_rect, X p_x, Y p_y, W p_w, H p_h, float p_minSize) {
  return ExtRect<float>(p_rect, static_cast<unsigned char>(p_x), static_cast<unsigned char>(p_y),
                        static_cast<unsigned char>(p_w), static_cast<unsigned char>(p_h), p_minSize, kMaxSize,
                        p_minSize, kMaxSize, ExtVector2<float>());
}

// ---- Tab strip ----

#define ZOR_VIEW(p_name, p_type, p_category, p_property) \
  ZOR_LOOK_VARIABLE(p_name, p_type, p_category, "nodes[TabStripAspectContainerView]." p_property)
// The five rows of one item state: text colour, background colour, image, sub-image and type.
#define ZOR_STATE(p_state, p_property)                                                                          \
  ZOR_VIEW("ContainerView_Item_" p_state "_Text_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,                  \
           "item" p_property "TextColor"),                                                                      \
      ZOR_VIEW("ContainerView_Item_" p_state "_Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,        \
               "item" p_property "BackgroundColor"),                                                            \
      ZOR_VIEW("ContainerView_Item_" p_state "_Background_ImageGUID", ZOR_VARIABLE_GUID, OBJECT_GUID,          \
               "item" p_property "BackgroundImageGUID"),                                                        \
      ZOR_VIEW("ContainerView_Item_" p_state "_Background_SubImageID", ZOR_VARIABLE_UINT32, SCALAR,            \
               "item" p_property "BackgroundSubImageID"),                                                       \
      ZOR_VIEW("ContainerView_Item_" p_state "_Background_Type", ZOR_VARIABLE_INT32, SCALAR,                   \
               "item" p_property "BackgroundType")
// Each ZOR_VIEW row becomes a path into the row of tabs, for example
// nodes[TabStripAspectContainerView].viewMode. ZOR_STATE takes the state twice because the
// variable name has an underscore where the property has none: Selected_MouseOn goes with
// itemSelectedMouseOnTextColor. guiCreateTabStripAspectTemplate turns the rows into descriptors in
// this order.
const VariableRow kTabStripVariables[] = {
    ZOR_VIEW("ContainerView", ZOR_VARIABLE_OBJECT_REFERENCE, UNKNOWN, "containerView"),
    ZOR_VIEW("ContainerView_ViewItems", ZOR_VARIABLE_OBJECT_REFERENCE, UNKNOWN, "viewItems"),
    ZOR_VIEW("ContainerView_MaxHeightInRows", ZOR_VARIABLE_UINT32, SCALAR, "maxHeightInRows"),
    ZOR_VIEW("ContainerView_IrregularItems", ZOR_VARIABLE_BOOL, BOOL, "irregularItems"),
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
    ZOR_STATE("OutOfFocus", "OutOfFocus"),
    ZOR_STATE("MouseOn", "MouseOn"),
    ZOR_STATE("Selected", "Selected"),
    ZOR_STATE("Selected_OutOfFocus", "SelectedOutOfFocus"),
    ZOR_STATE("Selected_MouseOn", "SelectedMouseOn"),
    // Which of the widget's client pages the client box shows.
    ZOR_LOOK_VARIABLE("PageIndex", ZOR_VARIABLE_UINT32, SCALAR, "nodes[WidgetClientViewRect].shortcutDepartureTargetIndex"),
};
#undef ZOR_STATE
#undef ZOR_VIEW

// ---- Tab page item ----

// The call's rectangles by index, then the selected tab's: its cell one down in the skin image
// and its outer edge 2 units in.
enum : uint8_t { CROP = 0, INNER = 1, OUTER = 2, CROP_DOWN = 3, OUTER_INSET = 4 };
// Positions in the materials array of guiCreateTabPageItemAspectTemplate. Both frames come first
// there, while a row of kTabPageItemAspects picks just one of them for its first slot.
enum : uint8_t { FRAME = 0, SELECTED_FRAME = 1, ICON = 2, TEXT = 3 };

// The close button every tab shows; null for none.
struct TabPageItemLook {
  // A borrowed pointer, handed unchanged to each layer, so the four aspects share one close button
  // template.
  ITemplate2D<float>* m_closeButtonTemplate;
};

// Rectangles: crop, inner, outer. Materials: frame, icon, caption. Flags: selected, gray.
IElement2D<float>* tabPageItemLayer(const LayerCall& p_call) {
  // m_look carries no type, so the cast holds only as long as guiCreateTabPageItemAspectTemplate
  // passes a TabPageItemLook together with this function.
  const TabPageItemLook& look = *static_cast<const TabPageItemLook*>(p_call.m_look);
  // The slots are already resolved by the row: for a selected tab, rectangle 0 is the lower cell
  // and material 0 the selected frame, so this call needs no branch on the state.
  return createResizableTabPageItemAspect(p_call.m_prefix, p_call.m_aspectName, p_call.m_rects[0], p_call.m_rects[1],
                                          p_call.m_rects[2], p_call.m_materials[0], p_call.m_materials[1],
                                          p_call.m_materials[2], look.m_closeButtonTemplate, p_call.m_flags[0],
                                          p_call.m_flags[1]);
}

// Two choices make four rows. Being selected changes the crop cell, the outer rectangle, the frame
// material and flag 0; being gray changes flag 1 alone, so a gray tab uses the same rectangles and
// materials as its normal counterpart.
const AspectRow kTabPageItemAspects[] = {
    {"Normal", "Normal", "Normal", {CROP, INNER, OUTER, kNone, kNone}, {FRAME, ICON, TEXT, kNone, kNone, kNone},
     {FALSE, FALSE, FALSE, FALSE}, nullptr},
    {"Gray", "Normal", "Normal", {CROP, INNER, OUTER, kNone, kNone}, {FRAME, ICON, TEXT, kNone, kNone, kNone},
     {FALSE, TRUE, FALSE, FALSE}, nullptr},
    {"Normal", "Check", "Normal", {CROP_DOWN, INNER, OUTER_INSET, kNone, kNone},
     {SELECTED_FRAME, ICON, TEXT, kNone, kNone, kNone}, {TRUE, FALSE, FALSE, FALSE}, nullptr},
    {"Gray", "Check", "Normal", {CROP_DOWN, INNER, OUTER_INSET, kNone, kNone},
     {SELECTED_FRAME, ICON, TEXT, kNone, kNone, kNone}, {TRUE, TRUE, FALSE, FALSE}, nullptr},
};

// The wildcard lets one caption variable reach the captions of the four layers. The icon macro
// below puts a state before the wildcard: an empty state matches every icon, while Gray-Check
// narrows the path to the selected gray layer, so Icon_Image sets them together and the state
// variables set them one by one.
#define ZOR_CAPTION(p_name, p_type, p_category, p_field) \
  ZOR_LOOK_VARIABLE(p_name, p_type, p_category, "nodes[TabPageItemAspect_Caption*]." p_field)
// The image and sub-image of the icons whose aspect name begins with p_state.
#define ZOR_ICON(p_name, p_state)                                                                        \
  ZOR_LOOK_VARIABLE(p_name, ZOR_VARIABLE_GUID, OBJECT_GUID,                                                        \
          "nodes[TabPageItemAspect_IconRect_" p_state "*].graphicsAttributes[fill].textureSlots[0]"),    \
      ZOR_LOOK_VARIABLE(p_name "_SubImageID", ZOR_VARIABLE_UINT32, SCALAR,                                         \
              "nodes[TabPageItemAspect_IconRect_" p_state "*].graphicsAttributes[fill].subImageIDSlots[0]")
// Only the Normal-Normal, Gray-Normal, Normal-Check and Gray-Check layers exist: the other state
// icons are the widget's to write and reach nothing here.
const VariableRow kTabPageItemVariables[] = {
    ZOR_CAPTION("Text_String", ZOR_VARIABLE_STRING, STRING, "text"),
    ZOR_LOOK_VARIABLE("Temp_ContentRect", ZOR_VARIABLE_RECT_FLOAT, RECT, "nodes[TabPageItemAspect_Container*].contentRect"),
    ZOR_LOOK_VARIABLE("Text_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,
            "nodes[TabPageItemAspect_Caption_*].graphicsAttributes[fill].uniforms[0]"),
    ZOR_CAPTION("Text_Font_Family", ZOR_VARIABLE_STRING, STRING, "font.family"),
    ZOR_CAPTION("Text_Font_Size", ZOR_VARIABLE_FLOAT, SCALAR, "font.size"),
    ZOR_CAPTION("Text_Font_Bold", ZOR_VARIABLE_BOOL, BOOL, "font.bold"),
    ZOR_CAPTION("Text_Font_Italic", ZOR_VARIABLE_BOOL, BOOL, "font.italic"),
    ZOR_CAPTION("Text_Font_Underline", ZOR_VARIABLE_BOOL, BOOL, "font.underline"),
    ZOR_CAPTION("Text_Font_StrikeOut", ZOR_VARIABLE_BOOL, BOOL, "font.strikeOut"),
    ZOR_CAPTION("Text_Font_Raster", ZOR_VARIABLE_BOOL, BOOL, "font.raster"),
    ZOR_ICON("Icon_Image", ""),
    ZOR_ICON("Icon_OutOfFocus_Image", "OutOfFocus-Normal"),
    ZOR_ICON("Icon_MouseOn_Image", "MouseOn-Normal"),
    ZOR_ICON("Icon_Click_Image", "Click-Normal"),
    ZOR_ICON("Icon_Gray_Image", "Gray-Normal"),
    ZOR_ICON("Icon_Selected_Image", "Normal-Check"),
    ZOR_ICON("Icon_Selected_OutOfFocus_Image", "OutOfFocus-Check"),
    ZOR_ICON("Icon_Selected_MouseOn_Image", "MouseOn-Check"),
    ZOR_ICON("Icon_Selected_Click_Image", "Click-Check"),
    ZOR_ICON("Icon_Selected_Gray_Image", "Gray-Check"),
    ZOR_LOOK_VARIABLE("Icon_Width", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[TabPageItemAspect_IconRect_*].boundary.width"),
    ZOR_LOOK_VARIABLE("Icon_Height", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[TabPageItemAspect_IconRect_*].boundary.height"),
    ZOR_LOOK_VARIABLE("Buttons_Exit_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[TabPageItemAspect_ButtonExit_*].hidden"),
};
#undef ZOR_ICON
#undef ZOR_CAPTION

}  // namespace

// Builds the tree from the root down: an optional frame, then the container, and inside it the
// optional colour, the optional image and the page view, in that order. A null material leaves out
// its node, while the container and the view are made regardless. The caller receives the root
// with a reference it has to release.
IElement2D<float>* createTabStripClientBoxAspect(const String& p_rootName, const String& p_aspectName,
                                                 const String& p_widgetClassWord, const Rect<float>& p_cropRect,
                                                 const Rect<float>& p_clientRect, const Rect<float>& p_innerRect,
                                                 const Rect<float>& p_outerRect, IMaterial* p_frameMaterial,
                                                 IMaterial* p_colorMaterial, IMaterial* p_imageMaterial) {
  const Rect<float>& c = p_cropRect;
  const Rect<float>& k = p_clientRect;
  const Rect<float>& i = p_innerRect;
  const Rect<float>& o = p_outerRect;
  // Fills the parent completely and has no minimum, so the inner nodes follow the root's size
  // however small it gets.
  const ExtRect<float> full = box(Rect<float>(), X::LEFT, Y::TOP, W::RIGHT, H::BOTTOM, 0.0f);
  IElement2D<float>* widgetElement2D = skin::createChecked<IElement2D<float>>(ZOR_FUNCTION, "widgetElement2D != NULL");
  // Without a frame material the client box still works; it merely has no border node.
  if (p_frameMaterial != nullptr) {
    IFramedRectElement2D<float>* framedRectElement2D =
        skin::createChecked<IFramedRectElement2D<float>>(ZOR_FUNCTION, "framedRectElement2D != NULL");
    framedRectElement2D->setName(skin::nodeName(p_rootName, "_FramedRect_", p_aspectName));
    // The inner and outer rectangles are given relative to the crop cell, while the frame wants
    // them in the coordinates of the skin image, so the cell's origin is added. A cell at (100,
    // 40) with an inner rectangle (4, 4, 24, 24) gives (104, 44, 24, 24).
    const Rect<float> inner(c.x + i.x, c.y + i.y, i.width, i.height);
    framedRectElement2D->setCropRect(c);
    framedRectElement2D->setOverRect(c);
    framedRectElement2D->setOuterRect(Rect<float>(c.x + o.x, c.y + o.y, o.width, o.height));
    framedRectElement2D->setInnerRect(inner);
    // The filled part equals the inner rectangle, so both have to move together if the cell's
    // layout changes.
    framedRectElement2D->setFilledRect(inner);
    framedRectElement2D->setBoundary(full);
    framedRectElement2D->setStretchToBoundary(FALSE);
    skin::attachMaterialOnly(framedRectElement2D, 1, p_frameMaterial, ZOR_FUNCTION);
    skin::pushAndRelease(widgetElement2D, framedRectElement2D);
  }

  IRectElement2D<float>* containerElement2D =
      skin::createChecked<IRectElement2D<float>>(ZOR_FUNCTION, "containerElement2D != NULL");
  containerElement2D->setName(skin::nodeName(p_rootName, "_Container_", p_aspectName));
  containerElement2D->setCropRect(skin::kWholeCrop);
  // The boundary spans the whole root and the offset set next shrinks it. For a 32 × 32 cell with
  // a client rectangle (4, 4, 24, 24) the offset is (4, 4, -8, -8): the container starts 4 units
  // in and is 8 smaller, which leaves 4 units on the right and bottom too.
  containerElement2D->setBoundary(full);
  // The client rectangle lies in the crop cell, as the combo box's does: the container loses what
  // the cell holds beside it, wherever the cell sits in the skin image.
  containerElement2D->setOffsetRect(Rect<float>(k.x, k.y, k.width - c.width, k.height - c.height));
  containerElement2D->setStretchToBoundary(FALSE);
  // Clipping here keeps the backgrounds and the page within the client area, off the frame around
  // it.
  containerElement2D->setClipContent(TRUE);
  skin::attachHitTest(containerElement2D, "ClientContainer", 3, ZOR_FUNCTION);
  // The root now holds the container, and the local pointer stays usable as a parent for the nodes
  // below only because the root is alive. It must not be released again.
  skin::pushAndRelease(widgetElement2D, containerElement2D);

  if (p_colorMaterial != nullptr) {
    IRectElement2D<float>* backgroundElement2D =
        skin::createChecked<IRectElement2D<float>>(ZOR_FUNCTION, "backgroundElement2D != NULL");
    backgroundElement2D->setName(skin::nodeName(p_rootName, "_ColorBackground_", p_aspectName));
    backgroundElement2D->setCropRect(skin::kWholeCrop);
    backgroundElement2D->setBoundary(full);
    backgroundElement2D->setStretchToBoundary(FALSE);
    backgroundElement2D->setClipContent(FALSE);
    // Light grey is the starting colour handed over with the material.
    skin::attachColour(backgroundElement2D, 0, p_colorMaterial, skin::lightGrey(), ZOR_FUNCTION);
    skin::pushAndRelease(containerElement2D, backgroundElement2D);
  }
  if (p_imageMaterial != nullptr) {
    IRectElement2D<float>* backgroundElement2D =
        skin::createChecked<IRectElement2D<float>>(ZOR_FUNCTION, "backgroundElement2D != NULL");
    backgroundElement2D->setName(skin::nodeName(p_rootName, "_ImageBackground_", p_aspectName));
    backgroundElement2D->setCropRect(skin::kWholeCrop);
    backgroundElement2D->setBoundary(full);
    backgroundElement2D->setStretchToBoundary(FALSE);
    backgroundElement2D->setClipContent(FALSE);
    // The image starts hidden, so the colour background is what shows until something unhides this
    // node.
    backgroundElement2D->setHidden(TRUE);
    skin::attachTiledImage(backgroundElement2D, p_imageMaterial, ZOR_FUNCTION);
    skin::pushAndRelease(containerElement2D, backgroundElement2D);
  }

  IRectElement2D<float>* rectElement2D =
      skin::createChecked<IRectElement2D<float>>(ZOR_FUNCTION, "rectElement2D != NULL");
  // This name is fixed instead of being built from the root and aspect names, because the
  // PageIndex variable looks the node up by exactly this text.
  rectElement2D->setName(String("WidgetClientViewRect"));
  rectElement2D->setCropRect(skin::kWholeCrop);
  rectElement2D->setBoundary(full);
  rectElement2D->setStretchToBoundary(FALSE);
  // The view does not own a page: it refers to the widget's WidgetClientPage by class word, name
  // and index. The index starts at 0, and PageIndex changes it later through
  // shortcutDepartureTargetIndex.
  rectElement2D->setShortcutDepartureTarget(p_widgetClassWord, String("WidgetClientPage"), 0);
  skin::pushAndRelease(containerElement2D, rectElement2D);

  widgetElement2D->setName(p_rootName);
  // A default placement that fills the parent with a minimum of 1 unit.
  // guiCreateTabStripAspectTemplate replaces it to put the box under the tabs.
  widgetElement2D->setBoundary(box(Rect<float>(), X::LEFT, Y::TOP, W::RIGHT, H::BOTTOM, 1.0f));
  widgetElement2D->setStretchToBoundary(FALSE);
  widgetElement2D->setClipContent(TRUE);
  return widgetElement2D;
}

// Assembles the template directly instead of through buildAspectTemplate: one content node with
// the row of tabs and the client box, followed by the variables. Null materials are accepted,
// since the client box skips the nodes that would need them. The caller gets the reference to the
// new template.
zor::ITemplate2D<float>* guiCreateTabStripAspectTemplate(const zor::Rect<float>& p_cropRect,
                                                         const zor::Rect<float>& p_clientRect,
                                                         const zor::Rect<float>& p_innerRect,
                                                         const zor::Rect<float>& p_outerRect,
                                                         zor::IMaterial* p_frameMaterial,
                                                         zor::IMaterial* p_colorMaterial,
                                                         zor::IMaterial* p_imageMaterial) {
  IRectElement2D<float>* content =
      skin::createChecked<IRectElement2D<float>>(ZOR_FUNCTION, "tabStripTemplateContent != NULL");
  content->setName(String("TabStripAspect"));
  content->setCropRect(skin::kWholeCrop);
  content->setBoundary(box(Rect<float>(), X::LEFT, Y::TOP, W::RIGHT, H::BOTTOM, 0.0f));
  content->setStretchToBoundary(FALSE);

  // The row of tabs, as high as the tabs it lays out.
  IContainerViewElement2D<float>* containerViewElement2D =
      skin::createChecked<IContainerViewElement2D<float>>(ZOR_FUNCTION, "containerViewElement2D != NULL");
  // The ZOR_VIEW paths in kTabStripVariables contain this name, so the two have to stay the same.
  containerViewElement2D->setName(String("TabStripAspectContainerView"));
  containerViewElement2D->setIndex(0);
  // H::CONTENT_HEIGHT takes the height from the tabs instead of the number in the rectangle, with
  // a minimum of 8 for a strip that has no tabs.
  containerViewElement2D->setBoundary(box(Rect<float>(), X::LEFT, Y::TOP, W::RIGHT, H::CONTENT_HEIGHT, 8.0f));
  containerViewElement2D->setStretchToBoundary(FALSE);
  containerViewElement2D->setClipContent(TRUE);
  containerViewElement2D->setViewMode(ViewModeEnum::ICONS);
  containerViewElement2D->setParentToResize(0);
  containerViewElement2D->setSignalEventToParent(2);
  // The compositor finds the items container by this fixed name and index 0.
  IRectElement2D<float>* itemsContainerElement2D =
      skin::createChecked<IRectElement2D<float>>(ZOR_FUNCTION, "itemsContainerElement2D != NULL");
  itemsContainerElement2D->setName(String("ContainerViewElement2DItemsContainer"));
  itemsContainerElement2D->setIndex(0);
  itemsContainerElement2D->setCropRect(skin::kWholeCrop);
  // The tabs begin 2 units from the left and 1 from the top; the zeros with the right and bottom
  // anchors let the container run to the far edges.
  itemsContainerElement2D->setBoundary(box(Rect<float>(2.0f, 1.0f, 0.0f, 0.0f), X::LEFT, Y::TOP, W::RIGHT, H::BOTTOM,
                                           8.0f));
  itemsContainerElement2D->setStretchToBoundary(FALSE);
  skin::pushAndRelease(containerViewElement2D, itemsContainerElement2D);
  (void)content->pushBack(containerViewElement2D);

  // The client box starts 2 units above the tabs' bottom and fills the rest; the tabs are drawn
  // over its top edge.
  IElement2D<float>* clientBox = createTabStripClientBoxAspect(
      String("TabStripClientBox"), String("Normal-Normal-Normal"), String("TabStripWidget"), p_cropRect, p_clientRect,
      p_innerRect, p_outerRect, p_frameMaterial, p_colorMaterial, p_imageMaterial);
  // Y::PREV_BOTTOM measures from the sibling before it, so the box has to be pushed after the row
  // of tabs. With tabs 24 high in a strip 200 high, it starts at 24 - 2 = 22 and runs to 200,
  // which makes it 178 high.
  clientBox->setBoundary(box(Rect<float>(0.0f, -2.0f, 0.0f, 0.0f), X::LEFT, Y::PREV_BOTTOM, W::RIGHT, H::BOTTOM, 8.0f));
  (void)content->pushBack(clientBox);
  // The client box comes later among the children, so the row needs an explicit draw order to
  // appear on top where the two overlap by 2 units.
  containerViewElement2D->setDrawOrderFront(1);
  // Both nodes were still needed after being pushed, so their creating references are dropped only
  // here; from now on the content keeps them alive.
  containerViewElement2D->release();
  clientBox->release();

  ITemplate2D<float>* made = skin::createChecked<ITemplate2D<float>>(ZOR_FUNCTION, "tabStripTemplate != NULL");
  made->setCompatibleClassGUID(ZOR_TAB_STRIP_WIDGET_CLASS_GUID);
  made->setContent(content);
  // The template holds the content from here on, so the local reference can go and the pointer is
  // not used again.
  content->release();
  for (const VariableRow& row : kTabStripVariables) {
    // A new descriptor starts with a reference of its own, which is released at the end of each
    // pass once the template has been given the descriptor.
    VariableDescriptor* descriptor = new VariableDescriptor(row.m_type, row.m_category, row.m_temporary);
    descriptor->setName(String(row.m_name));
    // Only the first path of a row is copied. A row added to this table with a second path would
    // need this step extended.
    descriptor->pushBackPropagationPath(String(row.m_paths[0]));
    (void)made->insertVariableDescriptor(descriptor);
    descriptor->release();
  }
  return made;
}

// Describes the tab as rows, rectangles and materials and lets buildAspectTemplate assemble it,
// with tabPageItemLayer as its layer function. Either frame material being null gives a null
// result before anything is created; the icon and text materials are not checked here, and a null
// exit button template means tabs without a close button.
zor::ITemplate2D<float>* guiCreateTabPageItemAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_innerRect, const zor::Rect<float>& p_outerRect,
    zor::IMaterial* p_frameMaterial, zor::IMaterial* p_selectedFrameMaterial, zor::IMaterial* p_iconMaterial,
    zor::IMaterial* p_textMaterial, zor::ITemplate2D<float>* p_exitButtonTemplate) {
  // Every tab's face is cut from its frame material, which the layer cannot do without.
  if (!aspect_templates::requireParameter(p_frameMaterial, ZOR_FUNCTION, "p_frameMaterial") ||
      !aspect_templates::requireParameter(p_selectedFrameMaterial, ZOR_FUNCTION, "p_selectedFrameMaterial")) {
    return nullptr;
  }
  // A tab is 36 units wide before its content and at least 16 × 16.
  const ItemBoundary<float> itemBoundary(RectSize<float>(36.0f, 0.0f), FALSE, FALSE, TRUE, TRUE,
                                         HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, 0.0f, 0.0f, 0.0f,
                                         0.0f, 16.0f, kMaxSize, 16.0f, kMaxSize);
  // The last two entries point at the tab's class GUID and at itemBoundary. The boundary is a
  // local, so these rows are usable only until this function returns.
  const aspect_templates::LookRows rows = {
      ZOR_FUNCTION,
      {"tabPageItemTemplateContent != NULL", "tabPageItemAspect != NULL", "tabPageItemTemplate != NULL"},
      "TabPageItemTemplateContent",
      8.0f,
      "TabPageItemAspect",
      &tabPageItemLayer,
      kTabPageItemAspects,
      sizeof(kTabPageItemAspects) / sizeof(kTabPageItemAspects[0]),
      {nullptr, 0},
      ZOR_BUTTON_WIDGET_CLASS_GUID,
      &ZOR_TAB_PAGE_ITEM_CLASS_GUID,
      &itemBoundary,
  };
  const Rect<float>& c = p_cropRect;
  // The order follows CROP to OUTER_INSET. The selected cell is found by moving down one cell
  // height: (0, 0, 32, 24) gives (0, 24, 32, 24), so the skin image must hold it directly below
  // the first. The selected outer rectangle moves in by 2 and loses 4 in width and height, 2 for
  // each side.
  const Rect<float> rects[] = {p_cropRect, p_innerRect, p_outerRect,
                               Rect<float>(c.x, c.y + c.height, c.width, c.height),
                               aspect_templates::shrunk(p_outerRect, 2.0f, 4.0f, 4.0f)};
  // The order follows FRAME, SELECTED_FRAME, ICON and TEXT; swapping two entries would hand the
  // layers the wrong material without any error from the compiler.
  IMaterial* const materials[] = {p_frameMaterial, p_selectedFrameMaterial, p_iconMaterial, p_textMaterial};
  const TabPageItemLook look = {p_exitButtonTemplate};
  // The counts 5 and 4 are written by hand and have to match the two arrays above when an entry is
  // added or removed.
  return aspect_templates::buildAspectTemplate(
      rows, {rects, 5, materials, 4, &look, nullptr, {aspect_templates::table(kTabPageItemVariables)}});
}

}  // namespace zor
