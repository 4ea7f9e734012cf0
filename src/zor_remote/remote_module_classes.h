// The remote module registers its classes from two sources, a part of its rows each
// (remote_module_classes_<part>.cpp), so that no one compile holds the factories of every class
// of the module; remoteInitialize calls both on one rows object.
#pragma once

#include "zor_common/runtime/module_registration.h"

namespace zor {

constexpr int REMOTE_CLASS_PARTS = 2;

void remoteRegisterClasses0(ModuleClassRows& p_rows);
void remoteRegisterClasses1(ModuleClassRows& p_rows);

}  // namespace zor
