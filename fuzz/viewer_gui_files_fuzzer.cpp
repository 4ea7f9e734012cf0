// Any bytes read as the viewer reads one of its GUI files, with the gui module and its
// dependencies registered. The first byte chooses the format (raw, zbf, XML, JSON: bits 0 and 1),
// whether a page or a form window is expected (bit 2) and whether the remote screen is stretched
// (bit 3); the rest is the file, a raw or zbf file's checksum renewed first so that a changed
// payload reaches the reader. The read makes no object of a class outside the set its level names
// (fuzz_construction_watch.h, on the same read as a peer's document). The file is refused, or
// loaded as a page or a form window of the float instance; what it carries merges into a pack like
// the viewer's, which then holds only templates, materials and image textures in its categories
// and keeps the viewer's own materials; a page is then given the remote screen's rectangles, and
// has them exactly when its first "ScrollClientArea" is a scroll client area: the screen's
// rectangle the last element of that area's client page, the pointer's the last inside it. Last,
// the page is drawn once as the viewer's turn draws it, by a screen GUI engine over the pack on
// the graphics tests' recording device, without a display; the turn ends and lets everything go.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "apps/vyxviewer/pages/gui_files.h"
#include "fuzz_check.h"
#include "fuzz_construction_watch.h"
#include "fuzz_core_module.h"
#include "fuzz_generated.h"
#include "fuzz_peer_document.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/object/i_object.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/project/i_element.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_engine/engine_module.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_graphics/materials/image_material.h"
#include "zor_gui/gui_module.h"
#include "zor_system/display/window.h"

namespace zor_viewer_gui_files_fuzzer {

using namespace zor;

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

constexpr size_t CONTAINER_HEADER = 32;

// A raw or zbf input that starts as such a file gets a checksum of its own.
FuzzBytes renewChecksum(const FuzzBytes& p_bytes, bool p_zbf) {
  const FuzzBytes prefix = fuzz_generated::frameDataFile(fuzz_generated::Bytes(), p_zbf);
  if (p_bytes.size() >= CONTAINER_HEADER && std::equal(prefix.begin(), prefix.begin() + 16, p_bytes.begin())) {
    return fuzz_generated::frameDataFile(fuzz_generated::Bytes(p_bytes.begin() + CONTAINER_HEADER, p_bytes.end()),
                                         p_zbf);
  }
  return p_bytes;
}

// The viewer's pack before the pages: its three categories, the two images and their materials.
struct ViewerPack {
  ViewerPack() {
    m_pack = zor_createObject<IResourcesPack>();
    ZOR_FUZZ_CHECK(m_pack != nullptr);
    IResourcesCategory* textures = category("Textures");
    IResourcesCategory* materials = category("Materials");
    IResourcesCategory* templates = category("Templates");
    templates->release();
    m_composition = material("CompositionImageMaterial", textures);
    m_pointer = material("PointerImageMaterial", textures);
    ZOR_FUZZ_CHECK(materials->pushBackResource(m_composition));
    ZOR_FUZZ_CHECK(materials->pushBackResource(m_pointer));
    textures->release();
    materials->release();
  }
  ~ViewerPack() {
    m_composition->release();
    m_pointer->release();
    m_pack->release();
  }
  IResourcesCategory* category(const char* p_name) {
    IResourcesCategory* made = zor_createObject<IResourcesCategory>();
    ZOR_FUZZ_CHECK(made != nullptr);
    made->setName(String(p_name));
    ZOR_FUZZ_CHECK(m_pack->insertCategory(made));
    return made;
  }
  // The viewer's kind of material: one image node over a texture of the textures category.
  static IMaterial* material(const char* p_name, IResourcesCategory* p_textures) {
    IImageTexture2D* texture = zor_createObject<IImageTexture2D>();
    ZOR_FUZZ_CHECK(texture != nullptr);
    texture->initImageData(2, 2, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
    ZOR_FUZZ_CHECK(p_textures->pushBackResource(texture));
    IMaterial* made = zor_createImageMaterial(String(p_name), texture);
    texture->release();
    ZOR_FUZZ_CHECK(made != nullptr);
    return made;
  }

  IResourcesPack* m_pack = nullptr;
  IMaterial* m_composition = nullptr;
  IMaterial* m_pointer = nullptr;
};

// Every category holds resources of the classes a page file may carry, and the viewer's own
// materials are still there.
void checkPack(const ViewerPack& p_pack) {
  const AllowedClasses& carried = zor_getPageResourceClasses();
  const IHashMapOfObjects<String>* categories = p_pack.m_pack->getCategories();
  ZOR_FUZZ_CHECK(categories != nullptr);
  for (auto it = categories->beginConst(); it != categories->endConst(); ++it) {
    const IResourcesCategory* category = dynamic_cast<const IResourcesCategory*>(it->m_second);
    ZOR_FUZZ_CHECK(category != nullptr);
    const IHashMapOfObjects<GUID_t>* resources = category->getResources();
    if (resources == nullptr) {
      continue;
    }
    for (auto resource = resources->beginConst(); resource != resources->endConst(); ++resource) {
      ZOR_FUZZ_CHECK(resource->m_second != nullptr && carried.contains(resource->m_second->getClassGUID()));
    }
  }
  const IResourcesCategory* materials = p_pack.m_pack->getCategory(FALSE, String("Materials"));
  ZOR_FUZZ_CHECK(materials != nullptr);
  ZOR_FUZZ_CHECK(materials->getResource(FALSE, p_pack.m_composition->getGUID()) == p_pack.m_composition);
  ZOR_FUZZ_CHECK(materials->getResource(FALSE, p_pack.m_pointer->getGUID()) == p_pack.m_pointer);
}

const IElement* lastNode(const IElement* p_element) {
  const IListOfObjects* nodes = p_element != nullptr ? p_element->getNodes() : nullptr;
  if (nodes == nullptr || nodes->getSize() == 0) {
    return nullptr;
  }
  const IObject* last = nullptr;
  for (auto it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    last = *it;
  }
  return dynamic_cast<const IElement*>(last);
}

void checkRunningScreen(IGuiPage<float>* p_page, const ViewerPack& p_pack, bool p_stretch) {
  IElement2D<float>* root = p_page->getMutableRoot(FALSE);
  IElement* found = root != nullptr ? root->findByNameAndIndex(String("ScrollClientArea"), 0, TRUE) : nullptr;
  IScrollClientAreaWidget<float>* area = dynamic_cast<IScrollClientAreaWidget<float>*>(found);
  const bool_t added = vyx::addRunningScreenRects(p_page, p_pack.m_composition, p_pack.m_pointer,
                                                  p_stretch ? TRUE : FALSE);
  ZOR_FUZZ_CHECK(added == (area != nullptr));
  if (!added) {
    return;
  }
  const IElement* screen = lastNode(area->getCurrentClientPageElement(FALSE));
  ZOR_FUZZ_CHECK(screen != nullptr && screen->getName() == String("DesktopScreenRect1"));
  const IElement* pointer = lastNode(screen);
  ZOR_FUZZ_CHECK(pointer != nullptr && pointer->getName() == String("PointerCursorRect"));
}

// The recording device, ready for rendering whenever asked, as a window's device is.
class DrawingDevice : public zor_graphics_test::ContextTestDevice {
 public:
  bool_t prepareForRendering() override { return TRUE; }
};

// One drawing turn in the viewer's order: the scene sized to the window, the page drawn into a 2D
// layer inside the engine's iteration, the frame begun with the viewer's background, the layer
// drawn and the frame shown; then the physics step. The engine goes before the context.
void drawOneTurn(IGuiPage<float>* p_page, const ViewerPack& p_pack) {
  zor_graphics_test::FakeDeviceRecord::reset();
  auto* device = new DrawingDevice();
  IGraphicsContext* context = zor_createObject<IGraphicsContext>();
  IResourcesHandler* handler = zor_createObject<IResourcesHandler>();
  ICompositorEngine* compositor = zor_createObject<ICompositorEngine>();
  IIllustratorEngine* illustrator = zor_createObject<IIllustratorEngine>();
  ITesterEngine* tester = zor_createObject<ITesterEngine>();
  IScreenGuiEngine* engine = zor_createObject<IScreenGuiEngine>();
  ZOR_FUZZ_CHECK(context != nullptr && handler != nullptr && compositor != nullptr && illustrator != nullptr &&
                 tester != nullptr && engine != nullptr);
  context->setDevice(device);
  device->release();
  ZOR_FUZZ_CHECK(context->initialize(nullptr, GraphicsDeviceSettings()));
  ZOR_FUZZ_CHECK(handler->getMutableResourcesPacks(FALSE)->pushBack(p_pack.m_pack));
  ZOR_FUZZ_CHECK(compositor->setResourcesHandler(handler));
  compositor->setGraphicsContext(context);
  compositor->setIllustratorEngine(illustrator);
  illustrator->setResourcesHandler(handler);
  illustrator->setGraphicsContext(context);
  ZOR_FUZZ_CHECK(tester->setResourcesHandler(handler));
  ZOR_FUZZ_CHECK(engine->setCompositorEngine(compositor));
  ZOR_FUZZ_CHECK(engine->setIllustratorEngine(illustrator));
  ZOR_FUZZ_CHECK(engine->setTesterEngine(tester));
  illustrator->release();
  tester->release();
  IWindow* window = new Window();
  window->setRect(Rect<double>(0, 0, 1120, 840), FALSE);
  ZOR_FUZZ_CHECK(engine->setScreenWindow(window));
  engine->setCurrentGuiPage(p_page);
  IDeviceDrawable* drawable = context->createWindowDrawable(window);
  ZOR_FUZZ_CHECK(drawable != nullptr);

  const Rect<int> viewport(0, 0, 1120, 840);
  compositor->setSceneRect(Rect<double>(0, 0, viewport.width, viewport.height));
  if (engine->beginIteration()) {
    ZOR_FUZZ_CHECK(context->setDrawableForRendering(drawable));
    ZOR_FUZZ_CHECK(context->prepareForRendering());
    context->setViewport(viewport);
    context->setScissor(viewport);
    Draw2DEnvironment environment;
    environment.m_transform.setIdentity();
    IDraw2DRenderingLayer* layer = context->beginDraw2DRenderingLayer(nullptr, environment);
    ZOR_FUZZ_CHECK(layer != nullptr);
    (void)engine->drawPage();
    context->endDraw2DRenderingLayer();
    engine->endIteration();
    ZOR_FUZZ_CHECK(context->beginFrameRendering(ColorRGBA<float>(0.7568627595901489f, 0.8117647171020508f,
                                                                 0.9921568632125854f, 1.0f),
                                                1.0f));
    context->draw2DRenderingLayer(layer);
    context->endFrameRendering(TRUE);
    layer->release();
  }
  ZOR_FUZZ_CHECK(engine->solvePhysics(0, 0));

  engine->setCurrentGuiPage(nullptr);
  engine->release();
  compositor->release();
  drawable->release();
  window->release();
  handler->release();
  (void)context->deinitialize();
  context->release();
  zor_graphics_test::FakeDeviceRecord::reset();
}

void checkFile(const FuzzBytes& p_bytes, const char* p_format, vyx::ViewerGuiFileKindEnum p_kind, bool p_stretch) {
  // The same read as a peer's document, every construction watched.
  IObject* watched = zor_fuzzReadPeerDocument(p_bytes, p_format, vyx::getViewerGuiFileClasses());
  Array<unsigned char> data;
  data.pushBackRange(p_bytes.data(), p_bytes.size());
  IObject* document = vyx::readViewerGuiFile(data, String(p_format), String("data\\fuzzed"), p_kind);
  if (document != nullptr) {
    ZOR_FUZZ_CHECK(watched != nullptr);
    IGuiPage<float>* page = dynamic_cast<IGuiPage<float>*>(document);
    IFormWindowWidget<float>* form = dynamic_cast<IFormWindowWidget<float>*>(document);
    ZOR_FUZZ_CHECK(p_kind == vyx::ViewerGuiFileKindEnum::GUI_PAGE ? page != nullptr : form != nullptr);
    const ViewerPack pack;
    vyx::mergeViewerGuiFileResources(document, pack.m_pack);
    checkPack(pack);
    if (page != nullptr) {
      checkRunningScreen(page, pack, p_stretch);
      drawOneTurn(page, pack);
    }
    document->release();
  }
  if (watched != nullptr) {
    watched->release();
  }
}

}  // namespace zor_viewer_gui_files_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_viewer_gui_files_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::guiInitialize(zor_getApplicationData()));
    ZOR_FUZZ_CHECK(zor::engineInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_fuzz::watchRegisteredAllocators();
  if (p_size == 0) {
    return 0;
  }
  const uint8_t selector = p_data[0];
  const char* format = FORMATS[selector & 3];
  const vyx::ViewerGuiFileKindEnum kind =
      (selector & 4) != 0 ? vyx::ViewerGuiFileKindEnum::FORM_WINDOW : vyx::ViewerGuiFileKindEnum::GUI_PAGE;
  FuzzBytes bytes(p_data + 1, p_data + p_size);
  if (zor_fuzzIsBinaryFormat(format)) {
    bytes = renewChecksum(bytes, (selector & 3) == 1);
  }
  checkFile(bytes, format, kind, (selector & 8) != 0);
  return 0;
}
