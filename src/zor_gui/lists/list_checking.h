// The list view's side of checking its items: the container view element of the look, found as
// the object of the look's "ContainerView" feedback value, keeps the last checked item and the
// list of checked items, and its unfolded items (display order, sub-items of open tree items
// included) are the items a check walks. Without such an element every operation does nothing
// and the getters answer null; nothing is logged.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/text/string.h"

namespace zor {

// The container view of p_widget's look, with a reference held for the holder's lifetime.
template <typename T>
class LookContainerView {
 public:
  explicit LookContainerView(IWidget<T>* p_widget);
  ~LookContainerView();
  LookContainerView(const LookContainerView&) = delete;
  LookContainerView& operator=(const LookContainerView&) = delete;

  IContainerViewElement2D<T>* get() const { return m_view; }

 private:
  IContainerViewElement2D<T>* m_view = nullptr;
};

// The anchor of a range, with an added reference when p_addRef; null when there is none.
template <typename T>
IViewItem<T>* zor_getLastCheckedListItem(IWidget<T>* p_widget, bool_t p_addRef);
// Holds p_item (null clears) in place of the anchor held.
template <typename T>
void zor_setLastCheckedListItem(IWidget<T>* p_widget, IViewItem<T>* p_item);
// The checked items in display order as the last check left them, or null; no reference added.
template <typename T>
IListOfObjects* zor_getCheckedListItems(IWidget<T>* p_widget);
// Checks or unchecks the first unfolded list item whose name equals p_name exactly and whose
// index is p_index (no wildcard); no match changes nothing.
template <typename T>
void zor_checkListItem(IWidget<T>* p_widget, const String& p_name, uint32_t p_index, bool_t p_checked,
                       SelectionModeEnum p_mode);
// Every unfolded list item NORMAL and no list of checked items; the anchor stays.
template <typename T>
void zor_uncheckAllListItems(IWidget<T>* p_widget);

}  // namespace zor
