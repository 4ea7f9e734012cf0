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
  virtual const Matrix3x3<T>& getContentMatrix() const = 0;
  virtual Matrix3x3<T>& getMutableContentMatrix() = 0;
  virtual void setContentMatrix(const Matrix3x3<T>& p_matrix) = 0;
  // The rectangle the element was laid out in.
  virtual const Rect<T>& getParentRect() const = 0;
  virtual Rect<T>& getMutableParentRect() = 0;
  virtual void setParentRect(const Rect<T>& p_rect) = 0;
  // Stored with the element ("solvedRect"), unlike every other run-time value.
  virtual const Rect<T>& getSolvedRect() const = 0;
  virtual Rect<T>& getMutableSolvedRect() = 0;
  virtual void setSolvedRect(const Rect<T>& p_rect) = 0;
  virtual const Vector2<T>& getSolvedOrigin() const = 0;
  virtual Vector2<T>& getMutableSolvedOrigin() = 0;
  virtual void setSolvedOrigin(const Vector2<T>& p_origin) = 0;
  virtual const Rect<T>& getContentRect() const = 0;
  virtual Rect<T>& getMutableContentRect() = 0;
  virtual void setContentRect(const Rect<T>& p_rect) = 0;
  // The union of the children's solved rectangles; a width of -1 means none yet.
  virtual const Rect<T>& getChildrenBoundingRect() const = 0;
  virtual Rect<T>& getMutableChildrenBoundingRect() = 0;
  virtual void setChildrenBoundingRect(const Rect<T>& p_rect) = 0;
  virtual const Rect<T>& getSecondaryRect() const = 0;
  virtual Rect<T>& getMutableSecondaryRect() = 0;
  virtual void setSecondaryRect(const Rect<T>& p_rect) = 0;
  // The matrix the element itself is drawn with.
  virtual const Matrix3x3<T>& getElementMatrix() const = 0;
  virtual Matrix3x3<T>& getMutableElementMatrix() = 0;
  virtual void setElementMatrix(const Matrix3x3<T>& p_matrix) = 0;
  virtual const T& getDisplayScaling() const = 0;
  virtual T& getMutableDisplayScaling() = 0;
  virtual void setDisplayScaling(const T& p_scaling) = 0;
  // Not owned: a plain store, no reference taken.
  virtual IElement2D<T>* getPreviousElement() const = 0;
  virtual void setPreviousElement(IElement2D<T>* p_element) = 0;

  // The 2D level's own steps, and the copy, read and write of every level up to it, base level
  // first. With p_withoutNodes the children are written as a null object.
  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void copy_This(const IObject* p_src) = 0;
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag, bool_t p_withoutNodes) = 0;
  // Destroys the companion; the element's destructor calls it.
  virtual void destroy() = 0;
};

template <typename T>
inline Element2DReserved<T>::~Element2DReserved() {}

}  // namespace zor
