// The process-wide application data: one per process, created first by main, installed with
// zor_setApplicationData and reached from everywhere through zor_getApplicationData. It holds the
// framework version of the program that created it, the log settings and log file state, the
// program's standard directories, the allocator and callback registries, the component-module
// table with the module function tables, and the plug-in modules handler.
//
// A plug-in carries its own copy of this code but adopts the host's object at its entry point,
// so the order of the fields and of the virtual operations below is shared by the program and
// every plug-in: never reorder, insert or remove a member; a change of layout is a change of the
// framework's minor version.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/pair.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/os/file_system.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/rw_lock.h"

namespace zor {

class ApplicationData;
class IObject;
class IDataFormatInfo;
class IListOfObjects;
class IPluginModulesHandler;
// Defined with their slots in the modules' slot headers (object_factory_slots_<module>.h).
struct CoreModuleFunctionTable;
struct AudioModuleFunctionTable;
struct PictureModuleFunctionTable;
struct SystemModuleFunctionTable;
struct GraphicsModuleFunctionTable;
struct ProjectModuleFunctionTable;
struct GuiModuleFunctionTable;

// Registry entries: allocators and the data callbacks of the compression, import and export
// registries.
typedef void* (*VariableAllocator_FUNC)();
typedef IObject* (*ObjectAllocator_FUNC)();
typedef size_t (*compressData_FUNC)(const void* p_source, size_t p_sourceSize, Array<unsigned char>& p_output,
                                    bool_t p_flag);
typedef size_t (*decompressData_FUNC)(const void* p_source, size_t p_sourceSize, void* p_destination,
                                      size_t p_destinationSize);
typedef IObject* (*importFromData_FUNC)(VariableTypeEnum p_type, const Array<unsigned char>& p_data,
                                        const String& p_format, IDataFormatInfo* p_info);
typedef bool_t (*exportToData_FUNC)(IObject* p_object, Array<unsigned char>& p_output, const String& p_format,
                                    const IDataFormatInfo* p_info);
typedef IObject* (*importFromFile_FUNC)(VariableTypeEnum p_type, const String& p_path, const String& p_format,
                                        IDataFormatInfo* p_info);
typedef bool_t (*exportToFile_FUNC)(IObject* p_object, const String& p_path, const String& p_format,
                                    const IDataFormatInfo* p_info);

// A component module's initialise function (zor::coreInitialize ...) and deinitialise function.
typedef bool_t (*ModuleInitialize_FUNC)(ApplicationData* p_applicationData);
typedef void (*ModuleDeinitialize_FUNC)();

// The locks of the registries cross the plug-in boundary inside this object: each is its native
// block and the function that releases it, whichever deliverable destroys it.
static_assert(sizeof(Mutex) == 2 * sizeof(void*), "the log mutex is a native block and its release function");
static_assert(sizeof(RWLock) == 2 * sizeof(void*), "a registry lock is a native block and its release function");

// Module states.
constexpr uint32_t ZOR_MODULE_STATE_NOT_INITIALIZED = 0;
constexpr uint32_t ZOR_MODULE_STATE_INITIALIZED = 1;
constexpr uint32_t ZOR_MODULE_STATE_FAILED = 2;

class ApplicationData {
 public:
  // Sets every field to its initial value and allocates the empty module function tables. It
  // does not install the object.
  ApplicationData(bool_t p_firstConstruction, bool_t p_useApplicationDirectory);
  // Frees the module function tables. It neither closes the log stream nor runs any deinitialise
  // function: the owner calls deinitialize first.
  virtual ~ApplicationData();

  ApplicationData(const ApplicationData&) = delete;
  ApplicationData& operator=(const ApplicationData&) = delete;

  // Log settings, each read or written under the log mutex.
  virtual LogLevelEnum getLogLevel();
  virtual void setLogLevel(LogLevelEnum p_level);
  virtual void getLogDirectory(String& p_out);
  virtual void setLogDirectory(const String& p_directory);
  virtual bool_t hasLogRotation();
  virtual void setLogRotation(bool_t p_enabled);
  virtual uint32_t getLogMaxNumOfFiles();
  virtual void setLogMaxNumOfFiles(unsigned int p_count);
  // The log file: rotation, opening (called with the log mutex held), its path, whether the log
  // goes somewhere other than standard output, and writing one text.
  virtual void cleanupLogFiles();
  virtual void openLogFile(const String& p_name, const String& p_fileBase);
  virtual void getLogFilePath(String& p_out);
  virtual bool_t isLogFileStdout();
  virtual void printStringOnLogFile(const String& p_text);

  // Executable directory := the process's directory; application, libraries, resources and
  // plug-ins directories := the executable directory.
  virtual void prepareAndSetEssentialDirectories();
  // User data directory := root + company + "/" + application (or the process name) + "/",
  // created where missing; root is p_base, or the user's configuration directory, or (with the
  // application-directory flag and no base) the application directory, which then stands alone.
  virtual void prepareAndSetUserDataDirectory(const String& p_base, const String& p_company,
                                              const String& p_application,
                                              DirectoryPermissionTypeEnum p_permission);
  // As prepareAndSetUserDataDirectory with "log/" appended; the directory is always created and
  // becomes the log directory.
  virtual void prepareAndSetLogDirectory(const String& p_base, const String& p_company, const String& p_application,
                                         DirectoryPermissionTypeEnum p_permission);
  // The handler's list of loaded plug-in modules (with a reference for the caller when p_retain
  // is true), or null without a handler.
  virtual IListOfObjects* getPluginModules(bool_t p_retain) const;

  // Deletes the oldest log files of this program beyond the maximum; called with the log mutex
  // held.
  void applyLogRotation();

  // Component modules. Each answers true once its module is initialised; a module whose
  // initialise function failed answers false until deinitialize, without running it again. All
  // but commonInitialize need the module's initialise function stored first.
  bool_t commonInitialize();
  bool_t coreInitialize();
  bool_t geometryInitialize();
  bool_t pictureInitialize();
  bool_t sampleInitialize();
  bool_t systemInitialize();
  bool_t projectInitialize();
  bool_t engineInitialize();
  bool_t audioInitialize();
  bool_t graphicsInitialize();
  bool_t physicsInitialize();
  bool_t libCairoInitialize();
  bool_t libD3D11Initialize();
  bool_t libVulkanInitialize();
  bool_t libOpenGLInitialize();
  bool_t libShadercInitialize();
  bool_t libOpenALInitialize();
  bool_t libOggVorbisInitialize();
  bool_t libOpenSSLInitialize();
  bool_t guiInitialize();
  bool_t languageInitialize();
  bool_t remoteInitialize();

  // Runs the deinitialise functions front to back (the reverse of initialisation), clears the
  // allocator registries and the import and export callbacks, resets every module, releases the
  // plug-in modules handler and closes the log file. Runs after every other thread has stopped.
  void deinitialize();

  // Creates the plug-in modules handler when needed, loads every directory in order (stopping at
  // the first failure) and initialises the loaded plug-ins with this object.
  bool_t pluginModulesInitialize(const List<String>& p_directories);

  // Fields, in their binding order. All are public: the logger, the registries' template
  // functions expanded in every module, and the application (which stores the initialise
  // functions) reach them directly.
  bool_t m_firstConstruction;
  bool_t m_useApplicationDirectory;
  uint64_t m_frameworkVersion;

  // The logger's state, guarded by m_logMutex.
  LogLevelEnum m_logLevel;
  String m_logDirectory;
  bool_t m_logRotation;
  uint32_t m_logMaxNumOfFiles;
  String m_logLastLine;
  String m_logLastLineTime;
  uint32_t m_logRepeatCount;
  String m_logName;
  String m_logFilePath;
  bool_t m_logFileOpened;
  Mutex m_logMutex;
  int64_t m_logLastSyncTime;
  bool_t m_logLockHeld;

  // Written during start-up only, read without a lock. Each ends with "/".
  String m_executableDirectory;
  String m_applicationDirectory;
  String m_librariesDirectory;
  String m_pluginsDirectory;
  String m_resourcesDirectory;
  String m_userDataDirectory;

  HashMap<String, VariableAllocator_FUNC> m_variableAllocators;
  RWLock m_variablesLock;
  HashMap<String, ObjectAllocator_FUNC> m_objectAllocatorsByName;
  HashMap<Pair<GUID_t, String>, ObjectAllocator_FUNC> m_objectAllocatorsByGUID;
  RWLock m_objectsLock;

  // The lists are owned by their map entry.
  HashMap<String, List<compressData_FUNC>*> m_compressCallbacks;
  HashMap<String, List<decompressData_FUNC>*> m_decompressCallbacks;
  HashMap<Pair<GUID_t, String>, List<importFromData_FUNC>*> m_importFromDataCallbacks;
  HashMap<Pair<GUID_t, String>, List<exportToData_FUNC>*> m_exportToDataCallbacks;
  HashMap<Pair<GUID_t, String>, List<importFromFile_FUNC>*> m_importFromFileCallbacks;
  HashMap<Pair<GUID_t, String>, List<exportToFile_FUNC>*> m_exportToFileCallbacks;
  // Guards the six callback maps and the serializer file formats.
  RWLock m_callbacksLock;
  HashMap<String, String> m_serializerFileFormats;
  // Taken by no operation; kept for the layout.
  RWLock m_serializersLock;

  // Module states (ZOR_MODULE_STATE_*), unlocked: modules are initialised and deinitialised on
  // the main thread only.
  uint32_t m_commonState;
  uint32_t m_coreState;
  uint32_t m_geometryState;
  uint32_t m_pictureState;
  uint32_t m_sampleState;
  uint32_t m_systemState;
  uint32_t m_projectState;
  uint32_t m_engineState;
  uint32_t m_audioState;
  uint32_t m_graphicsState;
  uint32_t m_physicsState;
  uint32_t m_libCairoState;
  uint32_t m_libD3D11State;
  uint32_t m_libVulkanState;
  uint32_t m_libOpenGLState;
  uint32_t m_libShadercState;
  uint32_t m_libOpenALState;
  uint32_t m_libOggVorbisState;
  uint32_t m_libOpenSSLState;
  uint32_t m_guiState;
  uint32_t m_languageState;
  uint32_t m_remoteState;

  // A module's initialise function puts its deinitialise function at the front, so the list runs
  // in the reverse order of initialisation.
  List<ModuleDeinitialize_FUNC> m_deinitializeFunctions;

  CoreModuleFunctionTable* m_core;
  AudioModuleFunctionTable* m_audio;
  GraphicsModuleFunctionTable* m_graphics;
  GuiModuleFunctionTable* m_gui;
  ProjectModuleFunctionTable* m_project;
  PictureModuleFunctionTable* m_picture;
  SystemModuleFunctionTable* m_system;

  // Stored by the application before it calls the module's operation (when still empty).
  ModuleInitialize_FUNC m_coreInitializeFunction;
  ModuleInitialize_FUNC m_geometryInitializeFunction;
  ModuleInitialize_FUNC m_pictureInitializeFunction;
  ModuleInitialize_FUNC m_sampleInitializeFunction;
  ModuleInitialize_FUNC m_systemInitializeFunction;
  ModuleInitialize_FUNC m_projectInitializeFunction;
  ModuleInitialize_FUNC m_engineInitializeFunction;
  ModuleInitialize_FUNC m_audioInitializeFunction;
  ModuleInitialize_FUNC m_graphicsInitializeFunction;
  ModuleInitialize_FUNC m_physicsInitializeFunction;
  ModuleInitialize_FUNC m_libCairoInitializeFunction;
  ModuleInitialize_FUNC m_libD3D11InitializeFunction;
  ModuleInitialize_FUNC m_libVulkanInitializeFunction;
  ModuleInitialize_FUNC m_libOpenGLInitializeFunction;
  ModuleInitialize_FUNC m_libShadercInitializeFunction;
  ModuleInitialize_FUNC m_libOpenALInitializeFunction;
  ModuleInitialize_FUNC m_libOggVorbisInitializeFunction;
  ModuleInitialize_FUNC m_libOpenSSLInitializeFunction;
  ModuleInitialize_FUNC m_guiInitializeFunction;
  ModuleInitialize_FUNC m_languageInitializeFunction;
  ModuleInitialize_FUNC m_remoteInitializeFunction;

  // The logger's; guarded by m_logMutex. Null until the log file is opened.
  FILE* m_logStream;
  IPluginModulesHandler* m_pluginModulesHandler;

 private:
  // Steps shared by the 21 module operations other than commonInitialize.
  bool_t initializeModule(ModuleInitialize_FUNC p_function, uint32_t& p_state, const char* p_moduleName,
                          const char* p_operation);
  // Root and relative part of the user-data and log directories.
  void getUserDirectoryParts(const String& p_base, const String& p_company, const String& p_application,
                             String& p_root, String& p_relative) const;
  // Releases the plug-in modules handler, if any, and forgets it.
  void releasePluginModulesHandler();
};

}  // namespace zor

// The installed object, or null before one is installed.
zor::ApplicationData* zor_getApplicationData();
// Installs p_applicationData (which may be null). Installing the object already installed does
// nothing; installing another one first destroys the one installed before.
void zor_setApplicationData(zor::ApplicationData* p_applicationData);

// Copy the corresponding directory into p_out. Without application data they log a WARN line,
// leave p_out unchanged and answer false.
zor::bool_t zor_getExecutableDirectory(zor::String& p_out);
zor::bool_t zor_getApplicationDirectory(zor::String& p_out);
zor::bool_t zor_getLibrariesDirectory(zor::String& p_out);
zor::bool_t zor_getPluginsDirectory(zor::String& p_out);
zor::bool_t zor_getResourcesDirectory(zor::String& p_out);
zor::bool_t zor_getUserDataDirectory(zor::String& p_out);
