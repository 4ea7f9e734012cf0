// The system module's entry points. The application stores systemInitialize as the system
// module's initialise function and asks its application data to initialise the module; from then
// on the platform classes are created by name and by class GUID and other modules reach the
// display start and the font back end through the system table (zor_system_startSystemDisplay ...).
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

namespace zor {

class ApplicationData;
class ISystemDisplay;

// Refuses a missing application data and one whose framework version differs from the module's
// in its major or minor part; otherwise installs it, initialises the common, core and picture
// modules, registers the 18 platform classes, prepares Xlib for threads, starts the font back end,
// binds the Wayland and xkbcommon libraries that are present, installs the X error handler, lists
// systemDeinitialize first and fills the system table. Each refusal logs a WARN line.
bool_t systemInitialize(ApplicationData* p_appData);
// Shuts the font back end down and closes the bound libraries; the table keeps its entries.
void systemDeinitialize();

// The display of p_name (empty: the default one): Wayland's when it starts, else X11's, unless a
// private display was asked for with VYX_VIRTUAL_WAYLAND set to "1", which gives null without
// trying X11. Null when neither starts. The caller owns the display.
ISystemDisplay* extern_startSystemDisplay(const String& p_name, bool_t p_private);

}  // namespace zor
