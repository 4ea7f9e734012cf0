#include "apps/vyxviewer/startup/viewer_startup.h"

#include "apps/vyxviewer/clipboard/clipboard_exchange.h"
#include "apps/vyxviewer/connection/about_form.h"
#include "apps/vyxviewer/connection/certificate_question.h"
#include "apps/vyxviewer/connection/connection_start.h"
#include "apps/vyxviewer/display/monitor_selection.h"
#include "apps/vyxviewer/display/page_scaling.h"
#include "apps/vyxviewer/display/window_fitting.h"
#include "apps/vyxviewer/connection/connection_status.h"
#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/graphics/viewer_graphics.h"
#include "apps/vyxviewer/input/clipboard_typing.h"
#include "apps/vyxviewer/input/keyboard_input.h"
#include "apps/vyxviewer/menus/display_menu.h"
#include "apps/vyxviewer/pages/viewer_pages.h"
#include "apps/vyxviewer/process/viewer.h"
#include "apps/vyxviewer/process/viewer_fatal.h"
#include "apps/vyxviewer/settings/viewer_settings.h"
#include "apps/vyxviewer/state/viewer_state.h"
#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "lib_modules/zor_lib_oggvorbis/ogg_vorbis_module.h"
#include "lib_modules/zor_lib_openal/openal_module.h"
#include "lib_modules/zor_lib_opengl/opengl_module.h"
#include "lib_modules/zor_lib_openssl/zor_transport.h"
#include "lib_modules/zor_lib_shaderc/shaderc_module.h"
#include "lib_modules/zor_lib_vulkan/vulkan_module.h"
#include "zor_audio/audio_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/version.h"
#include "zor_common/audio/audio_device_types.h"
#include "zor_common/audio/i_audio_context.h"
#include "zor_common/audio/i_audio_device.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/os/file_system.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/stream/i_output_stream_file.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/system_functions.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_core/runtime/core_module.h"
#include "zor_engine/engine_module.h"
#include "zor_geometry/geometry_module.h"
#include "zor_graphics/graphics_module.h"
#include "zor_gui/gui_module.h"
#include "zor_physics/physics_module.h"
#include "zor_picture/picture_module.h"
#include "zor_project/project_module.h"
#include "zor_remote/remote_module.h"
#include "zor_sample/sample_module.h"
#include "zor_system/system_module.h"

namespace vyx {

using namespace zor;

namespace {

// A broken invariant of start-up, reported with the condition as the program states it.
#define VIEWER_MAIN_ASSERT(p_condition, p_text)                       \
  do {                                                                \
    if (!(p_condition)) {                                             \
      zor_failAssertion(ZOR_MODULE_NAME, VIEWER_MAIN_FUNCTION, p_text); \
    }                                                                 \
  } while (0)

// One component module: the name it is logged under, where the application data keeps its
// initialise function, the module's own function and the application data's step that runs it.
struct ComponentModule {
  const char* m_name;
  ModuleInitialize_FUNC ApplicationData::*m_stored;
  ModuleInitialize_FUNC m_own;
  bool_t (ApplicationData::*m_initialize)();
  bool m_required;
};

// The component modules in the order they come up. The first fourteen are required; the graphics
// libraries after them may be missing on a machine, and the device choice then does without.
const ComponentModule kComponentModules[] = {
    {"geometry", &ApplicationData::m_geometryInitializeFunction, &geometryInitialize,
     &ApplicationData::geometryInitialize, true},
    {"picture", &ApplicationData::m_pictureInitializeFunction, &pictureInitialize,
     &ApplicationData::pictureInitialize, true},
    {"sample", &ApplicationData::m_sampleInitializeFunction, &sampleInitialize, &ApplicationData::sampleInitialize,
     true},
    {"audio", &ApplicationData::m_audioInitializeFunction, &audioInitialize, &ApplicationData::audioInitialize, true},
    {"system", &ApplicationData::m_systemInitializeFunction, &systemInitialize, &ApplicationData::systemInitialize,
     true},
    {"project", &ApplicationData::m_projectInitializeFunction, &projectInitialize,
     &ApplicationData::projectInitialize, true},
    {"engine", &ApplicationData::m_engineInitializeFunction, &engineInitialize, &ApplicationData::engineInitialize,
     true},
    {"graphics", &ApplicationData::m_graphicsInitializeFunction, &graphicsInitialize,
     &ApplicationData::graphicsInitialize, true},
    {"physics", &ApplicationData::m_physicsInitializeFunction, &physicsInitialize,
     &ApplicationData::physicsInitialize, true},
    {"gui", &ApplicationData::m_guiInitializeFunction, &guiInitialize, &ApplicationData::guiInitialize, true},
    {"libOggVorbis", &ApplicationData::m_libOggVorbisInitializeFunction, &libOggVorbisInitialize,
     &ApplicationData::libOggVorbisInitialize, true},
    {"libOpenSSL", &ApplicationData::m_libOpenSSLInitializeFunction, &libOpenSSLInitialize,
     &ApplicationData::libOpenSSLInitialize, true},
    {"remote", &ApplicationData::m_remoteInitializeFunction, &remoteInitialize, &ApplicationData::remoteInitialize,
     true},
    {"libOpenAL", &ApplicationData::m_libOpenALInitializeFunction, &libOpenALInitialize,
     &ApplicationData::libOpenALInitialize, true},
    {"libVulkan", &ApplicationData::m_libVulkanInitializeFunction, &libVulkanInitialize,
     &ApplicationData::libVulkanInitialize, false},
    {"libShaderc", &ApplicationData::m_libShadercInitializeFunction, &libShadercInitialize,
     &ApplicationData::libShadercInitialize, false},
    {"libOpenGL", &ApplicationData::m_libOpenGLInitializeFunction, &libOpenGLInitialize,
     &ApplicationData::libOpenGLInitialize, false},
    {"libCairo", &ApplicationData::m_libCairoInitializeFunction, &libCairoInitialize,
     &ApplicationData::libCairoInitialize, false},
};

bool_t initializeComponentModules(ApplicationData& p_appData) {
  for (const ComponentModule& module : kComponentModules) {
    VIEWER_MAIN_INFO("Initialize component module:%s", module.m_name);
    if (p_appData.*module.m_stored == nullptr) {
      p_appData.*module.m_stored = module.m_own;
    }
    if ((p_appData.*module.m_initialize)()) {
      continue;
    }
    if (module.m_required) {
      VIEWER_MAIN_ERROR("Unable to initialize component module:%s", module.m_name);
      return FALSE;
    }
    VIEWER_MAIN_WARN("Unable to initialize component module:%s", module.m_name);
  }
  return TRUE;
}

// The display, the window with the loop's first handlers, the clipboard manager and the audio
// output.
bool_t startWindowAndDevices(Viewer& p_viewer) {
  p_viewer.m_systemDisplay = zor_system_startSystemDisplay(String(""), FALSE);
  if (p_viewer.m_systemDisplay == nullptr) {
    VIEWER_MAIN_ERROR("Unable to start default display");
    return FALSE;
  }

  p_viewer.m_window = p_viewer.m_systemDisplay->createWindow();
  VIEWER_MAIN_ASSERT(p_viewer.m_window != nullptr, "window != NULL");
  IWindow* window = p_viewer.m_window;
  window->setName(String("VyxViewer"));
  window->setCaption(String(kViewerCaption));
  window->setCustomDecoration(TRUE);
  window->setEventResize(&clientEventEarlyResize);
  window->setEventPaint(&clientEventPaint);
  window->setEventMainLoop(&clientEventMainLoop);
  // 15 % in from the top left of the screen, 70 % of its size.
  ExtRect<double> rect;
  static_cast<Rect<double>&>(rect) = Rect<double>(15, 15, 70, 70);
  rect.xAnchor = static_cast<uint8_t>(PositionXAnchorEnum::PARENT_WIDTH_PERCENT);
  rect.yAnchor = static_cast<uint8_t>(PositionYAnchorEnum::PARENT_HEIGHT_PERCENT);
  rect.widthAnchor = static_cast<uint8_t>(SizeWidthAnchorEnum::PARENT_WIDTH_PERCENT);
  rect.heightAnchor = static_cast<uint8_t>(SizeHeightAnchorEnum::PARENT_HEIGHT_PERCENT);
  rect.minWidth = 500;
  rect.minHeight = 500;
  rect.maxWidth = 65536;
  rect.maxHeight = 65536;
  window->setExtRect(rect, TRUE);
  if (!window->start()) {
    VIEWER_MAIN_ERROR("Unable to start the window for drawing the application screen");
    return FALSE;
  }

  // Without a clipboard manager the viewer runs without clipboard sharing.
  p_viewer.m_clipboardManager = p_viewer.m_systemDisplay->createClipboardManager();
  if (p_viewer.m_clipboardManager != nullptr) {
    p_viewer.m_clipboardManager->setEventClipboardUpdate(&clientEventClipboardUpdate);
    if (!p_viewer.m_clipboardManager->start()) {
      VIEWER_MAIN_WARN("Unable to start clipboard manager");
      p_viewer.m_clipboardManager->release();
      p_viewer.m_clipboardManager = nullptr;
    }
  }

  p_viewer.m_audioContext = zor_createObject<IAudioContext>();
  VIEWER_MAIN_ASSERT(p_viewer.m_audioContext != nullptr, "audioContext != NULL");
  IObject* created = zor_createObjectFromName(String("OpenALAudioDevice"));
  IAudioDevice* device = dynamic_cast<IAudioDevice*>(created);
  if (device == nullptr) {
    if (created != nullptr) {
      created->release();
    }
    VIEWER_MAIN_ERROR("Unable to initialize OpenAL audio device");
    return FALSE;
  }
  p_viewer.m_audioContext->setDevice(device);
  device->release();
  if (!p_viewer.m_audioContext->initialize(window, AudioDeviceSettings(2))) {
    // No sound can be played: the server is not asked for any.
    VIEWER_MAIN_WARN("Unable to initialize audio context, the audio channel is switched off");
    p_viewer.m_clientRemoteSettings.m_audio.m_channelEnabled = 0;
  }
  p_viewer.m_audioRenderingSlot = p_viewer.m_audioContext->createAudioRenderingSlot(1.0f, 1.0f);
  return TRUE;
}

void openFramerateLog(Viewer& p_viewer, ApplicationData& p_appData) {
  String logPath;
  p_appData.getLogFilePath(logPath);
  p_viewer.m_framerateLog = zor_createObject<IOutputStreamFile>();
  VIEWER_MAIN_ASSERT(p_viewer.m_framerateLog != nullptr, "framerateLog != NULL");
  const String path = logPath + String("_framerate.log");
  if (!p_viewer.m_framerateLog->open(path)) {
    VIEWER_MAIN_WARN("Unable to open log file:%s for writing", zor_escapeLogText(path).getData());
    p_viewer.m_framerateLog->release();
    p_viewer.m_framerateLog = nullptr;
  }
}

// The main loop: the display's events, then one turn of the viewer, until the window or the loop
// asks to end.
// The menus' actions start the other folders' tasks, and the monitor choice the menus' rebuild:
// each reaches the other through the viewer, as the folders stand one below the other.
void preResizeScreen(Viewer& p_viewer, uint32_t p_width, uint32_t p_height) {
  queueResizeScreen(p_viewer, zor::Rect<int>(0, 0, static_cast<int>(p_width), static_cast<int>(p_height)));
}

void wireViewerParts(Viewer& p_viewer) {
  Viewer::MenuHooks& hooks = p_viewer.m_menuHooks;
  hooks.m_updateConnectedMonitor = &asyncUpdateConnectedMonitor;
  hooks.m_updateScreenRect = &asyncUpdateScreenRect;
  hooks.m_sendClipboardChars = &asyncSendClipboardChars;
  hooks.m_preResizeScreen = &preResizeScreen;
  hooks.m_openAboutFormWindow = &asyncOpenAboutFormWindow;
  p_viewer.m_displayMenuUpdate = &asyncUpdateDisplayMenu;
  p_viewer.m_trustFormFit = &asyncFitCertificateForm;
}

void runMainLoop(Viewer& p_viewer) {
  while (p_viewer.m_quitFlag.get() == 0) {
    if (p_viewer.m_systemDisplay->handleEvents()) {
      p_viewer.m_mainLoopRunning = TRUE;
      if (iterateMainLoop(p_viewer)) {
        continue;
      }
    }
    p_viewer.m_quitFlag.exchange(1);
  }
}

// The orderly end after the main loop: the state is saved, a connection thread that waits for the
// user is woken, the connection goes, then the keyboard thread; the viewer's objects are released
// afterwards by releaseAll in their order.
void shutDown(Viewer& p_viewer) {
  saveApplicationState(p_viewer.m_stateMutex, p_viewer.m_vyxViewerState);
  p_viewer.m_credentialsEvent.signal();
  p_viewer.m_certificateAnswerEvent.signal();
  // A start still under way ends (a blocked handshake included) before its connection goes.
  stopConnectionStart(p_viewer);
  RefPtr<IClientToServerRemoteConnection> connection = p_viewer.connection();
  if (connection.get() != nullptr) {
    if (p_viewer.m_clipboardManager != nullptr &&
        p_viewer.m_clipboardManager->getUserData() == static_cast<void*>(connection.get())) {
      p_viewer.m_clipboardManager->setUserData(nullptr);
    }
    (void)connection->disconnect();
    connection.reset();
    p_viewer.setConnection(nullptr);
  }
  if (p_viewer.m_keyboardThread.isStarted()) {
    p_viewer.m_keyboardQuitFlag.exchange(1);
    p_viewer.m_keyboardThreadEvent.signal();
    p_viewer.m_keyboardThread.stop();
  }
}

// Everything from the settings to the end of the shutdown's first steps; returns the exit status.
// What was made is released by the caller, also after a fatal condition.
int startAndRun(Viewer& p_viewer, ApplicationData& p_appData, int p_argc, char** p_argv) {
  // The main thread: main, the window's events, the tasks and all GUI work.
  ZOR_ASSERT_SEQUENCE(p_viewer.m_mainSequence);

  // 7. Settings and the command line.
  (void)zor_getResourcesDirectory(p_viewer.m_resourcesDirectory);
  switch (readViewerSettings(p_viewer, p_argc, p_argv)) {
    case SettingsOutcomeEnum::RUN:
      break;
    case SettingsOutcomeEnum::PRINTED:
      return kViewerExitOk;
    case SettingsOutcomeEnum::UNKNOWN_ARGUMENT:
      return kViewerExitUsage;
  }

  // 8. The component modules.
  if (!initializeComponentModules(p_appData)) {
    return kViewerExitFatal;
  }

  // 9. Frames are always decoded in software.
  VIEWER_MAIN_INFO("Selected software decoding");
  p_viewer.m_useHardwareDecoding = FALSE;

  // 10. The plug-ins in "plugins/" beside the program; the viewer runs without them.
  VIEWER_MAIN_INFO("Initialize plugin modules");
  List<String> pluginDirectories;
  pluginDirectories.pushBack(String("plugins/"));
  if (!p_appData.pluginModulesInitialize(pluginDirectories)) {
    VIEWER_MAIN_WARN("Unable to initialize plugin modules");
  }

  // 11. The server is told that hardware decoding is off.
  p_viewer.m_clientRemoteSettings.m_display.m_hardwareDecoding = p_viewer.m_useHardwareDecoding ? 1 : 0;

  // 12. The saved state's class.
  registerViewerStateClass();

  // 13 - 16.
  if (!startWindowAndDevices(p_viewer)) {
    return kViewerExitFatal;
  }

  // 17. The graphics device and the rendering side.
  p_viewer.m_graphicsContext = zor_createObject<IGraphicsContext>();
  VIEWER_MAIN_ASSERT(p_viewer.m_graphicsContext != nullptr, "graphicsContext != NULL");
  if (!setUpViewerGraphics(p_viewer)) {
    return kViewerExitFatal;
  }

  wireViewerParts(p_viewer);
  // 18. The pages, then the state, written back at once so that a new machine identifier is kept,
  //     then the GUI engine on the window.
  if (!loadViewerPages(p_viewer)) {
    return kViewerExitFatal;
  }
  loadApplicationState(p_viewer.m_stateMutex, p_viewer.m_vyxViewerState);
  saveApplicationState(p_viewer.m_stateMutex, p_viewer.m_vyxViewerState);
  attachViewerGui(p_viewer);

  // 19 - 20.
  startMainLoopTiming(p_viewer);
  openFramerateLog(p_viewer, p_appData);

  // 21. The first page: the wait page while the given host is connected to, else the host page.
  if (p_viewer.m_remoteHost.getLength() != 0) {
    selectGuiPage(p_viewer, kWaitPage);
    // The task only starts the connection's own thread, so it runs on the main thread.
    p_viewer.m_taskQueue.pushBackNewTask(&asyncStartNewConnection, nullptr, FALSE, 0);
  } else {
    selectGuiPage(p_viewer, kHostPage);
  }

  // 22. The compositor takes the window's scalings (the display scaling as the page fits it) and
  // a first screen rectangle, the GUI engine the first page, here rather than in the task the
  // choice queued: the first frame shows the page, and a host page takes the keys as it ends.
  showCurrentGuiPage(p_viewer);

  // 23. The keyboard thread.
  (void)p_viewer.m_keyboardThread.start(&keyboardFunc, &p_viewer);

  // 24.
  runMainLoop(p_viewer);
  shutDown(p_viewer);
  return kViewerExitOk;
}

}  // namespace

int runViewer(int p_argc, char** p_argv) {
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
    VIEWER_MAIN_ERROR("Unable to initialize common module");
    return kViewerExitFatal;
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
    VIEWER_MAIN_ERROR("Unable to initialize component module:core");
    return kViewerExitFatal;
  }

  int status = kViewerExitOk;
  {
    Viewer viewer;
    Viewer::setCurrent(&viewer);
    status = startAndRun(viewer, *appData, p_argc, p_argv);
    viewer.releaseAll();
    Viewer::setCurrent(nullptr);
  }

  // The application data takes the plug-ins and the modules down in reverse order.
  appData->deinitialize();
  zor_setApplicationData(nullptr);
  return status;
}

}  // namespace vyx
