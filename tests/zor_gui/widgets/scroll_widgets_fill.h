// The scroll bar and the scroll client area filled away from their defaults in every field they
// keep, for the module's walk: a field a copy, a clone or a round trip loses shows there.
#pragma once

#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_test {

template <typename T>
void fillScrollBar(zor::IScrollBarWidget<T>* p_bar) {
  fillWidget<T>(p_bar);
  p_bar->setMultiple(0.5);
  p_bar->setMin(-20.5);
  p_bar->setMax(80);
  p_bar->setSmallChange(2);
  p_bar->setLargeChange(10.5);
  p_bar->setValue(7.5);
  p_bar->setBehavior(zor::ScrollBarWidgetBehaviorEnum::BEHAVIOR_V);
}

template <typename T>
void fillScrollClientArea(zor::IScrollClientAreaWidget<T>* p_area) {
  fillWidget<T>(p_area);
  p_area->setBackgroundColor(zor::ColorRGBA<float>(0.25f, 0.5f, 0.75f, 0.5f));
  p_area->setBackgroundImageGUIDRef(zor_makeGUID("1c2d3e4f-5061-4728-893a-4b5c6d7e8f90"));
  p_area->setBackgroundImageSubDataID(3);
  p_area->setBackgroundType(zor::BackgroundTypeEnum::COLOR_IMAGE);
  p_area->setBorder(zor::BorderTypeEnum::THIN);
  p_area->setHScroll(FALSE);
  p_area->setHScrollAutoHide(FALSE);
  p_area->setVScroll(FALSE);
  p_area->setVScrollAutoHide(FALSE);
  p_area->getMutableInnerBorder() = zor::RectSize<T>(T(1.5), T(2.5));
  p_area->setMouseWheel(FALSE);
  p_area->getMutableOffsetPositionX() = T(4);
  p_area->getMutableOffsetPositionY() = T(-6);
}

}  // namespace zor_gui_test
