// A probe plug-in: its entry point checks the framework version, adopts the host's application
// data, initialises the core module it depends on through the host's module table, creates the
// host's root object through the core table, and registers its own class in the host's
// registries.
#include "zor_common/base/log.h"
#include "zor_common/runtime/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/factory_test_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/version.h"

namespace {

class PluginProbe : public zor_test::FactoryTestObject {
 public:
  PluginProbe()
      : FactoryTestObject("PluginProbe", zor_test::makeTestGUID("3e0f6a92-7b1d-4c58-a2e4-91d0c6b7f3a5"), "",
                          nullptr) {}
};

}  // namespace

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
  return TRUE;
}
