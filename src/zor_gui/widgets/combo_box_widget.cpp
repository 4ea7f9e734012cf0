/*
 * Fills a combo box's look from its stored values and answers the paths and GUID walks that
 * concern them. A value comes in through a setter, which stores it and then writes the variables
 * it drives, or through setVariableValueByPath, which stores and writes by hand.
 * updateUnfoldedAspect writes the whole level again from the stored fields, so they are the source
 * and the look is a copy. Variable names and path roots come from one shared key table. The GUID
 * methods run the base widget's part first, then the two images, where they concern the call, and
 * last the items of a list the combo box owns.
 */
#include "zor_gui/widgets/combo_box_widget.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/math/value_type_names.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/text_escaping.h"
#include "zor_gui/widgets/widget_look_steps.h"

namespace {

using zor::String;

// Member initialisers run before the constructor body, so the strings exist when the body takes
// their character pointers, and the body's values for m_count and m_cases replace the 0 and null
// given below. A new variable of this level needs both a member here and an entry in the names
// array; with the member alone, isWidgetAspectVariable would not know it.
struct ComboBoxKeys {
  ComboBoxKeys() {
    // The twenty variables the widget owns. The icon's two hidden flags are written too but are
    // not among them, so the instance element keeps them like variables set from outside.
    const char* names[] = {m_textColor.getData(),     m_fontFamily.getData(),    m_fontSize.getData(),
                           m_fontBold.getData(),      m_fontItalic.getData(),    m_fontUnderline.getData(),
                           m_fontStrikeOut.getData(), m_fontRaster.getData(),    m_iconX.getData(),
                           m_iconWidth.getData(),     m_iconHeight.getData(),    m_iconColor.getData(),
                           m_iconImage.getData(),     m_iconSubImage.getData(),  m_backgroundColorHidden.getData(),
                           m_backgroundColor.getData(), m_backgroundImageHidden.getData(),
                           m_backgroundImage.getData(), m_backgroundSubImage.getData(), m_textString.getData()};
    // Counts the array's pointers, 20 here. Map and count come from the same array, because
    // isWidgetAspectVariable takes a lookup result below this count as a hit.
    m_count = sizeof(names) / sizeof(names[0]);
    m_cases = String::createMapOfStringCases(m_count, names);
  }
  String m_textString{"SelectedItem_Text_String"};
  String m_textColor{"SelectedItem_Text_Color"};
  String m_fontFamily{"SelectedItem_Text_Font_Family"};
  String m_fontSize{"SelectedItem_Text_Font_Size"};
  String m_fontBold{"SelectedItem_Text_Font_Bold"};
  String m_fontItalic{"SelectedItem_Text_Font_Italic"};
  String m_fontUnderline{"SelectedItem_Text_Font_Underline"};
  String m_fontStrikeOut{"SelectedItem_Text_Font_StrikeOut"};
  String m_fontRaster{"SelectedItem_Text_Font_Raster"};
  String m_iconX{"SelectedItem_Icon_X"};
  String m_iconWidth{"SelectedItem_Icon_Width"};
  String m_iconHeight{"SelectedItem_Icon_Height"};
  String m_iconColorHidden{"SelectedItem_Icon_Color_Hidden"};
  String m_iconImageHidden{"SelectedItem_Icon_Image_Hidden"};
  String m_iconColor{"SelectedItem_Icon_Color"};
  String m_iconImage{"SelectedItem_Icon_Image"};
  String m_iconSubImage{"SelectedItem_Icon_Image_SubImageID"};
  String m_backgroundColorHidden{"Background_Color_Hidden"};
  String m_backgroundColor{"Background_Color"};
  String m_backgroundImageHidden{"Background_Image_Hidden"};
  String m_backgroundImage{"Background_Image"};
  String m_backgroundSubImage{"Background_Image_SubImageID"};
  String m_textures{"Textures"};
  // The roots of the paths the combo box answers itself.
  String m_pathText{"selectedItemText"};
  String m_pathIconSize{"selectedItemIconSize"};
  String m_pathIconColor{"selectedItemIconColor"};
  String m_pathItems{"dropDownMenuItems"};
  String m_pathBorder{"border"};
  String m_width{"width"};
  String m_height{"height"};
  unsigned int m_count = 0;
  const zor::HashMap<String, unsigned int>* m_cases = nullptr;
};

// Built by the first call, under the language's one-time initialisation, and kept for the process.
const ComboBoxKeys& keys() {
  // Held by pointer and not deleted, so no destructor runs at process exit and the returned
  // reference stays valid even for code that runs during static destruction.
  static const ComboBoxKeys* const s_keys = new ComboBoxKeys();
  return *s_keys;
}

// A null GUID means no image and is not reported. The icon and the background both go under the
// one "Textures" key, which is why the container is a multi set.
void collectImage(const zor::GUID_t& p_guid, zor::HashMultiSet<String, zor::GUID_t>& p_out) {
  if (!p_guid.isNull()) {
    p_out.pushBack(keys().m_textures, p_guid);
  }
}

// Changes the GUID in place. A null GUID is left alone before the lookup, so an entry for null in
// the map cannot give an image to a widget that has none. There is one lookup only: with A to B
// and B to C in the map, A becomes B and not C. A GUID the map does not hold stays as it is.
void replaceImage(zor::GUID_t& p_guid, zor::HashMap<zor::GUID_t, zor::GUID_t>& p_map) {
  if (p_guid.isNull()) {
    return;
  }
  auto found = p_map.find(p_guid);
  if (found != p_map.end()) {
    p_guid = found->m_second;
  }
}

}  // namespace

// The description is nested: the outer entry admits the list class alone and points to the inner
// one, which admits the two item classes for the list's entries. The tables refer to each other by
// address and the caller gets a pointer, so all of them are static.
const zor::AllowedClasses* zor_getComboBoxItemClasses() {
  static const zor::GUID_t s_items[] = {ZOR_LIST_ITEM_CLASS_GUID, ZOR_MENU_ITEM_CLASS_GUID};
  static const zor::GUID_t s_list = ZOR_LIST_OF_OBJECTS_CLASS_GUID;
  static const zor::AllowedClasses s_entries = {s_items, 2, nullptr, TRUE};
  static const zor::AllowedClasses s_field = {&s_list, 1, &s_entries, TRUE};
  return &s_field;
}

namespace zor {

// zor_storeWidgetValue decides whether p_write runs, so the setters pass their writes as a
// callable instead of making them directly. The value is stored first, and writeIconSize and
// writeIconLook depend on that, as they read the level and not the setter's argument. The
// callables capture by reference and must not be kept beyond the call.
template <typename T>
template <typename V, typename W>
void ComboBoxWidget<T>::assign(V& p_stored, const V& p_value, W p_write) {
  zor_storeWidgetValue(top(), p_stored, p_value, p_write);
}

// ---- Look ----

template <typename T>
bool_t ComboBoxWidget<T>::isWidgetAspectVariable(const String& p_name) {
  // The index is only there because the lookup asks for it; the answer rests on the returned
  // value.
  unsigned int index = 0;
  return String::getCaseFromString(p_name, index, *keys().m_cases) < keys().m_count ? TRUE : FALSE;
}

// The base widget is asked first, and this level's names are compared only when it answers no, so
// the result covers both sets of names.
template <typename T>
bool_t ComboBoxWidget<T>::setFeedbackValue(const String& p_name) {
  return Helper::setFeedbackValue(p_name) || isWidgetAspectVariable(p_name);
}

// An icon that takes room moves the text right; a NaN width takes room too.
template <typename T>
void ComboBoxWidget<T>::writeIconSize(IComboBoxWidget<T>* p_self) const {
  // The size is read from the level, so a caller must have stored the new one already. A 16 by 16
  // icon gives X 9, width 16 and height 16; width 0 with height 16 gives X 0 and still writes the
  // height. The width is tested in T before it is narrowed: in the double instance 1e-50 gives X 9
  // although the width arrives as 0.
  const RectSize<T>& size = this->getOwnLevel().m_selectedItemIconSize;
  (void)p_self->setAspectVariableValueFloat(keys().m_iconX, size.width != 0 ? 9.0f : 0.0f);
  (void)p_self->setAspectVariableValueFloat(keys().m_iconWidth, static_cast<float>(size.width));
  (void)p_self->setAspectVariableValueFloat(keys().m_iconHeight, static_cast<float>(size.height));
}

// p_withValues FALSE limits the write to the two hidden flags, as a change of type needs; TRUE
// adds the colour and image values for a full update.
template <typename T>
void ComboBoxWidget<T>::writeIconLook(IComboBoxWidget<T>* p_self, bool_t p_withValues) const {
  const ComboBoxKeys& k = keys();
  // The names are passed by position, the two flags first and then the three values, so the order
  // must stay as zor_writeWidgetTypedLook expects it.
  const String* const names[5] = {&k.m_iconColorHidden, &k.m_iconImageHidden, &k.m_iconColor, &k.m_iconImage,
                                  &k.m_iconSubImage};
  const Level& level = this->getOwnLevel();
  zor_writeWidgetTypedLook<T>(p_self, names, level.m_selectedItemIconType, level.m_selectedItemIconColor,
                              level.m_selectedItemIconImageID, p_withValues);
}

template <typename T>
void ComboBoxWidget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  IComboBoxWidget<T>* self = top();
  const Level& level = this->getOwnLevel();
  // The border is a feature of the look and not a variable, so it is selected ahead of the lock
  // test, in line with setBorder, which does not ask for the lock either.
  zor_selectWidgetBorder<T>(self, level.m_border);
  // Returning here loses nothing: values set during the lock are in the level, and the next
  // unlocked update writes from there.
  if (self->isAspectUpdateLocked()) {
    return;
  }
  const ComboBoxKeys& k = keys();
  (void)self->setAspectVariableValueString(k.m_textString, level.m_selectedItemText);
  (void)self->setAspectVariableValueColorRGBAFloat(k.m_textColor, level.m_selectedItemTextColor);
  // Seven names by position, in the same order as in setSelectedItemTextFont; the two arrays must
  // be changed together.
  const String* const fontNames[7] = {&k.m_fontFamily,    &k.m_fontSize,      &k.m_fontBold,  &k.m_fontItalic,
                                      &k.m_fontUnderline, &k.m_fontStrikeOut, &k.m_fontRaster};
  zor_writeWidgetFont<T>(self, fontNames, level.m_selectedItemTextFont);
  writeIconSize(self);
  // TRUE here and in the background call below asks for colours and images as well as the flags,
  // since a full update cannot assume that the look already has them.
  writeIconLook(self, TRUE);
  zor_writeWidgetBackground<T>(self, level.m_backgroundType, level.m_backgroundColor, level.m_backgroundImageID, TRUE);
}

// ---- Setters ----

template <typename T>
void ComboBoxWidget<T>::setSelectedItemTextColor(const ColorRGBA<float>& p_value) {
  // The comparison is with the stored field. A colour changed through the mutable getter and then
  // passed here counts as unchanged, so its write can be skipped and the look waits for the next
  // update.
  assign(this->getOwnLevel().m_selectedItemTextColor, p_value, [&](IComboBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueColorRGBAFloat(keys().m_textColor, p_value);
  });
}

template <typename T>
void ComboBoxWidget<T>::setSelectedItemTextFont(const FontDescription& p_value) {
  // The font is stored and compared as a whole, so a change of size alone hands all seven font
  // variables to the writer again.
  assign(this->getOwnLevel().m_selectedItemTextFont, p_value, [&](IComboBoxWidget<T>* p_self) {
    const ComboBoxKeys& k = keys();
    const String* const names[7] = {&k.m_fontFamily,    &k.m_fontSize,      &k.m_fontBold,  &k.m_fontItalic,
                                    &k.m_fontUnderline, &k.m_fontStrikeOut, &k.m_fontRaster};
    zor_writeWidgetFont<T>(p_self, names, p_value);
  });
}

template <typename T>
void ComboBoxWidget<T>::setSelectedItemIconSize(const RectSize<T>& p_value) {
  assign(this->getOwnLevel().m_selectedItemIconSize, p_value,
         [&](IComboBoxWidget<T>* p_self) { writeIconSize(p_self); });
}

template <typename T>
void ComboBoxWidget<T>::setSelectedItemIconColor(const ColorRGBA<float>& p_value) {
  assign(this->getOwnLevel().m_selectedItemIconColor, p_value, [&](IComboBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueColorRGBAFloat(keys().m_iconColor, p_value);
  });
}

template <typename T>
void ComboBoxWidget<T>::setSelectedItemIconImageGUIDRef(const GUID_t& p_guid) {
  // The image GUID and its sub-data ID are compared and stored apart, so changing both takes two
  // setter calls, and each writes its own variable only.
  assign(this->getOwnLevel().m_selectedItemIconImageID.m_guid, p_guid, [&](IComboBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueGUID(keys().m_iconImage, p_guid);
  });
}

template <typename T>
void ComboBoxWidget<T>::setSelectedItemIconImageSubDataID(uint32_t p_subDataID) {
  assign(this->getOwnLevel().m_selectedItemIconImageID.m_subDataID, p_subDataID, [&](IComboBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueUInt32(keys().m_iconSubImage, p_subDataID);
  });
}

template <typename T>
void ComboBoxWidget<T>::setSelectedItemIconType(BackgroundTypeEnum p_value) {
  assign(this->getOwnLevel().m_selectedItemIconType, p_value,
         [&](IComboBoxWidget<T>* p_self) { writeIconLook(p_self, FALSE); });
}

template <typename T>
void ComboBoxWidget<T>::setBackgroundColor(const ColorRGBA<float>& p_value) {
  // The background setters use helpers shared between widgets instead of assign. Each gets the
  // stored field by reference together with the name of the variable it drives, so field and key
  // must be kept as a pair.
  zor_setWidgetBackgroundColor(top(), this->getOwnLevel().m_backgroundColor, p_value, keys().m_backgroundColor);
}

template <typename T>
void ComboBoxWidget<T>::setBackgroundImageGUIDRef(const GUID_t& p_guid) {
  zor_setWidgetBackgroundImageGUID(top(), this->getOwnLevel().m_backgroundImageID.m_guid, p_guid, keys().m_backgroundImage);
}

template <typename T>
void ComboBoxWidget<T>::setBackgroundImageSubDataID(uint32_t p_subDataID) {
  zor_setWidgetBackgroundImageSubData(top(), this->getOwnLevel().m_backgroundImageID.m_subDataID, p_subDataID,
                                      keys().m_backgroundSubImage);
}

template <typename T>
void ComboBoxWidget<T>::setBackgroundType(BackgroundTypeEnum p_value) {
  assign(this->getOwnLevel().m_backgroundType, p_value, [&](IComboBoxWidget<T>* p_self) {
    const Level& level = this->getOwnLevel();
    zor_writeWidgetBackground<T>(p_self, p_value, level.m_backgroundColor, level.m_backgroundImageID, FALSE);
  });
}

template <typename T>
void ComboBoxWidget<T>::setBorder(BorderTypeEnum p_value) {
  this->getOwnLevel().m_border = p_value;
  zor_selectWidgetBorder<T>(top(), p_value);
}

template <typename T>
void ComboBoxWidget<T>::setSelectedItemText(const String& p_value) {
  // Sets the shown text only: the selected item's name and index and the drop-down list are
  // separate fields, and a caller that changes the selection has to set those too.
  assign(this->getOwnLevel().m_selectedItemText, p_value, [&](IComboBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueString(keys().m_textString, p_value);
  });
}

// ---- The drop-down list ----

template <typename T>
IListOfObjects* ComboBoxWidget<T>::getMutableDropDownMenuItems(bool_t p_addRef) {
  return this->getOwnLevel().m_dropDownMenuItems.mutableList(p_addRef);
}

template <typename T>
void ComboBoxWidget<T>::setDropDownMenuItems(IListOfObjects* p_items, bool_t p_shared) {
  // p_shared decides more than ownership: with TRUE, forEachOwnItem passes over the list, so the
  // GUID methods leave its items to the owner.
  this->getOwnLevel().m_dropDownMenuItems.hold(p_items, p_shared);
}

template <typename T>
void ComboBoxWidget<T>::clearDropDownMenuItems() {
  HeldObjectList& held = this->getOwnLevel().m_dropDownMenuItems;
  if (held.m_list) {
    held.m_list.reset();
    // The flag describes the list just released, so it goes back with it; left TRUE, it would
    // still mark this combo box as holding someone else's list.
    held.m_shared = FALSE;
  }
}

// ---- Paths ----

template <typename T>
VariableReference* ComboBoxWidget<T>::getVariableReferenceByPath(const String& p_path) {
  String root;
  String rest;
  // Splits off the first part of the path: "selectedItemIconSize.width" gives the root
  // "selectedItemIconSize" and the rest "width". The references made below point straight into
  // this level's fields, so they must not be used after the widget is gone, and a write through
  // one reaches the look only at the next update.
  String::getStringPathRoot(p_path, root, rest);
  Level& level = this->getOwnLevel();
  const ComboBoxKeys& k = keys();
  // Text has no parts, so a longer path under this root ends here with null and is not passed on
  // to the base widget.
  if (root == k.m_pathText) {
    return rest.getLength() == 0 ? new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING, &level.m_selectedItemText)
                                 : nullptr;
  }
  if (root == k.m_pathIconSize) {
    return rest.getLength() == 0
               ? new VariableReference(zor_getVariableTypeEnum<RectSize<T>>(), &level.m_selectedItemIconSize)
               : level.m_selectedItemIconSize.getVariableReferenceByPath(rest);
  }
  if (root == k.m_pathIconColor) {
    return rest.getLength() == 0
               ? new VariableReference(zor_getVariableTypeEnum<ColorRGBA<float>>(), &level.m_selectedItemIconColor)
               : level.m_selectedItemIconColor.getVariableReferenceByPath(rest);
  }
  return Helper::getVariableReferenceByPath(p_path);
}

template <typename T>
bool_t ComboBoxWidget<T>::setVariableValueByPath(const String& p_path, VariableValue* p_value) {
  // Must come before the type is read below, which would go through the null pointer.
  if (p_value == nullptr) {
    return Helper::setVariableValueByPath(p_path, p_value);
  }
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  const ComboBoxKeys& k = keys();
  const VariableTypeEnum type = p_value->getType();
  IComboBoxWidget<T>* self = top();
  Level& level = this->getOwnLevel();
  // Root and type are tested together, so a text path with a value of another type matches no
  // branch and ends at the base widget. The branches that store directly do not use assign: there
  // is no comparison with the old value, and an equal value is written to the look again.
  if (root == k.m_pathText && type == VariableTypeEnum::ZOR_VARIABLE_STRING) {
    level.m_selectedItemText = p_value->getValueString();
    if (!self->isAspectUpdateLocked()) {
      (void)self->setAspectVariableValueString(k.m_textString, level.m_selectedItemText);
    }
    return TRUE;
  }
  // Only the two parts are handled. The bare root, or a rest other than width and height, leaves
  // this block without an answer and goes on to the base widget.
  if (root == k.m_pathIconSize && type == VariableTypeEnum::ZOR_VARIABLE_FLOAT) {
    const float value = p_value->getValueFloat();
    if (rest == k.m_width) {
      // The width also drives the icon's X, so both variables are written: 24 gives X 9 and width
      // 24, 0 gives 0 for both. The height below has no such side effect.
      level.m_selectedItemIconSize.width = static_cast<T>(value);
      if (!self->isAspectUpdateLocked()) {
        (void)self->setAspectVariableValueFloat(k.m_iconX, value != 0 ? 9.0f : 0.0f);
        (void)self->setAspectVariableValueFloat(k.m_iconWidth, value);
      }
      return TRUE;
    }
    if (rest == k.m_height) {
      level.m_selectedItemIconSize.height = static_cast<T>(value);
      if (!self->isAspectUpdateLocked()) {
        (void)self->setAspectVariableValueFloat(k.m_iconHeight, value);
      }
      return TRUE;
    }
  }
  if (root == k.m_pathIconColor && type == VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT) {
    level.m_selectedItemIconColor = p_value->getValueColorRGBAFloat();
    (void)self->setAspectVariableValueColorRGBAFloat(k.m_iconColor, level.m_selectedItemIconColor);
    return TRUE;
  }
  if (root == k.m_pathItems) {
    // Unlike the branches above, a wrong type is refused here and not offered to the base widget,
    // because the item list belongs to this level alone.
    if (type != VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE) {
      return FALSE;
    }
    IObject* object = p_value->getValueObjectRef();
    if (object == nullptr) {
      // Holding null drops the present list, and FALSE clears the sharing mark with it.
      level.m_dropDownMenuItems.hold(nullptr, FALSE);
      return TRUE;
    }
    // The object must both report the list class and cast to the interface; failing either gives
    // null and the refusal below, before the held list is touched.
    IListOfObjects* list =
        object->findClassGUID(ZOR_LIST_OF_OBJECTS_CLASS_GUID) ? dynamic_cast<IListOfObjects*>(object) : nullptr;
    if (list == nullptr) {
      // The path comes from the caller and may hold any characters, so it is escaped before it
      // goes into the log line.
      ZOR_LOG_WARN("\"%s\" takes a list of objects, not a %s", zor_escapeLogText(p_path).getData(),
                   object->getClassName().getData());
      return FALSE;
    }
    // A borrowed object still belongs to someone else, so its flag becomes the sharing flag, and
    // the GUID walks then skip the list.
    level.m_dropDownMenuItems.hold(list, p_value->isBorrowedObject());
    return TRUE;
  }
  // The border is this level's own field, which the widget does not know by path.
  if (root == k.m_pathBorder && type == VariableTypeEnum::ZOR_VARIABLE_INT32) {
    // Called on the top-level object, so the border's feature is selected along with the store,
    // which a plain write to the field would not do.
    self->setBorder(static_cast<BorderTypeEnum>(p_value->getValueInt32()));
    return TRUE;
  }
  return Helper::setVariableValueByPath(p_path, p_value);
}

// ---- GUID services ----

template <typename T>
template <typename F>
void ComboBoxWidget<T>::forEachOwnItem(F p_visit) const {
  const HeldObjectList& held = this->getOwnLevel().m_dropDownMenuItems;
  // A shared list is left to its owner. If its holders walked it as well,
  // replaceGUIDsWhereAvailable could map an item twice: with A to B and B to C in the map, the
  // first walk gives B and the second C.
  if (!held.m_list || held.m_shared) {
    return;
  }
  for (auto it = held.m_list->beginConst(); it != held.m_list->endConst(); ++it) {
    // The method is const but hands out mutable items, which the GUID replacement needs. A menu
    // item is visited only when it also answers to the list item class. p_visit may change an item
    // but must not add or remove entries while the iterators are in use.
    IObject* item = *it;
    if (item != nullptr && item->findClassGUID(ZOR_LIST_ITEM_CLASS_GUID)) {
      p_visit(item);
    }
  }
}

template <typename T>
void ComboBoxWidget<T>::collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  const Level& level = this->getOwnLevel();
  // The combo box's own images are reported whether or not the call is recursive; p_recursive
  // governs only the items.
  collectImage(level.m_backgroundImageID.m_guid, p_out);
  collectImage(level.m_selectedItemIconImageID.m_guid, p_out);
  if (p_recursive) {
    forEachOwnItem([&](IObject* p_item) { p_item->collectResourceGUIDReferences(p_recursive, p_out); });
  }
}

// Adds nothing of this level's own: its two image GUIDs are resource references and are reported
// by collectResourceGUIDReferences.
template <typename T>
void ComboBoxWidget<T>::collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const {
  Helper::collectGUIDsWhereAvailable(p_recursive, p_out);
  if (p_recursive) {
    forEachOwnItem([&](IObject* p_item) { p_item->collectGUIDsWhereAvailable(p_recursive, p_out); });
  }
}

template <typename T>
void ComboBoxWidget<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  Level& level = this->getOwnLevel();
  // The fields are changed directly and not through the setters, so no variable is written here.
  replaceImage(level.m_backgroundImageID.m_guid, p_map);
  replaceImage(level.m_selectedItemIconImageID.m_guid, p_map);
  if (p_recursive) {
    forEachOwnItem([&](IObject* p_item) { p_item->replaceGUIDsWhereAvailable(p_recursive, p_map); });
  }
}

// The member bodies are in this source file and the header declares these two instances extern, so
// another T would compile against the header but fail to link until it is added in both places.
template class ComboBoxWidget<float>;
template class ComboBoxWidget<double>;

}  // namespace zor
