// The Wayland capture under its name until the back end builds it: it answers as its base class
// does, with the Wayland type and the system classes' priority, 0.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/screen_capture.h"
#include "zor_system/capture/stand_in_level.h"

namespace zor {

ZOR_STAND_IN_LEVEL(WaylandScreenCaptureLevel, "WaylandScreenCapture", ZOR_WAYLAND_SCREEN_CAPTURE_CLASS_GUID)
class WaylandScreenCapture : public ObjectLevelT<WaylandScreenCapture, ScreenCapture, WaylandScreenCaptureLevel> {
 public:
  int32_t getPriority() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::WAYLAND; }
};

}  // namespace zor
