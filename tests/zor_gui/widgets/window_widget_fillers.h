// The frame window, the docking layout, the MDI client and the progress bar filled away from
// their defaults in every field they keep, for the gui module's every-class walk.
#pragma once

#include "zor_common/gui/i_docking_layout_widget.h"
#include "zor_common/gui/i_mdi_client_widget.h"
#include "zor_common/gui/i_progress_bar_widget.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_test {

// A widget of a class that keeps nothing of its own, filled as a plain widget.
template <template <typename> class I, typename T>
void fillAsWidget(I<T>* p_widget) {
  fillWidget<T>(p_widget);
}

// Seventeen horizontal separators, one past what the look shows, and one vertical.
template <typename T>
void fillDockingLayout(zor::IDockingLayoutWidget<T>* p_layout) {
  fillWidget<T>(p_layout);
  zor::Array<zor::ExtPositionY<T>> rows;
  for (int i = 0; i < 17; ++i) {
    rows.pushBack(zor::ExtPositionY<T>(T(0.1) * T(i + 1), static_cast<unsigned char>(128 + (i % 16))));
  }
  p_layout->setHSeparators(rows);
  zor::Array<zor::ExtPositionX<T>> columns;
  columns.pushBack(zor::ExtPositionX<T>(T(-3.5), 1));
  p_layout->setVSeparators(columns);
  p_layout->setThickness(T(2.5));
}

}  // namespace zor_gui_test
