// A deserializer for tests of anything that reads itself: it replays a document recorded by
// RecordingSerializer (or built by hand with RecordedNode's builders) and records every call it
// receives, in order, as one text line ("readSingleInt32Variable n", "beginReadSingleVariable
// color", "endReadSingleVariable"; " (absent)" when the field is not there, " => FALSE" when the
// call fails).
//
// As zbf, XML and JSON do, the zbf and text formats look fields up by name: a missing field reports
// found false and succeeds, leaving the destination alone, and a stored value of another number
// kind is converted. The text format takes a single value's text as XML and JSON do: the
// converter first, when one is given; otherwise integers with automatic base ("0x" hexadecimal, a
// leading 0 octal) cut to the field's width, floating text beginning with "0x" as a hexadecimal
// integer, other floating text as a decimal number, and text that is no number as 0, never a
// failure. The raw format reads positionally and strictly: the next entry must have the
// kind and the name asked for, otherwise the read fails ("mismatch" in the line), so a reader that
// asks in another order than the writer wrote is caught; an object read over a null object
// (writeNullObject) takes it and reports the object absent. Arrays read into a caller's buffer fail
// when the stored count differs from the one asked for, and leave the buffer untouched.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "../object/minimal_object.h"
#include "../support/recording_serializer.h"
#include "zor_common/containers/array.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/text/string.h"

namespace zor_test {

class RecordingDeserializer : public MinimalObjectT<zor::IDeserializer> {
 public:
  // Replays its own copy of the document.
  RecordingDeserializer(const RecordedNode& p_document, RecordingFormatEnum p_format)
      : m_document(p_document), m_format(p_format), m_stack{Level{&m_document, 0}} {}
  RecordingDeserializer(const RecordingDeserializer&) = delete;
  RecordingDeserializer& operator=(const RecordingDeserializer&) = delete;

  std::vector<std::string> m_calls;
  // Failure injection as in RecordingSerializer: the call with this index, and every call naming
  // this field, fail as unreadable input.
  int m_failAtCall = -1;
  std::string m_refusedName;

  zor::bool_t begin(const void*, size_t) override { return record("begin", "") ? TRUE : FALSE; }
  zor::bool_t end() override { return record("end", "") ? TRUE : FALSE; }

  zor::bool_t beginReadSingleVariable(const zor::String& p_name, zor::bool_t& p_found) override {
    const RecordedEntry* entry = nullptr;
    return enter("beginReadSingleVariable", text(p_name), p_found, entry);
  }
  zor::bool_t beginReadUnknownSingleVariable(const zor::String& p_name, zor::String& p_typeName) override {
    zor::bool_t found = FALSE;
    const RecordedEntry* entry = nullptr;
    const zor::bool_t answer = enter("beginReadUnknownSingleVariable", text(p_name), found, entry);
    p_typeName = zor::String(entry != nullptr ? entry->m_typeName.c_str() : "");
    return answer;
  }
  void endReadSingleVariable() override { leave("endReadSingleVariable"); }
  zor::bool_t beginReadSingleObject(const zor::String& p_name, zor::bool_t& p_found) override {
    const RecordedEntry* entry = nullptr;
    const zor::bool_t answer = enter("beginReadSingleObject", text(p_name), p_found, entry, true);
    takeClass(entry);
    return answer;
  }
  void endReadSingleObject() override { leave("endReadSingleObject"); }
  zor::bool_t beginReadMultipleVariables(const zor::String& p_name, zor::bool_t& p_found,
                                         uint8_t* p_itemType) override {
    const RecordedEntry* entry = nullptr;
    const zor::bool_t answer = enter("beginReadMultipleVariables", text(p_name), p_found, entry);
    if (entry != nullptr) {
      m_numberOfItems = entry->m_count;
      if (p_itemType != nullptr) {
        *p_itemType = entry->m_itemType;
      }
    }
    return answer;
  }
  void endReadMultipleVariables(uint8_t p_itemType) override {
    leave("endReadMultipleVariables " + std::to_string(p_itemType));
  }
  zor::bool_t beginReadSingleVariableItem(uint32_t p_index, zor::bool_t& p_found) override {
    const RecordedEntry* entry = nullptr;
    return enter("beginReadSingleVariableItem", std::to_string(p_index), p_found, entry);
  }
  zor::bool_t beginReadUnknownSingleVariableItem(uint32_t p_index, zor::String& p_typeName) override {
    zor::bool_t found = FALSE;
    const RecordedEntry* entry = nullptr;
    const zor::bool_t answer = enter("beginReadUnknownSingleVariableItem", std::to_string(p_index), found, entry);
    p_typeName = zor::String(entry != nullptr ? entry->m_typeName.c_str() : "");
    return answer;
  }
  void endReadSingleVariableItem() override { leave("endReadSingleVariableItem"); }
  zor::bool_t beginReadSingleObjectItem(uint32_t p_index, zor::bool_t& p_found) override {
    const RecordedEntry* entry = nullptr;
    const zor::bool_t answer = enter("beginReadSingleObjectItem", std::to_string(p_index), p_found, entry, true);
    takeClass(entry);
    return answer;
  }
  void endReadSingleObjectItem() override { leave("endReadSingleObjectItem"); }
  zor::bool_t readNumberOfItems() override {
    const RecordedEntry* entry = nullptr;
    if (!lookUp("readNumberOfItems", "count", "", false, entry)) {
      return FALSE;
    }
    uint32_t count = 0;
    if (entry != nullptr && !parseRecordedText(entry->m_texts.at(0), count)) {
      return fail();
    }
    m_numberOfItems = count;
    return TRUE;
  }

  const zor::String& getCurrentClassName() const override { return m_currentClassName; }
  const zor::String& getCurrentClassGUID() const override { return m_currentClassGUID; }
  uint32_t getNumberOfItems() const override { return m_numberOfItems; }
  zor::bool_t isBinary() const override { return m_format != RecordingFormatEnum::TEXT ? TRUE : FALSE; }
  zor::bool_t isHeaderRequired() const override { return m_format == RecordingFormatEnum::ZBF ? TRUE : FALSE; }
  zor::bool_t readSingleString(zor::String& p_value) override {
    const RecordedEntry* entry = nullptr;
    if (!lookUp("readSingleString", "string", "", false, entry)) {
      return FALSE;
    }
    if (entry != nullptr) {
      p_value = zor::String(entry->m_texts.at(0).c_str());
    }
    return TRUE;
  }
  const zor::String& getWorkingDirectory() const override { return m_workingDirectory; }
  void setWorkingDirectory(const zor::String& p_directory) override { m_workingDirectory = p_directory; }

#define ZOR_TEST_READ_POINTER(p_kind, p_type)                                                                        \
  zor::bool_t readSinglePointer##p_kind##Variable(const zor::String& p_name, zor::bool_t& p_found, p_type*& p_value, \
                                                  zor::SerializationConverter_FUNC<p_type> p_converter) override {   \
    return readPointer("readSinglePointer" #p_kind "Variable", #p_kind, p_name, p_found, p_value, p_converter);      \
  }
  ZOR_TEST_ALL_KINDS(ZOR_TEST_READ_POINTER)
#undef ZOR_TEST_READ_POINTER

#define ZOR_TEST_READ_SINGLE(p_kind, p_type)                                                                 \
  zor::bool_t readSingle##p_kind##Variable(const zor::String& p_name, zor::bool_t& p_found, p_type& p_value, \
                                           zor::SerializationConverter_FUNC<p_type> p_converter) override {  \
    return readValue("readSingle" #p_kind "Variable", #p_kind, p_name, p_found, p_value, p_converter);       \
  }
  ZOR_TEST_ALL_KINDS(ZOR_TEST_READ_SINGLE)
#undef ZOR_TEST_READ_SINGLE

#define ZOR_TEST_READ_MULTIPLE(p_kind, p_type)                                                                        \
  zor::bool_t readMultiple##p_kind##Variables(const zor::String& p_name, zor::bool_t& p_found, uint32_t p_count,      \
                                              p_type* p_values, zor::SerializationConverter_FUNC<p_type>) override {  \
    return readValues("readMultiple" #p_kind "Variables", #p_kind, p_name, p_found, p_count, p_values);               \
  }                                                                                                                   \
  zor::bool_t readMultiple##p_kind##Variables(const zor::String& p_name, zor::bool_t& p_found,                        \
                                              zor::Array<p_type>& p_values, zor::SerializationConverter_FUNC<p_type>) \
      override {                                                                                                      \
    return readArray("readMultiple" #p_kind "Variables", #p_kind, p_name, p_found, p_values);                         \
  }
  ZOR_TEST_ALL_KINDS(ZOR_TEST_READ_MULTIPLE)
#undef ZOR_TEST_READ_MULTIPLE

  zor::DeserializerReserved* getDeserializerReserved() const override { return nullptr; }

 private:
  struct Level {
    const RecordedNode* m_node;
    size_t m_next;
  };

  static std::string text(const zor::String& p_text) { return p_text.getData(); }

  bool record(const std::string& p_call, const std::string& p_name) {
    const bool refused =
        static_cast<int>(m_calls.size()) == m_failAtCall || (!m_refusedName.empty() && p_name == m_refusedName);
    m_calls.push_back(refused ? p_call + " => FALSE" : p_call);
    return !refused;
  }
  zor::bool_t fail() {
    m_calls.back() += " => FALSE";
    return FALSE;
  }

  // Records the call and finds the entry to read: by name, or the next one in raw order. False for
  // a failed read; a missing field leaves p_entry null with a true answer.
  // p_objectOrNull: an object read, which in raw order also takes a null object (writeNullObject)
  // and reports it absent, as the raw format does.
  bool lookUp(const std::string& p_call, const std::string& p_kind, const std::string& p_name, bool p_node,
              const RecordedEntry*& p_entry, bool p_objectOrNull = false) {
    p_entry = nullptr;
    if (!record(p_call, p_name)) {
      return false;
    }
    Level& level = m_stack.back();
    const std::vector<RecordedEntry>& entries = level.m_node->m_entries;
    if (m_format == RecordingFormatEnum::RAW) {
      if (level.m_next >= entries.size()) {
        m_calls.back() += " (past the end)";
        return fail();
      }
      const RecordedEntry& next = entries[level.m_next];
      if (p_objectOrNull && next.m_kind == "null") {
        ++level.m_next;
        m_calls.back() += " (null)";
        return true;
      }
      const bool sameKind = p_node ? next.m_node != nullptr : next.m_kind == p_kind;
      if (!sameKind || next.m_name != p_name) {
        m_calls.back() += " (mismatch: " + next.m_kind + " " + next.m_name + ")";
        return fail();
      }
      ++level.m_next;
      p_entry = &next;
      return true;
    }
    if (p_name.empty()) {
      // Bare entries (counts, strings) have no name to look for: the next one of the kind.
      for (; level.m_next < entries.size(); ++level.m_next) {
        if (entries[level.m_next].m_name.empty() && entries[level.m_next].m_kind == p_kind) {
          p_entry = &entries[level.m_next++];
          return true;
        }
      }
      m_calls.back() += " (absent)";
      return true;
    }
    p_entry = level.m_node->find(p_name);
    if (p_entry != nullptr && p_node != (p_entry->m_node != nullptr)) {
      m_calls.back() += " (mismatch: " + p_entry->m_kind + ")";
      p_entry = nullptr;
      return fail();
    }
    if (p_entry == nullptr) {
      m_calls.back() += " (absent)";
    }
    return true;
  }

  // Enters a nested node when it is there.
  zor::bool_t enter(const std::string& p_operation, const std::string& p_name, zor::bool_t& p_found,
                    const RecordedEntry*& p_entry, bool p_objectOrNull = false) {
    if (!lookUp(p_operation + " " + p_name, "", p_name, true, p_entry, p_objectOrNull)) {
      return FALSE;
    }
    p_found = p_entry != nullptr ? TRUE : FALSE;
    if (p_entry != nullptr) {
      m_stack.push_back(Level{p_entry->m_node.get(), 0});
    }
    return TRUE;
  }
  void leave(const std::string& p_call) {
    m_calls.push_back(p_call);
    if (m_stack.size() < 2) {
      ADD_FAILURE() << p_call << " without an entered variable";
      return;
    }
    m_stack.pop_back();
  }
  void takeClass(const RecordedEntry* p_entry) {
    if (p_entry != nullptr) {
      m_currentClassName = zor::String(p_entry->m_typeName.c_str());
      m_currentClassGUID = zor::String(p_entry->m_classGUID.c_str());
    }
  }

  // A text format tries the converter first, as XML and JSON do.
  template <typename T>
  bool parse(const std::string& p_text, T& p_value, zor::SerializationConverter_FUNC<T> p_converter) {
    if (p_converter != nullptr && m_format == RecordingFormatEnum::TEXT) {
      zor::String converted(p_text.c_str());
      T value = p_value;
      if (p_converter(converted, value, TRUE)) {
        p_value = value;
        return true;
      }
    }
    if (m_format == RecordingFormatEnum::TEXT) {
      return parseAsText(p_text, p_value);
    }
    return parseRecordedText(p_text, p_value);
  }
  template <typename T>
  static bool parseAsText(const std::string& p_text, T& p_value) {
    const char* text = p_text.c_str();
    if constexpr (std::is_same_v<T, zor::String>) {
      p_value = zor::String(text);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      p_value = static_cast<T>(std::strtoll(text, nullptr, 0));
    } else if constexpr (std::is_integral_v<T>) {
      p_value = static_cast<T>(std::strtoull(text, nullptr, 0));
    } else if (p_text.rfind("0x", 0) == 0 || p_text.rfind("0X", 0) == 0) {
      p_value = static_cast<T>(std::strtoll(text, nullptr, 16));
    } else if constexpr (std::is_same_v<T, float>) {
      p_value = std::strtof(text, nullptr);
    } else {
      p_value = static_cast<T>(std::strtod(text, nullptr));
    }
    return true;
  }

  template <typename T>
  zor::bool_t readValue(const char* p_operation, const char* p_kind, const zor::String& p_name, zor::bool_t& p_found,
                        T& p_value, zor::SerializationConverter_FUNC<T> p_converter) {
    const RecordedEntry* entry = nullptr;
    if (!lookUp(std::string(p_operation) + " " + text(p_name), p_kind, text(p_name), false, entry)) {
      return FALSE;
    }
    if (entry == nullptr) {
      p_found = FALSE;
      return TRUE;
    }
    T value = p_value;
    if (entry->m_multiple || entry->m_texts.size() != 1 || !parse(entry->m_texts[0], value, p_converter)) {
      return fail();
    }
    p_value = value;
    p_found = TRUE;
    return TRUE;
  }
  template <typename T>
  zor::bool_t readPointer(const char* p_operation, const char* p_kind, const zor::String& p_name, zor::bool_t& p_found,
                          T*& p_value, zor::SerializationConverter_FUNC<T> p_converter) {
    p_value = nullptr;
    const RecordedEntry* entry = nullptr;
    if (!lookUp(std::string(p_operation) + " " + text(p_name), p_kind, text(p_name), false, entry)) {
      return FALSE;
    }
    p_found = entry != nullptr ? TRUE : FALSE;
    if (entry == nullptr || entry->m_texts.empty()) {
      return TRUE;
    }
    T value{};
    if (entry->m_multiple || !parse(entry->m_texts[0], value, p_converter)) {
      return fail();
    }
    p_value = new T(value);
    return TRUE;
  }
  // Parses every stored value before it changes any element.
  template <typename T>
  bool parseAll(const RecordedEntry& p_entry, std::vector<T>& p_values) {
    p_values.resize(p_entry.m_texts.size());
    for (size_t i = 0; i < p_entry.m_texts.size(); ++i) {
      if (!parseRecordedText(p_entry.m_texts[i], p_values[i])) {
        return false;
      }
    }
    return p_entry.m_multiple;
  }
  template <typename T>
  zor::bool_t readValues(const char* p_operation, const char* p_kind, const zor::String& p_name, zor::bool_t& p_found,
                         uint32_t p_count, T* p_values) {
    const RecordedEntry* entry = nullptr;
    if (!lookUp(std::string(p_operation) + " " + text(p_name) + "[" + std::to_string(p_count) + "]", p_kind,
                text(p_name), false, entry)) {
      return FALSE;
    }
    if (entry == nullptr) {
      p_found = FALSE;
      return TRUE;
    }
    std::vector<T> values;
    if (!parseAll(*entry, values) || values.size() != p_count) {
      m_calls.back() += " (stored " + std::to_string(entry->m_texts.size()) + ")";
      return fail();
    }
    for (uint32_t i = 0; i < p_count; ++i) {
      p_values[i] = values[i];
    }
    p_found = TRUE;
    return TRUE;
  }
  template <typename T>
  zor::bool_t readArray(const char* p_operation, const char* p_kind, const zor::String& p_name, zor::bool_t& p_found,
                        zor::Array<T>& p_values) {
    const RecordedEntry* entry = nullptr;
    if (!lookUp(std::string(p_operation) + " " + text(p_name), p_kind, text(p_name), false, entry)) {
      return FALSE;
    }
    if (entry == nullptr) {
      p_found = FALSE;
      return TRUE;
    }
    std::vector<T> values;
    if (!parseAll(*entry, values) || !p_values.resize(values.size())) {
      return fail();
    }
    for (size_t i = 0; i < values.size(); ++i) {
      p_values[i] = values[i];
    }
    p_found = TRUE;
    return TRUE;
  }

  RecordedNode m_document;
  RecordingFormatEnum m_format;
  std::vector<Level> m_stack;
  uint32_t m_numberOfItems = 0;
  zor::String m_currentClassName;
  zor::String m_currentClassGUID;
  zor::String m_workingDirectory;
};

}  // namespace zor_test
