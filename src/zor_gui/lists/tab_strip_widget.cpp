#include "zor_gui/lists/tab_strip_widget.h"

#include "zor_common/base/log.h"
#include "zor_common/gui/i_tab_page_item.h"
#include "zor_gui/lists/list_view_widget.h"
#include "zor_gui/lists/tab_page_item.h"

namespace zor {

template <typename T>
bool_t zor_switchTabPage(IListViewWidget<T>* p_view, IViewItem<T>* p_item) {
  if (p_view == nullptr || p_item == nullptr || !p_view->findClassGUID(ZOR_TAB_STRIP_WIDGET_CLASS_GUID) ||
      !p_item->findClassGUID(ZOR_TAB_PAGE_ITEM_CLASS_GUID)) {
    return FALSE;
  }
  auto* tab = dynamic_cast<ITabPageItem<T>*>(p_item);
  if (tab == nullptr || tab->getPageIndex() == TabPageItemLevel<T>::NO_PAGE) {
    return FALSE;
  }
  p_view->setCurrentClientPage(tab->getPageIndex());
  return TRUE;
}

template class TabStripWidget<float>;
template class TabStripWidget<double>;
template bool_t zor_switchTabPage<float>(IListViewWidget<float>*, IViewItem<float>*);
template bool_t zor_switchTabPage<double>(IListViewWidget<double>*, IViewItem<double>*);

}  // namespace zor
