#include "zor_common/application/picture_functions.h"

#include "zor_common/base/log.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/object_factory_slots_picture.h"

namespace {

// The converter in p_slot, or null with the reason logged under p_function.
template <typename F>
F findPictureFunction(zor::PictureModuleSlotEnum p_slot, const char* p_name, const char* p_function) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Application data is NULL, unable to execute %s. Return FALSE", p_name);
    return nullptr;
  }
  // A process in which the picture module never ran cannot convert; that is the caller's failure
  // to report, not a reason to end the process.
  if (appData->m_picture == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Picture function table is NULL, unable to execute %s. Return FALSE", p_name);
    return nullptr;
  }
  F function = zor_getModuleFunction<F>(appData->m_picture, static_cast<uint32_t>(p_slot));
  if (function == nullptr) {
    zor_logMissingModuleFunction(p_function, p_name, "FALSE");
  }
  return function;
}

}  // namespace

zor::bool_t zor_picture_convertRGBToYUV(uint32_t p_width, uint32_t p_height, const void* p_source,
                                        uint32_t p_sourceBytesPerPixel, uint32_t p_sourcePitch, zor::bool_t p_bgrOrder,
                                        void* p_planeY, void* p_planeU, void* p_planeV, uint32_t p_widthAlignment,
                                        uint32_t p_heightAlignment, uint32_t p_planeAlignment, uint32_t p_pitchY,
                                        uint32_t p_pitchU, uint32_t p_pitchV, zor::PixelPlanesModelEnum p_planesModel,
                                        zor::ColorSpaceEnum p_colorSpace) {
  zor::convertRGBToYUV_FUNC convert = findPictureFunction<zor::convertRGBToYUV_FUNC>(
      zor::PictureModuleSlotEnum::CONVERT_RGB_TO_YUV, "convertRGBToYUV", ZOR_FUNCTION);
  if (convert == nullptr) {
    return FALSE;
  }
  return convert(p_width, p_height, p_source, p_sourceBytesPerPixel, p_sourcePitch, p_bgrOrder, p_planeY, p_planeU,
                 p_planeV, p_widthAlignment, p_heightAlignment, p_planeAlignment, p_pitchY, p_pitchU, p_pitchV,
                 p_planesModel, p_colorSpace);
}

zor::bool_t zor_picture_convertYUVToRGB(uint32_t p_width, uint32_t p_height, const void* p_planeY,
                                        const void* p_planeU, const void* p_planeV, uint32_t p_widthAlignment,
                                        uint32_t p_heightAlignment, uint32_t p_planeAlignment, uint32_t p_pitchY,
                                        uint32_t p_pitchU, uint32_t p_pitchV, void* p_destination,
                                        uint32_t p_destinationBytesPerPixel, uint32_t p_destinationPitch,
                                        zor::bool_t p_bgrOrder, zor::PixelPlanesModelEnum p_planesModel,
                                        zor::ColorSpaceEnum p_colorSpace) {
  zor::convertYUVToRGB_FUNC convert = findPictureFunction<zor::convertYUVToRGB_FUNC>(
      zor::PictureModuleSlotEnum::CONVERT_YUV_TO_RGB, "convertYUVToRGB", ZOR_FUNCTION);
  if (convert == nullptr) {
    return FALSE;
  }
  return convert(p_width, p_height, p_planeY, p_planeU, p_planeV, p_widthAlignment, p_heightAlignment,
                 p_planeAlignment, p_pitchY, p_pitchU, p_pitchV, p_destination, p_destinationBytesPerPixel,
                 p_destinationPitch, p_bgrOrder, p_planesModel, p_colorSpace);
}
