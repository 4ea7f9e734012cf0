/*
 * Keeps the state shared by the whole process: directories, log settings, module function tables,
 * and the state and initializer of the modules. One global pointer leads to it; the free functions
 * replace the object or copy directories out of it. A module's Initialize method runs its
 * initializer and remembers the outcome, until deinitialize runs the cleanup functions, empties
 * most registries and resets states and initializers. The user data and log directories are built
 * from the same path parts, which in application directory mode need the essential directories to
 * be set first.
 */
#include "zor_common/application/application_data.h"

#include <sys/file.h>

#include "zor_common/application/log_state.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/application/version.h"
#include "zor_common/os/process_info.h"

namespace {
// Owns the installed object: replacing it through zor_setApplicationData deletes the former one,
// so pointers fetched earlier must not be used after that.
zor::ApplicationData* g_applicationData = nullptr;

// Frees the callback lists a callback map owns and empties the map. An entry without its list
// means the map was written behind the registries' back.
template <typename K, typename F>
void releaseCallbackLists(zor::HashMap<K, zor::List<F>*>& p_callbacks) {
  for (auto it1 = p_callbacks.begin(); it1 != p_callbacks.end(); ++it1) {
    ZOR_ASSERT(it1->m_second != NULL);
    delete it1->m_second;
  }
  // Until this call the entries still hold pointers to deleted lists, so nothing may look into the
  // map before it.
  p_callbacks.clear();
}

// The destructor's form: lists that are missing are simply skipped.
template <typename K, typename F>
void freeCallbackLists(zor::HashMap<K, zor::List<F>*>& p_callbacks) {
  for (auto it = p_callbacks.begin(); it != p_callbacks.end(); ++it) {
    // Deleting a null pointer does nothing, so an entry without a list needs no test.
    delete it->m_second;
    it->m_second = nullptr;
  }
  p_callbacks.clear();
}
}  // namespace

zor::ApplicationData* zor_getApplicationData() { return g_applicationData; }

// Takes ownership of the object. Passing null deletes the current one and leaves none installed.
// Passing the installed object again must do nothing, or it would be deleted while the global
// still points to it.
void zor_setApplicationData(zor::ApplicationData* p_applicationData) {
  if (p_applicationData == g_applicationData) {
    return;
  }
  // The new pointer is in place before the old object is deleted, so code reached from the
  // destructor that asks for the application data does not get the dying object.
  zor::ApplicationData* previous = g_applicationData;
  g_applicationData = p_applicationData;
  delete previous;
}

namespace {
// The six directory getters differ only in their field and message.
zor::bool_t copyDirectory(zor::String zor::ApplicationData::*p_field, const char* p_what, const char* p_function,
                          zor::String& p_out) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    // p_function comes from the public getter, so the warning is put down to the getter that was
    // called and not to this helper. p_out stays untouched on this path.
    zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, p_function, "Application data is NULL, cannot get %s directory",
                 p_what);
    return FALSE;
  }
  p_out = appData->*p_field;
  return TRUE;
}
}  // namespace

// TRUE means only that application data is installed and the field was copied; it does not tell
// whether the directory was prepared or exists on disk. The same holds for the five getters below.
zor::bool_t zor_getExecutableDirectory(zor::String& p_out) {
  return copyDirectory(&zor::ApplicationData::m_executableDirectory, "executable", ZOR_FUNCTION, p_out);
}

zor::bool_t zor_getApplicationDirectory(zor::String& p_out) {
  return copyDirectory(&zor::ApplicationData::m_applicationDirectory, "application", ZOR_FUNCTION, p_out);
}

zor::bool_t zor_getLibrariesDirectory(zor::String& p_out) {
  return copyDirectory(&zor::ApplicationData::m_librariesDirectory, "libraries", ZOR_FUNCTION, p_out);
}

zor::bool_t zor_getPluginsDirectory(zor::String& p_out) {
  return copyDirectory(&zor::ApplicationData::m_pluginsDirectory, "plugins", ZOR_FUNCTION, p_out);
}

zor::bool_t zor_getResourcesDirectory(zor::String& p_out) {
  return copyDirectory(&zor::ApplicationData::m_resourcesDirectory, "resources", ZOR_FUNCTION, p_out);
}

zor::bool_t zor_getUserDataDirectory(zor::String& p_out) {
  return copyDirectory(&zor::ApplicationData::m_userDataDirectory, "user data", ZOR_FUNCTION, p_out);
}

namespace zor {

// The seven function tables are allocated here and owned until the destructor. The initializers
// start as null, so a module's Initialize method warns and returns FALSE until its function is
// set. The log directory is relative to the working directory until prepareAndSetLogDirectory
// replaces it.
ApplicationData::ApplicationData(bool_t p_firstConstruction, bool_t p_useApplicationDirectory)
    : m_firstConstruction(p_firstConstruction),
      m_useApplicationDirectory(p_useApplicationDirectory),
      m_frameworkVersion(zor_getFrameworkVersion()),
      m_logLevel(LogLevelEnum::DEBUG),
      m_logDirectory("log/"),
      m_logRotation(FALSE),
      m_logMaxNumOfFiles(64),
      m_logRepeatCount(0),
      m_logFileOpened(FALSE),
      m_logLastSyncTime(0),
      m_logLockHeld(FALSE),
      m_commonState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_coreState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_geometryState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_pictureState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_sampleState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_systemState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_projectState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_engineState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_audioState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_graphicsState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_physicsState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_libCairoState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_libD3D11State(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_libVulkanState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_libOpenGLState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_libShadercState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_libOpenALState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_libOggVorbisState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_libOpenSSLState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_guiState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_languageState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_remoteState(ZOR_MODULE_STATE_NOT_INITIALIZED),
      m_core(new CoreModuleFunctionTable()),
      m_audio(new AudioModuleFunctionTable()),
      m_graphics(new GraphicsModuleFunctionTable()),
      m_gui(new GuiModuleFunctionTable()),
      m_project(new ProjectModuleFunctionTable()),
      m_picture(new PictureModuleFunctionTable()),
      m_system(new SystemModuleFunctionTable()),
      m_coreInitializeFunction(nullptr),
      m_geometryInitializeFunction(nullptr),
      m_pictureInitializeFunction(nullptr),
      m_sampleInitializeFunction(nullptr),
      m_systemInitializeFunction(nullptr),
      m_projectInitializeFunction(nullptr),
      m_engineInitializeFunction(nullptr),
      m_audioInitializeFunction(nullptr),
      m_graphicsInitializeFunction(nullptr),
      m_physicsInitializeFunction(nullptr),
      m_libCairoInitializeFunction(nullptr),
      m_libD3D11InitializeFunction(nullptr),
      m_libVulkanInitializeFunction(nullptr),
      m_libOpenGLInitializeFunction(nullptr),
      m_libShadercInitializeFunction(nullptr),
      m_libOpenALInitializeFunction(nullptr),
      m_libOggVorbisInitializeFunction(nullptr),
      m_libOpenSSLInitializeFunction(nullptr),
      m_guiInitializeFunction(nullptr),
      m_languageInitializeFunction(nullptr),
      m_remoteInitializeFunction(nullptr),
      m_logStream(nullptr),
      m_pluginModulesHandler(nullptr) {}

// Does not call deinitialize, so cleanup functions still registered are not run from here. After a
// deinitialize the import and export maps are already empty, and only the two compression maps may
// still have lists to free.
ApplicationData::~ApplicationData() {
  delete m_core;
  delete m_audio;
  delete m_graphics;
  delete m_gui;
  delete m_project;
  delete m_picture;
  delete m_system;
  // The callback maps own their lists; the lists end with the object.
  freeCallbackLists(m_compressCallbacks);
  freeCallbackLists(m_decompressCallbacks);
  freeCallbackLists(m_importFromDataCallbacks);
  freeCallbackLists(m_exportToDataCallbacks);
  freeCallbackLists(m_importFromFileCallbacks);
  freeCallbackLists(m_exportToFileCallbacks);
}

// Gives five directories the same starting value; the user data directory is set separately. In
// application directory mode this must run before the user data and log directories are prepared,
// because they start from m_applicationDirectory.
void ApplicationData::prepareAndSetEssentialDirectories() {
  // On failure the process directory stays empty, so every directory then means the working
  // directory; zor_getCurrentProcessDirectory has logged why.
  String directory;
  static_cast<void>(zor_getCurrentProcessDirectory(directory));
  m_executableDirectory = directory;
  m_applicationDirectory = directory;
  m_librariesDirectory = directory;
  m_resourcesDirectory = directory;
  m_pluginsDirectory = directory;
}

// Splits a user directory into a root and the levels to create below it. Company "studio" and
// application "player" give the relative part "studio/player/"; without a company it is "player/".
// Callers join the two without adding a separator, so the root has to end with a slash of its own.
void ApplicationData::getUserDirectoryParts(const String& p_base, const String& p_company,
                                            const String& p_application, String& p_root, String& p_relative) const {
  // Both outputs are cleared first, since the relative part is built by appending and the
  // application directory mode returns without touching it again.
  p_root = "";
  p_relative = "";
  // A base given by the caller wins over the application directory mode. In that mode neither
  // company nor application name is used.
  if (m_useApplicationDirectory && p_base.getLength() == 0) {
    p_root = m_applicationDirectory;
    return;
  }
  if (p_base.getLength() == 0) {
    // Without one the parts below the root stand for a directory relative to the working one.
    if (!zor_getUserConfigDirectory(p_root)) {
      ZOR_LOG_WARN("Unable to find the user configuration directory");
    } else if (!zor_checkIfDirectoryExists(p_root)) {
      // A fresh account has no configuration home yet: it is made private to the user, with any
      // missing level above it, as the base directories of the desktop ask. Without it no level
      // below could be made and the log would have no file to go to.
      static_cast<void>(zor_createDirectoryIfMissing(String(), p_root, DirectoryPermissionTypeEnum::OWNER_ONLY));
    }
  } else {
    p_root = p_base;
    p_root.setCoherentPathSlashes();
  }
  if (p_company.getLength() != 0) {
    p_relative += p_company;
    p_relative += "/";
  }
  if (p_application.getLength() == 0) {
    String processName;
    // A name that cannot be read has been reported on standard error and leaves this part empty.
    static_cast<void>(zor_getCurrentProcessName(processName));
    p_relative += processName;
  } else {
    p_relative += p_application;
  }
  // The slash is added even after an empty name, so on this path the relative part is never empty.
  // An empty one therefore tells the callers that the application directory itself is meant.
  p_relative += "/";
}

void ApplicationData::prepareAndSetUserDataDirectory(const String& p_base, const String& p_company,
                                                     const String& p_application,
                                                     DirectoryPermissionTypeEnum p_permission) {
  String root;
  String relative;
  getUserDirectoryParts(p_base, p_company, p_application, root, relative);
  // With an empty relative part the root is the application directory, and there is no level to
  // create below it.
  if (relative.getLength() != 0) {
    // Failures are logged by the creation and otherwise ignored: the field is set all the same.
    static_cast<void>(zor_createDirectoryIfMissing(root, relative, p_permission));
  }
  // Plain joining: "/data/" and "studio/player/" give "/data/studio/player/".
  m_userDataDirectory = root + relative;
}

void ApplicationData::prepareAndSetLogDirectory(const String& p_base, const String& p_company,
                                                const String& p_application,
                                                DirectoryPermissionTypeEnum p_permission) {
  String root;
  String relative;
  getUserDirectoryParts(p_base, p_company, p_application, root, relative);
  // The levels above take the caller's permission; the log directory itself is always private to
  // the user, since log lines can carry names and paths of the user's session. Failures are logged
  // by the creation; a log directory that is missing makes the log file fail to open, which says so.
  if (relative.getLength() != 0) {
    static_cast<void>(zor_createDirectoryIfMissing(root, relative, p_permission));
  }
  static_cast<void>(zor_createDirectoryIfMissing(root + relative, "log/", DirectoryPermissionTypeEnum::OWNER_ONLY));
  const String directory = root + relative + "log/";
  // The lock covers only the change of the field. The path is built, and the directories whose
  // failures get logged are created, before it is taken.
  LogMutexGuard guard(*this);
  m_logDirectory = directory;
}

// Runs a module's initializer until it has given one result, then answers from p_state. The null
// test comes first, so a module whose function is not set gets the warning whatever its state
// says. p_state refers to the module's own field, which is how the outcome is kept between calls.
bool_t ApplicationData::initializeModule(ModuleInitialize_FUNC p_function, uint32_t& p_state,
                                         const char* p_moduleName, const char* p_operation) {
  if (p_function == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_operation, "Cannot initialize %s before prepare call",
                 p_moduleName);
    return FALSE;
  }
  // A failure is kept: later calls return FALSE without a new attempt or log line until
  // deinitialize resets the state.
  if (p_state == ZOR_MODULE_STATE_FAILED) {
    return FALSE;
  }
  if (p_state == ZOR_MODULE_STATE_INITIALIZED) {
    return TRUE;
  }
  // The state changes only after the function returns. If the function led back to the same
  // module's Initialize method, it would be started a second time, so modules must not need each
  // other in a circle.
  if (p_function(this)) {
    p_state = ZOR_MODULE_STATE_INITIALIZED;
    return TRUE;
  }
  p_state = ZOR_MODULE_STATE_FAILED;
  return FALSE;
}

// Builds the method and field names from p_module: core gives coreInitialize, working on
// m_coreInitializeFunction and m_coreState. p_name serves only the warning in initializeModule.
#define ZOR_DEFINE_MODULE_OPERATION(p_module, p_name)                                                     \
  bool_t ApplicationData::p_module##Initialize() {                                                        \
    return initializeModule(m_##p_module##InitializeFunction, m_##p_module##State, p_name, ZOR_FUNCTION); \
  }

// A new module needs a line here, its two fields in the constructor's list and their reset in
// deinitialize. The common module has a state but no initializer, so it has no line.
ZOR_DEFINE_MODULE_OPERATION(core, "module:core")
ZOR_DEFINE_MODULE_OPERATION(geometry, "module:geometry")
ZOR_DEFINE_MODULE_OPERATION(picture, "module:picture")
ZOR_DEFINE_MODULE_OPERATION(sample, "module:sample")
ZOR_DEFINE_MODULE_OPERATION(system, "module:system")
ZOR_DEFINE_MODULE_OPERATION(project, "module:project")
ZOR_DEFINE_MODULE_OPERATION(engine, "module:engine")
ZOR_DEFINE_MODULE_OPERATION(audio, "module:audio")
ZOR_DEFINE_MODULE_OPERATION(graphics, "module:graphics")
ZOR_DEFINE_MODULE_OPERATION(physics, "module:physics")
ZOR_DEFINE_MODULE_OPERATION(libCairo, "lib module:cairo")
ZOR_DEFINE_MODULE_OPERATION(libD3D11, "lib module:D3D11")
ZOR_DEFINE_MODULE_OPERATION(libVulkan, "lib module:vulkan")
ZOR_DEFINE_MODULE_OPERATION(libOpenGL, "lib module:OpenGL")
ZOR_DEFINE_MODULE_OPERATION(libShaderc, "lib module:Shaderc")
ZOR_DEFINE_MODULE_OPERATION(libOpenAL, "lib module:OpenAL")
ZOR_DEFINE_MODULE_OPERATION(libOggVorbis, "lib module:OggVorbis")
ZOR_DEFINE_MODULE_OPERATION(libOpenSSL, "lib module:OpenSSL")
ZOR_DEFINE_MODULE_OPERATION(gui, "module:gui")
ZOR_DEFINE_MODULE_OPERATION(language, "module:language")
ZOR_DEFINE_MODULE_OPERATION(remote, "module:remote")

#undef ZOR_DEFINE_MODULE_OPERATION

void ApplicationData::deinitialize() {
  // The cleanup functions run first, from the front of the list to its end, while the allocators,
  // callbacks and module states they may rely on are still in place.
  for (auto it = m_deinitializeFunctions.begin(); it != m_deinitializeFunctions.end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    (*it)();
  }

  m_variableAllocators.clear();
  m_objectAllocatorsByName.clear();
  m_objectAllocatorsByGUID.clear();

  // The compression callbacks and the serializer file formats stay: they point into the common
  // and core code, which outlives every module.
  releaseCallbackLists(m_importFromDataCallbacks);
  releaseCallbackLists(m_exportToDataCallbacks);
  releaseCallbackLists(m_importFromFileCallbacks);
  releaseCallbackLists(m_exportToFileCallbacks);

  // With the list emptied, a second deinitialize does not run the same cleanup functions again.
  m_deinitializeFunctions.clear();

  // The reset also lifts a failed state, so a module that could not start may be tried again. The
  // function tables are not touched and stay allocated until the destructor.
  m_commonState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_coreState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_geometryState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_pictureState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_sampleState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_systemState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_projectState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_engineState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_audioState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_graphicsState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_physicsState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_libCairoState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_libD3D11State = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_libVulkanState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_libOpenGLState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_libShadercState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_libOpenALState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_libOggVorbisState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_libOpenSSLState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_guiState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_languageState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  m_remoteState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  // Resetting the states alone would let the old initializers run again. With null here, each
  // Initialize method warns and returns FALSE until its function has been set anew.
  m_coreInitializeFunction = nullptr;
  m_geometryInitializeFunction = nullptr;
  m_pictureInitializeFunction = nullptr;
  m_sampleInitializeFunction = nullptr;
  m_systemInitializeFunction = nullptr;
  m_projectInitializeFunction = nullptr;
  m_engineInitializeFunction = nullptr;
  m_audioInitializeFunction = nullptr;
  m_graphicsInitializeFunction = nullptr;
  m_physicsInitializeFunction = nullptr;
  m_libCairoInitializeFunction = nullptr;
  m_libD3D11InitializeFunction = nullptr;
  m_libVulkanInitializeFunction = nullptr;
  m_libOpenGLInitializeFunction = nullptr;
  m_libShadercInitializeFunction = nullptr;
  m_libOpenALInitializeFunction = nullptr;
  m_libOggVorbisInitializeFunction = nullptr;
  m_libOpenSSLInitializeFunction = nullptr;
  m_guiInitializeFunction = nullptr;
  m_languageInitializeFunction = nullptr;
  m_remoteInitializeFunction = nullptr;

  // Comes after the allocators, the import and export callbacks, the cleanup functions and the
  // initializers are dropped, so none of these still refers to plugin code when the handler goes.
  // The log file is closed later, so messages from this step can still reach it.
  releasePluginModulesHandler();

  // Writes an open run of repeated lines, then closes the file; later lines go to standard error.
  zor_closeLogFile(this);
}

}  // namespace zor
