// A 2D texture resource over an image, created on demand, with the rectangles of its texture
// atlas (sub-images that image texture nodes choose by index) and a second array of rectangles
// that is neither stored nor copied. Every operation that reaches the image does nothing and
// answers 0, FALSE or null while there is none.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_texture_2d.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/color.h"
#include "zor_common/math/interpolation_enum.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/picture/image_enums.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Declares a 2D texture whose pixels live in a separate image that may be absent, so the texture
// object can exist, be passed around and be queried before it has any content. Control starts at
// initImageData, which makes the image if needed; after that the size, format, conversion and copy
// operations act on that image until deleteImage returns the texture to its empty state. The atlas
// rectangles form an ordered list beside the image, and image texture nodes pick an entry by its
// index. The operation list is written once as a macro, which the interface declaration then
// applies.
class IDataFormatInfo;
// A forward declaration is enough because the operations pass images only by pointer; code that
// calls into the returned image has to include its full definition. getImage is a const operation
// but returns a pointer to a non-const image, so holding a const texture does not stop a caller
// from changing its pixels. Test the pointer before use, since it is null until an image exists.
class IImage;
// getImage and getPalette take no p_addRef argument, unlike the two data format getters, so a
// caller cannot ask them for a reference of its own through the call. Treat the palette pointer as
// tied to the current image and fetch it again after an operation that replaces or deletes that
// image.
class IPalette;

// Each entry gives a call kind, return type, name, parenthesised parameters, matching argument
// names and a qualifier, left empty for non-const operations. The parentheses keep the commas of a
// parameter list inside one macro argument. Notes between entries must be block comments, because
// a line comment would swallow the continued lines after it. FALSE from a CHECKED operation can
// also mean there is no image, which getImage tells apart. buildTextureAtlasRects(4, 2) on an
// empty list gives indices 0 to 7, with column 1 of row 1 at 1 * 4 + 1 = 5; a second call appends
// from 8 unless deleteTextureAtlasRects runs first.
#define ZOR_IMAGE_TEXTURE_2D_OPERATIONS(X)                                                                                                                                                                                      \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                                                                                                                                                                   \
  X(PLAIN, uint32_t, getHeight, (), (), const)                                                                                                                                                                                  \
  X(PLAIN, PixelFormatEnum, getFormat, (), (), const)                                                                                                                                                                           \
  X(PLAIN, IImage*, getImage, (), (), const)                                                                                                                                                                                    \
  X(PLAIN, IPalette*, getPalette, (), (), const)                                                                                                                                                                                \
  /* Creates the image when there is none, then initialises it. */                                                                                                                                                              \
  X(PLAIN, void, initImageData, (uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, PixelFormatEnum p_secondFormat, uint32_t p_value), (p_width, p_height, p_format, p_secondFormat, p_value), )                    \
  X(PLAIN, void, deleteImage, (), (), )                                                                                                                                                                                         \
  X(PLAIN, void, clearColor, (const ColorRGBA<float>& p_color), (p_color), )                                                                                                                                                    \
  X(CHECKED, bool_t, changeFormat, (PixelFormatEnum p_format, PixelFormatEnum p_paletteFormat), (p_format, p_paletteFormat), )                                                                                                  \
  X(CHECKED, bool_t, changeVerse, (bool_t p_horizontal, bool_t p_vertical), (p_horizontal, p_vertical), )                                                                                                                       \
  X(CHECKED, bool_t, changeSize, (uint32_t p_width, uint32_t p_height, bool_t p_resample, InterpolationEnum p_interpolation, SubsamplingEnum p_subsampling), (p_width, p_height, p_resample, p_interpolation, p_subsampling), ) \
  X(CHECKED, bool_t, copyToImage, (IImage* p_destination), (p_destination), const)                                                                                                                                              \
  X(CHECKED, bool_t, copyFromImage, (IImage* p_source), (p_source), )                                                                                                                                                           \
  X(CHECKED, bool_t, getAlphaChannel, (IImage* p_destination), (p_destination), const)                                                                                                                                          \
  X(CHECKED, bool_t, setAlphaChannel, (const IImage* p_source), (p_source), )                                                                                                                                                   \
  X(PLAIN, IDataFormatInfo*, getColorDataFormatInfo, (bool_t p_addRef), (p_addRef), const)                                                                                                                                      \
  X(PLAIN, bool_t, setColorDataFormatInfo, (IDataFormatInfo* p_info), (p_info), )                                                                                                                                               \
  X(PLAIN, IDataFormatInfo*, getAlphaDataFormatInfo, (bool_t p_addRef), (p_addRef), const)                                                                                                                                      \
  X(PLAIN, bool_t, setAlphaDataFormatInfo, (IDataFormatInfo* p_info), (p_info), )                                                                                                                                               \
  X(PLAIN, const Array<Rect<int>>*, getTextureAtlasRects, (), (), const)                                                                                                                                                        \
  /* Appends a grid of columns by rows cells of the image, row by row. */                                                                                                                                                       \
  X(PLAIN, void, buildTextureAtlasRects, (uint32_t p_columns, uint32_t p_rows), (p_columns, p_rows), )                                                                                                                          \
  X(PLAIN, void, pushBackTextureAtlasRect, (const Rect<int>& p_rect), (p_rect), )                                                                                                                                               \
  X(PLAIN, void, deleteTextureAtlasRects, (), (), )                                                                                                                                                                             \
  X(PLAIN, const Array<Rect<int>>*, getSecondaryRects, (), (), const)                                                                                                                                                           \
  X(PLAIN, void, pushBackSecondaryRect, (const Rect<int>& p_rect), (p_rect), )                                                                                                                                                  \
  X(PLAIN, void, deleteSecondaryRects, (), (), )                                                                                                                                                                                \
  X(PLAIN, ImageTexture2DReserved*, getImageTexture2DReserved, (), (), const)

// The list is passed by name without parentheses, so the preprocessor leaves it unexpanded until
// the declaring macro applies it to an X of its own. That keeps this list the single place where
// signatures are edited. An operation inserted in the middle would move each later one,
// getImageTexture2DReserved included, and plug-ins built against the earlier order would then call
// the wrong operation.
ZOR_DECLARE_INTERFACE(IImageTexture2D, ITexture2D, ZOR_IMAGE_TEXTURE_2D_OPERATIONS)

}  // namespace zor

// This call stands after namespace zor has closed and still takes the unqualified interface name,
// as in the sibling headers, so keep it outside. The string and the last token both repeat the
// interface name without its leading I; change all of them together when renaming.
ZOR_INTERFACE_TRAITS(IImageTexture2D, "ImageTexture2D", Graphics, IMAGE_TEXTURE_2D)
