#include "zor_common/crypto/guid_generator.h"

#include <sys/random.h>
#include <xxhash.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/crypto/sha1.h"

namespace {

constexpr size_t RANDOM_INPUT_SIZE = 128;

// Byte 6 gets 0100 in its high four bits, byte 8 gets 10 in its top two bits.
void setVersionAndVariant(zor::GUID_t& p_guid) {
  p_guid.m_bytes[6] = static_cast<uint8_t>((p_guid.m_bytes[6] & 0x0f) | 0x40);
  p_guid.m_bytes[8] = static_cast<uint8_t>((p_guid.m_bytes[8] & 0x3f) | 0x80);
}

// A signal may interrupt the call and a large request may come back short; both are retried
// until the buffer is full.
void readOperatingSystemRandom(unsigned char* p_buffer, size_t p_length) {
  size_t done = 0;
  while (done < p_length) {
    ssize_t got = getrandom(p_buffer + done, p_length - done, 0);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      ZOR_LOG(zor::LogLevelEnum::ERROR, TRUE, "Unable to read random bytes from the operating system: %s",
              strerror(errno));
      abort();
    }
    done += static_cast<size_t>(got);
  }
}

}  // namespace

void zor_generateGUID(zor::GUID_t& p_guid) {
  unsigned char input[RANDOM_INPUT_SIZE];
  readOperatingSystemRandom(input, sizeof(input));
  unsigned char digest[zor::SHA1_DIGEST_SIZE];
  zor_sha1(input, sizeof(input), digest);
  memcpy(p_guid.m_bytes, digest, sizeof(p_guid.m_bytes));
  setVersionAndVariant(p_guid);
  // The identifier may be a nonce: leave no copy of what it came from on the stack.
  explicit_bzero(input, sizeof(input));
  explicit_bzero(digest, sizeof(digest));
}

void zor_generateGUIDFromXXHash128(zor::GUID_t& p_guid, const void* p_data, size_t p_length) {
  ZOR_ASSERT(p_data != nullptr || p_length == 0);
  XXH128_hash_t hash = XXH3_128bits(p_data, p_length);
  for (int i = 0; i < 8; ++i) {
    p_guid.m_bytes[i] = static_cast<uint8_t>(hash.low64 >> (8 * i));
    p_guid.m_bytes[8 + i] = static_cast<uint8_t>(hash.high64 >> (8 * i));
  }
  setVersionAndVariant(p_guid);
}
