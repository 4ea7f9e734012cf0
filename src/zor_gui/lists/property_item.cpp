#include "zor_gui/lists/property_item.h"

#include "zor_common/object/cached_cast.h"

namespace zor {

// Asked at every refresh of every value row, so through the cached cast.
template <typename T>
IWidget<T>* zor_findPropertyValueWidget(IElement2D<T>* p_element) {
  return zor_cachedCast<IWidget<T>>(p_element, [](IElement2D<T>* p_candidate) {
    return p_candidate->findClassGUID(ZOR_WIDGET_CLASS_GUID) != FALSE;
  });
}

template class PropertyItem<float>;
template class PropertyItem<double>;
template IWidget<float>* zor_findPropertyValueWidget<float>(IElement2D<float>*);
template IWidget<double>* zor_findPropertyValueWidget<double>(IElement2D<double>*);

}  // namespace zor
