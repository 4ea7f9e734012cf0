#include "zor_gui/widgets/number_box_widget.h"

#include <cmath>

#include "zor_common/base/log.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/os/time.h"
#include "zor_common/text/text_conversion.h"
#include "zor_gui/widgets/text_box_widget.h"
#include "zor_gui/widgets/widget_engine_state.h"
#include "zor_gui/widgets/widget_kinds.h"
#include "zor_gui/widgets/widget_look_steps.h"

namespace zor {

namespace {

struct NumberBoxKeys {
  String m_none{"NONE"};
  String m_max{"MAX"};
  String m_value{"value"};
  String m_stepValue{"stepValue"};
  String m_stepBar{"stepBar"};
  String m_hidden{"StepBar_Hidden"};
  String m_min{"StepBar_Min"};
  String m_maxRange{"StepBar_Max"};
  String m_multiple{"StepBar_Multiple"};
  String m_smallChange{"StepBar_SmallChange"};
  String m_barValue{"StepBar_Value"};
};

const NumberBoxKeys& keys() {
  static const NumberBoxKeys* const s_keys = new NumberBoxKeys();
  return *s_keys;
}

}  // namespace

template <typename T>
bool_t NumberBoxWidgetLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  if (!RecordFieldTable::read(*this, p_deserializer)) {
    return FALSE;
  }
  if (!std::isfinite(m_stepValue)) {
    ZOR_LOG(LogLevelEnum::WARN, FALSE, "NumberBoxWidget: a step value that is not a finite number");
    return FALSE;
  }
  return TRUE;
}

template <typename T>
void zor_initNumberBoxTextFields(IObject* p_box) {
  IObject* part = p_box->findInterfaceObjectByClassGUID(ZOR_TEXT_BOX_WIDGET_CLASS_GUID);
  TextBoxWidget<T>* box = part != nullptr ? dynamic_cast<TextBoxWidget<T>*>(part) : nullptr;
  // A number box is made around a text box of its own instance: without one it could not exist.
  ZOR_ASSERT(box != NULL);
  TextBoxWidgetLevel<T>& level = box->getLevel();
  level.m_behavior = TextBoxWidgetBehaviorEnum::NUMERIC;
  level.m_hScroll = FALSE;
  level.m_vScroll = FALSE;
}

template <typename T>
void NumberBoxWidget<T>::clear() {
  Helper::clear();
  this->getLevelReserved()->init_This();
}

template <typename T>
bool_t NumberBoxWidget<T>::setFeedbackValue(const String& p_name) {
  if (Helper::setFeedbackValue(p_name)) {
    return TRUE;
  }
  const NumberBoxKeys& names = keys();
  return p_name == names.m_hidden || p_name == names.m_min || p_name == names.m_maxRange ||
         p_name == names.m_multiple || p_name == names.m_smallChange || p_name == names.m_barValue;
}

template <typename T>
void NumberBoxWidget<T>::updateNumberBoxAspect(INumberBoxWidget<T>* p_self) {
  if (p_self->isAspectUpdateLocked()) {
    return;
  }
  const NumberBoxWidgetLevel<T>& level = this->getLevel();
  (void)p_self->setAspectVariableValueBool(keys().m_hidden, level.m_stepBar ? FALSE : TRUE);
  (void)p_self->setAspectVariableValueDouble(keys().m_min, p_self->getMinRange());
  (void)p_self->setAspectVariableValueDouble(keys().m_maxRange, p_self->getMaxRange());
  (void)p_self->setAspectVariableValueDouble(keys().m_multiple, p_self->getMultiple());
  (void)p_self->setAspectVariableValueDouble(keys().m_smallChange, level.m_stepValue);
  (void)p_self->setAspectVariableValueDouble(keys().m_barValue, p_self->getValue());
}

template <typename T>
void NumberBoxWidget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  updateNumberBoxAspect(top());
}

template <typename T>
void NumberBoxWidget<T>::setMinRange(double p_value) {
  Helper::setMinRange(p_value);
  INumberBoxWidget<T>* self = top();
  if (!self->isAspectUpdateLocked()) {
    (void)self->setAspectVariableValueDouble(keys().m_min, p_value);
  }
}

template <typename T>
void NumberBoxWidget<T>::setMaxRange(double p_value) {
  Helper::setMaxRange(p_value);
  INumberBoxWidget<T>* self = top();
  if (!self->isAspectUpdateLocked()) {
    (void)self->setAspectVariableValueDouble(keys().m_maxRange, p_value);
  }
}

template <typename T>
void NumberBoxWidget<T>::setMultiple(double p_value) {
  Helper::setMultiple(p_value);
  INumberBoxWidget<T>* self = top();
  if (!self->isAspectUpdateLocked()) {
    (void)self->setAspectVariableValueDouble(keys().m_multiple, p_value);
  }
}

template <typename T>
bool_t NumberBoxWidget<T>::setVariableValueByPath(const String& p_path, VariableValue* p_value) {
  if (p_value != nullptr) {
    String root;
    String rest;
    String::getStringPathRoot(p_path, root, rest);
    INumberBoxWidget<T>* self = top();
    const VariableTypeEnum type = p_value->getType();
    if (type == VariableTypeEnum::ZOR_VARIABLE_DOUBLE && root == keys().m_value) {
      self->setValue(p_value->getValueDouble());
      return TRUE;
    }
    if (type == VariableTypeEnum::ZOR_VARIABLE_DOUBLE && root == keys().m_stepValue) {
      self->setStepValue(p_value->getValueDouble());
      return TRUE;
    }
    if (type == VariableTypeEnum::ZOR_VARIABLE_UINT8 && root == keys().m_stepBar) {
      self->setStepBar(p_value->getValueUInt8() != 0 ? TRUE : FALSE);
      return TRUE;
    }
  }
  return Helper::setVariableValueByPath(p_path, p_value);
}

template <typename T>
double NumberBoxWidget<T>::getValue() const {
  const String* text = top()->getText();
  if (text == nullptr || text->getLength() == 0) {
    return 0.0;
  }
  if (*text == keys().m_none) {
    return NONE_VALUE;
  }
  if (*text == keys().m_max) {
    return MAX_VALUE;
  }
  return zor_convertStringToDouble(text->getData());
}

template <typename T>
void NumberBoxWidget<T>::setValue(double p_value) {
  INumberBoxWidget<T>* self = top();
  if (p_value == NONE_VALUE) {
    self->setText(keys().m_none);
  } else if (p_value == MAX_VALUE) {
    self->setText(keys().m_max);
  } else {
    String number;
    zor_convertDoubleToString(p_value, number);
    self->setText(number);
  }
  TextBoxCaretState<T>* caret = zor_findWidgetKindState<TextBoxCaretState<T>>(self->getTextBoxWidgetReserved());
  if (caret != nullptr) {
    caret->setCursorBlinkStart(zor_getCurrentTime());
    caret->setCursorDraw(TRUE);
  }
  // The bar shows what the text holds: the number as given could lie outside the range or off
  // the multiple, and the bar would then disagree with the text until the next full update.
  if (!self->isAspectUpdateLocked()) {
    (void)self->setAspectVariableValueDouble(keys().m_barValue, self->getValue());
  }
}

template <typename T>
void NumberBoxWidget<T>::setStepValue(double p_value) {
  zor_storeWidgetValue(top(), this->getLevel().m_stepValue, p_value, [p_value](INumberBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueDouble(keys().m_smallChange, p_value);
  });
}

template <typename T>
void NumberBoxWidget<T>::setStepBar(bool_t p_value) {
  zor_storeWidgetValue(top(), this->getLevel().m_stepBar, p_value, [p_value](INumberBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueBool(keys().m_hidden, p_value ? FALSE : TRUE);
  });
}

template struct NumberBoxWidgetLevel<float>;
template struct NumberBoxWidgetLevel<double>;
template class NumberBoxWidget<float>;
template class NumberBoxWidget<double>;
template void zor_initNumberBoxTextFields<float>(IObject*);
template void zor_initNumberBoxTextFields<double>(IObject*);

}  // namespace zor
