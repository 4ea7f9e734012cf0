// Any bytes as a session-control server's answer to one request. An answer is taken only when it
// is one frame of 1 to 0x100000 bytes whose text starts with "OK\n"; the reader sizes no buffer
// by a length it refused.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "zor_common/transport/domain_socket.h"
#include "zor_remote/sessions/remote_session_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  // Small enough to sit in the socket's buffer before the reader starts.
  if (p_size > 65536) {
    return 0;
  }
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    return 0;
  }
  size_t written = 0;
  while (written < p_size) {
    const ssize_t done = write(ends[1], p_data + written, p_size - written);
    if (done <= 0) {
      break;
    }
    written += static_cast<size_t>(done);
  }
  // The request goes nowhere: the server's end reads nothing and is closed for writing.
  shutdown(ends[1], SHUT_WR);
  zor::DomainSocket socket(ends[0]);
  zor::String response;
  zor::String error;
  const zor::bool_t accepted = zor::zor_exchangeSessionControlFrames(socket, "status", response, error);
  close(ends[1]);
  uint32_t length = 0;
  if (p_size >= 4) {
    length = (uint32_t(p_data[0]) << 24) | (uint32_t(p_data[1]) << 16) | (uint32_t(p_data[2]) << 8) | p_data[3];
  }
  const bool okFrame = p_size >= 7 && length >= 3 && length <= 0x100000 && length <= p_size - 4 &&
                       memcmp(p_data + 4, "OK\n", 3) == 0;
  ZOR_FUZZ_CHECK((accepted == TRUE) == okFrame);
  if (accepted) {
    ZOR_FUZZ_CHECK(response.getLength() <= length - 3);
    ZOR_FUZZ_CHECK(error.getLength() == 0);
  } else {
    // Only a server's "ERR\n" with no text leaves the reason empty.
    ZOR_FUZZ_CHECK(error.getLength() != 0 || (p_size >= 8 && memcmp(p_data + 4, "ERR\n", 4) == 0));
  }
  return 0;
}
