// Any bytes as the "directoryPath" and "fileName" of a peer's file item (split at the first byte
// 0xFF, the second part the name; the first byte's low bit allows an empty name). A path the
// check accepts stays inside the receive directory: relative, its parts neither empty, "." nor
// "..", without "\\" or NUL, and made of the peer's two parts joined by one "/".
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "zor_common/text/string.h"
#include "zor_remote/channels/file_remote_channels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  if (p_size == 0) {
    return 0;
  }
  const bool allowEmpty = (p_data[0] & 1) != 0;
  const std::string rest(reinterpret_cast<const char*>(p_data + 1), p_size - 1);
  const size_t split = rest.find('\xff');
  const std::string directory = split == std::string::npos ? std::string() : rest.substr(0, split);
  const std::string name = split == std::string::npos ? rest : rest.substr(split + 1);
  zor::String relative("unchanged");
  const zor::bool_t accepted =
      zor_resolveReceivedItemPath(zor::String(directory), zor::String(name), allowEmpty ? TRUE : FALSE, relative);
  if (!accepted) {
    ZOR_FUZZ_CHECK(relative.getLength() == 0);
    return 0;
  }
  const std::string path(relative.getData(), relative.getLength());
  ZOR_FUZZ_CHECK(path.empty() || path[0] != '/');
  ZOR_FUZZ_CHECK(path.find('\\') == std::string::npos && path.find('\0') == std::string::npos);
  size_t start = 0;
  while (!path.empty() && start <= path.size()) {
    const size_t end = path.find('/', start);
    const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    ZOR_FUZZ_CHECK(!part.empty() && part != "." && part != "..");
    if (end == std::string::npos) {
      break;
    }
    start = end + 1;
  }
  // The joined path names the peer's parts and nothing else.
  ZOR_FUZZ_CHECK(path.size() <= directory.size() + name.size() + 1);
  ZOR_FUZZ_CHECK(path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0);
  ZOR_FUZZ_CHECK(!name.empty() || allowEmpty);
  return 0;
}
