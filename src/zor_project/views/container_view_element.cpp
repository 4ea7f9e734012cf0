/*
 * Holds the state of a 2D container view, its columns, view items and item looks, and turns the
 * tree of items into the flat list that is shown. Fields are reached by path through one table,
 * which also says which change flag a set raises. Unfolding starts from the item list's dirty
 * mark: it reuses the order kept from the last time where stamps show nothing changed, walks the
 * rest, and refills the flat list in place when nobody else holds it. When the view is wrapped or
 * derived from, children are unfolded through the outermost object instead, so that an override
 * sees them. Owned lists are entered when GUIDs are collected or replaced; lists held by reference
 * are not.
 */
#include "zor_project/views/container_view_element.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "zor_common/object/object_clone.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/text_escaping.h"
#include "zor_project/views/view_aspect_fields.h"
#include "zor_project/views/view_item.h"

namespace zor {

// ---- What does not depend on T ----

const FontDescription& ContainerViewSteps::defaultFont() {
  // Made once and not deleted, so the returned reference stays good until the program ends.
  static const FontDescription* const s_font = [] {
    FontDescription* font = new FontDescription();
    font->m_family = String("Liberation Sans");
    font->m_size = 10.0f;
    font->m_bold = FALSE;
    font->m_italic = FALSE;
    font->m_underline = FALSE;
    font->m_strikeOut = FALSE;
    font->m_raster = FALSE;
    return font;
  }();
  return *s_font;
}

// The group under which collectResourceGUIDReferences files the look images.
const String& ContainerViewSteps::texturesKey() {
  static const String* const s_key = new String("Textures");
  return *s_key;
}

// ---- The level ----

template <typename T>
void ContainerViewElement2DLevel<T>::init_This() {
  // The table sets the stored fields; the lists, change flags and unfolding state outside it are
  // set by hand below.
  RecordFieldTable::init(*this);
  m_columns = nullptr;
  m_columnsByReference = FALSE;
  m_viewItems = nullptr;
  m_viewItemsByReference = FALSE;
  // These start raised, so that the first pass treats the looks and the layout as changed.
  bool_t* const flags[] = {&m_itemTextFontChanged,
                           &m_itemTextColorChanged,
                           &m_itemBackgroundChanged,
                           &m_itemOutOfFocusTextColorChanged,
                           &m_itemOutOfFocusBackgroundChanged,
                           &m_itemMouseOnTextColorChanged,
                           &m_itemMouseOnBackgroundChanged,
                           &m_itemSelectedTextColorChanged,
                           &m_itemSelectedBackgroundChanged,
                           &m_itemSelectedOutOfFocusTextColorChanged,
                           &m_itemSelectedOutOfFocusBackgroundChanged,
                           &m_itemSelectedMouseOnTextColorChanged,
                           &m_itemSelectedMouseOnBackgroundChanged,
                           &m_layoutChanged};
  for (bool_t* flag : flags) {
    *flag = TRUE;
  }
  m_unfoldedViewItems = nullptr;
  m_unfoldedElements = nullptr;
  m_lastCheckedItem = nullptr;
  m_checkedItems = nullptr;
  m_precalculatedElements = nullptr;
  m_measuredItemWidth = 0xFFFFFFFEu;
  m_unfoldedSizesCurrent = FALSE;
  m_keptTreeCurrent = FALSE;
  m_containerView = nullptr;
}

namespace {

// Clears the pointer as well, so releasing twice does no harm.
template <typename O>
void releaseHeld(O*& p_object) {
  if (p_object != nullptr) {
    p_object->release();
    p_object = nullptr;
  }
}

}  // namespace

template <typename T>
void ContainerViewElement2DLevel<T>::release_This() {
  releaseHeld(m_columns);
  releaseHeld(m_viewItems);
  releaseHeld(m_unfoldedViewItems);
  releaseHeld(m_unfoldedElements);
  releaseHeld(m_lastCheckedItem);
  releaseHeld(m_checkedItems);
  releaseHeld(m_precalculatedElements);
  // The arrays of the kept and next orders hold plain pointers without references, so they are
  // emptied together with the lists whose items they point to.
  m_unfoldedSizes.clear();
  m_unfoldedSizesCurrent = FALSE;
  m_keptTopEntries.clear();
  m_keptUnfolded.clear();
  m_keptSpans.clear();
  m_nextUnfolded.clear();
  m_nextSpans.clear();
  m_keptTreeCurrent = FALSE;
  RecordFieldTable::init(*this);
  m_tempContainerSizeOnScreen = RectSize<T>();
  m_tempMaxContainerSize = RectSize<T>();
}

// Copies what is stored, not the unfolded results. The kept order was made from the former item
// list, so it is marked stale and the next rebuild walks the whole tree.
template <typename T>
void ContainerViewElement2DLevel<T>::copy_This(const ContainerViewElement2DLevel& p_src) {
  holdList(m_columns, m_columnsByReference, p_src.m_columns, p_src.m_columnsByReference);
  holdList(m_viewItems, m_viewItemsByReference, p_src.m_viewItems, p_src.m_viewItemsByReference);
  m_keptTreeCurrent = FALSE;
  RecordFieldTable::copy(*this, p_src);
}

// Replaces a held list. A shared source gets one more reference and stays common to both holders;
// any other source is cloned, so later changes to it do not show here. A null source empties the
// field.
template <typename T>
void ContainerViewElement2DLevel<T>::holdList(IListOfObjects*& p_list, bool_t& p_byReference,
                                              IListOfObjects* p_source, bool_t p_shared) {
  IListOfObjects* held = nullptr;
  if (p_source != nullptr) {
    if (p_shared) {
      p_source->addRef();
      held = p_source;
    } else {
      held = zor_cloneAs(p_source);
    }
  }
  // Released after the new list is secured, because p_source may be the very list held: given by
  // reference, its count goes up by one and down by one and it survives.
  releaseHeld(p_list);
  p_list = held;
  p_byReference = p_shared;
}

// ---- Paths ----

namespace {

template <typename V>
VariableTypeEnum tagOf() {
  return zor_getVariableTypeEnum<V>();
}

}  // namespace

// The ways in which a path reaches a field, chosen for each field by the last column of the field
// table. LEAF takes the bare name, VALUE the name or a path into the value, INSIDE a path into it
// but not the bare name, and ENUM does not look at the rest. Each reference is newly made for the
// caller and is given the address of the level's own field.
template <typename T>
struct ContainerViewRefer {
  typedef ContainerViewElement2DLevel<T> Level;

  template <auto Member>
  static VariableReference* referLEAF(Level& p_level, const String& p_rest) {
    if (p_rest.getLength() != 0) {
      return nullptr;
    }
    auto& field = p_level.*Member;
    return new VariableReference(tagOf<std::remove_reference_t<decltype(field)>>(), &field);
  }
  // The address is handed out as that of an INT32, so a field listed as ENUM must be 32 bits wide.
  template <auto Member>
  static VariableReference* referENUM(Level& p_level, const String&) {
    return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_INT32, &(p_level.*Member));
  }
  template <auto Member>
  static VariableReference* referVALUE(Level& p_level, const String& p_rest) {
    auto& field = p_level.*Member;
    if (p_rest.getLength() != 0) {
      return field.getVariableReferenceByPath(p_rest);
    }
    return new VariableReference(tagOf<std::remove_reference_t<decltype(field)>>(), &field);
  }
  // The value as a whole has no reference to give, so the bare name yields null.
  template <auto Member>
  static VariableReference* referINSIDE(Level& p_level, const String& p_rest) {
    if (p_rest.getLength() == 0) {
      return nullptr;
    }
    return (p_level.*Member).getVariableReferenceByPath(p_rest);
  }
  // Points at m_containerView, which getVariableReferenceByPath refreshes just before the lookup.
  static VariableReference* referObject(Level& p_level, const String& p_rest) {
    if (p_rest.getLength() != 0) {
      return nullptr;
    }
    return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE, &p_level.m_containerView);
  }
};

// The flag column of the field table is pasted onto these names to choose how a set behaves.
// CHANGES(m_layoutChanged), for example, becomes Paths::SET_FLAGGED with &Level::m_layoutChanged,
// while READ_ONLY becomes Paths::NOT_SET with a null flag.
#define ZOR_CONTAINER_VIEW_SET_CHANGES(p_flag) Paths::SET_FLAGGED
#define ZOR_CONTAINER_VIEW_SET_READ_ONLY Paths::NOT_SET
#define ZOR_CONTAINER_VIEW_FLAG_CHANGES(p_flag) &Level::p_flag
#define ZOR_CONTAINER_VIEW_FLAG_READ_ONLY nullptr
// Turns one row of the field table into one path entry; the columns not used here are dropped.
#define ZOR_CONTAINER_VIEW_PATH_ENTRY(p_kind, p_member, p_key, p_role, p_initial, p_accessors, p_converter, p_flag,  \
                                      p_reach)                                                                        \
  Entry{p_key, &ContainerViewRefer<T>::template refer##p_reach<&Level::p_member>, ZOR_CONTAINER_VIEW_SET_##p_flag,   \
        ZOR_CONTAINER_VIEW_FLAG_##p_flag},

template <typename T>
const typename ContainerViewPaths<T>::Entry* ContainerViewPaths<T>::find(const String& p_root, bool_t p_forSet) {
  // The macros above spell their set kinds through this name.
  typedef ContainerViewPaths<T> Paths;
  struct Tables {
    // m_entries holds the whole table. Getting and setting accept different names, so each has its
    // own map from a name to a case number, and m_gets or m_sets turns that number back into an
    // index in m_entries.
    Entry m_entries[48];
    unsigned int m_count = 0;
    unsigned int m_gets[48] = {};
    unsigned int m_sets[48] = {};
    HashMap<String, unsigned int>* m_getCases = nullptr;
    HashMap<String, unsigned int>* m_setCases = nullptr;
  };
  // Built on the first lookup for this T and kept for the life of the program; entries handed out
  // point into it.
  static const Tables* const s_tables = [] {
    Tables* tables = new Tables();
    const Entry entries[] = {
        ZOR_CONTAINER_VIEW_ELEMENT_2D_FIELDS(ZOR_CONTAINER_VIEW_PATH_ENTRY)
        Entry{"tempContainerSizeOnScreen", &ContainerViewRefer<T>::template referVALUE<&Level::m_tempContainerSizeOnScreen>,
              NOT_SET, nullptr},
        Entry{"tempMaxContainerSize", &ContainerViewRefer<T>::template referVALUE<&Level::m_tempMaxContainerSize>, NOT_SET,
              nullptr},
        Entry{"tempAverageItemSize", &ContainerViewRefer<T>::template referVALUE<&Level::m_tempAverageItemSize>, NOT_SET,
              nullptr},
        Entry{"containerView", &ContainerViewRefer<T>::referObject, SET_REFUSED, nullptr},
        Entry{"columns", nullptr, SET_LIST_COLUMNS, nullptr},
        Entry{"viewItems", nullptr, SET_LIST_VIEW_ITEMS, nullptr},
    };
    // The 48 is repeated in the array sizes, the loop and the test of the result, so adding a
    // field means changing them together.
    static_assert(sizeof(entries) / sizeof(entries[0]) == 48, "42 stored fields and six names more");
    const char* getNames[48];
    const char* setNames[48];
    unsigned int gets = 0;
    unsigned int sets = 0;
    for (unsigned int i = 0; i < 48; ++i) {
      tables->m_entries[i] = entries[i];
      // The lists have no m_refer and so cannot be got by name here. With 42 stored fields first,
      // containerView is entry 45 and the last get case, while columns and viewItems, entries 46
      // and 47, appear among the set cases alone.
      if (entries[i].m_refer != nullptr) {
        tables->m_gets[gets] = i;
        getNames[gets++] = entries[i].m_key;
      }
      if (entries[i].m_set != NOT_SET) {
        tables->m_sets[sets] = i;
        setNames[sets++] = entries[i].m_key;
      }
    }
    tables->m_getCases = String::createMapOfStringCases(gets, getNames);
    tables->m_setCases = String::createMapOfStringCases(sets, setNames);
    return tables;
  }();
  unsigned int index = 0;
  const unsigned int found =
      String::getCaseFromString(p_root, index, p_forSet ? *s_tables->m_setCases : *s_tables->m_getCases);
  // A result of 48 or more is taken as an unknown name, which the callers pass on to Helper.
  if (found >= 48) {
    return nullptr;
  }
  const unsigned int entry = p_forSet ? s_tables->m_sets[found] : s_tables->m_gets[found];
  return &s_tables->m_entries[entry];
}

#undef ZOR_CONTAINER_VIEW_PATH_ENTRY
#undef ZOR_CONTAINER_VIEW_SET_CHANGES
#undef ZOR_CONTAINER_VIEW_SET_READ_ONLY
#undef ZOR_CONTAINER_VIEW_FLAG_CHANGES
#undef ZOR_CONTAINER_VIEW_FLAG_READ_ONLY

// ---- The element ----

template <typename T>
IContainerViewElement2D<T>* ContainerViewElement2D<T>::outer() const {
  // When this element is wrapped, the outermost object is the one whose overrides must be called.
  // If that object is not a container view, or there is none, the element stands for itself.
  IObject* tli = this->getTLIObject();
  IContainerViewElement2D<T>* object = zor_cachedCast<IContainerViewElement2D<T>>(tli);
  return object != nullptr ? object : const_cast<ContainerViewElement2D<T>*>(this);
}

// Visits the view items and then the columns, top entries only: going deeper is left to the
// entries themselves. A list held by reference belongs to another holder and is skipped, as are
// entries of the wrong class.
template <typename T>
template <typename F>
void ContainerViewElement2D<T>::forEachOwnedEntry(const char* p_where, F p_visit) const {
  const Level& level = this->getLevel();
  if (level.m_viewItems != nullptr && !level.m_viewItemsByReference) {
    for (auto it = level.m_viewItems->beginConst(); it != level.m_viewItems->endConst(); ++it) {
      if (ContainerViewSteps::asItem<T>(*it, p_where) != nullptr) {
        p_visit(*it);
      }
    }
  }
  if (level.m_columns != nullptr && !level.m_columnsByReference) {
    for (auto it = level.m_columns->beginConst(); it != level.m_columns->endConst(); ++it) {
      IObject* column = *it;
      if (column != nullptr && column->findClassGUID(ZOR_VIEW_COLUMN_CLASS_GUID)) {
        p_visit(column);
      } else {
        ZOR_LOG_WARN("%s: entry %s is no view column, skipped", p_where,
                     column == nullptr ? "NULL" : column->getClassName().getData());
      }
    }
  }
}

namespace {

// The six look images of p_level, in state order.
template <typename Level, typename G>
void forEachLookImage(Level& p_level, G p_visit) {
  p_visit(p_level.m_itemBackgroundImageGUID);
  p_visit(p_level.m_itemOutOfFocusBackgroundImageGUID);
  p_visit(p_level.m_itemMouseOnBackgroundImageGUID);
  p_visit(p_level.m_itemSelectedBackgroundImageGUID);
  p_visit(p_level.m_itemSelectedOutOfFocusBackgroundImageGUID);
  p_visit(p_level.m_itemSelectedMouseOnBackgroundImageGUID);
}

}  // namespace

// Look images left unset are not reported. Without p_recursive the items and columns are not
// entered.
template <typename T>
void ContainerViewElement2D<T>::collectResourceGUIDReferences(bool_t p_recursive,
                                                              HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  const GUID_t none = GUID_t();
  forEachLookImage(this->getLevel(), [&](const GUID_t& p_image) {
    if (p_image != none) {
      p_out.pushBack(ContainerViewSteps::texturesKey(), p_image);
    }
  });
  if (p_recursive) {
    forEachOwnedEntry("Collecting resource references",
                      [&](IObject* p_entry) { p_entry->collectResourceGUIDReferences(TRUE, p_out); });
  }
}

template <typename T>
void ContainerViewElement2D<T>::collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const {
  Helper::collectGUIDsWhereAvailable(p_recursive, p_out);
  if (p_recursive) {
    forEachOwnedEntry("Collecting GUIDs", [&](IObject* p_entry) { p_entry->collectGUIDsWhereAvailable(TRUE, p_out); });
  }
}

// An image whose GUID is missing from the map keeps it: with a map of A to B, the images A, C and
// unset become B, C and unset.
template <typename T>
void ContainerViewElement2D<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  const GUID_t none = GUID_t();
  forEachLookImage(this->getLevel(), [&](GUID_t& p_image) {
    if (p_image == none) {
      return;
    }
    HashMap<GUID_t, GUID_t>::const_iterator found = p_map.findConst(p_image);
    if (found != p_map.endConst()) {
      p_image = found->m_second;
    }
  });
  if (p_recursive) {
    forEachOwnedEntry("Replacing GUIDs", [&](IObject* p_entry) { p_entry->replaceGUIDsWhereAvailable(TRUE, p_map); });
  }
}

template <typename T>
VariableReference* ContainerViewElement2D<T>::getVariableReferenceByPath(const String& p_path) {
  Level& level = this->getLevel();
  // Set on each call, before the lookup, so that a path to containerView reaches the present
  // outermost object. No reference is taken.
  level.m_containerView = this->getTLIObject();
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  const typename ContainerViewPaths<T>::Entry* entry = ContainerViewPaths<T>::find(root, FALSE);
  if (entry == nullptr) {
    // Unknown here, so the whole path goes on, not just its rest.
    return Helper::getVariableReferenceByPath(p_path);
  }
  return entry->m_refer(level, rest);
}

// Raises the change flag that belongs to the field and leaves the setting itself to Helper. The
// two lists are replaced here instead, since whether they are shared or cloned depends on how the
// value holds its object.
template <typename T>
bool_t ContainerViewElement2D<T>::setVariableValueByPath(const String& p_path, VariableValue* p_value) {
  typedef ContainerViewPaths<T> Paths;
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  const typename Paths::Entry* entry = Paths::find(root, TRUE);
  if (entry == nullptr) {
    return Helper::setVariableValueByPath(p_path, p_value);
  }
  Level& level = this->getLevel();
  switch (entry->m_set) {
    case Paths::SET_LIST_COLUMNS:
    case Paths::SET_LIST_VIEW_ITEMS: {
      if (p_value == nullptr || p_value->getType() != VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE) {
        return FALSE;
      }
      const bool_t columns = entry->m_set == Paths::SET_LIST_COLUMNS ? TRUE : FALSE;
      IListOfObjects*& list = columns ? level.m_columns : level.m_viewItems;
      bool_t& byReference = columns ? level.m_columnsByReference : level.m_viewItemsByReference;
      IObject* object = p_value->getValueObjectRef();
      if (object == nullptr) {
        // A null object is a valid value and empties the list.
        Level::holdList(list, byReference, nullptr, FALSE);
      } else if (object->findClassGUID(ZOR_LIST_OF_OBJECTS_CLASS_GUID)) {
        IListOfObjects* given = dynamic_cast<IListOfObjects*>(object);
        if (given != nullptr) {
          // A borrowed object is shared by reference; one that the value owns is cloned.
          Level::holdList(list, byReference, given, p_value->isBorrowedObject() ? TRUE : FALSE);
        }
      }
      level.m_layoutChanged = TRUE;
      return TRUE;
    }
    case Paths::SET_REFUSED:
      return FALSE;
    default:
      // NOT_SET entries are missing from the set cases, so what arrives here is SET_FLAGGED and
      // has a flag. The flag goes up before the set and stays up even if the set fails.
      level.*(entry->m_flag) = TRUE;
      return Helper::setVariableValueByPath(p_path, p_value);
  }
}

namespace {

// Whether the children of p_item, p_depth levels down, are still within the deepest tree the
// unfolding walks; logged when they are not.
template <typename T>
bool_t childrenWithinDepth(IViewItem<T>* p_item, uint32_t p_depth) {
  // An item at MAX_TREE_DEPTH - 1 is thus still shown, but its children are not.
  if (p_depth + 1 >= ContainerViewSteps::MAX_TREE_DEPTH) {
    ZOR_LOG_WARN("View item %s is %u levels down: its children are not unfolded",
                 zor_escapeLogText(p_item->getName()).getData(), static_cast<unsigned int>(p_depth));
    return FALSE;
  }
  return TRUE;
}

// A level's list to change: made (and owned, not held by reference) on first use.
IListOfObjects* mutableList(IListOfObjects*& p_list, bool_t& p_byReference, bool_t p_addRef) {
  if (p_list == nullptr) {
    p_list = zor_createObject<IListOfObjects>();
    ZOR_ASSERT(p_list != NULL);
    p_byReference = FALSE;
  }
  // The reference from the creation is the level's; this one is the caller's to release.
  if (p_addRef) {
    p_list->addRef();
  }
  return p_list;
}

}  // namespace

// A list held by reference is returned as it is, so changes made through it reach its other
// holders.
template <typename T>
IListOfObjects* ContainerViewElement2D<T>::getMutableColumns(bool_t p_addRef) {
  Level& level = this->getLevel();
  return mutableList(level.m_columns, level.m_columnsByReference, p_addRef);
}

template <typename T>
IListOfObjects* ContainerViewElement2D<T>::getMutableViewItems(bool_t p_addRef) {
  Level& level = this->getLevel();
  return mutableList(level.m_viewItems, level.m_viewItemsByReference, p_addRef);
}

// ---- Lookups ----

namespace {

// Stands for no limit at either end of an index range, and for any index in a search for one item.
constexpr uint32_t kAnyIndex = 0xFFFFFFFEu;

// Both ends are included: from 2 to 5 accepts 2 and 5 but not 6, and from 2 to kAnyIndex accepts 2
// and 900 but not 1.
bool inIndexRange(uint32_t p_index, uint32_t p_first, uint32_t p_last) {
  return (p_first == kAnyIndex || p_index >= p_first) && (p_last == kAnyIndex || p_index <= p_last);
}

// The first item of p_list or, with p_recursive, of its subtrees in pre-order that p_match
// accepts; p_depth is the level of p_list's items.
template <typename T, typename M>
IViewItem<T>* findFirst(const IListOfObjects* p_list, bool_t p_recursive, uint32_t p_depth, M p_match) {
  for (auto it = p_list->beginConst(); it != p_list->endConst(); ++it) {
    IViewItem<T>* item = ContainerViewSteps::asItem<T>(*it, "Finding a view item");
    if (item == nullptr) {
      continue;
    }
    if (p_match(item)) {
      return item;
    }
    const IListOfObjects* nodes = item->getNodes();
    // Closed items are searched too, unlike in the unfolding. The depth limit ends the recursion
    // even if the nodes lead back to an ancestor.
    if (p_recursive && nodes != nullptr && p_depth + 1 < ContainerViewSteps::MAX_TREE_DEPTH) {
      IViewItem<T>* found = findFirst<T>(nodes, TRUE, p_depth + 1, p_match);
      if (found != nullptr) {
        return found;
      }
    }
  }
  return nullptr;
}

// Appends the matches to p_out in pre-order and goes on below an item that matched. Names are
// compared with compareTruncatedString here, not with the equality used in the search for one
// item.
template <typename T>
void findAll(const IListOfObjects* p_list, const String& p_name, uint32_t p_first, uint32_t p_last,
             bool_t p_recursive, uint32_t p_depth, IListOfObjects* p_out) {
  for (auto it = p_list->beginConst(); it != p_list->endConst(); ++it) {
    IViewItem<T>* item = ContainerViewSteps::asItem<T>(*it, "Finding view items");
    if (item == nullptr) {
      continue;
    }
    if (item->getName().compareTruncatedString(p_name) && inIndexRange(item->getIndex(), p_first, p_last)) {
      (void)p_out->pushBack(item);
    }
    const IListOfObjects* nodes = item->getNodes();
    if (p_recursive && nodes != nullptr && p_depth + 1 < ContainerViewSteps::MAX_TREE_DEPTH) {
      findAll<T>(nodes, p_name, p_first, p_last, TRUE, p_depth + 1, p_out);
    }
  }
}

}  // namespace

// The item is returned without an added reference, so it is borrowed from the list that holds it.
template <typename T>
IViewItem<T>* ContainerViewElement2D<T>::findViewItemByNameAndIndex(const String& p_name, uint32_t p_index,
                                                                   bool_t p_recursive) const {
  const IListOfObjects* items = this->getLevel().m_viewItems;
  if (items == nullptr) {
    return nullptr;
  }
  return findFirst<T>(items, p_recursive, 0, [&](IViewItem<T>* p_item) {
    return p_item->getName() == p_name && (p_index == kAnyIndex || p_item->getIndex() == p_index);
  });
}

template <typename T>
IListOfObjects* ContainerViewElement2D<T>::findViewItemsByNameAndIndexRange(const String& p_name,
                                                                           uint32_t p_firstIndex, uint32_t p_lastIndex,
                                                                           bool_t p_recursive,
                                                                           IListOfObjects* p_list) const {
  const IListOfObjects* items = this->getLevel().m_viewItems;
  // Without view items the caller's list comes back untouched, and null comes back as null; a list
  // is made just when there is something to search.
  if (items == nullptr) {
    return p_list;
  }
  IListOfObjects* list = listOrNew(p_list);
  findAll<T>(items, p_name, p_firstIndex, p_lastIndex, p_recursive, 0, list);
  return list;
}

// ---- Unfolding ----

template <typename T>
IArrayOfObjects* ContainerViewElement2D<T>::getUnfoldedViewItems(bool_t p_addRef) const {
  // Does not unfold by itself: the result is that of the last unfoldViewItems, and null when there
  // has been none or the view had no items.
  IArrayOfObjects* items = this->getLevel().m_unfoldedViewItems;
  if (items != nullptr && p_addRef) {
    items->addRef();
  }
  return items;
}

template <typename T>
IHashMapOfObjects<GUID_t>* ContainerViewElement2D<T>::getUnfoldedElements(bool_t p_addRef) const {
  // Null after a rebuild, which drops the map, until it is made again.
  IHashMapOfObjects<GUID_t>* elements = this->getLevel().m_unfoldedElements;
  if (elements != nullptr && p_addRef) {
    elements->addRef();
  }
  return elements;
}

namespace {

// The storage and size of the list a rebuild refills in place, as the list last answered them:
// only the refill changes the list meanwhile, and it asks again after each change. One refill
// runs at a time on a thread (none takes place while an override unfolds).
struct RefillView {
  IObject* const* m_data;
  uint64_t m_size;
};

// unfoldViewItems fills the view at the start of a refill, and appendUnfolded then keeps it in
// step with the list.
RefillView& refillView() {
  static thread_local RefillView s_view = {nullptr, 0};
  return s_view;
}

}  // namespace

// Does two jobs. With an item it appends that item's subtree at p_depth, which is how an override
// hands children back to this class. With null it rebuilds the flat list, provided the item list
// is marked dirty: order from the kept tree or a walk, then the refill, then the marks.
template <typename T>
void ContainerViewElement2D<T>::unfoldViewItems(IViewItem<T>* p_item, uint32_t& p_depth) {
  Level& level = this->getLevel();
  ZOR_ASSERT_SEQUENCE(level.m_sequence);
  if (p_item != nullptr) {
    level.m_unfoldedSizesCurrent = FALSE;
    if (level.m_unfoldedViewItems != nullptr) {
      unfoldSubtree(outer(), p_item, p_depth);
    }
    return;
  }
  p_depth = 0;
  // With no item list there is nothing to show, and getUnfoldedViewItems answers null.
  if (level.m_viewItems == nullptr) {
    releaseHeld(level.m_unfoldedViewItems);
    return;
  }
  if (!level.m_viewItems->isDirty()) {
    return;
  }
  // The map belongs to the former set of shown items.
  releaseHeld(level.m_unfoldedElements);
  level.m_layoutChanged = TRUE;
  level.m_unfoldedSizesCurrent = FALSE;
  IContainerViewElement2D<T>* top = outer();
  // The list is refilled in place when nothing else can see it meanwhile: no caller holds it (the
  // count is of the holders after the first) and no override takes part in the unfolding. Its
  // storage stays, and so do the references of the items that keep their places. Otherwise it is
  // left to its holders and a new one is made.
  const bool_t inPlace = level.m_unfoldedViewItems != nullptr && level.m_unfoldedViewItems->getRefCount() == 0 &&
                                 unfoldsItself(top)
                             ? TRUE
                             : FALSE;
  if (!inPlace) {
    releaseHeld(level.m_unfoldedViewItems);
    level.m_unfoldedViewItems = zor_createObject<IArrayOfObjects>();
    ZOR_ASSERT(level.m_unfoldedViewItems != NULL);
  }
  // The next place to refill, or NOT_REFILLING, which makes appendUnfolded add at the end.
  level.m_unfoldedPlaces = inPlace ? 0 : Level::NOT_REFILLING;
  if (inPlace) {
    refillView() = {level.m_unfoldedViewItems->getData(), level.m_unfoldedViewItems->getSize()};
  }
  // In the other view modes the top entries alone are listed, whatever is opened below them.
  const bool_t indented = level.m_treeViewMode == TreeViewModeEnum::INDENTATION ? TRUE : FALSE;
  const bool_t itself = unfoldsItself(top);
  if (itself) {
    // The next order, from the kept one where it still fits; then the list refilled from it,
    // compared with the list's when refilled in place.
    const bool_t fromKept = keptTreeFits(indented);
    // With no subtree changed, the kept order is the next one as it stands.
    const bool_t unchanged = fromKept && keptTreeUnchanged();
    // An unchanged tree skips the building altogether. Otherwise the new order lands in
    // m_nextUnfolded, and keep tells whether it may serve as the base of the next rebuild.
    const bool_t keep = unchanged || buildNextTree(indented, fromKept);
    const Array<IViewItem<T>*>& order = unchanged ? level.m_keptUnfolded : level.m_nextUnfolded;
    const uint64_t count = order.getSize();
    IViewItem<T>* const* next = order.getData();
    const RefillView& view = refillView();
    uint64_t same = 0;
    if (inPlace) {
      // Places that already show the right item are passed over in one go. With A B C D listed and
      // A B X D wanted, same ends at 2; appendUnfolded then replaces place 2 and leaves D alone.
      // When not refilling, same stays 0 and the whole order is appended.
      const uint64_t common = std::min(count, view.m_size);
      while (same < common && view.m_data[same] == static_cast<IObject*>(next[same])) {
        ++same;
      }
      level.m_unfoldedPlaces = same;
    }
    for (uint64_t i = same; i < count; ++i) {
      appendUnfolded(next[i]);
    }
    // Lowered until the new order is in place, so that an order which cannot be kept makes the
    // next rebuild walk in full.
    level.m_keptTreeCurrent = FALSE;
    if (keep && !unchanged) {
      // Swapped rather than copied: the former arrays become the workspace of the next rebuild.
      level.m_keptUnfolded.swap(level.m_nextUnfolded);
      level.m_keptSpans.swap(level.m_nextSpans);
      // Coming from the kept order, the top entries were already found equal to the list's in
      // keptTreeFits.
      if (!fromKept) {
        level.m_keptTopEntries.setOverridePosition(0);
        const auto end = level.m_viewItems->endConst();
        for (auto it = level.m_viewItems->beginConst(); it != end; ++it) {
          level.m_keptTopEntries.pushBack(*it);
        }
      }
    }
    if (keep) {
      // Taken after the walk, whose depth writes mark the items they change.
      level.m_keptTreeStamp = ViewItemSteps::stamp();
      level.m_keptTreeIndented = indented;
      level.m_keptTreeCurrent = TRUE;
    }
  } else {
    // The view is wrapped or derived from. Top entries are listed here, and their children go
    // through the outermost object's unfoldViewItems; nothing is kept for later.
    const auto end = level.m_viewItems->endConst();
    for (auto it = level.m_viewItems->beginConst(); it != end; ++it) {
      IViewItem<T>* item = ContainerViewSteps::asItem<T>(*it, "Unfolding view items");
      if (item == nullptr) {
        continue;
      }
      item->setTreeDepth(p_depth);
      appendUnfolded(item);
      if (indented && item->isOpened()) {
        unfoldChildren(top, itself, item, p_depth);
      }
    }
  }
  if (inPlace) {
    // The places past the new end go, with the list's references to their items.
    uint64_t excess = level.m_unfoldedViewItems->getSize() - level.m_unfoldedPlaces;
    IObject* popped[64];
    while (excess > 0) {
      // Popped in batches of up to 64, each popped reference being released here. If the list had
      // 100 places and 30 were refilled, 70 go, as 64 and then 6.
      const uint64_t count = excess < 64 ? excess : 64;
      level.m_unfoldedViewItems->popBack(popped, count);
      for (uint64_t i = 0; i < count; ++i) {
        if (popped[i] != nullptr) {
          popped[i]->release();
        }
      }
      excess -= count;
    }
  }
  // Reset so that a later call with an item appends instead of writing into old places.
  level.m_unfoldedPlaces = Level::NOT_REFILLING;
  // A refilled list reports itself changed as a new one does, so that the items it now shows get
  // their templates bound before the layout reaches them.
  level.m_unfoldedViewItems->setDirty(TRUE);
  // Lowered last: the next call returns at once until the item list is marked dirty again.
  level.m_viewItems->setDirty(FALSE);
}

// Puts p_item at the next place of the flat list. During a refill an item already in its place is
// left alone, which spares a release and a new reference.
template <typename T>
void ContainerViewElement2D<T>::appendUnfolded(IViewItem<T>* p_item) {
  Level& level = this->getLevel();
  IArrayOfObjects* list = level.m_unfoldedViewItems;
  IObject* object = p_item;
  if (level.m_unfoldedPlaces == Level::NOT_REFILLING) {
    list->pushBack(object);
    return;
  }
  RefillView& view = refillView();
  const uint64_t place = level.m_unfoldedPlaces++;
  if (place < view.m_size && view.m_data[place] == object) {
    return;
  }
  if (place >= view.m_size) {
    list->pushBack(object);
  } else {
    list->replace(static_cast<uint32_t>(place), object);
  }
  // Adding may move the list's storage, so the pointer and the size are asked for again after each
  // change.
  view.m_data = list->getData();
  view.m_size = list->getSize();
}

// The kept order can be used if it was made in the same view mode and the top entries are the same
// objects in the same order.
template <typename T>
bool_t ContainerViewElement2D<T>::keptTreeFits(bool_t p_indented) const {
  const Level& level = this->getLevel();
  if (!level.m_keptTreeCurrent || level.m_keptTreeIndented != p_indented) {
    return FALSE;
  }
  // The item list marks nothing: its entries are compared with the kept ones.
  const uint64_t count = level.m_keptTopEntries.getSize();
  IObject* const* kept = level.m_keptTopEntries.getData();
  uint64_t i = 0;
  const auto end = level.m_viewItems->endConst();
  for (auto it = level.m_viewItems->beginConst(); it != end; ++it, ++i) {
    // Reaching count means that the list has grown. A shorter list leaves the loop early with i
    // below count and fails the test after it.
    if (i == count || *it != kept[i]) {
      return FALSE;
    }
  }
  return i == count ? TRUE : FALSE;
}

template <typename T>
bool_t ContainerViewElement2D<T>::keptTreeUnchanged() const {
  const Level& level = this->getLevel();
  const uint64_t count = level.m_keptUnfolded.getSize();
  // A span counts an item and its shown descendants, so adding it leads to the next top entry.
  // With spans 3 1 1 2 1 the loop looks at places 0 and 3 and ends at 5.
  for (uint64_t at = 0; at < count; at += level.m_keptSpans[at]) {
    // The cast holds because walkSubtree lets no order be kept that contains another class.
    if (static_cast<const ViewItem<T>*>(level.m_keptUnfolded[at])->getSubtreeStamp() > level.m_keptTreeStamp) {
      return FALSE;
    }
  }
  return TRUE;
}

// Fills m_nextUnfolded and m_nextSpans side by side, one span per item, and returns whether they
// may be kept. The kept arrays are read but not changed, so places in them stay good throughout.
template <typename T>
bool_t ContainerViewElement2D<T>::buildNextTree(bool_t p_indented, bool_t p_fromKept) {
  Level& level = this->getLevel();
  level.m_nextUnfolded.setOverridePosition(0);
  level.m_nextSpans.setOverridePosition(0);
  bool_t keep = TRUE;
  if (p_fromKept) {
    // The kept top entries are the list's, each at the head of its kept subtree.
    const uint64_t count = level.m_keptUnfolded.getSize();
    for (uint64_t at = 0; at < count; at += level.m_keptSpans[at]) {
      refreshSubtree(at, nullptr, 0, p_indented, keep);
    }
    return keep;
  }
  const auto end = level.m_viewItems->endConst();
  for (auto it = level.m_viewItems->beginConst(); it != end; ++it) {
    IViewItem<T>* item = ContainerViewSteps::asItem<T>(*it, "Unfolding view items");
    if (item == nullptr) {
      // The entry is left out of the order, which then no longer matches the top entries one to
      // one.
      keep = FALSE;
      continue;
    }
    walkSubtree(item, nullptr, 0, p_indented, keep);
  }
  return keep;
}

// Appends p_item and its shown descendants in pre-order, setting their depths and spans. p_keep is
// lowered, and not raised again, once something is met whose later changes the stamps could not be
// trusted to tell.
template <typename T>
void ContainerViewElement2D<T>::walkSubtree(IViewItem<T>* p_item, const IViewItem<T>* p_parent, uint32_t p_depth,
                                            bool_t p_descend, bool_t& p_keep) {
  Level& level = this->getLevel();
  // The class must match exactly, since the stamps are read later through a static cast to
  // ViewItem.
  if (p_keep && typeid(*p_item) != typeid(ViewItem<T>)) {
    p_keep = FALSE;
  }
  // An item whose link names another parent would not tell this one of its changes.
  if (p_keep && p_parent != nullptr) {
    ITreeNodeListOfObjects* linked = p_item->getParent(1);
    if (linked != static_cast<const ITreeNodeListOfObjects*>(p_parent)) {
      p_keep = FALSE;
    }
    // getParent(1) hands over a reference, which is given back once the address has been compared.
    if (linked != nullptr) {
      linked->release();
    }
  }
  p_item->setTreeDepth(p_depth);
  const uint64_t start = level.m_nextUnfolded.getSize();
  level.m_nextUnfolded.pushBack(p_item);
  // One for the item itself; corrected at the end when children follow. An item at place 4 with
  // two closed children leaves the size at 7, and so gets the span 3.
  level.m_nextSpans.pushBack(1u);
  if (!p_descend || !p_item->isOpened()) {
    return;
  }
  const IListOfObjects* nodes = p_item->getNodes();
  if (nodes == nullptr) {
    return;
  }
  if (!childrenWithinDepth(p_item, p_depth)) {
    // Not kept, so the next rebuild walks this branch again.
    p_keep = FALSE;
    return;
  }
  const auto end = nodes->endConst();
  for (auto child = nodes->beginConst(); child != end; ++child) {
    IViewItem<T>* childItem = ContainerViewSteps::asItem<T>(*child, "Unfolding view items");
    if (childItem == nullptr) {
      p_keep = FALSE;
      continue;
    }
    walkSubtree(childItem, p_item, p_depth + 1, TRUE, p_keep);
  }
  level.m_nextSpans[start] = static_cast<uint32_t>(level.m_nextUnfolded.getSize() - start);
}

// Brings one kept subtree up to date at the least cost. Nothing newer than the kept stamp inside
// it: its stretch is copied whole. The item's own shape newer: the subtree is walked afresh.
// Otherwise the change lies further down, and the children are refreshed one by one.
template <typename T>
void ContainerViewElement2D<T>::refreshSubtree(uint64_t p_at, const IViewItem<T>* p_parent, uint32_t p_depth,
                                               bool_t p_descend, bool_t& p_keep) {
  Level& level = this->getLevel();
  IViewItem<T>* item = level.m_keptUnfolded[p_at];
  const uint32_t span = level.m_keptSpans[p_at];
  // Only items of the plain class are kept.
  const ViewItem<T>* plain = static_cast<const ViewItem<T>*>(item);
  const uint64_t stamp = level.m_keptTreeStamp;
  // Copying also leaves the depths alone, as they were set when the stretch was kept.
  if (plain->getSubtreeStamp() <= stamp) {
    level.m_nextUnfolded.pushBackRange(level.m_keptUnfolded.getData() + p_at, span);
    level.m_nextSpans.pushBackRange(level.m_keptSpans.getData() + p_at, span);
    return;
  }
  if (plain->getShapeStamp() > stamp) {
    walkSubtree(item, p_parent, p_depth, p_descend, p_keep);
    return;
  }
  // The item's own children, flag and depth are as kept: its shown children's subtrees follow it
  // in the kept order, one after the other.
  const uint64_t start = level.m_nextUnfolded.getSize();
  level.m_nextUnfolded.pushBack(item);
  level.m_nextSpans.pushBack(1u);
  // For an item at place 2 with span 5 and children of spans 3 and 1, the loop visits places 3 and
  // 6 and stops at 7. The steps use the kept spans, not the new ones being written.
  for (uint64_t child = p_at + 1; child < p_at + span; child += level.m_keptSpans[child]) {
    refreshSubtree(child, item, p_depth + 1, p_descend, p_keep);
  }
  level.m_nextSpans[start] = static_cast<uint32_t>(level.m_nextUnfolded.getSize() - start);
}

// True when the outermost object is this one and its class is exactly this one, so no override can
// take part. That permits the direct walk and the refill in place.
template <typename T>
bool_t ContainerViewElement2D<T>::unfoldsItself(IContainerViewElement2D<T>* p_top) const {
  return p_top == static_cast<const IContainerViewElement2D<T>*>(this) &&
                 typeid(*this) == typeid(ContainerViewElement2D<T>)
             ? TRUE
             : FALSE;
}

// The way back in from an override: lists the item, then its children if it is opened. The view
// mode is not asked again, because the rebuild descends in indented mode alone.
template <typename T>
void ContainerViewElement2D<T>::unfoldSubtree(IContainerViewElement2D<T>* p_top, IViewItem<T>* p_item,
                                              uint32_t& p_depth) {
  p_item->setTreeDepth(p_depth);
  appendUnfolded(p_item);
  if (!p_item->isOpened()) {
    return;
  }
  unfoldChildren(p_top, unfoldsItself(p_top), p_item, p_depth);
}

template <typename T>
void ContainerViewElement2D<T>::unfoldChildren(IContainerViewElement2D<T>* p_top, bool_t p_itself,
                                               IViewItem<T>* p_item, uint32_t& p_depth) {
  const IListOfObjects* nodes = p_item->getNodes();
  if (nodes == nullptr) {
    return;
  }
  if (!childrenWithinDepth(p_item, p_depth)) {
    return;
  }
  const auto end = nodes->endConst();
  // Each child goes through the outermost object, whose unfoldViewItems may leave it out or add to
  // it before calling this class again.
  if (!p_itself) {
    for (auto child = nodes->beginConst(); child != end; ++child) {
      IViewItem<T>* childItem = ContainerViewSteps::asItem<T>(*child, "Unfolding view items");
      if (childItem != nullptr) {
        // p_depth is shared along the recursion, so it is raised around each child and lowered
        // again: children of an item at depth 0 get 1, grandchildren 2, and the caller finds 0 on
        // return.
        ++p_depth;
        p_top->unfoldViewItems(childItem, p_depth);
        --p_depth;
      }
    }
    return;
  }
  // The same order without the virtual call for each item, as no override is there to see it.
  for (auto child = nodes->beginConst(); child != end; ++child) {
    IViewItem<T>* childItem = ContainerViewSteps::asItem<T>(*child, "Unfolding view items");
    if (childItem == nullptr) {
      continue;
    }
    ++p_depth;
    childItem->setTreeDepth(p_depth);
    appendUnfolded(childItem);
    if (childItem->isOpened()) {
      unfoldChildren(p_top, TRUE, childItem, p_depth);
    }
    --p_depth;
  }
}

namespace {

// Null for a null object, another class or a hidden element, so the callers need a single test.
template <typename T>
IElement2D<T>* asShownElement(IObject* p_object) {
  IElement2D<T>* element = zor_cachedCast<IElement2D<T>>(p_object);
  return element != nullptr && !element->isHidden(FALSE) ? element : nullptr;
}

template <typename T>
void resetTransformUpdatedAt(IElement2D<T>* p_element, uint32_t p_depth) {
  // Done before the depth test, so an element at the deepest level is still reset; what lies below
  // it is not.
  p_element->setTransformUpdated(FALSE);
  if (p_depth + 1 >= ContainerViewSteps::MAX_TREE_DEPTH) {
    return;
  }
  // An instance shows its unfolded aspect, which is reset first; its own nodes then follow below.
  if (p_element->findClassGUID(ZOR_INSTANCE_ELEMENT_2D_CLASS_GUID)) {
    IInstanceElement2D<T>* instance = zor_cachedCast<IInstanceElement2D<T>>(p_element);
    IElement2D<T>* aspect = instance != nullptr ? asShownElement<T>(instance->getUnfoldedAspect()) : nullptr;
    if (aspect != nullptr) {
      resetTransformUpdatedAt(aspect, p_depth + 1);
    }
  } else if (p_element->findClassGUID(ZOR_MULTI_ASPECT_ELEMENT_2D_CLASS_GUID)) {
    IMultiAspectElement2D<T>* multi = zor_cachedCast<IMultiAspectElement2D<T>>(p_element);
    const Array<ObjectGUIDReference>* layers = multi != nullptr ? multi->getCurrentAspectElementLayers() : nullptr;
    if (layers != nullptr) {
      for (size_t i = 0; i < layers->getSize(); ++i) {
        IElement2D<T>* layer = asShownElement<T>((*layers)[i].getObject());
        if (layer != nullptr) {
          resetTransformUpdatedAt(layer, p_depth + 1);
        }
      }
    }
    // A multi-aspect element is covered by its current layers; its nodes are not visited.
    return;
  }
  const IListOfObjects* nodes = p_element->getNodes();
  if (nodes == nullptr) {
    return;
  }
  for (auto it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    IElement2D<T>* child = asShownElement<T>(*it);
    if (child != nullptr) {
      resetTransformUpdatedAt(child, p_depth + 1);
    }
  }
}

}  // namespace

// Marks the transforms of p_element and of the shown elements below it as not updated. p_element
// itself is reset even when hidden, since hiding is tested on what lies below.
template <typename T>
void ContainerViewElement2D<T>::resetTransformUpdated(IElement2D<T>* p_element) {
  ZOR_ASSERT(p_element != NULL);
  resetTransformUpdatedAt(p_element, 0);
}

// The member definitions are in this source file, so the float and double forms that other files
// link against are made here.
template struct ContainerViewElement2DLevel<float>;
template struct ContainerViewElement2DLevel<double>;
template struct ContainerViewPaths<float>;
template struct ContainerViewPaths<double>;
template class ContainerViewElement2D<float>;
template class ContainerViewElement2D<double>;

}  // namespace zor
