// Where the remote screen lies in the viewer's window and how large a remote pixel is there: the
// rectangle of "DesktopScreenRect1" on the running page in window pixels, and window pixels per
// pixel of the composition image. The pointer and mouse code map positions with these, from the
// main thread and from connection threads.
#pragma once

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"

namespace vyx {

// The remote screen's rectangle in window pixels: its position is where the element's matrix
// puts its origin, its size the element's own laid-out size times the window's display scaling.
// (0, 0, 0, 0) when the running page has no "DesktopScreenRect1" rectangle element.
zor::Rect<double> getDesktopScreenRect(Viewer& p_viewer);

// Window pixels per remote pixel; (1, 1) while there is no composition image, and also while the
// image has no width or height, so that the ratio never divides by zero.
zor::Vector2<double> getDesktopScreenScale(Viewer& p_viewer);

// Both at once for whoever maps a position onto the remote screen: FALSE, with the outputs left
// as they were, while the desktop rectangle is empty or there is no composition image with a
// width and a height to map onto; nothing may be sent for a position then.
zor::bool_t getDesktopScreenMapping(Viewer& p_viewer, zor::Rect<double>& p_rect, zor::Vector2<double>& p_scale);

}  // namespace vyx
