#include "apps/vyxviewer/startup/viewer_startup.h"

#include <cstdio>
#include <cstdlib>

#include "apps/vyxviewer/process/viewer_fatal.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/os/file_system.h"
#include "zor_common/text/string.h"
#include "zor_core/runtime/core_module.h"
#include "zor_picture/picture_module.h"

namespace vyx {

using namespace zor;


int runViewer(int, char**) {
  // 1. The process-wide application data, with the user data below the user's configuration
  //    directory rather than beside the program.
  ApplicationData* appData = new ApplicationData(TRUE, FALSE);
  zor_setApplicationData(appData);

  // 2. Directories. The log directory is private to the user whatever permission is asked for.
  appData->prepareAndSetEssentialDirectories();
  appData->prepareAndSetUserDataDirectory("", "Orvantis/VYX", "Viewer", DirectoryPermissionTypeEnum::OWNER_ONLY);
  appData->prepareAndSetLogDirectory("", "Orvantis/VYX", "Viewer", DirectoryPermissionTypeEnum::EVERYONE_WRITE);

  // 3. Start-up lines are logged before the configured level is known.
  appData->setLogLevel(LogLevelEnum::INFO);

  // 4. The common module.
  if (!appData->commonInitialize()) {
    { VIEWER_MAIN_ERROR("Unable to initialize common module"); return kViewerExitFatal; }
  }

  // 5. The banner.
  VIEWER_MAIN_INFO("Version: VYX Viewer 2026.1.0");
  VIEWER_MAIN_INFO("Features: OpenGL; Cairo; Vulkan; ShaderC; OpenAL; OggVorbis; OpenSSL");
  VIEWER_MAIN_INFO("Compiler: %s", zor_getCompilerInfo());
  VIEWER_MAIN_INFO("Orvantis Framework: v%s", zor_getFrameworkVersionString());
  VIEWER_MAIN_INFO("Operating System: %s", "Linux");
  VIEWER_MAIN_INFO("CPU Architecture: %s", "x86_64");
  VIEWER_MAIN_INFO("Platform Target: 64 bit");

  // 6. The core module.
  VIEWER_MAIN_INFO("Initialize component module:core");
  if (appData->m_coreInitializeFunction == nullptr) {
    appData->m_coreInitializeFunction = &coreInitialize;
  }
  if (!appData->coreInitialize()) {
    { VIEWER_MAIN_ERROR("Unable to initialize component module:core"); return kViewerExitFatal; }
  }

  // 8. The component modules, in their fixed order; each is required. So far the viewer starts the
  //    picture module, which the codec plug-ins depend on: the plug-ins check that the modules they
  //    depend on are up, so these come first.
  struct ComponentModule {
    const char* m_name;
    ModuleInitialize_FUNC ApplicationData::*m_stored;
    ModuleInitialize_FUNC m_own;
    bool_t (ApplicationData::*m_initialize)();
  };
  static const ComponentModule s_modules[] = {
      {"picture", &ApplicationData::m_pictureInitializeFunction, &pictureInitialize, &ApplicationData::pictureInitialize},
  };
  for (const ComponentModule& module : s_modules) {
    VIEWER_MAIN_INFO("Initialize component module:%s", module.m_name);
    if (appData->*module.m_stored == nullptr) {
      appData->*module.m_stored = module.m_own;
    }
    if (!(appData->*module.m_initialize)()) {
      { VIEWER_MAIN_ERROR("Unable to initialize component module:%s", module.m_name); return kViewerExitFatal; }
    }
  }

  // The plug-ins in "plugins/" beside the executable. The viewer runs without them when the
  // directory is missing or a plug-in fails; the loader logs each library it loads or skips.
  VIEWER_MAIN_INFO("Initialize plugin modules");
  List<String> pluginDirectories;
  pluginDirectories.pushBack(String("plugins/"));
  if (!appData->pluginModulesInitialize(pluginDirectories)) {
    VIEWER_MAIN_WARN("Unable to initialize plugin modules");
  }

  // Shutdown: the application data takes the modules down in reverse order.
  appData->deinitialize();
  zor_setApplicationData(nullptr);
  return 0;
}

}  // namespace vyx
