#include "zor_picture/diffmap/diffmap.h"

#include <cstring>

#include "zor_core/format_info/native_format_info.h"

namespace zor {

namespace {

const String& getKey(int p_index) {
  static const String s_keys[] = {String("imageWidth"), String("imageHeight"), String("hBlocks"),
                                  String("vBlocks"),    String("blockWidth"),  String("blockHeight"),
                                  String("data")};
  return s_keys[p_index];
}

constexpr int DATA_KEY = 6;

}  // namespace

void DiffmapLevel::init_This() {
  m_imageWidth = 0;
  m_imageHeight = 0;
  m_hBlocks = 0;
  m_vBlocks = 0;
  m_blockWidth = 0;
  m_blockHeight = 0;
}

void DiffmapLevel::release_This() { m_data.clear(); }

void DiffmapLevel::copy_This(const DiffmapLevel& p_src) {
  m_imageWidth = p_src.m_imageWidth;
  m_imageHeight = p_src.m_imageHeight;
  m_hBlocks = p_src.m_hBlocks;
  m_vBlocks = p_src.m_vBlocks;
  m_blockWidth = p_src.m_blockWidth;
  m_blockHeight = p_src.m_blockHeight;
  m_data.copy(&p_src.m_data);
}

bool_t DiffmapLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  uint32_t* const fields[] = {&m_imageWidth, &m_imageHeight, &m_hBlocks, &m_vBlocks, &m_blockWidth, &m_blockHeight};
  for (int i = 0; i < DATA_KEY; ++i) {
    if (!p_deserializer->readSingleUInt32Variable(getKey(i), found, *fields[i], nullptr)) {
      return FALSE;
    }
  }
  if (!p_deserializer->readMultipleUInt8Variables(getKey(DATA_KEY), found, m_data, nullptr)) {
    return FALSE;
  }
  const bool_t cleared = m_imageWidth == 0 && m_imageHeight == 0 && m_hBlocks == 0 && m_vBlocks == 0 &&
                         m_blockWidth == 0 && m_blockHeight == 0 && m_data.getSize() == 0;
  if (cleared) {
    return TRUE;
  }
  if (!isConsistent()) {
    // Nothing of the refused map is kept for a caller that uses it anyway.
    release_This();
    init_This();
    return FALSE;
  }
  return TRUE;
}

bool_t DiffmapLevel::isConsistent() const {
  if (m_imageWidth == 0 || m_imageHeight == 0 || m_blockWidth == 0 || m_blockHeight == 0) {
    ZOR_LOG_WARN("Refusing diffmap with a zero size: image %ux%u, block %ux%u", m_imageWidth, m_imageHeight,
                 m_blockWidth, m_blockHeight);
    return FALSE;
  }
  const uint32_t hBlocks = zor_getDiffmapBlockCount(m_imageWidth, m_blockWidth);
  const uint32_t vBlocks = zor_getDiffmapBlockCount(m_imageHeight, m_blockHeight);
  if (m_hBlocks != hBlocks || m_vBlocks != vBlocks) {
    ZOR_LOG_WARN("Refusing diffmap with %ux%u blocks: image %ux%u in blocks of %ux%u needs %ux%u", m_hBlocks,
                 m_vBlocks, m_imageWidth, m_imageHeight, m_blockWidth, m_blockHeight, hBlocks, vBlocks);
    return FALSE;
  }
  if (m_data.getSize() != getGridSize()) {
    ZOR_LOG_WARN("Refusing diffmap with %llu bytes of blocks for %ux%u blocks",
                 static_cast<unsigned long long>(m_data.getSize()), m_hBlocks, m_vBlocks);
    return FALSE;
  }
  return TRUE;
}

bool_t DiffmapLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                          bool_t& p_flag) {
  const uint32_t* const fields[] = {&m_imageWidth, &m_imageHeight, &m_hBlocks,
                                    &m_vBlocks,    &m_blockWidth,  &m_blockHeight};
  const uint32_t count = static_cast<uint32_t>(m_data.getSize());
  if (p_structurePass) {
    for (int i = 0; i < DATA_KEY; ++i) {
      if (!p_serializer->writeHeaderSingleUInt32Variable(getKey(i), *fields[i], p_flag)) {
        return FALSE;
      }
    }
    return p_serializer->writeHeaderMultipleUInt8Variables(getKey(DATA_KEY), count, m_data.getData(), p_flag);
  }
  if (p_attributePass || p_serializer->isBinary()) {
    for (int i = 0; i < DATA_KEY; ++i) {
      if (!p_serializer->writeSingleUInt32Variable(getKey(i), *fields[i], FALSE, TRUE, nullptr)) {
        return FALSE;
      }
    }
  }
  if (p_attributePass) {
    return TRUE;
  }
  return p_serializer->writeMultipleUInt8Variables(getKey(DATA_KEY), count, m_data.getData(),
                                                   zor_getBytesPerTextLine(count), FALSE, nullptr);
}

bool_t DiffmapLevel::init(uint32_t p_imageWidth, uint32_t p_imageHeight, uint32_t p_blockWidth,
                          uint32_t p_blockHeight, uint8_t p_value) {
  release_This();
  init_This();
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
    for (uint32_t r = 0; r < rows; ++r) {
      std::memcpy(blocks.getData() + static_cast<uint64_t>(r) * hBlocks,
                  m_data.getData() + static_cast<uint64_t>(r) * m_hBlocks, columns);
    }
  }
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
    count += blocks[i] != 0 ? 1 : 0;
  }
  return count;
}

void Diffmap::clearValue(uint8_t p_value) {
  Array<uint8_t>& data = getLevel().m_data;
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
  IDiffmap* top = dynamic_cast<IDiffmap*>(getTLIObject());
  return top != nullptr ? top : const_cast<Diffmap*>(this);
}

}  // namespace zor
