// One turn of the viewer's main loop presenting a 1920 x 1080 frame of which 5 % of the 32 x 32
// blocks changed, on the software device into a window under Xvfb, against the same work done
// directly: the changed rectangles uploaded into the same texture and one frame of the same page
// rendered. The page is one rectangle showing the composition image, as the running screen does.
// The viewer's half also counts the framework allocator's blocks of one warm idle turn.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/graphics/viewer_graphics.h"
#include "apps/vyxviewer/process/viewer.h"
#include "bench_core.h"
#include "bench_pairs.h"
#include "bench_project.h"
#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_engine/engine_module.h"
#include "zor_graphics/materials/image_material.h"
#include "zor_gui/gui_module.h"
#include "zor_remote/remote_module.h"
#include "zor_system/system_module.h"
#include "zor_system/xvfb_server.h"

namespace {

using namespace zor;

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr uint32_t BLOCK = 32;

// Makes a named category and hands it to the pack. The local reference is released before the
// return, so the pointer is borrowed: it stays good only as long as the pack keeps the category,
// and a refused insertion therefore ends the run.
IResourcesCategory* addCategory(IResourcesPack* p_pack, const char* p_name) {
  IResourcesCategory* category = zor_createObject<IResourcesCategory>();
  category->setName(String(p_name));
  if (!p_pack->insertCategory(category)) {
    abort();
  }
  category->release();
  return category;
}

// The window, the device, the engines, the page over the composition image, and the frame.
struct Screen {
  zor_system_test::XvfbServer* m_server = nullptr;
  ISystemDisplay* m_display = nullptr;
  IWindow* m_window = nullptr;
  IGraphicsContext* m_context = nullptr;
  IDeviceDrawable* m_drawable = nullptr;
  IResourcesHandler* m_resources = nullptr;
  IImageTexture2D* m_texture = nullptr;
  IScreenGuiEngine* m_engine = nullptr;
  ICompositorEngine* m_compositor = nullptr;
  IGuiPage<float>* m_page = nullptr;
  IUnpackedFrameData* m_frame = nullptr;
  // The changed blocks in pixels, clipped to the frame. buildFrame fills it in the same loop that
  // marks the difference map, so directTurn uploads the very area the viewer is told has changed.
  Array<Rect<int>> m_dirty;
  vyx::Viewer* m_viewer = nullptr;

  // Builds bottom up, since each step takes what an earlier one made: the X server, the modules,
  // the display, the window, the graphics context, then the page, the engines and the frame, and
  // last the viewer over them. A check that fails ends the run, as a half-built screen would give
  // meaningless times.
  Screen() {
    zor_system_test::XvfbServer::Options options;
    options.screen = "1920x1080x24";
    options.dpi = 96;
    m_server = new zor_system_test::XvfbServer(options);
    ApplicationData* appData = installBenchApplicationData();
    appData->m_logLevel = LogLevelEnum::WARN;
    installCore();
    if (m_server->getDisplay().empty() || !systemInitialize(appData) || !guiInitialize(appData) ||
        !engineInitialize(appData) || !libCairoInitialize(appData) || !remoteInitialize(appData)) {
      abort();
    }
    m_display = zor_createObjectAs<ISystemDisplay>(String("X11SystemDisplay"));
    if (m_display == nullptr || !m_display->start(String(m_server->getDisplay().c_str()), FALSE)) {
      abort();
    }
    m_window = m_display->createWindow();
    m_window->setDecoration(FALSE);
    m_window->setRect(Rect<double>(0, 0, WIDTH, HEIGHT), FALSE);
    if (!m_window->start()) {
      abort();
    }
    for (int i = 0; i < 20; ++i) {
      (void)m_display->handleEvents();
    }
    IGraphicsDevice* device = dynamic_cast<IGraphicsDevice*>(zor_createObjectFromName(String("CairoGraphicsDevice")));
    m_context = zor_createObject<IGraphicsContext>();
    m_context->setDevice(device);
    device->release();
    GraphicsDeviceSettings settings;
    settings.m_depthBits = 0;
    settings.m_stencilBits = 0;
    settings.m_doubleBuffering = TRUE;
    if (!m_context->initialize(m_window, settings)) {
      abort();
    }
    m_drawable = m_context->createWindowDrawable(m_window);
    buildPage();
    buildEngines();
    buildFrame();
    m_viewer = new vyx::Viewer();
    vyx::Viewer::setCurrent(m_viewer);
    // The viewer gets the very objects the direct half uses: one context, drawable, texture,
    // engine and page. The two halves therefore differ in the path taken and not in what is drawn.
    m_viewer->m_window = m_window;
    m_viewer->m_systemDisplay = m_display;
    m_viewer->m_graphicsContext = m_context;
    m_viewer->m_windowDrawable = m_drawable;
    m_viewer->m_resourcesHandler = m_resources;
    m_viewer->m_compositionImageTexture = m_texture;
    m_viewer->m_guiEngine2D = m_engine;
    m_viewer->m_compositorEngine = m_compositor;
    m_viewer->m_currentGuiPage = m_page;
    m_viewer->m_backgroundColor = ColorRGBA<float>(0, 0, 0, 1);
    vyx::startMainLoopTiming(*m_viewer);
    // The page settles and the composition image gets its device texture.
    for (int i = 0; i < 3; ++i) {
      // The flag is raised before each of the three turns because no frame has been queued yet,
      // and a turn with nothing to draw would not settle the page.
      m_viewer->m_redrawFlag.exchange(1);
      (void)vyx::iterateMainLoop(*m_viewer);
    }
    // directTurn passes the device texture on unchecked, so it has to exist by now. The count: 60
    // x 34 = 2040 blocks, one in 20 is 102. A grid that dropped the partial last row would give
    // 1980 / 20 = 99 and stop here.
    if (deviceTexture() == nullptr || m_dirty.getSize() != 102) {
      abort();
    }
  }

  void buildPage() {
    m_resources = zor_createObject<IResourcesHandler>();
    IResourcesPack* pack = zor_createObject<IResourcesPack>();
    (void)m_resources->getMutableResourcesPacks(FALSE)->pushBack(pack);
    pack->release();
    IResourcesCategory* textures = addCategory(pack, "Textures");
    IResourcesCategory* materials = addCategory(pack, "Materials");
    m_texture =
        vyx::createEmptyImageTexture2D(String("CompositionImageTexture"), WIDTH, HEIGHT, ColorRGBA<float>(0, 0, 0, 1));
    (void)textures->pushBackResource(m_texture);
    IMaterial* material = zor_createImageMaterial(String("CompositionImageMaterial"), m_texture);
    auto* node = dynamic_cast<IImageTexture2DMaterialNode*>(material->getNodes()->beginConst()->m_second);
    node->getMutableTexture().staticValue.refObject(m_texture, m_texture->getGUID());
    (void)materials->pushBackResource(material);
    m_page = zor_createObject<IGuiPage<float>>();
    IRectElement2D<float>* screen = zor_createObject<IRectElement2D<float>>();
    screen->setName(String("DesktopScreenRect1"));
    ExtRect<float>& boundary = screen->getMutableBoundary();
    boundary.width = WIDTH;
    boundary.height = HEIGHT;
    IDrawingAttribute* attribute = zor_createObject<IDrawingAttribute>();
    attribute->setEnabled(TRUE);
    // The attribute names the material by GUID and not by pointer. The material must therefore be
    // in a pack of m_resources, the handler that buildEngines gives to the engines.
    attribute->getMutableMaterial().setGUID(material->getGUID());
    screen->setGraphicsAttribute(0, attribute);
    attribute->release();
    material->release();
    (void)m_page->getMutableRoot(FALSE)->pushBack(screen);
    screen->release();
  }

  // Wires a compositor, an illustrator and a tester to the screen engine, all on the resources
  // handler of buildPage, so that has to run first. The page is set last, when the engine has its
  // window and its helpers. Only the engine and the compositor are kept as members.
  void buildEngines() {
    m_engine = zor_createObject<IScreenGuiEngine>();
    m_compositor = zor_createObject<ICompositorEngine>();
    IIllustratorEngine* illustrator = zor_createObject<IIllustratorEngine>();
    ITesterEngine* tester = zor_createObject<ITesterEngine>();
    (void)m_compositor->setResourcesHandler(m_resources);
    m_compositor->setGraphicsContext(m_context);
    m_compositor->setIllustratorEngine(illustrator);
    m_compositor->setSceneRect(Rect<double>(0, 0, WIDTH, HEIGHT));
    illustrator->setResourcesHandler(m_resources);
    illustrator->setGraphicsContext(m_context);
    (void)tester->setResourcesHandler(m_resources);
    (void)m_engine->setCompositorEngine(m_compositor);
    (void)m_engine->setIllustratorEngine(illustrator);
    (void)m_engine->setTesterEngine(tester);
    illustrator->release();
    tester->release();
    if (!m_engine->setScreenWindow(m_window)) {
      abort();
    }
    m_engine->setCurrentGuiPage(m_page);
  }

  // A frame whose difference map marks every twentieth block: 5 % of them.
  void buildFrame() {
    m_frame = zor_createObjectAs<IUnpackedFrameData>(ZOR_UNPACKED_FRAME_DATA_CLASS_GUID);
    IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
    image->init(WIDTH, HEIGHT, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    // The bytes are i * 13 modulo 256: byte 20, for instance, holds 260 - 256 = 4. As 13 is odd
    // the pattern repeats only after 256 bytes, or 64 pixels.
    for (uint64_t i = 0; i < image->getSize(); ++i) {
      image->getData()[i] = static_cast<uint8_t>(i * 13);
    }
    IDiffmap* diffmap = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
    (void)diffmap->init(WIDTH, HEIGHT, BLOCK, BLOCK, 0);
    const uint32_t columns = diffmap->getHBlocks();
    const uint32_t blocks = columns * diffmap->getVBlocks();
    // Twenty divides the 60 columns, so the marks fall in columns 0, 20 and 40 of each of the 34
    // rows, at x = 0, 640 and 1280: 34 * 3 = 102 rectangles.
    for (uint32_t block = 0; block < blocks; block += 20) {
      // In blocks, while m_dirty gets the same block in pixels. Block 1980 is column 0, row 33: y
      // is 1056, and 1056 + 32 passes 1080, so its height becomes 24.
      const Rect<int> one(int(block % columns), int(block / columns), 1, 1);
      diffmap->drawSingleRect(one, 1);
      const int x = one.x * int(BLOCK);
      const int y = one.y * int(BLOCK);
      m_dirty.pushBack(Rect<int>(x, y, x + int(BLOCK) <= WIDTH ? int(BLOCK) : WIDTH - x,
                                 y + int(BLOCK) <= HEIGHT ? int(BLOCK) : HEIGHT - y));
    }
    UnpackedFrameDataReserved* reserved = m_frame->getUnpackedFrameDataReserved();
    reserved->setWidth(WIDTH);
    reserved->setHeight(HEIGHT);
    reserved->setSystemMemory(image);
    reserved->setDiffmap(diffmap);
    image->release();
    diffmap->release();
  }

  // Looks the composition texture up in the handler's map from resource to device texture, with
  // the resource object itself as the key. Null means that no device texture has been made for it
  // yet.
  IDeviceImageTexture2D* deviceTexture() const {
    IHashMapOfObjects<IObject*>* map = m_resources->getDeviceTextures();
    IObject* key = m_texture;
    auto found = map->find(key);
    return found == map->end() ? nullptr : dynamic_cast<IDeviceImageTexture2D*>(found->m_second);
  }
};

// Built at the first call and shared by both halves. The benchmark library may call a half several
// times to settle its iteration count; the static pointer keeps the start of the server and the
// engines out of the later calls.
Screen& screen() {
  static Screen* s_screen = new Screen();
  return *s_screen;
}

void viewerTurn(benchmark::State& p_state) {
  Screen& s = screen();
  uint64_t frameID = 1;
  // One iteration hands over the frame and runs the turn that takes it up, so the time covers
  // both. False from the loop ends the run.
  for (auto _ : p_state) {
    (void)vyx::connectionEventReceiveFrame(nullptr, 0, FrameLayerTypeEnum::SMALL_DYNAMIC, 1, frameID++, 0, TRUE, 0,
                                           s.m_frame);
    if (!vyx::iterateMainLoop(*s.m_viewer)) {
      abort();
    }
  }
  // A turn with nothing queued and nothing to draw, once the loop is warm: the event is signalled
  // first, so the turn does not wait its 33 ms.
  const auto idleTurn = [&] {
    s.m_viewer->m_mainLoopEvent.signal();
    if (!vyx::iterateMainLoop(*s.m_viewer)) {
      abort();
    }
  };
  // Two turns use up what the last timed frame may have left to do; the one passed to
  // countAllocatorBlocks is the one counted. All of it runs after the timed loop and adds nothing
  // to the time.
  idleTurn();
  idleTurn();
  p_state.counters["allocations_in_a_warm_idle_turn"] = static_cast<double>(countAllocatorBlocks(idleTurn));
}

// The same upload and one frame rendering of the same page, as calls made directly.
void directTurn(benchmark::State& p_state) {
  Screen& s = screen();
  IGraphicsContext* context = s.m_context;
  IDeviceImageTexture2D* device = s.deviceTexture();
  IImage* image = s.m_frame->getSystemMemory(FALSE, FALSE);
  const Rect<int> whole(0, 0, WIDTH, HEIGHT);
  Draw2DEnvironment environment;
  environment.m_transform.setIdentity();
  // The turn taken apart: upload the rectangles, record the page into a 2D layer between
  // beginIteration and endIteration, then open the frame and draw that layer into it. Recording is
  // finished before the frame begins.
  for (auto _ : p_state) {
    (void)context->updateDeviceTexture2DSubImage(device, whole, &s.m_dirty, 0, 0, image);
    s.m_compositor->setSceneRect(Rect<double>(0, 0, WIDTH, HEIGHT));
    (void)s.m_engine->beginIteration();
    (void)context->setDrawableForRendering(s.m_drawable);
    (void)context->prepareForRendering();
    context->setViewport(whole);
    context->setScissor(whole);
    IDraw2DRenderingLayer* layer = context->beginDraw2DRenderingLayer(nullptr, environment);
    (void)s.m_engine->drawPage();
    context->endDraw2DRenderingLayer();
    s.m_engine->endIteration();
    (void)context->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f);
    context->draw2DRenderingLayer(layer);
    context->endFrameRendering(TRUE);
    // Each iteration gets a layer from beginDraw2DRenderingLayer and gives its reference back
    // here, after the frame that drew it has ended; otherwise references would pile up over the
    // run.
    layer->release();
  }
}

// A global object, so the pair is set up when the program starts. The viewer's half is given first
// and the direct one second; both are reported in microseconds.
const zor_bench::BenchPair g_turn("viewer_turn_1080p_5pct", &viewerTurn, &directTurn,
                                  [](benchmark::internal::Benchmark* p_bench) {
                                    p_bench->Unit(benchmark::kMicrosecond);
                                  });

}  // namespace
