// A plug-in for the loader's tests, built once per behaviour from the compile definitions its
// build gives: FIXTURE_NAME, FIXTURE_ACCEPT (initialisation accepted after the version check, or
// refused), FIXTURE_GUID, FIXTURE_COMPONENT_DEPENDENCIES, FIXTURE_PLUGIN_DEPENDENCIES,
// FIXTURE_WITHOUT_NAMESPACE (the entry point left out), FIXTURE_NEXT_MINOR_VERSION (built for the
// next minor framework version), FIXTURE_ENUM_PUBLIC_OBJECTS (1: the extension with its
// procedure, 2: announced without it) and FIXTURE_UNRESOLVED (its initialisation calls a function
// that no library defines). An accepting plug-in adopts the host's application data
// and registers the class "Fixture_<name>" there, its class GUID ending in FIXTURE_CLASS_GUID_TAIL.
#include <cstdint>
#include <cstring>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/factory_test_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/version.h"

#ifndef FIXTURE_GUID
#define FIXTURE_GUID nullptr
#endif
#ifndef FIXTURE_COMPONENT_DEPENDENCIES
#define FIXTURE_COMPONENT_DEPENDENCIES ""
#endif
#ifndef FIXTURE_PLUGIN_DEPENDENCIES
#define FIXTURE_PLUGIN_DEPENDENCIES ""
#endif
#ifndef FIXTURE_CLASS_GUID_TAIL
#define FIXTURE_CLASS_GUID_TAIL "0000000000ff"
#endif
#ifndef FIXTURE_ENUM_PUBLIC_OBJECTS
#define FIXTURE_ENUM_PUBLIC_OBJECTS 0
#endif

#define FIXTURE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

class FixtureObject : public zor_test::FactoryTestObject {
 public:
  FixtureObject()
      : FactoryTestObject("Fixture_" FIXTURE_NAME,
                          zor_test::makeTestGUID("7f000000-0000-4000-8000-" FIXTURE_CLASS_GUID_TAIL), "", nullptr) {}
};

uint64_t moduleFrameworkVersion() {
#ifdef FIXTURE_NEXT_MINOR_VERSION
  const uint64_t version = zor_getFrameworkVersion();
  return zor_encodeVersion64(zor_getMajorVersion64(version), zor_getMinorVersion64(version) + 1, 0);
#else
  return zor_getFrameworkVersion();
#endif
}

#ifdef FIXTURE_UNRESOLVED
// Defined nowhere: the library links, and only the loader can tell.
extern "C" __attribute__((visibility("default"))) void zor_fixture_undefinedFunction();
#endif

// Answers the GUID's first byte plus one, so a test sees its argument arrive.
uintptr_t enumPublicObjects(GUID_t* p_guid) { return static_cast<uintptr_t>(p_guid->m_bytes[0]) + 1; }

}  // namespace

FIXTURE_EXPORT const char* zor_plugin_getName() { return FIXTURE_NAME; }
FIXTURE_EXPORT uint64_t zor_plugin_getVersion() { return zor_encodeVersion64(3, 2, 1); }
FIXTURE_EXPORT const char* zor_plugin_getLongName() { return "Fixture plug-in " FIXTURE_NAME; }
FIXTURE_EXPORT const char* zor_plugin_getGUID() { return FIXTURE_GUID; }
FIXTURE_EXPORT const char* zor_plugin_getDescription() { return "Loaded by the loader's tests"; }
#ifndef FIXTURE_WITHOUT_NAMESPACE
FIXTURE_EXPORT const char* zor_plugin_getNamespace() { return "zor_fixture"; }
#endif
FIXTURE_EXPORT const char* zor_plugin_getDependenciesComponentModules() { return FIXTURE_COMPONENT_DEPENDENCIES; }
FIXTURE_EXPORT const char* zor_plugin_getDependenciesPluginModules() { return FIXTURE_PLUGIN_DEPENDENCIES; }

FIXTURE_EXPORT uint8_t zor_plugin_initialize(void* p_applicationData) {
  zor::ApplicationData* applicationData = static_cast<zor::ApplicationData*>(p_applicationData);
  if (applicationData == nullptr) {
    return 0;
  }
  if (!zor_checkPluginModuleVersion(applicationData, moduleFrameworkVersion(), FIXTURE_NAME, ZOR_FUNCTION)) {
    return 0;
  }
  if (!FIXTURE_ACCEPT) {
    return 0;
  }
#ifdef FIXTURE_UNRESOLVED
  zor_fixture_undefinedFunction();
#endif
  zor_setApplicationData(applicationData);
  zor_addObjectAllocator<FixtureObject>();
  ZOR_LOG_INFO("Registered Fixture_%s", FIXTURE_NAME);
  return 1;
}

FIXTURE_EXPORT void zor_plugin_deinitialize() {}

FIXTURE_EXPORT uint8_t zor_plugin_isExtensionSupported(const char* p_name, int*) {
  return FIXTURE_ENUM_PUBLIC_OBJECTS != 0 && strcmp(p_name, "enum_public_objects") == 0;
}

FIXTURE_EXPORT void* zor_plugin_getProcAddress(const char* p_name) {
  if (FIXTURE_ENUM_PUBLIC_OBJECTS == 1 && strcmp(p_name, "enumPublicObjects") == 0) {
    return reinterpret_cast<void*>(&enumPublicObjects);
  }
  return nullptr;
}
