// One entry of a file list on the clipboard: a file or a directory named by its path relative to
// the copied root, with its size. The clipboard and file channels send such lists between viewer
// and server; the local path of the entry stays on the machine that holds the file, so it is
// never written, read or compared.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/system/system_record.h"
#include "zor_common/text/string.h"

namespace zor {

// Every serialized field an attribute. The relative path has "/" between its parts; the source
// path, the entry's absolute path on the machine that owns it, is filled by that side only and
// copied with the rest; the size is the bytes of a file, 0 for a directory.
class ClipboardFileDescriptor : public SystemRecordT<ClipboardFileDescriptor> {
 public:
#define ZOR_CLIPBOARD_FILE_DESCRIPTOR_FIELDS(p_row)                     \
  p_row(String, m_relativePath, "relativePath", ATTRIBUTE, String())    \
  p_row(Local<String>, m_sourcePath, "sourcePath", ATTRIBUTE, String()) \
  p_row(UInt64, m_size, "size", ATTRIBUTE, 0)                           \
  p_row(Boolean, m_directory, "directory", ATTRIBUTE, FALSE)
  ZOR_VALUE_RECORD_LEVEL(ClipboardFileDescriptor, ZOR_CLIPBOARD_FILE_DESCRIPTOR_FIELDS)
#undef ZOR_CLIPBOARD_FILE_DESCRIPTOR_FIELDS

  void clear() override { RecordFieldTable::init(*this); }
  // The relative path, the size and the directory flag.
  bool_t operator==(const ClipboardFileDescriptor& p_other) const { return RecordFieldTable::compare(*this, p_other); }
  bool_t operator!=(const ClipboardFileDescriptor& p_other) const { return *this == p_other ? FALSE : TRUE; }
};

// True for a relative path that stays below the directory it is laid out in: not empty, not
// absolute, its "/"-separated parts neither empty, "." nor "..", and without "\\" or NUL. A path
// that a peer names is used only when it passes.
bool_t isSafeClipboardRelativePath(const String& p_path);

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(ClipboardFileDescriptor)
