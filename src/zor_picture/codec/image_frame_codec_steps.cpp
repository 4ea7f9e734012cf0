#include "zor_picture/codec/image_frame_codec_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/math/color.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_picture/frame/packed_frame_data.h"
#include "zor_picture/io/image_bytes_checks.h"

namespace zor {

namespace {

// A new image shaped like p_like (format, colour space, palette) but p_width x p_height.
IImage* createImageLike(const IImage* p_like, uint32_t p_width, uint32_t p_height, const char* p_assertion) {
  IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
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

// The frame p_decoded's packed blocks are drawn into: one of the stream's pooled frames where the
// picture is one the pool keeps, its unflagged blocks left as an earlier frame of the stream drew
// them: its map tells the readers which blocks this frame holds, and they read no other (a slice
// carries a part of a frame, and blanking the rest for every slice cost more than drawing it). Else
// a new frame, zeroed so that it never hands out another object's old bytes.
RefPtr<IUnpackedFrameData> frameForPackedBlocks(IImage* p_decoded, uint32_t p_width, uint32_t p_height,
                                                DecodedFramePool* p_frames) {
  if (p_frames != nullptr && p_decoded->getColorSpace() == ColorSpaceEnum::RGB && p_decoded->getPalette() == nullptr &&
      p_decoded->getBitsPerPixel() % 8 == 0) {
    // Null only when no memory for the frame could be had, which the pool has logged.
    return RefPtr<IUnpackedFrameData>::adopt(
        p_frames->acquire(p_width, p_height, p_decoded->getFormat(), PictureWritesEnum::SOME_BLOCKS));
  }
  RefPtr<IImage> image = RefPtr<IImage>::adopt(createImageLike(p_decoded, p_width, p_height, "image != NULL"));
  if (image->getData() != nullptr) {
    memset(image->getData(), 0, image->getSize());
  }
  IUnpackedFrameData* frame = zor_createObjectAs<IUnpackedFrameData>(ZOR_UNPACKED_FRAME_DATA_CLASS_GUID);
  if (frame == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "unpackedData != NULL");
  }
  UnpackedFrameDataReserved* reserved = frame->getUnpackedFrameDataReserved();
  reserved->setWidth(image->getWidth());
  reserved->setHeight(image->getHeight());
  reserved->setSystemMemory(image.get());
  return RefPtr<IUnpackedFrameData>::adopt(frame);
}

}  // namespace

FrameCodecRequest* zor_newJpegCodecRequest(FrameCodecRatingEnum p_rating) {
  FrameCodecRequest* request = new FrameCodecRequest();
  request->m_codecName = "jpeg";
  request->m_rating = p_rating;
  request->m_planesModelSingle = RequestTypeEnum::MANDATORY;
  request->m_planesModel420 = RequestTypeEnum::MANDATORY;
  request->m_colorSpaceRGB = RequestTypeEnum::MANDATORY;
  request->m_variableQuality = RequestTypeEnum::MANDATORY;
  request->m_packedBlocks = RequestTypeEnum::OPTIONAL;
  request->m_multiSlice = RequestTypeEnum::OPTIONAL;
  return request;
}

FrameCodecProposal* zor_newJpegCodecProposal(FrameCodecRatingEnum p_rating, uint64_t p_adapterID) {
  FrameCodecProposal* proposal = new FrameCodecProposal();
  proposal->m_codecName = "jpeg";
  proposal->m_rating = p_rating;
  proposal->m_adapterID = p_adapterID;
  proposal->m_planesModelSingle = ProposalTypeEnum::MANDATORY;
  proposal->m_planesModel420 = ProposalTypeEnum::MANDATORY;
  proposal->m_colorSpaceRGB = ProposalTypeEnum::MANDATORY;
  proposal->m_variableQuality = ProposalTypeEnum::MANDATORY;
  proposal->m_packedBlocks = ProposalTypeEnum::OPTIONAL;
  proposal->m_multiSlice = ProposalTypeEnum::OPTIONAL;
  return proposal;
}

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
  IPackedFrameData* encodedFrame = zor_createObjectAs<IPackedFrameData>(ZOR_PACKED_FRAME_DATA_CLASS_GUID);
  if (encodedFrame == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, p_assertion);
  }
  PackedFrameDataReserved* reserved = encodedFrame->getPackedFrameDataReserved();
  reserved->setWidth(p_image->getWidth());
  reserved->setHeight(p_image->getHeight());
  return encodedFrame;
}

IUnpackedFrameData* zor_finishFrameDecode(IObject* p_decoded, IPackedFrameData* p_packed, const FrameCodecInfo& p_info,
                                          const char* p_codec, DecodedFramePool* p_frames) {
  if (p_decoded == nullptr) {
    ZOR_LOG_WARN("Unable to decode %s data. Decoded object is NULL", p_codec);
    return nullptr;
  }
  // The decoder's reference, given back on every way out.
  RefPtr<IObject> decodedObject = RefPtr<IObject>::adopt(p_decoded);
  IImage* decoded = dynamic_cast<IImage*>(p_decoded);
  if (decoded == nullptr || p_decoded->getClassGUID() != ZOR_IMAGE_CLASS_GUID) {
    ZOR_LOG_WARN("Unable to decode %s data. Decoded object is not an image", p_codec);
    return nullptr;
  }
  const uint32_t width = p_packed->getWidth();
  const uint32_t height = p_packed->getHeight();
  IDiffmap* diffmap = p_packed->getDiffmap(FALSE);
  if (p_info.m_packedBlocks && diffmap != nullptr) {
    if (!zor_isDiffmapOfFrameSize(diffmap, width, height)) {
      ZOR_LOG_WARN("Unable to decode %s data. The diffmap does not match the frame", p_codec);
      return nullptr;
    }
    // The frame's size is the peer's word, and the full-size picture is allocated on it.
    if (!zor_isDecodedImageSizeAllowed(width, height)) {
      ZOR_LOG_WARN("Unable to decode %s data. Frame size:%ux%u is beyond the decoders' limit", p_codec, width, height);
      return nullptr;
    }
    RefPtr<IUnpackedFrameData> frame = frameForPackedBlocks(decoded, width, height, p_frames);
    if (frame == nullptr) {
      return nullptr;
    }
    const bool_t drawn = frame->getSystemMemory(FALSE, FALSE)->drawPackedBlocks(decoded, diffmap);
    decodedObject.reset();
    if (!drawn) {
      ZOR_LOG_WARN("Unable to decode %s data. The packed blocks cannot be drawn", p_codec);
      return nullptr;
    }
    frame->getUnpackedFrameDataReserved()->setDiffmap(diffmap);
    return frame.detach();
  }
  if (decoded->getWidth() != width || decoded->getHeight() != height) {
    ZOR_LOG_WARN("Unable to decode %s data. Picture size:%ux%u is not the frame size:%ux%u", p_codec,
                 decoded->getWidth(), decoded->getHeight(), width, height);
    return nullptr;
  }
  IUnpackedFrameData* unpackedData = zor_createObjectAs<IUnpackedFrameData>(ZOR_UNPACKED_FRAME_DATA_CLASS_GUID);
  if (unpackedData == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "unpackedData != NULL");
  }
  UnpackedFrameDataReserved* reserved = unpackedData->getUnpackedFrameDataReserved();
  reserved->setWidth(decoded->getWidth());
  reserved->setHeight(decoded->getHeight());
  reserved->setSystemMemory(decoded);
  reserved->setDiffmap(diffmap);
  return unpackedData;
}

namespace {

// p_left x p_right, held at p_ceiling: block sizes and counts come from the peer.
uint64_t multiplyUpTo(uint64_t p_left, uint64_t p_right, uint64_t p_ceiling) {
  return p_left != 0 && p_right > p_ceiling / p_left ? p_ceiling : std::min(p_left * p_right, p_ceiling);
}

uint32_t readBigEndian32(const uint8_t* p_bytes) {
  return (uint32_t{p_bytes[0]} << 24) | (uint32_t{p_bytes[1]} << 16) | (uint32_t{p_bytes[2]} << 8) | p_bytes[3];
}

uint32_t readBigEndian16(const uint8_t* p_bytes) { return (uint32_t{p_bytes[0]} << 8) | p_bytes[1]; }

// The size a JPEG's frame header (SOFn) states, read by walking the segments up to it. The decoding
// library is not asked: its header scan builds the Huffman tables on the way, before the loader's
// guards against its faults have run.
bool_t readJpegFrameSize(const Array<uint8_t>& p_bytes, uint64_t& p_width, uint64_t& p_height) {
  const uint8_t* bytes = p_bytes.getData();
  const size_t size = p_bytes.getSize();
  if (size < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
    return FALSE;
  }
  size_t position = 2;
  while (position + 4 <= size) {
    if (bytes[position] != 0xFF) {
      return FALSE;
    }
    const uint8_t marker = bytes[position + 1];
    if (marker == 0xFF) {
      ++position;  // fill byte
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
      position += 2;  // markers without a length
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) {
      return FALSE;  // the scan or the end before any frame header
    }
    const size_t length = readBigEndian16(bytes + position + 2);
    const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frameHeader) {
      // Length, sample precision, then the height and the width.
      if (length < 7 || position + 9 > size) {
        return FALSE;
      }
      p_height = readBigEndian16(bytes + position + 5);
      p_width = readBigEndian16(bytes + position + 7);
      return TRUE;
    }
    if (length < 2) {
      return FALSE;
    }
    position += 2 + length;
  }
  return FALSE;
}

// The size the header of p_bytes states; false when it states none the decoder would read.
bool_t readStatedPictureSize(const Array<uint8_t>& p_bytes, const char* p_codec, uint64_t& p_width,
                             uint64_t& p_height) {
  if (strcmp(p_codec, "qoi") == 0) {
    // "qoif", then the width and the height, big-endian.
    if (p_bytes.getSize() < 12) {
      return FALSE;
    }
    p_width = readBigEndian32(p_bytes.getData() + 4);
    p_height = readBigEndian32(p_bytes.getData() + 8);
    return TRUE;
  }
  return readJpegFrameSize(p_bytes, p_width, p_height);
}

}  // namespace

uint64_t zor_getLargestPictureArea(const IPackedFrameData* p_packed, const FrameCodecInfo& p_info) {
  const uint64_t ceiling = uint64_t{1} << 56;
  const IDiffmap* map = p_packed->getDiffmap(FALSE);
  if (!p_info.m_packedBlocks || map == nullptr) {
    return multiplyUpTo(p_packed->getWidth(), p_packed->getHeight(), ceiling);
  }
  const uint64_t blockWidth = map->getBlockWidth();
  const uint64_t blockHeight = map->getBlockHeight();
  const uint8_t* blocks = map->getData();
  const uint64_t total = std::min<uint64_t>(uint64_t{map->getHBlocks()} * map->getVBlocks(), map->getSize());
  const uint64_t count =
      blocks == nullptr ? 0 : static_cast<uint64_t>(std::count_if(blocks, blocks + total, [](uint8_t p_value) {
        return p_value != 0;
      }));
  if (count == 0) {
    return multiplyUpTo(std::max<uint64_t>(32, blockWidth), std::max<uint64_t>(32, blockHeight), ceiling);
  }
  // The grid of the packed-blocks image: f + g slots across, f - g down.
  const uint64_t f = static_cast<uint64_t>(std::ceil(std::sqrt(static_cast<double>(count))));
  const uint64_t g = static_cast<uint64_t>(std::floor(std::sqrt(static_cast<double>(f * f - count))));
  return multiplyUpTo(multiplyUpTo(f + g, blockWidth, ceiling), multiplyUpTo(f - g, blockHeight, ceiling), ceiling);
}

bool_t zor_isEncodedPictureWithinFrame(const IPackedFrameData* p_packed, const FrameCodecInfo& p_info,
                                       const Array<uint8_t>& p_bytes, const char* p_codec) {
  uint64_t width = 0;
  uint64_t height = 0;
  // Bytes without a readable header are left to the decoder, which refuses them without allocating.
  if (!readStatedPictureSize(p_bytes, p_codec, width, height)) {
    return TRUE;
  }
  const uint64_t largest = zor_getLargestPictureArea(p_packed, p_info);
  if (width * height > largest) {
    ZOR_LOG_WARN("Unable to decode %s data. Picture size:%llux%llu is beyond the frame's largest picture", p_codec,
                 static_cast<unsigned long long>(width), static_cast<unsigned long long>(height));
    return FALSE;
  }
  return TRUE;
}

IUnpackedFrameData* zor_decodeFramePicture(IPackedFrameData* p_packed, const FrameCodecInfo& p_info,
                                           const Array<uint8_t>& p_bytes, const char* p_format, const char* p_codec,
                                           DecodedFramePool* p_frames) {
  if (!zor_isEncodedPictureWithinFrame(p_packed, p_info, p_bytes, p_codec)) {
    return nullptr;
  }
  IObject* decoded = zor_importFromData(ZOR_IMAGE_CLASS_GUID, VariableTypeEnum(0), p_bytes, String(p_format), nullptr);
  return zor_finishFrameDecode(decoded, p_packed, p_info, p_codec, p_frames);
}

}  // namespace zor
