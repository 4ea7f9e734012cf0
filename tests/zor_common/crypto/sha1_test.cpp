/*
 * Checks SHA-1 against known digests and then checks the incremental calls against the one-shot
 * function. The incremental path is SHA1Init, any number of SHA1Update calls and SHA1Final, which
 * writes the digest and clears the context. Digests are compared as lower case hex text, so a
 * failure prints both values readably.
 */
#include "zor_common/crypto/sha1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string toHex(const unsigned char* p_bytes, size_t p_length) {
  std::string text;
  char pair[3];
  for (size_t i = 0; i < p_length; ++i) {
    // The padding keeps two digits for each byte, so 0x0a gives "0a"; the buffer holds these and
    // the terminating zero.
    snprintf(pair, sizeof(pair), "%02x", p_bytes[i]);
    text += pair;
  }
  return text;
}

std::string sha1Hex(const std::string& p_message) {
  unsigned char digest[zor::SHA1_DIGEST_SIZE];
  // The length comes from the string object, so zero bytes inside a message count as content.
  zor_sha1(p_message.data(), p_message.size(), digest);
  return toHex(digest, sizeof(digest));
}

struct DigestCase {
  const char* m_name;
  std::string m_message;
  const char* m_digest;
};

// The published example messages, then runs of 'a' around the lengths where the padding and
// the 64-bit length just fit into, or spill out of, the last block.
TEST(Sha1, DigestsOfPublishedAndBoundaryMessages) {
  // Padding adds at least one byte and an 8-byte length. So 55 bytes fill one block of 64 exactly
  // and 119 fill two, while 120 need a third. The message of 448 bits has 56 bytes and already
  // needs a second block.
  const DigestCase cases[] = {
      {"empty", "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {"896 bits",
       "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopq"
       "rstu",
       "a49b2446a02c645bf419f995b67091253a04a259"},
      {"one million a", std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
      {"55 a", std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
      {"63 a", std::string(63, 'a'), "03f09f5b158a7a8cdad920bddc29b81c18a551f5"},
      {"64 a", std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
      {"65 a", std::string(65, 'a'), "11655326c708d70319be2610e8a57d9a5b959d3b"},
      {"119 a", std::string(119, 'a'), "ee971065aaa017e0632a8ca6c77bb3bf8b1dfc56"},
      {"120 a", std::string(120, 'a'), "f34c1488385346a55709ba056ddd08280dd4c6d6"},
  };
  for (const DigestCase& c : cases) {
    EXPECT_EQ(sha1Hex(c.m_message), c.m_digest) << c.m_name;
  }
}

TEST(Sha1, NullDataOfLengthZeroIsTheEmptyMessage) {
  unsigned char digest[zor::SHA1_DIGEST_SIZE];
  // Null is passed only together with length 0, when there is nothing to read.
  zor_sha1(nullptr, 0, digest);
  EXPECT_EQ(toHex(digest, sizeof(digest)), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

// Pieces of many sizes, so that they start and end at many offsets within a block, must give
// the one-shot digest; a zero-length piece and a first piece that fills a block are among them.
TEST(Sha1, IncrementalUpdatesEqualOneShot) {
  std::vector<unsigned char> message(1000);
  for (size_t i = 0; i < message.size(); ++i) {
    message[i] = static_cast<unsigned char>(i * 131 + 7);
  }
  unsigned char expected[zor::SHA1_DIGEST_SIZE];
  zor_sha1(message.data(), message.size(), expected);

  // The sizes lie around one and two blocks; 999 leaves a last piece of one byte, and 1000 passes
  // the message in a single call.
  const uint32_t pieceSizes[] = {1, 3, 7, 55, 56, 63, 64, 65, 127, 128, 129, 999, 1000};
  for (uint32_t pieceSize : pieceSizes) {
    zor::SHA1_CTX context;
    zor::SHA1Init(&context);
    // An empty update before any data must leave the state as it was.
    zor::SHA1Update(&context, message.data(), 0);
    for (size_t offset = 0; offset < message.size(); offset += pieceSize) {
      // The last piece is cut to what remains: pieces of 64 reach 960, and the last one has 40
      // bytes.
      uint32_t length = static_cast<uint32_t>(std::min<size_t>(pieceSize, message.size() - offset));
      zor::SHA1Update(&context, message.data() + offset, length);
    }
    unsigned char digest[zor::SHA1_DIGEST_SIZE];
    zor::SHA1Final(digest, &context);
    EXPECT_EQ(toHex(digest, sizeof(digest)), toHex(expected, sizeof(expected))) << "pieces of " << pieceSize;
  }
}

// Mixed piece sizes, so the buffer fill level differs at every call.
TEST(Sha1, UnevenPiecesEqualOneShot) {
  std::string message(5000, '\0');
  for (size_t i = 0; i < message.size(); ++i) {
    message[i] = static_cast<char>('a' + i % 26);
  }
  zor::SHA1_CTX context;
  zor::SHA1Init(&context);
  size_t offset = 0;
  // The steps run 1, 8, 57, 100, 101, 108 and so on. The remainder plus one lies between 1 and
  // 150, so the offset moves forward on each pass and the loop ends.
  for (uint32_t step = 1; offset < message.size(); step = step * 7 % 150 + 1) {
    uint32_t length = static_cast<uint32_t>(std::min<size_t>(step, message.size() - offset));
    zor::SHA1Update(&context, reinterpret_cast<const unsigned char*>(message.data()) + offset, length);
    offset += length;
  }
  unsigned char digest[zor::SHA1_DIGEST_SIZE];
  zor::SHA1Final(digest, &context);
  EXPECT_EQ(toHex(digest, sizeof(digest)), sha1Hex(message));
}

TEST(Sha1, FinalClearsTheContext) {
  zor::SHA1_CTX context;
  zor::SHA1Init(&context);
  // Ten bytes do not fill a block, so they are still waiting in the context when SHA1Final is
  // called.
  zor::SHA1Update(&context, reinterpret_cast<const unsigned char*>("secret key"), 10);
  unsigned char digest[zor::SHA1_DIGEST_SIZE];
  zor::SHA1Final(digest, &context);
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&context);
  // Looks at the whole structure byte by byte, whatever its fields are. A zeroed context lacks the
  // SHA-1 start values, so it needs SHA1Init before another use.
  for (size_t i = 0; i < sizeof(context); ++i) {
    ASSERT_EQ(bytes[i], 0) << "byte " << i;
  }
}

}  // namespace
