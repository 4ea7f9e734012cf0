// The eight primitive solids: a shape element that owns one shape value of its kind (a rounded
// cuboid, sphere, torus, capsule, cylinder, cone, tube, or the rectangle of a plane) through one
// reference, absent until read or asked for, and the segment counts a mesh generator divides it
// by. They store, copy and serialize; the only geometry they derive is their bounding box: the
// value's own, or for a plane its rectangle laid in the element's XZ plane around the origin.
// Without a value the box is cleared and has no corners.
//
// Scene files are untrusted: a stored value of another type name is read as a default value of
// the element's own kind, filled from the stored fields, so no other value type is ever made. The
// counts are stored as given, 0 included; whoever builds a mesh refuses what it cannot divide by.
// A read that fails leaves the element as clear left it. One level template serves the eight,
// each kind naming its value, keys and default counts.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/layout/box.h"
#include "zor_common/project/i_capsule_element_3d.h"
#include "zor_common/project/i_cone_element_3d.h"
#include "zor_common/project/i_cuboid_element_3d.h"
#include "zor_common/project/i_cylinder_element_3d.h"
#include "zor_common/project/i_plane_element_3d.h"
#include "zor_common/project/i_sphere_element_3d.h"
#include "zor_common/project/i_torus_element_3d.h"
#include "zor_common/project/i_tube_element_3d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_shape_element_3d.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/drawing/shape_kind_elements_2d.h"
#include "zor_project/levels/value_kind_level.h"
#include "zor_project/solids/shape_element_3d.h"

namespace zor {

// The read rules of the solids: any count, and a value of any stored type read as the element's
// own.
struct SolidKindRules {
  static constexpr uint32_t MAX_COUNT = UINT32_MAX;
  static constexpr bool_t ANY_VALUE_TYPE = TRUE;
};

// The box of a value of one of the seven solids: its own.
template <typename V, typename T>
void zor_extractSolidBox(const V& p_value, Box<T>& p_box) {
  p_value.extractBoundingBox(p_box);
}
// A plane's rectangle lies in the element's XZ plane, centred on the origin; its own origin does
// not enter.
template <typename T>
void zor_extractSolidBox(const Rectangle<T>& p_value, Box<T>& p_box) {
  p_box = Box<T>(-p_value.width / T(2), T(0), -p_value.height / T(2), p_value.width, T(0), p_value.height);
}

// The value of a solid whose level Level keeps it, and the shape element beneath, which keeps the
// box.
template <typename Derived, typename T, typename K, typename Level>
class SolidValueElement3DT
    : public SolidLevelT<Derived, ModuleShapeElement3DWrapperT<T, typename K::template Interface<T>>, Level> {
 protected:
  typedef typename K::template Value<T> Value;

  Value* mutableValue(bool_t p_addRef, bool_t p_update) {
    if (p_update) {
      shape()->markBoundingBoxChanged();
    }
    return this->getLevel().mutableValue(p_addRef);
  }
  // The shape element this one wraps.
  ShapeElement3D<T>* shape() const { return static_cast<ShapeElement3D<T>*>(this->m_interfaceObject); }
};

template <typename Derived, typename T, typename K>
class SolidElement3DT : public SolidValueElement3DT<Derived, T, K, ValueKindLevel<T, K>> {
  typedef typename K::template Value<T> Value;

 public:
  void updateBoundingBoxPoints() override {
    const RefPtr<Value>& value = this->getLevel().m_value;
    Box<T> box;
    if (value) {
      zor_extractSolidBox(*value, box);
    }
    this->shape()->updateBoundingBoxFrom(value ? &box : nullptr);
  }

 protected:
  void dropValue() {
    if (this->getLevel().m_value) {
      this->getLevel().release_This();
      this->shape()->dropBoundingBox();
    }
  }
};

// A solid's value operations, over mutableValue and dropValue.
#define ZOR_SOLID_VALUE_OPERATIONS(p_value, p_name)                                    \
  p_value<T>* get##p_name() const override { return this->getLevel().m_value.get(); } \
  p_value<T>* getMutable##p_name(bool_t p_addRef, bool_t p_update) override {          \
    return this->mutableValue(p_addRef, p_update);                                     \
  }                                                                                    \
  void release##p_name() override { this->dropValue(); }
#define ZOR_SOLID_ROUND_COUNTS String("rotationSegments"), String("verticalSegments"), String("filletSegments")

ZOR_VALUE_KIND(CuboidElement3D, RoundedCuboid, CUBOID_ELEMENT_3D, SolidKindRules, "roundedCuboid", 4,
               ZOR_VALUE_KIND_DEFAULTS(1, 1, 1, 8), String("widthSegments"), String("heightSegments"),
               String("depthSegments"), String("filletSegments"))
ZOR_VALUE_KIND(SphereElement3D, Sphere, SPHERE_ELEMENT_3D, SolidKindRules, "sphere", 2,
               ZOR_VALUE_KIND_DEFAULTS(32, 16), String("rotationSegments"), String("verticalSegments"))
ZOR_VALUE_KIND(TorusElement3D, Torus, TORUS_ELEMENT_3D, SolidKindRules, "torus", 3,
               ZOR_VALUE_KIND_DEFAULTS(32, 24, 8), String("rotationSegments"), String("tubeSegments"),
               String("filletSegments"))
ZOR_VALUE_KIND(CapsuleElement3D, Capsule, CAPSULE_ELEMENT_3D, SolidKindRules, "capsule", 3,
               ZOR_VALUE_KIND_DEFAULTS(32, 16, 8), ZOR_SOLID_ROUND_COUNTS)
ZOR_VALUE_KIND(CylinderElement3D, Cylinder, CYLINDER_ELEMENT_3D, SolidKindRules, "cylinder", 3,
               ZOR_VALUE_KIND_DEFAULTS(32, 16, 8), ZOR_SOLID_ROUND_COUNTS)
ZOR_VALUE_KIND(ConeElement3D, Cone, CONE_ELEMENT_3D, SolidKindRules, "cone", 3, ZOR_VALUE_KIND_DEFAULTS(32, 16, 8),
               ZOR_SOLID_ROUND_COUNTS)
ZOR_VALUE_KIND(TubeElement3D, Tube, TUBE_ELEMENT_3D, SolidKindRules, "tube", 3, ZOR_VALUE_KIND_DEFAULTS(32, 16, 8),
               ZOR_SOLID_ROUND_COUNTS)
ZOR_VALUE_KIND(PlaneElement3D, Rectangle, PLANE_ELEMENT_3D, SolidKindRules, "rectangle", 2,
               ZOR_VALUE_KIND_DEFAULTS(1, 1), String("widthSegments"), String("heightSegments"))
#undef ZOR_SOLID_ROUND_COUNTS

template <typename T>
class CuboidElement3D final : public SolidElement3DT<CuboidElement3D<T>, T, CuboidElement3DKind> {
 public:
  ZOR_SOLID_VALUE_OPERATIONS(RoundedCuboid, RoundedCuboid)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(WidthSegments, 0)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(HeightSegments, 1)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(DepthSegments, 2)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(FilletSegments, 3)
  CuboidElement3DReserved<T>* getCuboidElement3DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
class SphereElement3D final : public SolidElement3DT<SphereElement3D<T>, T, SphereElement3DKind> {
 public:
  ZOR_SOLID_VALUE_OPERATIONS(Sphere, Sphere)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(RotationSegments, 0)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(VerticalSegments, 1)
  SphereElement3DReserved<T>* getSphereElement3DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
class TorusElement3D final : public SolidElement3DT<TorusElement3D<T>, T, TorusElement3DKind> {
 public:
  ZOR_SOLID_VALUE_OPERATIONS(Torus, Torus)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(RotationSegments, 0)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(TubeSegments, 1)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(FilletSegments, 2)
  TorusElement3DReserved<T>* getTorusElement3DReserved() const override { return this->getLevelReserved(); }
};

#define ZOR_ROUND_SOLID_ELEMENT(p_class, p_value)                                                       \
  template <typename T>                                                                                 \
  class p_class final : public SolidElement3DT<p_class<T>, T, p_class##Kind> {                         \
   public:                                                                                              \
    ZOR_SOLID_VALUE_OPERATIONS(p_value, p_value)                                                        \
    ZOR_VALUE_KIND_COUNT_OPERATIONS(RotationSegments, 0)                                                \
    ZOR_VALUE_KIND_COUNT_OPERATIONS(VerticalSegments, 1)                                                \
    ZOR_VALUE_KIND_COUNT_OPERATIONS(FilletSegments, 2)                                                  \
    p_class##Reserved<T>* get##p_class##Reserved() const override { return this->getLevelReserved(); } \
  };
ZOR_ROUND_SOLID_ELEMENT(CapsuleElement3D, Capsule)
ZOR_ROUND_SOLID_ELEMENT(CylinderElement3D, Cylinder)
ZOR_ROUND_SOLID_ELEMENT(ConeElement3D, Cone)
ZOR_ROUND_SOLID_ELEMENT(TubeElement3D, Tube)
#undef ZOR_ROUND_SOLID_ELEMENT

template <typename T>
class PlaneElement3D final : public SolidElement3DT<PlaneElement3D<T>, T, PlaneElement3DKind> {
 public:
  ZOR_SOLID_VALUE_OPERATIONS(Rectangle, Rectangle)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(WidthSegments, 0)
  ZOR_VALUE_KIND_COUNT_OPERATIONS(HeightSegments, 1)
  PlaneElement3DReserved<T>* getPlaneElement3DReserved() const override { return this->getLevelReserved(); }
};

ZOR_VALUE_KIND_EXTERN(CuboidElement3D)
ZOR_VALUE_KIND_EXTERN(SphereElement3D)
ZOR_VALUE_KIND_EXTERN(TorusElement3D)
ZOR_VALUE_KIND_EXTERN(CapsuleElement3D)
ZOR_VALUE_KIND_EXTERN(CylinderElement3D)
ZOR_VALUE_KIND_EXTERN(ConeElement3D)
ZOR_VALUE_KIND_EXTERN(TubeElement3D)
ZOR_VALUE_KIND_EXTERN(PlaneElement3D)

}  // namespace zor
