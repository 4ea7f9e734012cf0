// The picture module's cross-module functions as other modules and the plug-ins call them: the
// RGB/YUV converters, read from the picture table of the application data under its read lock
// and called outside it, so code that does not link the picture module can convert frames.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/frame_codec_enums.h"

namespace zor {

typedef bool_t (*convertRGBToYUV_FUNC)(uint32_t p_width, uint32_t p_height, const void* p_source,
                                       uint32_t p_sourceBytesPerPixel, uint32_t p_sourcePitch, bool_t p_bgrOrder,
                                       void* p_planeY, void* p_planeU, void* p_planeV, uint32_t p_widthAlignment,
                                       uint32_t p_heightAlignment, uint32_t p_planeAlignment, uint32_t p_pitchY,
                                       uint32_t p_pitchU, uint32_t p_pitchV, PixelPlanesModelEnum p_planesModel,
                                       ColorSpaceEnum p_colorSpace);
typedef bool_t (*convertYUVToRGB_FUNC)(uint32_t p_width, uint32_t p_height, const void* p_planeY,
                                       const void* p_planeU, const void* p_planeV, uint32_t p_widthAlignment,
                                       uint32_t p_heightAlignment, uint32_t p_planeAlignment, uint32_t p_pitchY,
                                       uint32_t p_pitchU, uint32_t p_pitchV, void* p_destination,
                                       uint32_t p_destinationBytesPerPixel, uint32_t p_destinationPitch,
                                       bool_t p_bgrOrder, PixelPlanesModelEnum p_planesModel,
                                       ColorSpaceEnum p_colorSpace);

}  // namespace zor

// The converter's result for the same arguments; false with a WARN line when there is no
// application data, no picture table (the module never initialised) or no converter in it.
zor::bool_t zor_picture_convertRGBToYUV(uint32_t p_width, uint32_t p_height, const void* p_source,
                                        uint32_t p_sourceBytesPerPixel, uint32_t p_sourcePitch, zor::bool_t p_bgrOrder,
                                        void* p_planeY, void* p_planeU, void* p_planeV, uint32_t p_widthAlignment,
                                        uint32_t p_heightAlignment, uint32_t p_planeAlignment, uint32_t p_pitchY,
                                        uint32_t p_pitchU, uint32_t p_pitchV, zor::PixelPlanesModelEnum p_planesModel,
                                        zor::ColorSpaceEnum p_colorSpace);
zor::bool_t zor_picture_convertYUVToRGB(uint32_t p_width, uint32_t p_height, const void* p_planeY,
                                        const void* p_planeU, const void* p_planeV, uint32_t p_widthAlignment,
                                        uint32_t p_heightAlignment, uint32_t p_planeAlignment, uint32_t p_pitchY,
                                        uint32_t p_pitchU, uint32_t p_pitchV, void* p_destination,
                                        uint32_t p_destinationBytesPerPixel, uint32_t p_destinationPitch,
                                        zor::bool_t p_bgrOrder, zor::PixelPlanesModelEnum p_planesModel,
                                        zor::ColorSpaceEnum p_colorSpace);
