/*
 * Converts between packed RGB and 4:2:0 planes through one shared function per direction. An entry
 * point only fixes the planes model; the shared function checks the arguments, lets
 * zor_resolveYUVPlaneLayout place the planes, resolves the packed rows to a first row and a signed
 * step, and hands the filled block record to the kernel runner. Nothing is kept between calls.
 * Arguments that fail the check end the call silently, before any pixel is touched.
 */
#include "zor_picture/yuv/yuv_layout_routines.h"

#include "zor_picture/yuv/yuv_coefficients.h"
#include "zor_picture/yuv/yuv_kernels.h"
#include "zor_picture/yuv/yuv_plane_layout.h"

namespace zor {
namespace {

// The first row converted and the step to the next: bottom-up rows (a negative pitch) are
// walked from the highest address down, so the top row of the picture comes first.
void resolvePackedRows(const void* p_base, uint32_t p_width, uint32_t p_height, uint32_t p_bytesPerPixel,
                       int32_t p_pitch, const uint8_t*& p_firstRow, ptrdiff_t& p_step) {
  const uint8_t* base = static_cast<const uint8_t*>(p_base);
  // A zero pitch means rows without padding: 5 pixels of 3 bytes give a step of 15.
  if (p_pitch == 0) {
    p_firstRow = base;
    p_step = static_cast<ptrdiff_t>(p_width) * p_bytesPerPixel;
  } else if (p_pitch > 0) {
    p_firstRow = base;
    p_step = p_pitch;
  } else {
    // The pitch is widened before it is negated, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const ptrdiff_t magnitude = -static_cast<ptrdiff_t>(p_pitch);
    // With 4 rows and a pitch of -100 the walk starts at base + 300 and steps by -100, ending at
    // base. Height zero is kept apart because p_height - 1 is unsigned and would wrap.
    p_firstRow = p_height > 0 ? base + static_cast<ptrdiff_t>(p_height - 1) * magnitude : base;
    p_step = -magnitude;
  }
}

bool pixelSizeHandled(uint32_t p_bytesPerPixel) { return p_bytesPerPixel == 3 || p_bytesPerPixel == 4; }

// Both directions' records name the planes, alignments and pitches alike.
template <typename Params>
YUVPlaneLayout resolveLayout(const Params& p_params, PixelPlanesModelEnum p_model) {
  YUVPlaneLayoutRequest request;
  request.planesModel = p_model;
  request.width = p_params.width;
  request.height = p_params.height;
  request.planeY = static_cast<const uint8_t*>(p_params.planeY);
  request.planeU = static_cast<const uint8_t*>(p_params.planeU);
  request.planeV = static_cast<const uint8_t*>(p_params.planeV);
  request.widthAlignment = p_params.widthAlignment;
  request.heightAlignment = p_params.heightAlignment;
  request.planeAlignment = p_params.planeAlignment;
  request.pitchY = p_params.pitchY;
  request.pitchU = p_params.pitchU;
  return zor_resolveYUVPlaneLayout(request);
}

void convertRGBToPlanes(const RGBToYUVParams& p_params, PixelPlanesModelEnum p_model) {
  // The coefficient set is later used as a table index without another check, so it has to be
  // refused here.
  if (!pixelSizeHandled(p_params.sourceBytesPerPixel) || p_params.coefficientSet >= YUV_COEFFICIENT_SET_COUNT) return;
  const YUVPlaneLayout layout = resolveLayout(p_params, p_model);

  yuv_kernels::RGBToYUVBlocks blocks;
  blocks.width = p_params.width;
  blocks.height = p_params.height;
  resolvePackedRows(p_params.source, p_params.width, p_params.height, p_params.sourceBytesPerPixel,
                    p_params.sourcePitch, blocks.source, blocks.sourcePitch);
  // The planes are the caller's to write; the layout only computes where they are.
  blocks.planeY = const_cast<uint8_t*>(layout.planeY);
  blocks.planeU = const_cast<uint8_t*>(layout.planeU);
  blocks.planeV = const_cast<uint8_t*>(layout.planeV);
  blocks.pitchY = layout.pitchY;
  blocks.pitchU = layout.pitchChroma;
  blocks.pitchV = layout.pitchChroma;
  // These limits come from the layout and not from the picture width. An I420 picture 20 pixels
  // wide with default alignment and pitches has room for 16 chroma samples per row, although it
  // needs only 10.
  blocks.chromaColumns = layout.chromaColumns;
  blocks.chromaRows = layout.chromaRows;
  blocks.coefficientSet = p_params.coefficientSet;
  blocks.bytesPerPixel = p_params.sourceBytesPerPixel;
  blocks.bgrOrder = p_params.bgrOrder != FALSE;
  blocks.chromaInterleaved = layout.chromaInterleaved;
  blocks.uFirst = layout.uFirst;
  yuv_kernels::runRGBToYUVBlocks(blocks);
}

// Mirrors convertRGBToPlanes: the planes are now the input, and the packed rows, which may run
// bottom-up, are the output.
void convertPlanesToRGB(const YUVToRGBParams& p_params, PixelPlanesModelEnum p_model) {
  if (!pixelSizeHandled(p_params.destinationBytesPerPixel) || p_params.coefficientSet >= YUV_COEFFICIENT_SET_COUNT) {
    return;
  }
  const YUVPlaneLayout layout = resolveLayout(p_params, p_model);

  yuv_kernels::YUVToRGBBlocks blocks;
  blocks.width = p_params.width;
  blocks.height = p_params.height;
  blocks.planeY = layout.planeY;
  blocks.planeU = layout.planeU;
  blocks.planeV = layout.planeV;
  blocks.pitchY = layout.pitchY;
  blocks.pitchU = layout.pitchChroma;
  blocks.pitchV = layout.pitchChroma;
  blocks.chromaColumns = layout.chromaColumns;
  blocks.chromaRows = layout.chromaRows;
  // Only a caller whose planes really end in half a row may have it read. For I420, 16 pixels wide
  // and one row high, there are no whole chroma rows, and the half row offers 4 samples; with the
  // flag clear the count is 0.
  blocks.halfRowChromaColumns = p_params.chromaPlanesEndInHalfRow ? layout.halfRowChromaColumns : 0;
  // resolvePackedRows hands back a pointer to const, so the first row goes through this local.
  // Casting const away below is valid because p_params.destination is itself writable.
  const uint8_t* firstRow = nullptr;
  resolvePackedRows(p_params.destination, p_params.width, p_params.height, p_params.destinationBytesPerPixel,
                    p_params.destinationPitch, firstRow, blocks.destinationPitch);
  blocks.destination = const_cast<uint8_t*>(firstRow);
  blocks.coefficientSet = p_params.coefficientSet;
  blocks.bytesPerPixel = p_params.destinationBytesPerPixel;
  blocks.bgrOrder = p_params.bgrOrder != FALSE;
  blocks.chromaInterleaved = layout.chromaInterleaved;
  blocks.uFirst = layout.uFirst;
  yuv_kernels::runYUVToRGBBlocks(blocks);
}

}  // namespace

// I420 and YV12 differ only in where a null chroma pointer is placed; with both pointers given
// they convert alike. NV12 and NV21 also differ in which sample of a pair comes first.
void convertRGBToI420(const RGBToYUVParams& p_params) { convertRGBToPlanes(p_params, PixelPlanesModelEnum::I420); }
void convertRGBToYV12(const RGBToYUVParams& p_params) { convertRGBToPlanes(p_params, PixelPlanesModelEnum::YV12); }
void convertRGBToNV12(const RGBToYUVParams& p_params) { convertRGBToPlanes(p_params, PixelPlanesModelEnum::NV12); }
void convertRGBToNV21(const RGBToYUVParams& p_params) { convertRGBToPlanes(p_params, PixelPlanesModelEnum::NV21); }

// The model must match the one the frame was written with, or U and V change places wherever the
// pointers are derived or the samples interleaved.
void convertI420ToRGB(const YUVToRGBParams& p_params) { convertPlanesToRGB(p_params, PixelPlanesModelEnum::I420); }
void convertYV12ToRGB(const YUVToRGBParams& p_params) { convertPlanesToRGB(p_params, PixelPlanesModelEnum::YV12); }
void convertNV12ToRGB(const YUVToRGBParams& p_params) { convertPlanesToRGB(p_params, PixelPlanesModelEnum::NV12); }
void convertNV21ToRGB(const YUVToRGBParams& p_params) { convertPlanesToRGB(p_params, PixelPlanesModelEnum::NV21); }

}  // namespace zor
