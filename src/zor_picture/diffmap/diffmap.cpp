/*
 * Loads, checks, sizes and scans the grid in which a diffmap keeps one byte a block. Serialized
 * fields are read first and then checked against each other, while init and changeSize work out
 * the block counts themselves, so all three rest on the same ceiling division. The counting and
 * emptiness scans ask hasBlocks first, because a failed allocation can leave counts with no bytes
 * behind them. init has to come before changeSize, which reuses the stored block size.
 */
#include "zor_picture/diffmap/diffmap.h"

#include <cstring>

namespace zor {

bool_t DiffmapLevel::readSerialized_This(IDeserializer* p_deserializer) {
  if (!RecordFieldTable::read(*this, p_deserializer)) {
    return FALSE;
  }
  // All seven must be zero or empty: a map with only its block size set falls through to
  // isConsistent and is refused for its zero image size.
  const bool_t cleared = m_imageWidth == 0 && m_imageHeight == 0 && m_hBlocks == 0 && m_vBlocks == 0 &&
                         m_blockWidth == 0 && m_blockHeight == 0 && m_data.getSize() == 0;
  if (cleared) {
    return TRUE;
  }
  if (!isConsistent()) {
    // Nothing of the refused map is kept for a caller that uses it anyway.
    RecordFieldTable::init(*this);
    return FALSE;
  }
  return TRUE;
}

bool_t DiffmapLevel::isConsistent() const {
  // This has to come before the block counts are worked out: a zero block length would divide by
  // zero, and a zero image length minus one would wrap to the largest uint32_t.
  if (m_imageWidth == 0 || m_imageHeight == 0 || m_blockWidth == 0 || m_blockHeight == 0) {
    ZOR_LOG_WARN("Refusing diffmap with a zero size: image %ux%u, block %ux%u", m_imageWidth, m_imageHeight,
                 m_blockWidth, m_blockHeight);
    return FALSE;
  }
  // A partly covered last block counts as a whole one: a height of 1080 in blocks of 16 gives 1079
  // / 16 + 1 = 68.
  const uint32_t hBlocks = zor_getDiffmapBlockCount(m_imageWidth, m_blockWidth);
  const uint32_t vBlocks = zor_getDiffmapBlockCount(m_imageHeight, m_blockHeight);
  if (m_hBlocks != hBlocks || m_vBlocks != vBlocks) {
    ZOR_LOG_WARN("Refusing diffmap with %ux%u blocks: image %ux%u in blocks of %ux%u needs %ux%u", m_hBlocks,
                 m_vBlocks, m_imageWidth, m_imageHeight, m_blockWidth, m_blockHeight, hBlocks, vBlocks);
    return FALSE;
  }
  // The match is exact, so surplus bytes are refused as well as missing ones. The product is taken
  // in 64 bits, where 65536 x 65536 blocks do not wrap to 0.
  if (m_data.getSize() != getGridSize()) {
    ZOR_LOG_WARN("Refusing diffmap with %llu bytes of blocks for %ux%u blocks",
                 static_cast<unsigned long long>(m_data.getSize()), m_hBlocks, m_vBlocks);
    return FALSE;
  }
  return TRUE;
}

bool_t DiffmapLevel::init(uint32_t p_imageWidth, uint32_t p_imageHeight, uint32_t p_blockWidth,
                          uint32_t p_blockHeight, uint8_t p_value) {
  // The reset comes before the argument checks, so a refused size leaves a cleared map and not the
  // previous contents.
  RecordFieldTable::init(*this);
  if (p_imageWidth == 0) {
    ZOR_LOG_WARN("imageWidth is 0");
    return FALSE;
  }
  if (p_imageHeight == 0) {
    ZOR_LOG_WARN("imageHeight is 0");
    return FALSE;
  }
  if (p_blockWidth == 0) {
    ZOR_LOG_WARN("blockWidth is 0");
    return FALSE;
  }
  if (p_blockHeight == 0) {
    ZOR_LOG_WARN("blockHeight is 0");
    return FALSE;
  }
  m_imageWidth = p_imageWidth;
  m_imageHeight = p_imageHeight;
  m_blockWidth = p_blockWidth;
  m_blockHeight = p_blockHeight;
  m_hBlocks = zor_getDiffmapBlockCount(p_imageWidth, p_blockWidth);
  m_vBlocks = zor_getDiffmapBlockCount(p_imageHeight, p_blockHeight);
  if (!m_data.resize(getGridSize())) {
    ZOR_LOG_WARN("Unable to allocate system memory for diffmap with hBlocks:%d, vBlocks:%d", m_hBlocks, m_vBlocks);
    return FALSE;
  }
  std::memset(m_data.getData(), p_value, m_data.getSize());
  return TRUE;
}

bool_t DiffmapLevel::changeSize(uint32_t p_imageWidth, uint32_t p_imageHeight) {
  if (m_blockWidth == 0 || m_blockHeight == 0) {
    ZOR_LOG_WARN("Block size is 0. Probably diffmap is not initialized yet");
    return FALSE;
  }
  if (p_imageWidth == 0 || p_imageHeight == 0) {
    ZOR_LOG_WARN("Unable to change diffmap size to %ux%u", p_imageWidth, p_imageHeight);
    return FALSE;
  }
  const uint32_t hBlocks = zor_getDiffmapBlockCount(p_imageWidth, m_blockWidth);
  const uint32_t vBlocks = zor_getDiffmapBlockCount(p_imageHeight, m_blockHeight);
  // The new grid is built aside, so a failed allocation returns with the old blocks and sizes
  // untouched.
  Array<uint8_t> blocks;
  const unsigned int condition = m_data.getAllocCondition();
  if (condition == ArrayBase::ALLOC_CONDITION_FOLLOW_SIZE || condition == ArrayBase::ALLOC_CONDITION_GROW_ONLY) {
    blocks.setAllocationModel(condition, m_data.getAllocStep());
  }
  if (!blocks.resize(static_cast<uint64_t>(hBlocks) * vBlocks)) {
    ZOR_LOG_WARN("Unable to allocate system memory for diffmap with hBlocks:%d, vBlocks:%d", hBlocks, vBlocks);
    return FALSE;
  }
  std::memset(blocks.getData(), 0, blocks.getSize());
  if (hasBlocks()) {
    const uint32_t rows = vBlocks < m_vBlocks ? vBlocks : m_vBlocks;
    const uint32_t columns = hBlocks < m_hBlocks ? hBlocks : m_hBlocks;
    // Rows are copied one at a time because the row length may change: going from 4 to 6 columns,
    // row 1 moves from offset 4 to offset 6. Only the columns that both grids have are copied, and
    // the memset above leaves the rest at 0.
    for (uint32_t r = 0; r < rows; ++r) {
      std::memcpy(blocks.getData() + static_cast<uint64_t>(r) * hBlocks,
                  m_data.getData() + static_cast<uint64_t>(r) * m_hBlocks, columns);
    }
  }
  // From here nothing can fail, so the blocks and the sizes that describe them change together.
  m_data.swap(blocks);
  m_imageWidth = p_imageWidth;
  m_imageHeight = p_imageHeight;
  m_hBlocks = hBlocks;
  m_vBlocks = vBlocks;
  return TRUE;
}

uint32_t DiffmapLevel::countFlagged() const {
  if (!hasBlocks()) {
    return 0;
  }
  const uint8_t* blocks = m_data.getData();
  const uint64_t size = getGridSize();
  uint32_t count = 0;
  for (uint64_t i = 0; i < size; ++i) {
    // A block adds one whatever its non-zero value, so a byte of 255 counts the same as a byte of
    // 1.
    count += blocks[i] != 0 ? 1 : 0;
  }
  return count;
}

void Diffmap::clearValue(uint8_t p_value) {
  Array<uint8_t>& data = getLevel().m_data;
  // A map without storage is left alone, since memset must not be given a null pointer.
  if (data.getData() != nullptr) {
    std::memset(data.getData(), p_value, data.getSize());
  }
}

bool_t Diffmap::isEmpty() const {
  const DiffmapLevel& level = getLevel();
  if (!level.hasBlocks()) {
    return TRUE;
  }
  const uint8_t* blocks = level.m_data.getData();
  const uint64_t size = level.getGridSize();
  for (uint64_t i = 0; i < size; ++i) {
    if (blocks[i] != 0) {
      return FALSE;
    }
  }
  return TRUE;
}

IDiffmap* Diffmap::getTopLevelMap() const {
  // When the top-level object offers no IDiffmap, the map itself serves, so callers get a non-null
  // pointer.
  IDiffmap* top = dynamic_cast<IDiffmap*>(getTLIObject());
  return top != nullptr ? top : const_cast<Diffmap*>(this);
}

}  // namespace zor
