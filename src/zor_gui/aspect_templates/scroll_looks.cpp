// The scroll bar's look (two arrow buttons, a track of two buttons around the slide; disabled,
// the arrows and the whole track) and the scroll client area's (a framed client view with the
// two shared bars).
#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/aspect_template_builder.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/look_parts.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/scheme.h"

namespace zor {

namespace {

using aspect_templates::AspectRow;
using aspect_templates::kNone;
using aspect_templates::LayerCall;
using aspect_templates::VariableRow;
using VT = VariableTypeEnum;
using VC = VariableCategoryEnum;
using X = PositionXAnchorEnum;
using Y = PositionYAnchorEnum;
using W = SizeWidthAnchorEnum;
using H = SizeHeightAnchorEnum;

// Upper limit for width and height in both places that build a boundary here; the minimum sizes
// are what differ from node to node.
constexpr float kMaxSize = 65536.0f;

// ---- Scroll bar ----

struct ScrollBarLook {
  // Five templates in the order of BarNode::m_button: 0 and 1 are the arrows, 2 and 3 the track
  // buttons, 4 the slide. The array is borrowed from the caller of
  // guiCreateScrollBarAspectTemplate and has to stay valid while the layers are built.
  ITemplate2D<float>** m_buttons;
  bool_t m_vertical;
};

// One node of the bar's tree, as the vertical and the horizontal variant place it.
struct BarNode {
  // addBarNode appends the layer's suffix, so SmallChangeSubButton keeps its name in the normal
  // layer and becomes SmallChangeSubButtonGray in the disabled one.
  const char* m_name;
  int m_button;  // the template's index, -1 for a container
  // Placement in a vertical bar: x, y, width and height, followed by one anchor for each saying
  // what the number is measured from. With W::RIGHT or H::BOTTOM the size is an offset from the
  // parent's far edge, so 0 reaches that edge and -16 stops 16 short of it.
  Rect<float> m_v;
  X m_vx;
  Y m_vy;
  W m_vw;
  H m_vh;
  Rect<float> m_h;
  X m_hx;
  Y m_hy;
  W m_hw;
  H m_hh;
  // Minimum sizes per orientation. The slide's 8, 16, 16, 8 keeps it at least 8 across and 16
  // along the bar either way: on a track 100 long its default 15 percent would be 15, so the
  // minimum of 16 decides.
  float m_vMinWidth, m_vMinHeight, m_hMinWidth, m_hMinHeight;
};

// The arrow is 16 units long and spans the bar's full breadth. The same 16 appears in kArrowAdd
// and kTrack, so the three have to change together.
const BarNode kArrowSub = {"SmallChangeSubButton", 0,
                           Rect<float>(0, 0, 0, 16), X::LEFT, Y::TOP, W::RIGHT, H::HEIGHT,
                           Rect<float>(0, 0, 16, 0), X::LEFT, Y::TOP, W::WIDTH, H::BOTTOM, 8, 8, 8, 8};
const BarNode kArrowAdd = {"SmallChangeAddButton", 1,
                           Rect<float>(0, -16, 0, 16), X::LEFT, Y::BOTTOM, W::RIGHT, H::HEIGHT,
                           Rect<float>(-16, 0, 16, 0), X::RIGHT, Y::TOP, W::WIDTH, H::BOTTOM, 8, 8, 8, 8};
// The track takes what the arrows leave: in a bar 100 long it runs from 16 to 84, which is 68
// units. The slide's percentages refer to that length, not to the whole bar.
const BarNode kTrack = {"ScrollBarContainer", -1,
                        Rect<float>(0, 16, 0, -16), X::LEFT, Y::TOP, W::RIGHT, H::BOTTOM,
                        Rect<float>(16, 0, -16, 0), X::LEFT, Y::TOP, W::RIGHT, H::BOTTOM, 0, 0, 0, 0};
// The far end is tied to the near edge of a neighbour, which scrollBarLayer sets to the slide, so
// the button follows the slide and needs no size of its own. kTrackAdd mirrors this from the other
// end.
const BarNode kTrackSub = {"LargeChangeSubButton", 2,
                           Rect<float>(), X::LEFT, Y::TOP, W::RIGHT, H::NEXT_TOP,
                           Rect<float>(), X::LEFT, Y::TOP, W::NEXT_LEFT, H::BOTTOM, 0, 0, 0, 0};
const BarNode kTrackAdd = {"LargeChangeAddButton", 3,
                           Rect<float>(), X::LEFT, Y::PREV_BOTTOM, W::RIGHT, H::BOTTOM,
                           Rect<float>(), X::PREV_RIGHT, Y::TOP, W::RIGHT, H::BOTTOM, 0, 0, 0, 0};
// The slide's place and length are percentages of the track, 15 long by default.
const BarNode kSlide = {"SlideButton", 4,
                        Rect<float>(0, 0, 0, 15), X::LEFT, Y::PARENT_HEIGHT_PERCENT_WITHOUT_HEIGHT, W::RIGHT,
                        H::PARENT_HEIGHT_PERCENT,
                        Rect<float>(0, 0, 15, 0), X::PARENT_WIDTH_PERCENT_WITHOUT_WIDTH, Y::TOP,
                        W::PARENT_WIDTH_PERCENT, H::BOTTOM, 8, 16, 16, 8};
// Disabled, one track button covers the whole track.
const BarNode kGrayTrack = {"LargeChangeSubButton", 2,
                            Rect<float>(), X::LEFT, Y::TOP, W::RIGHT, H::PARENT_HEIGHT,
                            Rect<float>(), X::LEFT, Y::TOP, W::PARENT_WIDTH, H::BOTTOM, 0, 0, 0, 0};

const char* const kButtonConditions[5] = {"scrollBarButtons[0] != NULL", "scrollBarButtons[1] != NULL",
                                          "scrollBarButtons[2] != NULL", "scrollBarButtons[3] != NULL",
                                          "scrollBarButtons[4] != NULL"};

// The node of p_node in p_look's orientation, its name followed by p_suffix, under p_parent.
IElement2D<float>* addBarNode(IElement* p_parent, const BarNode& p_node, const String& p_suffix,
                              const ScrollBarLook& p_look, const char* p_function) {
  IElement2D<float>* node = nullptr;
  if (p_node.m_button >= 0) {
    IButtonWidget<float>* button = skin::createTemplateButton(p_look.m_buttons[p_node.m_button], p_function,
                                                              kButtonConditions[p_node.m_button]);
    button->setEventParentCount(1);
    node = button;
  } else {
    // A container's index is -1, which must not reach m_buttons or kButtonConditions, so it is
    // created here as a plain element.
    node = skin::createChecked<IElement2D<float>>(p_function, "scrollBarContainer != NULL");
  }
  String name(p_node.m_name);
  name += p_suffix;
  // The slide variables address nodes[SlideButton] by its exact name without a suffix, so a change
  // to this naming would cut them off from the slide.
  node->setName(name);
  const bool v = p_look.m_vertical;
  node->setBoundary(ExtRect<float>(
      v ? p_node.m_v : p_node.m_h, static_cast<unsigned char>(v ? p_node.m_vx : p_node.m_hx),
      static_cast<unsigned char>(v ? p_node.m_vy : p_node.m_hy), static_cast<unsigned char>(v ? p_node.m_vw : p_node.m_hw),
      static_cast<unsigned char>(v ? p_node.m_vh : p_node.m_hh), v ? p_node.m_vMinWidth : p_node.m_hMinWidth, kMaxSize,
      v ? p_node.m_vMinHeight : p_node.m_hMinHeight, kMaxSize, ExtVector2<float>()));
  node->setStretchToBoundary(FALSE);
  (void)p_parent->pushBack(node);
  // The creating reference is given up once the parent has the node. The returned pointer is
  // therefore borrowed: callers may add children to it or link it while the tree lives, but must
  // not release it.
  node->release();
  return node;
}

// One layer of the bar: flag 0 asks for the disabled one.
IElement2D<float>* scrollBarLayer(const LayerCall& p_call) {
  const ScrollBarLook& look = *static_cast<const ScrollBarLook*>(p_call.m_look);
  const bool_t gray = p_call.m_flags[0];
  const String suffix(gray ? "Gray" : "");
  IElement2D<float>* layer = skin::createChecked<IElement2D<float>>(p_call.m_function, "scrollBarElement2D != NULL");
  String name("ScrollBarAspect");
  name += suffix;
  layer->setName(name);
  const float minSize = gray ? 0.0f : 8.0f;
  layer->setBoundary(ExtRect<float>(Rect<float>(), static_cast<unsigned char>(X::LEFT), static_cast<unsigned char>(Y::TOP),
                                    static_cast<unsigned char>(W::RIGHT), static_cast<unsigned char>(H::BOTTOM),
                                    minSize, kMaxSize, minSize, kMaxSize, ExtVector2<float>()));
  layer->setStretchToBoundary(FALSE);
  (void)addBarNode(layer, kArrowSub, suffix, look, p_call.m_function);
  (void)addBarNode(layer, kArrowAdd, suffix, look, p_call.m_function);
  IElement2D<float>* track = addBarNode(layer, kTrack, suffix, look, p_call.m_function);
  // The disabled track holds one button sized to its parent, so there is no slide to link to, and
  // templates 3 and 4 go unused in this layer.
  if (gray) {
    (void)addBarNode(track, kGrayTrack, suffix, look, p_call.m_function);
    return layer;
  }
  IElement2D<float>* before = addBarNode(track, kTrackSub, suffix, look, p_call.m_function);
  IElement2D<float>* after = addBarNode(track, kTrackAdd, suffix, look, p_call.m_function);
  // The slide is pushed after both track buttons, so child order does not place it between them.
  // The links below name it by GUID instead, which is possible only once it exists.
  IElement2D<float>* slide = addBarNode(track, kSlide, suffix, look, p_call.m_function);
  // The track buttons reach up to and from the slide.
  if (look.m_vertical) {
    // H::NEXT_TOP and Y::PREV_BOTTOM work along the vertical axis, so the links go into the
    // vertical constraints; the horizontal bar needs the horizontal ones. With the slide at 30 to
    // 60 of a track 100 long, the buttons cover 0 to 30 and 60 to 100.
    before->getMutableVConstraintNext().refObject(nullptr, slide->getGUID());
    after->getMutableVConstraintPrev().refObject(nullptr, slide->getGUID());
  } else {
    before->getMutableHConstraintNext().refObject(nullptr, slide->getGUID());
    after->getMutableHConstraintPrev().refObject(nullptr, slide->getGUID());
  }
  return layer;
}

// No row names a rectangle or material, because the build call supplies none: the bar's faces come
// from the button templates. Flag 0 in the second row makes scrollBarLayer build the disabled
// tree.
const AspectRow kScrollBarAspects[] = {
    {"Normal", "Normal", "Normal", {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone, kNone},
     {FALSE, FALSE, FALSE, FALSE}, nullptr},
    {"Gray", "Normal", "Normal", {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone, kNone},
     {TRUE, FALSE, FALSE, FALSE}, nullptr},
};

// Both orientations expose the same two variable names, so code that sets them need not know which
// way the bar runs. The values are percentages of the track, as the anchors of kSlide require.
const VariableRow kVerticalBarVariables[] = {
    {"Slide_Position", VT::ZOR_VARIABLE_FLOAT, VC::ZOR_VARIABLE_CATEGORY_SCALAR, FALSE,
     {"nodes[SlideButton].boundary.y", nullptr}},
    {"Slide_Size", VT::ZOR_VARIABLE_FLOAT, VC::ZOR_VARIABLE_CATEGORY_SCALAR, FALSE,
     {"nodes[SlideButton].boundary.height", nullptr}},
};
const VariableRow kHorizontalBarVariables[] = {
    {"Slide_Position", VT::ZOR_VARIABLE_FLOAT, VC::ZOR_VARIABLE_CATEGORY_SCALAR, FALSE,
     {"nodes[SlideButton].boundary.x", nullptr}},
    {"Slide_Size", VT::ZOR_VARIABLE_FLOAT, VC::ZOR_VARIABLE_CATEGORY_SCALAR, FALSE,
     {"nodes[SlideButton].boundary.width", nullptr}},
};

// ---- Scroll client area ----

// The call's rectangles by index, then the thin border's inset of the outer rectangle.
enum : uint8_t { CROP = 0, CLIENT = 1, INNER = 2, OUTER = 3, THIN = 4 };
// Positions in the materials array of guiCreateScrollClientAreaAspectTemplate, which has to keep
// the same order.
enum : uint8_t { FRAME = 0, COLOR = 1, IMAGE = 2 };

// Flag 0: the thin (plain) border.
IElement2D<float>* scrollClientAreaLayer(const LayerCall& p_call) {
  // The indexes here are the row's slots, already resolved to rectangles and materials, not
  // positions in the caller's arrays. For the NoBorder row, slots 1 to 4 therefore all hold the
  // outer rectangle, and material slot 0 is empty.
  return createResizableFramedContainerAspect(p_call.m_prefix, p_call.m_aspectName, String("ScrollClientAreaWidget"),
                                              p_call.m_rects[0], p_call.m_rects[1], p_call.m_rects[2],
                                              p_call.m_rects[3], p_call.m_rects[4], p_call.m_flags[0],
                                              p_call.m_materials[0], p_call.m_materials[1], p_call.m_materials[2],
                                              FALSE, FALSE);
}

// The border style is chosen by the third word. NoBorder drops the frame material and uses the
// outer rectangle for client and inner too, so no margin is left for a frame. ThinBorder puts the
// colour material in the frame slot, takes the inset rectangle as its inner one and sets flag 0.
const AspectRow kScrollClientAreaAspects[] = {
    {"Normal", "Normal", "Normal", {CROP, CLIENT, INNER, OUTER, CLIENT}, {FRAME, COLOR, IMAGE, kNone, kNone, kNone},
     {FALSE, FALSE, FALSE, FALSE}, nullptr},
    {"Normal", "Normal", "NoBorder", {CROP, OUTER, OUTER, OUTER, OUTER}, {kNone, COLOR, IMAGE, kNone, kNone, kNone},
     {FALSE, FALSE, FALSE, FALSE}, nullptr},
    {"Normal", "Normal", "ThinBorder", {CROP, CLIENT, THIN, OUTER, THIN}, {COLOR, COLOR, IMAGE, kNone, kNone, kNone},
     {TRUE, FALSE, FALSE, FALSE}, nullptr},
};

// Adjacent string literals join, so the prefix HScrollBar yields HScrollBar_Min with the path
// nodes[ScrollClientAreaHScrollBar].min. The last row has no trailing comma; the place of use
// supplies it.
#define ZOR_BAR_ROWS(p_prefix, p_node)                                                  \
  ZOR_LOOK_VARIABLE(p_prefix "_Enabled", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_node "].enabled"),      \
      ZOR_LOOK_VARIABLE(p_prefix "_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_node "].hidden"),    \
      ZOR_LOOK_VARIABLE(p_prefix "_Min", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_node "].min"),        \
      ZOR_LOOK_VARIABLE(p_prefix "_Max", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_node "].max"),        \
      ZOR_LOOK_VARIABLE(p_prefix "_SmallChange", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_node "].smallChange"), \
      ZOR_LOOK_VARIABLE(p_prefix "_LargeChange", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_node "].largeChange"), \
      ZOR_LOOK_VARIABLE(p_prefix "_Value", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_node "].value")
// The background paths end in a wildcard, so one variable covers the matching nodes of several
// aspects. The client view and the bars are addressed by exact names.
const VariableRow kScrollClientAreaVariables[] = {
    ZOR_LOOK_VARIABLE("ClientView_OffsetPosition_X", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[WidgetClientViewRect].offsetPosition.x"),
    ZOR_LOOK_VARIABLE("ClientView_OffsetPosition_Y", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[WidgetClientViewRect].offsetPosition.y"),
    ZOR_LOOK_VARIABLE("ClientView_ContainerSizeOnScreen", ZOR_VARIABLE_RECT_SIZE_FLOAT, RECT,
            "nodes[WidgetClientViewRect].containerSizeOnScreen"),
    ZOR_LOOK_VARIABLE("ClientView_MaxUnderContainerSize", ZOR_VARIABLE_RECT_SIZE_FLOAT, RECT,
            "nodes[WidgetClientViewRect].maxUnderContainerSize"),
    ZOR_LOOK_VARIABLE("ClientView_MaxOverContainerSize", ZOR_VARIABLE_RECT_SIZE_FLOAT, RECT,
            "nodes[WidgetClientViewRect].maxOverContainerSize"),
    ZOR_LOOK_VARIABLE("Background_Image_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[ScrollClientAreaAspect_ImageBackground_*].hidden"),
    ZOR_LOOK_VARIABLE("Background_Image", ZOR_VARIABLE_GUID, OBJECT_GUID,
            "nodes[ScrollClientAreaAspect_ImageBackground_*].graphicsAttributes[fill].textureSlots[0]"),
    ZOR_LOOK_VARIABLE("Background_Image_SubImageID", ZOR_VARIABLE_UINT32, SCALAR,
            "nodes[ScrollClientAreaAspect_ImageBackground_*].graphicsAttributes[fill].subImageIDSlots[0]"),
    ZOR_LOOK_VARIABLE("Background_Color_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[ScrollClientAreaAspect_ColorBackground_*].hidden"),
    ZOR_LOOK_VARIABLE("Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,
            "nodes[ScrollClientAreaAspect_ColorBackground_*].graphicsAttributes[fill].uniforms[0]"),
    ZOR_BAR_ROWS("HScrollBar", "ScrollClientAreaHScrollBar"),
    ZOR_BAR_ROWS("VScrollBar", "ScrollClientAreaVScrollBar"),
};
#undef ZOR_BAR_ROWS

}  // namespace

// Checks its input, then describes the bar as rows plus a ScrollBarLook and leaves the assembly to
// buildAspectTemplate, which gets scrollBarLayer as the function for a layer. Returns null if the
// array or one of its five entries is null.
zor::ITemplate2D<float>* guiCreateScrollBarAspectTemplate(zor::ITemplate2D<float>** p_buttonTemplates,
                                                          bool_t p_vertical) {
  // Every button shows one of the five templates: a missing one is refused before anything exists.
  const char* const names[5] = {"p_buttonTemplates[0]", "p_buttonTemplates[1]", "p_buttonTemplates[2]",
                                "p_buttonTemplates[3]", "p_buttonTemplates[4]"};
  // The array pointer has to be checked before the loop reads through it.
  if (!aspect_templates::requireParameter(p_buttonTemplates, ZOR_FUNCTION, "p_buttonTemplates")) {
    return nullptr;
  }
  for (size_t i = 0; i < 5; ++i) {
    if (!aspect_templates::requireParameter(p_buttonTemplates[i], ZOR_FUNCTION, names[i])) {
      return nullptr;
    }
  }
  const aspect_templates::LookRows rows = {
      ZOR_FUNCTION,
      {"scrollBarTemplateContent != NULL", "scrollBarAspect != NULL", "scrollBarWindowTemplate != NULL"},
      "ScrollBarTemplateContent",
      1.0f,
      "ScrollBarAspect",
      &scrollBarLayer,
      kScrollBarAspects,
      sizeof(kScrollBarAspects) / sizeof(kScrollBarAspects[0]),
      {nullptr, 0},
      ZOR_SCROLL_BAR_WIDGET_CLASS_GUID,
      nullptr,
      nullptr,
  };
  const ScrollBarLook look = {p_buttonTemplates, p_vertical};
  // The variable table and look.m_vertical come from the same flag. If they disagreed,
  // Slide_Position would write to the axis that has no percentage anchor.
  return aspect_templates::buildAspectTemplate(
      rows, {nullptr, 0, nullptr, 0, &look, nullptr,
             {p_vertical ? aspect_templates::table(kVerticalBarVariables)
                         : aspect_templates::table(kHorizontalBarVariables)}});
}

// Both bar templates are required and null is returned without them. The rectangles and materials
// are not checked here; the rows in kScrollClientAreaAspects decide which of them an aspect uses.
zor::ITemplate2D<float>* guiCreateScrollClientAreaAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_clientRect, const zor::Rect<float>& p_innerRect,
    const zor::Rect<float>& p_outerRect, zor::IMaterial* p_frameMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::ITemplate2D<float>* p_hScrollBarTemplate,
    zor::ITemplate2D<float>* p_vScrollBarTemplate) {
  if (!aspect_templates::requireParameter(p_hScrollBarTemplate, ZOR_FUNCTION, "p_hScrollBarTemplate") ||
      !aspect_templates::requireParameter(p_vScrollBarTemplate, ZOR_FUNCTION, "p_vScrollBarTemplate")) {
    return nullptr;
  }
  const aspect_templates::LookRows rows = {
      ZOR_FUNCTION,
      {"scrollClientAreaTemplateContent != NULL", "scrollClientAreaAspect != NULL",
       "scrollClientAreaTemplate != NULL"},
      "ScrollClientAreaTemplateContent",
      8.0f,
      "ScrollClientAreaAspect",
      &scrollClientAreaLayer,
      kScrollClientAreaAspects,
      sizeof(kScrollClientAreaAspects) / sizeof(kScrollClientAreaAspects[0]),
      {nullptr, 0},
      ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID,
      nullptr,
      nullptr,
  };
  // The order follows CROP, CLIENT, INNER, OUTER and THIN. The thin rectangle is derived from the
  // outer one, so callers supply just four.
  const Rect<float> rects[] = {p_cropRect, p_clientRect, p_innerRect, p_outerRect,
                               aspect_templates::thinInset(p_outerRect)};
  IMaterial* const materials[] = {p_frameMaterial, p_colorMaterial, p_imageMaterial};
  // These two names are the ones the ZOR_BAR_ROWS paths look up, so a rename has to be made in
  // both places. Index 0 is the horizontal bar in both lists.
  const aspect_templates::SharedBars bars = {{"ScrollClientAreaHScrollBar", "ScrollClientAreaVScrollBar"},
                                             {p_hScrollBarTemplate, p_vScrollBarTemplate}};
  return aspect_templates::buildAspectTemplate(
      rows, {rects, 5, materials, 3, nullptr, &bars, {aspect_templates::table(kScrollClientAreaVariables)}});
}

}  // namespace zor
