// The single-object templates over the recording formats: the entry written for an object and
// its placeholders, creation on reading by GUID, name and default class with the check against
// the field's interface, the trust rules for placeholders, and the data-document members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/object/i_compressed_object.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/object/i_deferred_file_object.h"
#include "zor_common/object/i_lz4_compression_info.h"
#include "zor_common/records/file_format_header.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_core/serialization/object_templates_support.h"

namespace object_templates_test {
namespace {

using zor::ICompressionInfo;
using zor::IObject;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;

const char* const LZ4_GUID = "9f0809ca-0ecd-4897-83e1-588af18477f4";
const char* const NATIVE_GUID = "8fb966fc-c151-4269-b544-738bc877e5ec";

// The caller owns the returned reference. The format name names the compressor and p_size the
// unpacked size; the placeholder tests store both and vary them to provoke refusals.
zor::ILz4CompressionInfo* makeLz4(uint64_t p_size) {
  zor::ILz4CompressionInfo* settings = zor_createObject<zor::ILz4CompressionInfo>();
  settings->setFormatName(String("lz4"));
  settings->setDecompressSize(p_size);
  return settings;
}

TEST_F(ObjectTemplatesTest, AnObjectIsWrittenWithItsClassNameAndGUIDAndDescribedInTheHeaderPass) {
  zor::ILz4CompressionInfo* settings = makeLz4(5);
  RecordingSerializer serializer(RecordingFormatEnum::ZBF);
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(serializer.writeHeaderSingleObject(String("field"), settings, flag));
  ASSERT_TRUE(serializer.writeHeaderSingleObject<IObject>(String("none"), nullptr, flag));
  ASSERT_TRUE(serializer.writeSingleObject(String("field"), settings));
  const std::vector<std::string>& calls = serializer.m_calls;
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls.front(), "beginWriteHeaderStructure Lz4CompressionInfo");
  // Positions around this declaration are checked relative to it, because the number of calls that
  // describe the class depends on its fields.
  const auto declared = std::find(calls.begin(), calls.end(), "writeHeaderVariable field 255 0");
  ASSERT_NE(declared, calls.end());
  // The class description is closed directly before the field that uses it. The null field follows
  // with a declaration alone, and then the object itself is written.
  EXPECT_EQ(*(declared - 1), "endWriteHeaderStructure");
  EXPECT_EQ(*(declared + 1), "writeHeaderVariable none 255 0");
  EXPECT_EQ(*(declared + 2), std::string("beginWriteSingleObject field Lz4CompressionInfo ") + LZ4_GUID);
  EXPECT_EQ(calls.back(), "endWriteSingleObject");

  RecordingSerializer nullWriter(RecordingFormatEnum::RAW);
  ASSERT_TRUE(nullWriter.writeSingleObject<IObject>(String("field"), nullptr));
  // A null object is recorded as this one call, with no class name or GUID and no closing call.
  EXPECT_EQ(nullWriter.m_calls, std::vector<std::string>{"writeNullObject"});
  settings->release();
}

// One row of the creation table: what the document claims about the class, the fallback the reader
// offers and the class that should come out.
struct CreationCase {
  const char* m_name;
  // The stored class name and GUID text that replace those written.
  const char* m_className;
  const char* m_classGUID;
  // Tried last, when neither GUID nor name gives an object with the interface asked for.
  const char* m_defaultClassName;
  // The class read, or null for a field read as absent.
  const char* m_expected;
};

TEST_F(ObjectTemplatesTest, ReadingCreatesByGUIDThenNameThenDefaultAndKeepsOnlyWhatTheFieldAsksFor) {
  // The GUID wins over a wrong name, the name serves without a GUID, and the default comes last.
  // Each candidate must also offer the interface: NATIVE_GUID creates a class that is no
  // compression info, so that row falls back to CompressionInfo, and a default of the wrong kind
  // gives nothing.
  const std::vector<CreationCase> cases = {
      {"by GUID", "Lz4CompressionInfo", LZ4_GUID, "", "Lz4CompressionInfo"},
      {"by GUID whatever the name", "Renamed", LZ4_GUID, "", "Lz4CompressionInfo"},
      {"by name without GUID", "Lz4CompressionInfo", "", "", "Lz4CompressionInfo"},
      {"unknown class, default", "NoSuchClass", "", "ZipCompressionInfo", "ZipCompressionInfo"},
      {"unknown class, no default", "NoSuchClass", "", "", nullptr},
      {"no class name, no default", "", "", "", nullptr},
      {"not the interface by GUID, default", "NativeFormatInfo", NATIVE_GUID, "CompressionInfo", "CompressionInfo"},
      {"not the interface by name, no default", "NativeFormatInfo", "", "", nullptr},
      {"a default that is not the interface", "NoSuchClass", "", "NativeFormatInfo", nullptr},
  };
  zor::ILz4CompressionInfo* settings = makeLz4(5);
  for (const CreationCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    // Fields are found by name, so a class other than the one written reads what it knows.
    RecordedNode document = writeField(settings, RecordingFormatEnum::TEXT);
    findEntry(document, "field").m_typeName = c.m_className;
    findEntry(document, "field").m_classGUID = c.m_classGUID;
    RecordingDeserializer reader(document, RecordingFormatEnum::TEXT);
    ICompressionInfo* read = nullptr;
    // Starts at TRUE so that the rows without a result prove the reader set it to FALSE.
    zor::bool_t found = TRUE;
    // The result is TRUE in every row. A class that cannot be created counts as an absent field
    // and not as a failed read, so callers have to look at found.
    ASSERT_TRUE(reader.readSingleObject(String("field"), found, &read, String(c.m_defaultClassName)));
    if (c.m_expected == nullptr) {
      EXPECT_FALSE(found);
      EXPECT_EQ(read, nullptr);
    } else {
      EXPECT_TRUE(found);
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(text(read->getClassName()), c.m_expected);
      read->release();
    }
    // The entry has to be passed over even when no object came of it, or the following field would
    // be lost.
    expectAfterField(&reader);
  }
  settings->release();
}

TEST_F(ObjectTemplatesTest, AnAbsentFieldLeavesThePointerAlone) {
  RecordedNode document;
  RecordingDeserializer reader(document, RecordingFormatEnum::TEXT);
  // An address that is only compared and not followed. A null start could not show the difference
  // between a pointer left alone and one reset.
  IObject* marker = reinterpret_cast<IObject*>(0x10);
  IObject* read = marker;
  zor::bool_t found = TRUE;
  // The default class is for an entry whose own class is of no use. With no entry at all, nothing
  // is created from it.
  ASSERT_TRUE(reader.readSingleObject(String("field"), found, &read, String("Object")));
  EXPECT_FALSE(found);
  EXPECT_EQ(read, marker);
}

// A document holding a deferred-file placeholder for p_path under "field".
RecordedNode deferredDocument(const char* p_path) {
  IObject* object = zor_createObject<IObject>();
  object->setDeferredFile(String(p_path));
  RecordingSerializer serializer(RecordingFormatEnum::RAW);
  // Only the placeholder is written. With saving on, the serializer would also try to save the
  // object to the path, which fails in these tests.
  serializer.setSaveDeferredFiles(FALSE);
  EXPECT_TRUE(serializer.writeSingleObject(String("field"), object));
  object->release();
  return serializer.m_document;
}

// A document holding a compressed placeholder with p_settings and p_bytes under "field".
RecordedNode compressedDocument(ICompressionInfo* p_settings, const zor::Array<unsigned char>& p_bytes) {
  // The caller keeps its reference to p_settings and releases it itself, which it may do as soon
  // as the document is returned.
  zor::ICompressedObject* compressed = zor_createObject<zor::ICompressedObject>();
  compressed->setCompressionInfo(p_settings);
  compressed->setCompressedData(p_bytes);
  RecordingSerializer serializer(RecordingFormatEnum::RAW);
  EXPECT_TRUE(serializer.writeSingleObject(String("field"), compressed));
  compressed->release();
  return serializer.m_document;
}

// Reads "field" expecting the placeholder refused: FALSE, not found, no object, and p_message
// logged (the logger folds a line repeated at once, so a repeat passes an empty message).
void expectRefused(zor::IDeserializer* p_reader, const std::string& p_message) {
  // All three results are preset so that a refusal has to show itself: found and result start at
  // TRUE and must both come back FALSE.
  IObject* read = nullptr;
  zor::bool_t found = TRUE;
  zor::bool_t result = TRUE;
  const std::string log = captureStdout([&] { result = p_reader->readSingleObject(String("field"), found, &read, String()); });
  EXPECT_FALSE(result);
  EXPECT_FALSE(found);
  EXPECT_EQ(read, nullptr);
  EXPECT_TRUE(contains(log, p_message)) << log;
}

TEST_F(ObjectTemplatesTest, AnUntrustedReaderRefusesBothPlaceholders) {
  zor::Array<unsigned char> bytes;
  bytes.pushBack(1);
  zor::ILz4CompressionInfo* settings = makeLz4(10);
  // One document for each kind of placeholder, since both make the reader do more than read: one
  // opens another file, the other unpacks nested data.
  const RecordedNode documents[] = {deferredDocument("images/a.zmg"), compressedDocument(settings, bytes)};
  for (const RecordedNode& document : documents) {
    RecordingDeserializer fake(document, RecordingFormatEnum::RAW);
    expectRefused(&fake, "is only accepted from trusted data");
    // A real companion is untrusted too until its creator says otherwise.
    CompanionRecordingDeserializer withCompanion(document, RecordingFormatEnum::RAW);
    expectRefused(&withCompanion, "");
  }
  settings->release();
}

TEST_F(ObjectTemplatesTest, ATrustedReaderRefusesPathsThatLeaveTheDocumentsDirectory) {
  // Covers parent steps, absolute paths, a drive letter and an empty path, with both kinds of
  // slash. "images/../../a.zbf" goes one level down and two up, ending above the directory, so
  // looking only at the start of a path would miss it.
  const char* paths[] = {"../a.zbf", "images/../../a.zbf", "images\\..\\..\\a.zbf", "..", "/etc/a.zbf",
                         "\\a.zbf", "C:/a.zbf", ""};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    // Written with a harmless path first; the hostile one is put straight into the stored entry
    // afterwards, so the writing side has no say in it.
    RecordedNode document = deferredDocument("placeholder");
    // The stored path as a peer could have written it.
    RecordedNode& placeholder = *findEntry(document, "field").m_node;
    findEntry(placeholder, "filePath").m_texts = {path};
    CompanionRecordingDeserializer reader(document, RecordingFormatEnum::RAW);
    reader.setWorkingDirectory(String("/data"));
    // An untrusted reader would refuse before looking at the path, so the reader must be trusted
    // for the path message to appear.
    ASSERT_TRUE(zor_setDeserializerTrusted(&reader, TRUE));
    expectRefused(&reader, "only relative paths below the document are accepted");
  }
}

TEST_F(ObjectTemplatesTest, ATrustedReaderFollowsNoPlaceholderPastTheDepthLimit) {
  RecordedNode document = deferredDocument("images/a.zmg");
  CompanionRecordingDeserializer reader(document, RecordingFormatEnum::RAW);
  ASSERT_TRUE(zor_setDeserializerTrusted(&reader, TRUE));
  // The path is acceptable and the reader trusted, so only the depth can cause the refusal.
  // Standing at the limit is already enough: the next placeholder would be the ninth.
  ASSERT_TRUE(zor_setDeserializerPlaceholderDepth(&reader, zor::ZOR_MAX_PLACEHOLDER_DEPTH));
  expectRefused(&reader, "nested deeper than 8 placeholders");
}

// One row of the size table: a compressor, the number of compressed bytes, the unpacked size
// claimed for them and which of two refusals is due.
struct BoundCase {
  const char* m_compressor;
  size_t m_compressedSize;
  uint64_t m_decompressSize;
  // The refusal that comes before any allocation, else the failed decompression.
  bool m_outOfBounds;
};

TEST_F(ObjectTemplatesTest, ADecompressSizeIsBoundedByTheCompressorsExpansionBeforeAnythingIsAllocated) {
  // Ten bytes may claim up to 10 * 255 = 2550 bytes for lz4 and 10 * 1032 = 10320 for zip. Each
  // limit is tried exactly and one byte above. The last row names neither of them and lies one
  // byte over 512 MiB.
  const std::vector<BoundCase> cases = {
      {"lz4", 10, 2551, true},
      {"lz4", 10, 2550, false},
      {"zip", 10, 10321, true},
      {"zip", 10, 10320, false},
      {"other", 10, 512ull * 1024 * 1024 + 1, true},
  };
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(std::string(c.m_compressor) + " " + std::to_string(c.m_decompressSize));
    zor::ILz4CompressionInfo* settings = makeLz4(c.m_decompressSize);
    // Only the name is changed; the settings object stays an lz4 one, so the bound must follow the
    // stored name and not the class.
    settings->setFormatName(String(c.m_compressor));
    zor::Array<unsigned char> bytes;
    ASSERT_TRUE(bytes.resize(c.m_compressedSize));
    // Zero bytes do not unpack to the sizes claimed, so a row within its bound is still refused,
    // but by the decompression and with the other message.
    memset(bytes.getData(), 0, bytes.getSize());
    RecordedNode document = compressedDocument(settings, bytes);
    settings->release();
    CompanionRecordingDeserializer reader(document, RecordingFormatEnum::RAW);
    ASSERT_TRUE(zor_setDeserializerTrusted(&reader, TRUE));
    expectRefused(&reader, c.m_outOfBounds ? "is out of bounds" : "unable to decompress data");
  }
}

TEST_F(ObjectTemplatesTest, CompressedBytesThatDoNotGiveTheStoredSizeAreRefused) {
  zor::Array<unsigned char> plain;
  ASSERT_TRUE(plain.resize(100));
  memset(plain.getData(), 'x', 100);
  zor::Array<unsigned char> compressed;
  // A result of 0 means that nothing was compressed. The loop below relies on real data, so the
  // test stops here in that case.
  ASSERT_NE(zor_compressData(String("lz4"), plain.getData(), plain.getSize(), compressed, TRUE), 0u);
  bool first = true;
  // The data unpacks to 100 bytes. Claiming one less and one more shows that the size must match
  // exactly and is no mere upper limit.
  for (uint64_t size : {99ull, 101ull}) {
    zor::ILz4CompressionInfo* settings = makeLz4(size);
    RecordedNode document = compressedDocument(settings, compressed);
    settings->release();
    CompanionRecordingDeserializer reader(document, RecordingFormatEnum::RAW);
    ASSERT_TRUE(zor_setDeserializerTrusted(&reader, TRUE));
    // Both rounds log the same line and the logger folds the repeat, so only the first can ask for
    // the text.
    expectRefused(&reader, first ? "The object cannot be deserialized from data in lz4: unable to decompress data" : "");
    first = false;
  }
}

// What a write left in the document's "field" entry: the class name stored.
std::string storedClass(const RecordingSerializer& p_serializer) {
  // findEntry gives access to an entry that can be changed, so it gets a copy and not the document
  // of the const serializer.
  RecordedNode document = p_serializer.m_document;
  return findEntry(document, "field").m_typeName;
}

TEST_F(ObjectTemplatesTest, AnObjectWithADeferredFileIsWrittenAsItsPlaceholderAndKeepsItsPath) {
  // The same object goes through all the writes below, so each also shows that the one before left
  // its deferred path in place.
  IObject* object = zor_createObject<IObject>();
  object->setDeferredFile(String("images/a.zmg"));

  RecordingSerializer notSaving(RecordingFormatEnum::RAW);
  notSaving.setSaveDeferredFiles(FALSE);
  ASSERT_TRUE(notSaving.writeSingleObject(String("field"), object));
  EXPECT_EQ(storedClass(notSaving), "DeferredFileObject");
  EXPECT_NE(std::find(notSaving.m_calls.begin(), notSaving.m_calls.end(),
                      "writeSingleStringVariable filePath=images/a.zmg attribute"),
            notSaving.m_calls.end());

  // A read-only file is never written back, so nothing else is attempted.
  object->setDeferredFileReadOnly(TRUE);
  // Saving is not switched off on this serializer, so the read-only mark alone must keep it from
  // trying. An attempt would log the missing format, as the next write does, and the log is
  // expected to be empty.
  RecordingSerializer readOnly(RecordingFormatEnum::RAW);
  std::string log = captureStdout([&] { EXPECT_TRUE(readOnly.writeSingleObject(String("field"), object)); });
  EXPECT_EQ(log, "");
  EXPECT_NE(std::find(readOnly.m_calls.begin(), readOnly.m_calls.end(), "writeSingleBooleanVariable readOnly=1 attribute"),
            readOnly.m_calls.end());

  // Saving the file needs a format for its extension; the failure fails the write and the object
  // keeps its path.
  object->setDeferredFileReadOnly(FALSE);
  // Neither switched off nor read-only, so the write tries to save the file first. No format is
  // known for "zmg", which makes the whole write fail.
  RecordingSerializer saving(RecordingFormatEnum::RAW);
  saving.setWorkingDirectory(String("/data"));
  log = captureStdout([&] { EXPECT_FALSE(saving.writeSingleObject(String("field"), object)); });
  EXPECT_TRUE(contains(log, "Unable to find serializer for format: zmg")) << log;
  ASSERT_NE(object->getDeferredFile(), nullptr);
  EXPECT_EQ(text(*object->getDeferredFile()), "images/a.zmg");

  bool_t flag = FALSE;
  RecordingSerializer header(RecordingFormatEnum::ZBF);
  ASSERT_TRUE(header.writeHeaderSingleObject(String("field"), object, flag));
  // The header must describe the class that is really stored, here the placeholder and not the
  // object's own class.
  EXPECT_EQ(header.m_calls.front(), "beginWriteHeaderStructure DeferredFileObject");
  object->release();
}

TEST_F(ObjectTemplatesTest, ACompressedWriteThatCannotSaveFailsAndLeavesTheSettingsOnTheObject) {
  IObject* object = zor_createObject<IObject>();
  zor::ILz4CompressionInfo* settings = makeLz4(0);
  object->setCompressionInfo(settings);
  // The recording serializer is none of the four formats, so no nested document can be saved.
  RecordingSerializer serializer(RecordingFormatEnum::ZBF);
  captureStdout([&] { EXPECT_FALSE(serializer.writeSingleObject(String("field"), object)); });
  // The settings must be the very same object after the failed write, otherwise a later attempt
  // would store the object uncompressed.
  EXPECT_EQ(object->getCompressionInfo(FALSE), settings);
  // Still only the test's own reference: the object adds none to the count, and the failed write
  // neither keeps nor drops one. The release at the end is therefore the last.
  EXPECT_EQ(settings->getRefCount(), 1u);

  bool_t flag = FALSE;
  RecordingSerializer header(RecordingFormatEnum::ZBF);
  ASSERT_TRUE(header.writeHeaderSingleObject(String("field"), object, flag));
  ASSERT_GE(header.m_calls.size(), 2u);
  EXPECT_EQ(header.m_calls.front(), "beginWriteHeaderStructure CompressedObject");
  // A compressed placeholder carries its settings, so the header needs their class as well as the
  // placeholder's.
  EXPECT_NE(std::find(header.m_calls.begin(), header.m_calls.end(), "beginWriteHeaderStructure Lz4CompressionInfo"),
            header.m_calls.end());
  EXPECT_EQ(object->getCompressionInfo(FALSE), settings);
  EXPECT_EQ(settings->getRefCount(), 1u);
  settings->release();
  object->release();
}

TEST(ObjectFormatNameTest, TheSerializerClassNameNamesTheFormat) {
  // The format is recognised as a part of the class name, so a suffix such as ".v2" does no harm.
  // Case matters: "zbfserializer" gives an empty name, like a class that names no format.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"RawSerializer", "raw"},     {"ZbfSerializer", "zbf"},       {"XmlSerializer", "xml"},
      {"JsonSerializer", "json"},   {"RawDeserializer", "raw"},     {"JsonDeserializer", "json"},
      {"ZbfSerializer.v2", "zbf"},  {"Minimal", ""},                {"zbfserializer", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(text(zor_getObjectFormatName(String(c.first))), c.second) << c.first;
  }
}

TEST_F(ObjectTemplatesTest, ADataDocumentHoldsTheHeaderPassTheFileHeaderAndTheObject) {
  zor::FileFormatHeader header;
  header.m_format = "zgp";
  zor::ILz4CompressionInfo* settings = makeLz4(1);

  // Without an object the call fails before anything is written, so no header is left behind
  // without its content.
  RecordingSerializer empty(RecordingFormatEnum::ZBF);
  EXPECT_FALSE(empty.writeHeaderAndObjectToFile(header, nullptr));
  EXPECT_TRUE(empty.m_calls.empty());

  RecordingSerializer raw(RecordingFormatEnum::RAW);
  ASSERT_TRUE(raw.writeHeaderAndObjectToFile(header, settings));
  // The raw format has no header pass, so the file header is the first thing in the document. The
  // object comes last.
  EXPECT_EQ(raw.m_calls.front(), "beginWriteSingleVariable fileHeader");
  EXPECT_EQ(raw.m_calls.back(), "endWriteSingleObject");

  RecordingSerializer zbf(RecordingFormatEnum::ZBF);
  ASSERT_TRUE(zbf.writeHeaderAndObjectToFile(header, settings));
  const std::vector<std::string>& calls = zbf.m_calls;
  // This format describes its structures first, and both parts of the document, file header and
  // object, have to be declared there.
  EXPECT_EQ(calls.front(), "beginWriteHeader");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "writeHeaderVariable fileHeader 254 0 FileFormatHeader"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "writeHeaderVariable fileObject 255 0"), calls.end());

  RecordingSerializer xml(RecordingFormatEnum::TEXT);
  // The class name makes the difference: the declaration is written because the serializer is
  // called XmlSerializer, not merely because the format is a text one.
  xml.m_className = "XmlSerializer";
  ASSERT_TRUE(xml.writeHeaderAndObjectToFile(header, settings));
  EXPECT_EQ(xml.m_calls.front(), "beginWriteSingleVariable xml declaration");

  // Reading it back: the header is found; without one the read succeeds and finds none.
  RecordingDeserializer reader(raw.m_document, RecordingFormatEnum::RAW);
  zor::FileFormatHeader back;
  zor::bool_t found = FALSE;
  ASSERT_TRUE(reader.readHeaderFromFile(found, back));
  EXPECT_TRUE(found);
  EXPECT_EQ(text(back.m_format), "zgp");
  RecordedNode nothing;
  RecordingDeserializer bare(nothing, RecordingFormatEnum::TEXT);
  // Reset because the read before left it TRUE. The next read must turn it to FALSE while still
  // succeeding.
  found = TRUE;
  ASSERT_TRUE(bare.readHeaderFromFile(found, back));
  EXPECT_FALSE(found);
  RecordingDeserializer xmlReader(nothing, RecordingFormatEnum::TEXT);
  // The same empty document as before, but a reader with the XML name insists on the declaration,
  // so its absence fails the read instead of counting as no header.
  xmlReader.m_className = "XmlDeserializer";
  const std::string log = captureStdout([&] { EXPECT_FALSE(xmlReader.readHeaderFromFile(found, back)); });
  EXPECT_TRUE(contains(log, "Xml header not found, non standard xml format")) << log;
  settings->release();
}

}  // namespace
}  // namespace object_templates_test
