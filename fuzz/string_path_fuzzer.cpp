// Path texts from configuration and peers: the directory and the file name put back together
// give the path, a name holds no separator, and slash normalisation leaves no backslash.
#include <algorithm>
#include <string>

#include "fuzz_check.h"
#include "fuzz_text.h"
#include "zor_common/containers/list.h"

namespace {

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  std::string path(reinterpret_cast<const char*>(p_data), p_size);
  std::replace(path.begin(), path.end(), '\0', '\x01');
  const zor::String text = toString(path);

  // A path holding a "\\" splits at its last "\\", any other at its last "/".
  const size_t backslash = path.rfind('\\');
  const size_t cut = backslash != std::string::npos ? backslash : path.rfind('/');
  zor::String directory;
  const zor::String name = text.getFileName(&directory);
  if (cut == std::string::npos) {
    ZOR_FUZZ_CHECK(bytesOf(name) == path && text.getDirectoryPath().getLength() == 0);
  } else {
    ZOR_FUZZ_CHECK(bytesOf(directory) == path.substr(0, cut + 1));
    ZOR_FUZZ_CHECK(bytesOf(name) == path.substr(cut + 1));
    ZOR_FUZZ_CHECK(text.getDirectoryPath() == directory);
    zor::String parent;
    const zor::String last = text.getDirectoryName(&parent);
    ZOR_FUZZ_CHECK(bytesOf(last).find('\\') == std::string::npos);
    ZOR_FUZZ_CHECK(bytesOf(parent).size() + bytesOf(last).size() <= cut);
  }
  ZOR_FUZZ_CHECK(bool(text.isAbsolutePath()) == (!path.empty() && path[0] == '/'));

  zor::String normalized = text;
  normalized.normalizeDirectoryPath();
  const std::string normalizedBytes = bytesOf(normalized);
  ZOR_FUZZ_CHECK(normalizedBytes.find('\\') == std::string::npos);
  ZOR_FUZZ_CHECK(!normalizedBytes.empty() && normalizedBytes.back() == '/');

  zor::List<zor::String> nested;
  text.getNestedDirectories(nested);
  for (auto it = nested.begin(); it != nested.end(); ++it) {
    ZOR_FUZZ_CHECK(it->getLength() <= text.getLength() + 1);
  }
  return 0;
}
