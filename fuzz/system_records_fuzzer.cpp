// Any bytes read as a zbf document holding a monitor display, a display layout or a clipboard-file
// descriptor (the input's first byte chooses which), as a peer sends them: a record that is read
// writes back to a document that reads again, and that second record writes the same bytes, so
// nothing a peer sends makes a record that its own format cannot carry. Counts above the records'
// bounds are refused before anything is allocated for them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/string.h"

namespace {

using zor::bool_t;
using zor::String;

const String& valueName() {
  static const String s_name("value");
  return s_name;
}

template <typename T>
bool readRecord(const uint8_t* p_data, size_t p_size, T& p_record) {
  zor::IDeserializer* reader =
      dynamic_cast<zor::IDeserializer*>(zor_createObjectFromName(String("ZbfDeserializer")));
  ZOR_FUZZ_CHECK(reader != nullptr);
  bool_t found = FALSE;
  const bool read = reader->begin(p_data, p_size) &&
                    reader->readSingleStructureTypeVariable(valueName(), found, p_record, nullptr) && found;
  reader->end();
  reader->release();
  return read;
}

template <typename T>
std::string writeRecord(const T& p_record) {
  zor::ISerializer* writer = dynamic_cast<zor::ISerializer*>(zor_createObjectFromName(String("ZbfSerializer")));
  ZOR_FUZZ_CHECK(writer != nullptr);
  bool_t flag = FALSE;
  ZOR_FUZZ_CHECK(writer->begin());
  ZOR_FUZZ_CHECK(writer->beginWriteHeader());
  ZOR_FUZZ_CHECK(writer->writeHeaderSingleStructureTypeVariable(valueName(), &p_record, flag));
  writer->endWriteHeader();
  ZOR_FUZZ_CHECK(writer->writeSingleStructureTypeVariable(valueName(), p_record));
  const std::string bytes(reinterpret_cast<const char*>(writer->getOutputData()), writer->getOutputDataSize());
  writer->end();
  writer->release();
  return bytes;
}

template <typename T>
void exercise(const uint8_t* p_data, size_t p_size) {
  T record;
  if (!readRecord(p_data, p_size, record)) {
    return;
  }
  const std::string first = writeRecord(record);
  T again;
  ZOR_FUZZ_CHECK(readRecord(reinterpret_cast<const uint8_t*>(first.data()), first.size(), again));
  ZOR_FUZZ_CHECK(writeRecord(again) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  if (p_size == 0) {
    return 0;
  }
  switch (p_data[0] % 3) {
    case 0:
      exercise<zor::MonitorDisplay>(p_data + 1, p_size - 1);
      break;
    case 1:
      exercise<zor::DisplayLayout>(p_data + 1, p_size - 1);
      break;
    default:
      exercise<zor::ClipboardFileDescriptor>(p_data + 1, p_size - 1);
      break;
  }
  return 0;
}
