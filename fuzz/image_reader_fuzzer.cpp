// Any bytes read as the payload of a zbf and of a raw data document whose object is an image, with
// the picture classes and the image codecs registered, so every way of storing pixels is reached:
// an image that is accepted stays within the decoders' size limit and owns exactly the bytes its
// geometry and format need; written again it reads back, and, unless its pixels went through a
// native file format (whose encoders need not reproduce a file byte for byte), writes the same
// bytes a second time. The readers are untrusted, as every reader of outside bytes is.
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_common/records/file_format_header.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/serialization/raw_deserializer.h"
#include "zor_core/serialization/raw_serializer.h"
#include "zor_core/serialization/zbf_deserializer.h"
#include "zor_core/serialization/zbf_serializer.h"
#include "zor_picture/image/image.h"
#include "zor_picture/io/image_bytes_checks.h"
#include "zor_picture/io/image_codec_registration.h"
#include "zor_picture/palette/palette.h"

namespace {

using zor::bool_t;
using zor::IImage;
using zor::IObject;
using zor::String;

typedef std::vector<uint8_t> Bytes;

// The header and object of a payload, or null when it does not read whole.
template <typename Reader>
IObject* readDocument(const uint8_t* p_data, size_t p_size) {
  Reader reader;
  zor::FileFormatHeader header;
  IObject* object = nullptr;
  bool_t found = FALSE;
  if (reader.begin(p_data, p_size) && reader.readHeaderFromFile(found, header) && found) {
    if (!reader.readSingleObject(String("fileObject"), found, &object, String()) || !found) {
      if (object != nullptr) {
        object->release();
      }
      object = nullptr;
    }
  }
  reader.end();
  return object;
}

// The payload of a document of p_object; false when writing failed. No file is written.
template <typename Writer>
bool writeDocument(IObject* p_object, Bytes& p_bytes) {
  Writer writer;
  ZOR_FUZZ_CHECK(writer.begin());
  writer.setSaveDeferredFiles(FALSE);
  zor::FileFormatHeader header;
  const bool written = writer.writeHeaderAndObjectToFile(header, p_object) != FALSE;
  if (written) {
    const uint8_t* output = writer.getOutputData();
    p_bytes.assign(output, output + writer.getOutputDataSize());
  }
  writer.end();
  return written;
}

bool isNative(const zor::IDataFormatInfo* p_info) {
  return p_info != nullptr && dynamic_cast<const zor::INativeFormatInfo*>(p_info) != nullptr;
}

void checkImage(const IImage* p_image) {
  ZOR_FUZZ_CHECK(zor_isDecodedImageSizeAllowed(p_image->getWidth(), p_image->getHeight()));
  if (p_image->getSize() == 0) {
    return;
  }
  zor::PixelFormatDescriptor descriptor;
  ZOR_FUZZ_CHECK(zor_getPixelFormatDescriptor(p_image->getFormat(), descriptor));
  ZOR_FUZZ_CHECK(p_image->getSize() == zor_getImageDataSize(p_image->getHeight(), p_image->getPitch(), descriptor));
  const uint64_t rowBytes = (static_cast<uint64_t>(p_image->getWidth()) * descriptor.m_bitsPerPixel + 7) / 8;
  ZOR_FUZZ_CHECK(p_image->getWidth() == 0 || p_image->getPitch() >= rowBytes);
}

template <typename Reader, typename Writer>
void exercise(const uint8_t* p_data, size_t p_size) {
  IObject* object = readDocument<Reader>(p_data, p_size);
  if (object == nullptr) {
    return;
  }
  IImage* image = dynamic_cast<IImage*>(object);
  if (image == nullptr) {
    object->release();
    return;
  }
  checkImage(image);
  const bool native = isNative(image->getColorDataFormatInfo(FALSE)) || isNative(image->getAlphaDataFormatInfo(FALSE));
  // Only an encoder or a channel step may refuse what was read.
  const bool mayRefuse = native || image->getAlphaDataFormatInfo(FALSE) != nullptr;
  Bytes first;
  const bool written = writeDocument<Writer>(object, first);
  ZOR_FUZZ_CHECK(written || mayRefuse);
  object->release();
  if (!written) {
    return;
  }
  IObject* reloaded = readDocument<Reader>(first.data(), first.size());
  ZOR_FUZZ_CHECK(reloaded != nullptr);
  if (!native) {
    Bytes second;
    ZOR_FUZZ_CHECK(writeDocument<Writer>(reloaded, second));
    ZOR_FUZZ_CHECK(second == first);
  }
  reloaded->release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    zor_addObjectAllocator<zor::Palette>();
    zor_addObjectAllocator<zor::Image>();
    zor::registerImageCodecCallbacks();
    return true;
  }();
  (void)s_registered;
  exercise<zor::ZbfDeserializer, zor::ZbfSerializer>(p_data, p_size);
  exercise<zor::RawDeserializer, zor::RawSerializer>(p_data, p_size);
  return 0;
}
