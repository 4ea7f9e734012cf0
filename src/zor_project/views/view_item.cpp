/*
 * Holds the parts of a view item that need no coordinate type, so they are built once for all T:
 * the change count, path parsing, and the reading and writing of cells and selected names. The
 * item level calls the read and write steps between its own rows and aspect keys, so their place
 * in the record is set there. The count and the key strings are shared by all items in the
 * process.
 */
#include "zor_project/views/view_item.h"

#include <atomic>

#include "zor_common/base/pair.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

// The array orders are part of the contract: a position in m_fields is the number ViewItem
// switches on, and m_selected runs parallel to the p_names arrays.
struct ViewItemKeys {
  String m_nodes{"nodes"};
  String m_cells{"cells"};
  String m_listClass{"ListOfObjects"};
  String m_selected[3] = {String("selectedAspectFeature"), String("selectedAspectState"),
                          String("selectedAspectAction")};
  String m_fields[6] = {String("name"), String("index"), String("column"),
                        String("enabled"), String("visible"), String("hidden")};
};

// Built on first use and never deleted, so the keys stay usable while other statics are being
// destroyed.
const ViewItemKeys& keys() {
  static const ViewItemKeys* const s_keys = new ViewItemKeys();
  return *s_keys;
}

// Must equal IViewItem's ANY_INDEX, which the range test compares against to find an open bound.
constexpr uint32_t kAnyIndex = 0xFFFFFFFEu;

std::atomic<uint64_t> g_stamp{0};

}  // namespace

// Relaxed order suffices for the number itself, but it does not publish any other data between
// threads.
uint64_t ViewItemSteps::stamp() { return g_stamp.load(std::memory_order_relaxed); }

// fetch_add answers the count before the raise, hence the added 1: the first raise turns 0 into 1
// and returns 1.
uint64_t ViewItemSteps::raiseStamp() { return g_stamp.fetch_add(1, std::memory_order_relaxed) + 1; }

bool_t ViewItemSteps::parseSelector(const String& p_head, String& p_pattern, uint32_t& p_first, uint32_t& p_last) {
  Pair<unsigned int, unsigned int> range(kAnyIndex, kAnyIndex);
  // "nodes[Row,2..5]" gives the pattern "Row" with bounds 2 and 5; "nodes[Row]" leaves both at
  // kAnyIndex, so every index matches.
  p_pattern = p_head.parseBracketsStringAndIndexRange(keys().m_nodes, '[', ']', &range);
  p_first = range.m_first;
  p_last = range.m_second;
  return p_pattern.getLength() != 0;
}

int ViewItemSteps::fieldOf(const String& p_root) {
  for (int i = 0; i < 6; ++i) {
    if (keys().m_fields[i] == p_root) {
      return i;
    }
  }
  return -1;
}

bool_t ViewItemSteps::writeCells(ISerializer* p_serializer, const IHashMapOfObjects<String>* p_cells,
                                 bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  RefPtr<IListOfObjects> list;
  if (p_cells != nullptr) {
    IListOfObjects* tempList = zor_createObject<IListOfObjects>();
    ZOR_ASSERT(tempList != NULL);
    // Adopting takes over the factory's reference, so the temporary list is released on every
    // return below.
    list = RefPtr<IListOfObjects>::adopt(tempList);
    for (auto it = p_cells->beginConst(); it != p_cells->endConst(); ++it) {
      ZOR_ASSERT(it->m_second != NULL);
      (void)list->pushBack(it->m_second);
    }
  }
  // The structure pass writes only the header, even for a null list, and raises p_flag first
  // because the header call receives it.
  if (p_structurePass) {
    p_flag = TRUE;
    return p_serializer->writeHeaderSingleObject<IListOfObjects>(keys().m_cells, list.get(), p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleObject<IListOfObjects>(keys().m_cells, list.get());
}

bool_t ViewItemSteps::readCells(IDeserializer* p_deserializer, RefPtr<IListOfObjects>& p_list) {
  bool_t found = FALSE;
  IListOfObjects* read = nullptr;
  const bool_t ok = p_deserializer->readSingleObject<IListOfObjects>(keys().m_cells, found, &read, keys().m_listClass);
  // Adopted before the result is checked, so an object handed back by a failed read is still
  // released.
  p_list = RefPtr<IListOfObjects>::adopt(read);
  if (!ok) {
    p_list.reset();
  }
  return ok;
}

void ViewItemSteps::nameHeldClasses(IDeserializer* p_deserializer) {
  static const GUID_t s_item = ZOR_VIEW_ITEM_CLASS_GUID;
  static const GUID_t s_list = ZOR_LIST_OF_OBJECTS_CLASS_GUID;
  // The sets nest: the fields may hold the list class, and that list only view items. They are
  // static because the deserializer is given their address.
  static const AllowedClasses s_items = {&s_item, 1, nullptr, TRUE};
  static const AllowedClasses s_fields = {&s_list, 1, &s_items, TRUE};
  if (zor_getDeserializerHeldClasses(p_deserializer) == nullptr) {
    zor_setDeserializerHeldClasses(p_deserializer, &s_fields);
  }
}

bool_t ViewItemSteps::writeSelected(ISerializer* p_serializer, const String* const (&p_names)[3],
                                    bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  for (int i = 0; i < 3; ++i) {
    if (!RecordFields::writeString(p_serializer, keys().m_selected[i], *p_names[i], RecordFieldRoleEnum::ELEMENT,
                                   p_attributePass, p_structurePass, p_flag)) {
      return FALSE;
    }
  }
  return TRUE;
}

bool_t ViewItemSteps::readSelected(IDeserializer* p_deserializer, String* const (&p_names)[3]) {
  for (int i = 0; i < 3; ++i) {
    if (!RecordFields::readString(p_deserializer, keys().m_selected[i], *p_names[i])) {
      return FALSE;
    }
  }
  return TRUE;
}

const FontDescription& ViewItemSteps::sharedFont() {
  static const FontDescription* const s_font = new FontDescription();
  return *s_font;
}

FontDescription& ViewItemSteps::sharedMutableFont() {
  // A separate object from sharedFont, so writes made here never show in what the reading getter
  // answers.
  static FontDescription* const s_font = new FontDescription();
  return *s_font;
}

}  // namespace zor
