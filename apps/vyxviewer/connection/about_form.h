// The about form over the current page: opened by the Help menu, closed by its exit button; and
// where a form window sits in the window.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/zor_threading/task_queue.h"

namespace zor {
class IWindow;
}

namespace vyx {

// Where a 512 × 600 form drawn at p_formScaling (formDisplayScaling) sits in the middle of p_window's
// client area: its place in the page's units at the page's scale p_displayScaling
// (pageDisplayScaling), its size in its own. The trust form shrinks by the overflow on both sides
// where the area is smaller; the about form (p_keepSize) keeps its size and is only held at 0.
zor::Rect<float> formWindowRect(zor::IWindow* p_window, zor::bool_t p_keepSize, double p_displayScaling,
                                double p_formScaling);

// The scale of a form's transform that draws it at p_formScaling on a page drawn at
// p_displayScaling; 1 where either is not positive.
float formTransformScale(double p_displayScaling, double p_formScaling);

// The name the about form goes by on a page.
extern const char* const kAboutFormWindowName;

// Shows the about form in the middle of the window (held at 0 in a small one, always 512 × 600 of
// its own units, drawn at formDisplayScaling), with only its exit button; a form already on the page is moved there instead. Main thread.
void asyncOpenAboutFormWindow(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);
// Takes the about form off the current page. Main thread.
void asyncCloseAboutFormWindow(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);

}  // namespace vyx
