// The look steps that several widgets share: the border state part, the background's visibility
// and values, a font's variables, and a size the look reports back.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_value.h"

// The setter steps: nothing for an unchanged value while the element skips those, else the value
// stored and, unless the look's updates are locked, p_push(p_self) run.
template <typename I, typename V, typename P>
void zor_storeWidgetValue(I* p_self, V& p_field, const V& p_value, P p_push) {
  if (p_self->isSkipUnchanged() && p_field == p_value) {
    return;
  }
  p_field = p_value;
  if (!p_self->isAspectUpdateLocked()) {
    p_push(p_self);
  }
}

// The title setters of a titled widget (the frame window, the frame box): its text, and its colour
// shown without alpha, each through the setter step above, writing the variable p_name.
template <typename I>
void zor_setWidgetTitle(I* p_self, zor::String& p_field, const zor::String& p_value, const zor::String& p_name) {
  zor_storeWidgetValue(p_self, p_field, p_value,
                       [&](I* p_widget) { (void)p_widget->setAspectVariableValueString(p_name, p_value); });
}
template <typename I>
void zor_setWidgetTitleColor(I* p_self, zor::ColorRGBA<float>& p_field, const zor::ColorRGBA<float>& p_value,
                             const zor::String& p_name) {
  zor_storeWidgetValue(p_self, p_field, p_value, [&](I* p_widget) {
    (void)p_widget->setAspectVariableValueColorRGBFloat(p_name, zor::ColorRGB<float>(p_value.r, p_value.g, p_value.b));
  });
}

// The background setters of a widget whose look shows a colour and an image, each through the
// setter step above, writing the variable p_name.
template <typename I>
void zor_setWidgetBackgroundColor(I* p_self, zor::ColorRGBA<float>& p_field, const zor::ColorRGBA<float>& p_value,
                                  const zor::String& p_name) {
  zor_storeWidgetValue(p_self, p_field, p_value,
                       [&](I* p_widget) { (void)p_widget->setAspectVariableValueColorRGBAFloat(p_name, p_value); });
}
template <typename I>
void zor_setWidgetBackgroundImageGUID(I* p_self, zor::GUID_t& p_field, const zor::GUID_t& p_value, const zor::String& p_name) {
  zor_storeWidgetValue(p_self, p_field, p_value,
                       [&](I* p_widget) { (void)p_widget->setAspectVariableValueGUID(p_name, p_value); });
}
template <typename I>
void zor_setWidgetBackgroundImageSubData(I* p_self, uint32_t& p_field, uint32_t p_value, const zor::String& p_name) {
  zor_storeWidgetValue(p_self, p_field, p_value,
                       [&](I* p_widget) { (void)p_widget->setAspectVariableValueUInt32(p_name, p_value); });
}

// Selects "NoBorder" for NONE, "ThinBorder" for THIN and "Normal" otherwise, "Normal" also when
// the look has no state part of that name.
template <typename T>
void zor_selectWidgetBorder(zor::IWidget<T>* p_self, zor::BorderTypeEnum p_border);
// A part drawn by a colour, an image or both, under p_names in this order: the colour's hidden
// flag, the image's hidden flag, the colour, the image and its sub-image. The two flags by type
// (NONE hides both, COLOR shows the colour, IMAGE the image, COLOR_IMAGE and any other value
// both), then with p_withValues the colour, or the image and its sub-image, of what is shown.
template <typename T>
void zor_writeWidgetTypedLook(zor::IWidget<T>* p_self, const zor::String* const (&p_names)[5],
                              zor::BackgroundTypeEnum p_type, const zor::ColorRGBA<float>& p_color,
                              const zor::ResourceID& p_image, zor::bool_t p_withValues);
// The widget's background through zor_writeWidgetTypedLook: "Background_Color_Hidden",
// "Background_Image_Hidden", "Background_Color", "Background_Image" and
// "Background_Image_SubImageID".
template <typename T>
void zor_writeWidgetBackground(zor::IWidget<T>* p_self, zor::BackgroundTypeEnum p_type,
                               const zor::ColorRGBA<float>& p_color, const zor::ResourceID& p_image,
                               zor::bool_t p_withValues);
// The font's seven variables under p_names, in this order: family (String), size (float), then
// bold, italic, underline, strike-out and raster (bool); a window's title also takes its line
// height under p_heightName, written after the size.
template <typename T>
void zor_writeWidgetFont(zor::IWidget<T>* p_self, const zor::String* const (&p_names)[7],
                         const zor::FontDescription& p_font, const zor::String* p_heightName = nullptr,
                         float p_height = 0.0F);
// The three sizes the look reports under p_names, each released once read; FALSE when one is
// missing or is not a finite float size.
template <typename T>
zor::bool_t zor_readFeedbackSizes(zor::IWidget<T>* p_self, const zor::String* const (&p_names)[3],
                                  zor::RectSize<float> (&p_sizes)[3]);
