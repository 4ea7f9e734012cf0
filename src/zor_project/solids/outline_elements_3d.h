// The extrusion and lathe elements: a shape element that owns a description value (an extrusion
// or a lathe: caps, fillets and transforms), the 2D shape element that is its outline, and two
// segment counts (depth or rotation, and fillet) a shape generator divides it by. They store,
// copy and serialize; they build no hull, and their bounding box follows the shape element's rule.
// The outline is always the element's own: one handed in or copied from another element is
// cloned first, so no two elements share an outline object.
//
// Scene files are untrusted: a stored description of another type name is read as a default one
// of the element's own type, filled from the stored fields; the outline may only be of a 2D shape
// element class, any other class is refused by its GUID before it is built; the counts are stored
// as given. A read that fails leaves the element as clear left it. The solids' level template
// serves both, with the outline read and written between the description and the counts.
#pragma once

#include <cstdint>

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/project/i_extrusion_element_3d.h"
#include "zor_common/project/i_lathe_element_3d.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/shape3d/extrusion.h"
#include "zor_common/shape3d/lathe.h"
#include "zor_common/text/string.h"
#include "zor_common/serialization/object_fields.h"
#include "zor_project/levels/value_kind_level.h"
#include "zor_project/solids/solid_elements_3d.h"

namespace zor {

// The outline's key and the classes it may be read as, compiled once.
struct OutlineFields {
  static const String& shapeKey();
  // Names the 2D shape element classes as those the element's read may create.
  static void holdShapes(IDeserializer* p_deserializer);
};

template <typename T, typename K>
struct OutlineKindLevel : ValueKindLevel<T, K> {
  typedef ValueKindLevel<T, K> Base;

  void init_This() {
    Base::init_This();
    m_shape2D = nullptr;
  }
  void release_This() {
    Base::release_This();
    m_shape2D.reset();
  }
  void copy_This(const OutlineKindLevel& p_src) {
    Base::copy_This(p_src);
    m_shape2D = RefPtr<IShapeElement2D<T>>::adopt(zor_cloneAs(p_src.m_shape2D.get()));
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    if (!Base::readValue(p_deserializer)) {
      return FALSE;
    }
    OutlineFields::holdShapes(p_deserializer);
    bool_t found = FALSE;
    IShapeElement2D<T>* read = nullptr;
    const bool_t ok =
        p_deserializer->readSingleObject<IShapeElement2D<T>>(OutlineFields::shapeKey(), found, &read, String());
    m_shape2D = RefPtr<IShapeElement2D<T>>::adopt(read);
    return ok && Base::readCounts(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    return Base::writeValue(p_serializer, p_attributePass, p_structurePass, p_flag) &&
           ObjectFields::writeObject<IShapeElement2D<T>>(p_serializer, OutlineFields::shapeKey(), m_shape2D.get(),
                                                         p_attributePass, p_structurePass, p_flag) &&
           Base::writeCounts(p_serializer, p_attributePass, p_structurePass, p_flag);
  }

  RefPtr<IShapeElement2D<T>> m_shape2D;
};

template <typename Derived, typename T, typename K>
class OutlineElement3DT : public SolidValueElement3DT<Derived, T, K, OutlineKindLevel<T, K>> {
 public:
  IShapeElement2D<T>* getShape2D() const override { return this->getLevel().m_shape2D.get(); }
  IShapeElement2D<T>* getMutableShape2D(bool_t p_addRef, bool_t p_update) override {
    RefPtr<IShapeElement2D<T>>& held = this->getLevel().m_shape2D;
    if (!held) {
      held = RefPtr<IShapeElement2D<T>>::adopt(zor_createObject<IShapeElement2D<T>>());
      if (!held) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_shape2D != NULL");
      }
    }
    if (p_update) {
      this->shape()->markBoundingBoxChanged();
    }
    if (p_addRef) {
      held->addRef();
    }
    return held.get();
  }
  // The clone is taken first, so the element's own outline may be handed in.
  void setShape2D(IShapeElement2D<T>* p_shape) override {
    this->getLevel().m_shape2D = RefPtr<IShapeElement2D<T>>::adopt(zor_cloneAs(p_shape));
    this->shape()->markBoundingBoxChanged();
  }

 protected:
  // The box keeps the shape element's rule: only flagged.
  void dropValue() {
    if (this->getLevel().m_value) {
      this->getLevel().m_value.reset();
      this->shape()->markBoundingBoxChanged();
    }
  }
};

ZOR_VALUE_KIND(ExtrusionElement3D, Extrusion, EXTRUSION_ELEMENT_3D, SolidKindRules, "extrusion", 2,
               ZOR_VALUE_KIND_DEFAULTS(1, 8), String("depthSegments"), String("filletSegments"))
ZOR_VALUE_KIND(LatheElement3D, Lathe, LATHE_ELEMENT_3D, SolidKindRules, "lathe", 2, ZOR_VALUE_KIND_DEFAULTS(32, 8),
               String("rotationSegments"), String("filletSegments"))

#define ZOR_OUTLINE_ELEMENT(p_class, p_value, p_count)                                                  \
  template <typename T>                                                                                 \
  class p_class final : public OutlineElement3DT<p_class<T>, T, p_class##Kind> {                       \
   public:                                                                                              \
    ZOR_SOLID_VALUE_OPERATIONS(p_value, p_value)                                                        \
    ZOR_VALUE_KIND_COUNT_OPERATIONS(p_count, 0)                                                         \
    ZOR_VALUE_KIND_COUNT_OPERATIONS(FilletSegments, 1)                                                  \
    p_class##Reserved<T>* get##p_class##Reserved() const override { return this->getLevelReserved(); } \
  };
ZOR_OUTLINE_ELEMENT(ExtrusionElement3D, Extrusion, DepthSegments)
ZOR_OUTLINE_ELEMENT(LatheElement3D, Lathe, RotationSegments)
#undef ZOR_OUTLINE_ELEMENT

ZOR_VALUE_KIND_EXTERN(ExtrusionElement3D)
ZOR_VALUE_KIND_EXTERN(LatheElement3D)

}  // namespace zor
