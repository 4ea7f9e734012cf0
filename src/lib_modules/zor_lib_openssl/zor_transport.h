// The TLS module's entry points. The application stores libOpenSSLInitialize as the module's
// initialise function and asks its application data to initialise the module; from then on the
// module's transports are created by class name and by class GUID and type name.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

class ApplicationData;

// Refuses a missing application data and one whose framework version differs from the module's
// in its major or minor part; otherwise installs it, initialises the common and core modules,
// registers the module's classes, initialises the TLS library and lists openSSLDeinitialize. Each
// refusal logs a WARN line. A second run on the same application data changes nothing.
bool_t libOpenSSLInitialize(ApplicationData* p_appData);
// The TLS library cleans up at process exit; this only reports a missing application data.
void openSSLDeinitialize();

}  // namespace zor
