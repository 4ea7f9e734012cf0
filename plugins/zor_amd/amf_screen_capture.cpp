/*
 * Captures by polling: refresh() opens a runtime context and a display-capture component and
 * records the screen size, and captureScreenData() then takes at most one frame from that
 * component per call. A captured surface may first pass through convertCaptureSurface(), whose
 * converter runs on the same context. The resulting surface is put in a shared texture,
 * zor_drawAMFDirtyRects() turns the runtime's rectangles into marked blocks, and both end up in
 * one screen data object. initialize() has to succeed before frames can be taken. A failing
 * refresh() leaves the level with null pointers and a zero size, so the next capture asks for
 * another refresh.
 */
#include "amf_screen_capture.h"

#include <algorithm>
#include <cstring>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/layout/rect.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/wrappers/w_screen_data.h"

namespace zor {

namespace {

// The shifts by 5 in zor_drawAMFDirtyRects() assume this value, since 32 is 2 to the power 5;
// change them together.
inline constexpr uint32_t BLOCK_SIZE = 32;
// Four int32_t edges of 4 bytes each, the size of the array the bytes are copied into.
inline constexpr size_t DIRTY_RECT_BYTES = 16;

// Callbacks for the shared handle. The owner has to be an amf::AMFSurface pointer turned into
// void*, as captureScreenData() sets it, because the cast back is unchecked.
void acquireOwner(void* p_owner) { static_cast<amf::AMFSurface*>(p_owner)->Acquire(); }
void releaseOwner(void* p_owner) { static_cast<amf::AMFSurface*>(p_owner)->Release(); }

// True when the surface property exists and is, or reads as, a true bool.
bool surfaceFlag(amf::AMFSurface* p_surface, const wchar_t* p_name) {
  amf::AMFVariant value{};
  if (p_surface->GetProperty(p_name, &value) != amf::AMF_OK) {
    return false;
  }
  switch (value.type) {
    case amf::AMF_VARIANT_BOOL:
      return value.boolValue;
    // An integer counts as a flag too: 0 is false, any other value is true.
    case amf::AMF_VARIANT_INT64:
      return value.int64Value != 0;
    // An interface cannot be read as a flag, but the variant carries a reference that has to be
    // given back or the object would leak.
    case amf::AMF_VARIANT_INTERFACE:
      if (value.interfaceValue != nullptr) {
        value.interfaceValue->Release();
      }
      return false;
    default:
      return false;
  }
}

// With a limit of 1920, -5 becomes 0 and 5000 becomes 1920. The limit must not be negative, as
// std::clamp needs ordered bounds.
int64_t clampEdge(int32_t p_value, int64_t p_limit) { return std::clamp<int64_t>(p_value, 0, p_limit); }

}  // namespace

void zor_drawAMFDirtyRects(IDiffmap* p_map, const uint8_t* p_bytes, size_t p_size) {
  const int64_t width = p_map->getImageWidth();
  const int64_t height = p_map->getImageHeight();
  // A trailing partial rectangle is dropped: 40 bytes give 32, so two rectangles are read and the
  // last 8 bytes ignored.
  const size_t whole = p_size - p_size % DIRTY_RECT_BYTES;
  for (size_t at = 0; at < whole; at += DIRTY_RECT_BYTES) {
    int32_t edges[4];
    // Copied rather than read through a cast pointer, because the bytes need not be aligned for
    // int32_t.
    memcpy(edges, p_bytes + at, sizeof(edges));
    const int64_t left = clampEdge(edges[0], width);
    const int64_t top = clampEdge(edges[1], height);
    const int64_t right = clampEdge(edges[2], width);
    const int64_t bottom = clampEdge(edges[3], height);
    // Catches inverted rectangles and those wholly off the image: with a width of 1920, edges 2000
    // and 2100 both clamp to 1920. Past this point right and bottom are at least 1, so subtracting
    // 1 below cannot go negative.
    if (right <= left || bottom <= top) {
      continue;
    }
    const int64_t x = left / BLOCK_SIZE;
    const int64_t y = top / BLOCK_SIZE;
    // Right and bottom are exclusive, so the last block is the one holding pixel right - 1. Left
    // 30 and right 65 give x = 0 and a last block of 64 >> 5 = 2, three blocks wide; with right 64
    // the last block is 63 >> 5 = 1, two blocks wide.
    const int64_t blocksWide = ((right - 1) >> 5) - x + 1;
    const int64_t blocksHigh = ((bottom - 1) >> 5) - y + 1;
    // The rectangle is passed in blocks, not pixels.
    p_map->drawSingleRect(Rect<int>(static_cast<int>(x), static_cast<int>(y), static_cast<int>(blocksWide),
                                    static_cast<int>(blocksHigh)),
                          1);
  }
}

// Overwrites the pointers without releasing them, so releaseScreenResources() has to run first
// whenever they may be set. m_initialized is left alone; initialize() and deinitialize() manage
// it.
void AMFScreenCaptureLevel::initScreenResources() {
  m_screenWidth = 0;
  m_screenHeight = 0;
  m_amfContext = nullptr;
  m_amfDisplayCapture = nullptr;
  m_converter = nullptr;
  m_monitorIndex = 0;
  m_firstFrame = TRUE;
}

// The converter goes first, with a null context in the second place, because it was created on
// m_amfContext and the context must outlive both components. The helper clears each pointer, so a
// repeated call finds nothing to do.
void AMFScreenCaptureLevel::releaseScreenResources() {
  amf::AMFContext* none = nullptr;
  zor_releaseAMFObjects(m_converter, none);
  zor_releaseAMFObjects(m_amfDisplayCapture, m_amfContext);
}

const String& AMFScreenCapture::getLibName() const {
  static const String s_name("amf");
  return s_name;
}

// Fills in fixed values without asking the runtime, so it needs no initialised capture.
void AMFScreenCapture::getAdapter(MonitorAdapter& p_adapter) const {
  p_adapter.clear();
  p_adapter.m_name = "AMD AMF Vulkan";
  p_adapter.m_vendorID = 4098;
  p_adapter.m_gpuSupport = TRUE;
}

// Works on a context and component of its own and leaves the level untouched, so it can run before
// initialize() or beside a live capture. The component is created but not initialised, so a TRUE
// here does not promise that refresh() will succeed.
bool_t AMFScreenCapture::validate() const {
  amf::AMFContext* context = nullptr;
  AMFContextFailureEnum failure = AMFContextFailureEnum::NONE;
  amf::AMF_RESULT result = zor_createAMFVulkanContext(nullptr, context, failure);
  if (result != amf::AMF_OK) {
    if (failure == AMFContextFailureEnum::CREATE) {
      ZOR_LOG_DEBUG("Unable to create AMF context with error:0x%X", static_cast<unsigned>(result));
    } else {
      ZOR_LOG_DEBUG("Unable to initialize AMF Vulkan context with error:0x%X", static_cast<unsigned>(result));
    }
    return FALSE;
  }
  amf::AMFComponent* component = nullptr;
  result = lib_zor_amfFactory->CreateComponent(context, L"AMFDisplayCapture", &component);
  if (result != amf::AMF_OK || component == nullptr) {
    ZOR_LOG_DEBUG("Unable to create AMF display capture with error:0x%X", static_cast<unsigned>(result));
    // The pointer alone decides the answer below, so it is cleared even when the call failed but
    // wrote something to it.
    component = nullptr;
  }
  const bool_t valid = component != nullptr ? TRUE : FALSE;
  zor_releaseAMFObjects(component, context);
  return valid;
}

// The base class is initialised first, then the capture through refresh(), and m_initialized is
// set last. If refresh() fails, the base is taken down again, so a later call can start from the
// beginning.
bool_t AMFScreenCapture::initialize() {
  AMFScreenCaptureLevel& level = getLevel();
  if (level.m_initialized) {
    ZOR_LOG_WARN("Screen capture is already initialized");
    return FALSE;
  }
  if (!WScreenCapture::initialize()) {
    return FALSE;
  }
  // The refresh goes through the object getTLIObject() returns when that is an IScreenCapture, so
  // an override there takes effect; otherwise this object's own method runs.
  IScreenCapture* self = dynamic_cast<IScreenCapture*>(getTLIObject());
  if (!(self != nullptr ? self->refresh() : refresh())) {
    ZOR_LOG_DEBUG("Unable to initialize AMF screen capture");
    (void)WScreenCapture::deinitialize();
    return FALSE;
  }
  level.m_initialized = TRUE;
  return TRUE;
}

// The resources are released before the fields are reset, since the reset alone would lose the
// pointers. Without a prior successful initialize() nothing is touched and the answer is FALSE.
bool_t AMFScreenCapture::deinitialize() {
  AMFScreenCaptureLevel& level = getLevel();
  if (!level.m_initialized) {
    return FALSE;
  }
  level.releaseScreenResources();
  level.initScreenResources();
  level.m_initialized = FALSE;
  return WScreenCapture::deinitialize();
}

// The old capture is torn down before anything is checked, so a failure does not fall back to it.
// m_initialized keeps its value, which lets a running capture be refreshed again later.
bool_t AMFScreenCapture::refresh() {
  AMFScreenCaptureLevel& level = getLevel();
  level.releaseScreenResources();
  level.initScreenResources();
  const String& monitor = getMonitorName();
  // An empty name selects the default display; any other is refused.
  if (monitor.getLength() != 0) {
    ZOR_LOG_WARN("AMF Linux capture currently supports the default DRM monitor only; requested:%s",
                 zor_escapeLogText(monitor).getData());
    return FALSE;
  }
  AMFContextFailureEnum failure = AMFContextFailureEnum::NONE;
  amf::AMF_RESULT result = zor_createAMFVulkanContext(nullptr, level.m_amfContext, failure);
  if (result != amf::AMF_OK) {
    if (failure == AMFContextFailureEnum::CREATE) {
      ZOR_LOG_WARN("Unable to create AMF context with error:0x%X", static_cast<unsigned>(result));
    } else {
      ZOR_LOG_WARN("Unable to initialize AMF Vulkan context with error:0x%X", static_cast<unsigned>(result));
    }
    // A reset is enough here, because zor_createAMFVulkanContext() has already released a failed
    // context and set the pointer to null.
    level.initScreenResources();
    return FALSE;
  }
  result = lib_zor_amfFactory->CreateComponent(level.m_amfContext, L"AMFDisplayCapture", &level.m_amfDisplayCapture);
  if (result != amf::AMF_OK || level.m_amfDisplayCapture == nullptr) {
    ZOR_LOG_WARN("Unable to create AMF display capture with error:0x%X", static_cast<unsigned>(result));
    level.m_amfDisplayCapture = nullptr;
    level.releaseScreenResources();
    level.initScreenResources();
    return FALSE;
  }
  // The properties are set before Init(). The monitor index is 0 here, as initScreenResources()
  // has just reset it, and EnableDirtyRects asks for the rectangles that captureScreenData() later
  // reads from each surface.
  level.m_amfDisplayCapture->SetProperty(L"MonitorIndex", amf::amfInt64(level.m_monitorIndex));
  level.m_amfDisplayCapture->SetProperty(L"EnableDirtyRects", amf::amfBool(true));
  level.m_amfDisplayCapture->SetProperty(L"CaptureMode", amf::amfInt64(1));
  // No format or size is given; the size is read back from the component afterwards.
  result = level.m_amfDisplayCapture->Init(amf::AMF_SURFACE_UNKNOWN, 0, 0);
  if (result != amf::AMF_OK) {
    ZOR_LOG_WARN("Unable to initialize AMF Vulkan display capture with error:0x%X", static_cast<unsigned>(result));
    level.releaseScreenResources();
    level.initScreenResources();
    return FALSE;
  }
  amf::AMFVariant resolution{};
  result = level.m_amfDisplayCapture->GetProperty(L"Resolution", &resolution);
  const bool sized = result == amf::AMF_OK && resolution.type == amf::AMF_VARIANT_SIZE;
  // Both sides must be positive, since they become the unsigned screen size and the measure each
  // frame is checked against. A logged code of AMF_OK means the query worked but its answer had
  // the wrong type or an unusable size.
  if (!sized || resolution.sizeValue.width <= 0 || resolution.sizeValue.height <= 0) {
    if (result == amf::AMF_OK && resolution.type == amf::AMF_VARIANT_INTERFACE && resolution.interfaceValue != nullptr) {
      resolution.interfaceValue->Release();
    }
    ZOR_LOG_WARN("Unable to query AMF display capture resolution with error:0x%X",
                 static_cast<unsigned>(sized ? amf::AMF_OK : result));
    level.releaseScreenResources();
    level.initScreenResources();
    return FALSE;
  }
  level.m_screenWidth = resolution.sizeValue.width;
  level.m_screenHeight = resolution.sizeValue.height;
  // Each frame's shared handle needs this device, so a context without one is turned down now
  // rather than at the first capture.
  if (zor_getAMFContextVulkanDevice(level.m_amfContext) == nullptr) {
    ZOR_LOG_WARN("AMF display capture returned a NULL Vulkan device");
    level.releaseScreenResources();
    level.initScreenResources();
    return FALSE;
  }
  ZOR_LOG_INFO("Initialized AMF Vulkan capture for %ux%u default display", static_cast<unsigned>(level.m_screenWidth),
               static_cast<unsigned>(level.m_screenHeight));
  return TRUE;
}

// The converter is made when a surface first needs it and kept until the screen resources are
// released. Each call then submits one surface and waits for one result. The caller keeps its
// reference on p_surface and receives one on the returned surface, which it must release.
amf::AMFSurface* AMFScreenCapture::convertCaptureSurface(amf::AMFSurface* p_surface) {
  AMFScreenCaptureLevel& level = getLevel();
  amf::AMFPlane* plane = p_surface->GetPlaneAt(0);
  if (plane == nullptr) {
    ZOR_LOG_WARN("Unable to get the input plane for AMF Vulkan conversion");
    return nullptr;
  }
  if (level.m_converter == nullptr) {
    amf::AMF_RESULT result =
        lib_zor_amfFactory->CreateComponent(level.m_amfContext, L"AMFVideoConverter", &level.m_converter);
    if (result != amf::AMF_OK || level.m_converter == nullptr) {
      ZOR_LOG_WARN("Unable to create AMF Vulkan color converter with error:0x%X", static_cast<unsigned>(result));
      level.m_converter = nullptr;
      return nullptr;
    }
    result = level.m_converter->SetProperty(L"MemoryType", amf::amfInt64(amf::AMF_MEMORY_VULKAN));
    // Each step runs only if the one before succeeded, so a failure in any of them reaches the
    // single check below with its own code.
    if (result == amf::AMF_OK) {
      result = level.m_converter->SetProperty(L"OutputFormat", amf::amfInt64(amf::AMF_SURFACE_BGRA));
    }
    if (result == amf::AMF_OK) {
      result = level.m_converter->Init(p_surface->GetFormat(), plane->GetWidth(), plane->GetHeight());
    }
    if (result != amf::AMF_OK) {
      ZOR_LOG_WARN("Unable to initialize AMF Vulkan color converter with error:0x%X", static_cast<unsigned>(result));
      // Just the converter is dropped, as the display capture still uses the context. With the
      // pointer null again, the next call builds a new converter.
      amf::AMFContext* none = nullptr;
      zor_releaseAMFObjects(level.m_converter, none);
      return nullptr;
    }
    ZOR_LOG_INFO("Initialized AMF Vulkan color converter for GPU-only capture fallback");
  }
  amf::AMF_RESULT result = level.m_converter->SubmitInput(p_surface);
  if (result != amf::AMF_OK) {
    ZOR_LOG_WARN("Unable to submit DCC capture surface to AMF converter with error:0x%X", static_cast<unsigned>(result));
    return nullptr;
  }
  amf::AMFData* data = nullptr;
  // If the converter keeps answering AMF_REPEAT, this blocks the caller for 1000 sleeps of 1000
  // microseconds, about a second. The result is then still AMF_REPEAT, and the check after the
  // loop fails the frame.
  for (uint32_t tries = 0; tries < ZOR_AMF_MAX_TRIES; ++tries) {
    data = nullptr;
    result = level.m_converter->QueryOutput(&data);
    if (result != amf::AMF_REPEAT) {
      break;
    }
    zor_sleep(ZOR_AMF_RETRY_SLEEP_MICROSECONDS);
  }
  if (result != amf::AMF_OK || data == nullptr) {
    ZOR_LOG_WARN("Unable to retrieve converted AMF Vulkan surface with error:0x%X", static_cast<unsigned>(result));
    if (data != nullptr) {
      data->Release();
    }
    return nullptr;
  }
  amf::AMFSurface* converted = nullptr;
  // The surface comes with a reference of its own, so the one on data can be given back before the
  // outcome is checked.
  result = data->QueryInterface(amf::AMFInterfaceID::SURFACE, reinterpret_cast<void**>(&converted));
  data->Release();
  if (result != amf::AMF_OK || converted == nullptr) {
    ZOR_LOG_WARN("AMF converter returned non-surface data with error:0x%X", static_cast<unsigned>(result));
    return nullptr;
  }
  if (converted->GetMemoryType() != amf::AMF_MEMORY_VULKAN || converted->GetFormat() != amf::AMF_SURFACE_BGRA) {
    ZOR_LOG_WARN("AMF converter did not produce an uncompressed Vulkan BGRA surface");
    converted->Release();
    return nullptr;
  }
  return converted;
}

// A null return has three readings: p_polled TRUE means no new frame yet, p_needsRefresh TRUE
// means refresh() is due before trying again, and neither means this frame was lost. Either
// pointer may be null if the caller does not care.
IScreenData* AMFScreenCapture::captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) {
  if (p_needsRefresh != nullptr) {
    *p_needsRefresh = FALSE;
  }
  if (p_polled != nullptr) {
    *p_polled = FALSE;
  }
  AMFScreenCaptureLevel& level = getLevel();
  auto needRefresh = [p_needsRefresh] {
    if (p_needsRefresh != nullptr) {
      *p_needsRefresh = TRUE;
    }
  };
  if (!level.m_initialized || level.m_amfDisplayCapture == nullptr) {
    ZOR_LOG_WARN("Cannot capture screen. Screen capture is not initialized");
    needRefresh();
    return nullptr;
  }
  amf::AMFData* data = nullptr;
  // Asked once without waiting; pacing the calls is up to the caller.
  amf::AMF_RESULT result = level.m_amfDisplayCapture->QueryOutput(&data);
  if (result == amf::AMF_REPEAT) {
    if (p_polled != nullptr) {
      *p_polled = TRUE;
    }
    return nullptr;
  }
  if (result != amf::AMF_OK || data == nullptr) {
    ZOR_LOG_WARN("Unable to acquire AMF Vulkan display frame with error:0x%X", static_cast<unsigned>(result));
    // Of the query errors, the end of the stream is the one that asks for a refresh; after the
    // others the component is kept and the next call tries it again.
    if (result == amf::AMF_EOF) {
      needRefresh();
    }
    if (data != nullptr) {
      data->Release();
    }
    return nullptr;
  }
  amf::AMFSurface* surface = nullptr;
  result = data->QueryInterface(amf::AMFInterfaceID::SURFACE, reinterpret_cast<void**>(&surface));
  data->Release();
  if (result != amf::AMF_OK || surface == nullptr) {
    ZOR_LOG_WARN("AMF display capture did not return a surface with error:0x%X", static_cast<unsigned>(result));
    return nullptr;
  }
  if (surface->GetMemoryType() != amf::AMF_MEMORY_VULKAN) {
    ZOR_LOG_WARN("AMF display capture returned non-Vulkan memory type:%d", static_cast<int>(surface->GetMemoryType()));
    surface->Release();
    return nullptr;
  }
  const bool dcc = surfaceFlag(surface, L"DisplayCaptureDCC");
  amf::AMFSurface* converted = nullptr;
  // Compressed surfaces are converted even when already BGRA, because the format alone does not
  // show the compression.
  if (dcc || surface->GetFormat() != amf::AMF_SURFACE_BGRA) {
    converted = convertCaptureSurface(surface);
    if (converted == nullptr) {
      ZOR_LOG_WARN("Unable to convert the AMF capture surface on the GPU");
      if (dcc) {
        ZOR_LOG_WARN(
            "Set AMD_DEBUG=nodcc before starting the graphical session if this driver cannot convert DCC capture "
            "surfaces");
      }
      // The guard below does not exist yet, so the captured surface is released by hand.
      surface->Release();
      return nullptr;
    }
  }
  // Whatever leaves early gives back both surfaces.
  struct Held {
    amf::AMFSurface* captured;
    amf::AMFSurface* converted;
    // Runs on the successful return as well. Whoever uses the image after this call needs a
    // reference of its own, which the handle's acquire and release callbacks provide.
    ~Held() {
      if (converted != nullptr) {
        converted->Release();
      }
      captured->Release();
    }
  } held{surface, converted};
  amf::AMFSurface* image = converted != nullptr ? converted : surface;
  const amf::AMF_SURFACE_FORMAT format = image->GetFormat();
  if (format != amf::AMF_SURFACE_BGRA && format != amf::AMF_SURFACE_RGBA) {
    ZOR_LOG_WARN("Unsupported AMF display surface format:%d", static_cast<int>(format));
    return nullptr;
  }
  amf::AMFPlane* plane = image->GetPlaneAt(0);
  amf::AMFVulkanSurface* native = plane != nullptr ? static_cast<amf::AMFVulkanSurface*>(plane->GetNative()) : nullptr;
  if (native == nullptr || native->hImage == 0) {
    ZOR_LOG_WARN("Unable to get the native Vulkan image from the AMF display surface");
    return nullptr;
  }
  amf::AMFVulkanDevice* device = zor_getAMFContextVulkanDevice(level.m_amfContext);
  if (device == nullptr) {
    ZOR_LOG_WARN("Unable to get the AMF Vulkan device for the captured image");
    return nullptr;
  }
  ISharedTexture* texture = dynamic_cast<ISharedTexture*>(zor_createObjectFromName(String("VulkanSharedTexture")));
  if (texture == nullptr) {
    ZOR_LOG_WARN("Unable to create VulkanSharedTexture; zor_lib_vulkan is required");
    return nullptr;
  }
  const int32_t width = plane->GetWidth();
  const int32_t height = plane->GetHeight();
  // With 1920x1080 recorded by refresh(), a 2560x1440 frame is discarded and a refresh requested,
  // so getScreenWidth() and getScreenHeight() agree with the frames handed out.
  if (width != level.m_screenWidth || height != level.m_screenHeight) {
    needRefresh();
    texture->release();
    return nullptr;
  }
  SharedTextureReserved* textureReserved = texture->getSharedTextureReserved();
  textureReserved->setWidth(static_cast<uint32_t>(width));
  textureReserved->setHeight(static_cast<uint32_t>(height));
  textureReserved->setFormat(static_cast<uint32_t>(format == amf::AMF_SURFACE_BGRA ? PixelFormatEnum::BGRA_32
                                                                                  : PixelFormatEnum::RGBA_32));
  texture->setOriginalTexture(reinterpret_cast<void*>(static_cast<uintptr_t>(native->hImage)));
  AMFVulkanSharedHandle handle = {};
  // The basic size of 48 declares a record without the mutex field, so
  // zor_getAMFVulkanHandleMutex() answers null for it.
  handle.size = ZOR_AMF_SHARED_HANDLE_BASIC_SIZE;
  handle.device = device;
  handle.surface = native;
  // The owner is the surface that really holds the image: the converted one after a conversion,
  // otherwise the captured one.
  handle.owner = image;
  handle.acquire = &acquireOwner;
  handle.release = &releaseOwner;
  texture->setSharedHandle(&handle);

  IDiffmap* map = zor_createObject<IDiffmap>();
  ZOR_ASSERT(map != NULL);
  if (!map->init(static_cast<uint32_t>(width), static_cast<uint32_t>(height), BLOCK_SIZE, BLOCK_SIZE,
                 level.m_firstFrame ? 1 : 0)) {
    ZOR_LOG_WARN("Unable to make the change map of a %dx%d AMF display frame", width, height);
    map->release();
    texture->release();
    return nullptr;
  }
  // The first frame after a refresh has no predecessor to differ from, so its map is started with
  // 1 and the rectangles are skipped. Later maps start with 0 and get their blocks from the
  // runtime.
  if (!level.m_firstFrame) {
    amf::AMFVariant rects{};
    // Read from the captured surface even when a converted one is handed on, since the display
    // capture is what reports the changes.
    if (surface->GetProperty(L"DirtyRects", &rects) == amf::AMF_OK && rects.type == amf::AMF_VARIANT_INTERFACE &&
        rects.interfaceValue != nullptr) {
      amf::AMFBuffer* buffer = nullptr;
      if (rects.interfaceValue->QueryInterface(amf::AMFInterfaceID::BUFFER, reinterpret_cast<void**>(&buffer)) ==
              amf::AMF_OK &&
          buffer != nullptr) {
        if (buffer->GetNative() != nullptr) {
          zor_drawAMFDirtyRects(map, static_cast<const uint8_t*>(buffer->GetNative()), buffer->GetSize());
        }
        // The buffer and the variant hold separate references to give back, and the buffer's bytes
        // must not be read after this.
        buffer->Release();
      }
      rects.interfaceValue->Release();
    }
  }
  IScreenData* screenData = zor_createObjectAs<IScreenData>(ZOR_SCREEN_DATA_CLASS_GUID, FALSE);
  ZOR_ASSERT(screenData != NULL);
  ScreenDataReserved* reserved = screenData->getScreenDataReserved();
  reserved->setWidth(static_cast<uint32_t>(width));
  reserved->setHeight(static_cast<uint32_t>(height));
  reserved->assignSystemMemory(nullptr);
  reserved->assignGPUMemory(texture);
  reserved->assignDiffmap(map);
  // The references from creation are given back after the texture and map have been assigned; from
  // here on this method must not use either.
  texture->release();
  map->release();
  // Cleared at the very end, so if the first frame fails on the way, the next one is still treated
  // as a full frame.
  level.m_firstFrame = FALSE;
  return screenData;
}

}  // namespace zor
