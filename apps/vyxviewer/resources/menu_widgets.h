// What the running screen is made of: the looks of the menu bar, its drop-down menus and their
// items and separators, the looks of the scroll area the remote screen shows in, the icon atlas
// the menus draw their icons from, and the menu items themselves.
#pragma once

#include <cstdint>

#include "resources_document.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/project/i_template_2d.h"

namespace vyx_resources {

struct MenuLooks {
  zor::ITemplate2D<float>* m_bar = nullptr;
  zor::ITemplate2D<float>* m_barItem = nullptr;
  zor::ITemplate2D<float>* m_item = nullptr;
  zor::ITemplate2D<float>* m_separator = nullptr;
  // The widget template the bar's drop-down menus are clones of.
  zor::ITemplate2D<float>* m_popup = nullptr;
  zor::ITemplate2D<float>* m_scrollArea = nullptr;
  zor::IImageTexture2D* m_icons = nullptr;
  zor::IImageTexture2D* m_grayIcons = nullptr;
};

// The horizontal and the vertical scroll bar looks, shared by the menus, the scroll area and the
// certificate's details, filed with their skin; false on a failed step.
zor::bool_t buildScrollBars(ResourcesDocument& p_document, zor::ITemplate2D<float>*& p_hBar,
                            zor::ITemplate2D<float>*& p_vBar);

// Files the skins, textures, materials and looks; false (reported) on a failed step.
zor::bool_t buildMenuLooks(ResourcesDocument& p_document, MenuLooks& p_looks);

// One entry of a menu, as the page file holds it.
struct MenuEntry {
  const char* m_name;
  uint32_t m_index;
  const char* m_text;
  zor::ListItemBehaviorEnum m_behavior;
  // An icon cell of the atlas; 0 for none.
  uint32_t m_icon;
  const char* m_shortcut;
};

// A new item of the menu bar (p_topLevel) or of a drop-down menu, made from p_entry and dressed by
// its look; null (reported) on failure. The caller owns it.
zor::IMenuItem<float>* createMenuEntry(ResourcesDocument& p_document, const MenuLooks& p_looks,
                                       const MenuEntry& p_entry, zor::bool_t p_topLevel);

}  // namespace vyx_resources
