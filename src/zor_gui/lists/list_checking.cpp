/*
 * Carries out a list widget's check operations on the container view element of its look. Each
 * function finds that element afresh through a LookContainerView on its stack, which holds a
 * reference until the function returns. Checking one item and unchecking all pass on to the
 * check-group functions; the rest read or write the element's own record.
 */
#include "zor_gui/lists/list_checking.h"

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/variant/variable_value.h"
#include "zor_gui/widgets/check_groups.h"

namespace zor {

namespace {

// Allocated on first use and never deleted, so the name stays valid even for a call made while
// statics are being destroyed.
const String& containerViewName() {
  static const String* const s_name = new String("ContainerView");
  return *s_name;
}

}  // namespace

// Leaves m_view null when the value is missing, holds something other than an object reference, or
// refers to an object of another class.
template <typename T>
LookContainerView<T>::LookContainerView(IWidget<T>* p_widget) {
  VariableValue* value = p_widget->getFeedbackValue(containerViewName(), FALSE);
  if (value == nullptr) {
    return;
  }
  IObject* object = value->getType() == VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE ? value->getValueObjectRef()
                                                                                         : nullptr;
  if (object != nullptr && object->findClassGUID(ZOR_CONTAINER_VIEW_ELEMENT_2D_CLASS_GUID)) {
    m_view = dynamic_cast<IContainerViewElement2D<T>*>(object);
    if (m_view != nullptr) {
      // Taken before the value is released below, so the view does not depend on the value staying
      // alive.
      m_view->addRef();
    }
  }
  value->release();
}

template <typename T>
LookContainerView<T>::~LookContainerView() {
  if (m_view != nullptr) {
    m_view->release();
  }
}

// The reference is added only once the cast has succeeded, so a null answer never leaves the
// caller one to release.
template <typename T>
IViewItem<T>* zor_getLastCheckedListItem(IWidget<T>* p_widget, bool_t p_addRef) {
  LookContainerView<T> view(p_widget);
  if (view.get() == nullptr) {
    return nullptr;
  }
  IObject* last = view.get()->getContainerViewElement2DReserved()->getLastCheckedItem(FALSE);
  IViewItem<T>* item = last != nullptr ? dynamic_cast<IViewItem<T>*>(last) : nullptr;
  if (item != nullptr && p_addRef) {
    item->addRef();
  }
  return item;
}

template <typename T>
void zor_setLastCheckedListItem(IWidget<T>* p_widget, IViewItem<T>* p_item) {
  LookContainerView<T> view(p_widget);
  if (view.get() != nullptr) {
    view.get()->getContainerViewElement2DReserved()->setLastCheckedItem(p_item);
  }
}

template <typename T>
IListOfObjects* zor_getCheckedListItems(IWidget<T>* p_widget) {
  LookContainerView<T> view(p_widget);
  // The element keeps the list; the widget's interface hands it out as its caller may change it.
  return view.get() != nullptr
             ? const_cast<IListOfObjects*>(view.get()->getContainerViewElement2DReserved()->getCheckedItems())
             : nullptr;
}

template <typename T>
void zor_checkListItem(IWidget<T>* p_widget, const String& p_name, uint32_t p_index, bool_t p_checked,
                       SelectionModeEnum p_mode) {
  LookContainerView<T> view(p_widget);
  IArrayOfObjects* items = view.get() != nullptr ? view.get()->getUnfoldedViewItems(FALSE) : nullptr;
  if (items == nullptr) {
    return;
  }
  const uint64_t size = items->getSize();
  IObject** data = items->getData();
  for (uint64_t i = 0; i < size; ++i) {
    IListItem<T>* item = zor_asListItem<T>(data[i]);
    // Name and index must both match: of two items named "A" with indices 0 and 1, p_index 1
    // passes over the first and takes the second. The integer is compared first, which spares most
    // string comparisons.
    if (item != nullptr && item->getIndex() == p_index && item->getName() == p_name) {
      zor_checkContainerViewItem<T>(view.get(), item, p_checked, p_mode);
      return;
    }
  }
}

template <typename T>
void zor_uncheckAllListItems(IWidget<T>* p_widget) {
  LookContainerView<T> view(p_widget);
  if (view.get() != nullptr) {
    zor_uncheckContainerViewItems<T>(view.get());
  }
}

// The template bodies are in this source file, so a function added to the header needs a line here
// for both precisions, or its callers will not link.
#define ZOR_LIST_CHECKING_INSTANCE(p_type)                                                                      \
  template class LookContainerView<p_type>;                                                                     \
  template IViewItem<p_type>* zor_getLastCheckedListItem<p_type>(IWidget<p_type>*, bool_t);                     \
  template void zor_setLastCheckedListItem<p_type>(IWidget<p_type>*, IViewItem<p_type>*);                       \
  template IListOfObjects* zor_getCheckedListItems<p_type>(IWidget<p_type>*);                                   \
  template void zor_checkListItem<p_type>(IWidget<p_type>*, const String&, uint32_t, bool_t, SelectionModeEnum); \
  template void zor_uncheckAllListItems<p_type>(IWidget<p_type>*);
ZOR_LIST_CHECKING_INSTANCE(float)
ZOR_LIST_CHECKING_INSTANCE(double)
#undef ZOR_LIST_CHECKING_INSTANCE

}  // namespace zor
