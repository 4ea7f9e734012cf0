// The frame box and the picture box filled away from their defaults in every field they keep, for
// the gui module's every-class walk and their own tests.
#pragma once

#include "zor_common/gui/i_frame_box_widget.h"
#include "zor_common/gui/i_picture_box_widget.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_test {

template <typename T>
void fillFrameBox(zor::IFrameBoxWidget<T>* p_box) {
  fillWidget<T>(p_box);
  p_box->setTitle(zor::String("Display"));
  p_box->setTitleColor(zor::ColorRGBA<float>(0.5f, 0.25f, 0.125f, 0.75f));
  p_box->setTitleFont(zor::FontDescription(zor::String("DejaVu Serif"), 13.5f, TRUE, FALSE, TRUE, FALSE));
  p_box->setBackgroundColor(zor::ColorRGBA<float>(0.1f, 0.2f, 0.3f, 0.4f));
  p_box->setBackgroundImageGUIDRef(zor_makeGUID("6f708192-a3b4-4c5d-8e6f-708192a3b4c5"));
  p_box->setBackgroundImageSubDataID(7);
  p_box->setBackgroundType(zor::BackgroundTypeEnum::COLOR_IMAGE);
  p_box->setBorder(zor::BorderTypeEnum::THIN);
}

template <typename T>
void fillPictureBox(zor::IPictureBoxWidget<T>* p_box) {
  fillWidget<T>(p_box);
  p_box->setBackgroundColor(zor::ColorRGBA<float>(0.9f, 0.8f, 0.7f, 0.6f));
  p_box->setBackgroundImageGUIDRef(zor_makeGUID("708192a3-b4c5-4d6e-9f70-8192a3b4c5d6"));
  p_box->setBackgroundImageSubDataID(zor::ResourceID::SUB_DATA_ID_MAX);
  p_box->setBackgroundType(zor::BackgroundTypeEnum::IMAGE);
  p_box->setBorder(zor::BorderTypeEnum::NONE);
  p_box->setImageWidthLock(FALSE);
  p_box->setImageHeightLock(FALSE);
  p_box->setImageStretch(TRUE);
}

}  // namespace zor_gui_test
