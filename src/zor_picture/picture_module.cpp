#include "zor_picture/picture_module.h"

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/picture_functions.h"
#include "zor_common/application/object_factory_slots_picture.h"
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

// In the module's class order. The classes behind the module's interfaces also take their slots
// in the picture table; the codec classes are created by name only.
void registerClasses(ApplicationData* p_appData) {
  zor_addClassAllocators<IDiffmap, Diffmap>(p_appData);
  zor_addClassAllocators<IPalette, Palette>(p_appData);
  zor_addClassAllocators<IJpegFormatInfo, JpegFormatInfo>(p_appData);
  zor_addClassAllocators<IImage, Image>(p_appData);
  zor_addClassAllocators<IReadbackContext, ReadbackContext>(p_appData);
  zor_addClassAllocators<ISharedTexture, SharedTexture>(p_appData);
  zor_addClassAllocators<IUnpackedFrameData, UnpackedFrameData>(p_appData);
  zor_addClassAllocators<IPackedFrameData, PackedFrameData>(p_appData);
  zor_addClassAllocators<IFrameDecoder, FrameDecoder>(p_appData);
  zor_addClassAllocators<IFrameDecoderContext, FrameDecoderContext>(p_appData);
  zor_addClassAllocators<IFrameEncoder, FrameEncoder>(p_appData);
  zor_addClassAllocators<IFrameEncoderContext, FrameEncoderContext>(p_appData);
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

  ZOR_ASSERT(p_appData->m_picture != NULL);
  registerClasses(p_appData);
  zor_addSerializerFileFormat(String("rmg"), String("raw"));
  zor_addSerializerFileFormat(String("zmg"), String("zbf"));
  registerImageCodecCallbacks();
  p_appData->m_deinitializeFunctions.pushFront(&pictureDeinitialize);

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
