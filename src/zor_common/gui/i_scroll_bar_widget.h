// IScrollBarWidget<T>: a value between a minimum and a maximum, moved in steps of a multiple, by
// small and large changes and by dragging its slide. Its fields, in key order: "min", "max",
// "multiple", "smallChange", "largeChange", "value" and "behavior", the numbers double in both
// instances. The aspect shows "Slide_Position" = (value - min) x 100 / (max - min) and
// "Slide_Size" = largeChange x 100 / (largeChange + max - min), float percentages written together;
// each is 0 where its divisor is 0 or less, so no NaN or infinity reaches the aspect. Rounding to
// the multiple takes the nearest multiple symmetrically about zero (2.6 steps give 3, -2.6 give
// -3, 2.5 give 2 and -2.5 give -2); a multiple of 0 or less leaves the value unrounded. Its
// operations follow IWidget's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using ScrollBarWidgetReserved = ObjectReserved;

// The setters of "min", "max", "smallChange" and "largeChange" round their argument to the
// multiple, skip an unchanged value while unchanged values are skipped, store it and write the two
// slide variables unless the aspect update is locked; they do not move the value into a new range.
// setValue first limits its argument to [min, max].
#define ZOR_SCROLL_BAR_WIDGET_OPERATIONS(X)                                                           \
  /* updateUnfoldedAspect then writes the slide variables. */                                         \
  ZOR_GUI_WIDGET_ASPECT_REDECLARED_OPERATIONS(X)                                                       \
  /* Takes the current value as the origin of a drag. */                                              \
  X(PLAIN, void, beginSlide, (), (), )                                                                 \
  /* The value becomes origin + (max - min) x p_percent / 100 within [min, max]; the slide follows */ \
  /* it unrounded, then the stored value is rounded to the multiple. */                               \
  X(PLAIN, void, moveSlide, (double p_percent), (p_percent), )                                         \
  /* setValue(origin + (max - min) x p_percent / 100). */                                             \
  X(PLAIN, void, moveSlideStepwise, (double p_percent), (p_percent), )                                 \
  X(PLAIN, void, applySmallChange, (bool_t p_decrease), (p_decrease), )                                \
  X(PLAIN, void, applyLargeChange, (bool_t p_decrease), (p_decrease), )                                \
  ZOR_GUI_VALUE_OPERATIONS(X, double, Min)                                                             \
  ZOR_GUI_VALUE_OPERATIONS(X, double, Max)                                                             \
  ZOR_GUI_VALUE_OPERATIONS(X, double, SmallChange)                                                     \
  ZOR_GUI_VALUE_OPERATIONS(X, double, LargeChange)                                                     \
  /* The setter only stores. */                                                                       \
  ZOR_GUI_VALUE_OPERATIONS(X, double, Multiple)                                                        \
  ZOR_GUI_VALUE_OPERATIONS(X, double, Value)                                                           \
  /* The setter only stores. */                                                                       \
  ZOR_GUI_VALUE_OPERATIONS(X, ScrollBarWidgetBehaviorEnum, Behavior)                                   \
  X(PLAIN, ScrollBarWidgetReserved<T>*, getScrollBarWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IScrollBarWidget, IWidget<T>, ZOR_SCROLL_BAR_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IScrollBarWidget, "ScrollBarWidget", Gui, SCROLL_BAR_WIDGET)
