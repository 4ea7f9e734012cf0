// ProgressBarWidget<T>: a progress bar, whose look draws the progress from the aspect variables its callers set. It keeps nothing beyond the widget: its class alone tells a page file and
// the object factory what it is.
#pragma once

#include "zor_common/gui/i_progress_bar_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

template <typename T>
struct ProgressBarWidgetLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("ProgressBarWidget", ZOR_PROGRESS_BAR_WIDGET_CLASS_GUID, T)
};

template <typename T>
class ProgressBarWidget final
    : public WrapperLevelT<ProgressBarWidget<T>, WWidgetT<T, IProgressBarWidget<T>, IWidget<T>>, ProgressBarWidgetLevel<T>> {
 public:
  ProgressBarWidgetReserved<T>* getProgressBarWidgetReserved() const override { return this->getLevelReserved(); }
};

extern template class ProgressBarWidget<float>;
extern template class ProgressBarWidget<double>;

}  // namespace zor
