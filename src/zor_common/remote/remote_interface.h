// What every interface header of a remote class includes: the declaration of an interface from its
// operation list, the traits line and the remote class GUIDs that the traits lines name. Remote
// classes are created through the allocator registries by class GUID alone: the remote module
// fills no table of module functions.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/text/string.h"

namespace zor {

// Named by the traits lines of the remote interfaces; never defined, so no code creates a remote
// class through a module table.
struct RemoteModule;

}  // namespace zor
