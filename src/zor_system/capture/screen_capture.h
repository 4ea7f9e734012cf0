// ScreenCapture, what every screen capture shares: the monitor it grabs, the display it is bound
// to and whether it is initialised, with the defaults of a capture that grabs nothing (its
// priority INT32_MIN is never chosen). The X11 capture and the codec plug-ins' captures extend
// it through WScreenCapture and call its initialize and deinitialize first.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

struct ScreenCaptureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("ScreenCapture", ZOR_SCREEN_CAPTURE_CLASS_GUID)

  ScreenCaptureLevel() = default;
  ScreenCaptureLevel(const ScreenCaptureLevel&) = delete;
  ScreenCaptureLevel& operator=(const ScreenCaptureLevel&) = delete;

  // No name, not initialised, no display; nothing released.
  void init_This();
  // The name cleared and the display released.
  void release_This();

  String m_monitorName;
  bool_t m_initialized = FALSE;
  ISystemDisplay* m_systemDisplay = nullptr;
};

template <typename Owner>
using ScreenCaptureReservedT = SystemLevelReservedT<Owner, ScreenCaptureReserved>;

class ScreenCapture
    : public ObjectLevelT<ScreenCapture, ObjectT<IScreenCapture>, ScreenCaptureLevel, ScreenCaptureReservedT> {

 public:
  const String& getLibName() const override;
  int32_t getPriority() const override { return INT32_MIN; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::NONE; }
  bool_t validate() const override { return FALSE; }
  const String& getMonitorName() const override { return getLevel().m_monitorName; }
  void setMonitorName(const String& p_name) override { getLevel().m_monitorName = p_name; }
  ISystemDisplay* getSystemDisplay() const override { return getLevel().m_systemDisplay; }
  void setSystemDisplay(ISystemDisplay* p_display) override { zor_replaceHeld(getLevel().m_systemDisplay, p_display); }
  uint32_t getScreenWidth() const override { return 0; }
  uint32_t getScreenHeight() const override { return 0; }
  // Id 0, "Unspecified", no GPU support, vendor 0.
  void getAdapter(MonitorAdapter& p_adapter) const override;
  // Refused with a WARN line when already initialised or without a display.
  bool_t initialize() override;
  // Refused with a WARN line when not initialised.
  bool_t deinitialize() override;
  bool_t refresh() override { return FALSE; }
  // Clears the flags that are given; nothing is captured.
  IScreenData* captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) override;
  ScreenCaptureReserved* getScreenCaptureReserved() const override { return getLevelReserved(); }

};

}  // namespace zor
