// Renewing the GUIDs of a loaded page, as the viewer does on each page it loads: a menu box of
// 5,000 menu items, each with two icons set, regenerated through the widget walk (identities
// collected, a fresh GUID drawn for each, every identity and image field looked up in the map),
// against a direct loop doing the same over a plain array of the same records: the identities
// collected into the same list, the same GUIDs drawn into the same map, then each identity and
// each set image GUID looked up once. The walk adds the levels' virtual calls and the list view's
// child checks; the pair's ratio is expected within 2. Drawing the fresh GUIDs costs both halves
// alike, so a second pair measures the walk alone: the same tree and the same records renamed
// through one prepared map that swaps every GUID they hold with a partner, so each run renames
// every field again.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/base/guid.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/crypto/guid_generator.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/gui_module.h"

namespace {

constexpr int ITEMS = 5000;

const zor::GUID_t ICON = zor_makeGUID("7a8b9cad-becf-4d0e-8f10-213243546576");
const zor::GUID_t SELECTED = zor_makeGUID("8b9cadbe-cfd0-4e1f-9021-324354657687");

bool startGui() {
  installCore();
  static const bool s_gui = zor::guiInitialize(installBenchApplicationData());
  return s_gui;
}

// A menu of ITEMS items, each with its identity, an icon and a selected icon.
zor::IMenuBoxWidget<float>* makeMenu() {
  zor::IMenuBoxWidget<float>* menu = zor_createObject<zor::IMenuBoxWidget<float>>();
  (void)menu->getGUID();
  zor::IListOfObjects* items = menu->getMutableListItems(FALSE);
  for (int i = 0; i < ITEMS; ++i) {
    zor::IMenuItem<float>* item = zor_createObject<zor::IMenuItem<float>>();
    item->setText(zor::String("Display"));
    item->setIconImageGUIDRef(ICON);
    item->setIconSelectedImageGUIDRef(SELECTED);
    (void)item->getGUID();
    (void)items->pushBack(item);
    item->release();
  }
  return menu;
}

void ours(benchmark::State& p_state) {
  if (!startGui()) {
    p_state.SkipWithError("the gui module does not start");
    return;
  }
  zor::IMenuBoxWidget<float>* menu = makeMenu();
  for (auto _ : p_state) {
    menu->regenerateGUIDsWhereAvailable(TRUE);
    benchmark::DoNotOptimize(menu->getGUID());
  }
  menu->release();
}

// One menu item's GUIDs as a plain record: its identity and its ten images.
struct Record {
  zor::GUID_t m_guid;
  zor::ResourceID m_images[10];
};

void renamed(zor::GUID_t& p_guid, const zor::HashMap<zor::GUID_t, zor::GUID_t>& p_map) {
  if (p_guid.isNull()) {
    return;
  }
  auto found = p_map.findConst(p_guid);
  if (found != p_map.endConst()) {
    p_guid = found->m_second;
  }
}

void direct(benchmark::State& p_state) {
  if (!startGui()) {
    p_state.SkipWithError("the gui module does not start");
    return;
  }
  std::vector<Record> records(ITEMS + 1);
  for (Record& record : records) {
    zor_generateGUID(record.m_guid);
  }
  for (size_t i = 1; i < records.size(); ++i) {
    records[i].m_images[0].m_guid = ICON;
    records[i].m_images[5].m_guid = SELECTED;
  }
  for (auto _ : p_state) {
    zor::List<zor::GUID_t> collected;
    for (const Record& record : records) {
      if (!record.m_guid.isNull()) {
        collected.pushBack(record.m_guid);
      }
    }
    zor::HashMap<zor::GUID_t, zor::GUID_t> map;
    for (auto it = collected.beginConst(); it != collected.endConst(); ++it) {
      if (map.count(*it) != 0) {
        continue;
      }
      zor::GUID_t fresh;
      zor_generateGUID(fresh);
      (void)map.pushBack(*it, fresh, nullptr);
    }
    for (Record& record : records) {
      renamed(record.m_guid, map);
      for (zor::ResourceID& image : record.m_images) {
        renamed(image.m_guid, map);
      }
    }
    benchmark::DoNotOptimize(records.data());
  }
}

// Every identity of p_guids and both icons paired with a fresh partner, both ways.
zor::HashMap<zor::GUID_t, zor::GUID_t> swapMap(const zor::List<zor::GUID_t>& p_guids) {
  zor::HashMap<zor::GUID_t, zor::GUID_t> map;
  auto swap = [&map](const zor::GUID_t& p_guid) {
    zor::GUID_t partner;
    zor_generateGUID(partner);
    (void)map.pushBack(p_guid, partner, nullptr);
    (void)map.pushBack(partner, p_guid, nullptr);
  };
  for (auto it = p_guids.beginConst(); it != p_guids.endConst(); ++it) {
    swap(*it);
  }
  swap(ICON);
  swap(SELECTED);
  return map;
}

void oursReplace(benchmark::State& p_state) {
  if (!startGui()) {
    p_state.SkipWithError("the gui module does not start");
    return;
  }
  zor::IMenuBoxWidget<float>* menu = makeMenu();
  zor::List<zor::GUID_t> identities;
  menu->collectGUIDsWhereAvailable(TRUE, identities);
  zor::HashMap<zor::GUID_t, zor::GUID_t> map = swapMap(identities);
  for (auto _ : p_state) {
    menu->replaceGUIDsWhereAvailable(TRUE, map);
    benchmark::DoNotOptimize(menu->getGUID());
  }
  menu->release();
}

void directReplace(benchmark::State& p_state) {
  std::vector<Record> records(ITEMS + 1);
  zor::List<zor::GUID_t> identities;
  for (Record& record : records) {
    zor_generateGUID(record.m_guid);
    identities.pushBack(record.m_guid);
  }
  for (size_t i = 1; i < records.size(); ++i) {
    records[i].m_images[0].m_guid = ICON;
    records[i].m_images[5].m_guid = SELECTED;
  }
  zor::HashMap<zor::GUID_t, zor::GUID_t> map = swapMap(identities);
  for (auto _ : p_state) {
    for (Record& record : records) {
      renamed(record.m_guid, map);
      for (zor::ResourceID& image : record.m_images) {
        renamed(image.m_guid, map);
      }
    }
    benchmark::DoNotOptimize(records.data());
  }
}

const zor_bench::BenchPair s_replace("widget_guids/replace_menu_5000_items", &oursReplace, &directReplace,
                                     [](benchmark::internal::Benchmark* p_bench) {
                                       p_bench->Unit(benchmark::kMicrosecond);
                                     });

const zor_bench::BenchPair s_regenerate("widget_guids/regenerate_menu_5000_items", &ours, &direct,
                                        [](benchmark::internal::Benchmark* p_bench) {
                                          p_bench->Unit(benchmark::kMicrosecond);
                                        });

}  // namespace
