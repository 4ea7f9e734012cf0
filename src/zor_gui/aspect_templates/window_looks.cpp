// The form window's and the frame window's looks: one layer per size state and action, drawn by
// the window layer builders, and the window buttons each state aspect shows over its layer. The
// buttons are children of the root beside the layers, so one button serves several aspects; the
// variables name the buttons and the caption exactly, except the title text, which reaches the grey
// captions too.
#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_gui/aspect_templates/aspect_template_builder.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/look_parts.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/scheme.h"

namespace zor {

namespace {

using VT = VariableTypeEnum;
using VC = VariableCategoryEnum;
using X = PositionXAnchorEnum;
using Y = PositionYAnchorEnum;
using W = SizeWidthAnchorEnum;
using H = SizeHeightAnchorEnum;

// Paired twice with 8.0f in each boundary built here. The largest size in the tables below is 208,
// far under it.
constexpr float kMaxSize = 65536.0f;
// Set by the longest row: the form window's Title_Font_Height names the header and four buttons. A
// row with a sixth path would not compile until this grows.
constexpr size_t kMaxPaths = 5;

// Builds a button's boundary. The anchors differ between the two windows, but the origin is the
// same kind for both: x stays 0 from the left, and only its y, measured from the top, comes from
// the button's row.
ExtRect<float> windowBox(const Rect<float>& p_rect, X p_x, Y p_y, W p_w, H p_h, float p_originY) {
  return ExtRect<float>(p_rect, static_cast<unsigned char>(p_x), static_cast<unsigned char>(p_y),
                        static_cast<unsigned char>(p_w), static_cast<unsigned char>(p_h), 8.0f, kMaxSize, 8.0f,
                        kMaxSize,
                        ExtVector2<float>(Vector2<float>(0.0f, p_originY), static_cast<unsigned char>(X::LEFT),
                                          static_cast<unsigned char>(Y::TOP)));
}

// A template variable of a window: the title height moves the header and every button, so a row
// may have up to five paths (the rest null).
struct WindowVariable {
  const char* m_name;
  VT m_type;
  VC m_category;
  // Rows list their paths first; aggregate initialisation sets the remaining entries to null,
  // which insertVariables skips.
  const char* m_paths[kMaxPaths];
};

// N is deduced from the table, so a row can be added to either variable table without a count to
// keep in step. Descriptors are inserted in table order.
template <size_t N>
void insertVariables(ITemplate2D<float>* p_template, const WindowVariable (&p_rows)[N]) {
  for (const WindowVariable& row : p_rows) {
    VariableDescriptor* descriptor = new VariableDescriptor(row.m_type, row.m_category, FALSE);
    descriptor->setName(String(row.m_name));
    for (const char* path : row.m_paths) {
      if (path != nullptr) {
        descriptor->pushBackPropagationPath(String(path));
      }
    }
    (void)p_template->insertVariableDescriptor(descriptor);
    // Gives up the reference that came with new, whatever the insert returned; the descriptor must
    // not be touched after this.
    descriptor->release();
  }
}

// The layer builders a window look draws its layers with.
enum class LayerKind { NORMAL, MINIMIZED, MAXIMIZED };

// One aspect layer: its builder, its name, the rectangles that builder takes in order, the frame
// material by index in the call's list, and its grey level.
struct WindowLayer {
  // Picks the builder, and with it how many of the rectangles below are read.
  LayerKind m_kind;
  const char* m_name;
  // The form builders read five for NORMAL and two for MINIMIZED or MAXIMIZED; the frame builders
  // read five for NORMAL and three for MINIMIZED. Entries a row leaves out are zero rectangles
  // that its builder is not given.
  Rect<float> m_rects[5];
  // Index into WindowMaterials::m_frames, so it must be 0 to 2. The two windows use different
  // enums for it, because the same slot means a size state in one and a focus or grey state in the
  // other.
  size_t m_frame;
  // In the tables, 0.5 marks a grey caption and 0 a black one.
  float m_gray;
};

// One window button: its name, its template by index in the caller's array, its place from the
// right edge, its origin and whether it closes the window.
struct WindowButton {
  const char* m_name;
  // Must be below the count the creating function passes to requireButtons, 4 for the form window
  // and 3 for the frame window, because createWindowButton indexes the array without a check.
  size_t m_template;
  // Negative, since it counts leftwards. The form buttons are 21 wide, so the places -76, -53 and
  // -30 leave a gap of 2 between neighbours: -76 + 21 = -55.
  float m_x;
  // Goes into the boundary's origin and not into its y, because y is what the Title_Font_Height
  // paths address.
  float m_originY;
  bool_t m_exit;
};

// One state aspect: its action and state (the feature is always "Normal"), its layer and the
// buttons it shows, by index.
struct WindowAspect {
  const char* m_action;
  const char* m_state;
  // Index into the layers array, which is filled in the order of the window's layer table;
  // reordering that table means renumbering these.
  size_t m_layer;
  // Indexes into the window's button table. The form window reads all three; the frame window
  // reads the first two, and its rows fill the third with 0.
  size_t m_buttons[3];
};

// What one window call brings to its layers.
struct WindowMaterials {
  // Filled by each creating function in the order of its own frame enum. These are borrowed
  // pointers: nothing here adds or releases a reference.
  IMaterial* m_frames[3];
  IMaterial* m_text;
  IMaterial* m_color;
  IMaterial* m_image;
};

// Turns one table row into a layer and hands the caller the new element, which it must release.
// Only the NORMAL and MAXIMIZED builders take the colour and image materials, so a minimized form
// has no background of either kind.
IElement2D<float>* formLayer(const WindowLayer& p_row, const WindowMaterials& p_materials) {
  const String name(p_row.m_name);
  const Rect<float>* r = p_row.m_rects;
  IMaterial* frame = p_materials.m_frames[p_row.m_frame];
  switch (p_row.m_kind) {
    case LayerKind::NORMAL:
      return createFormWindowAspectNormal(name, r[0], r[1], r[2], r[3], r[4], frame, p_materials.m_text,
                                          p_materials.m_color, p_materials.m_image, p_row.m_gray);
    case LayerKind::MINIMIZED:
      return createFormWindowAspectMinimized(name, r[0], r[1], frame, p_materials.m_text, p_row.m_gray);
    case LayerKind::MAXIMIZED:
      // Leaves the switch for the return below it, so that the function ends in a return on every
      // path while the switch still names each kind.
      break;
  }
  return createFormWindowAspectMaximized(name, r[0], r[1], frame, p_materials.m_text, p_materials.m_color,
                                         p_materials.m_image, p_row.m_gray);
}

// The frame window has two size states, so everything except MINIMIZED goes to the normal builder.
// Its minimized builder takes three rectangles where the form window's takes two.
IElement2D<float>* frameLayer(const WindowLayer& p_row, const WindowMaterials& p_materials) {
  const String name(p_row.m_name);
  const Rect<float>* r = p_row.m_rects;
  IMaterial* frame = p_materials.m_frames[p_row.m_frame];
  if (p_row.m_kind == LayerKind::MINIMIZED) {
    return createFrameWindowAspectMinimized(name, r[0], r[1], r[2], frame, p_materials.m_text, p_row.m_gray);
  }
  return createFrameWindowAspectNormal(name, r[0], r[1], r[2], r[3], r[4], frame, p_materials.m_text,
                                       p_materials.m_color, p_materials.m_image, p_row.m_gray);
}

// Creates a button from the template its row selects and returns it with a reference the caller
// must release. It does not add the button to any parent; p_function and p_condition only travel
// on to the creation call.
IButtonWidget<float>* createWindowButton(const WindowButton& p_row, ITemplate2D<float>* const* p_templates,
                                         const ExtRect<float>& p_boundary, const char* p_function,
                                         const char* p_condition) {
  IButtonWidget<float>* button = skin::createTemplateButton(p_templates[p_row.m_template], p_function, p_condition);
  button->setName(String(p_row.m_name));
  button->setEventParentCount(1);
  button->setForcedFocus(TRUE);
  // Only the close rows set this. The other buttons keep the behaviour they were created with.
  if (p_row.m_exit) {
    button->setBehavior(ButtonWidgetBehaviorEnum::EXIT);
  }
  button->setBoundary(p_boundary);
  return button;
}

// Files one "Normal"-feature aspect listing p_layers in order.
void addAspect(IMultiAspectElement2D<float>* p_content, const WindowAspect& p_row, IElement* const* p_layers,
               size_t p_count, const char* p_function, const char* p_condition) {
  IElementAspect* aspect = skin::createChecked<IElementAspect>(p_function, p_condition);
  aspect->setFeature(String("Normal"));
  aspect->setState(String(p_row.m_state));
  aspect->setAction(String(p_row.m_action));
  for (size_t i = 0; i < p_count; ++i) {
    // An aspect records GUIDs, not pointers, so it refers to elements that the root must hold as
    // children. That is why both callers push layers and buttons into the content before they file
    // aspects.
    aspect->pushBackElementLayer(p_layers[i]->getGUID());
  }
  (void)p_content->pushBackAspect(aspect);
  // The content was handed the aspect just above, so the local reference ends here.
  aspect->release();
}

// Names the root, gives it the standard boundary and hands it to a new template of p_class.
ITemplate2D<float>* finishWindow(IMultiAspectElement2D<float>* p_content, const char* p_name, const GUID_t& p_class,
                                 const char* p_function, const char* p_condition) {
  // Takes over the caller's reference to p_content, so layers, buttons and aspects must all be in
  // place before the call. The returned template carries a reference for the caller.
  p_content->setName(String(p_name));
  p_content->setBoundary(ExtRect<float>(Rect<float>(), static_cast<unsigned char>(X::LEFT),
                                        static_cast<unsigned char>(Y::TOP), static_cast<unsigned char>(W::RIGHT),
                                        static_cast<unsigned char>(H::BOTTOM), 8.0f, kMaxSize, 8.0f, kMaxSize,
                                        ExtVector2<float>()));
  p_content->setStretchToBoundary(FALSE);
  ITemplate2D<float>* made = skin::createChecked<ITemplate2D<float>>(p_function, p_condition);
  made->setCompatibleClassGUID(p_class);
  made->setContent(p_content);
  // From here the template is what keeps the content; the caller's pointer must not be used again.
  p_content->release();
  return made;
}

// Every template entry is asked for its GUID: a missing one is refused before anything exists.
bool_t requireButtons(ITemplate2D<float>** p_templates, size_t p_count, const char* p_function) {
  // One name for each index the loop can reach, so p_count may be at most 4. A longer template
  // list needs more names here.
  static const char* const s_names[4] = {"p_windowButtonTemplates[0]", "p_windowButtonTemplates[1]",
                                         "p_windowButtonTemplates[2]", "p_windowButtonTemplates[3]"};
  // The array itself is tested first, because the loop below reads through it.
  if (!aspect_templates::requireParameter(p_templates, p_function, "p_windowButtonTemplates")) {
    return FALSE;
  }
  for (size_t i = 0; i < p_count; ++i) {
    // Stops at the first missing entry and passes on that entry's own name: with index 2 empty,
    // the name is p_windowButtonTemplates[2] and index 3 is not looked at.
    if (!aspect_templates::requireParameter(p_templates[i], p_function, s_names[i])) {
      return FALSE;
    }
  }
  return TRUE;
}

// ---- Form window ----

enum : size_t { NORMAL_FRAME = 0, MINIMIZED_FRAME = 1, MAXIMIZED_FRAME = 2 };

// Three rows per size state, in the order normal, grey, out of focus, so a layer's index is 3 *
// size + action: the grey minimized layer is 3 * 1 + 1 = 4. The grey and out-of-focus rows keep
// the normal rectangles except the last, which moves down by its own height (132, 31 or 26). Layer
// names repeat across sizes, so a name alone does not identify a layer.
const WindowLayer kFormLayers[] = {
    {LayerKind::NORMAL, "FormWindowAspectNormal",
     {{15, 0, 175, 37}, {15, 37, 175, 81}, {6, 7, 193, 115}, {11, 37, 183, 81}, {0, 0, 208, 132}}, NORMAL_FRAME, 0.0f},
    {LayerKind::NORMAL, "FormWindowAspectGray",
     {{15, 0, 175, 37}, {15, 37, 175, 81}, {6, 7, 193, 115}, {11, 37, 183, 81}, {0, 132, 208, 132}}, NORMAL_FRAME,
     0.5f},
    {LayerKind::NORMAL, "FormWindowAspectOutOfFocus",
     {{15, 0, 175, 37}, {15, 37, 175, 81}, {6, 7, 193, 115}, {11, 37, 183, 81}, {0, 132, 208, 132}}, NORMAL_FRAME,
     0.5f},
    {LayerKind::MINIMIZED, "FormWindowAspectNormal", {{6, 0, 148, 31}, {0, 0, 160, 31}}, MINIMIZED_FRAME, 0.0f},
    {LayerKind::MINIMIZED, "FormWindowAspectGray", {{6, 0, 148, 31}, {0, 31, 160, 31}}, MINIMIZED_FRAME, 0.5f},
    {LayerKind::MINIMIZED, "FormWindowAspectOutOfFocus", {{6, 0, 148, 31}, {0, 31, 160, 31}}, MINIMIZED_FRAME, 0.5f},
    {LayerKind::MAXIMIZED, "FormWindowAspectNormal", {{3, 0, 65, 26}, {0, 0, 71, 26}}, MAXIMIZED_FRAME, 0.0f},
    {LayerKind::MAXIMIZED, "FormWindowAspectGray", {{3, 0, 65, 26}, {0, 26, 71, 26}}, MAXIMIZED_FRAME, 0.5f},
    {LayerKind::MAXIMIZED, "FormWindowAspectOutOfFocus", {{3, 0, 65, 26}, {0, 26, 71, 26}}, MAXIMIZED_FRAME, 0.5f},
};

// The caller's templates: minimize, maximize, restore, close.
const WindowButton kFormButtons[] = {
    {"WindowButtonMinimize", 0, -76, 9, FALSE},  {"WindowButtonMaximize", 1, -53, 9, FALSE},
    {"WindowButtonExit", 3, -30, 9, TRUE},       {"WindowButtonNormalize", 2, -76, 9, FALSE},
    {"WindowButtonMaximize", 1, -53, 9, FALSE},  {"WindowButtonExit", 3, -30, 9, TRUE},
    {"WindowButtonMinimize", 0, -73, 11, FALSE}, {"WindowButtonNormalize", 2, -50, 11, FALSE},
    {"WindowButtonExit", 3, -27, 11, TRUE},
};
// Runs parallel to kFormButtons: entry i is the condition text for the creation of button i. Both
// must keep nine entries in the same order.
const char* const kFormButtonConditions[9] = {
    "windowButtons[0] != NULL", "windowButtons[1] != NULL", "windowButtons[2] != NULL",
    "windowButtons[3] != NULL", "windowButtons[4] != NULL", "windowButtons[5] != NULL",
    "windowButtons[6] != NULL", "windowButtons[7] != NULL", "windowButtons[8] != NULL",
};

// Each size state has its own trio of buttons, shared by its three actions. Minimized rows use 3,
// 4 and 5, which puts restore where minimize stood, at -76. Maximized rows use 6, 7 and 8:
// minimize, restore and close, at -73, -50 and -27.
const WindowAspect kFormAspects[] = {
    {"Normal", "Normal", 0, {0, 1, 2}},    {"Gray", "Normal", 1, {0, 1, 2}},    {"OutOfFocus", "Normal", 2, {0, 1, 2}},
    {"Normal", "Minimized", 3, {3, 4, 5}}, {"Gray", "Minimized", 4, {3, 4, 5}}, {"OutOfFocus", "Minimized", 5, {3, 4, 5}},
    {"Normal", "Maximized", 6, {6, 7, 8}}, {"Gray", "Maximized", 7, {6, 7, 8}}, {"OutOfFocus", "Maximized", 8, {6, 7, 8}},
};

// The title and background rows both windows share, p_kind naming their nodes.
#define ZOR_ROW(p_name, p_type, p_category, ...) \
  { p_name, VT::p_type, VC::ZOR_VARIABLE_CATEGORY_##p_category, { __VA_ARGS__ } }
// p_kind must be a string literal, since the paths are joined from adjacent literals: "FormWindow"
// gives nodes[FormWindowAspectCaption*].text for the first row.
#define ZOR_TITLE_ROWS(p_kind)                                                                                  \
  ZOR_ROW("Title_String", ZOR_VARIABLE_STRING, STRING, "nodes[" p_kind "AspectCaption*].text"),                 \
      ZOR_ROW("Title_Color", ZOR_VARIABLE_COLOR_RGB_FLOAT, COLOR,                                               \
              "nodes[" p_kind "AspectCaption].graphicsAttributes[fill].uniforms[0]"),                           \
      ZOR_ROW("Title_Font_Family", ZOR_VARIABLE_STRING, STRING, "nodes[" p_kind "AspectCaption].font.family"),  \
      ZOR_ROW("Title_Font_Size", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_kind "AspectCaption].font.size")
// Kept apart from the title rows so that each table can put its own Title_Font_Height between the
// two groups; that row's paths differ by window.
#define ZOR_FONT_FLAG_ROWS(p_kind)                                                                             \
  ZOR_ROW("Title_Font_Bold", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_kind "AspectCaption].font.bold"),             \
      ZOR_ROW("Title_Font_Italic", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_kind "AspectCaption].font.italic"),     \
      ZOR_ROW("Title_Font_Underline", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_kind "AspectCaption].font.underline"), \
      ZOR_ROW("Title_Font_StrikeOut", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_kind "AspectCaption].font.strikeOut"), \
      ZOR_ROW("Title_Font_Raster", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_kind "AspectCaption].font.raster")
// The image and its sub-image ID address the same slot, index 0, of the same fill, while the
// colour belongs to a separate node with its own hidden flag.
#define ZOR_BACKGROUND_ROWS(p_kind)                                                                             \
  ZOR_ROW("Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,                                             \
          "nodes[" p_kind "AspectColorBackground].graphicsAttributes[fill].uniforms[0]"),                       \
      ZOR_ROW("Background_Color_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_kind "AspectColorBackground].hidden"), \
      ZOR_ROW("Background_Image", ZOR_VARIABLE_GUID, OBJECT_GUID,                                               \
              "nodes[" p_kind "AspectImageBackground].graphicsAttributes[fill].textureSlots[0]"),               \
      ZOR_ROW("Background_Image_SubImageID", ZOR_VARIABLE_UINT32, SCALAR,                                       \
              "nodes[" p_kind "AspectImageBackground].graphicsAttributes[fill].subImageIDSlots[0]"),            \
      ZOR_ROW("Background_Image_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_kind "AspectImageBackground].hidden")

// Title_Font_Height goes to the header's height and to the y of every button name, so the buttons
// follow a taller title. Each button name is carried by two or three of the nine buttons. A
// renamed button in kFormButtons needs its paths here changed too.
const WindowVariable kFormVariables[] = {
    ZOR_TITLE_ROWS("FormWindow"),
    ZOR_ROW("Title_Font_Height", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[FormWindowAspectHeaderRect].boundary.height",
            "nodes[WindowButtonMinimize].boundary.y", "nodes[WindowButtonMaximize].boundary.y",
            "nodes[WindowButtonNormalize].boundary.y", "nodes[WindowButtonExit].boundary.y"),
    ZOR_FONT_FLAG_ROWS("FormWindow"),
    ZOR_BACKGROUND_ROWS("FormWindow"),
    ZOR_ROW("Buttons_Minimize_Enabled", ZOR_VARIABLE_BOOL, BOOL, "nodes[WindowButtonMinimize].enabled"),
    ZOR_ROW("Buttons_Minimize_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[WindowButtonMinimize].hidden"),
    ZOR_ROW("Buttons_Maximize_Enabled", ZOR_VARIABLE_BOOL, BOOL, "nodes[WindowButtonMaximize].enabled"),
    ZOR_ROW("Buttons_Maximize_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[WindowButtonMaximize].hidden"),
    ZOR_ROW("Buttons_Exit_Enabled", ZOR_VARIABLE_BOOL, BOOL, "nodes[WindowButtonExit].enabled"),
    ZOR_ROW("Buttons_Exit_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[WindowButtonExit].hidden"),
};

// ---- Frame window ----

enum : size_t { FRAME = 0, GRAY_FRAME = 1, OUT_OF_FOCUS_FRAME = 2 };

// All three full-size rows share these, because the frame window changes its look by switching
// frame material, where the form window moves its last rectangle.
#define ZOR_FRAME_NORMAL_RECTS {{7, 3, 100, 17}, {5, 24, 133, 57}, {0, 0, 143, 87}, {4, 23, 135, 60}, {0, 0, 143, 87}}
// The last rectangle starts at y 87, exactly where the full-size one, 87 high from 0, ends.
#define ZOR_FRAME_MINIMIZED_RECTS {{7, 3, 100, 17}, {2, 2, 139, 19}, {0, 87, 143, 23}}
// Out of focus, the full-size window keeps a black caption over its own frame, while the minimized
// one is drawn as the grey one.
const WindowLayer kFrameLayers[] = {
    {LayerKind::NORMAL, "FrameWindowAspectNormal", ZOR_FRAME_NORMAL_RECTS, FRAME, 0.0f},
    {LayerKind::NORMAL, "FrameWindowAspectGray", ZOR_FRAME_NORMAL_RECTS, GRAY_FRAME, 0.5f},
    {LayerKind::NORMAL, "FrameWindowAspectOutOfFocus", ZOR_FRAME_NORMAL_RECTS, OUT_OF_FOCUS_FRAME, 0.0f},
    {LayerKind::MINIMIZED, "FrameWindowAspectNormal", ZOR_FRAME_MINIMIZED_RECTS, FRAME, 0.0f},
    {LayerKind::MINIMIZED, "FrameWindowAspectGray", ZOR_FRAME_MINIMIZED_RECTS, GRAY_FRAME, 0.5f},
    {LayerKind::MINIMIZED, "FrameWindowAspectOutOfFocus", ZOR_FRAME_MINIMIZED_RECTS, GRAY_FRAME, 0.5f},
};
#undef ZOR_FRAME_MINIMIZED_RECTS
#undef ZOR_FRAME_NORMAL_RECTS

// The caller's templates: minimize, restore, close. Laid out leftwards from the right border.
const WindowButton kFrameButtons[] = {
    {"WindowButtonMinimize", 0, -17, 10, FALSE},
    {"WindowButtonExit", 2, -17, 10, TRUE},
    {"WindowButtonNormalize", 1, -17, 10, FALSE},
};
// Parallel to kFrameButtons, entry by entry.
const char* const kFrameButtonConditions[3] = {"windowButtons[0] != NULL", "windowButtons[1] != NULL",
                                               "windowButtons[2] != NULL"};

// Each lists its layer, the right border, the close button, then minimize (full size) or restore.
const WindowAspect kFrameAspects[] = {
    {"Normal", "Normal", 0, {1, 0, 0}},    {"Gray", "Normal", 1, {1, 0, 0}},    {"OutOfFocus", "Normal", 2, {1, 0, 0}},
    {"Normal", "Minimized", 3, {1, 2, 0}}, {"Gray", "Minimized", 4, {1, 2, 0}}, {"OutOfFocus", "Minimized", 5, {1, 2, 0}},
};

// There is no maximize button in this window, so no variable names one, and Title_Font_Height
// needs four paths, not five.
const WindowVariable kFrameVariables[] = {
    ZOR_TITLE_ROWS("FrameWindow"),
    ZOR_ROW("Title_Font_Height", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[FrameWindowAspectHeaderRect].boundary.height",
            "nodes[WindowButtonNormalize].boundary.y", "nodes[WindowButtonMinimize].boundary.y",
            "nodes[WindowButtonExit].boundary.y"),
    ZOR_FONT_FLAG_ROWS("FrameWindow"),
    ZOR_BACKGROUND_ROWS("FrameWindow"),
    ZOR_ROW("Buttons_Minimize_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[WindowButtonMinimize].hidden"),
    ZOR_ROW("Buttons_Exit_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[WindowButtonExit].hidden"),
};
#undef ZOR_BACKGROUND_ROWS
#undef ZOR_FONT_FLAG_ROWS
#undef ZOR_TITLE_ROWS
#undef ZOR_ROW

}  // namespace

// Builds the content first (layers, buttons, then aspects) and wraps it in a template last.
// Returns null when the template array or one of its four entries is missing; otherwise the caller
// receives the template and must release it.
zor::ITemplate2D<float>* guiCreateFormWindowAspectTemplate(zor::ITemplate2D<float>** p_windowButtonTemplates,
                                                           zor::IMaterial* p_normalFrameMaterial,
                                                           zor::IMaterial* p_minimizedFrameMaterial,
                                                           zor::IMaterial* p_maximizedFrameMaterial,
                                                           zor::IMaterial* p_textMaterial,
                                                           zor::IMaterial* p_colorMaterial,
                                                           zor::IMaterial* p_imageMaterial) {
  if (!requireButtons(p_windowButtonTemplates, 4, ZOR_FUNCTION)) {
    return nullptr;
  }
  IMultiAspectElement2D<float>* content =
      skin::createChecked<IMultiAspectElement2D<float>>(ZOR_FUNCTION, "formWindowTemplateContent != NULL");
  // The frame order must match NORMAL_FRAME, MINIMIZED_FRAME and MAXIMIZED_FRAME, which the layer
  // table uses as indexes.
  const WindowMaterials materials = {{p_normalFrameMaterial, p_minimizedFrameMaterial, p_maximizedFrameMaterial},
                                     p_textMaterial,
                                     p_colorMaterial,
                                     p_imageMaterial};
  // Holds the creation references until the aspects are filed. The size and the loop bounds equal
  // the row count of kFormLayers and change with it.
  IElement* layers[9] = {};
  for (size_t i = 0; i < 9; ++i) {
    IElement2D<float>* layer = formLayer(kFormLayers[i], materials);
    (void)content->pushBack(layer);
    layers[i] = layer;
  }
  IElement* buttons[9] = {};
  for (size_t i = 0; i < 9; ++i) {
    const WindowButton& row = kFormButtons[i];
    IButtonWidget<float>* button = createWindowButton(
        row, p_windowButtonTemplates,
        windowBox(Rect<float>(row.m_x, 0, 21, 21), X::RIGHT, Y::TOP, W::WIDTH, H::HEIGHT, row.m_originY),
        ZOR_FUNCTION, kFormButtonConditions[i]);
    (void)content->pushBack(button);
    buttons[i] = button;
  }
  for (const WindowAspect& row : kFormAspects) {
    // The layer comes first and the buttons after it, so that they show over it. For {"Gray",
    // "Minimized"} this lists layer 4 and buttons 3, 4 and 5.
    IElement* const listed[4] = {layers[row.m_layer], buttons[row.m_buttons[0]], buttons[row.m_buttons[1]],
                                 buttons[row.m_buttons[2]]};
    addAspect(content, row, listed, 4, ZOR_FUNCTION, "formAspect != NULL");
  }
  // Runs after the last aspect, since addAspect reads GUIDs through these pointers. The content's
  // children stay with the content.
  for (size_t i = 0; i < 9; ++i) {
    layers[i]->release();
    buttons[i]->release();
  }
  ITemplate2D<float>* made = finishWindow(content, "FormWindowTemplateContent", ZOR_FORM_WINDOW_WIDGET_CLASS_GUID,
                                          ZOR_FUNCTION, "formWindowTemplate != NULL");
  insertVariables(made, kFormVariables);
  return made;
}

// Works as the form window's function does, with three templates, two size states and one extra
// child, the right border, that the buttons depend on for their place.
zor::ITemplate2D<float>* guiCreateFrameWindowAspectTemplate(zor::ITemplate2D<float>** p_windowButtonTemplates,
                                                            zor::IMaterial* p_frameMaterial,
                                                            zor::IMaterial* p_grayFrameMaterial,
                                                            zor::IMaterial* p_outOfFocusFrameMaterial,
                                                            zor::IMaterial* p_textMaterial,
                                                            zor::IMaterial* p_colorMaterial,
                                                            zor::IMaterial* p_imageMaterial) {
  if (!requireButtons(p_windowButtonTemplates, 3, ZOR_FUNCTION)) {
    return nullptr;
  }
  IMultiAspectElement2D<float>* content =
      skin::createChecked<IMultiAspectElement2D<float>>(ZOR_FUNCTION, "frameWindowTemplateContent != NULL");
  // The order follows FRAME, GRAY_FRAME and OUT_OF_FOCUS_FRAME: the slots here stand for actions,
  // not sizes.
  const WindowMaterials materials = {{p_frameMaterial, p_grayFrameMaterial, p_outOfFocusFrameMaterial},
                                     p_textMaterial,
                                     p_colorMaterial,
                                     p_imageMaterial};
  IElement* layers[6] = {};
  for (size_t i = 0; i < 6; ++i) {
    IElement2D<float>* layer = frameLayer(kFrameLayers[i], materials);
    (void)content->pushBack(layer);
    layers[i] = layer;
  }
  // Draws nothing: the edge the buttons are laid out leftwards from.
  IElement2D<float>* rightBorder = skin::createChecked<IElement2D<float>>(ZOR_FUNCTION, "rightBorder != NULL");
  rightBorder->setName(String("RightBorder"));
  // Zero width, 5 in from the right: this fixes the margin between the window's edge and the first
  // button.
  rightBorder->setBoundary(ExtRect<float>(Rect<float>(-5, 4, 0, 17), static_cast<unsigned char>(X::RIGHT),
                                          static_cast<unsigned char>(Y::TOP),
                                          static_cast<unsigned char>(W::PARENT_WIDTH),
                                          static_cast<unsigned char>(H::BOTTOM), 8.0f, kMaxSize, 8.0f, kMaxSize,
                                          ExtVector2<float>()));
  rightBorder->setStretchToBoundary(FALSE);
  (void)content->pushBack(rightBorder);
  IElement* buttons[3] = {};
  for (size_t i = 0; i < 3; ++i) {
    const WindowButton& row = kFrameButtons[i];
    // All three rows have the same x, -17, and anchor to PREV_LEFT, so what sets two buttons apart
    // is the element listed before each, not their own numbers.
    IButtonWidget<float>* button = createWindowButton(
        row, p_windowButtonTemplates,
        windowBox(Rect<float>(row.m_x, 4, 0, 17), X::PREV_LEFT, Y::TOP, W::PREV_LEFT, H::HEIGHT, row.m_originY),
        ZOR_FUNCTION, kFrameButtonConditions[i]);
    (void)content->pushBack(button);
    buttons[i] = button;
  }
  for (const WindowAspect& row : kFrameAspects) {
    // The order carries the layout: border, close, then minimize or restore. A minimized row, {1,
    // 2, 0}, gives its layer, the border, WindowButtonExit and WindowButtonNormalize. Putting
    // another element between them would shift the buttons after it.
    IElement* const listed[4] = {layers[row.m_layer], rightBorder, buttons[row.m_buttons[0]],
                                 buttons[row.m_buttons[1]]};
    addAspect(content, row, listed, 4, ZOR_FUNCTION, "frameAspect != NULL");
  }
  for (IElement* layer : layers) {
    layer->release();
  }
  rightBorder->release();
  for (IElement* button : buttons) {
    button->release();
  }
  ITemplate2D<float>* made = finishWindow(content, "FrameWindowTemplateContent", ZOR_FRAME_WINDOW_WIDGET_CLASS_GUID,
                                          ZOR_FUNCTION, "frameWindowTemplate != NULL");
  // Needs the finished template, because the descriptors are inserted there and not into the
  // content.
  insertVariables(made, kFrameVariables);
  return made;
}

}  // namespace zor
