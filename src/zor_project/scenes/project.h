// The project document: its name, the lists of its scene levels, GUI skins and executable text
// programs, and its resources pack. Copies hold clones of every list and of the pack.
#pragma once

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/project/i_project.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/scenes/scene_fields.h"

namespace zor {

// Keys "name", "sceneLevels", "guiSkins", "executableTextPrograms", "resources".
struct ProjectLevel {
  ZOR_CLASS_IDENTITY("Project", ZOR_PROJECT_CLASS_GUID)

  ProjectLevel() = default;
  // A member-by-member copy would duplicate four raw pointers without taking a reference for any
  // of them, so copying is left to copy_This.
  ProjectLevel(const ProjectLevel&) = delete;
  ProjectLevel& operator=(const ProjectLevel&) = delete;

  void init_This();
  void release_This();
  void copy_This(const ProjectLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  String m_name;
  // One reference held by each.
  IListOfObjects* m_sceneLevels = nullptr;
  IListOfObjects* m_guiSkins = nullptr;
  IListOfObjects* m_executableTextPrograms = nullptr;
  IResourcesPack* m_resources = nullptr;
};

// The const list getters hand out the stored pointer as it is, without a new reference, and it is
// null while no list exists. Only the mutable getters create one.
class Project : public WrapperLevelT<Project, WObjectT<IProject, IObject>, ProjectLevel> {
 public:
  // Refers to the member itself, so a later setName changes what the caller sees.
  const String& getName() const override { return this->getLevel().m_name; }
  void setName(const String& p_name) override { this->getLevel().m_name = p_name; }
  IListOfObjects* getSceneLevels() const override { return this->getLevel().m_sceneLevels; }
  // With p_addRef the caller owns one reference and must release it. Without it the pointer is
  // borrowed, and clearSceneLevels may end the list behind it.
  IListOfObjects* getMutableSceneLevels(bool_t p_addRef) override {
    return SceneFields::createdOnFirstUse(this->getLevel().m_sceneLevels, p_addRef, ZOR_FUNCTION,
                                          "m_sceneLevels != NULL");
  }
  // Drops the whole list rather than emptying it: the member becomes null, and the next
  // getMutableSceneLevels makes a new list. Whoever holds a reference to the old list keeps it
  // with its entries.
  void clearSceneLevels() override { SceneFields::release(this->getLevel().m_sceneLevels); }
  IListOfObjects* getGuiSkins() const override { return this->getLevel().m_guiSkins; }
  IListOfObjects* getMutableGuiSkins(bool_t p_addRef) override {
    // The text is reported when creation fails, so it must name the same member as the first
    // argument.
    return SceneFields::createdOnFirstUse(this->getLevel().m_guiSkins, p_addRef, ZOR_FUNCTION, "m_guiSkins != NULL");
  }
  void clearGuiSkins() override { SceneFields::release(this->getLevel().m_guiSkins); }
  IListOfObjects* getExecutableTextPrograms() const override { return this->getLevel().m_executableTextPrograms; }
  IListOfObjects* getMutableExecutableTextPrograms(bool_t p_addRef) override {
    return SceneFields::createdOnFirstUse(this->getLevel().m_executableTextPrograms, p_addRef, ZOR_FUNCTION,
                                          "m_executableTextPrograms != NULL");
  }
  void clearExecutableTextPrograms() override { SceneFields::release(this->getLevel().m_executableTextPrograms); }
  IResourcesPack* getResources(bool_t p_addRef) const override;
  // Null just drops the held pack. Setting a pack already held with one reference takes its count
  // from 1 to 2 and back to 1.
  void setResources(IResourcesPack* p_pack) override { SceneFields::replace(this->getLevel().m_resources, p_pack); }
  ProjectReserved* getProjectReserved() const override { return this->getLevelReserved(); }
};

}  // namespace zor
