// MenuBoxWidget<T>: a menu box or a menu bar, a tree view of menu items. Its one saved field,
// "openDropDown" (only stored), opens the submenus of its items below the item rather than at its
// right. A popup menu a widget opens is a clone of a menu box; the clone's companion keeps the
// widget that opened it (with a reference, released by a clear and by the box's end), whether it
// opened below its anchor and the size it was first shown at: none of it copied or saved.
//
// A new box has the menu look: grey background and selection, a blue mouse-on colour, a coloured
// out-of-focus background, irregular items and no horizontal bar. A clear gives back the list
// view's defaults for those, so a box read from a file takes them from the file or from the list
// view; only "openDropDown" goes back to TRUE.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/wrappers/w_tree_view_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/widgets/widget_engine_state.h"

namespace zor {

// A missing "openDropDown" reads as TRUE.
template <typename T>
struct MenuBoxWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("MenuBoxWidget", ZOR_MENU_BOX_WIDGET_CLASS_GUID, T)
  typedef T ValueType;

#define ZOR_MENU_BOX_WIDGET_FIELDS(p_row) \
  p_row(Boolean, m_openDropDown, "openDropDown", ELEMENT, TRUE, GET_SET(isOpenDropDown, setOpenDropDown))
  ZOR_RECORD_FIELDS(MenuBoxWidgetLevel, ZOR_MENU_BOX_WIDGET_FIELDS)
#undef ZOR_MENU_BOX_WIDGET_FIELDS

  void init_This() {
    RecordFieldTable::init(*this);
    m_dropDownBelow = FALSE;
    m_dropDownSize = RectSize<T>();
  }
  void release_This() {
    if (m_dropDownRoot != nullptr) {
      IWidget<T>* root = m_dropDownRoot;
      m_dropDownRoot = nullptr;
      root->release();
    }
    m_dropDownSize = RectSize<T>();
  }

  // For a box opened as a popup: the widget that opened it, held; whether it opened below its
  // anchor; the size it was first shown at.
  IWidget<T>* m_dropDownRoot = nullptr;
  bool_t m_dropDownBelow = FALSE;
  RectSize<T> m_dropDownSize;
};

// The companion: the popup state the widget base and the GUI engine keep on the box, and the
// level services.
template <typename Owner>
class MenuBoxWidgetCompanion final : public ObjectLevelReservedT<Owner>,
                                     public MenuBoxPopupState<typename Owner::LevelState::ValueType> {
  typedef typename Owner::LevelState::ValueType T;

 public:
  using ObjectLevelReservedT<Owner>::ObjectLevelReservedT;

  IWidget<T>* getPopupOwner(bool_t p_addRef) const override {
    IWidget<T>* owner = level().m_dropDownRoot;
    if (p_addRef && owner != nullptr) {
      owner->addRef();
    }
    return owner;
  }
  void setPopupOwner(IWidget<T>* p_owner) override {
    if (p_owner != nullptr) {
      p_owner->addRef();
    }
    IWidget<T>* previous = level().m_dropDownRoot;
    level().m_dropDownRoot = p_owner;
    if (previous != nullptr) {
      previous->release();
    }
  }
  bool_t isPopupBelow() const override { return level().m_dropDownBelow; }
  void setPopupBelow(bool_t p_below) override { level().m_dropDownBelow = p_below; }
  const RectSize<T>& getPopupSize() const override { return level().m_dropDownSize; }
  void setPopupSize(const RectSize<T>& p_size) override { level().m_dropDownSize = p_size; }

 private:
  typename Owner::LevelState& level() const { return this->m_object->getOwnLevel(); }
};

template <typename T>
class MenuBoxWidget;

template <typename T>
using MenuBoxWidgetBase =
    WrapperLevelT<MenuBoxWidget<T>, WTreeViewWidgetT<T, IMenuBoxWidget<T>, ITreeViewWidget<T>>, MenuBoxWidgetLevel<T>,
                  MenuBoxWidgetCompanion>;

template <typename T>
class MenuBoxWidget : public MenuBoxWidgetBase<T> {
 public:
  // The tree view with the menu look of the inherited fields.
  MenuBoxWidget();

  MenuBoxWidgetReserved<T>* getMenuBoxWidgetReserved() const override { return this->getLevelReserved(); }
};

extern template class MenuBoxWidget<float>;
extern template class MenuBoxWidget<double>;

}  // namespace zor
