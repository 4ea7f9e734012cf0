/*
 * Routes block compression and decompression by format name through two separate callback tables
 * held in the application data. The add functions pass a list of names to the shared callback-list
 * helper; the dispatch functions look up one name and forward their arguments to the callback
 * found. The tables are independent, so a format registered in one direction only answers 0 in the
 * other.
 */
#include "zor_common/runtime/compression_registry.h"

#include "zor_common/base/log.h"
#include "zor_common/runtime/callback_lists.h"
#include "zor_common/text/text_escaping.h"

namespace {

// The registry key of a name is the name unchanged. The dispatch functions look up p_name as
// given, so a key that folded "LZ4" to "lz4" would need the same folding there.
zor::String nameKey(const zor::String& p_name) { return p_name; }

}  // namespace

void zor_addCompressDataCallback(const zor::String& p_names, zor::compressData_FUNC p_callback) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot add compressData callback for formats: %s", p_names.getData());
    return;
  }
  zor::addCallbackUnderNames(appData, appData->m_compressCallbacks, p_names, p_callback, &nameKey);
}

void zor_addDecompressDataCallback(const zor::String& p_names, zor::decompressData_FUNC p_callback) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot add decompressData callback for formats: %s", p_names.getData());
    return;
  }
  zor::addCallbackUnderNames(appData, appData->m_decompressCallbacks, p_names, p_callback, &nameKey);
}

size_t zor_compressData(const zor::String& p_name, const void* p_source, size_t p_sourceSize,
                        zor::Array<unsigned char>& p_output, zor::bool_t p_flag) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot compress data with format %s", zor_escapeLogText(p_name).getData());
    return 0;
  }
  zor::bool_t found = FALSE;
  zor::compressData_FUNC compressDataCallback =
      zor::findNewestCallback(appData, appData->m_compressCallbacks, p_name, found);
  // The flag, not the pointer, marks an unknown name, so a null callback that was registered
  // reaches the assertion instead of passing for a missing format.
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
    ZOR_LOG_WARN("Application data is NULL, cannot decompress data with format %s",
                 zor_escapeLogText(p_name).getData());
    return 0;
  }
  zor::bool_t found = FALSE;
  zor::decompressData_FUNC decompressDataCallback =
      zor::findNewestCallback(appData, appData->m_decompressCallbacks, p_name, found);
  if (!found) {
    return 0;
  }
  ZOR_ASSERT(decompressDataCallback != NULL);
  // The destination is a buffer of fixed size, so its size goes along; compression hands over an
  // array instead.
  return decompressDataCallback(p_source, p_sourceSize, p_destination, p_destinationSize);
}
