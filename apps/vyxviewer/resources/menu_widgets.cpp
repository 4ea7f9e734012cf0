/*
 * Files the looks of the menu bar, its drop-down menus, the scroll bars and the scroll area in the
 * document, and makes menu items dressed in them. The build runs from the bottom up: pictures
 * first, then the materials that draw them, then the scroll bars, then the box looks that take
 * those bars, and last the drop-down's widget template, which wraps the menu box look. Items point
 * to their looks and icon atlases by GUID, so they are made after buildMenuLooks has returned true
 * and filled the MenuLooks they are given.
 */
#include "menu_widgets.h"

#include "page_layout.h"
#include "zor_common/application/object_factory_slots_gui.h"
#include "skin_bitmaps.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/templates.h"
#include "zor_gui/skin/widget_templates.h"

namespace vyx_resources {

namespace {

// The upper limit for an item's width and height, far beyond the 1600 × 900 design screen, so in
// practice it does not hold an item back.
constexpr float kMaxSize = 65536.0f;

// Items stand at the top left with margins at the sides and none above or below. The lower size
// limit is 8, which is also the height a separator asks for, so a thinner separator would need
// that limit lowered too.
zor::ItemBoundary<float> boundary(float p_width, float p_height, zor::bool_t p_fitColumnWidth,
                                  zor::bool_t p_addContentWidth, float p_marginLeft, float p_marginRight) {
  return zor::ItemBoundary<float>(zor::RectSize<float>(p_width, p_height), p_fitColumnWidth, FALSE, p_addContentWidth,
                                  FALSE, zor::HorizontalPlacementEnum::LEFT, zor::VerticalPlacementEnum::TOP,
                                  p_marginLeft, p_marginRight, 0.0f, 0.0f, 8.0f, kMaxSize, 8.0f, kMaxSize);
}

}  // namespace

// Each of the five buttons the bar look takes (arrows at either end, the track on either side of
// the slide, the slide) is cut from the scroll-bar skin.
zor::bool_t buildScrollBars(ResourcesDocument& p_document, zor::ITemplate2D<float>*& p_hBar,
                            zor::ITemplate2D<float>*& p_vBar) {
  zor::IImageTexture2D* skin = p_document.texture("ScrollBarSkinTexture", &drawScrollBarSkin);
  zor::IMaterial* frame = p_document.textureMaterial("ScrollBarSkinMaterial", skin);
  // The grey copy is made from the finished skin, so it is asked for only when there is one; a
  // failure at either step ends in the null test below.
  zor::IMaterial* gray = p_document.textureMaterial(
      "ScrollBarSkinGrayMaterial", skin != nullptr ? p_document.grayTexture("ScrollBarSkinGrayTexture", skin) : nullptr);
  if (frame == nullptr || gray == nullptr) {
    return FALSE;
  }
  // Five slots but four looks: the track is drawn alike on both sides of the slide, so slots 2 and
  // 3 share kind 2 and ask for the same name. The kind picks the name as well as the part of the
  // skin, so the two must stay in step.
  const uint32_t kinds[5] = {0, 1, 2, 2, 3};
  const char* const names[2][4] = {
      {"HScrollBarButton0AspectTemplate", "HScrollBarButton1AspectTemplate", "HScrollBarButton2AspectTemplate",
       "HScrollBarButton3AspectTemplate"},
      {"VScrollBarButton0AspectTemplate", "VScrollBarButton1AspectTemplate", "VScrollBarButton2AspectTemplate",
       "VScrollBarButton3AspectTemplate"}};
  zor::ITemplate2D<float>* bars[2] = {};
  // 0 is the horizontal bar and 1 the vertical one, as an index into both names and bars.
  for (uint32_t vertical = 0; vertical < 2; ++vertical) {
    zor::ITemplate2D<float>* buttons[5] = {};
    for (uint32_t i = 0; i < 5; ++i) {
      buttons[i] = p_document.look(names[vertical][kinds[i]], [&] {
        return zor::guiCreateScrollBarButtonAspectTemplate(frame, gray, kinds[i], vertical == 1 ? TRUE : FALSE);
      });
      // The bar look takes the five buttons together, so the build stops at the first missing one
      // rather than hand it a null.
      if (buttons[i] == nullptr) {
        return FALSE;
      }
    }
    bars[vertical] = p_document.look(vertical == 1 ? "VScrollBarAspectTemplate" : "HScrollBarAspectTemplate", [&] {
      return zor::guiCreateScrollBarAspectTemplate(buttons, vertical == 1 ? TRUE : FALSE);
    });
  }
  // The caller's pointers are written only here; a return further up leaves them as they were.
  p_hBar = bars[0];
  p_vBar = bars[1];
  return p_hBar != nullptr && p_vBar != nullptr;
}

// p_looks is filled as the steps succeed, so after a false return it may be half filled and is not
// to be used.
zor::bool_t buildMenuLooks(ResourcesDocument& p_document, MenuLooks& p_looks) {
  zor::IMaterial* colour = p_document.colourMaterial("ColorMaterial");
  // The same names and drawing function as in buildConnectionLooks, since the drop-down frame is
  // cut from the text field cell of that skin; a change to one belongs in the other.
  zor::IMaterial* frame = p_document.textureMaterial("ButtonSkinMaterial",
                                                     p_document.texture("ButtonSkinTexture", &drawButtonSkin));
  // Both atlases are kept in p_looks because createMenuEntry puts their GUIDs on the items.
  p_looks.m_icons = p_document.texture("GenericIcons16x16Texture", &drawIconAtlas);
  p_looks.m_grayIcons =
      p_looks.m_icons != nullptr ? p_document.grayTexture("GenericIcons16x16GrayTexture", p_looks.m_icons) : nullptr;
  // An item's icon is drawn from the atlas its look names, the grey one for a disabled item.
  zor::IMaterial* icons = p_document.textureMaterial("GenericIcons16x16Material", p_looks.m_icons,
                                                     ResourcesDocument::MaterialImage::DRAWINGS_TEXTURE_AND_CELL);
  zor::IMaterial* signs = p_document.textureMaterial("MenuSignSkinMaterial",
                                                     p_document.texture("MenuSignSkinTexture", &drawMenuSignSkin));
  zor::ITemplate2D<float>* hBar = nullptr;
  zor::ITemplate2D<float>* vBar = nullptr;
  // m_icons needs no test of its own, as m_grayIcons is null whenever it is. The scroll bars come
  // last in the condition, so they are built only once the rest is there.
  if (colour == nullptr || frame == nullptr || p_looks.m_grayIcons == nullptr || icons == nullptr ||
      signs == nullptr || !buildScrollBars(p_document, hBar, vBar)) {
    return FALSE;
  }
  // The drop-down menus are framed like a text field; the bar and the scroll area are not framed,
  // and the scroll area draws no background of its own, so the page's dark clear colour shows
  // around the remote screen.
  const zor::Rect<float> client(1, 1, 30, 22);
  p_looks.m_bar = p_document.look("MenuBarAspectTemplate", [&] {
    return zor::guiCreateMenuBoxAspectTemplate(kTextFieldCell, client, kTextFieldInnerRect, kTextFieldOuterRect,
                                               nullptr, colour, nullptr, hBar, vBar);
  });
  // Differs from the bar's look only in having a frame. It stays a local because nothing but the
  // drop-down's widget template below is built over it.
  zor::ITemplate2D<float>* menuBox = p_document.look("MenuBoxAspectTemplate", [&] {
    return zor::guiCreateMenuBoxAspectTemplate(kTextFieldCell, client, kTextFieldInnerRect, kTextFieldOuterRect, frame,
                                               colour, nullptr, hBar, vBar);
  });
  p_looks.m_scrollArea = p_document.look("ScrollClientAreaAspectTemplate", [&] {
    return zor::guiCreateScrollClientAreaAspectTemplate(kTextFieldCell, client, kTextFieldInnerRect,
                                                        kTextFieldOuterRect, nullptr, nullptr, nullptr, hBar, vBar);
  });
  p_looks.m_barItem = p_document.look("MenuBarItemAspectTemplate",
                                      [&] { return zor::guiCreateMenuBarItemAspectTemplate(colour, colour); });
  p_looks.m_item = p_document.look("MenuItemAspectTemplate", [&] {
    return zor::guiCreateMenuItemAspectTemplate(colour, icons, colour, signs);
  });
  p_looks.m_separator = p_document.look("HSeparatorAspectTemplate",
                                        [&] { return zor::guiCreateSeparatorAspectTemplate(colour, FALSE); });
  // Tested ahead of the other looks because the next step builds on it; the rest can wait for the
  // final test.
  if (menuBox == nullptr) {
    return FALSE;
  }
  p_looks.m_popup = p_document.look("MenuBoxWidgetTemplate", [&] {
    return zor::guiCreateMenuBoxWidgetTemplate(menuBox, zor::ColorRGBA<float>(0.96f, 0.96f, 0.97f, 1.0f), 24);
  });
  return p_looks.m_bar != nullptr && p_looks.m_scrollArea != nullptr && p_looks.m_barItem != nullptr &&
         p_looks.m_item != nullptr && p_looks.m_separator != nullptr && p_looks.m_popup != nullptr;
}

// The item gets its look by GUID, not by pointer. p_looks must be complete, since the look for the
// entry's kind, and for an entry with an icon both atlases, are read without a null test.
zor::IMenuItem<float>* createMenuEntry(ResourcesDocument& p_document, const MenuLooks& p_looks,
                                       const MenuEntry& p_entry, zor::bool_t p_topLevel) {
  zor::IMenuItem<float>* item = zor_createObject<zor::IMenuItem<float>>();
  if (item == nullptr) {
    (void)p_document.fail(p_entry.m_name);
    return nullptr;
  }
  item->setName(zor::String(p_entry.m_name));
  item->setIndex(p_entry.m_index);
  item->setEnabled(TRUE);
  item->setForcedFocus(TRUE);
  item->setBehavior(p_entry.m_behavior);
  // A separator is finished here, so its entry's text, icon and shortcut are never read.
  if (p_entry.m_behavior == zor::ListItemBehaviorEnum::SEPARATOR) {
    // As the viewer's own separators: a line across the menu, indented past the icons.
    item->setItemBoundary(boundary(0.0f, 8.0f, TRUE, FALSE, 32.0f, 4.0f));
    item->setAspectTemplate(zor::GUIDReference<zor::ITemplate>(nullptr, p_looks.m_separator->getGUID()));
    return item;
  }
  if (p_topLevel) {
    // Bar items have a fixed size, whatever their text, because menuBarItemCentre works out click
    // points from it: position 1 has its middle at x = 80 × 1.5 = 120, y = 11.
    item->setItemBoundary(boundary(vyx_layout::kMenuBarItemWidth, vyx_layout::kMenuBarHeight, FALSE, FALSE, 0, 0));
    item->setAspectTemplate(zor::GUIDReference<zor::ITemplate>(nullptr, p_looks.m_barItem->getGUID()));
  } else {
    // A row starts with no width of its own and has both width flags on, so its width comes from
    // its content and the column; its height stays at kMenuItemHeight.
    item->setItemBoundary(boundary(0.0f, vyx_layout::kMenuItemHeight, TRUE, TRUE, 0, 0));
    item->setAspectTemplate(zor::GUIDReference<zor::ITemplate>(nullptr, p_looks.m_item->getGUID()));
  }
  item->setText(zor::String(p_entry.m_text));
  item->setTextColor(zor::ColorRGBA<float>(0.0f, 0.0f, 0.0f, 1.0f));
  if (p_entry.m_shortcut != nullptr) {
    item->setShortcutText(zor::String(p_entry.m_shortcut));
  }
  // A row without an icon still reserves 16 across but 0 down, so its text lines up with that of
  // rows whose icon takes 16 × 16.
  if (!p_topLevel) {
    item->setIconSize(zor::RectSize<float>(16.0f, p_entry.m_icon != 0 ? 16.0f : 0.0f));
  }
  // One cell number serves both atlases, because the grey one is made from the coloured one and
  // keeps its grid.
  if (p_entry.m_icon != 0) {
    item->setIconImageGUIDRef(p_looks.m_icons->getGUID());
    item->setIconImageSubDataID(p_entry.m_icon);
    item->setIconGrayImageGUIDRef(p_looks.m_grayIcons->getGUID());
    item->setIconGrayImageSubDataID(p_entry.m_icon);
  }
  // Entries that can be ticked or chosen start in the normal state; other kinds keep the status
  // the new item came with.
  if (p_entry.m_behavior == zor::ListItemBehaviorEnum::CHECK ||
      p_entry.m_behavior == zor::ListItemBehaviorEnum::OPTION) {
    item->setStatus(zor::ListItemStatusEnum::NORMAL);
  }
  return item;
}

}  // namespace vyx_resources
