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
class UnfoldedSceneCompanionT final : public ObjectLevelReservedT<Owner> {
  typedef typename Owner::LevelState::UnfoldedArea Area;

 public:
  using ObjectLevelReservedT<Owner>::ObjectLevelReservedT;

  const Area& getUnfoldedElements() const override { return this->m_object->getOwnLevel().m_unfolded; }
  Area& getMutableUnfoldedElements() override { return this->m_object->getOwnLevel().m_unfolded; }
  void clearUnfoldedElements() override { this->m_object->getOwnLevel().clearUnfoldedElements(); }
};

// Releases every set reference of every record, frees the records' storage (back to the default
// allocator) and returns the rest of the area to its initial values.
template <typename Area>
void zor_emptyUnfoldedArea(Area& p_area) {
  for (size_t i = 0; i < p_area.m_elements.getSize(); ++i) {
    p_area.m_elements[i].releaseReferences();
  }
  p_area.m_elements.clear();
  p_area.m_rect.init_This();
}

}  // namespace zor
