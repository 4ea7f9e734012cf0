// The private companion of a 2D scene as the 2D geometry engine reaches it: the scene's unfolded
// area, the engine's run-time records of the elements it unfolded with the rectangle and the
// transform it laid them out in, and the level services that the 2D scene wrappers run. The
// project module implements it; the order of its operations is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/engine/unfolded_element_2d_metadata.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"

namespace zor {

class IDeserializer;
class IObject;
class ISerializer;

// One block, so the engine reaches the records, the rectangle and the matrix through a single
// reference. Never copied or stored with the scene.
template <typename T>
struct UnfoldedElements2D {
  Array<UnfoldedElement2DMetadata<T>> m_elements;
  Rect<T> m_rect;
  Matrix3x3<T> m_matrix;
};

template <typename T>
class IScene2DReserved {
 public:
  virtual ~IScene2DReserved() = 0;

  virtual const UnfoldedElements2D<T>& getUnfoldedElements() const = 0;
  virtual UnfoldedElements2D<T>& getMutableUnfoldedElements() = 0;
  // Releases every record's references that are set, frees the records' storage, zeroes the
  // rectangle and sets the matrix to the identity.
  virtual void clearUnfoldedElements() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void copy_This(const IObject* p_src) = 0;
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag) = 0;
  virtual void destroy() = 0;
};

template <typename T>
inline IScene2DReserved<T>::~IScene2DReserved() {}

}  // namespace zor
