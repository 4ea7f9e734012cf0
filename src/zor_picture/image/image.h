// Image, the picture module's raster image in system memory: width, height, row pitch, pixel
// format, colour space and the pixel bytes (all planes one after another), with the palette of an
// indexed format and the file formats in which its colour and alpha data are serialized. The
// bytes are owned, or bound caller memory that the image never frees or resizes. Other modules
// see it as IImage.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_palette.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/picture/i_image.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct ImageLevel {
  ZOR_CLASS_IDENTITY("Image", ZOR_IMAGE_CLASS_GUID)

  ImageLevel() = default;
  ImageLevel(const ImageLevel&) = delete;
  ImageLevel& operator=(const ImageLevel&) = delete;

  // 0 x 0, pitch 0, LUMINANCE_8, RGB; the pixel array is left alone.
  void init_This();
  // Releases the palette and the two format infos, frees owned bytes and returns the array to an
  // empty owning one; bound bytes are only forgotten.
  void release_This();
  // Geometry, format and colour space, an owned copy of the bytes, and clones of the palette and
  // the format infos.
  void copy_This(const ImageLevel& p_src);
  // "width", "height", "format", "colorSpace", "palette", "colorDataFormatInfo",
  // "alphaDataFormatInfo", "data", "alphaData"; the pixels as packed rows, compressed or in a
  // native file format, as the format infos say (image_serialization.cpp). A stored image whose
  // pixels disagree with its width, height and format is refused.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  void init(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,
            ColorSpaceEnum p_colorSpace, PixelFormatEnum p_paletteFormat, uint32_t p_paletteIndices);
  // As init, for a size that a frame or a peer chose: the pixel bytes come from the heap's
  // non-ending form, and where they cannot be had the image stays as it was and false is returned
  // with a WARN, so the caller gives up that one picture.
  bool_t tryInit(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,
                 ColorSpaceEnum p_colorSpace, PixelFormatEnum p_paletteFormat, uint32_t p_paletteIndices);
  void bindFixedSizeData(void* p_data, uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,
                         PixelFormatEnum p_paletteFormat, uint32_t p_paletteIndices);
  // Describes the image as init does with the default pitch and no palette, and takes the
  // p_size bytes at p_pixels (a block of p_capacity bytes from allocNewArray through
  // p_allocator) as its owned pixel bytes. Refused, with the image unchanged and the block the
  // caller's, when p_size is not the size init gives or the pixel array cannot adopt the block
  // (bound bytes, another allocator).
  bool_t adoptPixels(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, ColorSpaceEnum p_colorSpace,
                     uint8_t* p_pixels, uint64_t p_size, uint64_t p_capacity, const Allocator* p_allocator);
  // The palette of an indexed format with a palette format and at most 16 bits per pixel is
  // created or re-initialised; a format that is not indexed drops it.
  void setUpPalette(bool_t p_isPaletted, uint32_t p_bitsPerPixel, PixelFormatEnum p_paletteFormat,
                    uint32_t p_paletteIndices);
  // Exchanges everything that describes the pixels (geometry, format, colour space, the pixel array
  // and the palette) with p_other; the format infos stay.
  void swapPixels(ImageLevel& p_other);

  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint32_t m_pitch = 0;
  PixelFormatEnum m_format = PixelFormatEnum::LUMINANCE_8;
  ColorSpaceEnum m_colorSpace = ColorSpaceEnum::RGB;
  Array<uint8_t> m_data;
  IPalette* m_palette = nullptr;
  IDataFormatInfo* m_colorDataFormatInfo = nullptr;
  IDataFormatInfo* m_alphaDataFormatInfo = nullptr;
  // The image whose level this is, which the serialized form converts into and takes channels
  // from; set once by the constructor and kept by clearing, copying and swapping.
  IImage* m_owner = nullptr;
};

// The row pitch init gives a width of a format of p_bitsPerPixel: 1 for less than a byte, else
// the row's whole bytes rounded up to a multiple of 16. 0 when that does not fit 32 bits.
uint32_t zor_getDefaultImagePitch(uint32_t p_width, uint32_t p_bitsPerPixel);
// The bytes of every plane of an image, a plane p holding height / vdiv(p) rows of
// pitch / hdiv(p) bytes; a total of 0 counts as 1.
uint64_t zor_getImageDataSize(uint32_t p_height, uint32_t p_pitch, const PixelFormatDescriptor& p_descriptor);

class Image : public ObjectLevelT<Image, ObjectT<IImage>, ImageLevel> {
 public:
  Image() { getLevel().m_owner = this; }
  void init(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,
            ColorSpaceEnum p_colorSpace, PixelFormatEnum p_paletteFormat, uint32_t p_paletteIndices) override {
    getLevel().init(p_width, p_height, p_pitch, p_format, p_colorSpace, p_paletteFormat, p_paletteIndices);
  }
  // See ImageLevel::tryInit; IImage has no slot for it.
  bool_t tryInit(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,
                 ColorSpaceEnum p_colorSpace, PixelFormatEnum p_paletteFormat, uint32_t p_paletteIndices) {
    return getLevel().tryInit(p_width, p_height, p_pitch, p_format, p_colorSpace, p_paletteFormat, p_paletteIndices);
  }
  // See ImageLevel::adoptPixels; IImage has no slot for it.
  bool_t adoptPixels(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, ColorSpaceEnum p_colorSpace,
                     uint8_t* p_pixels, uint64_t p_size, uint64_t p_capacity, const Allocator* p_allocator) {
    return getLevel().adoptPixels(p_width, p_height, p_format, p_colorSpace, p_pixels, p_size, p_capacity,
                                  p_allocator);
  }
  // The colour space is not taken: a frame bound over new memory keeps the colour space it had.
  void bindFixedSizeData(void* p_data, uint32_t p_width, uint32_t p_height, uint32_t p_pitch,
                         PixelFormatEnum p_format, ColorSpaceEnum, PixelFormatEnum p_paletteFormat,
                         uint32_t p_paletteIndices) override {
    getLevel().bindFixedSizeData(p_data, p_width, p_height, p_pitch, p_format, p_paletteFormat, p_paletteIndices);
  }
  void clearColor(const ColorRGBA<float>& p_color) override;
  bool_t convert(size_t p_srcOffset, uint32_t p_width, uint32_t p_height, IImage* p_dstImage, size_t p_dstOffset,
                 bool_t p_premultiply) const override;
  bool_t changeFormat(PixelFormatEnum p_format, PixelFormatEnum p_paletteFormat) override;
  bool_t changeVerse(bool_t p_horizontal, bool_t p_vertical) override;
  bool_t changeSize(uint32_t p_width, uint32_t p_height, bool_t p_resample, InterpolationEnum p_interpolation,
                    SubsamplingEnum p_subsampling) override;
  bool_t mirror(IImage* p_dstImage, bool_t p_horizontal, bool_t p_vertical) const override;
  bool_t stretch(IImage* p_dstImage, InterpolationEnum p_interpolation, SubsamplingEnum p_subsampling) const override;
  bool_t compare(const IImage* p_other) const override;
  IDiffmap* extractDiffmap(IDiffmap* p_diffmap, const IImage* p_previous, uint32_t p_blockWidth,
                           uint32_t p_blockHeight) const override;
  bool_t copyRect(const Rect<int>& p_dstRect, const IImage* p_src, size_t p_srcOffset,
                  const Rect<int>& p_srcRect) override;
  bool_t drawMask(const Vector2<int>& p_position, const IImage* p_mask, const Rect<int>& p_maskRect,
                  const ColorRGBA<float>& p_color) override;
  IImage* extractPackedBlocks(IDiffmap* p_diffmap) override;
  bool_t drawPackedBlocks(IImage* p_packedBlocks, IDiffmap* p_diffmap) override;
  void setAllocationModel(uint32_t p_condition, uint32_t p_step) override {
    getLevel().m_data.setAllocationModel(p_condition, p_step);
  }
  bool_t getChannel(IImage* p_dstImage, uint32_t p_channel) const override;
  bool_t setChannel(const IImage* p_srcImage, uint32_t p_channel) override;
  bool_t setChannelValue(float p_value, uint32_t p_channel) override;
  bool_t simulateANDMask(const IImage* p_mask) override;
  uint32_t getWidth() const override { return getLevel().m_width; }
  uint32_t getHeight() const override { return getLevel().m_height; }
  uint32_t getPitch() const override { return getLevel().m_pitch; }
  PixelFormatEnum getFormat() const override { return getLevel().m_format; }
  ColorSpaceEnum getColorSpace() const override { return getLevel().m_colorSpace; }
  uint32_t getBitsPerPixel() const override;
  uint8_t* getData() const override { return const_cast<uint8_t*>(getLevel().m_data.getData()); }
  uint64_t getSize() const override { return getLevel().m_data.getSize(); }
  IPalette* getPalette() const override { return getLevel().m_palette; }
  IDataFormatInfo* getColorDataFormatInfo(bool_t p_addRef) const override;
  void setColorDataFormatInfo(IDataFormatInfo* p_info) override;
  IDataFormatInfo* getAlphaDataFormatInfo(bool_t p_addRef) const override;
  void setAlphaDataFormatInfo(IDataFormatInfo* p_info) override;
  ImageReserved* getImageReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
