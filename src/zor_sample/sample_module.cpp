#include "zor_sample/sample_module.h"

#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/text/string.h"
#include "zor_core/runtime/core_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_sample_headers.h"

namespace zor {

bool_t sampleInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "sample")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core)) {
    return FALSE;
  }
  // The sample classes are created by name or class GUID: the module has no table.
  ModuleClassRows rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_SAMPLE);
  zor_addSerializerFileFormat(String("rtk"), String("raw"));
  zor_addSerializerFileFormat(String("ztk"), String("zbf"));
  zor_addImportFromFileCallback(ZOR_AUDIO_TRACK_CLASS_GUID, String("wav"), &wavLoadAudioTrackFromFile);
  p_appData->m_deinitializeFunctions.pushFront(&sampleDeinitialize);
  return TRUE;
}

void sampleDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: sample");
  }
}

}  // namespace zor
