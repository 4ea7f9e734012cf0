// What the 2D drawing element classes share: the wrappers their levels stand on, which make the
// module's own inner object directly (registering a class makes one of it before the project
// table is filled), the companion every drawing level hands out, the end of a read, and the level
// helper that gives every drawing element, 2D or 3D, its read, write and attribute slots.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_project/drawing/drawing_slots.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/levels/element_2d.h"
#include "zor_project/levels/element_companion.h"

namespace zor {

// Handed out as I, it wraps a new C (the module's class of I's base interface B).
template <typename T, typename I, typename B, typename C, template <typename, typename, typename> class W>
class ModuleDrawingWrapperT : public W<T, I, B> {
 public:
  // Hides the wrapper's creation through the table; a second call keeps the first object.
  void initObjectInterface() {
    if (this->m_interfaceObject != nullptr) {
      return;
    }
    C* created = new C();
    created->setTLIObject(this);
    this->m_interfaceObject = created;
  }
};

template <typename T, typename I>
using ModuleElement2DWrapperT = ModuleDrawingWrapperT<T, I, IElement2D<T>, Element2D<T>, WElement2DT>;

// The companion of drawing level Owner: the owner's steps, the write taking the flag that writes
// the children as a null object.
template <typename Owner>
using DrawingElement2DCompanionOf =
    ElementCompanionT<DrawingElement2DReserved, typename Owner::LevelState::Class, typename Owner::LevelState>;

struct DrawingElement2DLevels {
  // A read that fails leaves the element as clear leaves it; one that succeeds keeps no attribute
  // beyond the kind's slots.
  template <typename C>
  static bool_t finishRead(C* p_element, bool_t p_read, uint32_t p_graphicsSlots, uint32_t p_physicsSlots) {
    if (!p_read) {
      p_element->clear();
      return FALSE;
    }
    DrawingSlots::trimToSlots(p_element, p_graphicsSlots, p_physicsSlots);
    return TRUE;
  }
};

// The level helper of a drawing element, 2D or 3D, whose level Level stands on wrapper W: its read
// keeps no attribute beyond the p_graphicsSlots graphics slots and the p_physicsSlots physics
// slots (one bit a slot), its write runs the wrapped levels first, and its attributes are reached
// by slot.
template <typename Derived, typename W, typename Level, template <typename> class Companion,
          uint32_t p_graphicsSlots, uint32_t p_physicsSlots>
class DrawingLevelT : public WrapperLevelT<Derived, W, Level, Companion> {
  typedef WrapperLevelT<Derived, W, Level, Companion> Helper;

 public:
  static constexpr uint32_t GRAPHICS_SLOTS = p_graphicsSlots;
  static constexpr uint32_t PHYSICS_SLOTS = p_physicsSlots;

  bool_t readSerialized(IDeserializer* p_deserializer) override {
    return DrawingElement2DLevels::finishRead(this, Helper::readSerialized(p_deserializer), GRAPHICS_SLOTS,
                                              PHYSICS_SLOTS);
  }
  bool_t writeLevels(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag,
                     bool_t p_withoutNodes) {
    return W::writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag, p_withoutNodes) &&
           this->getLevel().writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
  IGraphicsAttribute* getGraphicsAttribute(uint32_t p_index) override {
    return DrawingSlots::getGraphics(this, GRAPHICS_SLOTS, p_index);
  }
  void setGraphicsAttribute(uint32_t p_index, IGraphicsAttribute* p_attribute) override {
    DrawingSlots::setGraphics(this, GRAPHICS_SLOTS, p_index, p_attribute);
  }
  IPhysicsAttribute* getPhysicsAttribute(uint32_t p_index) override {
    return DrawingSlots::getPhysics(this, PHYSICS_SLOTS, p_index);
  }
  void setPhysicsAttribute(uint32_t p_index, IPhysicsAttribute* p_attribute) override {
    DrawingSlots::setPhysics(this, PHYSICS_SLOTS, p_index, p_attribute);
  }
};

}  // namespace zor
