// The private companion of a 2D drawing element (a shape, line, rect, client-area, framed-rect or
// text element) as the interface layer sees it: the level services that the drawing element
// wrappers run. Every drawing level hands out the same services, so the per-level companion names
// are one class; a level that grows run-time values of its own gets a class of its own then. The
// project module implements it; the order of its operations is frozen.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

class IDeserializer;
class IObject;
class ISerializer;

class DrawingElement2DReserved {
 public:
  virtual ~DrawingElement2DReserved() = 0;

  // The level's own steps, and the copy, read and write of every level up to it, base level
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

inline DrawingElement2DReserved::~DrawingElement2DReserved() {}

static_assert(sizeof(DrawingElement2DReserved) == sizeof(void*), "the companion's interface holds no data");

template <typename T>
using ShapeElement2DReserved = DrawingElement2DReserved;
template <typename T>
using RectangleElement2DReserved = DrawingElement2DReserved;
template <typename T>
using CircleElement2DReserved = DrawingElement2DReserved;
template <typename T>
using EllipseElement2DReserved = DrawingElement2DReserved;
template <typename T>
using ArcElement2DReserved = DrawingElement2DReserved;
template <typename T>
using SplineElement2DReserved = DrawingElement2DReserved;
template <typename T>
using PathElement2DReserved = DrawingElement2DReserved;
template <typename T>
using GraphElement2DReserved = DrawingElement2DReserved;
template <typename T>
using LineElement2DReserved = DrawingElement2DReserved;
template <typename T>
using RectElement2DReserved = DrawingElement2DReserved;
template <typename T>
using ClientAreaElement2DReserved = DrawingElement2DReserved;
template <typename T>
using FramedRectElement2DReserved = DrawingElement2DReserved;
template <typename T>
using TextElement2DReserved = DrawingElement2DReserved;

}  // namespace zor
