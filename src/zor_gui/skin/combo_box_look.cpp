// The combo box: a body that stretches with the widget and shows the selected item, the 17-unit
// drop-down button at its right end with the arrow, and the client page's view.
#include <cstdint>

#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_gui/skin/look_parts.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/scheme.h"

namespace zor {

namespace {

using namespace skin::anchors;

// The look less the button's 17 units at the right.
const Rect<float> kBody(0.0f, 0.0f, -17.0f, 0.0f);

// The selected item's 16 × 16 icon place, 9 units from the left and centred.
IRectElement2D<float>* createSelectedIcon(const String& p_name, const char* p_function) {
  IRectElement2D<float>* rectElement2D = skin::createWholeRect(p_name, p_function, "rectElement2D != NULL");
  rectElement2D->setBoundary(skin::anchoredBox(Rect<float>(9.0f, 0.0f, 16.0f, 16.0f), X::LEFT, Y::CENTER, W::WIDTH,
                                               H::HEIGHT, Vector2<float>(0.0f, 0.0f), X::LEFT, Y::CENTER));
  return rectElement2D;
}

// The frame container's content: the backgrounds, the selected item's swatch or picture, and its
// caption (grey: a white copy under a grey one).
void fillFrameContainer(IElement* p_container, const String& p_root, const String& p_aspect,
                        IMaterial* p_iconColorMaterial, IMaterial* p_iconImageMaterial, IMaterial* p_textMaterial,
                        IMaterial* p_colorBackgroundMaterial, IMaterial* p_imageBackgroundMaterial, bool_t p_gray,
                        const char* p_function) {
  if (p_colorBackgroundMaterial != nullptr) {
    IRectElement2D<float>* backgroundElement2D = skin::createWholeRect(
        skin::nodeName(p_root, "_ColorBackground_", p_aspect), p_function, "backgroundElement2D != NULL");
    backgroundElement2D->setClipContent(FALSE);
    skin::attachColour(backgroundElement2D, 0, p_colorBackgroundMaterial, skin::white(), p_function);
    skin::pushAndRelease(p_container, backgroundElement2D);
  }
  if (p_imageBackgroundMaterial != nullptr) {
    IRectElement2D<float>* backgroundElement2D = skin::createWholeRect(
        skin::nodeName(p_root, "_ImageBackground_", p_aspect), p_function, "backgroundElement2D != NULL");
    backgroundElement2D->setClipContent(FALSE);
    backgroundElement2D->setHidden(TRUE);
    skin::attachTiledImage(backgroundElement2D, p_imageBackgroundMaterial, p_function);
    skin::pushAndRelease(p_container, backgroundElement2D);
  }
  // The captions take their x from the shown node before them. With the icon hidden that would be
  // a background, which spans the container, and the caption would start past its right edge; a
  // node of no size at the left edge stands before the icons so the caption falls back to it.
  if (p_colorBackgroundMaterial != nullptr || p_imageBackgroundMaterial != nullptr) {
    IElement2D<float>* start = skin::createChecked<IElement2D<float>>(p_function, "startElement2D != NULL");
    start->setName(skin::nodeName(p_root, "_SelectedItemStart_", p_aspect));
    start->setBoundary(skin::placedBox(Rect<float>(), X::LEFT, Y::TOP, W::WIDTH, H::HEIGHT));
    skin::pushAndRelease(p_container, start);
  }
  if (p_iconColorMaterial != nullptr) {
    IRectElement2D<float>* swatch =
        createSelectedIcon(skin::nodeName(p_root, "_SelectedItemIconColorRect_", p_aspect), p_function);
    skin::attachColour(swatch, 0, p_iconColorMaterial, skin::white(), p_function);
    skin::attachColour(swatch, 1, p_iconColorMaterial, skin::black(), p_function);
    skin::pushAndRelease(p_container, swatch);
  }
  if (p_iconImageMaterial != nullptr) {
    IRectElement2D<float>* picture =
        createSelectedIcon(skin::nodeName(p_root, "_SelectedItemIconImageRect_", p_aspect), p_function);
    const int16_t clamp = 0;
    skin::attachPicture(picture, p_iconImageMaterial, nullptr, &clamp, TRUE, p_function);
    skin::pushAndRelease(p_container, picture);
  }
  const Vector2<float> zero(0.0f, 0.0f);
  const skin::ItemCaption captions[3] = {
      {"_SelectedItemCaption_", Rect<float>(6.0f, -4.0f, 0.0f, 0.0f), X::PREV_RIGHT, Y::TOP, W::RIGHT, H::BOTTOM,
       zero, X::LEFT, Y::TOP, 0.0f, skin::black(), FALSE},
      {"_SelectedItemCaptionGray1_", Rect<float>(7.0f, -3.0f, 0.0f, 1.0f), X::PREV_RIGHT, Y::TOP, W::CONTENT_WIDTH,
       H::BOTTOM, zero, X::LEFT, Y::TOP, 0.0f, skin::white(), FALSE},
      {"_SelectedItemCaptionGray2_", Rect<float>(6.0f, -4.0f, 0.0f, 0.0f), X::PREV_RIGHT, Y::TOP, W::CONTENT_WIDTH,
       H::BOTTOM, zero, X::LEFT, Y::TOP, 0.0f, skin::textGrey(), FALSE},
  };
  for (size_t i = p_gray ? 1u : 0u; i < (p_gray ? 3u : 1u); ++i) {
    ITextElement2D<float>* caption = skin::createItemCaption(captions[i], p_root, p_aspect, p_textMaterial,
                                                             TextIndentationEnum::LEFT, p_function);
    caption->getMutablePage().m_vPlacement = VerticalPlacementEnum::CENTER;
    skin::pushAndRelease(p_container, caption);
  }
}

}  // namespace

IElement2D<float>* createResizableComboBoxAspect(
    const String& p_rootName, const String& p_aspectName, const Rect<float>& p_bodyCell,
    const Rect<float>& p_contentRect, const Rect<float>& p_bodyInnerRect, const Rect<float>& p_bodyOuterRect,
    const Rect<float>& p_buttonCell, const Rect<float>& p_buttonInnerRect, const Rect<float>& p_buttonOuterRect,
    const Vector2<float>& p_arrowOffset, const Rect<float>& p_arrowRect, bool_t p_thinBorder,
    IMaterial* p_frameMaterial, IMaterial* p_buttonMaterial, IMaterial* p_iconColorMaterial,
    IMaterial* p_iconImageMaterial, IMaterial* p_textMaterial, IMaterial* p_colorBackgroundMaterial,
    IMaterial* p_imageBackgroundMaterial, bool_t p_gray) {
  // The captions are drawn from the text material without a check in the description; a missing
  // one ends here with its name rather than in a later frame.
  if (p_textMaterial == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_textMaterial != NULL");
  }
  const Rect<float>& a = p_bodyCell;
  const Rect<float>& b = p_contentRect;
  const Rect<float>& d = p_bodyOuterRect;
  const Rect<float>& r = p_arrowRect;
  IElement2D<float>* widgetElement2D = skin::createRootGroup(FALSE, ZOR_FUNCTION);
  if (p_buttonMaterial != nullptr) {
    IFramedRectElement2D<float>* face =
        skin::addNinePartFrame(widgetElement2D, skin::nodeName(p_rootName, "_ShapeFramedRect_", p_aspectName),
                               p_buttonCell, p_buttonInnerRect, p_buttonOuterRect, p_buttonMaterial, TRUE,
                               ZOR_FUNCTION);
    face->setBoundary(skin::anchoredBox(Rect<float>(-17.0f, 0.0f, 0.0f, 0.0f), X::RIGHT, Y::TOP, W::RIGHT, H::BOTTOM,
                                        Vector2<float>(), X::LEFT, Y::TOP));
    if (r.width > 0.0f && r.height > 0.0f) {
      // Centred 8 units left of the right edge, moved by the arrow offset.
      IRectElement2D<float>* rectElement2D = skin::createWholeRect(
          skin::nodeName(p_rootName, "_ButtonImage_", p_aspectName), ZOR_FUNCTION, "rectElement2D != NULL");
      rectElement2D->setCropRect(r);
      rectElement2D->setBoundary(skin::anchoredBox(Rect<float>(p_arrowOffset.x - 8.0f, p_arrowOffset.y, r.width,
                                                               r.height),
                                                   X::RIGHT, Y::CENTER, W::WIDTH, H::HEIGHT,
                                                   Vector2<float>(0.0f, 0.0f), X::CENTER, Y::CENTER));
      rectElement2D->setStretchToBoundary(TRUE);
      skin::attachMaterialOnly(rectElement2D, 0, p_buttonMaterial, ZOR_FUNCTION);
      skin::pushAndRelease(widgetElement2D, rectElement2D);
    }
  }
  if (p_frameMaterial != nullptr) {
    const String name = skin::nodeName(p_rootName, "_FramedRect_", p_aspectName);
    if (p_thinBorder) {
      // The outline takes the whole look, button included.
      IRectElement2D<float>* borderRectElement2D =
          skin::createChecked<IRectElement2D<float>>(ZOR_FUNCTION, "borderRectElement2D != NULL");
      borderRectElement2D->setName(name);
      borderRectElement2D->setBoundary(skin::fullBoundary());
      skin::attachColour(borderRectElement2D, 1, p_frameMaterial, skin::black(), ZOR_FUNCTION);
      skin::pushAndRelease(widgetElement2D, borderRectElement2D);
    } else {
      IFramedRectElement2D<float>* body =
          skin::addNinePartFrame(widgetElement2D, name, a, p_bodyInnerRect, d, p_frameMaterial, FALSE, ZOR_FUNCTION);
      body->setBoundary(skin::fullBoundary(kBody));
    }
  }

  // The body less the content rectangle's margins inside the body cell.
  IRectElement2D<float>* frameContainer = skin::createWholeRect(
      skin::nodeName(p_rootName, "_FrameContainer_", p_aspectName), ZOR_FUNCTION, "containerElement2D != NULL");
  frameContainer->setBoundary(skin::fullBoundary(Rect<float>(kBody.x + b.x, kBody.y + b.y,
                                                             kBody.width - (a.width - b.x - b.width),
                                                             kBody.height - (a.height - b.y - b.height))));
  frameContainer->setClipContent(TRUE);
  skin::pushAndRelease(widgetElement2D, frameContainer);
  fillFrameContainer(frameContainer, p_rootName, p_aspectName, p_iconColorMaterial, p_iconImageMaterial,
                     p_textMaterial, p_colorBackgroundMaterial, p_imageBackgroundMaterial, p_gray, ZOR_FUNCTION);

  IRectElement2D<float>* container =
      skin::createContainer(p_rootName, "_Container_", p_aspectName, Rect<float>(), Rect<float>(), ZOR_FUNCTION);
  skin::pushAndRelease(widgetElement2D, container);
  // The body grown by the outer rectangle's margins inside the body cell.
  skin::addClientViewRect(container, String("ComboBoxWidget"), ZOR_FUNCTION, nullptr,
                          Rect<float>(kBody.x - d.x, kBody.y - d.y, kBody.width + (a.width - d.x - d.width),
                                      kBody.height + (a.height - d.y - d.height)));
  widgetElement2D->setName(p_rootName);
  return widgetElement2D;
}

}  // namespace zor
