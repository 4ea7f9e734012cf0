// What the module's 2D and 3D scene classes stand on: the wrapper of their base class (Scene,
// SceneStage, SceneEnvironmentPart or one of this module's 3D levels) whose inner object is made
// directly rather than through the project table, since registering a class makes one of it and
// the table is filled only once every class is registered; and the companion of a scene level
// with an unfolded area, which the geometry engines reach through the scene.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object_level.h"

namespace zor {

// Handed out as the interface of W, wrapping a new E.
template <typename W, typename E>
class ModuleSceneWrapperT : public W {
 public:
  // Hides the wrapper's creation through the table; a second call keeps the first object.
  void initObjectInterface() {
    if (this->m_interfaceObject != nullptr) {
      return;
    }
    E* created = new E();
    created->setTLIObject(this);
    this->m_interfaceObject = created;
  }
};

// The companion of a scene level whose state has an unfolded area m_unfolded, its emptying step
// clearUnfoldedElements, and names its companion interface ReservedInterface.
template <typename Owner>
class UnfoldedSceneCompanionT final : public Owner::LevelState::ReservedInterface {
  typedef typename Owner::LevelState Level;
  typedef typename Level::UnfoldedArea Area;

 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit UnfoldedSceneCompanionT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~UnfoldedSceneCompanionT() override {}
  UnfoldedSceneCompanionT(const UnfoldedSceneCompanionT&) = delete;
  UnfoldedSceneCompanionT& operator=(const UnfoldedSceneCompanionT&) = delete;

  const Area& getUnfoldedElements() const override { return m_object->getOwnLevel().m_unfolded; }
  Area& getMutableUnfoldedElements() override { return m_object->getOwnLevel().m_unfolded; }
  void clearUnfoldedElements() override { m_object->getOwnLevel().clearUnfoldedElements(); }

  void init_This() override { LevelStepsT<Level>::init(m_object->getOwnLevel()); }
  void release_This() override { LevelStepsT<Level>::release(m_object->getOwnLevel()); }
  void copy_This(const IObject* p_src) override { m_object->copy_Backwards(p_src); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    return m_object->readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) override {
    return m_object->writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
  void destroy() override { delete this; }

 private:
  Owner* m_object;
};

// Releases every set reference of every record, frees the records' storage (back to the default
// allocator) and returns the rest of the area to its initial values.
template <typename Area>
void zor_emptyUnfoldedArea(Area& p_area) {
  for (size_t i = 0; i < p_area.m_elements.getSize(); ++i) {
    for (IObject*& reference : p_area.m_elements[i].m_references) {
      if (reference != nullptr) {
        reference->release();
        reference = nullptr;
      }
    }
  }
  p_area.m_elements.clear();
  p_area.m_rect.init_This();
}

}  // namespace zor
