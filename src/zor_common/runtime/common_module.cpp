#include "zor_common/runtime/common_module.h"

#include <csignal>

#include "zor_common/base/log.h"
#include "zor_common/compression/compression.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/version.h"
#include "zor_common/shape2d/path2d_command.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"
#include "zor_common/zor_threading/thread_id.h"

namespace zor {

namespace {
// Each command over float, then over double.
template <template <typename> class Command>
void registerPathCommandAllocators() {
  zor_addUnknownVariableAllocator<Command<float>>();
  zor_addUnknownVariableAllocator<Command<double>>();
}

// The common module's own "lz4" and "zip" callbacks. Each copy of the common code (the program's
// and every plug-in's) registers its own, so a name always reaches code that is still loaded.
size_t compressLZ4(const void* p_src, size_t p_size, Array<unsigned char>& p_out, bool_t p_shrink) {
  return zor_compressLZ4(p_src, p_size, p_out, p_shrink);
}
size_t decompressLZ4(const void* p_src, size_t p_size, void* p_dst, size_t p_dstSize) {
  return zor_decompressLZ4(p_src, p_size, p_dst, p_dstSize);
}
size_t compressZIP(const void* p_src, size_t p_size, Array<unsigned char>& p_out, bool_t p_shrink) {
  return zor_compressZIP(p_src, p_size, p_out, p_shrink);
}
size_t decompressZIP(const void* p_src, size_t p_size, void* p_dst, size_t p_dstSize) {
  return zor_decompressZIP(p_src, p_size, p_dst, p_dstSize);
}
}  // namespace

// Defined beside the module's entry point, which registers through the factory and the
// registries: the application data itself sits below them.
bool_t ApplicationData::commonInitialize() {
  if (m_commonState == ZOR_MODULE_STATE_FAILED) {
    return FALSE;
  }
  if (m_commonState == ZOR_MODULE_STATE_INITIALIZED) {
    return TRUE;
  }
  if (zor::commonInitialize(this)) {
    m_commonState = ZOR_MODULE_STATE_INITIALIZED;
    return TRUE;
  }
  m_commonState = ZOR_MODULE_STATE_FAILED;
  return FALSE;
}

bool_t commonInitialize(ApplicationData* p_applicationData) {
  if (p_applicationData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot initialize component module: common");
    return FALSE;
  }
  zor_setMainThreadId(zor_getCurrentThreadId());
  zor_setApplicationData(p_applicationData);
  // Paths and hulls recreate their commands by type name when they are read back.
  registerPathCommandAllocators<Path2DCommand>();
  registerPathCommandAllocators<MoveToPath2DCommand>();
  registerPathCommandAllocators<LineToPath2DCommand>();
  registerPathCommandAllocators<CurveToPath2DCommand>();
  registerPathCommandAllocators<SmoothPath2DCommand>();
  registerPathCommandAllocators<QuadCurveToPath2DCommand>();
  registerPathCommandAllocators<QuadSmoothPath2DCommand>();
  registerPathCommandAllocators<ArcPath2DCommand>();
  registerPathCommandAllocators<ClosePath2DCommand>();
  zor_addCompressDataCallback("lz4", &compressLZ4);
  zor_addDecompressDataCallback("lz4", &decompressLZ4);
  zor_addCompressDataCallback("zip", &compressZIP);
  zor_addDecompressDataCallback("zip", &decompressZIP);
  // Writing to a closed socket then fails with an error the caller reports, instead of ending the
  // process.
  signal(SIGPIPE, SIG_IGN);
  p_applicationData->m_deinitializeFunctions.pushFront(&commonDeinitialize);
  return TRUE;
}

void commonDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: common");
  }
}

}  // namespace zor

zor::bool_t zor_isFrameworkVersionCompatible(uint64_t p_applicationVersion, uint64_t p_moduleVersion) {
  if (zor_getMajorVersion64(p_applicationVersion) != zor_getMajorVersion64(p_moduleVersion)) {
    return FALSE;
  }
  return zor_getMinorVersion64(p_applicationVersion) == zor_getMinorVersion64(p_moduleVersion) ? TRUE : FALSE;
}

namespace {
zor::bool_t checkVersion(const zor::ApplicationData* p_applicationData, uint64_t p_moduleVersion,
                         const char* p_moduleName, const char* p_logModule, const char* p_function,
                         const char* p_kind) {
  if (zor_isFrameworkVersionCompatible(p_applicationData->m_frameworkVersion, p_moduleVersion)) {
    return TRUE;
  }
  zor::String applicationText;
  zor::String moduleText;
  zor_getVersionString(p_applicationData->m_frameworkVersion, applicationText);
  zor_getVersionString(p_moduleVersion, moduleText);
  zor_printLog(p_logModule, FALSE, zor::LogLevelEnum::WARN, p_function,
               "Application framework version:%s is incompatible with module framework version:%s. Cannot "
               "initialize %s module: %s",
               applicationText.getData(), moduleText.getData(), p_kind, p_moduleName);
  return FALSE;
}
}  // namespace

zor::bool_t zor_checkComponentModuleVersion(const zor::ApplicationData* p_applicationData, uint64_t p_moduleVersion,
                                            const char* p_moduleName, const char* p_function) {
  return checkVersion(p_applicationData, p_moduleVersion, p_moduleName, p_moduleName, p_function, "component");
}

zor::bool_t zor_checkPluginModuleVersion(const zor::ApplicationData* p_applicationData, uint64_t p_moduleVersion,
                                         const char* p_moduleName, const char* p_function) {
  return checkVersion(p_applicationData, p_moduleVersion, p_moduleName, p_moduleName, p_function, "plugin");
}

zor::bool_t zor_startComponentModule(zor::ApplicationData* p_applicationData, uint64_t p_moduleVersion,
                                     const char* p_moduleName, const char* p_logModule, const char* p_function) {
  if (p_applicationData == nullptr) {
    zor_printLog(p_logModule, FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Application data is NULL, cannot initialize component module: %s", p_moduleName);
    return FALSE;
  }
  if (!zor_checkComponentModuleVersion(p_applicationData, p_moduleVersion, p_moduleName, p_function)) {
    return FALSE;
  }
  zor_setApplicationData(p_applicationData);
  if (!p_applicationData->commonInitialize()) {
    zor_printLog(p_logModule, FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Unable to initialize component module dependency: common");
    return FALSE;
  }
  return TRUE;
}

zor::bool_t zor_startPluginModule(zor::ApplicationData* p_applicationData, uint64_t p_moduleVersion,
                                  const char* p_messageName, const PluginModuleDependency* p_dependencies,
                                  uint32_t p_count, const char* p_logModule, const char* p_function) {
  if (p_applicationData == nullptr) {
    zor_printLog(p_logModule, FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Application data is NULL, cannot initialize plugin module: %s", p_messageName);
    return FALSE;
  }
  if (!checkVersion(p_applicationData, p_moduleVersion, p_messageName, p_logModule, p_function, "plugin")) {
    return FALSE;
  }
  zor_setApplicationData(p_applicationData);
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!(p_applicationData->*p_dependencies[i].m_initialize)()) {
      zor_printLog(p_logModule, FALSE, zor::LogLevelEnum::WARN, p_function,
                   "Unable to initialize component module dependency: %s", p_dependencies[i].m_name);
      return FALSE;
    }
  }
  return TRUE;
}

zor::bool_t zor_openPluginRuntime(void** p_library, const char* p_libraryName, const char* p_messageName,
                                  const char* p_logModule, const char* p_function) {
  if (*p_library != nullptr) {
    zor_printLog(p_logModule, FALSE, zor::LogLevelEnum::WARN, p_function, "Component module %s is already initialized",
                 p_messageName);
    return FALSE;
  }
  *p_library = zor_loadLibrary(zor::String(p_libraryName), TRUE, FALSE, FALSE, FALSE);
  if (*p_library == nullptr) {
    zor_printLog(p_logModule, FALSE, zor::LogLevelEnum::WARN, p_function, "Unable to load library:%s", p_libraryName);
    return FALSE;
  }
  return TRUE;
}

zor::bool_t zor_initializeModuleDependency(zor::ApplicationData* p_applicationData,
                                           zor::ModuleInitialize_FUNC zor::ApplicationData::*p_stored,
                                           zor::ModuleInitialize_FUNC p_default,
                                           zor::bool_t (zor::ApplicationData::*p_run)(), const char* p_dependency,
                                           const char* p_logModule, const char* p_function) {
  if (p_applicationData->*p_stored == nullptr) {
    p_applicationData->*p_stored = p_default;
  }
  if (!(p_applicationData->*p_run)()) {
    zor_printLog(p_logModule, FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Unable to initialize component module dependency: %s", p_dependency);
    return FALSE;
  }
  return TRUE;
}
