// The per-layout conversions between packed 8-bit RGB and the 4:2:0 frames I420, YV12, NV12 and
// NV21. Each applies the layout's defaults, derives the chroma pointers left null, and runs the
// kernel level the processor offers. The image pixel-format converter calls them directly; other
// code goes through extern_convertRGBToYUV and extern_convertYUVToRGB.
#pragma once

#include "zor_picture/yuv/yuv_params.h"

namespace zor {

// A pixel size other than 3 or 4 bytes converts nothing.
void convertRGBToI420(const RGBToYUVParams& p_params);
void convertRGBToYV12(const RGBToYUVParams& p_params);
void convertRGBToNV12(const RGBToYUVParams& p_params);
void convertRGBToNV21(const RGBToYUVParams& p_params);

void convertI420ToRGB(const YUVToRGBParams& p_params);
void convertYV12ToRGB(const YUVToRGBParams& p_params);
void convertNV12ToRGB(const YUVToRGBParams& p_params);
void convertNV21ToRGB(const YUVToRGBParams& p_params);

}  // namespace zor
