// How deep objects may nest in a document: an array of objects holding an array of objects, and
// so on. Reading recurses once a level, so the object templates bound the nesting at 256 levels
// (the outermost counted) in every format, and writing refuses to make a deeper document. The
// deep documents are built byte by byte, since no writer makes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/base/log.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/crypto/xxhash.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/raw_deserializer.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_core/serialization/zbf_deserializer.h"

namespace object_nesting {

using zor::Array;
using zor::bool_t;
using zor::IArrayOfObjects;
using zor::IDeserializer;
using zor::IObject;
using zor::String;
using zor_zbf_test::operator+;
using zor_zbf_test::operator+=;
using zor_zbf_test::Bytes;
using zor_zbf_test::reversedBase128;
using zor_zbf_test::text;

const char* const TOO_DEEP = "Objects are nested deeper than 256 levels. Unable to deserialize object ArrayOfObjects";

// The object header of an array of objects without a class GUID, so it is made by its name.
Bytes arrayHeaderZbf() { return text("ArrayOfObjects") + Bytes(16, 0x00) + Bytes{0x00}; }

// An object block of p_depth arrays of objects, each the one item of the one before and the last
// empty. Built inside out by sizes, then written outside in, so a deep chain costs its length.
Bytes nestedArraysZbf(size_t p_depth) {
  const Bytes header = arrayHeaderZbf();
  std::vector<uint64_t> objectContent(p_depth + 1, 0);
  std::vector<uint64_t> arrayContent(p_depth + 1, 0);
  objectContent[1] = header.size() + 2;
  for (size_t k = 2; k <= p_depth; ++k) {
    arrayContent[k] = 1 + objectContent[k - 1] + reversedBase128(objectContent[k - 1]).size();
    objectContent[k] = header.size() + arrayContent[k] + reversedBase128(arrayContent[k]).size();
  }
  Bytes out;
  for (size_t k = p_depth; k >= 2; --k) {
    out += header + Bytes{0x01};
  }
  out += header + Bytes{0x00, 0x01} + reversedBase128(objectContent[1]);
  for (size_t k = 2; k <= p_depth; ++k) {
    out += reversedBase128(arrayContent[k]) + reversedBase128(objectContent[k]);
  }
  return out;
}

// The structures of such a chain; p_mainFields are the top-level fields.
Bytes nestedArraysTable(const std::vector<zor_zbf_test::FieldSpec>& p_mainFields, bool_t p_fileHeader) {
  std::vector<zor_zbf_test::StructureSpec> structures = {{"main_header", p_mainFields}};
  structures.push_back({"ArrayOfObjects", {{"objects", 253, 255, 0, 0}}});
  if (p_fileHeader) {
    structures.push_back({"FileFormatHeader", {{"format", 15, 0, 0, 0}, {"version", 16, 0, 1, 0}, {"info", 15, 0, 2, 0}}});
  }
  return zor_zbf_test::structureTable(structures);
}

// The same chain in raw: no lengths, so each level is the same bytes.
Bytes nestedArraysRaw(size_t p_depth) {
  // Class name, 16 GUID bytes, the flag byte and the empty GUID text of the object.
  const Bytes header = text("ArrayOfObjects") + Bytes(16, 0x00) + Bytes{0x00, 0x00};
  Bytes out;
  out.reserve(p_depth * (header.size() + 1));
  for (size_t k = 1; k < p_depth; ++k) {
    out += header + Bytes{0x01};
  }
  return out + header + Bytes{0x00};
}

// How many arrays of objects are nested in p_object, itself counted.
size_t depthOf(IObject* p_object) {
  size_t depth = 0;
  for (IArrayOfObjects* array = dynamic_cast<IArrayOfObjects*>(p_object); array != nullptr;
       array = array->getSize() != 0 ? dynamic_cast<IArrayOfObjects*>(array->get(0)) : nullptr) {
    ++depth;
  }
  return depth;
}

IArrayOfObjects* makeChain(size_t p_depth) {
  IArrayOfObjects* outer = zor_createObject<IArrayOfObjects>();
  IArrayOfObjects* last = outer;
  for (size_t k = 1; k < p_depth; ++k) {
    IArrayOfObjects* inner = zor_createObject<IArrayOfObjects>();
    last->pushBack(inner);
    inner->release();
    last = inner;
  }
  return outer;
}

class ObjectNestingTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }

  // The object "o" of p_bytes read by p_deserializer: its nesting depth, 0 when the read failed.
  size_t readChain(IDeserializer& p_deserializer, const Bytes& p_bytes, std::string& p_log) {
    IObject* object = nullptr;
    bool_t read = FALSE;
    bool_t found = FALSE;
    p_log = zor_core_test::captureStdout([&] {
      // A line of its own first, as the log folds a line that repeats the one before it.
      zor_printLog("test", FALSE, zor::LogLevelEnum::WARN, "readChain", "Reading %zu bytes with %s", p_bytes.size(),
                   p_deserializer.getClassName().getData());
      EXPECT_TRUE(p_deserializer.begin(p_bytes.data(), p_bytes.size()));
      read = p_deserializer.readSingleObject<IObject>(String("o"), found, &object, String());
      EXPECT_TRUE(p_deserializer.end());
    });
    const size_t depth = read && found ? depthOf(object) : 0;
    if (object != nullptr) {
      object->release();
    }
    return depth;
  }
};

// 256 levels read, the 257th is refused where it starts, and a chain deep enough to exhaust the
// stack of an unbounded reader fails the same way: as the body of a message and as a raw
// document.
TEST_F(ObjectNestingTest, ReadingStopsAtTheNestingBound) {
  for (size_t depth : {size_t{1}, size_t{256}, size_t{257}, size_t{15000}}) {
    SCOPED_TRACE(depth);
    const bool_t within = depth <= 256;
    std::string log;
    zor::ZbfDeserializer zbf;
    const Bytes message = nestedArraysTable({{"o", 255, 0, 0, 0}}, FALSE) + nestedArraysZbf(depth);
    EXPECT_EQ(readChain(zbf, message, log), within ? depth : 0u);
    EXPECT_EQ(zor_core_test::contains(log, TOO_DEEP), !within) << log.substr(0, 2000);
    zor::RawDeserializer raw;
    EXPECT_EQ(readChain(raw, nestedArraysRaw(depth), log), within ? depth : 0u);
    EXPECT_EQ(zor_core_test::contains(log, TOO_DEEP), !within) << log.substr(0, 2000);
  }
}

// A data file of 15,000 levels, about 700 KB, in its checksummed container.
TEST_F(ObjectNestingTest, ADeeplyNestedDataFileDoesNotLoad) {
  // "fileHeader": the text "zbf", version 100 and the empty info, as a structure value.
  const Bytes fileHeader = zor_zbf_test::block(zor_zbf_test::stringValue("zbf") + Bytes{0x64} + Bytes{0x00, 0x01});
  const Bytes payload = nestedArraysTable({{"fileHeader", 254, 0, 0, 3}, {"fileObject", 255, 0, 1, 0}}, TRUE) +
                        fileHeader + nestedArraysZbf(15000);
  zor::GUID_t identifier;
  identifier.fromString("b136dd6d-3d1d-45e6-81ab-6897c140739b");
  const uint64_t checksum = zor_xxHash64(payload.data(), payload.size(), zor::ZOR_ZBF_CHECKSUM_SEED);
  Bytes container(identifier.m_bytes, identifier.m_bytes + 16);
  for (int i = 0; i < 8; ++i) {
    container.push_back(static_cast<uint8_t>(checksum >> (8 * i)));
  }
  for (int i = 0; i < 8; ++i) {
    container.push_back(static_cast<uint8_t>(static_cast<uint64_t>(payload.size()) >> (8 * i)));
  }
  Array<unsigned char> data;
  data.pushBackRange((container + payload).data(), container.size() + payload.size());
  IObject* loaded = reinterpret_cast<IObject*>(1);
  const std::string log = zor_core_test::captureStdout([&] { loaded = zor_loadFromData(data, String("zbf"), String()); });
  EXPECT_EQ(loaded, nullptr);
  EXPECT_TRUE(zor_core_test::contains(log, TOO_DEEP)) << log.substr(0, 2000);

  // The same payload 256 levels deep loads.
  IArrayOfObjects* chain = makeChain(256);
  Array<unsigned char> saved;
  ASSERT_TRUE(zor_saveToData(chain, saved, String("zbf"), FALSE, String()));
  chain->release();
  loaded = zor_loadFromData(saved, String("zbf"), String());
  EXPECT_EQ(depthOf(loaded), 256u);
  if (loaded != nullptr) {
    loaded->release();
  }
}

// Writing refuses what reading would refuse, in every format, and saves the deepest chain that
// reads.
TEST_F(ObjectNestingTest, WritingStopsAtTheNestingBound) {
  IArrayOfObjects* deepest = makeChain(256);
  IArrayOfObjects* tooDeep = makeChain(257);
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    Array<unsigned char> data;
    bool_t saved = TRUE;
    std::string log = zor_core_test::captureStdout(
        [&] { saved = zor_saveToData(tooDeep, data, String(format), FALSE, String()); });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(zor_core_test::contains(
        log, "Objects are nested deeper than 256 levels. Unable to serialize object ArrayOfObjects"))
        << log.substr(0, 2000);
    data.clear();
    ASSERT_TRUE(zor_saveToData(deepest, data, String(format), FALSE, String()));
    // XML elements and JSON values nest twice a level, beyond their parsers' bound of 256.
    if (format[0] == 'r' || format[0] == 'z') {
      IObject* loaded = zor_loadFromData(data, String(format), String());
      EXPECT_EQ(depthOf(loaded), 256u);
      if (loaded != nullptr) {
        loaded->release();
      }
    }
  }
  deepest->release();
  tooDeep->release();
}

}  // namespace object_nesting
