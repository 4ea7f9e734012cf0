// The private companion of a 3D element as the interface layer sees it: the run-time matrices
// that the 3D geometry engine computes (the global matrix, the offset multiplied after it when
// matrices are collected), the element's place in a collected array, the animation state and the
// engine's flag, and the level services that the 3D element wrappers run. The project module
// implements it; the order of its operations is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/matrix4x4.h"

namespace zor {

class IDeserializer;
class IObject;
class ISerializer;

template <typename T>
class Element3DReserved {
 public:
  virtual ~Element3DReserved() = 0;

  virtual const Matrix4x4<T>& getGlobalMatrix() const = 0;
  virtual Matrix4x4<T>& getMutableGlobalMatrix() = 0;
  virtual void setGlobalMatrix(const Matrix4x4<T>& p_matrix) = 0;
  virtual const Matrix4x4<T>& getOffsetMatrix() const = 0;
  virtual Matrix4x4<T>& getMutableOffsetMatrix() = 0;
  virtual void setOffsetMatrix(const Matrix4x4<T>& p_matrix) = 0;
  virtual uint32_t getMatrixIndex() const = 0;
  virtual void setMatrixIndex(uint32_t p_index) = 0;
  // TRUE while the state word is zero or positive; selecting an action resets it.
  virtual bool_t isAnimationStateSet() const = 0;
  virtual void setAnimationStateSet(bool_t p_value) = 0;
  // The 3D geometry engine's own byte.
  virtual uint8_t getEngineFlag() const = 0;
  virtual void setEngineFlag(uint8_t p_value) = 0;

  // As for the 2D companion.
  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void copy_This(const IObject* p_src) = 0;
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag, bool_t p_withoutNodes) = 0;
  virtual void destroy() = 0;
};

template <typename T>
inline Element3DReserved<T>::~Element3DReserved() {}

}  // namespace zor
