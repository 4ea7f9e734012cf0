/*
 * Brings the Ogg Vorbis module up: the component itself first, then the core and sample modules it
 * builds on, then its class rows and the four "ogg" callbacks that import and export audio tracks.
 * A step that fails returns FALSE before this function has registered a class or callback.
 */
#include "lib_modules/zor_lib_oggvorbis/ogg_vorbis_module.h"

#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_lib_oggvorbis.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/text/string.h"
#include "zor_core/runtime/core_module.h"
#include "zor_sample/sample_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_lib_oggvorbis_headers.h"

namespace zor {

bool_t libOggVorbisInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "libOggVorbis")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core)) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, sample)) {
    return FALSE;
  }
  ModuleClassRows rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_LIB_OGGVORBIS);
  // One name serves both directions, so an import and an export that ask for "ogg" reach the
  // matching pair of load and save functions.
  const String ogg("ogg");
  zor_addImportFromFileCallback(ZOR_AUDIO_TRACK_CLASS_GUID, ogg, &oggVorbisLoadAudioTrackFromFile);
  zor_addImportFromDataCallback(ZOR_AUDIO_TRACK_CLASS_GUID, ogg, &oggVorbisLoadAudioTrackFromData);
  zor_addExportToFileCallback(ZOR_AUDIO_TRACK_CLASS_GUID, ogg, &oggVorbisSaveAudioTrackToFile);
  zor_addExportToDataCallback(ZOR_AUDIO_TRACK_CLASS_GUID, ogg, &oggVorbisSaveAudioTrackToData);
  // Pushed at the front, so a walk from the front meets this module before those pushed earlier.
  p_appData->m_deinitializeFunctions.pushFront(&oggVorbisDeinitialize);
  return TRUE;
}

void oggVorbisDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: libOggVorbis");
  }
}

}  // namespace zor
