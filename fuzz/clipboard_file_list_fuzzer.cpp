// Any bytes read as the file-list document of a clipboard FILE_LIST update. A list that reads
// writes a document that reads back into the same entries, with no source path; bytes that do
// not read leave the list as it was.
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_remote_message_body.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_remote/messages/clipboard_remote_messages.h"
#include "zor_remote/remote_module.h"

namespace {

using zor::ClipboardFileDescriptor;
using zor::List;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  static const bool s_ready = (zor_fuzzInstallRemoteModule(), true);
  (void)s_ready;
  List<ClipboardFileDescriptor> files;
  ClipboardFileDescriptor marker;
  marker.m_relativePath = zor::String("marker");
  files.pushBack(marker);
  if (!zor::zor_deserializeClipboardFileList(p_data, p_size, files)) {
    ZOR_FUZZ_CHECK(files.getSize() == 1 && files.beginConst()->m_relativePath == zor::String("marker"));
    return 0;
  }
  for (auto it = files.beginConst(); it != files.endConst(); ++it) {
    ZOR_FUZZ_CHECK(it->m_sourcePath.getLength() == 0);
  }
  zor::Array<unsigned char> document;
  ZOR_FUZZ_CHECK(zor::zor_serializeClipboardFileList(files, document));
  List<ClipboardFileDescriptor> again;
  ZOR_FUZZ_CHECK(zor::zor_deserializeClipboardFileList(document.getData(), document.getSize(), again));
  ZOR_FUZZ_CHECK(zor::zor_buildClipboardFileListSignature(again) == zor::zor_buildClipboardFileListSignature(files));
  return 0;
}
