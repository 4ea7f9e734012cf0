// The header record at the front of every data file: the key of the file format the object was
// saved under, the format version and a free-form info text. "format" and "version" are
// attributes, "info" an element. Reading does not clear first: fields the file lacks keep
// their values.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

class FileFormatHeader {
 public:
  static constexpr uint32_t DEFAULT_VERSION = 100;

  // Empty format and info, version 100.
  FileFormatHeader();
  FileFormatHeader(const FileFormatHeader& p_other);
  FileFormatHeader& operator=(const FileFormatHeader& p_other);
  virtual ~FileFormatHeader();

  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  void copy_Backwards(const FileFormatHeader& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  String m_format;
  uint32_t m_version;
  String m_info;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::FileFormatHeader>(const zor::FileFormatHeader*) {
  static const zor::String s_name("FileFormatHeader");
  return s_name;
}
