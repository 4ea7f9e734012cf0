// What the 2D and 3D scenes hold alike: the space, the root element of the scene's tree, made on
// first use as an empty element named "space"; the list of the scene's stages, which holds only
// Stage objects when read; and the gravity force, a double in both instances, written in the
// second pass as a child entry. Keys "space", "stages", "gravityForce", none of them with a
// default class. The GUID walks of such a scene go on into the space and the stages.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_project/scenes/scene_fields.h"

namespace zor {

namespace SceneFields {

const String& spaceKey();
const String& stagesKey();
const String& gravityForceKey();
const String& spaceName();

}  // namespace SceneFields

template <typename Space, typename Stage>
struct SpaceSceneFields {
  SpaceSceneFields() = default;
  SpaceSceneFields(const SpaceSceneFields&) = delete;
  SpaceSceneFields& operator=(const SpaceSceneFields&) = delete;

  void initSpaceScene() {
    m_space = nullptr;
    m_stages = nullptr;
    m_gravityForce = 0.0;
  }
  void releaseSpaceScene() {
    SceneFields::release(m_space);
    SceneFields::release(m_stages);
  }
  void copySpaceScene(const SpaceSceneFields& p_src) {
    m_space = zor_cloneAs(p_src.m_space);
    m_stages = zor_cloneAs(p_src.m_stages);
    m_gravityForce = p_src.m_gravityForce;
  }
  bool_t readSpaceScene(IDeserializer* p_deserializer) {
    return SceneFields::readObject<Space>(p_deserializer, SceneFields::spaceKey(), SceneFields::noClassName(),
                                          m_space) &&
           SceneFields::readListOf<Stage>(p_deserializer, SceneFields::stagesKey(), "stage of this scene",
                                          SceneFields::noClassName(), m_stages) &&
           RecordFields::readDouble(p_deserializer, SceneFields::gravityForceKey(), m_gravityForce);
  }
  bool_t writeSpaceScene(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                         bool_t& p_flag) const {
    return SceneFields::writeObject<Space>(p_serializer, SceneFields::spaceKey(), m_space, p_attributePass,
                                           p_structurePass, p_flag) &&
           SceneFields::writeObject<IListOfObjects>(p_serializer, SceneFields::stagesKey(), m_stages,
                                                    p_attributePass, p_structurePass, p_flag) &&
           SceneFields::writeDouble(p_serializer, SceneFields::gravityForceKey(), m_gravityForce, p_attributePass,
                                    p_structurePass, p_flag);
  }

  // One reference held by each.
  Space* m_space = nullptr;
  IListOfObjects* m_stages = nullptr;
  double m_gravityForce = 0.0;
};

// The operations over the fields above, on a level helper whose level derives from them.
template <typename Base, typename Space>
class SpaceSceneOperationsT : public Base {
 public:
  Space* getSpace() const override { return this->getLevel().m_space; }
  Space* getMutableSpace(bool_t p_addRef) override {
    return SceneFields::createdNamedOnFirstUse(this->getLevel().m_space, p_addRef, ZOR_FUNCTION, "m_space != NULL",
                                               SceneFields::spaceName());
  }
  void clearSpace() override { SceneFields::release(this->getLevel().m_space); }
  IListOfObjects* getStages() const override { return this->getLevel().m_stages; }
  IListOfObjects* getMutableStages(bool_t p_addRef) override {
    return SceneFields::createdOnFirstUse(this->getLevel().m_stages, p_addRef, ZOR_FUNCTION, "m_stages != NULL");
  }
  void clearStages() override { SceneFields::release(this->getLevel().m_stages); }
  double getGravityForce() const override { return this->getLevel().m_gravityForce; }
  void setGravityForce(double p_force) override { this->getLevel().m_gravityForce = p_force; }

  // The scene's own walk, then the space's, then the stages'.
  void collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const override {
    Base::collectResourceGUIDReferences(p_flag, p_out);
    if (this->getLevel().m_space != nullptr) {
      this->getLevel().m_space->collectResourceGUIDReferences(p_flag, p_out);
    }
    if (this->getLevel().m_stages != nullptr) {
      this->getLevel().m_stages->collectResourceGUIDReferences(p_flag, p_out);
    }
  }
  void collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const override {
    Base::collectGUIDsWhereAvailable(p_flag, p_out);
    if (this->getLevel().m_space != nullptr) {
      this->getLevel().m_space->collectGUIDsWhereAvailable(p_flag, p_out);
    }
    if (this->getLevel().m_stages != nullptr) {
      this->getLevel().m_stages->collectGUIDsWhereAvailable(p_flag, p_out);
    }
  }
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override {
    Base::replaceGUIDsWhereAvailable(p_flag, p_map);
    if (this->getLevel().m_space != nullptr) {
      this->getLevel().m_space->replaceGUIDsWhereAvailable(p_flag, p_map);
    }
    if (this->getLevel().m_stages != nullptr) {
      this->getLevel().m_stages->replaceGUIDsWhereAvailable(p_flag, p_map);
    }
  }
};

}  // namespace zor
