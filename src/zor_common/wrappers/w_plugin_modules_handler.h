// The wrapper level of IPluginModulesHandler, for classes of other modules that extend the
// plug-in modules handler: each own operation forwards to the inner object with the same
// arguments and returns its result unchanged. WPluginModulesHandlerT<I, B> is that level for a
// class handed out as I that wraps a B; WPluginModulesHandler wraps and is handed out as
// IPluginModulesHandler.
//
// The handler is neither copied nor serialized: its level services are init_This and
// release_This, run on the inner object's companion for that level only.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_plugin_modules_handler.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WPluginModulesHandlerT : public WObjectT<I, B> {
 public:
  bool_t loadFromDirectory(const String& p_directory) override {
    return this->m_interfaceObject->loadFromDirectory(p_directory);
  }
  void initializePluginModules(ApplicationData* p_applicationData) override {
    this->m_interfaceObject->initializePluginModules(p_applicationData);
  }
  IListOfObjects* getPluginModules(bool_t p_retain) const override {
    return this->m_interfaceObject->getPluginModules(p_retain);
  }
  PluginModulesHandlerReserved* getPluginModulesHandlerReserved() const override {
    return this->m_interfaceObject->getPluginModulesHandlerReserved();
  }

  void init_This() { this->m_interfaceObject->getPluginModulesHandlerReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getPluginModulesHandlerReserved()->release_This(); }
};

typedef WPluginModulesHandlerT<IPluginModulesHandler> WPluginModulesHandler;

}  // namespace zor
