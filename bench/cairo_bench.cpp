// The software device against the same cairo calls made directly, at 1920 x 1080: each frame
// uploads 64 changed 32 x 32 rectangles of a received frame into a device texture, draws that
// texture as one rectangle, 500 solid rectangles, 50 rounded rectangles and 20 lines of text
// over it. The device's share is its checks, its records and its material walk; the pixels are
// cairo's on both sides.
#include <benchmark/benchmark.h>
#include <cairo-ft.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "bench_core.h"
#include "bench_materials.h"
#include "bench_pairs.h"
#include "lib_modules/zor_lib_cairo/cairo_graphics_device.h"
#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_device_font_face.h"
#include "zor_common/graphics/device/i_device_path_buffer.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/object/interface_operations.h"
#include "zor_core/object/object.h"
#include "zor_common/records/font_description.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_system/fonts/freetype_fonts.h"

namespace {

using namespace zor;

// Both halves read these sizes and counts, so a change here alters the two workloads together.
constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int CHANGED = 64;
constexpr int SOLID = 500;
constexpr int ROUNDED = 50;
constexpr int TEXTS = 20;
constexpr float ROUNDED_WIDTH = 120;
constexpr float ROUNDED_HEIGHT = 28;
constexpr float RADIUS = 6;
const char* const LINE = "Connected to the remote desktop: 1920 x 1080, 60 frames per second";
// The size is in points. The cairo half converts it to pixels itself, so both sides follow a
// change here.
const FontDescription FONT(String("DejaVu Sans"), 13, FALSE, FALSE, FALSE, FALSE);
const DeviceFontFunctions FREETYPE = {&extern_createFontFaceFromDescription, &extern_deleteFontFace,
                                      &extern_setFontSize,                    &extern_setCharSize,
                                      &extern_getFontSizeMetrics,             &extern_convertGlyphToBitmap};

// The rectangles of one frame: changed blocks on a diagonal walk, solid ones on a grid.
Rect<int> changedBlock(int p_index) { return Rect<int>((p_index * 97) % (WIDTH - 32), (p_index * 61) % (HEIGHT - 32), 32, 32); }
// 25 to a row and 20 rows: index 26 lands at (76, 53), and the last, 499, at (1824, 1007), still
// inside the picture. Coordinates are whole pixels, which lets the cairo half draw them without
// antialiasing.
Rect<float> solidRect(int p_index) {
  return Rect<float>(static_cast<float>((p_index % 25) * 76), static_cast<float>((p_index / 25) * 53), 40, 30);
}
// Buttons in a column on the right, lines of text down the left.
Vector2<float> roundedAt(int p_index) {
  // Two to a row: index 3 gives (1800, 60). The right column ends at 1800 + 120 = 1920, exactly
  // the picture's edge, so a wider button or a larger x would be clipped.
  return Vector2<float>(static_cast<float>(1700 + (p_index % 2) * 100), static_cast<float>(20 + (p_index / 2) * 40));
}
// The cairo half takes this point as the start of the baseline, not as a top left corner. The last
// line, index 19, sits at y = 952.
Vector2<float> lineAt(int p_index) { return Vector2<float>(40, static_cast<float>(40 + p_index * 48)); }

// Returns a new image whose reference the caller must release. Its pixels are four bytes each, the
// layout both halves rely on when they copy blocks out of it.
IImage* frameImage() {
  IImage* image = zor_createObject<IImage>();
  image->init(WIDTH, HEIGHT, 0, PixelFormatEnum::BGRX_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint64_t i = 0; i < image->getSize(); ++i) {
    // The cast keeps the low eight bits, so byte 37 becomes 259 - 256 = 3. The content is the same
    // for both halves and on every run.
    image->getData()[i] = static_cast<uint8_t>(i * 7);
  }
  return image;
}

// The graphics module's drawing attribute is not built yet: the bench's answers every operation
// with a default and keeps the one thing the device reads, the device material.
struct DefaultAnswer {
  // Left undefined here: the specialisation below takes an operation's parameter list from its
  // signature, and the return type arrives separately as the argument of answer.
  template <typename F>
  struct Operation;
};
template <typename... P>
struct DefaultAnswer::Operation<void(P...)> {
  template <typename R>
  static R answer(const char*, P...) {
    if constexpr (std::is_reference_v<R>) {
      // A reference needs an object that outlives the call, so a static one is returned. It is
      // shared by every operation with the same parameters and return type, and a write through a
      // mutable reference would stay visible to later calls.
      static std::remove_cv_t<std::remove_reference_t<R>> s_value{};
      return s_value;
    } else if constexpr (!std::is_void_v<R>) {
      // Value initialisation makes this null for a pointer and zero for a number; a void operation
      // falls past both branches and returns nothing.
      return R{};
    }
  }
};
// Walks up the interface's bases: each level wraps the Type built for its Base, so the result is a
// chain of classes with one layer of default answers per interface. The recursion ends at the
// IObject specialisation.
template <typename I>
struct DefaultLevels {
  typedef InterfaceDeclaration<I> Declaration;
  typedef typename Declaration::template Answering<typename DefaultLevels<typename Declaration::Base>::Type,
                                                   DefaultAnswer>
      Type;
};
template <>
struct DefaultLevels<IObject> {
  // The bottom of the chain is the object implementation, instantiated over the complete drawing
  // attribute interface and not over IObject, so that the finished class can be used as an
  // IDrawingAttribute.
  typedef ObjectT<IDrawingAttribute> Type;
};

// Overrides just the answers that matter for drawing and inherits the defaults for the rest. The
// material is kept as a plain pointer without a reference of its own, so it must outlive the
// attribute; deviceFrames therefore releases the attributes before the device materials.
class BenchAttribute : public DefaultLevels<IDrawingAttribute>::Type {
 public:
  explicit BenchAttribute(IDeviceMaterial* p_material) : m_material(p_material) {}
  IObject* clone() const override { return nullptr; }
  IDeviceMaterial* getDeviceMaterial(bool_t) const override { return m_material; }
  IDeviceUniformBuffer* getDeviceUniformBuffer(bool_t) const override { return nullptr; }
  float getThickness() const override { return 1; }

 private:
  IDeviceMaterial* m_material;
};


// Both halves make images through the picture module and faces through FreeType, so either can
// run on its own.
void installModules() {
  // Runs once for both halves. The core module comes first because the cairo module starts on the
  // same application data, and any failing step leaves false here, which aborts before anything is
  // measured.
  static const bool s_installed = [] {
    installCore();
    if (!libCairoInitialize(installBenchApplicationData()) || !initializeFreeType()) {
      return false;
    }
    Array<String> directories;
    directories.pushBack(String("/usr/share/fonts/truetype/dejavu"));
    // Set before either half opens a face, because both ask for FONT by its description and need
    // it to be found in this directory.
    setSystemFontDirectories(directories);
    return true;
  }();
  if (!s_installed) {
    abort();
  }
}

// Everything up to the loop is untimed preparation: the device, the texture, the materials and a
// command buffer holding the whole frame. An iteration then only uploads the changed blocks and
// replays that buffer, whereas the cairo half issues its drawing calls anew each time.
void deviceFrames(benchmark::State& p_state) {
  installModules();
  CairoGraphicsDevice* device = new CairoGraphicsDevice();
  GraphicsDeviceSettings settings;
  settings.m_depthBits = 0;
  settings.m_stencilBits = 0;
  // No window is passed: rendering goes to the offscreen drawable, which has to be set before
  // prepareForRendering is called.
  device->initialize(nullptr, settings);
  device->setFontFunctions(FREETYPE);
  device->setScissor(Rect<int>(0, 0, WIDTH, HEIGHT));
  IDeviceDrawable* drawable = device->createOffscreenDrawable(WIDTH, HEIGHT, PixelFormatEnum::BGRA_32);
  device->setDrawableForRendering(drawable);
  device->prepareForRendering();

  IImage* image = frameImage();
  IImageTexture2D* resource = zor_createObject<IImageTexture2D>();
  resource->initImageData(WIDTH, HEIGHT, PixelFormatEnum::BGRX_32, PixelFormatEnum::NONE, 0);
  IDeviceImageTexture2D* texture = device->createDeviceImageTexture2D(resource);
  IHashMapOfObjects<IObject*>* resources = zor_createObject<IHashMapOfObjects<IObject*>>();
  // Maps the image resource to its device texture. createDeviceMaterial receives this map, so the
  // picture material can find the very texture that the loop updates.
  resources->pushBack(resource, texture, nullptr);
  IImageTexture2DMaterialNode* imageNode = zor_createObject<IImageTexture2DMaterialNode>();
  imageNode->getMutableTexture().staticValue.refObject(resource, resource->getGUID());
  IMaterial* pictureMaterial = materialOf(imageNode);
  IColorRGBAMaterialNode* colourNode = zor_createObject<IColorRGBAMaterialNode>();
  // The same colour as the cairo half sets before each of its fills; change both together.
  colourNode->getMutableValue().staticValue = ColorRGBA<float>(0.2f, 0.4f, 0.8f, 1);
  IMaterial* colourMaterial = materialOf(colourNode);
  IDeviceMaterial* pictureDevice = device->createDeviceMaterial(pictureMaterial, resources);
  IDeviceMaterial* colourDevice = device->createDeviceMaterial(colourMaterial, resources);
  BenchAttribute* picture = new BenchAttribute(pictureDevice);
  BenchAttribute* colour = new BenchAttribute(colourDevice);
  picture->addRef();
  colour->addRef();

  Array<Rect<int>> changed;
  for (int i = 0; i < CHANGED; ++i) {
    // The modulus keeps each 32 x 32 block inside the picture: block 20 has x = 1940 % 1888 = 52
    // and y = 1220 % 1048 = 172.
    changed.pushBack(changedBlock(i));
  }
  // Recorded once and replayed by every iteration. The order of the commands is the painting
  // order, so the picture must come first or it would cover the rectangles, buttons and text.
  IDeviceCommandBuffer2D* buffer = device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  // Source and destination are the same full-size rectangle, so the texture is drawn one to one,
  // without scaling.
  device->cmdDraw2DRect(buffer, Rect<float>(0, 0, WIDTH, HEIGHT), Rect<float>(0, 0, WIDTH, HEIGHT), nullptr, nullptr,
                        picture, nullptr);
  for (int i = 0; i < SOLID; ++i) {
    device->cmdDraw2DRect(buffer, Rect<float>(), solidRect(i), nullptr, nullptr, colour, nullptr);
  }
  // One outline for every button, placed by each command's transform, as elements of one look share it.
  RoundedRectangle<float>* shape = new RoundedRectangle<float>(ExtVector2<float>(Vector2<float>(0, 0), 0, 0),
                                                               ROUNDED_WIDTH, ROUNDED_HEIGHT, TRUE, RADIUS);
  IDevicePathBuffer* rounded =
      device->createDevicePathBufferFromShape2D(shape, Rect<float>(0, 0, ROUNDED_WIDTH, ROUNDED_HEIGHT));
  // From here on only the path buffer is used, so the shape's creation reference ends before the
  // commands are recorded.
  shape->release();
  if (rounded == nullptr) {
    abort();
  }
  for (int i = 0; i < ROUNDED; ++i) {
    Matrix3x3<float> move;
    move.setTranslation(roundedAt(i));
    // The outline lies at the origin and the translation alone places it: button 3 moves to (1800,
    // 60).
    device->cmdDraw2DPathBuffer(buffer, rounded, &move, nullptr, colour, nullptr);
  }
  rounded->release();
  // Opened once, outside the timed loop, and shared by all the lines of text.
  IDeviceFontFace* face = device->createDeviceFontFace(FONT);
  if (face == nullptr) {
    abort();
  }
  for (int i = 0; i < TEXTS; ++i) {
    // Text takes three calls: this one records a command with an empty string, the next gives it
    // the face, and the last supplies the position and the real characters. The path variant is
    // chosen to match cairo_text_path followed by a fill in the other half.
    DeviceDraw2DTextCommand* text = device->cmdDraw2DText(buffer, "", 0, TextIndentationEnum::LEFT, &FONT, nullptr,
                                                          nullptr, nullptr, nullptr, colour, nullptr, nullptr, nullptr);
    device->cmdDraw2DTextPrepareResources(buffer, text, face, HashMap<uint32_t, uint32_t>());
    device->cmdDraw2DTextPathRendering(buffer, text, lineAt(i), Rect<float>(0, 0, WIDTH, HEIGHT), LINE, strlen(LINE),
                                       nullptr, nullptr, FALSE, FALSE, nullptr, nullptr, FALSE, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, 0, 0);
  }
  device->endCommandBuffer2D(buffer);
  for (auto _ : p_state) {
    // The upload comes before the frame begins because the recorded picture command samples this
    // texture. The full rectangle is passed along with the list of blocks that changed.
    device->updateDeviceTexture2DSubImage(texture, Rect<int>(0, 0, WIDTH, HEIGHT), &changed, 0, 0, image);
    // Opaque black, matching the paint that starts each cairo frame.
    device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1);
    device->execCommandBuffer2D(buffer);
    device->endFrameRendering(TRUE);
  }
  // The command buffer goes first, then the objects its commands were recorded with, and the
  // device last.
  buffer->release();
  face->release();
  picture->release();
  colour->release();
  pictureDevice->release();
  colourDevice->release();
  pictureMaterial->release();
  colourMaterial->release();
  imageNode->release();
  colourNode->release();
  resources->release();
  texture->release();
  resource->release();
  image->release();
  drawable->release();
  device->release();
}

// Draws the same frame with direct cairo calls. Surfaces, outline and font are made once before
// the loop, as in the device half; all painting state is set again within each frame.
void cairoFrames(benchmark::State& p_state) {
  installModules();
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
  cairo_surface_t* texture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT);
  cairo_t* cr = cairo_create(target);
  IImage* image = frameImage();
  // Cairo chooses the row length itself, so it is asked for and not computed from the width.
  const int stride = cairo_image_surface_get_stride(texture);
  // The button outline, made once as the device keeps it.
  cairo_new_path(cr);
  // Angles grow from the x axis towards y, which points down, so this quarter is the top left
  // corner. Each following arc is joined to the previous one by a straight line, which forms the
  // sides; the centres are (6, 6), (114, 6), (114, 22) and (6, 22).
  cairo_arc(cr, RADIUS, RADIUS, RADIUS, M_PI, 1.5 * M_PI);
  cairo_arc(cr, ROUNDED_WIDTH - RADIUS, RADIUS, RADIUS, 1.5 * M_PI, 2 * M_PI);
  cairo_arc(cr, ROUNDED_WIDTH - RADIUS, ROUNDED_HEIGHT - RADIUS, RADIUS, 0, 0.5 * M_PI);
  cairo_arc(cr, RADIUS, ROUNDED_HEIGHT - RADIUS, RADIUS, 0.5 * M_PI, M_PI);
  cairo_close_path(cr);
  cairo_path_t* rounded = cairo_copy_path(cr);
  // Copying leaves the path current, and without this reset the first fill of the loop would
  // include the outline.
  cairo_new_path(cr);
  // The same face at the same pixel size, over its own FreeType face.
  FontFace ftFace = extern_createFontFaceFromDescription(FONT);
  if (ftFace == nullptr) {
    abort();
  }
  cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(static_cast<FT_Face>(ftFace), 0);
  for (auto _ : p_state) {
    // Cairo requires a flush before its pixels are touched directly and a dirty mark afterwards,
    // so that it neither holds back drawing nor reuses stale content.
    cairo_surface_flush(texture);
    unsigned char* data = cairo_image_surface_get_data(texture);
    for (int i = 0; i < CHANGED; ++i) {
      const Rect<int> r = changedBlock(i);
      for (int y = r.y; y < r.y + r.height; ++y) {
        // Copies one row of 32 pixels, 128 bytes. Each side steps by its own row length, as the
        // surface's stride and the image's pitch need not be equal.
        memcpy(data + y * stride + r.x * 4, image->getData() + y * image->getPitch() + r.x * 4, r.width * 4);
      }
    }
    cairo_surface_mark_dirty(texture);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_paint(cr);
    // The picture and the solid rectangles lie on whole pixels and need no edge smoothing; the
    // default returns below for curves and glyphs.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cr, 0, 0, WIDTH, HEIGHT);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(texture);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, pattern);
    // The context holds its own reference once the pattern is its source, so the creation
    // reference can go at once.
    cairo_pattern_destroy(pattern);
    cairo_fill(cr);
    for (int i = 0; i < SOLID; ++i) {
      const Rect<float> r = solidRect(i);
      cairo_rectangle(cr, r.x, r.y, r.width, r.height);
      cairo_set_source_rgba(cr, 0.2, 0.4, 0.8, 1);
      cairo_fill(cr);
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    for (int i = 0; i < ROUNDED; ++i) {
      const Vector2<float> p = roundedAt(i);
      cairo_identity_matrix(cr);
      cairo_translate(cr, p.x, p.y);
      cairo_new_path(cr);
      cairo_append_path(cr, rounded);
      // Points are transformed when they are appended, so the outline stays where the translation
      // put it after the matrix is reset.
      cairo_identity_matrix(cr);
      cairo_set_source_rgba(cr, 0.2, 0.4, 0.8, 1);
      cairo_fill(cr);
    }
    cairo_set_font_face(cr, font);
    // The device draws points at 96 pixels an inch.
    cairo_set_font_size(cr, FONT.m_size * 96.0 / 72.0);
    for (int i = 0; i < TEXTS; ++i) {
      const Vector2<float> p = lineAt(i);
      cairo_move_to(cr, p.x, p.y);
      cairo_text_path(cr, LINE);
      cairo_set_source_rgba(cr, 0.2, 0.4, 0.8, 1);
      cairo_fill(cr);
    }
    // Completes any pending drawing inside the timed part, so that an iteration covers a whole
    // frame.
    cairo_surface_flush(target);
  }
  cairo_font_face_destroy(font);
  extern_deleteFontFace(ftFace);
  cairo_path_destroy(rounded);
  image->release();
  cairo_destroy(cr);
  cairo_surface_destroy(texture);
  cairo_surface_destroy(target);
}

// The unit affects the console's table; the closing summary converts to nanoseconds.
const zor_bench::BenchPair g_frames("cairo_frame", &deviceFrames, &cairoFrames,
                                    [](benchmark::internal::Benchmark* p_bench) {
                                      p_bench->Unit(benchmark::kMillisecond);
                                    });

}  // namespace
