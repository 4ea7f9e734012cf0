// The running page's menu bar and its items, as the menus find them: by name and index, and
// checked by class GUID to be a menu box and a menu item. Callers hold the GUI mutex.
#pragma once

#include <cstdint>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"

namespace vyx {

// The menu box "MenuBar" of the running page; null when the page, the widget or a menu box of
// that name is missing.
zor::IMenuBoxWidget<float>* findMenuBar(Viewer& p_viewer);

// The first menu item named p_name with index p_index anywhere under p_bar; null when none is
// there or the item found is not a menu item.
zor::IMenuItem<float>* findMenuBarItem(zor::IMenuBoxWidget<float>* p_bar, const char* p_name, uint32_t p_index);

}  // namespace vyx
