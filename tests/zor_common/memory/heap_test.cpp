#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "zor_common/memory/heap.h"

namespace {

TEST(Heap, ZeroSizedTryRequestsAllocateNothing) {
  EXPECT_EQ(zor_tryMalloc(0), nullptr);
  EXPECT_EQ(zor_tryMalloc0(0), nullptr);
}

TEST(Heap, HeaderHoldsRoundedSize) {
  struct Case {
    size_t request;
    uint64_t stored;
  } cases[] = {{1, 8}, {8, 8}, {9, 16}, {16, 16}, {100, 104}};
  for (const Case& c : cases) {
    void* block = zor_tryMalloc(c.request);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(zor_getBlockSize(block), c.stored) << "request " << c.request;
    zor_free(block);
  }
}

TEST(Heap, ProcessEndingFormsAcceptZero) {
  void* block = zor_malloc(0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(zor_getBlockSize(block), 8u);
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
  EXPECT_EQ(zor_getBlockSize(p), 8u);
  delete[] p;
}

TEST(Heap, GlobalNewUsesFrameworkHeap) {
  auto* value = new uint64_t[3];
  EXPECT_EQ(zor_getBlockSize(value), 24u);
  delete[] value;
}

TEST(Heap, FreeNullIsIgnored) { zor_free(nullptr); }

TEST(Heap, ReallocCopiesKeptBytes) {
  auto* block = static_cast<unsigned char*>(zor_tryMalloc(100));
  for (int i = 0; i < 104; ++i) block[i] = static_cast<unsigned char>(i + 1);
  // Shrinking keeps the requested count.
  auto* small = static_cast<unsigned char*>(zor_tryRealloc(block, 10));
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(zor_getBlockSize(small), 16u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(small[i], i + 1);
  zor_free(small);

  block = static_cast<unsigned char*>(zor_tryMalloc(100));
  for (int i = 0; i < 104; ++i) block[i] = static_cast<unsigned char>(i + 1);
  // Growing with the zero-filling form copies the stored 104 bytes and zeroes the rest.
  auto* big = static_cast<unsigned char*>(zor_tryRealloc0(block, 200));
  ASSERT_NE(big, nullptr);
  for (int i = 0; i < 104; ++i) EXPECT_EQ(big[i], i + 1);
  for (int i = 104; i < 200; ++i) EXPECT_EQ(big[i], 0) << i;
  zor_free(big);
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

}  // namespace
