// zlib streams from files and peers: the decompressor agrees with zlib's own uncompress (same
// refusals, same bytes), and what the compressor makes of the input decodes back to it.
#include <fuzzer/FuzzedDataProvider.h>
#include <zlib.h>

#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "zor_common/compression/compression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  const size_t capacity = provider.ConsumeIntegralInRange<size_t>(1, 1 << 16);
  const std::vector<uint8_t> stream = provider.ConsumeRemainingBytes<uint8_t>();

  if (!stream.empty()) {
    std::vector<uint8_t> ours(capacity);
    std::vector<uint8_t> reference(capacity);
    const size_t written = zor_decompressZIP(stream.data(), stream.size(), ours.data(), capacity);
    uLongf expected = capacity;
    const int status = uncompress(reference.data(), &expected, stream.data(), stream.size());
    ZOR_FUZZ_CHECK(written == (status == Z_OK ? expected : 0));
    ZOR_FUZZ_CHECK(memcmp(ours.data(), reference.data(), written) == 0);

    zor::Array<unsigned char> packed;
    const size_t packedSize = zor_compressZIP(stream.data(), stream.size(), packed, true);
    ZOR_FUZZ_CHECK(packedSize != 0);
    std::vector<uint8_t> unpacked(stream.size());
    ZOR_FUZZ_CHECK(zor_decompressZIP(packed.getData(), packedSize, unpacked.data(), unpacked.size()) == stream.size());
    ZOR_FUZZ_CHECK(unpacked == stream);
  }
  return 0;
}
