// Image::extractPackedBlocks and drawPackedBlocks: the changed blocks of a frame packed into a
// compact grid of block-sized slots, and put back in their places. Runs of neighbouring changed
// blocks move with one row copy per pixel row.
#include <cmath>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_picture/image/image.h"
#include "zor_picture/image/image_rows.h"

namespace zor {

namespace {

// One run of neighbouring changed blocks: where its pixels start in the frame, how many pixels
// wide and high it is there (clipped to the frame), and where they start in the packed image.
struct BlockRun {
  uint32_t m_frameX;
  uint32_t m_frameY;
  uint32_t m_width;
  uint32_t m_height;
  uint32_t m_packedX;
  uint32_t m_packedY;
};

// Walks the changed blocks in row order, slot after slot, calling p_copy for each run. A run ends
// at an unchanged block, at the end of the block row, or where the slot row is full.
template <typename F>
void walkRuns(const IDiffmap* p_diffmap, uint32_t p_frameWidth, uint32_t p_frameHeight, uint32_t p_slotsPerRow,
              F p_copy) {
  const uint32_t hBlocks = p_diffmap->getHBlocks();
  const uint32_t vBlocks = p_diffmap->getVBlocks();
  const uint32_t blockWidth = p_diffmap->getBlockWidth();
  const uint32_t blockHeight = p_diffmap->getBlockHeight();
  const uint8_t* blocks = p_diffmap->getData();
  uint64_t slot = 0;
  for (uint32_t r = 0; r < vBlocks; ++r) {
    const uint8_t* row = blocks + static_cast<uint64_t>(r) * hBlocks;
    uint32_t c = 0;
    while (c < hBlocks) {
      if (row[c] == 0) {
        ++c;
        continue;
      }
      const uint32_t first = c;
      const uint64_t firstSlot = slot;
      do {
        ++c;
        ++slot;
      } while (c < hBlocks && row[c] != 0 && slot % p_slotsPerRow != 0);
      const uint64_t left = static_cast<uint64_t>(first) * blockWidth;
      const uint64_t top = static_cast<uint64_t>(r) * blockHeight;
      if (left >= p_frameWidth || top >= p_frameHeight) {
        continue;
      }
      const uint64_t right = static_cast<uint64_t>(c) * blockWidth;
      const uint64_t bottom = top + blockHeight;
      BlockRun run;
      run.m_frameX = static_cast<uint32_t>(left);
      run.m_frameY = static_cast<uint32_t>(top);
      run.m_width = static_cast<uint32_t>((right < p_frameWidth ? right : p_frameWidth) - left);
      run.m_height = static_cast<uint32_t>((bottom < p_frameHeight ? bottom : p_frameHeight) - top);
      run.m_packedX = static_cast<uint32_t>(firstSlot % p_slotsPerRow) * blockWidth;
      run.m_packedY = static_cast<uint32_t>(firstSlot / p_slotsPerRow) * blockHeight;
      p_copy(run);
    }
  }
}

// The block sizes and the block bytes of a map that the walk can use; else a WARN.
bool_t isWalkable(const IDiffmap* p_diffmap, const char* p_operation) {
  if (p_diffmap->getHBlocks() == 0 || p_diffmap->getVBlocks() == 0) {
    return TRUE;
  }
  if (p_diffmap->getBlockWidth() == 0 || p_diffmap->getBlockHeight() == 0) {
    ZOR_LOG_WARN("Cannot %s: diffmap block size is 0", p_operation);
    return FALSE;
  }
  if (p_diffmap->getData() == nullptr ||
      p_diffmap->getSize() < static_cast<uint64_t>(p_diffmap->getHBlocks()) * p_diffmap->getVBlocks()) {
    ZOR_LOG_WARN("Cannot %s: diffmap holds fewer bytes than its %u x %u blocks", p_operation,
                 p_diffmap->getHBlocks(), p_diffmap->getVBlocks());
    return FALSE;
  }
  return TRUE;
}

uint32_t countChangedBlocks(const IDiffmap* p_diffmap) {
  const uint64_t total = static_cast<uint64_t>(p_diffmap->getHBlocks()) * p_diffmap->getVBlocks();
  const uint8_t* blocks = p_diffmap->getData();
  uint32_t count = 0;
  for (uint64_t i = 0; i < total; ++i) {
    count += blocks[i] != 0 ? 1 : 0;
  }
  return count;
}

void copyRun(const BlockRun& p_run, uint32_t p_bitsPerPixel, const uint8_t* p_src, uint32_t p_srcPitch,
             uint32_t p_srcX, uint32_t p_srcY, uint8_t* p_dst, uint32_t p_dstPitch, uint32_t p_dstX, uint32_t p_dstY) {
  // Whole bytes: a pixel of less than a byte shares the bytes of its neighbours in the row.
  const uint64_t srcStart = static_cast<uint64_t>(p_srcX) * p_bitsPerPixel / 8;
  const uint64_t dstStart = static_cast<uint64_t>(p_dstX) * p_bitsPerPixel / 8;
  const uint64_t length = zor_getImageRowBytes(p_run.m_width, p_bitsPerPixel);
  for (uint32_t y = 0; y < p_run.m_height; ++y) {
    memcpy(p_dst + static_cast<uint64_t>(p_dstY + y) * p_dstPitch + dstStart,
           p_src + static_cast<uint64_t>(p_srcY + y) * p_srcPitch + srcStart, length);
  }
}

}  // namespace

IImage* Image::extractPackedBlocks(IDiffmap* p_diffmap) {
  if (p_diffmap == nullptr) {
    ZOR_LOG_WARN("Cannot extract packed blocks from NULL diffmap");
    return nullptr;
  }
  const ImageLevel& level = getLevel();
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(level.m_format, descriptor)) {
    ZOR_LOG_WARN("Cannot extract packed blocks: format has invalid descriptor");
    return nullptr;
  }
  if (!isWalkable(p_diffmap, "extract packed blocks")) {
    return nullptr;
  }
  const uint32_t count = p_diffmap->getHBlocks() == 0 || p_diffmap->getVBlocks() == 0 ? 0 : countChangedBlocks(p_diffmap);
  if (count == 0) {
    return nullptr;
  }
  const uint32_t bitsPerPixel = descriptor.m_bitsPerPixel;
  if (!zor_imageHoldsRows(this, level.m_width, level.m_height, bitsPerPixel)) {
    ZOR_LOG_WARN("Cannot extract packed blocks: the image's bytes do not hold its rows");
    return nullptr;
  }
  const uint32_t f = static_cast<uint32_t>(std::ceil(std::sqrt(static_cast<double>(count))));
  const uint32_t g = static_cast<uint32_t>(std::floor(std::sqrt(static_cast<double>(f) * f - count)));
  const uint64_t packedWidth = static_cast<uint64_t>(f + g) * p_diffmap->getBlockWidth();
  const uint64_t packedHeight = static_cast<uint64_t>(f - g) * p_diffmap->getBlockHeight();
  if (packedWidth > UINT32_MAX || packedHeight > UINT32_MAX) {
    ZOR_LOG_WARN("Cannot extract packed blocks: %u blocks of %u x %u pixels do not fit an image", count,
                 p_diffmap->getBlockWidth(), p_diffmap->getBlockHeight());
    return nullptr;
  }
  Image* packedBlocksImage = zor_createObjectAs<Image>(ZOR_IMAGE_CLASS_GUID);
  ZOR_ASSERT(packedBlocksImage != NULL);
  const IPalette* palette = level.m_palette;
  // A frame's worth of pixels: where the memory left cannot give them, this frame is given up.
  if (!packedBlocksImage->tryInit(static_cast<uint32_t>(packedWidth), static_cast<uint32_t>(packedHeight), 0,
                                  level.m_format, level.m_colorSpace,
                                  palette != nullptr ? palette->getFormat() : PixelFormatEnum::NONE,
                                  palette != nullptr ? palette->getNumOfIndices() : 0) ||
      packedBlocksImage->getWidth() != packedWidth || packedBlocksImage->getHeight() != packedHeight ||
      !zor_imageHoldsRows(packedBlocksImage, packedBlocksImage->getWidth(), packedBlocksImage->getHeight(),
                          bitsPerPixel)) {
    ZOR_LOG_WARN("Cannot extract packed blocks: the packed image of %u x %u pixels cannot be made",
                 static_cast<uint32_t>(packedWidth), static_cast<uint32_t>(packedHeight));
    packedBlocksImage->release();
    return nullptr;
  }
  // The parts of slots that no block fills (the outside of a clipped block, the unused slots) are
  // zero, so a packed frame's bytes depend on its blocks only.
  memset(packedBlocksImage->getData(), 0, packedBlocksImage->getSize());
  const uint8_t* source = level.m_data.getData();
  uint8_t* packed = packedBlocksImage->getData();
  const uint32_t packedPitch = packedBlocksImage->getPitch();
  walkRuns(p_diffmap, level.m_width, level.m_height, f + g, [&](const BlockRun& p_run) {
    copyRun(p_run, bitsPerPixel, source, level.m_pitch, p_run.m_frameX, p_run.m_frameY, packed, packedPitch,
            p_run.m_packedX, p_run.m_packedY);
  });
  return packedBlocksImage;
}

bool_t Image::drawPackedBlocks(IImage* p_packedBlocks, IDiffmap* p_diffmap) {
  if (p_packedBlocks == nullptr) {
    ZOR_LOG_WARN("Cannot draw NULL packed blocks");
    return FALSE;
  }
  if (p_diffmap == nullptr) {
    ZOR_LOG_WARN("Cannot draw packed blocks with NULL diffmap");
    return FALSE;
  }
  ImageLevel& level = getLevel();
  if (p_packedBlocks->getFormat() != level.m_format) {
    ZOR_LOG_WARN("Cannot draw packed blocks: packed blocks with different color format");
    return FALSE;
  }
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(level.m_format, descriptor)) {
    ZOR_LOG_WARN("Cannot draw packed blocks: format has invalid descriptor");
    return FALSE;
  }
  if (p_diffmap->getHBlocks() == 0 || p_diffmap->getVBlocks() == 0) {
    return TRUE;
  }
  if (!isWalkable(p_diffmap, "draw packed blocks")) {
    return FALSE;
  }
  // Packed frames come from a peer: every changed block needs a whole slot inside the packed
  // image's bytes before anything is copied.
  const uint32_t bitsPerPixel = descriptor.m_bitsPerPixel;
  const uint32_t slotsPerRow = p_packedBlocks->getWidth() / p_diffmap->getBlockWidth();
  const uint32_t slotRows = p_packedBlocks->getHeight() / p_diffmap->getBlockHeight();
  const uint32_t count = countChangedBlocks(p_diffmap);
  if (static_cast<uint64_t>(slotsPerRow) * slotRows < count ||
      !zor_imageHoldsRows(p_packedBlocks, p_packedBlocks->getWidth(), p_packedBlocks->getHeight(), bitsPerPixel)) {
    ZOR_LOG_WARN("Cannot draw packed blocks: packed blocks of %u x %u pixels hold %u slots for %u changed blocks",
                 p_packedBlocks->getWidth(), p_packedBlocks->getHeight(), slotsPerRow * slotRows, count);
    return FALSE;
  }
  if (count == 0) {
    return TRUE;
  }
  if (!zor_imageHoldsRows(this, level.m_width, level.m_height, bitsPerPixel)) {
    ZOR_LOG_WARN("Cannot draw packed blocks: the image's bytes do not hold its rows");
    return FALSE;
  }
  const uint8_t* packed = p_packedBlocks->getData();
  const uint32_t packedPitch = p_packedBlocks->getPitch();
  uint8_t* target = level.m_data.getData();
  walkRuns(p_diffmap, level.m_width, level.m_height, slotsPerRow, [&](const BlockRun& p_run) {
    copyRun(p_run, bitsPerPixel, packed, packedPitch, p_run.m_packedX, p_run.m_packedY, target, level.m_pitch,
            p_run.m_frameX, p_run.m_frameY);
  });
  return TRUE;
}

}  // namespace zor
