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
#include <type_traits>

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

namespace zor {

template <typename T, typename I>
using ModuleShapeElement2DWrapperT =
    ModuleDrawingWrapperT<T, I, IShapeElement2D<T>, ShapeElement2D<T>, WShapeElement2DT>;

// The steps of a kind's fields that do not depend on its value type, compiled once.
struct ShapeKindFields {
  // The counts under their keys, header or value pass.
  static bool_t writeCounts(ISerializer* p_serializer, const String* p_keys, const uint32_t* p_counts,
                            uint32_t p_size, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  // A missing key keeps the count; one above the limit fails the read with a WARN.
  static bool_t readCounts(IDeserializer* p_deserializer, const String* p_keys, uint32_t* p_counts, uint32_t p_size);
  // The header and value passes of the value under p_key; an absent value keeps the key's place in
  // the binary formats with an entry that names no type, and is left out of the text formats.
  static bool_t writeValueHeader(ISerializer* p_serializer, const String& p_key, const String& p_typeName,
                                 bool_t p_held, bool_t& p_flag);
  static bool_t beginWriteValue(ISerializer* p_serializer, const String& p_key, const String& p_typeName,
                                bool_t p_held, bool_t p_attributePass, bool_t& p_written);
  // Opens the value entry: p_open tells whether it holds a value (and must be ended), which is
  // then of p_typeName or p_otherTypeName, the value type of the other coordinate type; any other
  // stored type fails with a WARN.
  static bool_t beginReadValue(IDeserializer* p_deserializer, const String& p_key, const String& p_typeName,
                               const String& p_otherTypeName, bool_t& p_open);
};

// A kind K gives: Value<U>, Interface<U>, Class<U>, NAME, the class GUID, the value's key, the
// count keys and their default.
template <typename T, typename K>
struct ShapeKindLevel {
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

  ShapeKindLevel() = default;
  ShapeKindLevel(const ShapeKindLevel&) = delete;
  ShapeKindLevel& operator=(const ShapeKindLevel&) = delete;

  void init_This() {
    m_value = nullptr;
    for (uint32_t i = 0; i < COUNTS; ++i) {
      m_counts[i] = K::DEFAULT_COUNT;
    }
  }
  void release_This() {
    if (m_value != nullptr) {
      m_value->release();
      m_value = nullptr;
    }
  }
  // A value of its own, equal to the source's; without one in the source the target keeps its own.
  void copy_This(const ShapeKindLevel& p_src) {
    if (p_src.m_value != nullptr) {
      if (m_value == nullptr) {
        m_value = new Value();
      }
      *m_value = *p_src.m_value;
    }
    for (uint32_t i = 0; i < COUNTS; ++i) {
      m_counts[i] = p_src.m_counts[i];
    }
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    bool_t open = FALSE;
    if (!ShapeKindFields::beginReadValue(p_deserializer, K::valueKey(), zor_getNameAssociatedToType<Value>(),
                                         zor_getNameAssociatedToType<typename K::template Value<OtherT>>(), open)) {
      return FALSE;
    }
    if (open) {
      Value* read = new Value();
      const bool_t ok = read->readSerialized(p_deserializer);
      p_deserializer->endReadSingleVariable();
      if (!ok) {
        read->release();
        return FALSE;
      }
      release_This();
      m_value = read;
    }
    return ShapeKindFields::readCounts(p_deserializer, K::countKeys(), m_counts, COUNTS);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    const String& typeName = zor_getNameAssociatedToType<Value>();
    if (p_structurePass) {
      if (m_value != nullptr && p_serializer->beginWriteHeaderStructure(typeName)) {
        m_value->writeSerialized(p_serializer, TRUE, p_flag);
        p_serializer->endWriteHeaderStructure();
      }
      if (!ShapeKindFields::writeValueHeader(p_serializer, K::valueKey(), typeName, m_value != nullptr, p_flag)) {
        return FALSE;
      }
    } else {
      bool_t open = FALSE;
      if (!ShapeKindFields::beginWriteValue(p_serializer, K::valueKey(), typeName, m_value != nullptr,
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

  typedef std::conditional_t<std::is_same_v<T, float>, double, float> OtherT;

  // One reference held, or none.
  Value* m_value = nullptr;
  uint32_t m_counts[COUNTS];
};

template <typename Derived, typename T, typename K>
class ShapeKindElement2DT
    : public WrapperLevelT<Derived, ModuleShapeElement2DWrapperT<T, typename K::template Interface<T>>,
                           ShapeKindLevel<T, K>, DrawingElement2DCompanionOf> {
  typedef WrapperLevelT<Derived, ModuleShapeElement2DWrapperT<T, typename K::template Interface<T>>,
                        ShapeKindLevel<T, K>, DrawingElement2DCompanionOf>
      Helper;
  typedef ModuleShapeElement2DWrapperT<T, typename K::template Interface<T>> Wrapper;
  typedef typename K::template Value<T> Value;

 public:
  bool_t readSerialized(IDeserializer* p_deserializer) override {
    return DrawingElement2DLevels::finishRead(this, Helper::readSerialized(p_deserializer),
                                              ShapeElement2D<T>::GRAPHICS_SLOTS, ShapeElement2D<T>::PHYSICS_SLOTS);
  }
  bool_t writeLevels(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag,
                     bool_t p_withoutNodes) {
    return Wrapper::writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag,
                                              p_withoutNodes) &&
           this->getLevel().writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  }

 protected:
  Value* heldValue() const { return this->getLevel().m_value; }
  Value* mutableValue(bool_t p_addRef) {
    Value*& value = this->getLevel().m_value;
    if (value == nullptr) {
      value = new Value();
    }
    if (p_addRef) {
      value->addRef();
    }
    return value;
  }
  void dropValue() { this->getLevel().release_This(); }
  uint32_t count(uint32_t p_index) const { return this->getLevel().m_counts[p_index]; }
  void setCount(uint32_t p_index, uint32_t p_count) { this->getLevel().m_counts[p_index] = p_count; }
};

#define ZOR_SHAPE_KIND_VALUE_OPERATIONS(p_value, p_name)                                       \
  p_value<T>* get##p_name() const override { return this->heldValue(); }                       \
  p_value<T>* getMutable##p_name(bool_t p_addRef) override { return this->mutableValue(p_addRef); } \
  void clear##p_name() override { this->dropValue(); }
#define ZOR_SHAPE_KIND_COUNT_OPERATIONS(p_name, p_index)                                      \
  uint32_t get##p_name() const override { return this->count(p_index); }                     \
  void set##p_name(uint32_t p_segments) override { this->setCount(p_index, p_segments); }

// The kinds: value, interface, class, name, GUID, keys, default count.
#define ZOR_SHAPE_KIND(p_class, p_value, p_constant, p_key, p_counts, p_default, ...)          \
  template <typename T>                                                                          \
  class p_class;                                                                                 \
  struct p_class##Kind {                                                                         \
    template <typename U>                                                                        \
    using Value = p_value<U>;                                                                    \
    template <typename U>                                                                        \
    using Interface = I##p_class<U>;                                                             \
    template <typename U>                                                                        \
    using Class = p_class<U>;                                                                    \
    static constexpr const char* NAME = #p_class;                                                \
    static constexpr uint32_t COUNTS = p_counts;                                                 \
    static constexpr uint32_t DEFAULT_COUNT = p_default;                                         \
    static const GUID_t& classGUID() { return ZOR_##p_constant##_CLASS_GUID; }                   \
    static const String& valueKey() {                                                            \
      static const String s_key(p_key);                                                          \
      return s_key;                                                                              \
    }                                                                                            \
    static const String* countKeys() {                                                           \
      static const String s_keys[p_counts] = {__VA_ARGS__};                                     \
      return s_keys;                                                                             \
    }                                                                                            \
  };

ZOR_SHAPE_KIND(RectangleElement2D, RoundedRectangle, RECTANGLE_ELEMENT_2D, "roundedRectangle", 3, 1,
               String("widthSegments"), String("heightSegments"), String("filletSegments"))
ZOR_SHAPE_KIND(CircleElement2D, Circle, CIRCLE_ELEMENT_2D, "circle", 1, 16, String("segments"))
ZOR_SHAPE_KIND(EllipseElement2D, Ellipse, ELLIPSE_ELEMENT_2D, "ellipse", 1, 16, String("segments"))
ZOR_SHAPE_KIND(ArcElement2D, Arc, ARC_ELEMENT_2D, "arc", 1, 16, String("segments"))
ZOR_SHAPE_KIND(SplineElement2D, ExtSpline2D, SPLINE_ELEMENT_2D, "extSpline2D", 1, 16, String("segments"))
ZOR_SHAPE_KIND(PathElement2D, Path2D, PATH_ELEMENT_2D, "path2D", 1, 16, String("segments"))
ZOR_SHAPE_KIND(GraphElement2D, Graph2D, GRAPH_ELEMENT_2D, "graph2D", 1, 16, String("segments"))
#undef ZOR_SHAPE_KIND

template <typename T>
class RectangleElement2D final : public ShapeKindElement2DT<RectangleElement2D<T>, T, RectangleElement2DKind> {
 public:
  ZOR_SHAPE_KIND_VALUE_OPERATIONS(RoundedRectangle, RoundedRectangle)
  ZOR_SHAPE_KIND_COUNT_OPERATIONS(WidthSegments, 0)
  ZOR_SHAPE_KIND_COUNT_OPERATIONS(HeightSegments, 1)
  ZOR_SHAPE_KIND_COUNT_OPERATIONS(FilletSegments, 2)
  RectangleElement2DReserved<T>* getRectangleElement2DReserved() const override { return this->getLevelReserved(); }
};

#define ZOR_ONE_COUNT_SHAPE_ELEMENT(p_class, p_value)                                                   \
  template <typename T>                                                                                 \
  class p_class final : public ShapeKindElement2DT<p_class<T>, T, p_class##Kind> {                     \
   public:                                                                                              \
    ZOR_SHAPE_KIND_VALUE_OPERATIONS(p_value, p_value)                                                   \
    ZOR_SHAPE_KIND_COUNT_OPERATIONS(Segments, 0)                                                        \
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
#undef ZOR_SHAPE_KIND_COUNT_OPERATIONS

#define ZOR_SHAPE_KIND_EXTERN(p_class) \
  extern template class p_class<float>; \
  extern template class p_class<double>;
ZOR_SHAPE_KIND_EXTERN(RectangleElement2D)
ZOR_SHAPE_KIND_EXTERN(CircleElement2D)
ZOR_SHAPE_KIND_EXTERN(EllipseElement2D)
ZOR_SHAPE_KIND_EXTERN(ArcElement2D)
ZOR_SHAPE_KIND_EXTERN(SplineElement2D)
ZOR_SHAPE_KIND_EXTERN(PathElement2D)
ZOR_SHAPE_KIND_EXTERN(GraphElement2D)
#undef ZOR_SHAPE_KIND_EXTERN

}  // namespace zor
