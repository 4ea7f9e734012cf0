#include "zor_core/plugins/plugin_module.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

namespace {

bool_t isHexDigit(char p_character) {
  return (p_character >= '0' && p_character <= '9') || (p_character >= 'a' && p_character <= 'f') ||
         (p_character >= 'A' && p_character <= 'F');
}

// Exactly 8-4-4-4-12 hexadecimal digits and nothing else: a partial or padded text would give a
// GUID of mixed origin.
bool_t isWholeGUIDText(const char* p_text) {
  static const size_t LENGTH = 36;
  if (strlen(p_text) != LENGTH) {
    return FALSE;
  }
  for (size_t i = 0; i < LENGTH; ++i) {
    const bool_t separator = i == 8 || i == 13 || i == 18 || i == 23;
    if (separator ? p_text[i] != '-' : !isHexDigit(p_text[i])) {
      return FALSE;
    }
  }
  return TRUE;
}

// A null or empty text means no GUID; any other text that is not a whole GUID is reported.
GUID_t parsePluginGUID(const char* p_text) {
  GUID_t guid;
  memset(guid.m_bytes, 0, sizeof(guid.m_bytes));
  if (p_text == nullptr || p_text[0] == '\0') {
    return guid;
  }
  if (!isWholeGUIDText(p_text)) {
    ZOR_LOG_WARN("Invalid plugin module GUID:%s. Using the zero GUID", zor_escapeLogText(p_text).getData());
    return guid;
  }
  guid.fromString(p_text);
  return guid;
}

bool_t copyText(PluginGetText_FUNC p_entry, String& p_out) {
  if (p_entry == nullptr) {
    return FALSE;
  }
  p_out = String(p_entry());
  return TRUE;
}

}  // namespace

void PluginModuleLevel::init_This() {
  m_getName = nullptr;
  m_getVersion = nullptr;
  m_getLongName = nullptr;
  m_getGUID = nullptr;
  m_getDescription = nullptr;
  m_getNamespace = nullptr;
  m_getDependenciesComponentModules = nullptr;
  m_getDependenciesPluginModules = nullptr;
  m_initialize = nullptr;
  m_deinitialize = nullptr;
  m_isExtensionSupported = nullptr;
  m_getProcAddress = nullptr;
  m_enumPublicObjects = nullptr;
  m_libraryHandle = nullptr;
  m_initializeCalled = FALSE;
}

void PluginModuleLevel::release_This() {
  if (m_libraryHandle != nullptr && !m_initializeCalled) {
    zor_freeLibrary(m_libraryHandle);
  }
  init_This();
}

bool_t PluginModule::getName(String& p_out) const { return copyText(getLevel().m_getName, p_out); }

uint64_t PluginModule::getVersion() const {
  return getLevel().m_getVersion != nullptr ? getLevel().m_getVersion() : 0;
}

bool_t PluginModule::getLongName(String& p_out) const { return copyText(getLevel().m_getLongName, p_out); }

bool_t PluginModule::getPluginGUID(GUID_t& p_out) const {
  if (getLevel().m_getGUID == nullptr) {
    return FALSE;
  }
  p_out = parsePluginGUID(getLevel().m_getGUID());
  return TRUE;
}

bool_t PluginModule::getDescription(String& p_out) const { return copyText(getLevel().m_getDescription, p_out); }

bool_t PluginModule::getNamespace(String& p_out) const { return copyText(getLevel().m_getNamespace, p_out); }

bool_t PluginModule::getDependenciesComponentModules(List<String>& p_out) const {
  if (getLevel().m_getDependenciesComponentModules == nullptr) {
    return FALSE;
  }
  String(getLevel().m_getDependenciesComponentModules()).parseCsvString(',', p_out);
  return TRUE;
}

bool_t PluginModule::getDependenciesPluginModules(List<GUID_t>& p_out) const {
  if (getLevel().m_getDependenciesPluginModules == nullptr) {
    return FALSE;
  }
  List<String> pieces;
  String(getLevel().m_getDependenciesPluginModules()).parseCsvString(',', pieces);
  for (List<String>::iterator it = pieces.begin(); it != pieces.end(); ++it) {
    p_out.pushBack(parsePluginGUID((*it).getData()));
  }
  return TRUE;
}

bool_t PluginModule::initialize(ApplicationData* p_applicationData) {
  if (getLevel().m_initialize == nullptr) {
    return FALSE;
  }
  getLevel().m_initializeCalled = TRUE;
  return getLevel().m_initialize(p_applicationData) != 0 ? TRUE : FALSE;
}

bool_t PluginModule::deinitialize() {
  if (getLevel().m_deinitialize == nullptr) {
    return FALSE;
  }
  getLevel().m_deinitialize();
  return TRUE;
}

bool_t PluginModule::isPluginExtensionSupported(const String& p_name, int* p_value) {
  if (getLevel().m_isExtensionSupported == nullptr) {
    return FALSE;
  }
  return getLevel().m_isExtensionSupported(p_name.getData(), p_value) != 0 ? TRUE : FALSE;
}

void* PluginModule::getProcAddress(const String& p_name) {
  if (getLevel().m_getProcAddress == nullptr) {
    return nullptr;
  }
  return getLevel().m_getProcAddress(p_name.getData());
}

uintptr_t PluginModule::enumPublicObjects(const GUID_t& p_guid) {
  if (getLevel().m_enumPublicObjects == nullptr) {
    return 0;
  }
  GUID_t guid = p_guid;
  return getLevel().m_enumPublicObjects(&guid);
}

namespace {

// Stores the symbol's address in p_entry; false when the library has no such symbol.
template <typename F>
bool_t bindEntry(void* p_handle, const char* p_name, F& p_entry) {
  p_entry = reinterpret_cast<F>(zor_getProcAddress(p_handle, String(p_name)));
  return p_entry != nullptr;
}

}  // namespace

bool_t PluginModule::initLibrary(void* p_handle) {
  PluginModuleLevel& level = getLevel();
  const char* missing = nullptr;
  if (!bindEntry(p_handle, "zor_plugin_getName", level.m_getName)) {
    missing = "zor_plugin_getName";
  } else if (!bindEntry(p_handle, "zor_plugin_getVersion", level.m_getVersion)) {
    missing = "zor_plugin_getVersion";
  } else if (!bindEntry(p_handle, "zor_plugin_getLongName", level.m_getLongName)) {
    missing = "zor_plugin_getLongName";
  } else if (!bindEntry(p_handle, "zor_plugin_getGUID", level.m_getGUID)) {
    missing = "zor_plugin_getGUID";
  } else if (!bindEntry(p_handle, "zor_plugin_getDescription", level.m_getDescription)) {
    missing = "zor_plugin_getDescription";
  } else if (!bindEntry(p_handle, "zor_plugin_getNamespace", level.m_getNamespace)) {
    missing = "zor_plugin_getNamespace";
  } else if (!bindEntry(p_handle, "zor_plugin_getDependenciesComponentModules",
                        level.m_getDependenciesComponentModules)) {
    missing = "zor_plugin_getDependenciesComponentModules";
  } else if (!bindEntry(p_handle, "zor_plugin_getDependenciesPluginModules", level.m_getDependenciesPluginModules)) {
    missing = "zor_plugin_getDependenciesPluginModules";
  } else if (!bindEntry(p_handle, "zor_plugin_initialize", level.m_initialize)) {
    missing = "zor_plugin_initialize";
  } else if (!bindEntry(p_handle, "zor_plugin_deinitialize", level.m_deinitialize)) {
    missing = "zor_plugin_deinitialize";
  } else if (!bindEntry(p_handle, "zor_plugin_isExtensionSupported", level.m_isExtensionSupported)) {
    missing = "zor_plugin_isExtensionSupported";
  } else if (!bindEntry(p_handle, "zor_plugin_getProcAddress", level.m_getProcAddress)) {
    missing = "zor_plugin_getProcAddress";
  }
  if (missing != nullptr) {
    ZOR_LOG_WARN("Unable to load %s. Invalid plugin module", missing);
    level.init_This();
    return FALSE;
  }

  // Asked through the top-level object, so that a class that extends the module answers.
  IPluginModule* top = static_cast<IPluginModule*>(getTLIObject());
  if (top->isPluginExtensionSupported(String("enum_public_objects"), nullptr)) {
    level.m_enumPublicObjects = reinterpret_cast<PluginEnumPublicObjects_FUNC>(getProcAddress(String("enumPublicObjects")));
    if (level.m_enumPublicObjects == nullptr) {
      ZOR_LOG_WARN("Unable to load enumPublicObjects with supported extension enum_public_objects. Invalid plugin "
                   "module");
      level.init_This();
      return FALSE;
    }
  }
  level.m_libraryHandle = p_handle;
  return TRUE;
}

}  // namespace zor
