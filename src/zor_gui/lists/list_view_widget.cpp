/*
 * Implements a list view widget as a layer over a declarative look: setters store a value in the
 * widget's level and write it to named aspect variables, and updateUnfoldedAspect writes the whole
 * set again. In the other direction, updateScrollBars reads back the sizes measured by the look,
 * stores them and derives scroll ranges and limited offsets from them. The variable names live in
 * one shared table, which also tells setFeedbackValue which names belong to this widget. Variable
 * writes are skipped while the look is locked, so the stored fields are the source from which a
 * later full update catches up. The remaining code manages the column and item lists, searches the
 * items, walks owned children for GUID work and forwards check handling.
 */
#include "zor_gui/lists/list_view_widget.h"

#include <cmath>
#include <string>
#include <vector>

#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_value.h"
#include "zor_gui/lists/list_checking.h"
#include "zor_gui/widgets/outer_interface.h"
#include "zor_gui/widgets/widget_look_steps.h"

namespace {

using zor::String;

// The variables of one item state, in the order the full update writes them.
struct ItemStateNames {
  // The field order matters: the ListViewKeys constructor fills this struct with a positional
  // brace list, so a reordered or inserted field would silently pair a member with another
  // variable's name.
  String m_textColor;
  String m_backgroundColor;
  String m_imageGUID;
  String m_subImageID;
  String m_backgroundType;
};

// The variables of one scroll direction.
struct ScrollBarNames {
  // This order is also positional, because m_h and m_v below are initialised by brace lists in
  // exactly this sequence.
  String m_hidden;
  String m_enabled;
  String m_smallChange;
  String m_largeChange;
  String m_max;
  // m_value is the position of the bar and m_offset the position of the content. They are separate
  // variables so that setOffset can move the content without touching the bar; scroll writes the
  // same number to both.
  String m_value;
  String m_offset;
};

// The item states in field order; the normal state has no name part.
const char* const STATE_PARTS[6] = {"", "OutOfFocus_", "MouseOn_", "Selected_", "Selected_OutOfFocus_",
                                    "Selected_MouseOn_"};
// The values index STATE_PARTS, ListViewKeys::m_states and the rows of the table in
// writeItemStates. A new or moved state has to change in all of these together, along with the
// loop bounds of 6.
enum : int { NORMAL_STATE, OUT_OF_FOCUS, MOUSE_ON, SELECTED, SELECTED_OUT_OF_FOCUS, SELECTED_MOUSE_ON };

// The table of all variable names, built once so that setters and updates don't construct strings
// on each write. Besides the names themselves it holds m_own, a lookup map over them that
// setFeedbackValue uses to recognise a variable of this widget.
struct ListViewKeys {
  String m_colorHidden{"Background_Color_Hidden"};
  String m_color{"Background_Color"};
  String m_imageHidden{"Background_Image_Hidden"};
  String m_image{"Background_Image"};
  String m_subImage{"Background_Image_SubImageID"};
  String m_columns{"ContainerView_Columns"};
  String m_viewItems{"ContainerView_ViewItems"};
  // Left, right, top, bottom. The margin setters use the indices 0 to 3 directly, and
  // updateUnfoldedAspect builds its value array in the same order.
  String m_margins[4] = {String("ContainerView_MarginLeft"), String("ContainerView_MarginRight"),
                         String("ContainerView_MarginTop"), String("ContainerView_MarginBottom")};
  String m_viewMode{"ContainerView_ViewMode"};
  String m_marginNewline{"ContainerView_MarginNewline"};
  String m_marginNewcolumn{"ContainerView_MarginNewcolumn"};
  String m_maxHeightInRows{"ContainerView_MaxHeightInRows"};
  String m_irregularItems{"ContainerView_IrregularItems"};
  String m_lineCounter{"ContainerView_LineCounter"};
  // The order is family, size, bold, italic, underline, strike-out, raster; writeFont hands the
  // names on by position.
  String m_font[7] = {String("ContainerView_Item_Text_Font_Family"),    String("ContainerView_Item_Text_Font_Size"),
                      String("ContainerView_Item_Text_Font_Bold"),      String("ContainerView_Item_Text_Font_Italic"),
                      String("ContainerView_Item_Text_Font_Underline"), String("ContainerView_Item_Text_Font_StrikeOut"),
                      String("ContainerView_Item_Text_Font_Raster")};
  // Left empty by the member initialisers and filled in the constructor, since these names are
  // composed from STATE_PARTS.
  ItemStateNames m_states[6];
  ScrollBarNames m_h{String("HScrollBar_Hidden"),      String("HScrollBar_Enabled"), String("HScrollBar_SmallChange"),
                     String("HScrollBar_LargeChange"), String("HScrollBar_Max"),     String("HScrollBar_Value"),
                     String("ContainerView_OffsetPosition_X")};
  ScrollBarNames m_v{String("VScrollBar_Hidden"),      String("VScrollBar_Enabled"), String("VScrollBar_SmallChange"),
                     String("VScrollBar_LargeChange"), String("VScrollBar_Max"),     String("VScrollBar_Value"),
                     String("ContainerView_OffsetPosition_Y")};
  // This name and the next two are inputs: updateScrollBars reads them from the look, and nothing
  // here writes them.
  String m_visibleSize{"Temp_ContainerSizeOnScreen"};
  String m_contentSize{"Temp_MaxContainerSize"};
  String m_averageSize{"Temp_AverageItemSize"};
  // The key under which image GUIDs are reported in collectResourceGUIDReferences. It is not a
  // variable of the look and is therefore not registered with own().
  String m_textures{"Textures"};
  // Raw character pointers into the String members of this object, collected only to build m_own.
  // They rely on those strings staying unchanged, so a name must have its final value before it is
  // passed to own().
  std::vector<const char*> m_ownNames;
  zor::HashMap<String, unsigned int>* m_own = nullptr;

  ListViewKeys() {
    for (int i = 0; i < 6; ++i) {
      // For index 4 the prefix becomes "ContainerView_Item_Selected_OutOfFocus_", giving
      // "ContainerView_Item_Selected_OutOfFocus_Text_Color"; for index 0 the part is empty and the
      // result is "ContainerView_Item_Text_Color".
      const std::string prefix = std::string("ContainerView_Item_") + STATE_PARTS[i];
      m_states[i] = {String((prefix + "Text_Color").c_str()), String((prefix + "Background_Color").c_str()),
                     String((prefix + "Background_ImageGUID").c_str()),
                     String((prefix + "Background_SubImageID").c_str()), String((prefix + "Background_Type").c_str())};
    }
    // Registration starts only after m_states is filled, because own() takes the data pointer a
    // string has at that moment. A new name member must be added here or to one of the loops
    // below, otherwise setFeedbackValue does not recognise it through m_own.
    const String* singles[] = {&m_colorHidden,     &m_color,           &m_imageHidden,    &m_image,
                               &m_subImage,        &m_columns,         &m_viewItems,      &m_viewMode,
                               &m_marginNewline,   &m_marginNewcolumn, &m_maxHeightInRows, &m_irregularItems,
                               &m_lineCounter,     &m_visibleSize,     &m_contentSize,    &m_averageSize};
    for (const String* name : singles) {
      own(*name);
    }
    for (const String& name : m_margins) {
      own(name);
    }
    for (const String& name : m_font) {
      own(name);
    }
    for (const ItemStateNames& state : m_states) {
      for (const String* name : {&state.m_textColor, &state.m_backgroundColor, &state.m_imageGUID,
                                 &state.m_subImageID, &state.m_backgroundType}) {
        own(*name);
      }
    }
    // Both directions are registered in full, including the offset variables, whose names start
    // with ContainerView_ and not with a scroll bar prefix.
    for (const ScrollBarNames* bar : {&m_h, &m_v}) {
      for (const String* name : {&bar->m_hidden, &bar->m_enabled, &bar->m_smallChange, &bar->m_largeChange,
                                 &bar->m_max, &bar->m_value, &bar->m_offset}) {
        own(*name);
      }
    }
    // Must stay last: the count and the pointer array are taken as they are now, so a name passed
    // to own() afterwards would not be in the map.
    m_own = String::createMapOfStringCases(static_cast<unsigned int>(m_ownNames.size()), m_ownNames.data());
  }
  void own(const String& p_name) { m_ownNames.push_back(p_name.getData()); }
};

// Built by the first call, under the language's one-time initialisation, and kept for the process.
const ListViewKeys& keys() {
  // The object is allocated and never deleted, so no destructor runs at process exit and
  // references returned earlier stay valid even for code running during static destruction.
  static const ListViewKeys* const s_keys = new ListViewKeys();
  return *s_keys;
}


// The name without a trailing bracketed part ("Row[2]" gives "Row"); the name itself otherwise.
String withoutTrailingBrackets(const String& p_name) {
  const size_t length = p_name.getLength();
  // Only a name that ends in ']' can carry an index part. The length test comes first, so that an
  // empty name never reads the character at length - 1.
  if (length < 2 || p_name.getData()[length - 1] != ']') {
    return p_name;
  }
  const char* const data = p_name.getData();
  // The scan runs backwards from the character before the final ']' and stops at the nearest '[',
  // so only the last bracket pair goes: "Row[2][5]" gives "Row[2]". The decrement inside the
  // condition lets the unsigned counter reach 0 without wrapping into the body. Without any '['
  // the name comes back whole.
  for (size_t i = length - 1; i-- > 0;) {
    if (data[i] == '[') {
      return String::newFromBytes(data, i);
    }
  }
  return p_name;
}

// The range lookup's match: the names compare as truncated strings, or equal once a trailing
// bracketed index part is taken off one of them.
bool_t rangeNameMatches(const String& p_itemName, const String& p_name) {
  // Brackets are removed from one side at a time. "Row[2]" therefore matches "Row" in either
  // direction, while the bracket rule alone does not make "Row[2]" match "Row[3]", since "Row"
  // equals neither full name.
  return p_itemName.compareTruncatedString(p_name) || withoutTrailingBrackets(p_itemName) == p_name ||
                 p_itemName == withoutTrailingBrackets(p_name)
             ? TRUE
             : FALSE;
}

// Tests an index against inclusive bounds, where ANY_INDEX leaves that end open: with first 3 and
// last ANY_INDEX, 3 and 10 pass and 2 fails. Passing the same index for both bounds asks for
// equality, or accepts every index when it is ANY_INDEX.
bool_t inRange(uint32_t p_index, uint32_t p_first, uint32_t p_last) {
  constexpr uint32_t any = zor::IViewItem<float>::ANY_INDEX;
  return (p_first == any || p_index >= p_first) && (p_last == any || p_index <= p_last);
}

}  // namespace

// Describes the columns field as a two-level rule: the field takes a list object, and the nested
// entry names the column class for what the list contains. All parts are function statics because
// they point to each other and the caller receives a bare pointer.
const zor::AllowedClasses* zor_getListViewColumnClasses() {
  static const zor::GUID_t s_column = ZOR_LIST_COLUMN_2D_CLASS_GUID;
  static const zor::GUID_t s_list = ZOR_LIST_OF_OBJECTS_CLASS_GUID;
  static const zor::AllowedClasses s_columns = {&s_column, 1, nullptr, TRUE};
  static const zor::AllowedClasses s_field = {&s_list, 1, &s_columns, TRUE};
  return &s_field;
}

// The same two-level rule for the items field, with a family of classes in place of a single one
// for the entries.
const zor::AllowedClasses* zor_getListViewItemClasses() {
  // The list item family: list items and the items derived from them.
  static const zor::GUID_t s_family[] = {ZOR_LIST_ITEM_CLASS_GUID,
                                         ZOR_TREE_ITEM_CLASS_GUID,
                                         ZOR_MENU_ITEM_CLASS_GUID,
                                         ZOR_TAB_PAGE_ITEM_CLASS_GUID,
                                         ZOR_PROPERTY_ITEM_CLASS_GUID,
                                         ZOR_BOOLEAN_PROPERTY_ITEM_CLASS_GUID,
                                         ZOR_NUMBER_PROPERTY_ITEM_CLASS_GUID,
                                         ZOR_TEXT_PROPERTY_ITEM_CLASS_GUID,
                                         ZOR_LIST_PROPERTY_ITEM_CLASS_GUID};
  static const zor::GUID_t s_list = ZOR_LIST_OF_OBJECTS_CLASS_GUID;
  // The count is written by hand and must equal the number of GUIDs in s_family: too small a
  // number drops the last classes, too large a one reads past the array.
  static const zor::AllowedClasses s_items = {s_family, 9, nullptr, TRUE};
  static const zor::AllowedClasses s_field = {&s_list, 1, &s_items, TRUE};
  return &s_field;
}

namespace zor {

// Reads the fields through the record table and then checks the margins, which go into the layout
// as plain numbers. A NaN or infinite margin makes the read fail, but the fields are already
// overwritten by then, so a caller must not treat the object as unchanged after FALSE.
template <typename T>
bool_t ListViewWidgetLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  if (!RecordFieldTable::read(*this, p_deserializer)) {
    return FALSE;
  }
  for (const T margin : {m_marginLeft, m_marginRight, m_marginTop, m_marginBottom}) {
    if (!std::isfinite(margin)) {
      ZOR_LOG_ERROR("List view margin is not finite");
      return FALSE;
    }
  }
  return TRUE;
}

// Gives the interface of the outer object for this widget. The look is written, and its lock
// queried, through this pointer and not through this, so that calls reach whatever object the
// widget is part of.
template <typename T>
IListViewWidget<T>* ListViewWidget<T>::top() const {
  return zor_getOuterInterface<IListViewWidget<T>>(this);
}

// ---- Resources ----

#define ZOR_LIST_VIEW_IMAGE_MEMBERS(p_do)                                                                     \
  p_do(m_backgroundImageID) p_do(m_itemBackgroundImageID) p_do(m_itemOutOfFocusBackgroundImageID)             \
      p_do(m_itemMouseOnBackgroundImageID) p_do(m_itemSelectedBackgroundImageID)                              \
          p_do(m_itemSelectedOutOfFocusBackgroundImageID) p_do(m_itemSelectedMouseOnBackgroundImageID)

// Calls p_visit for the entries of a list that this widget holds for itself. A missing list and a
// shared one are both passed over, so a recursive collect or replace does not reach into objects
// held jointly with others. The key serves only to name the list in the warning.
template <typename T>
template <typename F>
void ListViewWidget<T>::forEachOwnEntry(const HeldObjectList& p_held, const GUID_t& p_kind, const char* p_key,
                                        F p_visit) {
  if (!p_held.m_list || p_held.m_shared) {
    return;
  }
  uint32_t skipped = 0;
  for (auto it = p_held.m_list->beginConst(); it != p_held.m_list->endConst(); ++it) {
    IObject* entry = *it;
    // Null entries and entries of another class are counted and not reported one by one: a list of
    // five with two such entries leads to three visits and a single warning with the number 2.
    if (entry == nullptr || !entry->findClassGUID(p_kind)) {
      ++skipped;
      continue;
    }
    p_visit(entry);
  }
  if (skipped != 0) {
    warnSkippedEntries(p_key, skipped);
  }
}

// Walks the items first and the columns second, with the class filter that suits each list. All
// recursive GUID methods go through here, so they agree on which children count as owned.
template <typename T>
template <typename F>
void ListViewWidget<T>::forEachOwnChild(F p_visit) const {
  const auto& level = this->getLevel();
  forEachOwnEntry(level.m_listItems, ZOR_LIST_ITEM_CLASS_GUID, "listItems", p_visit);
  forEachOwnEntry(level.m_columns, ZOR_LIST_COLUMN_2D_CLASS_GUID, "columns", p_visit);
}

template <typename T>
void ListViewWidget<T>::warnSkippedEntries(const char* p_key, uint32_t p_skipped) {
  ZOR_LOG_WARN("List view list \"%s\" holds %u null or foreign entries: passed over", p_key, p_skipped);
}

// Adds the widget's own image GUIDs to what the base helper reports, then descends into owned
// children if asked. An image field still holding a default GUID means no image and adds nothing.
template <typename T>
void ListViewWidget<T>::collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  const auto& level = this->getLevel();
// Expanded once for each image member by the list macro, which keeps this method and
// replaceGUIDsWhereAvailable on the same set of images. A new image field belongs in that macro.
#define ZOR_COLLECT(p_member)                          \
  if (level.p_member.m_guid != GUID_t()) {             \
    p_out.pushBack(keys().m_textures, level.p_member.m_guid); \
  }
  ZOR_LIST_VIEW_IMAGE_MEMBERS(ZOR_COLLECT)
#undef ZOR_COLLECT
  if (p_recursive) {
    forEachOwnChild([&](IObject* p_child) { p_child->collectResourceGUIDReferences(p_recursive, p_out); });
  }
}

template <typename T>
void ListViewWidget<T>::collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const {
  Helper::collectGUIDsWhereAvailable(p_recursive, p_out);
  if (p_recursive) {
    forEachOwnChild([&](IObject* p_child) { p_child->collectGUIDsWhereAvailable(p_recursive, p_out); });
  }
}

// Swaps GUIDs according to the map, in the widget's own images and, when recursive, in the owned
// children. Only the stored fields change in this method; it writes no variable of the look
// itself.
template <typename T>
void ListViewWidget<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  auto& level = this->getLevel();
// Each image is looked up once and the result is not looked up again: with A mapped to B and B to
// C, an image holding A ends up with B. GUIDs absent from the map stay, and the sub-image ID is
// never touched.
#define ZOR_REPLACE(p_member)                                 \
  if (level.p_member.m_guid != GUID_t()) {                    \
    auto found = p_map.find(level.p_member.m_guid);           \
    if (found != p_map.end()) {                               \
      level.p_member.m_guid = found->m_second;                \
    }                                                         \
  }
  ZOR_LIST_VIEW_IMAGE_MEMBERS(ZOR_REPLACE)
#undef ZOR_REPLACE
  if (p_recursive) {
    forEachOwnChild([&](IObject* p_child) { p_child->replaceGUIDsWhereAvailable(p_recursive, p_map); });
  }
}

#undef ZOR_LIST_VIEW_IMAGE_MEMBERS

// ---- Properties ----

// The setter pattern of every property the look shows: an unchanged value is skipped while
// unchanged values are skipped, the value is stored, and the look is written unless locked.
template <typename T>
template <typename V, typename W>
void ListViewWidget<T>::setShown(V& p_field, const V& p_value, W p_write) {
  // The write callback receives the outer interface from top(), the same object whose lock and
  // skip settings decide whether it runs.
  zor_storeWidgetValue(top(), p_field, p_value, p_write);
}

// A setter that writes the stored value as one typed variable.
#define ZOR_LIST_VIEW_SETTER(p_setter, p_type, p_member, p_kind, p_name, p_value)                     \
  template <typename T>                                                                              \
  void ListViewWidget<T>::p_setter(p_type p_new) {                                                   \
    auto& level = this->getLevel();                                                                  \
    setShown(level.p_member, p_new, [&](IListViewWidget<T>* p_self) {                               \
      const auto& p_stored = level.p_member;                                                         \
      (void)p_stored;                                                                                \
      (void)p_self->setAspectVariableValue##p_kind(p_name, p_value);                                 \
    });                                                                                              \
  }

// In the generated setters p_stored refers to the field, so the callback writes the value after it
// was stored. The value argument may convert it: margins are narrowed to float for the look while
// the field keeps T, and the scroll flags are inverted because the look has a "hidden" variable,
// so setHScroll(TRUE) writes FALSE. The state block pastes the state name into setter and field
// names; its empty first argument yields the plain setItemTextColor family for the normal state.
ZOR_LIST_VIEW_SETTER(setBackgroundColor, const ColorRGBA<float>&, m_backgroundColor, ColorRGBAFloat, keys().m_color,
                     p_stored)
ZOR_LIST_VIEW_SETTER(setBackgroundImageGUIDRef, const GUID_t&, m_backgroundImageID.m_guid, GUID, keys().m_image,
                     p_stored)
ZOR_LIST_VIEW_SETTER(setBackgroundImageSubDataID, uint32_t, m_backgroundImageID.m_subDataID, UInt32,
                     keys().m_subImage, p_stored)

#define ZOR_LIST_VIEW_STATE_SETTERS(p_state, p_index)                                                               \
  ZOR_LIST_VIEW_SETTER(setItem##p_state##TextColor, const ColorRGBA<float>&, m_item##p_state##TextColor,            \
                       ColorRGBAFloat, keys().m_states[p_index].m_textColor, p_stored)                               \
  ZOR_LIST_VIEW_SETTER(setItem##p_state##BackgroundColor, const ColorRGBA<float>&, m_item##p_state##BackgroundColor, \
                       ColorRGBAFloat, keys().m_states[p_index].m_backgroundColor, p_stored)                         \
  ZOR_LIST_VIEW_SETTER(setItem##p_state##BackgroundImageGUIDRef, const GUID_t&,                                     \
                       m_item##p_state##BackgroundImageID.m_guid, GUID, keys().m_states[p_index].m_imageGUID,       \
                       p_stored)                                                                                    \
  ZOR_LIST_VIEW_SETTER(setItem##p_state##BackgroundImageSubDataID, uint32_t,                                        \
                       m_item##p_state##BackgroundImageID.m_subDataID, UInt32,                                      \
                       keys().m_states[p_index].m_subImageID, p_stored)                                             \
  ZOR_LIST_VIEW_SETTER(setItem##p_state##BackgroundType, BackgroundTypeEnum, m_item##p_state##BackgroundType,       \
                       Int32, keys().m_states[p_index].m_backgroundType, static_cast<int32_t>(p_stored))

ZOR_LIST_VIEW_STATE_SETTERS(, NORMAL_STATE)
ZOR_LIST_VIEW_STATE_SETTERS(OutOfFocus, OUT_OF_FOCUS)
ZOR_LIST_VIEW_STATE_SETTERS(MouseOn, MOUSE_ON)
ZOR_LIST_VIEW_STATE_SETTERS(Selected, SELECTED)
ZOR_LIST_VIEW_STATE_SETTERS(SelectedOutOfFocus, SELECTED_OUT_OF_FOCUS)
ZOR_LIST_VIEW_STATE_SETTERS(SelectedMouseOn, SELECTED_MOUSE_ON)
#undef ZOR_LIST_VIEW_STATE_SETTERS

ZOR_LIST_VIEW_SETTER(setMarginLeft, const T&, m_marginLeft, Float, keys().m_margins[0], static_cast<float>(p_stored))
ZOR_LIST_VIEW_SETTER(setMarginRight, const T&, m_marginRight, Float, keys().m_margins[1], static_cast<float>(p_stored))
ZOR_LIST_VIEW_SETTER(setMarginTop, const T&, m_marginTop, Float, keys().m_margins[2], static_cast<float>(p_stored))
ZOR_LIST_VIEW_SETTER(setMarginBottom, const T&, m_marginBottom, Float, keys().m_margins[3],
                     static_cast<float>(p_stored))
ZOR_LIST_VIEW_SETTER(setMarginNewline, bool_t, m_marginNewline, Bool, keys().m_marginNewline, p_stored)
ZOR_LIST_VIEW_SETTER(setMarginNewcolumn, bool_t, m_marginNewcolumn, Bool, keys().m_marginNewcolumn, p_stored)
ZOR_LIST_VIEW_SETTER(setMaxHeightInRows, uint32_t, m_maxHeightInRows, UInt32, keys().m_maxHeightInRows, p_stored)
ZOR_LIST_VIEW_SETTER(setIrregularItems, bool_t, m_irregularItems, Bool, keys().m_irregularItems, p_stored)
ZOR_LIST_VIEW_SETTER(setLineCounter, bool_t, m_lineCounter, Bool, keys().m_lineCounter, p_stored)
ZOR_LIST_VIEW_SETTER(setHScroll, bool_t, m_hScroll, Bool, keys().m_h.m_hidden, p_stored ? FALSE : TRUE)
ZOR_LIST_VIEW_SETTER(setVScroll, bool_t, m_vScroll, Bool, keys().m_v.m_hidden, p_stored ? FALSE : TRUE)
#undef ZOR_LIST_VIEW_SETTER

template <typename T>
void ListViewWidget<T>::setBackgroundType(BackgroundTypeEnum p_type) {
  // Passes FALSE for p_withValues, since only the type has changed here; the full update passes
  // TRUE.
  setShown(this->getLevel().m_backgroundType, p_type,
           [&](IListViewWidget<T>* p_self) { writeBackground(p_self, FALSE); });
}

// All seven font variables, so that a changed flag reaches the look at once.
template <typename T>
void ListViewWidget<T>::setItemTextFont(const FontDescription& p_font) {
  setShown(this->getLevel().m_itemTextFont, p_font, [&](IListViewWidget<T>* p_self) { writeFont(p_self); });
}

// Stores the behaviour exactly as given, even one outside the known range. The replacement by a
// displayable mode happens in writeViewMode, so the getter side still sees the original value.
template <typename T>
void ListViewWidget<T>::setBehavior(ListViewWidgetBehaviorEnum p_behavior) {
  setShown(this->getLevel().m_behavior, p_behavior, [&](IListViewWidget<T>* p_self) { writeViewMode(p_self); });
}

// The border state is selected even while the look is locked, and an unchanged one again.
template <typename T>
void ListViewWidget<T>::setBorder(BorderTypeEnum p_border) {
  this->getLevel().m_border = p_border;
  selectBorder(top());
}

// Shared by setBorder and the full update, and called by both without a lock check.
template <typename T>
void ListViewWidget<T>::selectBorder(IListViewWidget<T>* p_self) const {
  zor_selectWidgetBorder<T>(p_self, this->getLevel().m_border);
}

template <typename T>
void ListViewWidget<T>::writeBackground(IListViewWidget<T>* p_self, bool_t p_withValues) const {
  const auto& level = this->getLevel();
  zor_writeWidgetBackground<T>(p_self, level.m_backgroundType, level.m_backgroundColor, level.m_backgroundImageID,
                               p_withValues);
}

// Writes the font as a whole. It is reached from setItemTextFont and, in a full update, from
// writeItemStates.
template <typename T>
void ListViewWidget<T>::writeFont(IListViewWidget<T>* p_self) const {
  const FontDescription& font = this->getLevel().m_itemTextFont;
  const String* names = keys().m_font;
  const String* const fontNames[7] = {&names[0], &names[1], &names[2], &names[3], &names[4], &names[5], &names[6]};
  zor_writeWidgetFont<T>(p_self, fontNames, font);
}

// A behaviour the container view does not know is shown as ICONS and kept as it is.
template <typename T>
void ListViewWidget<T>::writeViewMode(IListViewWidget<T>* p_self) const {
  // The enum is compared as a signed integer so that negative values are caught as well as those
  // above ROWS_COLUMNS. Only the local copy becomes 0; m_behavior is not modified.
  int32_t mode = static_cast<int32_t>(this->getLevel().m_behavior);
  if (mode < 0 || mode > static_cast<int32_t>(ListViewWidgetBehaviorEnum::ROWS_COLUMNS)) {
    ZOR_LOG_WARN("Unsupported ListViewWidget behavior:%d", mode);
    mode = 0;
  }
  (void)p_self->setAspectVariableValueInt32(keys().m_viewMode, mode);
}

// Writes the colours, image and background type of all six item states. The local table gathers
// pointers into the level so that one loop can serve differently named fields; the pointers are
// used only during this call.
template <typename T>
void ListViewWidget<T>::writeItemStates(IListViewWidget<T>* p_self) const {
  const auto& level = this->getLevel();
  struct ItemState {
    const ColorRGBA<float>* m_text;
    const ColorRGBA<float>* m_background;
    const ResourceID* m_image;
    BackgroundTypeEnum m_type;
  };
  // The rows must follow the state enum, because row i is written under the names in m_states[i].
  // Two swapped rows would compile and show one state with the look of another.
  const ItemState states[6] = {
      {&level.m_itemTextColor, &level.m_itemBackgroundColor, &level.m_itemBackgroundImageID,
       level.m_itemBackgroundType},
      {&level.m_itemOutOfFocusTextColor, &level.m_itemOutOfFocusBackgroundColor,
       &level.m_itemOutOfFocusBackgroundImageID, level.m_itemOutOfFocusBackgroundType},
      {&level.m_itemMouseOnTextColor, &level.m_itemMouseOnBackgroundColor, &level.m_itemMouseOnBackgroundImageID,
       level.m_itemMouseOnBackgroundType},
      {&level.m_itemSelectedTextColor, &level.m_itemSelectedBackgroundColor, &level.m_itemSelectedBackgroundImageID,
       level.m_itemSelectedBackgroundType},
      {&level.m_itemSelectedOutOfFocusTextColor, &level.m_itemSelectedOutOfFocusBackgroundColor,
       &level.m_itemSelectedOutOfFocusBackgroundImageID, level.m_itemSelectedOutOfFocusBackgroundType},
      {&level.m_itemSelectedMouseOnTextColor, &level.m_itemSelectedMouseOnBackgroundColor,
       &level.m_itemSelectedMouseOnBackgroundImageID, level.m_itemSelectedMouseOnBackgroundType},
  };
  for (int i = 0; i < 6; ++i) {
    const ItemStateNames& names = keys().m_states[i];
    (void)p_self->setAspectVariableValueColorRGBAFloat(names.m_textColor, *states[i].m_text);
    // The font variables carry no state part and apply to the items as a whole, so they are
    // written once, right after the normal text colour, and not repeated for the other five
    // states.
    if (i == NORMAL_STATE) {
      writeFont(p_self);
    }
    (void)p_self->setAspectVariableValueColorRGBAFloat(names.m_backgroundColor, *states[i].m_background);
    (void)p_self->setAspectVariableValueGUID(names.m_imageGUID, states[i].m_image->m_guid);
    (void)p_self->setAspectVariableValueUInt32(names.m_subImageID, states[i].m_image->m_subDataID);
    (void)p_self->setAspectVariableValueInt32(names.m_backgroundType, static_cast<int32_t>(states[i].m_type));
  }
}

// ---- The look ----

template <typename T>
bool_t ListViewWidget<T>::setFeedbackValue(const String& p_name) {
  // The base helper is asked first, and the map is searched only if it does not claim the name.
  // The map serves as a set here: its stored values are not used, only whether the name is
  // present.
  return Helper::setFeedbackValue(p_name) || keys().m_own->count(p_name) != 0;
}

// Brings a look completely in line with the stored fields. The base helper runs first, then the
// border is selected regardless of the lock, and the variables follow only if the look is
// unlocked. The scroll bars come last because their ranges depend on sizes that the look reports
// for the content written before.
template <typename T>
void ListViewWidget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  IListViewWidget<T>* self = top();
  auto& level = this->getLevel();
  selectBorder(self);
  if (!self->isAspectUpdateLocked()) {
    writeBackground(self, TRUE);
    (void)self->setAspectVariableValueObjectRef(keys().m_columns, level.m_columns.m_list.get());
    (void)self->setAspectVariableValueObjectRef(keys().m_viewItems, level.m_listItems.m_list.get());
    const T margins[4] = {level.m_marginLeft, level.m_marginRight, level.m_marginTop, level.m_marginBottom};
    for (int i = 0; i < 4; ++i) {
      (void)self->setAspectVariableValueFloat(keys().m_margins[i], static_cast<float>(margins[i]));
    }
    writeItemStates(self);
    writeViewMode(self);
    (void)self->setAspectVariableValueBool(keys().m_marginNewline, level.m_marginNewline);
    (void)self->setAspectVariableValueBool(keys().m_marginNewcolumn, level.m_marginNewcolumn);
    (void)self->setAspectVariableValueUInt32(keys().m_maxHeightInRows, level.m_maxHeightInRows);
    (void)self->setAspectVariableValueBool(keys().m_irregularItems, level.m_irregularItems);
    (void)self->setAspectVariableValueBool(keys().m_lineCounter, level.m_lineCounter);
  }
  // Both lists are marked dirty even while the look is locked, as the mark belongs to the list and
  // not to the variables.
  for (IListOfObjects* list : {level.m_columns.m_list.get(), level.m_listItems.m_list.get()}) {
    if (list != nullptr) {
      list->setDirty(TRUE);
    }
  }
  // Called through the outer interface. It repeats the lock check itself, and it is also what
  // writes the two scroll bar hidden flags, which are missing from the block above.
  self->updateScrollBars();
}

// ---- Scrolling ----

template <typename T>
T ListViewWidget<T>::limitOffset(T p_offset, T p_visible, T p_content) {
  // Limits an offset to the range from 0 to content minus visible. With 100 visible of 150, an
  // offset of 80 becomes 50 and 30 stays 30; if the content fits, the result is 0. The comparisons
  // are negated on purpose: a NaN offset or size makes them false and so also ends in 0.
  if (!(p_content > p_visible) || !(p_offset > T(0))) {
    return T(0);
  }
  return p_offset + p_visible > p_content ? p_content - p_visible : p_offset;
}

// Refreshes both scroll directions from the sizes measured by the look. Nothing happens while the
// look is locked, and if the sizes cannot be read, only the hidden flags are written and the
// earlier sizes and offsets stay in place.
template <typename T>
void ListViewWidget<T>::updateScrollBars() {
  IListViewWidget<T>* self = top();
  if (self->isAspectUpdateLocked()) {
    return;
  }
  // The hidden flags follow the plain on/off switches first. scroll() may then overwrite them for
  // a bar with auto-hide, so these writes have to come before it.
  auto& level = this->getLevel();
  (void)self->setAspectVariableValueBool(keys().m_h.m_hidden, level.m_hScroll ? FALSE : TRUE);
  (void)self->setAspectVariableValueBool(keys().m_v.m_hidden, level.m_vScroll ? FALSE : TRUE);
  const String* const names[3] = {&keys().m_visibleSize, &keys().m_contentSize, &keys().m_averageSize};
  RectSize<float> sizes[3];
  if (!zor_readFeedbackSizes<T>(self, names, sizes)) {
    return;
  }
  // The sizes are kept in the level because setOffset limits later requests against them without
  // asking the look again.
  level.m_containerSizeOnScreen = RectSize<T>(static_cast<T>(sizes[0].width), static_cast<T>(sizes[0].height));
  level.m_maxContainerSize = RectSize<T>(static_cast<T>(sizes[1].width), static_cast<T>(sizes[1].height));
  scroll(self, FALSE, sizes[2]);
  scroll(self, TRUE, sizes[2]);
}

// Updates one direction from the sizes just stored in the level. The caller has already checked
// the lock. With 100 visible of 150 and an average item height of 20, the vertical bar gets a
// maximum of 50, a small step of 20 and a large step of 100.
template <typename T>
void ListViewWidget<T>::scroll(IListViewWidget<T>* p_self, bool_t p_vertical, const RectSize<float>& p_average) {
  auto& level = this->getLevel();
  const ScrollBarNames& names = p_vertical ? keys().m_v : keys().m_h;
  const T visible = p_vertical ? level.m_containerSizeOnScreen.height : level.m_containerSizeOnScreen.width;
  const T content = p_vertical ? level.m_maxContainerSize.height : level.m_maxContainerSize.width;
  const bool_t shown = p_vertical ? level.m_vScroll : level.m_hScroll;
  const bool_t autoHide = p_vertical ? level.m_vScrollAutoHide : level.m_hScrollAutoHide;
  // A reference, so that the limited offset computed at the end replaces the stored one. Content
  // that shrank since the last update thereby pulls the position back into range.
  T& offset = p_vertical ? level.m_offsetY : level.m_offsetX;
  const bool_t scrollable = content > visible;
  // The vertical bar's flags are left alone while it is switched off.
  if (shown && autoHide) {
    (void)p_self->setAspectVariableValueBool(names.m_hidden, scrollable ? FALSE : TRUE);
  }
  if (!p_vertical || shown) {
    (void)p_self->setAspectVariableValueBool(names.m_enabled, scrollable);
  }
  // When everything fits, the steps and the maximum keep their previous values, both in the level
  // and in the look; the enabled flag and the offset of 0 describe that case.
  if (scrollable) {
    T& smallChange = p_vertical ? level.m_vScrollSmallChange : level.m_hScrollSmallChange;
    // Vertical steps follow the average item height, so one small step moves by about one item.
    // Horizontal steps are a fixed 8, which makes the large step 40.
    smallChange = p_vertical ? static_cast<T>(p_average.height) : T(8);
    (void)p_self->setAspectVariableValueFloat(names.m_smallChange, static_cast<float>(smallChange));
    (void)p_self->setAspectVariableValueFloat(names.m_largeChange, static_cast<float>(T(5) * smallChange));
    (void)p_self->setAspectVariableValueFloat(names.m_max, static_cast<float>(content - visible));
  }
  // Stored and written directly and not through setShown, so both variables are written on every
  // pass even if the offset is unchanged.
  offset = limitOffset(offset, visible, content);
  (void)p_self->setAspectVariableValueFloat(names.m_value, static_cast<float>(offset));
  (void)p_self->setAspectVariableValueFloat(names.m_offset, static_cast<float>(offset));
}

// Common path of the two public offset setters. The request is limited against the sizes from the
// last successful updateScrollBars before it is compared and stored, so with a range of 50 the
// requests 80 and 90 both count as 50. Without p_updateScrollBar only the content moves and the
// bar's own value variable is left as it is.
template <typename T>
void ListViewWidget<T>::setOffset(bool_t p_vertical, T p_offset, bool_t p_updateScrollBar) {
  auto& level = this->getLevel();
  const ScrollBarNames& names = p_vertical ? keys().m_v : keys().m_h;
  const T limited = p_vertical ? limitOffset(p_offset, level.m_containerSizeOnScreen.height,
                                             level.m_maxContainerSize.height)
                               : limitOffset(p_offset, level.m_containerSizeOnScreen.width,
                                             level.m_maxContainerSize.width);
  setShown(p_vertical ? level.m_offsetY : level.m_offsetX, limited, [&](IListViewWidget<T>* p_self) {
    if (p_updateScrollBar) {
      (void)p_self->setAspectVariableValueFloat(names.m_value, static_cast<float>(limited));
    }
    (void)p_self->setAspectVariableValueFloat(names.m_offset, static_cast<float>(limited));
  });
}

template <typename T>
void ListViewWidget<T>::setOffsetPositionX(const T& p_x, bool_t p_updateScrollBar) {
  setOffset(FALSE, p_x, p_updateScrollBar);
}

template <typename T>
void ListViewWidget<T>::setOffsetPositionY(const T& p_y, bool_t p_updateScrollBar) {
  setOffset(TRUE, p_y, p_updateScrollBar);
}

// ---- Lists ----

template <typename T>
IListOfObjects* ListViewWidget<T>::getMutableColumns(bool_t p_addRef) {
  return this->getLevel().m_columns.mutableList(p_addRef);
}

template <typename T>
IListOfObjects* ListViewWidget<T>::getMutableListItems(bool_t p_addRef) {
  return this->getLevel().m_listItems.mutableList(p_addRef);
}

// Only exchanges the held list. The column variable of the look is written by updateUnfoldedAspect
// and not here.
template <typename T>
void ListViewWidget<T>::setColumns(IListOfObjects* p_columns, bool_t p_shared) {
  this->getLevel().m_columns.hold(p_columns, p_shared);
}

// Takes a new item list, marks it dirty and hands it to the look unless that is locked. The change
// flag is raised in every case, also for a null list or the same list again, because the content
// may differ even if the pointer does not.
template <typename T>
void ListViewWidget<T>::setListItems(IListOfObjects* p_items, bool_t p_shared) {
  HeldObjectList& held = this->getLevel().m_listItems;
  // The list has to be held before the steps below, which work on held.m_list and not on the
  // argument.
  held.hold(p_items, p_shared);
  if (held.m_list) {
    held.m_list->setDirty(TRUE);
  }
  this->getLevel().m_itemsChanged = TRUE;
  IListViewWidget<T>* self = top();
  if (!self->isAspectUpdateLocked()) {
    (void)self->setAspectVariableValueObjectRef(keys().m_viewItems, held.m_list.get());
  }
}

template <typename T>
void ListViewWidget<T>::clearColumns() {
  this->getLevel().m_columns.m_list.reset();
}

// Drops the list and its shared mark together, so the mark of the old list cannot carry over to a
// later one. With no list held nothing has changed, and the change flag is left alone.
template <typename T>
void ListViewWidget<T>::clearListItems() {
  HeldObjectList& held = this->getLevel().m_listItems;
  if (held.m_list) {
    held.m_list.reset();
    held.m_shared = FALSE;
    this->getLevel().m_itemsChanged = TRUE;
  }
}

// For callers that edited the items in place. It marks the list and raises the same flag as an
// exchange of the list; without a list it does nothing.
template <typename T>
void ListViewWidget<T>::setListItemsDirty() {
  IListOfObjects* list = this->getLevel().m_listItems.m_list.get();
  if (list != nullptr) {
    list->setDirty(TRUE);
    this->getLevel().m_itemsChanged = TRUE;
  }
}

// Reads and clears the change flag in one step, so a change is reported to one caller only.
// Several changes between two calls count as one, and the next call gives FALSE until an item
// method raises the flag again.
template <typename T>
bool_t ListViewWidget<T>::consumeItemsChanged() {
  bool_t& changed = this->getLevel().m_itemsChanged;
  const bool_t was = changed;
  changed = FALSE;
  return was;
}

// ---- Lookups ----

template <typename T>
IViewItem<T>* ListViewWidget<T>::findListItemByNameAndIndex(const String& p_name, uint32_t p_index,
                                                            bool_t p_recursive) const {
  // The search runs in list order and depth first: each item is tested itself, then its
  // descendants if p_recursive is set, before the next item. Names must be equal here, without the
  // bracket rule of the range lookup.
  IListOfObjects* items = getListItems();
  if (items == nullptr) {
    return nullptr;
  }
  for (auto it = items->beginConst(); it != items->endConst(); ++it) {
    // A null entry or one that is not a view item of this coordinate type is skipped, and its
    // children are not searched either.
    IViewItem<T>* item = *it != nullptr ? dynamic_cast<IViewItem<T>*>(*it) : nullptr;
    if (item == nullptr) {
      continue;
    }
    if (item->getName() == p_name && inRange(item->getIndex(), p_index, p_index)) {
      return item;
    }
    if (p_recursive) {
      IViewItem<T>* found = item->findByNameAndIndex(p_name, p_index, TRUE);
      if (found != nullptr) {
        return found;
      }
    }
  }
  return nullptr;
}

template <typename T>
IListOfObjects* ListViewWidget<T>::findListItemsByNameAndIndexRange(const String& p_name, uint32_t p_first,
                                                                    uint32_t p_last, bool_t p_recursive,
                                                                    IListOfObjects* p_list) const {
  // Without items the caller's list comes back untouched, which means null if none was passed.
  // With items the result is a list even if nothing matches, so null and an empty list are both
  // possible answers for no match.
  IListOfObjects* items = getListItems();
  if (items == nullptr) {
    return p_list;
  }
  // A list passed in is extended and not cleared, which lets a caller gather the results of
  // several searches. Otherwise a new one is created and handed to the caller.
  IListOfObjects* list = p_list != nullptr ? p_list : zor_createObject<IListOfObjects>();
  ZOR_ASSERT(list != NULL);
  for (auto it = items->beginConst(); it != items->endConst(); ++it) {
    IViewItem<T>* item = *it != nullptr ? dynamic_cast<IViewItem<T>*>(*it) : nullptr;
    if (item == nullptr) {
      continue;
    }
    // Unlike the single lookup, a match does not end the search: the item is added, and its
    // descendants are still visited when p_recursive is set, all collecting into the same list.
    if (rangeNameMatches(item->getName(), p_name) && inRange(item->getIndex(), p_first, p_last)) {
      (void)list->pushBack(item);
    }
    if (p_recursive) {
      (void)item->findViewItemsByNameAndIndexRange(p_name, p_first, p_last, TRUE, list);
    }
  }
  return list;
}

// ---- Checks: kept by the container view of the look ----

template <typename T>
IViewItem<T>* ListViewWidget<T>::getLastCheckedItem(bool_t p_addRef) const {
  // This and the following check methods keep no state in the widget's level. They pass the outer
  // interface to the shared list helpers, so the result depends on the look that is present at the
  // time of the call.
  return zor_getLastCheckedListItem<T>(top(), p_addRef);
}

template <typename T>
void ListViewWidget<T>::setLastCheckedItem(IViewItem<T>* p_item) {
  zor_setLastCheckedListItem<T>(top(), p_item);
}

template <typename T>
IListOfObjects* ListViewWidget<T>::getCheckedItems() const {
  return zor_getCheckedListItems<T>(top());
}

// Addresses the item by name and index and leaves it to the helper how p_mode affects the items
// already checked.
template <typename T>
void ListViewWidget<T>::setListItemChecked(const String& p_name, uint32_t p_index, bool_t p_checked,
                                           SelectionModeEnum p_mode) {
  zor_checkListItem<T>(top(), p_name, p_index, p_checked, p_mode);
}

template <typename T>
void ListViewWidget<T>::clearCheckedItems() {
  zor_uncheckAllListItems<T>(top());
}

// The member templates are defined in this source file, so these two instantiations are what other
// translation units link against. Another coordinate type would need its own line here.
template class ListViewWidget<float>;
template class ListViewWidget<double>;

}  // namespace zor
