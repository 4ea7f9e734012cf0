/*
 * Checks the LZ4 and zip wrappers against pinned bytes, against the lz4 and zlib libraries in both
 * directions, and against damaged, cut, oversized and empty input. Compression writes into a
 * growable array and returns the number of bytes that count; decompression writes into a buffer
 * the caller has sized and returns 0 on refusal. Refusals of bad data must also print a warning,
 * so captureStdout wraps those calls. The last tests look at memory: an output that cannot be
 * allocated, and a decompressor state that is kept for each thread.
 */
#include "zor_common/compression/compression.h"

#include <gtest/gtest.h>
#include <lz4.h>
#include <lz4hc.h>
#include <unistd.h>
#include <zlib.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/memory/heap_counts.h"
#include "zor_common/support/memory_shortage.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes toBytes(const std::string& p_text) { return Bytes(p_text.begin(), p_text.end()); }

// Takes the length separately because an array that was not shrunk is longer than its compressed
// data. p_size must not exceed the array's size.
Bytes toBytes(const zor::Array<unsigned char>& p_array, size_t p_size) {
  return Bytes(p_array.getData(), p_array.getData() + p_size);
}

// mt19937 yields the same sequence for the same seed on every platform, so a failing case can be
// repeated. The low 8 bits of each number are kept.
Bytes randomBytes(size_t p_size, uint32_t p_seed) {
  std::mt19937 generator(p_seed);
  Bytes bytes(p_size);
  for (unsigned char& byte : bytes) {
    byte = static_cast<unsigned char>(generator());
  }
  return bytes;
}

// Text-like data with long repeats, so both codecs find matches at many distances.
Bytes patternedBytes(size_t p_size) {
  Bytes bytes(p_size);
  for (size_t i = 0; i < p_size; ++i) {
    // The text has 20 characters and is read with a step of 7/5, so some are skipped: i = 3 gives
    // index 4, the q. Every 4096 bytes the characters shift up by one, and after two shifts the
    // third block change, at 12288, returns to the plain text.
    bytes[i] = static_cast<unsigned char>("the quick brown fox "[(i * 7 / 5) % 20] + (i / 4096) % 3);
  }
  return bytes;
}

// Runs p_call with standard output captured and returns what it printed.
template <typename F>
std::string captureStdout(F p_call) {
  testing::internal::CaptureStdout();
  p_call();
  return testing::internal::GetCapturedStdout();
}

struct EncodingCase {
  const char* m_name;
  std::string m_input;
  Bytes m_lz4;
  Bytes m_zip;
};

// LZ4: a block shorter than 13 bytes is literals only (token 0x50, five literals); 32 equal bytes
// are one literal, a match at offset 1 of 22 + 4 bytes (length nibble 15, then 7) and the five
// closing literals. zip: zlib header 78 9c (deflate, 32 KiB window, default level), fixed-Huffman
// deflate data, Adler-32 of the input big-endian.
const EncodingCase ENCODING_CASES[] = {
    {"hello",
     "hello",
     {0x50, 'h', 'e', 'l', 'l', 'o'},
     {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15}},
    {"thirtyTwoA",
     std::string(32, 'a'),
     {0x1f, 'a', 0x01, 0x00, 0x07, 0x50, 'a', 'a', 'a', 'a', 'a'},
     {0x78, 0x9c, 0x4b, 0x4c, 0xc4, 0x0f, 0x00, 0xc8, 0x30, 0x0c, 0x21}},
};

TEST(CompressionTest, PinnedEncodings) {
  for (const EncodingCase& c : ENCODING_CASES) {
    SCOPED_TRACE(c.m_name);
    // The same array takes the LZ4 and then the zip output, so the second call must replace the
    // first result and not add to it. With TRUE the array is cut to the returned size, which is
    // why getSize() is used as the length.
    zor::Array<unsigned char> out;
    ASSERT_EQ(zor_compressLZ4(c.m_input.data(), c.m_input.size(), out, TRUE), c.m_lz4.size());
    EXPECT_EQ(toBytes(out, out.getSize()), c.m_lz4);
    ASSERT_EQ(zor_compressZIP(c.m_input.data(), c.m_input.size(), out, TRUE), c.m_zip.size());
    EXPECT_EQ(toBytes(out, out.getSize()), c.m_zip);

    std::string back(c.m_input.size(), '\0');
    EXPECT_EQ(zor_decompressLZ4(c.m_lz4.data(), c.m_lz4.size(), back.data(), back.size()), c.m_input.size());
    EXPECT_EQ(back, c.m_input);
    // Clears the text decoded from LZ4, so that the zip check cannot pass on leftovers.
    back.assign(c.m_input.size(), '\0');
    EXPECT_EQ(zor_decompressZIP(c.m_zip.data(), c.m_zip.size(), back.data(), back.size()), c.m_input.size());
    EXPECT_EQ(back, c.m_input);
  }
}

struct PayloadCase {
  const char* m_name;
  Bytes m_data;
};

// The sizes aim at edges of the formats. Thirteen bytes is the first length at which an LZ4 block
// may hold a match. 65536 + 17 bytes reach beyond the largest LZ4 match offset, 65535. Random
// bytes leave almost nothing to match, and a mebibyte of zeros needs a match length spread over
// many extra bytes.
std::vector<PayloadCase> payloadCases() {
  return {{"oneByte", {0x2a}},
          {"thirteenBytes", toBytes("abcdefghijklm")},
          {"patterned64KiB", patternedBytes(65536 + 17)},
          {"randomIncompressible", randomBytes(100000, 7)},
          {"zeros1MiB", Bytes(1 << 20, 0)}};
}

// Our blocks must be what the libraries themselves read, and theirs what we read.
TEST(CompressionTest, Lz4InteroperatesWithTheLibrary) {
  for (const PayloadCase& c : payloadCases()) {
    SCOPED_TRACE(c.m_name);
    // The lz4 functions take sizes as int; the payloads are small enough for the cast.
    const int size = static_cast<int>(c.m_data.size());
    zor::Array<unsigned char> out;
    const size_t compressed = zor_compressLZ4(c.m_data.data(), c.m_data.size(), out, TRUE);
    ASSERT_GT(compressed, 0u);
    EXPECT_EQ(out.getSize(), compressed);
    Bytes decoded(c.m_data.size());
    EXPECT_EQ(LZ4_decompress_safe(reinterpret_cast<const char*>(out.getData()), reinterpret_cast<char*>(decoded.data()),
                                  static_cast<int>(compressed), size),
              size);
    EXPECT_EQ(decoded, c.m_data);
    decoded.assign(decoded.size(), 0);
    EXPECT_EQ(zor_decompressLZ4(out.getData(), compressed, decoded.data(), decoded.size()), c.m_data.size());
    EXPECT_EQ(decoded, c.m_data);

    // The high-compression and fast encoders produce the same block format with other choices.
    for (int mode = 0; mode < 2; ++mode) {
      std::vector<char> block(static_cast<size_t>(LZ4_compressBound(size)));
      const char* source = reinterpret_cast<const char*>(c.m_data.data());
      // The capacity for the high-compression call spells out the formula of LZ4_compressBound,
      // for example 1 + 0 + 16 = 17 for one byte. Level 12 is the strongest; in the other mode,
      // acceleration 9 gives up compression for speed.
      const int blockSize = mode == 0 ? LZ4_compress_HC(source, block.data(), size, size + size / 255 + 16, 12)
                                      : LZ4_compress_fast(source, block.data(), size, LZ4_compressBound(size), 9);
      ASSERT_GT(blockSize, 0);
      decoded.assign(decoded.size(), 0);
      EXPECT_EQ(zor_decompressLZ4(block.data(), static_cast<size_t>(blockSize), decoded.data(), decoded.size()),
                c.m_data.size());
      EXPECT_EQ(decoded, c.m_data);
    }
  }
}

TEST(CompressionTest, ZipInteroperatesWithTheLibrary) {
  for (const PayloadCase& c : payloadCases()) {
    SCOPED_TRACE(c.m_name);
    zor::Array<unsigned char> out;
    const size_t compressed = zor_compressZIP(c.m_data.data(), c.m_data.size(), out, TRUE);
    ASSERT_GT(compressed, 0u);
    EXPECT_EQ(out.getSize(), compressed);
    // zlib's one-call encoder at its default level makes exactly the same stream.
    Bytes reference(compressBound(c.m_data.size()));
    // zlib uses this variable both ways: it holds the buffer's capacity before the call and the
    // stream's length after it.
    uLongf referenceSize = reference.size();
    ASSERT_EQ(compress(reference.data(), &referenceSize, c.m_data.data(), c.m_data.size()), Z_OK);
    // Byte equality ties the wrapper to zlib's default settings. Another level or strategy would
    // still decode but could fail here.
    EXPECT_EQ(toBytes(out, compressed), Bytes(reference.begin(), reference.begin() + referenceSize));

    Bytes decoded(c.m_data.size());
    uLongf decodedSize = decoded.size();
    EXPECT_EQ(uncompress(decoded.data(), &decodedSize, out.getData(), compressed), Z_OK);
    EXPECT_EQ(decodedSize, c.m_data.size());
    EXPECT_EQ(decoded, c.m_data);

    // Stored blocks (level 0), the fastest and the best level each decode with ours.
    for (int level : {0, 1, 9}) {
      SCOPED_TRACE(level);
      Bytes stream(compressBound(c.m_data.size()));
      uLongf streamSize = stream.size();
      ASSERT_EQ(compress2(stream.data(), &streamSize, c.m_data.data(), c.m_data.size(), level), Z_OK);
      decoded.assign(decoded.size(), 0);
      EXPECT_EQ(zor_decompressZIP(stream.data(), streamSize, decoded.data(), decoded.size()), c.m_data.size());
      EXPECT_EQ(decoded, c.m_data);
    }
  }
}

TEST(CompressionTest, ShrinkCutsTheOutputToTheCompressedSize) {
  const Bytes data = patternedBytes(5000);
  zor::Array<unsigned char> out;
  // Without shrinking, the array keeps its worst-case size, which for LZ4 is 5000 + 5000 / 255 +
  // 16 = 5035. The return value is then the one way to know how many bytes are valid.
  const size_t lz4 = zor_compressLZ4(data.data(), data.size(), out, FALSE);
  EXPECT_EQ(out.getSize(), static_cast<size_t>(LZ4_compressBound(5000)));
  EXPECT_LT(lz4, out.getSize());
  const size_t zip = zor_compressZIP(data.data(), data.size(), out, FALSE);
  EXPECT_EQ(out.getSize(), compressBound(5000));
  EXPECT_LT(zip, out.getSize());
  // Shrinking changes the array's size but not the stream, so the same input must give the same
  // length again.
  EXPECT_EQ(zor_compressZIP(data.data(), data.size(), out, TRUE), zip);
  EXPECT_EQ(out.getSize(), zip);
}

TEST(CompressionTest, EmptyArgumentsGiveZeroSilently) {
  const char data[4] = {1, 2, 3, 4};
  char dst[4];
  zor::Array<unsigned char> out;
  const std::string log = captureStdout([&] {
    EXPECT_EQ(zor_compressLZ4(nullptr, 4, out, TRUE), 0u);
    EXPECT_EQ(zor_compressLZ4(data, 0, out, TRUE), 0u);
    EXPECT_EQ(zor_compressZIP(nullptr, 4, out, TRUE), 0u);
    EXPECT_EQ(zor_compressZIP(data, 0, out, TRUE), 0u);
    // Both decompressors have the same signature, which lets one loop cover them. Each call makes
    // a single argument null or zero, so every check is tested alone. These cases count as nothing
    // to do and print nothing, unlike corrupt data.
    for (auto decompress : {&zor_decompressLZ4, &zor_decompressZIP}) {
      EXPECT_EQ(decompress(nullptr, 4, dst, 4), 0u);
      EXPECT_EQ(decompress(data, 0, dst, 4), 0u);
      EXPECT_EQ(decompress(data, 4, nullptr, 4), 0u);
      EXPECT_EQ(decompress(data, 4, dst, 0), 0u);
    }
  });
  EXPECT_EQ(log, "");
  EXPECT_EQ(out.getSize(), 0u);
}

// m_dstSize is generous in most rows, so that the refusal comes from the damage and not from lack
// of room. The rows named outputLargerThanBuffer do the opposite: valid data and a buffer one byte
// too small.
struct CorruptCase {
  const char* m_name;
  Bytes m_input;
  size_t m_dstSize;
};

// Each is refused: 0 and one WARN line, nothing written past the buffer (ASan watches).
TEST(CompressionTest, CorruptLz4BlocksAreRefused) {
  // A token's high nibble counts the literals: 0x50 promises five where three follow. In
  // offsetBeforeStart a match reaches back 5 bytes when one has been written. matchCutShort has
  // one of the two offset bytes. A nibble of 15 is extended by further bytes up to the first that
  // is not 0xff: hugeLiteralLength claims 15 + 8 * 255 + 0 = 2055 literals with one present, and
  // lengthBytesRunOff ends before the length does.
  const CorruptCase cases[] = {
      {"literalsCutShort", {0x50, 'h', 'e', 'l'}, 64},
      {"offsetBeforeStart", {0x10, 'a', 0x05, 0x00, 0x50, 'a', 'a', 'a', 'a', 'a'}, 64},
      {"matchCutShort", {0x1f, 'a', 0x01}, 64},
      {"lengthBytesRunOff", {0xf0, 0xff, 0xff, 0xff}, 64},
      {"hugeLiteralLength", {0xf0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00, 'a'}, 64},
      {"outputLargerThanBuffer", {0x1f, 'a', 0x01, 0x00, 0x07, 0x50, 'a', 'a', 'a', 'a', 'a'}, 31},
  };
  for (const CorruptCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    Bytes dst(c.m_dstSize);
    // Starts at 1 so that a 0 must come from the call.
    size_t result = 1;
    const std::string log =
        captureStdout([&] { result = zor_decompressLZ4(c.m_input.data(), c.m_input.size(), dst.data(), dst.size()); });
    EXPECT_EQ(result, 0u);
    // rfind with position 0 can match just at the beginning, so this asks whether the log starts
    // with the warning.
    EXPECT_EQ(log.rfind("WARN : Unable to decompress an lz4 block of ", 0), 0u) << log;
  }
}

TEST(CompressionTest, EveryTruncationOfAnLz4BlockIsRefusedOrShort) {
  const Bytes data = patternedBytes(3000);
  zor::Array<unsigned char> out;
  const size_t compressed = zor_compressLZ4(data.data(), data.size(), out, TRUE);
  // An LZ4 block stores neither its decoded length nor a checksum, so a cut that falls between
  // sequences may decode cleanly to fewer bytes. The check therefore asks for less than the full
  // size and not for 0. Length 0 is left out because it is the silent empty case.
  for (size_t length = 1; length < compressed; ++length) {
    Bytes dst(data.size());
    size_t result = 0;
    captureStdout([&] { result = zor_decompressLZ4(out.getData(), length, dst.data(), dst.size()); });
    EXPECT_LT(result, data.size()) << length;
  }
}

TEST(CompressionTest, CorruptZipStreamsAreRefused) {
  // Relies on the "hello" row being first in the table, because the too-small buffer of 4 bytes
  // below is chosen for its 5 bytes of output.
  const Bytes hello = ENCODING_CASES[0].m_zip;
  Bytes badChecksum = hello;
  // The last four bytes are the Adler-32 of the output, so the data decodes and just the final
  // comparison fails.
  badChecksum.back() ^= 0x01;
  Bytes badHeader = hello;
  // The two header bytes, read as one big-endian number, must be divisible by 31. 0x789c is 31 *
  // 996, while 0x7800 leaves a remainder of 30.
  badHeader[1] = 0x00;
  // The first data byte, 0x07, has its three low bits set: the final-block flag and block type 3,
  // which deflate reserves.
  Bytes badBlockType = {0x78, 0x9c, 0x07, 0x00, 0x00, 0x00};
  const CorruptCase cases[] = {
      {"badChecksum", badChecksum, 64},        {"badHeader", badHeader, 64},
      {"reservedBlockType", badBlockType, 64}, {"garbage", randomBytes(200, 3), 1024},
      {"outputLargerThanBuffer", hello, 4},
  };
  for (const CorruptCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    Bytes dst(c.m_dstSize);
    size_t result = 1;
    const std::string log =
        captureStdout([&] { result = zor_decompressZIP(c.m_input.data(), c.m_input.size(), dst.data(), dst.size()); });
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(log.rfind("WARN : Unable to decompress ", 0), 0u) << log;
  }
  // Each cut of a stream is reported as such.
  const Bytes data = patternedBytes(3000);
  zor::Array<unsigned char> out;
  const size_t compressed = zor_compressZIP(data.data(), data.size(), out, TRUE);
  // Unlike an LZ4 block, a zip stream has an end mark and a checksum, so any cut can be recognised
  // and the result must be exactly 0.
  for (size_t length = 1; length < compressed; ++length) {
    Bytes dst(data.size());
    size_t result = 1;
    const std::string log =
        captureStdout([&] { result = zor_decompressZIP(out.getData(), length, dst.data(), dst.size()); });
    EXPECT_EQ(result, 0u) << length;
    EXPECT_NE(log.find("truncated"), std::string::npos) << length << ": " << log;
  }
  // One byte less than the 3000 the stream expands to. The whole log is compared, so a second line
  // or another wording fails.
  Bytes dst(2999);
  const std::string log =
      captureStdout([&] { EXPECT_EQ(zor_decompressZIP(out.getData(), compressed, dst.data(), dst.size()), 0u); });
  EXPECT_EQ(log, "WARN : Unable to decompress " + std::to_string(compressed) +
                     " bytes of zip data: the data is larger than 2999 bytes\n");
}

// Sizes no block can have are refused before a byte is read: the buffers here are tiny.
// An output buffer the memory left cannot give fails that compression alone with a WARN, and the
// next one, with the memory back, compresses; the process goes on.
TEST(CompressionTest, AnOutputTheMemoryCannotHoldFailsThatCompressionAlone) {
  // In this style the death test child starts the test program afresh instead of continuing from a
  // fork, which matters in a program that also uses threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  zor_test::NullOnExhaustion nullOnExhaustion;
  using Compress = size_t (*)(const void*, size_t, zor::Array<unsigned char>&, zor::bool_t);
  const struct {
    const char* m_name;
    Compress m_compress;
  } cases[] = {{"lz4", &zor_compressLZ4}, {"zip", &zor_compressZIP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    // Runs in the child process and reports through its exit code: 1 if the limit could not be
    // set, 2 if compression succeeded in spite of it, 3 if the warning is missing, 4 if the limit
    // could not be lifted or the second compression failed.
    const auto compressWithoutMemory = [&]() -> int {
      // Built before the limit is set, so the input itself is not what runs out of memory. Random
      // data of 48 MiB needs an output buffer of at least that size, well above the 16 MiB given
      // to the limit.
      const Bytes input = randomBytes(48u << 20, 5);
      zor::Array<unsigned char> out;
      rlimit saved{};
      if (!zor_test::limitAddressSpace(16u << 20, &saved)) {
        return 1;
      }
      size_t written = 1;
      const std::string log = captureStdout([&] { written = c.m_compress(input.data(), input.size(), out, TRUE); });
      if (written != 0) {
        return 2;
      }
      const std::string warning = std::string("for ") + c.m_name + " compression";
      if (log.find("WARN") == std::string::npos || log.find(warning) == std::string::npos) {
        // Goes to stderr because gtest shows a death test child's stderr when the expectation
        // fails.
        fprintf(stderr, "%s", log.c_str());
        return 3;
      }
      if (!zor_test::restoreAddressSpace(saved) || c.m_compress(input.data(), input.size(), out, TRUE) == 0) {
        return 4;
      }
      return 0;
    };
    // The statement runs in the child, so the limit does not touch the tests that follow. _exit
    // ends the child at once, without exit handlers or static destructors.
    EXPECT_EXIT(_exit(compressWithoutMemory()), testing::ExitedWithCode(0), "");
  }
}

TEST(CompressionTest, SizesBeyondTheBlockLimitsAreRefusedUnread) {
  const unsigned char tiny[16] = {};
  unsigned char dst[16];
  zor::Array<unsigned char> out;
  const std::string log = captureStdout([&] {
    // The cast comes before the + 1 so that the sum is made in size_t; INT_MAX + 1 in int would
    // overflow. The arrays have 16 bytes, so a call that trusted the given length would read far
    // past them.
    EXPECT_EQ(zor_compressLZ4(tiny, static_cast<size_t>(LZ4_MAX_INPUT_SIZE) + 1, out, TRUE), 0u);
    EXPECT_EQ(zor_decompressLZ4(tiny, static_cast<size_t>(INT_MAX) + 1, dst, sizeof(dst)), 0u);
  });
  EXPECT_EQ(out.getSize(), 0u);
  EXPECT_EQ(log,
            "WARN : Unable to compress 2113929217 bytes with lz4: a block holds at most 2113929216 bytes\n"
            "WARN : Unable to decompress an lz4 block of 2147483648 bytes: a block holds at most 2147483647 bytes\n");
}

// The decompressor keeps its state from one stream to the next: whatever a stream left behind (an
// error partway, a full output buffer, a window of earlier output) the next one decodes exactly as
// if it came first, and once a thread has decompressed, further streams take nothing from the heap.
// A thread that ends lets its state go (the leak checker would report it at exit).
TEST(CompressionTest, ZipStreamsAfterOneAnotherDecodeAloneAndTakeNoMemory) {
  const Bytes data = patternedBytes(100000);
  // Differs from the first data in content and size, so output left over from the earlier stream
  // could not pass for the right result.
  const Bytes other = randomBytes(5000, 7);
  zor::Array<unsigned char> packed;
  zor::Array<unsigned char> packedOther;
  const size_t size = zor_compressZIP(data.data(), data.size(), packed, TRUE);
  const size_t sizeOther = zor_compressZIP(other.data(), other.size(), packedOther, TRUE);
  ASSERT_NE(size, 0u);
  ASSERT_NE(sizeOther, 0u);
  Bytes corrupt(packed.getData(), packed.getData() + size);
  corrupt[size / 2] ^= 0x5a;
  // The streams that run first, each ending in another way: complete, out of input, damaged in the
  // middle, out of output space.
  const struct {
    const char* m_name;
    const unsigned char* m_bytes;
    size_t m_size;
    size_t m_dstSize;
  } before[] = {{"whole", packed.getData(), size, data.size()},
                {"truncated", packed.getData(), size / 3, data.size()},
                {"corrupt", corrupt.data(), corrupt.size(), data.size()},
                {"output too small", packed.getData(), size, data.size() / 2}};
  // Counts allocations around the second decompression alone. The first may still have to create
  // the thread's state, and the buffers and the log capture allocate as well, so they stay outside
  // the measured span. The ASSERT inside returns from the lambda and not from the test, which
  // requires the lambda to return void.
  auto decodesAlone = [&](uint64_t& p_allocations) {
    for (const auto& b : before) {
      SCOPED_TRACE(b.m_name);
      Bytes scratch(b.m_dstSize);
      (void)captureStdout([&] { (void)zor_decompressZIP(b.m_bytes, b.m_size, scratch.data(), scratch.size()); });
      Bytes dst(other.size() + 16);
      const uint64_t start = zor_getThreadAllocationCount();
      ASSERT_EQ(zor_decompressZIP(packedOther.getData(), sizeOther, dst.data(), dst.size()), other.size());
      p_allocations += zor_getThreadAllocationCount() - start;
      EXPECT_EQ(Bytes(dst.begin(), dst.begin() + static_cast<std::ptrdiff_t>(other.size())), other);
    }
  };
  uint64_t allocations = 0;
  decodesAlone(allocations);
  EXPECT_EQ(allocations, 0u);
  uint64_t onThread = 0;
  // Repeats the sequence on a new thread, where the decompressor state has to be set up again by
  // the first stream. onThread is read after the join, when the worker can no longer write to it.
  std::thread worker([&] { decodesAlone(onThread); });
  worker.join();
  EXPECT_EQ(onThread, 0u);
}

}  // namespace
