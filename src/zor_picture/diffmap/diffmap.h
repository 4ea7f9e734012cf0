// Diffmap, the changed-block map of one frame: the image cut into a grid of fixed-size blocks, one
// byte a block in row order, non-zero for a block that changed. Other modules see it as IDiffmap.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct DiffmapLevel {
  ZOR_CLASS_IDENTITY("Diffmap", ZOR_DIFFMAP_CLASS_GUID)

  DiffmapLevel() = default;
  DiffmapLevel(const DiffmapLevel&) = delete;
  DiffmapLevel& operator=(const DiffmapLevel&) = delete;

  // The six sizes 0 and no blocks; a copy owns its blocks, under the default allocation model.
#define ZOR_DIFFMAP_FIELDS(p_row)                                             \
  p_row(UInt32, m_imageWidth, "imageWidth", ATTRIBUTE, 0, GET(getImageWidth))    \
  p_row(UInt32, m_imageHeight, "imageHeight", ATTRIBUTE, 0, GET(getImageHeight)) \
  p_row(UInt32, m_hBlocks, "hBlocks", ATTRIBUTE, 0, GET(getHBlocks))             \
  p_row(UInt32, m_vBlocks, "vBlocks", ATTRIBUTE, 0, GET(getVBlocks))             \
  p_row(UInt32, m_blockWidth, "blockWidth", ATTRIBUTE, 0, GET(getBlockWidth))    \
  p_row(UInt32, m_blockHeight, "blockHeight", ATTRIBUTE, 0, GET(getBlockHeight)) \
  p_row(Bytes, m_data, "data", ELEMENT, Array<uint8_t>())
  ZOR_RECORD_FIELDS(DiffmapLevel, ZOR_DIFFMAP_FIELDS)
#undef ZOR_DIFFMAP_FIELDS

  // Maps come from peers: a map whose block counts or data size disagree with its image and block
  // sizes is refused, so no reader indexes past the blocks. The cleared map (all zero, no blocks)
  // is accepted as what a cleared map writes.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  // Non-zero sizes, the ceiling-division block counts and one byte a block; else a WARN.
  bool_t isConsistent() const;

  bool_t init(uint32_t p_imageWidth, uint32_t p_imageHeight, uint32_t p_blockWidth, uint32_t p_blockHeight,
              uint8_t p_value);
  // The map takes the new image size and its block counts; the blocks of the area common to both
  // grids keep their values, the others start unchanged (0).
  bool_t changeSize(uint32_t p_imageWidth, uint32_t p_imageHeight);
  // True when the size fields describe a grid whose every block is in the array. A failed init
  // leaves counts without storage: the readers treat that map as empty.
  bool_t hasBlocks() const { return m_hBlocks != 0 && m_vBlocks != 0 && m_data.getSize() >= getGridSize(); }
  uint64_t getGridSize() const { return static_cast<uint64_t>(m_hBlocks) * m_vBlocks; }
  uint32_t countFlagged() const;
  // The greedy cover of the flagged blocks of p_blocks (hBlocks x vBlocks bytes), which it
  // consumes.
  void collectRects(uint8_t* p_blocks, Array<Rect<int>>& p_rects) const;
  void drawRect(const Rect<int>& p_rect, uint8_t p_value);
};

// Block count of a side: the ceiling division of the two non-zero lengths.
inline uint32_t zor_getDiffmapBlockCount(uint32_t p_length, uint32_t p_blockLength) {
  return (p_length - 1) / p_blockLength + 1;
}

class Diffmap : public ObjectLevelT<Diffmap, ObjectT<IDiffmap>, DiffmapLevel> {
 public:
  bool_t init(uint32_t p_imageWidth, uint32_t p_imageHeight, uint32_t p_blockWidth, uint32_t p_blockHeight,
              uint8_t p_value) override {
    return getLevel().init(p_imageWidth, p_imageHeight, p_blockWidth, p_blockHeight, p_value);
  }
  void clearValue(uint8_t p_value) override;
  bool_t changeSize(uint32_t p_imageWidth, uint32_t p_imageHeight) override {
    return getLevel().changeSize(p_imageWidth, p_imageHeight);
  }
  void setAllocationModel(uint32_t p_allocCondition, uint32_t p_allocStep) override {
    // The array refuses a change from or to bound data, which leaves the model as it was.
    getLevel().m_data.setAllocationModel(p_allocCondition, p_allocStep);
  }
  bool_t convert(IDiffmap* p_dst, uint8_t p_value) const override;
  bool_t isEmpty() const override;
  void convertIntoRects(Array<Rect<int>>& p_rects, uint8_t p_preserve) override;
  void drawSingleRect(const Rect<int>& p_rect, uint8_t p_value) override { getLevel().drawRect(p_rect, p_value); }
  void drawMultipleRects(const Array<Rect<int>>& p_rects, uint8_t p_value) override;
  bool_t drawDiffmap(IDiffmap* p_src, uint8_t p_value) override;
  IDiffmap* createSlice(uint32_t p_first, uint32_t p_last) override;
  void printToLog(LogLevelEnum p_level, bool_t p_echo) override;
  uint32_t getNumOfBlocks() const override { return getLevel().countFlagged(); }
  uint8_t* getData() const override { return const_cast<uint8_t*>(getLevel().m_data.getData()); }
  uint64_t getSize() const override { return getLevel().m_data.getSize(); }
  DiffmapReserved* getDiffmapReserved() const override { return getLevelReserved(); }

 private:
  // This map's top-level interface object, through which the operations that are routed through
  // it are called, so that a wrapper's override is honoured.
  IDiffmap* getTopLevelMap() const;
};

}  // namespace zor
