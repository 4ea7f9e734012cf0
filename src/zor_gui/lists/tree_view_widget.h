// TreeViewWidget<T>: a list view whose items form a tree, drawn by the container view of its look
// with indented rows or in the explorer style. Its one field, the tree behaviour, reaches the look
// as the container view's tree mode "ContainerView_TreeViewMode": 1 for INDENTATION, 2 for
// EXPLORER, and 0 with a WARN for any other value, which is kept as it is. It stands on the list
// view through its wrapper; the menu box and the property view stand on it.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_tree_view_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_list_view_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/names/gui_enum_names.h"
#include "zor_gui/widgets/outer_interface.h"

namespace zor {

// A missing "treeBehavior" reads as INDENTATION; a byte outside the enumeration is kept.
template <typename T>
struct TreeViewWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("TreeViewWidget", ZOR_TREE_VIEW_WIDGET_CLASS_GUID, T)

#define ZOR_TREE_VIEW_WIDGET_FIELDS(p_row)                                                                \
  p_row(Enum8<TreeViewWidgetBehaviorEnum>, m_treeBehavior, "treeBehavior", ELEMENT,                        \
        TreeViewWidgetBehaviorEnum::INDENTATION, GET(getTreeBehavior), &zor_convertTreeViewWidgetBehaviorEnum)
  ZOR_RECORD_FIELDS(TreeViewWidgetLevel, ZOR_TREE_VIEW_WIDGET_FIELDS)
#undef ZOR_TREE_VIEW_WIDGET_FIELDS
};

template <typename T>
class TreeViewWidget;

template <typename T>
using TreeViewWidgetBase =
    WrapperLevelT<TreeViewWidget<T>, WListViewWidgetT<T, ITreeViewWidget<T>, IListViewWidget<T>>,
                  TreeViewWidgetLevel<T>>;

template <typename T>
class TreeViewWidget : public TreeViewWidgetBase<T> {
  typedef TreeViewWidgetBase<T> Helper;

 public:
  // Stores the behaviour (an equal one is skipped while unchanged values are skipped) and, unless
  // the look's update is locked, writes the tree mode. The dirty flag stays as it was.
  void setTreeBehavior(TreeViewWidgetBehaviorEnum p_behavior) override;
  // The list view's update, then the tree mode unless the look's update is locked.
  void updateUnfoldedAspect() override;
  // The list view's names and "ContainerView_TreeViewMode", exactly as spelled.
  bool_t setFeedbackValue(const String& p_name) override;
  TreeViewWidgetReserved<T>* getTreeViewWidgetReserved() const override { return this->getLevelReserved(); }

  // The container view's tree mode for p_behavior: 1, 2, or 0 for a value outside the enumeration.
  static int32_t treeViewModeOf(TreeViewWidgetBehaviorEnum p_behavior);

 private:
  ITreeViewWidget<T>* top() const { return zor_getOuterInterface<ITreeViewWidget<T>>(this); }
  void writeTreeViewMode(ITreeViewWidget<T>* p_self) const;
};

extern template class TreeViewWidget<float>;
extern template class TreeViewWidget<double>;

}  // namespace zor
