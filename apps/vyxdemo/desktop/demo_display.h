// The demo's own connections to X servers. Ctrl+C reaches the demo's X servers as it reaches the
// demo, so a server may go while the demo still holds a connection to it; Xlib's default then ends
// the process on the spot, before the demo has ended its children and removed its directory.
#pragma once

#include <X11/Xlib.h>

#include <string>

namespace vyx {

// A connection to X display p_name whose loss leaves it broken instead of ending the process: every
// request on it then fails or does nothing, and XCloseDisplay still frees it. The loss is silent
// for every connection of the process (one without this treatment still ends the process, as
// Xlib's default does, without its message). Null when the display does not open.
Display* openDemoDisplay(const std::string& p_name);

}  // namespace vyx
