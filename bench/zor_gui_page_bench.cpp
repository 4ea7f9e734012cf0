// One frame of the default looks' test page: the screen GUI engine composing the page and the
// software device drawing it into an offscreen picture, against a direct loop of cairo calls that
// paints the same frames cut from the same placeholder texture, the same filled rectangles and the
// same texts at the same places. The ratio is what the widgets, their looks and the engines cost
// over the drawing itself.
#include <benchmark/benchmark.h>
#include <cairo-ft.h>
#include <cairo.h>

#include <cstdlib>
#include <cstring>

#include "bench_core.h"
#include "bench_pairs.h"
#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/records/font_description.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_engine/engine_module.h"
#include "zor_gui/gui_module.h"
#include "zor_gui/skin/default_looks_page.h"
#include "zor_system/fonts/freetype_fonts.h"

namespace {

using namespace zor;
using zor_gui_test::DefaultLooksPage;

constexpr int WIDTH = DefaultLooksPage::kWidth;
constexpr int HEIGHT = DefaultLooksPage::kHeight;

void installModules() {
  static const bool s_installed = [] {
    ApplicationData* appData = installBenchApplicationData();
    installCore();
    if (!guiInitialize(appData) || !engineInitialize(appData) || !libCairoInitialize(appData) ||
        !initializeFreeType()) {
      return false;
    }
    Array<String> directories;
    directories.pushBack(String("/usr/share/fonts/truetype/liberation"));
    setSystemFontDirectories(directories);
    return true;
  }();
  if (!s_installed) {
    abort();
  }
}

// The page, the engines over the software device and an offscreen picture of the page's size.
struct PageFixture {
  DefaultLooksPage m_looks;
  IGraphicsDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  IDeviceDrawable* m_drawable = nullptr;
  IScreenGuiEngine* m_engine = nullptr;

  PageFixture() {
    installModules();
    if (!m_looks.build()) {
      abort();
    }
    m_device = dynamic_cast<IGraphicsDevice*>(zor_createObjectFromName(String("CairoGraphicsDevice")));
    m_context = zor_createObject<IGraphicsContext>();
    if (m_device == nullptr || m_context == nullptr) {
      abort();
    }
    m_context->setDevice(m_device);
    GraphicsDeviceSettings settings;
    settings.m_depthBits = 0;
    settings.m_stencilBits = 0;
    if (!m_context->initialize(nullptr, settings)) {
      abort();
    }
    m_drawable = m_context->createOffscreenDrawable(WIDTH, HEIGHT, PixelFormatEnum::BGRA_32);
    if (m_drawable == nullptr || !m_context->setDrawableForRendering(m_drawable) || !m_context->prepareForRendering()) {
      abort();
    }
    m_context->setViewport(Rect<int>(0, 0, WIDTH, HEIGHT));
    m_context->setScissor(Rect<int>(0, 0, WIDTH, HEIGHT));

    m_engine = zor_createObject<IScreenGuiEngine>();
    ICompositorEngine* compositor = zor_createObject<ICompositorEngine>();
    IIllustratorEngine* illustrator = zor_createObject<IIllustratorEngine>();
    ITesterEngine* tester = zor_createObject<ITesterEngine>();
    if (m_engine == nullptr || !m_engine->setCompositorEngine(compositor) ||
        !m_engine->setIllustratorEngine(illustrator) || !m_engine->setTesterEngine(tester)) {
      abort();
    }
    (void)compositor->setResourcesHandler(m_looks.m_resources);
    compositor->setGraphicsContext(m_context);
    compositor->setIllustratorEngine(illustrator);
    compositor->setSceneRect(Rect<double>(0, 0, WIDTH, HEIGHT));
    illustrator->setResourcesHandler(m_looks.m_resources);
    illustrator->setGraphicsContext(m_context);
    tester->setResourcesHandler(m_looks.m_resources);
    compositor->release();
    illustrator->release();
    tester->release();
    m_engine->setCurrentGuiPage(m_looks.m_page);
    // The first frames bind the looks and run the feedbacks they queue: the frames measured are warm.
    for (int i = 0; i < 3; ++i) {
      frame();
    }
  }

  void frame() {
    benchmark::DoNotOptimize(m_engine->beginIteration());
    // A layer of each frame's own, as the viewer's main loop draws.
    IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    benchmark::DoNotOptimize(m_engine->drawPage());
    m_context->endDraw2DRenderingLayer();
    m_engine->endIteration();
    (void)m_context->beginFrameRendering(ColorRGBA<float>(1, 1, 1, 1), 1.0f);
    if (layer != nullptr) {
      m_context->draw2DRenderingLayer(layer);
      layer->release();
    }
    m_context->endFrameRendering(FALSE);
  }
};

void pageFrames(benchmark::State& p_state) {
  static PageFixture* const s_fixture = new PageFixture();
  for (auto _ : p_state) {
    s_fixture->frame();
  }
}

// What the page draws, as the direct loop paints it: the framed widgets (a nine-part frame of the
// buttons' first cell, 3 units a side, round a light grey inside), the flat faces, the client
// pages' rectangles and the texts.
struct Framed {
  Rect<float> m_rect;
  bool m_grey;
};
const Framed FRAMED[] = {
    {DefaultLooksPage::kPictureBox, true},       {DefaultLooksPage::kListView, false},
    {DefaultLooksPage::kTreeView, true},         {DefaultLooksPage::kMenuBar, true},
    {DefaultLooksPage::kFrameBox, true},         {DefaultLooksPage::kTabStrip, true},
    {DefaultLooksPage::kScrollClientArea, true}, {DefaultLooksPage::kFormWindow, true},
};
struct Text {
  const char* m_text;
  float m_x;
  float m_y;
};
const Text TEXTS[] = {{"ButtonGeneric", 18, 29}, {"Remember", 142, 29}, {"host:5900", 283, 30},
                      {"ListItem1", 126, 71},    {"ListItem2", 126, 95}, {"ListItem3", 126, 119},
                      {"ListItem4", 126, 143},   {"ListItem5", 126, 167}};

void cairoFrames(benchmark::State& p_state) {
  installModules();
  const zor_gui_test::PlaceholderAtlas atlas = zor_gui_test::buttonAtlas(DefaultLooksPage::kButtonCell);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
  cairo_surface_t* texture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlas.m_width, atlas.m_height);
  unsigned char* data = cairo_image_surface_get_data(texture);
  const int stride = cairo_image_surface_get_stride(texture);
  for (int y = 0; y < atlas.m_height; ++y) {
    for (int x = 0; x < atlas.m_width; ++x) {
      const uint8_t* in = &atlas.m_rgba[(static_cast<size_t>(y) * atlas.m_width + x) * 4];
      uint8_t* out = data + y * stride + x * 4;
      out[0] = static_cast<uint8_t>(in[2] * in[3] / 255);
      out[1] = static_cast<uint8_t>(in[1] * in[3] / 255);
      out[2] = static_cast<uint8_t>(in[0] * in[3] / 255);
      out[3] = in[3];
    }
  }
  cairo_surface_mark_dirty(texture);
  cairo_t* cr = cairo_create(target);
  const FontDescription font(String("Liberation Sans"), 10, FALSE, FALSE, FALSE, FALSE);
  FontFace ftFace = extern_createFontFaceFromDescription(font);
  if (ftFace == nullptr) {
    abort();
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(static_cast<FT_Face>(ftFace), 0);
  const Rect<float>& cell = DefaultLooksPage::kButtonCell;
  // One piece of the cell (p_sx, p_sy, p_sw, p_sh) stretched over (p_x, p_y, p_w, p_h).
  auto piece = [&](double p_sx, double p_sy, double p_sw, double p_sh, double p_x, double p_y, double p_w,
                   double p_h) {
    if (p_w <= 0 || p_h <= 0) {
      return;
    }
    cairo_save(cr);
    cairo_rectangle(cr, p_x, p_y, p_w, p_h);
    cairo_clip(cr);
    cairo_translate(cr, p_x, p_y);
    cairo_scale(cr, p_w / p_sw, p_h / p_sh);
    cairo_set_source_surface(cr, texture, -p_sx, -p_sy);
    cairo_paint(cr);
    cairo_restore(cr);
  };
  auto nine = [&](const Rect<float>& p_rect, bool p_middle) {
    const double b = 3;
    const double x = p_rect.x, y = p_rect.y, w = p_rect.width, h = p_rect.height;
    const double sx = cell.x, sy = cell.y, sw = cell.width, sh = cell.height;
    piece(sx, sy, b, b, x, y, b, b);
    piece(sx + b, sy, sw - 2 * b, b, x + b, y, w - 2 * b, b);
    piece(sx + sw - b, sy, b, b, x + w - b, y, b, b);
    piece(sx, sy + b, b, sh - 2 * b, x, y + b, b, h - 2 * b);
    if (p_middle) {
      piece(sx + b, sy + b, sw - 2 * b, sh - 2 * b, x + b, y + b, w - 2 * b, h - 2 * b);
    }
    piece(sx + sw - b, sy + b, b, sh - 2 * b, x + w - b, y + b, b, h - 2 * b);
    piece(sx, sy + sh - b, b, b, x, y + h - b, b, b);
    piece(sx + b, sy + sh - b, sw - 2 * b, b, x + b, y + h - b, w - 2 * b, b);
    piece(sx + sw - b, sy + sh - b, b, b, x + w - b, y + h - b, b, b);
  };
  auto fill = [&](const Rect<float>& p_rect, double p_r, double p_g, double p_b) {
    cairo_rectangle(cr, p_rect.x, p_rect.y, p_rect.width, p_rect.height);
    cairo_set_source_rgba(cr, p_r, p_g, p_b, 1);
    cairo_fill(cr);
  };
  for (auto _ : p_state) {
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_paint(cr);
    for (const Framed& framed : FRAMED) {
      const Rect<float>& r = framed.m_rect;
      fill(Rect<float>(r.x + 3, r.y + 3, r.width - 6, r.height - 6), framed.m_grey ? 0.878 : 1.0, 0.875, 0.89);
      nine(r, false);
    }
    nine(DefaultLooksPage::kRegularButton, true);
    piece(0, 0, 16, 16, DefaultLooksPage::kCheckButton.x, DefaultLooksPage::kCheckButton.y + 2, 16, 16);
    fill(DefaultLooksPage::kTextBox, 1, 1, 1);
    fill(Rect<float>(281, 14, 30, 20), 0.6, 0.8, 1.0);
    const Rect<float>& tabs = DefaultLooksPage::kTabStrip;
    fill(Rect<float>(tabs.x + 3, tabs.y + 3, tabs.width - 6, tabs.height - 6), 0.8, 0.2, 0.2);
    const Rect<float>& area = DefaultLooksPage::kScrollClientArea;
    fill(Rect<float>(area.x + 3, area.y + 3, area.width - 6, area.height - 6), 0.3, 0.6, 0.3);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, font.m_size * 96.0 / 72.0);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    for (const Text& text : TEXTS) {
      cairo_move_to(cr, text.m_x, text.m_y);
      cairo_show_text(cr, text.m_text);
    }
    cairo_surface_flush(target);
  }
  cairo_font_face_destroy(face);
  extern_deleteFontFace(ftFace);
  cairo_destroy(cr);
  cairo_surface_destroy(texture);
  cairo_surface_destroy(target);
}

const zor_bench::BenchPair g_frames("gui_page_frame", &pageFrames, &cairoFrames,
                                    [](benchmark::internal::Benchmark* p_bench) {
                                      p_bench->Unit(benchmark::kMicrosecond);
                                    });

}  // namespace
