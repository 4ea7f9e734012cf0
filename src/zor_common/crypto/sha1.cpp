#include "zor_common/crypto/sha1.h"

#include <cstring>

#include "zor_common/base/log.h"

namespace {

inline uint32_t rotateLeft(uint32_t p_value, int p_bits) { return (p_value << p_bits) | (p_value >> (32 - p_bits)); }

// Message bytes are read one at a time: blocks come straight from the caller's data and need not
// be aligned.
inline uint32_t loadBigEndian(const unsigned char* p_bytes) {
  return (static_cast<uint32_t>(p_bytes[0]) << 24) | (static_cast<uint32_t>(p_bytes[1]) << 16) |
         (static_cast<uint32_t>(p_bytes[2]) << 8) | static_cast<uint32_t>(p_bytes[3]);
}

inline void storeBigEndian(uint32_t p_value, unsigned char* p_bytes) {
  p_bytes[0] = static_cast<unsigned char>(p_value >> 24);
  p_bytes[1] = static_cast<unsigned char>(p_value >> 16);
  p_bytes[2] = static_cast<unsigned char>(p_value >> 8);
  p_bytes[3] = static_cast<unsigned char>(p_value);
}

}  // namespace

void zor::SHA1Transform(uint32_t p_state[5], const unsigned char p_block[SHA1_BLOCK_SIZE]) {
  uint32_t w[80];
  for (int t = 0; t < 16; ++t) {
    w[t] = loadBigEndian(p_block + 4 * t);
  }
  for (int t = 16; t < 80; ++t) {
    w[t] = rotateLeft(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
  }
  uint32_t a = p_state[0];
  uint32_t b = p_state[1];
  uint32_t c = p_state[2];
  uint32_t d = p_state[3];
  uint32_t e = p_state[4];
  for (int t = 0; t < 80; ++t) {
    uint32_t f;
    uint32_t k;
    if (t < 20) {
      f = (b & c) | (~b & d);
      k = 0x5a827999u;
    } else if (t < 40) {
      f = b ^ c ^ d;
      k = 0x6ed9eba1u;
    } else if (t < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8f1bbcdcu;
    } else {
      f = b ^ c ^ d;
      k = 0xca62c1d6u;
    }
    uint32_t temp = rotateLeft(a, 5) + f + e + k + w[t];
    e = d;
    d = c;
    c = rotateLeft(b, 30);
    b = a;
    a = temp;
  }
  p_state[0] += a;
  p_state[1] += b;
  p_state[2] += c;
  p_state[3] += d;
  p_state[4] += e;
  explicit_bzero(w, sizeof(w));
}

void zor::SHA1Init(SHA1_CTX* p_context) {
  p_context->m_state[0] = 0x67452301u;
  p_context->m_state[1] = 0xefcdab89u;
  p_context->m_state[2] = 0x98badcfeu;
  p_context->m_state[3] = 0x10325476u;
  p_context->m_state[4] = 0xc3d2e1f0u;
  p_context->m_count[0] = 0;
  p_context->m_count[1] = 0;
  memset(p_context->m_buffer, 0, sizeof(p_context->m_buffer));
}

void zor::SHA1Update(SHA1_CTX* p_context, const unsigned char* p_data, uint32_t p_length) {
  if (p_length == 0) {
    return;
  }
  uint32_t used = (p_context->m_count[0] >> 3) & 63;
  // The bit count grows by 8 * p_length, which may carry from the low into the high half.
  uint32_t low = p_context->m_count[0] + (p_length << 3);
  if (low < p_context->m_count[0]) {
    ++p_context->m_count[1];
  }
  p_context->m_count[0] = low;
  p_context->m_count[1] += p_length >> 29;

  uint32_t done = 0;
  // Compared as remaining lengths, never as sums, so a length near 2^32 cannot wrap around.
  if (p_length >= SHA1_BLOCK_SIZE - used) {
    done = SHA1_BLOCK_SIZE - used;
    memcpy(p_context->m_buffer + used, p_data, done);
    SHA1Transform(p_context->m_state, p_context->m_buffer);
    used = 0;
    while (p_length - done >= SHA1_BLOCK_SIZE) {
      SHA1Transform(p_context->m_state, p_data + done);
      done += SHA1_BLOCK_SIZE;
    }
  }
  if (p_length > done) {
    memcpy(p_context->m_buffer + used, p_data + done, p_length - done);
  }
}

void zor::SHA1Final(unsigned char p_digest[SHA1_DIGEST_SIZE], SHA1_CTX* p_context) {
  // The length is taken before padding, which counts itself into m_count.
  unsigned char length[8];
  storeBigEndian(p_context->m_count[1], length);
  storeBigEndian(p_context->m_count[0], length + 4);

  // One 1 bit, then zeros up to 56 bytes into a block, then the 64-bit length.
  static const unsigned char padding[SHA1_BLOCK_SIZE] = {0x80};
  uint32_t used = (p_context->m_count[0] >> 3) & 63;
  uint32_t padLength = used < 56 ? 56 - used : 120 - used;
  SHA1Update(p_context, padding, padLength);
  SHA1Update(p_context, length, sizeof(length));

  for (size_t i = 0; i < SHA1_DIGEST_SIZE; ++i) {
    p_digest[i] = static_cast<unsigned char>(p_context->m_state[i >> 2] >> (24 - 8 * (i & 3)));
  }
  explicit_bzero(p_context, sizeof(*p_context));
}

void zor_sha1(const void* p_data, size_t p_length, unsigned char* p_digest) {
  ZOR_ASSERT(p_digest != nullptr);
  ZOR_ASSERT(p_data != nullptr || p_length == 0);
  zor::SHA1_CTX context;
  zor::SHA1Init(&context);
  // SHA1Update takes a 32-bit length; longer inputs go in pieces of whole blocks.
  const size_t pieceLimit = size_t{1} << 31;
  const unsigned char* bytes = static_cast<const unsigned char*>(p_data);
  while (p_length > 0) {
    size_t piece = p_length < pieceLimit ? p_length : pieceLimit;
    zor::SHA1Update(&context, bytes, static_cast<uint32_t>(piece));
    bytes += piece;
    p_length -= piece;
  }
  zor::SHA1Final(p_digest, &context);
}
