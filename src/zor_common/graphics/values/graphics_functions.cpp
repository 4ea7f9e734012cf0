/*
 * Forwards four graphics calls through the module's function table. Each stub asks
 * findGraphicsFunction for its entry, calls it when there is one, and otherwise returns null or
 * FALSE. The entry is looked up again on every call and not cached, so a stub that failed before
 * its slot was filled works once it is.
 */
#include "zor_common/graphics/values/graphics_functions.h"

#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/base/log.h"

namespace {

using zor::GraphicsModuleSlotEnum;

// The entry in p_slot, or null with the reason logged under p_function; p_failure is the text of
// the stub's failure value ("NULL", "FALSE").
template <typename F>
F findGraphicsFunction(GraphicsModuleSlotEnum p_slot, const char* p_name, const char* p_failure,
                       const char* p_function) {
  zor::ApplicationData* appData = zor_getApplicationData();
  // Returning here keeps the lines below from reading m_graphics through a null pointer.
  if (appData == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Application data is NULL, cannot execute call %s. Return %s", p_name, p_failure);
    return nullptr;
  }
  // A missing table counts as a broken precondition and is asserted, whereas missing application
  // data or an empty slot is an ordinary failure with a logged reason.
  if (appData->m_graphics == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, "appData->m_graphics != NULL");
  }
  // The slot number picks the entry and F is merely the type the caller names for it, so the slot
  // and the function type must be changed together.
  F function = zor_getModuleFunction<F>(appData->m_graphics, static_cast<uint32_t>(p_slot));
  if (function == nullptr) {
    zor_logMissingModuleFunction(p_function, p_name, p_failure);
  }
  return function;
}

}  // namespace

// As a macro it expands ZOR_FUNCTION inside the calling stub, not inside findGraphicsFunction.
// p_failure is just text for the log; the stub itself must return the matching value.
#define ZOR_FIND_GRAPHICS_FUNCTION(p_type, p_slot, p_name, p_failure) \
  findGraphicsFunction<zor::p_type>(GraphicsModuleSlotEnum::p_slot, p_name, p_failure, ZOR_FUNCTION)

zor::IGraphicsDevice* zor_graphics_createGPUGraphicsDevice(zor::bool_t p_requireCapability,
                                                           const zor::GraphicsDeviceTypeEnum* p_preferredTypes,
                                                           size_t p_preferredCount, zor::bool_t p_fallBackToSoftware,
                                                           zor::bool_t p_softwareRequireCapability,
                                                           const zor::GraphicsDeviceTypeEnum* p_softwareTypes,
                                                           size_t p_softwareCount, zor::bool_t* p_isSoftware) {
  // Without an entry, *p_isSoftware is not written, so a caller should look at the returned
  // pointer before that flag.
  auto call = ZOR_FIND_GRAPHICS_FUNCTION(createGPUGraphicsDevice_FUNC, CREATE_GPU_GRAPHICS_DEVICE,
                                         "createGPUGraphicsDevice", "NULL");
  return call != nullptr ? call(p_requireCapability, p_preferredTypes, p_preferredCount, p_fallBackToSoftware,
                                p_softwareRequireCapability, p_softwareTypes, p_softwareCount, p_isSoftware)
                         : nullptr;
}

zor::IGraphicsDevice* zor_graphics_createSoftwareGraphicsDevice(zor::bool_t p_requireCapability,
                                                                const zor::GraphicsDeviceTypeEnum* p_preferredTypes,
                                                                size_t p_preferredCount) {
  auto call = ZOR_FIND_GRAPHICS_FUNCTION(createSoftwareGraphicsDevice_FUNC, CREATE_SOFTWARE_GRAPHICS_DEVICE,
                                         "createSoftwareGraphicsDevice", "NULL");
  return call != nullptr ? call(p_requireCapability, p_preferredTypes, p_preferredCount) : nullptr;
}

zor::bool_t zor_graphics_buildGPUPathShaderData(const zor::GPUPathData& p_path,
                                                zor::Array<zor::GPUPathContourShaderData>& p_contours,
                                                zor::Array<zor::GPUPathSegmentShaderData>& p_segments) {
  auto call = ZOR_FIND_GRAPHICS_FUNCTION(buildGPUPathShaderData_FUNC, BUILD_GPU_PATH_SHADER_DATA,
                                         "buildGPUPathShaderData", "FALSE");
  // On a missing entry both arrays keep what they held, and FALSE is the sole sign that nothing
  // was built.
  return call != nullptr ? call(p_path, p_contours, p_segments) : FALSE;
}

zor::bool_t zor_graphics_buildGPUPathDataFromShape2D(zor::Shape2D<float>* p_shape, const zor::Rect<float>& p_rect,
                                                     zor::GPUPathData& p_path) {
  auto call = ZOR_FIND_GRAPHICS_FUNCTION(buildGPUPathDataFromShape2D_FUNC, BUILD_GPU_PATH_DATA_FROM_SHAPE_2D,
                                         "buildGPUPathDataFromShape2D", "FALSE");
  // Clearing p_path is the called function's work: when the entry is missing, an earlier path
  // stays in it. Check the result before handing p_path to zor_graphics_buildGPUPathShaderData.
  return call != nullptr ? call(p_shape, p_rect, p_path) : FALSE;
}
