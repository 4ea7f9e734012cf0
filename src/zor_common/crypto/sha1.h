// SHA-1 digests as FIPS 180-4 defines them: the one-shot form, and the incremental context for
// callers that receive their message in pieces (the WebSocket handshakes hash a key and a fixed
// text, random GUIDs hash their raw bytes).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zor {

constexpr size_t SHA1_DIGEST_SIZE = 20;
constexpr size_t SHA1_BLOCK_SIZE = 64;

struct SHA1_CTX {
  uint32_t m_state[5];
  // Message length in bits: [0] the low 32 bits, [1] the high 32 bits.
  uint32_t m_count[2];
  // Bytes of the block not yet processed; (m_count[0] / 8) % 64 of them are in use.
  unsigned char m_buffer[SHA1_BLOCK_SIZE];
};

// Processes one 64-byte block into the five state words.
void SHA1Transform(uint32_t p_state[5], const unsigned char p_block[SHA1_BLOCK_SIZE]);
void SHA1Init(SHA1_CTX* p_context);
// p_data may be null only when p_length is 0.
void SHA1Update(SHA1_CTX* p_context, const unsigned char* p_data, uint32_t p_length);
// Writes the 20-byte digest, then clears the whole context so no message state is left behind.
void SHA1Final(unsigned char p_digest[SHA1_DIGEST_SIZE], SHA1_CTX* p_context);

}  // namespace zor

// Writes the 20-byte SHA-1 digest of the bytes into p_digest. p_data may be null only when
// p_length is 0.
void zor_sha1(const void* p_data, size_t p_length, unsigned char* p_digest);
