/*
 * Hashes short inputs at both widths, passing data, byte count and seed, and compares the digests
 * with fixed values at seed 0 and with each other at seeds 0 and 1.
 */
#include "zor_common/crypto/xxhash.h"

#include <gtest/gtest.h>

namespace {

// Reference values of the algorithms' published definitions.
TEST(XxHash, MatchesKnownDigests) {
  EXPECT_EQ(zor_xxHash32("", 0, 0), 0x02CC5D05u);
  EXPECT_EQ(zor_xxHash64("", 0, 0), 0xEF46DB3751D8E999ull);
  EXPECT_EQ(zor_xxHash32("a", 1, 0), 0x550D7456u);
  EXPECT_EQ(zor_xxHash64("a", 1, 0), 0xD24EC4F1A98C6E5Bull);
}

TEST(XxHash, SeedChangesTheDigest) {
  EXPECT_NE(zor_xxHash32("abc", 3, 0), zor_xxHash32("abc", 3, 1));
  EXPECT_NE(zor_xxHash64("abc", 3, 0), zor_xxHash64("abc", 3, 1));
}

}  // namespace
