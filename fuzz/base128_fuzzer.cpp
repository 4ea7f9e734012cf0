// Base-128 integers of the binary object streams: a read value written back in as many bytes
// as were read gives those very bytes (so no bit of the input is dropped or invented), and every
// value written in its own size reads back whole.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "zor_common/serialization/base128.h"

namespace {

template <typename T>
void checkReader(const std::vector<uint8_t>& p_bytes, uint8_t p_maximum, T (*p_read)(const uint8_t*, size_t, uint8_t*),
                 void (*p_write)(uint8_t*, uint8_t, T), uint8_t (*p_sizeOf)(T)) {
  uint8_t consumed = 0xEE;
  const T value = p_read(p_bytes.data(), p_bytes.size(), &consumed);
  ZOR_FUZZ_CHECK(consumed <= p_maximum && consumed <= p_bytes.size());
  if (consumed == 0) {
    ZOR_FUZZ_CHECK(value == 0);
    return;
  }
  ZOR_FUZZ_CHECK(p_sizeOf(value) <= consumed);
  uint8_t again[10] = {};
  p_write(again, consumed, value);
  // The signed mapping never produces 1 (0 maps to 0, -1 to 3), so "01" reads as some value
  // whose own bytes differ; every other input is the one encoding of its value in that many bytes.
  if (static_cast<T>(-1) < 0) {
    uint8_t unsignedCount = 0;
    const uint64_t mapped = zor_readUInt64Base128Bytes(p_bytes.data(), consumed, &unsignedCount);
    if (unsignedCount != consumed || mapped == 1) {
      return;
    }
  }
  if (memcmp(again, p_bytes.data(), consumed) != 0) {
    fprintf(stderr, "%zu-bit %s reader: %u bytes give a value written back as other bytes\n", sizeof(T) * 8,
            static_cast<T>(-1) < 0 ? "signed" : "unsigned", consumed);
  }
  ZOR_FUZZ_CHECK(memcmp(again, p_bytes.data(), consumed) == 0);
}

template <typename T>
void checkRoundTrip(T p_value, uint8_t p_maximum, T (*p_read)(const uint8_t*, size_t, uint8_t*),
                    void (*p_write)(uint8_t*, uint8_t, T), uint8_t (*p_sizeOf)(T)) {
  const uint8_t size = p_sizeOf(p_value);
  ZOR_FUZZ_CHECK(size >= 1 && size <= p_maximum);
  uint8_t bytes[10] = {};
  p_write(bytes, size, p_value);
  uint8_t consumed = 0;
  ZOR_FUZZ_CHECK(p_read(bytes, size, &consumed) == p_value);
  ZOR_FUZZ_CHECK(consumed == size);
  // One byte fewer is truncated input.
  ZOR_FUZZ_CHECK(p_read(bytes, size - 1, &consumed) == 0 && consumed == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  const std::vector<uint8_t> bytes(p_data, p_data + p_size);
  checkReader<uint32_t>(bytes, 5, zor_readUInt32Base128Bytes, zor_writeUInt32Base128Bytes, zor_getUInt32Base128SizeInBytes);
  checkReader<int32_t>(bytes, 5, zor_readInt32Base128Bytes, zor_writeInt32Base128Bytes, zor_getInt32Base128SizeInBytes);
  checkReader<uint64_t>(bytes, 10, zor_readUInt64Base128Bytes, zor_writeUInt64Base128Bytes, zor_getUInt64Base128SizeInBytes);
  checkReader<int64_t>(bytes, 10, zor_readInt64Base128Bytes, zor_writeInt64Base128Bytes, zor_getInt64Base128SizeInBytes);

  FuzzedDataProvider provider(p_data, p_size);
  checkRoundTrip<uint32_t>(provider.ConsumeIntegral<uint32_t>(), 5, zor_readUInt32Base128Bytes,
                           zor_writeUInt32Base128Bytes, zor_getUInt32Base128SizeInBytes);
  checkRoundTrip<int32_t>(provider.ConsumeIntegral<int32_t>(), 5, zor_readInt32Base128Bytes, zor_writeInt32Base128Bytes,
                          zor_getInt32Base128SizeInBytes);
  checkRoundTrip<uint64_t>(provider.ConsumeIntegral<uint64_t>(), 10, zor_readUInt64Base128Bytes,
                           zor_writeUInt64Base128Bytes, zor_getUInt64Base128SizeInBytes);
  checkRoundTrip<int64_t>(provider.ConsumeIntegral<int64_t>(), 10, zor_readInt64Base128Bytes, zor_writeInt64Base128Bytes,
                          zor_getInt64Base128SizeInBytes);
  return 0;
}
