// Any bytes read as a raw, zbf, XML or JSON widget file from an untrusted source, with the gui
// module registered, kept when they hold a menu box, a tab strip, a frame box, a picture box or a
// table (of either instance). What reads writes a document that reads back with the same class,
// the same list entries by class and the same GUIDs collected (identities in their order, and the
// resources of each category), and writes the same bytes again (in XML and JSON when that
// document is well-formed UTF-8). Then the GUID walk: every identity and resource GUID collected
// from the tree, each given a fresh GUID in one map and replaced through it, leaves the tree
// answering the mapped identities in the same order and the mapped resources in each category,
// and the rewritten document, read back, answers none of the old GUIDs.
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_construction_watch.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "fuzz_peer_document.h"
#include "fuzz_text.h"
#include "zor_common/application/application_data.h"
#include "zor_common/base/guid.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/gui/i_frame_box_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_picture_box_widget.h"
#include "zor_common/gui/i_tab_strip_widget.h"
#include "zor_common/gui/i_table_widget.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/element_classes.h"
#include "zor_gui/gui_module.h"

namespace zor_gui_widget_readers_fuzzer {

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

typedef std::string GuidKey;

GuidKey keyOf(const zor::GUID_t& p_guid) { return GuidKey(reinterpret_cast<const char*>(&p_guid), sizeof(p_guid)); }

// What the three collecting walks answer for a tree: its identities in visiting order and, by
// category, the resources it refers to.
struct Collected {
  std::vector<GuidKey> m_identities;
  std::map<std::string, std::set<GuidKey>> m_resources;

  bool operator==(const Collected& p_other) const {
    return m_identities == p_other.m_identities && m_resources == p_other.m_resources;
  }
};

Collected collect(const zor::IObject* p_object) {
  Collected out;
  zor::List<zor::GUID_t> identities;
  p_object->collectGUIDsWhereAvailable(TRUE, identities);
  for (auto it = identities.beginConst(); it != identities.endConst(); ++it) {
    ZOR_FUZZ_CHECK(*it != zor::GUID_t());
    out.m_identities.push_back(keyOf(*it));
  }
  zor::HashMultiSet<zor::String, zor::GUID_t> resources;
  p_object->collectResourceGUIDReferences(TRUE, resources);
  for (auto it = resources.beginConst(); it != resources.endConst(); ++it) {
    std::set<GuidKey>& category = out.m_resources[std::string(it->m_first.getData())];
    for (auto value = it->m_second.beginConst(); value != it->m_second.endConst(); ++value) {
      ZOR_FUZZ_CHECK(*value != zor::GUID_t());
      category.insert(keyOf(*value));
    }
  }
  return out;
}

// The list view entries of p_object by class, null entries included; empty for a box or a table.
template <typename T>
std::string describeEntries(zor::IObject* p_object) {
  auto* view = dynamic_cast<zor::IListViewWidget<T>*>(p_object);
  if (view == nullptr) {
    return std::string();
  }
  std::string shape;
  for (const zor::IListOfObjects* list : {view->getListItems(), view->getColumns()}) {
    shape += "|";
    if (list == nullptr) {
      continue;
    }
    for (auto it = list->beginConst(); it != list->endConst(); ++it) {
      shape += *it != nullptr ? std::string((*it)->getClassName().getData()) + ";" : std::string("null;");
    }
  }
  return shape;
}

template <template <typename> class I>
bool isOf(zor::IObject* p_object) {
  return dynamic_cast<I<float>*>(p_object) != nullptr || dynamic_cast<I<double>*>(p_object) != nullptr;
}

bool isKept(zor::IObject* p_object) {
  return isOf<zor::IMenuBoxWidget>(p_object) || isOf<zor::ITabStripWidget>(p_object) ||
         isOf<zor::IFrameBoxWidget>(p_object) || isOf<zor::IPictureBoxWidget>(p_object) ||
         isOf<zor::ITableWidget>(p_object);
}

std::string describe(zor::IObject* p_object) {
  return std::string(p_object->getClassName().getData()) + describeEntries<float>(p_object) +
         describeEntries<double>(p_object);
}

// A GUID of the counter p_counter that the tree does not hold: fresh for the walk.
zor::GUID_t freshGUID(uint64_t& p_counter, const std::set<GuidKey>& p_taken) {
  zor::GUID_t guid;
  do {
    ++p_counter;
    std::memset(&guid, 0x5A, sizeof(guid));
    std::memcpy(reinterpret_cast<unsigned char*>(&guid) + sizeof(guid) - sizeof(p_counter), &p_counter,
                sizeof(p_counter));
  } while (p_taken.count(keyOf(guid)) != 0);
  return guid;
}

void checkGuidWalk(zor::IObject* p_object, const char* p_format) {
  const Collected before = collect(p_object);
  std::set<GuidKey> taken(before.m_identities.begin(), before.m_identities.end());
  for (const auto& category : before.m_resources) {
    taken.insert(category.second.begin(), category.second.end());
  }
  zor::HashMap<zor::GUID_t, zor::GUID_t> map;
  std::map<GuidKey, GuidKey> renamed;
  uint64_t counter = 0;
  for (const GuidKey& old : taken) {
    const zor::GUID_t fresh = freshGUID(counter, taken);
    zor::GUID_t from;
    std::memcpy(&from, old.data(), sizeof(from));
    (void)map.pushBack(from, fresh, nullptr);
    renamed[old] = keyOf(fresh);
  }
  p_object->replaceGUIDsWhereAvailable(TRUE, map);

  Collected expected;
  for (const GuidKey& old : before.m_identities) {
    expected.m_identities.push_back(renamed[old]);
  }
  for (const auto& category : before.m_resources) {
    for (const GuidKey& old : category.second) {
      expected.m_resources[category.first].insert(renamed[old]);
    }
  }
  ZOR_FUZZ_CHECK(collect(p_object) == expected);

  const FuzzBytes rewritten = zor_fuzzSaveObject(p_object, p_format);
  zor::IObject* again = zor_fuzzReadPeerDocument(rewritten, p_format, zor::zor_getWidgetFileClasses());
  ZOR_FUZZ_CHECK(again != nullptr);
  if (again == nullptr) {
    return;
  }
  const Collected reread = collect(again);
  for (const GuidKey& guid : reread.m_identities) {
    ZOR_FUZZ_CHECK(taken.count(guid) == 0);
  }
  for (const auto& category : reread.m_resources) {
    for (const GuidKey& guid : category.second) {
      ZOR_FUZZ_CHECK(taken.count(guid) == 0);
    }
  }
  again->release();
}

void checkFile(const FuzzBytes& p_bytes, const char* p_format) {
  const zor::AllowedClasses& allowed = zor::zor_getWidgetFileClasses();
  zor::IObject* object = zor_fuzzReadPeerDocument(p_bytes, p_format, allowed);
  if (object == nullptr) {
    return;
  }
  if (isKept(object)) {
    const std::string shape = describe(object);
    const Collected guids = collect(object);
    const FuzzBytes saved = zor_fuzzSaveObject(object, p_format);
    std::vector<char32_t> codePoints;
    const bool exact =
        zor_fuzzIsBinaryFormat(p_format) || decodeStrictUTF8(std::string(saved.begin(), saved.end()), codePoints);
    zor_fuzzCheckPeerRoundTrip(object, p_format, allowed, exact, [&](zor::IObject* p_again) {
      ZOR_FUZZ_CHECK(describe(p_again) == shape);
      ZOR_FUZZ_CHECK(collect(p_again) == guids);
    });
    checkGuidWalk(object, p_format);
  }
  object->release();
}

}  // namespace zor_gui_widget_readers_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_gui_widget_readers_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::guiInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_fuzz::watchRegisteredAllocators();
  const FuzzBytes bytes(p_data, p_data + p_size);
  for (const char* format : FORMATS) {
    checkFile(bytes, format);
  }
  return 0;
}
