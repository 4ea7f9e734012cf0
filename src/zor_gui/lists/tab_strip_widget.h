// TabStripWidget<T>: a list view whose items are tab pages, each standing for one of the strip's
// client pages. It keeps nothing of its own and adds nothing to the list view's look or document;
// a new strip shows its tabs as icons of irregular size without scroll bars.
//
// Those four values are the strip's init_This, run by the constructor after the list view's
// defaults, which writes them into the list view's fields. A clear is the list view's alone, so a
// cleared strip, and one read from a document or copied, starts from the list view's values
// (rows, regular items, both scroll bars) and keeps the strip's only where the document or the
// source gives them.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/gui/i_tab_strip_widget.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_list_view_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/lists/list_view_widget.h"

namespace zor {

template <typename T>
struct TabStripWidgetLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("TabStripWidget", ZOR_TAB_STRIP_WIDGET_CLASS_GUID, T)
  typedef T ValueType;
};

template <typename T>
class TabStripWidget;

template <typename T>
using TabStripWidgetHelper = WrapperLevelT<TabStripWidget<T>, WListViewWidgetT<T, ITabStripWidget<T>, IListViewWidget<T>>,
                                           TabStripWidgetLevel<T>, IconListViewCompanion>;

template <typename T>
class TabStripWidget final : public TabStripWidgetHelper<T> {
 public:
  // The list view's defaults, then the strip's.
  TabStripWidget() { this->getLevelReserved()->init_This(); }

  TabStripWidgetReserved<T>* getTabStripWidgetReserved() const override { return this->getLevelReserved(); }
};

// The page switch of a pressed tab, which the screen GUI engine runs before it checks the button
// of a SELECTION tab: when p_item is a tab page item, p_view a tab strip (both by class GUID) and
// the item's page index is not 4294967294, the strip's current client page becomes that index.
// Whether the strip has a page of that index is the widget base's business. Answers whether the
// current page was set.
template <typename T>
bool_t zor_switchTabPage(IListViewWidget<T>* p_view, IViewItem<T>* p_item);

extern template class TabStripWidget<float>;
extern template class TabStripWidget<double>;

}  // namespace zor
