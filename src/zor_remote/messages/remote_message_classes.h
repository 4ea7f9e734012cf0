// The classes a peer's remote message may be made of: every remote message class the module
// registers, for the reader of a connection's message bodies. Defined with the module's
// registration (remote_module.cpp), the one place that sees every class of the module; declared
// here so that the connections, below the module's root, read with it.
#pragma once

#include "zor_common/serialization/deserializer_trust.h"

namespace zor {

const AllowedClasses& getRemoteMessageClasses();

}  // namespace zor
