// An item or column base filled away from its defaults in the six fields it adds, for the
// module's every-class walk and the bases' own tests.
#pragma once

#include "zor_common/text/string.h"

namespace zor_gui_test {

template <typename I>
void fillWidgetItemFields(I* p_item) {
  p_item->setAlphaValue(0.5f);
  p_item->setEventParentCount(3);
  p_item->setOutOfFocus(TRUE);
  p_item->setForcedFocus(TRUE);
  p_item->setToolTipText(zor::String("Host"));
  p_item->setMouseOnText(zor::String("The host to connect to"));
}

}  // namespace zor_gui_test
