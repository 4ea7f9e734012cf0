// What the screen GUI engine keeps on the widgets of the kinds whose behaviour it drives itself,
// beyond their interfaces: the caret blink and the laid-out size of a text box, the pending update
// of a list view, the owner of a popup menu box and the open submenu of a menu item. Each kind's
// companion (getTextBoxWidgetReserved, getListViewWidgetReserved, getMenuBoxWidgetReserved,
// getMenuItemReserved) derives from the matching class below, which the engine finds on it; a
// companion that does not leaves the engine nothing to do for the kind.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/rect_size.h"

namespace zor {

template <typename T>
class TextBoxCaretState {
 public:
  virtual ~TextBoxCaretState() = default;

  // Nanoseconds of zor_getCurrentTime at which the caret last started blinking.
  virtual int64_t getCursorBlinkStart() const = 0;
  virtual void setCursorBlinkStart(int64_t p_time) = 0;
  virtual bool_t isCursorDraw() const = 0;
  // Also writes "Cursor_Draw" unless the widget's aspect updates are suspended.
  virtual void setCursorDraw(bool_t p_draw) = 0;
  // Asked after every frame: when the box was laid out at another size than its scroll bars were
  // last worked out for, they are worked out again from what its look measured in the frame just
  // drawn at that size, and TRUE asks for a redraw. A box with no look of its own has nothing to
  // follow.
  virtual bool_t followLaidOutSize() { return FALSE; }
};

template <typename T>
class ListViewUpdateState {
 public:
  virtual ~ListViewUpdateState() = default;

  // TRUE once after the view's items changed: its look is refreshed after the next frame.
  virtual bool_t consumePendingUpdate() = 0;
};

template <typename T>
class MenuBoxPopupState {
 public:
  virtual ~MenuBoxPopupState() = default;

  // The widget that opened the menu box as its popup, or null for a menu box on the page.
  virtual IWidget<T>* getPopupOwner(bool_t p_addRef) const = 0;
  virtual void setPopupOwner(IWidget<T>* p_owner) = 0;
  // Whether the popup opens below its anchor rather than to its right.
  virtual bool_t isPopupBelow() const = 0;
  virtual void setPopupBelow(bool_t p_below) = 0;
  // The popup's own size, measured when it is first shown: placing it again never grows it past
  // that.
  virtual const RectSize<T>& getPopupSize() const = 0;
  virtual void setPopupSize(const RectSize<T>& p_size) = 0;
};

template <typename T>
class MenuItemPopupState {
 public:
  virtual ~MenuItemPopupState() = default;

  // Whether the menu item's submenu is open: set by the widget that opens it, and kept until that
  // widget closes it or opens another.
  virtual bool_t isSubMenuOpen() const = 0;
  virtual void setSubMenuOpen(bool_t p_open) = 0;
};

}  // namespace zor
