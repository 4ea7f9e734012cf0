// The graphics module's entry points. The application stores graphicsInitialize as the graphics
// module's initialise function and asks its application data to initialise the module; from then
// on the graphics classes built so far are created by name, by class GUID and through the graphics
// table, and the device choosers are reached through the table's two chooser slots.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

class ApplicationData;

// Refuses a missing application data and one whose framework version differs from the module's
// in its major or minor part; otherwise installs it, initialises the common, core, picture,
// project and system modules, registers the graphics classes, lists graphicsDeinitialize and
// fills the graphics table. Each refusal logs a WARN line and leaves nothing registered.
bool_t graphicsInitialize(ApplicationData* p_appData);
// Everything the module set up lives in the application data; this only reports a missing one.
void graphicsDeinitialize();

}  // namespace zor
