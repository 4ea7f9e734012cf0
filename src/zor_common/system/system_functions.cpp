#include "zor_common/system/system_functions.h"

#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/base/log.h"

namespace {

using zor::SystemModuleSlotEnum;

// The entry in p_slot, or null with the reason logged under p_function; p_failure is the text of
// the stub's failure value in the empty-entry line.
template <typename F>
F findSystemFunction(SystemModuleSlotEnum p_slot, const char* p_name, const char* p_failure, const char* p_function) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Application data is NULL, cannot execute call %s. Return FALSE", p_name);
    return nullptr;
  }
  if (appData->m_system == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, "appData->m_system != NULL");
  }
  F function = zor_getModuleFunction<F>(appData->m_system, static_cast<uint32_t>(p_slot));
  if (function == nullptr) {
    zor_logMissingModuleFunction(p_function, p_name, p_failure);
  }
  return function;
}

}  // namespace

#define ZOR_FIND_SYSTEM_FUNCTION(p_type, p_slot, p_name, p_failure) \
  findSystemFunction<zor::p_type>(SystemModuleSlotEnum::p_slot, p_name, p_failure, ZOR_FUNCTION)

zor::ISystemDisplay* zor_system_startSystemDisplay(const zor::String& p_name, zor::bool_t p_private) {
  auto call =
      ZOR_FIND_SYSTEM_FUNCTION(startSystemDisplay_FUNC, START_SYSTEM_DISPLAY, "startSystemDisplay", "NULL");
  return call != nullptr ? call(p_name, p_private) : nullptr;
}

zor::bool_t zor_system_openFileDialogBox(const zor::String& p_title, const zor::String& p_filter,
                                         uint32_t p_filterIndex, zor::String& p_path, zor::String& p_directory,
                                         zor::bool_t p_flag1, zor::bool_t p_flag2) {
  auto call = ZOR_FIND_SYSTEM_FUNCTION(openFileDialogBox_FUNC, OPEN_FILE_DIALOG_BOX, "openFileDialogBox", "FALSE");
  return call != nullptr ? call(p_title, p_filter, p_filterIndex, p_path, p_directory, p_flag1, p_flag2) : FALSE;
}

zor::bool_t zor_system_openMultiFileDialogBox(const zor::String& p_title, const zor::String& p_filter,
                                              uint32_t p_filterIndex, zor::List<zor::String>& p_paths,
                                              zor::String& p_directory, zor::bool_t p_flag1, zor::bool_t p_flag2) {
  auto call = ZOR_FIND_SYSTEM_FUNCTION(openMultiFileDialogBox_FUNC, OPEN_MULTI_FILE_DIALOG_BOX,
                                       "openMultiFileDialogBox", "FALSE");
  return call != nullptr ? call(p_title, p_filter, p_filterIndex, p_paths, p_directory, p_flag1, p_flag2) : FALSE;
}

zor::bool_t zor_system_saveFileDialogBox(const zor::String& p_title, const zor::String& p_filter,
                                         uint32_t p_filterIndex, zor::String& p_path, zor::String& p_directory,
                                         zor::bool_t p_flag1, zor::bool_t p_flag2, zor::bool_t p_flag3) {
  auto call = ZOR_FIND_SYSTEM_FUNCTION(saveFileDialogBox_FUNC, SAVE_FILE_DIALOG_BOX, "saveFileDialogBox", "FALSE");
  return call != nullptr ? call(p_title, p_filter, p_filterIndex, p_path, p_directory, p_flag1, p_flag2, p_flag3)
                         : FALSE;
}

zor::bool_t zor_system_chooseColor(const zor::ColorRGBA<float>& p_initial, zor::ColorRGBA<float>& p_chosen) {
  auto call = ZOR_FIND_SYSTEM_FUNCTION(chooseColor_FUNC, CHOOSE_COLOR, "chooseColor", "FALSE");
  return call != nullptr ? call(p_initial, p_chosen) : FALSE;
}

zor::bool_t zor_system_chooseFont(const zor::FontDescription& p_initial, zor::FontDescription& p_chosen) {
  auto call = ZOR_FIND_SYSTEM_FUNCTION(chooseFont_FUNC, CHOOSE_FONT, "chooseFont", "FALSE");
  return call != nullptr ? call(p_initial, p_chosen) : FALSE;
}

zor::bool_t zor_system_getFontDataFromDescription(const zor::FontDescription& p_description,
                                                  zor::Array<unsigned char>& p_data) {
  auto call = ZOR_FIND_SYSTEM_FUNCTION(getFontDataFromDescription_FUNC, GET_FONT_DATA_FROM_DESCRIPTION,
                                       "getFontDataFromDescription", "FALSE");
  return call != nullptr ? call(p_description, p_data) : FALSE;
}

zor::bool_t zor_system_sendSAS(zor::bool_t p_flag) {
  auto call = ZOR_FIND_SYSTEM_FUNCTION(sendSAS_FUNC, SEND_SAS, "sendSAS", "FALSE");
  return call != nullptr ? call(p_flag) : FALSE;
}

zor::FontFace zor_system_createFontFaceFromDescription(const zor::FontDescription& p_description) {
  auto call = ZOR_FIND_SYSTEM_FUNCTION(createFontFaceFromDescription_FUNC, CREATE_FONT_FACE_FROM_DESCRIPTION,
                                       "createFontFaceFromDescription", "FALSE");
  return call != nullptr ? call(p_description) : nullptr;
}

zor::bool_t zor_system_deleteFontFace(zor::FontFace p_face) {
  auto call = ZOR_FIND_SYSTEM_FUNCTION(deleteFontFace_FUNC, DELETE_FONT_FACE, "deleteFontFace", "FALSE");
  return call != nullptr ? call(p_face) : FALSE;
}

zor::bool_t zor_system_setFontSize(zor::FontFace p_face, float p_size) {
  auto call = ZOR_FIND_SYSTEM_FUNCTION(setFontSize_FUNC, SET_FONT_SIZE, "setFontSize", "FALSE");
  return call != nullptr ? call(p_face, p_size) : FALSE;
}

zor::bool_t zor_system_setCharSize(zor::FontFace p_face, float p_size) {
  auto call = ZOR_FIND_SYSTEM_FUNCTION(setCharSize_FUNC, SET_CHAR_SIZE, "setCharSize", "FALSE");
  return call != nullptr ? call(p_face, p_size) : FALSE;
}

zor::bool_t zor_system_getFontSizeMetrics(zor::FontFace p_face, zor::FontSizeMetrics& p_metrics) {
  auto call =
      ZOR_FIND_SYSTEM_FUNCTION(getFontSizeMetrics_FUNC, GET_FONT_SIZE_METRICS, "getFontSizeMetrics", "FALSE");
  return call != nullptr ? call(p_face, p_metrics) : FALSE;
}

zor::GlyphBitmapInfo* zor_system_convertGlyphToBitmap(zor::FontFace p_face, uint32_t p_charCode, uint32_t p_border) {
  auto call = ZOR_FIND_SYSTEM_FUNCTION(convertGlyphToBitmap_FUNC, CONVERT_GLYPH_TO_BITMAP, "convertGlyphToBitmap",
                                       "FALSE");
  return call != nullptr ? call(p_face, p_charCode, p_border) : nullptr;
}
