// The wrapper level of IImage, for classes of other modules that extend the image: each own
// operation forwards to the inner object with the same arguments and returns its result
// unchanged. WImageT<I, B> is that level for a class handed out as I that wraps a B; WImage wraps
// and is handed out as IImage.
//
// Its level services run on the inner object's companion for Image: init_This and release_This
// act on that level only, the copy, read and write forms on every level of the inner object up to
// it, base level first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/i_image.h"
#include "zor_common/wrappers/picture_object_creation.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WImageT : public WObjectT<I, B> {
 public:
  void init(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,
            ColorSpaceEnum p_colorSpace, PixelFormatEnum p_paletteFormat, uint32_t p_paletteIndices) override {
    this->m_interfaceObject->init(p_width, p_height, p_pitch, p_format, p_colorSpace, p_paletteFormat,
                                  p_paletteIndices);
  }
  void bindFixedSizeData(void* p_data, uint32_t p_width, uint32_t p_height, uint32_t p_pitch,
                         PixelFormatEnum p_format, ColorSpaceEnum p_colorSpace, PixelFormatEnum p_paletteFormat,
                         uint32_t p_paletteIndices) override {
    this->m_interfaceObject->bindFixedSizeData(p_data, p_width, p_height, p_pitch, p_format, p_colorSpace,
                                               p_paletteFormat, p_paletteIndices);
  }
  void clearColor(const ColorRGBA<float>& p_color) override { this->m_interfaceObject->clearColor(p_color); }
  bool_t convert(size_t p_srcOffset, uint32_t p_width, uint32_t p_height, IImage* p_dstImage, size_t p_dstOffset,
                 bool_t p_premultiply) const override {
    return this->m_interfaceObject->convert(p_srcOffset, p_width, p_height, p_dstImage, p_dstOffset, p_premultiply);
  }
  bool_t changeFormat(PixelFormatEnum p_format, PixelFormatEnum p_paletteFormat) override {
    return this->m_interfaceObject->changeFormat(p_format, p_paletteFormat);
  }
  bool_t changeVerse(bool_t p_horizontal, bool_t p_vertical) override {
    return this->m_interfaceObject->changeVerse(p_horizontal, p_vertical);
  }
  bool_t changeSize(uint32_t p_width, uint32_t p_height, bool_t p_resample, InterpolationEnum p_interpolation,
                    SubsamplingEnum p_subsampling) override {
    return this->m_interfaceObject->changeSize(p_width, p_height, p_resample, p_interpolation, p_subsampling);
  }
  bool_t mirror(IImage* p_dstImage, bool_t p_horizontal, bool_t p_vertical) const override {
    return this->m_interfaceObject->mirror(p_dstImage, p_horizontal, p_vertical);
  }
  bool_t stretch(IImage* p_dstImage, InterpolationEnum p_interpolation, SubsamplingEnum p_subsampling) const override {
    return this->m_interfaceObject->stretch(p_dstImage, p_interpolation, p_subsampling);
  }
  bool_t compare(const IImage* p_other) const override { return this->m_interfaceObject->compare(p_other); }
  IDiffmap* extractDiffmap(IDiffmap* p_diffmap, const IImage* p_previous, uint32_t p_blockWidth,
                           uint32_t p_blockHeight) const override {
    return this->m_interfaceObject->extractDiffmap(p_diffmap, p_previous, p_blockWidth, p_blockHeight);
  }
  bool_t copyRect(const Rect<int>& p_dstRect, const IImage* p_src, size_t p_srcOffset,
                  const Rect<int>& p_srcRect) override {
    return this->m_interfaceObject->copyRect(p_dstRect, p_src, p_srcOffset, p_srcRect);
  }
  bool_t drawMask(const Vector2<int>& p_position, const IImage* p_mask, const Rect<int>& p_maskRect,
                  const ColorRGBA<float>& p_color) override {
    return this->m_interfaceObject->drawMask(p_position, p_mask, p_maskRect, p_color);
  }
  IImage* extractPackedBlocks(IDiffmap* p_diffmap) override {
    return this->m_interfaceObject->extractPackedBlocks(p_diffmap);
  }
  bool_t drawPackedBlocks(IImage* p_packedBlocks, IDiffmap* p_diffmap) override {
    return this->m_interfaceObject->drawPackedBlocks(p_packedBlocks, p_diffmap);
  }
  void setAllocationModel(uint32_t p_condition, uint32_t p_step) override {
    this->m_interfaceObject->setAllocationModel(p_condition, p_step);
  }
  bool_t getChannel(IImage* p_dstImage, uint32_t p_channel) const override {
    return this->m_interfaceObject->getChannel(p_dstImage, p_channel);
  }
  bool_t setChannel(const IImage* p_srcImage, uint32_t p_channel) override {
    return this->m_interfaceObject->setChannel(p_srcImage, p_channel);
  }
  bool_t setChannelValue(float p_value, uint32_t p_channel) override {
    return this->m_interfaceObject->setChannelValue(p_value, p_channel);
  }
  bool_t simulateANDMask(const IImage* p_mask) override { return this->m_interfaceObject->simulateANDMask(p_mask); }
  uint32_t getWidth() const override { return this->m_interfaceObject->getWidth(); }
  uint32_t getHeight() const override { return this->m_interfaceObject->getHeight(); }
  uint32_t getPitch() const override { return this->m_interfaceObject->getPitch(); }
  PixelFormatEnum getFormat() const override { return this->m_interfaceObject->getFormat(); }
  ColorSpaceEnum getColorSpace() const override { return this->m_interfaceObject->getColorSpace(); }
  uint32_t getBitsPerPixel() const override { return this->m_interfaceObject->getBitsPerPixel(); }
  uint8_t* getData() const override { return this->m_interfaceObject->getData(); }
  uint64_t getSize() const override { return this->m_interfaceObject->getSize(); }
  IPalette* getPalette() const override { return this->m_interfaceObject->getPalette(); }
  IDataFormatInfo* getColorDataFormatInfo(bool_t p_addRef) const override {
    return this->m_interfaceObject->getColorDataFormatInfo(p_addRef);
  }
  void setColorDataFormatInfo(IDataFormatInfo* p_info) override {
    this->m_interfaceObject->setColorDataFormatInfo(p_info);
  }
  IDataFormatInfo* getAlphaDataFormatInfo(bool_t p_addRef) const override {
    return this->m_interfaceObject->getAlphaDataFormatInfo(p_addRef);
  }
  void setAlphaDataFormatInfo(IDataFormatInfo* p_info) override {
    this->m_interfaceObject->setAlphaDataFormatInfo(p_info);
  }
  ImageReserved* getImageReserved() const override { return this->m_interfaceObject->getImageReserved(); }

  // Creates the picture module's Image once and makes this object its TLI object; a second call
  // keeps the first.
  void initObjectInterface() {
    if (this->m_interfaceObject != nullptr) {
      return;
    }
    B* created = zor_createPictureInterfaceObject<B>(ZOR_IMAGE_CLASS_GUID, "Image");
    created->setTLIObject(this);
    this->m_interfaceObject = created;
  }

  void init_This() { this->m_interfaceObject->getImageReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getImageReserved()->release_This(); }
  void copy_Backwards(const WImageT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getImageReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getImageReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) {
    return this->m_interfaceObject->getImageReserved()->writeSerialized_This(p_serializer, p_attributePass,
                                                                             p_structurePass, p_flag);
  }
};

typedef WImageT<IImage> WImage;

}  // namespace zor
