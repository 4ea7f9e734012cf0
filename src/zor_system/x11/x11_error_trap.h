// X errors as the system module sees them: the handler installed at start-up logs every error
// (request code, error code, resource id; the logger folds repeats) instead of swallowing it, and
// a synchronous conversation with the server arms a trap on its thread so that an operation that
// drew an error reports failure. Xlib reports errors asynchronously, so a trap checks after a
// round trip (XSync) that flushes the conversation's requests.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

// Armed for its lifetime on the thread that made it; traps nest, the innermost one catching.
class X11ErrorTrap {
 public:
  X11ErrorTrap();
  ~X11ErrorTrap();
  X11ErrorTrap(const X11ErrorTrap&) = delete;
  X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

  // Waits for the server to have answered every request sent on p_display, then TRUE when one
  // of this thread's requests since the trap was armed drew an error.
  bool_t check(Display* p_display);
  // The first error caught (0 when none): its X error code and request code.
  uint8_t getErrorCode() const { return m_errorCode; }
  uint8_t getRequestCode() const { return m_requestCode; }

  // Called by the handler for an error of this thread's requests.
  void catchError(const XErrorEvent& p_error);

 private:
  X11ErrorTrap* m_previous;
  bool_t m_caught;
  uint8_t m_errorCode;
  uint8_t m_requestCode;
};

// Installs the module's handler with XSetErrorHandler.
void zor_installX11ErrorHandler();

}  // namespace zor
