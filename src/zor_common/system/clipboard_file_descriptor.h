// One entry of a file list on the clipboard: a file or a directory named by its path relative to
// the copied root, with its size. The clipboard and file channels send such lists between viewer
// and server; the local path of the entry stays on the machine that holds the file, so it is
// never written, read or compared.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

// Every serialized field an attribute.
class ClipboardFileDescriptor : public RefCountedData {
 public:
  ClipboardFileDescriptor() : m_size(0), m_directory(FALSE) {}
  ClipboardFileDescriptor(const ClipboardFileDescriptor& p_other);
  ClipboardFileDescriptor& operator=(const ClipboardFileDescriptor& p_other);
  ~ClipboardFileDescriptor() override {}

  RefCountedData* clone() const override { return new ClipboardFileDescriptor(*this); }
  virtual void clear();
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  // Copies the source path too: the copy stays on this machine.
  void copy_Backwards(const ClipboardFileDescriptor& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // The relative path, the size and the directory flag.
  bool_t operator==(const ClipboardFileDescriptor& p_other) const;
  bool_t operator!=(const ClipboardFileDescriptor& p_other) const;

  // "/" between its parts.
  String m_relativePath;
  // The entry's absolute path on the machine that owns it; filled by that side only.
  String m_sourcePath;
  // Bytes of a file, 0 for a directory.
  uint64_t m_size;
  bool_t m_directory;
};

// True for a relative path that stays below the directory it is laid out in: not empty, not
// absolute, its "/"-separated parts neither empty, "." nor "..", and without "\\" or NUL. A path
// that a peer names is used only when it passes.
bool_t isSafeClipboardRelativePath(const String& p_path);

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::ClipboardFileDescriptor>(
    const zor::ClipboardFileDescriptor*) {
  static const zor::String s_name("ClipboardFileDescriptor");
  return s_name;
}
