// The raw reader over any bytes, read as the payload of a data file: its header record, then its
// object, created through the registry. Whatever it accepts must be whole: written again and read
// back, the object writes the same bytes a second time. The reader is untrusted, as every reader
// of outside bytes is, so placeholders are refused. A second pass reads the bytes as a run of
// values of every kind, driven by the input, and must end balanced.
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/object/i_object.h"
#include "zor_common/records/file_format_header.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/text/string.h"
#include "zor_core/serialization/raw_deserializer.h"
#include "zor_core/serialization/raw_serializer.h"

namespace {

using zor::bool_t;
using zor::IObject;
using zor::RawDeserializer;
using zor::RawSerializer;
using zor::String;

typedef std::vector<uint8_t> Bytes;

// The header and object of a payload, or null when it does not read whole.
IObject* readDocument(const uint8_t* p_data, size_t p_size, zor::FileFormatHeader& p_header) {
  RawDeserializer reader;
  IObject* object = nullptr;
  bool_t found = FALSE;
  if (reader.begin(p_data, p_size) && reader.readHeaderFromFile(found, p_header) && found) {
    if (!reader.readSingleObject<IObject>(String("fileObject"), found, &object, String()) || !found) {
      if (object != nullptr) {
        object->release();
      }
      object = nullptr;
    }
  }
  ZOR_FUZZ_CHECK(reader.end());
  return object;
}

Bytes writeDocument(zor::FileFormatHeader& p_header, IObject* p_object) {
  RawSerializer writer;
  ZOR_FUZZ_CHECK(writer.begin());
  ZOR_FUZZ_CHECK(writer.writeHeaderAndObjectToFile(p_header, p_object));
  const uint8_t* output = writer.getOutputData();
  Bytes bytes(output, output + writer.getOutputDataSize());
  ZOR_FUZZ_CHECK(writer.end());
  return bytes;
}

// Values of the kinds the input's own bytes name, one after the other, until one fails.
void readValueRun(const uint8_t* p_data, size_t p_size) {
  RawDeserializer reader;
  if (!reader.begin(p_data, p_size)) {
    ZOR_FUZZ_CHECK(reader.end());
    return;
  }
  const String name("value");
  bool_t found = FALSE;
  bool_t read = TRUE;
  for (size_t i = 0; read && i < p_size && i < 64; ++i) {
    switch (p_data[i] % 10) {
      case 0: {
        bool_t value = FALSE;
        read = reader.readSingleBooleanVariable(name, found, value, nullptr);
        ZOR_FUZZ_CHECK(!read || value == 0 || value == 1);
        break;
      }
      case 1: {
        int64_t value = 0;
        read = reader.readSingleInt64Variable(name, found, value, nullptr);
        break;
      }
      case 2: {
        uint16_t value = 0;
        read = reader.readSingleUInt16Variable(name, found, value, nullptr);
        break;
      }
      case 3: {
        double value = 0;
        read = reader.readSingleDoubleVariable(name, found, value, nullptr);
        break;
      }
      case 4: {
        String value;
        read = reader.readSingleStringVariable(name, found, value, nullptr);
        break;
      }
      case 5: {
        zor::Array<int32_t> values;
        read = reader.readMultipleInt32Variables(name, found, values, nullptr);
        break;
      }
      case 6: {
        zor::Array<String> values;
        read = reader.readMultipleStringVariables(name, found, values, nullptr);
        break;
      }
      case 7: {
        int32_t* value = nullptr;
        read = reader.readSinglePointerInt32Variable(name, found, value, nullptr);
        delete value;
        break;
      }
      case 8: {
        zor::FileFormatHeader header;
        read = reader.readSingleStructureTypeVariable(name, found, header, nullptr);
        break;
      }
      default: {
        IObject* object = nullptr;
        read = reader.readSingleObject<IObject>(name, found, &object, String());
        if (object != nullptr) {
          object->release();
        }
        break;
      }
    }
  }
  ZOR_FUZZ_CHECK(reader.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  zor::FileFormatHeader header;
  IObject* object = readDocument(p_data, p_size, header);
  if (object != nullptr) {
    const Bytes first = writeDocument(header, object);
    object->release();
    zor::FileFormatHeader again;
    IObject* reread = readDocument(first.data(), first.size(), again);
    ZOR_FUZZ_CHECK(reread != nullptr);
    ZOR_FUZZ_CHECK(writeDocument(again, reread) == first);
    reread->release();
  }
  readValueRun(p_data, p_size);
  return 0;
}
