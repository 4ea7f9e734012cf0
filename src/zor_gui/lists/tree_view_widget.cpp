#include "zor_gui/lists/tree_view_widget.h"

#include "zor_common/base/log.h"
#include "zor_gui/widgets/widget_look_steps.h"

namespace zor {

namespace {

const String& treeViewModeName() {
  static const String s_name("ContainerView_TreeViewMode");
  return s_name;
}

}  // namespace

template <typename T>
int32_t TreeViewWidget<T>::treeViewModeOf(TreeViewWidgetBehaviorEnum p_behavior) {
  switch (p_behavior) {
    case TreeViewWidgetBehaviorEnum::INDENTATION:
      return 1;
    case TreeViewWidgetBehaviorEnum::EXPLORER:
      return 2;
  }
  ZOR_LOG_WARN("Unsupported TreeViewWidget behavior:%d", static_cast<int>(p_behavior));
  return 0;
}

template <typename T>
void TreeViewWidget<T>::writeTreeViewMode(ITreeViewWidget<T>* p_self) const {
  // Written as the 32-bit integer the looks declare the variable as: a look refuses a value of
  // another type than its declaration's, and the view would stay without its tree mode.
  (void)p_self->setAspectVariableValueInt32(treeViewModeName(), treeViewModeOf(this->getLevel().m_treeBehavior));
}

template <typename T>
void TreeViewWidget<T>::setTreeBehavior(TreeViewWidgetBehaviorEnum p_behavior) {
  zor_storeWidgetValue(top(), this->getLevel().m_treeBehavior, p_behavior,
                       [this](ITreeViewWidget<T>* p_self) { writeTreeViewMode(p_self); });
}

template <typename T>
void TreeViewWidget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  ITreeViewWidget<T>* self = top();
  if (!self->isAspectUpdateLocked()) {
    writeTreeViewMode(self);
  }
}

template <typename T>
bool_t TreeViewWidget<T>::setFeedbackValue(const String& p_name) {
  return Helper::setFeedbackValue(p_name) || p_name == treeViewModeName();
}

template class TreeViewWidget<float>;
template class TreeViewWidget<double>;

}  // namespace zor
