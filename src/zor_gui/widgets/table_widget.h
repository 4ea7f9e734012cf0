// TableWidget<T>: a widget kind of its own that pages and widget files can hold; it keeps nothing
// and writes nothing of its own, the widget it stands on does all its work.
#pragma once

#include "zor_common/gui/i_table_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

template <typename T>
struct TableWidgetLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("TableWidget", ZOR_TABLE_WIDGET_CLASS_GUID, T)
};

template <typename T>
class TableWidget final
    : public WrapperLevelT<TableWidget<T>, WWidgetT<T, ITableWidget<T>, IWidget<T>>, TableWidgetLevel<T>> {
 public:
  TableWidgetReserved<T>* getTableWidgetReserved() const override { return this->getLevelReserved(); }
};

extern template class TableWidget<float>;
extern template class TableWidget<double>;

}  // namespace zor
