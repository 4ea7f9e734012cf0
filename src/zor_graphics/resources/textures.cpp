/*
 * Implements the larger parts of the 2D image texture: copying, reading and writing its level, and
 * the operations on its image and atlas rectangles. The image holds the pixels and the texture
 * passes work on to it; without one the operations return FALSE or do nothing, except
 * initImageData, which creates it. A saved texture is the image followed by the atlas rectangles,
 * and reading keeps that order. The rectangle list is made on demand, so a missing list and an
 * empty one both mean that there are no rectangles.
 */
#include "zor_graphics/resources/textures.h"

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/record_items.h"
#include "zor_common/text/string.h"

namespace zor {

namespace {

// Built on first use and never destroyed, so the key stays usable while the program shuts down.
const String& getImageKey() {
  static const String* const s_key = new String("image");
  return *s_key;
}

const String& getAtlasKey() {
  static const String* const s_key = new String("textureAtlasRects");
  return *s_key;
}

}  // namespace

// Writes over m_image and m_atlasRects without freeing them, so the destination level must own
// neither beforehand.
void ImageTexture2DLevel::copy_This(const ImageTexture2DLevel& p_src) {
  if (p_src.m_image != nullptr) {
    IObject* copy = p_src.m_image->clone();
    // The clone arrives as a plain IObject. If it is not an IImage, its reference is given back
    // below and the copy simply has no image.
    m_image = copy != nullptr ? dynamic_cast<IImage*>(copy) : nullptr;
    if (copy != nullptr && m_image == nullptr) {
      copy->release();
    }
  }
  if (p_src.m_atlasRects != nullptr) {
    m_atlasRects = new Array<Rect<int>>(*p_src.m_atlasRects);
  }
}

bool_t ImageTexture2DLevel::readSerialized_This(IDeserializer* p_deserializer) {
  // Under a restriction the texture's one object is its image; another class fails the read.
  static const GUID_t s_image = ZOR_IMAGE_CLASS_GUID;
  // Static, so the address given to the deserializer stays valid after this function returns.
  static const AllowedClasses s_held = {&s_image, 1, nullptr, TRUE};
  zor_setDeserializerHeldClasses(p_deserializer, &s_held);
  bool_t found = FALSE;
  IImage* image = nullptr;
  const bool_t imageRead = p_deserializer->readSingleObject<IImage>(getImageKey(), found, &image, String());
  if (image != nullptr) {
    // A failed read may still have delivered an image; it is released instead of stored, so the
    // level does not keep it.
    if (imageRead) {
      m_image = image;
    } else {
      image->release();
    }
  }
  if (!imageRead) {
    return FALSE;
  }
  // The rectangles grow as they are read, never by the stated count, and an item the document
  // reports absent takes no place; a failed item leaves the rectangles read before it.
  Array<Rect<int>>* rects = new Array<Rect<int>>();
  bool_t atlasFound = FALSE;
  const bool_t atlasRead = RecordItems::readArray(p_deserializer, getAtlasKey(), 0xFFFFFFFFu, *rects, atlasFound);
  // An empty list is thrown away, so a document without atlas rectangles leaves m_atlasRects as
  // init_This set it, at null.
  if (rects->getSize() != 0) {
    m_atlasRects = rects;
  } else {
    delete rects;
  }
  return atlasRead;
}

bool_t ImageTexture2DLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                 bool_t p_structurePass, bool_t& p_flag) {
  // Takes the place of a missing list, so that writeArray can be given a reference in either case.
  static const Array<Rect<int>>* const s_none = new Array<Rect<int>>();
  const Array<Rect<int>>& rects = m_atlasRects != nullptr ? *m_atlasRects : *s_none;
  // The structure pass announces both fields in the same order in which the data is written later.
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleObject<IImage>(getImageKey(), m_image, p_flag) &&
           RecordItems::writeArray(p_serializer, getAtlasKey(), rects, p_attributePass, p_structurePass, p_flag);
  }
  // Both fields are elements: the text formats write them in the second pass.
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleObject<IImage>(getImageKey(), m_image) &&
         RecordItems::writeArray(p_serializer, getAtlasKey(), rects, p_attributePass, p_structurePass, p_flag);
}

void ImageTexture2D::initImageData(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format,
                                   PixelFormatEnum p_paletteFormat, uint32_t p_paletteColors) {
  IImage*& image = getLevel().m_image;
  if (image == nullptr) {
    image = zor_createObject<IImage>();
    if (image == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_image != NULL");
    }
  }
  // Re-initialised in place: whoever holds the image keeps holding the texture's.
  image->init(p_width, p_height, 0, p_format, ColorSpaceEnum::RGB, p_paletteFormat, p_paletteColors);
}

// The image on which convert is called is the source and the argument is the destination;
// copyFromImage swaps the two.
bool_t ImageTexture2D::copyToImage(IImage* p_destination) const {
  if (image() == nullptr || p_destination == nullptr) {
    return FALSE;
  }
  return image()->convert(0, 0, 0, p_destination, 0, FALSE);
}

bool_t ImageTexture2D::copyFromImage(IImage* p_source) {
  if (image() == nullptr || p_source == nullptr) {
    return FALSE;
  }
  return p_source->convert(0, 0, 0, image(), 0, FALSE);
}

// The info is kept by the image and not by the texture, so there must be an image first. TRUE says
// only that the call was passed on.
bool_t ImageTexture2D::setColorDataFormatInfo(IDataFormatInfo* p_info) {
  if (image() == nullptr) {
    return FALSE;
  }
  image()->setColorDataFormatInfo(p_info);
  return TRUE;
}

bool_t ImageTexture2D::setAlphaDataFormatInfo(IDataFormatInfo* p_info) {
  if (image() == nullptr) {
    return FALSE;
  }
  image()->setAlphaDataFormatInfo(p_info);
  return TRUE;
}

// Appends to the rectangles already there; call deleteTextureAtlasRects first to start over. Cells
// go row by row, left to right: a 100 by 50 image with 3 columns and 2 rows gives six cells, 33
// wide and 25 high, at x 0, 33 and 66, first with y 0 and then with y 25.
void ImageTexture2D::buildTextureAtlasRects(uint32_t p_columns, uint32_t p_rows) {
  if (image() == nullptr) {
    return;
  }
  Array<Rect<int>>*& rects = getLevel().m_atlasRects;
  if (rects == nullptr) {
    rects = new Array<Rect<int>>();
  }
  const float cellWidth = static_cast<float>(image()->getWidth()) / static_cast<float>(p_columns);
  const float cellHeight = static_cast<float>(image()->getHeight()) / static_cast<float>(p_rows);
  if (p_columns == 0 || p_rows == 0) {
    return;
  }
  // Positions accumulate in float and are cut toward zero, so uneven cells keep one width and may
  // sit a pixel off the exact multiple.
  float y = 0.0f;
  for (uint32_t row = 0; row < p_rows; ++row) {
    float x = 0.0f;
    for (uint32_t column = 0; column < p_columns; ++column) {
      rects->pushBack(Rect<int>(static_cast<int>(x), static_cast<int>(y), static_cast<int>(cellWidth),
                                static_cast<int>(cellHeight)));
      x += cellWidth;
    }
    y += cellHeight;
  }
}

}  // namespace zor
