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
#include <vector>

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

// Both halves use this size: the offscreen drawable, viewport, scissor and scene rectangle on one
// side, the cairo image on the other.
constexpr int WIDTH = DefaultLooksPage::kWidth;
constexpr int HEIGHT = DefaultLooksPage::kHeight;

// The work sits in the initialiser of a function-local static, so it runs on the first call only.
// Both halves call this function, whichever of them runs first.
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
  // Supplies the page and the resources handler that the compositor, the illustrator and the
  // tester share, so it must be built before they are wired up.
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
    // The device is asked for by class name, and the cast gives null both when nothing was created
    // and when the object is no graphics device. One test below covers both cases.
    m_device = dynamic_cast<IGraphicsDevice*>(zor_createObjectFromName(String("CairoGraphicsDevice")));
    m_context = zor_createObject<IGraphicsContext>();
    if (m_device == nullptr || m_context == nullptr) {
      abort();
    }
    m_context->setDevice(m_device);
    GraphicsDeviceSettings settings;
    // The page is painted in 2D layers only, so no depth or stencil bits are asked for.
    settings.m_depthBits = 0;
    settings.m_stencilBits = 0;
    if (!m_context->initialize(nullptr, settings)) {
      abort();
    }
    m_drawable = m_context->createOffscreenDrawable(WIDTH, HEIGHT, PixelFormatEnum::BGRA_32);
    // The order matters: the null test comes first, then the drawable becomes the target, and only
    // then is the context prepared for rendering.
    if (m_drawable == nullptr || !m_context->setDrawableForRendering(m_drawable) || !m_context->prepareForRendering()) {
      abort();
    }
    m_context->setViewport(Rect<int>(0, 0, WIDTH, HEIGHT));
    m_context->setScissor(Rect<int>(0, 0, WIDTH, HEIGHT));

    m_engine = zor_createObject<IScreenGuiEngine>();
    ICompositorEngine* compositor = zor_createObject<ICompositorEngine>();
    IIllustratorEngine* illustrator = zor_createObject<IIllustratorEngine>();
    ITesterEngine* tester = zor_createObject<ITesterEngine>();
    // The null test on m_engine guards the setter calls after it, and a refusal by any of the
    // three setters ends the run.
    if (m_engine == nullptr || !m_engine->setCompositorEngine(compositor) ||
        !m_engine->setIllustratorEngine(illustrator) || !m_engine->setTesterEngine(tester)) {
      abort();
    }
    (void)compositor->setResourcesHandler(m_looks.m_resources);
    compositor->setGraphicsContext(m_context);
    compositor->setIllustratorEngine(illustrator);
    compositor->setSceneRect(Rect<double>(0, 0, WIDTH, HEIGHT));
    // The illustrator must draw through the same context and resources as the compositor. The
    // tester takes the resources alone.
    illustrator->setResourcesHandler(m_looks.m_resources);
    illustrator->setGraphicsContext(m_context);
    tester->setResourcesHandler(m_looks.m_resources);
    // The local pointers are not used past these releases; from here on a frame reaches the three
    // engines through m_engine.
    compositor->release();
    illustrator->release();
    tester->release();
    // The page is set once the engines are wired, because the warm-up frames below already draw
    // it.
    m_engine->setCurrentGuiPage(m_looks.m_page);
    // The first frames bind the looks and run the feedbacks they queue: the frames measured are warm.
    for (int i = 0; i < 3; ++i) {
      frame();
    }
  }

  // A frame has two stages. The page is first recorded into a 2D layer between the engine's
  // beginIteration and endIteration, then the layer is drawn to the target between
  // beginFrameRendering and endFrameRendering.
  void frame() {
    benchmark::DoNotOptimize(m_engine->beginIteration());
    // A layer of each frame's own, as the viewer's main loop draws.
    IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    benchmark::DoNotOptimize(m_engine->drawPage());
    m_context->endDraw2DRenderingLayer();
    m_engine->endIteration();
    (void)m_context->beginFrameRendering(ColorRGBA<float>(1, 1, 1, 1), 1.0f);
    // Without a layer the frame still begins and ends in balance, only with nothing drawn on it.
    // The layer belongs to this one frame and is released here, or each frame would leave one
    // behind.
    if (layer != nullptr) {
      m_context->draw2DRenderingLayer(layer);
      layer->release();
    }
    m_context->endFrameRendering(FALSE);
  }
};

// The benchmark library may call this function several times while it settles the iteration count.
// The static fixture is built on the first call, outside the timed loop, and is never deleted, so
// later calls find it warm.
void pageFrames(benchmark::State& p_state) {
  static PageFixture* const s_fixture = new PageFixture();
  for (auto _ : p_state) {
    s_fixture->frame();
  }
}

// What the page draws, as the direct loop paints it: every piece of a frame the looks cut from a
// texture, every flat face, the text box's outline, every text, and the clips the engine draws
// them through, in the engine's order, so that both halves paint the same pixels the same number
// of times. The list is made once; the loop only replays it.
enum class Op { PIECE, FILL, OUTLINE, CLIP, UNCLIP, TEXT };
// A plain enum, because its values index the atlas and surface arrays in cairoFrames. The atlases
// there must stay in this order, and TEXTURE_COUNT must stay last.
enum Texture { BUTTONS, CHECKS, EXPANDERS, TEXTURE_COUNT };
// One flat record serves every operation. Members an operation does not use hold fillers, such as
// BUTTONS in a fill, and the replay does not read them.
struct Step {
  Op m_op;
  Rect<float> m_rect;    // where: the piece, the face, the outline or the clip; a text's pen
  Rect<float> m_source;  // a piece's cell part in its texture
  Texture m_texture;
  float m_rgb[3];
  const char* m_text;
};

class PageSteps {
 public:
  // Replayed from front to back, so later steps paint over earlier ones. Each CLIP needs its
  // UNCLIP, since they become a cairo save and restore.
  std::vector<Step> m_steps;

  // The source is in texture pixels and the target in page units. When their sizes differ, the
  // replay stretches the source.
  void piece(Texture p_texture, const Rect<float>& p_source, const Rect<float>& p_rect) {
    m_steps.push_back(Step{Op::PIECE, p_rect, p_source, p_texture, {0, 0, 0}, nullptr});
  }
  void fill(const Rect<float>& p_rect, float p_r, float p_g, float p_b) {
    m_steps.push_back(Step{Op::FILL, p_rect, Rect<float>(), BUTTONS, {p_r, p_g, p_b}, nullptr});
  }
  void outline(const Rect<float>& p_rect) {
    m_steps.push_back(Step{Op::OUTLINE, p_rect, Rect<float>(), BUTTONS, {0, 0, 0}, nullptr});
  }
  void clip(const Rect<float>& p_rect) {
    m_steps.push_back(Step{Op::CLIP, p_rect, Rect<float>(), BUTTONS, {0, 0, 0}, nullptr});
  }
  void unclip() { m_steps.push_back(Step{Op::UNCLIP, Rect<float>(), Rect<float>(), BUTTONS, {0, 0, 0}, nullptr}); }
  // The pointer is stored, not the characters, so the text must outlive the list; the callers here
  // pass string literals. The point is the pen's start on the baseline, not the text's top left
  // corner.
  void text(const char* p_text, float p_x, float p_y) {
    m_steps.push_back(Step{Op::TEXT, Rect<float>(p_x, p_y, 0, 0), Rect<float>(), BUTTONS, {0, 0, 0}, p_text});
  }
  // The nine-part frame of the buttons' cell at p_cell over p_rect, 3 units a side, with or without
  // its middle, which is drawn first as the looks do.
  void nine(const Rect<float>& p_cell, const Rect<float>& p_rect, bool p_middle) {
    const float b = 3;
    const float x = p_rect.x, y = p_rect.y, w = p_rect.width, h = p_rect.height;
    const float sx = p_cell.x, sy = p_cell.y, sw = p_cell.width, sh = p_cell.height;
    if (p_middle) {
      piece(BUTTONS, Rect<float>(sx + b, sy + b, sw - 2 * b, sh - 2 * b),
            Rect<float>(x + b, y + b, w - 2 * b, h - 2 * b));
    }
    // The corners keep their 3 by 3 size while the edges stretch along one axis. For the target
    // (218, 176, 76, 27) the top edge lands at (221, 176), 70 by 3, and the right column starts at
    // 218 + 76 - 3 = 291.
    piece(BUTTONS, Rect<float>(sx, sy, b, b), Rect<float>(x, y, b, b));
    piece(BUTTONS, Rect<float>(sx + b, sy, sw - 2 * b, b), Rect<float>(x + b, y, w - 2 * b, b));
    piece(BUTTONS, Rect<float>(sx + sw - b, sy, b, b), Rect<float>(x + w - b, y, b, b));
    piece(BUTTONS, Rect<float>(sx, sy + b, b, sh - 2 * b), Rect<float>(x, y + b, b, h - 2 * b));
    piece(BUTTONS, Rect<float>(sx + sw - b, sy + b, b, sh - 2 * b), Rect<float>(x + w - b, y + b, b, h - 2 * b));
    piece(BUTTONS, Rect<float>(sx, sy + sh - b, b, b), Rect<float>(x, y + h - b, b, b));
    piece(BUTTONS, Rect<float>(sx + b, sy + sh - b, sw - 2 * b, b), Rect<float>(x + b, y + h - b, w - 2 * b, b));
    piece(BUTTONS, Rect<float>(sx + sw - b, sy + sh - b, b, b), Rect<float>(x + w - b, y + h - b, b, b));
  }

  PageSteps() {
    using P = DefaultLooksPage;
    const Rect<float>& cell = P::kButtonCell;
    // The cell directly below the first one in the buttons' texture; the raised tab is cut from
    // it.
    const Rect<float> checkedCell(cell.x, cell.y + cell.height, cell.width, cell.height);
    // Shrinks a rectangle on all four sides, so its size drops by twice p_by: (0, 0, 100, 50) by 3
    // gives (3, 3, 94, 44).
    auto inside = [](const Rect<float>& p_rect, float p_by) {
      return Rect<float>(p_rect.x + p_by, p_rect.y + p_by, p_rect.width - 2 * p_by, p_rect.height - 2 * p_by);
    };
    const float grey[3] = {0.878f, 0.875f, 0.89f};
    auto greyFill = [&](const Rect<float>& p_rect) { fill(p_rect, grey[0], grey[1], grey[2]); };

    nine(cell, P::kRegularButton, true);
    clip(P::kRegularButton);
    text("ButtonGeneric", 18, 29);
    unclip();

    clip(P::kCheckButton);
    piece(CHECKS, P::kCheckCell, Rect<float>(P::kCheckButton.x, P::kCheckButton.y + 2, 16, 16));
    text("Remember", 142, 29);
    unclip();

    outline(P::kTextBox);
    // The outline's stroke takes the outermost unit of the box, so the white face starts one unit
    // in and leaves it visible.
    fill(inside(P::kTextBox, 1), 1, 1, 1);
    // The margins are 3 at the left and right, 2 at the top and 1 at the bottom, hence the height
    // less 3.
    clip(Rect<float>(P::kTextBox.x + 3, P::kTextBox.y + 2, P::kTextBox.width - 6, P::kTextBox.height - 3));
    // Laid down before the text, which would otherwise be hidden under it.
    fill(Rect<float>(281, 14, 30, 20), 0.6f, 0.8f, 1.0f);
    text("host:5900", 283, 30);
    unclip();

    clip(P::kPictureBox);
    greyFill(inside(P::kPictureBox, 3));
    nine(cell, P::kPictureBox, false);
    unclip();

    const Rect<float> list = inside(P::kListView, 3);
    clip(list);
    fill(list, 1, 1, 1);
    static const char* const ITEMS[] = {"ListItem1", "ListItem2", "ListItem3", "ListItem4", "ListItem5"};
    for (int i = 0; i < 5; ++i) {
      const Rect<float> row(list.x, list.y + 24.0f * static_cast<float>(i), list.width, 24);
      // Nested inside the list's clip. Cairo intersects clips, so a row reaching past the list's
      // bottom is cut there.
      clip(row);
      fill(row, 1, 1, 1);
      text(ITEMS[i], 126, 71 + 24.0f * static_cast<float>(i));
      unclip();
    }
    unclip();
    // Drawn after the list's clip is lifted: that clip is 3 units inside the frame and would cut
    // the whole frame away.
    nine(cell, P::kListView, false);

    const Rect<float> tree = inside(P::kTreeView, 3);
    clip(tree);
    greyFill(tree);
    for (int i = 0; i < 2; ++i) {
      clip(Rect<float>(tree.x, tree.y + 24.0f * static_cast<float>(i), tree.width, 24));
      // The 10 unit mark is centred in its 24 unit row: 7 above, 10 for the mark, 7 below.
      piece(EXPANDERS, Rect<float>(30, 0, 10, 10),
            Rect<float>(tree.x + 3, tree.y + 7 + 24.0f * static_cast<float>(i), 10, 10));
      unclip();
    }
    unclip();
    nine(cell, P::kTreeView, false);

    const Rect<float> bar = inside(P::kMenuBar, 3);
    clip(bar);
    greyFill(bar);
    unclip();
    nine(cell, P::kMenuBar, false);

    // The frame box's frame starts below its title's middle and leaves a gap in its top edge.
    const Rect<float>& box = P::kFrameBox;
    greyFill(box);
    const float top = box.y + 6;
    piece(BUTTONS, Rect<float>(0, 0, 3, 3), Rect<float>(box.x, top, 3, 3));
    // The top edge comes in two parts. This one spans 3 to 12 from the box's left, the next starts
    // at 13 and ends 3 before the right side, which is why its width is the box's less 16 (13 +
    // 3).
    piece(BUTTONS, Rect<float>(3, 0, 9, 3), Rect<float>(box.x + 3, top, 9, 3));
    piece(BUTTONS, Rect<float>(3, 0, 26, 3), Rect<float>(box.x + 13, top, box.width - 16, 3));
    piece(BUTTONS, Rect<float>(29, 0, 3, 3), Rect<float>(box.x + box.width - 3, top, 3, 3));
    // The height between the upper and lower corners. For a box 60 high the frame starts at 6 and
    // the sides run from 9 to 57, so this gives 60 - 6 - 6 = 48.
    const float side = box.y + box.height - top - 6;
    piece(BUTTONS, Rect<float>(0, 3, 3, 18), Rect<float>(box.x, top + 3, 3, side));
    piece(BUTTONS, Rect<float>(29, 3, 3, 18), Rect<float>(box.x + box.width - 3, top + 3, 3, side));
    piece(BUTTONS, Rect<float>(0, 21, 3, 3), Rect<float>(box.x, box.y + box.height - 3, 3, 3));
    piece(BUTTONS, Rect<float>(3, 21, 26, 3), Rect<float>(box.x + 3, box.y + box.height - 3, box.width - 6, 3));
    piece(BUTTONS, Rect<float>(29, 21, 3, 3), Rect<float>(box.x + box.width - 3, box.y + box.height - 3, 3, 3));

    // The tab strip: the page's frame and colour under a row of tabs, the current one raised.
    const Rect<float>& tabs = P::kTabStrip;
    const Rect<float> page(tabs.x, tabs.y + 28, tabs.width, tabs.height - 28);
    clip(tabs);
    nine(cell, page, false);
    clip(inside(page, 3));
    fill(inside(page, 3), 0.8f, 0.2f, 0.2f);
    unclip();
    unclip();
    // The page starts 28 units down but this clip is 30 high, so the tabs may paint over the top 2
    // units of the page's frame.
    clip(Rect<float>(tabs.x, tabs.y, tabs.width, 30));
    nine(cell, Rect<float>(218, 176, 76, 27), true);
    clip(Rect<float>(221, 179, 70, 27));
    text("Page2", 228, 196);
    unclip();
    // Must follow Page2's tab: this one ends at 140 + 80 = 220, past its neighbour's left edge at
    // 218, and covers those 2 units. It also starts 2 units higher.
    nine(checkedCell, Rect<float>(140, 174, 80, 31), true);
    clip(Rect<float>(143, 177, 74, 27));
    text("Page1", 149, 195);
    unclip();
    unclip();

    const Rect<float>& area = P::kScrollClientArea;
    clip(area);
    nine(cell, area, false);
    greyFill(inside(area, 3));
    clip(inside(area, 3));
    // Covers the grey just painted completely. Both fills stay in the list because it repeats how
    // often the pixels are painted, not just the final picture.
    fill(inside(area, 3), 0.3f, 0.6f, 0.3f);
    unclip();
    unclip();

    // The form window: its title bar's nine parts, then its frame and face.
    const Rect<float>& form = P::kFormWindow;
    nine(Rect<float>(0, 0, 32, 28), Rect<float>(form.x, form.y, form.width, 28), true);
    greyFill(inside(form, 3));
    nine(cell, form, false);
  }
};

// Surfaces, font and step list are prepared before the loop, so the timed part is only the replay
// and the final flush.
void cairoFrames(benchmark::State& p_state) {
  installModules();
  const zor_gui_test::PlaceholderAtlas atlases[TEXTURE_COUNT] = {
      zor_gui_test::buttonAtlas(DefaultLooksPage::kButtonCell), zor_gui_test::buttonAtlas(DefaultLooksPage::kCheckCell),
      zor_gui_test::expanderAtlas()};
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
  cairo_surface_t* textures[TEXTURE_COUNT];
  for (int t = 0; t < TEXTURE_COUNT; ++t) {
    const zor_gui_test::PlaceholderAtlas& atlas = atlases[t];
    textures[t] = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlas.m_width, atlas.m_height);
    unsigned char* data = cairo_image_surface_get_data(textures[t]);
    const int stride = cairo_image_surface_get_stride(textures[t]);
    for (int y = 0; y < atlas.m_height; ++y) {
      for (int x = 0; x < atlas.m_width; ++x) {
        const uint8_t* in = &atlas.m_rgba[(static_cast<size_t>(y) * atlas.m_width + x) * 4];
        // Cairo may pad its rows, so the target advances by the stride while the source is packed
        // at four bytes a pixel.
        uint8_t* out = data + y * stride + x * 4;
        // Turns straight RGBA into cairo's premultiplied ARGB32, which lies in memory as B, G, R,
        // A on a little-endian machine. The pixel (200, 100, 50, 128) becomes the bytes 25, 50,
        // 100, 128.
        out[0] = static_cast<uint8_t>(in[2] * in[3] / 255);
        out[1] = static_cast<uint8_t>(in[1] * in[3] / 255);
        out[2] = static_cast<uint8_t>(in[0] * in[3] / 255);
        out[3] = in[3];
      }
    }
    // The pixels were written without cairo's drawing calls, so it has to be told that the
    // surface's contents changed.
    cairo_surface_mark_dirty(textures[t]);
  }
  cairo_t* cr = cairo_create(target);
  const FontDescription font(String("Liberation Sans"), 10, FALSE, FALSE, FALSE, FALSE);
  FontFace ftFace = extern_createFontFaceFromDescription(font);
  if (ftFace == nullptr) {
    abort();
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(static_cast<FT_Face>(ftFace), 0);
  const PageSteps page;
  for (auto _ : p_state) {
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_font_face(cr, face);
    // Converts points to pixels at 96 dots an inch: 10 points give about 13.33 pixels.
    cairo_set_font_size(cr, font.m_size * 96.0 / 72.0);
    for (const Step& step : page.m_steps) {
      const Rect<float>& r = step.m_rect;
      switch (step.m_op) {
        case Op::PIECE: {
          // nine() yields an empty middle for a target only 6 units wide. Scaling by zero would
          // put the cairo context into an error state that stops all later drawing.
          if (r.width <= 0 || r.height <= 0) {
            break;
          }
          // The cell part stretched over the piece.
          const Rect<float>& s = step.m_source;
          cairo_save(cr);
          cairo_rectangle(cr, r.x, r.y, r.width, r.height);
          // The paint below has no bounds of its own, so this clip keeps the neighbouring cells
          // out. It is set before the scaling because r is in page units.
          cairo_clip(cr);
          cairo_translate(cr, r.x, r.y);
          cairo_scale(cr, r.width / s.width, r.height / s.height);
          // After the translation and scaling, one unit is one texture pixel and the origin is the
          // piece's corner. A 26 by 3 source at (3, 21) drawn 52 by 3 is scaled by 2 and 1 and
          // shifted by -3 and -21.
          cairo_set_source_surface(cr, textures[step.m_texture], -s.x, -s.y);
          cairo_paint(cr);
          cairo_restore(cr);
          break;
        }
        case Op::FILL:
          cairo_rectangle(cr, r.x, r.y, r.width, r.height);
          cairo_set_source_rgba(cr, step.m_rgb[0], step.m_rgb[1], step.m_rgb[2], 1);
          cairo_fill(cr);
          break;
        case Op::OUTLINE:
          // A stroke is centred on its path, so the half unit inset makes it fill whole pixels. A
          // box from 10 to 110 gets its path at 10.5 and 109.5, which covers 10 to 11 and 109 to
          // 110.
          cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1);
          cairo_set_source_rgba(cr, 0, 0, 0, 1);
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
          break;
        case Op::CLIP:
          // The saved state stays open across the following steps until the matching UNCLIP
          // restores it.
          cairo_save(cr);
          cairo_rectangle(cr, r.x, r.y, r.width, r.height);
          cairo_clip(cr);
          break;
        case Op::UNCLIP:
          // Also brings back the colour from before the clip, which does no harm as each drawing
          // step sets its own source.
          cairo_restore(cr);
          break;
        case Op::TEXT:
          cairo_set_source_rgba(cr, 0, 0, 0, 1);
          cairo_move_to(cr, r.x, r.y);
          cairo_show_text(cr, step.m_text);
          break;
      }
    }
    // Completes any pending drawing inside the timed frame.
    cairo_surface_flush(target);
  }
  cairo_font_face_destroy(face);
  extern_deleteFontFace(ftFace);
  cairo_destroy(cr);
  for (cairo_surface_t* texture : textures) {
    cairo_surface_destroy(texture);
  }
  cairo_surface_destroy(target);
}

// The order of the two functions matters: the engine's half comes first, the direct loop second.
const zor_bench::BenchPair g_frames("gui_page_frame", &pageFrames, &cairoFrames,
                                    [](benchmark::internal::Benchmark* p_bench) {
                                      p_bench->Unit(benchmark::kMicrosecond);
                                    });

}  // namespace
