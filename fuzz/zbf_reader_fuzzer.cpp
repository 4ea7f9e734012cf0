// The zbf reader, through which every message body from a peer passes: any input either fails
// begin or gives a document that can be walked whole. The walk enters every structure, object and
// array the table describes and reads every value in every requested type; each entry must leave
// the reader on the structure it started from (so no input can unbalance the reading of its
// neighbours or reach the end-without-begin assertion), a value read twice reads the same, and a
// string never reads as a number nor a number as a string. Each input is walked as it is and as
// the shape of a document grown from it: structures or objects nested hundreds deep, long arrays
// and long strings (fuzz_generated.h), which must walk whole.
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "fuzz_generated.h"
#include "zor_core/serialization/zbf_deserializer.h"

namespace {

using zor::Array;
using zor::bool_t;
using zor::String;
using zor::ZbfDeserializer;
using zor::ZbfStructureField;
using zor::ZbfStructureReadingKey;

// Deeper than the object nesting that readers of objects take; deeper input is walked to here
// only.
constexpr int MAX_DEPTH = 300;
// Items visited per array.
constexpr uint32_t MAX_ITEMS = 16;

const ZbfStructureReadingKey* current(ZbfDeserializer& p_reader) { return p_reader.getLevel().m_curStructureReadingKey; }

void readScalars(ZbfDeserializer& p_reader, const String& p_name, uint8_t p_type) {
  bool_t found = FALSE;
  bool_t boolean = FALSE;
  int8_t int8 = 0;
  uint8_t uint8 = 0;
  int16_t int16 = 0;
  uint16_t uint16 = 0;
  int32_t int32 = 0;
  uint32_t uint32 = 0;
  uint64_t uint64 = 0;
  float number = 0;
  double real = 0;
  const bool_t scalar = p_type != 15 && p_type < 253;
  // A located scalar was located by its size, so it reads.
  const bool_t booleanRead = p_reader.readSingleBooleanVariable(p_name, found, boolean, nullptr);
  if (scalar) {
    ZOR_FUZZ_CHECK(booleanRead && found && (boolean == 0 || boolean == 1));
  }
  p_reader.readSingleInt8Variable(p_name, found, int8, nullptr);
  p_reader.readSingleUInt8Variable(p_name, found, uint8, nullptr);
  p_reader.readSingleInt16Variable(p_name, found, int16, nullptr);
  p_reader.readSingleUInt16Variable(p_name, found, uint16, nullptr);
  p_reader.readSingleInt32Variable(p_name, found, int32, nullptr);
  p_reader.readSingleUInt32Variable(p_name, found, uint32, nullptr);
  p_reader.readSingleUInt64Variable(p_name, found, uint64, nullptr);
  p_reader.readSingleFloatVariable(p_name, found, number, nullptr);
  p_reader.readSingleDoubleVariable(p_name, found, real, nullptr);
  int64_t first = 0;
  int64_t second = 1;
  bool_t firstFound = FALSE;
  bool_t secondFound = TRUE;
  const bool_t firstRead = p_reader.readSingleInt64Variable(p_name, firstFound, first, nullptr);
  const bool_t secondRead = p_reader.readSingleInt64Variable(p_name, secondFound, second, nullptr);
  ZOR_FUZZ_CHECK(firstRead == secondRead);
  if (firstRead) {
    ZOR_FUZZ_CHECK(firstFound == secondFound && first == second);
  }
  // The other stored forms do not convert.
  if (!scalar) {
    ZOR_FUZZ_CHECK(!firstRead);
  }
  String text("unchanged");
  found = TRUE;
  const bool_t textRead = p_reader.readSingleStringVariable(p_name, found, text, nullptr);
  if (p_type != 15) {
    ZOR_FUZZ_CHECK(textRead && !found && strcmp(text.getData(), "unchanged") == 0);
  }
}

void walk(ZbfDeserializer& p_reader, int p_depth);

void walkArray(ZbfDeserializer& p_reader, const String& p_name, int p_depth) {
  const ZbfStructureReadingKey* before = current(p_reader);
  bool_t found = FALSE;
  uint8_t itemType = 0;
  if (!p_reader.beginReadMultipleVariables(p_name, found, &itemType) || !found) {
    ZOR_FUZZ_CHECK(current(p_reader) == before);
    return;
  }
  const uint32_t count = p_reader.getNumberOfItems();
  ZOR_FUZZ_CHECK(count != 0);
  for (uint32_t i = 0; i < count && i < MAX_ITEMS; ++i) {
    const ZbfStructureReadingKey* itemKey = current(p_reader);
    bool_t present = FALSE;
    if (itemType == 254) {
      String typeName;
      if (p_reader.beginReadUnknownSingleVariableItem(i, typeName) && typeName.getLength() != 0) {
        p_reader.endReadSingleVariableItem();
      }
      if (p_reader.beginReadSingleVariableItem(i, present)) {
        walk(p_reader, p_depth + 1);
        p_reader.endReadSingleVariableItem();
      }
    } else if (itemType == 255) {
      if (p_reader.beginReadSingleObjectItem(i, present) && present) {
        walk(p_reader, p_depth + 1);
        p_reader.endReadSingleObjectItem();
      }
    }
    ZOR_FUZZ_CHECK(current(p_reader) == itemKey);
  }
  p_reader.endReadMultipleVariables(itemType);
  ZOR_FUZZ_CHECK(current(p_reader) == before);
  // The value reads of every kind, whatever the items are.
  Array<int64_t> integers;
  Array<double> reals;
  Array<bool_t> booleans;
  Array<String> strings;
  int32_t buffer[4] = {};
  p_reader.readMultipleInt64Variables(p_name, found, integers, nullptr);
  p_reader.readMultipleDoubleVariables(p_name, found, reals, nullptr);
  p_reader.readMultipleBooleanVariables(p_name, found, booleans, nullptr);
  p_reader.readMultipleStringVariables(p_name, found, strings, nullptr);
  p_reader.readMultipleInt32Variables(p_name, found, 4, buffer, nullptr);
  ZOR_FUZZ_CHECK(current(p_reader) == before);
}

void walk(ZbfDeserializer& p_reader, int p_depth) {
  const ZbfStructureReadingKey* structure = current(p_reader);
  ZOR_FUZZ_CHECK(structure != nullptr);
  if (p_depth >= MAX_DEPTH) {
    return;
  }
  for (size_t i = 0; i < structure->m_fieldsByIndex.getSize(); ++i) {
    const ZbfStructureField* field = structure->m_fieldsByIndex[i];
    ZOR_FUZZ_CHECK(field != nullptr && field->m_fieldIndex == i);
    const String name = field->m_name;
    bool_t found = FALSE;
    readScalars(p_reader, name, field->m_type);
    if (field->m_type == 254) {
      String typeName;
      if (p_reader.beginReadUnknownSingleVariable(name, typeName) && typeName.getLength() != 0) {
        p_reader.endReadSingleVariable();
      }
      if (p_reader.beginReadSingleVariable(name, found) && found) {
        walk(p_reader, p_depth + 1);
        p_reader.endReadSingleVariable();
      }
    } else if (field->m_type == 255) {
      if (p_reader.beginReadSingleObject(name, found) && found) {
        walk(p_reader, p_depth + 1);
        p_reader.endReadSingleObject();
      }
    } else if (field->m_type == 253) {
      walkArray(p_reader, name, p_depth);
    }
    ZOR_FUZZ_CHECK(current(p_reader) == structure);
  }
}

void walkDocument(const uint8_t* p_data, size_t p_size, bool p_mustBegin) {
  ZbfDeserializer reader;
  const bool_t begun = reader.begin(p_data, p_size);
  ZOR_FUZZ_CHECK(begun || !p_mustBegin);
  if (begun) {
    walk(reader, 0);
  }
  // A failed begin leaves the reader begun too.
  ZOR_FUZZ_CHECK(reader.end());
  ZOR_FUZZ_CHECK(!reader.end());
}

// A chain of the structure or class "N" from the input's shape: each value holds the next one in
// "next" (254 or 255; the last an empty block or a null object), then a string, a number and an
// array of numbers, the outermost with the long string and the long array.
fuzz_generated::Bytes generateDocument(const uint8_t* p_data, size_t p_size) {
  using namespace fuzz_generated;
  FuzzedDataProvider provider(p_data, p_size);
  const Shape shape = takeShape(provider, 600, 4000, 20000);
  const bool objects = provider.ConsumeBool();
  const std::string word = provider.ConsumeRandomLengthString(8);
  const int64_t number = provider.ConsumeIntegral<int64_t>();
  const uint8_t nextType = objects ? 255 : 254;
  Bytes table = base128(2);
  table += base128(1) + text("main_header") + base128(1);
  table += text("root") + base128(nextType) + base128(0) + base128(0) + base128(objects ? 0 : 2);
  table += base128(2) + text("N") + base128(4);
  table += text("next") + base128(nextType) + base128(0) + base128(0) + base128(objects ? 0 : 2);
  table += text("text") + base128(15) + base128(0) + base128(1) + base128(0);
  table += text("num") + base128(16) + base128(0) + base128(2) + base128(0);
  table += text("list") + base128(253) + base128(16) + base128(3) + base128(0);
  const uint64_t code = number >= 0 ? static_cast<uint64_t>(number) * 2 : (0 - static_cast<uint64_t>(number)) * 2 + 1;
  const Bytes numberValue = reversedBase128(code);
  const Bytes small = block(text(word)) + numberValue + block(base128(1) + base128(code & 0x3FFF));
  Bytes items = base128(shape.m_repeats);
  for (size_t i = 0; i < shape.m_repeats; ++i) {
    items += base128((code + i) & 0xFFFFF);
  }
  const Bytes large = block(text(word + std::string(shape.m_growth, word.empty() ? 'w' : word[0]))) + numberValue +
                      block(items);
  const Bytes header = objects ? text("N") + Bytes(16, 0x00) + Bytes{0x00} : Bytes();
  const Bytes last = objects ? Bytes{0x00, 0x01} : Bytes{0x00};
  const Bytes inner = shape.m_depth > 1 ? nestBlocks({{header, small}}, shape.m_depth - 1, last) : last;
  return table + block(header + inner + large);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  walkDocument(p_data, p_size, false);
  const fuzz_generated::Bytes generated = generateDocument(p_data, p_size);
  walkDocument(generated.data(), generated.size(), true);
  return 0;
}
