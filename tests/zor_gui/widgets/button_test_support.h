// A button filled away from its defaults in every field it keeps, for the module's every-class
// walk and the button's own tests.
#pragma once

#include "zor_common/gui/i_button_widget.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_test {

template <typename T>
void fillButton(zor::IButtonWidget<T>* p_button) {
  fillWidget<T>(p_button);
  p_button->setText(zor::String("Connect"));
  p_button->setTextColor(zor::ColorRGBA<float>(0.25f, 0.5f, 0.75f, 1.0f));
  zor::FontDescription font;
  font.m_family = zor::String("Liberation Serif");
  font.m_size = 12.5f;
  font.m_bold = TRUE;
  p_button->setTextFont(font);
  p_button->setShortcutText(zor::String("Ctrl+K"));
  p_button->setIconSize(zor::RectSize<T>(24, 20));
  p_button->setIconColor(zor::ColorRGBA<float>(0.5f, 0.5f, 0.5f, 0.5f));
  p_button->setIconImageGUIDRef(zor_makeGUID("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4"));
  p_button->setIconImageSubDataID(3);
  p_button->setIconSelectedGrayImageGUIDRef(zor_makeGUID("6e7f8091-a2b3-4c4d-9e5f-60718293a4b5"));
  p_button->setIconSelectedGrayImageSubDataID(zor::ResourceID::SUB_DATA_ID_MAX);
  p_button->setBehavior(zor::ButtonWidgetBehaviorEnum::CHECK);
  p_button->setStatus(zor::ButtonWidgetStatusEnum::CHECK);
}

}  // namespace zor_gui_test
