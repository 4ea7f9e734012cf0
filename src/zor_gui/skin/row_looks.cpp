// The rows of menus and tree views: a hidden highlight, an icon place, the captions (a white and a
// grey copy when grey) and, by row kind, the shortcut, check image, submenu arrow or expander.
#include <cstddef>

#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_gui/skin/look_parts.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/scheme.h"

namespace zor {

namespace {

using namespace skin::anchors;

// The menu rows' texts: caption and shortcut, then their white and grey copies. The grey caption's
// origin differs between the colour row (1, 0) and the ordinary row (1, 1), so it is the caller's.
struct MenuTexts {
  skin::ItemCaption m_caption;
  skin::ItemCaption m_shortcut;
  skin::ItemCaption m_captionGray1;
  skin::ItemCaption m_captionGray2;
  skin::ItemCaption m_shortcutGray1;
  skin::ItemCaption m_shortcutGray2;
};

MenuTexts menuTexts(const Vector2<float>& p_grayCaptionOrigin) {
  const Rect<float> none;
  const Rect<float> caption(12.0f, 0.0f, 0.0f, 0.0f);
  const Vector2<float> zero(0.0f, 0.0f);
  return MenuTexts{
      {"_Caption_", caption, X::PREV_RIGHT, Y::CENTER, W::CONTENT_WIDTH, H::CONTENT_HEIGHT, zero, X::LEFT, Y::CENTER,
       0.0f, skin::black(), TRUE},
      {"_Shortcut_", none, X::LEFT, Y::CENTER, W::CONTENT_WIDTH, H::CONTENT_HEIGHT, zero, X::LEFT, Y::CENTER, 0.0f,
       skin::black(), FALSE},
      {"_CaptionGray1_", caption, X::PREV_RIGHT, Y::CENTER, W::CONTENT_WIDTH, H::CONTENT_HEIGHT, zero, X::LEFT,
       Y::CENTER, 0.0f, skin::white(), TRUE},
      {"_CaptionGray2_", none, X::PREV_RIGHT, Y::CENTER, W::CONTENT_WIDTH, H::CONTENT_HEIGHT, p_grayCaptionOrigin,
       X::RIGHT, Y::CENTER, 0.0f, skin::textGrey(), FALSE},
      {"_ShortcutGray1_", none, X::LEFT, Y::CENTER, W::CONTENT_WIDTH, H::CONTENT_HEIGHT, Vector2<float>(-1.0f, -1.0f),
       X::LEFT, Y::CENTER, 0.0f, skin::white(), FALSE},
      {"_ShortcutGray2_", none, X::LEFT, Y::CENTER, W::CONTENT_WIDTH, H::CONTENT_HEIGHT, zero, X::LEFT, Y::CENTER,
       0.0f, skin::textGrey(), FALSE},
  };
}

void pushText(IElement* p_container, const skin::ItemCaption& p_row, const String& p_root, const String& p_aspect,
              IMaterial* p_textMaterial, const char* p_function) {
  skin::pushAndRelease(p_container, skin::createItemCaption(p_row, p_root, p_aspect, p_textMaterial,
                                                            TextIndentationEnum::LEFT, p_function));
}

// The row's texts: caption and shortcut, or, grey, the four copies white first.
void pushMenuTexts(IElement* p_container, const MenuTexts& p_texts, bool_t p_gray, const String& p_root,
                   const String& p_aspect, IMaterial* p_textMaterial, const char* p_function) {
  if (p_gray) {
    pushText(p_container, p_texts.m_captionGray1, p_root, p_aspect, p_textMaterial, p_function);
    pushText(p_container, p_texts.m_captionGray2, p_root, p_aspect, p_textMaterial, p_function);
    pushText(p_container, p_texts.m_shortcutGray1, p_root, p_aspect, p_textMaterial, p_function);
    pushText(p_container, p_texts.m_shortcutGray2, p_root, p_aspect, p_textMaterial, p_function);
    return;
  }
  pushText(p_container, p_texts.m_caption, p_root, p_aspect, p_textMaterial, p_function);
  pushText(p_container, p_texts.m_shortcut, p_root, p_aspect, p_textMaterial, p_function);
}

// A rectangle at p_rect with the anchors and origin given.
IRectElement2D<float>* createPlacedRect(const String& p_name, const Rect<float>& p_rect, X p_xAnchor,
                                        X p_originX, const char* p_function) {
  IRectElement2D<float>* rectElement2D = skin::createWholeRect(p_name, p_function, "rectElement2D != NULL");
  rectElement2D->setBoundary(skin::anchoredBox(p_rect, p_xAnchor, Y::CENTER, W::WIDTH, H::HEIGHT,
                                               Vector2<float>(0.0f, 0.0f), p_originX, Y::CENTER));
  return rectElement2D;
}

// A 10 × 10 picture of the image material cut out at p_crop (the check image, the submenu arrow).
void pushImage(IElement* p_container, const String& p_name, const Rect<float>& p_crop, const Rect<float>& p_rect,
               X p_xAnchor, IMaterial* p_imageMaterial, const char* p_function) {
  IRectElement2D<float>* rectElement2D = createPlacedRect(p_name, p_rect, p_xAnchor, X::CENTER, p_function);
  rectElement2D->setCropRect(p_crop);
  skin::attachPicture(rectElement2D, p_imageMaterial, nullptr, nullptr, TRUE, p_function);
  skin::pushAndRelease(p_container, rectElement2D);
}

// A colour attribute whose picture keeps its size on every screen (the swatch's fill and outline).
void attachScaledColour(IElement* p_node, uint32_t p_index, IMaterial* p_material, const ColorRGBA<float>& p_color,
                        const char* p_function) {
  IDrawingAttribute* drawingAttribute = skin::createDrawingAttribute(p_material, p_function);
  drawingAttribute->insertMaterialUniform(0, zor_createVariableValue<ColorRGBA<float>>(String("color"), p_color));
  drawingAttribute->getMutableUVMapping().hDisplayScaling = TRUE;
  drawingAttribute->getMutableUVMapping().vDisplayScaling = TRUE;
  skin::attachDrawing(p_node, p_index, drawingAttribute);
}

// The root and its clipping container rectangle, already in the root, with the hidden highlight
// in p_highlight's colour as its first child. The container is the row's hit zone unless
// p_inert: a greyed menu row takes no input, and the hit test ends at a disabled element it
// meets and reports nothing, so a zone of its own would leave a hole in its box where the wheel,
// the hover and a press found nothing at all. Without one the point falls through to the box,
// which scrolls there; the row stays out of reach of a click all the same.
IRectElement2D<float>* createRowContainer(IElement2D<float>* p_root, const String& p_rootName, const String& p_aspect,
                                          IMaterial* p_backgroundMaterial, const ColorRGBA<float>& p_highlight,
                                          bool_t p_inert, const char* p_function) {
  IRectElement2D<float>* container = nullptr;
  if (p_inert) {
    container = skin::createWholeRect(skin::nodeName(p_rootName, "_ContainerRect_", p_aspect), p_function,
                                      "containerElement2D != NULL");
    container->setOffsetRect(skin::inset(Rect<float>(), Rect<float>()));
    container->setClipContent(TRUE);
  } else {
    container =
        skin::createContainer(p_rootName, "_ContainerRect_", p_aspect, Rect<float>(), Rect<float>(), p_function);
  }
  // The root keeps the container alive; the builder goes on filling it.
  skin::pushAndRelease(p_root, container);
  IRectElement2D<float>* rectElement2D = skin::createWholeRect(
      skin::nodeName(p_rootName, "_BackgroundColorRect_", p_aspect), p_function, "rectElement2D != NULL");
  rectElement2D->setClipContent(FALSE);
  rectElement2D->setHidden(TRUE);
  skin::attachColour(rectElement2D, 0, p_backgroundMaterial, p_highlight, p_function);
  skin::pushAndRelease(container, rectElement2D);
  return container;
}

// The icon place of a menu row, built even without a picture so that the caption keeps its place.
IRectElement2D<float>* createMenuIcon(const String& p_rootName, const String& p_aspect, const char* p_function) {
  IRectElement2D<float>* icon = createPlacedRect(skin::nodeName(p_rootName, "_IconRect_", p_aspect),
                                                 Rect<float>(9.0f, 0.0f, 16.0f, 16.0f), X::LEFT, X::LEFT, p_function);
  icon->setRelevantForContentRect(TRUE);
  return icon;
}

IElement2D<float>* finishRow(IElement2D<float>* p_root, const String& p_rootName, const String& p_aspect) {
  p_root->setName(skin::nodeName(p_rootName, "", p_aspect));
  return p_root;
}

const Rect<float> kArrowCrop(0.0f, 0.0f, 10.0f, 10.0f);
const Rect<float> kArrowRect(-10.0f, 0.0f, 10.0f, 10.0f);
const int16_t kClampExtend = 0;

}  // namespace

IElement2D<float>* createColorMenuItemAspect(const String& p_rootName, const String& p_aspectName,
                                             IMaterial* p_backgroundMaterial, IMaterial* p_swatchMaterial,
                                             IMaterial* p_textMaterial, IMaterial* p_imageMaterial, bool_t p_check,
                                             bool_t p_gray, bool_t p_parent) {
  (void)p_check;
  IElement2D<float>* widgetElement2D = skin::createRootGroup(FALSE, ZOR_FUNCTION);
  IRectElement2D<float>* container = createRowContainer(widgetElement2D, p_rootName, p_aspectName,
                                                        p_backgroundMaterial, skin::lightGrey(), p_gray, ZOR_FUNCTION);
  IRectElement2D<float>* icon = createMenuIcon(p_rootName, p_aspectName, ZOR_FUNCTION);
  if (p_swatchMaterial != nullptr) {
    attachScaledColour(icon, 0, p_swatchMaterial, skin::white(), ZOR_FUNCTION);
    attachScaledColour(icon, 1, p_swatchMaterial, skin::black(), ZOR_FUNCTION);
  }
  skin::pushAndRelease(container, icon);
  pushMenuTexts(container, menuTexts(Vector2<float>(1.0f, 0.0f)), p_gray, p_rootName, p_aspectName, p_textMaterial,
                ZOR_FUNCTION);
  if (!p_gray && p_parent && p_imageMaterial != nullptr) {
    pushImage(container, skin::nodeName(p_rootName, "_ArrowImage_", p_aspectName), kArrowCrop, kArrowRect, X::RIGHT,
              p_imageMaterial, ZOR_FUNCTION);
  }
  return finishRow(widgetElement2D, p_rootName, p_aspectName);
}

IElement2D<float>* createSingleRowMenuItemAspect(const String& p_rootName, const String& p_aspectName,
                                                 IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                                 IMaterial* p_textMaterial, IMaterial* p_imageMaterial,
                                                 bool_t p_check, bool_t p_gray, bool_t p_parent) {
  IElement2D<float>* widgetElement2D = skin::createRootGroup(FALSE, ZOR_FUNCTION);
  IRectElement2D<float>* container = createRowContainer(widgetElement2D, p_rootName, p_aspectName,
                                                        p_backgroundMaterial, skin::lightGrey(), p_gray, ZOR_FUNCTION);
  IRectElement2D<float>* icon = createMenuIcon(p_rootName, p_aspectName, ZOR_FUNCTION);
  if (p_iconMaterial != nullptr) {
    skin::attachPicture(icon, p_iconMaterial, nullptr, &kClampExtend, TRUE, ZOR_FUNCTION);
  }
  skin::pushAndRelease(container, icon);
  pushMenuTexts(container, menuTexts(Vector2<float>(1.0f, 1.0f)), p_gray, p_rootName, p_aspectName, p_textMaterial,
                ZOR_FUNCTION);
  // A grey row shows neither the check nor the arrow, whatever its flags say.
  if (!p_gray && p_imageMaterial != nullptr) {
    if (p_check) {
      pushImage(container, skin::nodeName(p_rootName, "_CheckImage_", p_aspectName),
                Rect<float>(110.0f, 0.0f, 10.0f, 10.0f), Rect<float>(16.0f, 0.0f, 10.0f, 10.0f), X::LEFT,
                p_imageMaterial, ZOR_FUNCTION);
    }
    if (p_parent) {
      pushImage(container, skin::nodeName(p_rootName, "_ArrowImage_", p_aspectName), kArrowCrop, kArrowRect,
                X::RIGHT, p_imageMaterial, ZOR_FUNCTION);
    }
  }
  return finishRow(widgetElement2D, p_rootName, p_aspectName);
}

IElement2D<float>* createSingleRowTreeViewItemAspect(const String& p_rootName, const String& p_aspectName,
                                                     IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                                     IMaterial* p_textMaterial, IMaterial* p_expanderMaterial,
                                                     bool_t p_check, bool_t p_gray, bool_t p_parent,
                                                     bool_t p_mouseOn, bool_t p_open, bool_t p_expanderStyle) {
  (void)p_check;
  IElement2D<float>* widgetElement2D = skin::createRootGroup(FALSE, ZOR_FUNCTION);
  IRectElement2D<float>* container = createRowContainer(widgetElement2D, p_rootName, p_aspectName,
                                                        p_backgroundMaterial, skin::selectionBlue(), FALSE,
                                                        ZOR_FUNCTION);

  // The expander's cells: closed, closed under the pointer, open, open under the pointer; the
  // second style's set starts 60 units further right.
  const float cell = (p_open ? 30.0f : 10.0f) + (p_mouseOn ? 10.0f : 0.0f) + (p_expanderStyle ? 60.0f : 0.0f);
  IRectElement2D<float>* indent = createPlacedRect(skin::nodeName(p_rootName, "_IndentRect_", p_aspectName),
                                                   Rect<float>(3.0f, 0.0f, 10.0f, 10.0f), X::LEFT, X::LEFT,
                                                   ZOR_FUNCTION);
  indent->setCropRect(Rect<float>(cell, 0.0f, 10.0f, 10.0f));
  indent->setRelevantForContentRect(TRUE);
  if (p_expanderMaterial != nullptr && p_parent) {
    skin::attachPicture(indent, p_expanderMaterial, nullptr, nullptr, TRUE, ZOR_FUNCTION);
  }
  // Every row answers the open-or-close zone, parent or not; the cell is the root's grandchild.
  skin::attachHitTest(indent, "TreeItemOpenOrClose", 3, ZOR_FUNCTION);
  skin::pushAndRelease(container, indent);

  IRectElement2D<float>* icon = createPlacedRect(skin::nodeName(p_rootName, "_IconRect_", p_aspectName),
                                                 Rect<float>(6.0f, 0.0f, 16.0f, 16.0f), X::PREV_RIGHT, X::LEFT,
                                                 ZOR_FUNCTION);
  icon->setRelevantForContentRect(TRUE);
  if (p_iconMaterial != nullptr) {
    skin::attachPicture(icon, p_iconMaterial, nullptr, &kClampExtend, TRUE, ZOR_FUNCTION);
  }
  skin::pushAndRelease(container, icon);

  const Vector2<float> zero(0.0f, 0.0f);
  const Vector2<float> right(1.0f, 0.0f);
  const skin::ItemCaption captions[3] = {
      {"_Caption_", Rect<float>(6.0f, 0.0f, 6.0f, 0.0f), X::PREV_RIGHT, Y::CENTER, W::CONTENT_WIDTH,
       H::CONTENT_HEIGHT, zero, X::LEFT, Y::CENTER, 0.0f, skin::black(), TRUE},
      {"_CaptionGray1_", Rect<float>(6.0f, 1.0f, 6.0f, 1.0f), X::PREV_RIGHT, Y::CENTER, W::CONTENT_WIDTH,
       H::CONTENT_HEIGHT, right, X::LEFT, Y::CENTER, 0.0f, skin::white(), TRUE},
      {"_CaptionGray2_", Rect<float>(0.0f, 0.0f, 6.0f, 0.0f), X::PREV_RIGHT, Y::CENTER, W::CONTENT_WIDTH,
       H::CONTENT_HEIGHT, right, X::RIGHT, Y::CENTER, 8.0f, skin::textGrey(), FALSE},
  };
  for (size_t i = p_gray ? 1u : 0u; i < (p_gray ? 3u : 1u); ++i) {
    pushText(container, captions[i], p_rootName, p_aspectName, p_textMaterial, ZOR_FUNCTION);
  }
  return finishRow(widgetElement2D, p_rootName, p_aspectName);
}

}  // namespace zor
