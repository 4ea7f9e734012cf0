// Any bytes read as a serialized palette, as a peer's message holds one (the zbf document of one
// object) and as every data-file format does: a palette that reads writes and reads back to the
// same count, format and bytes. The reader keeps the stored values even when they disagree, so what is
// checked is that everything that uses the entries stays within their bytes: converting them into
// another palette, changing their format (which sizes them by the rule again, or keeps the palette
// as it was) and drawing an indexed image through them.
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/picture/i_palette.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_picture/image/image.h"
#include "zor_picture/palette/palette.h"

namespace zor_palette_reader_fuzzer {

using zor::Array;
using zor::IObject;
using zor::IPalette;
using zor::PixelFormatEnum;
using zor::String;

// Null stands for a peer's message.
const char* const SOURCES[] = {nullptr, "zbf", "raw", "xml", "json"};

// Index images are small: every index of INDEX_8 once, and a run of wide INDEX_16 values.
const uint32_t INDEX_SIDE = 16;

typedef std::vector<uint8_t> Bytes;

Bytes entriesOf(const IPalette* p_palette) {
  const uint8_t* data = p_palette->getData();
  return data == nullptr ? Bytes() : Bytes(data, data + p_palette->getSize());
}

bool samePalette(const IPalette* p_left, const IPalette* p_right) {
  return p_left->getNumOfIndices() == p_right->getNumOfIndices() && p_left->getFormat() == p_right->getFormat() &&
         entriesOf(p_left) == entriesOf(p_right);
}

void checkRoundTrip(IPalette* p_palette, const char* p_format) {
  zor_fuzzCheckObjectRoundTrip(p_palette, p_format, true,
                               [p_palette](IPalette* p_again) { ZOR_FUZZ_CHECK(samePalette(p_again, p_palette)); });
}

void checkConversions(const IPalette* p_palette) {
  zor::Palette destination;
  destination.init(256, PixelFormatEnum::ABGR_32);
  const Bytes before = entriesOf(&destination);
  if (!p_palette->convert(&destination)) {
    ZOR_FUZZ_CHECK(entriesOf(&destination) == before);
  }
  ZOR_FUZZ_CHECK(destination.getNumOfIndices() == 256 && destination.getSize() == 1024);

  IPalette* changed = dynamic_cast<IPalette*>(p_palette->clone());
  ZOR_FUZZ_CHECK(changed != nullptr && samePalette(changed, p_palette));
  zor::PixelFormatDescriptor old;
  const bool described = zor_getPixelFormatDescriptor(p_palette->getFormat(), old);
  if (changed->changeFormat(PixelFormatEnum::RGB_24)) {
    // The count follows the bytes that were there, and the bytes the count in the new format.
    ZOR_FUZZ_CHECK(described);
    const uint64_t entries = old.m_bitsPerPixel == 0 ? 0 : p_palette->getSize() * 8 / old.m_bitsPerPixel;
    ZOR_FUZZ_CHECK(changed->getNumOfIndices() == static_cast<uint32_t>(entries));
    ZOR_FUZZ_CHECK(changed->getFormat() == PixelFormatEnum::RGB_24);
    ZOR_FUZZ_CHECK(changed->getSize() == uint64_t{changed->getNumOfIndices()} * 3);
  } else {
    ZOR_FUZZ_CHECK(samePalette(changed, p_palette));
  }
  changed->release();
}

// An indexed image holding exactly the read palette, converted to RGBA: indices beyond the entries
// or their bytes must not be read through.
void checkIndexedImage(const IPalette* p_palette, PixelFormatEnum p_indexFormat) {
  zor::Image indexed;
  indexed.init(INDEX_SIDE, INDEX_SIDE, 0, p_indexFormat, zor::ColorSpaceEnum::RGB, PixelFormatEnum::ABGR_32, 1);
  IPalette* held = indexed.getPalette();
  ZOR_FUZZ_CHECK(held != nullptr);
  held->copyUnsafe(p_palette);
  ZOR_FUZZ_CHECK(samePalette(held, p_palette));
  const uint32_t bytesPerIndex = p_indexFormat == PixelFormatEnum::INDEX_8 ? 1 : 2;
  for (uint32_t y = 0; y < INDEX_SIDE; ++y) {
    uint8_t* row = indexed.getData() + uint64_t{y} * indexed.getPitch();
    for (uint32_t x = 0; x < INDEX_SIDE; ++x) {
      const uint32_t index = y * INDEX_SIDE + x;
      if (bytesPerIndex == 1) {
        row[x] = static_cast<uint8_t>(index);
      } else {
        // Spread over the whole 16-bit range, both byte orders land inside and outside the palette.
        const uint32_t wide = index * 257;
        row[2 * x] = static_cast<uint8_t>(wide);
        row[2 * x + 1] = static_cast<uint8_t>(wide >> 8);
      }
    }
  }
  zor::Image rgba;
  rgba.init(INDEX_SIDE, INDEX_SIDE, 0, PixelFormatEnum::RGBA_32, zor::ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  indexed.convert(0, INDEX_SIDE, INDEX_SIDE, &rgba, 0, FALSE);
}

}  // namespace zor_palette_reader_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_palette_reader_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    zor_addObjectAllocator<zor::Palette>();
    return true;
  }();
  (void)s_registered;
  for (const char* format : SOURCES) {
    IPalette* palette = zor_fuzzLoadObject<IPalette>(p_data, p_size, format);
    if (palette == nullptr) {
      continue;
    }
    checkRoundTrip(palette, format);
    checkConversions(palette);
    checkIndexedImage(palette, PixelFormatEnum::INDEX_8);
    checkIndexedImage(palette, PixelFormatEnum::INDEX_16_LE);
    checkIndexedImage(palette, PixelFormatEnum::INDEX_16_BE);
    palette->release();
  }
  return 0;
}
