/*
 * Draws frames with cairo into memory surfaces and hands finished window frames to the window as
 * images. initialize stores the settings; a drawable is then created, chosen with
 * setDrawableForRendering and given its contexts by prepareForRendering, which a frame needs in
 * order to paint. beginFrameRendering paints the clear colour, and endFrameRendering flushes the
 * drawing and brings it to the front buffer by exchange or copy. Texture calls pass the shared
 * checks in m_conventions before CairoImageTexture2D does the pixel work, while vertex, index and
 * storage buffers are refused with a warning.
 */
#include "lib_modules/zor_lib_cairo/cairo_graphics_device.h"

#include <cmath>
#include <utility>

#include "lib_modules/zor_lib_cairo/cairo_drawables.h"
#include "lib_modules/zor_lib_cairo/cairo_image_texture_2d.h"
#include "lib_modules/zor_lib_cairo/cairo_path_buffer.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/backend/texture_update_rules.h"

namespace zor {

namespace {

// Offscreen surfaces beyond this size a side are refused before cairo is asked.
constexpr int32_t MAX_SURFACE_SIDE = 32767;

// cairo reports a failed creation through a surface in an error state, not through null. That
// surface is destroyed here and turned into null, so callers need to test only the pointer.
cairo_surface_t* createSurface(cairo_format_t p_format, int p_width, int p_height) {
  cairo_surface_t* surface = cairo_image_surface_create(p_format, p_width, p_height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return surface;
}

// The window's surface size in pixels, truncated.
void windowPixelSize(const IWindow* p_window, int& p_width, int& p_height) {
  const Rect<double>& rect = p_window->getSurfaceRect();
  // Both factors apply to each side: a width of 800.5 with factors 1.25 and 1 gives 1000.625, cut
  // to 1000. prepareForRendering compares these whole numbers, so a change that leaves them alone
  // rebuilds nothing.
  const double scale = p_window->getLogicalToPixelScaling() * p_window->getPixelToOversizedScaling();
  p_width = static_cast<int>(std::trunc(rect.width * scale));
  p_height = static_cast<int>(std::trunc(rect.height * scale));
}

// Gives null for a null texture and for one of another class, so the result has to be tested
// before use.
CairoImageTexture2D* asCairoTexture(IDeviceImageTexture2D* p_texture) {
  return dynamic_cast<CairoImageTexture2D*>(p_texture);
}

}  // namespace

// m_fonts takes its log tag from m_conventions, and members are initialized in the order of their
// declaration, so m_conventions has to stay declared before m_fonts in the class.
CairoGraphicsDevice::CairoGraphicsDevice()
    : m_conventions(DeviceBackEndEnum::CAIRO, this),
      m_fonts(zor_getSystemFontFunctions(), m_conventions.getIdentity().m_logTag, 0),
      m_renderingContext(nullptr),
      m_presentingContext(nullptr) {}

// The measuring context and its surface are a pair: testing the context stands for both. The
// context goes first and drops its own reference to the surface, then the device's reference
// follows.
CairoGraphicsDevice::~CairoGraphicsDevice() {
  destroyContexts();
  if (m_measuringContext != nullptr) {
    cairo_destroy(m_measuringContext);
    cairo_surface_destroy(m_measuringSurface);
  }
  // The path buffers stay with their holders.
  m_pathBuffers.clear();
}

// Works once per device: a second call returns FALSE and leaves the stored settings alone. The
// window is not used here; it comes in through createWindowDrawable.
bool_t CairoGraphicsDevice::initialize(IWindow*, const GraphicsDeviceSettings& p_settings) {
  DeviceState& state = m_conventions.getState();
  if (state.m_initialized) {
    ZOR_LOG_WARN("This graphics device has been already initialized");
    return FALSE;
  }
  // Unsupported settings are reported but do not make the call fail. They are also stored below
  // just as they were passed, so a reader of m_settings may find a colour format or depth bits
  // that this device does not provide.
  if (p_settings.m_colorFormat != PixelFormatEnum::BGRX_32) {
    ZOR_LOG_WARN("Color format:0x%X is not supported on Cairo devices. Fallback to BGRX_32",
                 static_cast<unsigned int>(p_settings.m_colorFormat));
  }
  if (p_settings.m_depthBits != 0) {
    ZOR_LOG_WARN("Depth buffer with bits:%d is not supported on Cairo devices. Do not use depth buffer",
                 static_cast<int>(p_settings.m_depthBits));
  }
  if (p_settings.m_stencilBits != 0) {
    ZOR_LOG_WARN("Stencil buffer with bits:%d is not supported on Cairo devices. Do not use stencil buffer",
                 static_cast<int>(p_settings.m_stencilBits));
  }
  if (p_settings.m_stereo) {
    ZOR_LOG_WARN("Stereo is not supported on Cairo devices. Do not use stereo mode");
  }
  state.m_initialized = TRUE;
  state.m_settings = p_settings;
  return TRUE;
}

// The result has no front buffer yet: prepareForRendering makes it once the drawable is current.
// What is made here, with double buffering, is a back buffer, which the first preparation that
// finds a nonzero pixel size replaces along with its format.
IDeviceDrawable* CairoGraphicsDevice::createWindowDrawable(IWindow* p_window) {
  if (p_window == nullptr) {
    ZOR_LOG_WARN("window is NULL");
    return nullptr;
  }
  CairoWindowDrawable* drawable = new CairoWindowDrawable();
  drawable->setGraphicsDevice(this);
  // This reference is the one the drawable's destructor releases. It is taken before the back
  // buffer is tried, so the failure path below can simply release the drawable and the window's
  // count stays balanced.
  p_window->addRef();
  drawable->m_window = p_window;
  if (m_conventions.getState().m_settings.m_doubleBuffering) {
    int width = 0;
    int height = 0;
    windowPixelSize(p_window, width, height);
    drawable->m_surfaces.m_backBuffer = createSurface(CAIRO_FORMAT_RGB24, width, height);
    if (drawable->m_surfaces.m_backBuffer == nullptr) {
      ZOR_LOG_WARN("Unable to create cairo back buffer");
      drawable->release();
      return nullptr;
    }
  }
  return drawable;
}

// Unlike a window's, these surfaces are complete on return and keep their size. The order is
// format, then size, then allocation, so a refused request has created nothing.
IDeviceDrawable* CairoGraphicsDevice::createOffscreenDrawable(int32_t p_width, int32_t p_height,
                                                              PixelFormatEnum p_format) {
  cairo_format_t format = CAIRO_FORMAT_INVALID;
  // cairo names its 32-bit formats by their place in a native-endian word, so on a little-endian
  // machine ARGB32 lies in memory as B, G, R, A. Alpha is premultiplied in ARGB32, and RGB24
  // leaves the fourth byte unused.
  switch (p_format) {
    case PixelFormatEnum::BGRA_32:
      format = CAIRO_FORMAT_ARGB32;
      break;
    case PixelFormatEnum::BGRX_32:
      format = CAIRO_FORMAT_RGB24;
      break;
    case PixelFormatEnum::RGB_565_16_LE:
      format = CAIRO_FORMAT_RGB16_565;
      break;
    default:
      ZOR_LOG_WARN("colorFormat:0x%X is not supported, unable to create new cairo image surface",
                   static_cast<unsigned int>(p_format));
      return nullptr;
  }
  // Both ends are checked: 1 and 32767 pass, 0 and 32768 are refused.
  if (p_width <= 0 || p_height <= 0 || p_width > MAX_SURFACE_SIDE || p_height > MAX_SURFACE_SIDE) {
    ZOR_LOG_WARN("width:%d or height:%d is out of range, unable to create new cairo image surface", p_width, p_height);
    return nullptr;
  }
  CairoOffscreenDrawable* drawable = new CairoOffscreenDrawable();
  drawable->setGraphicsDevice(this);
  drawable->setWidth(p_width);
  drawable->setHeight(p_height);
  drawable->m_surfaces.m_frontBuffer = createSurface(format, p_width, p_height);
  if (drawable->m_surfaces.m_frontBuffer == nullptr) {
    ZOR_LOG_WARN("Unable to create cairo front buffer");
    drawable->release();
    return nullptr;
  }
  if (m_conventions.getState().m_settings.m_doubleBuffering) {
    // The back buffer has the format and size of the front one, which lets endFrameRendering
    // exchange the two instead of copying. If it cannot be made, releasing the drawable frees the
    // front buffer too.
    drawable->m_surfaces.m_backBuffer = createSurface(format, p_width, p_height);
    if (drawable->m_surfaces.m_backBuffer == nullptr) {
      ZOR_LOG_WARN("Unable to create cairo back buffer");
      drawable->release();
      return nullptr;
    }
  }
  return drawable;
}

// Only records the choice; the contexts still belong to whatever was prepared before, until
// prepareForRendering runs. Null is accepted here and turned down there.
bool_t CairoGraphicsDevice::setDrawableForRendering(IDeviceDrawable* p_drawable) {
  m_conventions.getState().m_currDrawable = p_drawable;
  return TRUE;
}

// The back buffer, when there is one, is what the device draws into; otherwise drawing goes
// straight to the front.
cairo_surface_t* CairoGraphicsDevice::renderedSurface(cairo_surface_t* p_front, cairo_surface_t* p_back) {
  return p_back != nullptr ? p_back : p_front;
}

// A context holds a reference to its target surface, so dropping the contexts may also free a
// surface that a drawable has already let go. The pointers are cleared because the drawing methods
// test them for null.
void CairoGraphicsDevice::destroyContexts() {
  if (m_renderingContext != nullptr) {
    cairo_destroy(m_renderingContext);
    m_renderingContext = nullptr;
  }
  if (m_presentingContext != nullptr) {
    cairo_destroy(m_presentingContext);
    m_presentingContext = nullptr;
  }
}

// Replaces both contexts or, on failure, leaves both null, so that no half-made pair is used.
// p_function is handed to the log, so the warning names the calling method rather than this one.
bool_t CairoGraphicsDevice::makeContexts(const char* p_function, cairo_surface_t* p_front, cairo_surface_t* p_back) {
  destroyContexts();
  if (m_conventions.getState().m_settings.m_doubleBuffering && p_back != nullptr) {
    m_presentingContext = cairo_create(p_front);
    // The back surface is set as source once, so presenting later takes a single cairo_paint. The
    // source is tied to this surface and not to the drawable's member, so exchanging the buffers
    // makes this context out of date.
    cairo_set_source_surface(m_presentingContext, p_back, 0, 0);
    m_renderingContext = cairo_create(p_back);
  } else {
    m_renderingContext = cairo_create(p_front);
  }
  // cairo_create does not return null on failure but a context in an error state, as it also does
  // for a null surface, so the status has to be asked for.
  if (cairo_status(m_renderingContext) != CAIRO_STATUS_SUCCESS ||
      (m_presentingContext != nullptr && cairo_status(m_presentingContext) != CAIRO_STATUS_SUCCESS)) {
    destroyContexts();
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Unable to update cairo context");
    return FALSE;
  }
  return TRUE;
}

// Gives the device contexts for the current drawable. A window's surfaces are rebuilt when its
// pixel size has changed; an offscreen drawable keeps its surfaces and gets new contexts on each
// call.
bool_t CairoGraphicsDevice::prepareForRendering() {
  IDeviceDrawable* current = m_conventions.getState().m_currDrawable;
  if (current == nullptr) {
    ZOR_LOG_WARN("Unable to prepare for rendering with NULL drawable");
    return FALSE;
  }
  // The class GUID is compared before the static_cast, which checks nothing itself.
  if (current->getClassGUID() == ZOR_CAIRO_WINDOW_DRAWABLE_CLASS_GUID) {
    CairoWindowDrawable* drawable = static_cast<CairoWindowDrawable*>(current);
    int width = 0;
    int height = 0;
    windowPixelSize(drawable->m_window, width, height);
    // m_surfaceRect holds the whole-pixel size of the last successful preparation and starts as 0
    // by 0. An equal size therefore keeps surfaces and contexts as they are, and a new window of
    // no size passes without getting any surface.
    if (width == static_cast<int>(drawable->m_surfaceRect.width) &&
        height == static_cast<int>(drawable->m_surfaceRect.height)) {
      return TRUE;
    }
    CairoDrawableSurfaces& surfaces = drawable->m_surfaces;
    if (surfaces.m_frontBuffer != nullptr) {
      cairo_surface_destroy(surfaces.m_frontBuffer);
    }
    surfaces.m_frontBuffer = createSurface(CAIRO_FORMAT_ARGB32, width, height);
    if (surfaces.m_frontBuffer == nullptr) {
      ZOR_LOG_WARN("Unable to create cairo image surface for front buffer");
      return FALSE;
    }
    // The contexts still refer to the old surfaces. Dropping them before the back buffer is
    // replaced means that a failure below leaves no context drawing into a surface the drawable no
    // longer has.
    destroyContexts();
    if (m_conventions.getState().m_settings.m_doubleBuffering) {
      if (surfaces.m_backBuffer != nullptr) {
        cairo_surface_destroy(surfaces.m_backBuffer);
      }
      // Front and back are both ARGB32 here, whatever the back buffer was created with, so the
      // pair can be exchanged at the end of a frame.
      surfaces.m_backBuffer = createSurface(CAIRO_FORMAT_ARGB32, width, height);
      if (surfaces.m_backBuffer == nullptr) {
        ZOR_LOG_WARN("Unable to create cairo image surface for back buffer");
        return FALSE;
      }
    }
    if (!makeContexts(ZOR_FUNCTION, surfaces.m_frontBuffer, surfaces.m_backBuffer)) {
      return FALSE;
    }
    // The size is recorded only after everything has succeeded. After a failure the old size
    // stays, so the next preparation at the new window size tries again. Width and height are in
    // pixels, while x and y are taken from the window unscaled.
    const Rect<double>& rect = drawable->m_window->getSurfaceRect();
    drawable->m_surfaceRect = Rect<double>(rect.x, rect.y, width, height);
    // The registered path buffers are refreshed after the new contexts exist, and only when a
    // window's surfaces were rebuilt.
    for (HashMap<CairoPathBuffer*, CairoPathBuffer*>::const_iterator it = m_pathBuffers.beginConst();
         it != m_pathBuffers.endConst(); ++it) {
      refreshPathBuffer(it->m_second);
    }
    return TRUE;
  }
  if (current->getClassGUID() == ZOR_CAIRO_OFFSCREEN_DRAWABLE_CLASS_GUID) {
    CairoOffscreenDrawable* drawable = static_cast<CairoOffscreenDrawable*>(current);
    return makeContexts(ZOR_FUNCTION, drawable->m_surfaces.m_frontBuffer, drawable->m_surfaces.m_backBuffer);
  }
  ZOR_LOG_WARN("drawable:0x%p is not a cairo drawable, unable to update cairo context", static_cast<void*>(current));
  return FALSE;
}

bool_t CairoGraphicsDevice::beginFrameRendering(const ColorRGBA<float>& p_clearColor, float) {
  if (!m_conventions.checkBeginFrame(ZOR_FUNCTION)) {
    return FALSE;
  }
  m_conventions.getState().m_frameRendering = TRUE;
  // There is no context until a preparation succeeds. The frame is still marked as begun, so
  // endFrameRendering can close it, but nothing is painted.
  if (m_renderingContext != nullptr) {
    cairo_set_source_rgba(m_renderingContext, p_clearColor.r, p_clearColor.g, p_clearColor.b, p_clearColor.a);
    cairo_paint(m_renderingContext);
  }
  return TRUE;
}

// Works only inside a frame. cairo_paint obeys the clip set on the context, so a clear in the
// middle of a frame covers just the clipped area.
void CairoGraphicsDevice::clearColor(const ColorRGBA<float>& p_color) {
  if (!m_conventions.checkFrameDrawing(ZOR_FUNCTION) || m_renderingContext == nullptr) {
    return;
  }
  cairo_set_source_rgba(m_renderingContext, p_color.r, p_color.g, p_color.b, p_color.a);
  cairo_paint(m_renderingContext);
}

// The frame check comes first, so the warning about depth is given only for a call that is
// otherwise in order.
void CairoGraphicsDevice::clearDepth(float) {
  if (!m_conventions.checkFrameDrawing(ZOR_FUNCTION)) {
    return;
  }
  ZOR_LOG_WARN("Depth buffers are not supported on Cairo device. No action is taken");
}

void CairoGraphicsDevice::endFrameRendering(bool_t p_present) {
  if (!m_conventions.checkEndFrame(ZOR_FUNCTION)) {
    return;
  }
  DeviceState& state = m_conventions.getState();
  IDeviceDrawable* current = state.m_currDrawable;
  if (current == nullptr) {
    ZOR_LOG_WARN("No drawable to work with");
    return;
  }
  // Ending without presenting just closes the frame: the buffers are neither exchanged nor copied,
  // and the window receives nothing.
  if (!p_present) {
    state.m_frameRendering = FALSE;
    return;
  }
  const bool_t window = current->getClassGUID() == ZOR_CAIRO_WINDOW_DRAWABLE_CLASS_GUID;
  const bool_t offscreen = current->getClassGUID() == ZOR_CAIRO_OFFSCREEN_DRAWABLE_CLASS_GUID;
  // For a drawable of another class surfaces stays null, and the frame ends without presenting.
  CairoDrawableSurfaces* surfaces = window      ? &static_cast<CairoWindowDrawable*>(current)->m_surfaces
                                    : offscreen ? &static_cast<CairoOffscreenDrawable*>(current)->m_surfaces
                                                : nullptr;
  if (surfaces != nullptr) {
    cairo_surface_t* drawn = renderedSurface(surfaces->m_frontBuffer, surfaces->m_backBuffer);
    if (drawn != nullptr) {
      // cairo may hold back drawing, so it has to be flushed before the pixels are read directly.
      // This must come before the exchange, after which the same surface is the front buffer whose
      // data goes to the window.
      cairo_surface_flush(drawn);
    }
    if (m_presentingContext != nullptr && surfaces->m_frontBuffer != nullptr) {
      // Buffers of one shape trade places rather than copy every pixel: each frame starts by
      // painting the whole back buffer, so what it held before never shows.
      cairo_surface_t* back = surfaces->m_backBuffer;
      cairo_surface_t* front = surfaces->m_frontBuffer;
      // Equal format, width and height are required because the surfaces change roles for good. A
      // window's pair from prepareForRendering meets this, for example two ARGB32 surfaces of 1000
      // by 750, so copying is the fallback.
      bool_t exchanged = back != nullptr &&
                         cairo_image_surface_get_format(back) == cairo_image_surface_get_format(front) &&
                         cairo_image_surface_get_width(back) == cairo_image_surface_get_width(front) &&
                         cairo_image_surface_get_height(back) == cairo_image_surface_get_height(front);
      if (exchanged) {
        std::swap(surfaces->m_frontBuffer, surfaces->m_backBuffer);
        // A context stays bound to the surface it was created for. Without new ones the next frame
        // would be drawn into the surface that has just become the front. New contexts also start
        // with cairo's default state, so no clip or transform carries over.
        exchanged = makeContexts(ZOR_FUNCTION, surfaces->m_frontBuffer, surfaces->m_backBuffer);
        if (!exchanged) {
          // Undoing the exchange puts the drawn frame back in the back buffer, where the copy
          // below expects it.
          std::swap(surfaces->m_frontBuffer, surfaces->m_backBuffer);
          (void)makeContexts(ZOR_FUNCTION, surfaces->m_frontBuffer, surfaces->m_backBuffer);
        }
      }
      // m_presentingContext is tested again because the second makeContexts may have failed too
      // and left it null. The copy writes to the front buffer, which then needs a flush of its
      // own.
      if (!exchanged && m_presentingContext != nullptr) {
        cairo_paint(m_presentingContext);
        cairo_surface_flush(surfaces->m_frontBuffer);
      }
    }
  }
  // When window is true, surfaces is not null, so it can be used here without a further test. An
  // offscreen drawable is finished at this point: its frame stays in the front buffer.
  if (window && surfaces->m_frontBuffer != nullptr) {
    CairoWindowDrawable* drawable = static_cast<CairoWindowDrawable*>(current);
    IImage* frame = zor_createObject<IImage>();
    ZOR_ASSERT(frame != NULL);
    // The stride is passed along with the width because cairo chooses the row length itself and
    // may pad rows. The size comes from m_surfaceRect, which was recorded in pixels when this
    // buffer was made.
    frame->bindFixedSizeData(cairo_image_surface_get_data(surfaces->m_frontBuffer),
                             static_cast<uint32_t>(drawable->m_surfaceRect.width),
                             static_cast<uint32_t>(drawable->m_surfaceRect.height),
                             static_cast<uint32_t>(cairo_image_surface_get_stride(surfaces->m_frontBuffer)),
                             PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    // A window that cannot show the frame says so itself; the next frame is drawn anyway.
    static_cast<void>(drawable->m_window->drawImage(frame));
    frame->release();
  }
  state.m_frameRendering = FALSE;
}

bool_t CairoGraphicsDevice::updateDeviceTexture2DSubImage(IDeviceImageTexture2D* p_texture, const Rect<int>& p_source,
                                                          const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                                          IImage* p_image) {
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_TEXTURE_2D_SUB_IMAGE, p_texture,
                                   ZOR_CAIRO_IMAGE_TEXTURE_2D_CLASS_GUID)) {
    return FALSE;
  }
  TextureTransferSizes sizes;
  // With no image the sizes keep their defaults, and the check below is given p_image itself to
  // judge. The source size comes first, then the destination's.
  if (p_image != nullptr) {
    sizes = TextureTransferSizes{p_image->getWidth(), p_image->getHeight(), p_texture->getWidth(),
                                 p_texture->getHeight()};
  }
  if (!zor_checkTextureTransfer(ZOR_MODULE_NAME, ZOR_FUNCTION, TextureTransferEnum::UPDATE, p_image, p_source, p_x,
                                p_y, sizes)) {
    return FALSE;
  }
  CairoImageTexture2D* texture = asCairoTexture(p_texture);
  // p_x and p_y become unsigned only after the check has seen them signed; converted earlier, -1
  // would arrive as 4294967295.
  if (texture == nullptr ||
      !texture->updateFromSource(p_texture->getWidth(), p_texture->getHeight(), p_texture->getFormat(), p_source,
                                 p_changed, p_image, static_cast<uint32_t>(p_x), static_cast<uint32_t>(p_y))) {
    ZOR_LOG_WARN("Unable to update device texture");
    return FALSE;
  }
  return TRUE;
}

bool_t CairoGraphicsDevice::copyDeviceTexture2D(IDeviceImageTexture2D* p_destination, const Rect<int>& p_source,
                                                const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                                IDeviceImageTexture2D* p_sourceTexture) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION,
                                      "This graphics device has not been initialized yet. Unable to copy texture data")) {
    return FALSE;
  }
  // The arguments are evaluated before checkOwned runs, so each texture is tested for null before
  // it is asked for its device. The destination is checked first, and if it fails the source is
  // not looked at.
  if (!m_conventions.checkOwned(
          ZOR_FUNCTION, p_destination, p_destination != nullptr ? p_destination->getGraphicsDevice(FALSE) : nullptr,
          "Dst device texture is NULL. Unable to copy",
          "Dst device texture has been created by a different graphics device. Unable to copy", "p_dstTexture",
          DeviceResourceKindEnum::IMAGE_TEXTURE_2D, ZOR_CAIRO_IMAGE_TEXTURE_2D_CLASS_GUID) ||
      !m_conventions.checkOwned(
          ZOR_FUNCTION, p_sourceTexture,
          p_sourceTexture != nullptr ? p_sourceTexture->getGraphicsDevice(FALSE) : nullptr,
          "Src device texture is NULL. Unable to copy",
          "Src device texture has been created by a different graphics device. Unable to copy", "p_srcTexture",
          DeviceResourceKindEnum::IMAGE_TEXTURE_2D, ZOR_CAIRO_IMAGE_TEXTURE_2D_CLASS_GUID)) {
    return FALSE;
  }
  const TextureTransferSizes sizes{p_sourceTexture->getWidth(), p_sourceTexture->getHeight(),
                                   p_destination->getWidth(), p_destination->getHeight()};
  // No image takes part in a copy between textures, so null is passed for it and the sizes come
  // from the two textures.
  if (!zor_checkTextureTransfer(ZOR_MODULE_NAME, ZOR_FUNCTION, TextureTransferEnum::COPY, nullptr, p_source, p_x, p_y,
                                sizes)) {
    return FALSE;
  }
  CairoImageTexture2D* destination = asCairoTexture(p_destination);
  if (destination == nullptr || !destination->copyFromTexture(p_source, p_changed, asCairoTexture(p_sourceTexture),
                                                   static_cast<uint32_t>(p_x), static_cast<uint32_t>(p_y))) {
    ZOR_LOG_WARN("Unable to copy between device textures");
    return FALSE;
  }
  return TRUE;
}

IDeviceImageTexture2D* CairoGraphicsDevice::createDeviceImageTexture2DFromImage(int32_t p_width, int32_t p_height,
                                                                                PixelFormatEnum p_format,
                                                                                IImage* p_image) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  CairoImageTexture2D* texture = new CairoImageTexture2D();
  texture->setGraphicsDevice(this);
  // Negative sizes are refused before the casts, which would turn them into huge unsigned ones.
  // Unlike createDeviceImageTexture2D, this ties the texture to no source object.
  if (p_width < 0 || p_height < 0 ||
      !texture->update(static_cast<uint32_t>(p_width), static_cast<uint32_t>(p_height), p_format, 0, nullptr, p_image,
                       0, 0)) {
    ZOR_LOG_WARN("Unable to update texture data");
    texture->release();
    return nullptr;
  }
  return texture;
}

// Loads the whole texture from its source and then brings its atlas sub-textures up to date. The
// result depends on the checks and the texture data alone: TRUE is returned however the atlas step
// ends.
bool_t CairoGraphicsDevice::updateImageTexture2D(IDeviceImageTexture2D* p_texture, IImageTexture2D* p_source) {
  if (!zor_checkDeviceResourceUpdate(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_IMAGE_TEXTURE_2D,
                                     p_texture, p_source, "System resource is NULL. Unable to update device texture",
                                     ZOR_CAIRO_IMAGE_TEXTURE_2D_CLASS_GUID)) {
    return FALSE;
  }
  CairoImageTexture2D* texture = asCairoTexture(p_texture);
  IImage* image = p_source->getImage();
  if (texture == nullptr || !texture->update(p_source->getWidth(), p_source->getHeight(), p_source->getFormat(), 0,
                                             p_source->getSecondaryRects(), image, 0, 0)) {
    ZOR_LOG_WARN("Unable to update texture data");
    return FALSE;
  }
  zor_updateDeviceTextureAtlas(*this, m_conventions, ZOR_FUNCTION, p_texture, p_source,
                               "Unable to create texture atlas sub textures",
                               "Unable to update texture atlas sub textures");
  return TRUE;
}

IDeviceImageTexture2D* CairoGraphicsDevice::createDeviceImageTexture2D(IImageTexture2D* p_source) {
  if (!m_conventions.checkCreation(ZOR_FUNCTION, p_source, "System resource is NULL. Unable to create device texture")) {
    return nullptr;
  }
  CairoImageTexture2D* texture = new CairoImageTexture2D();
  texture->setGraphicsDevice(this);
  // Device and source are set before the update, because creation fills the texture through
  // updateImageTexture2D, with the same checks as a later update. If that fails, the texture is
  // released and the caller gets null.
  texture->setTexture(p_source);
  if (!updateImageTexture2D(texture, p_source)) {
    texture->release();
    return nullptr;
  }
  return texture;
}

bool_t CairoGraphicsDevice::deleteDeviceImageTexture2D(IDeviceImageTexture2D* p_texture) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_IMAGE_TEXTURE_2D,
                                  p_texture, ZOR_CAIRO_IMAGE_TEXTURE_2D_CLASS_GUID,
                                  [](IDeviceImageTexture2D* p_resource) {
                                    // This part frees only what the texture holds for the device;
                                    // it does not release the texture object.
                                    CairoImageTexture2D* texture = asCairoTexture(p_resource);
                                    if (texture != nullptr) {
                                      texture->releaseDeviceResources();
                                    }
                                  });
}

// The buffer methods from here on ignore their arguments and change no state. They do not check
// for initialization either, so the answer is the same at any time: a warning, then FALSE or null.
bool_t CairoGraphicsDevice::updateDeviceVertexBufferSubData(IDeviceVertexBuffer*, size_t, size_t, void*) {
  ZOR_LOG_WARN("Vertex buffer not supported by Cairo device. Vertex buffer cannot be updated");
  return FALSE;
}

IDeviceVertexBuffer* CairoGraphicsDevice::createDeviceVertexBuffer(const SortedMap<uint32_t, VertexAttributeInfo>&,
                                                                   size_t, void*) {
  ZOR_LOG_WARN("Vertex buffer not supported by Cairo device. Vertex buffer cannot be created");
  return nullptr;
}

bool_t CairoGraphicsDevice::deleteDeviceVertexBuffer(IDeviceVertexBuffer*) {
  ZOR_LOG_WARN("Vertex buffer not supported by Cairo device. Vertex buffer cannot be deleted");
  return FALSE;
}

bool_t CairoGraphicsDevice::updateDeviceIndexBufferSubData(IDeviceIndexBuffer*, size_t, size_t, void*) {
  ZOR_LOG_WARN("Index buffer not supported by Cairo device. Index buffer cannot be updated");
  return FALSE;
}

// Null is the regular result here, so a caller has to be ready for it on this device.
IDeviceIndexBuffer* CairoGraphicsDevice::createDeviceIndexBuffer(VariableTypeEnum, size_t, void*) {
  ZOR_LOG_WARN("Index buffer not supported by Cairo device. Index buffer cannot be created");
  return nullptr;
}

bool_t CairoGraphicsDevice::deleteDeviceIndexBuffer(IDeviceIndexBuffer*) {
  ZOR_LOG_WARN("Index buffer not supported by Cairo device. Index buffer cannot be deleted");
  return FALSE;
}

bool_t CairoGraphicsDevice::updateDeviceStorageBufferSubData(IDeviceStorageBuffer*, size_t, size_t, void*) {
  ZOR_LOG_WARN("Storage buffer not supported by Cairo device. Storage buffer cannot be updated");
  return FALSE;
}

IDeviceStorageBuffer* CairoGraphicsDevice::createDeviceStorageBuffer(size_t, void*) {
  ZOR_LOG_WARN("Storage buffer not supported by Cairo device. Storage buffer cannot be created");
  return nullptr;
}

bool_t CairoGraphicsDevice::deleteDeviceStorageBuffer(IDeviceStorageBuffer*) {
  ZOR_LOG_WARN("Storage buffer not supported by Cairo device. Storage buffer cannot be delete");
  return FALSE;
}

}  // namespace zor
