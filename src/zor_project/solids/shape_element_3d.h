// ShapeElement3D<T>: the base of every solid 3D element, and a class of its own. It keeps the
// local bounding box of the element's shape and its eight corners, recomputed only at the next
// updateBoundingBoxPoints after a change however many changes came before, never stored or
// copied; it accepts the rigid-body (physics slot 1) and collision (slot 2) attributes and no
// graphics attribute. A plain shape element has no shape: its box stays empty.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/box.h"
#include "zor_common/math/vector4.h"
#include "zor_common/project/geometry_element_3d_reserved.h"
#include "zor_common/project/i_shape_element_3d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/wrappers/w_element_3d.h"
#include "zor_common/wrappers/w_shape_element_3d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/drawing/drawing_element_2d_levels.h"
#include "zor_project/drawing/drawing_slots.h"
#include "zor_project/levels/element_companion.h"
#include "zor_project/levels/element_3d.h"

namespace zor {

template <typename T>
class ShapeElement3D;

template <typename T, typename I>
using ModuleElement3DWrapperT = ModuleDrawingWrapperT<T, I, IElement3D<T>, Element3D<T>, WElement3DT>;
template <typename T, typename I>
using ModuleShapeElement3DWrapperT = ModuleDrawingWrapperT<T, I, IShapeElement3D<T>, ShapeElement3D<T>, WShapeElement3DT>;

// The companion of geometry level Owner: the owner's steps, the write taking the flag that writes
// the children as a null object.
template <typename Owner>
using GeometryElement3DCompanionOf =
    ElementCompanionT<GeometryElement3DReserved, typename Owner::LevelState::Class, typename Owner::LevelState>;

// The attribute slots of every solid.
struct SolidSlots {
  static constexpr uint32_t GRAPHICS = 0;
  // Rigid body and collision.
  static constexpr uint32_t PHYSICS = 6u;
};

template <typename T>
struct ShapeElement3DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ShapeElement3D", ZOR_SHAPE_ELEMENT_3D_CLASS_GUID, T)
  typedef ShapeElement3D<T> Class;

  ShapeElement3DLevel() = default;
  ShapeElement3DLevel(const ShapeElement3DLevel&) = delete;
  ShapeElement3DLevel& operator=(const ShapeElement3DLevel&) = delete;

  void init_This() { m_boundingBoxChanged = TRUE; }
  void release_This() {
    m_boundingBox.clear();
    m_boundingBoxPoints.clear();
  }
  // Derived data: the flag that clear set makes the copy compute its own.
  void copy_This(const ShapeElement3DLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) const { return TRUE; }

  Box<T> m_boundingBox;
  Array<Vector4<T>> m_boundingBoxPoints;
  bool_t m_boundingBoxChanged = TRUE;
};

// The level helper of the solids over wrapper W.
template <typename Derived, typename W, typename Level>
using SolidLevelT =
    DrawingLevelT<Derived, W, Level, GeometryElement3DCompanionOf, SolidSlots::GRAPHICS, SolidSlots::PHYSICS>;

template <typename T>
class ShapeElement3D
    : public SolidLevelT<ShapeElement3D<T>, ModuleElement3DWrapperT<T, IShapeElement3D<T>>, ShapeElement3DLevel<T>> {
 public:
  ShapeElement3D() = default;

  const Box<T>& getBoundingBox() const override { return this->getLevel().m_boundingBox; }
  const Array<Vector4<T>>& getBoundingBoxPoints() const override { return this->getLevel().m_boundingBoxPoints; }
  // Without a shape the box stays as it is and only its corners are written again.
  void updateBoundingBoxPoints() override {
    ShapeElement3DLevel<T>& level = this->getLevel();
    if (level.m_boundingBoxChanged) {
      level.m_boundingBox.extractPoints4D(level.m_boundingBoxPoints);
      level.m_boundingBoxChanged = FALSE;
    }
  }
  ShapeElement3DReserved<T>* getShapeElement3DReserved() const override { return this->getLevelReserved(); }

  // For the solids above this level, which hold the shape.
  void markBoundingBoxChanged() { this->getLevel().m_boundingBoxChanged = TRUE; }
  // The shape went: no box and no corners until there is a shape again.
  void dropBoundingBox() {
    this->getLevel().release_This();
    markBoundingBoxChanged();
  }
  // p_box is the shape's box, or null when the element holds no shape: then it has a cleared box
  // and no corners, never the box of a shape it no longer holds.
  void updateBoundingBoxFrom(const Box<T>* p_box) {
    ShapeElement3DLevel<T>& level = this->getLevel();
    if (!level.m_boundingBoxChanged) {
      return;
    }
    if (p_box != nullptr) {
      level.m_boundingBox = *p_box;
      level.m_boundingBox.extractPoints4D(level.m_boundingBoxPoints);
    } else {
      level.release_This();
    }
    level.m_boundingBoxChanged = FALSE;
  }
  bool_t isBoundingBoxChanged() const { return this->getLevel().m_boundingBoxChanged; }
};

extern template class ShapeElement3D<float>;
extern template class ShapeElement3D<double>;

}  // namespace zor
