// MenuItem<T>: an entry of a menu box, a tree item with a shortcut text shown at its right. A
// SEPARATOR item is shown by a separator widget, every other by a button, which takes the shortcut
// text and, for an item with children, the feature "Parent". Its companion keeps whether the
// item's submenu is open, which is neither copied nor saved. It stands on the tree item through
// its wrapper.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_tree_item.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/widgets/outer_interface.h"
#include "zor_gui/widgets/widget_engine_state.h"
#include "zor_project/views/view_aspect_fields.h"

namespace zor {

// A missing "shortcutText" reads as the empty text.
template <typename T>
struct MenuItemLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("MenuItem", ZOR_MENU_ITEM_CLASS_GUID, T)
  typedef MenuItemReserved<T> ReservedInterface;
  typedef T ValueType;

#define ZOR_MENU_ITEM_FIELDS(p_row) \
  p_row(String, m_shortcutText, "shortcutText", ELEMENT, String(), GET_SET_TOUCHED(getShortcutText, setShortcutText))
  ZOR_RECORD_FIELDS(MenuItemLevel, ZOR_MENU_ITEM_FIELDS)
#undef ZOR_MENU_ITEM_FIELDS

  void init_This() {
    RecordFieldTable::init(*this);
    m_subMenuOpen = FALSE;
  }
  void release_This() { m_shortcutText = String(); }

  // Whether the submenu of the item is open: neither copied nor saved.
  bool_t m_subMenuOpen = FALSE;
};

// The companion: the submenu flag the widget that opens the submenu sets, and the level services.
template <typename Owner>
class MenuItemCompanion final : public ObjectLevelReservedT<Owner>,
                                public MenuItemPopupState<typename Owner::LevelState::ValueType> {
 public:
  using ObjectLevelReservedT<Owner>::ObjectLevelReservedT;

  bool_t isSubMenuOpen() const override { return this->m_object->getOwnLevel().m_subMenuOpen; }
  void setSubMenuOpen(bool_t p_open) override { this->m_object->getOwnLevel().m_subMenuOpen = p_open; }
};

template <typename T>
class MenuItem;

template <typename T>
using MenuItemBase =
    WrapperLevelT<MenuItem<T>, WTreeItemT<T, IMenuItem<T>, ITreeItem<T>>, MenuItemLevel<T>, MenuItemCompanion>;

template <typename T>
class MenuItem : public MenuItemBase<T> {
  typedef MenuItemBase<T> Helper;

 public:
  // A separator widget of T for a SEPARATOR item, a button of T for any other behaviour, a number
  // outside the enumeration too; the GUI engine raises no Load event for either.
  IElement2D<T>* createInstanceElementToMatchItem() override;
  // Only while the item is dirty: into a button, the shortcut text and, for an item with at least
  // one child, the feature "Parent" (falling back to "Normal"); then, into any element, the tree
  // item's update, whose answer it gives.
  bool_t updateInstanceElementToMatchItem(IElement2D<T>* p_element) override;
  MenuItemReserved<T>* getMenuItemReserved() const override { return this->getLevelReserved(); }

 private:
  IMenuItem<T>* top() const { return zor_getOuterInterface<IMenuItem<T>>(this); }
};

extern template class MenuItem<float>;
extern template class MenuItem<double>;

}  // namespace zor
