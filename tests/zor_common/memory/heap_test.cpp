#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "zor_common/memory/heap.h"

namespace {

TEST(Heap, ZeroSizedTryRequestsAllocateNothing) {
  EXPECT_EQ(zor_tryMalloc(0), nullptr);
  EXPECT_EQ(zor_tryMalloc0(0), nullptr);
}

// The size a block of p_request bytes records: rounded to 8, or exact where sanitizers must see
// every overrun.
uint64_t storedSize(size_t p_request) { return ZOR_HEAP_EXACT_BLOCKS ? p_request : (p_request + 7) & ~size_t{7}; }

TEST(Heap, HeaderHoldsBlockSize) {
  struct Case {
    size_t request;
    uint64_t rounded;
  } cases[] = {{1, 8}, {8, 8}, {9, 16}, {16, 16}, {100, 104}};
  for (const Case& c : cases) {
    void* block = zor_tryMalloc(c.request);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(zor_getBlockSize(block), ZOR_HEAP_EXACT_BLOCKS ? c.request : c.rounded) << "request " << c.request;
    zor_free(block);
  }
}

TEST(Heap, ProcessEndingFormsAcceptZero) {
  void* block = zor_malloc(0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(zor_getBlockSize(block), storedSize(1));
  zor_free(block);
  block = zor_realloc(nullptr, 0);
  ASSERT_NE(block, nullptr);
  zor_free(block);
}

TEST(Heap, OverflowingRequestsFail) {
  EXPECT_EQ(zor_tryMalloc(SIZE_MAX), nullptr);
  EXPECT_EQ(zor_tryMalloc(SIZE_MAX - 20), nullptr);
  EXPECT_EQ(zor_tryMalloc0(SIZE_MAX - 7), nullptr);
  EXPECT_DEATH(zor_malloc(SIZE_MAX), "");
}

TEST(Heap, ArrayNewOfZeroIsUsable) {
  char* p = new char[0];
  EXPECT_EQ(zor_getBlockSize(p), storedSize(1));
  delete[] p;
}

TEST(Heap, GlobalNewUsesFrameworkHeap) {
  auto* value = new uint64_t[3];
  EXPECT_EQ(zor_getBlockSize(value), 24u);
  delete[] value;
}

TEST(Heap, FreeNullIsIgnored) { zor_free(nullptr); }

TEST(Heap, ReallocCopiesKeptBytes) {
  // Fill every byte the block owns: the rounded size, or the exact one under sanitizers.
  auto fill = [](size_t p_request) {
    auto* block = static_cast<unsigned char*>(zor_tryMalloc(p_request));
    for (uint64_t i = 0; i < zor_getBlockSize(block); ++i) block[i] = static_cast<unsigned char>(i + 1);
    return block;
  };
  // Shrinking keeps the requested count.
  auto* small = static_cast<unsigned char*>(zor_tryRealloc(fill(100), 10));
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(zor_getBlockSize(small), storedSize(10));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(small[i], i + 1);
  zor_free(small);

  // Growing with the zero-filling form copies the old block's bytes and zeroes the rest.
  auto* big = static_cast<unsigned char*>(zor_tryRealloc0(fill(100), 200));
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(zor_getBlockSize(big), 200u);
  for (uint64_t i = 0; i < storedSize(100); ++i) EXPECT_EQ(big[i], i + 1) << i;
  for (uint64_t i = storedSize(100); i < 200; ++i) EXPECT_EQ(big[i], 0) << i;
  zor_free(big);

  // Shrinking with the zero-filling form leaves no stale byte in the new block's rounding.
  auto* shrunk = static_cast<unsigned char*>(zor_tryRealloc0(fill(100), 3));
  ASSERT_NE(shrunk, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(shrunk[i], i + 1);
  for (uint64_t i = 3; i < zor_getBlockSize(shrunk); ++i) EXPECT_EQ(shrunk[i], 0) << i;
  zor_free(shrunk);
}

// Many small growth steps keep every byte written so far, whether the C library moves the block
// or grows it where it lies.
TEST(Heap, ReallocInStepsKeepsContent) {
  unsigned char* block = nullptr;
  size_t size = 0;
  for (int step = 0; step < 200; ++step) {
    block = static_cast<unsigned char*>(zor_realloc(block, size + 64));
    for (size_t i = size; i < size + 64; ++i) block[i] = static_cast<unsigned char>(i * 7);
    size += 64;
  }
  for (size_t i = 0; i < size; ++i) ASSERT_EQ(block[i], static_cast<unsigned char>(i * 7)) << i;
  block = static_cast<unsigned char*>(zor_realloc(block, 5));
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(block[i], static_cast<unsigned char>(i * 7));
  zor_free(block);
}

TEST(Heap, ReallocEdgeSizes) {
  void* block = zor_tryRealloc(nullptr, 24);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(zor_getBlockSize(block), 24u);
  EXPECT_EQ(zor_tryRealloc(block, 0), nullptr);  // released
}

TEST(Heap, FailedReallocKeepsOldBlock) {
  auto* block = static_cast<char*>(zor_tryMalloc(16));
  strcpy(block, "kept");
  EXPECT_EQ(zor_tryRealloc(block, SIZE_MAX - 3), nullptr);
  EXPECT_STREQ(block, "kept");
  zor_free(block);
}

TEST(Heap, MemcmpIsLengthFirst) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {{"abc", "ab", 1}, {"ab", "abc", -1}, {"b", "aa", -1}, {"", "", 0}, {"ab", "ab", 0}, {"ab", "ac", -1}};
  for (const Case& c : cases) {
    int r = zor_memcmp(c.a, strlen(c.a), c.b, strlen(c.b));
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define ZOR_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOR_TEST_ASAN 1
#endif
#endif

// An overrun by a single byte, or a write into the header, is reported by AddressSanitizer for
// every block size: nothing is hidden in rounding slack.
TEST(Heap, SanitizerSeesOverrunOfAnyBlock) {
#if defined(ZOR_TEST_ASAN) && defined(ZOR_HEAP_EXACT_SIZE)
  for (size_t size : {1, 7, 8, 13, 100}) {
    EXPECT_DEATH(
        {
          volatile unsigned char* block = static_cast<unsigned char*>(zor_malloc(size));
          block[size] = 1;
        },
        "heap-buffer-overflow")
        << "size " << size;
  }
  EXPECT_DEATH(
      {
        volatile unsigned char* block = static_cast<unsigned char*>(zor_malloc(8));
        block[-1] = 1;
      },
      "use-after-poison");
  // A reallocation copies no more than the old block held.
  EXPECT_DEATH(
      {
        volatile unsigned char* block = static_cast<unsigned char*>(zor_realloc(zor_malloc(3), 40));
        block[40] = 1;
      },
      "heap-buffer-overflow");
#else
  GTEST_SKIP() << "needs AddressSanitizer and the exact-size heap";
#endif
}

}  // namespace
