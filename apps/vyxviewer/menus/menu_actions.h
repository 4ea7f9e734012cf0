// What a choice in the running page's menu bar does. An item's name is its action: the part before
// the first ":" (up to a ".") picks one of the 30 actions, the rest is its argument (a device id,
// an adapter ID, a mode index, a refresh rate as numerator "/" denominator). The actions change a
// viewer flag, edit the viewer's copy of the display layout or the saved streaming settings and
// queue the task that sends the change, send a keyboard event, or hand on to another folder's task
// (Viewer::MenuHooks).
#pragma once

#include <cstdint>

#include "zor_common/text/string.h"

namespace zor {
class IListOfObjects;
template <typename T>
class IWidget;
}  // namespace zor

namespace vyx {

// The action keys in the order of their indices.
constexpr uint32_t kMenuActionCount = 30;
extern const char* const kMenuActionKeys[kMenuActionCount];
constexpr uint32_t kNoMenuAction = 0xFFFFFFFFu;

// The index of p_key in the action table, or kNoMenuAction.
uint32_t findMenuAction(const zor::String& p_key);

// Splits an item name at its first ":" into the key and the argument (empty without a colon).
void splitMenuItemName(const zor::String& p_name, zor::String& p_key, zor::String& p_argument);

// The GUI engine's selected-items handler: runs the action of every menu item of p_items, in
// order, for the "MenuBar" menu box while a connection is in the slot. Main thread.
void widgetEventSelectedItems(zor::IWidget<float>* p_widget, const zor::IListOfObjects* p_items);

}  // namespace vyx
