// The binding layout of the application data as one side of the plug-in boundary compiles it:
// the offset of every field within the object and the dispatch slot of every operation. The
// program and the probe plug-in each fill a report from their own view of the same object, so a
// difference between them, or from the frozen slot numbers, is a layout the two sides disagree on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "zor_common/application/application_data.h"

// Every field, in declaration order.
#define ZOR_ABI_APPLICATION_DATA_FIELDS(p_field) \
  p_field(m_firstConstruction) \
  p_field(m_useApplicationDirectory) \
  p_field(m_frameworkVersion) \
  p_field(m_logLevel) \
  p_field(m_logDirectory) \
  p_field(m_logRotation) \
  p_field(m_logMaxNumOfFiles) \
  p_field(m_logLastLine) \
  p_field(m_logLastLineTime) \
  p_field(m_logRepeatCount) \
  p_field(m_logName) \
  p_field(m_logFilePath) \
  p_field(m_logFileOpened) \
  p_field(m_logMutex) \
  p_field(m_logLastSyncTime) \
  p_field(m_logLockHeld) \
  p_field(m_executableDirectory) \
  p_field(m_applicationDirectory) \
  p_field(m_librariesDirectory) \
  p_field(m_pluginsDirectory) \
  p_field(m_resourcesDirectory) \
  p_field(m_userDataDirectory) \
  p_field(m_variableAllocators) \
  p_field(m_variablesLock) \
  p_field(m_objectAllocatorsByName) \
  p_field(m_objectAllocatorsByGUID) \
  p_field(m_objectsLock) \
  p_field(m_compressCallbacks) \
  p_field(m_decompressCallbacks) \
  p_field(m_importFromDataCallbacks) \
  p_field(m_exportToDataCallbacks) \
  p_field(m_importFromFileCallbacks) \
  p_field(m_exportToFileCallbacks) \
  p_field(m_callbacksLock) \
  p_field(m_serializerFileFormats) \
  p_field(m_serializersLock) \
  p_field(m_commonState) \
  p_field(m_coreState) \
  p_field(m_geometryState) \
  p_field(m_pictureState) \
  p_field(m_sampleState) \
  p_field(m_systemState) \
  p_field(m_projectState) \
  p_field(m_engineState) \
  p_field(m_audioState) \
  p_field(m_graphicsState) \
  p_field(m_physicsState) \
  p_field(m_libCairoState) \
  p_field(m_libD3D11State) \
  p_field(m_libVulkanState) \
  p_field(m_libOpenGLState) \
  p_field(m_libShadercState) \
  p_field(m_libOpenALState) \
  p_field(m_libOggVorbisState) \
  p_field(m_libOpenSSLState) \
  p_field(m_guiState) \
  p_field(m_languageState) \
  p_field(m_remoteState) \
  p_field(m_deinitializeFunctions) \
  p_field(m_core) \
  p_field(m_audio) \
  p_field(m_graphics) \
  p_field(m_gui) \
  p_field(m_project) \
  p_field(m_picture) \
  p_field(m_system) \
  p_field(m_coreInitializeFunction) \
  p_field(m_geometryInitializeFunction) \
  p_field(m_pictureInitializeFunction) \
  p_field(m_sampleInitializeFunction) \
  p_field(m_systemInitializeFunction) \
  p_field(m_projectInitializeFunction) \
  p_field(m_engineInitializeFunction) \
  p_field(m_audioInitializeFunction) \
  p_field(m_graphicsInitializeFunction) \
  p_field(m_physicsInitializeFunction) \
  p_field(m_libCairoInitializeFunction) \
  p_field(m_libD3D11InitializeFunction) \
  p_field(m_libVulkanInitializeFunction) \
  p_field(m_libOpenGLInitializeFunction) \
  p_field(m_libShadercInitializeFunction) \
  p_field(m_libOpenALInitializeFunction) \
  p_field(m_libOggVorbisInitializeFunction) \
  p_field(m_libOpenSSLInitializeFunction) \
  p_field(m_guiInitializeFunction) \
  p_field(m_languageInitializeFunction) \
  p_field(m_remoteInitializeFunction) \
  p_field(m_logStream) \
  p_field(m_pluginModulesHandler)

// Every virtual operation after the two destructors, in dispatch order.
#define ZOR_ABI_APPLICATION_DATA_OPERATIONS(p_operation) \
  p_operation(getLogLevel) \
  p_operation(setLogLevel) \
  p_operation(getLogDirectory) \
  p_operation(setLogDirectory) \
  p_operation(hasLogRotation) \
  p_operation(setLogRotation) \
  p_operation(getLogMaxNumOfFiles) \
  p_operation(setLogMaxNumOfFiles) \
  p_operation(cleanupLogFiles) \
  p_operation(openLogFile) \
  p_operation(getLogFilePath) \
  p_operation(isLogFileStdout) \
  p_operation(printStringOnLogFile) \
  p_operation(prepareAndSetEssentialDirectories) \
  p_operation(prepareAndSetUserDataDirectory) \
  p_operation(prepareAndSetLogDirectory) \
  p_operation(getPluginModules)

namespace zor_abi_test {

constexpr size_t FIELD_COUNT = 0
#define ZOR_ABI_COUNT(p_name) +1
    ZOR_ABI_APPLICATION_DATA_FIELDS(ZOR_ABI_COUNT);
constexpr size_t OPERATION_COUNT = 0 ZOR_ABI_APPLICATION_DATA_OPERATIONS(ZOR_ABI_COUNT);
#undef ZOR_ABI_COUNT

// Plain data, so it crosses the boundary as bytes.
struct LayoutReport {
  uint64_t m_objectSize;
  uint64_t m_fieldOffsets[FIELD_COUNT];
  uint64_t m_operationSlots[OPERATION_COUNT];
};

// The dispatch slot of a virtual operation under the Itanium C++ ABI, where the pointer to a
// virtual member holds 1 plus the operation's offset in the table.
template <typename M>
uint64_t slotOf(M p_member) {
  uintptr_t words[2];
  static_assert(sizeof(p_member) == sizeof(words), "a member function pointer is two words");
  memcpy(words, &p_member, sizeof(words));
  return (words[0] - 1) / sizeof(void*);
}

// Offsets are measured on the given object, the host's, as the side compiling this sees it.
inline void fillLayoutReport(const zor::ApplicationData* p_applicationData, LayoutReport& p_report) {
  const char* base = reinterpret_cast<const char*>(p_applicationData);
  size_t field = 0;
  size_t operation = 0;
  p_report.m_objectSize = sizeof(zor::ApplicationData);
#define ZOR_ABI_OFFSET(p_name) \
  p_report.m_fieldOffsets[field++] = static_cast<uint64_t>(reinterpret_cast<const char*>(&p_applicationData->p_name) - base);
  ZOR_ABI_APPLICATION_DATA_FIELDS(ZOR_ABI_OFFSET)
#undef ZOR_ABI_OFFSET
#define ZOR_ABI_SLOT(p_name) p_report.m_operationSlots[operation++] = slotOf(&zor::ApplicationData::p_name);
  ZOR_ABI_APPLICATION_DATA_OPERATIONS(ZOR_ABI_SLOT)
#undef ZOR_ABI_SLOT
}

}  // namespace zor_abi_test
