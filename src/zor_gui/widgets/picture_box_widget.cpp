/*
 * Keeps a picture box's colour, image, border and image layout in its level and carries them into
 * its look. A setter changes one field and writes what depends on it, while updateUnfoldedAspect
 * writes the state again as a whole after the base widget's update. Both make their look calls on
 * the object that top() returns, so the overrides of an enclosing object take part. One shared key
 * set supplies the variable names for these writes and for the name test behind setFeedbackValue,
 * which keeps the names written and the names recognised in step.
 */
#include "zor_gui/widgets/picture_box_widget.h"

#include "zor_common/layout/layout_enums.h"
#include "zor_gui/widgets/tool_bar_widget.h"
#include "zor_gui/widgets/widget_look_steps.h"

namespace {

using zor::String;

// The variable names of this level and a lookup map over them. A new name has to enter the
// constructor's array as well as the fields, or isWidgetAspectVariable will not recognise it.
struct PictureBoxKeys {
  PictureBoxKeys() {
    const char* names[] = {m_colorHidden.getData(), m_color.getData(),       m_imageHidden.getData(),
                           m_image.getData(),       m_subImage.getData(),    m_widthAnchor.getData(),
                           m_heightAnchor.getData(), m_stretch.getData()};
    // Taken from the array, so it follows the list by itself: eight names give 8, which is also
    // the bound that isWidgetAspectVariable compares against.
    m_count = sizeof(names) / sizeof(names[0]);
    m_cases = String::createMapOfStringCases(m_count, names);
  }
  String m_colorHidden{"Background_Color_Hidden"};
  String m_color{"Background_Color"};
  String m_imageHidden{"Background_Image_Hidden"};
  String m_image{"Background_Image"};
  String m_subImage{"Background_Image_SubImageID"};
  String m_widthAnchor{"Background_Image_WidthAnchor"};
  String m_heightAnchor{"Background_Image_HeightAnchor"};
  String m_stretch{"Background_Image_Stretch"};
  unsigned int m_count = 0;
  const zor::HashMap<String, unsigned int>* m_cases = nullptr;
};

// Built by the first call, under the language's one-time initialisation, and kept for the process.
const PictureBoxKeys& keys() {
  static const PictureBoxKeys* const s_keys = new PictureBoxKeys();
  return *s_keys;
}

// A locked dimension keeps the image's own size; an unlocked one reaches the widget's far edge.
uint8_t widthAnchor(zor::bool_t p_locked) {
  return static_cast<uint8_t>(p_locked ? zor::SizeWidthAnchorEnum::CONTENT_WIDTH : zor::SizeWidthAnchorEnum::RIGHT);
}
uint8_t heightAnchor(zor::bool_t p_locked) {
  return static_cast<uint8_t>(p_locked ? zor::SizeHeightAnchorEnum::CONTENT_HEIGHT
                                       : zor::SizeHeightAnchorEnum::BOTTOM);
}

}  // namespace

namespace zor {

template <typename T>
template <typename V, typename W>
void PictureBoxWidget<T>::assign(V& p_stored, const V& p_value, W p_write) {
  zor_storeWidgetValue(top(), p_stored, p_value, p_write);
}

template <typename T>
bool_t PictureBoxWidget<T>::isWidgetAspectVariable(const String& p_name) {
  unsigned int index = 0;
  // A result below the count, 0 to 7 here, means that the name is one of this level's; any other
  // result is a miss.
  return String::getCaseFromString(p_name, index, *keys().m_cases) < keys().m_count ? TRUE : FALSE;
}

template <typename T>
bool_t PictureBoxWidget<T>::setFeedbackValue(const String& p_name) {
  // The base widget is asked first, and this level's names are looked up only when it declines.
  return Helper::setFeedbackValue(p_name) || isWidgetAspectVariable(p_name);
}

template <typename T>
void PictureBoxWidget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  IPictureBoxWidget<T>* self = top();
  const Level& level = this->getOwnLevel();
  // A look rebuilt from its template gets the current border even while the update is locked.
  zor_selectWidgetBorder<T>(self, level.m_border);
  // Values set during a lock are not lost: the setters have stored them in the level, and the next
  // unlocked update writes them from there.
  if (self->isAspectUpdateLocked()) {
    return;
  }
  // TRUE asks for the colour and image as well as the hidden flags; setBackgroundType passes FALSE
  // to the same helper for the flags alone.
  zor_writeWidgetBackground<T>(self, level.m_backgroundType, level.m_backgroundColor, level.m_backgroundImageID, TRUE);
  const PictureBoxKeys& k = keys();
  (void)self->setAspectVariableValueUInt8(k.m_widthAnchor, widthAnchor(level.m_imageWidthLock));
  (void)self->setAspectVariableValueUInt8(k.m_heightAnchor, heightAnchor(level.m_imageHeightLock));
  (void)self->setAspectVariableValueBool(k.m_stretch, level.m_imageStretch);
}

template <typename T>
void PictureBoxWidget<T>::setBackgroundColor(const ColorRGBA<float>& p_value) {
  zor_setWidgetBackgroundColor(top(), this->getOwnLevel().m_backgroundColor, p_value, keys().m_color);
}

template <typename T>
void PictureBoxWidget<T>::setBackgroundImageGUIDRef(const GUID_t& p_guid) {
  // Only the GUID half of the resource ID changes. The sub-image number stays as it was and has
  // its own setter and variable.
  zor_setWidgetBackgroundImageGUID(top(), this->getOwnLevel().m_backgroundImageID.m_guid, p_guid, keys().m_image);
}

template <typename T>
void PictureBoxWidget<T>::setBackgroundImageSubDataID(uint32_t p_subDataID) {
  zor_setWidgetBackgroundImageSubData(top(), this->getOwnLevel().m_backgroundImageID.m_subDataID, p_subDataID,
                                      keys().m_subImage);
}

template <typename T>
void PictureBoxWidget<T>::setBackgroundType(BackgroundTypeEnum p_value) {
  // The lambda captures p_value by reference, so it has to run before this setter returns and must
  // not be kept for later.
  assign(this->getOwnLevel().m_backgroundType, p_value, [&](IPictureBoxWidget<T>* p_self) {
    const Level& level = this->getOwnLevel();
    zor_writeWidgetBackground<T>(p_self, p_value, level.m_backgroundColor, level.m_backgroundImageID, FALSE);
  });
}

template <typename T>
void PictureBoxWidget<T>::setBorder(BorderTypeEnum p_value) {
  assign(this->getOwnLevel().m_border, p_value,
         [&](IPictureBoxWidget<T>* p_self) { zor_selectWidgetBorder<T>(p_self, p_value); });
}

template <typename T>
void PictureBoxWidget<T>::setImageWidthLock(bool_t p_value) {
  // The two locks work independently: a locked width with an unlocked height gives CONTENT_WIDTH
  // and BOTTOM, so the image keeps its own width but reaches down to the widget's lower edge.
  assign(this->getOwnLevel().m_imageWidthLock, p_value, [&](IPictureBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueUInt8(keys().m_widthAnchor, widthAnchor(p_value));
  });
}

template <typename T>
void PictureBoxWidget<T>::setImageHeightLock(bool_t p_value) {
  assign(this->getOwnLevel().m_imageHeightLock, p_value, [&](IPictureBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueUInt8(keys().m_heightAnchor, heightAnchor(p_value));
  });
}

template <typename T>
void PictureBoxWidget<T>::setImageStretch(bool_t p_value) {
  assign(this->getOwnLevel().m_imageStretch, p_value, [&](IPictureBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueBool(keys().m_stretch, p_value);
  });
}

template <typename T>
void PictureBoxWidget<T>::collectResourceGUIDReferences(bool_t p_recursive,
                                                        HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  zor_collectImageGUID(this->getOwnLevel().m_backgroundImageID.m_guid, p_out);
}

template <typename T>
void PictureBoxWidget<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  // The GUID is exchanged in place, without the setter, so nothing is written to the look here.
  // The sub-image number is kept and then applies to the new image.
  zor_replaceImageGUID(this->getOwnLevel().m_backgroundImageID.m_guid, p_map);
}

// The member templates are defined in this source file and the header declares these two instances
// extern, so a further number type needs its own line here to link.
template class PictureBoxWidget<float>;
template class PictureBoxWidget<double>;

}  // namespace zor
