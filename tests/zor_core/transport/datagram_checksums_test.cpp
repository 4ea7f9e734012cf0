// The batched data checksums against the library's own XXH32: every result of a batch must be the
// one-by-one checksum, whatever the mix of sizes (shorter than one stripe, a stripe and a tail,
// sizes that differ within a group, a short datagram inside a group of eight) and wherever the data starts.
#include <gtest/gtest.h>
#include <xxhash.h>

#include <cstdint>
#include <vector>

#include "zor_core/transport/datagram_checksums.h"

namespace zor_datagram_checksums_test {

std::vector<unsigned char> bytes(size_t p_size) {
  std::vector<unsigned char> result(p_size);
  uint32_t state = 0x9e3779b9u;
  for (unsigned char& byte : result) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<unsigned char>(state >> 24);
  }
  return result;
}

TEST(DatagramChecksums, EveryResultIsTheOneByOneChecksum) {
  const std::vector<unsigned char> data = bytes(64 * 1024);
  struct BatchCase {
    const char* m_name;
    std::vector<uint32_t> m_sizes;
  };
  const BatchCase cases[] = {
      {"nothing", {}},
      {"one full datagram", {2870}},
      {"four alike", {2870, 2870, 2870, 2870}},
      {"four with a short last one", {2870, 2870, 2870, 5}},
      {"sizes around a stripe", {15, 16, 17, 31, 32, 33, 0, 1}},
      {"group sizes differ", {4096, 16, 2870, 1000, 50, 63, 64, 65, 3}},
      {"a group then a remainder", {100, 200, 300, 400, 500, 600}},
      {"eight alike and one more", {2870, 2870, 2870, 2870, 2870, 2870, 2870, 2870, 2870}},
      {"a short one inside eight", {2870, 2870, 2870, 2870, 2870, 9, 2870, 2870, 2870, 2870, 2870, 2870}},
  };
  for (const BatchCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    for (size_t misalignment = 0; misalignment < 4; ++misalignment) {
      std::vector<const unsigned char*> starts;
      size_t at = misalignment;
      for (uint32_t size : c.m_sizes) {
        starts.push_back(data.data() + at);
        at += size + 7;
      }
      ASSERT_LE(at, data.size());
      std::vector<uint32_t> results(c.m_sizes.size(), 0);
      zor::zor_computeDatagramChecksums(starts.data(), c.m_sizes.data(), c.m_sizes.size(), results.data());
      for (size_t i = 0; i < c.m_sizes.size(); ++i) {
        EXPECT_EQ(results[i], XXH32(starts[i], c.m_sizes[i], 0)) << "datagram " << i << ", offset " << misalignment;
      }
    }
  }
}

}  // namespace zor_datagram_checksums_test
