// The picture module's entry points. The application stores pictureInitialize as the picture
// module's initialise function and asks its application data to initialise the module; from then
// on the picture classes are created by name and by class GUID, images load and save under their
// format names, and other modules reach the RGB/YUV converters through the picture table.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

class ApplicationData;

// Refuses a missing application data and one whose framework version differs from the module's
// in its major or minor part; otherwise installs it, initialises the common and core modules,
// registers the picture classes, the "rmg" and "zmg" data-file extensions and the image codecs,
// lists pictureDeinitialize and fills the picture table. Each refusal logs a WARN line.
bool_t pictureInitialize(ApplicationData* p_appData);
// Everything the module set up lives in the application data; this only reports a missing one.
void pictureDeinitialize();

}  // namespace zor
