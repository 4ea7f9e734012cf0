// Any bytes read as a zbf or XML document holding one graphics value record (the input's first
// byte chooses the record, the second the format), as material, texture and project files hold
// them: a value that reads writes a document that reads again, and that second value writes the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/graphics/uv_mapping_2d.h"
#include "zor_common/graphics/vertex_attribute_info.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace {

using zor::bool_t;
using zor::String;

const String& valueName() {
  static const String s_name("value");
  return s_name;
}

template <typename T>
bool readValue(const char* p_format, const uint8_t* p_data, size_t p_size, T& p_value) {
  zor::IDeserializer* reader = dynamic_cast<zor::IDeserializer*>(
      zor_createObjectFromName(String(p_format[0] == 'z' ? "ZbfDeserializer" : "XmlDeserializer")));
  ZOR_FUZZ_CHECK(reader != nullptr);
  bool_t found = FALSE;
  const bool read = reader->begin(p_data, p_size) &&
                    reader->readSingleStructureTypeVariable(valueName(), found, p_value, nullptr) && found;
  reader->end();
  reader->release();
  return read;
}

template <typename T>
std::string writeValue(const char* p_format, const T& p_value) {
  zor::ISerializer* writer = dynamic_cast<zor::ISerializer*>(
      zor_createObjectFromName(String(p_format[0] == 'z' ? "ZbfSerializer" : "XmlSerializer")));
  ZOR_FUZZ_CHECK(writer != nullptr);
  ZOR_FUZZ_CHECK(writer->begin());
  if (writer->isHeaderRequired()) {
    bool_t flag = FALSE;
    ZOR_FUZZ_CHECK(writer->beginWriteHeader());
    ZOR_FUZZ_CHECK(writer->writeHeaderSingleStructureTypeVariable(valueName(), &p_value, flag));
    writer->endWriteHeader();
  }
  ZOR_FUZZ_CHECK(writer->writeSingleStructureTypeVariable(valueName(), p_value));
  const std::string bytes(reinterpret_cast<const char*>(writer->getOutputData()), writer->getOutputDataSize());
  writer->end();
  writer->release();
  return bytes;
}

template <typename T>
void exercise(const char* p_format, const uint8_t* p_data, size_t p_size) {
  T value;
  if (!readValue(p_format, p_data, p_size, value)) {
    return;
  }
  const std::string first = writeValue(p_format, value);
  T again;
  ZOR_FUZZ_CHECK(readValue(p_format, reinterpret_cast<const uint8_t*>(first.data()), first.size(), again));
  ZOR_FUZZ_CHECK(writeValue(p_format, again) == first);
}

}  // namespace

// Byte 0: the record, even for a vertex attribute, odd for a UV mapping; byte 1: zbf when even,
// XML when odd.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  if (p_size < 2) {
    return 0;
  }
  const char* format = (p_data[1] & 1) == 0 ? "zbf" : "xml";
  if ((p_data[0] & 1) == 0) {
    exercise<zor::VertexAttributeInfo>(format, p_data + 2, p_size - 2);
  } else {
    exercise<zor::UVMapping2D>(format, p_data + 2, p_size - 2);
  }
  return 0;
}
