/*
 * Pushes a widget's border, background and font values into its look through named aspect
 * variables, and reads three reported sizes back. The background writer only picks five names from
 * a key set shared by the whole process and hands them to the typed-look writer, which also takes
 * names chosen by a caller. The templates are defined here and not in the header, so other
 * translation units link against the explicit float and double instantiations at the end.
 */
#include "zor_gui/widgets/widget_look_steps.h"

#include <cmath>

#include "zor_common/text/string.h"

namespace {

using zor::String;

struct LookStepKeys {
  String m_colorHidden{"Background_Color_Hidden"};
  String m_color{"Background_Color"};
  String m_imageHidden{"Background_Image_Hidden"};
  String m_image{"Background_Image"};
  String m_subImage{"Background_Image_SubImageID"};
  String m_noBorder{"NoBorder"};
  String m_thinBorder{"ThinBorder"};
  String m_normal{"Normal"};
};

// Built by the first call, under the language's one-time initialisation, and kept for the process.
const LookStepKeys& keys() {
  // Held by pointer and never deleted: no destructor runs at exit, so references from keys() stay
  // valid even while other static objects are being destroyed.
  static const LookStepKeys* const s_keys = new LookStepKeys();
  return *s_keys;
}

}  // namespace

template <typename T>
void zor_selectWidgetBorder(zor::IWidget<T>* p_self, zor::BorderTypeEnum p_border) {
  // The pointer refers into the one shared key set, so comparing addresses below is enough to tell
  // whether "Normal" was the name just tried.
  const String* feature = p_border == zor::BorderTypeEnum::NONE   ? &keys().m_noBorder
                          : p_border == zor::BorderTypeEnum::THIN ? &keys().m_thinBorder
                                                                  : &keys().m_normal;
  // A look that refuses "ThinBorder" gets a second call with "Normal"; a refused "Normal" is not
  // tried again.
  if (!p_self->setSelectedAspectFeature(*feature) && feature != &keys().m_normal) {
    (void)p_self->setSelectedAspectFeature(keys().m_normal);
  }
}

template <typename T>
void zor_writeWidgetTypedLook(zor::IWidget<T>* p_self, const zor::String* const (&p_names)[5],
                              zor::BackgroundTypeEnum p_type, const zor::ColorRGBA<float>& p_color,
                              const zor::ResourceID& p_image, zor::bool_t p_withValues) {
  using zor::BackgroundTypeEnum;
  // Each flag names the types that hide its part, so a value outside the enum's known ones hides
  // nothing. COLOR gives colorHidden FALSE and imageHidden TRUE.
  const zor::bool_t colorHidden = p_type == BackgroundTypeEnum::NONE || p_type == BackgroundTypeEnum::IMAGE;
  const zor::bool_t imageHidden = p_type == BackgroundTypeEnum::NONE || p_type == BackgroundTypeEnum::COLOR;
  (void)p_self->setAspectVariableValueBool(*p_names[0], colorHidden);
  (void)p_self->setAspectVariableValueBool(*p_names[1], imageHidden);
  if (!p_withValues) {
    return;
  }
  // Values of a hidden part are not written, so a later call that shows it must pass p_withValues
  // to bring the look up to date. Going from COLOR to IMAGE without values only swaps the two
  // flags.
  if (!colorHidden) {
    (void)p_self->setAspectVariableValueColorRGBAFloat(*p_names[2], p_color);
  }
  if (!imageHidden) {
    (void)p_self->setAspectVariableValueGUID(*p_names[3], p_image.m_guid);
    (void)p_self->setAspectVariableValueUInt32(*p_names[4], p_image.m_subDataID);
  }
}

template <typename T>
void zor_writeWidgetBackground(zor::IWidget<T>* p_self, zor::BackgroundTypeEnum p_type,
                               const zor::ColorRGBA<float>& p_color, const zor::ResourceID& p_image,
                               zor::bool_t p_withValues) {
  const LookStepKeys& k = keys();
  // The order must match the indices zor_writeWidgetTypedLook reads, with both flags first, and
  // differs from the order of the fields in LookStepKeys. All five are String pointers, so the
  // compiler would not notice a swap.
  const String* const names[5] = {&k.m_colorHidden, &k.m_imageHidden, &k.m_color, &k.m_image, &k.m_subImage};
  zor_writeWidgetTypedLook<T>(p_self, names, p_type, p_color, p_image, p_withValues);
}

template <typename T>
zor::bool_t zor_readFeedbackSizes(zor::IWidget<T>* p_self, const zor::String* const (&p_names)[3],
                                  zor::RectSize<float> (&p_sizes)[3]) {
  zor::bool_t complete = TRUE;
  // The loop goes on after a failure, so the remaining sizes are still read. A missing or wrongly
  // typed value leaves the caller's entry as it was, while a non-finite one is stored and only
  // turns the result FALSE.
  for (int i = 0; i < 3; ++i) {
    zor::VariableValue* value = p_self->getFeedbackValue(*p_names[i], FALSE);
    if (value == nullptr || value->getType() != zor::VariableTypeEnum::ZOR_VARIABLE_RECT_SIZE_FLOAT) {
      complete = FALSE;
    } else {
      p_sizes[i] = value->getValueRectSizeFloat();
      complete = complete && std::isfinite(p_sizes[i].width) && std::isfinite(p_sizes[i].height);
    }
    // Outside the type test, so that a value of the wrong type gives its reference back too.
    if (value != nullptr) {
      value->release();
    }
  }
  return complete;
}

template <typename T>
void zor_writeWidgetFont(zor::IWidget<T>* p_self, const zor::String* const (&p_names)[7],
                         const zor::FontDescription& p_font, const zor::String* p_heightName, float p_height) {
  (void)p_self->setAspectVariableValueString(*p_names[0], p_font.m_family);
  (void)p_self->setAspectVariableValueFloat(*p_names[1], p_font.m_size);
  // Without a height name p_height is ignored; the height has a name of its own, so the indices
  // into p_names stay the same for both kinds of caller.
  if (p_heightName != nullptr) {
    (void)p_self->setAspectVariableValueFloat(*p_heightName, p_height);
  }
  (void)p_self->setAspectVariableValueBool(*p_names[2], p_font.m_bold);
  (void)p_self->setAspectVariableValueBool(*p_names[3], p_font.m_italic);
  (void)p_self->setAspectVariableValueBool(*p_names[4], p_font.m_underline);
  (void)p_self->setAspectVariableValueBool(*p_names[5], p_font.m_strikeOut);
  (void)p_self->setAspectVariableValueBool(*p_names[6], p_font.m_raster);
}

// A new template in this file needs both instantiations here, or its users fail to link.
template void zor_selectWidgetBorder<float>(zor::IWidget<float>*, zor::BorderTypeEnum);
template void zor_selectWidgetBorder<double>(zor::IWidget<double>*, zor::BorderTypeEnum);
template void zor_writeWidgetTypedLook<float>(zor::IWidget<float>*, const zor::String* const (&)[5],
                                              zor::BackgroundTypeEnum, const zor::ColorRGBA<float>&,
                                              const zor::ResourceID&, zor::bool_t);
template void zor_writeWidgetTypedLook<double>(zor::IWidget<double>*, const zor::String* const (&)[5],
                                               zor::BackgroundTypeEnum, const zor::ColorRGBA<float>&,
                                               const zor::ResourceID&, zor::bool_t);
template void zor_writeWidgetBackground<float>(zor::IWidget<float>*, zor::BackgroundTypeEnum,
                                               const zor::ColorRGBA<float>&, const zor::ResourceID&, zor::bool_t);
template void zor_writeWidgetBackground<double>(zor::IWidget<double>*, zor::BackgroundTypeEnum,
                                                const zor::ColorRGBA<float>&, const zor::ResourceID&, zor::bool_t);
template zor::bool_t zor_readFeedbackSizes<float>(zor::IWidget<float>*, const zor::String* const (&)[3],
                                                   zor::RectSize<float> (&)[3]);
template zor::bool_t zor_readFeedbackSizes<double>(zor::IWidget<double>*, const zor::String* const (&)[3],
                                                    zor::RectSize<float> (&)[3]);
template void zor_writeWidgetFont<float>(zor::IWidget<float>*, const zor::String* const (&)[7],
                                         const zor::FontDescription&, const zor::String*, float);
template void zor_writeWidgetFont<double>(zor::IWidget<double>*, const zor::String* const (&)[7],
                                          const zor::FontDescription&, const zor::String*, float);
