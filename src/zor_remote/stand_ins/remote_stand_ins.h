// Stand-ins for the remote classes that are not built yet: the sessions, the
// connections, the channels, the server-side components and the messages of the clipboard and
// file families. Each is default-constructible and carries its class GUID and
// its type name, so the module files every class under both from the start and a peer's message of
// any family is created and read; the messages among them derive from their family's base and
// carry what the roots carry. Each stand-in is also a RemoteStandIn, so the rows still held by one
// are listed; the class itself, once built, replaces its stand-in.
#pragma once

#include <cstdint>

#include "zor_common/remote/i_remote_message.h"
#include "zor_common/remote/i_remote_sessions.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/messages/remote_message_families.h"

namespace zor {

// Tells a stand-in from the class that replaces it.
class RemoteStandIn {
 public:
  virtual ~RemoteStandIn() = default;
};

}  // namespace zor

// A stand-in over the root object, and one over a message family's base p_base.
#define ZOR_DEFINE_REMOTE_OBJECT_STAND_IN(p_class, p_typeName, p_constant)                                      \
  namespace zor {                                                                                              \
  struct p_class##Level : StatelessLevelSteps {                                                              \
    ZOR_CLASS_IDENTITY(p_typeName, ZOR_##p_constant##_CLASS_GUID)                                              \
  };                                                                                                           \
  class p_class : public WrapperLevelT<p_class, WObject, p_class##Level>, public RemoteStandIn {};            \
  }
#define ZOR_DEFINE_REMOTE_MESSAGE_STAND_IN(p_class, p_base, p_typeName, p_constant)                             \
  namespace zor {                                                                                              \
  struct p_class##Level : StatelessLevelSteps {                                                              \
    ZOR_CLASS_IDENTITY(p_typeName, ZOR_##p_constant##_CLASS_GUID)                                              \
  };                                                                                                           \
  class p_class : public ObjectLevelT<p_class, p_base##T<I##p_base>, p_class##Level>, public RemoteStandIn {}; \
  }

