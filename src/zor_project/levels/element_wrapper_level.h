// The level helper that the 2D and 3D elements stand on: WrapperLevelT over the project module's
// element wrapper, with what both levels do alike. A read that fails leaves the element as clear
// leaves it, the levels are written base level first, the physics attributes keep one slot, and
// the animation and its playback state are plain fields of the level.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/levels/element_levels.h"
#include "zor_project/levels/module_element_wrapper.h"

namespace zor {

// I is the level's interface (IElement2D<T> or IElement3D<T>); Level holds m_animation,
// m_selectedAction, m_selectedAnimationAction and the playback fields.
template <typename Derived, typename I, typename Level, template <typename> class CompanionOf>
class ElementWrapperLevelT : public WrapperLevelT<Derived, ModuleElementWrapperT<I>, Level, CompanionOf> {
  typedef WrapperLevelT<Derived, ModuleElementWrapperT<I>, Level, CompanionOf> Helper;
  typedef ModuleElementWrapperT<I> Wrapper;
  typedef typename Level::CoordinateType T;

 public:
  bool_t readSerialized(IDeserializer* p_deserializer) override {
    if (Helper::readSerialized(p_deserializer)) {
      return TRUE;
    }
    this->clear();
    return FALSE;
  }
  // Every level, the children written as a null object with p_withoutNodes.
  bool_t writeLevels(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag,
                     bool_t p_withoutNodes) {
    return Wrapper::writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag,
                                              p_withoutNodes) &&
           this->getLevel().writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
  // Slot 1 of the physics attributes only; every other slot holds nothing.
  IPhysicsAttribute* getPhysicsAttribute(uint32_t p_index) override {
    return ElementLevels::getPhysicsAttribute(this->m_interfaceObject, p_index);
  }
  void setPhysicsAttribute(uint32_t p_index, IPhysicsAttribute* p_attribute) override {
    ElementLevels::setPhysicsAttribute(this->m_interfaceObject, p_index, p_attribute);
  }

  IAnimation<T>* getAnimation() const override { return this->getLevel().m_animation; }
  void setAnimation(IAnimation<T>* p_animation) override {
    Level& level = this->getLevel();
    ElementLevels::setAnimation(level.m_animation, level.m_selectedAction, p_animation);
  }
  const String& getSelectedAnimationAction() const override { return this->getLevel().m_selectedAnimationAction; }
  double getAnimationTime() const override { return this->getLevel().m_animationTime; }
  void setAnimationTime(double p_time) override { this->getLevel().m_animationTime = p_time; }
  AnimationStatusEnum getAnimationStatus() const override { return this->getLevel().m_animationStatus; }
  void setAnimationStatus(AnimationStatusEnum p_status) override { this->getLevel().m_animationStatus = p_status; }
  AnimationCycleEnum getAnimationCycle() const override { return this->getLevel().m_animationCycle; }
  void setAnimationCycle(AnimationCycleEnum p_cycle) override { this->getLevel().m_animationCycle = p_cycle; }
  bool_t isPlayBackwards() const override { return this->getLevel().m_playBackwards; }
  void setPlayBackwards(bool_t p_value) override { this->getLevel().m_playBackwards = p_value; }
};

}  // namespace zor
