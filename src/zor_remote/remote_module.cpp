/*
 * Brings the remote module up inside the application's data: the common start comes first, then
 * the core, picture, sample and system layers, and only then are the remote classes registered, so
 * a step that fails registers none of them. It also answers which remote classes are messages,
 * from a list worked out once from the module's class rows.
 */
#include "zor_remote/remote_module.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "zor_common/application/application_data.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/runtime/core_module.h"
#include "zor_remote/remote_module_classes.h"
#include "zor_picture/picture_module.h"
#include "zor_sample/sample_module.h"
#include "zor_system/system_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_remote_headers.h"

namespace zor {

namespace {

// The if constexpr keeps a row only when its class derives from IRemoteMessage, so a new message
// class joins the list through its row alone. The array is never freed, so it can still be read
// while other statics are being destroyed.
const Array<GUID_t>& getMessageClassGUIDs() {
  static const Array<GUID_t>* const s_guids = [] {
    Array<GUID_t>* guids = new Array<GUID_t>();
#define ZOR_REMOTE_ADD_MESSAGE_CLASS(p_kind, p_class, p_constant, p_text) \
  if constexpr (std::is_base_of_v<IRemoteMessage, p_class>) {               \
    guids->pushBack(ZOR_##p_constant##_CLASS_GUID);                         \
  }
    ZOR_CLASS_GUID_ROWS_REMOTE(ZOR_REMOTE_ADD_MESSAGE_CLASS)
#undef ZOR_REMOTE_ADD_MESSAGE_CLASS
    return guids;
  }();
  return *s_guids;
}

}  // namespace

bool_t remoteInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "remote")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core)) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, picture)) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, sample)) {
    return FALSE;
  }
  if (p_appData->m_systemInitializeFunction == nullptr) {
    p_appData->m_systemInitializeFunction = &systemInitialize;
  }
  if (!p_appData->systemInitialize()) {
    // Nothing of the remote side runs without the platform layer.
    ZOR_LOG(LogLevelEnum::ERROR, TRUE, "Unable to initialize component module dependency: system");
    // abort does not flush stdio buffers, so buffered log output could be lost without this.
    fflush(nullptr);
    abort();
  }

  // One registry write lock per class, so creation by other threads interleaves with registration.
  ModuleClassRows rows;
  remoteRegisterClasses0(rows);
  remoteRegisterClasses1(rows);
  p_appData->m_deinitializeFunctions.pushFront(&remoteDeinitialize);
  return TRUE;
}

void remoteDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: remote");
  }
}

const AllowedClasses& getRemoteMessageClasses() {
  // The pointer and the size both come from the finished array, which is not changed afterwards,
  // so they stay in step.
  static const AllowedClasses s_allowed = {getMessageClassGUIDs().getData(),
                                           static_cast<uint32_t>(getMessageClassGUIDs().getSize())};
  return s_allowed;
}

}  // namespace zor
