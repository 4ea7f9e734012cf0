// TabPageItem<T>: one tab of a tab strip, a list item that names the strip's client page it stands
// for and whether its look shows an exit button. Its refresh gives the tab's button the check
// status, "Buttons_Exit_Hidden" and a draw-order rank that lifts the checked tab above the others,
// then runs the list item's refresh. It stands on the list item through its wrapper.
//
// Both setters mark the item dirty: the exit button reaches the button only at a refresh, which
// runs only for a dirty item, so a setter that left the flag alone would leave the look stale.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/gui/i_tab_page_item.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/wrappers/w_list_item.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/views/view_aspect_fields.h"

namespace zor {

template <typename T>
struct TabPageItemLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("TabPageItem", ZOR_TAB_PAGE_ITEM_CLASS_GUID, T)
  typedef TabPageItemReserved<T> ReservedInterface;

  // 4294967294 stands for no page: pressing the tab then only checks it.
  static constexpr uint32_t NO_PAGE = 0xFFFFFFFEu;

#define ZOR_TAB_PAGE_ITEM_FIELDS(p_row)                                                             \
  p_row(UInt32, m_pageIndex, "pageIndex", ELEMENT, 0u, GET_SET_TOUCHED(getPageIndex, setPageIndex)) \
  p_row(Boolean, m_exitButton, "exitButton", ELEMENT, FALSE, GET_SET_TOUCHED(isExitButton, setExitButton))
  ZOR_RECORD_FIELDS(TabPageItemLevel, ZOR_TAB_PAGE_ITEM_FIELDS)
#undef ZOR_TAB_PAGE_ITEM_FIELDS
};

template <typename T>
class TabPageItem;

template <typename T>
using TabPageItemBase =
    WrapperLevelT<TabPageItem<T>, WListItemT<T, ITabPageItem<T>, IListItem<T>>, TabPageItemLevel<T>>;

template <typename T>
class TabPageItem final : public TabPageItemBase<T> {
  typedef TabPageItemBase<T> Helper;

 public:
  // Only while the item is dirty, and only into a button: the status NORMAL or CHECK (another
  // number sets none), "Buttons_Exit_Hidden" = not exitButton and the draw-order rank, 1 for a
  // checked tab and 0 otherwise; then, into any element, the list item's refresh.
  bool_t updateInstanceElementToMatchItem(IElement2D<T>* p_element) override;
  TabPageItemReserved<T>* getTabPageItemReserved() const override { return this->getLevelReserved(); }
};

extern template class TabPageItem<float>;
extern template class TabPageItem<double>;

}  // namespace zor
