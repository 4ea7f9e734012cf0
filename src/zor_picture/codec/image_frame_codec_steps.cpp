#include "zor_picture/codec/image_frame_codec_steps.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/math/color.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/i_diffmap.h"
#include "zor_picture/frame/packed_frame_data.h"
#include "zor_picture/io/image_bytes_checks.h"

namespace zor {

namespace {

const String& emptyTypeName() {
  static const String s_empty;
  return s_empty;
}

// A new image shaped like p_like (format, colour space, palette) but p_width x p_height.
IImage* createImageLike(const IImage* p_like, uint32_t p_width, uint32_t p_height, const char* p_assertion) {
  IObject* object = zor_createObjectFromGUIDAndTypeName(ZOR_IMAGE_CLASS_GUID, emptyTypeName());
  IImage* image = dynamic_cast<IImage*>(object);
  if (image == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, p_assertion);
  }
  const IPalette* palette = p_like->getPalette();
  image->init(p_width, p_height, 0, p_like->getFormat(), p_like->getColorSpace(),
              palette != nullptr ? palette->getFormat() : PixelFormatEnum::NONE,
              palette != nullptr ? palette->getNumOfIndices() : 0);
  return image;
}

bool_t hasChangedBlock(const IDiffmap* p_diffmap) {
  const uint8_t* data = p_diffmap->getData();
  const uint64_t size = p_diffmap->getSize();
  return data != nullptr && std::any_of(data, data + size, [](uint8_t p_value) { return p_value != 0; });
}

}  // namespace

IImage* zor_getImageToEncode(IUnpackedFrameData* p_frame, const FrameCodecInfo& p_info, IImage*& p_packedImage) {
  p_packedImage = nullptr;
  IImage* image = p_frame != nullptr ? p_frame->getSystemMemory(FALSE, TRUE) : nullptr;
  if (image == nullptr) {
    ZOR_LOG_WARN("Cannot encode frame data with NULL content");
    return nullptr;
  }
  if (!p_info.m_packedBlocks) {
    return image;
  }
  IDiffmap* diffmap = p_frame->getDiffmap(FALSE);
  // Without a map every block counts as changed: the whole image is the one block.
  if (diffmap == nullptr) {
    return image;
  }
  if (!zor_isDiffmapOfFrameSize(diffmap, image->getWidth(), image->getHeight())) {
    ZOR_LOG_WARN("Cannot encode frame data whose diffmap does not match its image");
    return nullptr;
  }
  p_packedImage = image->extractPackedBlocks(diffmap);
  if (p_packedImage != nullptr) {
    return p_packedImage;
  }
  // No packed image is the answer for a map without changes; with changes it is a failure, and
  // a blank picture would wipe the peer's blocks.
  if (hasChangedBlock(diffmap)) {
    ZOR_LOG_WARN("Cannot encode frame data: its changed blocks could not be packed");
    return nullptr;
  }
  p_packedImage = createImageLike(image, std::max<uint32_t>(32, diffmap->getBlockWidth()),
                                  std::max<uint32_t>(32, diffmap->getBlockHeight()), "packedBlocks != NULL");
  p_packedImage->clearColor(ColorRGBA<float>(0.0f, 0.0f, 0.0f, 0.0f));
  return p_packedImage;
}

IPackedFrameData* zor_createPackedFrameFor(const IImage* p_image, const char* p_assertion) {
  IObject* object = zor_createObjectFromGUIDAndTypeName(ZOR_PACKED_FRAME_DATA_CLASS_GUID, emptyTypeName());
  IPackedFrameData* encodedFrame = dynamic_cast<IPackedFrameData*>(object);
  if (encodedFrame == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, p_assertion);
  }
  PackedFrameDataReserved* reserved = encodedFrame->getPackedFrameDataReserved();
  reserved->setWidth(p_image->getWidth());
  reserved->setHeight(p_image->getHeight());
  return encodedFrame;
}

IUnpackedFrameData* zor_finishFrameDecode(IObject* p_decoded, IPackedFrameData* p_packed, const FrameCodecInfo& p_info,
                                          const char* p_codec) {
  if (p_decoded == nullptr) {
    ZOR_LOG_WARN("Unable to decode %s data. Decoded object is NULL", p_codec);
    return nullptr;
  }
  IImage* decoded = dynamic_cast<IImage*>(p_decoded);
  if (decoded == nullptr || p_decoded->getClassGUID() != ZOR_IMAGE_CLASS_GUID) {
    ZOR_LOG_WARN("Unable to decode %s data. Decoded object is not an image", p_codec);
    p_decoded->release();
    return nullptr;
  }
  const uint32_t width = p_packed->getWidth();
  const uint32_t height = p_packed->getHeight();
  IDiffmap* diffmap = p_packed->getDiffmap(FALSE);
  IImage* image = decoded;
  if (p_info.m_packedBlocks && diffmap != nullptr) {
    if (!zor_isDiffmapOfFrameSize(diffmap, width, height)) {
      ZOR_LOG_WARN("Unable to decode %s data. The diffmap does not match the frame", p_codec);
      decoded->release();
      return nullptr;
    }
    // The frame's size is the peer's word, and the full-size picture is allocated on it.
    if (!zor_isDecodedImageSizeAllowed(width, height)) {
      ZOR_LOG_WARN("Unable to decode %s data. Frame size:%ux%u is beyond the decoders' limit", p_codec, width, height);
      decoded->release();
      return nullptr;
    }
    image = createImageLike(decoded, width, height, "image != NULL");
    // Only the flagged blocks are drawn: the others are blank, never whatever the new bytes held.
    if (image->getData() != nullptr) {
      memset(image->getData(), 0, image->getSize());
    }
    const bool_t drawn = image->drawPackedBlocks(decoded, diffmap);
    decoded->release();
    if (!drawn) {
      ZOR_LOG_WARN("Unable to decode %s data. The packed blocks cannot be drawn", p_codec);
      image->release();
      return nullptr;
    }
  } else if (decoded->getWidth() != width || decoded->getHeight() != height) {
    ZOR_LOG_WARN("Unable to decode %s data. Picture size:%ux%u is not the frame size:%ux%u", p_codec,
                 decoded->getWidth(), decoded->getHeight(), width, height);
    decoded->release();
    return nullptr;
  }
  IObject* object = zor_createObjectFromGUIDAndTypeName(ZOR_UNPACKED_FRAME_DATA_CLASS_GUID, emptyTypeName());
  IUnpackedFrameData* unpackedData = dynamic_cast<IUnpackedFrameData*>(object);
  if (unpackedData == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "unpackedData != NULL");
  }
  UnpackedFrameDataReserved* reserved = unpackedData->getUnpackedFrameDataReserved();
  reserved->setWidth(image->getWidth());
  reserved->setHeight(image->getHeight());
  reserved->setSystemMemory(image);
  reserved->setDiffmap(diffmap);
  image->release();
  return unpackedData;
}

}  // namespace zor
