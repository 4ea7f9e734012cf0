// NumberBoxWidget<T>: a text box for one number, with a step bar beside it. The number lives in
// the text box's text, which the NUMERIC behaviour keeps rounded to the multiple, within the range
// and followed by the metric text; "NONE" stands for 4294967294 and "MAX" for 4294967295. The box
// adds the step bar's small change and whether the bar is shown, and hands the bar its range,
// multiple, small change and value through the "StepBar_" variables of its look, whose vertical
// step bar "NumberVStepBar" they drive. A change of that bar's value comes back through setValue.
//
// A new box and a cleared one are NUMERIC without scroll bars: those three text box values are
// the number box's own starting point, set straight into the text box's fields (so no look is
// written), and a file that leaves out the two scroll flags reads with both off (a missing
// behaviour reads as the enumeration's zero, as in every widget). The step bar is always shown
// the number as the text holds it, after rounding and clamping, so bar and text never disagree.
// It stands on the text box through its wrapper.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/gui/i_number_box_widget.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/wrappers/w_text_box_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/widgets/outer_interface.h"

namespace zor {

// A step value that is not a finite number fails the read: it would reach the step bar.
template <typename T>
struct NumberBoxWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("NumberBoxWidget", ZOR_NUMBER_BOX_WIDGET_CLASS_GUID, T)
  typedef T ValueType;

#define ZOR_NUMBER_BOX_WIDGET_FIELDS(p_row)                                     \
  p_row(Double, m_stepValue, "stepValue", ELEMENT, 1.0, GET(getStepValue)) \
  p_row(Boolean, m_stepBar, "stepBar", ELEMENT, TRUE, GET(isStepBar))
  ZOR_RECORD_FIELDS(NumberBoxWidgetLevel, ZOR_NUMBER_BOX_WIDGET_FIELDS)
#undef ZOR_NUMBER_BOX_WIDGET_FIELDS

  bool_t readSerialized_This(IDeserializer* p_deserializer);
};

// The number box's text box values written straight into the text box fields of p_box, not
// through the text box's setters: behaviour NUMERIC, neither scroll bar.
template <typename T>
void zor_initNumberBoxTextFields(IObject* p_box);

// The companion's init_This is the number box's: its own fields, then its text box values.
template <typename Owner>
class NumberBoxWidgetCompanion final : public ObjectLevelReservedT<Owner> {
 public:
  using ObjectLevelReservedT<Owner>::ObjectLevelReservedT;

  void init_This() override {
    ObjectLevelReservedT<Owner>::init_This();
    zor_initNumberBoxTextFields<typename Owner::LevelState::ValueType>(this->m_object);
  }
};

template <typename T>
class NumberBoxWidget;

template <typename T>
using NumberBoxWidgetBase = WrapperLevelT<NumberBoxWidget<T>, WTextBoxWidgetT<T, INumberBoxWidget<T>, ITextBoxWidget<T>>,
                                          NumberBoxWidgetLevel<T>, NumberBoxWidgetCompanion>;

template <typename T>
class NumberBoxWidget final : public NumberBoxWidgetBase<T> {
  typedef NumberBoxWidgetBase<T> Helper;

 public:
  // The text box's defaults, then the number box's.
  NumberBoxWidget() { this->getLevelReserved()->init_This(); }

  // The text box cleared, then the number box's values: a cleared box is a new one.
  void clear() override;

  // The text box's names, then the six "StepBar_" names.
  bool_t setFeedbackValue(const String& p_name) override;
  // The text box's update, then, unless the look's updates are locked, the six "StepBar_"
  // variables: hidden, minimum, maximum, multiple, small change and the value the text holds.
  void updateUnfoldedAspect() override;
  // Stored as the text box stores them (no change check), then "StepBar_Min", "StepBar_Max" or
  // "StepBar_Multiple" unless the look's updates are locked.
  void setMinRange(double p_value) override;
  void setMaxRange(double p_value) override;
  void setMultiple(double p_value) override;
  // "value" and "stepValue" with a double, "stepBar" with a byte (shown when not 0); every other
  // path, and those with a value of another type, the text box's.
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override;

  // 0 without a text or with an empty one, the reserved numbers for "NONE" and "MAX", else the
  // number the text starts with (0 when it starts with none).
  double getValue() const override;
  // The text of p_value ("NONE" and "MAX" for the reserved numbers) set with setText, which
  // rounds and clamps it; the caret shown at once with its blink restarted; then, unless the
  // look's updates are locked, "StepBar_Value" with the number the text now holds. Unchanged
  // values are set again.
  void setValue(double p_value) override;
  // The setter step: an equal value skipped while unchanged values are skipped, stored, then
  // "StepBar_SmallChange" or "StepBar_Hidden" (the negated flag) unless the look is locked.
  void setStepValue(double p_value) override;
  void setStepBar(bool_t p_value) override;
  NumberBoxWidgetReserved<T>* getNumberBoxWidgetReserved() const override { return this->getLevelReserved(); }

  // The reserved numbers and their texts.
  static constexpr double NONE_VALUE = 4294967294.0;
  static constexpr double MAX_VALUE = 4294967295.0;

 private:
  INumberBoxWidget<T>* top() const { return zor_getOuterInterface<INumberBoxWidget<T>>(this); }
  void updateNumberBoxAspect(INumberBoxWidget<T>* p_self);
};

extern template class NumberBoxWidget<float>;
extern template class NumberBoxWidget<double>;

}  // namespace zor
