// The interface of a difference map: one byte a block over an image, marking the blocks of a
// frame that changed. Maps are made by comparing two images, merged, turned into rectangles and
// sliced, and travel with packed frames.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins. The map names layout rectangles, so it sits above the layout folder.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

// Its steps are those of the root companion, in the same order, so it is handed out as one.
typedef ObjectReserved DiffmapReserved;

class IDiffmap : public IObject {
 public:
  ~IDiffmap() override = 0;

  // Every block set to p_value.
  virtual bool_t init(uint32_t p_imageWidth, uint32_t p_imageHeight, uint32_t p_blockWidth, uint32_t p_blockHeight,
                      uint8_t p_value) = 0;
  virtual void clearValue(uint8_t p_value) = 0;
  virtual bool_t changeSize(uint32_t p_imageWidth, uint32_t p_imageHeight) = 0;
  virtual void setAllocationModel(uint32_t p_allocCondition, uint32_t p_allocStep) = 0;
  virtual bool_t convert(IDiffmap* p_dst, uint8_t p_value) const = 0;
  virtual bool_t isEmpty() const = 0;
  // Appends rectangles in block units; with p_preserve 0 the covered blocks are cleared.
  virtual void convertIntoRects(Array<Rect<int>>& p_rects, uint8_t p_preserve) = 0;
  virtual void drawSingleRect(const Rect<int>& p_rect, uint8_t p_value) = 0;
  virtual void drawMultipleRects(const Array<Rect<int>>& p_rects, uint8_t p_value) = 0;
  virtual bool_t drawDiffmap(IDiffmap* p_src, uint8_t p_value) = 0;
  // A new map holding the flagged blocks of ordinals p_first to p_last, which the caller releases.
  virtual IDiffmap* createSlice(uint32_t p_first, uint32_t p_last) = 0;
  virtual void printToLog(LogLevelEnum p_level, bool_t p_echo) = 0;
  virtual uint32_t getNumOfBlocks() const = 0;
  virtual uint32_t getImageWidth() const = 0;
  virtual uint32_t getImageHeight() const = 0;
  virtual uint32_t getHBlocks() const = 0;
  virtual uint32_t getVBlocks() const = 0;
  virtual uint32_t getBlockWidth() const = 0;
  virtual uint32_t getBlockHeight() const = 0;
  virtual uint8_t* getData() const = 0;
  virtual uint64_t getSize() const = 0;
  virtual DiffmapReserved* getDiffmapReserved() const = 0;
};

inline IDiffmap::~IDiffmap() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDiffmap, "Diffmap", Picture, DIFFMAP)
