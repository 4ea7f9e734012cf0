// Every picture wrapper level forwards every operation of its interface's list
// (every_wrapper_forwards.h says how).
#include "zor_core/object/every_wrapper_forwards.h"

#include <gtest/gtest.h>

namespace every_wrapper_forwards {

ZOR_PICTURE_FORWARDING_TEST(Diffmap, Finished<DiffmapRecording<ObjectT<IDiffmap>>>, "Diffmap", ZOR_DIFFMAP_CLASS_GUID, ZOR_DIFFMAP_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(Image, Finished<ImageRecording<ObjectT<IImage>>>, "Image", ZOR_IMAGE_CLASS_GUID, ZOR_IMAGE_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(Palette, Finished<PaletteRecording<ObjectT<IPalette>>>, "Palette", ZOR_PALETTE_CLASS_GUID, ZOR_PALETTE_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(ReadbackContext, Finished<ReadbackContextRecording<ObjectT<IReadbackContext>>>, "ReadbackContext", ZOR_READBACK_CONTEXT_CLASS_GUID, ZOR_READBACK_CONTEXT_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(SharedTexture, Finished<SharedTextureRecording<ObjectT<ISharedTexture>>>, "SharedTexture", ZOR_SHARED_TEXTURE_CLASS_GUID, ZOR_SHARED_TEXTURE_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(UnpackedFrameData, Finished<UnpackedFrameDataRecording<ObjectT<IUnpackedFrameData>>>, "UnpackedFrameData", ZOR_UNPACKED_FRAME_DATA_CLASS_GUID, ZOR_UNPACKED_FRAME_DATA_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(PackedFrameData, Finished<PackedFrameDataRecording<ObjectT<IPackedFrameData>>>, "PackedFrameData", ZOR_PACKED_FRAME_DATA_CLASS_GUID, ZOR_PACKED_FRAME_DATA_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(FrameDecoder, Finished<FrameDecoderRecording<ObjectT<IFrameDecoder>>>, "FrameDecoder", ZOR_FRAME_DECODER_CLASS_GUID, ZOR_FRAME_DECODER_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(FrameDecoderContext, Finished<FrameDecoderContextRecording<ObjectT<IFrameDecoderContext>>>, "FrameDecoderContext", ZOR_FRAME_DECODER_CONTEXT_CLASS_GUID, ZOR_FRAME_DECODER_CONTEXT_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(FrameEncoder, Finished<FrameEncoderRecording<ObjectT<IFrameEncoder>>>, "FrameEncoder", ZOR_FRAME_ENCODER_CLASS_GUID, ZOR_FRAME_ENCODER_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(FrameEncoderContext, Finished<FrameEncoderContextRecording<ObjectT<IFrameEncoderContext>>>, "FrameEncoderContext", ZOR_FRAME_ENCODER_CONTEXT_CLASS_GUID, ZOR_FRAME_ENCODER_CONTEXT_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(JpegFormatInfo, Finished<JpegFormatInfoRecording<NativeFormatInfoRecording<DataFormatInfoRecording<ObjectT<IJpegFormatInfo>>>>>, "JpegFormatInfo", ZOR_JPEG_FORMAT_INFO_CLASS_GUID, ZOR_JPEG_FORMAT_INFO_OPERATIONS)

}  // namespace every_wrapper_forwards
