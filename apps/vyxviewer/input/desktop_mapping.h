// Where a window point lands on the server's desktop: the point is clamped to the rectangle the
// remote screen fills in the window, scaled from that rectangle to the remote picture and moved
// onto the shown monitor.
#pragma once

#include <cstdint>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/system/monitor_records.h"

namespace vyx {

// The desktop position of window point (p_x, p_y): p_desktopRect is the remote screen's rectangle
// in window pixels, p_imageWidth x p_imageHeight the remote picture and p_monitor the shown
// monitor (null while none). A monitor scaled inside the server divides the position by its scale
// factor. FALSE, with p_position untouched, while the rectangle or the picture is empty or the
// position would not be a finite number: nothing may be sent then.
zor::bool_t mapPointerToDesktop(const zor::Rect<double>& p_desktopRect, uint32_t p_imageWidth, uint32_t p_imageHeight,
                                const zor::MonitorDisplay* p_monitor, int32_t p_x, int32_t p_y,
                                zor::Vector2<double>& p_position);

}  // namespace vyx
