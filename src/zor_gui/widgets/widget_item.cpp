#include "zor_gui/widgets/widget_item.h"

#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/widgets/widget.h"

namespace zor {

template <typename T>
IWidget<T>* zor_createItemWidget(const GUID_t& p_classGUID) {
  IObject* created =
      zor_createObjectFromGUIDAndTypeName(p_classGUID, String(std::is_same_v<T, float> ? "float" : "double"));
  IWidget<T>* newWidget = created != nullptr ? dynamic_cast<IWidget<T>*>(created) : nullptr;
  ZOR_ASSERT(newWidget != NULL);
  typename Widget<T>::Companion* companion = Widget<T>::find(newWidget)->getWidgetCompanion();
  companion->setLoadEventRaised(TRUE);
  (void)companion->consumeAspectUpdate();
  return newWidget;
}

template <typename T>
bool_t WidgetItem<T>::updateInstanceElementToMatchItem(IElement2D<T>* p_element) {
  IWidgetItem<T>* self = top();
  if (!self->isDirty()) {
    return TRUE;
  }
  IWidget<T>* widget = zor_copyItemStateToWidget<T>(*self, p_element);
  if (widget != nullptr) {
    static const String s_normal("Normal");
    static const String s_outOfFocus("OutOfFocus");
    const String& action = self->getSelectedAspectAction();
    if (action == s_normal || action == s_outOfFocus) {
      const bool_t outOfFocus = widget->isOutOfFocus() || self->isOutOfFocus();
      if (!widget->setSelectedAspectAction(outOfFocus ? s_outOfFocus : s_normal) && outOfFocus) {
        (void)widget->setSelectedAspectAction(s_normal);
      }
    }
  }
  return Helper::updateInstanceElementToMatchItem(p_element);
}

template IWidget<float>* zor_createItemWidget<float>(const GUID_t&);
template IWidget<double>* zor_createItemWidget<double>(const GUID_t&);

template class WidgetItem<float>;
template class WidgetItem<double>;

}  // namespace zor
