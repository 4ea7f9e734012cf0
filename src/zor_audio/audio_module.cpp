/*
 * Runs the audio module's start-up in a fixed order: the modules it depends on, the class rows and
 * sound file formats, the deinitialise hook, and last the hand-over of the rows to the application
 * data. A dependency that fails ends it before the class rows or formats are registered.
 */
#include "zor_audio/audio_module.h"

#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_audio.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/text/string.h"
#include "zor_core/runtime/core_module.h"
#include "zor_project/project_module.h"
#include "zor_sample/sample_module.h"
#include "zor_system/system_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_audio_headers.h"

namespace zor {

bool_t audioInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "audio")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core) || !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, sample)) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, project)) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, system)) {
    return FALSE;
  }
  ModuleTableRows<AudioModule> rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_AUDIO);
  zor_addSerializerFileFormat(String("rsn"), String("raw"));
  zor_addSerializerFileFormat(String("zsn"), String("zbf"));
  // Goes to the front, ahead of the functions that are already in the list.
  p_appData->m_deinitializeFunctions.pushFront(&audioDeinitialize);
  ZOR_ASSERT(p_appData->m_audio != NULL);
  rows.storeInto(p_appData->m_audio);
  return TRUE;
}

// Only logs when the application data is already gone; it undoes none of the registrations made by
// audioInitialize.
void audioDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: audio");
  }
}

}  // namespace zor
