// ScrollClientAreaWidget<T>: a client view that may be larger than the widget, shifted by an offset
// and scrolled by the horizontal and vertical bars of its look ("ScrollClientAreaHScrollBar" and
// "ScrollClientAreaVScrollBar"), with a background and a border. It writes its properties into the
// look's variables, reads back the sizes the look's layout found for the client view, and from
// them derives the bars' ranges and keeps the offset within them. The viewer holds one around its
// remote screen.
#pragma once

#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_gui/names/gui_enum_names.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

// The offset and the three sizes last read from the look are copied but never saved; an inner
// border that is not finite fails the read.
template <typename T>
struct ScrollClientAreaWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ScrollClientAreaWidget", ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID, T)

#define ZOR_SCROLL_CLIENT_AREA_WIDGET_FIELDS(p_row)                                                                  \
  p_row(NestedRecord<ColorRGBA<float>>, m_backgroundColor, "backgroundColor", ELEMENT,                               \
        (ColorRGBA<float>(224.0f / 255.0f, 223.0f / 255.0f, 227.0f / 255.0f, 1.0f)), GET(getBackgroundColor))        \
  p_row(NestedRecord<ResourceID>, m_backgroundImageID, "backgroundImageID", ELEMENT, ResourceID())                   \
  p_row(Enum8<BackgroundTypeEnum>, m_backgroundType, "backgroundType", ELEMENT, BackgroundTypeEnum::COLOR,           \
        GET(getBackgroundType), &zor_convertBackgroundTypeEnum)                                                      \
  p_row(Enum8<BorderTypeEnum>, m_border, "border", ELEMENT, BorderTypeEnum::NONE, GET(getBorder),                    \
        &zor_convertBorderTypeEnum)                                                                                  \
  p_row(Boolean, m_hScroll, "hScroll", ELEMENT, TRUE, GET(isHScroll))                                                \
  p_row(Boolean, m_hScrollAutoHide, "hScrollAutoHide", ELEMENT, TRUE, GET_SET(isHScrollAutoHide, setHScrollAutoHide)) \
  p_row(Boolean, m_vScroll, "vScroll", ELEMENT, TRUE, GET(isVScroll))                                                \
  p_row(Boolean, m_vScrollAutoHide, "vScrollAutoHide", ELEMENT, TRUE, GET_SET(isVScrollAutoHide, setVScrollAutoHide)) \
  p_row(NestedRecord<RectSize<T>>, m_innerBorder, "innerBorder", ELEMENT, RectSize<T>(), GET(getInnerBorder))        \
  p_row(Boolean, m_mouseWheel, "mouseWheel", ELEMENT, TRUE, GET_SET(isMouseWheel, setMouseWheel))                    \
  p_row(Local<T>, m_offsetX, "offsetX", ELEMENT, T(0))                                    \
  p_row(Local<T>, m_offsetY, "offsetY", ELEMENT, T(0))                                    \
  p_row(Local<RectSize<T>>, m_containerSizeOnScreen, "containerSizeOnScreen", ELEMENT, RectSize<T>())                \
  p_row(Local<RectSize<T>>, m_maxUnderContainerSize, "maxUnderContainerSize", ELEMENT, RectSize<T>())                \
  p_row(Local<RectSize<T>>, m_maxOverContainerSize, "maxOverContainerSize", ELEMENT, RectSize<T>())
  ZOR_RECORD_FIELDS(ScrollClientAreaWidgetLevel, ZOR_SCROLL_CLIENT_AREA_WIDGET_FIELDS)
#undef ZOR_SCROLL_CLIENT_AREA_WIDGET_FIELDS

  bool_t readSerialized_This(IDeserializer* p_deserializer);
};

template <typename T>
class ScrollClientAreaWidget final
    : public WrapperLevelT<ScrollClientAreaWidget<T>, WWidgetT<T, IScrollClientAreaWidget<T>, IWidget<T>>,
                           ScrollClientAreaWidgetLevel<T>> {
  typedef WrapperLevelT<ScrollClientAreaWidget<T>, WWidgetT<T, IScrollClientAreaWidget<T>, IWidget<T>>,
                        ScrollClientAreaWidgetLevel<T>>
      Helper;

 public:
  // The base's, then the background image's GUID under "Textures".
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  // The base's, then the background image's GUID when p_map holds it.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;

  // The 24 variables the widget writes itself, the scroll bars' minima among them: pushed into the
  // look, never stored with the instance.
  bool_t setFeedbackValue(const String& p_name) override;
  // The widget's update, the border, then unless the look is locked the background, the bars'
  // hidden flags and, from the sizes the look reports, the bars' ranges and the offsets.
  void updateUnfoldedAspect() override;

  ColorRGBA<float>& getMutableBackgroundColor() override { return this->getLevel().m_backgroundColor; }
  void setBackgroundColor(const ColorRGBA<float>& p_color) override;
  const GUID_t& getBackgroundImageGUIDRef() const override { return this->getLevel().m_backgroundImageID.m_guid; }
  void setBackgroundImageGUIDRef(const GUID_t& p_guid) override;
  uint32_t getBackgroundImageSubDataID() const override { return this->getLevel().m_backgroundImageID.m_subDataID; }
  void setBackgroundImageSubDataID(uint32_t p_subDataID) override;
  void setBackgroundType(BackgroundTypeEnum p_type) override;
  void setBorder(BorderTypeEnum p_border) override;
  void setHScroll(bool_t p_value) override;
  void showHScrollBar(bool_t p_show) override;
  void setVScroll(bool_t p_value) override;
  void showVScrollBar(bool_t p_show) override;
  RectSize<T>& getMutableInnerBorder() override { return this->getLevel().m_innerBorder; }
  void setInnerBorder(const RectSize<T>& p_border) override;
  const T& getOffsetPositionX() const override { return this->getLevel().m_offsetX; }
  T& getMutableOffsetPositionX() override { return this->getLevel().m_offsetX; }
  void setOffsetPositionX(const T& p_offset, bool_t p_updateScrollBar) override;
  const T& getOffsetPositionY() const override { return this->getLevel().m_offsetY; }
  T& getMutableOffsetPositionY() override { return this->getLevel().m_offsetY; }
  void setOffsetPositionY(const T& p_offset, bool_t p_updateScrollBar) override;

  ScrollClientAreaWidgetReserved<T>* getScrollClientAreaWidgetReserved() const override {
    return this->getLevelReserved();
  }

  // Where the offset of one direction may go, with the visible length p_visible, the content's
  // length before the origin p_under and beyond it p_over (inner border included): anywhere in
  // [-p_under, p_over - p_visible], the upper bound winning, when there is something to scroll,
  // else 0. A value that is not a number goes to the lower bound.
  static T limitOffset(T p_offset, T p_visible, T p_under, T p_over);
  static bool_t isScrollable(T p_visible, T p_under, T p_over);

 private:
  IScrollClientAreaWidget<T>* top() const;
  // The setter pattern of every property the look shows: an unchanged value is skipped while
  // unchanged values are skipped, the value is stored, and the look is written unless locked.
  template <typename V, typename W>
  void setShown(V& p_field, const V& p_value, W p_write);
  void selectBorder(IScrollClientAreaWidget<T>* p_self) const;
  void writeBackground(IScrollClientAreaWidget<T>* p_self, bool_t p_withValues) const;
  // One direction of the scroll pass; p_vertical says which.
  void scroll(IScrollClientAreaWidget<T>* p_self, bool_t p_vertical);
  void setOffset(bool_t p_vertical, T p_offset, bool_t p_updateScrollBar);
};

extern template class ScrollClientAreaWidget<float>;
extern template class ScrollClientAreaWidget<double>;

}  // namespace zor
