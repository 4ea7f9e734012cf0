/*
 * Keeps the tool bar's background and border in its level record and mirrors them to the look as
 * aspect variables and a selected feature. Each setter handles one field, while
 * updateUnfoldedAspect applies the stored fields together. The overrides that extend a base method
 * run the base first.
 */
#include "zor_gui/widgets/tool_bar_widget.h"

#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"

namespace zor {

template <typename T>
void ToolBarWidget<T>::collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  zor_collectImageGUID(this->getLevel().m_backgroundImageID.m_guid, p_out);
}

template <typename T>
void ToolBarWidget<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  // Only the stored GUID can change here: the sub-data ID stays, and no aspect variable is
  // written.
  zor_replaceImageGUID(this->getLevel().m_backgroundImageID.m_guid, p_map);
}

template <typename T>
bool_t ToolBarWidget<T>::setFeedbackValue(const String& p_name) {
  if (Helper::setFeedbackValue(p_name)) {
    return TRUE;
  }
  const WidgetBackgroundKeys& keys = WidgetBackgroundKeys::get();
  // These are the variables the background steps write; border names are absent because a border
  // is a selected feature, not a variable.
  return p_name == keys.m_colorHidden || p_name == keys.m_color || p_name == keys.m_imageHidden ||
                 p_name == keys.m_image || p_name == keys.m_subImage
             ? TRUE
             : FALSE;
}

template <typename T>
void ToolBarWidget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  IToolBarWidget<T>* self = top();
  const ToolBarWidgetLevel<T>& level = this->getLevel();
  zor_selectBorder(self, level.m_border);
  if (!self->isAspectUpdateLocked()) {
    zor_pushBackground(self, level.m_backgroundType, level.m_backgroundColor, level.m_backgroundImageID);
  }
}

template <typename T>
void ToolBarWidget<T>::setBackgroundColor(const ColorRGBA<float>& p_value) {
  store(this->getLevel().m_backgroundColor, p_value, [&](IToolBarWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueColorRGBAFloat(WidgetBackgroundKeys::get().m_color, p_value);
  });
}

template <typename T>
void ToolBarWidget<T>::setBackgroundImageGUIDRef(const GUID_t& p_guid) {
  store(this->getLevel().m_backgroundImageID.m_guid, p_guid, [&](IToolBarWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueGUID(WidgetBackgroundKeys::get().m_image, p_guid);
  });
}

template <typename T>
void ToolBarWidget<T>::setBackgroundImageSubDataID(uint32_t p_subDataID) {
  store(this->getLevel().m_backgroundImageID.m_subDataID, p_subDataID, [&](IToolBarWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueUInt32(WidgetBackgroundKeys::get().m_subImage, p_subDataID);
  });
}

template <typename T>
void ToolBarWidget<T>::setBackgroundType(BackgroundTypeEnum p_value) {
  // Pushes the hidden flags alone: IMAGE gives colour hidden TRUE and image hidden FALSE, with no
  // colour or image value written.
  store(this->getLevel().m_backgroundType, p_value,
        [&](IToolBarWidget<T>* p_self) { zor_pushBackgroundLayers(p_self, p_value); });
}

template <typename T>
void ToolBarWidget<T>::setBorder(BorderTypeEnum p_value) {
  // The field keeps the requested border even when the look lacks it and shows "Normal", so a
  // later updateUnfoldedAspect asks for it again.
  this->getLevel().m_border = p_value;
  zor_selectBorder(top(), p_value);
}

// The header declares these two instantiations extern, so another T needs a line in both places.
template class ToolBarWidget<float>;
template class ToolBarWidget<double>;

}  // namespace zor
