/*
 * Brings the picture module up inside an application's data. The common start and the core
 * dependency come first, and a refusal by either returns before the picture table is touched.
 * After that the class rows, file extensions, codec callbacks and the two RGB/YUV converters are
 * put in place, along with the function to run at shutdown.
 */
#include "zor_picture/picture_module.h"

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/picture_functions.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/application/version.h"
#include "zor_common/text/string.h"
#include "zor_core/runtime/core_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_picture_headers.h"

namespace zor {

bool_t pictureInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "picture")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core)) {
    return FALSE;
  }

  ZOR_ASSERT(p_appData->m_picture != NULL);
  // The class rows are collected locally and then written to the picture table in one call.
  ModuleTableRows<PictureModule> rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_PICTURE);
  rows.storeInto(p_appData->m_picture);
  zor_addSerializerFileFormat(String("rmg"), String("raw"));
  zor_addSerializerFileFormat(String("zmg"), String("zbf"));
  registerImageCodecCallbacks();
  // Listed after both refusals, so a failed start never lists it; it goes ahead of the functions
  // already there.
  p_appData->m_deinitializeFunctions.pushFront(&pictureDeinitialize);

  // Callers find a converter by its slot, so slot and function type must stay paired.
  zor_setModuleFunction<convertRGBToYUV_FUNC>(p_appData->m_picture,
                                              static_cast<uint32_t>(PictureModuleSlotEnum::CONVERT_RGB_TO_YUV),
                                              &extern_convertRGBToYUV);
  zor_setModuleFunction<convertYUVToRGB_FUNC>(p_appData->m_picture,
                                              static_cast<uint32_t>(PictureModuleSlotEnum::CONVERT_YUV_TO_RGB),
                                              &extern_convertYUVToRGB);
  return TRUE;
}

void pictureDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: picture");
  }
}

}  // namespace zor
