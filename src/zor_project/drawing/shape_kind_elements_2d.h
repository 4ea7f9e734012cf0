// The seven shape elements: a shape element that owns one 2D shape value of its kind (a rounded
// rectangle, circle, ellipse, arc, extended spline, path or graph) through one reference, absent
// until read or asked for, and the segment counts that the engines divide it by. They store,
// copy and serialize; they compute no geometry. One level template serves the seven, each kind
// naming its value, keys and default counts.
//
// Page files are untrusted: a stored value is read only into the element's own kind and
// coordinate type (a value stored from the other instance converts, another shape fails the read),
// and a count above DrawingSlots::MAX_SEGMENTS fails it.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/project/i_arc_element_2d.h"
#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/project/i_ellipse_element_2d.h"
#include "zor_common/project/i_graph_element_2d.h"
#include "zor_common/project/i_path_element_2d.h"
#include "zor_common/project/i_rectangle_element_2d.h"
#include "zor_common/project/i_spline_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_shape_element_2d.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/drawing/drawing_element_2d_levels.h"
#include "zor_project/drawing/shape_element_2d.h"
#include "zor_project/levels/value_kind_level.h"

namespace zor {

template <typename T, typename I>
using ModuleShapeElement2DWrapperT =
    ModuleDrawingWrapperT<T, I, IShapeElement2D<T>, ShapeElement2D<T>, WShapeElement2DT>;

// The read rules of the shape kinds.
struct ShapeKindRules {
  static constexpr uint32_t MAX_COUNT = DrawingSlots::MAX_SEGMENTS;
  static constexpr bool_t ANY_VALUE_TYPE = FALSE;
};

template <typename Derived, typename T, typename K>
class ShapeKindElement2DT
    : public DrawingLevelT<Derived, ModuleShapeElement2DWrapperT<T, typename K::template Interface<T>>,
                           ValueKindLevel<T, K>, DrawingElement2DCompanionOf, ShapeElement2D<T>::GRAPHICS_SLOTS,
                           ShapeElement2D<T>::PHYSICS_SLOTS> {};

#define ZOR_SHAPE_KIND_VALUE_OPERATIONS(p_value, p_name)                                                   \
  p_value<T>* get##p_name() const override { return this->getLevel().m_value.get(); }                      \
  p_value<T>* getMutable##p_name(bool_t p_addRef) override { return this->getLevel().mutableValue(p_addRef); } \
  void clear##p_name() override { this->getLevel().release_This(); }

ZOR_VALUE_KIND(RectangleElement2D, RoundedRectangle, RECTANGLE_ELEMENT_2D, ShapeKindRules, "roundedRectangle", 3,
               ZOR_VALUE_KIND_DEFAULTS(1, 1, 1), String("widthSegments"), String("heightSegments"),
               String("filletSegments"))
ZOR_VALUE_KIND(CircleElement2D, Circle, CIRCLE_ELEMENT_2D, ShapeKindRules, "circle", 1, ZOR_VALUE_KIND_DEFAULTS(16),
               String("segments"))
ZOR_VALUE_KIND(EllipseElement2D, Ellipse, ELLIPSE_ELEMENT_2D, ShapeKindRules, "ellipse", 1,
               ZOR_VALUE_KIND_DEFAULTS(16), String("segments"))
ZOR_VALUE_KIND(ArcElement2D, Arc, ARC_ELEMENT_2D, ShapeKindRules, "arc", 1, ZOR_VALUE_KIND_DEFAULTS(16),
               String("segments"))
ZOR_VALUE_KIND(SplineElement2D, ExtSpline2D, SPLINE_ELEMENT_2D, ShapeKindRules, "extSpline2D", 1,
               ZOR_VALUE_KIND_DEFAULTS(16), String("segments"))
ZOR_VALUE_KIND(PathElement2D, Path2D, PATH_ELEMENT_2D, ShapeKindRules, "path2D", 1, ZOR_VALUE_KIND_DEFAULTS(16),
               String("segments"))
ZOR_VALUE_KIND(GraphElement2D, Graph2D, GRAPH_ELEMENT_2D, ShapeKindRules, "graph2D", 1, ZOR_VALUE_KIND_DEFAULTS(16),
               String("segments"))

template <typename T>
class RectangleElement2D final : public ShapeKindElement2DT<RectangleElement2D<T>, T, RectangleElement2DKind> {
 public:
  ZOR_SHAPE_KIND_VALUE_OPERATIONS(RoundedRectangle, RoundedRectangle)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(WidthSegments, 0)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(HeightSegments, 1)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(FilletSegments, 2)
  RectangleElement2DReserved<T>* getRectangleElement2DReserved() const override { return this->getLevelReserved(); }
};

#define ZOR_ONE_COUNT_SHAPE_ELEMENT(p_class, p_value)                                                   \
  template <typename T>                                                                                 \
  class p_class final : public ShapeKindElement2DT<p_class<T>, T, p_class##Kind> {                     \
   public:                                                                                              \
    ZOR_SHAPE_KIND_VALUE_OPERATIONS(p_value, p_value)                                                   \
    ZOR_VALUE_KIND_COUNT_OPERATIONS(Segments, 0)                                                        \
    p_class##Reserved<T>* get##p_class##Reserved() const override { return this->getLevelReserved(); } \
  };
ZOR_ONE_COUNT_SHAPE_ELEMENT(CircleElement2D, Circle)
ZOR_ONE_COUNT_SHAPE_ELEMENT(EllipseElement2D, Ellipse)
ZOR_ONE_COUNT_SHAPE_ELEMENT(ArcElement2D, Arc)
ZOR_ONE_COUNT_SHAPE_ELEMENT(SplineElement2D, ExtSpline2D)
ZOR_ONE_COUNT_SHAPE_ELEMENT(PathElement2D, Path2D)
ZOR_ONE_COUNT_SHAPE_ELEMENT(GraphElement2D, Graph2D)
#undef ZOR_ONE_COUNT_SHAPE_ELEMENT
#undef ZOR_SHAPE_KIND_VALUE_OPERATIONS

ZOR_VALUE_KIND_EXTERN(RectangleElement2D)
ZOR_VALUE_KIND_EXTERN(CircleElement2D)
ZOR_VALUE_KIND_EXTERN(EllipseElement2D)
ZOR_VALUE_KIND_EXTERN(ArcElement2D)
ZOR_VALUE_KIND_EXTERN(SplineElement2D)
ZOR_VALUE_KIND_EXTERN(PathElement2D)
ZOR_VALUE_KIND_EXTERN(GraphElement2D)

}  // namespace zor
