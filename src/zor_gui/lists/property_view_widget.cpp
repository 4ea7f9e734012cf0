#include "zor_gui/lists/property_view_widget.h"

#include "zor_common/math/color.h"

namespace zor {

// Set once, by the constructor only: a clear keeps the list view's own defaults.
template <typename T>
PropertyViewWidget<T>::PropertyViewWidget() {
  this->getMutableBackgroundColor() = ColorRGBA<float>(224.0f / 255.0f, 223.0f / 255.0f, 227.0f / 255.0f, 1.0f);
  // A new view has no look yet: nothing is written into one.
  this->lockAspectUpdate();
  this->setHScroll(FALSE);
  this->setHScrollAutoHide(FALSE);
  (void)this->unlockAspectUpdate();
}

template class PropertyViewWidget<float>;
template class PropertyViewWidget<double>;

}  // namespace zor
