// LZ4 blocks from files and peers: the decompressor agrees with the LZ4 library on every block
// (same refusals, same bytes), and what the compressor makes of the input decodes back to it.
#include <fuzzer/FuzzedDataProvider.h>
#include <lz4.h>

#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "zor_common/compression/compression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  const size_t capacity = provider.ConsumeIntegralInRange<size_t>(1, 1 << 16);
  const std::vector<uint8_t> block = provider.ConsumeRemainingBytes<uint8_t>();

  if (!block.empty()) {
    std::vector<uint8_t> ours(capacity);
    std::vector<char> reference(capacity);
    const size_t written = zor_decompressLZ4(block.data(), block.size(), ours.data(), capacity);
    const int expected = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reference.data(),
                                             static_cast<int>(block.size()), static_cast<int>(capacity));
    ZOR_FUZZ_CHECK(written == (expected < 0 ? 0 : static_cast<size_t>(expected)));
    ZOR_FUZZ_CHECK(memcmp(ours.data(), reference.data(), written) == 0);

    zor::Array<unsigned char> packed;
    const size_t packedSize = zor_compressLZ4(block.data(), block.size(), packed, true);
    ZOR_FUZZ_CHECK(packedSize != 0);
    std::vector<uint8_t> unpacked(block.size());
    ZOR_FUZZ_CHECK(zor_decompressLZ4(packed.getData(), packedSize, unpacked.data(), unpacked.size()) == block.size());
    ZOR_FUZZ_CHECK(unpacked == block);
  }
  return 0;
}
