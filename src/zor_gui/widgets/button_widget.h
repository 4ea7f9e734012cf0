// ButtonWidget<T>: push button, check box, option, selection and exit button in one class, told
// apart by its behaviour. It adds to the widget a caption (text, colour, font), a shortcut text,
// an icon (size, colour) with an image for each of ten interaction states, a behaviour and a check
// status, and writes them into its look's variables ("Text_String", "Icon_Image" ...), selecting
// the state part "Check" or "Normal". It stands on the widget through its wrapper.
//
// A check request follows the behaviour's rules (check_groups.h): among the sibling buttons, whose
// parent keeps the range anchor as its selected child, or, for a button that shows a list item,
// among the unfolded items of the container view its events go up to; there the item's status
// changes, not the button's.
//
// Icon images are written lazily: an image setter only flags the states whose shown image can
// change, and updateButtonAspect writes the flagged ones, so an item that copies its ten images
// into a button pays one write per changed variable. A state without an image of its own shows
// the first set one of its fallback chain (the selected, then the unselected image of the same
// state, then the icon); the sub-image written is always that of the chosen image.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/names/gui_enum_names.h"
#include "zor_gui/widgets/outer_interface.h"

namespace zor {

// The ten icon image kinds in key order.
enum class ButtonImageKindEnum : uint32_t {
  ICON = 0,
  OUT_OF_FOCUS,
  MOUSE_ON,
  CLICK,
  GRAY,
  SELECTED,
  SELECTED_OUT_OF_FOCUS,
  SELECTED_MOUSE_ON,
  SELECTED_CLICK,
  SELECTED_GRAY,
  COUNT
};

// The button's caption font as a new button shows it.
FontDescription zor_getDefaultButtonFont();

// The fields in key order after the widget's. The image flags are neither saved nor compared; a
// copy flags every image, so the copy's next update writes them all.
template <typename T>
struct ButtonWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ButtonWidget", ZOR_BUTTON_WIDGET_CLASS_GUID, T)

#define ZOR_BUTTON_IMAGE_ROW(p_row, p_member, p_key) \
  p_row(NestedRecord<ResourceID>, p_member, p_key, ELEMENT, ResourceID())
#define ZOR_BUTTON_WIDGET_FIELDS(p_row)                                                                           \
  p_row(String, m_text, "text", ELEMENT, String(), GET(getText))                                                  \
  p_row(NestedRecord<ColorRGBA<float>>, m_textColor, "textColor", ELEMENT, (ColorRGBA<float>(0, 0, 0, 1)),         \
        GET(getTextColor))                                                                                        \
  p_row(NestedRecord<FontDescription>, m_textFont, "textFont", ELEMENT, zor_getDefaultButtonFont(), GET(getTextFont)) \
  p_row(String, m_shortcutText, "shortcutText", ELEMENT, String(), GET(getShortcutText))                          \
  p_row(NestedRecord<RectSize<T>>, m_iconSize, "iconSize", ELEMENT, (RectSize<T>(16, 16)), GET(getIconSize))       \
  p_row(NestedRecord<ColorRGBA<float>>, m_iconColor, "iconColor", ELEMENT, (ColorRGBA<float>(1, 1, 1, 1)),         \
        GET(getIconColor))                                                                                        \
  ZOR_BUTTON_IMAGE_ROW(p_row, m_iconImage, "iconImageID")                                                         \
  ZOR_BUTTON_IMAGE_ROW(p_row, m_iconOutOfFocusImage, "iconOutOfFocusImageID")                                     \
  ZOR_BUTTON_IMAGE_ROW(p_row, m_iconMouseOnImage, "iconMouseOnImageID")                                           \
  ZOR_BUTTON_IMAGE_ROW(p_row, m_iconClickImage, "iconClickImageID")                                               \
  ZOR_BUTTON_IMAGE_ROW(p_row, m_iconGrayImage, "iconGrayImageID")                                                 \
  ZOR_BUTTON_IMAGE_ROW(p_row, m_iconSelectedImage, "iconSelectedImageID")                                         \
  ZOR_BUTTON_IMAGE_ROW(p_row, m_iconSelectedOutOfFocusImage, "iconSelectedOutOfFocusImageID")                     \
  ZOR_BUTTON_IMAGE_ROW(p_row, m_iconSelectedMouseOnImage, "iconSelectedMouseOnImageID")                           \
  ZOR_BUTTON_IMAGE_ROW(p_row, m_iconSelectedClickImage, "iconSelectedClickImageID")                               \
  ZOR_BUTTON_IMAGE_ROW(p_row, m_iconSelectedGrayImage, "iconSelectedGrayImageID")                                 \
  p_row(Enum8<ButtonWidgetBehaviorEnum>, m_behavior, "behavior", ELEMENT, ButtonWidgetBehaviorEnum::NORMAL,        \
        GET_SET(getBehavior, setBehavior), &zor_convertButtonWidgetBehaviorEnum)                                   \
  p_row(Enum8<ButtonWidgetStatusEnum>, m_status, "status", ELEMENT, ButtonWidgetStatusEnum::NORMAL, GET(getStatus), \
        &zor_convertButtonWidgetStatusEnum)
  ZOR_RECORD_FIELDS(ButtonWidgetLevel, ZOR_BUTTON_WIDGET_FIELDS)
#undef ZOR_BUTTON_WIDGET_FIELDS
#undef ZOR_BUTTON_IMAGE_ROW

  static constexpr uint32_t IMAGE_COUNT = static_cast<uint32_t>(ButtonImageKindEnum::COUNT);

  void init_This() {
    RecordFieldTable::init(*this);
    flagAllImages();
  }
  void copy_This(const ButtonWidgetLevel& p_src) {
    RecordFieldTable::copy(*this, p_src);
    for (uint32_t i = 0; i < IMAGE_COUNT; ++i) {
      m_imageWritten[i] = FALSE;
    }
    flagAllImages();
  }
  void flagAllImages() {
    for (uint32_t i = 0; i < IMAGE_COUNT; ++i) {
      m_imagePending[i] = TRUE;
      m_subImagePending[i] = TRUE;
    }
  }
  ResourceID& image(ButtonImageKindEnum p_kind) { return this->*imageMembers()[static_cast<uint32_t>(p_kind)]; }
  const ResourceID& image(ButtonImageKindEnum p_kind) const {
    return this->*imageMembers()[static_cast<uint32_t>(p_kind)];
  }
  static ResourceID ButtonWidgetLevel::* const* imageMembers() {
    static ResourceID ButtonWidgetLevel::* const s_members[IMAGE_COUNT] = {
        &ButtonWidgetLevel::m_iconImage,
        &ButtonWidgetLevel::m_iconOutOfFocusImage,
        &ButtonWidgetLevel::m_iconMouseOnImage,
        &ButtonWidgetLevel::m_iconClickImage,
        &ButtonWidgetLevel::m_iconGrayImage,
        &ButtonWidgetLevel::m_iconSelectedImage,
        &ButtonWidgetLevel::m_iconSelectedOutOfFocusImage,
        &ButtonWidgetLevel::m_iconSelectedMouseOnImage,
        &ButtonWidgetLevel::m_iconSelectedClickImage,
        &ButtonWidgetLevel::m_iconSelectedGrayImage};
    return s_members;
  }

  bool_t m_imagePending[IMAGE_COUNT] = {};
  bool_t m_subImagePending[IMAGE_COUNT] = {};
  // Whether the look holds an image of ours for the kind: a look without an icon material has no
  // drawing to take one, so a kind that never had an image is not written at all.
  bool_t m_imageWritten[IMAGE_COUNT] = {};
};

template <typename T>
class ButtonWidget;

template <typename T>
using ButtonWidgetWrapper = WWidgetT<T, IButtonWidget<T>, IWidget<T>>;
template <typename T>
using ButtonWidgetBase = WrapperLevelT<ButtonWidget<T>, ButtonWidgetWrapper<T>, ButtonWidgetLevel<T>>;

#define ZOR_BUTTON_IMAGE_ACCESSORS(p_name, p_kind)                                                         \
  const GUID_t& get##p_name##ImageGUIDRef() const override { return image(ButtonImageKindEnum::p_kind).m_guid; } \
  void set##p_name##ImageGUIDRef(const GUID_t& p_guid) override { setImageGUID(ButtonImageKindEnum::p_kind, p_guid); } \
  uint32_t get##p_name##ImageSubDataID() const override {                                                  \
    return image(ButtonImageKindEnum::p_kind).m_subDataID;                                                 \
  }                                                                                                        \
  void set##p_name##ImageSubDataID(uint32_t p_id) override { setImageSubDataID(ButtonImageKindEnum::p_kind, p_id); }

template <typename T>
class ButtonWidget : public ButtonWidgetBase<T> {
  typedef ButtonWidgetBase<T> Helper;
  typedef ButtonWidgetLevel<T> Level;

 public:
  void setText(const String& p_value) override;
  ColorRGBA<float>& getMutableTextColor() override { return this->getLevel().m_textColor; }
  void setTextColor(const ColorRGBA<float>& p_value) override;
  FontDescription& getMutableTextFont() override { return this->getLevel().m_textFont; }
  void setTextFont(const FontDescription& p_value) override;
  void setShortcutText(const String& p_value) override;
  RectSize<T>& getMutableIconSize() override { return this->getLevel().m_iconSize; }
  void setIconSize(const RectSize<T>& p_value) override;
  ColorRGBA<float>& getMutableIconColor() override { return this->getLevel().m_iconColor; }
  void setIconColor(const ColorRGBA<float>& p_value) override;

  ZOR_BUTTON_IMAGE_ACCESSORS(Icon, ICON)
  ZOR_BUTTON_IMAGE_ACCESSORS(IconOutOfFocus, OUT_OF_FOCUS)
  ZOR_BUTTON_IMAGE_ACCESSORS(IconMouseOn, MOUSE_ON)
  ZOR_BUTTON_IMAGE_ACCESSORS(IconClick, CLICK)
  ZOR_BUTTON_IMAGE_ACCESSORS(IconGray, GRAY)
  ZOR_BUTTON_IMAGE_ACCESSORS(IconSelected, SELECTED)
  ZOR_BUTTON_IMAGE_ACCESSORS(IconSelectedOutOfFocus, SELECTED_OUT_OF_FOCUS)
  ZOR_BUTTON_IMAGE_ACCESSORS(IconSelectedMouseOn, SELECTED_MOUSE_ON)
  ZOR_BUTTON_IMAGE_ACCESSORS(IconSelectedClick, SELECTED_CLICK)
  ZOR_BUTTON_IMAGE_ACCESSORS(IconSelectedGray, SELECTED_GRAY)

  // Writes the flagged image variables in kind order and clears their flags; nothing, the flags
  // kept, while the aspect update is locked.
  void updateButtonAspect() override;
  // Stores the status and selects the state part "Check" or "Normal" (falling back to "Normal"),
  // whatever the lock and the change check say.
  void setStatus(ButtonWidgetStatusEnum p_status) override;
  void setChecked(bool_t p_checked, SelectionModeEnum p_mode) override;
  ButtonWidgetReserved<T>* getButtonWidgetReserved() const override { return this->getLevelReserved(); }

  // The widget's names, then the 37 that the button writes or reserves.
  bool_t setFeedbackValue(const String& p_name) override;
  // The widget's update, then the state part, the caption and icon variables and every image.
  void updateUnfoldedAspect() override;
  // The widget's references, then the GUID of each set image under "Textures".
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  // The widget's replacements, then the GUID of each set image that p_map holds; nothing is
  // flagged or written.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;

 private:
  IButtonWidget<T>* top() const { return zor_getOuterInterface<IButtonWidget<T>>(this); }
  const ResourceID& image(ButtonImageKindEnum p_kind) const { return this->getLevel().image(p_kind); }
  void setImageGUID(ButtonImageKindEnum p_kind, const GUID_t& p_guid);
  void setImageSubDataID(ButtonImageKindEnum p_kind, uint32_t p_id);
  // Flags the sub-image, and with p_image the image, of every state that can show p_kind's.
  void flagShownImages(ButtonImageKindEnum p_kind, bool_t p_image);
  // The image that p_kind shows: its own when set, else the first set one of its chain, else
  // the icon's.
  const ResourceID& shownImage(ButtonImageKindEnum p_kind) const;
  // Stores p_value in p_field unless the change check is on and it is equal; TRUE when the look
  // is then to be written (stored and not locked).
  template <typename V>
  bool_t store(V& p_field, const V& p_value);
  void writeTextFont(IButtonWidget<T>* p_self) const;
  void writeIconSize(IButtonWidget<T>* p_self) const;
  void selectStatePart(IButtonWidget<T>* p_self) const;
};

#undef ZOR_BUTTON_IMAGE_ACCESSORS

extern template class ButtonWidget<float>;
extern template class ButtonWidget<double>;

}  // namespace zor
