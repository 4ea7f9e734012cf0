// The private companion of a canvas as the compositor, illustrator and tester engines reach it:
// the canvas's unfolded data (the draw list that the compositor fills each frame, with the
// rectangle and the transform it laid the canvas out with), and the level services that the
// canvas wrappers run. The project module implements it; the order of its operations is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/project/unfolded_canvas_element_metadata.h"

namespace zor {

class IDeserializer;
class IObject;
class ISerializer;

// One block, so the engines reach the list, the rectangle and the transform through a single
// pointer. Never copied or stored with the canvas: a new, cleared or copied canvas has an empty
// list, a zero rectangle and the identity.
template <typename T>
struct UnfoldedCanvasMetadata {
  Array<UnfoldedCanvasElementMetadata<T>> m_unfoldedElements;
  Rect<T> m_rect;
  Matrix3x3<T> m_transform;
};

// The unfolded data belongs to the thread that owns the canvas: the first thread that reaches it
// through these three operations keeps it, and any other one is a failed assertion in a debug
// build.
template <typename T>
class ICanvasReserved {
 public:
  virtual ~ICanvasReserved() = 0;

  virtual const UnfoldedCanvasMetadata<T>* getUnfoldedCanvasMetadata() const = 0;
  virtual UnfoldedCanvasMetadata<T>* getMutableUnfoldedCanvasMetadata() = 0;
  // The compositor's step at the start of every frame: releases each record's one or two
  // references, empties the list keeping its buffer for the frame's records, zeroes the rectangle
  // and sets the transform to the identity. The canvas's own release frees the buffer as well.
  virtual void clearUnfoldedCanvasMetadata() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void copy_This(const IObject* p_src) = 0;
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag) = 0;
  virtual void destroy() = 0;
};

template <typename T>
inline ICanvasReserved<T>::~ICanvasReserved() {}

}  // namespace zor
