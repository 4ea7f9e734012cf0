#include "zor_gui/widgets/frame_window_widget.h"

#include "zor_gui/widgets/widget.h"
#include "zor_gui/widgets/widget_look_steps.h"

namespace zor {

namespace {

struct FrameWindowKeys {
  FrameWindowKeys() {
    const char* names[] = {m_titleString.getData(),      m_titleColor.getData(),        m_fontFamily.getData(),
                           m_fontSize.getData(),         m_fontHeight.getData(),        m_fontBold.getData(),
                           m_fontItalic.getData(),       m_fontUnderline.getData(),     m_fontStrikeOut.getData(),
                           m_fontRaster.getData(),       m_colorHidden.getData(),       m_color.getData(),
                           m_imageHidden.getData(),      m_image.getData(),             m_imageSubImageID.getData(),
                           m_minimizeHidden.getData(),   m_exitHidden.getData()};
    m_count = sizeof(names) / sizeof(names[0]);
    m_cases = String::createMapOfStringCases(m_count, names);
  }
  String m_titleString{"Title_String"};
  String m_titleColor{"Title_Color"};
  String m_fontFamily{"Title_Font_Family"};
  String m_fontSize{"Title_Font_Size"};
  String m_fontHeight{"Title_Font_Height"};
  String m_fontBold{"Title_Font_Bold"};
  String m_fontItalic{"Title_Font_Italic"};
  String m_fontUnderline{"Title_Font_Underline"};
  String m_fontStrikeOut{"Title_Font_StrikeOut"};
  String m_fontRaster{"Title_Font_Raster"};
  String m_colorHidden{"Background_Color_Hidden"};
  String m_color{"Background_Color"};
  String m_imageHidden{"Background_Image_Hidden"};
  String m_image{"Background_Image"};
  String m_imageSubImageID{"Background_Image_SubImageID"};
  String m_minimizeHidden{"Buttons_Minimize_Hidden"};
  String m_exitHidden{"Buttons_Exit_Hidden"};
  String m_textures{"Textures"};
  unsigned int m_count = 0;
  const HashMap<String, unsigned int>* m_cases = nullptr;
};

const FrameWindowKeys& keys() {
  static const FrameWindowKeys* const s_keys = new FrameWindowKeys();
  return *s_keys;
}

bool_t showsColor(BackgroundTypeEnum p_type) {
  return p_type != BackgroundTypeEnum::NONE && p_type != BackgroundTypeEnum::IMAGE;
}
bool_t showsImage(BackgroundTypeEnum p_type) {
  return p_type != BackgroundTypeEnum::NONE && p_type != BackgroundTypeEnum::COLOR;
}

}  // namespace

template <typename T>
IFrameWindowWidget<T>* FrameWindowWidget<T>::top() const {
  return zor_getOuterInterface<IFrameWindowWidget<T>>(this);
}

template <typename T>
template <typename V, typename W>
void FrameWindowWidget<T>::assign(V& p_stored, const V& p_value, W p_write) {
  zor_storeWidgetValue(top(), p_stored, p_value, p_write);
}

template <typename T>
bool_t FrameWindowWidget<T>::isWidgetAspectVariable(const String& p_name) {
  unsigned int index = 0;
  return String::getCaseFromString(p_name, index, *keys().m_cases) < keys().m_count ? TRUE : FALSE;
}

template <typename T>
bool_t FrameWindowWidget<T>::setFeedbackValue(const String& p_name) {
  return Helper::setFeedbackValue(p_name) || isWidgetAspectVariable(p_name);
}

template <typename T>
void FrameWindowWidget<T>::writeTitleFont(IFrameWindowWidget<T>* p_self, const FontDescription& p_font) {
  const FrameWindowKeys& k = keys();
  const String* const names[7] = {&k.m_fontFamily,    &k.m_fontSize,      &k.m_fontBold,  &k.m_fontItalic,
                                  &k.m_fontUnderline, &k.m_fontStrikeOut, &k.m_fontRaster};
  zor_writeWidgetFont<T>(p_self, names, p_font, &k.m_fontHeight, static_cast<float>(1.4 * p_font.m_size));
}

template <typename T>
void FrameWindowWidget<T>::writeBackgroundFlags(IFrameWindowWidget<T>* p_self, BackgroundTypeEnum p_type) {
  (void)p_self->setAspectVariableValueBool(keys().m_colorHidden, showsColor(p_type) ? FALSE : TRUE);
  (void)p_self->setAspectVariableValueBool(keys().m_imageHidden, showsImage(p_type) ? FALSE : TRUE);
}

template <typename T>
void FrameWindowWidget<T>::writeBackgroundImage(IFrameWindowWidget<T>* p_self, const ResourceID& p_image) {
  (void)p_self->setAspectVariableValueGUID(keys().m_image, p_image.m_guid);
  (void)p_self->setAspectVariableValueUInt32(keys().m_imageSubImageID, p_image.m_subDataID);
}

template <typename T>
void FrameWindowWidget<T>::setTitle(const String& p_value) {
  zor_setWidgetTitle(top(), this->getOwnLevel().m_title, p_value, keys().m_titleString);
}

template <typename T>
void FrameWindowWidget<T>::setTitleColor(const ColorRGBA<float>& p_value) {
  zor_setWidgetTitleColor(top(), this->getOwnLevel().m_titleColor, p_value, keys().m_titleColor);
}

template <typename T>
void FrameWindowWidget<T>::setTitleFont(const FontDescription& p_value) {
  assign(this->getOwnLevel().m_titleFont, p_value,
         [&](IFrameWindowWidget<T>* p_self) { writeTitleFont(p_self, p_value); });
}

template <typename T>
void FrameWindowWidget<T>::setBackgroundColor(const ColorRGBA<float>& p_value) {
  zor_setWidgetBackgroundColor(top(), this->getOwnLevel().m_backgroundColor, p_value, keys().m_color);
}

template <typename T>
void FrameWindowWidget<T>::setBackgroundImageGUIDRef(const GUID_t& p_guid) {
  zor_setWidgetBackgroundImageGUID(top(), this->getOwnLevel().m_backgroundImageID.m_guid, p_guid, keys().m_image);
}

template <typename T>
void FrameWindowWidget<T>::setBackgroundImageSubDataID(uint32_t p_subDataID) {
  zor_setWidgetBackgroundImageSubData(top(), this->getOwnLevel().m_backgroundImageID.m_subDataID, p_subDataID,
                                      keys().m_imageSubImageID);
}

template <typename T>
void FrameWindowWidget<T>::setBackgroundType(BackgroundTypeEnum p_value) {
  assign(this->getOwnLevel().m_backgroundType, p_value,
         [&](IFrameWindowWidget<T>* p_self) { writeBackgroundFlags(p_self, p_value); });
}

template <typename T>
void FrameWindowWidget<T>::setMinimizeButton(bool_t p_value) {
  assign(this->getOwnLevel().m_minimizeButton, p_value, [&](IFrameWindowWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueBool(keys().m_minimizeHidden, p_value ? FALSE : TRUE);
  });
}

template <typename T>
void FrameWindowWidget<T>::setExitButton(bool_t p_value) {
  assign(this->getOwnLevel().m_exitButton, p_value, [&](IFrameWindowWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueBool(keys().m_exitHidden, p_value ? FALSE : TRUE);
  });
}

template <typename T>
void FrameWindowWidget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  IFrameWindowWidget<T>* self = top();
  if (self->isAspectUpdateLocked()) {
    return;
  }
  const FrameWindowWidgetLevel<T>& level = this->getOwnLevel();
  const FrameWindowKeys& k = keys();
  (void)self->setAspectVariableValueString(k.m_titleString, level.m_title);
  (void)self->setAspectVariableValueColorRGBFloat(
      k.m_titleColor, ColorRGB<float>(level.m_titleColor.r, level.m_titleColor.g, level.m_titleColor.b));
  writeTitleFont(self, level.m_titleFont);
  // What stays hidden is not written; a colour shown beside an image comes before the image's
  // flag, a colour shown alone after it.
  const BackgroundTypeEnum type = level.m_backgroundType;
  const bool_t color = showsColor(type);
  const bool_t image = showsImage(type);
  (void)self->setAspectVariableValueBool(k.m_colorHidden, color ? FALSE : TRUE);
  if (color && image) {
    (void)self->setAspectVariableValueColorRGBAFloat(k.m_color, level.m_backgroundColor);
  }
  (void)self->setAspectVariableValueBool(k.m_imageHidden, image ? FALSE : TRUE);
  if (color && !image) {
    (void)self->setAspectVariableValueColorRGBAFloat(k.m_color, level.m_backgroundColor);
  }
  if (image) {
    writeBackgroundImage(self, level.m_backgroundImageID);
  }
  (void)self->setAspectVariableValueBool(k.m_minimizeHidden, level.m_minimizeButton ? FALSE : TRUE);
  (void)self->setAspectVariableValueBool(k.m_exitHidden, level.m_exitButton ? FALSE : TRUE);
}

template <typename T>
void FrameWindowWidget<T>::collectResourceGUIDReferences(bool_t p_recursive,
                                                         HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  const GUID_t& guid = this->getOwnLevel().m_backgroundImageID.m_guid;
  if (guid != GUID_t()) {
    p_out.pushBack(keys().m_textures, guid);
  }
}

template <typename T>
void FrameWindowWidget<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  GUID_t& guid = this->getOwnLevel().m_backgroundImageID.m_guid;
  if (guid == GUID_t()) {
    return;
  }
  auto found = p_map.find(guid);
  if (found != p_map.end()) {
    guid = found->m_second;
  }
}

template class FrameWindowWidget<float>;
template class FrameWindowWidget<double>;

}  // namespace zor
