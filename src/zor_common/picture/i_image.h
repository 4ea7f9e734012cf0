// The interface of a raster image in system memory: width, height, row pitch, pixel format,
// colour space and the pixel bytes, with the palette of an indexed format and the file formats in
// which its colour and alpha data are serialized. Every frame, cursor, clipboard picture and
// texture upload passes through it. The picture module implements it; other modules reach it
// through this interface or its wrapper.
//
// The operations follow IObject's and their order is frozen: the program and the plug-ins call
// each other's images through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/color.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_palette.h"
#include "zor_common/picture/image_enums.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IDiffmap;

// Handed out as the root companion, whose operations it has in their order.
typedef ObjectReserved ImageReserved;

#define ZOR_IMAGE_OPERATIONS(X)                                                                                        \
  /* Geometry and owned storage; a pitch of 0 takes the format's default. An indexed format with a */                  \
  /* palette format gets a palette of p_paletteIndices entries (0: 2 to the bits per pixel). */                        \
  X(PLAIN, void, init,                                                                                                 \
    (uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format, ColorSpaceEnum p_colorSpace,     \
     PixelFormatEnum p_paletteFormat, uint32_t p_paletteIndices),                                                      \
    (p_width, p_height, p_pitch, p_format, p_colorSpace, p_paletteFormat, p_paletteIndices), )                         \
  /* The same over the caller's memory, which the image never frees or resizes. */                                     \
  X(PLAIN, void, bindFixedSizeData,                                                                                    \
    (void* p_data, uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,                    \
     ColorSpaceEnum p_colorSpace, PixelFormatEnum p_paletteFormat, uint32_t p_paletteIndices),                         \
    (p_data, p_width, p_height, p_pitch, p_format, p_colorSpace, p_paletteFormat, p_paletteIndices), )                 \
  X(PLAIN, void, clearColor, (const ColorRGBA<float>& p_color), (p_color), )                                           \
  /* Converts a p_width x p_height block (0: as far as both images reach) from p_srcOffset bytes */                    \
  /* into this image's data into p_dstImage's format, from p_dstOffset bytes into its data. */                         \
  X(PLAIN, bool_t, convert,                                                                                            \
    (size_t p_srcOffset, uint32_t p_width, uint32_t p_height, IImage* p_dstImage, size_t p_dstOffset,                  \
     bool_t p_premultiply),                                                                                            \
    (p_srcOffset, p_width, p_height, p_dstImage, p_dstOffset, p_premultiply), const)                                   \
  /* Converts the image itself; a failure keeps the image as it was. */                                                \
  X(CHECKED, bool_t, changeFormat,                                                                                     \
    (PixelFormatEnum p_format, PixelFormatEnum p_paletteFormat), (p_format, p_paletteFormat), )                        \
  X(CHECKED, bool_t, changeVerse, (bool_t p_horizontal, bool_t p_vertical), (p_horizontal, p_vertical), )              \
  X(CHECKED, bool_t, changeSize,                                                                                       \
    (uint32_t p_width, uint32_t p_height, bool_t p_resample, InterpolationEnum p_interpolation,                        \
     SubsamplingEnum p_subsampling),                                                                                   \
    (p_width, p_height, p_resample, p_interpolation, p_subsampling), )                                                 \
  X(PLAIN, bool_t, mirror,                                                                                             \
    (IImage* p_dstImage, bool_t p_horizontal, bool_t p_vertical), (p_dstImage, p_horizontal, p_vertical), const)       \
  X(PLAIN, bool_t, stretch,                                                                                            \
    (IImage* p_dstImage, InterpolationEnum p_interpolation, SubsamplingEnum p_subsampling),                            \
    (p_dstImage, p_interpolation, p_subsampling), const)                                                               \
  X(PLAIN, bool_t, compare, (const IImage* p_other), (p_other), const)                                                 \
  X(PLAIN, IDiffmap*, extractDiffmap,                                                                                  \
    (IDiffmap* p_diffmap, const IImage* p_previous, uint32_t p_blockWidth, uint32_t p_blockHeight),                    \
    (p_diffmap, p_previous, p_blockWidth, p_blockHeight), const)                                                       \
  X(CHECKED, bool_t, copyRect,                                                                                         \
    (const Rect<int>& p_dstRect, const IImage* p_src, size_t p_srcOffset, const Rect<int>& p_srcRect),                 \
    (p_dstRect, p_src, p_srcOffset, p_srcRect), )                                                                      \
  X(CHECKED, bool_t, drawMask,                                                                                         \
    (const Vector2<int>& p_position, const IImage* p_mask, const Rect<int>& p_maskRect,                                \
     const ColorRGBA<float>& p_color),                                                                                 \
    (p_position, p_mask, p_maskRect, p_color), )                                                                       \
  /* A new image that the caller owns, or null. */                                                                     \
  X(PLAIN, IImage*, extractPackedBlocks, (IDiffmap* p_diffmap), (p_diffmap), )                                         \
  X(CHECKED, bool_t, drawPackedBlocks, (IImage* p_packedBlocks, IDiffmap* p_diffmap), (p_packedBlocks, p_diffmap), )   \
  /* Switches an owning image between the owning models 1 and 6; anything else changes nothing. */                     \
  X(PLAIN, void, setAllocationModel, (uint32_t p_condition, uint32_t p_step), (p_condition, p_step), )                 \
  X(PLAIN, bool_t, getChannel, (IImage* p_dstImage, uint32_t p_channel), (p_dstImage, p_channel), const)               \
  X(CHECKED, bool_t, setChannel, (const IImage* p_srcImage, uint32_t p_channel), (p_srcImage, p_channel), )            \
  X(CHECKED, bool_t, setChannelValue, (float p_value, uint32_t p_channel), (p_value, p_channel), )                     \
  X(CHECKED, bool_t, simulateANDMask, (const IImage* p_mask), (p_mask), )                                              \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                                                          \
  X(PLAIN, uint32_t, getHeight, (), (), const)                                                                         \
  X(PLAIN, uint32_t, getPitch, (), (), const)                                                                          \
  X(PLAIN, PixelFormatEnum, getFormat, (), (), const)                                                                  \
  X(PLAIN, ColorSpaceEnum, getColorSpace, (), (), const)                                                               \
  X(PLAIN, uint32_t, getBitsPerPixel, (), (), const)                                                                   \
  /* The first byte of row 0; planes follow one another. */                                                            \
  X(PLAIN, uint8_t*, getData, (), (), const)                                                                           \
  X(PLAIN, uint64_t, getSize, (), (), const)                                                                           \
  /* Borrowed; null for an image without a palette. */                                                                 \
  X(PLAIN, IPalette*, getPalette, (), (), const)                                                                       \
  X(PLAIN, IDataFormatInfo*, getColorDataFormatInfo, (bool_t p_addRef), (p_addRef), const)                             \
  /* Takes a reference to the new info (null allowed) and releases the previous one. */                                \
  X(PLAIN, void, setColorDataFormatInfo, (IDataFormatInfo* p_info), (p_info), )                                        \
  X(PLAIN, IDataFormatInfo*, getAlphaDataFormatInfo, (bool_t p_addRef), (p_addRef), const)                             \
  X(PLAIN, void, setAlphaDataFormatInfo, (IDataFormatInfo* p_info), (p_info), )                                        \
  X(PLAIN, ImageReserved*, getImageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IImage, IObject, ZOR_IMAGE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IImage, "Image", Picture, IMAGE)
