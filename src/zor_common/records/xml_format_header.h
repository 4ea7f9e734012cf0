// The declaration record of an XML data file: the XML version and the encoding, both attributes.
// Reading does not clear first: fields the file lacks keep their values.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

class XmlFormatHeader {
 public:
  // Version "1.0", encoding "utf-8".
  XmlFormatHeader();
  XmlFormatHeader(const XmlFormatHeader& p_other);
  XmlFormatHeader& operator=(const XmlFormatHeader& p_other);
  virtual ~XmlFormatHeader();

  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  void copy_Backwards(const XmlFormatHeader& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  String m_version;
  String m_encoding;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::XmlFormatHeader>(const zor::XmlFormatHeader*) {
  static const zor::String s_name("XmlFormatHeader");
  return s_name;
}
