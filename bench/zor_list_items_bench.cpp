// Refreshing the buttons of a list: 2,000 dirty list items, each with its text changed, copy
// themselves into their buttons through the item's refresh, against a direct loop that calls the
// same typed button setters with the same values on the same buttons. The refresh adds the
// item's dirty check, its class checks and the base levels' steps; the pair's ratio is expected
// within 1.3.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/gui_module.h"

namespace {

constexpr int ITEMS = 2000;

const zor::GUID_t ICON = zor_makeGUID("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
const zor::GUID_t SELECTED = zor_makeGUID("6e7f8091-a2b3-4c4d-9e5f-60718293a4b5");

bool startGui() {
  installCore();
  static const bool s_gui = zor::guiInitialize(installBenchApplicationData());
  return s_gui;
}

struct Row {
  zor::IListItem<float>* m_item;
  zor::IButtonWidget<float>* m_button;
};

// Items with an icon, a selected image and a checked status, each with its button refreshed once.
std::vector<Row> makeRows() {
  std::vector<Row> rows;
  for (int i = 0; i < ITEMS; ++i) {
    zor::IListItem<float>* item = zor_createObject<zor::IListItem<float>>();
    item->setIconImageGUIDRef(ICON);
    item->setIconSelectedImageGUIDRef(SELECTED);
    item->setIconSelectedImageSubDataID(static_cast<uint32_t>(i));
    item->setBehavior(zor::ListItemBehaviorEnum::OPTION);
    item->setStatus(i % 2 == 0 ? zor::ListItemStatusEnum::CHECK : zor::ListItemStatusEnum::NORMAL);
    auto* button = dynamic_cast<zor::IButtonWidget<float>*>(item->createInstanceElementToMatchItem());
    (void)item->updateInstanceElementToMatchItem(button);
    rows.push_back({item, button});
  }
  return rows;
}

void releaseRows(std::vector<Row>& p_rows) {
  for (Row& row : p_rows) {
    row.m_button->release();
    row.m_item->release();
  }
}

const zor::String& textOf(int p_round) {
  static const zor::String s_texts[2] = {zor::String("Display 1"), zor::String("Display 2")};
  return s_texts[p_round % 2];
}

void ours(benchmark::State& p_state) {
  if (!startGui()) {
    p_state.SkipWithError("the gui module does not start");
    return;
  }
  std::vector<Row> rows = makeRows();
  int round = 0;
  for (auto _ : p_state) {
    const zor::String& text = textOf(++round);
    for (Row& row : rows) {
      row.m_item->setText(text);
      benchmark::DoNotOptimize(row.m_item->updateInstanceElementToMatchItem(row.m_button));
    }
  }
  releaseRows(rows);
}

// The calls the refresh makes on a button, made directly with the item's values.
void direct(benchmark::State& p_state) {
  if (!startGui()) {
    p_state.SkipWithError("the gui module does not start");
    return;
  }
  std::vector<Row> rows = makeRows();
  const zor::String normal("Normal");
  const zor::String check("Check");
  int round = 0;
  for (auto _ : p_state) {
    const zor::String& text = textOf(++round);
    for (Row& row : rows) {
      const zor::IListItem<float>* item = row.m_item;
      zor::IButtonWidget<float>* button = row.m_button;
      button->setText(text);
      button->beginSkipUnchanged();
      button->setIconSize(item->getIconSize());
      button->setIconColor(item->getIconColor());
#define ZOR_BENCH_IMAGE(p_name)                                           \
  button->set##p_name##ImageGUIDRef(item->get##p_name##ImageGUIDRef());   \
  button->set##p_name##ImageSubDataID(item->get##p_name##ImageSubDataID());
      ZOR_BENCH_IMAGE(Icon)
      ZOR_BENCH_IMAGE(IconOutOfFocus)
      ZOR_BENCH_IMAGE(IconMouseOn)
      ZOR_BENCH_IMAGE(IconClick)
      ZOR_BENCH_IMAGE(IconGray)
      ZOR_BENCH_IMAGE(IconSelected)
      ZOR_BENCH_IMAGE(IconSelectedOutOfFocus)
      ZOR_BENCH_IMAGE(IconSelectedMouseOn)
      ZOR_BENCH_IMAGE(IconSelectedClick)
      ZOR_BENCH_IMAGE(IconSelectedGray)
#undef ZOR_BENCH_IMAGE
      button->updateButtonAspect();
      (void)button->endSkipUnchanged();
      button->setBehavior(zor::ButtonWidgetBehaviorEnum::OPTION);
      const bool checked = item->getStatus() == zor::ListItemStatusEnum::CHECK;
      button->setStatus(checked ? zor::ButtonWidgetStatusEnum::CHECK : zor::ButtonWidgetStatusEnum::NORMAL);
      benchmark::DoNotOptimize(button->setSelectedAspectState(checked ? check : normal));
      button->setAlphaValue(item->getAlphaValue());
      button->setEventParentCount(item->getEventParentCount());
      button->setForcedFocus(item->isForcedFocus());
      benchmark::DoNotOptimize(button->setSelectedAspectAction(normal));
    }
  }
  releaseRows(rows);
}

const zor_bench::BenchPair s_refresh("list_items/refresh_2000_dirty_items", &ours, &direct,
                                     [](benchmark::internal::Benchmark* p_bench) {
                                       p_bench->Unit(benchmark::kMicrosecond);
                                     });

}  // namespace
