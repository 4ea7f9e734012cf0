// A serializer for tests of anything that writes itself (value types, layout values, objects): it
// records every call it receives, in order, as one text line, and keeps the values it is given as
// a document tree that RecordingDeserializer (recording_deserializer.h) replays. It plays one of
// three formats: raw (binary, one value pass), zbf (binary, and it wants every structure described
// in the header pass, or with m_describesOnce only the first time a type is offered, as the real
// one does) or text (XML and JSON: not binary, describes nothing).
//
// Lines name the operation and its arguments:
//   "writeSingleInt32Variable n=3 attribute"  (" hex" when asked for, " element" when not an
//                                             attribute, " converter" when one is given)
//   "writeMultipleFloatVariables v[9]={1,0,0,0,1,0,0,0,1} perLine=3"
//   "writeHeaderSingleFloatVariable x"        (" flag" when the pass-through flag is true)
//   "writeHeaderMultipleFloatVariables v[9]", "writeHeaderVariable color 254 0 ColorRGBA{float}"
//   "beginWriteHeaderStructure ColorRGBA{float}" (" (known)" when a describe-once zbf has
//                                             described that type before),
//   "beginWriteSingleVariable color",
//   "endWriteSingleVariable", ...
// Header-pass operations are only recorded; value writes are also stored in the document. A
// refused call is recorded with " => FALSE" after it. isBinary questions are counted, not
// recorded. Floating values print in their shortest exact form ("0.1", "-0", "inf", "nan"), so a
// replay gives back the same value (NaN payloads aside). In the text format a converter given
// with a value supplies the stored text, as XML and JSON do.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "../object/minimal_object.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor_test {

enum class RecordingFormatEnum { RAW, ZBF, TEXT };

struct RecordedNode;

// One entry of a recorded document: a single value (one text; a null optional value has none), an
// array of values, or a nested node: a structure variable ("variable"), an object ("object"), an
// array of structures or objects ("variables") and its items ("item", "objectItem", named by
// their index). Bare entries: "count" (writeNumberOfItems), "string" (writeSingleString), "null"
// (writeNullObject), "empty" (writeEmptyVariable).
struct RecordedEntry {
  // The value kind as the operation names spell it ("Int32", "Float", "String" ...) or the node
  // kind above.
  std::string m_kind;
  std::string m_name;
  bool m_multiple = false;
  std::vector<std::string> m_texts;
  // Type name or class name where the writer gave one, and the class GUID text of an object.
  std::string m_typeName;
  std::string m_classGUID;
  // Item count and item type code of an array of structures or objects.
  uint32_t m_count = 0;
  uint8_t m_itemType = 0;
  std::shared_ptr<RecordedNode> m_node;
};

struct RecordedNode {
  std::vector<RecordedEntry> m_entries;

  // The first entry of that name, or null.
  const RecordedEntry* find(const std::string& p_name) const {
    for (const RecordedEntry& entry : m_entries) {
      if (entry.m_name == p_name) {
        return &entry;
      }
    }
    return nullptr;
  }
  // Drops the first entry of that name; false when there is none.
  bool remove(const std::string& p_name) {
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
      if (entry->m_name == p_name) {
        m_entries.erase(entry);
        return true;
      }
    }
    return false;
  }

  // Builders for documents written by hand.
  RecordedNode& addValue(const std::string& p_kind, const std::string& p_name, const std::string& p_text) {
    RecordedEntry& entry = addEntry(p_kind, p_name);
    entry.m_texts.push_back(p_text);
    return *this;
  }
  RecordedNode& addValues(const std::string& p_kind, const std::string& p_name,
                          const std::vector<std::string>& p_texts) {
    RecordedEntry& entry = addEntry(p_kind, p_name);
    entry.m_multiple = true;
    entry.m_texts = p_texts;
    return *this;
  }
  // The new entry's node; it stays valid while the document lives (nodes are shared, not moved).
  RecordedNode& addNode(const std::string& p_kind, const std::string& p_name) {
    RecordedEntry& entry = addEntry(p_kind, p_name);
    entry.m_node = std::make_shared<RecordedNode>();
    return *entry.m_node;
  }
  RecordedEntry& addEntry(const std::string& p_kind, const std::string& p_name) {
    m_entries.emplace_back();
    m_entries.back().m_kind = p_kind;
    m_entries.back().m_name = p_name;
    return m_entries.back();
  }
};

// The texts of values, as recorded and as replayed.
template <typename T>
std::string recordedText(const T& p_value) {
  if constexpr (std::is_same_v<T, zor::String>) {
    return p_value.getData();
  } else if constexpr (std::is_floating_point_v<T>) {
    char text[64];
    const std::to_chars_result result = std::to_chars(text, text + sizeof(text), p_value);
    return std::string(text, result.ptr);
  } else {
    return std::to_string(+p_value);
  }
}

// False when the text is no value of T (or has anything after it).
template <typename T>
bool parseRecordedText(const std::string& p_text, T& p_value) {
  if constexpr (std::is_same_v<T, zor::String>) {
    p_value = zor::String(p_text.c_str());
    return true;
  } else {
    const char* end = p_text.data() + p_text.size();
    const std::from_chars_result result = std::from_chars(p_text.data(), end, p_value);
    return result.ec == std::errc() && result.ptr == end;
  }
}

// The type lists of the serializer families: integers (which carry a hexadecimal flag) and the
// others.
#define ZOR_TEST_INTEGER_KINDS(X) \
  X(Int8, int8_t)                 \
  X(UInt8, uint8_t)               \
  X(Int16, int16_t)               \
  X(UInt16, uint16_t)             \
  X(Int32, int32_t)               \
  X(UInt32, uint32_t)             \
  X(Int64, int64_t)               \
  X(UInt64, uint64_t)
// The integer arrays without a converter: the byte arrays take one and are written apart.
#define ZOR_TEST_MULTIPLE_INTEGER_KINDS(X) \
  X(Int8, int8_t)                          \
  X(Int16, int16_t)                        \
  X(UInt16, uint16_t)                      \
  X(Int32, int32_t)                        \
  X(UInt32, uint32_t)                      \
  X(Int64, int64_t)                        \
  X(UInt64, uint64_t)
#define ZOR_TEST_PLAIN_KINDS(X) \
  X(Boolean, zor::bool_t)       \
  X(Float, float)               \
  X(Double, double)             \
  X(String, zor::String)
#define ZOR_TEST_ALL_KINDS(X) \
  ZOR_TEST_INTEGER_KINDS(X)   \
  ZOR_TEST_PLAIN_KINDS(X)

class RecordingSerializer : public MinimalObjectT<zor::ISerializer> {
 public:
  explicit RecordingSerializer(RecordingFormatEnum p_format) : m_format(p_format), m_stack{&m_document} {}
  RecordingSerializer(const RecordingSerializer&) = delete;
  RecordingSerializer& operator=(const RecordingSerializer&) = delete;

  // Every call, in order.
  std::vector<std::string> m_calls;
  // The values written, as a tree.
  RecordedNode m_document;
  unsigned int m_isBinaryQueries = 0;
  // Failure injection: the call with this index in m_calls, and every call naming this field (or
  // type), answer false.
  int m_failAtCall = -1;
  std::string m_refusedName;
  bool m_describesOnce = false;

  zor::bool_t begin() override { return record("begin", ""); }
  zor::bool_t end() override { return record("end", ""); }

  zor::bool_t beginWriteHeader() override { return record("beginWriteHeader", ""); }
  void endWriteHeader() override { m_calls.push_back("endWriteHeader"); }
  // zbf wants every structure described, every time it is offered, or once with m_describesOnce.
  zor::bool_t beginWriteHeaderStructure(const zor::String& p_typeName) override {
    const bool known =
        m_describesOnce && m_format == RecordingFormatEnum::ZBF && !m_describedTypes.insert(text(p_typeName)).second;
    if (!record("beginWriteHeaderStructure " + text(p_typeName) + (known ? " (known)" : ""), text(p_typeName))) {
      return FALSE;
    }
    return (m_format == RecordingFormatEnum::ZBF && !known) ? TRUE : FALSE;
  }
  void endWriteHeaderStructure() override { m_calls.push_back("endWriteHeaderStructure"); }
  zor::bool_t writeHeaderVariable(const zor::String& p_name, uint8_t p_type, uint8_t p_itemType,
                                  const zor::String& p_typeName) override {
    return record("writeHeaderVariable " + text(p_name) + " " + std::to_string(p_type) + " " +
                      std::to_string(p_itemType) + optional(p_typeName),
                  text(p_name));
  }

  zor::bool_t beginWriteSingleVariable(const zor::String& p_name, zor::bool_t p_declaration) override {
    return open("beginWriteSingleVariable " + text(p_name) + (p_declaration ? " declaration" : ""), "variable",
                text(p_name), "", "");
  }
  zor::bool_t beginWriteUnknownSingleVariable(const zor::String& p_name, const zor::String& p_typeName,
                                              zor::bool_t p_declaration) override {
    return open("beginWriteUnknownSingleVariable " + text(p_name) + " " + text(p_typeName) +
                    (p_declaration ? " declaration" : ""),
                "variable", text(p_name), text(p_typeName), "");
  }
  void endWriteSingleVariable() override { close("endWriteSingleVariable"); }
  zor::bool_t beginWriteSingleObject(const zor::String& p_name, const zor::String& p_className,
                                     const zor::String& p_classGUID) override {
    return open("beginWriteSingleObject " + text(p_name) + " " + text(p_className) + optional(p_classGUID), "object",
                text(p_name), text(p_className), text(p_classGUID));
  }
  void endWriteSingleObject() override { close("endWriteSingleObject"); }
  zor::bool_t beginWriteMultipleVariables(const zor::String& p_name, uint32_t p_count, uint8_t p_itemType) override {
    if (!open("beginWriteMultipleVariables " + text(p_name) + " " + std::to_string(p_count) + " " +
                  std::to_string(p_itemType),
              "variables", text(p_name), "", "")) {
      return FALSE;
    }
    RecordedEntry& entry = m_stack[m_stack.size() - 2]->m_entries.back();
    entry.m_count = p_count;
    entry.m_itemType = p_itemType;
    return TRUE;
  }
  void endWriteMultipleVariables() override { close("endWriteMultipleVariables"); }
  zor::bool_t beginWriteSingleVariableItem(uint32_t p_index) override {
    return open("beginWriteSingleVariableItem " + std::to_string(p_index), "item", std::to_string(p_index), "", "");
  }
  zor::bool_t beginWriteUnknownSingleVariableItem(uint32_t p_index, const zor::String& p_typeName) override {
    return open("beginWriteUnknownSingleVariableItem " + std::to_string(p_index) + " " + text(p_typeName), "item",
                std::to_string(p_index), text(p_typeName), "");
  }
  void endWriteSingleVariableItem() override { close("endWriteSingleVariableItem"); }
  zor::bool_t beginWriteSingleObjectItem(uint32_t p_index, const zor::String& p_className,
                                         const zor::String& p_classGUID) override {
    return open(
        "beginWriteSingleObjectItem " + std::to_string(p_index) + " " + text(p_className) + optional(p_classGUID),
        "objectItem", std::to_string(p_index), text(p_className), text(p_classGUID));
  }
  void endWriteSingleObjectItem() override { close("endWriteSingleObjectItem"); }
  zor::bool_t writeNumberOfItems(const uint32_t& p_count) override {
    return store("writeNumberOfItems " + std::to_string(p_count), "", "count", "", {std::to_string(p_count)}, false);
  }

  const zor::String& getCurrentClassName() const override { return m_currentClassName; }
  const zor::String& getCurrentClassGUID() const override { return m_currentClassGUID; }
  uint32_t getNumberOfItems() const override { return 0; }
  const uint8_t* getOutputData() const override { return nullptr; }
  size_t getOutputDataSize() const override { return 0; }
  zor::bool_t isBinary() const override {
    ++const_cast<RecordingSerializer*>(this)->m_isBinaryQueries;
    return m_format != RecordingFormatEnum::TEXT ? TRUE : FALSE;
  }
  zor::bool_t isHeaderRequired() const override { return m_format == RecordingFormatEnum::ZBF ? TRUE : FALSE; }
  zor::bool_t writeSingleString(const zor::String& p_value) override {
    return store("writeSingleString " + text(p_value), "", "string", "", {text(p_value)}, false);
  }
  const zor::String& getWorkingDirectory() const override { return m_workingDirectory; }
  void setWorkingDirectory(const zor::String& p_directory) override { m_workingDirectory = p_directory; }
  zor::bool_t getSaveDeferredFiles() const override { return m_saveDeferredFiles; }
  void setSaveDeferredFiles(zor::bool_t p_save) override { m_saveDeferredFiles = p_save; }

#define ZOR_TEST_HEADER_POINTER(p_kind, p_type)                                                                    \
  zor::bool_t writeHeaderSinglePointer##p_kind##Variable(const zor::String& p_name, const p_type*,                 \
                                                         zor::bool_t& p_flag) override {                           \
    return record("writeHeaderSinglePointer" #p_kind "Variable " + text(p_name) + flagText(p_flag), text(p_name)); \
  }
  ZOR_TEST_ALL_KINDS(ZOR_TEST_HEADER_POINTER)
#undef ZOR_TEST_HEADER_POINTER

#define ZOR_TEST_HEADER_SINGLE(p_kind, p_type)                                                                   \
  zor::bool_t writeHeaderSingle##p_kind##Variable(const zor::String& p_name, const p_type&, zor::bool_t& p_flag) \
      override {                                                                                                 \
    return record("writeHeaderSingle" #p_kind "Variable " + text(p_name) + flagText(p_flag), text(p_name));      \
  }
  ZOR_TEST_ALL_KINDS(ZOR_TEST_HEADER_SINGLE)
#undef ZOR_TEST_HEADER_SINGLE

#define ZOR_TEST_HEADER_MULTIPLE(p_kind, p_type)                                                                    \
  zor::bool_t writeHeaderMultiple##p_kind##Variables(const zor::String& p_name, uint32_t p_count, const p_type*,    \
                                                     zor::bool_t& p_flag) override {                                \
    return record("writeHeaderMultiple" #p_kind "Variables " + text(p_name) + "[" + std::to_string(p_count) + "]" + \
                      flagText(p_flag),                                                                             \
                  text(p_name));                                                                                    \
  }
  ZOR_TEST_ALL_KINDS(ZOR_TEST_HEADER_MULTIPLE)
#undef ZOR_TEST_HEADER_MULTIPLE

#define ZOR_TEST_POINTER_INTEGER(p_kind, p_type)                                                                     \
  zor::bool_t writeSinglePointer##p_kind##Variable(const zor::String& p_name, const p_type* p_value,                 \
                                                   zor::bool_t p_hexadecimal, zor::bool_t p_attribute,               \
                                                   zor::SerializationConverter_FUNC<p_type> p_converter) override {  \
    return writeValue("writeSinglePointer" #p_kind "Variable", #p_kind, p_name, p_value, p_hexadecimal, p_attribute, \
                      p_converter);                                                                                  \
  }
  ZOR_TEST_INTEGER_KINDS(ZOR_TEST_POINTER_INTEGER)
#undef ZOR_TEST_POINTER_INTEGER

#define ZOR_TEST_POINTER_PLAIN(p_kind, p_type)                                                                      \
  zor::bool_t writeSinglePointer##p_kind##Variable(const zor::String& p_name, const p_type* p_value,                \
                                                   zor::bool_t p_attribute,                                         \
                                                   zor::SerializationConverter_FUNC<p_type> p_converter) override { \
    return writeValue("writeSinglePointer" #p_kind "Variable", #p_kind, p_name, p_value, FALSE, p_attribute,        \
                      p_converter);                                                                                 \
  }
  ZOR_TEST_PLAIN_KINDS(ZOR_TEST_POINTER_PLAIN)
#undef ZOR_TEST_POINTER_PLAIN

#define ZOR_TEST_SINGLE_INTEGER(p_kind, p_type)                                                                \
  zor::bool_t writeSingle##p_kind##Variable(const zor::String& p_name, const p_type& p_value,                  \
                                            zor::bool_t p_hexadecimal, zor::bool_t p_attribute,                \
                                            zor::SerializationConverter_FUNC<p_type> p_converter) override {   \
    return writeValue("writeSingle" #p_kind "Variable", #p_kind, p_name, &p_value, p_hexadecimal, p_attribute, \
                      p_converter);                                                                            \
  }
  ZOR_TEST_INTEGER_KINDS(ZOR_TEST_SINGLE_INTEGER)
#undef ZOR_TEST_SINGLE_INTEGER

#define ZOR_TEST_SINGLE_PLAIN(p_kind, p_type)                                                                          \
  zor::bool_t writeSingle##p_kind##Variable(const zor::String& p_name, const p_type& p_value, zor::bool_t p_attribute, \
                                            zor::SerializationConverter_FUNC<p_type> p_converter) override {           \
    return writeValue("writeSingle" #p_kind "Variable", #p_kind, p_name, &p_value, FALSE, p_attribute, p_converter);   \
  }
  ZOR_TEST_PLAIN_KINDS(ZOR_TEST_SINGLE_PLAIN)
#undef ZOR_TEST_SINGLE_PLAIN

#define ZOR_TEST_MULTIPLE_INTEGER(p_kind, p_type)                                                                   \
  zor::bool_t writeMultiple##p_kind##Variables(const zor::String& p_name, uint32_t p_count, const p_type* p_values, \
                                               uint32_t p_valuesPerLine, zor::bool_t p_hexadecimal) override {      \
    return writeValues("writeMultiple" #p_kind "Variables", #p_kind, p_name, p_count, p_values, p_valuesPerLine,    \
                       p_hexadecimal);                                                                              \
  }
  ZOR_TEST_MULTIPLE_INTEGER_KINDS(ZOR_TEST_MULTIPLE_INTEGER)
#undef ZOR_TEST_MULTIPLE_INTEGER
  zor::bool_t writeMultipleUInt8Variables(const zor::String& p_name, uint32_t p_count, const uint8_t* p_values,
                                          uint32_t p_valuesPerLine, zor::bool_t p_hexadecimal,
                                          zor::SerializationConverter_FUNC<uint8_t> p_converter) override {
    return writeValues("writeMultipleUInt8Variables", "UInt8", p_name, p_count, p_values, p_valuesPerLine,
                       p_hexadecimal, p_converter);
  }

#define ZOR_TEST_MULTIPLE_PLAIN(p_kind, p_type)                                                                     \
  zor::bool_t writeMultiple##p_kind##Variables(const zor::String& p_name, uint32_t p_count, const p_type* p_values, \
                                               uint32_t p_valuesPerLine) override {                                 \
    return writeValues("writeMultiple" #p_kind "Variables", #p_kind, p_name, p_count, p_values, p_valuesPerLine,    \
                       FALSE);                                                                                      \
  }
  ZOR_TEST_PLAIN_KINDS(ZOR_TEST_MULTIPLE_PLAIN)
#undef ZOR_TEST_MULTIPLE_PLAIN

  zor::bool_t writeNullObject() override { return store("writeNullObject", "", "null", "", {}, false); }
  zor::bool_t writeEmptyVariable() override { return store("writeEmptyVariable", "", "empty", "", {}, false); }

  zor::SerializerReserved* getSerializerReserved() const override { return nullptr; }

 private:
  static std::string text(const zor::String& p_text) { return p_text.getData(); }
  static std::string optional(const zor::String& p_text) {
    return p_text.getLength() != 0 ? " " + text(p_text) : std::string();
  }
  static std::string flagText(zor::bool_t p_flag) { return p_flag ? " flag" : ""; }

  // Records the call and answers it by the failure injection.
  zor::bool_t record(const std::string& p_call, const std::string& p_name) {
    const bool refused =
        static_cast<int>(m_calls.size()) == m_failAtCall || (!m_refusedName.empty() && p_name == m_refusedName);
    m_calls.push_back(refused ? p_call + " => FALSE" : p_call);
    return refused ? FALSE : TRUE;
  }
  zor::bool_t store(const std::string& p_call, const std::string& p_name, const std::string& p_kind,
                    const std::string& p_typeName, const std::vector<std::string>& p_texts, bool p_multiple) {
    if (!record(p_call, p_name)) {
      return FALSE;
    }
    RecordedEntry& entry = m_stack.back()->addEntry(p_kind, p_name);
    entry.m_typeName = p_typeName;
    entry.m_texts = p_texts;
    entry.m_multiple = p_multiple;
    return TRUE;
  }
  zor::bool_t open(const std::string& p_call, const std::string& p_kind, const std::string& p_name,
                   const std::string& p_typeName, const std::string& p_classGUID) {
    if (!record(p_call, p_name)) {
      return FALSE;
    }
    RecordedEntry& entry = m_stack.back()->addEntry(p_kind, p_name);
    entry.m_typeName = p_typeName;
    entry.m_classGUID = p_classGUID;
    entry.m_node = std::make_shared<RecordedNode>();
    m_stack.push_back(entry.m_node.get());
    return TRUE;
  }
  void close(const std::string& p_call) {
    m_calls.push_back(p_call);
    if (m_stack.size() < 2) {
      ADD_FAILURE() << p_call << " without an open variable";
      return;
    }
    m_stack.pop_back();
  }

  // A text format stores the converter's text when it gives one; binary formats never call it.
  template <typename T>
  zor::bool_t writeValue(const char* p_operation, const char* p_kind, const zor::String& p_name, const T* p_value,
                         zor::bool_t p_hexadecimal, zor::bool_t p_attribute,
                         zor::SerializationConverter_FUNC<T> p_converter) {
    std::vector<std::string> texts;
    if (p_value != nullptr) {
      texts.push_back(recordedText(*p_value));
      if (p_converter != nullptr && m_format == RecordingFormatEnum::TEXT) {
        zor::String converted;
        T value = *p_value;
        if (p_converter(converted, value, FALSE)) {
          texts.back() = text(converted);
        }
      }
    }
    std::string call = std::string(p_operation) + " " + text(p_name) + "=" + (texts.empty() ? "null" : texts.back());
    call += p_hexadecimal ? " hex" : "";
    call += p_attribute ? " attribute" : " element";
    call += p_converter != nullptr ? " converter" : "";
    return store(call, text(p_name), p_kind, "", texts, false);
  }
  // Text formats record each value as the converter names it, like a single value.
  template <typename T>
  zor::bool_t writeValues(const char* p_operation, const char* p_kind, const zor::String& p_name, uint32_t p_count,
                          const T* p_values, uint32_t p_valuesPerLine, zor::bool_t p_hexadecimal,
                          zor::SerializationConverter_FUNC<T> p_converter = nullptr) {
    std::vector<std::string> texts;
    std::string list;
    for (uint32_t i = 0; p_values != nullptr && i < p_count; ++i) {
      texts.push_back(recordedText(p_values[i]));
      zor::String converted;
      T value = p_values[i];
      if (p_converter != nullptr && m_format == RecordingFormatEnum::TEXT && p_converter(converted, value, FALSE)) {
        texts.back() = text(converted);
      }
      list += (i == 0 ? "" : ",") + texts.back();
    }
    std::string call = std::string(p_operation) + " " + text(p_name) + "[" + std::to_string(p_count) + "]={" + list +
                       "} perLine=" + std::to_string(p_valuesPerLine);
    call += p_hexadecimal ? " hex" : "";
    call += p_converter != nullptr ? " converter" : "";
    return store(call, text(p_name), p_kind, "", texts, true);
  }

  RecordingFormatEnum m_format;
  std::set<std::string> m_describedTypes;
  std::vector<RecordedNode*> m_stack;
  zor::String m_currentClassName;
  zor::String m_currentClassGUID;
  zor::String m_workingDirectory;
  zor::bool_t m_saveDeferredFiles = TRUE;
};

// The calls of one writeSerialized of p_value (a description with p_header), which must succeed;
// a zbf serializer describes each structure type once, as the real one does.
template <typename V>
std::vector<std::string> recordWrite(const V& p_value, RecordingFormatEnum p_format, zor::bool_t p_header = FALSE) {
  RecordingSerializer serializer(p_format);
  serializer.m_describesOnce = true;
  zor::bool_t flag = FALSE;
  EXPECT_EQ(p_value.writeSerialized(&serializer, p_header, flag), TRUE);
  return serializer.m_calls;
}

}  // namespace zor_test
