#include "zor_gui/lists/tab_strip_widget.h"

#include "zor_common/base/log.h"
#include "zor_common/gui/i_tab_page_item.h"
#include "zor_gui/lists/list_view_widget.h"
#include "zor_gui/lists/tab_page_item.h"

namespace zor {

template <typename T>
void zor_initTabStripFields(IObject* p_strip) {
  IObject* part = p_strip->findInterfaceObjectByClassGUID(ZOR_LIST_VIEW_WIDGET_CLASS_GUID);
  ListViewWidget<T>* view = part != nullptr ? dynamic_cast<ListViewWidget<T>*>(part) : nullptr;
  // A strip is made around a list view of its own instance: without one it could not exist.
  ZOR_ASSERT(view != NULL);
  ListViewWidgetLevel<T>& level = view->getLevel();
  level.m_behavior = ListViewWidgetBehaviorEnum::ICONS;
  level.m_irregularItems = TRUE;
  level.m_hScroll = FALSE;
  level.m_vScroll = FALSE;
}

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
template void zor_initTabStripFields<float>(IObject*);
template void zor_initTabStripFields<double>(IObject*);
template bool_t zor_switchTabPage<float>(IListViewWidget<float>*, IViewItem<float>*);
template bool_t zor_switchTabPage<double>(IListViewWidget<double>*, IViewItem<double>*);

}  // namespace zor
