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
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

class FileFormatHeader {
 public:
  static constexpr uint32_t DEFAULT_VERSION = 100;

  // Empty format and info, version 100.
#define ZOR_FILE_FORMAT_HEADER_FIELDS(p_row)                      \
  p_row(String, m_format, "format", ATTRIBUTE, String())          \
  p_row(UInt32, m_version, "version", ATTRIBUTE, DEFAULT_VERSION) \
  p_row(String, m_info, "info", ELEMENT, String())
  ZOR_VALUE_RECORD_LEVEL(FileFormatHeader, ZOR_FILE_FORMAT_HEADER_FIELDS)
#undef ZOR_FILE_FORMAT_HEADER_FIELDS

  FileFormatHeader() = default;
  FileFormatHeader(const FileFormatHeader&) = default;
  FileFormatHeader& operator=(const FileFormatHeader&) = default;
  virtual ~FileFormatHeader() {}

  virtual bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
    return RecordFieldTable::writeInPasses(*this, p_serializer, p_structurePass, p_flag);
  }

  void copy_Backwards(const FileFormatHeader& p_other) { RecordFieldTable::copy(*this, p_other); }
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(FileFormatHeader)
