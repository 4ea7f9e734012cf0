// ContainerViewElement2D<T>: the 2D element under every list, tree and menu view. It holds the
// columns and the top-level view items (its own clones, or lists shared with their owner), the
// margins, limits and modes of the layout and the look of an item in six states; it flattens the
// item tree into the items to show, and lays those that touch its area out as instance elements.
//
// Its stored values are the rows below, one a field: the kind, the member, the key (also its
// name by path), the role, the initial value, the accessors, the name converter, the change
// flag that a set by path raises, and how a path reaches it. Beside them the element keeps run-time
// state that is never stored: the change flags, the unfolded items and elements, the prototypes,
// the checked items (reached through the companion), the measured width and the sizes the last
// layout computed.
//
// Page files are untrusted: entries of the item and column lists that are null or of another
// class are skipped with a WARN by the GUID walks and the unfolding, and every walk of the item
// tree stops MAX_TREE_DEPTH levels down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/math/vector2.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/records/font_description.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/levels/element_2d.h"
#include "zor_project/multi_aspect/multi_aspect_element.h"

// VALUE(getter, mutable getter, setter): a value read by const reference, changed in place and
// replaced.
#define ZOR_RECORD_ACCESSORS_VALUE(p_getter, p_mutable, p_setter) ZOR_CONTAINER_VIEW_VALUE_ACCESSORS, p_getter, p_mutable, p_setter
#define ZOR_CONTAINER_VIEW_VALUE_ACCESSORS(p_getter, p_mutable, p_setter, p_kind, p_member)          \
  const typename zor::Field##p_kind::Type& p_getter() const override {                               \
    return static_cast<const ZorOwner*>(this)->getOwnLevel().p_member;                               \
  }                                                                                                  \
  typename zor::Field##p_kind::Type& p_mutable() override {                                          \
    return static_cast<ZorOwner*>(this)->getOwnLevel().p_member;                                     \
  }                                                                                                  \
  void p_setter(const typename zor::Field##p_kind::Type& p_value) override {                         \
    static_cast<ZorOwner*>(this)->getOwnLevel().p_member = p_value;                                  \
  }

namespace zor {

template <typename T>
class ContainerViewElement2D;

// How a path reaches a field: the field itself with nothing after it (LEAF); its 32-bit number as
// an int whatever follows (ENUM); the whole value, or what follows inside it (VALUE); only what
// follows, inside it (INSIDE).
enum class ContainerViewReachEnum : uint8_t { LEAF, ENUM, VALUE, INSIDE };

// What does not depend on T.
struct ContainerViewSteps {
  // How deep the walks of the item tree go: items below this many levels are neither unfolded
  // nor searched.
  static constexpr uint32_t MAX_TREE_DEPTH = 256;

  static const FontDescription& defaultFont();
  static const String& texturesKey();
  // The view mode and tree view mode names for the one-byte reads and writes: with p_toValue the
  // exact name gives the value, otherwise the value its name; FALSE for any other.
  static bool_t convertViewMode(String& p_text, uint8_t& p_value, bool_t p_toValue);
  static bool_t convertTreeViewMode(String& p_text, uint8_t& p_value, bool_t p_toValue);
  // p_object as a view item of p_T's instance, else null (with a WARN naming p_where).
  template <typename p_T>
  static IViewItem<p_T>* asItem(IObject* p_object, const char* p_where) {
    IViewItem<p_T>* item = p_object != nullptr ? castToItem<p_T>(p_object) : nullptr;
    if (item == nullptr) {
      ZOR_LOG_WARN("%s: entry %s is no view item of this type, skipped", p_where,
                   p_object == nullptr ? "NULL" : p_object->getClassName().getData());
    }
    return item;
  }
  // The class check and cast of asItem, through the walks' cached cast: a tree's items are mostly of
  // one class, so the check and the full cast run once per class.
  template <typename p_T>
  static IViewItem<p_T>* castToItem(IObject* p_object) {
    return zor_cachedCast<IViewItem<p_T>>(
        p_object, [](IObject* p_item) { return p_item->findClassGUID(ZOR_VIEW_ITEM_CLASS_GUID); });
  }
};

// The stored fields in their stored order: (kind, member, key, role, initial, accessors,
// converter, change flag, reach). The lists ("columns", "viewItems") come before them.
#define ZOR_CONTAINER_VIEW_LOOK_ROWS(p_row, p_state, p_key, p_text, p_background)                                     \
  p_row(NestedRecord<ColorRGBA<float>>, m_item##p_state##TextColor, "item" p_key "TextColor", ELEMENT, p_text,        \
        VALUE(getItem##p_state##TextColor, getMutableItem##p_state##TextColor, setItem##p_state##TextColor), ,       \
        CHANGES(m_item##p_state##TextColorChanged), VALUE)                                                            \
  ZOR_CONTAINER_VIEW_BACKGROUND_ROWS(p_row, p_state, p_key, p_background)
#define ZOR_CONTAINER_VIEW_BACKGROUND_ROWS(p_row, p_state, p_key, p_background)                                       \
  p_row(NestedRecord<ColorRGBA<float>>, m_item##p_state##BackgroundColor, "item" p_key "BackgroundColor", ELEMENT,    \
        p_background,                                                                                                 \
        VALUE(getItem##p_state##BackgroundColor, getMutableItem##p_state##BackgroundColor,                            \
              setItem##p_state##BackgroundColor), ,                                                                   \
        CHANGES(m_item##p_state##BackgroundChanged), VALUE)                                                           \
  p_row(GUID, m_item##p_state##BackgroundImageGUID, "item" p_key "BackgroundImageGUID", ELEMENT, GUID_t(),           \
        GET_SET(getItem##p_state##BackgroundImageGUID, setItem##p_state##BackgroundImageGUID), ,                      \
        CHANGES(m_item##p_state##BackgroundChanged), LEAF)                                                            \
  p_row(UInt32, m_item##p_state##BackgroundSubImageID, "item" p_key "BackgroundSubImageID", ELEMENT, 0u,             \
        GET_SET(getItem##p_state##BackgroundSubImageID, setItem##p_state##BackgroundSubImageID), nullptr,             \
        CHANGES(m_item##p_state##BackgroundChanged), LEAF)                                                            \
  p_row(Enum8<BackgroundTypeEnum>, m_item##p_state##BackgroundType, "item" p_key "BackgroundType", ELEMENT,          \
        BackgroundTypeEnum::COLOR, GET_SET(getItem##p_state##BackgroundType, setItem##p_state##BackgroundType),       \
        &zor_convertBackgroundTypeEnum, CHANGES(m_item##p_state##BackgroundChanged), ENUM)

#define ZOR_CONTAINER_VIEW_ELEMENT_2D_FIELDS(p_row)                                                                   \
  p_row(Scalar<T>, m_marginLeft, "marginLeft", ELEMENT, T(0), VALUE(getMarginLeft, getMutableMarginLeft, setMarginLeft), , \
        CHANGES(m_layoutChanged), LEAF)                                                                               \
  p_row(Scalar<T>, m_marginRight, "marginRight", ELEMENT, T(0),                                                       \
        VALUE(getMarginRight, getMutableMarginRight, setMarginRight), , CHANGES(m_layoutChanged), LEAF)               \
  p_row(Scalar<T>, m_marginTop, "marginTop", ELEMENT, T(0), VALUE(getMarginTop, getMutableMarginTop, setMarginTop), , \
        CHANGES(m_layoutChanged), LEAF)                                                                               \
  p_row(Scalar<T>, m_marginBottom, "marginBottom", ELEMENT, T(0),                                                     \
        VALUE(getMarginBottom, getMutableMarginBottom, setMarginBottom), , CHANGES(m_layoutChanged), LEAF)            \
  p_row(NestedRecord<Vector2<T>>, m_offsetPosition, "offsetPosition", ELEMENT, Vector2<T>(),                          \
        VALUE(getOffsetPosition, getMutableOffsetPosition, setOffsetPosition), , READ_ONLY, VALUE)                    \
  p_row(NestedRecord<ColorRGBA<float>>, m_itemTextColor, "itemTextColor", ELEMENT, (ColorRGBA<float>(0, 0, 0, 1)),    \
        VALUE(getItemTextColor, getMutableItemTextColor, setItemTextColor), , CHANGES(m_itemTextColorChanged), VALUE) \
  p_row(NestedRecord<FontDescription>, m_itemTextFont, "itemTextFont", ELEMENT, ContainerViewSteps::defaultFont(),   \
        VALUE(getItemTextFont, getMutableItemTextFont, setItemTextFont), , CHANGES(m_itemTextFontChanged), INSIDE)    \
  ZOR_CONTAINER_VIEW_BACKGROUND_ROWS(p_row, , "", (ColorRGBA<float>(1, 1, 1, 1)))                                     \
  ZOR_CONTAINER_VIEW_LOOK_ROWS(p_row, OutOfFocus, "OutOfFocus", (ColorRGBA<float>(0, 0, 0, 1)),                       \
                               (ColorRGBA<float>(1, 1, 1, 1)))                                                        \
  ZOR_CONTAINER_VIEW_LOOK_ROWS(p_row, MouseOn, "MouseOn", (ColorRGBA<float>(0, 0, 0, 1)),                             \
                               (ColorRGBA<float>(1, 1, 1, 1)))                                                        \
  ZOR_CONTAINER_VIEW_LOOK_ROWS(p_row, Selected, "Selected", (ColorRGBA<float>(0, 0, 0, 1)),                           \
                               (ColorRGBA<float>(0.6f, 0.7882353f, 0.9372549f, 1)))                                   \
  ZOR_CONTAINER_VIEW_LOOK_ROWS(p_row, SelectedOutOfFocus, "SelectedOutOfFocus", (ColorRGBA<float>(0, 0, 0, 1)),       \
                               (ColorRGBA<float>(0.6f, 0.7882353f, 0.9372549f, 1)))                                   \
  ZOR_CONTAINER_VIEW_LOOK_ROWS(p_row, SelectedMouseOn, "SelectedMouseOn", (ColorRGBA<float>(0, 0, 0, 1)),             \
                               (ColorRGBA<float>(0.6f, 0.7882353f, 0.9372549f, 1)))                                   \
  p_row(Boolean, m_marginNewline, "marginNewline", ELEMENT, FALSE, GET_SET(isMarginNewline, setMarginNewline), ,     \
        CHANGES(m_layoutChanged), LEAF)                                                                               \
  p_row(Scalar<T>, m_maxHorizontalSpace, "maxHorizontalSpace", ELEMENT, T(65536),                                     \
        VALUE(getMaxHorizontalSpace, getMutableMaxHorizontalSpace, setMaxHorizontalSpace), ,                          \
        CHANGES(m_layoutChanged), LEAF)                                                                               \
  p_row(UInt32, m_maxHeightInRows, "maxHeightInRows", ELEMENT, 0u, GET_SET(getMaxHeightInRows, setMaxHeightInRows),  \
        nullptr, CHANGES(m_layoutChanged), LEAF)                                                                      \
  p_row(Boolean, m_irregularItems, "irregularItems", ELEMENT, FALSE, GET_SET(isIrregularItems, setIrregularItems), , \
        CHANGES(m_layoutChanged), LEAF)                                                                               \
  p_row(Enum8<ViewModeEnum>, m_viewMode, "viewMode", ELEMENT, ViewModeEnum::ROWS, GET_SET(getViewMode, setViewMode), \
        &ContainerViewSteps::convertViewMode, CHANGES(m_layoutChanged), ENUM)                                         \
  p_row(Enum8<TreeViewModeEnum>, m_treeViewMode, "treeViewMode", ELEMENT, TreeViewModeEnum::NONE,                    \
        GET_SET(getTreeViewMode, setTreeViewMode), &ContainerViewSteps::convertTreeViewMode,                          \
        CHANGES(m_layoutChanged), ENUM)

// A row without its change flag and reach columns, for the record steps.
#define ZOR_CONTAINER_VIEW_MEMBER(p_kind, p_member, p_key, p_role, p_initial, p_accessors, p_converter, p_flag,      \
                                  p_reach)                                                                            \
  ZOR_RECORD_FIELD_MEMBER(p_kind, p_member, p_key, p_role, p_initial)
#define ZOR_CONTAINER_VIEW_RECORD_ROW(p_kind, p_member, p_key, p_role, p_initial, p_accessors, p_converter, p_flag,  \
                                      p_reach)                                                                        \
  ZOR_RECORD_FIELD_ROW(p_kind, p_member, p_key, p_role, p_initial, p_accessors, p_converter)
#define ZOR_CONTAINER_VIEW_ACCESSOR_ROW(p_kind, p_member, p_key, p_role, p_initial, p_accessors, p_converter, p_flag, \
                                        p_reach)                                                                      \
  ZOR_RECORD_FIELD_ACCESSORS(p_kind, p_member, p_key, p_role, p_initial, p_accessors)
#define ZOR_CONTAINER_VIEW_RECORD_ROWS(p_row) ZOR_CONTAINER_VIEW_ELEMENT_2D_FIELDS(ZOR_CONTAINER_VIEW_RECORD_ROW)
#define ZOR_CONTAINER_VIEW_ACCESSOR_ROWS(p_row) ZOR_CONTAINER_VIEW_ELEMENT_2D_FIELDS(ZOR_CONTAINER_VIEW_ACCESSOR_ROW)

template <typename T>
struct ContainerViewElement2DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ContainerViewElement2D", ZOR_CONTAINER_VIEW_ELEMENT_2D_CLASS_GUID, T)
  typedef T CoordinateType;
  typedef ContainerViewElement2DReserved<T> ReservedInterface;
  static constexpr uint64_t NOT_REFILLING = ~uint64_t(0);

  ContainerViewElement2DLevel() = default;
  ContainerViewElement2DLevel(const ContainerViewElement2DLevel&) = delete;
  ContainerViewElement2DLevel& operator=(const ContainerViewElement2DLevel&) = delete;

  ZOR_CONTAINER_VIEW_ELEMENT_2D_FIELDS(ZOR_CONTAINER_VIEW_MEMBER)
  ZOR_RECORD_FIELD_ROWS(ContainerViewElement2DLevel, ZOR_CONTAINER_VIEW_RECORD_ROWS)
  ZOR_RECORD_FIELD_ACCESSOR_LAYER(ContainerViewElement2DLevel, ZOR_CONTAINER_VIEW_ACCESSOR_ROWS)

  // Every field to its default; the pointers set to null without a release (a fresh object, or
  // one released just before), the temporary sizes untouched.
  void init_This();
  // Gives back every object held, resets the look to its cleared state and the image GUIDs to
  // zero, and resets the size on screen and the maximum size; the average item size stays, and
  // "containerView" is not held.
  void release_This();
  // The lists (shared again when the source shares them, else cloned) and the stored values; the
  // run-time state stays as clear left it.
  void copy_This(const ContainerViewElement2DLevel& p_src);
  // "columns", "viewItems", then the rows.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // Releases p_list and holds p_source itself, with a reference added, when p_shared, or a clone
  // of it otherwise; null holds nothing. p_shared is kept as the by-reference flag.
  static void holdList(IListOfObjects*& p_list, bool_t& p_byReference, IListOfObjects* p_source, bool_t p_shared);

  // The run-time state. One reference held to each object but "containerView".
  IListOfObjects* m_columns = nullptr;
  bool_t m_columnsByReference = FALSE;
  IListOfObjects* m_viewItems = nullptr;
  bool_t m_viewItemsByReference = FALSE;
  bool_t m_itemTextFontChanged = TRUE;
  bool_t m_itemTextColorChanged = TRUE;
  bool_t m_itemBackgroundChanged = TRUE;
  bool_t m_itemOutOfFocusTextColorChanged = TRUE;
  bool_t m_itemOutOfFocusBackgroundChanged = TRUE;
  bool_t m_itemMouseOnTextColorChanged = TRUE;
  bool_t m_itemMouseOnBackgroundChanged = TRUE;
  bool_t m_itemSelectedTextColorChanged = TRUE;
  bool_t m_itemSelectedBackgroundChanged = TRUE;
  bool_t m_itemSelectedOutOfFocusTextColorChanged = TRUE;
  bool_t m_itemSelectedOutOfFocusBackgroundChanged = TRUE;
  bool_t m_itemSelectedMouseOnTextColorChanged = TRUE;
  bool_t m_itemSelectedMouseOnBackgroundChanged = TRUE;
  bool_t m_layoutChanged = TRUE;
  IArrayOfObjects* m_unfoldedViewItems = nullptr;
  // While a rebuild refills the unfolded list in place, the next place to fill; else
  // NOT_REFILLING.
  uint64_t m_unfoldedPlaces = NOT_REFILLING;
  IHashMapOfObjects<GUID_t>* m_unfoldedElements = nullptr;
  IObject* m_lastCheckedItem = nullptr;
  IListOfObjects* m_checkedItems = nullptr;
  IHashMapOfObjects<IObject*>* m_precalculatedElements = nullptr;
  // Beside the unfolded list, the size each of its items is placed at and whether it is placed at
  // all, so that a layout pass finds the items on screen without asking every item. Current while
  // m_unfoldedSizesCurrent is set (an unfolding clears it) and the items' stamp is
  // m_unfoldedSizesStamp. With each size, the heights of the placed items before it added up, and
  // beside the array their sum, how many are placed and whether no placed height is negative or
  // NaN: the rows then go down in that order, and a pass finds the first one on screen by halving.
  struct UnfoldedItemSize {
    T m_width;
    T m_height;
    T m_top;
    bool_t m_placed;
  };
  struct UnfoldedSizesSum {
    T m_height = T(0);
    uint64_t m_placed = 0;
    bool_t m_ordered = FALSE;
  };
  Array<UnfoldedItemSize> m_unfoldedSizes;
  UnfoldedSizesSum m_unfoldedSizesSum;
  uint64_t m_unfoldedSizesStamp = 0;
  bool_t m_unfoldedSizesCurrent = FALSE;
  // The tree as the last unfolding found it: the entries of the item list in their order, the
  // unfolded order they gave and, beside each place, how many places its item and its shown
  // descendants take, in the tree mode it was made for (indented or not), at the items' stamp
  // m_keptTreeStamp. An item whose subtree count is not past that stamp has not changed since,
  // nor has any descendant (each change marks the ancestors), so the next unfolding takes its
  // places from the kept order without reading them; a subtree whose item's own shape changed is
  // walked again; any other goes down to its children's places. Kept only when every item met is
  // of the plain class (known to mark its changes), linked to the item it is shown under, and
  // nothing was refused with a WARN (which every unfolding repeats). The items are not held: any
  // change that could free one marks its parent first, and a new item at a freed one's address
  // has a count past every stamp. A child list changed behind its item (through getNodes), which
  // marks nothing and leaves the links wrong, is not seen. The next order is built beside the kept
  // one and the two are swapped, so their storage stays.
  Array<IObject*> m_keptTopEntries;
  Array<IViewItem<T>*> m_keptUnfolded;
  Array<uint32_t> m_keptSpans;
  Array<IViewItem<T>*> m_nextUnfolded;
  Array<uint32_t> m_nextSpans;
  uint64_t m_keptTreeStamp = 0;
  bool_t m_keptTreeIndented = FALSE;
  bool_t m_keptTreeCurrent = FALSE;
  // 0xFFFFFFFE until a layout measured an item.
  uint32_t m_measuredItemWidth = 0xFFFFFFFEu;
  RectSize<T> m_tempContainerSizeOnScreen;
  RectSize<T> m_tempMaxContainerSize;
  RectSize<T> m_tempAverageItemSize;
  // The element's outermost object, refreshed by every get by path; not held.
  IObject* m_containerView = nullptr;
  [[no_unique_address]] SequenceChecker m_sequence;
};

// The names a path reaches: 46 for a get ("columns" and "viewItems" are the 2D element's), 44 for
// a set (not "offsetPosition" nor the three temporary sizes).
template <typename T>
struct ContainerViewPaths {
  typedef ContainerViewElement2DLevel<T> Level;
  typedef VariableReference* (*Refer)(Level& p_level, const String& p_rest);
  enum SetEnum : uint8_t { SET_FLAGGED, SET_LIST_COLUMNS, SET_LIST_VIEW_ITEMS, SET_REFUSED, NOT_SET };
  struct Entry {
    const char* m_key;
    Refer m_refer;  // null for a name only set
    SetEnum m_set;
    bool_t Level::*m_flag;
  };

  // The entry of p_root among the gets (p_forSet FALSE) or the sets, or null.
  static const Entry* find(const String& p_root, bool_t p_forSet);
};

// The companion: the level services and the checked items, on the element's own thread.
template <typename Owner>
class ContainerViewElement2DCompanion final : public ObjectLevelReservedT<Owner> {
 public:
  using ObjectLevelReservedT<Owner>::ObjectLevelReservedT;

  IObject* getLastCheckedItem(bool_t p_addRef) const override {
    const auto& level = ownLevel();
    if (level.m_lastCheckedItem != nullptr && p_addRef) {
      level.m_lastCheckedItem->addRef();
    }
    return level.m_lastCheckedItem;
  }
  void setLastCheckedItem(IObject* p_item) override {
    auto& level = ownLevel();
    // The new reference first: the item held may be the one given.
    if (p_item != nullptr) {
      p_item->addRef();
    }
    if (level.m_lastCheckedItem != nullptr) {
      level.m_lastCheckedItem->release();
    }
    level.m_lastCheckedItem = p_item;
  }
  const IListOfObjects* getCheckedItems() const override { return ownLevel().m_checkedItems; }
  IListOfObjects* getMutableCheckedItems(bool_t p_addRef) override {
    auto& level = ownLevel();
    if (level.m_checkedItems == nullptr) {
      level.m_checkedItems = zor_createObject<IListOfObjects>();
      ZOR_ASSERT(level.m_checkedItems != NULL);
    }
    if (p_addRef) {
      level.m_checkedItems->addRef();
    }
    return level.m_checkedItems;
  }
  void clearCheckedItems() override {
    auto& level = ownLevel();
    if (level.m_checkedItems != nullptr) {
      level.m_checkedItems->release();
      level.m_checkedItems = nullptr;
    }
  }
  bool_t isLayoutChanged() const override { return this->m_object->getOwnLevel().m_layoutChanged; }
  void setLayoutChanged(bool_t p_changed) override { this->m_object->getOwnLevel().m_layoutChanged = p_changed; }

 private:
  // The owner's level, on the thread that owns the element.
  auto& ownLevel() const {
    auto& level = this->m_object->getOwnLevel();
    ZOR_ASSERT_SEQUENCE(level.m_sequence);
    return level;
  }
};

template <typename T>
using ContainerViewElement2DWrapper =
    ModuleElementLevelWrapperT<WElement2DT<T, IContainerViewElement2D<T>, IElement2D<T>>, Element2D<T>>;

template <typename T>
using ContainerViewElement2DBase = WrapperLevelT<ContainerViewElement2D<T>, ContainerViewElement2DWrapper<T>,
                                                 ContainerViewElement2DLevel<T>, ContainerViewElement2DCompanion>;

template <typename T>
class ContainerViewElement2D : public ContainerViewElement2DBase<T> {
  typedef ContainerViewElement2DBase<T> Helper;
  typedef ContainerViewElement2DLevel<T> Level;

 public:
  // ---- Object services ----
  // The 2D element's walk, then, with p_recursive, that of every view item of an owned item
  // list and every column of an owned column list; the six look images under "Textures".
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  void collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const override;
  // The same walk; the six look images are replaced when p_map holds them.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;
  // The 46 names (the caller owns the reference); any other path is the 2D element's.
  VariableReference* getVariableReferenceByPath(const String& p_path) override;
  // "columns" and "viewItems" take a list object, shared when the value is borrowed; the other
  // names raise their change flag and go on to the 2D element; "containerView" is refused.
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override;

  // ---- Lists ----
  const IListOfObjects* getColumns() const override { return this->getLevel().m_columns; }
  IListOfObjects* getMutableColumns(bool_t p_addRef) override;
  void setColumns(IListOfObjects* p_list, bool_t p_borrowed) override {
    Level& level = this->getLevel();
    Level::holdList(level.m_columns, level.m_columnsByReference, p_list, p_borrowed);
  }
  void releaseColumns() override {
    Level& level = this->getLevel();
    Level::holdList(level.m_columns, level.m_columnsByReference, nullptr, FALSE);
  }
  const IListOfObjects* getViewItems() const override { return this->getLevel().m_viewItems; }
  IListOfObjects* getMutableViewItems(bool_t p_addRef) override;
  void setViewItems(IListOfObjects* p_list, bool_t p_borrowed) override {
    Level& level = this->getLevel();
    Level::holdList(level.m_viewItems, level.m_viewItemsByReference, p_list, p_borrowed);
  }
  void releaseViewItems() override {
    Level& level = this->getLevel();
    Level::holdList(level.m_viewItems, level.m_viewItemsByReference, nullptr, FALSE);
  }

  // ---- Lookups over the item tree ----
  IViewItem<T>* findViewItemByNameAndIndex(const String& p_name, uint32_t p_index, bool_t p_recursive) const override;
  IListOfObjects* findViewItemsByNameAndIndexRange(const String& p_name, uint32_t p_firstIndex, uint32_t p_lastIndex,
                                                   bool_t p_recursive, IListOfObjects* p_list) const override;

  // ---- Unfolding ----
  IArrayOfObjects* getUnfoldedViewItems(bool_t p_addRef) const override;
  void unfoldViewItems(IViewItem<T>* p_item, uint32_t& p_depth) override;
  IHashMapOfObjects<GUID_t>* getUnfoldedElements(bool_t p_addRef) const override;
  void unfoldElementsOnScreen(ICanvasReserved<T>* p_canvas, const Rect<T>& p_rect, IElement2D<T>* p_itemsContainer,
                              IObject* p_compositor, UpdateItemReference_FUNC<T> p_updateReference,
                              UpdateItemTransform_FUNC<T> p_updateTransform) override;
  // Clears the transform-updated flag of p_element and of its shown descendants.
  static void resetTransformUpdated(IElement2D<T>* p_element);

  ContainerViewElement2DReserved<T>* getContainerViewElement2DReserved() const override {
    return this->getLevelReserved();
  }

 private:
  // The element as its outermost object sees it, so that a class built on it has its own
  // operations used.
  IContainerViewElement2D<T>* outer() const;
  // The walk of the view items of an owned item list, then of the columns of an owned column
  // list; p_visit(object) for each entry of the right class.
  template <typename F>
  void forEachOwnedEntry(const char* p_where, F p_visit) const;
  // Appends p_item at p_depth and, when it is opened, its child items, down to MAX_TREE_DEPTH.
  // Each child goes through p_top's unfoldViewItems, or straight here when p_top is this object.
  void unfoldSubtree(IContainerViewElement2D<T>* p_top, IViewItem<T>* p_item, uint32_t& p_depth);
  // p_item's children at p_depth + 1, each through p_top's unfoldViewItems or, with p_itself,
  // straight here.
  void unfoldChildren(IContainerViewElement2D<T>* p_top, bool_t p_itself, IViewItem<T>* p_item, uint32_t& p_depth);
  // TRUE when p_top is this object of this very class: nothing overrides the unfolding then.
  bool_t unfoldsItself(IContainerViewElement2D<T>* p_top) const;
  // Puts p_item at the next place of a list refilled in place, else at the end of the list.
  void appendUnfolded(IViewItem<T>* p_item);
  // Whether the kept tree was made from the item list's entries as they are now, in this tree mode.
  bool_t keptTreeFits(bool_t p_indented) const;
  // Whether no kept top entry's subtree changed since the kept stamp.
  bool_t keptTreeUnchanged() const;
  // The next order from the item list: each entry's subtree from the kept one where it fits, else
  // walked. FALSE when some item may not be kept.
  bool_t buildNextTree(bool_t p_indented, bool_t p_fromKept);
  // Appends p_item at p_depth and, when p_descend and it is opened, its shown descendants to the
  // next order, reading every item. p_parent is the item it is shown under (null at the top).
  void walkSubtree(IViewItem<T>* p_item, const IViewItem<T>* p_parent, uint32_t p_depth, bool_t p_descend,
                   bool_t& p_keep);
  // Appends the subtree of the kept place p_at: its places as they are when nothing in it changed
  // since the kept stamp, its item walked again when its own shape changed, else its item and
  // each of its shown children's subtrees in turn.
  void refreshSubtree(uint64_t p_at, const IViewItem<T>* p_parent, uint32_t p_depth, bool_t p_descend,
                      bool_t& p_keep);
};

extern template struct ContainerViewElement2DLevel<float>;
extern template struct ContainerViewElement2DLevel<double>;
extern template struct ContainerViewPaths<float>;
extern template struct ContainerViewPaths<double>;
extern template class ContainerViewElement2D<float>;
extern template class ContainerViewElement2D<double>;

}  // namespace zor
