// The tester engine: the hit test of the GUI's current page, a canvas, against the records of its
// unfolded list from the front-most back, honouring the clips of elements that clip their content
// and testing docking layout elements on their separator bars only. Its own operations follow
// IObject's; later ones are only appended.
#pragma once

#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/physics/hit_test_engine_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Handed out as the root companion.
typedef ObjectReserved TesterEngineReserved;

#define ZOR_TESTER_ENGINE_OPERATIONS(X) \
  ZOR_HIT_TEST_ENGINE_OPERATIONS(X)     \
  X(PLAIN, TesterEngineReserved*, getTesterEngineReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITesterEngine, IObject, ZOR_TESTER_ENGINE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(ITesterEngine, "TesterEngine", Physics, TESTER_ENGINE)
