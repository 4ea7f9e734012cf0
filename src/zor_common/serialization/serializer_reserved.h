// SerializerReserved, the companion of the serializer level: the owner, through which a wrapper
// runs that level's initialisation and release, and how deep the object templates are in the
// objects being written. The core module's companion derives from this class and implements the
// operations; the state and its accessors are here, so every module's templates read it inline.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

class SerializerReserved {
 public:
  SerializerReserved() {}
  virtual ~SerializerReserved() {}
  SerializerReserved(const SerializerReserved&) = delete;
  SerializerReserved& operator=(const SerializerReserved&) = delete;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  // Deletes the companion.
  virtual void destroy() = 0;

  // The objects whose writing has begun and not ended, the one being written included; the
  // object templates keep it, and initialisation and release leave it alone.
  uint32_t getObjectDepth() const { return m_objectDepth; }
  void setObjectDepth(uint32_t p_depth) { m_objectDepth = p_depth; }

 private:
  uint32_t m_objectDepth = 0;
};

}  // namespace zor
