// Image::extractDiffmap: this frame against the previous one, block by block, into a new map or
// refining the flags of a given one.
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_picture/image/image.h"
#include "zor_picture/image/image_rows.h"

namespace zor {

// Returns the given map itself, or a new one that the caller must release. In a new map each block
// becomes 1 where the frames differ and 0 where they match. In a given map a block can only go
// from nonzero to 0, so repeated calls narrow the flags. On failure the result is null and a given
// map is left unreleased.
IDiffmap* Image::extractDiffmap(IDiffmap* p_diffmap, const IImage* p_previous, uint32_t p_blockWidth,
                                uint32_t p_blockHeight) const {
  const ImageLevel& level = getLevel();
  if (p_previous == nullptr) {
    ZOR_LOG_WARN("Unable to calculate diffmap: prevImage is NULL");
    return nullptr;
  }
  // Equal formats and sizes let one byte offset address the same pixel in both frames; the pitches
  // may still differ and are applied separately.
  if (p_previous->getFormat() != level.m_format) {
    ZOR_LOG_WARN("Unable to calculate diffmap: prevImage has different color format");
    return nullptr;
  }
  if (p_previous->getWidth() != level.m_width || p_previous->getHeight() != level.m_height) {
    ZOR_LOG_WARN("Unable to calculate diffmap: size mismatch (currImage {width: %d, height: %d}, prevImage {width: "
                 "%d, height: %d})",
                 level.m_width, level.m_height, p_previous->getWidth(), p_previous->getHeight());
    return nullptr;
  }
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(level.m_format, descriptor)) {
    ZOR_LOG_WARN("Unable to calculate diffmap: format has invalid descriptor");
    return nullptr;
  }
  IDiffmap* diffmap = p_diffmap;
  if (diffmap == nullptr) {
    IDiffmap* newDiffmap = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
    ZOR_ASSERT(newDiffmap != NULL);
    if (!newDiffmap->init(level.m_width, level.m_height, p_blockWidth, p_blockHeight, 0)) {
      ZOR_LOG_WARN("Unable to calculate diffmap: cannot create new diffmap with given arguments");
      newDiffmap->release();
      return nullptr;
    }
    diffmap = newDiffmap;
  }
  const uint32_t bitsPerPixel = descriptor.m_bitsPerPixel;
  // Collects the reason to stop, so that the checks share one exit that also releases a map made
  // here.
  const char* refusal = nullptr;
  if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) {
    ZOR_LOG_WARN("Unsupported bits per plane:%d", bitsPerPixel);
    refusal = "";
  } else if (p_blockWidth == 0 || p_blockHeight == 0) {
    // Only a given map reaches here with a zero block size: the walk would divide the image by it.
    refusal = "Unable to calculate diffmap: block size is 0";
  } else if (diffmap->getSize() < static_cast<uint64_t>(diffmap->getHBlocks()) * diffmap->getVBlocks()) {
    // The walk touches one byte per block at r * hBlocks + c, so 4 by 3 blocks need 12 bytes.
    refusal = "Unable to calculate diffmap: the map holds fewer bytes than its blocks";
  } else if (!zor_imageHoldsRows(this, level.m_width, level.m_height, bitsPerPixel) ||
             !zor_imageHoldsRows(p_previous, level.m_width, level.m_height, bitsPerPixel)) {
    refusal = "Unable to calculate diffmap: the images' bytes do not hold their rows";
  }
  if (refusal != nullptr) {
    if (*refusal != '\0') {
      ZOR_LOG_WARN("%s", refusal);
    }
    if (p_diffmap == nullptr) {
      diffmap->release();
    }
    return nullptr;
  }
  const bool_t refine = p_diffmap != nullptr;
  const uint32_t pixelBytes = bitsPerPixel / 8;
  const uint32_t hBlocks = diffmap->getHBlocks();
  const uint32_t vBlocks = diffmap->getVBlocks();
  uint8_t* blocks = diffmap->getData();
  const uint8_t* current = level.m_data.getData();
  const uint8_t* previous = p_previous->getData();
  for (uint32_t r = 0; r < vBlocks; ++r) {
    // Computed in 64 bits so that the row times the block height cannot wrap. The last block is
    // cut at the image's edge: with 100 rows and blocks of 32, row 3 starts at 96 and 96 + 32 =
    // 128 becomes 100.
    const uint64_t top = static_cast<uint64_t>(r) * p_blockHeight;
    const uint64_t bottom = top + p_blockHeight < level.m_height ? top + p_blockHeight : level.m_height;
    for (uint32_t c = 0; c < hBlocks; ++c) {
      uint8_t& block = blocks[static_cast<uint64_t>(r) * hBlocks + c];
      // A block already marked unchanged stays so and needs no comparison.
      if (refine && block == 0) {
        continue;
      }
      const uint64_t left = static_cast<uint64_t>(c) * p_blockWidth;
      const uint64_t right = left + p_blockWidth < level.m_width ? left + p_blockWidth : level.m_width;
      // Any differing byte is a differing unit: a byte comparison of the block's span finds the
      // same blocks as one unit by unit, every spare bit included.
      bool_t changed = FALSE;
      // A given map may have more columns than the image fills at this block size. Then left
      // reaches or passes right, the length below would wrap, and the block counts as unchanged;
      // rows past the image do the same through an empty loop.
      if (left < right) {
        const uint64_t offset = left * pixelBytes;
        const uint64_t length = (right - left) * pixelBytes;
        for (uint64_t y = top; y < bottom && !changed; ++y) {
          changed = memcmp(current + y * level.m_pitch + offset, previous + y * p_previous->getPitch() + offset,
                           length) != 0;
        }
      }
      if (!changed) {
        block = 0;
      } else if (!refine) {
        // When refining, a block that still differs keeps the nonzero value it had.
        block = 1;
      }
    }
  }
  return diffmap;
}

}  // namespace zor
