// The physics attribute that makes an element a target of the hit tests, in the element's
// physics attribute slot 0: the text of the event a hit reports and the number of levels above
// the element hit to which the event is addressed (0 none, 1 the direct parent). Its own
// operations follow IPhysicsAttribute's; later ones are only appended.
#pragma once

#include <cstdint>

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

// Handed out as the root companion.
typedef ObjectReserved HitTestAttributeReserved;

// The event operations that the hit-test and the 3D collision attributes share; each interface
// appends its own companion getter. A new attribute has event parent 1 and an empty string; the
// setters store the value unchanged (the string is copied).
#define ZOR_EVENT_ATTRIBUTE_OPERATIONS(X)                                                  \
  X(PLAIN, uint32_t, getEventParent, (), (), const)                                        \
  X(PLAIN, void, setEventParent, (uint32_t p_eventParent), (p_eventParent), )             \
  X(PLAIN, const String&, getEventString, (), (), const)                                   \
  X(PLAIN, void, setEventString, (const String& p_eventString), (p_eventString), )

#define ZOR_HIT_TEST_ATTRIBUTE_OPERATIONS(X) \
  ZOR_EVENT_ATTRIBUTE_OPERATIONS(X)          \
  X(PLAIN, HitTestAttributeReserved*, getHitTestAttributeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IHitTestAttribute, IPhysicsAttribute, ZOR_HIT_TEST_ATTRIBUTE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IHitTestAttribute, "HitTestAttribute", Physics, HIT_TEST_ATTRIBUTE)
