// The readers and writers as framework objects: created by interface, name and class GUID through
// the core module, their identity chains, the arrays they share by reference, clearing, copies,
// and the wrappers of other modules that forward to them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_binary_reader.h"
#include "zor_common/serialization/i_binary_writer.h"
#include "zor_common/serialization/i_reader.h"
#include "zor_common/serialization/i_text_writer.h"
#include "zor_common/serialization/i_writer.h"
#include "zor_common/wrappers/w_binary_reader.h"
#include "zor_common/wrappers/w_binary_writer.h"
#include "zor_common/wrappers/w_text_writer.h"
#include "zor_core/core_test_support.h"
#include "zor_core/wrapper_test_support.h"

namespace zor_reader_writer_test {

using zor::Array;
using zor::bool_t;
using zor::GUID_t;
using zor::IBinaryReader;
using zor::IBinaryWriter;
using zor::IObject;
using zor::IReader;
using zor::ITextWriter;
using zor::IWriter;
using zor::RawTypeEnum;
using zor::String;

typedef std::vector<uint8_t> Bytes;

// Builds the string from pointer and length rather than from a terminator, so a name holding a
// zero byte would still compare in full.
std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

Bytes bytesOf(const Array<unsigned char>& p_array) {
  return Bytes(p_array.getData(), p_array.getData() + p_array.getSize());
}

// The returned array has no counted reference yet: only readers and writers add to its count. That
// is why tests expect 0 once these let go, still use the pointer, and finish with their own
// release().
Array<unsigned char>* newArray(const Bytes& p_bytes) {
  Array<unsigned char>* array = new Array<unsigned char>();
  array->pushBackRange(p_bytes.data(), p_bytes.size());
  return array;
}

// Base fixture for tests that need the classes registered. The base SetUp has to run first because
// coreInitialize() is called on the m_appData it leaves behind, and the creation calls in the
// tests come after both.
class ReaderWriterTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

// Checks that three routes lead to the same class: the interface type, the class name and the
// class GUID. Each route's result is compared through the name or GUID that the others use, so a
// mismatched registration shows up in at least one of them.
TEST_F(ReaderWriterTest, EachClassIsCreatedByInterfaceNameAndGUID) {
  struct Case {
    IObject* object;
    const char* name;
    GUID_t guid;
  };
  // All five objects are created while this table is initialised, before the loop checks the
  // first. Each pass then releases its own entry together with the two objects it made by name and
  // by GUID.
  const Case cases[] = {
      {zor_createObject<IReader>(), "Reader", ZOR_READER_CLASS_GUID},
      {zor_createObject<IBinaryReader>(), "BinaryReader", ZOR_BINARY_READER_CLASS_GUID},
      {zor_createObject<IWriter>(), "Writer", ZOR_WRITER_CLASS_GUID},
      {zor_createObject<IBinaryWriter>(), "BinaryWriter", ZOR_BINARY_WRITER_CLASS_GUID},
      {zor_createObject<ITextWriter>(), "TextWriter", ZOR_TEXT_WRITER_CLASS_GUID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.object, nullptr);
    EXPECT_EQ(text(c.object->getClassName()), c.name);
    EXPECT_EQ(c.object->getClassGUID(), c.guid);
    IObject* byName = zor_createObjectFromName(String(c.name));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->getClassGUID(), c.guid);
    IObject* byGUID = zor_createObjectFromGUIDAndTypeName(c.guid, String());
    ASSERT_NE(byGUID, nullptr);
    EXPECT_EQ(text(byGUID->getClassName()), c.name);
    byGUID->release();
    byName->release();
    c.object->release();
  }
}

// The lookup must succeed for the class itself and its ancestors, and fail both for an unrelated
// reader and for the text writer, which is a sibling sharing only the writer base.
TEST_F(ReaderWriterTest, TheClassGUIDChainRunsThroughTheBaseClasses) {
  IBinaryWriter* writer = zor_createObject<IBinaryWriter>();
  struct Case {
    GUID_t guid;
    bool found;
  };
  for (const Case& c :
       {Case{ZOR_BINARY_WRITER_CLASS_GUID, true}, Case{ZOR_WRITER_CLASS_GUID, true}, Case{ZOR_OBJECT_CLASS_GUID, true},
        Case{ZOR_READER_CLASS_GUID, false}, Case{ZOR_TEXT_WRITER_CLASS_GUID, false}}) {
    EXPECT_EQ(writer->findClassGUID(c.guid), c.found ? TRUE : FALSE);
    // The cast gives the comparison the IObject address of the same instance, so a hit has to
    // return this very object and a miss null.
    EXPECT_EQ(writer->findInterfaceObjectByClassGUID(c.guid), c.found ? static_cast<IObject*>(writer) : nullptr);
  }
  writer->release();
}

TEST_F(ReaderWriterTest, TheBinaryReaderReadsTheArrayItHolds) {
  IBinaryReader* reader = zor_createObject<IBinaryReader>();
  Array<unsigned char>* data = newArray({0x2A, 0xAC, 0x02});
  reader->setInputData(data);
  EXPECT_EQ(reader->getInputData(), data);
  // The reader part and its byte stream each hold a reference.
  EXPECT_EQ(data->getRefCount(), 2u);
  // Setting the array already held must leave the count at 2; a setter that only added references
  // would reach 4 here.
  reader->setInputData(data);
  EXPECT_EQ(data->getRefCount(), 2u);
  uint8_t first = 0;
  uint32_t value = 0;
  ASSERT_TRUE(reader->readSingleUInt8(first));
  // The first read consumed 0x2A, so this one starts at 0xAC. Its low seven bits give 44, its high
  // bit says another byte follows, and 0x02 adds 2 * 128, making 300.
  ASSERT_TRUE(reader->readSingleUInt32Base128(value, FALSE));
  EXPECT_EQ(first, 0x2A);
  EXPECT_EQ(value, 300u);

  // Clearing drops both references and the input pointer, so the next read has to fail with a
  // logged message instead of touching the old array.
  reader->clear();
  EXPECT_EQ(reader->getInputData(), nullptr);
  EXPECT_EQ(data->getRefCount(), 0u);
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(reader->readSingleUInt8(first)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to read bytes, internal data is NULL")) << log;

  // A cleared reader accepts input again, and passing null releases it just as clear() does.
  reader->setInputData(data);
  reader->setInputData(nullptr);
  EXPECT_EQ(reader->getInputData(), nullptr);
  EXPECT_EQ(data->getRefCount(), 0u);
  reader->release();
  data->release();
}

TEST_F(ReaderWriterTest, AClearedBinaryWriterKeepsItsOutputButWritesNoMore) {
  IBinaryWriter* writer = zor_createObject<IBinaryWriter>();
  Array<unsigned char>* data = new Array<unsigned char>();
  writer->setOutputData(data);
  ASSERT_TRUE(writer->beginBlock());
  ASSERT_TRUE(writer->writeSingleUInt16Base128(300, TRUE));
  ASSERT_TRUE(writer->endBlock());
  // The first two bytes are 300 in Base-128 with the byte order reversed, 0x02 before 0xAC, as the
  // TRUE argument asks. The last 0x02 is the block's size, which endBlock() appends after the
  // content.
  EXPECT_EQ(bytesOf(*data), (Bytes{0x02, 0xAC, 0x02}));
  // TRUE adds a reference for the caller, giving 3 with the writer's two, and it must be paired
  // with the release() below. The later calls pass FALSE and release nothing.
  Array<unsigned char>* taken = writer->getOutputData(TRUE);
  EXPECT_EQ(taken, data);
  EXPECT_EQ(data->getRefCount(), 3u);
  taken->release();

  // Unlike the reader, the writer still returns its array after clear(). Only writing stops: the
  // attempt below fails, logs, and leaves the three bytes as they were.
  writer->clear();
  EXPECT_EQ(writer->getOutputData(FALSE), data);
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(writer->writeSingleUInt8(1)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Internal data is NULL, cannot write anything")) << log;
  EXPECT_EQ(data->getSize(), 3u);
  writer->release();
  // The caller's reference outlives the writer.
  EXPECT_EQ(data->getRefCount(), 0u);
  data->release();
}

// A reader's copy refers to the same input array, while a writer's copy starts without output, so
// two writers never append to one array by way of cloning.
TEST_F(ReaderWriterTest, ClonesShareTheInputButNeverTheOutput) {
  Array<unsigned char>* data = newArray({0x07});
  IBinaryReader* reader = zor_createObject<IBinaryReader>();
  reader->setInputData(data);
  IObject* clone = reader->clone();
  // The copy's reader part and byte stream take a reference each.
  EXPECT_EQ(data->getRefCount(), 4u);
  IBinaryReader* readerClone =
      static_cast<IBinaryReader*>(clone->findInterfaceObjectByClassGUID(ZOR_BINARY_READER_CLASS_GUID));
  ASSERT_NE(readerClone, nullptr);
  EXPECT_EQ(readerClone->getInputData(), data);
  // The copy reads the shared input from its first byte.
  float value = 0;
  // The lowest bit carries the sign and the rest the magnitude: 0x07 is 3 shifted left by one plus
  // 1, hence -3.
  ASSERT_TRUE(readerClone->readSingleFloatBase128(value, FALSE));
  EXPECT_EQ(value, -3.0f);
  clone->release();
  reader->release();
  EXPECT_EQ(data->getRefCount(), 0u);

  IReader* plain = zor_createObject<IReader>();
  plain->setInputData(data);
  IObject* plainClone = plain->clone();
  // A plain reader has no byte stream, so original and copy account for one reference each,
  // against two each for the binary reader above.
  EXPECT_EQ(data->getRefCount(), 2u);
  plainClone->release();
  plain->release();

  // The casts give the list a single element type, since the three creation calls return different
  // interface pointers.
  for (IWriter* writer : {zor_createObject<IWriter>(), static_cast<IWriter*>(zor_createObject<IBinaryWriter>()),
                          static_cast<IWriter*>(zor_createObject<ITextWriter>())}) {
    SCOPED_TRACE(text(writer->getClassName()));
    writer->setOutputData(data);
    IObject* copy = writer->clone();
    // clone() returns an IObject, so the writer interface is looked up by GUID. The lookup adds no
    // reference, and releasing the copy once is enough.
    IWriter* writerCopy = static_cast<IWriter*>(copy->findInterfaceObjectByClassGUID(ZOR_WRITER_CLASS_GUID));
    ASSERT_NE(writerCopy, nullptr);
    EXPECT_EQ(writerCopy->getOutputData(FALSE), nullptr);
    EXPECT_EQ(text(copy->getClassName()), text(writer->getClassName()));
    copy->release();
    writer->release();
  }
  EXPECT_EQ(data->getRefCount(), 0u);
  data->release();
}

// A binary writer and reader of another module, each over the core implementation.
class TracingWriter : public zor::WBinaryWriter {
 public:
  // Called in the most derived constructor, where virtual calls already reach this class's
  // overrides; from a base constructor they would not.
  TracingWriter() { initObjectInterface(); }
  // Counts calls that arrive through the wrapper, then forwards, so the output stays the same as
  // without the override.
  bool_t writeSingleUInt8(const uint8_t& p_value) override {
    ++m_bytes;
    return zor::WBinaryWriter::writeSingleUInt8(p_value);
  }
  int m_bytes = 0;
};

class TracingReader : public zor::WBinaryReader {
 public:
  TracingReader() { initObjectInterface(); }
};

TEST_F(ReaderWriterTest, WrappersForwardToTheCoreImplementation) {
  TracingWriter* writer = new TracingWriter();
  Array<unsigned char>* data = new Array<unsigned char>();
  writer->setOutputData(data);
  const int32_t values[] = {-1, 64};
  ASSERT_TRUE(writer->beginBlock());
  ASSERT_TRUE(writer->writeSingleUInt8(9));
  // The count is not stored in the output, so the reader has to ask for the same two values.
  ASSERT_TRUE(writer->writeMultipleInt32Base128(2, values));
  ASSERT_TRUE(writer->writeSingleInt32Ext(-1));
  ASSERT_TRUE(writer->endBlock());
  // Only the direct call is counted. The multiple-value write, the Ext write and the size byte
  // from endBlock() do not come back through the override.
  EXPECT_EQ(writer->m_bytes, 1);
  // After 0x09 come -1 as 0x03 (magnitude 1 shifted left, sign bit set) and 64 as 0x80 0x01 (128
  // in Base-128). The Ext value takes five bytes, 0x03 and the four bytes of -1. The closing 0x09
  // is the block size: 1 + 1 + 2 + 5.
  EXPECT_EQ(bytesOf(*data), (Bytes{0x09, 0x03, 0x80, 0x01, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x09}));
  EXPECT_EQ(text(writer->getClassName()), "BinaryWriter");

  TracingReader* reader = new TracingReader();
  reader->setInputData(data);
  // Blocks are registered between beginGroupOfBlocks() and endGroupOfBlocks(), then selected by
  // index before any value is read; popGroupOfBlocks() closes the sequence at the end.
  ASSERT_TRUE(reader->beginGroupOfBlocks());
  ASSERT_TRUE(reader->pushBlock(RawTypeEnum::ZOR_RAW_TYPE_OBJECT));
  reader->endGroupOfBlocks();
  ASSERT_TRUE(reader->readFromBlockIndex(0));
  uint8_t first = 0;
  int32_t read[2] = {0, 0};
  int32_t ext = 0;
  ASSERT_TRUE(reader->readSingleUInt8(first));
  ASSERT_TRUE(reader->readMultipleInt32Base128(2, read));
  ASSERT_TRUE(reader->readSingleInt32Ext(ext));
  EXPECT_EQ(first, 9);
  EXPECT_EQ(read[0], -1);
  EXPECT_EQ(read[1], 64);
  EXPECT_EQ(ext, -1);
  // The block ends there: its size byte is not part of it.
  EXPECT_FALSE(reader->readSingleUInt8(first));
  ASSERT_TRUE(reader->popGroupOfBlocks());
  reader->release();
  writer->release();
  EXPECT_EQ(data->getRefCount(), 0u);
  data->release();
}

#if defined(__x86_64__) || defined(__aarch64__)
using zor_core_test::slotOf;

// The own operations follow IObject's 43, each level after its base's.
TEST(ReaderWriterLayoutTest, OwnOperationsFollowTheBaseInterfaces) {
  // These slots are the binary layout that modules calling through the interfaces rely on. Each
  // base takes 43 to 45, so derived operations start at 46; adding, removing or moving a virtual
  // function in a base would shift every slot after it.
  EXPECT_EQ(slotOf(&IReader::getInputData), 43u);
  EXPECT_EQ(slotOf(&IReader::getReaderReserved), 45u);
  EXPECT_EQ(slotOf(&IBinaryReader::readBytes), 46u);
  // The reserved operation comes 52 slots after readBytes, so an operation inserted between them
  // breaks this check even if readBytes stays in place.
  EXPECT_EQ(slotOf(&IBinaryReader::getBinaryReaderReserved), 46u + 52u);
  EXPECT_EQ(slotOf(&IWriter::getOutputData), 43u);
  EXPECT_EQ(slotOf(&IBinaryWriter::writeBytes), 46u);
  EXPECT_EQ(slotOf(&IBinaryWriter::getBinaryWriterReserved), 46u + 40u);
  EXPECT_EQ(slotOf(&ITextWriter::getTextWriterReserved), 46u);
}
#endif

}  // namespace zor_reader_writer_test
