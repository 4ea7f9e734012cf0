#include "apps/vyxdemo/desktop/demo_display.h"

namespace vyx {

namespace {

// Xlib's own handler prints the loss and ends the process whatever the connection's exit handler
// would do, so the demo needs one that returns; a demo ended by Ctrl+C loses its X servers as a
// matter of course.
int returnFromDisplayLoss(Display* /*p_display*/) { return 0; }

// Returning leaves the connection marked as lost, so that no later call on it reads or writes.
void keepProcessOnDisplayLoss(Display* /*p_display*/, void* /*p_data*/) {}

}  // namespace

Display* openDemoDisplay(const std::string& p_name) {
  XSetIOErrorHandler(returnFromDisplayLoss);
  Display* display = XOpenDisplay(p_name.c_str());
  if (display != nullptr) {
    XSetIOErrorExitHandler(display, keepProcessOnDisplayLoss, nullptr);
  }
  return display;
}

}  // namespace vyx
