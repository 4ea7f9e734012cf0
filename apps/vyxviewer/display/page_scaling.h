// The scale the viewer's pages are drawn at. The window's display scaling (its DPI factor raised to
// a whole number) is what the window system asks for; the connection pages place their widgets at
// fixed spots of their design, and the form windows open in the middle of the window, so at a
// large display scaling in a window of 70 % of the screen they would lie partly outside it, and
// so would they at any scaling in a window smaller than their design (a compositor that scales a
// small output gives the window few logical units). On those pages the scale is lowered until the
// page's widgets fit the window's client area, below 1 where need be, and, never below 1, until a
// form window fits it too: a form in a window too small for it at 1 keeps that scale and is placed
// at the window's top left. The running page fills the window whatever its size and keeps the
// display scaling, since its picture is fitted to the window at it; a form window over it is drawn
// at the lower scale of the same bound, through its own transform.
#pragma once

#include "apps/vyxviewer/process/viewer.h"

namespace vyx {

// The size of the viewer's form windows (trust and about), in page units.
constexpr float kFormWindowWidth = 512.0f;
constexpr float kFormWindowHeight = 600.0f;

// The scale for the current page in the window as it is now. Takes the window mutex, then the GUI
// mutex, one after the other.
double pageDisplayScaling(Viewer& p_viewer);

// The scale a form window is drawn at over the current page drawn at p_pageScaling
// (pageDisplayScaling): that scale, lowered, never below 1, until the form fits the window's client
// area; 1 over a page drawn at 1 or below. Below the running page's display scaling only, as the
// connection pages already fit it. Takes the window mutex.
double formDisplayScaling(Viewer& p_viewer, double p_pageScaling);

// Hands the compositor that scale and the window's two pixel scalings.
void applyPageScaling(Viewer& p_viewer);

}  // namespace vyx
