// The private companion of a 2D element as the interface layer sees it: the run-time results
// that the compositor writes each iteration and the 2D graphics engines read (the content and
// element matrices, the solved and content rectangles, the display scaling, the neighbour the
// layout falls back to), and the level services that the 2D element wrappers run. The project
// module implements it; the order of its operations is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/project/element_level_reserved.h"

namespace zor {

class IDeserializer;
class IObject;
class ISerializer;
template <typename T>
class IElement2D;

template <typename T>
class Element2DReserved {
 public:
  virtual ~Element2DReserved() = 0;

  // The space the children are placed in; the point conversions use it.
  ZOR_RESERVED_VALUE(Matrix3x3<T>, ContentMatrix)
  // The rectangle the element was laid out in.
  ZOR_RESERVED_VALUE(Rect<T>, ParentRect)
  // Stored with the element ("solvedRect"), unlike every other run-time value.
  ZOR_RESERVED_VALUE(Rect<T>, SolvedRect)
  ZOR_RESERVED_VALUE(Vector2<T>, SolvedOrigin)
  ZOR_RESERVED_VALUE(Rect<T>, ContentRect)
  // The union of the children's solved rectangles; a width of -1 means none yet.
  ZOR_RESERVED_VALUE(Rect<T>, ChildrenBoundingRect)
  ZOR_RESERVED_VALUE(Rect<T>, SecondaryRect)
  // The matrix the element itself is drawn with.
  ZOR_RESERVED_VALUE(Matrix3x3<T>, ElementMatrix)
  ZOR_RESERVED_VALUE(T, DisplayScaling)
  // Not owned: a plain store, no reference taken.
  virtual IElement2D<T>* getPreviousElement() const = 0;
  virtual void setPreviousElement(IElement2D<T>* p_element) = 0;

  ZOR_RESERVED_LEVEL_SERVICES
};

template <typename T>
inline Element2DReserved<T>::~Element2DReserved() {}

}  // namespace zor
