// What every interface header of a language class includes: the declaration of an interface from
// its operation list, and the class GUIDs its traits line names. The language module keeps no
// table of module functions, so zor_createObject creates a language interface through the
// allocator registry, by the class GUID of its row and the empty template type name.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/reflection/interface_traits.h"
