#include "zor_project/project_module.h"

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/text/string.h"
#include "zor_core/runtime/core_module.h"
#include "zor_geometry/geometry_module.h"
#include "zor_language/language_module.h"
#include "zor_project/project_module_classes.h"

namespace zor {

namespace {

// The documents of a 2D or 3D project and the 2D and 3D scenes, each in the four formats: the
// extension is the format's letter followed by the kind.
const char* const kFileFormats[][2] = {
    {"r2d", "raw"},   {"z2d", "zbf"},   {"x2d", "xml"},   {"j2d", "json"},
    {"r3d", "raw"},   {"z3d", "zbf"},   {"x3d", "xml"},   {"j3d", "json"},
    {"rsc2d", "raw"}, {"zsc2d", "zbf"}, {"xsc2d", "xml"}, {"jsc2d", "json"},
    {"rsc3d", "raw"}, {"zsc3d", "zbf"}, {"xsc3d", "xml"}, {"jsc3d", "json"},
};

}  // namespace

bool_t projectInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "project")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core) || !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, geometry) ||
      !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, language)) {
    return FALSE;
  }
  // The classes' constructors create their inner objects through the core table, so the
  // dependencies come first.
  ModuleTableRows<ProjectModule> rows;
  projectRegisterClasses0(rows);
  projectRegisterClasses1(rows);
  projectRegisterClasses2(rows);
  projectRegisterClasses3(rows);
  for (const auto& format : kFileFormats) {
    zor_addSerializerFileFormat(String(format[0]), String(format[1]));
  }
  p_appData->m_deinitializeFunctions.pushFront(&projectDeinitialize);
  ZOR_ASSERT(p_appData->m_project != NULL);
  rows.storeInto(p_appData->m_project);
  return TRUE;
}

void projectDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: project");
  }
}

}  // namespace zor
