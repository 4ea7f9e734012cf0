// The texture resources of projects: the bare texture classes of each dimension, the 1D and 3D
// image textures with their sizes, and the 2D image texture over an image, which carries the
// rectangles of its texture atlas (saved and copied) and the rectangles changed since the last
// device refresh (neither saved nor copied).
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/materials/i_image_texture_1d.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_3d.h"
#include "zor_common/graphics/materials/i_texture.h"
#include "zor_common/graphics/materials/i_texture_1d.h"
#include "zor_common/graphics/materials/i_texture_2d.h"
#include "zor_common/graphics/materials/i_texture_3d.h"
#include "zor_common/layout/rect.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/resources/resource.h"

namespace zor {

// A class of these levels clones into itself, not into the level template it stands on.
template <typename Final, typename Leaf>
class TextureClassT : public Leaf {
 public:
  // The copy is made here because this wrapper knows the final type; a level template would create
  // an object of its own type instead. The caller receives the new object and owns it.
  IObject* clone() const override {
    Final* copy = new Final();
    copy->copyUnsafe(this);
    return copy;
  }
};

struct TextureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("Texture", ZOR_TEXTURE_CLASS_GUID)
};

// The common base of the texture classes here: it puts the texture level on ResourceT and leaves
// the interface open, so that each class can choose its own.
template <typename I>
class TextureT : public ObjectLevelT<TextureT<I>, ResourceT<I>, TextureLevel> {
 public:
  TextureReserved* getTextureReserved() const override { return this->getLevelReserved(); }
};

class Texture final : public TextureClassT<Texture, TextureT<ITexture>> {};

struct Texture1DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("Texture1D", ZOR_TEXTURE_1D_CLASS_GUID)
};
struct Texture2DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("Texture2D", ZOR_TEXTURE_2D_CLASS_GUID)
};
struct Texture3DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("Texture3D", ZOR_TEXTURE_3D_CLASS_GUID)
};

// Shared by Texture1D and ImageTexture1D, which pass different interfaces and so get separate
// instantiations of the same levels.
template <typename I>
class Texture1DT : public ObjectLevelT<Texture1DT<I>, TextureT<I>, Texture1DLevel> {
 public:
  Texture1DReserved* getTexture1DReserved() const override { return this->getLevelReserved(); }
};
template <typename I>
class Texture2DT : public ObjectLevelT<Texture2DT<I>, TextureT<I>, Texture2DLevel> {
 public:
  Texture2DReserved* getTexture2DReserved() const override { return this->getLevelReserved(); }
};
template <typename I>
class Texture3DT : public ObjectLevelT<Texture3DT<I>, TextureT<I>, Texture3DLevel> {
 public:
  Texture3DReserved* getTexture3DReserved() const override { return this->getLevelReserved(); }
};

class Texture1D final : public TextureClassT<Texture1D, Texture1DT<ITexture1D>> {};
class Texture2D final : public TextureClassT<Texture2D, Texture2DT<ITexture2D>> {};
class Texture3D final : public TextureClassT<Texture3D, Texture3DT<ITexture3D>> {};

// The row list is the one place where a field is declared: ZOR_RECORD_FIELDS is given its type,
// member, saved name, role and accessors from there, and the list macro is undefined right after
// use. A further field goes in as another row, as in the 3D level.
struct ImageTexture1DLevel {
  ZOR_CLASS_IDENTITY("ImageTexture1D", ZOR_IMAGE_TEXTURE_1D_CLASS_GUID)

#define ZOR_IMAGE_TEXTURE_1D_FIELDS(p_row) p_row(UInt32, m_width, "width", ATTRIBUTE, 0, GET_SET(getWidth, setWidth))
  ZOR_RECORD_FIELDS(ImageTexture1DLevel, ZOR_IMAGE_TEXTURE_1D_FIELDS)
#undef ZOR_IMAGE_TEXTURE_1D_FIELDS
};

// Names itself as the first argument of ObjectLevelT and is not wrapped in TextureClassT, unlike
// the plain textures.
class ImageTexture1D final
    : public ObjectLevelT<ImageTexture1D, Texture1DT<IImageTexture1D>, ImageTexture1DLevel> {
 public:
  ImageTexture1DReserved* getImageTexture1DReserved() const override { return getLevelReserved(); }
};

// Three saved numbers with no image behind them, unlike the 2D texture, whose size is that of its
// image.
struct ImageTexture3DLevel {
  ZOR_CLASS_IDENTITY("ImageTexture3D", ZOR_IMAGE_TEXTURE_3D_CLASS_GUID)

#define ZOR_IMAGE_TEXTURE_3D_FIELDS(p_row)                                           \
  p_row(UInt32, m_width, "width", ATTRIBUTE, 0, GET_SET(getWidth, setWidth))         \
  p_row(UInt32, m_height, "height", ATTRIBUTE, 0, GET_SET(getHeight, setHeight))     \
  p_row(UInt32, m_depth, "depth", ATTRIBUTE, 0, GET_SET(getDepth, setDepth))
  ZOR_RECORD_FIELDS(ImageTexture3DLevel, ZOR_IMAGE_TEXTURE_3D_FIELDS)
#undef ZOR_IMAGE_TEXTURE_3D_FIELDS
};

class ImageTexture3D final
    : public ObjectLevelT<ImageTexture3D, Texture3DT<IImageTexture3D>, ImageTexture3DLevel> {
 public:
  ImageTexture3DReserved* getImageTexture3DReserved() const override { return getLevelReserved(); }
};

struct ImageTexture2DLevel {
  ZOR_CLASS_IDENTITY("ImageTexture2D", ZOR_IMAGE_TEXTURE_2D_CLASS_GUID)

  ImageTexture2DLevel() = default;
  // The level owns raw pointers: a memberwise copy would release the image and delete the lists
  // twice. copy_This is the way to duplicate the content.
  ImageTexture2DLevel(const ImageTexture2DLevel&) = delete;
  ImageTexture2DLevel& operator=(const ImageTexture2DLevel&) = delete;

  // Sets the pointers without freeing anything, so it is only for a level that owns nothing yet.
  void init_This() {
    m_image = nullptr;
    m_atlasRects = nullptr;
    m_secondaryRects = nullptr;
  }
  // Each helper also clears its pointer, so a release after an explicit delete finds null and does
  // nothing for that field.
  void release_This() {
    deleteImage();
    deleteRects(m_atlasRects);
    deleteRects(m_secondaryRects);
  }
  // The image becomes a clone of the source's and the atlas a copy of its list; the changed
  // rectangles belong to the source's next refresh and stay behind.
  void copy_This(const ImageTexture2DLevel& p_src);
  // Reads the image first, then the atlas. If the image fails the atlas is not tried; if the atlas
  // fails the result is FALSE but the image stays stored.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  // Writes the headers in the structure pass and the data in the pass meant for elements; in any
  // other pass it returns TRUE without writing. The changed rectangles are left out.
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  void deleteImage() {
    if (m_image != nullptr) {
      m_image->release();
      m_image = nullptr;
    }
  }
  // Takes the pointer by reference so that it can clear the caller's field. Deleting null does
  // nothing, so no test is needed.
  static void deleteRects(Array<Rect<int>>*& p_rects) {
    delete p_rects;
    p_rects = nullptr;
  }
  // Makes the list with its first rectangle. The field comes in by reference because the atlas and
  // the changed rectangles share this helper.
  static void pushBackRect(Array<Rect<int>>*& p_rects, const Rect<int>& p_rect) {
    if (p_rects == nullptr) {
      p_rects = new Array<Rect<int>>();
    }
    p_rects->pushBack(p_rect);
  }

  // The texture owns one reference; null until initImageData, a copy or a read supplies an image.
  IImage* m_image = nullptr;
  // This list and the next are plain heap arrays without a reference count: the level alone
  // deletes them, and the getters only lend the pointer.
  Array<Rect<int>>* m_atlasRects = nullptr;
  Array<Rect<int>>* m_secondaryRects = nullptr;
};

// Stores no size or format of its own: the getters ask the image, so their answers cannot drift
// apart from it. Without an image the sizes are 0, the format is NONE, the image, palette and
// format info are null, and the image operations that return a result give FALSE.
class ImageTexture2D final
    : public ObjectLevelT<ImageTexture2D, Texture2DT<IImageTexture2D>, ImageTexture2DLevel> {
 public:
  uint32_t getWidth() const override { return image() != nullptr ? image()->getWidth() : 0; }
  uint32_t getHeight() const override { return image() != nullptr ? image()->getHeight() : 0; }
  PixelFormatEnum getFormat() const override {
    return image() != nullptr ? image()->getFormat() : PixelFormatEnum::NONE;
  }
  // No reference is added, so a caller that keeps the image beyond deleteImage or the texture's
  // own life must take one itself.
  IImage* getImage() const override { return image(); }
  IPalette* getPalette() const override { return image() != nullptr ? image()->getPalette() : nullptr; }
  void initImageData(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, PixelFormatEnum p_paletteFormat,
                     uint32_t p_paletteColors) override;
  void deleteImage() override { getLevel().deleteImage(); }
  void clearColor(const ColorRGBA<float>& p_color) override {
    if (image() != nullptr) {
      image()->clearColor(p_color);
    }
  }
  bool_t changeFormat(PixelFormatEnum p_format, PixelFormatEnum p_paletteFormat) override {
    return image() != nullptr ? image()->changeFormat(p_format, p_paletteFormat) : FALSE;
  }
  bool_t changeVerse(bool_t p_horizontal, bool_t p_vertical) override {
    return image() != nullptr ? image()->changeVerse(p_horizontal, p_vertical) : FALSE;
  }
  bool_t changeSize(uint32_t p_width, uint32_t p_height, bool_t p_resample, InterpolationEnum p_interpolation,
                    SubsamplingEnum p_subsampling) override {
    return image() != nullptr ? image()->changeSize(p_width, p_height, p_resample, p_interpolation, p_subsampling)
                              : FALSE;
  }
  bool_t copyToImage(IImage* p_destination) const override;
  bool_t copyFromImage(IImage* p_source) override;
  bool_t getAlphaChannel(IImage* p_destination) const override {
    // Index 3 selects the alpha channel here and in setAlphaChannel; the two have to stay the
    // same.
    return image() != nullptr ? image()->getChannel(p_destination, 3) : FALSE;
  }
  bool_t setAlphaChannel(const IImage* p_source) override {
    return image() != nullptr ? image()->setChannel(p_source, 3) : FALSE;
  }
  IDataFormatInfo* getColorDataFormatInfo(bool_t p_addRef) const override {
    return image() != nullptr ? image()->getColorDataFormatInfo(p_addRef) : nullptr;
  }
  bool_t setColorDataFormatInfo(IDataFormatInfo* p_info) override;
  IDataFormatInfo* getAlphaDataFormatInfo(bool_t p_addRef) const override {
    return image() != nullptr ? image()->getAlphaDataFormatInfo(p_addRef) : nullptr;
  }
  bool_t setAlphaDataFormatInfo(IDataFormatInfo* p_info) override;
  // Lends the live list, which may be null. The pointer is invalid after deleteTextureAtlasRects
  // or the texture's release.
  const Array<Rect<int>>* getTextureAtlasRects() const override { return getLevel().m_atlasRects; }
  void buildTextureAtlasRects(uint32_t p_columns, uint32_t p_rows) override;
  void pushBackTextureAtlasRect(const Rect<int>& p_rect) override {
    ImageTexture2DLevel::pushBackRect(getLevel().m_atlasRects, p_rect);
  }
  void deleteTextureAtlasRects() override { ImageTexture2DLevel::deleteRects(getLevel().m_atlasRects); }
  const Array<Rect<int>>* getSecondaryRects() const override { return getLevel().m_secondaryRects; }
  // Adds the rectangle as it is: overlapping or repeated ones are not merged, and the list grows
  // until deleteSecondaryRects is called.
  void pushBackSecondaryRect(const Rect<int>& p_rect) override {
    ImageTexture2DLevel::pushBackRect(getLevel().m_secondaryRects, p_rect);
  }
  void deleteSecondaryRects() override { ImageTexture2DLevel::deleteRects(getLevel().m_secondaryRects); }
  ImageTexture2DReserved* getImageTexture2DReserved() const override { return getLevelReserved(); }

 private:
  IImage* image() const { return getLevel().m_image; }
};

}  // namespace zor
