/*
 * Fills the application's graphics table with this module's classes and creation functions. One
 * row list, ZOR_CLASS_GUID_ROWS_GRAPHICS, is expanded twice: at namespace scope to declare the
 * class names, then inside graphicsInitialize, where class rows go through IsBuilt to be either
 * added or left as kept slots. The collected rows are stored into the table only after the
 * dependencies have started, and the function pointers are set after that.
 */
#include "zor_graphics/graphics_module.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/graphics/values/graphics_functions.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_core/runtime/core_module.h"
#include "zor_graphics/paths/gpu_path_conversion.h"
#include "zor_graphics/paths/gpu_path_shader_data.h"
#include "zor_picture/picture_module.h"
#include "zor_project/project_module.h"
#include "zor_system/system_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_graphics_headers.h"

namespace zor {

// Every class of the rows is named here, built or not: a row whose class no header of the module
// defines yet leaves its slot empty, so that the table's empty-slot answer stands until the class
// exists, and the row registers by itself once its header joins the module.
#define ZOR_GRAPHICS_NAME_ROW(p_kind, p_class, p_constant, p_text) ZOR_GRAPHICS_NAME_ROW_##p_kind(p_class)
// Repeating a declaration of a class that a header already defines is harmless. These must stand
// in namespace zor, outside the unnamed namespace, or they would declare different classes.
#define ZOR_GRAPHICS_NAME_ROW_CLASS(p_class) class p_class;
#define ZOR_GRAPHICS_NAME_ROW_INTERFACE_ONLY(p_class) class p_class;
#define ZOR_GRAPHICS_NAME_ROW_FUNCTION(p_class)
#define ZOR_GRAPHICS_NAME_ROW_GUID_ONLY(p_class)
ZOR_CLASS_GUID_ROWS_GRAPHICS(ZOR_GRAPHICS_NAME_ROW)

namespace {

// sizeof is ill-formed for a class that is only declared, so the specialization below drops out
// and this false case is chosen. The answer is fixed per class when first used, so defining
// headers must come before that point.
template <typename T, typename = void>
struct IsBuilt : std::false_type {};
template <typename T>
struct IsBuilt<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

typedef ModuleTableRows<GraphicsModule> GraphicsRows;

template <typename I, typename T>
void addClassRow(GraphicsRows& p_rows, GraphicsModuleSlotEnum p_slot) {
  // Being in a template, the branch not taken is never instantiated, so addClass is not compiled
  // for a class that is only declared.
  if constexpr (IsBuilt<T>::value) {
    p_rows.addClass<I, T>();
  } else {
    p_rows.keepFunctionSlot(p_slot);
  }
}

template <typename I, typename T>
void addInterfaceOnlyRow(GraphicsRows& p_rows, GraphicsModuleSlotEnum p_slot) {
  if constexpr (IsBuilt<T>::value) {
    p_rows.addInterfaceOnly<I, T>();
  } else {
    p_rows.keepFunctionSlot(p_slot);
  }
}

#define ZOR_GRAPHICS_ROW(p_kind, p_class, p_constant, p_text) ZOR_GRAPHICS_ROW_##p_kind(p_class, p_constant)
// A row with class Foo and constant FOO calls addClassRow<IFoo, Foo> with
// GraphicsModuleSlotEnum::FOO. IFoo must already be declared, since the name rows declare only
// Foo.
#define ZOR_GRAPHICS_ROW_CLASS(p_class, p_constant)  \
  ZOR_CHECK_TRAITS_ROW(p_class, p_constant)          \
  addClassRow<I##p_class, p_class>(zorModuleRows, GraphicsModuleSlotEnum::p_constant);
#define ZOR_GRAPHICS_ROW_INTERFACE_ONLY(p_class, p_constant) \
  ZOR_CHECK_TRAITS_ROW(p_class, p_constant)                  \
  addInterfaceOnlyRow<I##p_class, p_class>(zorModuleRows, GraphicsModuleSlotEnum::p_constant);
#define ZOR_GRAPHICS_ROW_FUNCTION(p_class, p_constant) zorModuleRows.keepFunctionSlot(GraphicsModuleSlotEnum::p_constant);
#define ZOR_GRAPHICS_ROW_GUID_ONLY(p_class, p_constant)

}  // namespace

bool_t graphicsInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "graphics")) {
    return FALSE;
  }
  // The || stops at the first failure, so picture is not started when core fails.
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core) || !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, picture)) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, project)) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, system)) {
    return FALSE;
  }
  GraphicsRows rows;
  {
    // The row macros refer to their target by the name zorModuleRows, so it has to be in scope
    // here.
    auto& zorModuleRows = rows;
    ZOR_CLASS_GUID_ROWS_GRAPHICS(ZOR_GRAPHICS_ROW)
  }
  // Reached only once every dependency has started; the earlier FALSE returns leave nothing
  // registered here.
  p_appData->m_deinitializeFunctions.pushFront(&graphicsDeinitialize);
  ZOR_ASSERT(p_appData->m_graphics != NULL);
  rows.storeInto(p_appData->m_graphics);
  // Function rows only kept their slots, so the pointers are written straight into the table.
  zor_setModuleFunction<createGPUGraphicsDevice_FUNC>(
      p_appData->m_graphics, static_cast<uint32_t>(GraphicsModuleSlotEnum::CREATE_GPU_GRAPHICS_DEVICE),
      &extern_createGPUGraphicsDevice);
  zor_setModuleFunction<createSoftwareGraphicsDevice_FUNC>(
      p_appData->m_graphics, static_cast<uint32_t>(GraphicsModuleSlotEnum::CREATE_SOFTWARE_GRAPHICS_DEVICE),
      &extern_createSoftwareGraphicsDevice);
  zor_setModuleFunction<buildGPUPathShaderData_FUNC>(
      p_appData->m_graphics, static_cast<uint32_t>(GraphicsModuleSlotEnum::BUILD_GPU_PATH_SHADER_DATA),
      &extern_buildGPUPathShaderData);
  zor_setModuleFunction<buildGPUPathDataFromShape2D_FUNC>(
      p_appData->m_graphics, static_cast<uint32_t>(GraphicsModuleSlotEnum::BUILD_GPU_PATH_DATA_FROM_SHAPE_2D),
      &extern_buildGPUPathDataFromShape2D);
  return TRUE;
}

// Leaves the table as it is; its one effect is the warning when there is no application data.
void graphicsDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: graphics");
  }
}

}  // namespace zor
