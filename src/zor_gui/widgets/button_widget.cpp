/*
 * Carries a button's stored fields into the named variables of its look. Caption, font, colour and
 * size setters pass through store and write at once; image setters just raise per-state flags that
 * updateButtonAspect later resolves through shownImage. updateUnfoldedAspect is the full path: it
 * writes every field again and flags all images first, so it also brings in values stored while
 * the look was locked. Checking goes another way: setChecked picks the group, check_groups decides
 * which members change, and the result comes back through setStatus, which selects the state part.
 */
#include "zor_gui/widgets/button_widget.h"

#include <cmath>
#include <vector>

#include "zor_common/base/log.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_gui/widgets/check_groups.h"
#include "zor_gui/widgets/widget_look_steps.h"

namespace zor {

namespace {

typedef ButtonImageKindEnum Kind;
// COUNT follows the ten kinds, so this is 10, and SELECTED is 5. The five selected kinds must stay
// in the same order as the five unselected ones, because the code gets from one to the other by
// adding or subtracting 5.
constexpr uint32_t KIND_COUNT = static_cast<uint32_t>(Kind::COUNT);
// The unselected states' distance to their selected counterparts.
constexpr uint32_t SELECTED_OFFSET = static_cast<uint32_t>(Kind::SELECTED);

// The variables a kind writes, in kind order.
const char* const IMAGE_VARIABLES[KIND_COUNT] = {
    "Icon_Image",           "Icon_OutOfFocus_Image",          "Icon_MouseOn_Image",
    "Icon_Click_Image",     "Icon_Gray_Image",                "Icon_Selected_Image",
    "Icon_Selected_OutOfFocus_Image", "Icon_Selected_MouseOn_Image", "Icon_Selected_Click_Image",
    "Icon_Selected_Gray_Image"};

// The names the button writes or keeps for itself, after the widget's.
const char* OWN_VARIABLES[] = {"Text_String",
                                     "Text_X",
                                     "Text_Color",
                                     "Text_Font_Family",
                                     "Text_Font_Size",
                                     "Text_Font_Bold",
                                     "Text_Font_Italic",
                                     "Text_Font_Underline",
                                     "Text_Font_StrikeOut",
                                     "Text_Font_Raster",
                                     "Shortcut_Text_String",
                                     "Icon_Width",
                                     "Icon_Height",
                                     "Icon_Color_Visible",
                                     "Icon_Color",
                                     "Icon_Image_Visible",
                                     "Icon_Image",
                                     "Icon_Image_SubImageID",
                                     "Icon_OutOfFocus_Image",
                                     "Icon_OutOfFocus_Image_SubImageID",
                                     "Icon_MouseOn_Image",
                                     "Icon_MouseOn_Image_SubImageID",
                                     "Icon_Click_Image",
                                     "Icon_Click_Image_SubImageID",
                                     "Icon_Gray_Image",
                                     "Icon_Gray_Image_SubImageID",
                                     "Icon_Selected_Image_Hidden",
                                     "Icon_Selected_Image",
                                     "Icon_Selected_Image_SubImageID",
                                     "Icon_Selected_OutOfFocus_Image",
                                     "Icon_Selected_OutOfFocus_Image_SubImageID",
                                     "Icon_Selected_MouseOn_Image",
                                     "Icon_Selected_MouseOn_Image_SubImageID",
                                     "Icon_Selected_Click_Image",
                                     "Icon_Selected_Click_Image_SubImageID",
                                     "Icon_Selected_Gray_Image",
                                     "Icon_Selected_Gray_Image_SubImageID"};

// Holds the variable names as ready-made String objects, so a write does not build one from a
// literal each time.
struct ButtonKeys {
  String m_textString{"Text_String"};
  String m_textX{"Text_X"};
  String m_textColor{"Text_Color"};
  String m_fontFamily{"Text_Font_Family"};
  String m_fontSize{"Text_Font_Size"};
  String m_fontBold{"Text_Font_Bold"};
  String m_fontItalic{"Text_Font_Italic"};
  String m_fontUnderline{"Text_Font_Underline"};
  String m_fontStrikeOut{"Text_Font_StrikeOut"};
  String m_fontRaster{"Text_Font_Raster"};
  String m_shortcut{"Shortcut_Text_String"};
  String m_iconWidth{"Icon_Width"};
  String m_iconHeight{"Icon_Height"};
  String m_iconColor{"Icon_Color"};
  String m_iconVisible{"Icon_Image_Visible"};
  String m_images[KIND_COUNT];
  String m_subImages[KIND_COUNT];
  String m_check{"Check"};
  String m_normal{"Normal"};
  String m_textures{"Textures"};
  const HashMap<String, unsigned int>* m_own = String::createMapOfStringCases(
      sizeof(OWN_VARIABLES) / sizeof(OWN_VARIABLES[0]), OWN_VARIABLES);

  // Both arrays are indexed by kind. Index 3, for example, gets "Icon_Click_Image" and
  // "Icon_Click_Image_SubImageID", so a sub-image name can't drift from its image name.
  ButtonKeys() {
    for (uint32_t i = 0; i < KIND_COUNT; ++i) {
      m_images[i] = String(IMAGE_VARIABLES[i]);
      m_subImages[i] = String((std::string(IMAGE_VARIABLES[i]) + "_SubImageID").c_str());
    }
  }
};

// Built on the first call and deliberately not deleted, so the names stay valid for buttons that
// are still in use while static objects are being destroyed.
const ButtonKeys& keys() {
  static const ButtonKeys* const s_keys = new ButtonKeys();
  return *s_keys;
}

// The GUID alone decides. An id with a sub-image number but a null GUID counts as unset and falls
// through to the next image of the chain.
bool_t isSet(const ResourceID& p_id) { return !p_id.m_guid.isNull(); }

// Whether the state p_shown can show the image of p_set: every state falls back to the icon, the
// selected states to the selected image, and a selected state to its unselected one.
bool_t showsImageOf(uint32_t p_shown, uint32_t p_set) {
  // With p_set 3 (CLICK) this holds for states 3 and 8, with 5 (SELECTED) for 5 to 9, with 8 for 8
  // alone and with 0 for all ten. It must cover each step that shownImage can take, or a state
  // would keep a stale image.
  return p_set == 0 || p_shown == p_set || (p_set < SELECTED_OFFSET && p_shown == p_set + SELECTED_OFFSET) ||
         (p_set == SELECTED_OFFSET && p_shown >= SELECTED_OFFSET);
}

// Accepts null, so callers can pass a failed lookup or an empty list entry straight in.
bool_t isButton(const IObject* p_object) {
  return p_object != nullptr && p_object->findClassGUID(ZOR_BUTTON_WIDGET_CLASS_GUID);
}
bool_t isSeparator(const IObject* p_object) {
  return p_object != nullptr && p_object->findClassGUID(ZOR_SEPARATOR_WIDGET_CLASS_GUID);
}

}  // namespace

// Also the initial value of the level's m_textFont field.
FontDescription zor_getDefaultButtonFont() {
  FontDescription font;
  font.m_family = String("Liberation Sans");
  font.m_size = 10.0f;
  return font;
}

template <typename T>
template <typename V>
bool_t ButtonWidget<T>::store(V& p_field, const V& p_value) {
  // The settings are asked of the outer interface, so an object that wraps this button can answer
  // for it.
  IButtonWidget<T>* self = top();
  // With the change check off, an equal value is stored and written again.
  if (self->isSkipUnchanged() && p_field == p_value) {
    return FALSE;
  }
  // The value is stored even under the lock; the look then gets it from the next unlocked
  // updateUnfoldedAspect.
  p_field = p_value;
  return !self->isAspectUpdateLocked();
}

// ---- Caption and icon ----

template <typename T>
void ButtonWidget<T>::setText(const String& p_value) {
  if (store(this->getLevel().m_text, p_value)) {
    (void)top()->setAspectVariableValueString(keys().m_textString, p_value);
  }
}

template <typename T>
void ButtonWidget<T>::setShortcutText(const String& p_value) {
  if (store(this->getLevel().m_shortcutText, p_value)) {
    (void)top()->setAspectVariableValueString(keys().m_shortcut, p_value);
  }
}

template <typename T>
void ButtonWidget<T>::setTextColor(const ColorRGBA<float>& p_value) {
  if (store(this->getLevel().m_textColor, p_value)) {
    (void)top()->setAspectVariableValueColorRGBAFloat(keys().m_textColor, p_value);
  }
}

template <typename T>
void ButtonWidget<T>::setIconColor(const ColorRGBA<float>& p_value) {
  if (store(this->getLevel().m_iconColor, p_value)) {
    (void)top()->setAspectVariableValueColorRGBAFloat(keys().m_iconColor, p_value);
  }
}

template <typename T>
void ButtonWidget<T>::setTextFont(const FontDescription& p_value) {
  if (store(this->getLevel().m_textFont, p_value)) {
    // writeTextFont reads the font back from the level, so store has to run first.
    // updateUnfoldedAspect can then share the same writer.
    writeTextFont(top());
  }
}

template <typename T>
void ButtonWidget<T>::setIconSize(const RectSize<T>& p_value) {
  if (store(this->getLevel().m_iconSize, p_value)) {
    // As with the font, the writer takes the size from the level and not from p_value.
    writeIconSize(top());
  }
}

template <typename T>
void ButtonWidget<T>::writeTextFont(IButtonWidget<T>* p_self) const {
  const FontDescription& font = this->getLevel().m_textFont;
  const auto& k = keys();
  // The names are handed over by position: family, size, bold, italic, underline, strike-out,
  // raster. Changing the order would put values into the wrong variables.
  const String* const names[7] = {&k.m_fontFamily,    &k.m_fontSize,      &k.m_fontBold,  &k.m_fontItalic,
                                  &k.m_fontUnderline, &k.m_fontStrikeOut, &k.m_fontRaster};
  zor_writeWidgetFont<T>(p_self, names, font);
}

// The caption moves right of an icon that takes room; a NaN width takes room too.
template <typename T>
void ButtonWidget<T>::writeIconSize(IButtonWidget<T>* p_self) const {
  // The default 16 by 16 icon gives Text_X 6. A width of 0 gives Text_X 0 whatever the height is.
  const RectSize<T>& size = this->getLevel().m_iconSize;
  (void)p_self->setAspectVariableValueFloat(keys().m_textX, size.width != 0 ? 6.0f : 0.0f);
  (void)p_self->setAspectVariableValueFloat(keys().m_iconWidth, static_cast<float>(size.width));
  (void)p_self->setAspectVariableValueFloat(keys().m_iconHeight, static_cast<float>(size.height));
}

// ---- Images ----

template <typename T>
void ButtonWidget<T>::setImageGUID(ButtonImageKindEnum p_kind, const GUID_t& p_guid) {
  if (store(this->getLevel().image(p_kind).m_guid, p_guid)) {
    // A new GUID can change which image a state falls back to, and with it the sub-image number,
    // so both are flagged. The look changes when updateButtonAspect is called.
    flagShownImages(p_kind, TRUE);
  }
}

template <typename T>
void ButtonWidget<T>::setImageSubDataID(ButtonImageKindEnum p_kind, uint32_t p_id) {
  if (store(this->getLevel().image(p_kind).m_subDataID, p_id)) {
    // A sub-image number does not affect which image is chosen, so the image variable needs no new
    // write.
    flagShownImages(p_kind, FALSE);
  }
}

// Flags every state that could show the image, without asking whether it does. A state hidden
// behind an image of its own is flagged too, and costs a repeated write of the same value.
template <typename T>
void ButtonWidget<T>::flagShownImages(ButtonImageKindEnum p_kind, bool_t p_image) {
  Level& level = this->getLevel();
  for (uint32_t i = 0; i < KIND_COUNT; ++i) {
    if (showsImageOf(i, static_cast<uint32_t>(p_kind))) {
      // The OR keeps an image flag raised earlier: setting a GUID and then its sub-image number
      // before the update must still write both.
      level.m_imagePending[i] = level.m_imagePending[i] || p_image;
      level.m_subImagePending[i] = TRUE;
    }
  }
}

// Returns a reference into the level, so a later image setter can change what it refers to. For
// state 8 (SELECTED_CLICK) the order is 8, 5, 3, 0; for state 3 it is 3, 0.
template <typename T>
const ResourceID& ButtonWidget<T>::shownImage(ButtonImageKindEnum p_kind) const {
  const uint32_t kind = static_cast<uint32_t>(p_kind);
  const ResourceID& own = image(p_kind);
  if (kind == 0 || isSet(own)) {
    return own;
  }
  // SELECTED itself is left out on purpose: its unselected counterpart is 5 - 5 = 0, the icon,
  // which the last line returns anyway.
  if (kind > SELECTED_OFFSET) {
    const ResourceID& selected = image(Kind::SELECTED);
    if (isSet(selected)) {
      return selected;
    }
    const ResourceID& unselected = image(static_cast<Kind>(kind - SELECTED_OFFSET));
    if (isSet(unselected)) {
      return unselected;
    }
  }
  // The icon may be unset as well, so callers test the result with isSet.
  return image(Kind::ICON);
}

// Writes what the image setters flagged. Several setter calls before one update cost one write per
// flagged variable, with the values that hold at the time of the update.
template <typename T>
void ButtonWidget<T>::updateButtonAspect() {
  IButtonWidget<T>* self = top();
  // Leaving before the loop keeps the flags, so the pending writes are still there once the lock
  // is gone.
  if (self->isAspectUpdateLocked()) {
    return;
  }
  Level& level = this->getLevel();
  for (uint32_t i = 0; i < KIND_COUNT; ++i) {
    // The chain is resolved here and not in the setters, because the outcome depends on the other
    // images, which may be set later.
    const ResourceID& shown = shownImage(static_cast<Kind>(i));
    // An image is written once there is one, and its removal once after that.
    const bool_t write = isSet(shown) || level.m_imageWritten[i];
    if (level.m_imagePending[i]) {
      // The flag is cleared even when nothing is written: an unset image that the look never
      // received leaves nothing to do.
      level.m_imagePending[i] = FALSE;
      if (write) {
        (void)self->setAspectVariableValueGUID(keys().m_images[i], shown.m_guid);
      }
      // Take an image set and then cleared: the first update writes it and stores TRUE, the second
      // writes the null GUID and stores FALSE, and a third finds write FALSE and leaves the
      // variable alone.
      level.m_imageWritten[i] = isSet(shown);
      // State 0 has no fallback, so the visibility follows the icon's own image. It is written
      // even when the image is not, which hides the icon of a button that never had one.
      if (i == 0) {
        (void)self->setAspectVariableValueBool(keys().m_iconVisible, isSet(shown));
      }
    }
    if (level.m_subImagePending[i]) {
      level.m_subImagePending[i] = FALSE;
      // Uses the decision taken before m_imageWritten was updated. On a removal the sub-image
      // variable is therefore written together with the null GUID.
      if (write) {
        (void)self->setAspectVariableValueUInt32(keys().m_subImages[i], shown.m_subDataID);
      }
    }
  }
}

// ---- Status and check groups ----

template <typename T>
void ButtonWidget<T>::selectStatePart(IButtonWidget<T>* p_self) const {
  // A look may lack a "Check" part. The failed selection is then followed by "Normal", so a
  // checked button doesn't keep whatever part was selected before.
  const bool_t checked = this->getLevel().m_status == ButtonWidgetStatusEnum::CHECK;
  if (!p_self->setSelectedAspectState(checked ? keys().m_check : keys().m_normal) && checked) {
    (void)p_self->setSelectedAspectState(keys().m_normal);
  }
}

template <typename T>
void ButtonWidget<T>::setStatus(ButtonWidgetStatusEnum p_status) {
  // This comparison does not depend on isSkipUnchanged. An equal status leaves the state part as
  // it is; updateUnfoldedAspect selects it again when the look is renewed.
  if (this->getLevel().m_status == p_status) {
    return;
  }
  this->getLevel().m_status = p_status;
  selectStatePart(top());
}

namespace {

// The buttons among a parent's children, with the separator widgets that end option groups; the
// parent keeps the anchor as its selected child. A button without a parent is a group of one.
template <typename T>
class SiblingButtons final : public CheckGroup {
 public:
  // A parent that is no IElement can't keep a selected child, so it is treated like a missing one
  // and the button stands alone.
  SiblingButtons(IObject* p_self, ITreeNodeListOfObjects* p_parent)
      : m_parent(p_parent != nullptr ? dynamic_cast<IElement*>(p_parent) : nullptr) {
    IListOfObjects* nodes = m_parent != nullptr ? p_parent->getNodes() : nullptr;
    if (nodes == nullptr) {
      m_members.push_back(p_self);
      return;
    }
    for (auto it = nodes->begin(); it != nodes->end(); ++it) {
      // Buttons of the other coordinate type fail the cast and stay out. Other children are
      // skipped and so do not split an option group; a separator does.
      if (isButton(*it) ? dynamic_cast<IButtonWidget<T>*>(*it) != nullptr : isSeparator(*it)) {
        m_members.push_back(*it);
      }
    }
  }

  // The constructor lets in buttons and separators, so a member that is not a button here must be
  // a separator. Behaviours without a case of their own become NORMAL, which a check request
  // leaves unchanged.
  CheckRoleEnum getRole(IObject* p_member) const override {
    IButtonWidget<T>* button = asButton(p_member);
    if (button == nullptr) {
      return CheckRoleEnum::SEPARATOR;
    }
    switch (button->getBehavior()) {
      case ButtonWidgetBehaviorEnum::OPTION:
        return CheckRoleEnum::OPTION;
      case ButtonWidgetBehaviorEnum::CHECK:
        return CheckRoleEnum::CHECK;
      case ButtonWidgetBehaviorEnum::SELECTION:
        return CheckRoleEnum::SELECTION;
      default:
        return CheckRoleEnum::NORMAL;
    }
  }
  // A separator has neither status, so the answer is FALSE for both values of p_checked.
  bool_t hasStatus(IObject* p_member, bool_t p_checked) const override {
    IButtonWidget<T>* button = asButton(p_member);
    return button != nullptr &&
           button->getStatus() == (p_checked ? ButtonWidgetStatusEnum::CHECK : ButtonWidgetStatusEnum::NORMAL);
  }
  // Goes through the button's own setStatus, which also switches its state part.
  void setChecked(IObject* p_member, bool_t p_checked) override {
    IButtonWidget<T>* button = asButton(p_member);
    if (button != nullptr) {
      button->setStatus(p_checked ? ButtonWidgetStatusEnum::CHECK : ButtonWidgetStatusEnum::NORMAL);
    }
  }
  IObject* getAnchor() const override { return m_parent != nullptr ? m_parent->getSelectedChild(FALSE) : nullptr; }
  // Null clears the parent's selected child, which makes the next range start afresh.
  void setAnchor(IObject* p_member) override {
    if (m_parent != nullptr) {
      m_parent->setSelectedChild(p_member != nullptr ? dynamic_cast<IElement*>(p_member) : nullptr);
    }
  }

 private:
  static IButtonWidget<T>* asButton(IObject* p_member) {
    return isButton(p_member) ? dynamic_cast<IButtonWidget<T>*>(p_member) : nullptr;
  }

  IElement* m_parent;
};

}  // namespace

// A button that shows a list item checks the item among the unfolded items of its container view
// (the element its events go up to); any other button checks itself among its sibling buttons.
template <typename T>
void ButtonWidget<T>::setChecked(bool_t p_checked, SelectionModeEnum p_mode) {
  IButtonWidget<T>* self = top();
  // Null when the button shows no view item or one that is not a list item of this coordinate
  // type; the button then takes the sibling path.
  IListItem<T>* item = zor_asListItem<T>(self->getInstanceElement2DReserved()->getViewItem(FALSE));
  ITreeNodeListOfObjects* up = item != nullptr ? self->getParent(self->getSignalEventToParent()) : nullptr;
  // The class check and the cast must both succeed. A list item whose events end elsewhere is
  // handled like a plain button.
  IContainerViewElement2D<T>* view =
      up != nullptr && up->findClassGUID(ZOR_CONTAINER_VIEW_ELEMENT_2D_CLASS_GUID)
          ? dynamic_cast<IContainerViewElement2D<T>*>(up)
          : nullptr;
  if (view != nullptr && view->getUnfoldedViewItems(FALSE) != nullptr) {
    zor_checkContainerViewItem<T>(view, item, p_checked, p_mode);
    // getParent hands out a reference that has to be given back, so each path that got a parent
    // releases it.
    up->release();
    return;
  }
  if (up != nullptr) {
    up->release();
  }
  // Unchecking touches neither the siblings nor the anchor. An option button can thus be unchecked
  // directly, leaving its group with none checked.
  if (!p_checked) {
    self->setStatus(ButtonWidgetStatusEnum::NORMAL);
    return;
  }
  // A button with no parent belongs to no group, so checking it changes nothing.
  ITreeNodeListOfObjects* parent = self->getParent(1);
  if (parent == nullptr) {
    return;
  }
  // The target must be among the collected members for an option or range request to reach it,
  // which is why the group is built from the direct parent's children.
  SiblingButtons<T> group(self, parent);
  zor_checkGroupMember(group, self, p_mode);
  parent->release();
}

// ---- Look ----

template <typename T>
bool_t ButtonWidget<T>::setFeedbackValue(const String& p_name) {
  // TRUE claims the name for the button. The map is searched just for names that the widget did
  // not claim.
  return Helper::setFeedbackValue(p_name) || keys().m_own->findConst(p_name) != keys().m_own->endConst();
}

template <typename T>
void ButtonWidget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  IButtonWidget<T>* self = top();
  // Done before the lock test, so the state part follows the status even while variable writes are
  // held back.
  selectStatePart(self);
  if (self->isAspectUpdateLocked()) {
    return;
  }
  const Level& level = this->getLevel();
  (void)self->setAspectVariableValueString(keys().m_textString, level.m_text);
  (void)self->setAspectVariableValueColorRGBAFloat(keys().m_textColor, level.m_textColor);
  writeTextFont(self);
  (void)self->setAspectVariableValueString(keys().m_shortcut, level.m_shortcutText);
  writeIconSize(self);
  (void)self->setAspectVariableValueColorRGBAFloat(keys().m_iconColor, level.m_iconColor);
  // updateButtonAspect skips unflagged states, so without this the images that have not changed
  // since the last update would be missing from a renewed look.
  this->getLevel().flagAllImages();
  self->updateButtonAspect();
}

template <typename T>
void ButtonWidget<T>::collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  for (uint32_t i = 0; i < KIND_COUNT; ++i) {
    // Takes each kind's own image and not the shown one, so a fallback adds no extra reference. A
    // GUID set for two kinds is added twice.
    const ResourceID& id = image(static_cast<Kind>(i));
    if (isSet(id)) {
      p_out.pushBack(keys().m_textures, id.m_guid);
    }
  }
}

template <typename T>
void ButtonWidget<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  for (uint32_t i = 0; i < KIND_COUNT; ++i) {
    ResourceID& id = this->getLevel().image(static_cast<Kind>(i));
    if (!isSet(id)) {
      continue;
    }
    auto found = p_map.find(id.m_guid);
    // Each image is looked up once, so replacements do not chain: with A to B and B to C in the
    // map, an image A becomes B. The sub-image number is kept.
    if (found != p_map.end()) {
      id.m_guid = found->m_second;
    }
  }
}

// The member bodies are in this source file and the header declares both instances extern, so
// another coordinate type would need its own line here to link.
template class ButtonWidget<float>;
template class ButtonWidget<double>;

}  // namespace zor
