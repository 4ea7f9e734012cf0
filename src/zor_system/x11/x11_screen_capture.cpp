#include "zor_system/x11/x11_screen_capture.h"

#include <X11/Xutil.h>

#include <cstring>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/text_escaping.h"
#include "zor_picture/image/image.h"
#include "zor_system/x11/x11_crtc.h"

namespace zor {

namespace {

constexpr uint32_t BLOCK_SIZE = 32;

void setFlags(bool_t* p_needsRefresh, bool_t p_needsRefreshValue, bool_t* p_polled, bool_t p_polledValue) {
  if (p_needsRefresh != nullptr) {
    *p_needsRefresh = p_needsRefreshValue;
  }
  if (p_polled != nullptr) {
    *p_polled = p_polledValue;
  }
}

// The frame format of a server image; FALSE for a pixel size no format has.
bool_t sourceFormat(const XImage* p_image, PixelFormatEnum& p_format) {
  const bool_t redFirst = p_image->red_mask < p_image->blue_mask ? TRUE : FALSE;
  switch (p_image->bits_per_pixel / 8) {
    case 1:
      p_format = PixelFormatEnum::LUMINANCE_8;
      return TRUE;
    case 2:
      // The 16-bit formats are named from the high bits down, the wider ones from the first byte:
      // a server's red in the high bits is RGB_565.
      p_format = redFirst ? PixelFormatEnum::BGR_565_16_LE : PixelFormatEnum::RGB_565_16_LE;
      return TRUE;
    case 3:
      p_format = redFirst ? PixelFormatEnum::RGB_24 : PixelFormatEnum::BGR_24;
      return TRUE;
    case 4:
      p_format = redFirst ? PixelFormatEnum::RGBA_32 : PixelFormatEnum::BGRA_32;
      return TRUE;
    default:
      return FALSE;
  }
}

// The frame a grab writes into, in p_image: the spare one (the frame before last, once its consumer
// let it go) when it has this layout, so that a steady capture works in two images instead of
// faulting in a new one each grab; else a new one. Without the memory for a whole screen's pixels
// the grab is given up with a WARN, and the next one tries again.
bool_t takeFrameImage(XlibScreenCaptureLevel& p_level, uint32_t p_width, uint32_t p_height, uint32_t p_pitch,
                      PixelFormatEnum p_format, IImage*& p_image) {
  IImage* spare = p_level.m_spareScreenImage;
  p_level.m_spareScreenImage = nullptr;
  if (spare != nullptr && (spare->getRefCount() != 0 || spare->getFormat() != p_format ||
                           spare->getWidth() != p_width || spare->getHeight() != p_height ||
                           spare->getPitch() != p_pitch)) {
    spare->release();
    spare = nullptr;
  }
  if (spare != nullptr) {
    p_image = spare;
    return TRUE;
  }
  Image* made = zor_createObjectAs<Image>(ZOR_IMAGE_CLASS_GUID);
  ZOR_ASSERT(made != NULL);
  if (!made->tryInit(p_width, p_height, p_pitch, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0)) {
    ZOR_LOG_WARN("Unable to capture screen. No memory for a %ux%u frame", p_width, p_height);
    made->release();
    return FALSE;
  }
  p_image = made;
  return TRUE;
}

// A frame had for a grab that was then given up goes back as the spare one.
void keepSpareImage(XlibScreenCaptureLevel& p_level, IImage* p_image) {
  if (p_image == nullptr) {
    return;
  }
  if (p_level.m_spareScreenImage != nullptr) {
    p_level.m_spareScreenImage->release();
  }
  p_level.m_spareScreenImage = p_image;
}

IDiffmap* createDiffmap(int32_t p_width, int32_t p_height, uint8_t p_value) {
  IDiffmap* screenDiffmap = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID, FALSE);
  ZOR_ASSERT(screenDiffmap != NULL);
  if (!screenDiffmap->init(static_cast<uint32_t>(p_width), static_cast<uint32_t>(p_height), BLOCK_SIZE, BLOCK_SIZE,
                           p_value)) {
    screenDiffmap->release();
    return nullptr;
  }
  return screenDiffmap;
}

// The server's 32-bit pixels into the frame image with their fourth byte, the padding of a 24-bit
// visual, set to opaque; with a previous frame of the same layout, each pixel is also compared with
// it and the blocks that differ are set in p_diffmap. Copy, alpha and compare in one pass over the
// frame are what a grab costs beside XGetImage itself; the result is the byte compare of the
// finished frames block by block.
void copyOpaque(const XImage* p_source, IImage* p_image, const IImage* p_previous, IDiffmap* p_diffmap) {
  const unsigned char opaqueBytes[4] = {0, 0, 0, 0xff};
  uint32_t opaque = 0;
  std::memcpy(&opaque, opaqueBytes, sizeof(opaque));
  const uint32_t width = p_image->getWidth();
  const uint32_t rows = p_image->getHeight() < static_cast<uint32_t>(p_source->height)
                            ? p_image->getHeight()
                            : static_cast<uint32_t>(p_source->height);
  const uint64_t sourcePitch = static_cast<uint64_t>(p_source->bytes_per_line);
  const uint64_t imagePitch = p_image->getPitch();
  uint8_t* target = p_image->getData();
  const uint8_t* source = reinterpret_cast<const uint8_t*>(p_source->data);
  if (p_previous == nullptr) {
    for (uint32_t y = 0; y < rows; ++y) {
      const uint8_t* from = source + y * sourcePitch;
      uint8_t* to = target + y * imagePitch;
      for (uint32_t x = 0; x < width; ++x) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, from + 4 * static_cast<uint64_t>(x), sizeof(pixel));
        pixel |= opaque;
        std::memcpy(to + 4 * static_cast<uint64_t>(x), &pixel, sizeof(pixel));
      }
    }
    return;
  }
  const uint64_t previousPitch = p_previous->getPitch();
  const uint8_t* before = p_previous->getData();
  const uint32_t hBlocks = p_diffmap->getHBlocks();
  uint8_t* blocks = p_diffmap->getData();
  for (uint32_t y = 0; y < rows; ++y) {
    const uint8_t* from = source + y * sourcePitch;
    uint8_t* to = target + y * imagePitch;
    const uint8_t* was = before + y * previousPitch;
    uint8_t* flags = blocks + static_cast<uint64_t>(y / BLOCK_SIZE) * hBlocks;
    for (uint32_t c = 0; c < hBlocks; ++c) {
      const uint32_t first = c * BLOCK_SIZE;
      const uint32_t end = first + BLOCK_SIZE < width ? first + BLOCK_SIZE : width;
      uint32_t difference = 0;
      for (uint32_t x = first; x < end; ++x) {
        uint32_t pixel = 0;
        uint32_t previous = 0;
        std::memcpy(&pixel, from + 4 * static_cast<uint64_t>(x), sizeof(pixel));
        std::memcpy(&previous, was + 4 * static_cast<uint64_t>(x), sizeof(previous));
        pixel |= opaque;
        difference |= pixel ^ previous;
        std::memcpy(to + 4 * static_cast<uint64_t>(x), &pixel, sizeof(pixel));
      }
      if (difference != 0) {
        flags[c] = 1;
      }
    }
  }
}

}  // namespace

void XlibScreenCaptureLevel::init_This() {
  m_display = nullptr;
  m_crtcID = 0;
  m_crtcX = 0;
  m_crtcY = 0;
  m_crtcWidth = 0;
  m_crtcHeight = 0;
  m_screenWidth = 0;
  m_screenHeight = 0;
  m_prevScreenImage = nullptr;
  m_spareScreenImage = nullptr;
  m_initialized = FALSE;
  m_randr = &X11RandrCalls::getServerCalls();
}

void XlibScreenCaptureLevel::release_This() {
  if (m_prevScreenImage != nullptr) {
    m_prevScreenImage->release();
    m_prevScreenImage = nullptr;
  }
  if (m_spareScreenImage != nullptr) {
    m_spareScreenImage->release();
    m_spareScreenImage = nullptr;
  }
}

const String& XlibScreenCapture::getLibName() const {
  static const String s_name("xlib");
  return s_name;
}

bool_t XlibScreenCapture::initialize() {
  XlibScreenCaptureLevel& level = getLevel();
  if (level.m_initialized) {
    ZOR_LOG_WARN("Screen capture is already initialized");
    return FALSE;
  }
  if (!ScreenCapture::initialize()) {
    return FALSE;
  }
  if (!refresh()) {
    ZOR_LOG_DEBUG("Unable to initialize screen capture with Xlib");
    deinitialize();
    return FALSE;
  }
  level.m_initialized = TRUE;
  return TRUE;
}

bool_t XlibScreenCapture::deinitialize() {
  if (!ScreenCapture::deinitialize()) {
    return FALSE;
  }
  XlibScreenCaptureLevel& level = getLevel();
  level.m_initialized = FALSE;
  level.release_This();
  return TRUE;
}

bool_t XlibScreenCapture::refresh() {
  XlibScreenCaptureLevel& level = getLevel();
  level.release_This();
  level.m_crtcID = 0;
  ISystemDisplay* systemDisplay = getSystemDisplay();
  level.m_display = systemDisplay != nullptr ? reinterpret_cast<Display*>(systemDisplay->getOSDisplay()) : nullptr;
  if (level.m_display == nullptr) {
    ZOR_LOG_WARN("Cannot refresh screen capture without a valid X display");
    return FALSE;
  }
  const X11RandrCalls& randr = *level.m_randr;
  XRRScreenResources* resources = randr.getScreenResources(level.m_display, DefaultRootWindow(level.m_display));
  const String& monitorName = getMonitorName();
  Display* display = level.m_display;
  bool_t selected = FALSE;
  if (resources != nullptr) {
    zor_visitX11Crtcs<XRRCrtcInfo>(
        resources->crtcs, resources->ncrtc,
        [&randr, display, resources](RRCrtc p_crtc) { return randr.getCrtcInfo(display, resources, p_crtc); },
        [&randr](XRRCrtcInfo* p_info) { randr.freeCrtcInfo(p_info); },
        [&](uint32_t p_number, RRCrtc p_crtc, XRRCrtcInfo* p_info) {
          if (zor_getX11CrtcName(p_number) != monitorName) {
            return TRUE;
          }
          selected = TRUE;
          level.m_crtcID = p_crtc;
          level.m_crtcX = p_info->x;
          level.m_crtcY = p_info->y;
          level.m_crtcWidth = static_cast<int32_t>(p_info->width);
          level.m_crtcHeight = static_cast<int32_t>(p_info->height);
          level.m_screenWidth = level.m_crtcWidth;
          level.m_screenHeight = level.m_crtcHeight;
          for (int i = 0; i < resources->nmode; ++i) {
            if (resources->modes[i].id == p_info->mode) {
              level.m_screenWidth = static_cast<int32_t>(resources->modes[i].width);
              level.m_screenHeight = static_cast<int32_t>(resources->modes[i].height);
              break;
            }
          }
          return FALSE;
        });
  }
  if (resources != nullptr) {
    randr.freeScreenResources(resources);
  }
  if (!selected) {
    ZOR_LOG_WARN("Unable to select a valid crtc id from monitor name: %s", zor_escapeLogText(monitorName).getData());
    return FALSE;
  }
  return TRUE;
}

IScreenData* XlibScreenCapture::captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) {
  XlibScreenCaptureLevel& level = getLevel();
  if (!level.m_initialized) {
    ZOR_LOG_WARN("Unable to capture screen. Screen capture is not initialized");
    setFlags(p_needsRefresh, TRUE, p_polled, FALSE);
    return nullptr;
  }
  const X11RandrCalls& randr = *level.m_randr;
  const ::Window root = DefaultRootWindow(level.m_display);
  XRRScreenResources* resources = randr.getScreenResources(level.m_display, root);
  XRRCrtcInfo* info = resources != nullptr ? randr.getCrtcInfo(level.m_display, resources, level.m_crtcID) : nullptr;
  if (resources != nullptr) {
    randr.freeScreenResources(resources);
  }
  if (info == nullptr) {
    ZOR_LOG_DEBUG("Unable to get crtc info. Try to refresh in order to get a valid one");
    setFlags(p_needsRefresh, TRUE, p_polled, FALSE);
    return nullptr;
  }
  level.m_crtcX = info->x;
  level.m_crtcY = info->y;
  const bool_t resized = static_cast<int32_t>(info->width) != level.m_crtcWidth ||
                         static_cast<int32_t>(info->height) != level.m_crtcHeight;
  randr.freeCrtcInfo(info);
  if (resized) {
    ZOR_LOG_DEBUG("Monitor resolution changed. Try to refresh in order to get a valid one");
    setFlags(p_needsRefresh, TRUE, p_polled, FALSE);
    return nullptr;
  }

  const uint32_t width = static_cast<uint32_t>(level.m_crtcWidth);
  const uint32_t height = static_cast<uint32_t>(level.m_crtcHeight);
  // The frame is had before the server is asked for the screen when the last grab's layout says
  // what it will be: a grab without memory for its frame costs no copy of the screen.
  IImage* currScreenImage = nullptr;
  const bool_t layoutKnown = level.m_frameWidth == width && level.m_frameHeight == height ? TRUE : FALSE;
  if (layoutKnown && !takeFrameImage(level, width, height, level.m_framePitch, level.m_frameFormat, currScreenImage)) {
    setFlags(p_needsRefresh, FALSE, p_polled, FALSE);
    return nullptr;
  }
  XImage* serverImage = XGetImage(level.m_display, root, level.m_crtcX, level.m_crtcY, width, height, AllPlanes,
                                  ZPixmap);
  if (serverImage == nullptr) {
    ZOR_LOG_WARN("Unable to capture screen. XGetImage returned NULL");
    setFlags(p_needsRefresh, FALSE, p_polled, FALSE);
    keepSpareImage(level, currScreenImage);
    return nullptr;
  }
  PixelFormatEnum format = PixelFormatEnum::BGRA_32;
  if (!sourceFormat(serverImage, format)) {
    ZOR_LOG_WARN("Unable to convert unsupported number of bytes per pixel: %d", serverImage->bits_per_pixel / 8);
    setFlags(p_needsRefresh, FALSE, p_polled, FALSE);
    XDestroyImage(serverImage);
    keepSpareImage(level, currScreenImage);
    return nullptr;
  }
  const uint32_t pitch = static_cast<uint32_t>(serverImage->bytes_per_line);
  level.m_frameWidth = width;
  level.m_frameHeight = height;
  level.m_framePitch = pitch;
  level.m_frameFormat = format;
  // The first grab of a size, or a server whose layout changed: the frame is had now.
  if (currScreenImage != nullptr && (currScreenImage->getFormat() != format || currScreenImage->getPitch() != pitch)) {
    currScreenImage->release();
    currScreenImage = nullptr;
  }
  if (currScreenImage == nullptr && !takeFrameImage(level, width, height, pitch, format, currScreenImage)) {
    setFlags(p_needsRefresh, FALSE, p_polled, FALSE);
    XDestroyImage(serverImage);
    return nullptr;
  }
  const bool_t transformed = level.m_crtcWidth != level.m_screenWidth || level.m_crtcHeight != level.m_screenHeight;
  const bool_t fourBytes = serverImage->bits_per_pixel / 8 == 4 ? TRUE : FALSE;
  IImage* previous = level.m_prevScreenImage;
  level.m_prevScreenImage = nullptr;
  IDiffmap* screenDiffmap = nullptr;
  if (fourBytes && !transformed && format == PixelFormatEnum::BGRA_32) {
    // The server's own layout is the frame's: the common case, done in one pass.
    const bool_t comparable = previous != nullptr && previous->getFormat() == format &&
                              previous->getWidth() == currScreenImage->getWidth() &&
                              previous->getHeight() == currScreenImage->getHeight();
    screenDiffmap = createDiffmap(level.m_screenWidth, level.m_screenHeight, comparable ? 0 : 1);
    if (screenDiffmap != nullptr) {
      copyOpaque(serverImage, currScreenImage, comparable ? previous : nullptr, screenDiffmap);
    }
    XDestroyImage(serverImage);
  } else {
    const uint64_t serverBytes = static_cast<uint64_t>(serverImage->bytes_per_line) * serverImage->height;
    const uint64_t imageBytes = currScreenImage->getSize();
    std::memcpy(currScreenImage->getData(), serverImage->data, imageBytes < serverBytes ? imageBytes : serverBytes);
    bool_t converted = TRUE;
    if (transformed) {
      // A transformed or rotated CRTC: frames keep the size of its mode.
      converted = currScreenImage->changeSize(static_cast<uint32_t>(level.m_screenWidth),
                                              static_cast<uint32_t>(level.m_screenHeight), TRUE,
                                              static_cast<InterpolationEnum>(0), static_cast<SubsamplingEnum>(0));
    }
    if (converted && fourBytes) {
      // The padding byte of a 24-bit visual holds anything; frames are opaque.
      converted = currScreenImage->setChannelValue(1.0f, 3);
    }
    if (converted && format != PixelFormatEnum::BGRA_32) {
      converted = currScreenImage->changeFormat(PixelFormatEnum::BGRA_32, static_cast<PixelFormatEnum>(0));
    }
    XDestroyImage(serverImage);
    if (!converted) {
      ZOR_LOG_WARN("Unable to convert the screen image to BGRA_32");
      currScreenImage->release();
      level.m_prevScreenImage = previous;
      setFlags(p_needsRefresh, FALSE, p_polled, FALSE);
      return nullptr;
    }
    if (previous != nullptr) {
      screenDiffmap = currScreenImage->extractDiffmap(nullptr, previous, BLOCK_SIZE, BLOCK_SIZE);
    }
    if (screenDiffmap == nullptr) {
      // The first frame after a refresh, or a predecessor it cannot be compared with: all of it is new.
      screenDiffmap = createDiffmap(level.m_screenWidth, level.m_screenHeight, 1);
    }
  }
  if (screenDiffmap == nullptr) {
    ZOR_LOG_WARN("Unable to create the diffmap of a %dx%d screen", level.m_screenWidth, level.m_screenHeight);
    currScreenImage->release();
    level.m_prevScreenImage = previous;
    setFlags(p_needsRefresh, FALSE, p_polled, FALSE);
    return nullptr;
  }
  if (previous != nullptr) {
    level.m_spareScreenImage = previous;
  }

  IScreenData* screenData = zor_createObjectAs<IScreenData>(ZOR_SCREEN_DATA_CLASS_GUID, FALSE);
  ZOR_ASSERT(screenData != NULL);
  ScreenDataReserved* reserved = screenData->getScreenDataReserved();
  reserved->setWidth(static_cast<uint32_t>(level.m_screenWidth));
  reserved->setHeight(static_cast<uint32_t>(level.m_screenHeight));
  reserved->assignSystemMemory(currScreenImage);
  reserved->assignDiffmap(screenDiffmap);
  screenDiffmap->release();
  level.m_prevScreenImage = currScreenImage;
  setFlags(p_needsRefresh, FALSE, p_polled, TRUE);
  return screenData;
}

}  // namespace zor
