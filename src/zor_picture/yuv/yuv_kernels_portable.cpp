/*
 * Converts RGB to YUV and back without vector code: both functions process row pairs from block 0,
 * then call the last-row helper whatever the height.
 */
#include "zor_picture/yuv/yuv_block_rule.h"

namespace zor {
namespace yuv_kernels {

void convertRGBToYUVBlocksPortable(const RGBToYUVBlocks& p_blocks) {
  for (uint32_t row = 0; row + 1 < p_blocks.height; row += 2) convertRGBToYUVRowPair(p_blocks, row, 0);
  convertRGBToYUVLastOddRow(p_blocks);
}

void convertYUVToRGBBlocksPortable(const YUVToRGBBlocks& p_blocks) {
  for (uint32_t row = 0; row + 1 < p_blocks.height; row += 2) convertYUVToRGBRowPair(p_blocks, row, 0);
  convertYUVToRGBLastOddRow(p_blocks);
}

}  // namespace yuv_kernels
}  // namespace zor
