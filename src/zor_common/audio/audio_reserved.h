// The companions of the audio context, device, sound and device sound levels as other modules see
// them. Each has the root companion's operations in the root companion's order (init_This and
// release_This on that level only, copy, read and write over every level), so each is handed out
// as an ObjectReserved.
#pragma once

#include "zor_common/object/object_reserved.h"

namespace zor {

typedef ObjectReserved AudioContextReserved;
typedef ObjectReserved AudioDeviceReserved;
typedef ObjectReserved SoundReserved;
typedef ObjectReserved DeviceSoundReserved;

}  // namespace zor
