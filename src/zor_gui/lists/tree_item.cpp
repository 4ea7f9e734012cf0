#include "zor_gui/lists/tree_item.h"

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/text/string.h"
#include "zor_gui/lists/list_item.h"

const zor::AllowedClasses* zor_getTreeItemNodeClasses() {
  static const zor::GUID_t s_items[] = {ZOR_VIEW_ITEM_CLASS_GUID,
                                        ZOR_TREE_ITEM_CLASS_GUID,
                                        ZOR_MENU_ITEM_CLASS_GUID,
                                        ZOR_PROPERTY_ITEM_CLASS_GUID,
                                        ZOR_BOOLEAN_PROPERTY_ITEM_CLASS_GUID,
                                        ZOR_NUMBER_PROPERTY_ITEM_CLASS_GUID,
                                        ZOR_TEXT_PROPERTY_ITEM_CLASS_GUID,
                                        ZOR_LIST_PROPERTY_ITEM_CLASS_GUID};
  static const zor::GUID_t s_list = ZOR_LIST_OF_OBJECTS_CLASS_GUID;
  static const zor::AllowedClasses s_entries = {s_items, sizeof(s_items) / sizeof(s_items[0]), nullptr, TRUE};
  static const zor::AllowedClasses s_field = {&s_list, 1, &s_entries, TRUE};
  return &s_field;
}

namespace zor {

template <typename T>
void zor_selectParentItemFeature(IButtonWidget<T>* p_button, const String* p_first) {
  static const String s_parent("Parent");
  static const String s_normal("Normal");
  if (p_first != nullptr && p_button->setSelectedAspectFeature(*p_first)) {
    return;
  }
  if (!p_button->setSelectedAspectFeature(s_parent)) {
    (void)p_button->setSelectedAspectFeature(s_normal);
  }
}

template <typename T>
bool_t TreeItem<T>::updateInstanceElementToMatchItem(IElement2D<T>* p_element) {
  static const String s_open("ParentOpen");
  static const String s_closed("ParentClosed");
  ITreeItem<T>* self = top();
  if (!self->isDirty()) {
    return TRUE;
  }
  IButtonWidget<T>* button = p_element != nullptr ? zor_findItemButton<T>(p_element) : nullptr;
  if (button != nullptr && self->getNodes() != nullptr) {
    zor_selectParentItemFeature<T>(button, self->isOpened() ? &s_open : &s_closed);
  }
  return Helper::updateInstanceElementToMatchItem(p_element);
}

template class TreeItem<float>;
template class TreeItem<double>;
template void zor_selectParentItemFeature<float>(IButtonWidget<float>*, const String*);
template void zor_selectParentItemFeature<double>(IButtonWidget<double>*, const String*);

}  // namespace zor
