// The two members of the serializer interfaces that write and read a whole data document around
// its root object.
#include "zor_common/base/log.h"
#include "zor_common/records/file_format_header.h"
#include "zor_common/records/xml_format_header.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"

namespace zor {

namespace {

const String& getFileHeaderKey() {
  static const String s_key("fileHeader");
  return s_key;
}

// deserializeDocument in data_file.cpp spells this key out itself when it reads the object, so
// both must change together.
const String& getFileObjectKey() {
  static const String s_key("fileObject");
  return s_key;
}

const String& getXmlKey() {
  static const String s_key("xml");
  return s_key;
}

// A record's value passes inside a single variable, which is closed whatever they answer.
template <typename R>
bool_t writeRecord(ISerializer* p_serializer, const String& p_name, bool_t p_declaration, const R& p_record) {
  if (!p_serializer->beginWriteSingleVariable(p_name, p_declaration)) {
    return FALSE;
  }
  bool_t flag = FALSE;
  const bool_t written = p_record.writeSerialized(p_serializer, FALSE, flag);
  p_serializer->endWriteSingleVariable();
  return written;
}

}  // namespace

// Writes the XML declaration where the format has one, then the file header, then the object;
// readHeaderFromFile and the object read after it expect this order. A FALSE can leave part of the
// document in the serializer, so its output counts only after TRUE.
bool_t ISerializer::writeHeaderAndObjectToFile(FileFormatHeader& p_header, IObject* p_object) {
  if (p_object == nullptr) {
    return FALSE;
  }
  if (isHeaderRequired()) {
    if (!beginWriteHeader()) {
      return FALSE;
    }
    bool_t flag = FALSE;
    const String& typeName = zor_getNameAssociatedToType<FileFormatHeader>();
    // A refusal here skips only the structure; the entries for the header variable and the object
    // are still written.
    if (beginWriteHeaderStructure(typeName)) {
      // TRUE is passed for the structure, while writeRecord passes FALSE for the values, so one
      // record method serves both.
      p_header.writeSerialized(this, TRUE, flag);
      endWriteHeaderStructure();
    }
    if (!writeHeaderVariable(getFileHeaderKey(), 254, 0, typeName)) {
      return FALSE;
    }
    if (!writeHeaderSingleObject(getFileObjectKey(), p_object, flag)) {
      return FALSE;
    }
    endWriteHeader();
  }
  if (getClassName() == "XmlSerializer") {
    XmlFormatHeader declaration;
    if (!writeRecord(this, getXmlKey(), TRUE, declaration)) {
      return FALSE;
    }
  }
  if (!writeRecord(this, getFileHeaderKey(), FALSE, p_header)) {
    return FALSE;
  }
  return writeSingleObject(getFileObjectKey(), p_object);
}

// On success the deserializer stands just past the file header, ready for the object. A missing
// file header gives TRUE with p_found FALSE, while a FALSE result leaves p_found untouched, so the
// caller must test both.
bool_t IDeserializer::readHeaderFromFile(bool_t& p_found, FileFormatHeader& p_header) {
  bool_t present = FALSE;
  if (getClassName() == "XmlDeserializer") {
    if (!beginReadSingleVariable(getXmlKey(), present)) {
      return FALSE;
    }
    if (!present) {
      ZOR_LOG_WARN("Xml header not found, non standard xml format");
      return FALSE;
    }
    // Read only to get past it; its values are dropped.
    XmlFormatHeader declaration;
    if (!declaration.readSerialized(this)) {
      return FALSE;
    }
    endReadSingleVariable();
  }
  if (!beginReadSingleVariable(getFileHeaderKey(), present)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  if (!p_header.readSerialized(this)) {
    return FALSE;
  }
  endReadSingleVariable();
  p_found = TRUE;
  return TRUE;
}

}  // namespace zor
