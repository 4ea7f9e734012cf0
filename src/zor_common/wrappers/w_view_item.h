// The wrapper level of IViewItem<T>: each operation forwards to the inner object unchanged.
// WViewItemT<T, I, B> is that level for a class handed out as I that wraps a B; WViewItem<T> wraps
// and is handed out as IViewItem<T> itself. The GUI's items derive from it and override the
// operations that carry their own look. The inner object is the project module's ViewItem<T>,
// created from the slot of its instance in the project table (empty until that class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/element_level_wrapper_services.h"
#include "zor_common/wrappers/w_tree_node_list_of_objects.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

class IDeserializer;
class ISerializer;

template <typename T, typename I = IViewItem<T>, typename B = I>
class WViewItemT : public WTreeNodeListOfObjectsT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_VIEW_ITEM_OPERATIONS)

  ZOR_ELEMENT_LEVEL_WRAPPER_SERVICES(WViewItemT, getViewItemReserved)
};

template <typename T>
using WViewItem = WViewItemT<T>;

}  // namespace zor
