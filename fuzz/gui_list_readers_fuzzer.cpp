// Any bytes read as a raw, zbf, XML or JSON widget file from an untrusted source, with the gui
// module and its dependencies registered, kept when they hold a list view, a scroll bar or a scroll
// client area (of either instance): every number a bar reads, an area's inner border and a list
// view's margins are finite, a list view's lists hold only list items and list columns of its own
// instance, what reads writes a document that reads back the same way and writes the same bytes
// (in XML and JSON when that document is well-formed UTF-8), and no step of a bar or offset of an
// area or a list view that the input's own numbers drive gives a value that is not a number. A tab
// strip is a list view whose tabs are also pressed and refreshed: a tab page switches the strip to
// the page it names unless it names none, and its button is drawn above the others exactly when
// the tab is checked.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_construction_watch.h"
#include "fuzz_object_round_trip.h"
#include "fuzz_peer_document.h"
#include "fuzz_text.h"
#include "zor_common/application/application_data.h"
#include "zor_common/gui/i_list_column_2d.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/gui/i_tab_page_item.h"
#include "zor_common/gui/i_tab_strip_widget.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/element_classes.h"
#include "zor_engine/engine_module.h"
#include "zor_gui/gui_module.h"
#include "zor_gui/lists/tab_strip_widget.h"

namespace zor_gui_list_readers_fuzzer {

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

// A number from the input's first eight bytes, 0 without them.
double inputNumber(const FuzzBytes& p_bytes) {
  double number = 0.0;
  if (p_bytes.size() >= sizeof(number)) {
    std::memcpy(&number, p_bytes.data(), sizeof(number));
  }
  return number;
}

template <typename I>
void checkRoundTrip(I* p_object, const char* p_format) {
  const FuzzBytes saved = zor_fuzzSaveObject(p_object, p_format);
  std::vector<char32_t> codePoints;
  const bool exact =
      zor_fuzzIsBinaryFormat(p_format) || decodeStrictUTF8(std::string(saved.begin(), saved.end()), codePoints);
  zor_fuzzCheckPeerRoundTrip(p_object, p_format, zor::zor_getWidgetFileClasses(), exact, [](I*) {});
}

template <typename T>
void checkBar(zor::IScrollBarWidget<T>* p_bar, const char* p_format, double p_number) {
  for (double number : {p_bar->getMin(), p_bar->getMax(), p_bar->getMultiple(), p_bar->getSmallChange(),
                        p_bar->getLargeChange(), p_bar->getValue()}) {
    ZOR_FUZZ_CHECK(std::isfinite(number));
  }
  checkRoundTrip(p_bar, p_format);
  zor::IObject* copy = p_bar->clone();
  auto* moved = dynamic_cast<zor::IScrollBarWidget<T>*>(copy);
  ZOR_FUZZ_CHECK(moved != nullptr);
  moved->updateUnfoldedAspect();
  moved->applySmallChange(FALSE);
  moved->applyLargeChange(TRUE);
  moved->beginSlide();
  if (std::isfinite(p_number)) {
    moved->moveSlide(p_number);
    moved->moveSlideStepwise(p_number);
    moved->setValue(p_number);
  }
  ZOR_FUZZ_CHECK(!std::isnan(moved->getValue()));
  copy->release();
}

template <typename T>
void checkArea(zor::IScrollClientAreaWidget<T>* p_area, const char* p_format, double p_number) {
  ZOR_FUZZ_CHECK(std::isfinite(p_area->getInnerBorder().width) && std::isfinite(p_area->getInnerBorder().height));
  checkRoundTrip(p_area, p_format);
  zor::IObject* copy = p_area->clone();
  auto* moved = dynamic_cast<zor::IScrollClientAreaWidget<T>*>(copy);
  ZOR_FUZZ_CHECK(moved != nullptr);
  moved->updateUnfoldedAspect();
  moved->setOffsetPositionX(static_cast<T>(p_number), TRUE);
  moved->setOffsetPositionY(static_cast<T>(-p_number), FALSE);
  ZOR_FUZZ_CHECK(!std::isnan(moved->getOffsetPositionX()) && !std::isnan(moved->getOffsetPositionY()));
  copy->release();
}

// Every entry of p_list, when there is one, an object of interface I.
template <typename I>
void checkEntries(zor::IListOfObjects* p_list) {
  if (p_list == nullptr) {
    return;
  }
  for (auto it = p_list->begin(); it != p_list->end(); ++it) {
    ZOR_FUZZ_CHECK(*it != nullptr && dynamic_cast<I*>(*it) != nullptr);
  }
}

template <typename T>
void checkListView(zor::IListViewWidget<T>* p_view, const char* p_format, double p_number) {
  for (T margin : {p_view->getMarginLeft(), p_view->getMarginRight(), p_view->getMarginTop(),
                   p_view->getMarginBottom()}) {
    ZOR_FUZZ_CHECK(std::isfinite(margin));
  }
  checkEntries<zor::IListItem<T>>(p_view->getListItems());
  checkEntries<zor::IListColumn2D<T>>(p_view->getColumns());
  checkRoundTrip(p_view, p_format);
  zor::IObject* copy = p_view->clone();
  auto* moved = dynamic_cast<zor::IListViewWidget<T>*>(copy);
  ZOR_FUZZ_CHECK(moved != nullptr);
  moved->updateUnfoldedAspect();
  moved->setOffsetPositionX(static_cast<T>(p_number), TRUE);
  moved->setOffsetPositionY(static_cast<T>(-p_number), FALSE);
  ZOR_FUZZ_CHECK(!std::isnan(moved->getOffsetPositionX()) && !std::isnan(moved->getOffsetPositionY()));
  copy->release();
}

// Each tab of a copy of p_strip pressed (the page switch) and refreshed into a button it makes.
template <typename T>
void checkTabStrip(zor::ITabStripWidget<T>* p_strip, const char* p_format, double p_number) {
  checkListView<T>(p_strip, p_format, p_number);
  zor::IObject* copy = p_strip->clone();
  auto* strip = dynamic_cast<zor::ITabStripWidget<T>*>(copy);
  ZOR_FUZZ_CHECK(strip != nullptr);
  zor::IListOfObjects* tabs = strip->getListItems();
  for (auto it = tabs != nullptr ? tabs->begin() : zor::IListOfObjects::iterator(); tabs != nullptr && it != tabs->end();
       ++it) {
    auto* item = dynamic_cast<zor::IListItem<T>*>(*it);
    auto* tab = dynamic_cast<zor::ITabPageItem<T>*>(*it);
    const uint32_t before = strip->getCurrentClientPage();
    const zor::bool_t switched = zor::zor_switchTabPage<T>(strip, item);
    ZOR_FUZZ_CHECK(switched == (tab != nullptr && tab->getPageIndex() != 0xFFFFFFFEu));
    ZOR_FUZZ_CHECK(strip->getCurrentClientPage() == (switched ? tab->getPageIndex() : before));
    zor::IElement2D<T>* element = item->createInstanceElementToMatchItem();
    ZOR_FUZZ_CHECK(element != nullptr);
    element->setDrawOrderRank(-1);
    item->setDirty(TRUE);
    ZOR_FUZZ_CHECK(item->updateInstanceElementToMatchItem(element));
    if (tab != nullptr) {
      ZOR_FUZZ_CHECK(element->getDrawOrderRank() == (tab->getStatus() == zor::ListItemStatusEnum::CHECK ? 1 : 0));
    }
    element->release();
  }
  copy->release();
}

template <template <typename> class I, typename T, typename Check>
bool tryAs(zor::IObject* p_object, Check p_check) {
  if (auto* as = dynamic_cast<I<T>*>(p_object)) {
    p_check(as);
    return true;
  }
  return false;
}

void checkFile(const FuzzBytes& p_bytes, const char* p_format) {
  zor::IObject* object = zor_fuzzReadPeerDocument(p_bytes, p_format, zor::zor_getWidgetFileClasses());
  if (object == nullptr) {
    return;
  }
  const double number = inputNumber(p_bytes);
  auto bar = [&](auto* p_bar) { checkBar(p_bar, p_format, number); };
  auto area = [&](auto* p_area) { checkArea(p_area, p_format, number); };
  auto view = [&](auto* p_view) { checkListView(p_view, p_format, number); };
  auto strip = [&](auto* p_strip) { checkTabStrip(p_strip, p_format, number); };
  (void)(tryAs<zor::ITabStripWidget, float>(object, strip) || tryAs<zor::ITabStripWidget, double>(object, strip) ||
         tryAs<zor::IListViewWidget, float>(object, view) || tryAs<zor::IListViewWidget, double>(object, view) ||
         tryAs<zor::IScrollBarWidget, float>(object, bar) || tryAs<zor::IScrollBarWidget, double>(object, bar) ||
         tryAs<zor::IScrollClientAreaWidget, float>(object, area) ||
         tryAs<zor::IScrollClientAreaWidget, double>(object, area));
  object->release();
}

}  // namespace zor_gui_list_readers_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_gui_list_readers_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::guiInitialize(zor_getApplicationData()));
    ZOR_FUZZ_CHECK(zor::engineInitialize(zor_getApplicationData()));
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
