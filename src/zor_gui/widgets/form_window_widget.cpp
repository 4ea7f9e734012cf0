/*
 * Keeps a window's title, background and button settings in its level and mirrors them to the look
 * as aspect variables. Setters go through store() with a callback that writes the variables
 * concerned, and updateUnfoldedAspect writes the whole set from the level. The push helpers read
 * the level instead of taking values, so a field has to be stored before its helper runs. Variable
 * names come from one table, indexed by the Name enumerators for writing and searched by text in
 * setFeedbackValue. The background image's GUID also takes part in collecting and replacing
 * resource references.
 */
#include "zor_gui/widgets/form_window_widget.h"

#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_gui/widgets/tool_bar_widget.h"
#include "zor_gui/widgets/widget_look_steps.h"

namespace {

// The variables the window writes itself.
const char* const OWN_NAMES[] = {"Title_String",
                                 "Title_Color",
                                 "Title_Font_Family",
                                 "Title_Font_Size",
                                 "Title_Font_Height",
                                 "Title_Font_Bold",
                                 "Title_Font_Italic",
                                 "Title_Font_Underline",
                                 "Title_Font_StrikeOut",
                                 "Title_Font_Raster",
                                 "Background_Color_Hidden",
                                 "Background_Color",
                                 "Background_Image_Hidden",
                                 "Background_Image",
                                 "Background_Image_SubImageID",
                                 "Buttons_Minimize_Enabled",
                                 "Buttons_Minimize_Hidden",
                                 "Buttons_Maximize_Enabled",
                                 "Buttons_Maximize_Hidden",
                                 "Buttons_Exit_Enabled",
                                 "Buttons_Exit_Hidden"};
// Derived from the array, 21 entries as it stands, so the map and m_names grow with the list
// without a second number to maintain.
constexpr unsigned int OWN_NAME_COUNT = sizeof(OWN_NAMES) / sizeof(OWN_NAMES[0]);

// The title bar is this much higher than the title's font size.
constexpr float TITLE_HEIGHT_PER_SIZE = 1.4f;

// The map is built from the literals by a member initialiser, before the constructor body fills
// m_names with the same texts as Strings for the writes.
struct FormKeys {
  zor::String m_names[OWN_NAME_COUNT];
  zor::HashMap<zor::String, unsigned int>* m_ownNames =
      zor::String::createMapOfStringCases(OWN_NAME_COUNT, const_cast<const char**>(OWN_NAMES));
  zor::String m_textures{"Textures"};
  FormKeys() {
    for (unsigned int i = 0; i < OWN_NAME_COUNT; ++i) {
      m_names[i] = zor::String(OWN_NAMES[i]);
    }
  }
  // There is no range check: p_index must be below OWN_NAME_COUNT, which holds for each Name
  // enumerator.
  const zor::String& operator[](unsigned int p_index) const { return m_names[p_index]; }
};

// One shared table for both instantiations, created on the first call under the language's
// one-time initialisation and kept until the process ends.
const FormKeys& keys() {
  static const FormKeys* const s_keys = new FormKeys();
  return *s_keys;
}

// Each enumerator is the position of its text in OWN_NAMES, from TITLE_STRING at 0 to EXIT_HIDDEN
// at 20. A name added to one list has to go in the same place in the other, or the entries after
// it would write to the wrong variables.
enum Name : unsigned int {
  TITLE_STRING,
  TITLE_COLOR,
  TITLE_FONT_FAMILY,
  TITLE_FONT_SIZE,
  TITLE_FONT_HEIGHT,
  TITLE_FONT_BOLD,
  TITLE_FONT_ITALIC,
  TITLE_FONT_UNDERLINE,
  TITLE_FONT_STRIKE_OUT,
  TITLE_FONT_RASTER,
  BACKGROUND_COLOR_HIDDEN,
  BACKGROUND_COLOR,
  BACKGROUND_IMAGE_HIDDEN,
  BACKGROUND_IMAGE,
  BACKGROUND_IMAGE_SUB_IMAGE_ID,
  MINIMIZE_ENABLED,
  MINIMIZE_HIDDEN,
  MAXIMIZE_ENABLED,
  MAXIMIZE_HIDDEN,
  EXIT_ENABLED,
  EXIT_HIDDEN
};

}  // namespace

namespace zor {

template <typename T>
void FormWindowWidget<T>::collectResourceGUIDReferences(bool_t p_recursive,
                                                        HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  zor_collectImageGUID(this->getLevel().m_backgroundImageID.m_guid, p_out);
}

template <typename T>
void FormWindowWidget<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  zor_replaceImageGUID(this->getLevel().m_backgroundImageID.m_guid, p_map);
}

template <typename T>
bool_t FormWindowWidget<T>::setFeedbackValue(const String& p_name) {
  if (Helper::setFeedbackValue(p_name)) {
    return TRUE;
  }
  // The base has already declined the name here. A result of 0xFFFFFFFF is taken as no match, and
  // any other value means the name is one of the window's own.
  unsigned int index = 0;
  return String::getCaseFromString(p_name, index, *keys().m_ownNames) != 0xFFFFFFFFu ? TRUE : FALSE;
}

// The stored colour has an alpha channel but the variable takes three, so alpha is dropped: the
// default (0, 0, 0, 1) is written as (0, 0, 0).
template <typename T>
void FormWindowWidget<T>::pushTitleColor() {
  const ColorRGBA<float>& color = this->getLevel().m_titleColor;
  (void)top()->setAspectVariableValueColorRGBFloat(keys()[TITLE_COLOR], ColorRGB<float>(color.r, color.g, color.b));
}

template <typename T>
void FormWindowWidget<T>::pushTitleFont() {
  IFormWindowWidget<T>* self = top();
  const FontDescription& font = this->getLevel().m_titleFont;
  // The helper receives the names by position: family, size, bold, italic, underline, strike-out,
  // raster. The height sits between size and bold in the enumeration but is passed separately, so
  // this array can't be replaced by a run of consecutive keys.
  const String* const names[7] = {&keys()[TITLE_FONT_FAMILY],    &keys()[TITLE_FONT_SIZE],
                                  &keys()[TITLE_FONT_BOLD],      &keys()[TITLE_FONT_ITALIC],
                                  &keys()[TITLE_FONT_UNDERLINE], &keys()[TITLE_FONT_STRIKE_OUT],
                                  &keys()[TITLE_FONT_RASTER]};
  // The height is computed here and not stored; the default font size of 10 gives 14.
  zor_writeWidgetFont<T>(self, names, font, &keys()[TITLE_FONT_HEIGHT], TITLE_HEIGHT_PER_SIZE * font.m_size);
}

// A switched-off button stays shown, greyed, while a button to its left is on.
template <typename T>
void FormWindowWidget<T>::pushMinimize() {
  IFormWindowWidget<T>* self = top();
  const Level& level = this->getLevel();
  (void)self->setAspectVariableValueBool(keys()[MINIMIZE_ENABLED], level.m_minimizeButton);
  (void)self->setAspectVariableValueBool(keys()[MINIMIZE_HIDDEN], !level.m_minimizeButton);
}

// With minimize on and maximize off, Enabled and Hidden are both written false, which gives the
// greyed button. With both off, Hidden becomes true.
template <typename T>
void FormWindowWidget<T>::pushMaximize() {
  IFormWindowWidget<T>* self = top();
  const Level& level = this->getLevel();
  (void)self->setAspectVariableValueBool(keys()[MAXIMIZE_ENABLED], level.m_maximizeButton);
  (void)self->setAspectVariableValueBool(keys()[MAXIMIZE_HIDDEN], !level.m_maximizeButton && !level.m_minimizeButton);
}

// The exit button comes last in the row, so it is hidden only when all three flags are off.
template <typename T>
void FormWindowWidget<T>::pushExit() {
  IFormWindowWidget<T>* self = top();
  const Level& level = this->getLevel();
  (void)self->setAspectVariableValueBool(keys()[EXIT_ENABLED], level.m_exitButton);
  (void)self->setAspectVariableValueBool(
      keys()[EXIT_HIDDEN], !level.m_exitButton && !level.m_minimizeButton && !level.m_maximizeButton);
}

template <typename T>
void FormWindowWidget<T>::setTitle(const String& p_value) {
  // The callback writes the title it reads back from the level, so it depends on the new value
  // having been stored first.
  store(this->getLevel().m_title, p_value,
        [&](IFormWindowWidget<T>*) { (void)top()->setAspectVariableValueString(keys()[TITLE_STRING], this->getLevel().m_title); });
}

template <typename T>
void FormWindowWidget<T>::setTitleColor(const ColorRGBA<float>& p_value) {
  store(this->getLevel().m_titleColor, p_value, [&](IFormWindowWidget<T>*) { pushTitleColor(); });
}

template <typename T>
void FormWindowWidget<T>::setTitleFont(const FontDescription& p_value) {
  store(this->getLevel().m_titleFont, p_value, [&](IFormWindowWidget<T>*) { pushTitleFont(); });
}

template <typename T>
void FormWindowWidget<T>::setBackgroundColor(const ColorRGBA<float>& p_value) {
  store(this->getLevel().m_backgroundColor, p_value, [&](IFormWindowWidget<T>*) {
    (void)top()->setAspectVariableValueColorRGBAFloat(keys()[BACKGROUND_COLOR], this->getLevel().m_backgroundColor);
  });
}

template <typename T>
void FormWindowWidget<T>::setBackgroundImageGUIDRef(const GUID_t& p_guid) {
  // Only the GUID half of the image identifier changes here; the sub-image number has its own
  // setter and its own variable.
  store(this->getLevel().m_backgroundImageID.m_guid, p_guid,
        [&](IFormWindowWidget<T>*) { (void)top()->setAspectVariableValueGUID(keys()[BACKGROUND_IMAGE], p_guid); });
}

template <typename T>
void FormWindowWidget<T>::setBackgroundImageSubDataID(uint32_t p_subDataID) {
  store(this->getLevel().m_backgroundImageID.m_subDataID, p_subDataID,
        [&](IFormWindowWidget<T>*) { (void)top()->setAspectVariableValueUInt32(keys()[BACKGROUND_IMAGE_SUB_IMAGE_ID], p_subDataID); });
}

template <typename T>
void FormWindowWidget<T>::setBackgroundType(BackgroundTypeEnum p_value) {
  // Only the type is passed on. The colour and image variables are written by their own setters
  // and by the full update.
  store(this->getLevel().m_backgroundType, p_value, [&](IFormWindowWidget<T>*) { zor_pushBackgroundLayers(top(), p_value); });
}

template <typename T>
void FormWindowWidget<T>::setMinimizeButton(bool_t p_value) {
  store(this->getLevel().m_minimizeButton, p_value, [&](IFormWindowWidget<T>*) { pushMinimize(); });
}

template <typename T>
void FormWindowWidget<T>::setMaximizeButton(bool_t p_value) {
  store(this->getLevel().m_maximizeButton, p_value, [&](IFormWindowWidget<T>*) { pushMaximize(); });
}

template <typename T>
void FormWindowWidget<T>::setExitButton(bool_t p_value) {
  store(this->getLevel().m_exitButton, p_value, [&](IFormWindowWidget<T>*) { pushExit(); });
}

// The base updates first, whether or not the lock is set. Past the lock test everything is written
// from the level, so a change made directly in the fields reaches the look here too.
template <typename T>
void FormWindowWidget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  IFormWindowWidget<T>* self = top();
  if (self->isAspectUpdateLocked()) {
    return;
  }
  const Level& level = this->getLevel();
  (void)self->setAspectVariableValueString(keys()[TITLE_STRING], level.m_title);
  pushTitleColor();
  pushTitleFont();
  zor_pushBackground(self, level.m_backgroundType, level.m_backgroundColor, level.m_backgroundImageID);
  pushMinimize();
  pushMaximize();
  pushExit();
}

// The member bodies are in this source file, so these two instantiations supply the code for every
// user of the header; another T would need its own line.
template class FormWindowWidget<float>;
template class FormWindowWidget<double>;

}  // namespace zor
