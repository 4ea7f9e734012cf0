// ShapeElement2D<T>: the base of the shape elements, and a class of its own that the extrusion
// and lathe elements hold as their outline. It gives a shape its fill (graphics slot 0), stroke
// (slot 1) and hit-test attribute (physics slot 0), the paths into the fill and stroke, and the
// device path buffer the illustrator engine keeps on it, which is run-time state only: never
// stored or copied, dropped by clear and by a read.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/drawing/drawing_element_2d_levels.h"
#include "zor_project/drawing/drawing_slots.h"

namespace zor {

template <typename T>
class ShapeElement2D;

template <typename T>
struct ShapeElement2DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ShapeElement2D", ZOR_SHAPE_ELEMENT_2D_CLASS_GUID, T)
  typedef ShapeElement2D<T> Class;

  ShapeElement2DLevel() = default;
  ShapeElement2DLevel(const ShapeElement2DLevel&) = delete;
  ShapeElement2DLevel& operator=(const ShapeElement2DLevel&) = delete;

  void init_This() { m_devicePathBuffer = nullptr; }
  void release_This();
  // The buffer stays with the element it was built for.
  void copy_This(const ShapeElement2DLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) const { return TRUE; }

  // One reference held.
  IDevicePathBuffer* m_devicePathBuffer = nullptr;
};

template <typename T>
class ShapeElement2D
    : public DrawingLevelT<ShapeElement2D<T>, ModuleElement2DWrapperT<T, IShapeElement2D<T>>, ShapeElement2DLevel<T>,
                           DrawingElement2DCompanionOf, DrawingSlots::SHAPE_GRAPHICS, DrawingSlots::PHYSICS_0> {
  typedef DrawingLevelT<ShapeElement2D<T>, ModuleElement2DWrapperT<T, IShapeElement2D<T>>, ShapeElement2DLevel<T>,
                        DrawingElement2DCompanionOf, DrawingSlots::SHAPE_GRAPHICS, DrawingSlots::PHYSICS_0>
      Drawing;

 public:
  using Drawing::GRAPHICS_SLOTS;
  using Drawing::PHYSICS_SLOTS;

  ShapeElement2D() = default;

  VariableReference* getVariableReferenceByPath(const String& p_path) override;
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override;

  IDevicePathBuffer* getDevicePathBuffer(bool_t p_addRef) override;
  void setDevicePathBuffer(IDevicePathBuffer* p_buffer) override;
  ShapeElement2DReserved<T>* getShapeElement2DReserved() const override { return this->getLevelReserved(); }
};

extern template class ShapeElement2D<float>;
extern template class ShapeElement2D<double>;

}  // namespace zor
