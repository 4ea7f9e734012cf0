#include "zor_picture/picture_module.h"

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/picture_functions.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/application/version.h"
#include "zor_common/text/string.h"
#include "zor_core/runtime/core_module.h"
#include "zor_picture/codec/frame_decoder.h"
#include "zor_picture/codec/frame_decoder_context.h"
#include "zor_picture/codec/frame_encoder.h"
#include "zor_picture/codec/frame_encoder_context.h"
#include "zor_picture/codec/jpeg_frame_decoder.h"
#include "zor_picture/codec/jpeg_frame_decoder_context.h"
#include "zor_picture/codec/jpeg_frame_encoder.h"
#include "zor_picture/codec/jpeg_frame_encoder_context.h"
#include "zor_picture/codec/qoi_frame_decoder.h"
#include "zor_picture/codec/qoi_frame_decoder_context.h"
#include "zor_picture/codec/qoi_frame_encoder.h"
#include "zor_picture/codec/qoi_frame_encoder_context.h"
#include "zor_picture/diffmap/diffmap.h"
#include "zor_picture/format_info/jpeg_format_info.h"
#include "zor_picture/frame/packed_frame_data.h"
#include "zor_picture/frame/readback_context.h"
#include "zor_picture/frame/shared_texture.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/io/image_codec_registration.h"
#include "zor_picture/palette/palette.h"
#include "zor_picture/yuv/yuv_converters.h"

namespace zor {

namespace {

// In the module's class order.
void registerClasses() {
  zor_addObjectAllocator<Diffmap>();
  zor_addObjectAllocator<Palette>();
  zor_addObjectAllocator<JpegFormatInfo>();
  zor_addObjectAllocator<Image>();
  zor_addObjectAllocator<ReadbackContext>();
  zor_addObjectAllocator<SharedTexture>();
  zor_addObjectAllocator<UnpackedFrameData>();
  zor_addObjectAllocator<PackedFrameData>();
  zor_addObjectAllocator<FrameDecoder>();
  zor_addObjectAllocator<FrameDecoderContext>();
  zor_addObjectAllocator<FrameEncoder>();
  zor_addObjectAllocator<FrameEncoderContext>();
  zor_addObjectAllocator<JpegFrameDecoder>();
  zor_addObjectAllocator<JpegFrameDecoderContext>();
  zor_addObjectAllocator<JpegFrameEncoder>();
  zor_addObjectAllocator<JpegFrameEncoderContext>();
  zor_addObjectAllocator<QoiFrameDecoder>();
  zor_addObjectAllocator<QoiFrameDecoderContext>();
  zor_addObjectAllocator<QoiFrameEncoder>();
  zor_addObjectAllocator<QoiFrameEncoderContext>();
}

}  // namespace

bool_t pictureInitialize(ApplicationData* p_appData) {
  if (p_appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot initialize component module: picture");
    return FALSE;
  }
  if (!zor_checkComponentModuleVersion(p_appData, zor_getFrameworkVersion(), "picture", ZOR_FUNCTION)) {
    return FALSE;
  }
  zor_setApplicationData(p_appData);
  if (!p_appData->commonInitialize()) {
    ZOR_LOG_WARN("Unable to initialize component module dependency: common");
    return FALSE;
  }
  if (p_appData->m_coreInitializeFunction == nullptr) {
    p_appData->m_coreInitializeFunction = &coreInitialize;
  }
  if (!p_appData->coreInitialize()) {
    ZOR_LOG_WARN("Unable to initialize component module dependency: core");
    return FALSE;
  }

  registerClasses();
  zor_addSerializerFileFormat(String("rmg"), String("raw"));
  zor_addSerializerFileFormat(String("zmg"), String("zbf"));
  registerImageCodecCallbacks();
  p_appData->m_deinitializeFunctions.pushFront(&pictureDeinitialize);

  ZOR_ASSERT(p_appData->m_picture != NULL);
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
