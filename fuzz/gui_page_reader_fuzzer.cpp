// Any bytes read as a raw, zbf, XML or JSON page file and widget file from an untrusted source, with
// the gui module and its dependencies registered: the reader is restricted to a page (or a widget)
// at the outermost level and to the 2D elements and widgets below (of either instance), so no object of a class
// outside the set its level names is ever built (fuzz_construction_watch.h), whatever reads is of
// that class and holds only such elements, and it writes a document that reads back the same way
// into as many elements, writing the same bytes (in XML and JSON when that document is well-formed
// UTF-8). A page that reads then runs one main-loop turn on a screen GUI engine bound to a window
// without a display, its compositor, illustrator and tester given the page, the illustrator drawing
// through a graphics context over the recording device the engine tests draw on: inside a frame
// begin, draw and end, the frame ended (its widget-event feedbacks run), then solvePhysics, whose
// hit is null or an element the frame laid out; everything the turn made goes with its engine.
#include <cstdint>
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
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/rect.h"
#include "zor_common/object/i_object.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_engine/engine_module.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_gui/gui_module.h"
#include "zor_system/display/window.h"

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

// The elements the compositor laid out for the frame.
template <typename T>
std::set<const zor::IObject*> laidOut(zor::IGuiPage<T>* p_page) {
  std::set<const zor::IObject*> elements;
  const auto& records = p_page->getCanvasReserved()->getUnfoldedCanvasMetadata()->m_unfoldedElements;
  for (size_t i = 0; i < records.getSize(); ++i) {
    elements.insert(records[i].m_element);
  }
  return elements;
}

// One main-loop turn of a screen GUI engine bound to a window without a display; the turn's objects
// are released in the order an application lets go of them, the engine before the context.
template <typename T>
void runTurn(zor::IGuiPage<T>* p_page) {
  zor_graphics_test::FakeDeviceRecord::reset();
  auto* device = new zor_graphics_test::ContextTestDevice();
  zor::IGraphicsContext* context = zor_createObject<zor::IGraphicsContext>();
  zor::IResourcesHandler* handler = zor_createObject<zor::IResourcesHandler>();
  zor::ICompositorEngine* compositor = zor_createObject<zor::ICompositorEngine>();
  zor::IIllustratorEngine* illustrator = zor_createObject<zor::IIllustratorEngine>();
  zor::ITesterEngine* tester = zor_createObject<zor::ITesterEngine>();
  zor::IScreenGuiEngine* engine = zor_createObject<zor::IScreenGuiEngine>();
  ZOR_FUZZ_CHECK(context != nullptr && handler != nullptr && compositor != nullptr && illustrator != nullptr &&
                 tester != nullptr && engine != nullptr);
  context->setDevice(device);
  device->release();
  ZOR_FUZZ_CHECK(context->initialize(nullptr, zor::GraphicsDeviceSettings()));
  ZOR_FUZZ_CHECK(compositor->setResourcesHandler(handler));
  compositor->setGraphicsContext(context);
  compositor->setIllustratorEngine(illustrator);
  compositor->setSceneRect(zor::Rect<double>(0, 0, 640, 480));
  illustrator->setResourcesHandler(handler);
  illustrator->setGraphicsContext(context);
  ZOR_FUZZ_CHECK(tester->setResourcesHandler(handler));
  ZOR_FUZZ_CHECK(engine->setCompositorEngine(compositor));
  ZOR_FUZZ_CHECK(engine->setIllustratorEngine(illustrator));
  ZOR_FUZZ_CHECK(engine->setTesterEngine(tester));
  compositor->release();
  illustrator->release();
  tester->release();
  zor::IWindow* window = new zor::Window();
  ZOR_FUZZ_CHECK(engine->setScreenWindow(window));
  engine->setCurrentGuiPage(p_page);

  ZOR_FUZZ_CHECK(context->beginFrameRendering(zor::ColorRGBA<float>(), 1.0f));
  if (engine->beginIteration()) {
    static_cast<void>(engine->drawPage());
    engine->endIteration();
  }
  context->endFrameRendering(FALSE);
  const std::set<const zor::IObject*> elements = laidOut(p_page);
  ZOR_FUZZ_CHECK(engine->solvePhysics(0, 0));
  const zor::HitTestEvent* hit = engine->getHitTestEvent();
  ZOR_FUZZ_CHECK(hit == nullptr || elements.count(hit->getElement()) == 1);

  engine->setCurrentGuiPage(nullptr);
  engine->release();
  window->release();
  handler->release();
  context->release();
  zor_graphics_test::FakeDeviceRecord::reset();
}

template <typename T>
void checkPage(zor::IGuiPage<T>* p_page, const char* p_format) {
  const size_t elements = pageElements<T>(p_page);
  checkRoundTrip<zor::IGuiPage<T>>(p_page, p_format, zor::zor_getGuiPageFileClasses(), elements, &pageElements<T>);
  runTurn(p_page);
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
