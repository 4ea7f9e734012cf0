// The interface of the handler of the loaded plug-in modules that the application data holds:
// it loads the plug-in libraries of a directory, initialises them with the host's application
// data and hands out the list of those that stayed.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class ApplicationData;
class IListOfObjects;

typedef ObjectReserved PluginModulesHandlerReserved;

class IPluginModulesHandler : public IObject {
 public:
  ~IPluginModulesHandler() override = 0;

  // A relative directory is taken below the plug-ins directory. False only when the directory
  // cannot be listed.
  virtual bool_t loadFromDirectory(const String& p_directory) = 0;
  virtual void initializePluginModules(ApplicationData* p_applicationData) = 0;
  // The IPluginModule objects in load order; null before the first module bound. With p_retain the
  // caller receives a reference to release.
  virtual IListOfObjects* getPluginModules(bool_t p_retain) const = 0;
  virtual PluginModulesHandlerReserved* getPluginModulesHandlerReserved() const = 0;
};

inline IPluginModulesHandler::~IPluginModulesHandler() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IPluginModulesHandler, "PluginModulesHandler", Core, PLUGIN_MODULES_HANDLER)
