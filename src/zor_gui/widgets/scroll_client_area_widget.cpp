#include "zor_gui/widgets/scroll_client_area_widget.h"

#include <cmath>

#include "zor_common/base/log.h"
#include "zor_gui/widgets/outer_interface.h"
#include "zor_gui/widgets/widget_look_steps.h"
#include "zor_common/variant/variable_value.h"

namespace {

using zor::String;

// The variables of one scroll direction.
struct ScrollBarNames {
  String m_hidden;
  String m_enabled;
  String m_smallChange;
  String m_largeChange;
  String m_min;
  String m_max;
  String m_value;
  String m_offset;
};

const char* const OWN_NAMES[] = {
    "Background_Color_Hidden",     "Background_Color",
    "Background_Image_Hidden",     "Background_Image",
    "Background_Image_SubImageID", "ClientView_OffsetPosition_X",
    "ClientView_OffsetPosition_Y", "ClientView_ContainerSizeOnScreen",
    "ClientView_MaxUnderContainerSize", "ClientView_MaxOverContainerSize",
    "HScrollBar_Hidden",           "HScrollBar_Enabled",
    "HScrollBar_SmallChange",      "HScrollBar_LargeChange",
    "HScrollBar_Min",              "HScrollBar_Max",
    "HScrollBar_Value",            "VScrollBar_Hidden",
    "VScrollBar_Enabled",          "VScrollBar_SmallChange",
    "VScrollBar_LargeChange",      "VScrollBar_Min",
    "VScrollBar_Max",              "VScrollBar_Value",
};

struct ScrollClientAreaKeys {
  String m_colorHidden{"Background_Color_Hidden"};
  String m_color{"Background_Color"};
  String m_imageHidden{"Background_Image_Hidden"};
  String m_image{"Background_Image"};
  String m_subImage{"Background_Image_SubImageID"};
  String m_containerSize{"ClientView_ContainerSizeOnScreen"};
  String m_underSize{"ClientView_MaxUnderContainerSize"};
  String m_overSize{"ClientView_MaxOverContainerSize"};
  String m_textures{"Textures"};
  ScrollBarNames m_h{String("HScrollBar_Hidden"),      String("HScrollBar_Enabled"), String("HScrollBar_SmallChange"),
                     String("HScrollBar_LargeChange"), String("HScrollBar_Min"),     String("HScrollBar_Max"),
                     String("HScrollBar_Value"),       String("ClientView_OffsetPosition_X")};
  ScrollBarNames m_v{String("VScrollBar_Hidden"),      String("VScrollBar_Enabled"), String("VScrollBar_SmallChange"),
                     String("VScrollBar_LargeChange"), String("VScrollBar_Min"),     String("VScrollBar_Max"),
                     String("VScrollBar_Value"),       String("ClientView_OffsetPosition_Y")};
  zor::HashMap<String, unsigned int>* m_own =
      String::createMapOfStringCases(sizeof(OWN_NAMES) / sizeof(OWN_NAMES[0]), const_cast<const char**>(OWN_NAMES));
};

// Built by the first call, under the language's one-time initialisation, and kept for the process.
const ScrollClientAreaKeys& keys() {
  static const ScrollClientAreaKeys* const s_keys = new ScrollClientAreaKeys();
  return *s_keys;
}


}  // namespace

namespace zor {

template <typename T>
bool_t ScrollClientAreaWidgetLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  if (!RecordFieldTable::read(*this, p_deserializer)) {
    return FALSE;
  }
  if (!std::isfinite(m_innerBorder.width) || !std::isfinite(m_innerBorder.height)) {
    ZOR_LOG_ERROR("Scroll client area inner border is not finite");
    return FALSE;
  }
  return TRUE;
}

template <typename T>
IScrollClientAreaWidget<T>* ScrollClientAreaWidget<T>::top() const {
  return zor_getOuterInterface<IScrollClientAreaWidget<T>>(this);
}

// ---- Resources ----

template <typename T>
void ScrollClientAreaWidget<T>::collectResourceGUIDReferences(bool_t p_recursive,
                                                              HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  const GUID_t& guid = this->getLevel().m_backgroundImageID.m_guid;
  if (guid != GUID_t()) {
    p_out.pushBack(keys().m_textures, guid);
  }
}

template <typename T>
void ScrollClientAreaWidget<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  GUID_t& guid = this->getLevel().m_backgroundImageID.m_guid;
  if (guid == GUID_t()) {
    return;
  }
  auto found = p_map.find(guid);
  if (found != p_map.end()) {
    guid = found->m_second;
  }
}

// ---- Properties ----

template <typename T>
template <typename V, typename W>
void ScrollClientAreaWidget<T>::setShown(V& p_field, const V& p_value, W p_write) {
  zor_storeWidgetValue(top(), p_field, p_value, p_write);
}

template <typename T>
void ScrollClientAreaWidget<T>::setBackgroundColor(const ColorRGBA<float>& p_color) {
  setShown(this->getLevel().m_backgroundColor, p_color, [&](IScrollClientAreaWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueColorRGBAFloat(keys().m_color, p_color);
  });
}

template <typename T>
void ScrollClientAreaWidget<T>::setBackgroundImageGUIDRef(const GUID_t& p_guid) {
  setShown(this->getLevel().m_backgroundImageID.m_guid, p_guid, [&](IScrollClientAreaWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueGUID(keys().m_image, p_guid);
  });
}

template <typename T>
void ScrollClientAreaWidget<T>::setBackgroundImageSubDataID(uint32_t p_subDataID) {
  setShown(this->getLevel().m_backgroundImageID.m_subDataID, p_subDataID, [&](IScrollClientAreaWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueUInt32(keys().m_subImage, p_subDataID);
  });
}

template <typename T>
void ScrollClientAreaWidget<T>::setBackgroundType(BackgroundTypeEnum p_type) {
  setShown(this->getLevel().m_backgroundType, p_type,
           [&](IScrollClientAreaWidget<T>* p_self) { writeBackground(p_self, FALSE); });
}

template <typename T>
void ScrollClientAreaWidget<T>::setHScroll(bool_t p_value) {
  setShown(this->getLevel().m_hScroll, p_value, [&](IScrollClientAreaWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueBool(keys().m_h.m_hidden, p_value ? FALSE : TRUE);
  });
}

template <typename T>
void ScrollClientAreaWidget<T>::setVScroll(bool_t p_value) {
  setShown(this->getLevel().m_vScroll, p_value, [&](IScrollClientAreaWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueBool(keys().m_v.m_hidden, p_value ? FALSE : TRUE);
  });
}

template <typename T>
void ScrollClientAreaWidget<T>::showHScrollBar(bool_t p_show) {
  (void)top()->setAspectVariableValueBool(keys().m_h.m_hidden, p_show ? FALSE : TRUE);
}

template <typename T>
void ScrollClientAreaWidget<T>::showVScrollBar(bool_t p_show) {
  (void)top()->setAspectVariableValueBool(keys().m_v.m_hidden, p_show ? FALSE : TRUE);
}

// The border state is selected even while the look is locked.
template <typename T>
void ScrollClientAreaWidget<T>::setBorder(BorderTypeEnum p_border) {
  IScrollClientAreaWidget<T>* self = top();
  if (self->isSkipUnchanged() && this->getLevel().m_border == p_border) {
    return;
  }
  this->getLevel().m_border = p_border;
  selectBorder(self);
}

template <typename T>
void ScrollClientAreaWidget<T>::setInnerBorder(const RectSize<T>& p_border) {
  this->getLevel().m_innerBorder = p_border;
  top()->updateUnfoldedAspect();
}

template <typename T>
void ScrollClientAreaWidget<T>::selectBorder(IScrollClientAreaWidget<T>* p_self) const {
  zor_selectWidgetBorder<T>(p_self, this->getLevel().m_border);
}

template <typename T>
void ScrollClientAreaWidget<T>::writeBackground(IScrollClientAreaWidget<T>* p_self, bool_t p_withValues) const {
  const auto& level = this->getLevel();
  zor_writeWidgetBackground<T>(p_self, level.m_backgroundType, level.m_backgroundColor, level.m_backgroundImageID,
                               p_withValues);
}

// ---- Scrolling ----

template <typename T>
bool_t ScrollClientAreaWidget<T>::isScrollable(T p_visible, T p_under, T p_over) {
  return p_under > 0 || p_over - 1 > p_visible;
}

template <typename T>
T ScrollClientAreaWidget<T>::limitOffset(T p_offset, T p_visible, T p_under, T p_over) {
  if (!isScrollable(p_visible, p_under, p_over)) {
    return T(0);
  }
  T offset = p_offset >= -p_under ? p_offset : -p_under;
  if (p_visible + offset > p_over) {
    offset = p_over - p_visible;
  }
  return offset;
}

template <typename T>
bool_t ScrollClientAreaWidget<T>::setFeedbackValue(const String& p_name) {
  const HashMap<String, unsigned int>& own = *keys().m_own;
  return Helper::setFeedbackValue(p_name) || own.count(p_name) != 0;
}

template <typename T>
void ScrollClientAreaWidget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  IScrollClientAreaWidget<T>* self = top();
  selectBorder(self);
  if (self->isAspectUpdateLocked()) {
    return;
  }
  auto& level = this->getLevel();
  writeBackground(self, TRUE);
  (void)self->setAspectVariableValueBool(keys().m_h.m_hidden, level.m_hScroll ? FALSE : TRUE);
  (void)self->setAspectVariableValueBool(keys().m_v.m_hidden, level.m_vScroll ? FALSE : TRUE);
  const String* const names[3] = {&keys().m_containerSize, &keys().m_underSize, &keys().m_overSize};
  RectSize<float> sizes[3];
  if (!zor_readFeedbackSizes<T>(self, names, sizes)) {
    return;
  }
  level.m_containerSizeOnScreen = RectSize<T>(static_cast<T>(sizes[0].width), static_cast<T>(sizes[0].height));
  level.m_maxUnderContainerSize = RectSize<T>(static_cast<T>(sizes[1].width), static_cast<T>(sizes[1].height));
  level.m_maxOverContainerSize = RectSize<T>(static_cast<T>(sizes[2].width) + level.m_innerBorder.width,
                                             static_cast<T>(sizes[2].height) + level.m_innerBorder.height);
  scroll(self, FALSE);
  scroll(self, TRUE);
}

template <typename T>
void ScrollClientAreaWidget<T>::scroll(IScrollClientAreaWidget<T>* p_self, bool_t p_vertical) {
  auto& level = this->getLevel();
  const ScrollBarNames& names = p_vertical ? keys().m_v : keys().m_h;
  const T visible = p_vertical ? level.m_containerSizeOnScreen.height : level.m_containerSizeOnScreen.width;
  const T under = p_vertical ? level.m_maxUnderContainerSize.height : level.m_maxUnderContainerSize.width;
  const T over = p_vertical ? level.m_maxOverContainerSize.height : level.m_maxOverContainerSize.width;
  const bool_t shown = p_vertical ? level.m_vScroll : level.m_hScroll;
  const bool_t autoHide = p_vertical ? level.m_vScrollAutoHide : level.m_hScrollAutoHide;
  T& offset = p_vertical ? level.m_offsetY : level.m_offsetX;
  const bool_t scrollable = isScrollable(visible, under, over);
  // The vertical bar's flags are left alone while it is switched off.
  if (!p_vertical || shown) {
    if (shown && autoHide) {
      (void)p_self->setAspectVariableValueBool(names.m_hidden, scrollable ? FALSE : TRUE);
    }
    (void)p_self->setAspectVariableValueBool(names.m_enabled, scrollable);
  }
  if (scrollable) {
    (void)p_self->setAspectVariableValueFloat(names.m_smallChange, 8.0f);
    (void)p_self->setAspectVariableValueFloat(names.m_largeChange, 40.0f);
    (void)p_self->setAspectVariableValueFloat(names.m_min, static_cast<float>(-under));
    (void)p_self->setAspectVariableValueFloat(names.m_max, static_cast<float>(over - visible));
  }
  offset = limitOffset(offset, visible, under, over);
  (void)p_self->setAspectVariableValueFloat(names.m_value, static_cast<float>(offset));
  (void)p_self->setAspectVariableValueFloat(names.m_offset, static_cast<float>(offset));
}

template <typename T>
void ScrollClientAreaWidget<T>::setOffset(bool_t p_vertical, T p_offset, bool_t p_updateScrollBar) {
  auto& level = this->getLevel();
  const ScrollBarNames& names = p_vertical ? keys().m_v : keys().m_h;
  const T limited = p_vertical ? limitOffset(p_offset, level.m_containerSizeOnScreen.height,
                                             level.m_maxUnderContainerSize.height, level.m_maxOverContainerSize.height)
                               : limitOffset(p_offset, level.m_containerSizeOnScreen.width,
                                             level.m_maxUnderContainerSize.width, level.m_maxOverContainerSize.width);
  setShown(p_vertical ? level.m_offsetY : level.m_offsetX, limited, [&](IScrollClientAreaWidget<T>* p_self) {
    if (p_updateScrollBar) {
      (void)p_self->setAspectVariableValueFloat(names.m_value, static_cast<float>(limited));
    }
    (void)p_self->setAspectVariableValueFloat(names.m_offset, static_cast<float>(limited));
  });
}

template <typename T>
void ScrollClientAreaWidget<T>::setOffsetPositionX(const T& p_offset, bool_t p_updateScrollBar) {
  setOffset(FALSE, p_offset, p_updateScrollBar);
}

template <typename T>
void ScrollClientAreaWidget<T>::setOffsetPositionY(const T& p_offset, bool_t p_updateScrollBar) {
  setOffset(TRUE, p_offset, p_updateScrollBar);
}

template class ScrollClientAreaWidget<float>;
template class ScrollClientAreaWidget<double>;

}  // namespace zor
