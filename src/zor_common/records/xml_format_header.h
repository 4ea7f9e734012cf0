// The declaration record of an XML data file: the XML version and the encoding, both attributes.
// Reading does not clear first: fields the file lacks keep their values.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

class XmlFormatHeader {
 public:
  // Version "1.0", encoding "utf-8".
#define ZOR_XML_FORMAT_HEADER_FIELDS(p_row)                     \
  p_row(String, m_version, "version", ATTRIBUTE, String("1.0")) \
  p_row(String, m_encoding, "encoding", ATTRIBUTE, String("utf-8"))
  ZOR_VALUE_RECORD_LEVEL(XmlFormatHeader, ZOR_XML_FORMAT_HEADER_FIELDS)
#undef ZOR_XML_FORMAT_HEADER_FIELDS

  XmlFormatHeader() = default;
  XmlFormatHeader(const XmlFormatHeader&) = default;
  XmlFormatHeader& operator=(const XmlFormatHeader&) = default;
  virtual ~XmlFormatHeader() {}

  virtual bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
    return RecordFieldTable::writeInPasses(*this, p_serializer, p_structurePass, p_flag);
  }

  void copy_Backwards(const XmlFormatHeader& p_other) { RecordFieldTable::copy(*this, p_other); }
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(XmlFormatHeader)
