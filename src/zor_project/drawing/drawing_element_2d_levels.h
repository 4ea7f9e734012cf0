// What the 2D drawing element classes share: the wrappers their levels stand on, which make the
// module's own inner object directly (registering a class makes one of it before the project
// table is filled), the companion every drawing level hands out, and the end of a read.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_project/drawing/drawing_slots.h"
#include "zor_project/levels/element_2d.h"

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

// The companion of drawing level C: the owner's steps, the write taking the flag that writes the
// children as a null object.
template <typename C>
class DrawingElement2DCompanion final : public DrawingElement2DReserved {
 public:
  // p_object is the element under construction; null fails the assertion "m_object != NULL".
  explicit DrawingElement2DCompanion(IObject* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~DrawingElement2DCompanion() override {}
  DrawingElement2DCompanion(const DrawingElement2DCompanion&) = delete;
  DrawingElement2DCompanion& operator=(const DrawingElement2DCompanion&) = delete;

  void init_This() override { element()->getLevel().init_This(); }
  void release_This() override { element()->getLevel().release_This(); }
  void copy_This(const IObject* p_src) override { element()->copy_Backwards(p_src); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    return element()->readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag, bool_t p_withoutNodes) override {
    return element()->writeLevels(p_serializer, p_attributePass, p_structurePass, p_flag, p_withoutNodes);
  }
  void destroy() override { delete this; }

 private:
  C* element() const { return static_cast<C*>(m_object); }

  IObject* m_object;
};

template <typename Owner>
using DrawingElement2DCompanionOf = DrawingElement2DCompanion<typename Owner::LevelState::Class>;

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

}  // namespace zor
