// One value as a document holds it, in zbf or XML: the structure variable "value". A value that
// reads from the input writes a document that reads again, and that second value writes the same
// bytes; the value readers' targets check it for each of their classes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

// The format a target's input byte chooses: zbf when even, XML when odd.
inline bool zor_fuzzValueFormatIsZbf(uint8_t p_choice) { return (p_choice & 1) == 0; }

inline const zor::String& zor_fuzzValueName() {
  static const zor::String s_name("value");
  return s_name;
}

template <typename T>
bool zor_fuzzReadValue(bool p_zbf, const uint8_t* p_data, size_t p_size, T& p_value) {
  zor::IDeserializer* reader = dynamic_cast<zor::IDeserializer*>(
      zor_createObjectFromName(zor::String(p_zbf ? "ZbfDeserializer" : "XmlDeserializer")));
  ZOR_FUZZ_CHECK(reader != nullptr);
  zor::bool_t found = FALSE;
  const bool read = reader->begin(p_data, p_size) &&
                    reader->readSingleStructureTypeVariable(zor_fuzzValueName(), found, p_value, nullptr) && found;
  reader->end();
  reader->release();
  return read;
}

template <typename T>
std::string zor_fuzzWriteValue(bool p_zbf, const T& p_value) {
  zor::ISerializer* writer = dynamic_cast<zor::ISerializer*>(
      zor_createObjectFromName(zor::String(p_zbf ? "ZbfSerializer" : "XmlSerializer")));
  ZOR_FUZZ_CHECK(writer != nullptr);
  ZOR_FUZZ_CHECK(writer->begin());
  if (writer->isHeaderRequired()) {
    zor::bool_t flag = FALSE;
    ZOR_FUZZ_CHECK(writer->beginWriteHeader());
    ZOR_FUZZ_CHECK(writer->writeHeaderSingleStructureTypeVariable(zor_fuzzValueName(), &p_value, flag));
    writer->endWriteHeader();
  }
  ZOR_FUZZ_CHECK(writer->writeSingleStructureTypeVariable(zor_fuzzValueName(), p_value));
  const std::string bytes(reinterpret_cast<const char*>(writer->getOutputData()), writer->getOutputDataSize());
  writer->end();
  writer->release();
  return bytes;
}

template <typename T>
void zor_fuzzValueRoundTrip(bool p_zbf, const uint8_t* p_data, size_t p_size) {
  T value;
  if (!zor_fuzzReadValue(p_zbf, p_data, p_size, value)) {
    return;
  }
  const std::string first = zor_fuzzWriteValue(p_zbf, value);
  T again;
  ZOR_FUZZ_CHECK(zor_fuzzReadValue(p_zbf, reinterpret_cast<const uint8_t*>(first.data()), first.size(), again));
  ZOR_FUZZ_CHECK(zor_fuzzWriteValue(p_zbf, again) == first);
}
