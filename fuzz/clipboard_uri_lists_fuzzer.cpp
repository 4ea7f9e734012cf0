// Any bytes as a clipboard file list, read both as a uri-list and as a gnome list: every path it
// accepts is absolute and without NUL (a backslash is a byte of a local name and stays one), and the
// URIs of the accepted paths, written as either payload, read back as the same paths.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/text/string.h"
#include "zor_system/x11/x11_clipboard_files.h"

namespace {

bool samePaths(const zor::List<zor::String>& p_first, const zor::List<zor::String>& p_second) {
  auto other = p_second.beginConst();
  for (auto it = p_first.beginConst(); it != p_first.endConst(); ++it, ++other) {
    if (other == p_second.endConst() || it->getLength() != other->getLength() ||
        std::memcmp(it->getData(), other->getData(), it->getLength()) != 0) {
      return false;
    }
  }
  return other == p_second.endConst();
}

void checkFormat(const uint8_t* p_data, size_t p_size, zor::bool_t p_gnome) {
  zor::List<zor::String> paths;
  zor::parseClipboardUriPaths(p_data, p_size, p_gnome, paths);
  zor::List<zor::ClipboardFileDescriptor> files;
  for (auto it = paths.beginConst(); it != paths.endConst(); ++it) {
    ZOR_FUZZ_CHECK(it->getLength() > 0 && it->getData()[0] == '/');
    ZOR_FUZZ_CHECK(std::memchr(it->getData(), '\0', it->getLength()) == nullptr);
    zor::ClipboardFileDescriptor entry;
    entry.m_relativePath = "entry";
    entry.m_sourcePath = *it;
    files.pushBack(entry);
  }
  zor::Array<uint8_t> uriList;
  zor::Array<uint8_t> gnome;
  ZOR_FUZZ_CHECK(zor::buildClipboardUriPayloadsFromFiles(files, uriList, gnome) == (paths.isEmpty() ? FALSE : TRUE));
  zor::List<zor::String> fromUriList;
  zor::parseClipboardUriPaths(uriList.getData(), uriList.getSize(), FALSE, fromUriList);
  ZOR_FUZZ_CHECK(samePaths(paths, fromUriList));
  zor::List<zor::String> fromGnome;
  zor::parseClipboardUriPaths(gnome.getData(), gnome.getSize(), TRUE, fromGnome);
  ZOR_FUZZ_CHECK(samePaths(paths, fromGnome));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  // Exactly the input's bytes, in a buffer of their own, so a read past the end is caught.
  uint8_t* bytes = new uint8_t[p_size > 0 ? p_size : 1];
  std::memcpy(bytes, p_data, p_size);
  checkFormat(bytes, p_size, FALSE);
  checkFormat(bytes, p_size, TRUE);
  delete[] bytes;
  return 0;
}
