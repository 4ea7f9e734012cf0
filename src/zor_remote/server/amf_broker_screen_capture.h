// AMFBrokerScreenCapture: the Wayland screen capture for AMD graphics in which this process stays
// unprivileged. A privileged broker process captures the display and shares each frame as GPU
// memory; the capture takes the frames over through the process's one AMFCaptureClient and builds
// each frame's change map from the broker's damage rectangles. Whenever the broker cannot serve the
// monitor set-up, the capture moves for good to the system's standard capture and says why.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_screen_capture.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

class AMFCaptureClient;
struct AMFFrameDescriptor;
class IDiffmap;

struct AMFBrokerScreenCaptureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AMFBrokerScreenCapture", ZOR_AMF_BROKER_SCREEN_CAPTURE_CLASS_GUID)

  AMFBrokerScreenCaptureLevel() = default;
  AMFBrokerScreenCaptureLevel(const AMFBrokerScreenCaptureLevel&) = delete;
  AMFBrokerScreenCaptureLevel& operator=(const AMFBrokerScreenCaptureLevel&) = delete;

  void init_This();
  void release_This();
  void leaveClient();
  void releaseFallback();

  AMFCaptureClient* m_client = nullptr;
  IScreenCapture* m_fallbackCapture = nullptr;
  uint64_t m_lastFrameID = 0;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  bool_t m_initialized = FALSE;
  bool_t m_fallbackInitialized = FALSE;
  bool_t m_fallbackRequested = FALSE;
  int64_t m_lastMonitorCheckTime = 0;
};

class AMFBrokerScreenCapture
    : public WrapperLevelT<AMFBrokerScreenCapture, WScreenCapture, AMFBrokerScreenCaptureLevel> {
 public:
  static constexpr uint32_t BLOCK_SIZE = 32;

  const String& getLibName() const override;
  int32_t getPriority() const override { return 150; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::WAYLAND; }
  // Exactly one connected and enabled output, on an AMD card.
  bool_t validate() const override;
  uint32_t getScreenWidth() const override;
  uint32_t getScreenHeight() const override;
  void getAdapter(MonitorAdapter& p_adapter) const override;
  bool_t initialize() override;
  bool_t deinitialize() override;
  bool_t refresh() override;
  IScreenData* captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) override;

  // The capture it forwards to after falling back, or null.
  IScreenCapture* getFallback() const { return getLevel().m_fallbackCapture; }
  AMFCaptureClient* getClient() const { return getLevel().m_client; }

  // The change map of a frame: all changed unless it follows the last frame directly and is not a
  // full frame, in which case only the blocks the damage rectangles touch.
  static IDiffmap* createDiffmap(uint32_t p_width, uint32_t p_height, const AMFFrameDescriptor& p_descriptor,
                                 uint64_t p_frameID, uint64_t p_lastFrameID);

 private:
  bool_t startFallback(const char* p_reason);
};

}  // namespace zor
