// A tab page item and a tab strip filled away from their defaults in every field they keep, for
// the module's every-class walk and their own tests. The strip's four look values are set away
// from both the strip's and the list view's defaults, and its list holds a filled tab page, so a
// copy or a round trip that loses a field, or a tab, shows there.
#pragma once

#include "zor_common/gui/i_tab_page_item.h"
#include "zor_common/gui/i_tab_strip_widget.h"
#include "zor_gui/lists/list_item_fill.h"
#include "zor_gui/lists/list_view_fill.h"

namespace zor_gui_test {

template <typename T>
void fillTabPageItem(zor::ITabPageItem<T>* p_item) {
  fillListItem<T>(p_item);
  p_item->setPageIndex(3);
  p_item->setExitButton(TRUE);
}

template <typename T>
void fillTabStrip(zor::ITabStripWidget<T>* p_strip) {
  fillListView<T>(p_strip);
  zor::ITabPageItem<T>* tab = zor_createObject<zor::ITabPageItem<T>>();
  fillTabPageItem<T>(tab);
  (void)p_strip->getMutableListItems(FALSE)->pushBack(tab);
  tab->release();
}

}  // namespace zor_gui_test
