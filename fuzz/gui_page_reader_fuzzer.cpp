// Any bytes read as a raw, zbf, XML or JSON page file and widget file from an untrusted source, with
// the gui module and its dependencies registered: the reader is restricted to a page (or a widget)
// at the outermost level and to the 2D elements and widgets below (of either instance), so no object of a class
// outside the set its level names is ever built (fuzz_construction_watch.h), whatever reads is of
// that class and holds only such elements, and it writes a document that reads back the same way
// into as many elements, writing the same bytes (in XML and JSON when that document is well-formed
// UTF-8).
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_construction_watch.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "fuzz_peer_document.h"
#include "fuzz_text.h"
#include "zor_common/application/application_data.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_engine/engine_module.h"
#include "zor_gui/gui_module.h"

namespace zor_gui_page_reader_fuzzer {

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

// Every element of the tree under p_element, p_element included, is a 2D element or a widget (of
// either instance: both share the class GUID the reader checks); their number.
size_t checkElements(const zor::IElement* p_element) {
  if (p_element == nullptr) {
    return 0;
  }
  ZOR_FUZZ_CHECK(zor::zor_getElement2DClasses().contains(p_element->getClassGUID()));
  size_t count = 1;
  const zor::IListOfObjects* nodes = p_element->getNodes();
  if (nodes != nullptr) {
    for (zor::IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
      const zor::IElement* child = dynamic_cast<const zor::IElement*>(*it);
      ZOR_FUZZ_CHECK(*it == nullptr || child != nullptr);
      count += checkElements(child);
    }
  }
  return count;
}

template <typename I>
void checkRoundTrip(I* p_object, const char* p_format, const zor::AllowedClasses& p_allowed, size_t p_elements,
                    size_t (*p_count)(I*)) {
  const FuzzBytes saved = zor_fuzzSaveObject(p_object, p_format);
  std::vector<char32_t> codePoints;
  const bool exact =
      zor_fuzzIsBinaryFormat(p_format) || decodeStrictUTF8(std::string(saved.begin(), saved.end()), codePoints);
  zor_fuzzCheckPeerRoundTrip(p_object, p_format, p_allowed, exact,
                             [&](I* p_again) { ZOR_FUZZ_CHECK(p_count(p_again) == p_elements); });
}

template <typename T>
size_t pageElements(zor::IGuiPage<T>* p_page) {
  return checkElements(p_page->getRoot());
}

template <typename T>
size_t widgetElements(zor::IWidget<T>* p_widget) {
  return checkElements(p_widget);
}

template <typename T>
void checkPage(zor::IGuiPage<T>* p_page, const char* p_format) {
  const size_t elements = pageElements<T>(p_page);
  checkRoundTrip<zor::IGuiPage<T>>(p_page, p_format, zor::zor_getGuiPageFileClasses(), elements, &pageElements<T>);
}

template <typename T>
void checkWidget(zor::IWidget<T>* p_widget, const char* p_format) {
  const size_t elements = widgetElements<T>(p_widget);
  checkRoundTrip<zor::IWidget<T>>(p_widget, p_format, zor::zor_getWidgetFileClasses(), elements, &widgetElements<T>);
}

// p_check(object) with the document p_bytes hold in p_format read untrusted under p_allowed, as the
// I<float> or I<double> it is; nothing when it does not read.
template <template <typename> class I, typename Check>
void withFile(const FuzzBytes& p_bytes, const char* p_format, const zor::AllowedClasses& p_allowed, Check p_check) {
  zor::IObject* object = zor_fuzzReadPeerDocument(p_bytes, p_format, p_allowed);
  if (object == nullptr) {
    return;
  }
  if (auto* flat = dynamic_cast<I<float>*>(object)) {
    p_check(flat);
  } else if (auto* deep = dynamic_cast<I<double>*>(object)) {
    p_check(deep);
  } else {
    ZOR_FUZZ_CHECK(false);
  }
  object->release();
}

void checkFile(const FuzzBytes& p_bytes, const char* p_format) {
  withFile<zor::IGuiPage>(p_bytes, p_format, zor::zor_getGuiPageFileClasses(),
                          [p_format](auto* p_page) { checkPage(p_page, p_format); });
  withFile<zor::IWidget>(p_bytes, p_format, zor::zor_getWidgetFileClasses(),
                         [p_format](auto* p_widget) { checkWidget(p_widget, p_format); });
}

}  // namespace zor_gui_page_reader_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_gui_page_reader_fuzzer;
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
