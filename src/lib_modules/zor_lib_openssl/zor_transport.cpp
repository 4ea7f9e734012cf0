/*
 * Brings the TLS module up on an application data and makes its classes creatable.
 * libOpenSSLInitialize runs as a chain of gates, each returning FALSE on failure: the argument and
 * version checks, the common and core modules, then class registration and the TLS library. The
 * list of deinitialise functions in the application data doubles as the record of a finished run,
 * so no flag is kept here.
 */
#include "lib_modules/zor_lib_openssl/zor_transport.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/reflection/class_guids_lib_openssl.h"
#include "zor_common/application/version.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"
#include "zor_core/runtime/core_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_lib_openssl_headers.h"

namespace zor {

namespace {

// Every class of the module, each creatable by its class name and by (class GUID, type name).
void registerClasses() {
  ModuleClassRows rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_LIB_OPENSSL);
}

// The module has run on p_appData when its deinitialise function is listed there; the list is
// emptied when the application data deinitialises its modules.
bool_t isInitializedOn(ApplicationData* p_appData) {
  const List<ModuleDeinitialize_FUNC>& functions = p_appData->m_deinitializeFunctions;
  for (auto it = functions.beginConst(); it != functions.endConst(); ++it) {
    if (*it == &openSSLDeinitialize) {
      return TRUE;
    }
  }
  return FALSE;
}

bool_t initializeLibrary() {
  // Each call returns 1 on success, and the first failure skips the calls after it.
  if (OPENSSL_init_ssl(0, nullptr) != 1 ||
      OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr) != 1 ||
      OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr) != 1) {
    // Prints the library's queued errors for this thread and empties the queue, so they do not
    // show up under a later, unrelated failure.
    ERR_print_errors_fp(stderr);
    ZOR_LOG_WARN("Unable to initialize the TLS library");
    return FALSE;
  }
  return TRUE;
}

}  // namespace

bool_t libOpenSSLInitialize(ApplicationData* p_appData) {
  if (p_appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot initialize component module: libOpenSSL");
    return FALSE;
  }
  const uint64_t moduleVersion = zor_getFrameworkVersion();
  if (!zor_isFrameworkVersionCompatible(p_appData->m_frameworkVersion, moduleVersion)) {
    // The version texts are made only for the refusal; the comparison above works on the packed
    // numbers.
    String applicationText;
    String moduleText;
    zor_getVersionString(p_appData->m_frameworkVersion, applicationText);
    zor_getVersionString(moduleVersion, moduleText);
    ZOR_LOG_WARN(
        "Application framework version:%s is incompatible with module framework version:%s. Cannot initialize "
        "component module: libOpenSSL",
        applicationText.getData(), moduleText.getData());
    return FALSE;
  }
  // Installed only once the version is accepted, so a refused application data never replaces the
  // current one.
  zor_setApplicationData(p_appData);
  if (!p_appData->commonInitialize()) {
    ZOR_LOG_WARN("Unable to initialize component module dependency: common");
    return FALSE;
  }
  // Fills in the core initialise function only where none is set, so one the application chose
  // stays in use.
  if (p_appData->m_coreInitializeFunction == nullptr) {
    p_appData->m_coreInitializeFunction = &coreInitialize;
  }
  if (!p_appData->coreInitialize()) {
    ZOR_LOG_WARN("Unable to initialize component module dependency: core");
    return FALSE;
  }
  // A repeated call still passes the checks and the common and core steps above; only the
  // registration, the library start and the listing below are skipped.
  if (isInitializedOn(p_appData)) {
    return TRUE;
  }
  registerClasses();
  if (!initializeLibrary()) {
    return FALSE;
  }
  // Listed last, because the entry means a completed run: after a failed library start the module
  // stays unlisted, and the next call goes through registration and library start again.
  p_appData->m_deinitializeFunctions.pushFront(&openSSLDeinitialize);
  return TRUE;
}

void openSSLDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: libOpenSSL");
  }
}

}  // namespace zor
