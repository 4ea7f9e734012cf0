// The deferred-file record, the data-format descriptions, the compression settings and the
// compressed-object record: identity and class chains, copies, and their fields under the writing
// convention of each recording format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/object/i_compressed_object.h"
#include "zor_common/object/i_deferred_file_object.h"
#include "zor_common/object/i_lz4_compression_info.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/object/i_zip_compression_info.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/wrappers/w_lz4_compression_info.h"
#include "zor_core/core_test_support.h"
#include "zor_core/format_info/native_format_info.h"

namespace format_info_test {

using zor::GUID_t;
using zor::IObject;
using zor::String;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;

// The string is built from pointer and length, so a zero byte inside it does not cut the compared
// text short.
std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

// The base fixture installs the application data but only prepares the core start-up. This one
// also runs it, because the tests create their objects through the registered classes.
class FormatInfoTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    // A fatal failure in SetUp makes googletest skip the test body, so no test goes on to create
    // objects after a failed start-up.
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

// One row of the identity table: a class name, its GUID and the GUIDs it inherits, nearest base
// first. The pointers refer to the GUID constants and own nothing.
struct IdentityCase {
  const char* m_className;
  const GUID_t* m_classGUID;
  // The class GUIDs the class answers for besides its own, down to Object's.
  std::vector<const GUID_t*> m_bases;
};

// Makes each class once by name and once by GUID, then asks it for its own GUID, those of its
// bases, and some that it must deny. The end of the test checks the initial field values of the
// two concrete compression classes.
TEST_F(FormatInfoTest, EachClassIsRegisteredAndAnswersForItsBasesOnly) {
  const GUID_t* object = &ZOR_OBJECT_CLASS_GUID;
  const GUID_t* format = &ZOR_DATA_FORMAT_INFO_CLASS_GUID;
  const GUID_t* compression = &ZOR_COMPRESSION_INFO_CLASS_GUID;
  // A new class needs its complete chain here, not just its direct base: Lz4CompressionInfo lists
  // CompressionInfo, DataFormatInfo and Object.
  const std::vector<IdentityCase> cases = {
      {"DeferredFileObject", &ZOR_DEFERRED_FILE_OBJECT_CLASS_GUID, {object}},
      {"DataFormatInfo", format, {object}},
      {"NativeFormatInfo", &ZOR_NATIVE_FORMAT_INFO_CLASS_GUID, {format, object}},
      {"CompressionInfo", compression, {format, object}},
      {"Lz4CompressionInfo", &ZOR_LZ4_COMPRESSION_INFO_CLASS_GUID, {compression, format, object}},
      {"ZipCompressionInfo", &ZOR_ZIP_COMPRESSION_INFO_CLASS_GUID, {compression, format, object}},
      {"CompressedObject", &ZOR_COMPRESSED_OBJECT_CLASS_GUID, {object}},
  };
  // None of these four is in a base list above, so each may be answered for by its own class
  // alone. DataFormatInfo and CompressionInfo cannot be added, because other rows inherit from
  // them.
  const std::vector<const GUID_t*> strangers = {&ZOR_DEFERRED_FILE_OBJECT_CLASS_GUID, &ZOR_NATIVE_FORMAT_INFO_CLASS_GUID,
                                                &ZOR_LZ4_COMPRESSION_INFO_CLASS_GUID, &ZOR_COMPRESSED_OBJECT_CLASS_GUID};
  for (const IdentityCase& c : cases) {
    SCOPED_TRACE(c.m_className);
    IObject* byName = zor_createObjectFromName(String(c.m_className));
    ASSERT_NE(byName, nullptr);
    IObject* byGUID = zor_createObjectFromGUIDAndTypeName(*c.m_classGUID, String());
    ASSERT_NE(byGUID, nullptr);
    // The checks are crossed: the object made by GUID is asked for its name and the one made by
    // name for its GUID. The two ways of creation must therefore lead to the same class.
    EXPECT_EQ(text(byGUID->getClassName()), c.m_className);
    EXPECT_TRUE(byName->getClassGUID() == *c.m_classGUID);
    EXPECT_EQ(byName->getClassTemplateTypeSize(), 0u);
    EXPECT_TRUE(byName->findClassGUID(*c.m_classGUID));
    for (const GUID_t* base : c.m_bases) {
      EXPECT_TRUE(byName->findClassGUID(*base));
      // Answering yes to the GUID is not enough; the object must also hand out an interface for
      // that level.
      EXPECT_NE(byName->findInterfaceObjectByClassGUID(*base), nullptr);
    }
    for (const GUID_t* stranger : strangers) {
      // The GUIDs are compared by value to leave out the class itself: NativeFormatInfo is tested
      // against the other three, DataFormatInfo against all four.
      if (*stranger != *c.m_classGUID) {
        EXPECT_FALSE(byName->findClassGUID(*stranger));
      }
    }
    byName->release();
    byGUID->release();
  }
  zor::ILz4CompressionInfo* lz4 = zor_createObject<zor::ILz4CompressionInfo>();
  zor::IZipCompressionInfo* zip = zor_createObject<zor::IZipCompressionInfo>();
  ASSERT_NE(lz4, nullptr);
  ASSERT_NE(zip, nullptr);
  EXPECT_EQ(text(lz4->getFormatName()), "");
  EXPECT_EQ(lz4->getDecompressSize(), 0u);
  EXPECT_EQ(lz4->getAcceleration(), 0u);
  EXPECT_EQ(zip->getLevel(), 0u);
  lz4->release();
  zip->release();
}

// Gives each object values unlike its initial ones, clones it and reads them back through the
// clone. A level that the copy forgot would show up as an empty name, a zero or FALSE.
TEST_F(FormatInfoTest, ClonesAreSeparateObjectsWithEveryLevelCopied) {
  zor::ILz4CompressionInfo* lz4 = zor_createObject<zor::ILz4CompressionInfo>();
  lz4->setFormatName(String("lz4"));
  lz4->setDecompressSize(1000);
  lz4->setAcceleration(7);
  // clone() hands back the general object interface. The cast gives null if the clone was made as
  // a base class without the LZ4 settings.
  auto* lz4Clone = dynamic_cast<zor::ILz4CompressionInfo*>(lz4->clone());
  ASSERT_NE(lz4Clone, nullptr);
  EXPECT_NE(lz4Clone, lz4);
  EXPECT_EQ(text(lz4Clone->getFormatName()), "lz4");
  EXPECT_EQ(lz4Clone->getDecompressSize(), 1000u);
  EXPECT_EQ(lz4Clone->getAcceleration(), 7u);
  // Clearing the clone must leave the source alone. The source is used again below as the settings
  // of the compressed object, where its size of 1000 is still expected.
  lz4Clone->clear();
  EXPECT_EQ(text(lz4Clone->getFormatName()), "");
  EXPECT_EQ(lz4Clone->getAcceleration(), 0u);

  zor::IZipCompressionInfo* zip = zor_createObject<zor::IZipCompressionInfo>();
  zip->setLevel(9);
  zip->setDecompressSize(5);
  auto* zipClone = dynamic_cast<zor::IZipCompressionInfo*>(zip->clone());
  ASSERT_NE(zipClone, nullptr);
  EXPECT_EQ(zipClone->getLevel(), 9u);
  EXPECT_EQ(zipClone->getDecompressSize(), 5u);

  zor::IDeferredFileObject* deferred = zor_createObject<zor::IDeferredFileObject>();
  deferred->setFilePath(String("images/a.zmg"));
  deferred->setReadOnly(TRUE);
  auto* deferredClone = dynamic_cast<zor::IDeferredFileObject*>(deferred->clone());
  ASSERT_NE(deferredClone, nullptr);
  EXPECT_EQ(text(deferredClone->getFilePath()), "images/a.zmg");
  EXPECT_TRUE(deferredClone->isReadOnly());
  deferred->clear();
  EXPECT_FALSE(deferred->isReadOnly());
  EXPECT_EQ(text(deferred->getFilePath()), "");

  // The compressed object's settings are its object-level ones, cloned with it.
  zor::ICompressedObject* compressed = zor_createObject<zor::ICompressedObject>();
  zor::Array<unsigned char> bytes;
  const unsigned char data[] = {1, 2, 3};
  bytes.pushBackRange(data, 3);
  compressed->setCompressedData(bytes);
  // The source settings go in, not the cleared clone, so the nested copy has a value to prove
  // itself by.
  compressed->setCompressionInfo(lz4);
  auto* compressedClone = dynamic_cast<zor::ICompressedObject*>(compressed->clone());
  ASSERT_NE(compressedClone, nullptr);
  EXPECT_EQ(compressedClone->getCompressedData().getSize(), 3u);
  EXPECT_EQ(compressedClone->getCompressedData()[2], 3);
  // The tests do not release a pointer obtained with FALSE.
  ASSERT_NE(compressedClone->getCompressionInfo(FALSE), nullptr);
  // The settings must be cloned along with their owner. If both objects shared them, a change
  // through one would appear in the other.
  EXPECT_NE(compressedClone->getCompressionInfo(FALSE), lz4);
  EXPECT_EQ(compressedClone->getCompressionInfo(FALSE)->getDecompressSize(), 1000u);

  // The pointers have different interface types, so the vector's element type is spelled out to
  // convert them all to IObject.
  for (IObject* object : std::vector<IObject*>{lz4, lz4Clone, zip, zipClone, deferred, deferredClone, compressed,
                                               compressedClone}) {
    object->release();
  }
}

TEST_F(FormatInfoTest, NativeFormatInfoCopiesAndEmptiesItsOriginalFile) {
  zor::INativeFormatInfo* info = zor_createObject<zor::INativeFormatInfo>();
  ASSERT_NE(info, nullptr);
  // The initial access type is checked first, so that the different value set below shows that the
  // clone took it over and did not merely start with it.
  EXPECT_EQ(info->getAccessType(), zor::NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA);
  zor::Array<unsigned char> bytes;
  const unsigned char data[] = {9, 8, 7, 6};
  bytes.pushBackRange(data, 4);
  info->setOriginalFile(bytes);
  info->setAccessType(zor::NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_ORIGINAL_FILE);
  info->setFormatName(String("png"));
  auto* copy = dynamic_cast<zor::INativeFormatInfo*>(info->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getOriginalFile().getSize(), 4u);
  EXPECT_EQ(copy->getOriginalFile()[3], 6);
  EXPECT_EQ(text(copy->getFormatName()), "png");
  EXPECT_EQ(copy->getAccessType(), zor::NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_ORIGINAL_FILE);
  // An empty array must replace the four stored bytes, not be taken as nothing to set.
  info->setOriginalFile(zor::Array<unsigned char>());
  EXPECT_EQ(info->getOriginalFile().getSize(), 0u);
  info->release();
  copy->release();
}

// The last argument picks the direction: FALSE turns a value into its name, TRUE a name into its
// value. The position in the names array is the value, so the order matters: FILE_PATH is 2.
TEST(NativeFormatAccessTypeTest, ConvertsTheThreeNamesBothWaysAndNothingElse) {
  const char* names[] = {"DATA", "ORIGINAL_FILE", "FILE_PATH"};
  for (uint8_t value = 0; value < 3; ++value) {
    String name;
    // 99 belongs to no name, so a conversion that reports success without storing a result fails
    // the comparison.
    uint8_t back = 99;
    EXPECT_TRUE(zor::zor_convertNativeFormatAccessTypeEnum(name, value, FALSE));
    EXPECT_EQ(text(name), names[value]);
    EXPECT_TRUE(zor::zor_convertNativeFormatAccessTypeEnum(name, back, TRUE));
    EXPECT_EQ(back, value);
  }
  // 3 is the first value past the three names. A refused conversion must leave its output as it
  // was, so the name stays KEEP and, further down, the value stays 3.
  String name("KEEP");
  uint8_t value = 3;
  EXPECT_FALSE(zor::zor_convertNativeFormatAccessTypeEnum(name, value, FALSE));
  EXPECT_EQ(text(name), "KEEP");
  // Names are matched with their case: DATA is known, data is not.
  String unknown("data");
  EXPECT_FALSE(zor::zor_convertNativeFormatAccessTypeEnum(unknown, value, TRUE));
  EXPECT_EQ(value, 3);
}

// The root is rounded down: 10 gives 3, since 9 fits and 16 does not. 4294836225 is 65535 squared,
// and 4294967295 is one less than 65536 squared, so it must still give 65535. A single-precision
// root would round that last case up to 65536.
TEST(BytesPerTextLineTest, IsTheIntegerSquareRootOfTheCount) {
  const std::vector<std::pair<size_t, uint32_t>> cases = {{0, 0}, {1, 1}, {3, 1}, {10, 3}, {16, 4}, {17, 4},
                                                          {4294836225u, 65535}, {4294967295u, 65535}};
  for (const auto& c : cases) {
    EXPECT_EQ(zor::zor_getBytesPerTextLine(c.first), c.second) << c.first;
  }
}

// The lines of one write of p_object in p_format, without the header pass.
std::vector<std::string> writeLines(IObject* p_object, RecordingFormatEnum p_format) {
  // The serializer records each call as a line of text, and those lines are the result. The check
  // on the write is EXPECT because googletest's ASSERT macros need a function that returns void.
  RecordingSerializer serializer(p_format);
  zor::bool_t flag = FALSE;
  EXPECT_TRUE(p_object->writeSerialized(&serializer, FALSE, flag));
  return serializer.m_calls;
}

TEST_F(FormatInfoTest, NativeFormatInfoWritesItsFieldsByTheConvention) {
  zor::INativeFormatInfo* info = zor_createObject<zor::INativeFormatInfo>();
  info->setAccessType(zor::NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_FILE_PATH);
  info->setFilePath(String("a.png"));
  zor::Array<unsigned char> bytes;
  // Ten bytes, because the count sets the line length: its root rounded down is 3, which the
  // perLine check below expects.
  const unsigned char data[10] = {};
  bytes.pushBackRange(data, 10);
  info->setOriginalFile(bytes);
  const std::vector<std::string> binary = writeLines(info, RecordingFormatEnum::ZBF);
  // Fatal, because the checks below index all six lines.
  ASSERT_EQ(binary.size(), 6u);
  // rfind with position 0 is a test for a prefix. It leaves the rest of the line open, such as the
  // GUID's value here.
  EXPECT_EQ(binary[0].rfind("writeSingleStringVariable guid=", 0), 0u);
  EXPECT_EQ(binary[1].rfind("writeSingleStringVariable formatName=", 0), 0u);
  EXPECT_EQ(binary[2], "writeSingleUInt8Variable accessType=2 attribute converter");
  EXPECT_EQ(binary[3].rfind("writeSingleStringVariable filePath=a.png", 0), 0u);
  EXPECT_EQ(binary[4].rfind("writeSingleBooleanVariable readOnly=", 0), 0u);
  EXPECT_EQ(binary[5].rfind("writeMultipleUInt8Variables originalFile[10]", 0), 0u);
  EXPECT_NE(binary[5].find("perLine=3"), std::string::npos) << binary[5];

  // Text formats: the simple fields in the first pass, the bytes in the second, the access type
  // by name.
  RecordingSerializer textual(RecordingFormatEnum::TEXT);
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(info->writeSerialized(&textual, FALSE, flag));
  ASSERT_EQ(textual.m_calls.size(), 6u);
  EXPECT_EQ(textual.m_calls[5].rfind("writeMultipleUInt8Variables originalFile", 0), 0u);
  RecordingDeserializer reader(textual.m_document, RecordingFormatEnum::TEXT);
  zor::INativeFormatInfo* back = zor_createObject<zor::INativeFormatInfo>();
  ASSERT_TRUE(back->readSerialized(&reader));
  EXPECT_EQ(back->getAccessType(), zor::NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_FILE_PATH);
  EXPECT_EQ(text(back->getFilePath()), "a.png");
  EXPECT_EQ(back->getOriginalFile().getSize(), 10u);

  // A stream without "accessType" reads as DATA, whatever the object held.
  zor_test::RecordedNode withoutAccessType = textual.m_document;
  // The removal has to succeed, or the next read would find the stored FILE_PATH and the test
  // would not cover a missing field.
  ASSERT_TRUE(withoutAccessType.remove("accessType"));
  RecordingDeserializer missing(withoutAccessType, RecordingFormatEnum::TEXT);
  // The object still holds FILE_PATH from the read before, so DATA can only come from this read
  // resetting the field.
  ASSERT_TRUE(back->readSerialized(&missing));
  EXPECT_EQ(back->getAccessType(), zor::NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA);
  info->release();
  back->release();
}

TEST_F(FormatInfoTest, CompressedObjectWritesItsSettingsAndBytesAsCompositeFields) {
  zor::ICompressedObject* compressed = zor_createObject<zor::ICompressedObject>();
  zor::ILz4CompressionInfo* lz4 = zor_createObject<zor::ILz4CompressionInfo>();
  lz4->setFormatName(String("lz4"));
  lz4->setDecompressSize(64);
  compressed->setCompressionInfo(lz4);
  // The test gives up its own hold here, yet the writes below still need the settings, so the
  // compressed object must keep them by itself.
  lz4->release();
  zor::Array<unsigned char> bytes;
  const unsigned char data[16] = {5};
  bytes.pushBackRange(data, 16);
  compressed->setCompressedData(bytes);

  const std::vector<std::string> binary = writeLines(compressed, RecordingFormatEnum::ZBF);
  std::vector<std::string> topLevel;
  for (const std::string& line : binary) {
    // The nested settings are recorded in the same flat list as their owner, so their GUID line
    // passes the filter as well. The expected list therefore has two: the owner's, then the one
    // inside the settings.
    if (line.rfind("writeSingleStringVariable guid", 0) == 0 || line.rfind("beginWriteSingleObject", 0) == 0 ||
        line.rfind("writeMultipleUInt8Variables compressedData", 0) == 0) {
      // Cutting at the first = or [ drops values and array sizes. The line that begins the
      // settings object is expected to have neither, so its class name and GUID are compared too.
      topLevel.push_back(line.substr(0, line.find_first_of("=[")));
    }
  }
  const std::vector<std::string> expected = {"writeSingleStringVariable guid", "beginWriteSingleObject compressionInfo Lz4CompressionInfo 9f0809ca-0ecd-4897-83e1-588af18477f4",
                                             "writeSingleStringVariable guid", "writeMultipleUInt8Variables compressedData"};
  EXPECT_EQ(topLevel, expected);

  // In a text format the first pass writes only the GUID.
  RecordingSerializer textual(RecordingFormatEnum::TEXT);
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(compressed->writeSerialized(&textual, FALSE, flag));
  EXPECT_EQ(textual.m_calls[0].rfind("writeSingleStringVariable guid", 0), 0u);
  EXPECT_EQ(textual.m_calls[1].rfind("beginWriteSingleObject compressionInfo", 0), 0u);

  // Read back: the settings are recreated by their class GUID.
  RecordingSerializer raw(RecordingFormatEnum::RAW);
  ASSERT_TRUE(compressed->writeSerialized(&raw, FALSE, flag));
  RecordingDeserializer reader(raw.m_document, RecordingFormatEnum::RAW);
  zor::ICompressedObject* back = zor_createObject<zor::ICompressedObject>();
  ASSERT_TRUE(back->readSerialized(&reader));
  // The cast to the LZ4 interface shows that the concrete class came back, not just some
  // compression settings.
  auto* settings = dynamic_cast<zor::ILz4CompressionInfo*>(back->getCompressionInfo(FALSE));
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->getDecompressSize(), 64u);
  EXPECT_EQ(back->getCompressedData().getSize(), 16u);

  // A null stored settings object leaves a new compressed object without settings.
  compressed->setCompressionInfo(nullptr);
  RecordingSerializer withNull(RecordingFormatEnum::RAW);
  ASSERT_TRUE(compressed->writeSerialized(&withNull, FALSE, flag));
  RecordingDeserializer nullReader(withNull.m_document, RecordingFormatEnum::RAW);
  // The earlier object already has settings from its read, so the null is read into a new one.
  zor::ICompressedObject* fresh = zor_createObject<zor::ICompressedObject>();
  ASSERT_TRUE(fresh->readSerialized(&nullReader));
  EXPECT_EQ(fresh->getCompressionInfo(FALSE), nullptr);
  compressed->release();
  back->release();
  fresh->release();
}

// A class of another module that extends the LZ4 settings through the wrapper.
class ExtendedLz4 : public zor::WLz4CompressionInfo {
 public:
  // Called from this constructor, where virtual calls already reach ExtendedLz4; during the base
  // constructor they would not.
  ExtendedLz4() { initObjectInterface(); }
  // The clone has to be an ExtendedLz4, because the test below casts the result with static_cast,
  // which checks nothing at run time.
  IObject* clone() const override {
    ExtendedLz4* copy = new ExtendedLz4();
    // This one call must bring over the fields of every level; the test below reads back the
    // format name, the size and the acceleration.
    copy->copy_Backwards(this);
    return copy;
  }
};

TEST_F(FormatInfoTest, TheWrapperForwardsToItsInnerSettingsAndCopiesEveryLevel) {
  ExtendedLz4* settings = new ExtendedLz4();
  settings->setFormatName(String("lz4"));
  settings->setDecompressSize(12);
  settings->setAcceleration(3);
  EXPECT_TRUE(settings->findClassGUID(ZOR_COMPRESSION_INFO_CLASS_GUID));
  auto* copy = static_cast<ExtendedLz4*>(settings->clone());
  EXPECT_EQ(text(copy->getFormatName()), "lz4");
  EXPECT_EQ(copy->getDecompressSize(), 12u);
  EXPECT_EQ(copy->getAcceleration(), 3u);
  // This pair resets only the class's own level, in the order release, then init. The acceleration
  // drops from 3 to 0, while the format name, held by a level above, stays lz4.
  copy->release_This();
  copy->init_This();
  EXPECT_EQ(copy->getAcceleration(), 0u);
  EXPECT_EQ(text(copy->getFormatName()), "lz4");
  settings->release();
  copy->release();
}

}  // namespace format_info_test
