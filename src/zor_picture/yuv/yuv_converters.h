// The two RGB/YUV converters that the picture module hands to other modules through its function
// table: packed 8-bit RGB to and from 4:2:0 planes, in the YUV colour spaces. A call converts the
// whole frame on the calling thread and keeps no state, so calls may run on any threads at once.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/frame_codec_enums.h"

namespace zor {

// False, with a warning, for a colour space that is not YUV (tested first) or a planes model other
// than I420, YV12, NV12 and NV21; nothing is written then. sourcePitch is read as signed: negative
// means bottom-up rows.
bool_t extern_convertRGBToYUV(uint32_t p_width, uint32_t p_height, const void* p_source, uint32_t p_sourceBytesPerPixel,
                              uint32_t p_sourcePitch, bool_t p_bgrOrder, void* p_planeY, void* p_planeU,
                              void* p_planeV, uint32_t p_widthAlignment, uint32_t p_heightAlignment,
                              uint32_t p_planeAlignment, uint32_t p_pitchY, uint32_t p_pitchU, uint32_t p_pitchV,
                              PixelPlanesModelEnum p_planesModel, ColorSpaceEnum p_colorSpace);

bool_t extern_convertYUVToRGB(uint32_t p_width, uint32_t p_height, const void* p_planeY, const void* p_planeU,
                              const void* p_planeV, uint32_t p_widthAlignment, uint32_t p_heightAlignment,
                              uint32_t p_planeAlignment, uint32_t p_pitchY, uint32_t p_pitchU, uint32_t p_pitchV,
                              void* p_destination, uint32_t p_destinationBytesPerPixel, uint32_t p_destinationPitch,
                              bool_t p_bgrOrder, PixelPlanesModelEnum p_planesModel, ColorSpaceEnum p_colorSpace);

}  // namespace zor
