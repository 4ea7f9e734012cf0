#include "zor_common/os/registry.h"

#include "zor_common/base/log.h"

// Every function ignores its arguments: there is nothing to read or change.
#define ZOR_REGISTRY_UNSUPPORTED()                                 \
  do {                                                             \
    ZOR_LOG_WARN("Registry keys are not supported by current OS"); \
    return FALSE;                                                  \
  } while (0)

zor::bool_t zor_createRegistryKey(zor::RegistryKeyLevelEnum, const zor::String&, zor::bool_t) {
  ZOR_REGISTRY_UNSUPPORTED();
}

zor::bool_t zor_deleteRegistryKey(zor::RegistryKeyLevelEnum, const zor::String&, zor::bool_t) {
  ZOR_REGISTRY_UNSUPPORTED();
}

zor::bool_t zor_getRegistryKeyValueUInt32(zor::RegistryKeyLevelEnum, const zor::String&, const zor::String&, uint32_t&,
                                          zor::bool_t&, zor::bool_t) {
  ZOR_REGISTRY_UNSUPPORTED();
}

zor::bool_t zor_getRegistryKeyValueUInt64(zor::RegistryKeyLevelEnum, const zor::String&, const zor::String&, uint64_t&,
                                          zor::bool_t&, zor::bool_t) {
  ZOR_REGISTRY_UNSUPPORTED();
}

zor::bool_t zor_getRegistryKeyValueString(zor::RegistryKeyLevelEnum, const zor::String&, const zor::String&,
                                          zor::String&, zor::bool_t&, zor::bool_t) {
  ZOR_REGISTRY_UNSUPPORTED();
}

zor::bool_t zor_setRegistryKeyValueUInt32(zor::RegistryKeyLevelEnum, const zor::String&, const zor::String&, uint32_t,
                                          zor::bool_t) {
  ZOR_REGISTRY_UNSUPPORTED();
}

zor::bool_t zor_setRegistryKeyValueUInt64(zor::RegistryKeyLevelEnum, const zor::String&, const zor::String&, uint64_t,
                                          zor::bool_t) {
  ZOR_REGISTRY_UNSUPPORTED();
}

zor::bool_t zor_setRegistryKeyValueString(zor::RegistryKeyLevelEnum, const zor::String&, const zor::String&,
                                          const zor::String&, zor::bool_t) {
  ZOR_REGISTRY_UNSUPPORTED();
}

zor::bool_t zor_deleteRegistryKeyValue(zor::RegistryKeyLevelEnum, const zor::String&, const zor::String&,
                                       zor::bool_t) {
  ZOR_REGISTRY_UNSUPPORTED();
}
