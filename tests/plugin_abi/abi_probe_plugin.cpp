// A probe plug-in: its entry point checks the framework version, adopts the host's application
// data, initialises the core module it depends on through the host's module table, creates the
// host's root object through the core table, and registers its own classes in the host's
// registries: a plain one, and a wrapper around the host's core root object. A second entry point
// reports the application data's layout as the plug-in compiles it.
#include "abi_layout.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/factory_test_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object.h"

namespace {

class PluginProbe : public zor_test::FactoryTestObject {
 public:
  PluginProbe()
      : FactoryTestObject("PluginProbe", zor_test::makeTestGUID("3e0f6a92-7b1d-4c58-a2e4-91d0c6b7f3a5"), "",
                          nullptr) {}
};

const zor::GUID_t WRAPPED_GUID = zor_test::makeTestGUID("3e0f6a92-7b1d-4c58-a2e4-91d0c6b7f3a6");

// A class of the plug-in that extends the host's root object: everything but its identity is the
// host's core object inside.
class PluginWrapped : public zor::WObject {
 public:
  PluginWrapped() { initObjectInterface(); }
  const zor::String& getClassName() const override {
    static const zor::String s_name("PluginWrapped");
    return s_name;
  }
  const zor::GUID_t& getClassGUID() const override { return WRAPPED_GUID; }
  zor::bool_t findClassGUID(const zor::GUID_t& p_classGUID) const override {
    return p_classGUID == WRAPPED_GUID || zor::WObject::findClassGUID(p_classGUID);
  }
  zor::IObject* findInterfaceObjectByClassGUID(const zor::GUID_t& p_classGUID) const override {
    return p_classGUID == WRAPPED_GUID ? const_cast<PluginWrapped*>(this)
                                       : zor::WObject::findInterfaceObjectByClassGUID(p_classGUID);
  }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void zor_plugin_reportLayout(
    const zor::ApplicationData* p_applicationData, zor_abi_test::LayoutReport* p_report) {
  zor_abi_test::fillLayoutReport(p_applicationData, *p_report);
}

extern "C" __attribute__((visibility("default"))) zor::bool_t zor_plugin_initialize(
    zor::ApplicationData* p_applicationData) {
  if (p_applicationData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot initialize plugin module: abiprobe");
    return FALSE;
  }
  if (!zor_checkPluginModuleVersion(p_applicationData, zor_getFrameworkVersion(), "abiprobe", ZOR_FUNCTION)) {
    return FALSE;
  }
  zor_setApplicationData(p_applicationData);
  if (!p_applicationData->commonInitialize() || !p_applicationData->coreInitialize()) {
    return FALSE;
  }
  zor::IObject* hostObject = zor_createObject<zor::IObject>();
  if (hostObject == nullptr) {
    return FALSE;
  }
  ZOR_LOG_INFO("Host root object: %s", hostObject->getClassName().getData());
  hostObject->release();
  zor_addObjectAllocator<PluginProbe>();
  zor_addObjectAllocator<PluginWrapped>();
  return TRUE;
}
