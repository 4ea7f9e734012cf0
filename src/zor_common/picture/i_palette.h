// The interface of the colour table of an indexed image: a number of entries stored back to back
// as pixels of one pixel format. The picture module implements it; other modules reach it through
// this interface or its wrapper.
//
// The operations follow IObject's and their order is frozen: the program and the plug-ins call
// each other's palettes through it.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

// Handed out as the root companion, whose operations it has in their order.
typedef ObjectReserved PaletteReserved;

#define ZOR_PALETTE_OPERATIONS(X)                                                                                      \
  /* Sizes the entries to (p_numOfIndices x bits per pixel) / 8 bytes, keeping the first bytes; a */                   \
  /* format without a descriptor changes nothing. */                                                                   \
  X(PLAIN, void, init, (uint32_t p_numOfIndices, PixelFormatEnum p_format), (p_numOfIndices, p_format), )              \
  /* init with the palette's own format. */                                                                            \
  X(PLAIN, void, resize, (uint32_t p_numOfIndices), (p_numOfIndices), )                                                \
  /* Writes this palette's entries, as many as both hold, into p_destination's bytes in its */                         \
  /* format; its count, format and size stay. */                                                                       \
  X(PLAIN, bool_t, convert, (IPalette* p_destination), (p_destination), const)                                         \
  X(CHECKED, bool_t, changeFormat, (PixelFormatEnum p_format), (p_format), )                                           \
  X(PLAIN, uint32_t, getNumOfIndices, (), (), const)                                                                   \
  /* Null for a palette without bytes; callers read and write the entries through it. */                               \
  X(PLAIN, uint8_t*, getData, (), (), const)                                                                           \
  X(PLAIN, uint64_t, getSize, (), (), const)                                                                           \
  X(PLAIN, PixelFormatEnum, getFormat, (), (), const)                                                                  \
  X(PLAIN, PaletteReserved*, getPaletteReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPalette, IObject, ZOR_PALETTE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IPalette, "Palette", Picture, PALETTE)
