/*
 * Keeps a project's name and its four owned objects: the scene levels, the GUI skins, the
 * executable text programs and the resources pack. Read and write go through them in the same
 * order under shared keys and stop at the first failure. The objects are cloned on copy and
 * released with the level, so two projects never share one through a copy.
 */
#include "zor_project/scenes/project.h"

#include "zor_common/object/object_clone.h"
#include "zor_common/project/i_scene_level.h"

namespace zor {

namespace {

struct ProjectKeys {
  String m_sceneLevels{"sceneLevels"};
  String m_guiSkins{"guiSkins"};
  String m_executableTextPrograms{"executableTextPrograms"};
  String m_resources{"resources"};
};

const ProjectKeys& keys() {
  // Made once on first use and left undeleted, so a late caller still finds the keys.
  static const ProjectKeys* const s_keys = new ProjectKeys();
  return *s_keys;
}

}  // namespace

void ProjectLevel::init_This() {
  // Overwrites without releasing, so it suits only a level that holds nothing yet.
  m_sceneLevels = nullptr;
  m_guiSkins = nullptr;
  m_executableTextPrograms = nullptr;
  m_resources = nullptr;
}

void ProjectLevel::release_This() {
  SceneFields::release(m_sceneLevels);
  SceneFields::release(m_guiSkins);
  SceneFields::release(m_executableTextPrograms);
  SceneFields::release(m_resources);
  // The name goes as well, since init_This does not reset it.
  m_name = String();
}

void ProjectLevel::copy_This(const ProjectLevel& p_src) {
  m_name = p_src.m_name;
  // Each clone replaces the pointer without a release; the destination must be empty beforehand.
  m_sceneLevels = zor_cloneAs(p_src.m_sceneLevels);
  m_guiSkins = zor_cloneAs(p_src.m_guiSkins);
  m_executableTextPrograms = zor_cloneAs(p_src.m_executableTextPrograms);
  m_resources = zor_cloneAs(p_src.m_resources);
}

// The skins and programs are classes of the GUI and language modules, which this module does not
// know: their lists take any registered object.
bool_t ProjectLevel::readSerialized_This(IDeserializer* p_deserializer) {
  // Scene levels are the one list read with an element type, ISceneLevel. The pack names no
  // default class, so the document must give it, whereas the skin and program lists fall back on
  // the list class.
  const ProjectKeys& k = keys();
  return SceneFields::readName(p_deserializer, m_name) &&
         SceneFields::readListOf<ISceneLevel>(p_deserializer, k.m_sceneLevels, "scene level", m_sceneLevels) &&
         SceneFields::readObject<IListOfObjects>(p_deserializer, k.m_guiSkins, SceneFields::listClassName(),
                                                 m_guiSkins) &&
         SceneFields::readObject<IListOfObjects>(p_deserializer, k.m_executableTextPrograms,
                                                 SceneFields::listClassName(), m_executableTextPrograms) &&
         SceneFields::readObject<IResourcesPack>(p_deserializer, k.m_resources, SceneFields::noClassName(),
                                                 m_resources);
}

bool_t ProjectLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                          bool_t& p_flag) const {
  const ProjectKeys& k = keys();
  const bool_t a = p_attributePass;
  const bool_t h = p_structurePass;
  // A failure ends the chain, and what was written before it stays in the output.
  return SceneFields::writeName(p_serializer, m_name, a, h, p_flag) &&
         SceneFields::writeObject<IListOfObjects>(p_serializer, k.m_sceneLevels, m_sceneLevels, a, h, p_flag) &&
         SceneFields::writeObject<IListOfObjects>(p_serializer, k.m_guiSkins, m_guiSkins, a, h, p_flag) &&
         SceneFields::writeObject<IListOfObjects>(p_serializer, k.m_executableTextPrograms, m_executableTextPrograms,
                                                  a, h, p_flag) &&
         SceneFields::writeObject<IResourcesPack>(p_serializer, k.m_resources, m_resources, a, h, p_flag);
}

// Never creates a pack: a project without one returns null, whatever p_addRef says.
IResourcesPack* Project::getResources(bool_t p_addRef) const {
  IResourcesPack* pack = this->getLevel().m_resources;
  // With p_addRef the caller owns a reference and must release it; otherwise the pointer is
  // borrowed from the project.
  if (pack != nullptr && p_addRef) {
    pack->addRef();
  }
  return pack;
}

}  // namespace zor
