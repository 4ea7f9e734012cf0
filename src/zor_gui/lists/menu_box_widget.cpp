#include "zor_gui/lists/menu_box_widget.h"

#include "zor_common/gui/gui_enums.h"
#include "zor_common/math/color.h"

namespace zor {

// Set once, by the constructor only: a clear keeps the list view's own defaults.
template <typename T>
MenuBoxWidget<T>::MenuBoxWidget() {
  const ColorRGBA<float> grey(224.0f / 255.0f, 223.0f / 255.0f, 227.0f / 255.0f, 1.0f);
  this->getMutableBackgroundColor() = grey;
  this->getMutableItemSelectedBackgroundColor() = grey;
  this->getMutableItemMouseOnBackgroundColor() = ColorRGBA<float>(145.0f / 255.0f, 201.0f / 255.0f, 247.0f / 255.0f, 1.0f);
  // A new box has no look yet: nothing is written into one.
  this->lockAspectUpdate();
  this->setItemOutOfFocusBackgroundType(BackgroundTypeEnum::COLOR);
  this->setIrregularItems(TRUE);
  this->setHScroll(FALSE);
  this->setHScrollAutoHide(FALSE);
  (void)this->unlockAspectUpdate();
}

template class MenuBoxWidget<float>;
template class MenuBoxWidget<double>;

}  // namespace zor
