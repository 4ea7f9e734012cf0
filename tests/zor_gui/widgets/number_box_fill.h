// A number box filled away from its defaults in its own two fields and in the text box fields it
// sets or drives (behaviour kept NUMERIC, a horizontal bar, range, multiple, metric text and a
// number), for the module's every-class walk and its own tests: a copy or a round trip that loses
// a level, or reads the text without its normalisation, shows there.
#pragma once

#include "zor_common/gui/i_number_box_widget.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_test {

template <typename T>
void fillNumberBox(zor::INumberBoxWidget<T>* p_box) {
  fillWidget<T>(p_box);
  p_box->setTextColor(zor::ColorRGBA<float>(0.25f, 0.5f, 0.75f, 1.0f));
  p_box->setHScroll(TRUE);
  p_box->setMinRange(-50.0);
  p_box->setMaxRange(50.0);
  p_box->setMultiple(0.25);
  p_box->setMetricText(zor::String("px"));
  p_box->setValue(12.3);
  p_box->setStepValue(0.25);
  p_box->setStepBar(FALSE);
}

}  // namespace zor_gui_test
