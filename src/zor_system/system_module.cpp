#include "zor_system/system_module.h"

#include <X11/Xlib.h>

#include <cstdint>

#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/os/environment.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/system_functions.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/runtime/core_module.h"
#include "zor_picture/picture_module.h"
#include "zor_sample/sample_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_system_headers.h"
#include "zor_system/fonts/freetype_fonts.h"
#include "zor_system/libraries/runtime_libraries.h"
#include "zor_system/x11/x11_error_trap.h"

namespace zor {

namespace {

// The entries that this system leaves empty: they take their arguments, touch nothing and
// answer false.
bool_t openFileDialogBox(const String&, const String&, uint32_t, String&, String&, bool_t, bool_t) { return FALSE; }
bool_t openMultiFileDialogBox(const String&, const String&, uint32_t, List<String>&, String&, bool_t, bool_t) {
  return FALSE;
}
bool_t saveFileDialogBox(const String&, const String&, uint32_t, String&, String&, bool_t, bool_t, bool_t) {
  return FALSE;
}
bool_t chooseColor(const ColorRGBA<float>&, ColorRGBA<float>&) { return FALSE; }
bool_t chooseFont(const FontDescription&, FontDescription&) { return FALSE; }
bool_t getFontDataFromDescription(const FontDescription&, Array<unsigned char>&) { return FALSE; }
bool_t sendSAS(bool_t) { return FALSE; }

template <typename F>
void setEntry(ApplicationData* p_appData, SystemModuleSlotEnum p_slot, F p_function) {
  zor_setModuleFunction<F>(p_appData->m_system, static_cast<uint32_t>(p_slot), p_function);
}

void fillFunctionTable(ApplicationData* p_appData) {
  setEntry<startSystemDisplay_FUNC>(p_appData, SystemModuleSlotEnum::START_SYSTEM_DISPLAY, &extern_startSystemDisplay);
  setEntry<openFileDialogBox_FUNC>(p_appData, SystemModuleSlotEnum::OPEN_FILE_DIALOG_BOX, &openFileDialogBox);
  setEntry<openMultiFileDialogBox_FUNC>(p_appData, SystemModuleSlotEnum::OPEN_MULTI_FILE_DIALOG_BOX,
                                        &openMultiFileDialogBox);
  setEntry<saveFileDialogBox_FUNC>(p_appData, SystemModuleSlotEnum::SAVE_FILE_DIALOG_BOX, &saveFileDialogBox);
  setEntry<chooseColor_FUNC>(p_appData, SystemModuleSlotEnum::CHOOSE_COLOR, &chooseColor);
  setEntry<chooseFont_FUNC>(p_appData, SystemModuleSlotEnum::CHOOSE_FONT, &chooseFont);
  setEntry<getFontDataFromDescription_FUNC>(p_appData, SystemModuleSlotEnum::GET_FONT_DATA_FROM_DESCRIPTION,
                                            &getFontDataFromDescription);
  setEntry<sendSAS_FUNC>(p_appData, SystemModuleSlotEnum::SEND_SAS, &sendSAS);
  setEntry<createFontFaceFromDescription_FUNC>(p_appData, SystemModuleSlotEnum::CREATE_FONT_FACE_FROM_DESCRIPTION,
                                               &extern_createFontFaceFromDescription);
  setEntry<deleteFontFace_FUNC>(p_appData, SystemModuleSlotEnum::DELETE_FONT_FACE, &extern_deleteFontFace);
  setEntry<setFontSize_FUNC>(p_appData, SystemModuleSlotEnum::SET_FONT_SIZE, &extern_setFontSize);
  setEntry<setCharSize_FUNC>(p_appData, SystemModuleSlotEnum::SET_CHAR_SIZE, &extern_setCharSize);
  setEntry<getFontSizeMetrics_FUNC>(p_appData, SystemModuleSlotEnum::GET_FONT_SIZE_METRICS, &extern_getFontSizeMetrics);
  setEntry<convertGlyphToBitmap_FUNC>(p_appData, SystemModuleSlotEnum::CONVERT_GLYPH_TO_BITMAP,
                                      &extern_convertGlyphToBitmap);
}

const char* displayNameText(const String& p_name) { return p_name.getLength() != 0 ? p_name.getData() : "default"; }

}  // namespace

bool_t systemInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "system")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core)) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, picture)) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, sample)) {
    return FALSE;
  }

  // The audio capture base comes first; the sample rows list it, and the system module makes it.
  ModuleTableRows<SystemModule> rows;
  rows.addByName<AudioCapture>();
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_SYSTEM);
  XInitThreads();
  (void)initializeFreeType();
  zor_bindRuntimeLibraries();
  zor_installX11ErrorHandler();
  p_appData->m_deinitializeFunctions.pushFront(&systemDeinitialize);

  ZOR_ASSERT(p_appData->m_system != NULL);
  rows.storeInto(p_appData->m_system);
  fillFunctionTable(p_appData);
  return TRUE;
}

void systemDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: system");
    return;
  }
  deinitializeFreeType();
  zor_unbindRuntimeLibraries();
}

ISystemDisplay* extern_startSystemDisplay(const String& p_name, bool_t p_private) {
  IObject* waylandObject = zor_createObjectFromName(String("WaylandSystemDisplay"));
  ISystemDisplay* wayland = dynamic_cast<ISystemDisplay*>(waylandObject);
  if (wayland != nullptr && wayland->start(p_name, p_private)) {
    return wayland;
  }
  String virtualWayland;
  const bool_t hasVariable = zor_getEnvironmentVariableString(String("VYX_VIRTUAL_WAYLAND"), virtualWayland);
  if (p_private && hasVariable && virtualWayland == String("1")) {
    ZOR_LOG_WARN("Unable to start the private Wayland display");
    if (waylandObject != nullptr) {
      waylandObject->release();
    }
    return nullptr;
  }
  ZOR_LOG_WARN("Unable to start %s display with Wayland. Fallback to X11",
               zor_escapeLogText(displayNameText(p_name)).getData());
  if (waylandObject != nullptr) {
    waylandObject->release();
  }
  IObject* x11Object = zor_createObjectFromName(String("X11SystemDisplay"));
  ISystemDisplay* systemDisplay = dynamic_cast<ISystemDisplay*>(x11Object);
  if (systemDisplay == nullptr) {
    if (x11Object != nullptr) {
      x11Object->release();
    }
    ZOR_ASSERT(systemDisplay != NULL);
  }
  if (systemDisplay->start(p_name, p_private)) {
    return systemDisplay;
  }
  ZOR_LOG_WARN("Unable to start %s display with X11", zor_escapeLogText(displayNameText(p_name)).getData());
  systemDisplay->release();
  return nullptr;
}

}  // namespace zor
