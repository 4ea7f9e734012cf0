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

class IImage : public IObject {
 public:
  ~IImage() override = 0;

  // Geometry and owned storage; a pitch of 0 takes the format's default. An indexed format with a
  // palette format gets a palette of p_paletteIndices entries (0: 2 to the bits per pixel).
  virtual void init(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,
                    ColorSpaceEnum p_colorSpace, PixelFormatEnum p_paletteFormat, uint32_t p_paletteIndices) = 0;
  // The same over the caller's memory, which the image never frees or resizes.
  virtual void bindFixedSizeData(void* p_data, uint32_t p_width, uint32_t p_height, uint32_t p_pitch,
                                 PixelFormatEnum p_format, ColorSpaceEnum p_colorSpace, PixelFormatEnum p_paletteFormat,
                                 uint32_t p_paletteIndices) = 0;
  virtual void clearColor(const ColorRGBA<float>& p_color) = 0;
  // Converts a p_width x p_height block (0: as far as both images reach) from p_srcOffset bytes
  // into this image's data into p_dstImage's format, from p_dstOffset bytes into its data.
  virtual bool_t convert(size_t p_srcOffset, uint32_t p_width, uint32_t p_height, IImage* p_dstImage,
                         size_t p_dstOffset, bool_t p_premultiply) const = 0;
  // Converts the image itself; a failure keeps the image as it was.
  virtual bool_t changeFormat(PixelFormatEnum p_format, PixelFormatEnum p_paletteFormat) = 0;
  virtual bool_t changeVerse(bool_t p_horizontal, bool_t p_vertical) = 0;
  virtual bool_t changeSize(uint32_t p_width, uint32_t p_height, bool_t p_resample, InterpolationEnum p_interpolation,
                            SubsamplingEnum p_subsampling) = 0;
  virtual bool_t mirror(IImage* p_dstImage, bool_t p_horizontal, bool_t p_vertical) const = 0;
  virtual bool_t stretch(IImage* p_dstImage, InterpolationEnum p_interpolation,
                         SubsamplingEnum p_subsampling) const = 0;
  virtual bool_t compare(const IImage* p_other) const = 0;
  virtual IDiffmap* extractDiffmap(IDiffmap* p_diffmap, const IImage* p_previous, uint32_t p_blockWidth,
                                   uint32_t p_blockHeight) const = 0;
  virtual bool_t copyRect(const Rect<int>& p_dstRect, const IImage* p_src, size_t p_srcOffset,
                          const Rect<int>& p_srcRect) = 0;
  virtual bool_t drawMask(const Vector2<int>& p_position, const IImage* p_mask, const Rect<int>& p_maskRect,
                          const ColorRGBA<float>& p_color) = 0;
  // A new image that the caller owns, or null.
  virtual IImage* extractPackedBlocks(IDiffmap* p_diffmap) = 0;
  virtual bool_t drawPackedBlocks(IImage* p_packedBlocks, IDiffmap* p_diffmap) = 0;
  // Switches an owning image between the owning models 1 and 6; anything else changes nothing.
  virtual void setAllocationModel(uint32_t p_condition, uint32_t p_step) = 0;
  virtual bool_t getChannel(IImage* p_dstImage, uint32_t p_channel) const = 0;
  virtual bool_t setChannel(const IImage* p_srcImage, uint32_t p_channel) = 0;
  virtual bool_t setChannelValue(float p_value, uint32_t p_channel) = 0;
  virtual bool_t simulateANDMask(const IImage* p_mask) = 0;
  virtual uint32_t getWidth() const = 0;
  virtual uint32_t getHeight() const = 0;
  virtual uint32_t getPitch() const = 0;
  virtual PixelFormatEnum getFormat() const = 0;
  virtual ColorSpaceEnum getColorSpace() const = 0;
  virtual uint32_t getBitsPerPixel() const = 0;
  // The first byte of row 0; planes follow one another.
  virtual uint8_t* getData() const = 0;
  virtual uint64_t getSize() const = 0;
  // Borrowed; null for an image without a palette.
  virtual IPalette* getPalette() const = 0;
  virtual IDataFormatInfo* getColorDataFormatInfo(bool_t p_addRef) const = 0;
  // Takes a reference to the new info (null allowed) and releases the previous one.
  virtual void setColorDataFormatInfo(IDataFormatInfo* p_info) = 0;
  virtual IDataFormatInfo* getAlphaDataFormatInfo(bool_t p_addRef) const = 0;
  virtual void setAlphaDataFormatInfo(IDataFormatInfo* p_info) = 0;
  virtual ImageReserved* getImageReserved() const = 0;
};

inline IImage::~IImage() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IImage, "Image", Picture, IMAGE)
