// A combo box filled away from its defaults in every field it keeps, for the module's every-class
// walk and the combo box's own tests. Its drop-down list is an empty list of its own: the walk's
// documents hold no item class.
#pragma once

#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_test {

template <typename T>
void fillComboBox(zor::IComboBoxWidget<T>* p_combo) {
  using zor::ColorRGBA;
  fillWidget<T>(p_combo);
  p_combo->setSelectedItemTextColor(ColorRGBA<float>(0.25f, 0.5f, 0.75f, 0.5f));
  p_combo->setSelectedItemTextFont(zor::FontDescription(zor::String("DejaVu Sans"), 11.5f, TRUE, TRUE, FALSE, TRUE));
  p_combo->setSelectedItemIconSize(zor::RectSize<T>(T(24.25), T(18.5)));
  p_combo->setSelectedItemIconColor(ColorRGBA<float>(0.1f, 0.2f, 0.3f, 0.4f));
  p_combo->setSelectedItemIconImageGUIDRef(zor_makeGUID("4d5e6f70-8192-4a3b-8c4d-5e6f70819203"));
  p_combo->setSelectedItemIconImageSubDataID(5);
  p_combo->setSelectedItemIconType(zor::BackgroundTypeEnum::COLOR_IMAGE);
  p_combo->setBackgroundColor(ColorRGBA<float>(0.9f, 0.8f, 0.7f, 0.6f));
  p_combo->setBackgroundImageGUIDRef(zor_makeGUID("5e6f7081-9203-4b4c-9d5e-6f7081920314"));
  p_combo->setBackgroundImageSubDataID(zor::ResourceID::SUB_DATA_ID_MAX);
  p_combo->setBackgroundType(zor::BackgroundTypeEnum::IMAGE);
  p_combo->setBorder(zor::BorderTypeEnum::THIN);
  p_combo->setSelectedItemName(zor::String("lan"));
  p_combo->setSelectedItemIndex(3);
  p_combo->setSelectedItemText(zor::String("Local network"));
  (void)p_combo->getMutableDropDownMenuItems(FALSE);
}

}  // namespace zor_gui_test
