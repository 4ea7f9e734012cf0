// The form and frame windows: title rows and bodies drawn from the window-frame picture, the
// caption, the backgrounds and client view, and the zones the pointer moves and resizes them by.
// Every node carries a fixed name, so the aspect templates reach them without a root name.
#include <cmath>
#include <cstddef>

#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_gui/skin/look_parts.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/scheme.h"

namespace zor {

namespace {

using namespace skin::anchors;

// One rectangle node of a window: its name, boundary and anchors, and its hit-test word (none
// when null).
struct WindowRect {
  // May be an empty string, but then pushRect must be given a name of its own; the slices and rows
  // named at run time do this.
  const char* m_name;
  // Not a plain rectangle: the four anchors below decide what each number is measured from. With
  // W::WIDTH the third number is a width, with W::RIGHT it is an offset from the parent's right
  // edge, so {4, 4, -4, 24} with W::RIGHT and H::HEIGHT starts 4 in from the left, ends 4 short of
  // the right and is 24 high. H::BOTTOM treats the fourth number the same way.
  Rect<float> m_rect;
  X m_x;
  Y m_y;
  W m_w;
  H m_h;
  const char* m_hitTest;
};

// p_parent's new rectangle, which the parent keeps alive, named p_name when given, else by its row;
// p_eventParent is its depth below the root plus one.
IRectElement2D<float>* pushRect(IElement* p_parent, const WindowRect& p_row, uint32_t p_eventParent,
                                const char* p_function, const String& p_name = String(),
                                const char* p_condition = "rectElement2D != NULL") {
  // p_name wins over the row's name whenever it is not empty. The function and condition texts are
  // handed on unchanged, so the creation check carries the public builder's name rather than this
  // helper's.
  IRectElement2D<float>* rectElement2D = skin::createWholeRect(
      p_name.getLength() != 0 ? p_name : String(p_row.m_name), p_function, p_condition);
  rectElement2D->setBoundary(skin::placedBox(p_row.m_rect, p_row.m_x, p_row.m_y, p_row.m_w, p_row.m_h));
  if (p_row.m_hitTest != nullptr) {
    skin::attachHitTest(rectElement2D, p_row.m_hitTest, p_eventParent, p_function);
  }
  // The parent takes over the node here and the local reference is given up. The pointer returned
  // is therefore borrowed: callers may go on configuring the node, as pushSlice does, but must not
  // release it.
  skin::pushAndRelease(p_parent, rectElement2D);
  return rectElement2D;
}

// Pushes the rows in table order, which is also their sibling order. The depth is fixed at 2, so
// p_parent has to be the root itself; rows pushed deeper would need their own count.
void pushRects(IElement* p_parent, const WindowRect* p_rows, size_t p_count, const char* p_function) {
  for (size_t i = 0; i < p_count; ++i) {
    pushRect(p_parent, p_rows[i], 2, p_function);
  }
}

// A slice of a window picture stretched over its boundary.
void pushSlice(IElement* p_parent, const WindowRect& p_row, const Rect<float>& p_crop, IMaterial* p_material,
               const char* p_function, const String& p_name = String()) {
  // The event depth 0 is a filler: slice rows carry a null hit-test word, so pushRect does not
  // read it. A slice that is to react to the pointer would need a real depth here.
  IRectElement2D<float>* slice = pushRect(p_parent, p_row, 0, p_function, p_name);
  slice->setCropRect(p_crop);
  // The crop keeps its size in the picture while the boundary follows the window, so a middle
  // slice is stretched to cover whatever width its anchors give it.
  slice->setStretchToBoundary(TRUE);
  skin::attachMaterialOnly(slice, 0, p_material, p_function);
}

// The caption in grey level p_gray (black at 0); a grey caption is renamed, so the templates'
// colour and font variables, which name the plain caption, leave its grey alone.
void pushCaption(IElement* p_parent, const char* p_kind, float p_gray, const Rect<float>& p_rect,
                 const Rect<float>& p_crop, IMaterial* p_material, bool_t p_centred, const char* p_function) {
  String name(p_kind);
  name += "Caption";
  // A negative or NaN grey fails this test and keeps the plain name, for example
  // "FormWindowAspectCaption"; 0.5 gives "FormWindowAspectCaption_gray".
  if (p_gray > 0.0f) {
    name += "_gray";
  }
  // NaN is turned into black so that it does not reach the colour. Other values pass through
  // without clamping, so the caller has to keep p_gray between 0 and 1.
  const float level = std::isnan(p_gray) ? 0.0f : p_gray;
  ITextElement2D<float>* textElement2D = skin::createCaption(
      name, skin::placedBox(p_rect, X::LEFT, Y::TOP, W::RIGHT, H::HEIGHT), nullptr, p_crop, p_material,
      ColorRGBA<float>(level, level, level, 1.0f), TextIndentationEnum::LEFT, p_centred, p_function);
  textElement2D->getMutablePage().m_pageType = TextPageTypeEnum::ELLIPSIS;
  skin::pushAndRelease(p_parent, textElement2D);
}

// The backgrounds and the client view of a window at p_rect (anchored RIGHT, BOTTOM), their hit
// test p_eventParent deep.
void pushBody(IElement* p_parent, const char* p_kind, const char* p_classWord, const Rect<float>& p_rect,
              IMaterial* p_colorMaterial, IMaterial* p_imageMaterial, uint32_t p_eventParent,
              const char* p_function) {
  // One boundary serves both backgrounds and the client view, so the three cover the same area.
  // The third and fourth numbers of p_rect are offsets from the parent's right and bottom edges;
  // an empty rectangle fills the parent.
  const ExtRect<float> boundary = skin::placedBox(p_rect, X::LEFT, Y::TOP, W::RIGHT, H::BOTTOM);
  // A null material leaves out its background node altogether. The client view below does not
  // depend on either material and is pushed in any case.
  if (p_colorMaterial != nullptr) {
    IRectElement2D<float>* backgroundElement2D = skin::createWholeRect(
        String(p_kind) + String("ColorBackground"), p_function, "backgroundElement2D != NULL");
    backgroundElement2D->setBoundary(boundary);
    backgroundElement2D->setClipContent(FALSE);
    skin::attachColour(backgroundElement2D, 0, p_colorMaterial, skin::lightGrey(), p_function);
    skin::pushAndRelease(p_parent, backgroundElement2D);
  }
  if (p_imageMaterial != nullptr) {
    IRectElement2D<float>* backgroundElement2D = skin::createWholeRect(
        String(p_kind) + String("ImageBackground"), p_function, "backgroundElement2D != NULL");
    backgroundElement2D->setBoundary(boundary);
    backgroundElement2D->setClipContent(FALSE);
    // The image background starts hidden, so where both materials are given the colour background
    // is the one that shows at first. Code that wants the picture has to clear this flag on the
    // node, found by its name.
    backgroundElement2D->setHidden(TRUE);
    skin::attachTiledImage(backgroundElement2D, p_imageMaterial, p_function);
    skin::pushAndRelease(p_parent, backgroundElement2D);
  }
  // The hit-test word and the shortcut target are built from the class word, not from the node
  // prefix: "FormWindow" gives "FormWindowClient" here and "FormWindowWidget" below. The client
  // view's own name is the same for both kinds of window.
  String word(p_classWord);
  word += "Client";
  IRectElement2D<float>* clientView =
      skin::createWholeRect(String("WidgetClientViewRect"), p_function, "rectElement2D != NULL");
  clientView->setBoundary(boundary);
  // Unlike the backgrounds, the client view clips, which keeps the content placed in it from being
  // drawn over the frame.
  clientView->setClipContent(TRUE);
  skin::attachHitTest(clientView, word.getData(), p_eventParent, p_function);
  String widget(p_classWord);
  widget += "Widget";
  clientView->setShortcutDepartureTarget(widget, String("WidgetClientPage"), 0);
  skin::pushAndRelease(p_parent, clientView);
}

// Makes the bare root that the builders hang their nodes on. It has neither name nor boundary
// until finishWindow, which each builder calls last, and its one reference passes through to the
// builder's caller.
IElement2D<float>* createWindowRoot(const char* p_function, const char* p_condition) {
  return skin::createChecked<IElement2D<float>>(p_function, p_condition);
}

// Gives the root its name and boundary and returns the same pointer, with no change of ownership,
// so that a builder can end with it.
IElement2D<float>* finishWindow(IElement2D<float>* p_root, const String& p_rootName) {
  p_root->setName(p_rootName);
  p_root->setBoundary(skin::fullBoundary(Rect<float>(), 8.0f, 8.0f));
  return p_root;
}

// The crop and the four frame rectangles are in picture coordinates, which is why the callers add
// the source rectangle's origin to them; only p_boundary is in window units. The node is returned
// without a material and, as with pushRect, is borrowed from the parent, so the caller attaches
// the materials after the push.
IFramedRectElement2D<float>* pushFramed(IElement* p_parent, const String& p_name, const ExtRect<float>& p_boundary,
                                        const Rect<float>& p_crop, const Rect<float>& p_over,
                                        const Rect<float>& p_outer, const Rect<float>& p_inner,
                                        const Rect<float>& p_filled, const char* p_function) {
  IFramedRectElement2D<float>* framedRectElement2D =
      skin::createChecked<IFramedRectElement2D<float>>(p_function, "framedRectElement2D != NULL");
  framedRectElement2D->setName(p_name);
  framedRectElement2D->setCropRect(p_crop);
  framedRectElement2D->setOverRect(p_over);
  framedRectElement2D->setOuterRect(p_outer);
  framedRectElement2D->setInnerRect(p_inner);
  framedRectElement2D->setFilledRect(p_filled);
  framedRectElement2D->setBoundary(p_boundary);
  skin::pushAndRelease(p_parent, framedRectElement2D);
  return framedRectElement2D;
}

// The title row and the body of both normal windows, H0 = O.y + p_preHeader high above the title.
void pushNormalWindow(IElement2D<float>* p_root, const char* p_kind, const char* p_classWord, float p_preHeader,
                      const Rect<float>& p_inner, const Rect<float>& p_outer, const Rect<float>& p_filled,
                      const Rect<float>& p_source, IMaterial* p_frameMaterial, IMaterial* p_colorMaterial,
                      IMaterial* p_imageMaterial, const char* p_function) {
  const Rect<float>& i = p_inner;
  const Rect<float>& o = p_outer;
  const Rect<float>& f = p_filled;
  const Rect<float>& s = p_source;
  // With p_outer.y 6 and a form window's p_preHeader of 8, h0 is 14 and h1 is 28: the header row
  // runs from 14 to 28, and the body's picture part is cut off at h1.
  const float h0 = o.y + p_preHeader;
  const float h1 = h0 + 14.0f;
  const String kind(p_kind);
  // The order of the pushes matters from here on. The header takes its top from the bottom of the
  // sibling before it, and the title zone and body also use PREV_BOTTOM, so a node slipped in
  // between would shift those after it.
  pushRect(p_root, {"", Rect<float>(0.0f, 0.0f, 0.0f, h0), X::LEFT, Y::TOP, W::RIGHT, H::HEIGHT, nullptr}, 2,
           p_function, kind + String("PreHeaderRect"));
  IRectElement2D<float>* header =
      pushRect(p_root, {"", Rect<float>(0.0f, 0.0f, 0.0f, 14.0f), X::LEFT, Y::PREV_BOTTOM, W::RIGHT, H::HEIGHT, nullptr},
               2, p_function, kind + String("HeaderRect"), "headerElement2D != NULL");
  // The title frame is a child of the 14 high header but starts h0 above it, so it covers the
  // window from its top edge down to h1. Its outer and inner rectangles both end at h1 in the
  // picture (outer 6 to 28, inner 14 to 28 in the example above), which leaves no border along the
  // bottom where the body joins on.
  IFramedRectElement2D<float>* title =
      pushFramed(header, kind + String("TitleFramedRect"),
                 skin::placedBox(Rect<float>(0.0f, -h0, 0.0f, 0.0f), X::LEFT, Y::TOP, W::RIGHT, H::BOTTOM), s,
                 Rect<float>(s.x, s.y, s.width, 28.0f), Rect<float>(o.x + s.x, o.y + s.y, o.width, h1 - o.y),
                 Rect<float>(i.x + s.x, h0 + s.y, i.width, 14.0f), Rect<float>(f.x + s.x, h0 + s.y, f.width, 14.0f),
                 p_function);
  skin::attachMaterialOnly(title, 1, p_frameMaterial, p_function);
  skin::attachMaterialOnly(title, 0, p_frameMaterial, p_function);
  // This zone carries the hit test for the whole title. It is a child of the root, not of the
  // header, hence the depth 2.
  pushRect(p_root,
           {"", Rect<float>(0.0f, 0.0f, 0.0f, h0), X::LEFT, Y::TOP, W::RIGHT, H::PREV_BOTTOM, "WidgetTitleRect"}, 2,
           p_function, kind + String("TitleRect"));
  // The outer rectangle loses h1 at its top but keeps its bottom: with p_outer.y 6, height 100 and
  // h1 28 it starts at 34 and is 72 high, ending at 106 just as 6 + 100 does. The inner and filled
  // rectangles are only moved by the source origin. The offset -h0 makes up for the h0 in the
  // title zone's height, so change the two together.
  IFramedRectElement2D<float>* body = pushFramed(
      p_root, kind + String("BodyFramedRect"),
      skin::placedBox(Rect<float>(0.0f, -h0, 0.0f, 0.0f), X::LEFT, Y::PREV_BOTTOM, W::RIGHT, H::BOTTOM), s,
      Rect<float>(s.x, s.y + o.y + h1, s.width, s.height - o.y - h1),
      Rect<float>(o.x + s.x, o.y + s.y + h1, o.width, o.height - h1),
      Rect<float>(i.x + s.x, i.y + s.y, i.width, i.height), Rect<float>(f.x + s.x, f.y + s.y, f.width, f.height),
      p_function);
  skin::attachMaterialOnly(body, 1, p_frameMaterial, p_function);
  // The body frame is the parent here, one level below the root, so the client view lies two
  // levels down and its event depth is 3. The empty rectangle makes the backgrounds and client
  // view fill the frame's node.
  pushBody(body, p_kind, p_classWord, Rect<float>(), p_colorMaterial, p_imageMaterial, 3, p_function);
}

// The three-part bar of a minimized or maximized form window and its title zone.
void pushFormBar(IElement2D<float>* p_root, const Rect<float>& p_bar, const Rect<float>& p_picture,
                 IMaterial* p_barMaterial, IMaterial* p_captionMaterial, float p_gray, const char* p_function) {
  const Rect<float>& b = p_bar;
  const Rect<float>& p = p_picture;
  // What is left of the picture to the right of the middle part. With a picture 100 wide, b.x 10
  // and b.width 70 it is 20; b.x + b.width must not exceed the picture's width or the cap turns
  // negative. The y of the bar and the height of the picture are not read.
  const float rightCap = p.width - b.x - b.width;
  pushSlice(p_root, {"FormWindowAspectRect1", Rect<float>(0.0f, 0.0f, b.x, b.height), X::LEFT, Y::TOP, W::WIDTH,
                     H::HEIGHT, nullptr},
            Rect<float>(p.x, p.y, b.x, b.height), p_barMaterial, p_function);
  // The ends keep their picture widths and only this middle part stretches. Its right offset is
  // the negated right cap, 10 + 70 - 100 = -20 in the example, so it meets the third slice without
  // gap or overlap.
  pushSlice(p_root, {"FormWindowAspectRect2", Rect<float>(b.x, 0.0f, b.x + b.width - p.width, b.height), X::LEFT,
                     Y::TOP, W::RIGHT, H::HEIGHT, nullptr},
            Rect<float>(p.x + b.x, p.y, b.width, b.height), p_barMaterial, p_function);
  pushSlice(p_root, {"FormWindowAspectRect3", Rect<float>(-rightCap, 0.0f, rightCap, b.height), X::RIGHT, Y::TOP,
                     W::WIDTH, H::HEIGHT, nullptr},
            Rect<float>(p.x + b.x + b.width, p.y, rightCap, b.height), p_barMaterial, p_function);
  // The text starts 6 units after the left cap and stops 76 units before the right one: with the
  // numbers above it runs from 16 to 96 short of the window's right edge. The crop's y is 0 and
  // does not include the picture's y.
  pushCaption(p_root, "FormWindowAspect", p_gray, Rect<float>(b.x + 6.0f, 0.0f, b.x + b.width - p.width - 76.0f, b.height),
              Rect<float>(b.x + p.x, 0.0f, b.width, b.height), p_captionMaterial, TRUE, p_function);
  // Spans 4 to 28 from the top, whatever the bar's height. It has the node name used by the move
  // zone of the normal form window but a different hit-test word, "WidgetTitle".
  pushRect(p_root, {"FormWindowAspectTitleRect", Rect<float>(4.0f, 4.0f, -4.0f, 24.0f), X::LEFT, Y::TOP, W::RIGHT,
                    H::HEIGHT, "WidgetTitle"},
           2, p_function);
}

// The zones a form window is moved and resized by, reaching 2 units beyond its edges.
const WindowRect kFormZones[] = {
    {"FormWindowAspectTitleRect", {4, 4, -4, 26}, X::LEFT, Y::TOP, W::RIGHT, H::HEIGHT, "WidgetMove"},
    {"FormWindowAspectLeftTopRect", {-2, -2, 10, 6}, X::LEFT, Y::TOP, W::WIDTH, H::HEIGHT, "WidgetResizeLeftTop"},
    {"FormWindowAspectTopRect", {8, -2, -8, 6}, X::LEFT, Y::TOP, W::RIGHT, H::HEIGHT, "WidgetResizeTop"},
    {"FormWindowAspectRightTopRect", {-8, -2, 10, 6}, X::RIGHT, Y::TOP, W::WIDTH, H::HEIGHT, "WidgetResizeRightTop"},
    {"FormWindowAspectLeftRect", {-2, 6, 6, -4}, X::LEFT, Y::TOP, W::WIDTH, H::BOTTOM, "WidgetResizeLeft"},
    {"FormWindowAspectRightRect", {-4, 6, 6, -4}, X::RIGHT, Y::TOP, W::WIDTH, H::BOTTOM, "WidgetResizeRight"},
    {"FormWindowAspectLeftBottomRect", {-2, -4, 10, 6}, X::LEFT, Y::BOTTOM, W::WIDTH, H::HEIGHT,
     "WidgetResizeLeftBottom"},
    {"FormWindowAspectBottomRect", {8, -4, -8, 6}, X::LEFT, Y::BOTTOM, W::RIGHT, H::HEIGHT, "WidgetResizeBottom"},
    {"FormWindowAspectRightBottomRect", {-8, -4, 10, 6}, X::RIGHT, Y::BOTTOM, W::WIDTH, H::HEIGHT,
     "WidgetResizeRightBottom"},
};

}  // namespace

// The frame and body go in first, then the caption, then the pointer zones, so the zones are the
// last siblings under the root. A null background material simply omits that background.
IElement2D<float>* createFormWindowAspectNormal(const String& p_rootName, const Rect<float>& p_captionRect,
                                                const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                                const Rect<float>& p_filledRect, const Rect<float>& p_sourceRect,
                                                IMaterial* p_frameMaterial, IMaterial* p_captionMaterial,
                                                IMaterial* p_colorBackgroundMaterial,
                                                IMaterial* p_imageBackgroundMaterial, float p_gray) {
  IElement2D<float>* formElement2D = createWindowRoot(ZOR_FUNCTION, "formElement2D != NULL");
  pushNormalWindow(formElement2D, "FormWindowAspect", "FormWindow", 8.0f, p_innerRect, p_outerRect, p_filledRect,
                   p_sourceRect, p_frameMaterial, p_colorBackgroundMaterial, p_imageBackgroundMaterial, ZOR_FUNCTION);
  // The outer rectangle's edges in the picture stand for the window's edges, so the caption is
  // placed relative to them. With c.x 10, c.width 180, o.x 4 and o.width 192 the text starts at 6
  // and its right offset is 190 - 196 - 70 = -76. The caption's y is not read: its top is 14 - o.y
  // and its height c.height - 14, so c.height must be more than 14.
  const Rect<float>& c = p_captionRect;
  const Rect<float>& o = p_outerRect;
  // 70 units at the right of the title row stay free for the window buttons.
  pushCaption(formElement2D, "FormWindowAspect", p_gray,
              Rect<float>(c.x - o.x, 14.0f - o.y, c.x + c.width - o.x - o.width - 70.0f, c.height - 14.0f),
              Rect<float>(c.x + p_sourceRect.x, 0.0f, c.width, c.height), p_captionMaterial, FALSE, ZOR_FUNCTION);
  // The zones are laid out not to overlap in a window of ordinary size: the top strips end at y 4,
  // where the move zone begins, and the side strips reach 4 units inwards, where the move zone
  // starts and ends. Widening one means narrowing its neighbours.
  pushRects(formElement2D, kFormZones, sizeof(kFormZones) / sizeof(kFormZones[0]), ZOR_FUNCTION);
  return finishWindow(formElement2D, p_rootName);
}

// Shares the title and body with the form window but with 5 units above the title instead of 8,
// and adds no move or resize zones: its hit tests are the title zone and the client view.
IElement2D<float>* createFrameWindowAspectNormal(const String& p_rootName, const Rect<float>& p_captionRect,
                                                 const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                                 const Rect<float>& p_filledRect, const Rect<float>& p_sourceRect,
                                                 IMaterial* p_frameMaterial, IMaterial* p_captionMaterial,
                                                 IMaterial* p_colorBackgroundMaterial,
                                                 IMaterial* p_imageBackgroundMaterial, float p_gray) {
  IElement2D<float>* frameElement2D = createWindowRoot(ZOR_FUNCTION, "frameElement2D != NULL");
  pushNormalWindow(frameElement2D, "FrameWindowAspect", "FrameWindow", 5.0f, p_innerRect, p_outerRect, p_filledRect,
                   p_sourceRect, p_frameMaterial, p_colorBackgroundMaterial, p_imageBackgroundMaterial, ZOR_FUNCTION);
  const Rect<float>& c = p_captionRect;
  const Rect<float>& o = p_outerRect;
  // Here the caption's own y and height are used, relative to the outer rectangle, and no room is
  // kept at the right for buttons.
  pushCaption(frameElement2D, "FrameWindowAspect", p_gray,
              Rect<float>(c.x - o.x, c.y - o.y, c.x + c.width - o.x - o.width, c.height),
              Rect<float>(c.x + p_sourceRect.x, c.y, c.width, c.height), p_captionMaterial, FALSE, ZOR_FUNCTION);
  return finishWindow(frameElement2D, p_rootName);
}

// A minimized form is the bar alone, without backgrounds or client view, so content that looks for
// "WidgetClientViewRect" finds none in this aspect.
IElement2D<float>* createFormWindowAspectMinimized(const String& p_rootName, const Rect<float>& p_barRect,
                                                   const Rect<float>& p_pictureRect, IMaterial* p_barMaterial,
                                                   IMaterial* p_captionMaterial, float p_gray) {
  IElement2D<float>* formElement2D = createWindowRoot(ZOR_FUNCTION, "formElement2D != NULL");
  pushFormBar(formElement2D, p_barRect, p_pictureRect, p_barMaterial, p_captionMaterial, p_gray, ZOR_FUNCTION);
  return finishWindow(formElement2D, p_rootName);
}

IElement2D<float>* createFormWindowAspectMaximized(const String& p_rootName, const Rect<float>& p_barRect,
                                                   const Rect<float>& p_pictureRect, IMaterial* p_barMaterial,
                                                   IMaterial* p_captionMaterial, IMaterial* p_colorBackgroundMaterial,
                                                   IMaterial* p_imageBackgroundMaterial, float p_gray) {
  IElement2D<float>* formElement2D = createWindowRoot(ZOR_FUNCTION, "formElement2D != NULL");
  // The body starts where the bar ends: a bar 28 high puts its top at 28 while its right and
  // bottom stay on the window's edges. Its parent is the root, so the event depth is 2, not 3 as
  // in the normal window. No resize zones are pushed in this state.
  pushBody(formElement2D, "FormWindowAspect", "FormWindow", Rect<float>(0.0f, p_barRect.height, 0.0f, 0.0f),
           p_colorBackgroundMaterial, p_imageBackgroundMaterial, 2, ZOR_FUNCTION);
  pushFormBar(formElement2D, p_barRect, p_pictureRect, p_barMaterial, p_captionMaterial, p_gray, ZOR_FUNCTION);
  return finishWindow(formElement2D, p_rootName);
}

IElement2D<float>* createFrameWindowAspectMinimized(const String& p_rootName, const Rect<float>& p_captionRect,
                                                    const Rect<float>& p_sliceRect, const Rect<float>& p_sourceRect,
                                                    IMaterial* p_frameMaterial, IMaterial* p_captionMaterial,
                                                    float p_gray) {
  IElement2D<float>* frameElement2D = createWindowRoot(ZOR_FUNCTION, "frameElement2D != NULL");
  const Rect<float>& w = p_sliceRect;
  const Rect<float>& s = p_sourceRect;
  // The width of the right column. The slice rectangle's x counts from the source rectangle's left
  // edge, so with a source 60 wide, w.x 8 and w.width 40 it is 12. Its y and height are not read,
  // as the rows are cut at fixed heights.
  const float right = s.width - w.x - w.width;
  // Three rows of the frame picture (5 high, 14 high, the rest), each cut into three columns.
  struct Row {
    const char* m_name;
    // Name endings for the left, middle and right slice, in that order; the pushes below pick them
    // by index.
    const char* m_words[3];
    float m_height;
    // Counted from the top of the source rectangle and equal to the heights of the rows above
    // added up: 0, 5 and 5 + 14 = 19. The last row takes the remainder, so the source must be more
    // than 19 high; at 30 it gets 11.
    float m_sourceY;
    // Equals m_height in all three rows, so the picture is not stretched vertically, only sideways
    // in the middle column.
    float m_sourceHeight;
  };
  const Row rows[3] = {
      {"FrameWindowAspectPreHeaderRect", {"LeftTop", "CenterTop", "RightTop"}, 5.0f, 0.0f, 5.0f},
      {"FrameWindowAspectHeaderRect", {"LeftCenter", "CenterCenter", "RightCenter"}, 14.0f, 5.0f, 14.0f},
      {"FrameWindowAspectPostHeaderRect", {"LeftBottom", "CenterBottom", "RightBottom"}, s.height - 19.0f, 19.0f,
       s.height - 19.0f},
  };
  for (size_t r = 0; r < 3; ++r) {
    const Row& row = rows[r];
    // The first row hangs from the top and each later one from the bottom of the row before, so
    // the rows must be pushed in this order with nothing between them.
    IRectElement2D<float>* rowRect =
        pushRect(frameElement2D, {row.m_name, Rect<float>(0.0f, 0.0f, 0.0f, row.m_height), X::LEFT,
                                  r == 0 ? Y::TOP : Y::PREV_BOTTOM, W::RIGHT, H::HEIGHT, nullptr},
                 2, ZOR_FUNCTION);
    // The top row's slices have its fixed height; the others fill their row.
    const float height = r == 0 ? 5.0f : 0.0f;
    // This has to change together with the height above: the 5 is a height under H::HEIGHT, while
    // the 0 is an offset from the row's bottom edge under H::BOTTOM.
    const H heightAnchor = r == 0 ? H::HEIGHT : H::BOTTOM;
    const float sourceY = s.y + row.m_sourceY;
    const String prefix("FrameWindowAspectRect");
    pushSlice(rowRect, {"", Rect<float>(0.0f, 0.0f, w.x, height), X::LEFT, Y::TOP, W::WIDTH, heightAnchor, nullptr},
              Rect<float>(s.x, sourceY, w.x, row.m_sourceHeight), p_frameMaterial, ZOR_FUNCTION,
              prefix + String(row.m_words[0]));
    // The right offset equals the negated right column, 8 + 40 - 60 = -12 with the numbers above,
    // so the middle slice ends exactly where the right one begins.
    pushSlice(rowRect,
              {"", Rect<float>(w.x, 0.0f, w.x + w.width - s.width, height), X::LEFT, Y::TOP, W::RIGHT, heightAnchor,
               nullptr},
              Rect<float>(s.x + w.x, sourceY, w.width, row.m_sourceHeight), p_frameMaterial, ZOR_FUNCTION,
              prefix + String(row.m_words[1]));
    pushSlice(rowRect,
              {"", Rect<float>(-right, 0.0f, right, height), X::RIGHT, Y::TOP, W::WIDTH, heightAnchor, nullptr},
              Rect<float>(s.x + w.x + w.width, sourceY, right, row.m_sourceHeight), p_frameMaterial, ZOR_FUNCTION,
              prefix + String(row.m_words[2]));
  }
  const Rect<float>& c = p_captionRect;
  // Placed against the source rectangle's width, since here the whole source stands for the
  // window. A caption with c.x 10 and c.width 44 in a source 60 wide ends 6 short of the right
  // edge.
  pushCaption(frameElement2D, "FrameWindowAspect", p_gray, Rect<float>(c.x, c.y, c.x + c.width - s.width, c.height),
              Rect<float>(c.x + s.x, c.y, c.width, c.height), p_captionMaterial, FALSE, ZOR_FUNCTION);
  // Pushed after the rows and the caption, this zone covers the window except for a margin of 4 on
  // every side, so nearly the whole minimized window acts as its title.
  pushRect(frameElement2D, {"FrameWindowAspectTitleRect", Rect<float>(4.0f, 4.0f, -4.0f, -4.0f), X::LEFT, Y::TOP,
                            W::RIGHT, H::BOTTOM, "WidgetTitle"},
           2, ZOR_FUNCTION);
  return finishWindow(frameElement2D, p_rootName);
}

}  // namespace zor
