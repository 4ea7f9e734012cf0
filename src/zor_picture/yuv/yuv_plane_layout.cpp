/*
 * Computes where the three planes of a frame lie and how much chroma they have room for. Width and
 * height are aligned first, the pitches follow from them unless given, and the plane sizes then
 * place the chroma pointers the caller left null. It is pure arithmetic on addresses: no plane is
 * read or written.
 */
#include "zor_picture/yuv/yuv_plane_layout.h"

namespace zor {
namespace {

// p_alignment is a power of two.
uint32_t alignUp(uint32_t p_value, uint32_t p_alignment) { return (p_value + p_alignment - 1) & ~(p_alignment - 1); }

// Sizes are computed in 64 bits: a frame that large cannot be held anyway, but a wrapped size
// would place a plane inside another.
uint64_t alignPlane(uint64_t p_size, uint32_t p_alignment) {
  // Zero has to leave early: the mask built from it would clear the low 32 bits of the size.
  if (p_alignment == 0) return p_size;
  return (p_size + p_alignment - 1) & ~static_cast<uint64_t>(p_alignment - 1);
}

}  // namespace

YUVPlaneLayout zor_resolveYUVPlaneLayout(const YUVPlaneLayoutRequest& p_request) {
  // A width of 20 becomes 32 under the default of 16, while the height stays as it is unless an
  // alignment is given.
  const uint32_t alignedWidth = alignUp(p_request.width, p_request.widthAlignment != 0 ? p_request.widthAlignment : 16);
  const uint32_t alignedHeight =
      p_request.heightAlignment != 0 ? alignUp(p_request.height, p_request.heightAlignment) : p_request.height;
  YUVPlaneLayout layout;
  layout.planeY = p_request.planeY;
  layout.planeU = p_request.planeU;
  layout.planeV = p_request.planeV;
  layout.pitchY = p_request.pitchY != 0 ? p_request.pitchY : alignedWidth;
  layout.chromaRows = alignedHeight / 2;
  const uint64_t sizeY = alignPlane(static_cast<uint64_t>(layout.pitchY) * alignedHeight, p_request.planeAlignment);
  switch (p_request.planesModel) {
    case PixelPlanesModelEnum::I420:
    case PixelPlanesModelEnum::YV12: {
      // The default follows the aligned width, even when the caller gave its own pitchY.
      layout.pitchChroma = p_request.pitchU != 0 ? p_request.pitchU : alignedWidth / 2;
      layout.chromaColumns = static_cast<uint32_t>(layout.pitchChroma);
      layout.halfRowChromaColumns = alignedHeight % 2 == 1 ? static_cast<uint32_t>(layout.pitchChroma / 2) : 0;
      // Multiplying before halving keeps the half row: pitch 16 and height 5 give 40 bytes, where
      // two whole rows would give 32.
      const uint64_t sizeC =
          alignPlane(static_cast<uint64_t>(layout.pitchChroma) * alignedHeight / 2, p_request.planeAlignment);
      // With a Y pitch of 32, 16 rows and no plane alignment, the first chroma plane starts at
      // byte 512 and the second at 640. A chroma pointer given by the caller does not move the
      // other one.
      const uint8_t* first = layout.planeY + sizeY;
      const uint8_t* second = layout.planeY + sizeY + sizeC;
      if (p_request.planesModel == PixelPlanesModelEnum::I420) {
        if (layout.planeU == nullptr) layout.planeU = first;
        if (layout.planeV == nullptr) layout.planeV = second;
      } else {
        if (layout.planeV == nullptr) layout.planeV = first;
        if (layout.planeU == nullptr) layout.planeU = second;
      }
      break;
    }
    default: {
      // A chroma row holds pitchY / 2 pairs and so is as long as a luma row.
      layout.pitchChroma = layout.pitchY;
      layout.chromaColumns = static_cast<uint32_t>(layout.pitchY / 2);
      // Both samples of a pair must fit.
      layout.halfRowChromaColumns = alignedHeight % 2 == 1 ? static_cast<uint32_t>(layout.pitchY / 4) : 0;
      layout.chromaInterleaved = true;
      layout.uFirst = p_request.planesModel == PixelPlanesModelEnum::NV12;
      const uint8_t* chroma = layout.planeY + sizeY;
      if (layout.uFirst) {
        if (layout.planeU == nullptr) layout.planeU = chroma;
        if (layout.planeV == nullptr) layout.planeV = chroma + 1;
      } else {
        if (layout.planeV == nullptr) layout.planeV = chroma;
        if (layout.planeU == nullptr) layout.planeU = chroma + 1;
      }
      break;
    }
  }
  return layout;
}

}  // namespace zor
