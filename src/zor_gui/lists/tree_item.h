// TreeItem<T>: an item of a tree view, a list item whose button also shows whether the item is an
// opened or a closed parent. It keeps nothing of its own and its document is the list item's; it
// stands on the list item through its wrapper.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/gui/i_tree_item.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/wrappers/w_list_item.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/widgets/outer_interface.h"

// The classes a tree item's child list ("nodes") and cell list ("cells") may hold under a
// restriction: a list of objects, whose entries are view items or the tree items and the items
// derived from them (menu items, property items and the property rows).
const zor::AllowedClasses* zor_getTreeItemNodeClasses();

namespace zor {

template <typename T>
class IButtonWidget;

// The feature part of a parent item's button, on p_button: p_first, else "Parent", else "Normal"
// (whose answer is not checked). A null p_first starts at "Parent".
template <typename T>
void zor_selectParentItemFeature(IButtonWidget<T>* p_button, const String* p_first);

template <typename T>
struct TreeItemLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("TreeItem", ZOR_TREE_ITEM_CLASS_GUID, T)
  typedef TreeItemReserved<T> ReservedInterface;
};

// The companion: the level services, its read naming the classes the item's lists hold first, so
// that an item of a class standing on the tree item (a menu item, a property item) holds them too.
template <typename Owner>
class TreeItemCompanion final : public ObjectLevelReservedT<Owner> {
 public:
  using ObjectLevelReservedT<Owner>::ObjectLevelReservedT;

  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    zor_setDeserializerHeldClasses(p_deserializer, zor_getTreeItemNodeClasses());
    return ObjectLevelReservedT<Owner>::readSerialized_This(p_deserializer);
  }
};

template <typename T>
class TreeItem;

template <typename T>
using TreeItemBase =
    WrapperLevelT<TreeItem<T>, WListItemT<T, ITreeItem<T>, IListItem<T>>, TreeItemLevel<T>, TreeItemCompanion>;

template <typename T>
class TreeItem : public TreeItemBase<T> {
  typedef TreeItemBase<T> Helper;

 public:
  // Only while the item is dirty: on a button, for an item with a child list (from its first
  // child until its children are cleared), the feature "ParentOpen" when the item is opened,
  // else "ParentClosed", falling back to "Parent" and then "Normal"; then, on any element, the
  // list item's update, whose answer it gives. An item without a child list leaves the feature.
  bool_t updateInstanceElementToMatchItem(IElement2D<T>* p_element) override;
  TreeItemReserved<T>* getTreeItemReserved() const override { return this->getLevelReserved(); }

  // Names the classes the item's lists hold first, before the view item below would name its own.
  bool_t readSerialized(IDeserializer* p_deserializer) override {
    zor_setDeserializerHeldClasses(p_deserializer, zor_getTreeItemNodeClasses());
    return Helper::readSerialized(p_deserializer);
  }

 private:
  ITreeItem<T>* top() const { return zor_getOuterInterface<ITreeItem<T>>(this); }
};

extern template class TreeItem<float>;
extern template class TreeItem<double>;

}  // namespace zor
