// INumberBoxWidget<T>: a text box whose text is a number, with a step bar: "stepValue" (written as
// "StepBar_SmallChange") and "stepBar" ("StepBar_Hidden", the negated value). Two texts stand for
// special values, "NONE" for 4294967294.0 and "MAX" for 4294967295.0. Its operations follow
// ITextBoxWidget's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using NumberBoxWidgetReserved = ObjectReserved;

#define ZOR_NUMBER_BOX_WIDGET_OPERATIONS(X)                                                       \
  /* setFeedbackValue answers TRUE also for the six "StepBar_..." variables. */                   \
  ZOR_GUI_WIDGET_ASPECT_REDECLARED_OPERATIONS(X)                                                   \
  /* Store as the text box's do, then write "StepBar_Min", "StepBar_Max" or "StepBar_Multiple". */ \
  X(REDECLARED, void, setMinRange, (double p_value), (p_value), )                                  \
  X(REDECLARED, void, setMaxRange, (double p_value), (p_value), )                                  \
  X(REDECLARED, void, setMultiple, (double p_value), (p_value), )                                  \
  /* The text as a number: 0 without a text or with an empty one. */                               \
  X(PLAIN, double, getValue, (), (), const)                                                        \
  /* Sets the text through setText, then writes "Cursor_Draw" and "StepBar_Value" as the text   \
     holds it, rounded and clamped. */                                                           \
  X(PLAIN, void, setValue, (double p_value), (p_value), )                                          \
  ZOR_GUI_VALUE_OPERATIONS(X, double, StepValue)                                                   \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, StepBar)                                                        \
  X(PLAIN, NumberBoxWidgetReserved<T>*, getNumberBoxWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(INumberBoxWidget, ITextBoxWidget<T>, ZOR_NUMBER_BOX_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(INumberBoxWidget, "NumberBoxWidget", Gui, NUMBER_BOX_WIDGET)
