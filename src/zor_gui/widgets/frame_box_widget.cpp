/*
 * Holds a frame's title, background and border and keeps its look in step with them. Setters hand
 * the stored field, the new value and either a variable name or a write callback to shared widget
 * helpers, and updateUnfoldedAspect writes the full state from the level. The border takes a
 * separate path: it is selected on the look by zor_selectWidgetBorder and has no name in the key
 * table. That table, created on first use by keys(), serves both the writes and the feedback
 * check.
 */
#include "zor_gui/widgets/frame_box_widget.h"

#include "zor_gui/widgets/tool_bar_widget.h"
#include "zor_gui/widgets/widget_look_steps.h"

namespace {

using zor::String;

// The String members have initialisers, so they are complete before the constructor body takes
// their data pointers. They must not be reassigned afterwards, since the map was built from those
// texts.
struct FrameBoxKeys {
  FrameBoxKeys() {
    // The order has no meaning here, because the lookup result is only compared with the count. A
    // new variable needs both a member and an entry in this list, or setFeedbackValue won't
    // recognise it.
    const char* names[] = {m_titleString.getData(),   m_titleColor.getData(),    m_fontFamily.getData(),
                           m_fontSize.getData(),      m_fontHalfSize.getData(),  m_fontBold.getData(),
                           m_fontItalic.getData(),    m_fontUnderline.getData(), m_fontStrikeOut.getData(),
                           m_fontRaster.getData(),    m_colorHidden.getData(),   m_color.getData(),
                           m_imageHidden.getData(),   m_image.getData(),         m_imageSubImageID.getData()};
    // Taken from the array, 15 entries as listed, so the limit used by isWidgetAspectVariable
    // follows the list.
    m_count = sizeof(names) / sizeof(names[0]);
    m_cases = String::createMapOfStringCases(m_count, names);
  }
  String m_titleString{"Title_String"};
  String m_titleColor{"Title_Color"};
  String m_fontFamily{"Title_Font_Family"};
  String m_fontSize{"Title_Font_Size"};
  String m_fontHalfSize{"Title_Font_HalfSize"};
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
  unsigned int m_count = 0;
  const zor::HashMap<String, unsigned int>* m_cases = nullptr;
};

// Built by the first call, under the language's one-time initialisation, and kept for the process.
const FrameBoxKeys& keys() {
  static const FrameBoxKeys* const s_keys = new FrameBoxKeys();
  return *s_keys;
}

}  // namespace

namespace zor {

// Supplies top() to the shared store helper, for the fields whose write needs more than one plain
// variable: the font, the background type and the border.
template <typename T>
template <typename V, typename W>
void FrameBoxWidget<T>::assign(V& p_stored, const V& p_value, W p_write) {
  zor_storeWidgetValue(top(), p_stored, p_value, p_write);
}

template <typename T>
bool_t FrameBoxWidget<T>::isWidgetAspectVariable(const String& p_name) {
  unsigned int index = 0;
  // A match is a result below m_count; anything else, including a not-found value above it, gives
  // FALSE.
  return String::getCaseFromString(p_name, index, *keys().m_cases) < keys().m_count ? TRUE : FALSE;
}

template <typename T>
bool_t FrameBoxWidget<T>::setFeedbackValue(const String& p_name) {
  // The base is asked first, and the frame's own names are searched only when it declines.
  return Helper::setFeedbackValue(p_name) || isWidgetAspectVariable(p_name);
}

template <typename T>
void FrameBoxWidget<T>::writeTitleFont(IFrameBoxWidget<T>* p_self, const FontDescription& p_font) {
  const FrameBoxKeys& k = keys();
  // The order is fixed by the helper: family, size, bold, italic, underline, strike-out, raster.
  // Swapping two entries would send a value to the wrong variable.
  const String* const names[7] = {&k.m_fontFamily,    &k.m_fontSize,      &k.m_fontBold,  &k.m_fontItalic,
                                  &k.m_fontUnderline, &k.m_fontStrikeOut, &k.m_fontRaster};
  // The extra value is half the font size plus one, so a size of 10 gives 6. It is computed at
  // each write and not stored.
  zor_writeWidgetFont<T>(p_self, names, p_font, &k.m_fontHalfSize, p_font.m_size * 0.5f + 1.0f);
}

template <typename T>
void FrameBoxWidget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  IFrameBoxWidget<T>* self = top();
  const Level& level = this->getOwnLevel();
  // A look rebuilt from its template gets the current border even while the update is locked.
  zor_selectWidgetBorder<T>(self, level.m_border);
  // From here on the lock applies: title, colour, font and background wait in the level for an
  // unlocked update.
  if (self->isAspectUpdateLocked()) {
    return;
  }
  const FrameBoxKeys& k = keys();
  (void)self->setAspectVariableValueString(k.m_titleString, level.m_title);
  (void)self->setAspectVariableValueColorRGBFloat(
      k.m_titleColor, ColorRGB<float>(level.m_titleColor.r, level.m_titleColor.g, level.m_titleColor.b));
  writeTitleFont(self, level.m_titleFont);
  // Written from the level as a whole, so the type, colour and image in the look agree after this
  // call.
  zor_writeWidgetBackground<T>(self, level.m_backgroundType, level.m_backgroundColor, level.m_backgroundImageID, TRUE);
}

template <typename T>
void FrameBoxWidget<T>::setTitle(const String& p_value) {
  zor_setWidgetTitle(top(), this->getOwnLevel().m_title, p_value, keys().m_titleString);
}

template <typename T>
void FrameBoxWidget<T>::setTitleColor(const ColorRGBA<float>& p_value) {
  // The level keeps all four channels, though the full update above writes only red, green and
  // blue to the look.
  zor_setWidgetTitleColor(top(), this->getOwnLevel().m_titleColor, p_value, keys().m_titleColor);
}

template <typename T>
void FrameBoxWidget<T>::setTitleFont(const FontDescription& p_value) {
  // The callback writes p_value and not the stored font, so it doesn't depend on when the helper
  // stores. It captures by reference and must not outlive this call.
  assign(this->getOwnLevel().m_titleFont, p_value,
         [&](IFrameBoxWidget<T>* p_self) { writeTitleFont(p_self, p_value); });
}

template <typename T>
void FrameBoxWidget<T>::setBackgroundColor(const ColorRGBA<float>& p_value) {
  zor_setWidgetBackgroundColor(top(), this->getOwnLevel().m_backgroundColor, p_value, keys().m_color);
}

template <typename T>
void FrameBoxWidget<T>::setBackgroundImageGUIDRef(const GUID_t& p_guid) {
  zor_setWidgetBackgroundImageGUID(top(), this->getOwnLevel().m_backgroundImageID.m_guid, p_guid, keys().m_image);
}

template <typename T>
void FrameBoxWidget<T>::setBackgroundImageSubDataID(uint32_t p_subDataID) {
  zor_setWidgetBackgroundImageSubData(top(), this->getOwnLevel().m_backgroundImageID.m_subDataID, p_subDataID,
                                      keys().m_imageSubImageID);
}

template <typename T>
void FrameBoxWidget<T>::setBackgroundType(BackgroundTypeEnum p_value) {
  // The new type comes from the argument, while colour and image come from the level, where their
  // own setters left them.
  assign(this->getOwnLevel().m_backgroundType, p_value, [&](IFrameBoxWidget<T>* p_self) {
    const Level& level = this->getOwnLevel();
    zor_writeWidgetBackground<T>(p_self, p_value, level.m_backgroundColor, level.m_backgroundImageID, FALSE);
  });
}

template <typename T>
void FrameBoxWidget<T>::setBorder(BorderTypeEnum p_value) {
  // Selects the border directly on the look, so unlike the other setters it involves no name from
  // keys().
  assign(this->getOwnLevel().m_border, p_value,
         [&](IFrameBoxWidget<T>* p_self) { zor_selectWidgetBorder<T>(p_self, p_value); });
}

template <typename T>
void FrameBoxWidget<T>::collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const {
  // The base adds its references to p_out first, then the frame adds its background image to the
  // same set.
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  zor_collectImageGUID(this->getOwnLevel().m_backgroundImageID.m_guid, p_out);
}

template <typename T>
void FrameBoxWidget<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  // Changes only the stored GUID; the image variable is written again by the next unlocked
  // updateUnfoldedAspect.
  zor_replaceImageGUID(this->getOwnLevel().m_backgroundImageID.m_guid, p_map);
}

// The template bodies are in this source file, so only the float and double versions are generated
// here for other code to link against.
template class FrameBoxWidget<float>;
template class FrameBoxWidget<double>;

}  // namespace zor
