// The private companion of a 3D scene as the 3D geometry engine reaches it: the scene's unfolded
// area, the engine's run-time records of the elements it unfolded (which the 3D graphics engine
// walks to draw the scene) with the rectangle and the two transforms it laid them out with, and
// the level services that the 3D scene wrappers run. The project module implements it; the order
// of its operations is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/engine/unfolded_element_3d_metadata.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix4x4.h"

namespace zor {

class IDeserializer;
class IObject;
class ISerializer;

// One block, so the engines reach the records, the rectangle and the matrices through a single
// reference. Never copied or stored with the scene.
template <typename T>
struct UnfoldedElements3D {
  Array<UnfoldedElement3DMetadata<T>> m_elements;
  Rect<T> m_rect;
  Matrix4x4<T> m_firstMatrix;
  Matrix4x4<T> m_secondMatrix;
};

template <typename T>
class IScene3DReserved {
 public:
  virtual ~IScene3DReserved() = 0;

  virtual const UnfoldedElements3D<T>& getUnfoldedElements() const = 0;
  virtual UnfoldedElements3D<T>& getMutableUnfoldedElements() = 0;
  // Releases every record's references that are set, frees the records' storage, zeroes the
  // rectangle and sets both matrices to the identity.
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
inline IScene3DReserved<T>::~IScene3DReserved() {}

}  // namespace zor
