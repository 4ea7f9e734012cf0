// The project module registers its classes from four sources, a part of its rows each
// (project_module_classes_<part>.cpp), so that no one compile holds the factories of every class
// of the module; projectInitialize calls the four on one rows object.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/runtime/module_registration.h"

namespace zor {

constexpr int PROJECT_CLASS_PARTS = 4;

void projectRegisterClasses0(ModuleTableRows<ProjectModule>& p_rows);
void projectRegisterClasses1(ModuleTableRows<ProjectModule>& p_rows);
void projectRegisterClasses2(ModuleTableRows<ProjectModule>& p_rows);
void projectRegisterClasses3(ModuleTableRows<ProjectModule>& p_rows);

}  // namespace zor
