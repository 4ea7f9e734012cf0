// The root object of a project document: a name, the ordered lists of the project's scene
// levels, GUI skins and executable text programs, and the project's resources pack. A plain
// container: finding a level, a scene or a skin is done by walking the lists. Its operations
// follow IObject's and their order is frozen: objects cross between the program and its plug-ins.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

class IListOfObjects;
class IResourcesPack;

// Handed out as the root companion.
typedef ObjectReserved ProjectReserved;

// The lists are made on the first getMutable call, with a reference for the caller when
// p_addRef. The pack is never made on demand: getResources hands out the held one or null, with
// a reference when p_addRef and a pack is held; setResources takes a reference to the new pack
// before letting go of the old one, and the caller keeps its own.
#define ZOR_PROJECT_OPERATIONS(X)                                                                          \
  X(PLAIN, const String&, getName, (), (), const)                                                          \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                              \
  X(PLAIN, IListOfObjects*, getSceneLevels, (), (), const)                                                 \
  X(PLAIN, IListOfObjects*, getMutableSceneLevels, (bool_t p_addRef), (p_addRef), )                        \
  X(PLAIN, void, clearSceneLevels, (), (), )                                                               \
  X(PLAIN, IListOfObjects*, getGuiSkins, (), (), const)                                                    \
  X(PLAIN, IListOfObjects*, getMutableGuiSkins, (bool_t p_addRef), (p_addRef), )                           \
  X(PLAIN, void, clearGuiSkins, (), (), )                                                                  \
  X(PLAIN, IListOfObjects*, getExecutableTextPrograms, (), (), const)                                      \
  X(PLAIN, IListOfObjects*, getMutableExecutableTextPrograms, (bool_t p_addRef), (p_addRef), )             \
  X(PLAIN, void, clearExecutableTextPrograms, (), (), )                                                    \
  X(PLAIN, IResourcesPack*, getResources, (bool_t p_addRef), (p_addRef), const)                            \
  X(PLAIN, void, setResources, (IResourcesPack* p_pack), (p_pack), )                                       \
  X(PLAIN, ProjectReserved*, getProjectReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IProject, IObject, ZOR_PROJECT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IProject, "Project", Project, PROJECT)
