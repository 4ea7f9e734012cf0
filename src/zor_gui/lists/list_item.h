// ListItem<T>: one entry of a list view, the data of the button that shows it: a text with its
// colour and font, an icon with its size, colour and an image for each of ten states, a behaviour
// and a check status. It makes a button for the container view of the list view's look and, while
// it is dirty, copies itself into that button; it never touches the button otherwise. It stands on
// the item base through its wrapper.
//
// Every setter stores and marks the item dirty, the two custom flags' setters too: the flags
// decide what reaches the button, so turning one on or off is a change the button must catch up
// with. Nothing is compared, so a setter with an equal value still asks for a refresh.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_widget_item.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/names/gui_enum_names.h"
#include "zor_gui/widgets/outer_interface.h"
#include "zor_project/views/view_aspect_fields.h"

namespace zor {

template <typename T>
class IButtonWidget;

// The caption font of a new item or column: "Liberation Sans" 10, every flag off.
FontDescription zor_getDefaultListItemFont();

// The button that p_element is (by its class GUID), or null.
template <typename T>
IButtonWidget<T>* zor_findItemButton(IElement2D<T>* p_element);

// An item's or a column's behaviour and status into the button p_button: behaviours 0 to 3 (the
// button's own of those numbers) and no other, the status NORMAL or CHECK and no other, then the
// state part "Check" for CHECK, else "Normal", falling back to "Normal".
template <typename T>
void zor_copyListItemCheckToButton(ListItemBehaviorEnum p_behavior, ListItemStatusEnum p_status,
                                   IButtonWidget<T>* p_button);

// The ten image rows of an item or a column in key order, each a ResourceID whose two parts
// the class's accessors reach (ZOR_LIST_ITEM_HAND_ACCESSORS).
#define ZOR_LIST_ITEM_IMAGE_ROWS(p_row)                                                                    \
  p_row(NestedRecord<ResourceID>, m_iconImageID, "iconImageID", ELEMENT, ResourceID())                     \
  p_row(NestedRecord<ResourceID>, m_iconOutOfFocusImageID, "iconOutOfFocusImageID", ELEMENT, ResourceID()) \
  p_row(NestedRecord<ResourceID>, m_iconMouseOnImageID, "iconMouseOnImageID", ELEMENT, ResourceID())       \
  p_row(NestedRecord<ResourceID>, m_iconClickImageID, "iconClickImageID", ELEMENT, ResourceID())           \
  p_row(NestedRecord<ResourceID>, m_iconGrayImageID, "iconGrayImageID", ELEMENT, ResourceID())             \
  p_row(NestedRecord<ResourceID>, m_iconSelectedImageID, "iconSelectedImageID", ELEMENT, ResourceID())     \
  p_row(NestedRecord<ResourceID>, m_iconSelectedOutOfFocusImageID, "iconSelectedOutOfFocusImageID", ELEMENT, \
        ResourceID())                                                                                      \
  p_row(NestedRecord<ResourceID>, m_iconSelectedMouseOnImageID, "iconSelectedMouseOnImageID", ELEMENT,     \
        ResourceID())                                                                                      \
  p_row(NestedRecord<ResourceID>, m_iconSelectedClickImageID, "iconSelectedClickImageID", ELEMENT,         \
        ResourceID())                                                                                      \
  p_row(NestedRecord<ResourceID>, m_iconSelectedGrayImageID, "iconSelectedGrayImageID", ELEMENT, ResourceID())

// The caption and icon rows an item and a column share, before the images.
#define ZOR_LIST_ITEM_CAPTION_ROWS(p_row)                                                                     \
  p_row(String, m_text, "text", ELEMENT, String(), GET_SET_TOUCHED(getText, setText))                         \
  p_row(NestedRecord<ColorRGBA<float>>, m_textColor, "textColor", ELEMENT, (ColorRGBA<float>(0, 0, 0, 1)),    \
        GET_SET_TOUCHED(getTextColor, setTextColor))                                                          \
  p_row(NestedRecord<FontDescription>, m_textFont, "textFont", ELEMENT, zor_getDefaultListItemFont(),         \
        GET_SET_TOUCHED(getTextFont, setTextFont))                                                            \
  p_row(NestedRecord<RectSize<T>>, m_iconSize, "iconSize", ELEMENT, (RectSize<T>(16, 16)),                    \
        GET_SET_TOUCHED(getIconSize, setIconSize))                                                            \
  p_row(NestedRecord<ColorRGBA<float>>, m_iconColor, "iconColor", ELEMENT, (ColorRGBA<float>(1, 1, 1, 1)),    \
        GET_SET_TOUCHED(getIconColor, setIconColor))

// The behaviour and the status, after the images.
#define ZOR_LIST_ITEM_CHECK_ROWS(p_row)                                                                        \
  p_row(Enum8<ListItemBehaviorEnum>, m_behavior, "behavior", ELEMENT, ListItemBehaviorEnum::NORMAL,            \
        GET_SET_TOUCHED(getBehavior, setBehavior), &zor_convertListItemBehaviorEnum)                           \
  p_row(Enum8<ListItemStatusEnum>, m_status, "status", ELEMENT, ListItemStatusEnum::NORMAL,                    \
        GET_SET_TOUCHED(getStatus, setStatus), &zor_convertListItemStatusEnum)

// The ten images of an item's or a column's level p_level: each set one's GUID filed under
// "Textures", in key order; each set one whose GUID p_map holds renamed by one look-up, its
// sub-image kept.
template <typename L>
void zor_collectListItemImages(const L& p_level, HashMultiSet<String, GUID_t>& p_out);
template <typename L>
void zor_replaceListItemImages(L& p_level, HashMap<GUID_t, GUID_t>& p_map);

// The mutable getters of the record fields, which do not mark the item, and the two parts of the
// ten images, whose setters do.
#define ZOR_LIST_ITEM_IMAGE_ACCESSOR(p_name, p_member)                                                  \
  const GUID_t& get##p_name##ImageGUIDRef() const override { return this->getLevel().p_member.m_guid; } \
  void set##p_name##ImageGUIDRef(const GUID_t& p_guid) override {                                      \
    this->getLevel().p_member.m_guid = p_guid;                                                         \
    this->getTLIObject()->setDirty(TRUE);                                                              \
  }                                                                                                    \
  uint32_t get##p_name##ImageSubDataID() const override { return this->getLevel().p_member.m_subDataID; } \
  void set##p_name##ImageSubDataID(uint32_t p_id) override {                                           \
    this->getLevel().p_member.m_subDataID = p_id;                                                      \
    this->getTLIObject()->setDirty(TRUE);                                                              \
  }
#define ZOR_LIST_ITEM_HAND_ACCESSORS                                                            \
  ColorRGBA<float>& getMutableTextColor() override { return this->getLevel().m_textColor; }      \
  FontDescription& getMutableTextFont() override { return this->getLevel().m_textFont; }         \
  RectSize<T>& getMutableIconSize() override { return this->getLevel().m_iconSize; }             \
  ColorRGBA<float>& getMutableIconColor() override { return this->getLevel().m_iconColor; }      \
  ZOR_LIST_ITEM_IMAGE_ACCESSOR(Icon, m_iconImageID)                                              \
  ZOR_LIST_ITEM_IMAGE_ACCESSOR(IconOutOfFocus, m_iconOutOfFocusImageID)                          \
  ZOR_LIST_ITEM_IMAGE_ACCESSOR(IconMouseOn, m_iconMouseOnImageID)                                \
  ZOR_LIST_ITEM_IMAGE_ACCESSOR(IconClick, m_iconClickImageID)                                    \
  ZOR_LIST_ITEM_IMAGE_ACCESSOR(IconGray, m_iconGrayImageID)                                      \
  ZOR_LIST_ITEM_IMAGE_ACCESSOR(IconSelected, m_iconSelectedImageID)                              \
  ZOR_LIST_ITEM_IMAGE_ACCESSOR(IconSelectedOutOfFocus, m_iconSelectedOutOfFocusImageID)          \
  ZOR_LIST_ITEM_IMAGE_ACCESSOR(IconSelectedMouseOn, m_iconSelectedMouseOnImageID)                \
  ZOR_LIST_ITEM_IMAGE_ACCESSOR(IconSelectedClick, m_iconSelectedClickImageID)                    \
  ZOR_LIST_ITEM_IMAGE_ACCESSOR(IconSelectedGray, m_iconSelectedGrayImageID)

// The fields in key order after the item base's.
template <typename T>
struct ListItemLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ListItem", ZOR_LIST_ITEM_CLASS_GUID, T)
  typedef ListItemReserved<T> ReservedInterface;

#define ZOR_LIST_ITEM_FIELDS(p_row)                                                                      \
  ZOR_LIST_ITEM_CAPTION_ROWS(p_row)                                                                      \
  ZOR_LIST_ITEM_IMAGE_ROWS(p_row)                                                                        \
  p_row(Boolean, m_customTextColor, "customTextColor", ELEMENT, FALSE,                                   \
        GET_SET_TOUCHED(isCustomTextColor, setCustomTextColor))                                          \
  p_row(Boolean, m_customTextFont, "customTextFont", ELEMENT, FALSE,                                     \
        GET_SET_TOUCHED(isCustomTextFont, setCustomTextFont))                                            \
  ZOR_LIST_ITEM_CHECK_ROWS(p_row)
  ZOR_RECORD_FIELDS(ListItemLevel, ZOR_LIST_ITEM_FIELDS)
#undef ZOR_LIST_ITEM_FIELDS
};

template <typename T>
class ListItem;

template <typename T>
using ListItemBase = WrapperLevelT<ListItem<T>, WWidgetItemT<T, IListItem<T>, IWidgetItem<T>>, ListItemLevel<T>>;

template <typename T>
class ListItem : public ListItemBase<T> {
  typedef ListItemBase<T> Helper;

 public:
  ZOR_LIST_ITEM_HAND_ACCESSORS

  // A button of T, for which the GUI engine raises no Load event.
  IElement2D<T>* createInstanceElementToMatchItem() override;
  // Only while the item is dirty, and only into a button: the text, the text colour and font
  // when they are custom, the icon with skipping of unchanged values on (so an unchanged icon
  // writes nothing), the behaviour when the button has one of that number, the status and its
  // state part ("Check" or "Normal", falling back to "Normal"); then, into any element, the
  // item base's update. The dirty flag stays set: the caller clears it.
  bool_t updateInstanceElementToMatchItem(IElement2D<T>* p_element) override;
  ListItemReserved<T>* getListItemReserved() const override { return this->getLevelReserved(); }

  // The base's, then the ten images' GUIDs under "Textures".
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  // The base's, then every image GUID that p_map holds; the item is not marked dirty.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;

 private:
  IListItem<T>* top() const { return zor_getOuterInterface<IListItem<T>>(this); }
  void copyToButton(IButtonWidget<T>* p_button) const;
};

extern template class ListItem<float>;
extern template class ListItem<double>;

}  // namespace zor
