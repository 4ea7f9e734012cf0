/*
 * Adds the tab's own part to a list item refresh: the item's status is mapped to a button status
 * and a draw-order rank before the list item's refresh runs.
 */
#include "zor_gui/lists/tab_page_item.h"

#include "zor_common/gui/i_button_widget.h"
#include "zor_gui/lists/list_item.h"
#include "zor_gui/widgets/outer_interface.h"

namespace zor {

template <typename T>
bool_t TabPageItem<T>::updateInstanceElementToMatchItem(IElement2D<T>* p_element) {
  static const String s_exitHidden("Buttons_Exit_Hidden");
  ITabPageItem<T>* self = zor_getOuterInterface<ITabPageItem<T>>(this);
  if (!self->isDirty()) {
    return TRUE;
  }
  IButtonWidget<T>* button = zor_findItemButton<T>(p_element);
  if (button != nullptr) {
    // Stays 0 unless the tab is checked. It is written at each refresh that finds a button, so a
    // tab that loses its check drops from 1 back to 0.
    int32_t rank = 0;
    const ListItemStatusEnum status = self->getStatus();
    if (status == ListItemStatusEnum::NORMAL) {
      button->setStatus(ButtonWidgetStatusEnum::NORMAL);
    } else if (status == ListItemStatusEnum::CHECK) {
      button->setStatus(ButtonWidgetStatusEnum::CHECK);
      rank = 1;
    }
    (void)button->setAspectVariableValueBool(s_exitHidden, this->getLevel().m_exitButton ? FALSE : TRUE);
    button->setDrawOrderRank(rank);
  }
  return Helper::updateInstanceElementToMatchItem(p_element);
}

template class TabPageItem<float>;
template class TabPageItem<double>;

}  // namespace zor
