/*
 * Limits, rounds and stores a scroll bar's numbers and turns them into the slide's position and
 * size in percent. Plain setters go through setBound, which rounds, stores and then calls
 * writeSlide; setValue limits its number first. A drag starts with beginSlide, which records the
 * origin that moveSlide and moveSlideStepwise add their percentage to. Writes by path bypass
 * setBound, so they refresh the look through a full update.
 */
#include "zor_gui/widgets/scroll_bar_widget.h"

#include <cmath>

#include "zor_common/base/log.h"
#include "zor_gui/widgets/outer_interface.h"

namespace {

struct ScrollBarKeys {
  zor::String m_slidePosition{"Slide_Position"};
  zor::String m_slideSize{"Slide_Size"};
  zor::String m_behavior{"behavior"};
};

const ScrollBarKeys& keys() {
  static const ScrollBarKeys* const s_keys = new ScrollBarKeys();
  return *s_keys;
}

}  // namespace

namespace zor {

template <typename T>
bool_t ScrollBarWidgetLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  if (!RecordFieldTable::read(*this, p_deserializer)) {
    return FALSE;
  }
  // The table has already stored the fields when this check runs, so a refused read leaves the new
  // numbers in the level.
  for (double number : {m_min, m_max, m_multiple, m_smallChange, m_largeChange, m_value}) {
    if (!std::isfinite(number)) {
      ZOR_LOG_ERROR("Scroll bar number is not finite: %f", number);
      return FALSE;
    }
  }
  return TRUE;
}

template <typename T>
double ScrollBarWidget<T>::roundToMultiple(double p_x, double p_multiple) {
  // Written as a negated comparison so that a NaN multiple also returns the number unrounded.
  if (!(p_multiple > 0.0)) {
    return p_x;
  }
  const double quotient = p_x / p_multiple;
  // A tiny multiple can overflow the division, as 1e308 / 0.1 does; the number is then returned as
  // it came.
  if (!std::isfinite(quotient)) {
    return p_x;
  }
  // With a multiple of 3, 8 gives 2.67 and becomes 9, 7.5 gives exactly 2.5 and becomes 6, and -8
  // gives -2.67, truncates to -2 and becomes -6.
  double whole = std::trunc(quotient);
  if (quotient - whole > 0.5) {
    whole += 1.0;
  }
  return p_multiple * whole;
}

template <typename T>
IScrollBarWidget<T>* ScrollBarWidget<T>::top() const {
  return zor_getOuterInterface<IScrollBarWidget<T>>(this);
}

template <typename T>
bool_t ScrollBarWidget<T>::setFeedbackValue(const String& p_name) {
  return Helper::setFeedbackValue(p_name) || p_name == keys().m_slidePosition || p_name == keys().m_slideSize;
}

// An empty range puts the slide at its start and makes it fill the track, where the percentages
// would divide by zero.
template <typename T>
void ScrollBarWidget<T>::writeSlide(bool_t p_withSize) const {
  const auto& level = this->getLevel();
  IScrollBarWidget<T>* self = top();
  if (self->isAspectUpdateLocked()) {
    return;
  }
  const double range = level.m_max - level.m_min;
  // With a range of 0 to 300, a value of 150 gives 50 percent.
  const double position = range > 0.0 ? (level.m_value - level.m_min) * 100.0 / range : 0.0;
  (void)self->setAspectVariableValueFloat(keys().m_slidePosition, static_cast<float>(position));
  if (!p_withSize) {
    return;
  }
  // The large change counts as the visible page beside the range: 50 with a range of 300 gives 50
  // * 100 / 350, about 14.3 percent.
  const double track = level.m_largeChange + range;
  const double size = !(range > 0.0) ? 100.0 : track > 0.0 ? level.m_largeChange * 100.0 / track : 0.0;
  (void)self->setAspectVariableValueFloat(keys().m_slideSize, static_cast<float>(size));
}

template <typename T>
void ScrollBarWidget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  writeSlide(TRUE);
}

template <typename T>
VariableReference* ScrollBarWidget<T>::getVariableReferenceByPath(const String& p_path) {
  // The behaviour path goes straight to the wrapped object, past this level's own row of that
  // name.
  if (p_path == keys().m_behavior) {
    return this->m_interfaceObject->getVariableReferenceByPath(p_path);
  }
  return Helper::getVariableReferenceByPath(p_path);
}

template <typename T>
bool_t ScrollBarWidget<T>::setVariableValueByPath(const String& p_path, VariableValue* p_value) {
  if (p_path == keys().m_behavior) {
    return this->m_interfaceObject->setVariableValueByPath(p_path, p_value);
  }
  bool_t isRow = FALSE;
  // The reference is fetched only to learn whether the path names a field of this level, and is
  // released at once.
  VariableReference* field = RecordFieldTable::refer(this->getLevel(), p_path, isRow);
  const bool_t ownField = field != nullptr;
  if (field != nullptr) {
    field->release();
  }
  if (!Helper::setVariableValueByPath(p_path, p_value)) {
    return FALSE;
  }
  // The base call wrote the field directly, so the slide variables still show the old numbers
  // until this update.
  if (ownField) {
    top()->updateUnfoldedAspect();
  }
  return TRUE;
}

template <typename T>
double ScrollBarWidget<T>::limited(double p_value) const {
  const auto& level = this->getLevel();
  // A NaN fails both comparisons and so ends as the minimum.
  if (p_value > level.m_max) {
    return level.m_max;
  }
  return p_value > level.m_min ? p_value : level.m_min;
}

template <typename T>
void ScrollBarWidget<T>::setBound(double& p_field, double p_value) {
  const double rounded = roundToMultiple(p_value, this->getLevel().m_multiple);
  // The comparison uses the rounded number: with a multiple of 5, setting 11 over a stored 10
  // counts as unchanged.
  if (top()->isSkipUnchanged() && rounded == p_field) {
    return;
  }
  p_field = rounded;
  writeSlide(TRUE);
}

template <typename T>
void ScrollBarWidget<T>::setValue(double p_value) {
  setBound(this->getLevel().m_value, limited(p_value));
}

template <typename T>
void ScrollBarWidget<T>::moveSlide(double p_percent) {
  auto& level = this->getLevel();
  // The percentage is measured from the drag's origin, not from the last move: with 0 to 300, an
  // origin of 30 and 10 percent, the value is 60.
  level.m_value = limited((level.m_max - level.m_min) / 100.0 * p_percent + level.m_slideOrigin);
  // Written before rounding so that the slide follows the pointer smoothly: with a multiple of 50
  // it stands at 20 percent while the stored value becomes 50. The size does not depend on the
  // value and is left out.
  writeSlide(FALSE);
  level.m_value = roundToMultiple(level.m_value, level.m_multiple);
}

template <typename T>
void ScrollBarWidget<T>::moveSlideStepwise(double p_percent) {
  const auto& level = this->getLevel();
  // Passing through setValue rounds before the slide is written, so it moves in whole multiples,
  // and an enclosing object's setValue is used.
  top()->setValue((level.m_max - level.m_min) / 100.0 * p_percent + level.m_slideOrigin);
}

template <typename T>
void ScrollBarWidget<T>::applySmallChange(bool_t p_decrease) {
  IScrollBarWidget<T>* self = top();
  const double step = this->getLevel().m_smallChange;
  self->setValue(p_decrease ? self->getValue() - step : self->getValue() + step);
}

template <typename T>
void ScrollBarWidget<T>::applyLargeChange(bool_t p_decrease) {
  IScrollBarWidget<T>* self = top();
  const double step = this->getLevel().m_largeChange;
  // Overshoot is cut by setValue: 280 plus a step of 50 ends at a maximum of 300.
  self->setValue(p_decrease ? self->getValue() - step : self->getValue() + step);
}

template class ScrollBarWidget<float>;
template class ScrollBarWidget<double>;

}  // namespace zor
