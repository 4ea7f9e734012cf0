// ScrollBarWidget<T>: a value between a minimum and a maximum, moved by small and large steps and
// by dragging its slide, and kept on whole multiples of a step unit. It shows the slide's position
// and size, in percent, through two variables of its look; the numbers are doubles in both
// instances. The GUI engine reads "behavior" to pick the axis of a drag.
#pragma once

#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_gui/names/gui_enum_names.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

// The fields are stored as they are read, neither limited nor rounded, but a number that is not
// finite fails the read: the slide's percentages and the rounding take only finite values.
template <typename T>
struct ScrollBarWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ScrollBarWidget", ZOR_SCROLL_BAR_WIDGET_CLASS_GUID, T)

#define ZOR_SCROLL_BAR_WIDGET_FIELDS(p_row)                                                    \
  p_row(Double, m_min, "min", ELEMENT, 0.0, GET(getMin))                                       \
  p_row(Double, m_max, "max", ELEMENT, 300.0, GET(getMax))                                     \
  p_row(Double, m_multiple, "multiple", ELEMENT, 1.0, GET_SET(getMultiple, setMultiple))       \
  p_row(Double, m_smallChange, "smallChange", ELEMENT, 1.0, GET(getSmallChange))               \
  p_row(Double, m_largeChange, "largeChange", ELEMENT, 50.0, GET(getLargeChange))              \
  p_row(Double, m_value, "value", ELEMENT, 0.0, GET(getValue))                                 \
  p_row(Enum8<ScrollBarWidgetBehaviorEnum>, m_behavior, "behavior", ELEMENT,                   \
        ScrollBarWidgetBehaviorEnum::BEHAVIOR_H, GET_SET(getBehavior, setBehavior),             \
        &zor_convertScrollBarWidgetBehaviorEnum)
  ZOR_RECORD_FIELDS_REFLECTED(ScrollBarWidgetLevel, ZOR_SCROLL_BAR_WIDGET_FIELDS)
#undef ZOR_SCROLL_BAR_WIDGET_FIELDS

  bool_t readSerialized_This(IDeserializer* p_deserializer);

  // The value at the start of a drag: neither copied nor saved.
  double m_slideOrigin = 0.0;
};

template <typename T>
class ScrollBarWidget final : public WrapperLevelT<ScrollBarWidget<T>, WWidgetT<T, IScrollBarWidget<T>, IWidget<T>>,
                                                   ScrollBarWidgetLevel<T>> {
  typedef WrapperLevelT<ScrollBarWidget<T>, WWidgetT<T, IScrollBarWidget<T>, IWidget<T>>, ScrollBarWidgetLevel<T>>
      Helper;

 public:
  // x rounded to the nearest whole multiple of p_multiple, an exact half and every negative
  // fraction toward zero; unrounded for a multiple of 0 or less or a quotient out of range.
  static double roundToMultiple(double p_x, double p_multiple);

  // "Slide_Position" and "Slide_Size" are the bar's own: written by it, never stored.
  bool_t setFeedbackValue(const String& p_name) override;
  // The widget's update, then both slide variables.
  void updateUnfoldedAspect() override;
  // A row's field takes the value unlimited and unrounded; the look follows. "behavior" is not
  // reached here.
  VariableReference* getVariableReferenceByPath(const String& p_path) override;
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override;

  void beginSlide() override { this->getLevel().m_slideOrigin = this->getLevel().m_value; }
  void moveSlide(double p_percent) override;
  void moveSlideStepwise(double p_percent) override;
  void applySmallChange(bool_t p_decrease) override;
  void applyLargeChange(bool_t p_decrease) override;
  void setMin(double p_value) override { setBound(this->getLevel().m_min, p_value); }
  void setMax(double p_value) override { setBound(this->getLevel().m_max, p_value); }
  void setSmallChange(double p_value) override { setBound(this->getLevel().m_smallChange, p_value); }
  void setLargeChange(double p_value) override { setBound(this->getLevel().m_largeChange, p_value); }
  void setValue(double p_value) override;

  ScrollBarWidgetReserved<T>* getScrollBarWidgetReserved() const override { return this->getLevelReserved(); }

 private:
  IScrollBarWidget<T>* top() const;
  double limited(double p_value) const;
  // Rounds, skips an unchanged value while unchanged values are skipped, stores and shows it.
  void setBound(double& p_field, double p_value);
  void writeSlide(bool_t p_withSize) const;
};

extern template class ScrollBarWidget<float>;
extern template class ScrollBarWidget<double>;

}  // namespace zor
