// The system module's cross-module functions as other modules and the plug-ins call them: the
// way into the display layer, the dialogs (empty in this system: they answer false) and the font
// back end, each read from the system table of the application data under its read lock and
// called outside it, so code that does not link the system module can start a display or render
// text.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/math/color.h"
#include "zor_common/records/font_description.h"
#include "zor_common/system/font_types.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/text/string.h"

namespace zor {

class ISystemDisplay;

typedef ISystemDisplay* (*startSystemDisplay_FUNC)(const String& p_name, bool_t p_private);
typedef bool_t (*openFileDialogBox_FUNC)(const String& p_title, const String& p_filter, uint32_t p_filterIndex,
                                         String& p_path, String& p_directory, bool_t p_flag1, bool_t p_flag2);
typedef bool_t (*openMultiFileDialogBox_FUNC)(const String& p_title, const String& p_filter, uint32_t p_filterIndex,
                                              List<String>& p_paths, String& p_directory, bool_t p_flag1,
                                              bool_t p_flag2);
typedef bool_t (*saveFileDialogBox_FUNC)(const String& p_title, const String& p_filter, uint32_t p_filterIndex,
                                         String& p_path, String& p_directory, bool_t p_flag1, bool_t p_flag2,
                                         bool_t p_flag3);
typedef bool_t (*chooseColor_FUNC)(const ColorRGBA<float>& p_initial, ColorRGBA<float>& p_chosen);
typedef bool_t (*chooseFont_FUNC)(const FontDescription& p_initial, FontDescription& p_chosen);
typedef bool_t (*getFontDataFromDescription_FUNC)(const FontDescription& p_description, Array<unsigned char>& p_data);
typedef bool_t (*sendSAS_FUNC)(bool_t p_flag);
typedef FontFace (*createFontFaceFromDescription_FUNC)(const FontDescription& p_description);
typedef bool_t (*deleteFontFace_FUNC)(FontFace p_face);
typedef bool_t (*setFontSize_FUNC)(FontFace p_face, float p_size);
typedef bool_t (*setCharSize_FUNC)(FontFace p_face, float p_size);
typedef bool_t (*getFontSizeMetrics_FUNC)(FontFace p_face, FontSizeMetrics& p_metrics);
typedef GlyphBitmapInfo* (*convertGlyphToBitmap_FUNC)(FontFace p_face, uint32_t p_charCode, uint32_t p_border);

}  // namespace zor

// Each calls its entry with the arguments unchanged and returns its result. Without application
// data: a WARN line and false or null. Without the system table the process ends ("appData->m_system
// != NULL"). An empty entry: "Function pointer <entry> is NULL, unable to execute. Return FALSE"
// ("... Return NULL" for the display start) and false or null.
zor::ISystemDisplay* zor_system_startSystemDisplay(const zor::String& p_name, zor::bool_t p_private);
zor::bool_t zor_system_openFileDialogBox(const zor::String& p_title, const zor::String& p_filter,
                                         uint32_t p_filterIndex, zor::String& p_path, zor::String& p_directory,
                                         zor::bool_t p_flag1, zor::bool_t p_flag2);
zor::bool_t zor_system_openMultiFileDialogBox(const zor::String& p_title, const zor::String& p_filter,
                                              uint32_t p_filterIndex, zor::List<zor::String>& p_paths,
                                              zor::String& p_directory, zor::bool_t p_flag1, zor::bool_t p_flag2);
zor::bool_t zor_system_saveFileDialogBox(const zor::String& p_title, const zor::String& p_filter,
                                         uint32_t p_filterIndex, zor::String& p_path, zor::String& p_directory,
                                         zor::bool_t p_flag1, zor::bool_t p_flag2, zor::bool_t p_flag3);
zor::bool_t zor_system_chooseColor(const zor::ColorRGBA<float>& p_initial, zor::ColorRGBA<float>& p_chosen);
zor::bool_t zor_system_chooseFont(const zor::FontDescription& p_initial, zor::FontDescription& p_chosen);
zor::bool_t zor_system_getFontDataFromDescription(const zor::FontDescription& p_description,
                                                  zor::Array<unsigned char>& p_data);
zor::bool_t zor_system_sendSAS(zor::bool_t p_flag);
zor::FontFace zor_system_createFontFaceFromDescription(const zor::FontDescription& p_description);
zor::bool_t zor_system_deleteFontFace(zor::FontFace p_face);
zor::bool_t zor_system_setFontSize(zor::FontFace p_face, float p_size);
zor::bool_t zor_system_setCharSize(zor::FontFace p_face, float p_size);
zor::bool_t zor_system_getFontSizeMetrics(zor::FontFace p_face, zor::FontSizeMetrics& p_metrics);
zor::GlyphBitmapInfo* zor_system_convertGlyphToBitmap(zor::FontFace p_face, uint32_t p_charCode, uint32_t p_border);
