#include "zor_common/runtime/compression_registry.h"

#include "zor_common/base/log.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/zor_threading/rw_lock.h"
#include "zor_common/zor_threading/rw_lock_guard.h"

namespace {

// Puts p_callback at the front of the list of every name in p_names, creating the lists of new
// names, all under one write lock so a reader sees either none or all of the names.
template <typename F>
void addCallback(zor::ApplicationData* p_applicationData, zor::HashMap<zor::String, zor::List<F>*>& p_callbacks,
                 const zor::String& p_names, F p_callback) {
  zor::List<zor::String> names;
  p_names.parseCsvString(',', names);
  zor::RWLockWriteGuard guard(p_applicationData->m_callbacksLock);
  for (auto name = names.begin(); name != names.end(); ++name) {
    auto it = p_callbacks.find(*name);
    zor::List<F>* callbacks = nullptr;
    if (it != p_callbacks.end()) {
      callbacks = it->m_second;
    } else {
      callbacks = new zor::List<F>();
      if (!p_callbacks.pushBack(*name, callbacks, nullptr)) {
        delete callbacks;
        continue;
      }
    }
    callbacks->pushFront(p_callback);
  }
}

// The newest callback of p_name, or null when the name has none. Only the look-up holds the read
// lock: the caller runs the callback after it is released.
template <typename F>
F findNewestCallback(zor::ApplicationData* p_applicationData, zor::HashMap<zor::String, zor::List<F>*>& p_callbacks,
                     const zor::String& p_name, zor::bool_t& p_found) {
  p_found = FALSE;
  F callback = nullptr;
  {
    zor::RWLockReadGuard guard(p_applicationData->m_callbacksLock);
    auto it = p_callbacks.find(p_name);
    if (it != p_callbacks.end() && it->m_second != nullptr && !it->m_second->isEmpty()) {
      callback = it->m_second->front();
      p_found = TRUE;
    }
  }
  return callback;
}

}  // namespace

void zor_addCompressDataCallback(const zor::String& p_names, zor::compressData_FUNC p_callback) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot add compressData callback for formats: %s", p_names.getData());
    return;
  }
  addCallback(appData, appData->m_compressCallbacks, p_names, p_callback);
}

void zor_addDecompressDataCallback(const zor::String& p_names, zor::decompressData_FUNC p_callback) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot add decompressData callback for formats: %s", p_names.getData());
    return;
  }
  addCallback(appData, appData->m_decompressCallbacks, p_names, p_callback);
}

size_t zor_compressData(const zor::String& p_name, const void* p_source, size_t p_sourceSize,
                        zor::Array<unsigned char>& p_output, zor::bool_t p_flag) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot compress data with format %s", p_name.getData());
    return 0;
  }
  zor::bool_t found = FALSE;
  zor::compressData_FUNC compressDataCallback =
      findNewestCallback(appData, appData->m_compressCallbacks, p_name, found);
  if (!found) {
    return 0;
  }
  ZOR_ASSERT(compressDataCallback != NULL);
  return compressDataCallback(p_source, p_sourceSize, p_output, p_flag);
}

size_t zor_decompressData(const zor::String& p_name, const void* p_source, size_t p_sourceSize, void* p_destination,
                          size_t p_destinationSize) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot decompress data with format %s", p_name.getData());
    return 0;
  }
  zor::bool_t found = FALSE;
  zor::decompressData_FUNC decompressDataCallback =
      findNewestCallback(appData, appData->m_decompressCallbacks, p_name, found);
  if (!found) {
    return 0;
  }
  ZOR_ASSERT(decompressDataCallback != NULL);
  return decompressDataCallback(p_source, p_sourceSize, p_destination, p_destinationSize);
}
