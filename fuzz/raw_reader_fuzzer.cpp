// The raw reader over any bytes, read as the payload of a data file: its header record, then its
// object, created through the registry. Whatever it accepts must be whole: written again and read
// back, the object writes the same bytes a second time. The reader is untrusted, as every reader
// of outside bytes is, so placeholders are refused. A second pass reads the bytes as a run of
// values of every kind, driven by the input, and must end balanced. Each input is also read as
// the shape of a document grown from it (fuzz_generated.h): arrays of objects nested up to a
// thousand deep, the outermost with thousands of items; it reads exactly when it nests no deeper
// than the object templates take.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_generated.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/object_entries.h"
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

// The payload of a saved raw data file up to its object: the header record.
const Bytes& headerRecord() {
  static Bytes s_record;
  if (s_record.empty()) {
    zor::IArrayOfObjects* array = zor_createObject<zor::IArrayOfObjects>();
    zor::Array<unsigned char> saved;
    ZOR_FUZZ_CHECK(zor_saveToData(array, saved, String("raw"), FALSE, String()));
    array->release();
    const fuzz_generated::Bytes name = fuzz_generated::text("ArrayOfObjects");
    const Bytes payload(saved.getData() + 32, saved.getData() + saved.getSize());
    size_t at = 0;
    while (at + name.size() <= payload.size() && !std::equal(name.begin(), name.end(), payload.begin() + at)) {
      ++at;
    }
    ZOR_FUZZ_CHECK(at + name.size() <= payload.size());
    s_record.assign(payload.begin(), payload.begin() + at);
  }
  return s_record;
}

// Arrays of objects nested as deep as the input's shape says, each the first item of the one
// before, the outermost followed by that many null items; the depth goes to p_depth.
Bytes generateDocument(const uint8_t* p_data, size_t p_size, size_t& p_depth) {
  using namespace fuzz_generated;
  FuzzedDataProvider provider(p_data, p_size);
  const Shape shape = takeShape(provider, 1000, 4000, 0);
  p_depth = shape.m_depth;
  // Class name, no class GUID, the flag byte, the empty GUID text of the object.
  const Bytes header = text("ArrayOfObjects") + Bytes(16, 0x00) + Bytes{0x00, 0x00};
  const Bytes innermost = header + Bytes{0x00};
  const Bytes inner = shape.m_depth > 1 ? nestPlain({{header + base128(1), {}}}, shape.m_depth - 2, innermost) : Bytes();
  const Bytes object = shape.m_depth > 1 ? header + base128(1 + shape.m_repeats) + inner + Bytes(shape.m_repeats, 0x00)
                                         : innermost;
  return headerRecord() + object;
}

// A document read back from what p_object was written to reads and writes again to the same
// bytes. p_object, which may be null, is released.
void checkRewriteIsStable(zor::FileFormatHeader& p_header, IObject* p_object) {
  if (p_object == nullptr) {
    return;
  }
  const Bytes first = writeDocument(p_header, p_object);
  p_object->release();
  zor::FileFormatHeader again;
  IObject* reread = readDocument(first.data(), first.size(), again);
  ZOR_FUZZ_CHECK(reread != nullptr);
  ZOR_FUZZ_CHECK(writeDocument(again, reread) == first);
  reread->release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  size_t depth = 0;
  const Bytes generated = generateDocument(p_data, p_size, depth);
  zor::FileFormatHeader generatedHeader;
  IObject* chain = readDocument(generated.data(), generated.size(), generatedHeader);
  ZOR_FUZZ_CHECK((chain != nullptr) == (depth <= zor::ZOR_MAX_OBJECT_NESTING_DEPTH));
  checkRewriteIsStable(generatedHeader, chain);
  zor::FileFormatHeader header;
  checkRewriteIsStable(header, readDocument(p_data, p_size, header));
  readValueRun(p_data, p_size);
  return 0;
}
