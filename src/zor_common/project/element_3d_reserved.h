// The private companion of a 3D element as the interface layer sees it: the run-time matrices
// that the 3D geometry engine computes (the global matrix, the offset multiplied after it when
// matrices are collected), the element's place in a collected array, the animation state and the
// engine's flag, and the level services that the 3D element wrappers run. The project module
// implements it; the order of its operations is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/project/element_level_reserved.h"

namespace zor {

class IDeserializer;
class IObject;
class ISerializer;

template <typename T>
class Element3DReserved {
 public:
  virtual ~Element3DReserved() = 0;

  ZOR_RESERVED_VALUE(Matrix4x4<T>, GlobalMatrix)
  ZOR_RESERVED_VALUE(Matrix4x4<T>, OffsetMatrix)
  virtual uint32_t getMatrixIndex() const = 0;
  virtual void setMatrixIndex(uint32_t p_index) = 0;
  // TRUE while the state word is zero or positive; selecting an action resets it.
  virtual bool_t isAnimationStateSet() const = 0;
  virtual void setAnimationStateSet(bool_t p_value) = 0;
  // The 3D geometry engine's own byte.
  virtual uint8_t getEngineFlag() const = 0;
  virtual void setEngineFlag(uint8_t p_value) = 0;

  ZOR_RESERVED_LEVEL_SERVICES
};

template <typename T>
inline Element3DReserved<T>::~Element3DReserved() {}

}  // namespace zor
