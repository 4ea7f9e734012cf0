// The scalar rule of the RGB/YUV conversion, block by block. The portable kernel is this rule
// alone; the vector kernels call it for 3-byte pixels, for the columns left after their vector
// steps and for the partial blocks at odd edges, so those bytes come from one place.
#pragma once

#include <cstdint>

#include "zor_picture/yuv/yuv_coefficients.h"
#include "zor_picture/yuv/yuv_kernels.h"

namespace zor {
namespace yuv_kernels {

inline uint8_t clampToByte(int32_t p_value) {
  return p_value < 0 ? 0 : (p_value > 255 ? 255 : static_cast<uint8_t>(p_value));
}

struct RGBSample {
  int32_t r, g, b;
};

inline RGBSample readRGB(const uint8_t* p_pixel, bool p_bgrOrder) {
  if (p_bgrOrder) return RGBSample{p_pixel[2], p_pixel[1], p_pixel[0]};
  return RGBSample{p_pixel[0], p_pixel[1], p_pixel[2]};
}

inline void writeRGB(uint8_t* p_pixel, uint32_t p_bytesPerPixel, bool p_bgrOrder, uint8_t p_r, uint8_t p_g,
                     uint8_t p_b) {
  p_pixel[0] = p_bgrOrder ? p_b : p_r;
  p_pixel[1] = p_g;
  p_pixel[2] = p_bgrOrder ? p_r : p_b;
  if (p_bytesPerPixel == 4) p_pixel[3] = 255;
}

inline uint8_t lumaOf(const YUVCoefficientSet& p_set, const RGBSample& p_rgb) {
  const int32_t y = (p_set.yR * p_rgb.r + p_set.yG * p_rgb.g + p_set.yB * p_rgb.b + 32768) >> 16;
  return clampToByte(p_set.limitedRange ? y + 16 : y);
}

inline uint8_t chromaOf(int32_t p_kR, int32_t p_kG, int32_t p_kB, const RGBSample& p_average) {
  return clampToByte(((p_kR * p_average.r + p_kG * p_average.g + p_kB * p_average.b + 32768) >> 16) + 128);
}

// Converts the blocks of the row pair that starts at p_row, from block column p_firstColumn to the
// end of the row. At an odd edge the block is partial: its chroma comes from the average of the
// pixels it has and is written only where the planes hold a sample for it.
inline void convertRGBToYUVRowPair(const RGBToYUVBlocks& p_blocks, uint32_t p_row, uint32_t p_firstColumn) {
  const YUVCoefficientSet& set = YUV_COEFFICIENT_SETS[p_blocks.coefficientSet];
  const uint32_t rows = p_blocks.height - p_row >= 2 ? 2 : 1;
  const uint32_t chromaRow = p_row / 2;
  const size_t chromaStep = p_blocks.chromaInterleaved ? 2 : 1;
  for (uint32_t x = 2 * p_firstColumn; x < p_blocks.width; x += 2) {
    const uint32_t columns = p_blocks.width - x >= 2 ? 2 : 1;
    RGBSample sum{0, 0, 0};
    for (uint32_t dy = 0; dy < rows; ++dy) {
      const uint8_t* sourceRow = p_blocks.source + static_cast<ptrdiff_t>(p_row + dy) * p_blocks.sourcePitch;
      uint8_t* lumaRow = p_blocks.planeY + (p_row + dy) * p_blocks.pitchY;
      for (uint32_t dx = 0; dx < columns; ++dx) {
        const RGBSample rgb = readRGB(sourceRow + (x + dx) * p_blocks.bytesPerPixel, p_blocks.bgrOrder);
        lumaRow[x + dx] = lumaOf(set, rgb);
        sum.r += rgb.r;
        sum.g += rgb.g;
        sum.b += rgb.b;
      }
    }
    const uint32_t chromaColumn = x / 2;
    const bool partial = rows * columns != 4;
    if (partial && (chromaColumn >= p_blocks.chromaColumns || chromaRow >= p_blocks.chromaRows)) continue;
    // 4, 2 or 1 pixels: the shift is the mean over the pixels the block has.
    const int shift = rows * columns == 4 ? 2 : (rows * columns == 2 ? 1 : 0);
    const RGBSample average{sum.r >> shift, sum.g >> shift, sum.b >> shift};
    const size_t offset = chromaColumn * chromaStep;
    p_blocks.planeU[chromaRow * p_blocks.pitchU + offset] = chromaOf(set.uR, set.uG, set.uB, average);
    p_blocks.planeV[chromaRow * p_blocks.pitchV + offset] = chromaOf(set.vR, set.vG, set.vB, average);
  }
}

// The rows after the last full row pair: the single last row of an odd height.
inline void convertRGBToYUVLastOddRow(const RGBToYUVBlocks& p_blocks) {
  if (p_blocks.height % 2 == 1) convertRGBToYUVRowPair(p_blocks, p_blocks.height - 1, 0);
}

inline void convertYUVPixel(const YUVCoefficientSet& p_set, int32_t p_y, int32_t p_u, int32_t p_v, uint8_t* p_pixel,
                            uint32_t p_bytesPerPixel, bool p_bgrOrder) {
  const int32_t ys = p_set.kY * (p_set.limitedRange ? p_y - 16 : p_y);
  const int32_t u = p_u - 128;
  const int32_t v = p_v - 128;
  const uint8_t r = clampToByte((ys + p_set.kRV * v + 128) >> 8);
  const uint8_t g = clampToByte((ys + p_set.kGU * u + p_set.kGV * v + 128) >> 8);
  const uint8_t b = clampToByte((ys + p_set.kBU * u + 128) >> 8);
  writeRGB(p_pixel, p_bytesPerPixel, p_bgrOrder, r, g, b);
}

// The same walk in the other direction. A partial block at an odd edge takes the nearest chroma
// sample the planes hold (for a frame one row high, the nearest of the half row its chroma planes
// have), and stays as it was when they hold none.
inline void convertYUVToRGBRowPair(const YUVToRGBBlocks& p_blocks, uint32_t p_row, uint32_t p_firstColumn) {
  const YUVCoefficientSet& set = YUV_COEFFICIENT_SETS[p_blocks.coefficientSet];
  const uint32_t rows = p_blocks.height - p_row >= 2 ? 2 : 1;
  const size_t chromaStep = p_blocks.chromaInterleaved ? 2 : 1;
  for (uint32_t x = 2 * p_firstColumn; x < p_blocks.width; x += 2) {
    const uint32_t columns = p_blocks.width - x >= 2 ? 2 : 1;
    uint32_t chromaRow = p_row / 2;
    uint32_t chromaColumn = x / 2;
    if (rows * columns != 4) {
      // One row high: the half chroma row is the block's own.
      const uint32_t columnsHeld = p_blocks.chromaRows == 0 ? p_blocks.halfRowChromaColumns : p_blocks.chromaColumns;
      if (columnsHeld == 0) continue;
      if (p_blocks.chromaRows != 0 && chromaRow >= p_blocks.chromaRows) chromaRow = p_blocks.chromaRows - 1;
      if (chromaColumn >= columnsHeld) chromaColumn = columnsHeld - 1;
    }
    const int32_t u = p_blocks.planeU[chromaRow * p_blocks.pitchU + chromaColumn * chromaStep];
    const int32_t v = p_blocks.planeV[chromaRow * p_blocks.pitchV + chromaColumn * chromaStep];
    for (uint32_t dy = 0; dy < rows; ++dy) {
      const uint8_t* lumaRow = p_blocks.planeY + (p_row + dy) * p_blocks.pitchY;
      uint8_t* destinationRow =
          p_blocks.destination + static_cast<ptrdiff_t>(p_row + dy) * p_blocks.destinationPitch;
      for (uint32_t dx = 0; dx < columns; ++dx) {
        convertYUVPixel(set, lumaRow[x + dx], u, v, destinationRow + (x + dx) * p_blocks.bytesPerPixel,
                        p_blocks.bytesPerPixel, p_blocks.bgrOrder);
      }
    }
  }
}

inline void convertYUVToRGBLastOddRow(const YUVToRGBBlocks& p_blocks) {
  if (p_blocks.height % 2 == 1) convertYUVToRGBRowPair(p_blocks, p_blocks.height - 1, 0);
}

// The vector kernels store and load an interleaved chroma pair as one unit through the first
// sample's pointer; that is only the same bytes when the second sample sits right after it.
inline bool chromaPairsAdjacent(bool p_interleaved, bool p_uFirst, const uint8_t* p_u, const uint8_t* p_v) {
  if (!p_interleaved) return true;
  return p_uFirst ? p_v == p_u + 1 : p_u == p_v + 1;
}

}  // namespace yuv_kernels
}  // namespace zor
