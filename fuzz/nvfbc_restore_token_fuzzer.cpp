// The Wayland capture's restore token file with any contents: a token is taken only from a file of
// 1 to 63 bytes, and is its bytes up to the first NUL; the file is gone afterwards in every case.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "nvfbc_restore_token.h"
#include "zor_common/text/string.h"

namespace {

const std::string& scratchPath() {
  static const std::string s_path = [] {
    char pattern[] = "/tmp/nvfbc_token_fuzz_XXXXXX";
    const char* dir = mkdtemp(pattern);
    return std::string(dir != nullptr ? dir : "/tmp") + "/token";
  }();
  return s_path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  const std::string& path = scratchPath();
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    return 0;
  }
  size_t written = 0;
  while (written < p_size) {
    const ssize_t n = write(fd, p_data + written, p_size - written);
    if (n <= 0) {
      break;
    }
    written += static_cast<size_t>(n);
  }
  close(fd);
  if (written != p_size) {
    unlink(path.c_str());
    return 0;
  }
  char token[zor::NVFBC_RESTORE_TOKEN_CAPACITY];
  memset(token, 0x5A, sizeof(token));
  const size_t length = zor::zor_takeNvFBCRestoreToken(zor::String(path.c_str()), token);
  struct stat status;
  ZOR_FUZZ_CHECK(lstat(path.c_str(), &status) != 0);
  ZOR_FUZZ_CHECK(token[length] == '\0');
  if (p_size == 0 || p_size >= zor::NVFBC_RESTORE_TOKEN_CAPACITY) {
    ZOR_FUZZ_CHECK(length == 0);
  } else {
    ZOR_FUZZ_CHECK(length == strnlen(reinterpret_cast<const char*>(p_data), p_size));
    ZOR_FUZZ_CHECK(memcmp(token, p_data, length) == 0);
  }
  return 0;
}
