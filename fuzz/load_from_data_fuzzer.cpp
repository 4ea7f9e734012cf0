// zor_loadFromData over any bytes in every format (the binary ones inside their container, the
// text ones as plain text): the container's checks, the header, the object and the placeholders a
// trusted loader follows (compressed nested documents; deferred files resolve below a directory
// that does not exist, so none is read). A loaded object must be whole: saved again and loaded
// back, it saves to the same bytes. The input is also taken as the payload of a raw and of a zbf
// data file in a valid container, so that its bytes reach the deserializer past the checksum,
// and as the shape of documents grown from it (fuzz_generated.h): arrays of objects nested up to
// four hundred deep in a format the input picks, which load exactly when the format takes their
// depth.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_generated.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/text/string.h"

namespace {

using zor::Array;
using zor::IObject;
using zor::String;

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

Array<unsigned char> save(IObject* p_object, const char* p_format) {
  Array<unsigned char> bytes;
  ZOR_FUZZ_CHECK(zor_saveToData(p_object, bytes, String(p_format), FALSE, String("/nonexistent-fuzz-directory/")));
  return bytes;
}

bool sameBytes(const Array<unsigned char>& p_left, const Array<unsigned char>& p_right) {
  return std::vector<unsigned char>(p_left.getData(), p_left.getData() + p_left.getSize()) ==
         std::vector<unsigned char>(p_right.getData(), p_right.getData() + p_right.getSize());
}

// Loads p_data as p_format; what loads must save, load back and save to the same bytes. Whether
// it loaded.
bool loadWhole(const Array<unsigned char>& p_data, const char* p_format) {
  const String directory("/nonexistent-fuzz-directory/");
  IObject* object = zor_loadFromData(p_data, String(p_format), directory);
  if (object == nullptr) {
    return false;
  }
  const Array<unsigned char> first = save(object, p_format);
  object->release();
  IObject* reloaded = zor_loadFromData(first, String(p_format), directory);
  ZOR_FUZZ_CHECK(reloaded != nullptr);
  ZOR_FUZZ_CHECK(sameBytes(save(reloaded, p_format), first));
  reloaded->release();
  return true;
}

Array<unsigned char> toArray(const fuzz_generated::Bytes& p_bytes) {
  Array<unsigned char> array;
  array.pushBackRange(p_bytes.data(), p_bytes.size());
  return array;
}

std::string repeated(const std::string& p_piece, size_t p_times) {
  std::string out;
  out.reserve(p_piece.size() * p_times);
  for (size_t i = 0; i < p_times; ++i) out += p_piece;
  return out;
}

// An array of objects holding arrays of objects p_depth deep, the outermost with p_nulls null items
// after its first, in p_format.
fuzz_generated::Bytes nestedArrays(const char* p_format, size_t p_depth, size_t p_nulls) {
  using namespace fuzz_generated;
  const std::string format(p_format);
  if (format == "xml" || format == "json") {
    const bool xml = format == "xml";
    const std::string head = xml ? "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fileHeader format=\"xml\" "
                                   "version=\"100\">\n<info> \"\" </info>\n</fileHeader>\n"
                                   "<fileObject className=\"ArrayOfObjects\">\n<objects>\n"
                                 : "\"fileHeader\":{\"format\":\"json\", \"version\":100, \"info\":\"\"},\n"
                                   "\"fileObject\":{\"className\":\"ArrayOfObjects\", \"objects\":[\n";
    const std::string open = xml ? "<item className=\"ArrayOfObjects\">\n<objects>\n" : "{\"className\":\"ArrayOfObjects\", \"objects\":[\n";
    const std::string close = xml ? "</objects>\n</item>\n" : "]\n}\n";
    const std::string nulls = repeated(xml ? "<item />\n" : ",\n{}", p_nulls);
    const std::string tail = xml ? "</objects>\n</fileObject>\n" : "]\n}\n";
    std::string text = head;
    if (p_depth > 1) {
      text += repeated(open, p_depth - 1) + repeated(close, p_depth - 1) + nulls;
    }
    text += tail;
    return Bytes(text.begin(), text.end());
  }
  const bool zbf = format == "zbf";
  if (!zbf) {
    // Class name, no class GUID, the flag byte, the empty GUID text; then the count of objects.
    const Bytes header = text("ArrayOfObjects") + Bytes(16, 0x00) + Bytes{0x00, 0x00};
    const Bytes record = text("raw") + Bytes{0x64, 0x00, 0x00, 0x00} + Bytes{0x00};
    const Bytes innermost = header + Bytes{0x00};
    if (p_depth <= 1) return frameDataFile(record + innermost, false);
    const Bytes inner = nestPlain({{header + base128(1), {}}}, p_depth - 2, innermost);
    return frameDataFile(record + header + base128(1 + p_nulls) + inner + Bytes(p_nulls, 0x00), false);
  }
  Bytes table = base128(3);
  table += base128(1) + text("main_header") + base128(2);
  table += text("fileHeader") + base128(254) + base128(0) + base128(0) + base128(3);
  table += text("fileObject") + base128(255) + base128(0) + base128(1) + base128(0);
  table += base128(2) + text("ArrayOfObjects") + base128(1);
  table += text("objects") + base128(253) + base128(255) + base128(0) + base128(0);
  table += base128(3) + text("FileFormatHeader") + base128(3);
  table += text("format") + base128(15) + base128(0) + base128(0) + base128(0);
  table += text("version") + base128(16) + base128(0) + base128(1) + base128(0);
  table += text("info") + base128(15) + base128(0) + base128(2) + base128(0);
  const Bytes fileHeader = block(block(text("zbf")) + Bytes{0x64} + Bytes{0x00, 0x01});
  const Bytes header = text("ArrayOfObjects") + Bytes(16, 0x00) + Bytes{0x00};
  const Bytes emptyArray{0x00, 0x01};
  Bytes object;
  if (p_depth <= 1) {
    object = block(header + emptyArray);
  } else {
    // Object blocks and their arrays' blocks, one inside the other.
    const Bytes inner = nestBlocks({{header, {}}, {base128(1), {}}}, 2 * (p_depth - 2), block(header + emptyArray));
    Bytes nulls;
    for (size_t i = 0; i < p_nulls; ++i) nulls += Bytes{0x00, 0x01};
    object = block(header + block(base128(1 + p_nulls) + inner + nulls));
  }
  return frameDataFile(table + fileHeader + object, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  Array<unsigned char> data;
  data.pushBackRange(p_data, p_size);
  for (const char* format : FORMATS) {
    loadWhole(data, format);
  }
  const fuzz_generated::Bytes payload(p_data, p_data + p_size);
  loadWhole(toArray(fuzz_generated::frameDataFile(payload, true)), "zbf");
  loadWhole(toArray(fuzz_generated::frameDataFile(payload, false)), "raw");

  FuzzedDataProvider provider(p_data, p_size);
  const fuzz_generated::Shape shape = fuzz_generated::takeShape(provider, 400, 1000, 0);
  const char* format = FORMATS[provider.ConsumeIntegralInRange(0, 3)];
  const bool loaded = loadWhole(toArray(nestedArrays(format, shape.m_depth, shape.m_repeats)), format);
  // The text formats' parsers take 256 levels of elements, two a level of objects.
  const bool text = format[0] == 'x' || format[0] == 'j';
  if (!text) {
    ZOR_FUZZ_CHECK(loaded == (shape.m_depth <= zor::ZOR_MAX_OBJECT_NESTING_DEPTH));
  } else if (shape.m_depth > zor::ZOR_MAX_OBJECT_NESTING_DEPTH) {
    ZOR_FUZZ_CHECK(!loaded);
  }
  return 0;
}
