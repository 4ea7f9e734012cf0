/*
 * Brings up the OpenAL module in a fixed order: the core, sample and audio modules it depends on,
 * the shared library, its entry points, and last the class registration. The global
 * g_openALLibrary doubles as the "already initialised" mark, so a second call is refused while a
 * library is held. The deinitialise function is queued only when every step has succeeded.
 */
#include "lib_modules/zor_lib_openal/openal_module.h"

#include "lib_modules/zor_lib_openal/entry_points/openal_entry_points.h"
#include "zor_audio/audio_module.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/reflection/class_guids_lib_openal.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/runtime/core_module.h"
#include "zor_sample/sample_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_lib_openal_headers.h"

namespace zor {

bool_t libOpenALInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "libOpenAL")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core) || !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, sample) ||
      !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, audio)) {
    return FALSE;
  }
  if (g_openALLibrary != nullptr) {
    ZOR_LOG_WARN("Component module openAL is already initialized");
    return FALSE;
  }
  // A path with a directory part: the dynamic loader does not search its own path for it.
  String path;
  (void)zor_getLibrariesDirectory(path);
  // The loader is given the full path, so the file is looked for in the libraries directory only.
  path += "libopenal.so";
  g_openALLibrary = zor_loadLibrary(path, TRUE, FALSE, FALSE, FALSE);
  if (g_openALLibrary == nullptr) {
    ZOR_LOG_WARN("Unable to load library:\"%s\"", zor_escapeLogText(path).getData());
    return FALSE;
  }
  // From here on a library is open, so this failure path has to close it, unlike the earlier ones.
  if (!zor_resolveOpenALEntryPoints(g_openALLibrary)) {
    zor_unloadOpenALLibrary();
    return FALSE;
  }
  ModuleClassRows rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_LIB_OPENAL);
  // Pushed to the front, so it stands ahead of the functions already in the list.
  p_appData->m_deinitializeFunctions.pushFront(&openALDeinitialize);
  return TRUE;
}

void openALDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: libOpenAL");
    return;
  }
  zor_unloadOpenALLibrary();
}

}  // namespace zor
