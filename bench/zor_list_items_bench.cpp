// Refreshing the buttons of a list: 2,000 dirty list items copy themselves into their buttons
// through the item's refresh, against a direct loop that calls the same typed button setters with
// the same values, read from the items before the loop, on the same buttons. The refresh adds the
// item's dirty check, its class checks and the base levels' steps; the pair's ratio is expected
// within 1.3.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/base/guid.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/gui_module.h"

namespace {

constexpr int ITEMS = 2000;

const zor::GUID_t ICON = zor_makeGUID("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
const zor::GUID_t SELECTED = zor_makeGUID("6e7f8091-a2b3-4c4d-9e5f-60718293a4b5");

// The gui module is started once and its result kept, so a failed start makes both halves skip
// with an error rather than try again. The core is installed before it.
bool startGui() {
  installCore();
  static const bool s_gui = zor::guiInitialize(installBenchApplicationData());
  return s_gui;
}

// An item and the button it created. makeRows hands both over to the caller, who must give them
// back through releaseRows.
struct Row {
  zor::IListItem<float>* m_item;
  zor::IButtonWidget<float>* m_button;
};

// Items with an icon, a selected image and a checked status, each with its button refreshed once.
std::vector<Row> makeRows() {
  std::vector<Row> rows;
  for (int i = 0; i < ITEMS; ++i) {
    zor::IListItem<float>* item = zor_createObject<zor::IListItem<float>>();
    item->setText(zor::String("Display"));
    item->setIconImageGUIDRef(ICON);
    item->setIconSelectedImageGUIDRef(SELECTED);
    // Gives each row a different value, so the buttons do not all carry the same data.
    item->setIconSelectedImageSubDataID(static_cast<uint32_t>(i));
    item->setBehavior(zor::ListItemBehaviorEnum::OPTION);
    // Even rows are checked and odd ones are not, so 1,000 of the 2,000 take each path through the
    // status and aspect code.
    item->setStatus(i % 2 == 0 ? zor::ListItemStatusEnum::CHECK : zor::ListItemStatusEnum::NORMAL);
    // The item creates the button that suits it. The refresh right after brings the button up to
    // date outside the timed loop, so neither half pays for a first fill.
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

void ours(benchmark::State& p_state) {
  if (!startGui()) {
    p_state.SkipWithError("the gui module does not start");
    return;
  }
  std::vector<Row> rows = makeRows();
  for (auto _ : p_state) {
    for (Row& row : rows) {
      // Marks the item dirty again in every round; otherwise the refresh would stop at its dirty
      // check and the loop would time little else.
      row.m_item->setDirty(TRUE);
      benchmark::DoNotOptimize(row.m_item->updateInstanceElementToMatchItem(row.m_button));
    }
  }
  releaseRows(rows);
}

// An item's values, read once before the loop, so the direct half pays only the button's setters.
struct ItemValues {
  zor::String m_text;
  zor::RectSize<float> m_iconSize;
  zor::ColorRGBA<float> m_iconColor;
  // Both arrays share one index, the first argument of the entries in ZOR_BENCH_IMAGES. A new
  // entry there needs both arrays enlarged.
  zor::GUID_t m_guids[10];
  uint32_t m_subData[10];
  bool m_checked;
  float m_alpha;
  uint32_t m_eventParentCount;
  zor::bool_t m_forcedFocus;
};

// One list of the ten images drives both the reading and the writing, so the two cannot fall out
// of step. X(5, IconSelected) reads getIconSelectedImageGUIDRef into m_guids[5] and later passes
// that element to setIconSelectedImageGUIDRef.
#define ZOR_BENCH_IMAGES(X)                                                                                   \
  X(0, Icon)                                                                                                  \
  X(1, IconOutOfFocus)                                                                                        \
  X(2, IconMouseOn)                                                                                           \
  X(3, IconClick)                                                                                             \
  X(4, IconGray)                                                                                              \
  X(5, IconSelected)                                                                                          \
  X(6, IconSelectedOutOfFocus)                                                                                \
  X(7, IconSelectedMouseOn)                                                                                   \
  X(8, IconSelectedClick)                                                                                     \
  X(9, IconSelectedGray)

ItemValues valuesOf(const zor::IListItem<float>* p_item) {
  ItemValues values;
  values.m_text = p_item->getText();
  values.m_iconSize = p_item->getIconSize();
  values.m_iconColor = p_item->getIconColor();
#define ZOR_BENCH_READ(p_index, p_name)                                 \
  values.m_guids[p_index] = p_item->get##p_name##ImageGUIDRef();        \
  values.m_subData[p_index] = p_item->get##p_name##ImageSubDataID();
  // Expands to twenty getter calls, a GUID and a sub data ID for each of the ten images.
  ZOR_BENCH_IMAGES(ZOR_BENCH_READ)
#undef ZOR_BENCH_READ
  values.m_checked = p_item->getStatus() == zor::ListItemStatusEnum::CHECK;
  values.m_alpha = p_item->getAlphaValue();
  values.m_eventParentCount = p_item->getEventParentCount();
  values.m_forcedFocus = p_item->isForcedFocus();
  return values;
}

// The calls the refresh makes on a button, made directly with the item's values.
void direct(benchmark::State& p_state) {
  if (!startGui()) {
    p_state.SkipWithError("the gui module does not start");
    return;
  }
  // Its own rows, made by the same function as in the other half, so both start from buttons in
  // the same state.
  std::vector<Row> rows = makeRows();
  std::vector<ItemValues> values;
  for (const Row& row : rows) {
    // Appended in row order, so values[i] always belongs to rows[i] in the timed loop.
    values.push_back(valuesOf(row.m_item));
  }
  // The two aspect names are built once here, so the loop does not pay for constructing strings.
  const zor::String normal("Normal");
  const zor::String check("Check");
  for (auto _ : p_state) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const ItemValues& item = values[i];
      zor::IButtonWidget<float>* button = rows[i].m_button;
      button->setText(item.m_text);
      // Opens a bracket around the size, colour and image setters. updateButtonAspect has to come
      // after them and before the matching endSkipUnchanged; the text is set before the bracket
      // opens.
      button->beginSkipUnchanged();
      button->setIconSize(item.m_iconSize);
      button->setIconColor(item.m_iconColor);
#define ZOR_BENCH_WRITE(p_index, p_name)                              \
  button->set##p_name##ImageGUIDRef(item.m_guids[p_index]);           \
  button->set##p_name##ImageSubDataID(item.m_subData[p_index]);
      ZOR_BENCH_IMAGES(ZOR_BENCH_WRITE)
#undef ZOR_BENCH_WRITE
      button->updateButtonAspect();
      (void)button->endSkipUnchanged();
      // A constant is enough, since makeRows gives every item the OPTION behaviour.
      button->setBehavior(zor::ButtonWidgetBehaviorEnum::OPTION);
      button->setStatus(item.m_checked ? zor::ButtonWidgetStatusEnum::CHECK : zor::ButtonWidgetStatusEnum::NORMAL);
      // The aspect state follows the same flag as the status above it: row 0 gets CHECK with
      // "Check", row 1 gets NORMAL with "Normal".
      benchmark::DoNotOptimize(button->setSelectedAspectState(item.m_checked ? check : normal));
      button->setAlphaValue(item.m_alpha);
      button->setEventParentCount(item.m_eventParentCount);
      button->setForcedFocus(item.m_forcedFocus);
      // The action is "Normal" for checked rows too; only the state differs between rows.
      benchmark::DoNotOptimize(button->setSelectedAspectAction(normal));
    }
  }
  // The timed loop leaves the references alone, so each row is released exactly once, here.
  releaseRows(rows);
}

// The refresh is passed first and the direct setters second, so the ratio reads as the refresh's
// cost over the bare calls.
const zor_bench::BenchPair s_refresh("list_items/refresh_2000_dirty_items", &ours, &direct,
                                     [](benchmark::internal::Benchmark* p_bench) {
                                       p_bench->Unit(benchmark::kMicrosecond);
                                     });

}  // namespace
