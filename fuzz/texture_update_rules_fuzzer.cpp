// Any source and destination sizes, source rectangle, destination position and list of changed
// rectangles, as a peer's frame update hands them to a device texture: the rules either refuse the
// transfer, and nothing is written, or accept it, and every region the transfer moves is read from
// inside the source buffer and written inside the destination buffer. The regions of an unchecked
// call stay inside both as well.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/containers/array.h"
#include "zor_graphics/backend/texture_update_rules.h"

namespace zor_texture_update_rules_fuzzer {

bool inside(const zor::TextureRegion& p_region, const zor::TextureTransferSizes& p_sizes) {
  return p_region.m_width > 0 && p_region.m_height > 0 && p_region.m_srcX >= 0 && p_region.m_srcY >= 0 &&
         p_region.m_dstX >= 0 && p_region.m_dstY >= 0 &&
         static_cast<int64_t>(p_region.m_srcX) + p_region.m_width <= p_sizes.m_srcWidth &&
         static_cast<int64_t>(p_region.m_srcY) + p_region.m_height <= p_sizes.m_srcHeight &&
         static_cast<int64_t>(p_region.m_dstX) + p_region.m_width <= p_sizes.m_dstWidth &&
         static_cast<int64_t>(p_region.m_dstY) + p_region.m_height <= p_sizes.m_dstHeight;
}

int32_t anyInt(FuzzedDataProvider& p_input) {
  // Mostly small values that land near the edges, sometimes any value at all.
  return p_input.ConsumeBool() ? p_input.ConsumeIntegralInRange<int32_t>(-4, 72) : p_input.ConsumeIntegral<int32_t>();
}

}  // namespace zor_texture_update_rules_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_texture_update_rules_fuzzer;
  zor_installFuzzCoreModule();
  FuzzedDataProvider input(p_data, p_size);
  const zor::TextureTransferSizes sizes{input.ConsumeIntegralInRange<int64_t>(0, 64),
                                        input.ConsumeIntegralInRange<int64_t>(0, 64),
                                        input.ConsumeIntegralInRange<int64_t>(0, 64),
                                        input.ConsumeIntegralInRange<int64_t>(0, 64)};
  const zor::Rect<int> source(anyInt(input), anyInt(input), anyInt(input), anyInt(input));
  const int32_t dstX = anyInt(input);
  const int32_t dstY = anyInt(input);
  const bool withList = input.ConsumeBool();
  zor::Array<zor::Rect<int>> changed;
  const size_t count = input.ConsumeIntegralInRange<size_t>(0, 8);
  for (size_t i = 0; i < count; ++i) {
    changed.pushBack(zor::Rect<int>(anyInt(input), anyInt(input), anyInt(input), anyInt(input)));
  }
  const int image = 0;
  std::vector<uint8_t> src(static_cast<size_t>(sizes.m_srcWidth * sizes.m_srcHeight), 1);
  std::vector<uint8_t> dst(static_cast<size_t>(sizes.m_dstWidth * sizes.m_dstHeight), 0);

  zor::Array<zor::TextureRegion> regions;
  const bool accepted = zor_checkTextureTransfer("lib_cairo", "fuzz", zor::TextureTransferEnum::UPDATE, &image,
                                                 source, dstX, dstY, sizes) != FALSE;
  if (accepted) {
    zor_getTextureTransferRegions(source, withList ? &changed : nullptr, dstX, dstY, sizes, regions);
    for (size_t i = 0; i < regions.getSize(); ++i) {
      const zor::TextureRegion& r = regions[i];
      ZOR_FUZZ_CHECK(inside(r, sizes));
      // Each region lies inside the accepted source rectangle and its moved copy.
      ZOR_FUZZ_CHECK(r.m_srcX >= source.x && r.m_srcY >= source.y);
      ZOR_FUZZ_CHECK(static_cast<int64_t>(r.m_srcX) + r.m_width <= static_cast<int64_t>(source.x) + source.width);
      ZOR_FUZZ_CHECK(static_cast<int64_t>(r.m_srcY) + r.m_height <= static_cast<int64_t>(source.y) + source.height);
      ZOR_FUZZ_CHECK(r.m_dstX - dstX == r.m_srcX - source.x && r.m_dstY - dstY == r.m_srcY - source.y);
      for (int32_t y = 0; y < r.m_height; ++y) {
        for (int32_t x = 0; x < r.m_width; ++x) {
          dst.at(static_cast<size_t>((r.m_dstY + y) * sizes.m_dstWidth + r.m_dstX + x)) =
              src.at(static_cast<size_t>((r.m_srcY + y) * sizes.m_srcWidth + r.m_srcX + x));
        }
      }
    }
  } else {
    for (uint8_t value : dst) {
      ZOR_FUZZ_CHECK(value == 0);
    }
  }
  // Unchecked, the regions still stay inside both buffers.
  zor_getTextureTransferRegions(source, withList ? &changed : nullptr, dstX, dstY, sizes, regions);
  for (size_t i = 0; i < regions.getSize(); ++i) {
    ZOR_FUZZ_CHECK(inside(regions[i], sizes));
  }
  return 0;
}
