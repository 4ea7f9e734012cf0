/*
 * Picks the element for a menu entry and refreshes it. The behaviour is read only when the element
 * is made; a refresh goes by whether it finds a button.
 */
#include "zor_gui/lists/menu_item.h"

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_gui/lists/list_item.h"
#include "zor_gui/lists/tree_item.h"
#include "zor_gui/widgets/widget_item.h"

namespace zor {

template <typename T>
IElement2D<T>* MenuItem<T>::createInstanceElementToMatchItem() {
  const bool_t separator = top()->getBehavior() == ListItemBehaviorEnum::SEPARATOR;
  return zor_createItemWidget<T>(separator ? ZOR_SEPARATOR_WIDGET_CLASS_GUID : ZOR_BUTTON_WIDGET_CLASS_GUID);
}

template <typename T>
bool_t MenuItem<T>::updateInstanceElementToMatchItem(IElement2D<T>* p_element) {
  IMenuItem<T>* self = top();
  if (!self->isDirty()) {
    return TRUE;
  }
  // A null element skips the button step but is still handed to the tree item's refresh.
  IButtonWidget<T>* button = p_element != nullptr ? zor_findItemButton<T>(p_element) : nullptr;
  if (button != nullptr) {
    button->setShortcutText(this->getLevel().m_shortcutText);
    const IListOfObjects* children = self->getNodes();
    if (children != nullptr && children->getSize() != 0) {
      zor_selectParentItemFeature<T>(button, nullptr);
    }
  }
  // The dirty flag is not cleared in this method, because the tree item's refresh acts only on a
  // dirty item.
  return Helper::updateInstanceElementToMatchItem(p_element);
}

template class MenuItem<float>;
template class MenuItem<double>;

}  // namespace zor
