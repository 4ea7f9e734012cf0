// The core module's entry points. The application stores coreInitialize as the core module's
// initialise function and asks its application data to initialise the module; from then on the
// core classes are created by name, by class GUID and type name, and by interface through that
// application data's registries and core table.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

class ApplicationData;

// Refuses a missing application data and one whose framework version differs from the module's
// in its major or minor part; otherwise installs it, initialises the common module, registers the
// core classes and the four file formats, lists coreDeinitialize and fills the core table. Each
// refusal logs a WARN line. A second run on the same application data changes nothing.
bool_t coreInitialize(ApplicationData* p_appData);
// Everything the core module set up lives in the application data, which clears it; this only
// reports a missing application data.
void coreDeinitialize();

}  // namespace zor
