/*
 * Makes the button that shows a list item and brings it up to date from the item's fields. A
 * refresh passes the dirty test, finds the button, copies text, icon and check state into it, and
 * ends in the item base's update. The button look-up, the check copy and the walks over the ten
 * images also serve list columns, so a change to them reaches the column headers too.
 */
#include "zor_gui/lists/list_item.h"

#include "zor_common/gui/i_button_widget.h"
#include "zor_common/object/cached_cast.h"
#include "zor_gui/lists/list_column.h"
#include "zor_gui/widgets/image_guid_steps.h"
#include "zor_gui/widgets/widget_item.h"

namespace zor {

// Asked at every refresh of every item, so through the cached cast.
template <typename T>
IButtonWidget<T>* zor_findItemButton(IElement2D<T>* p_element) {
  return zor_cachedCast<IButtonWidget<T>>(p_element, [](IElement2D<T>* p_candidate) {
    return p_candidate->findClassGUID(ZOR_BUTTON_WIDGET_CLASS_GUID) != FALSE;
  });
}

FontDescription zor_getDefaultListItemFont() {
  return FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE);
}

template <typename T>
void zor_copyListItemCheckToButton(ListItemBehaviorEnum p_behavior, ListItemStatusEnum p_status,
                                   IButtonWidget<T>* p_button) {
  // Built once on the first call and reused, since this runs for each dirty item or column that is
  // copied.
  static const String s_check("Check");
  static const String s_normal("Normal");
  // A separator, and a number no button knows, keep the button's own behaviour.
  const int32_t behavior = static_cast<int32_t>(p_behavior);
  // The number is carried over unchanged, so both enums must agree on the values from 0 up to
  // SELECTION. The test comes before the cast, so a number outside that range never becomes a
  // button behaviour.
  if (behavior >= 0 && behavior <= static_cast<int32_t>(ListItemBehaviorEnum::SELECTION)) {
    p_button->setBehavior(static_cast<ButtonWidgetBehaviorEnum>(behavior));
  }
  bool_t checked = FALSE;
  // Any other status leaves the button's status as it was, yet checked stays FALSE, so the state
  // part below is still set to "Normal".
  if (p_status == ListItemStatusEnum::NORMAL) {
    p_button->setStatus(ButtonWidgetStatusEnum::NORMAL);
  } else if (p_status == ListItemStatusEnum::CHECK) {
    p_button->setStatus(ButtonWidgetStatusEnum::CHECK);
    checked = TRUE;
  }
  // Only a refused "Check" is tried again as "Normal"; if "Normal" itself was refused, the same
  // call would gain nothing.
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
  // A clean item answers TRUE at once, without the button look-up or the base's update.
  if (!top()->isDirty()) {
    return TRUE;
  }
  IButtonWidget<T>* button = zor_findItemButton<T>(p_element);
  if (button != nullptr) {
    copyToButton(button);
  }
  return Helper::updateInstanceElementToMatchItem(p_element);
}

template <typename T>
void ListItem<T>::copyToButton(IButtonWidget<T>* p_button) const {
  const ListItemLevel<T>& p_item = this->getLevel();
  p_button->setText(p_item.m_text);
  // With the flag off the button's own colour stands; the item's stored colour is kept but not
  // shown. The font below works the same way.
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
  // All ten images go through the same pair of setters here, the main icon included; a column sets
  // its main icon apart from the rest.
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
  // Comes after the skipping has ended, so behaviour, status and state part are handed to the
  // button at each dirty refresh, changed or not.
  zor_copyListItemCheckToButton<T>(p_item.m_behavior, p_item.m_status, p_button);
}

// L can be any level that has the ten image fields under these names, which is how items and
// columns share one walk.
template <typename L>
void zor_collectListItemImages(const L& p_level, HashMultiSet<String, GUID_t>& p_out) {
// Uses only a row's field name and ignores its other arguments: the m_iconGrayImageID row becomes
// one call on p_level.m_iconGrayImageID.m_guid. An image row added to the list is therefore walked
// here by itself, while copyToButton needs its own new line.
#define ZOR_COLLECT_IMAGE(p_kind, p_member, ...) zor_collectImageGUID(p_level.p_member.m_guid, p_out);
  ZOR_LIST_ITEM_IMAGE_ROWS(ZOR_COLLECT_IMAGE)
#undef ZOR_COLLECT_IMAGE
}

template <typename L>
void zor_replaceListItemImages(L& p_level, HashMap<GUID_t, GUID_t>& p_map) {
#define ZOR_REPLACE_IMAGE(p_kind, p_member, ...) zor_replaceImageGUID(p_level.p_member.m_guid, p_map);
  ZOR_LIST_ITEM_IMAGE_ROWS(ZOR_REPLACE_IMAGE)
#undef ZOR_REPLACE_IMAGE
}

template <typename T>
void ListItem<T>::collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  zor_collectListItemImages(this->getLevel(), p_out);
}

// The GUIDs are changed in the level itself, past the setters that would mark the item dirty.
template <typename T>
void ListItem<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  zor_replaceListItemImages(this->getLevel(), p_map);
}

template class ListItem<float>;
template class ListItem<double>;
// The walks are instantiated for the column levels here as well, because their bodies are visible
// only in this source file; that is why it includes list_column.h.
#define ZOR_LIST_ITEM_IMAGE_WALKS(p_level)                                                          \
  template void zor_collectListItemImages<p_level>(const p_level&, HashMultiSet<String, GUID_t>&); \
  template void zor_replaceListItemImages<p_level>(p_level&, HashMap<GUID_t, GUID_t>&);
ZOR_LIST_ITEM_IMAGE_WALKS(ListItemLevel<float>)
ZOR_LIST_ITEM_IMAGE_WALKS(ListItemLevel<double>)
ZOR_LIST_ITEM_IMAGE_WALKS(ListColumn2DLevel<float>)
ZOR_LIST_ITEM_IMAGE_WALKS(ListColumn2DLevel<double>)
#undef ZOR_LIST_ITEM_IMAGE_WALKS
template IButtonWidget<float>* zor_findItemButton<float>(IElement2D<float>*);
template IButtonWidget<double>* zor_findItemButton<double>(IElement2D<double>*);
// Needed by the column's source file, which calls this function but sees only its declaration.
template void zor_copyListItemCheckToButton<float>(ListItemBehaviorEnum, ListItemStatusEnum, IButtonWidget<float>*);
template void zor_copyListItemCheckToButton<double>(ListItemBehaviorEnum, ListItemStatusEnum, IButtonWidget<double>*);

}  // namespace zor
