/*
 * Entry points for both conversion directions, each a thin front that checks, gathers and
 * dispatches. The colour space is turned into a coefficient set index first, the arguments are
 * then copied unchanged into one parameter struct, and the planes model picks the layout routine
 * that receives it. Sizes, pointers, alignments and pitches are not examined here; they go to the
 * routine as given. The parameter struct is a local of the call, so two calls share nothing
 * through it.
 */
#include "zor_picture/yuv/yuv_converters.h"

#include "zor_common/base/log.h"
#include "zor_picture/yuv/yuv_coefficients.h"
#include "zor_picture/yuv/yuv_layout_routines.h"

namespace zor {
bool_t extern_convertRGBToYUV(uint32_t p_width, uint32_t p_height, const void* p_source, uint32_t p_sourceBytesPerPixel,
                              uint32_t p_sourcePitch, bool_t p_bgrOrder, void* p_planeY, void* p_planeU,
                              void* p_planeV, uint32_t p_widthAlignment, uint32_t p_heightAlignment,
                              uint32_t p_planeAlignment, uint32_t p_pitchY, uint32_t p_pitchU, uint32_t p_pitchV,
                              PixelPlanesModelEnum p_planesModel, ColorSpaceEnum p_colorSpace) {
  RGBToYUVParams params;
  // The lookup writes straight into params, and a failure returns before any other field is filled
  // or a plane is touched.
  if (!zor_getYUVCoefficientSetOf(p_colorSpace, params.coefficientSet)) {
    ZOR_LOG_WARN("Color space:%d not supported", static_cast<int>(p_colorSpace));
    return FALSE;
  }
  params.width = p_width;
  params.height = p_height;
  params.source = p_source;
  params.sourceBytesPerPixel = p_sourceBytesPerPixel;
  // The unsigned argument carries a signed step in its bits: bottom-up rows of 7680 bytes arrive
  // as 4294959616, and the cast turns that back into -7680.
  params.sourcePitch = static_cast<int32_t>(p_sourcePitch);
  params.bgrOrder = p_bgrOrder;
  params.planeY = p_planeY;
  params.planeU = p_planeU;
  params.planeV = p_planeV;
  params.widthAlignment = p_widthAlignment;
  params.heightAlignment = p_heightAlignment;
  params.planeAlignment = p_planeAlignment;
  params.pitchY = p_pitchY;
  params.pitchU = p_pitchU;
  params.pitchV = p_pitchV;
  // The routines hand back no result that is used, so TRUE means that the model was recognised and
  // its routine ran.
  switch (p_planesModel) {
    case PixelPlanesModelEnum::I420:
      convertRGBToI420(params);
      return TRUE;
    case PixelPlanesModelEnum::YV12:
      convertRGBToYV12(params);
      return TRUE;
    case PixelPlanesModelEnum::NV12:
      convertRGBToNV12(params);
      return TRUE;
    case PixelPlanesModelEnum::NV21:
      convertRGBToNV21(params);
      return TRUE;
    default:
      ZOR_LOG_WARN("Planes model:%d not supported", static_cast<int>(p_planesModel));
      return FALSE;
  }
}

bool_t extern_convertYUVToRGB(uint32_t p_width, uint32_t p_height, const void* p_planeY, const void* p_planeU,
                              const void* p_planeV, uint32_t p_widthAlignment, uint32_t p_heightAlignment,
                              uint32_t p_planeAlignment, uint32_t p_pitchY, uint32_t p_pitchU, uint32_t p_pitchV,
                              void* p_destination, uint32_t p_destinationBytesPerPixel, uint32_t p_destinationPitch,
                              bool_t p_bgrOrder, PixelPlanesModelEnum p_planesModel, ColorSpaceEnum p_colorSpace) {
  YUVToRGBParams params;
  // As in the other direction, the colour space is tested before the planes model, so when both
  // are unsupported only the colour space warning is logged.
  if (!zor_getYUVCoefficientSetOf(p_colorSpace, params.coefficientSet)) {
    ZOR_LOG_WARN("Color space:%d not supported", static_cast<int>(p_colorSpace));
    return FALSE;
  }
  params.width = p_width;
  params.height = p_height;
  params.planeY = p_planeY;
  params.planeU = p_planeU;
  params.planeV = p_planeV;
  params.widthAlignment = p_widthAlignment;
  params.heightAlignment = p_heightAlignment;
  params.planeAlignment = p_planeAlignment;
  params.pitchY = p_pitchY;
  params.pitchU = p_pitchU;
  params.pitchV = p_pitchV;
  params.destination = p_destination;
  params.destinationBytesPerPixel = p_destinationBytesPerPixel;
  // Same reinterpretation as for the RGB source: 4294959616 becomes -7680. The plane pitches stay
  // unsigned.
  params.destinationPitch = static_cast<int32_t>(p_destinationPitch);
  params.bgrOrder = p_bgrOrder;
  switch (p_planesModel) {
    case PixelPlanesModelEnum::I420:
      convertI420ToRGB(params);
      return TRUE;
    case PixelPlanesModelEnum::YV12:
      convertYV12ToRGB(params);
      return TRUE;
    case PixelPlanesModelEnum::NV12:
      convertNV12ToRGB(params);
      return TRUE;
    case PixelPlanesModelEnum::NV21:
      convertNV21ToRGB(params);
      return TRUE;
    // Reached with params complete but no routine called, so the destination keeps its old
    // contents.
    default:
      ZOR_LOG_WARN("Planes model:%d not supported", static_cast<int>(p_planesModel));
      return FALSE;
  }
}

}  // namespace zor
