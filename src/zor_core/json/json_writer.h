// JsonWriter, the core implementation of IJsonWriter over the text writer. JsonWriterLevel holds
// the stack of open objects and arrays with its indentation and the two flags that place the
// separators, and writes into the output array it is handed; JsonWriter hands it out as
// IJsonWriter through the level helper. What it writes is what the JSON parser reads.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/text_writer.h"

namespace zor {

class IDeserializer;
class ISerializer;

// The state of a document being written belongs to its writer: nothing is copied.
class JsonWriterLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("JsonWriter", ZOR_JSON_WRITER_CLASS_GUID)

  JsonWriterLevel() {}
  JsonWriterLevel(const JsonWriterLevel&) = delete;
  JsonWriterLevel& operator=(const JsonWriterLevel&) = delete;

  // Neither flag set.
  void init_This();
  // No open level, no indentation.
  void release_This();

  // The operations of IJsonWriter, writing at the end of p_out; a null p_out refuses them.
  bool_t beginTag(Array<unsigned char>* p_out, const String& p_name, bool_t p_array);
  bool_t endTag(Array<unsigned char>* p_out, bool_t p_array);
  bool_t addProperty(Array<unsigned char>* p_out, const String& p_name, const String& p_value, bool_t p_raw,
                     bool_t p_newLine);
  bool_t addContent(Array<unsigned char>* p_out, const String& p_content, bool_t p_indent);
  bool_t addSpecialCharacters(Array<unsigned char>* p_out, const String& p_text);

  // The escaped names of the open objects and arrays, innermost last.
  List<String> m_openNames;
  // Four spaces for each open level.
  String m_indentation;
  // One entry a level, innermost last: non-zero when the level is an array.
  List<unsigned char> m_arrayFlags;
  // One entry a level, innermost last: non-zero once something was written inside the level.
  List<unsigned char> m_hasItemsFlags;
  // Set by beginTag; cleared by addContent, addSpecialCharacters and endTag. While it is set a
  // member needs no new line and the closing bracket stays on the line of the last member.
  bool_t m_justOpened = FALSE;
  // Set by endTag, so that the next beginTag writes the separator; the top level has no has-items
  // flag of its own that could ask for it.
  bool_t m_separatorPending = FALSE;

 private:
  // The multi-line form of a string value: one quoted line a line, inside brackets, the
  // continuation lines aligned under the first.
  void writeLines(Array<unsigned char>* p_out, const String& p_escapedName, const String& p_value);
};

class JsonWriter : public ObjectLevelT<JsonWriter, TextWriterT<IJsonWriter>, JsonWriterLevel> {
 public:
  bool_t beginTag(const String& p_name, bool_t p_array) override {
    return getLevel().beginTag(getOutputData(FALSE), p_name, p_array);
  }
  bool_t endTag(bool_t p_array) override { return getLevel().endTag(getOutputData(FALSE), p_array); }
  bool_t addProperty(const String& p_name, const String& p_value, bool_t p_raw, bool_t p_newLine) override {
    return getLevel().addProperty(getOutputData(FALSE), p_name, p_value, p_raw, p_newLine);
  }
  bool_t addContent(const String& p_content, bool_t p_indent) override {
    return getLevel().addContent(getOutputData(FALSE), p_content, p_indent);
  }
  bool_t addSpecialCharacters(const String& p_text) override {
    return getLevel().addSpecialCharacters(getOutputData(FALSE), p_text);
  }
  JsonWriterReserved* getJsonWriterReserved() const override { return getLevelReserved(); }

};

}  // namespace zor
