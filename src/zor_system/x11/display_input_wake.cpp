/*
 * Lets an X11 display's input end a loop's idle wait: the event is registered first, then waited
 * on through the display; other displays wait on the event alone.
 */
#include "zor_system/x11/display_input_wake.h"

#include "zor_common/base/log.h"
#include "zor_system/x11/x11_system_display.h"

namespace zor {

bool_t zor_startDisplayInputWake(ISystemDisplay* p_display, Event* p_wake) {
  X11SystemDisplay* x11 = dynamic_cast<X11SystemDisplay*>(p_display);
  if (x11 == nullptr) {
    ZOR_LOG_INFO("The display's input does not end the idle waits of its loop: they end at their time-out");
    return FALSE;
  }
  return x11->watchInput(p_wake);
}

bool_t zor_waitWithDisplayInput(ISystemDisplay* p_display, Event& p_event, uint32_t p_milliseconds) {
  X11SystemDisplay* x11 = dynamic_cast<X11SystemDisplay*>(p_display);
  // An event the display isn't watching takes the plain wait below, as does a null display, which
  // the cast leaves null.
  if (x11 != nullptr && x11->isWatchingInput(&p_event)) {
    return x11->waitWithInput(p_milliseconds);
  }
  return p_event.tryWait(p_milliseconds);
}

}  // namespace zor
