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
#include "zor_project/solids/shape_element_3d.h"

namespace zor {

// The steps of a solid's fields that do not depend on its value type, compiled once.
struct SolidKindFields {
  // A missing key keeps the count; any number is taken.
  static bool_t readCounts(IDeserializer* p_deserializer, const String* p_keys, uint32_t* p_counts, uint32_t p_size);
  // Opens the value entry: p_open tells whether it holds a value of some type (and must be ended).
  static bool_t beginReadValue(IDeserializer* p_deserializer, const String& p_key, bool_t& p_open);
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

// A kind K gives: Value<U>, Interface<U>, Class<U>, NAME, the class GUID, the value's key, the
// count keys and their defaults.
template <typename T, typename K>
struct SolidKindLevel {
  typedef typename K::template Value<T> Value;
  typedef typename K::template Class<T> Class;
  static constexpr uint32_t COUNTS = K::COUNTS;

  static const String& getLevelTemplateTypeName() { return zor_getNameAssociatedToType<T>(); }
  static const String& getLevelClassName() {
    static const String s_name = String(K::NAME) + "{" + getLevelTemplateTypeName() + "}";
    return s_name;
  }
  static VariableTypeEnum getLevelTemplateTypeEnum() { return zor_getVariableTypeEnum<T>(); }
  static uint32_t getLevelTemplateTypeSize() { return static_cast<uint32_t>(sizeof(T)); }
  static const GUID_t& getLevelClassGUID() { return K::classGUID(); }

  SolidKindLevel() = default;
  SolidKindLevel(const SolidKindLevel&) = delete;
  SolidKindLevel& operator=(const SolidKindLevel&) = delete;

  void init_This() {
    m_value = nullptr;
    for (uint32_t i = 0; i < COUNTS; ++i) {
      m_counts[i] = K::defaultCounts()[i];
    }
  }
  void release_This() { m_value.reset(); }
  // A value of its own, equal to the source's.
  void copy_This(const SolidKindLevel& p_src) {
    m_value = nullptr;
    if (p_src.m_value) {
      m_value = RefPtr<Value>::adopt(new Value());
      *m_value = *p_src.m_value;
    }
    for (uint32_t i = 0; i < COUNTS; ++i) {
      m_counts[i] = p_src.m_counts[i];
    }
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    bool_t open = FALSE;
    if (!SolidKindFields::beginReadValue(p_deserializer, K::valueKey(), open)) {
      return FALSE;
    }
    if (open) {
      RefPtr<Value> read = RefPtr<Value>::adopt(new Value());
      const bool_t ok = read->readSerialized(p_deserializer);
      p_deserializer->endReadSingleVariable();
      if (!ok) {
        return FALSE;
      }
      m_value = read;
    }
    return SolidKindFields::readCounts(p_deserializer, K::countKeys(), m_counts, COUNTS);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    const String& typeName = zor_getNameAssociatedToType<Value>();
    if (p_structurePass) {
      if (m_value && p_serializer->beginWriteHeaderStructure(typeName)) {
        m_value->writeSerialized(p_serializer, TRUE, p_flag);
        p_serializer->endWriteHeaderStructure();
      }
      if (!ShapeKindFields::writeValueHeader(p_serializer, K::valueKey(), typeName, m_value ? TRUE : FALSE, p_flag)) {
        return FALSE;
      }
    } else {
      bool_t open = FALSE;
      if (!ShapeKindFields::beginWriteValue(p_serializer, K::valueKey(), typeName, m_value ? TRUE : FALSE,
                                            p_attributePass, open)) {
        return FALSE;
      }
      if (open) {
        bool_t flag = FALSE;
        const bool_t written = m_value->writeSerialized(p_serializer, FALSE, flag);
        p_serializer->endWriteSingleVariable();
        if (!written) {
          return FALSE;
        }
      }
    }
    return ShapeKindFields::writeCounts(p_serializer, K::countKeys(), m_counts, COUNTS, p_attributePass,
                                        p_structurePass, p_flag);
  }

  RefPtr<Value> m_value;
  uint32_t m_counts[COUNTS];
};

template <typename Derived, typename T, typename K>
class SolidElement3DT
    : public WrapperLevelT<Derived, ModuleShapeElement3DWrapperT<T, typename K::template Interface<T>>,
                           SolidKindLevel<T, K>, GeometryElement3DCompanionOf> {
  typedef WrapperLevelT<Derived, ModuleShapeElement3DWrapperT<T, typename K::template Interface<T>>,
                        SolidKindLevel<T, K>, GeometryElement3DCompanionOf>
      Helper;
  typedef ModuleShapeElement3DWrapperT<T, typename K::template Interface<T>> Wrapper;
  typedef typename K::template Value<T> Value;

 public:
  bool_t readSerialized(IDeserializer* p_deserializer) override {
    return DrawingElement2DLevels::finishRead(this, Helper::readSerialized(p_deserializer), SolidSlots::GRAPHICS,
                                              SolidSlots::PHYSICS);
  }
  bool_t writeLevels(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag,
                     bool_t p_withoutNodes) {
    return Wrapper::writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag,
                                              p_withoutNodes) &&
           this->getLevel().writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
  void updateBoundingBoxPoints() override {
    const RefPtr<Value>& value = this->getLevel().m_value;
    Box<T> box;
    if (value) {
      zor_extractSolidBox(*value, box);
    }
    shape()->updateBoundingBoxFrom(value ? &box : nullptr);
  }

 protected:
  Value* heldValue() const { return this->getLevel().m_value.get(); }
  Value* mutableValue(bool_t p_addRef, bool_t p_update) {
    RefPtr<Value>& value = this->getLevel().m_value;
    if (!value) {
      value = RefPtr<Value>::adopt(new Value());
    }
    if (p_update) {
      shape()->markBoundingBoxChanged();
    }
    if (p_addRef) {
      value->addRef();
    }
    return value.get();
  }
  void dropValue() {
    if (this->getLevel().m_value) {
      this->getLevel().m_value.reset();
      shape()->dropBoundingBox();
    }
  }
  uint32_t count(uint32_t p_index) const { return this->getLevel().m_counts[p_index]; }
  void setCount(uint32_t p_index, uint32_t p_count) { this->getLevel().m_counts[p_index] = p_count; }

 private:
  // The shape element this one wraps, which keeps the box.
  ShapeElement3D<T>* shape() const { return static_cast<ShapeElement3D<T>*>(this->m_interfaceObject); }
};

#define ZOR_SOLID_VALUE_OPERATIONS(p_value, p_name)                                                   \
  p_value<T>* get##p_name() const override { return this->heldValue(); }                              \
  p_value<T>* getMutable##p_name(bool_t p_addRef, bool_t p_update) override {                         \
    return this->mutableValue(p_addRef, p_update);                                                    \
  }                                                                                                   \
  void release##p_name() override { this->dropValue(); }
#define ZOR_SOLID_COUNT_OPERATIONS(p_name, p_index)                                            \
  uint32_t get##p_name() const override { return this->count(p_index); }                      \
  void set##p_name(uint32_t p_segments) override { this->setCount(p_index, p_segments); }

// The kinds: class, value, GUID constant, value key, count keys and defaults.
#define ZOR_SOLID_KIND(p_class, p_value, p_constant, p_key, p_counts, p_defaults, ...)  \
  template <typename T>                                                                  \
  class p_class;                                                                         \
  struct p_class##Kind {                                                                 \
    template <typename U>                                                                \
    using Value = p_value<U>;                                                            \
    template <typename U>                                                                \
    using Interface = I##p_class<U>;                                                     \
    template <typename U>                                                                \
    using Class = p_class<U>;                                                            \
    static constexpr const char* NAME = #p_class;                                        \
    static constexpr uint32_t COUNTS = p_counts;                                         \
    static const uint32_t* defaultCounts() {                                             \
      static const uint32_t s_defaults[p_counts] = p_defaults;                          \
      return s_defaults;                                                                 \
    }                                                                                    \
    static const GUID_t& classGUID() { return ZOR_##p_constant##_CLASS_GUID; }           \
    static const String& valueKey() {                                                    \
      static const String s_key(p_key);                                                  \
      return s_key;                                                                      \
    }                                                                                    \
    static const String* countKeys() {                                                   \
      static const String s_keys[p_counts] = {__VA_ARGS__};                             \
      return s_keys;                                                                     \
    }                                                                                    \
  };
#define ZOR_SOLID_DEFAULTS(...) {__VA_ARGS__}
#define ZOR_SOLID_ROUND_COUNTS String("rotationSegments"), String("verticalSegments"), String("filletSegments")

ZOR_SOLID_KIND(CuboidElement3D, RoundedCuboid, CUBOID_ELEMENT_3D, "roundedCuboid", 4, ZOR_SOLID_DEFAULTS(1, 1, 1, 8),
               String("widthSegments"), String("heightSegments"), String("depthSegments"), String("filletSegments"))
ZOR_SOLID_KIND(SphereElement3D, Sphere, SPHERE_ELEMENT_3D, "sphere", 2, ZOR_SOLID_DEFAULTS(32, 16),
               String("rotationSegments"), String("verticalSegments"))
ZOR_SOLID_KIND(TorusElement3D, Torus, TORUS_ELEMENT_3D, "torus", 3, ZOR_SOLID_DEFAULTS(32, 24, 8),
               String("rotationSegments"), String("tubeSegments"), String("filletSegments"))
ZOR_SOLID_KIND(CapsuleElement3D, Capsule, CAPSULE_ELEMENT_3D, "capsule", 3, ZOR_SOLID_DEFAULTS(32, 16, 8),
               ZOR_SOLID_ROUND_COUNTS)
ZOR_SOLID_KIND(CylinderElement3D, Cylinder, CYLINDER_ELEMENT_3D, "cylinder", 3, ZOR_SOLID_DEFAULTS(32, 16, 8),
               ZOR_SOLID_ROUND_COUNTS)
ZOR_SOLID_KIND(ConeElement3D, Cone, CONE_ELEMENT_3D, "cone", 3, ZOR_SOLID_DEFAULTS(32, 16, 8), ZOR_SOLID_ROUND_COUNTS)
ZOR_SOLID_KIND(TubeElement3D, Tube, TUBE_ELEMENT_3D, "tube", 3, ZOR_SOLID_DEFAULTS(32, 16, 8), ZOR_SOLID_ROUND_COUNTS)
ZOR_SOLID_KIND(PlaneElement3D, Rectangle, PLANE_ELEMENT_3D, "rectangle", 2, ZOR_SOLID_DEFAULTS(1, 1),
               String("widthSegments"), String("heightSegments"))
#undef ZOR_SOLID_KIND
#undef ZOR_SOLID_DEFAULTS
#undef ZOR_SOLID_ROUND_COUNTS

template <typename T>
class CuboidElement3D final : public SolidElement3DT<CuboidElement3D<T>, T, CuboidElement3DKind> {
 public:
  ZOR_SOLID_VALUE_OPERATIONS(RoundedCuboid, RoundedCuboid)
  ZOR_SOLID_COUNT_OPERATIONS(WidthSegments, 0)
  ZOR_SOLID_COUNT_OPERATIONS(HeightSegments, 1)
  ZOR_SOLID_COUNT_OPERATIONS(DepthSegments, 2)
  ZOR_SOLID_COUNT_OPERATIONS(FilletSegments, 3)
  CuboidElement3DReserved<T>* getCuboidElement3DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
class SphereElement3D final : public SolidElement3DT<SphereElement3D<T>, T, SphereElement3DKind> {
 public:
  ZOR_SOLID_VALUE_OPERATIONS(Sphere, Sphere)
  ZOR_SOLID_COUNT_OPERATIONS(RotationSegments, 0)
  ZOR_SOLID_COUNT_OPERATIONS(VerticalSegments, 1)
  SphereElement3DReserved<T>* getSphereElement3DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
class TorusElement3D final : public SolidElement3DT<TorusElement3D<T>, T, TorusElement3DKind> {
 public:
  ZOR_SOLID_VALUE_OPERATIONS(Torus, Torus)
  ZOR_SOLID_COUNT_OPERATIONS(RotationSegments, 0)
  ZOR_SOLID_COUNT_OPERATIONS(TubeSegments, 1)
  ZOR_SOLID_COUNT_OPERATIONS(FilletSegments, 2)
  TorusElement3DReserved<T>* getTorusElement3DReserved() const override { return this->getLevelReserved(); }
};

#define ZOR_ROUND_SOLID_ELEMENT(p_class, p_value)                                                       \
  template <typename T>                                                                                 \
  class p_class final : public SolidElement3DT<p_class<T>, T, p_class##Kind> {                         \
   public:                                                                                              \
    ZOR_SOLID_VALUE_OPERATIONS(p_value, p_value)                                                        \
    ZOR_SOLID_COUNT_OPERATIONS(RotationSegments, 0)                                                     \
    ZOR_SOLID_COUNT_OPERATIONS(VerticalSegments, 1)                                                     \
    ZOR_SOLID_COUNT_OPERATIONS(FilletSegments, 2)                                                       \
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
  ZOR_SOLID_COUNT_OPERATIONS(WidthSegments, 0)
  ZOR_SOLID_COUNT_OPERATIONS(HeightSegments, 1)
  PlaneElement3DReserved<T>* getPlaneElement3DReserved() const override { return this->getLevelReserved(); }
};
#undef ZOR_SOLID_VALUE_OPERATIONS
#undef ZOR_SOLID_COUNT_OPERATIONS

#define ZOR_SOLID_EXTERN(p_class)       \
  extern template class p_class<float>; \
  extern template class p_class<double>;
ZOR_SOLID_EXTERN(CuboidElement3D)
ZOR_SOLID_EXTERN(SphereElement3D)
ZOR_SOLID_EXTERN(TorusElement3D)
ZOR_SOLID_EXTERN(CapsuleElement3D)
ZOR_SOLID_EXTERN(CylinderElement3D)
ZOR_SOLID_EXTERN(ConeElement3D)
ZOR_SOLID_EXTERN(TubeElement3D)
ZOR_SOLID_EXTERN(PlaneElement3D)
#undef ZOR_SOLID_EXTERN

}  // namespace zor
