/*
 * Joins the class rows of all the included module headers into one constant array that pairs a
 * class name and GUID text with the address of the GUID constant. The same rows declare those
 * constants in the module headers, so text and constant cannot drift apart. Callers get the array
 * and its length through one function.
 */
#include "zor_common/reflection/class_guids.h"

#include "zor_common/reflection/class_guids_audio.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_geometry.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/reflection/class_guids_lib_cairo.h"
#include "zor_common/reflection/class_guids_lib_oggvorbis.h"
#include "zor_common/reflection/class_guids_lib_openal.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/reflection/class_guids_lib_openssl.h"
#include "zor_common/reflection/class_guids_lib_shaderc.h"
#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/reflection/class_guids_system.h"

namespace {

// The single table: every module's rows that carry a GUID, module by module in the framework's
// order, each module's in its slot order.
#define ZOR_CLASS_GUID_TABLE(p_entry) \
  ZOR_CLASS_GUID_ROWS_CORE(p_entry) \
  ZOR_CLASS_GUID_ROWS_LANGUAGE(p_entry) \
  ZOR_CLASS_GUID_ROWS_PROJECT(p_entry) \
  ZOR_CLASS_GUID_ROWS_ENGINE(p_entry) \
  ZOR_CLASS_GUID_ROWS_GEOMETRY(p_entry) \
  ZOR_CLASS_GUID_ROWS_PICTURE(p_entry) \
  ZOR_CLASS_GUID_ROWS_SAMPLE(p_entry) \
  ZOR_CLASS_GUID_ROWS_SYSTEM(p_entry) \
  ZOR_CLASS_GUID_ROWS_AUDIO(p_entry) \
  ZOR_CLASS_GUID_ROWS_GRAPHICS(p_entry) \
  ZOR_CLASS_GUID_ROWS_PHYSICS(p_entry) \
  ZOR_CLASS_GUID_ROWS_GUI(p_entry) \
  ZOR_CLASS_GUID_ROWS_REMOTE(p_entry) \
  ZOR_CLASS_GUID_ROWS_LIB_OGGVORBIS(p_entry) \
  ZOR_CLASS_GUID_ROWS_LIB_OPENAL(p_entry) \
  ZOR_CLASS_GUID_ROWS_LIB_CAIRO(p_entry) \
  ZOR_CLASS_GUID_ROWS_LIB_OPENGL(p_entry) \
  ZOR_CLASS_GUID_ROWS_LIB_SHADERC(p_entry) \
  ZOR_CLASS_GUID_ROWS_LIB_VULKAN(p_entry) \
  ZOR_CLASS_GUID_ROWS_LIB_OPENSSL(p_entry)

// A row with class Foo, constant FOO and a text becomes {"Foo", text, &ZOR_FOO_CLASS_GUID},. The
// comma at the end separates the entries, and C++ allows it after the last one.
#define ZOR_CLASS_GUID_ENTRY(p_class, p_constant, p_text) {#p_class, p_text, &ZOR_##p_constant##_CLASS_GUID},
// The row's kind picks the macro that emits the entry. INTERFACE_ONLY and FUNCTION rows expand to
// nothing and so take no place in the table; a kind without such a macro does not compile.
#define ZOR_CLASS_GUID_ROW(p_kind, p_class, p_constant, p_text) \
  ZOR_CLASS_ROW_GUID_##p_kind(ZOR_CLASS_GUID_ENTRY, p_class, p_constant, p_text)
// Holds only addresses of constants and literals, so it is filled before any dynamic
// initialisation runs and can be read from static constructors.
const zor::ClassGUIDEntry g_classGUIDTable[] = {ZOR_CLASS_GUID_TABLE(ZOR_CLASS_GUID_ROW)};
#undef ZOR_CLASS_GUID_ROW
#undef ZOR_CLASS_GUID_ENTRY

}  // namespace

// The count is worked out from the array itself and follows the rows without upkeep. It is written
// unconditionally, so p_count must not be null.
const zor::ClassGUIDEntry* zor_getClassGUIDTable(size_t* p_count) {
  *p_count = sizeof(g_classGUIDTable) / sizeof(g_classGUIDTable[0]);
  // The array lives as long as the program; the caller must not free it.
  return g_classGUIDTable;
}
