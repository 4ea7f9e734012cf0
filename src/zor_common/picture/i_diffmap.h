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
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

// Its steps are those of the root companion, in the same order, so it is handed out as one.
typedef ObjectReserved DiffmapReserved;

#define ZOR_DIFFMAP_OPERATIONS(X)                                                                                      \
  /* Every block set to p_value. */                                                                                    \
  X(CHECKED, bool_t, init,                                                                                             \
    (uint32_t p_imageWidth, uint32_t p_imageHeight, uint32_t p_blockWidth, uint32_t p_blockHeight, uint8_t p_value),   \
    (p_imageWidth, p_imageHeight, p_blockWidth, p_blockHeight, p_value), )                                             \
  X(PLAIN, void, clearValue, (uint8_t p_value), (p_value), )                                                           \
  X(CHECKED, bool_t, changeSize, (uint32_t p_imageWidth, uint32_t p_imageHeight), (p_imageWidth, p_imageHeight), )     \
  X(PLAIN, void, setAllocationModel,                                                                                   \
    (uint32_t p_allocCondition, uint32_t p_allocStep), (p_allocCondition, p_allocStep), )                              \
  X(PLAIN, bool_t, convert, (IDiffmap* p_dst, uint8_t p_value), (p_dst, p_value), const)                               \
  X(PLAIN, bool_t, isEmpty, (), (), const)                                                                             \
  /* Appends rectangles in block units; with p_preserve 0 the covered blocks are cleared. */                           \
  X(PLAIN, void, convertIntoRects, (Array<Rect<int>>& p_rects, uint8_t p_preserve), (p_rects, p_preserve), )           \
  X(PLAIN, void, drawSingleRect, (const Rect<int>& p_rect, uint8_t p_value), (p_rect, p_value), )                      \
  X(PLAIN, void, drawMultipleRects, (const Array<Rect<int>>& p_rects, uint8_t p_value), (p_rects, p_value), )          \
  X(CHECKED, bool_t, drawDiffmap, (IDiffmap* p_src, uint8_t p_value), (p_src, p_value), )                              \
  /* A new map holding the flagged blocks of ordinals p_first to p_last, which the caller releases. */                 \
  X(PLAIN, IDiffmap*, createSlice, (uint32_t p_first, uint32_t p_last), (p_first, p_last), )                           \
  X(PLAIN, void, printToLog, (LogLevelEnum p_level, bool_t p_echo), (p_level, p_echo), )                               \
  X(PLAIN, uint32_t, getNumOfBlocks, (), (), const)                                                                    \
  X(PLAIN, uint32_t, getImageWidth, (), (), const)                                                                     \
  X(PLAIN, uint32_t, getImageHeight, (), (), const)                                                                    \
  X(PLAIN, uint32_t, getHBlocks, (), (), const)                                                                        \
  X(PLAIN, uint32_t, getVBlocks, (), (), const)                                                                        \
  X(PLAIN, uint32_t, getBlockWidth, (), (), const)                                                                     \
  X(PLAIN, uint32_t, getBlockHeight, (), (), const)                                                                    \
  X(PLAIN, uint8_t*, getData, (), (), const)                                                                           \
  X(PLAIN, uint64_t, getSize, (), (), const)                                                                           \
  X(PLAIN, DiffmapReserved*, getDiffmapReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDiffmap, IObject, ZOR_DIFFMAP_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDiffmap, "Diffmap", Picture, DIFFMAP)
