// The block operations of Diffmap: rectangles in and out, merging maps, slices and the text form.
#include <cstring>

#include "zor_common/runtime/object_factory.h"
#include "zor_picture/diffmap/diffmap.h"

namespace zor {

// Each rectangle starts at the first flagged block in row order, takes the longest run to the
// right and then grows downwards. With the rows 110 and 111 the result is (0,0) sized 2x2, then
// (2,1) sized 1x1. The rectangles do not overlap, and they are appended to whatever p_rects
// already holds.
void DiffmapLevel::collectRects(uint8_t* p_blocks, Array<Rect<int>>& p_rects) const {
  const uint32_t hBlocks = m_hBlocks;
  for (uint32_t r = 0; r < m_vBlocks; ++r) {
    uint8_t* row = p_blocks + static_cast<uint64_t>(r) * hBlocks;
    for (uint32_t c = 0; c < hBlocks; ++c) {
      if (row[c] == 0) {
        continue;
      }
      uint32_t width = 0;
      while (c + width < hBlocks && row[c + width] != 0) {
        // Clearing a block as it is measured keeps it out of later rectangles; the column loop
        // then steps over the zeros.
        row[c + width] = 0;
        ++width;
      }
      uint32_t height = 1;
      while (r + height < m_vBlocks) {
        uint8_t* below = p_blocks + static_cast<uint64_t>(r + height) * hBlocks + c;
        uint32_t i = 0;
        // The row below joins only if it is flagged across the full width. It is tested before
        // anything is cleared, so a partly flagged row stays whole for the rectangles that start
        // there later.
        while (i < width && below[i] != 0) {
          ++i;
        }
        if (i < width) {
          break;
        }
        std::memset(below, 0, width);
        ++height;
      }
      p_rects.pushBack(Rect<int>(static_cast<int>(c), static_cast<int>(r), static_cast<int>(width),
                                 static_cast<int>(height)));
    }
  }
}

void DiffmapLevel::drawRect(const Rect<int>& p_rect, uint8_t p_value) {
  if (!hasBlocks()) {
    return;
  }
  // In 64 bits, so that a clipped edge near the int limits cannot wrap.
  int64_t x = p_rect.x;
  int64_t y = p_rect.y;
  int64_t width = p_rect.width;
  int64_t height = p_rect.height;
  // A negative start gives up the part outside the grid: x = -2 with width 5 becomes x = 0 with
  // width 3.
  if (x < 0) {
    width += x;
    x = 0;
  }
  if (y < 0) {
    height += y;
    y = 0;
  }
  // This follows the clipping above, which can bring a size down to zero or less. Past it x and y
  // lie inside the grid, so the room left to the right and below is at least one block.
  if (x >= m_hBlocks || y >= m_vBlocks || width <= 0 || height <= 0) {
    return;
  }
  // With 10 columns, x = 8 and width 5, the width is cut to 2, which keeps the memset from running
  // on into the next row.
  if (width > m_hBlocks - x) {
    width = m_hBlocks - x;
  }
  if (height > m_vBlocks - y) {
    height = m_vBlocks - y;
  }
  for (int64_t r = y; r < y + height; ++r) {
    std::memset(m_data.getData() + r * m_hBlocks + x, p_value, static_cast<size_t>(width));
  }
}

void Diffmap::convertIntoRects(Array<Rect<int>>& p_rects, uint8_t p_preserve) {
  DiffmapLevel& level = getLevel();
  if (!level.hasBlocks()) {
    return;
  }
  // With p_preserve 0 the map's own bytes are used up, which saves the copy but leaves no block
  // flagged afterwards.
  if (p_preserve == 0) {
    level.collectRects(level.m_data.getData(), p_rects);
    return;
  }
  Array<uint8_t> scratch;
  // If the copy cannot be allocated, p_rects is left as it was and the caller sees only the log
  // line.
  if (!scratch.resize(level.getGridSize())) {
    ZOR_LOG_WARN("Unable to allocate system memory for diffmap with hBlocks:%d, vBlocks:%d", level.m_hBlocks,
                 level.m_vBlocks);
    return;
  }
  std::memcpy(scratch.getData(), level.m_data.getData(), scratch.getSize());
  level.collectRects(scratch.getData(), p_rects);
}

bool_t Diffmap::convert(IDiffmap* p_dst, uint8_t p_value) const {
  if (p_dst == nullptr) {
    ZOR_LOG_WARN("Unable to convert into a NULL dst diffmap");
    return FALSE;
  }
  const uint32_t dstBlockWidth = p_dst->getBlockWidth();
  const uint32_t dstBlockHeight = p_dst->getBlockHeight();
  if (dstBlockWidth == 0 || dstBlockHeight == 0) {
    ZOR_LOG_WARN("Unable to convert into a dst diffmap with block size %ux%u", dstBlockWidth, dstBlockHeight);
    return FALSE;
  }
  Array<Rect<int>> rects;
  // The call is routed through the top-level object, and the 1 asks for the flags to be preserved,
  // since this method is const.
  getTopLevelMap()->convertIntoRects(rects, 1);
  const uint32_t bw = getLevel().m_blockWidth;
  const uint32_t bh = getLevel().m_blockHeight;
  for (size_t i = 0; i < rects.getSize(); ++i) {
    const uint32_t x = static_cast<uint32_t>(rects[i].x);
    const uint32_t y = static_cast<uint32_t>(rects[i].y);
    const uint32_t w = static_cast<uint32_t>(rects[i].width);
    const uint32_t h = static_cast<uint32_t>(rects[i].height);
    // Block positions become pixels and are rounded outwards, so a destination block that is only
    // touched is marked too. From 16-pixel to 64-pixel blocks, x = 3 and w = 2 cover pixels 48 to
    // 79: dx = 48 / 64 = 0 and dw = 79 / 64 + 1 - 0 = 2.
    const uint32_t dx = (x * bw) / dstBlockWidth;
    const uint32_t dy = (y * bh) / dstBlockHeight;
    const uint32_t dw = (x * bw + w * bw - 1) / dstBlockWidth + 1 - dx;
    const uint32_t dh = (y * bh + h * bh - 1) / dstBlockHeight + 1 - dy;
    p_dst->drawSingleRect(
        Rect<int>(static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(dw), static_cast<int>(dh)), p_value);
  }
  return TRUE;
}

void Diffmap::drawMultipleRects(const Array<Rect<int>>& p_rects, uint8_t p_value) {
  // Drawing goes through the top-level object one rectangle at a time, so an override of
  // drawSingleRect sees each of them.
  IDiffmap* top = getTopLevelMap();
  for (size_t i = 0; i < p_rects.getSize(); ++i) {
    top->drawSingleRect(p_rects[i], p_value);
  }
}

bool_t Diffmap::drawDiffmap(IDiffmap* p_src, uint8_t p_value) {
  if (p_src == nullptr) {
    ZOR_LOG_WARN("Unable to draw a NULL src diffmap");
    return FALSE;
  }
  DiffmapLevel& level = getLevel();
  // Only the block counts are compared; the image and block sizes of the two maps may differ.
  if (p_src->getHBlocks() != level.m_hBlocks || p_src->getVBlocks() != level.m_vBlocks) {
    ZOR_LOG_WARN("Source diffmap size:%ux%u is different than diffmap size:%ux%u", p_src->getHBlocks(),
                 p_src->getVBlocks(), level.m_hBlocks, level.m_vBlocks);
    return FALSE;
  }
  const uint8_t* src = p_src->getData();
  const uint64_t size = level.getGridSize();
  // A map of either side without its blocks (a failed init) has nothing flagged.
  if (src == nullptr || p_src->getSize() < size || !level.hasBlocks()) {
    return TRUE;
  }
  uint8_t* dst = level.m_data.getData();
  for (uint64_t i = 0; i < size; ++i) {
    // The source acts as a mask: its values are not copied, and blocks it does not flag keep what
    // they had. A p_value of 0 therefore erases the source's blocks from this map.
    if (src[i] != 0) {
      dst[i] = p_value;
    }
  }
  return TRUE;
}

IDiffmap* Diffmap::createSlice(uint32_t p_first, uint32_t p_last) {
  IDiffmap* slice = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
  if (slice == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "sliceDiffmap != NULL");
  }
  const DiffmapLevel& level = getLevel();
  // init logs its own refusal, and the check below turns a slice left without blocks away.
  (void)slice->init(level.m_imageWidth, level.m_imageHeight, level.m_blockWidth, level.m_blockHeight, 0);
  uint8_t* sliceBlocks = slice->getData();
  if (!level.hasBlocks() || sliceBlocks == nullptr || slice->getSize() < level.getGridSize()) {
    return slice;
  }
  const uint8_t* blocks = level.m_data.getData();
  const uint64_t size = level.getGridSize();
  uint64_t ordinal = 0;
  // p_first and p_last number the flagged blocks in row order, both ends included. For the blocks
  // 1 0 1 1 1 with p_first 1 and p_last 2, the slice becomes 0 0 1 1 0, and the loop ends once
  // ordinal reaches 3.
  for (uint64_t i = 0; i < size && ordinal <= p_last; ++i) {
    if (blocks[i] == 0) {
      continue;
    }
    if (ordinal >= p_first) {
      // Slice blocks are set to 1 whatever non-zero value the source block holds.
      sliceBlocks[i] = 1;
    }
    ++ordinal;
  }
  return slice;
}

void Diffmap::printToLog(LogLevelEnum p_level, bool_t p_echo) {
  // These two levels print nothing and give no warning, unlike an unknown level below.
  if (p_level == LogLevelEnum::NONE || p_level == LogLevelEnum::ERROR) {
    return;
  }
  if (p_level != LogLevelEnum::WARN && p_level != LogLevelEnum::INFO && p_level != LogLevelEnum::DEBUG) {
    ZOR_LOG_WARN("Unsupported log level:%d", static_cast<int>(p_level));
    return;
  }
  const DiffmapLevel& level = getLevel();
  String text = String::newFormatted(
      "Diffmap {imageWidth:%d, imageHeight:%d, hBlocks:%d, vBlocks:%d, blockWidth:%d, blockHeight:%d}:",
      level.m_imageWidth, level.m_imageHeight, level.m_hBlocks, level.m_vBlocks, level.m_blockWidth,
      level.m_blockHeight);
  // A map that has counts but no storage still prints its full grid, with each block shown as
  // unchanged.
  const uint8_t* blocks = level.hasBlocks() ? level.m_data.getData() : nullptr;
  for (uint32_t r = 0; r < level.m_vBlocks; ++r) {
    text.pushBackUTF8SubString("\n    ", 5);
    for (uint32_t c = 0; c < level.m_hBlocks; ++c) {
      const bool_t flagged = blocks != nullptr && blocks[static_cast<uint64_t>(r) * level.m_hBlocks + c] != 0;
      text.pushBackAsciiCharacter(flagged ? '#' : '+');
    }
  }
  ZOR_LOG(p_level, p_echo, "%s", text.getData());
}

}  // namespace zor
