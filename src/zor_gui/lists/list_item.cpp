#include "zor_gui/lists/list_item.h"

#include "zor_common/gui/i_button_widget.h"
#include "zor_gui/widgets/widget_item.h"

namespace zor {

namespace {

// The button that p_element is, or null.
template <typename T>
IButtonWidget<T>* asButton(IElement2D<T>* p_element) {
  return p_element != nullptr && p_element->findClassGUID(ZOR_BUTTON_WIDGET_CLASS_GUID)
             ? dynamic_cast<IButtonWidget<T>*>(p_element)
             : nullptr;
}

}  // namespace

FontDescription zor_getDefaultListItemFont() {
  return FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE);
}

template <typename T>
void zor_copyListItemCheckToButton(ListItemBehaviorEnum p_behavior, ListItemStatusEnum p_status,
                                   IButtonWidget<T>* p_button) {
  static const String s_check("Check");
  static const String s_normal("Normal");
  // A separator, and a number no button knows, keep the button's own behaviour.
  const int32_t behavior = static_cast<int32_t>(p_behavior);
  if (behavior >= 0 && behavior <= static_cast<int32_t>(ListItemBehaviorEnum::SELECTION)) {
    p_button->setBehavior(static_cast<ButtonWidgetBehaviorEnum>(behavior));
  }
  bool_t checked = FALSE;
  if (p_status == ListItemStatusEnum::NORMAL) {
    p_button->setStatus(ButtonWidgetStatusEnum::NORMAL);
  } else if (p_status == ListItemStatusEnum::CHECK) {
    p_button->setStatus(ButtonWidgetStatusEnum::CHECK);
    checked = TRUE;
  }
  if (!p_button->setSelectedAspectState(checked ? s_check : s_normal) && checked) {
    (void)p_button->setSelectedAspectState(s_normal);
  }
}

template <typename T>
IElement2D<T>* ListItem<T>::createInstanceElementToMatchItem() {
  return zor_createItemWidget<T>(ZOR_BUTTON_WIDGET_CLASS_GUID);
}

template <typename T>
bool_t ListItem<T>::updateInstanceElementToMatchItem(IElement2D<T>* p_element) {
  if (!top()->isDirty()) {
    return TRUE;
  }
  IButtonWidget<T>* button = asButton<T>(p_element);
  if (button != nullptr) {
    copyToButton(button);
  }
  return Helper::updateInstanceElementToMatchItem(p_element);
}

template <typename T>
void ListItem<T>::copyToButton(IButtonWidget<T>* p_button) const {
  const ListItemLevel<T>& p_item = this->getLevel();
  p_button->setText(p_item.m_text);
  if (p_item.m_customTextColor) {
    p_button->setTextColor(p_item.m_textColor);
  }
  if (p_item.m_customTextFont) {
    p_button->setTextFont(p_item.m_textFont);
  }
  // The icon is the same at most refreshes: with unchanged values skipped, it writes nothing then.
  p_button->beginSkipUnchanged();
  p_button->setIconSize(p_item.m_iconSize);
  p_button->setIconColor(p_item.m_iconColor);
#define ZOR_COPY_IMAGE(p_name, p_member)                              \
  p_button->set##p_name##ImageGUIDRef(p_item.p_member.m_guid);        \
  p_button->set##p_name##ImageSubDataID(p_item.p_member.m_subDataID);
  ZOR_COPY_IMAGE(Icon, m_iconImageID)
  ZOR_COPY_IMAGE(IconOutOfFocus, m_iconOutOfFocusImageID)
  ZOR_COPY_IMAGE(IconMouseOn, m_iconMouseOnImageID)
  ZOR_COPY_IMAGE(IconClick, m_iconClickImageID)
  ZOR_COPY_IMAGE(IconGray, m_iconGrayImageID)
  ZOR_COPY_IMAGE(IconSelected, m_iconSelectedImageID)
  ZOR_COPY_IMAGE(IconSelectedOutOfFocus, m_iconSelectedOutOfFocusImageID)
  ZOR_COPY_IMAGE(IconSelectedMouseOn, m_iconSelectedMouseOnImageID)
  ZOR_COPY_IMAGE(IconSelectedClick, m_iconSelectedClickImageID)
  ZOR_COPY_IMAGE(IconSelectedGray, m_iconSelectedGrayImageID)
#undef ZOR_COPY_IMAGE
  p_button->updateButtonAspect();
  (void)p_button->endSkipUnchanged();
  zor_copyListItemCheckToButton<T>(p_item.m_behavior, p_item.m_status, p_button);
}

template class ListItem<float>;
template class ListItem<double>;
template void zor_copyListItemCheckToButton<float>(ListItemBehaviorEnum, ListItemStatusEnum, IButtonWidget<float>*);
template void zor_copyListItemCheckToButton<double>(ListItemBehaviorEnum, ListItemStatusEnum, IButtonWidget<double>*);

}  // namespace zor
