// The running screen: the menu bar along the top and, filling the rest, the scroll area that the
// viewer puts the remote screen into. The bar's "Display" menu is filled by the viewer from the
// server's display layout; the other menus are the page's own, each item named by the action the
// viewer runs for it.
#include "menu_widgets.h"
#include "page_widgets.h"
#include "pages.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/layout/layout_enums.h"

#include <string_view>
#include "zor_gui/skin/widget_templates.h"

namespace vyx_resources {

namespace {

using zor::ListItemBehaviorEnum;
constexpr ListItemBehaviorEnum kNormal = ListItemBehaviorEnum::NORMAL;
constexpr ListItemBehaviorEnum kOption = ListItemBehaviorEnum::OPTION;
constexpr ListItemBehaviorEnum kCheck = ListItemBehaviorEnum::CHECK;
constexpr ListItemBehaviorEnum kSeparator = ListItemBehaviorEnum::SEPARATOR;

const MenuEntry kSeparatorEntry = {"MenuSeparator", 0, "", kSeparator, 0, nullptr};

const MenuEntry kInputEntries[] = {
    {"RelativeMouse", 0, "Relative Mouse", kCheck, 0, "Ctrl+Shift+F8"},
    {"CtrlAltDel", 0, "Send Ctrl+Alt+Del", kNormal, 0, nullptr},
    {"ClipboardChars", 0, "Type the Clipboard's Text", kNormal, 0, nullptr},
};

// Three groups of choices, each closed by a separator or the menu's end, so that choosing one
// unticks only the others of its group.
const MenuEntry kStreamingModeEntries[] = {
    {"PreferResponsiveness", 0, "Prefer Responsiveness", kOption, 0, nullptr},
    {"PreferQuality", 0, "Prefer Quality", kOption, 0, nullptr},
    {"ForceLossless", 0, "Force Lossless", kOption, 0, nullptr},
};
const MenuEntry kQualityUpdateEntries[] = {
    {"LosslessQU", 0, "Lossless Quality Updates", kOption, 0, nullptr},
    {"LossyQU", 0, "Lossy Quality Updates", kOption, 0, nullptr},
    {"DisableQU", 0, "No Quality Updates", kOption, 0, nullptr},
};
constexpr uint32_t kQualityLevels = 11;

const MenuEntry kHelpEntries[] = {
    {"AboutVYX", 0, "About VYX Viewer", kNormal, 0, nullptr},
    {"Disconnect", 0, "Disconnect", kNormal, 0, nullptr},
};

// p_entry appended to p_parent's children; FALSE (reported) on failure.
zor::bool_t appendEntry(ResourcesDocument& p_document, const MenuLooks& p_looks, zor::IMenuItem<float>* p_parent,
                        const MenuEntry& p_entry) {
  zor::IMenuItem<float>* item = createMenuEntry(p_document, p_looks, p_entry, FALSE);
  if (item == nullptr) {
    return FALSE;
  }
  const zor::bool_t pushed = p_parent->pushBack(item);
  item->release();
  return pushed ? TRUE : p_document.fail(p_entry.m_name);
}

template <size_t N>
zor::bool_t appendEntries(ResourcesDocument& p_document, const MenuLooks& p_looks, zor::IMenuItem<float>* p_parent,
                          const MenuEntry (&p_entries)[N]) {
  for (const MenuEntry& entry : p_entries) {
    if (!appendEntry(p_document, p_looks, p_parent, entry)) {
      return FALSE;
    }
  }
  return TRUE;
}

zor::bool_t fillStreaming(ResourcesDocument& p_document, const MenuLooks& p_looks, zor::IMenuItem<float>* p_menu) {
  if (!appendEntries(p_document, p_looks, p_menu, kStreamingModeEntries) ||
      !appendEntry(p_document, p_looks, p_menu, kSeparatorEntry) ||
      !appendEntries(p_document, p_looks, p_menu, kQualityUpdateEntries) ||
      !appendEntry(p_document, p_looks, p_menu, kSeparatorEntry)) {
    return FALSE;
  }
  // Level i caps the quality at 100 - 10 i percent; the last one at the lowest quality allowed.
  for (uint32_t level = 0; level < kQualityLevels; ++level) {
    const zor::String text = level + 1 < kQualityLevels ? zor::String::newFormatted("Quality %u%%", 100 - 10 * level)
                                                        : zor::String("Lowest Quality");
    const MenuEntry entry = {"QualityLevel", level, text.getData(), kOption, 0, nullptr};
    if (!appendEntry(p_document, p_looks, p_menu, entry)) {
      return FALSE;
    }
  }
  return TRUE;
}

zor::bool_t fillMenuBar(ResourcesDocument& p_document, const MenuLooks& p_looks, zor::IMenuBoxWidget<float>* p_bar) {
  p_bar->clearListItems();
  const char* const tops[4] = {"Display", "Input", "Streaming", "Help"};
  for (const char* name : tops) {
    const MenuEntry entry = {name, 0, name, kNormal, 0, nullptr};
    zor::IMenuItem<float>* top = createMenuEntry(p_document, p_looks, entry, TRUE);
    if (top == nullptr) {
      return FALSE;
    }
    const std::string_view which(name);
    const zor::bool_t filled = which == "Input"       ? appendEntries(p_document, p_looks, top, kInputEntries)
                               : which == "Streaming" ? fillStreaming(p_document, p_looks, top)
                               : which == "Help"      ? appendEntries(p_document, p_looks, top, kHelpEntries)
                                                      : TRUE;
    const zor::bool_t pushed = filled && p_bar->getMutableListItems(FALSE)->pushBack(top);
    top->release();
    if (!pushed) {
      return p_document.fail(name);
    }
  }
  return TRUE;
}

}  // namespace

zor::IObject* buildRunningScreenPage(ResourcesDocument& p_document) {
  zor::IGuiPage<float>* page = createPage(p_document, "RunningScreenPage");
  MenuLooks looks;
  if (page == nullptr || !buildMenuLooks(p_document, looks)) {
    if (page != nullptr) {
      page->release();
    }
    return nullptr;
  }
  zor::IMenuBoxWidget<float>* bar = dynamic_cast<zor::IMenuBoxWidget<float>*>(placeWidget(
      p_document, page, zor::guiCreateMenuBarWidgetTemplate(looks.m_bar, looks.m_barItem, nullptr, looks.m_popup),
      "MenuBar", 0, vyx_layout::Box{0.0f, 0.0f, 0.0f, vyx_layout::kMenuBarHeight}));
  zor::IWidget<float>* area = placeWidget(p_document, page, zor::guiCreateScrollClientAreaWidgetTemplate(looks.m_scrollArea),
                                          "ScrollClientArea", 0,
                                          vyx_layout::Box{0.0f, vyx_layout::kMenuBarHeight, 0.0f, 0.0f});
  if (bar == nullptr || area == nullptr || !fillMenuBar(p_document, looks, bar)) {
    (void)p_document.fail("make the menu bar and the scroll area");
    page->release();
    return nullptr;
  }
  // The remote screen fills the area to its edges: a border would take pixels from the picture
  // that the window fitted to the remote monitor gives the area.
  if (zor::IScrollClientAreaWidget<float>* scroll = dynamic_cast<zor::IScrollClientAreaWidget<float>*>(area)) {
    scroll->setBorder(zor::BorderTypeEnum::NONE);
  }
  // Both stretch to the right edge of the screen; the area down to its bottom.
  bar->getMutableBoundary().widthAnchor = static_cast<uint8_t>(zor::SizeWidthAnchorEnum::RIGHT);
  area->getMutableBoundary().widthAnchor = static_cast<uint8_t>(zor::SizeWidthAnchorEnum::RIGHT);
  area->getMutableBoundary().heightAnchor = static_cast<uint8_t>(zor::SizeHeightAnchorEnum::BOTTOM);
  return page;
}

}  // namespace vyx_resources
