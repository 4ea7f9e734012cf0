// MdiClientWidget<T>: a multiple-document client area, where the look places and draws the documents' windows. It keeps nothing beyond the widget: its class alone tells a page file and
// the object factory what it is.
#pragma once

#include "zor_common/gui/i_mdi_client_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

template <typename T>
struct MdiClientWidgetLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("MdiClientWidget", ZOR_MDI_CLIENT_WIDGET_CLASS_GUID, T)
};

template <typename T>
class MdiClientWidget final
    : public WrapperLevelT<MdiClientWidget<T>, WWidgetT<T, IMdiClientWidget<T>, IWidget<T>>, MdiClientWidgetLevel<T>> {
 public:
  MdiClientWidgetReserved<T>* getMdiClientWidgetReserved() const override { return this->getLevelReserved(); }
};

extern template class MdiClientWidget<float>;
extern template class MdiClientWidget<double>;

}  // namespace zor
