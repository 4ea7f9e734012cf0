// ComboBoxWidget<T>: a field that shows one selected item (its text with colour and font, an icon
// of a size, a colour and an image) over a background, with a border, and holds the items of its
// drop-down. It writes these into its look's "SelectedItem_..." and "Background_..." variables
// and selects the border's feature; the screen GUI engine opens the drop-down as the widget's
// popup menu box and copies the chosen item into the selection through the setters, so the combo
// box never looks into its items itself, except to walk their GUIDs.
//
// The item list is its own (made, cloned or read by it: saved and walked) or shared with its giver
// (a reference on someone else's list: saved as no object and never walked, its owner answers for
// it). A list read from a page file holds list and menu items only; a null entry is kept as the
// file has it, and the walks pass over null entries and anything that is not a list item.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/widgets/held_object_list.h"
#include "zor_gui/names/gui_enum_names.h"
#include "zor_gui/widgets/outer_interface.h"

// The classes a combo box's "dropDownMenuItems" may hold: a list of objects whose entries are list
// items or menu items.
const zor::AllowedClasses* zor_getComboBoxItemClasses();

namespace zor {

template <typename T>
struct ComboBoxWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ComboBoxWidget", ZOR_COMBO_BOX_WIDGET_CLASS_GUID, T)

  // Absent keys keep what clear gave them, except the three enumerations, whose byte starts at 0;
  // an enumeration byte outside its enumeration is kept and written back as its number.
#define ZOR_COMBO_BOX_WIDGET_FIELDS(p_row)                                                                          \
  p_row(NestedRecord<ColorRGBA<float>>, m_selectedItemTextColor, "selectedItemTextColor", ELEMENT,                 \
        (ColorRGBA<float>(0, 0, 0, 1)), GET(getSelectedItemTextColor))                                             \
  p_row(NestedRecord<FontDescription>, m_selectedItemTextFont, "selectedItemTextFont", ELEMENT,                    \
        (FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE)),                           \
        GET(getSelectedItemTextFont))                                                                              \
  p_row(NestedRecord<RectSize<T>>, m_selectedItemIconSize, "selectedItemIconSize", ELEMENT, (RectSize<T>(16, 16)), \
        GET(getSelectedItemIconSize))                                                                              \
  p_row(NestedRecord<ColorRGBA<float>>, m_selectedItemIconColor, "selectedItemIconColor", ELEMENT,                 \
        (ColorRGBA<float>(1, 1, 1, 1)), GET(getSelectedItemIconColor))                                             \
  p_row(NestedRecord<ResourceID>, m_selectedItemIconImageID, "selectedItemIconImageID", ELEMENT, ResourceID())     \
  p_row(Enum8<BackgroundTypeEnum>, m_selectedItemIconType, "selectedItemIconType", ELEMENT,                        \
        BackgroundTypeEnum::IMAGE, GET(getSelectedItemIconType), &zor_convertBackgroundTypeEnum)                   \
  p_row(NestedRecord<ColorRGBA<float>>, m_backgroundColor, "backgroundColor", ELEMENT,                             \
        (ColorRGBA<float>(1, 1, 1, 1)), GET(getBackgroundColor))                                                   \
  p_row(NestedRecord<ResourceID>, m_backgroundImageID, "backgroundImageID", ELEMENT, ResourceID())                 \
  p_row(Enum8<BackgroundTypeEnum>, m_backgroundType, "backgroundType", ELEMENT, BackgroundTypeEnum::COLOR,         \
        GET(getBackgroundType), &zor_convertBackgroundTypeEnum)                                                    \
  p_row(Enum8<BorderTypeEnum>, m_border, "border", ELEMENT, BorderTypeEnum::NORMAL, GET(getBorder),                \
        &zor_convertBorderTypeEnum)                                                                                \
  p_row(String, m_selectedItemName, "selectedItemName", ELEMENT, String(),                                         \
        GET_SET(getSelectedItemName, setSelectedItemName))                                                         \
  p_row(UInt32, m_selectedItemIndex, "selectedItemIndex", ELEMENT, 0u,                                             \
        GET_SET(getSelectedItemIndex, setSelectedItemIndex))                                                       \
  p_row(String, m_selectedItemText, "selectedItemText", ELEMENT, String(), GET(getSelectedItemText))               \
  p_row(HeldObjectList<IListItem<T>>, m_dropDownMenuItems, "dropDownMenuItems", ELEMENT, HeldObjectList(), NONE,   \
        (HeldObjectListClasses{&zor_getComboBoxItemClasses, TRUE}))
  ZOR_RECORD_FIELDS(ComboBoxWidgetLevel, ZOR_COMBO_BOX_WIDGET_FIELDS)
#undef ZOR_COMBO_BOX_WIDGET_FIELDS
};

template <typename T>
class ComboBoxWidget;

template <typename T>
using ComboBoxWidgetBase =
    WrapperLevelT<ComboBoxWidget<T>, WWidgetT<T, IComboBoxWidget<T>, IWidget<T>>, ComboBoxWidgetLevel<T>>;

template <typename T>
class ComboBoxWidget final : public ComboBoxWidgetBase<T> {
  typedef ComboBoxWidgetBase<T> Helper;
  typedef ComboBoxWidgetLevel<T> Level;

 public:
  // Each setter stores the value, then writes the variables it drives unless the value equals the
  // stored one while unchanged values are skipped, or the look's update is locked. The mutable
  // forms write nothing.
  ColorRGBA<float>& getMutableSelectedItemTextColor() override { return this->getOwnLevel().m_selectedItemTextColor; }
  void setSelectedItemTextColor(const ColorRGBA<float>& p_value) override;
  FontDescription& getMutableSelectedItemTextFont() override { return this->getOwnLevel().m_selectedItemTextFont; }
  void setSelectedItemTextFont(const FontDescription& p_value) override;
  RectSize<T>& getMutableSelectedItemIconSize() override { return this->getOwnLevel().m_selectedItemIconSize; }
  // "SelectedItem_Icon_X" (9 beside an icon whose width is not 0, a NaN width included, else 0),
  // then the width and the height, as floats in both instances.
  void setSelectedItemIconSize(const RectSize<T>& p_value) override;
  ColorRGBA<float>& getMutableSelectedItemIconColor() override { return this->getOwnLevel().m_selectedItemIconColor; }
  void setSelectedItemIconColor(const ColorRGBA<float>& p_value) override;
  const GUID_t& getSelectedItemIconImageGUIDRef() const override {
    return this->getOwnLevel().m_selectedItemIconImageID.m_guid;
  }
  void setSelectedItemIconImageGUIDRef(const GUID_t& p_guid) override;
  uint32_t getSelectedItemIconImageSubDataID() const override {
    return this->getOwnLevel().m_selectedItemIconImageID.m_subDataID;
  }
  void setSelectedItemIconImageSubDataID(uint32_t p_subDataID) override;
  // The icon's two hidden flags only: its colour and image reach the look through their own
  // setters or the next update.
  void setSelectedItemIconType(BackgroundTypeEnum p_value) override;
  ColorRGBA<float>& getMutableBackgroundColor() override { return this->getOwnLevel().m_backgroundColor; }
  void setBackgroundColor(const ColorRGBA<float>& p_value) override;
  const GUID_t& getBackgroundImageGUIDRef() const override { return this->getOwnLevel().m_backgroundImageID.m_guid; }
  void setBackgroundImageGUIDRef(const GUID_t& p_guid) override;
  uint32_t getBackgroundImageSubDataID() const override { return this->getOwnLevel().m_backgroundImageID.m_subDataID; }
  void setBackgroundImageSubDataID(uint32_t p_subDataID) override;
  // The background's two hidden flags only.
  void setBackgroundType(BackgroundTypeEnum p_value) override;
  // Stores the value and selects the border's feature at once, whatever the change check and the
  // lock say.
  void setBorder(BorderTypeEnum p_value) override;
  void setSelectedItemText(const String& p_value) override;

  IListOfObjects* getDropDownMenuItems() const override { return this->getOwnLevel().m_dropDownMenuItems.m_list.get(); }
  IListOfObjects* getMutableDropDownMenuItems(bool_t p_addRef) override;
  void setDropDownMenuItems(IListOfObjects* p_items, bool_t p_shared) override;
  // Releases the list and forgets it; without a list nothing changes, the sharing flag included.
  void clearDropDownMenuItems() override;
  ComboBoxWidgetReserved<T>* getComboBoxWidgetReserved() const override { return this->getLevelReserved(); }

  // The widget's update, then the border's feature (even while locked) and, unless locked, every
  // variable of this level: what the icon type and the background type hide is not written.
  void updateUnfoldedAspect() override;
  // The widget's variables and the 20 of this level are pushed into the look, never stored; the
  // two icon flags are not among them.
  bool_t setFeedbackValue(const String& p_name) override;
  // TRUE for the 20 names of this level, exactly as spelled.
  static bool_t isWidgetAspectVariable(const String& p_name);

  // "selectedItemText" (a whole path only), "selectedItemIconSize" and "selectedItemIconColor"
  // (whole, or on into the value); every other path is the widget's.
  VariableReference* getVariableReferenceByPath(const String& p_path) override;
  // "selectedItemText" with a String, "selectedItemIconSize.width" or ".height" with a float (in
  // both instances), "selectedItemIconColor" with a float colour (written even while the look's
  // update is locked), "border" with an int32, and "dropDownMenuItems" with an object: null drops
  // the list, a list of objects is shared when the value only borrows it and cloned otherwise,
  // any other object or value answers FALSE and changes nothing. Everything else is the widget's.
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override;

  // The widget's, then the background image and the icon image under "Textures", then with
  // p_recursive the items of an own list.
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  // The widget's, then with p_recursive the items of an own list.
  void collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const override;
  // The widget's, then the background image and the icon image when p_map holds them, then with
  // p_recursive the items of an own list; the look gets the new GUIDs at the next update.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;

 private:
  IComboBoxWidget<T>* top() const { return zor_getOuterInterface<IComboBoxWidget<T>>(this); }
  // The setter convention over one field: p_write runs on the top-level object.
  template <typename V, typename W>
  void assign(V& p_stored, const V& p_value, W p_write);
  // The list items of an own list, in order, each handed to p_visit.
  template <typename F>
  void forEachOwnItem(F p_visit) const;
  void writeIconSize(IComboBoxWidget<T>* p_self) const;
  void writeIconLook(IComboBoxWidget<T>* p_self, bool_t p_withValues) const;
};

extern template class ComboBoxWidget<float>;
extern template class ComboBoxWidget<double>;

}  // namespace zor
