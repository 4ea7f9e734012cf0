// Shared by the element tests: elements made by the project module, their documents in the four
// object formats (the root object as a page file holds it, with the header pass a format asks
// for), and the names of an element's draw order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/project/i_element.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_element_test {

struct ObjectFormat {
  const char* m_label;
  const char* m_serializer;
  const char* m_deserializer;
};

inline const ObjectFormat OBJECT_FORMATS[] = {{"raw", "RawSerializer", "RawDeserializer"},
                                              {"zbf", "ZbfSerializer", "ZbfDeserializer"},
                                              {"xml", "XmlSerializer", "XmlDeserializer"},
                                              {"json", "JsonSerializer", "JsonDeserializer"}};

// A new element with one reference, the caller's.
inline zor::IElement* makeElement(const char* p_name, uint32_t p_index = 0, int32_t p_rank = 0) {
  zor::IElement* element = zor_createObject<zor::IElement>();
  EXPECT_NE(element, nullptr);
  element->setName(zor::String(p_name));
  element->setIndex(p_index);
  element->setDrawOrderRank(p_rank);
  return element;
}

// Adds a new element under p_parent with pushBack; the parent holds it.
inline zor::IElement* addChild(zor::IElement* p_parent, const char* p_name, uint32_t p_index = 0,
                               int32_t p_rank = 0) {
  zor::IElement* child = makeElement(p_name, p_index, p_rank);
  EXPECT_TRUE(p_parent->pushBack(child));
  child->release();
  return child;
}

inline std::string writeDocument(const char* p_serializer, zor::IObject* p_object) {
  zor::ISerializer* serializer = dynamic_cast<zor::ISerializer*>(zor_createObjectFromName(zor::String(p_serializer)));
  if (serializer == nullptr) {
    ADD_FAILURE() << p_serializer;
    return std::string();
  }
  const zor::String name("root");
  zor::bool_t ok = serializer->begin();
  if (ok && serializer->isHeaderRequired()) {
    zor::bool_t flag = FALSE;
    ok = serializer->beginWriteHeader() && serializer->writeHeaderSingleObject<zor::IObject>(name, p_object, flag);
    serializer->endWriteHeader();
  }
  ok = ok && serializer->writeSingleObject<zor::IObject>(name, p_object);
  EXPECT_TRUE(ok) << p_serializer;
  std::string bytes;
  if (ok) {
    bytes.assign(reinterpret_cast<const char*>(serializer->getOutputData()), serializer->getOutputDataSize());
  }
  serializer->end();
  serializer->release();
  return bytes;
}

// The root object of the document, with one reference, or null when it does not read; read as a
// peer's document restricted to p_allowed at the root when that is not null.
inline zor::IObject* readDocument(const char* p_deserializer, const std::string& p_bytes,
                                  const zor::AllowedClasses* p_allowed = nullptr) {
  zor::IDeserializer* deserializer =
      dynamic_cast<zor::IDeserializer*>(zor_createObjectFromName(zor::String(p_deserializer)));
  if (deserializer == nullptr) {
    ADD_FAILURE() << p_deserializer;
    return nullptr;
  }
  if (p_allowed != nullptr && !zor_setDeserializerAllowedClasses(deserializer, p_allowed)) {
    ADD_FAILURE() << "not restricted";
  }
  zor::IObject* object = nullptr;
  zor::bool_t found = FALSE;
  const zor::bool_t ok = deserializer->begin(p_bytes.data(), p_bytes.size()) &&
                         deserializer->readSingleObject<zor::IObject>(zor::String("root"), found, &object, zor::String());
  deserializer->end();
  deserializer->release();
  if (!ok && object != nullptr) {
    object->release();
    object = nullptr;
  }
  return object;
}

inline std::string namesOf(const zor::IArrayOfObjects* p_list) {
  std::string names;
  if (p_list == nullptr) {
    return "(none)";
  }
  zor::IObject** items = p_list->getData();
  for (uint64_t i = 0; i < p_list->getSize(); ++i) {
    const zor::IElement* element = dynamic_cast<const zor::IElement*>(items[i]);
    names += (names.empty() ? "" : " ") + std::string(element != nullptr ? element->getName().getData() : "?");
  }
  return names;
}

inline std::string drawOrderOf(const zor::IElement* p_element) { return namesOf(p_element->getUnfoldedDrawOrder()); }

// The names a document test reads and writes its cases with, brought in by
// `using namespace zor_element_test::document_names;`.
namespace document_names {
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::readDocument;
using zor_element_test::writeDocument;
}  // namespace document_names

}  // namespace zor_element_test
