// ListViewWidget<T>: a list of items shown as rows, rows with columns or icons by the container
// view element of its look, with a background, per-state looks of the items, margins and two
// scroll bars. It writes its properties into the look's "ContainerView_", "Background_" and scroll
// bar variables, reads the visible and the content sizes back, and from them sizes the scroll bars
// and keeps the content offset within the content. The item and column lists are its own or
// shared with their giver; a shared list is not saved.
#pragma once

#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_list_column_2d.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/widgets/held_object_list.h"
#include "zor_gui/names/gui_enum_names.h"

// The classes a list view's "columns" and "listItems" (and a list property row's choices) may
// hold: a list of objects, whose entries are list columns, or list items and the items derived
// from them.
const zor::AllowedClasses* zor_getListViewColumnClasses();
const zor::AllowedClasses* zor_getListViewItemClasses();

namespace zor {

// The four fields of one further item state, after the normal state's.
#define ZOR_LIST_VIEW_ITEM_STATE_FIELDS(p_row, p_state, p_key, p_backgroundColor, p_backgroundType)               \
  p_row(NestedRecord<ColorRGBA<float>>, m_item##p_state##TextColor, "item" p_key "TextColor", ELEMENT,             \
        (ColorRGBA<float>(0.0f, 0.0f, 0.0f, 1.0f)), GET(getItem##p_state##TextColor))                             \
  p_row(NestedRecord<ColorRGBA<float>>, m_item##p_state##BackgroundColor, "item" p_key "BackgroundColor", ELEMENT, \
        p_backgroundColor, GET(getItem##p_state##BackgroundColor))                                                \
  p_row(NestedRecord<ResourceID>, m_item##p_state##BackgroundImageID, "item" p_key "BackgroundImageID", ELEMENT,   \
        ResourceID())                                                                                              \
  p_row(Enum8<BackgroundTypeEnum>, m_item##p_state##BackgroundType, "item" p_key "BackgroundType", ELEMENT,        \
        BackgroundTypeEnum::p_backgroundType, GET(getItem##p_state##BackgroundType), &zor_convertBackgroundTypeEnum)

#define ZOR_LIST_VIEW_WHITE (ColorRGBA<float>(1.0f, 1.0f, 1.0f, 1.0f))
#define ZOR_LIST_VIEW_SELECTED (ColorRGBA<float>(153.0f / 255.0f, 201.0f / 255.0f, 239.0f / 255.0f, 1.0f))

// The sizes and the offset last taken from the look and the small changes given to the bars are
// copied (the small changes not) but never saved; margins that are not finite fail the read.
template <typename T>
struct ListViewWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ListViewWidget", ZOR_LIST_VIEW_WIDGET_CLASS_GUID, T)

#define ZOR_LIST_VIEW_WIDGET_FIELDS(p_row)                                                                          \
  p_row(NestedRecord<ColorRGBA<float>>, m_backgroundColor, "backgroundColor", ELEMENT, ZOR_LIST_VIEW_WHITE,          \
        GET(getBackgroundColor))                                                                                    \
  p_row(NestedRecord<ResourceID>, m_backgroundImageID, "backgroundImageID", ELEMENT, ResourceID())                   \
  p_row(Enum8<BackgroundTypeEnum>, m_backgroundType, "backgroundType", ELEMENT, BackgroundTypeEnum::COLOR,           \
        GET(getBackgroundType), &zor_convertBackgroundTypeEnum)                                                      \
  p_row(NestedRecord<ColorRGBA<float>>, m_itemTextColor, "itemTextColor", ELEMENT,                                   \
        (ColorRGBA<float>(0.0f, 0.0f, 0.0f, 1.0f)), GET(getItemTextColor))                                           \
  p_row(NestedRecord<FontDescription>, m_itemTextFont, "itemTextFont", ELEMENT,                                      \
        (FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE)), GET(getItemTextFont))       \
  p_row(NestedRecord<ColorRGBA<float>>, m_itemBackgroundColor, "itemBackgroundColor", ELEMENT, ZOR_LIST_VIEW_WHITE,  \
        GET(getItemBackgroundColor))                                                                                \
  p_row(NestedRecord<ResourceID>, m_itemBackgroundImageID, "itemBackgroundImageID", ELEMENT, ResourceID())           \
  p_row(Enum8<BackgroundTypeEnum>, m_itemBackgroundType, "itemBackgroundType", ELEMENT, BackgroundTypeEnum::NONE,    \
        GET(getItemBackgroundType), &zor_convertBackgroundTypeEnum)                                                  \
  ZOR_LIST_VIEW_ITEM_STATE_FIELDS(p_row, OutOfFocus, "OutOfFocus", ZOR_LIST_VIEW_WHITE, NONE)                        \
  ZOR_LIST_VIEW_ITEM_STATE_FIELDS(p_row, MouseOn, "MouseOn", ZOR_LIST_VIEW_WHITE, NONE)                              \
  ZOR_LIST_VIEW_ITEM_STATE_FIELDS(p_row, Selected, "Selected", ZOR_LIST_VIEW_SELECTED, COLOR)                        \
  ZOR_LIST_VIEW_ITEM_STATE_FIELDS(p_row, SelectedOutOfFocus, "SelectedOutOfFocus", ZOR_LIST_VIEW_SELECTED, COLOR)    \
  ZOR_LIST_VIEW_ITEM_STATE_FIELDS(p_row, SelectedMouseOn, "SelectedMouseOn", ZOR_LIST_VIEW_SELECTED, COLOR)          \
  p_row(Enum8<BorderTypeEnum>, m_border, "border", ELEMENT, BorderTypeEnum::NORMAL, GET(getBorder),                  \
        &zor_convertBorderTypeEnum)                                                                                  \
  p_row(Enum8<ListViewWidgetBehaviorEnum>, m_behavior, "behavior", ELEMENT, ListViewWidgetBehaviorEnum::ROWS,        \
        GET(getBehavior), &zor_convertListViewWidgetBehaviorEnum)                                                    \
  p_row(Boolean, m_multiSelection, "multiSelection", ELEMENT, FALSE, GET_SET(isMultiSelection, setMultiSelection))   \
  p_row(HeldObjectList<IListColumn2D<T>>, m_columns, "columns", ELEMENT, HeldObjectList(), NONE,                    \
        HeldObjectListClasses{&zor_getListViewColumnClasses})                                                        \
  p_row(HeldObjectList<IListItem<T>>, m_listItems, "listItems", ELEMENT, HeldObjectList(), NONE,                    \
        HeldObjectListClasses{&zor_getListViewItemClasses})                                                          \
  p_row(Scalar<T>, m_marginLeft, "marginLeft", ELEMENT, T(0))                                    \
  p_row(Scalar<T>, m_marginRight, "marginRight", ELEMENT, T(0))                                 \
  p_row(Scalar<T>, m_marginTop, "marginTop", ELEMENT, T(0))                                       \
  p_row(Scalar<T>, m_marginBottom, "marginBottom", ELEMENT, T(0))                              \
  p_row(Boolean, m_marginNewline, "marginNewline", ELEMENT, TRUE, GET(isMarginNewline))                              \
  p_row(Boolean, m_marginNewcolumn, "marginNewcolumn", ELEMENT, TRUE, GET(isMarginNewcolumn))                        \
  p_row(UInt32, m_maxHeightInRows, "maxHeightInRows", ELEMENT, 0u, GET(getMaxHeightInRows))                          \
  p_row(Boolean, m_irregularItems, "irregularItems", ELEMENT, FALSE, GET(isIrregularItems))                          \
  p_row(Boolean, m_editable, "editable", ELEMENT, TRUE, GET_SET(isEditable, setEditable))                            \
  p_row(Boolean, m_hScroll, "hScroll", ELEMENT, TRUE, GET(isHScroll))                                                \
  p_row(Boolean, m_hScrollAutoHide, "hScrollAutoHide", ELEMENT, TRUE, GET_SET(isHScrollAutoHide, setHScrollAutoHide)) \
  p_row(Boolean, m_vScroll, "vScroll", ELEMENT, TRUE, GET(isVScroll))                                                \
  p_row(Boolean, m_vScrollAutoHide, "vScrollAutoHide", ELEMENT, TRUE, GET_SET(isVScrollAutoHide, setVScrollAutoHide)) \
  p_row(Boolean, m_lineCounter, "lineCounter", ELEMENT, FALSE, GET(isLineCounter))                                   \
  p_row(Boolean, m_mouseWheel, "mouseWheel", ELEMENT, TRUE, GET_SET(isMouseWheel, setMouseWheel))                    \
  p_row(Local<T>, m_offsetX, "offsetX", ELEMENT, T(0))                                                               \
  p_row(Local<T>, m_offsetY, "offsetY", ELEMENT, T(0))                                                               \
  p_row(Local<RectSize<T>>, m_containerSizeOnScreen, "containerSizeOnScreen", ELEMENT, RectSize<T>(),                \
        GET(getContainerSizeOnScreen))                                                                              \
  p_row(Local<RectSize<T>>, m_maxContainerSize, "maxContainerSize", ELEMENT, RectSize<T>(), GET(getMaxContainerSize))
  ZOR_RECORD_FIELDS(ListViewWidgetLevel, ZOR_LIST_VIEW_WIDGET_FIELDS)
#undef ZOR_LIST_VIEW_WIDGET_FIELDS

  // The fields' defaults, the bars' steps at 0 and the items changed, also by a clear.
  void init_This() {
    RecordFieldTable::init(*this);
    m_hScrollSmallChange = T(0);
    m_vScrollSmallChange = T(0);
    m_itemsChanged = TRUE;
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer);

  // The last steps given to the bars and whether the items changed since the engine last asked:
  // neither copied nor saved.
  T m_hScrollSmallChange = T(0);
  T m_vScrollSmallChange = T(0);
  bool_t m_itemsChanged = TRUE;
};

#undef ZOR_LIST_VIEW_WHITE
#undef ZOR_LIST_VIEW_SELECTED
#undef ZOR_LIST_VIEW_ITEM_STATE_FIELDS

template <typename T>
class ListViewWidget
    : public WrapperLevelT<ListViewWidget<T>, WWidgetT<T, IListViewWidget<T>, IWidget<T>>, ListViewWidgetLevel<T>> {
  typedef WrapperLevelT<ListViewWidget<T>, WWidgetT<T, IListViewWidget<T>, IWidget<T>>, ListViewWidgetLevel<T>>
      Helper;

 public:
  // The base's, then the seven images' GUIDs under "Textures", then, when p_recursive, the
  // children's (the walk below).
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  // The base's, then, when p_recursive, the children's.
  void collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const override;
  // The base's, then every image GUID that p_map holds, then, when p_recursive, the children's.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;

  // The 71 variables and feedback values of the list view are its own.
  bool_t setFeedbackValue(const String& p_name) override;
  // The widget's update, then every list view variable, the lists marked dirty and the scroll bars.
  void updateUnfoldedAspect() override;
  void updateScrollBars() override;

  ColorRGBA<float>& getMutableBackgroundColor() override { return this->getLevel().m_backgroundColor; }
  void setBackgroundColor(const ColorRGBA<float>& p_value) override;
  const GUID_t& getBackgroundImageGUIDRef() const override { return this->getLevel().m_backgroundImageID.m_guid; }
  void setBackgroundImageGUIDRef(const GUID_t& p_guid) override;
  uint32_t getBackgroundImageSubDataID() const override { return this->getLevel().m_backgroundImageID.m_subDataID; }
  void setBackgroundImageSubDataID(uint32_t p_subDataID) override;
  void setBackgroundType(BackgroundTypeEnum p_type) override;

  ColorRGBA<float>& getMutableItemTextColor() override { return this->getLevel().m_itemTextColor; }
  void setItemTextColor(const ColorRGBA<float>& p_value) override;
  FontDescription& getMutableItemTextFont() override { return this->getLevel().m_itemTextFont; }
  void setItemTextFont(const FontDescription& p_value) override;

// The accessors of one item state; the normal state's name part is empty.
#define ZOR_LIST_VIEW_STATE_ACCESSORS(p_state)                                                                     \
  ColorRGBA<float>& getMutableItem##p_state##TextColor() override { return this->getLevel().m_item##p_state##TextColor; } \
  void setItem##p_state##TextColor(const ColorRGBA<float>& p_value) override;                                     \
  ColorRGBA<float>& getMutableItem##p_state##BackgroundColor() override {                                         \
    return this->getLevel().m_item##p_state##BackgroundColor;                                                     \
  }                                                                                                               \
  void setItem##p_state##BackgroundColor(const ColorRGBA<float>& p_value) override;                               \
  const GUID_t& getItem##p_state##BackgroundImageGUIDRef() const override {                                       \
    return this->getLevel().m_item##p_state##BackgroundImageID.m_guid;                                            \
  }                                                                                                               \
  void setItem##p_state##BackgroundImageGUIDRef(const GUID_t& p_guid) override;                                   \
  uint32_t getItem##p_state##BackgroundImageSubDataID() const override {                                          \
    return this->getLevel().m_item##p_state##BackgroundImageID.m_subDataID;                                       \
  }                                                                                                               \
  void setItem##p_state##BackgroundImageSubDataID(uint32_t p_subDataID) override;                                 \
  void setItem##p_state##BackgroundType(BackgroundTypeEnum p_type) override;
  ZOR_LIST_VIEW_STATE_ACCESSORS(OutOfFocus)
  ZOR_LIST_VIEW_STATE_ACCESSORS(MouseOn)
  ZOR_LIST_VIEW_STATE_ACCESSORS(Selected)
  ZOR_LIST_VIEW_STATE_ACCESSORS(SelectedOutOfFocus)
  ZOR_LIST_VIEW_STATE_ACCESSORS(SelectedMouseOn)
#undef ZOR_LIST_VIEW_STATE_ACCESSORS
  ColorRGBA<float>& getMutableItemBackgroundColor() override { return this->getLevel().m_itemBackgroundColor; }
  void setItemBackgroundColor(const ColorRGBA<float>& p_value) override;
  const GUID_t& getItemBackgroundImageGUIDRef() const override {
    return this->getLevel().m_itemBackgroundImageID.m_guid;
  }
  void setItemBackgroundImageGUIDRef(const GUID_t& p_guid) override;
  uint32_t getItemBackgroundImageSubDataID() const override {
    return this->getLevel().m_itemBackgroundImageID.m_subDataID;
  }
  void setItemBackgroundImageSubDataID(uint32_t p_subDataID) override;
  void setItemBackgroundType(BackgroundTypeEnum p_type) override;

  void setBorder(BorderTypeEnum p_border) override;
  void setBehavior(ListViewWidgetBehaviorEnum p_behavior) override;

  IListOfObjects* getColumns() const override { return this->getLevel().m_columns.m_list.get(); }
  IListOfObjects* getMutableColumns(bool_t p_addRef) override;
  void setColumns(IListOfObjects* p_columns, bool_t p_shared) override;
  void clearColumns() override;
  IListOfObjects* getListItems() const override { return this->getLevel().m_listItems.m_list.get(); }
  IListOfObjects* getMutableListItems(bool_t p_addRef) override;
  void setListItems(IListOfObjects* p_items, bool_t p_shared) override;
  void clearListItems() override;
  void setListItemsDirty() override;
  IViewItem<T>* findListItemByNameAndIndex(const String& p_name, uint32_t p_index, bool_t p_recursive) const override;
  IListOfObjects* findListItemsByNameAndIndexRange(const String& p_name, uint32_t p_first, uint32_t p_last,
                                                   bool_t p_recursive, IListOfObjects* p_list) const override;

  const T& getMarginLeft() const override { return this->getLevel().m_marginLeft; }
  T& getMutableMarginLeft() override { return this->getLevel().m_marginLeft; }
  void setMarginLeft(const T& p_value) override;
  const T& getMarginRight() const override { return this->getLevel().m_marginRight; }
  T& getMutableMarginRight() override { return this->getLevel().m_marginRight; }
  void setMarginRight(const T& p_value) override;
  const T& getMarginTop() const override { return this->getLevel().m_marginTop; }
  T& getMutableMarginTop() override { return this->getLevel().m_marginTop; }
  void setMarginTop(const T& p_value) override;
  const T& getMarginBottom() const override { return this->getLevel().m_marginBottom; }
  T& getMutableMarginBottom() override { return this->getLevel().m_marginBottom; }
  void setMarginBottom(const T& p_value) override;
  void setMarginNewline(bool_t p_value) override;
  void setMarginNewcolumn(bool_t p_value) override;
  void setMaxHeightInRows(uint32_t p_value) override;
  void setIrregularItems(bool_t p_value) override;
  void setHScroll(bool_t p_value) override;
  void setVScroll(bool_t p_value) override;
  void setLineCounter(bool_t p_value) override;

  const T& getOffsetPositionX() const override { return this->getLevel().m_offsetX; }
  T& getMutableOffsetPositionX() override { return this->getLevel().m_offsetX; }
  void setOffsetPositionX(const T& p_x, bool_t p_updateScrollBar) override;
  const T& getOffsetPositionY() const override { return this->getLevel().m_offsetY; }
  T& getMutableOffsetPositionY() override { return this->getLevel().m_offsetY; }
  void setOffsetPositionY(const T& p_y, bool_t p_updateScrollBar) override;
  const T& getHScrollBarSmallChange() const override { return this->getLevel().m_hScrollSmallChange; }
  const T& getVScrollBarSmallChange() const override { return this->getLevel().m_vScrollSmallChange; }

  IViewItem<T>* getLastCheckedItem(bool_t p_addRef) const override;
  void setLastCheckedItem(IViewItem<T>* p_item) override;
  IListOfObjects* getCheckedItems() const override;
  void setListItemChecked(const String& p_name, uint32_t p_index, bool_t p_checked, SelectionModeEnum p_mode) override;
  void clearCheckedItems() override;

  ListViewWidgetReserved<T>* getListViewWidgetReserved() const override { return this->getLevelReserved(); }

  // Whether the items changed since the last call, which forgets it: raised by a new widget, a
  // new, cleared or dirty item list.
  bool_t consumeItemsChanged();

  // Where the offset of one direction may go with the visible length p_visible and the content's
  // length p_content: within [0, p_content - p_visible], 0 when the content fits. A value that is
  // not a number goes to 0.
  static T limitOffset(T p_offset, T p_visible, T p_content);

 private:
  IListViewWidget<T>* top() const;
  template <typename V, typename W>
  void setShown(V& p_field, const V& p_value, W p_write);
  void selectBorder(IListViewWidget<T>* p_self) const;
  void writeBackground(IListViewWidget<T>* p_self, bool_t p_withValues) const;
  void writeFont(IListViewWidget<T>* p_self) const;
  void writeViewMode(IListViewWidget<T>* p_self) const;
  void writeItemStates(IListViewWidget<T>* p_self) const;
  // One direction of the scroll pass; p_vertical says which.
  void scroll(IListViewWidget<T>* p_self, bool_t p_vertical, const RectSize<float>& p_average);
  void setOffset(bool_t p_vertical, T p_offset, bool_t p_updateScrollBar);
  // The children the GUID walks visit: the items, then the columns, each own list in its order;
  // a shared list is its owner's to walk. An entry that is null or not of its list's kind (set
  // through the lists' interface: a reader refuses both) is passed over, with one warning a list.
  template <typename F>
  void forEachOwnChild(F p_visit) const;
  template <typename F>
  static void forEachOwnEntry(const HeldObjectList& p_held, const GUID_t& p_kind, const char* p_key, F p_visit);
  static void warnSkippedEntries(const char* p_key, uint32_t p_skipped);
};

extern template class ListViewWidget<float>;
extern template class ListViewWidget<double>;

}  // namespace zor
