#include "zor_gui/widgets/widget_column.h"

namespace zor {

template <typename T>
bool_t WidgetColumn2D<T>::updateInstanceElementToMatchItem(IElement2D<T>* p_element) {
  IWidgetColumn2D<T>* self = top();
  if (!self->isDirty()) {
    return TRUE;
  }
  IWidget<T>* widget = zor_copyItemStateToWidget<T>(*self, p_element);
  if (widget != nullptr) {
    widget->setOutOfFocus(self->isOutOfFocus(), TRUE);
  }
  return Helper::updateInstanceElementToMatchItem(p_element);
}

template class WidgetColumn2D<float>;
template class WidgetColumn2D<double>;

}  // namespace zor
