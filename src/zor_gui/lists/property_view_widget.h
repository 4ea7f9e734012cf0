// PropertyViewWidget<T>: a tree view of property items, group rows and value rows, each drawn by
// the element its item makes and refreshes. It keeps nothing of its own, writes nothing more to
// its look and its document is the tree view's; only its class and its look differ. It stands on
// the tree view through its wrapper.
//
// A new view has a light grey background and no horizontal bar; the tree behaviour stays
// INDENTATION. A clear gives back the list view's defaults for those, so a view read from a file
// takes them from the file or from the list view.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/gui/i_property_view_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_tree_view_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

template <typename T>
struct PropertyViewWidgetLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("PropertyViewWidget", ZOR_PROPERTY_VIEW_WIDGET_CLASS_GUID, T)
};

template <typename T>
class PropertyViewWidget;

template <typename T>
using PropertyViewWidgetBase =
    WrapperLevelT<PropertyViewWidget<T>, WTreeViewWidgetT<T, IPropertyViewWidget<T>, ITreeViewWidget<T>>,
                  PropertyViewWidgetLevel<T>>;

template <typename T>
class PropertyViewWidget : public PropertyViewWidgetBase<T> {
 public:
  // The tree view with the property look of the inherited fields.
  PropertyViewWidget();

  PropertyViewWidgetReserved<T>* getPropertyViewWidgetReserved() const override { return this->getLevelReserved(); }
};

extern template class PropertyViewWidget<float>;
extern template class PropertyViewWidget<double>;

}  // namespace zor
