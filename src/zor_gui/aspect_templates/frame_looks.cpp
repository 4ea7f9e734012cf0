// The looks of the container widgets: the frame box (a titled frame round a group), the tool bar
// (a framed strip) and the docking layout (one element split by separators, with no aspects).
#include <cstdio>

#include "zor_common/base/log.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_gui/aspect_templates/aspect_template_builder.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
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

// Upper limit for both the width and the height of a layer in placeLayer, paired there with a
// lower limit of 8.
constexpr float kMaxSize = 65536.0f;

// The call's rectangles by index, then the thin border's insets of the outer rectangle.
enum : uint8_t { CROP = 0, CLIENT = 1, INNER = 2, OUTER = 3, BACKGROUND = 4, INSET1 = 5, INSET3 = 6 };
// Positions in the materials array that both create functions build, so the order here and in
// those arrays must change together. In an aspect row the slot decides the use: slot 0 draws the
// frame, 1 the colour background, 2 the image background. That is why a thin border row can name
// COLOR twice, once as its line and once as its background.
enum : uint8_t { FRAME = 0, COLOR = 1, IMAGE = 2 };
// Flag 0: the thin (plain) border; flag 1: the grey frame box.
enum : uint8_t { THIN = 0, GRAY = 1 };

// p_rect shrunk by p_units on every side, never to a negative size.
Rect<float> insetBy(const Rect<float>& p_rect, float p_units) {
  // The origin moves by p_units and each size loses twice that, once for each side: with 3 units,
  // (0, 0, 200, 100) becomes (3, 3, 194, 94).
  return aspect_templates::shrunk(p_rect, p_units, 2.0f * p_units, 2.0f * p_units);
}

// Every layer fills the root up to its next sibling.
IElement2D<float>* placeLayer(IElement2D<float>* p_layer) {
  // The position is anchored to the left and top and the size to the next sibling, so a layer
  // follows its widget when that is resized and does not keep the size of the rectangles it was
  // built from. The numbers limit width and height to between 8 and kMaxSize.
  p_layer->setBoundary(ExtRect<float>(Rect<float>(), static_cast<unsigned char>(PositionXAnchorEnum::LEFT),
                                      static_cast<unsigned char>(PositionYAnchorEnum::TOP),
                                      static_cast<unsigned char>(SizeWidthAnchorEnum::NEXT_LEFT),
                                      static_cast<unsigned char>(SizeHeightAnchorEnum::NEXT_TOP), 8.0f, kMaxSize, 8.0f,
                                      kMaxSize, ExtVector2<float>()));
  // The same pointer goes back with no reference added or dropped, so a layer function can wrap
  // its create call in this one and pass the result straight on.
  return p_layer;
}

// Called through the pointer in the rows of guiCreateFrameBoxAspectTemplate. The indices of an
// aspect row arrive here already resolved: for the ThinBorder row, r[1] is the INSET3 rectangle,
// r[2] the INSET1 rectangle, and material 0 is the colour material.
IElement2D<float>* frameBoxLayer(const LayerCall& p_call) {
  const Rect<float>* r = p_call.m_rects;
  return placeLayer(createResizableFrameBoxAspect(p_call.m_prefix, p_call.m_aspectName, String("FrameBoxWidget"), r[0],
                                                  r[1], r[2], r[3], r[4], p_call.m_flags[THIN],
                                                  p_call.m_materials[0], p_call.m_materials[1],
                                                  p_call.m_materials[2], p_call.m_flags[GRAY], FALSE));
}

// Built as a framed container, with no caption. Only the THIN flag is read; the builder gets a
// constant FALSE in place of GRAY, so setting that flag in a tool bar row would change nothing.
IElement2D<float>* toolBarLayer(const LayerCall& p_call) {
  const Rect<float>* r = p_call.m_rects;
  return placeLayer(createResizableFramedContainerAspect(p_call.m_prefix, p_call.m_aspectName, String("ToolBarWidget"),
                                                         r[0], r[1], r[2], r[3], r[4], p_call.m_flags[THIN],
                                                         p_call.m_materials[0], p_call.m_materials[1],
                                                         p_call.m_materials[2], FALSE, FALSE));
}

// The frame box's layer builder never reads the background rectangle: it is passed along as given.
const AspectRow kFrameBoxAspects[] = {
    {"Normal", "Normal", "Normal", {CROP, CLIENT, INNER, OUTER, BACKGROUND}, {FRAME, COLOR, IMAGE, kNone, kNone, kNone},
     {FALSE, FALSE, FALSE, FALSE}, nullptr},
    {"Gray", "Normal", "Normal", {CROP, CLIENT, INNER, OUTER, BACKGROUND}, {FRAME, COLOR, IMAGE, kNone, kNone, kNone},
     {FALSE, TRUE, FALSE, FALSE}, nullptr},
    {"Normal", "Normal", "NoBorder", {CROP, OUTER, OUTER, OUTER, BACKGROUND}, {kNone, COLOR, IMAGE, kNone, kNone, kNone},
     {FALSE, FALSE, FALSE, FALSE}, nullptr},
    {"Normal", "Normal", "ThinBorder", {CROP, INSET3, INSET1, OUTER, BACKGROUND},
     {COLOR, COLOR, IMAGE, kNone, kNone, kNone}, {TRUE, FALSE, FALSE, FALSE}, nullptr},
};

// Unlike the frame box, each row picks its own background rectangle: the caller's one inside the
// full frame, the whole outer rectangle when there is no border, and INSET1 for the thin border,
// so that the background stays within the line. The thin border's client area starts at INSET3,
// further in than the line. There is no Gray action here.
const AspectRow kToolBarAspects[] = {
    {"Normal", "Normal", "Normal", {CROP, CLIENT, INNER, OUTER, BACKGROUND}, {FRAME, COLOR, IMAGE, kNone, kNone, kNone},
     {FALSE, FALSE, FALSE, FALSE}, nullptr},
    {"Normal", "Normal", "NoBorder", {CROP, OUTER, OUTER, OUTER, OUTER}, {kNone, COLOR, IMAGE, kNone, kNone, kNone},
     {FALSE, FALSE, FALSE, FALSE}, nullptr},
    {"Normal", "Normal", "ThinBorder", {CROP, INSET3, INSET1, OUTER, INSET1}, {COLOR, COLOR, IMAGE, kNone, kNone, kNone},
     {TRUE, FALSE, FALSE, FALSE}, nullptr},
};

// The pattern has no underscore before the star, so it also matches the grey captions, whose names
// go on differently after "Caption"; Title_Color spells out "Caption_*" to leave them out. The
// final nullptr is the unused second path, which Title_Font_Size fills to keep the header as high
// as its text.
#define ZOR_CAPTION_ROW(p_name, p_type, p_category, p_field) \
  ZOR_LOOK_VARIABLE(p_name, p_type, p_category, "nodes[FrameBoxAspect_Caption*]." p_field, nullptr)
// p_prefix must be a string literal, since it is joined to its neighbours at compile time, and
// must equal the aspect prefix in the create function's rows, or the paths would match no node.
// The expansion is five rows without a trailing comma, which the table adds.
#define ZOR_BACKGROUND_ROWS(p_prefix)                                                                           \
  ZOR_LOOK_VARIABLE("Background_Image_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_prefix "_ImageBackground_*].hidden",   \
          nullptr),                                                                                             \
      ZOR_LOOK_VARIABLE("Background_Image", ZOR_VARIABLE_GUID, OBJECT_GUID,                                               \
              "nodes[" p_prefix "_ImageBackground_*].graphicsAttributes[fill].textureSlots[0]", nullptr),       \
      ZOR_LOOK_VARIABLE("Background_Image_SubImageID", ZOR_VARIABLE_UINT32, SCALAR,                                       \
              "nodes[" p_prefix "_ImageBackground_*].graphicsAttributes[fill].subImageIDSlots[0]", nullptr),    \
      ZOR_LOOK_VARIABLE("Background_Color_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_prefix "_ColorBackground_*].hidden", \
              nullptr),                                                                                         \
      ZOR_LOOK_VARIABLE("Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,                                         \
              "nodes[" p_prefix "_ColorBackground_*].graphicsAttributes[fill].uniforms[0]", nullptr)

// The title text and font reach the plain and both grey captions; the title colour the plain ones
// only, so the grey captions keep their embossing.
const VariableRow kFrameBoxVariables[] = {
    ZOR_CAPTION_ROW("Title_String", ZOR_VARIABLE_STRING, STRING, "text"),
    ZOR_LOOK_VARIABLE("Title_Color", ZOR_VARIABLE_COLOR_RGB_FLOAT, COLOR,
            "nodes[FrameBoxAspect_Caption_*].graphicsAttributes[fill].uniforms[0]", nullptr),
    ZOR_CAPTION_ROW("Title_Font_Family", ZOR_VARIABLE_STRING, STRING, "font.family"),
    ZOR_LOOK_VARIABLE("Title_Font_Size", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[FrameBoxAspect_Caption*].font.size",
            "nodes[FrameBoxAspect_ContainerHeader_*].boundary.height"),
    // Half the font size puts the frame line through the middle of the caption.
    ZOR_LOOK_VARIABLE("Title_Font_HalfSize", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[FrameBoxAspect_FramedRect_*].boundary.y",
            nullptr),
    ZOR_CAPTION_ROW("Title_Font_Bold", ZOR_VARIABLE_BOOL, BOOL, "font.bold"),
    ZOR_CAPTION_ROW("Title_Font_Italic", ZOR_VARIABLE_BOOL, BOOL, "font.italic"),
    ZOR_CAPTION_ROW("Title_Font_Underline", ZOR_VARIABLE_BOOL, BOOL, "font.underline"),
    ZOR_CAPTION_ROW("Title_Font_StrikeOut", ZOR_VARIABLE_BOOL, BOOL, "font.strikeOut"),
    ZOR_CAPTION_ROW("Title_Font_Raster", ZOR_VARIABLE_BOOL, BOOL, "font.raster"),
    ZOR_BACKGROUND_ROWS("FrameBoxAspect"),
};

// A tool bar has no title, so the five background variables are all that an instance can change.
const VariableRow kToolBarVariables[] = {
    ZOR_BACKGROUND_ROWS("ToolBarAspect"),
};
#undef ZOR_BACKGROUND_ROWS
#undef ZOR_CAPTION_ROW

// One declaration on the docking layout's template, reaching a field of its element.
void insertDockingVariable(ITemplate2D<float>* p_template, const char* p_name, VT p_type, VC p_category,
                           const char* p_path) {
  VariableDescriptor* descriptor = new VariableDescriptor(p_type, p_category, FALSE);
  descriptor->setName(String(p_name));
  // The path starts at the template's content itself, with no "nodes[...]" step, because the
  // docking element is that content.
  descriptor->pushBackPropagationPath(String(p_path));
  (void)p_template->insertVariableDescriptor(descriptor);
  // Gives up the reference from the creation above; the descriptor now belongs to the template and
  // must not be used here any more.
  descriptor->release();
}

}  // namespace

zor::ITemplate2D<float>* guiCreateFrameBoxAspectTemplate(const zor::Rect<float>& p_cropRect,
                                                         const zor::Rect<float>& p_clientRect,
                                                         const zor::Rect<float>& p_innerRect,
                                                         const zor::Rect<float>& p_outerRect,
                                                         const zor::Rect<float>& p_backgroundRect,
                                                         zor::IMaterial* p_frameMaterial,
                                                         zor::IMaterial* p_colorMaterial,
                                                         zor::IMaterial* p_imageMaterial) {
  // The aspect count is taken from the table's size, so a row added to kFrameBoxAspects needs no
  // change here.
  const aspect_templates::LookRows rows = {
      ZOR_FUNCTION,
      {"frameBoxTemplateContent != NULL", "frameBoxAspect != NULL", "frameBoxTemplate != NULL"},
      "FrameBoxTemplateContent",
      8.0f,
      "FrameBoxAspect",
      &frameBoxLayer,
      kFrameBoxAspects,
      sizeof(kFrameBoxAspects) / sizeof(kFrameBoxAspects[0]),
      {nullptr, 0},
      ZOR_FRAME_BOX_WIDGET_CLASS_GUID,
      nullptr,
      nullptr,
  };
  // The order must follow the enum CROP to INSET3, because the aspect rows select by position. A
  // further rectangle needs an enum value, an entry here and a higher count in the call below; the
  // tool bar shares the enum, so its array has to match as well.
  const Rect<float> rects[] = {p_cropRect,       p_clientRect, p_innerRect, p_outerRect, p_backgroundRect,
                               aspect_templates::thinInset(p_outerRect), insetBy(p_outerRect, 3.0f)};
  IMaterial* const materials[] = {p_frameMaterial, p_colorMaterial, p_imageMaterial};
  // The first nullptr is the look pointer: the frame box layer takes everything it draws from the
  // rectangles, materials and flags of its call.
  return aspect_templates::buildAspectTemplate(
      rows, {rects, 7, materials, 3, nullptr, nullptr, {aspect_templates::table(kFrameBoxVariables)}});
}

// Same course as the frame box, with the tool bar's own layer function and tables.
// p_backgroundRect reaches the Normal aspect only; the other two derive their background from
// p_outerRect.
zor::ITemplate2D<float>* guiCreateToolBarAspectTemplate(const zor::Rect<float>& p_cropRect,
                                                        const zor::Rect<float>& p_clientRect,
                                                        const zor::Rect<float>& p_innerRect,
                                                        const zor::Rect<float>& p_outerRect,
                                                        const zor::Rect<float>& p_backgroundRect,
                                                        zor::IMaterial* p_frameMaterial,
                                                        zor::IMaterial* p_colorMaterial,
                                                        zor::IMaterial* p_imageMaterial) {
  const aspect_templates::LookRows rows = {
      ZOR_FUNCTION,
      {"toolBarTemplateContent != NULL", "toolBarAspect != NULL", "toolBarTemplate != NULL"},
      "ToolBarTemplateContent",
      8.0f,
      "ToolBarAspect",
      &toolBarLayer,
      kToolBarAspects,
      sizeof(kToolBarAspects) / sizeof(kToolBarAspects[0]),
      {nullptr, 0},
      ZOR_TOOL_BAR_WIDGET_CLASS_GUID,
      nullptr,
      nullptr,
  };
  const Rect<float> rects[] = {p_cropRect,       p_clientRect, p_innerRect, p_outerRect, p_backgroundRect,
                               aspect_templates::thinInset(p_outerRect), insetBy(p_outerRect, 3.0f)};
  IMaterial* const materials[] = {p_frameMaterial, p_colorMaterial, p_imageMaterial};
  return aspect_templates::buildAspectTemplate(
      rows, {rects, 7, materials, 3, nullptr, nullptr, {aspect_templates::table(kToolBarVariables)}});
}

// Does without buildAspectTemplate, as there are no aspects to choose between: a single element is
// the whole content, and 33 variables (16 horizontal separators, 16 vertical ones and the
// thickness) reach its fields directly.
zor::ITemplate2D<float>* guiCreateDockingLayoutAspectTemplate() {
  // A failed creation ends the process, so the pointer is used below without a test.
  IDockingLayoutElement2D<float>* element =
      skin::createChecked<IDockingLayoutElement2D<float>>(ZOR_FUNCTION, "dockingLayoutElement2D != NULL");
  element->setName(String("DockingLayoutAspect"));
  element->setBoundary(skin::fullBoundary());
  element->setStretchToBoundary(FALSE);
  skin::attachHitTest(element, "DockingLayoutContainer", 1, ZOR_FUNCTION);
  // The element shows the client page of the docking layout widget that wears the look.
  element->setShortcutDepartureTarget(String("DockingLayoutWidget"), String("WidgetClientPage"), 0);
  ITemplate2D<float>* made = skin::createChecked<ITemplate2D<float>>(ZOR_FUNCTION, "dockingLayoutTemplate != NULL");
  made->setCompatibleClassGUID(ZOR_DOCKING_LAYOUT_WIDGET_CLASS_GUID);
  made->setContent(element);
  // Only after setContent may this reference go, since until then it is the one that keeps the
  // element alive. From here on the element is reached through the template's paths.
  element->release();
  // The names count from 1, the paths from 0.
  for (int i = 0; i < 16; ++i) {
    // Room to spare in both buffers: the longest texts, "HSeparator16" and "hSeparators[15]", take
    // 13 and 16 bytes with their terminators.
    char name[32];
    char path[32];
    (void)std::snprintf(name, sizeof(name), "HSeparator%d", i + 1);
    (void)std::snprintf(path, sizeof(path), "hSeparators[%d]", i);
    // A horizontal separator moves up and down, so its variable is a y position. The first turn
    // pairs "HSeparator1" with "hSeparators[0]", the last "HSeparator16" with "hSeparators[15]".
    insertDockingVariable(made, name, VT::ZOR_VARIABLE_EXT_POSITION_Y_FLOAT, VC::ZOR_VARIABLE_CATEGORY_UNKNOWN, path);
    (void)std::snprintf(name, sizeof(name), "VSeparator%d", i + 1);
    (void)std::snprintf(path, sizeof(path), "vSeparators[%d]", i);
    // A vertical separator moves sideways, hence the x position type; the type has to agree with
    // the field that the path names.
    insertDockingVariable(made, name, VT::ZOR_VARIABLE_EXT_POSITION_X_FLOAT, VC::ZOR_VARIABLE_CATEGORY_UNKNOWN, path);
  }
  // One value serves all 32 separators, so it is declared once, outside the loop.
  insertDockingVariable(made, "Thickness", VT::ZOR_VARIABLE_FLOAT, VC::ZOR_VARIABLE_CATEGORY_SCALAR, "thickness");
  return made;
}

}  // namespace zor
