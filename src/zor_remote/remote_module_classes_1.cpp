// Part 1 of the remote module's class registration.
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_remote/remote_module_classes.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_remote_headers.h"

namespace zor {

void remoteRegisterClasses1(ModuleClassRows& p_rows) {
  ZOR_REGISTER_MODULE_CLASSES_PART(p_rows, ZOR_CLASS_GUID_ROWS_REMOTE, 1, REMOTE_CLASS_PARTS);
}

}  // namespace zor
