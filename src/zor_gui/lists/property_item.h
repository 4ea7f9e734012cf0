// PropertyItem<T>: a row of a property view, the group row that the boolean, number, text and list
// rows (property_item_values.h) stand on. It keeps nothing of its own and its document is the tree
// item's; it is shown by a button, so that a group with children shows the tree item's open and
// closed looks. It stands on the tree item through its wrapper.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/gui/i_property_item.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_tree_item.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

// The widget that p_element is (by its class GUID: every widget class answers the widget base's),
// or null: the element into which a value row writes its variables.
template <typename T>
IWidget<T>* zor_findPropertyValueWidget(IElement2D<T>* p_element);

template <typename T>
struct PropertyItemLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("PropertyItem", ZOR_PROPERTY_ITEM_CLASS_GUID, T)
  typedef PropertyItemReserved<T> ReservedInterface;
};

template <typename T>
class PropertyItem;

template <typename T>
using PropertyItemBase =
    WrapperLevelT<PropertyItem<T>, WTreeItemT<T, IPropertyItem<T>, ITreeItem<T>>, PropertyItemLevel<T>>;

// The element and its update are the tree item's: a button, refreshed only while the item is dirty.
template <typename T>
class PropertyItem : public PropertyItemBase<T> {
 public:
  PropertyItemReserved<T>* getPropertyItemReserved() const override { return this->getLevelReserved(); }
};

extern template class PropertyItem<float>;
extern template class PropertyItem<double>;

}  // namespace zor
