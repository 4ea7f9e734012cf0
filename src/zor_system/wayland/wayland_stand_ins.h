// The Wayland classes under their names that the back end does not build yet: the window and the
// capture answer as their base classes do. All report the Wayland type and the system classes'
// priority, 0.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/screen_capture.h"
#include "zor_system/capture/stand_in_level.h"
#include "zor_system/display/window.h"

namespace zor {

ZOR_STAND_IN_LEVEL(WaylandWindowLevel, "WaylandWindow", ZOR_WAYLAND_WINDOW_CLASS_GUID)
class WaylandWindow : public ObjectLevelT<WaylandWindow, Window, WaylandWindowLevel> {
 public:
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::WAYLAND; }
};

ZOR_STAND_IN_LEVEL(WaylandScreenCaptureLevel, "WaylandScreenCapture", ZOR_WAYLAND_SCREEN_CAPTURE_CLASS_GUID)
class WaylandScreenCapture : public ObjectLevelT<WaylandScreenCapture, ScreenCapture, WaylandScreenCaptureLevel> {
 public:
  int32_t getPriority() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::WAYLAND; }
};

}  // namespace zor
