// The AMD plug-in's screen capture: AMFScreenCapture grabs the default display through the
// runtime's display-capture component on a Vulkan device the runtime opens itself, and hands each
// frame on without leaving the GPU, wrapped in the host's Vulkan texture together with a map of
// the 32x32 blocks the runtime reports as changed. Frames with compressed colour data or in another
// format are converted to BGRA on the GPU first.
#pragma once

#include <cstdint>

#include "amd_class_guids.h"
#include "amf_support.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_screen_capture.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

// Sets the blocks of p_map covered by the whole 16-byte rectangles (left, top, right, bottom) in
// p_bytes. The rectangles are the runtime's word: each is clamped to the map's image first, so no
// edge, however far off, can wrap the block arithmetic; an empty one sets nothing.
void zor_drawAMFDirtyRects(IDiffmap* p_map, const uint8_t* p_bytes, size_t p_size);

struct AMFScreenCaptureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AMFScreenCapture", ZOR_AMF_SCREEN_CAPTURE_CLASS_GUID)

  AMFScreenCaptureLevel() = default;
  AMFScreenCaptureLevel(const AMFScreenCaptureLevel&) = delete;
  AMFScreenCaptureLevel& operator=(const AMFScreenCaptureLevel&) = delete;

  void init_This() { initScreenResources(); }
  void release_This() { releaseScreenResources(); }
  void initScreenResources();
  void releaseScreenResources();

  int32_t m_screenWidth = 0;
  int32_t m_screenHeight = 0;
  amf::AMFContext* m_amfContext = nullptr;
  amf::AMFComponent* m_amfDisplayCapture = nullptr;
  amf::AMFComponent* m_converter = nullptr;
  int32_t m_monitorIndex = 0;
  bool_t m_initialized = FALSE;
  bool_t m_firstFrame = TRUE;
};

class AMFScreenCapture : public WrapperLevelT<AMFScreenCapture, WScreenCapture, AMFScreenCaptureLevel> {
 public:
  const String& getLibName() const override;
  int32_t getPriority() const override { return 100; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return static_cast<SystemDisplayTypeEnum>(2); }
  uint32_t getScreenWidth() const override { return static_cast<uint32_t>(getLevel().m_screenWidth); }
  uint32_t getScreenHeight() const override { return static_cast<uint32_t>(getLevel().m_screenHeight); }
  // "AMD AMF Vulkan", vendor 4098, GPU support; the id and plug-and-play text are left as they are.
  void getAdapter(MonitorAdapter& p_adapter) const override;
  // Whether the runtime can open a display capture on a device of its own.
  bool_t validate() const override;
  bool_t initialize() override;
  bool_t deinitialize() override;
  // A new context and component for the default display; the next frame is a full one.
  bool_t refresh() override;
  IScreenData* captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) override;

 private:
  // An uncompressed Vulkan BGRA surface made by the runtime's converter; null with the reason logged.
  amf::AMFSurface* convertCaptureSurface(amf::AMFSurface* p_surface);
};

}  // namespace zor
