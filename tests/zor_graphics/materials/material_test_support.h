// Shared by the material tests: documents of an object in each format, objects loaded back from
// them, and edits of a text document.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"
#include "zor_core/every_class_checks.h"
#include "zor_graphics/graphics_test_support.h"

namespace zor_material_test {

using zor_core_test::document;

// The object of a document in p_format, or null; the caller releases it.
template <typename T>
T* load(const std::string& p_document, const char* p_format) {
  zor::Array<unsigned char> data;
  data.pushBackRange(reinterpret_cast<const unsigned char*>(p_document.data()), p_document.size());
  zor::IObject* object = zor_loadFromData(data, zor::String(p_format), zor::String());
  T* typed = dynamic_cast<T*>(object);
  if (typed == nullptr && object != nullptr) {
    object->release();
  }
  return typed;
}

// p_object written to p_format and read back; null when either fails.
template <typename T>
T* roundTrip(zor::IObject* p_object, const char* p_format) {
  return load<T>(document(p_object, p_format), p_format);
}

// p_text without its first occurrence of p_part, which must be there.
inline std::string without(const std::string& p_text, const std::string& p_part) {
  const size_t at = p_text.find(p_part);
  EXPECT_NE(at, std::string::npos) << p_part;
  return at == std::string::npos ? p_text : p_text.substr(0, at) + p_text.substr(at + p_part.size());
}

inline std::string replaced(const std::string& p_text, const std::string& p_part, const std::string& p_by) {
  const size_t at = p_text.find(p_part);
  EXPECT_NE(at, std::string::npos) << p_part;
  return at == std::string::npos ? p_text : p_text.substr(0, at) + p_by + p_text.substr(at + p_part.size());
}

inline zor::GUID_t guidOf(const char* p_text) {
  zor::GUID_t guid;
  guid.fromString(p_text);
  return guid;
}

inline std::string textOf(const zor::GUID_t& p_guid) { return zor::RecordFields::toText(p_guid).getData(); }

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

}  // namespace zor_material_test
