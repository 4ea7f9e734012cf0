// The looks whose frame stretches with the widget and which show a client page of their own: the
// framed container, the frame box with its caption across the top edge, and the tab of a tab bar.
#include <cstdint>

#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/project/i_client_area_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/skin/look_parts.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/scheme.h"

namespace zor {

namespace {

using namespace skin::anchors;

// The client page's view of the framed looks, covering its parent.
void pushClientArea(IElement* p_parent, const String& p_classWord, const char* p_function) {
  // p_function carries the name of the look that called this helper, so a failed creation is
  // reported under that look.
  IClientAreaElement2D<float>* clientAreaElement2D =
      skin::createChecked<IClientAreaElement2D<float>>(p_function, "clientAreaElement2D != NULL");
  clientAreaElement2D->setName(String("WidgetClientViewRect"));
  clientAreaElement2D->setCropRect(skin::kWholeCrop);
  clientAreaElement2D->setBoundary(skin::fullBoundary());
  // No page is handed over here. The view holds the widget's class word and the shortcut name
  // "WidgetClientPage", so one helper serves both the framed container and the frame box, which
  // differ in the word they pass.
  clientAreaElement2D->setShortcutDepartureTarget(p_classWord, String("WidgetClientPage"), 0);
  skin::pushAndRelease(p_parent, clientAreaElement2D);
}

// One piece of the frame box's nine: its texture part stretched over its boundary.
void pushPiece(IElement* p_group, const String& p_aspect, const char* p_word, const Rect<float>& p_crop,
               const ExtRect<float>& p_boundary, IMaterial* p_borderMaterial, const char* p_function) {
  // The name is the aspect name with the word directly after it: aspect "Up" and word
  // "AspectShapeLeftTop" give "UpAspectShapeLeftTop". The root name, which the enclosing group
  // carries, is left out.
  String name(p_aspect);
  name += p_word;
  IRectElement2D<float>* rectElement2D = skin::createWholeRect(name, p_function, "rectElement2D != NULL");
  rectElement2D->setCropRect(p_crop);
  rectElement2D->setBoundary(p_boundary);
  // The crop has a fixed size in the texture while the boundary follows the widget, so without
  // stretching an edge piece would not fill the length between its corners.
  rectElement2D->setStretchToBoundary(TRUE);
  skin::attachMaterialOnly(rectElement2D, 0, p_borderMaterial, p_function);
  skin::pushAndRelease(p_group, rectElement2D);
}

// The caption across the frame box's top edge, centred on it: black, or grey over a white shadow.
void pushFrameCaptions(IElement* p_group, const String& p_root, const String& p_aspect, IMaterial* p_colorMaterial,
                       bool_t p_gray, const char* p_function) {
  const Vector2<float> zero(0.0f, 0.0f);
  // Each entry is placed from the sibling pushed before it. If the top edge's first stretch ends
  // at x = 17, the black caption starts at 17. The white copy starts at 18 and one unit lower, and
  // the grey copy starts one unit left of the white one's left edge, back at 17. Greying the box
  // therefore does not shift its caption.
  const skin::ItemCaption captions[3] = {
      {"_Caption_", Rect<float>(), X::PREV_RIGHT, Y::TOP, W::CONTENT_WIDTH, H::CONTENT_HEIGHT, zero, X::LEFT,
       Y::CENTER, 0.0f, skin::black(), FALSE},
      {"_CaptionGray1_", Rect<float>(1.0f, 1.0f, 0.0f, 0.0f), X::PREV_RIGHT, Y::TOP, W::CONTENT_WIDTH,
       H::CONTENT_HEIGHT, zero, X::LEFT, Y::CENTER, 0.0f, skin::white(), FALSE},
      {"_CaptionGray2_", Rect<float>(-1.0f, 0.0f, 0.0f, 0.0f), X::PREV_LEFT, Y::TOP, W::CONTENT_WIDTH,
       H::CONTENT_HEIGHT, zero, X::LEFT, Y::CENTER, 0.0f, skin::textGrey(), FALSE},
  };
  // Entry 0 stands alone for the normal state; entries 1 and 2 are used together for the grey
  // state.
  if (!p_gray) {
    skin::pushAndRelease(p_group, skin::createItemCaption(captions[0], p_root, p_aspect, p_colorMaterial,
                                                          TextIndentationEnum::CENTER, p_function));
    return;
  }
  // The order matters: the grey copy takes its place from the white one, so the white one has to
  // be pushed first.
  for (size_t i = 1; i < 3; ++i) {
    skin::pushAndRelease(p_group, skin::createItemCaption(captions[i], p_root, p_aspect, p_colorMaterial,
                                                          TextIndentationEnum::LEFT, p_function));
  }
}

// The nine pieces of the frame picture in cell F, their boundaries reaching out beyond the group
// by the outer rectangle's insets, with the caption after the fixed stretch of the top edge.
void pushFrameGroup(IElement* p_root, const String& p_rootName, const String& p_aspect, const Rect<float>& p_cell,
                    const Rect<float>& p_inner, const Rect<float>& p_outer, IMaterial* p_borderMaterial, IMaterial* p_colorMaterial,
                    bool_t p_gray, const char* p_function) {
  IRectElement2D<float>* group = skin::createWholeRect(skin::nodeName(p_rootName, "_FramedRect_", p_aspect),
                                                       p_function, "rectElement2D != NULL");
  // The group starts 6 units below the widget's top edge, which leaves room for the upper half of
  // the caption centred on the frame line. The same 6 is the height of the header in
  // createResizableFrameBoxAspect, so the two have to change together.
  group->setBoundary(skin::fullBoundary(Rect<float>(0.0f, 6.0f, 0.0f, 0.0f)));
  // The root keeps the group alive while its pieces are added.
  skin::pushAndRelease(p_root, group);

  // The inner and outer rectangles are relative to the cell. With a 32 by 32 cell at (0, 0), inner
  // (8, 8, 16, 16) and outer (2, 2, 28, 28), the borders l, t, rw and bh are each 8 and the insets
  // ol, ot, outR and ob are each 2. The texture columns start at 0, midX = 8 and rightX = 24, and
  // the rows at 0, midY = 8 and bottomY = 24.
  const Rect<float>& f = p_cell;
  const float l = p_inner.x;
  const float t = p_inner.y;
  const float rw = f.width - p_inner.x - p_inner.width;
  const float bh = f.height - p_inner.y - p_inner.height;
  const float ol = p_outer.x;
  const float ot = p_outer.y;
  const float outR = f.width - p_outer.x - p_outer.width;
  const float ob = f.height - p_outer.y - p_outer.height;
  const float midX = f.x + l;
  const float rightX = f.x + l + p_inner.width;
  const float midY = f.y + t;
  const float bottomY = f.y + t + p_inner.height;

  // With the numbers above the corner spans -2 to 6 on both axes: it keeps its texture size of 8
  // and sticks out of the group by the outer inset of 2.
  pushPiece(group, p_aspect, "AspectShapeLeftTop", Rect<float>(f.x, f.y, l, t),
            skin::placedBox(Rect<float>(-ol, -ot, l, t), X::LEFT, Y::TOP, W::WIDTH, H::HEIGHT), p_borderMaterial, p_function);
  // A fixed stretch of 9 units leads from the corner to the caption, x = 6 to 15 in the example.
  // Crop and boundary are both 9 wide, so it is drawn unscaled; this takes an inner rectangle at
  // least 9 wide, or the crop runs into the right corner's texture.
  pushPiece(group, p_aspect, "AspectShapeCenterTop1", Rect<float>(midX, f.y, 9.0f, t),
            skin::placedBox(Rect<float>(l - ol, -ot, l + 9.0f - ol, t), X::LEFT, Y::TOP, W::LEFT, H::HEIGHT), p_borderMaterial,
            p_function);
  // The captions have to be pushed between the two top stretches, because they start at the right
  // end of the first and the second starts at the right end of the last caption.
  pushFrameCaptions(group, p_rootName, p_aspect, p_colorMaterial, p_gray, p_function);
  // This stretch begins one unit after the caption and ends where the right corner begins, outR -
  // rw = -6 from the group's right edge in the example. A longer caption shortens it, which leaves
  // the gap in the frame line that the text sits in.
  pushPiece(group, p_aspect, "AspectShapeCenterTop2", Rect<float>(midX, f.y, p_inner.width, t),
            skin::placedBox(Rect<float>(1.0f, -ot, outR - rw, t), X::PREV_RIGHT, Y::TOP, W::RIGHT, H::HEIGHT), p_borderMaterial,
            p_function);
  // Starting 6 units before the right edge and 8 wide, the corner ends 2 units outside it,
  // mirroring the left one.
  pushPiece(group, p_aspect, "AspectShapeRightTop", Rect<float>(rightX, f.y, rw, t),
            skin::placedBox(Rect<float>(outR - rw, -ot, rw, t), X::RIGHT, Y::TOP, W::WIDTH, H::HEIGHT), p_borderMaterial,
            p_function);
  // The side runs from the lower end of the top corner, t - ot = 6, to the upper end of the bottom
  // corner, ob - bh = -6 from the bottom edge, so the pieces meet without overlap.
  pushPiece(group, p_aspect, "AspectShapeLeftCenter", Rect<float>(f.x, midY, l, p_inner.height),
            skin::placedBox(Rect<float>(-ol, t - ot, l, ob - bh), X::LEFT, Y::TOP, W::WIDTH, H::BOTTOM), p_borderMaterial,
            p_function);
  pushPiece(group, p_aspect, "AspectShapeRightCenter", Rect<float>(rightX, midY, rw, p_inner.height),
            skin::placedBox(Rect<float>(outR - rw, t - ot, rw, ob - bh), X::RIGHT, Y::TOP, W::WIDTH, H::BOTTOM),
            p_borderMaterial, p_function);
  pushPiece(group, p_aspect, "AspectShapeLeftBottom", Rect<float>(f.x, bottomY, l, bh),
            skin::placedBox(Rect<float>(-ol, ob - bh, l, bh), X::LEFT, Y::BOTTOM, W::WIDTH, H::HEIGHT), p_borderMaterial,
            p_function);
  // The bottom edge needs no gap and is one piece between its corners. The middle of the cell gets
  // no piece at all, so the frame leaves the inside to the backgrounds added before it.
  pushPiece(group, p_aspect, "AspectShapeCenterBottom", Rect<float>(midX, bottomY, p_inner.width, bh),
            skin::placedBox(Rect<float>(l - ol, ob - bh, outR - rw, bh), X::LEFT, Y::BOTTOM, W::RIGHT, H::HEIGHT),
            p_borderMaterial, p_function);
  pushPiece(group, p_aspect, "AspectShapeRightBottom", Rect<float>(rightX, bottomY, rw, bh),
            skin::placedBox(Rect<float>(outR - rw, ob - bh, rw, bh), X::RIGHT, Y::BOTTOM, W::WIDTH, H::HEIGHT), p_borderMaterial,
            p_function);
}

}  // namespace

namespace skin {

// Makes a button that refers to p_template by GUID. The template must not be null, since it is
// read without a check. The caller receives the creation reference and has to hand it on or
// release it.
IButtonWidget<float>* createTemplateButton(const ITemplate2D<float>* p_template, const char* p_function,
                                           const char* p_condition) {
  IButtonWidget<float>* button = dynamic_cast<IButtonWidget<float>*>(
      zor_createObjectFromGUIDAndTypeName(ZOR_BUTTON_WIDGET_CLASS_GUID, zor_getNameAssociatedToType<float>()));
  // A missing object and an object of another class both end here, because the cast gives null for
  // either. p_condition is the text the caller wants reported.
  if (button == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, p_condition);
  }
  button->setStretchToBoundary(FALSE);
  // By GUID alone: the look never keeps the button's template alive.
  button->getMutableReference().refObject(nullptr, p_template->getGUID());
  return button;
}

}  // namespace skin

// Builds the tree in the order frame, backgrounds, container, then puts the client view into the
// container. The parameter types match those of createResizableFrameBoxAspect one for one, but the
// last two flags have no effect here. The caller owns the returned root.
IElement2D<float>* createResizableFramedContainerAspect(const String& p_rootName, const String& p_aspectName,
                                                        const String& p_widgetClassWord, const Rect<float>& p_cellRect,
                                                        const Rect<float>& p_clientRect, const Rect<float>& p_innerRect,
                                                        const Rect<float>& p_outerRect,
                                                        const Rect<float>& p_backgroundRect, bool_t p_thinBorder,
                                                        IMaterial* p_borderMaterial,
                                                        IMaterial* p_colorBackgroundMaterial,
                                                        IMaterial* p_imageBackgroundMaterial, bool_t p_unused13,
                                                        bool_t p_unused14) {
  (void)p_unused13;
  (void)p_unused14;
  IElement2D<float>* widgetElement2D = skin::createRootGroup(TRUE, ZOR_FUNCTION);
  skin::addFrame(widgetElement2D, p_rootName, p_aspectName, p_cellRect, p_innerRect, p_outerRect, p_thinBorder,
                 p_borderMaterial, ZOR_FUNCTION);
  // The backgrounds are set in from the outer rectangle by this amount; the frame box passes null
  // instead and ignores its background rectangle.
  const Rect<float> backgroundInset = skin::inset(p_backgroundRect, p_outerRect);
  skin::addBackgrounds(widgetElement2D, p_rootName, p_aspectName, p_colorBackgroundMaterial,
                       p_imageBackgroundMaterial, &backgroundInset, ZOR_FUNCTION);
  IRectElement2D<float>* container =
      skin::createContainer(p_rootName, "_Container_", p_aspectName, p_clientRect, p_outerRect, ZOR_FUNCTION);
  // The container is filled while the local reference is still held; the next line gives that
  // reference up.
  pushClientArea(container, p_widgetClassWord, ZOR_FUNCTION);
  skin::pushAndRelease(widgetElement2D, container);
  widgetElement2D->setName(p_rootName);
  return widgetElement2D;
}

// Builds backgrounds, frame, header and container in that order. p_colorMaterial serves twice, for
// the background and for the caption's text. The caller owns the returned root.
IElement2D<float>* createResizableFrameBoxAspect(const String& p_rootName, const String& p_aspectName,
                                                 const String& p_widgetClassWord, const Rect<float>& p_cellRect,
                                                 const Rect<float>& p_clientRect, const Rect<float>& p_innerRect,
                                                 const Rect<float>& p_outerRect, const Rect<float>& p_unusedBackground,
                                                 bool_t p_thinBorder, IMaterial* p_borderMaterial,
                                                 IMaterial* p_colorMaterial, IMaterial* p_imageBackgroundMaterial,
                                                 bool_t p_gray, bool_t p_unused14) {
  (void)p_unusedBackground;
  (void)p_unused14;
  IElement2D<float>* widgetElement2D = skin::createRootGroup(FALSE, ZOR_FUNCTION);
  skin::addBackgrounds(widgetElement2D, p_rootName, p_aspectName, p_colorMaterial, p_imageBackgroundMaterial,
                       nullptr, ZOR_FUNCTION);
  // Without a border material there is neither frame nor caption, because the caption is part of
  // the frame group. The header and the container are still made, so the client page keeps its
  // place.
  if (p_borderMaterial != nullptr) {
    // The thin border uses the common frame and shows no caption, so p_gray has no effect on this
    // path.
    if (p_thinBorder) {
      skin::addFrame(widgetElement2D, p_rootName, p_aspectName, p_cellRect, p_innerRect, p_outerRect, TRUE,
                     p_borderMaterial, ZOR_FUNCTION);
    } else {
      pushFrameGroup(widgetElement2D, p_rootName, p_aspectName, p_cellRect, p_innerRect, p_outerRect,
                     p_borderMaterial, p_colorMaterial, p_gray, ZOR_FUNCTION);
    }
  }
  // An element without a material that reserves the top 6 units of the widget. It has to be pushed
  // directly before the container, which measures its top from the previous sibling's bottom.
  IRectElement2D<float>* header = skin::createWholeRect(skin::nodeName(p_rootName, "_ContainerHeader_", p_aspectName),
                                                        ZOR_FUNCTION, "rectElement2D != NULL");
  header->setBoundary(skin::placedBox(Rect<float>(0.0f, 0.0f, 0.0f, 6.0f), X::LEFT, Y::TOP, W::RIGHT, H::HEIGHT));
  skin::pushAndRelease(widgetElement2D, header);

  // Anchored to the header's bottom; the other edges keep the client rectangle's distances from
  // the outer one.
  IRectElement2D<float>* container = skin::createWholeRect(skin::nodeName(p_rootName, "_Container_", p_aspectName),
                                                           ZOR_FUNCTION, "containerElement2D != NULL");
  // With outer (2, 2, 28, 28) and client (6, 8, 20, 18) the box is (4, 6, -4, -4): 4 units from
  // the left, 6 below the header and so 12 below the widget's top, and 4 short of the right and
  // bottom edges.
  const Rect<float>& c = p_clientRect;
  const Rect<float>& o = p_outerRect;
  container->setBoundary(skin::placedBox(Rect<float>(c.x - o.x, c.y - o.y, (c.x + c.width) - (o.x + o.width),
                                         (c.y + c.height) - (o.y + o.height)),
                             X::LEFT, Y::PREV_BOTTOM, W::RIGHT, H::BOTTOM));
  // The client page may be larger than the box, and clipping keeps it from being drawn over the
  // frame.
  container->setClipContent(TRUE);
  skin::attachHitTest(container, "ClientContainer", 2, ZOR_FUNCTION);
  pushClientArea(container, p_widgetClassWord, ZOR_FUNCTION);
  skin::pushAndRelease(widgetElement2D, container);
  widgetElement2D->setName(p_rootName);
  return widgetElement2D;
}

// Builds the tab as a nine-part face, a clipped container with icon and caption, a hit-test zone
// over the whole tab and, if a template is given, a close button. p_check changes nothing but the
// caption's height. The caller owns the returned root.
IElement2D<float>* createResizableTabPageItemAspect(const String& p_rootName, const String& p_aspectName,
                                                    const Rect<float>& p_cellRect, const Rect<float>& p_innerRect,
                                                    const Rect<float>& p_outerRect, IMaterial* p_frameMaterial,
                                                    IMaterial* p_iconMaterial, IMaterial* p_textMaterial,
                                                    ITemplate2D<float>* p_closeButtonTemplate, bool_t p_check,
                                                    bool_t p_gray) {
  // The face is drawn from the frame material without a check in the description; a missing one
  // ends here with its name rather than in a later frame.
  if (p_frameMaterial == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_frameMaterial != NULL");
  }
  const Rect<float>& f = p_cellRect;
  const Rect<float>& i = p_innerRect;
  const Rect<float>& o = p_outerRect;
  IElement2D<float>* widgetElement2D = skin::createRootGroup(FALSE, ZOR_FUNCTION);
  skin::addNinePartFrame(widgetElement2D, skin::nodeName(p_rootName, "_FramedRect_", p_aspectName), f, i, o,
                         p_frameMaterial, TRUE, ZOR_FUNCTION);

  // The container keeps the tab's full height.
  IRectElement2D<float>* container = skin::createWholeRect(skin::nodeName(p_rootName, "_Container_", p_aspectName),
                                                           ZOR_FUNCTION, "containerElement2D != NULL");
  // The entries are differences between inner and outer rectangle, so inner width 20 in outer
  // width 28 makes the container 8 narrower than the tab.
  container->setOffsetRect(Rect<float>(i.x - o.x, i.y - o.y, i.width - o.width, 0.0f));
  container->setClipContent(TRUE);
  IRectElement2D<float>* icon = skin::createWholeRect(skin::nodeName(p_rootName, "_IconRect_", p_aspectName),
                                                      ZOR_FUNCTION, "rectElement2D != NULL");
  // The icon is 16 by 16, 3 units from the left. Its vertical offset is a quarter of the outer
  // height minus the cell height: 28 and 32 give -1, one unit above the centre.
  icon->setBoundary(skin::anchoredBox(Rect<float>(3.0f, (o.height - f.height) / 4.0f, 16.0f, 16.0f), X::LEFT,
                                      Y::CENTER, W::WIDTH, H::HEIGHT, Vector2<float>(0.0f, 0.0f), X::LEFT,
                                      Y::CENTER));
  icon->setRelevantForContentRect(TRUE);
  // Without an icon material the rectangle is still pushed, empty, because the caption is placed
  // from its right edge.
  if (p_iconMaterial != nullptr) {
    const int16_t clamp = 0;
    skin::attachPicture(icon, p_iconMaterial, nullptr, &clamp, TRUE, ZOR_FUNCTION);
  }
  skin::pushAndRelease(container, icon);
  if (p_textMaterial != nullptr) {
    // The selected tab's caption sits one unit higher.
    const float y = p_check ? 1.0f : 2.0f;
    const Vector2<float> zero(0.0f, 0.0f);
    // The black caption and the white copy start from the icon's right edge, 3 and 4 units after
    // it. The grey copy instead ties its own right edge to the right edge of the white copy, with
    // an offset of one unit, so it depends on the white copy being pushed just before it.
    const skin::ItemCaption captions[3] = {
        {"_Caption_", Rect<float>(3.0f, y, 0.0f, 4.0f), X::PREV_RIGHT, Y::CENTER, W::CONTENT_WIDTH,
         H::CONTENT_HEIGHT, zero, X::LEFT, Y::CENTER, 0.0f, skin::black(), TRUE},
        {"_CaptionGray1_", Rect<float>(4.0f, y + 1.0f, 0.0f, 4.0f), X::PREV_RIGHT, Y::CENTER, W::CONTENT_WIDTH,
         H::CONTENT_HEIGHT, zero, X::LEFT, Y::CENTER, 0.0f, skin::white(), TRUE},
        {"_CaptionGray2_", Rect<float>(0.0f, y, 0.0f, 4.0f), X::PREV_RIGHT, Y::CENTER, W::CONTENT_WIDTH,
         H::CONTENT_HEIGHT, Vector2<float>(1.0f, 0.0f), X::RIGHT, Y::CENTER, 0.0f, skin::textGrey(), FALSE},
    };
    // The inner rectangle moved to the cell's place in the texture: cell origin (32, 0) and inner
    // (6, 8, 20, 16) give (38, 8, 20, 16).
    const Rect<float> crop(f.x + i.x, f.y + i.y, i.width, i.height);
    // Runs over entries 1 and 2 for a grey tab and over entry 0 alone otherwise.
    for (size_t k = p_gray ? 1u : 0u; k < (p_gray ? 3u : 1u); ++k) {
      ITextElement2D<float>* caption = skin::createItemCaption(
          captions[k], p_rootName, p_aspectName, p_textMaterial,
          p_gray ? TextIndentationEnum::CENTER : TextIndentationEnum::LEFT, ZOR_FUNCTION);
      caption->setCropRect(crop);
      skin::pushAndRelease(container, caption);
    }
  }
  skin::pushAndRelease(widgetElement2D, container);

  // A hit-test zone only: the tab shows no client page of its own.
  IRectElement2D<float>* clientView =
      skin::createWholeRect(String("WidgetClientViewRect"), ZOR_FUNCTION, "rectElement2D != NULL");
  // The zone has the same hit-test name and number as the frame box's container, and the same
  // element name as the client view that pushClientArea makes.
  skin::attachHitTest(clientView, "ClientContainer", 2, ZOR_FUNCTION);
  skin::pushAndRelease(widgetElement2D, clientView);

  // A null template means a tab without a close button; the check also meets the precondition of
  // createTemplateButton.
  if (p_closeButtonTemplate != nullptr) {
    IButtonWidget<float>* exitButton =
        skin::createTemplateButton(p_closeButtonTemplate, ZOR_FUNCTION, "exitButton != NULL");
    exitButton->setName(skin::nodeName(p_rootName, "_ButtonExit_", p_aspectName));
    exitButton->setEventParentCount(1);
    exitButton->setForcedFocus(TRUE);
    exitButton->setBehavior(ButtonWidgetBehaviorEnum::EXIT);
    // For cell 32 by 32 and outer 28 by 28 the offset is 4 / 4 - 22 = -21 from the right edge and
    // -8 - 4 / 2 = -10 from the centre. The 17-unit button thus ends 4 units before the right
    // edge.
    exitButton->setBoundary(skin::placedBox(Rect<float>((f.width - o.width) / 4.0f - 22.0f, -8.0f - (f.height - o.height) / 2.0f,
                                            17.0f, 17.0f),
                                X::RIGHT, Y::CENTER, W::WIDTH, H::HEIGHT));
    skin::pushAndRelease(widgetElement2D, exitButton);
  }
  widgetElement2D->setName(p_rootName);
  return widgetElement2D;
}

}  // namespace zor
