// The root level's companion as other modules reach it: the object services that a wrapper runs on
// the root level of its inner object. The core module's companion of its root implementation
// derives from this class and holds the state and the back pointer to its owner.
//
// The order of the operations is the dispatch-table layout shared by the program and every
// plug-in (a wrapper built into a plug-in calls the host's companion): it is frozen, like
// IObject's.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

class IDeserializer;
class IObject;
class ISerializer;

class ObjectReserved {
 public:
  virtual ~ObjectReserved() = 0;

  // Sets up the root level's own state.
  virtual void init_This() = 0;
  // Tears it down.
  virtual void release_This() = 0;
  // Copies the root level's state from the given inner object.
  virtual void copy_This(const IObject* p_src) = 0;
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag) = 0;
  // Destroys the companion.
  virtual void destroy() = 0;
};

inline ObjectReserved::~ObjectReserved() {}

static_assert(sizeof(ObjectReserved) == sizeof(void*), "the companion's interface holds no data");

}  // namespace zor
