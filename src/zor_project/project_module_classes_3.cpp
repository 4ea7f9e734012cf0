// Part 3 of the project module's class registration.
#include "zor_common/reflection/class_guids_project.h"
#include "zor_project/project_module_classes.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_project_headers.h"

namespace zor {

void projectRegisterClasses3(ModuleTableRows<ProjectModule>& p_rows) {
  ZOR_REGISTER_MODULE_CLASSES_PART(p_rows, ZOR_CLASS_GUID_ROWS_PROJECT, 3, PROJECT_CLASS_PARTS);
}

}  // namespace zor
