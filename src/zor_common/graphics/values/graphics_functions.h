// The graphics module's four cross-module functions as every other module calls them: choosing a
// GPU or a software rendering device, and building the GPU path data of a 2D shape and its GPU
// records. Each stub reads its entry of the graphics table and calls it with its arguments
// unchanged; with no application data, or an entry that the graphics module has not filled yet, it
// logs why and answers null or false.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/containers/containers_fwd.h"
#include "zor_common/graphics/values/graphics_device_type_enum.h"
#include "zor_common/layout/rect.h"

namespace zor {

class GPUPathContourShaderData;
class GPUPathData;
class GPUPathSegmentShaderData;
class IGraphicsDevice;
template <typename T>
class Shape2D;

// The entries' types, in the order of the table's slots 67 to 70.
typedef IGraphicsDevice* (*createGPUGraphicsDevice_FUNC)(bool_t p_requireCapability,
                                                         const GraphicsDeviceTypeEnum* p_preferredTypes,
                                                         size_t p_preferredCount, bool_t p_fallBackToSoftware,
                                                         bool_t p_softwareRequireCapability,
                                                         const GraphicsDeviceTypeEnum* p_softwareTypes,
                                                         size_t p_softwareCount, bool_t* p_isSoftware);
typedef IGraphicsDevice* (*createSoftwareGraphicsDevice_FUNC)(bool_t p_requireCapability,
                                                              const GraphicsDeviceTypeEnum* p_preferredTypes,
                                                              size_t p_preferredCount);
typedef bool_t (*buildGPUPathShaderData_FUNC)(const GPUPathData& p_path, Array<GPUPathContourShaderData>& p_contours,
                                              Array<GPUPathSegmentShaderData>& p_segments);
typedef bool_t (*buildGPUPathDataFromShape2D_FUNC)(Shape2D<float>* p_shape, const Rect<float>& p_rect,
                                                   GPUPathData& p_path);

}  // namespace zor

// A GPU device of the preferred types in their order (the graphics module's order for a null
// list), else, when p_fallBackToSoftware, a software device chosen the same way; *p_isSoftware,
// when given, tells which. The caller holds one reference to the device.
zor::IGraphicsDevice* zor_graphics_createGPUGraphicsDevice(zor::bool_t p_requireCapability,
                                                           const zor::GraphicsDeviceTypeEnum* p_preferredTypes,
                                                           size_t p_preferredCount, zor::bool_t p_fallBackToSoftware,
                                                           zor::bool_t p_softwareRequireCapability,
                                                           const zor::GraphicsDeviceTypeEnum* p_softwareTypes,
                                                           size_t p_softwareCount, zor::bool_t* p_isSoftware);
zor::IGraphicsDevice* zor_graphics_createSoftwareGraphicsDevice(zor::bool_t p_requireCapability,
                                                                const zor::GraphicsDeviceTypeEnum* p_preferredTypes,
                                                                size_t p_preferredCount);
// False for a path without segments or without contours.
zor::bool_t zor_graphics_buildGPUPathShaderData(const zor::GPUPathData& p_path,
                                                zor::Array<zor::GPUPathContourShaderData>& p_contours,
                                                zor::Array<zor::GPUPathSegmentShaderData>& p_segments);
// The path of the shape laid out in p_rect; p_path is cleared first.
zor::bool_t zor_graphics_buildGPUPathDataFromShape2D(zor::Shape2D<float>* p_shape, const zor::Rect<float>& p_rect,
                                                     zor::GPUPathData& p_path);
