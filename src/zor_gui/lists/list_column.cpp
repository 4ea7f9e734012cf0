/*
 * Makes the button for a column's header and, while the column is dirty, copies the column's
 * fields into it. The button look-up, the check copy and the image walks are shared with list
 * items. Unlike an item, a column has no custom flags, so its text colour and font are copied
 * every time.
 */
#include "zor_gui/lists/list_column.h"

#include "zor_common/gui/i_button_widget.h"
#include "zor_gui/widgets/widget_item.h"

namespace zor {

template <typename T>
IElement2D<T>* ListColumn2D<T>::createInstanceElementToMatchItem() {
  return zor_createItemWidget<T>(ZOR_BUTTON_WIDGET_CLASS_GUID);
}

template <typename T>
bool_t ListColumn2D<T>::updateInstanceElementToMatchItem(IElement2D<T>* p_element) {
  if (!top()->isDirty()) {
    return TRUE;
  }
  IButtonWidget<T>* button = zor_findItemButton<T>(p_element);
  if (button != nullptr) {
    copyToButton(button);
  }
  // An element that is not a button skips the copy but still gets this update, whose result is the
  // answer.
  return Helper::updateInstanceElementToMatchItem(p_element);
}

template <typename T>
void ListColumn2D<T>::copyToButton(IButtonWidget<T>* p_button) const {
  const ListColumn2DLevel<T>& column = this->getLevel();
  p_button->setText(column.m_text);
  p_button->setTextColor(column.m_textColor);
  p_button->setTextFont(column.m_textFont);
  p_button->setIconSize(column.m_iconSize);
  p_button->setIconColor(column.m_iconColor);
  p_button->lockAspectUpdate();
  p_button->setIconImageSubDataID(column.m_iconImageID.m_subDataID);
// Pastes the name into two setter calls: IconGray gives setIconGrayImageGUIDRef and
// setIconGrayImageSubDataID.
#define ZOR_COPY_IMAGE(p_name, p_member)                              \
  p_button->set##p_name##ImageGUIDRef(column.p_member.m_guid);        \
  p_button->set##p_name##ImageSubDataID(column.p_member.m_subDataID);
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
  (void)p_button->unlockAspectUpdate();
  // Must stay after the unlock: the setters under the lock flag nothing, so moved among them this
  // one would no longer flag the images for their update.
  p_button->setIconImageGUIDRef(column.m_iconImageID.m_guid);
  zor_copyListItemCheckToButton<T>(column.m_behavior, column.m_status, p_button);
}

template <typename T>
void ListColumn2D<T>::collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  zor_collectListItemImages(this->getLevel(), p_out);
}

// Writes the level's fields directly, not through the setters, which is why the dirty flag does
// not change.
template <typename T>
void ListColumn2D<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  zor_replaceListItemImages(this->getLevel(), p_map);
}

template class ListColumn2D<float>;
template class ListColumn2D<double>;

}  // namespace zor
