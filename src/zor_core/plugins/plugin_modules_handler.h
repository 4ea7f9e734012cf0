// PluginModulesHandler, the loader of the plug-in libraries that the application data owns: it
// opens every library of a directory whose name ends in ".so", keeps a PluginModule for each one
// whose entry points bound, initialises them in load order with the host's application data and
// drops those that refuse. It resolves no dependency and checks no version: each plug-in checks
// the framework version itself when it is initialised.
//
// The handler takes no lock: plug-ins are loaded and initialised on one thread (the main thread,
// at start-up), which a debug build asserts.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/i_plugin_modules_handler.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

class IDeserializer;
class ISerializer;

// The loaded libraries belong to one handler: a copy starts with none.
class PluginModulesHandlerLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("PluginModulesHandler", ZOR_PLUGIN_MODULES_HANDLER_CLASS_GUID)

  PluginModulesHandlerLevel() {}
  PluginModulesHandlerLevel(const PluginModulesHandlerLevel&) = delete;
  PluginModulesHandlerLevel& operator=(const PluginModulesHandlerLevel&) = delete;

  void init_This() { m_pluginModules = nullptr; }
  void release_This();

  bool_t loadFromDirectory(const String& p_directory);
  void initializePluginModules(ApplicationData* p_applicationData);

  // Holds the only reference to each module, in load order. Null until the first module bound,
  // then kept (possibly empty) for the handler's life.
  IListOfObjects* m_pluginModules = nullptr;
  [[no_unique_address]] SequenceChecker m_loadSequence;

 private:
  // Opens one library and appends its module when its entry points bind.
  void loadLibrary(const String& p_path);
};

class PluginModulesHandler
    : public ObjectLevelT<PluginModulesHandler, ObjectT<IPluginModulesHandler>, PluginModulesHandlerLevel> {
 public:
  bool_t loadFromDirectory(const String& p_directory) override { return getLevel().loadFromDirectory(p_directory); }
  void initializePluginModules(ApplicationData* p_applicationData) override {
    getLevel().initializePluginModules(p_applicationData);
  }
  IListOfObjects* getPluginModules(bool_t p_retain) const override;
  PluginModulesHandlerReserved* getPluginModulesHandlerReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
