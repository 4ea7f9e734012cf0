// The wrapper level of IPluginModule, for classes of other modules that extend the plug-in
// module: each own operation forwards to the inner object with the same arguments and returns its
// result unchanged. WPluginModuleT<I, B> is that level for a class handed out as I that wraps a
// B; WPluginModule wraps and is handed out as IPluginModule.
//
// A plug-in module is neither copied nor serialized: its level services are init_This and
// release_This, run on the inner object's companion for that level only.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_plugin_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WPluginModuleT : public WObjectT<I, B> {
 public:
  bool_t getName(String& p_out) const override { return this->m_interfaceObject->getName(p_out); }
  uint64_t getVersion() const override { return this->m_interfaceObject->getVersion(); }
  bool_t getLongName(String& p_out) const override { return this->m_interfaceObject->getLongName(p_out); }
  bool_t getPluginGUID(GUID_t& p_out) const override { return this->m_interfaceObject->getPluginGUID(p_out); }
  bool_t getDescription(String& p_out) const override { return this->m_interfaceObject->getDescription(p_out); }
  bool_t getNamespace(String& p_out) const override { return this->m_interfaceObject->getNamespace(p_out); }
  bool_t getDependenciesComponentModules(List<String>& p_out) const override {
    return this->m_interfaceObject->getDependenciesComponentModules(p_out);
  }
  bool_t getDependenciesPluginModules(List<GUID_t>& p_out) const override {
    return this->m_interfaceObject->getDependenciesPluginModules(p_out);
  }
  bool_t initialize(ApplicationData* p_applicationData) override {
    return this->m_interfaceObject->initialize(p_applicationData);
  }
  bool_t deinitialize() override { return this->m_interfaceObject->deinitialize(); }
  bool_t isPluginExtensionSupported(const String& p_name, int* p_value) override {
    return this->m_interfaceObject->isPluginExtensionSupported(p_name, p_value);
  }
  void* getProcAddress(const String& p_name) override { return this->m_interfaceObject->getProcAddress(p_name); }
  uintptr_t enumPublicObjects(const GUID_t& p_guid) override {
    return this->m_interfaceObject->enumPublicObjects(p_guid);
  }
  void* getLibraryHandle() const override { return this->m_interfaceObject->getLibraryHandle(); }
  bool_t initLibrary(void* p_handle) override { return this->m_interfaceObject->initLibrary(p_handle); }
  PluginModuleReserved* getPluginModuleReserved() const override {
    return this->m_interfaceObject->getPluginModuleReserved();
  }

  void init_This() { this->m_interfaceObject->getPluginModuleReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getPluginModuleReserved()->release_This(); }
};

typedef WPluginModuleT<IPluginModule> WPluginModule;

}  // namespace zor
