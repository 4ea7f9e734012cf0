// SeparatorWidget<T>: a dividing line between groups of widgets, whose whole appearance is its
// look's. It keeps nothing and writes nothing of its own; the widget it stands on does all its work.
#pragma once

#include "zor_common/gui/i_separator_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

template <typename T>
struct SeparatorWidgetLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("SeparatorWidget", ZOR_SEPARATOR_WIDGET_CLASS_GUID, T)
};

template <typename T>
class SeparatorWidget final : public WrapperLevelT<SeparatorWidget<T>, WWidgetT<T, ISeparatorWidget<T>, IWidget<T>>,
                                                   SeparatorWidgetLevel<T>> {
 public:
  SeparatorWidgetReserved<T>* getSeparatorWidgetReserved() const override { return this->getLevelReserved(); }
};

extern template class SeparatorWidget<float>;
extern template class SeparatorWidget<double>;

}  // namespace zor
