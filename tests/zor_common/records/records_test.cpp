// The framework's value records: the calls each makes to a serializer (pinned with the recording
// fake, in both pass conventions and in the structure pass), their round trips through every
// recording format, the GUID text rules, the sub-data id names, binding, copying and clearing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/object/minimal_object.h"
#include "zor_common/records/file_format_header.h"
#include "zor_common/records/guid_digest_pair.h"
#include "zor_common/records/named_resource_id.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/records/object_name_reference.h"
#include "zor_common/records/rank_guid_pair.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/records/xml_format_header.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/variant/object_guid_reference.h"

namespace {

using zor::bool_t;
using zor::GUID_t;
using zor::String;
using zor_test::RecordedNode;
using zor_test::RecordingFormatEnum;
using zor_test::recordWrite;
// What the recording fakes log: one string per call, in call order. Comparing two lists therefore
// checks the order and the number of calls as well as their content.
typedef std::vector<std::string> Calls;

constexpr GUID_t GUID_A = zor_makeGUID("0123abcd-4567-89ef-0a1b-2c3d4e5f6071");
constexpr GUID_t GUID_B = zor_makeGUID("fedcba98-7654-3210-0f1e-2d3c4b5a6978");
// The same digits as GUID_A in the lower-case form the records write; a change to one of the pair
// has to be made in the other.
const std::string TEXT_A = "0123abcd-4567-89ef-0a1b-2c3d4e5f6071";
const std::string TEXT_B = "fedcba98-7654-3210-0f1e-2d3c4b5a6978";

// Each value differs from the default, which is an empty format, version 100 and an empty info, so
// a field that was not carried over shows.
zor::FileFormatHeader makeFileHeader() {
  zor::FileFormatHeader header;
  header.m_format = "scene";
  header.m_version = 7;
  header.m_info = "made here";
  return header;
}

// The format and the version are attributes and the info is an element, so a full write takes both
// passes. The structure pass names the keys without their values.
TEST(RecordsTest, TheFileHeaderWritesItsInfoInTheElementPass) {
  const zor::FileFormatHeader header;
  const Calls values = {"writeSingleStringVariable format= attribute",
                        "writeSingleUInt32Variable version=100 attribute", "writeSingleStringVariable info= element"};
  EXPECT_EQ(recordWrite(header, RecordingFormatEnum::RAW), values);
  EXPECT_EQ(recordWrite(header, RecordingFormatEnum::TEXT), values);
  EXPECT_EQ(recordWrite(header, RecordingFormatEnum::ZBF, TRUE),
            (Calls{"writeHeaderSingleStringVariable format", "writeHeaderSingleUInt32Variable version",
                   "writeHeaderSingleStringVariable info"}));
  // A failed attribute pass ends the write: the element pass is not run.
  zor_test::RecordingSerializer serializer(RecordingFormatEnum::TEXT);
  // Counted from 0, so the very first call fails, and the log ends there with the version missing
  // too.
  serializer.m_failAtCall = 0;
  bool_t flag = FALSE;
  EXPECT_EQ(header.writeSerialized(&serializer, FALSE, flag), FALSE);
  EXPECT_EQ(serializer.m_calls, (Calls{"writeSingleStringVariable format= attribute => FALSE"}));
}

// Every record's value calls in a binary format, in field order. Text formats make the same calls
// (all these fields are attributes) with the sub-data id's name in place of its number.
TEST(RecordsTest, EachRecordWritesItsKeysInOrder) {
  // Declared ahead of the table because lambdas in it capture these two by reference; they have to
  // outlive the calls in the loop below.
  zor::ObjectInputGUIDReference input(nullptr, GUID_A, 3);
  zor::ObjectNameReference byName;
  // With no object to bind, this just stores the name.
  byName.refObject(nullptr, String("door"));
  struct Case {
    const char* record;
    // The flag asks for the structure pass instead of the value pass.
    std::function<Calls(RecordingFormatEnum, bool_t)> write;
    // The value calls as a binary format logs them; the text and structure expectations are
    // derived from this list in the loop.
    Calls raw;
  };
  const Case cases[] = {
      {"XmlFormatHeader",
       [](RecordingFormatEnum f, bool_t h) { return recordWrite(zor::XmlFormatHeader(), f, h); },
       {"writeSingleStringVariable version=1.0 attribute", "writeSingleStringVariable encoding=utf-8 attribute"}},
      {"ObjectNameReference",
       [&](RecordingFormatEnum f, bool_t h) { return recordWrite(byName, f, h); },
       {"writeSingleStringVariable nameRef=door attribute"}},
      {"ObjectGUIDReference",
       [](RecordingFormatEnum f, bool_t h) { return recordWrite(zor::ObjectGUIDReference(nullptr, GUID_B), f, h); },
       {"writeSingleStringVariable guidRef=" + TEXT_B + " attribute"}},
      {"ObjectInputGUIDReference",
       [&](RecordingFormatEnum f, bool_t h) { return recordWrite(input, f, h); },
       {"writeSingleStringVariable guidRef=" + TEXT_A + " attribute",
        "writeSingleUInt32Variable inputIndex=3 attribute"}},
      {"RankGUIDPair",
       [](RecordingFormatEnum f, bool_t h) { return recordWrite(zor::RankGUIDPair(-2, GUID_A), f, h); },
       {"writeSingleInt32Variable rank=-2 attribute", "writeSingleStringVariable guidRef=" + TEXT_A + " attribute"}},
      {"GUIDDigestPair",
       [](RecordingFormatEnum f, bool_t h) {
         return recordWrite(zor::GUIDDigestPair(String("a.png"), GUID_A, GUID_B), f, h);
       },
       {"writeSingleStringVariable name=a.png attribute", "writeSingleStringVariable guidRef=" + TEXT_A + " attribute",
        "writeSingleStringVariable digestRef=" + TEXT_B + " attribute"}},
      {"ResourceID",
       [](RecordingFormatEnum f, bool_t h) { return recordWrite(zor::ResourceID(GUID_A, 0xFFFFFFFEu), f, h); },
       {"writeSingleStringVariable guidRef=" + TEXT_A + " attribute",
        "writeSingleUInt32Variable subDataID=4294967294 attribute converter"}},
      {"NamedResourceID",
       [](RecordingFormatEnum f, bool_t h) {
         // The null GUID is written as an empty text, and the key is still there.
         return recordWrite(zor::NamedResourceID(String("icon"), GUID_t(), 0xFFFFFFFFu), f, h);
       },
       {"writeSingleStringVariable guidRef= attribute",
        "writeSingleUInt32Variable subDataID=4294967295 attribute converter",
        "writeSingleStringVariable name=icon attribute"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.write(RecordingFormatEnum::RAW, FALSE), c.raw) << c.record;
    Calls text = c.raw;
    for (std::string& call : text) {
      // The equals sign and the trailing space make sure that a whole value is matched, not a part
      // of a longer number.
      const size_t none = call.find("=4294967294 ");
      const size_t max = call.find("=4294967295 ");
      // Eleven characters are the equals sign and the ten digits, so the space before the next
      // word stays: subDataID=4294967294 attribute becomes subDataID=NONE attribute.
      if (none != std::string::npos) call.replace(none, 11, "=NONE");
      if (max != std::string::npos) call.replace(max, 11, "=MAX");
    }
    EXPECT_EQ(c.write(RecordingFormatEnum::TEXT, FALSE), text) << c.record;
    // The structure pass declares the same keys, strings and GUID texts as strings.
    const Calls header = c.write(RecordingFormatEnum::ZBF, TRUE);
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(header.size(), c.raw.size()) << c.record;
    for (size_t i = 0; i < header.size(); ++i) {
      // Takes the expected call apart to build the structure one. From writeSingleUInt32Variable
      // inputIndex=3 attribute, kind starts at UInt32Variable and name is inputIndex, which gives
      // writeHeaderSingleUInt32Variable inputIndex.
      const std::string kind = c.raw[i].substr(std::string("writeSingle").size());
      const std::string name = kind.substr(kind.find(' ') + 1, kind.find('=') - kind.find(' ') - 1);
      EXPECT_EQ(header[i], "writeHeaderSingle" + kind.substr(0, kind.find(' ')) + " " + name) << c.record;
    }
  }
}

// Writes p_value through p_format and reads the document back into p_read.
template <typename R>
void roundTrip(const R& p_value, RecordingFormatEnum p_format, R& p_read) {
  zor_test::RecordingSerializer serializer(p_format);
  bool_t flag = FALSE;
  // An ASSERT in a helper leaves only the helper. The calling test goes on, so its own checks of
  // the read values run even after a failed write or read.
  ASSERT_EQ(p_value.writeSerialized(&serializer, FALSE, flag), TRUE);
  // Must be given the format the document was written in, as the forms differ, for example in the
  // sub-data id names.
  zor_test::RecordingDeserializer deserializer(serializer.m_document, p_format);
  ASSERT_EQ(p_read.readSerialized(&deserializer), TRUE);
}

TEST(RecordsTest, EveryRecordRoundTripsInEveryFormat) {
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    zor::FileFormatHeader header;
    roundTrip(makeFileHeader(), format, header);
    EXPECT_STREQ(header.m_format.getData(), "scene");
    EXPECT_EQ(header.m_version, 7u);
    EXPECT_STREQ(header.m_info.getData(), "made here");

    zor::XmlFormatHeader xml;
    // The default version is also the expected one, so it is emptied first; otherwise a reader
    // that skipped the key would pass.
    xml.m_version = "";
    zor::XmlFormatHeader written;
    written.m_encoding = "latin1";
    roundTrip(written, format, xml);
    EXPECT_STREQ(xml.m_version.getData(), "1.0");
    EXPECT_STREQ(xml.m_encoding.getData(), "latin1");

    zor::ObjectNameReference byName;
    zor::ObjectNameReference named;
    named.refObject(nullptr, String("door"));
    roundTrip(named, format, byName);
    EXPECT_STREQ(byName.getName().getData(), "door");

    // Starts with another GUID and another index, so both results must come from the document.
    zor::ObjectInputGUIDReference input(nullptr, GUID_B, 99);
    roundTrip(zor::ObjectInputGUIDReference(nullptr, GUID_A, 4), format, input);
    EXPECT_EQ(input.getGUID(), GUID_A);
    EXPECT_EQ(input.getInputIndex(), 4u);
    // Reading leaves the reference marked as changed.
    EXPECT_EQ(input.isDirty(), TRUE);

    zor::RankGUIDPair rank;
    roundTrip(zor::RankGUIDPair(-9, GUID_B), format, rank);
    EXPECT_EQ(rank.m_rank, -9);
    EXPECT_EQ(rank.m_guid, GUID_B);

    zor::GUIDDigestPair digest;
    roundTrip(zor::GUIDDigestPair(String("a"), GUID_A, GUID_B), format, digest);
    EXPECT_STREQ(digest.m_name.getData(), "a");
    EXPECT_EQ(digest.m_guid, GUID_A);
    EXPECT_EQ(digest.m_digest, GUID_B);

    zor::NamedResourceID resource(String("old"), GUID_B, 1);
    // Covers zero, a plain number and the two values that text formats write as NONE and MAX. One
    // record is reused for the four reads, so each must replace the id left by the one before.
    for (uint32_t id : {0u, 12u, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
      roundTrip(zor::NamedResourceID(String("icon"), GUID_A, id), format, resource);
      EXPECT_EQ(resource.m_subDataID, id);
    }
    EXPECT_EQ(resource.m_guid, GUID_A);
    EXPECT_STREQ(resource.m_name.getData(), "icon");
  }
}

TEST(RecordsTest, AnAllZeroGUIDIsTheEmptyTextAndReadsBackAsZeroBecauseReadingClears) {
  // Starts at non-zero values, so the zeros checked below cannot be left over from construction.
  zor::RankGUIDPair read(5, GUID_A);
  roundTrip(zor::RankGUIDPair(0, GUID_t()), RecordingFormatEnum::TEXT, read);
  EXPECT_TRUE(read.m_guid.isNull());
  EXPECT_EQ(read.m_rank, 0);
  // The headers do not clear: a field the document lacks keeps its value.
  RecordedNode document;
  // The only key in this document. The version and the info are missing, the read still succeeds,
  // and both keep the values of makeFileHeader.
  document.addValue("String", "format", "scene");
  zor_test::RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
  zor::FileFormatHeader header = makeFileHeader();
  ASSERT_EQ(header.readSerialized(&deserializer), TRUE);
  EXPECT_EQ(header.m_version, 7u);
  EXPECT_STREQ(header.m_info.getData(), "made here");
}

TEST(RecordsTest, OnlyAWholeGUIDTextReads) {
  struct Case {
    std::string text;
    bool reads;
  };
  // Upper-case digits are accepted. The refused texts include several with the full 36 characters,
  // such as the one with a moved dash and the one in braces, so checking the length alone would
  // not be enough.
  const Case cases[] = {
      {TEXT_A, true},
      {"0123ABCD-4567-89EF-0A1B-2C3D4E5F6071", true},
      {"0123abcd", false},
      {"0123abcd-4567-89ef-0a1b-2c3d4e5f607", false},
      {"0123abcd-4567-89ef-0a1b-2c3d4e5f60710", false},
      {"0123abcd-4567-89ef-0a1b-2c3d4e5f607g", false},
      {"0123abcd-4567-89ef-0a1b+2c3d4e5f6071", false},
      {" 123abcd-4567-89ef-0a1b-2c3d4e5f6071", false},
      {"0123abcd-4567-89ef-0a1b-2c3d-4e5f607", false},
      {"{0123abcd-4567-89ef-0a1b-2c3d4e5f60}", false},
  };
  for (const Case& c : cases) {
    RecordedNode document;
    document.addValue("String", "guidRef", c.text);
    zor_test::RecordingDeserializer deserializer(document, RecordingFormatEnum::ZBF);
    // Bound to GUID_B first: after a refused text the reference must hold the null GUID, neither
    // the old one nor the part that could be read.
    zor::ObjectGUIDReference reference(nullptr, GUID_B);
    EXPECT_EQ(reference.readSerialized(&deserializer), c.reads ? TRUE : FALSE) << c.text;
    EXPECT_EQ(reference.getGUID(), c.reads ? GUID_A : GUID_t()) << c.text;
  }
  // Every GUID field of every record refuses a partial GUID.
  const std::string partial = "0123abcd-4567";
  struct Reader {
    const char* key;
    // Each reader makes its own fresh record, so no result depends on the one before.
    std::function<bool_t(zor::IDeserializer*)> read;
  };
  // GUIDDigestPair appears twice, once for each of its two GUID keys.
  const Reader readers[] = {
      {"guidRef",
       [](zor::IDeserializer* d) {
         zor::ObjectInputGUIDReference r;
         return r.readSerialized(d);
       }},
      {"guidRef",
       [](zor::IDeserializer* d) {
         zor::RankGUIDPair r;
         return r.readSerialized(d);
       }},
      {"guidRef",
       [](zor::IDeserializer* d) {
         zor::GUIDDigestPair r;
         return r.readSerialized(d);
       }},
      {"digestRef",
       [](zor::IDeserializer* d) {
         zor::GUIDDigestPair r;
         return r.readSerialized(d);
       }},
      {"guidRef",
       [](zor::IDeserializer* d) {
         zor::ResourceID r;
         return r.readSerialized(d);
       }},
      {"guidRef",
       [](zor::IDeserializer* d) {
         zor::NamedResourceID r;
         return r.readSerialized(d);
       }},
  };
  for (const Reader& r : readers) {
    RecordedNode document;
    document.addValue("String", r.key, partial);
    zor_test::RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
    EXPECT_EQ(r.read(&deserializer), FALSE) << r.key;
  }
}

// The document is complete and valid; the fake refuses one key by name. The log must end at that
// key, which shows that digestRef was not asked for after the failure.
TEST(RecordsTest, ReadingStopsAtTheFirstFailedKey) {
  zor_test::RecordingSerializer serializer(RecordingFormatEnum::ZBF);
  bool_t flag = FALSE;
  ASSERT_EQ(zor::GUIDDigestPair(String("a"), GUID_A, GUID_B).writeSerialized(&serializer, FALSE, flag), TRUE);
  zor_test::RecordingDeserializer deserializer(serializer.m_document, RecordingFormatEnum::ZBF);
  deserializer.m_refusedName = "guidRef";
  zor::GUIDDigestPair read;
  EXPECT_EQ(read.readSerialized(&deserializer), FALSE);
  EXPECT_EQ(deserializer.m_calls,
            (Calls{"readSingleStringVariable name", "readSingleStringVariable guidRef => FALSE"}));
}

TEST(RecordsTest, SubDataIdNamesReadAsTheirValues) {
  for (const char* text : {"MAX", "NONE", "17"}) {
    RecordedNode document;
    // In a text format the field may hold a name or plain digits, although it is declared as a
    // number.
    document.addValue("UInt32", "subDataID", text);
    zor_test::RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
    // Starts at 0, which none of the three texts means.
    zor::ResourceID id(GUID_A, 0);
    ASSERT_EQ(id.readSerialized(&deserializer), TRUE) << text;
    EXPECT_EQ(id.m_subDataID, std::string(text) == "MAX"    ? 0xFFFFFFFFu
                              : std::string(text) == "NONE" ? 0xFFFFFFFEu
                                                            : 17u);
    // Reading clears first: the GUID the document lacks is zero.
    EXPECT_TRUE(id.m_guid.isNull());
  }
}

TEST(RecordsTest, BindingKeepsOrReplacesTheGUIDAndHoldsOneCount) {
  // Held by plain pointers and released at the very end, after the inner scopes have closed. The
  // counts checked on the way are those of the references alone: 1 while bound, 0 once unbound.
  zor_test::MinimalObjectT<>* object = new zor_test::MinimalObjectT<>();
  zor_test::MinimalObjectT<>* other = new zor_test::MinimalObjectT<>();
  {
    zor::ObjectGUIDReference reference(nullptr, GUID_A);
    // Lowered so that the flag seen after binding must have been raised by refObject.
    reference.setDirty(FALSE);
    // A null GUID together with an object means keep the stored one.
    reference.refObject(object, GUID_t());
    EXPECT_EQ(reference.getGUID(), GUID_A);
    EXPECT_EQ(reference.getObject(), object);
    EXPECT_EQ(reference.isDirty(), TRUE);
    EXPECT_EQ(object->getRefCount(), 1u);
    // Binding the same object again with a real GUID replaces the GUID but must not take a second
    // count.
    reference.refObject(object, GUID_B);
    EXPECT_EQ(object->getRefCount(), 1u);
    EXPECT_EQ(reference.getGUID(), GUID_B);

    // A copy is unbound and dirty; the source keeps its count.
    reference.setDirty(FALSE);
    zor::ObjectGUIDReference copy(reference);
    EXPECT_EQ(copy.getObject(), nullptr);
    EXPECT_EQ(copy.getGUID(), GUID_B);
    EXPECT_EQ(copy.isDirty(), TRUE);
    EXPECT_EQ(object->getRefCount(), 1u);

    // Without an object the null GUID is taken as it is, so this both unbinds and clears.
    reference.refObject(nullptr, GUID_t());
    EXPECT_TRUE(reference.getGUID().isNull());
    EXPECT_EQ(object->getRefCount(), 0u);
  }
  {
    zor::ObjectNameReference reference;
    reference.refObject(nullptr, String("door"));
    // The name reference follows the same rule: an empty name with an object keeps door, a
    // non-empty one replaces it.
    reference.refObject(other, String(""));
    EXPECT_STREQ(reference.getName().getData(), "door");
    reference.refObject(other, String("gate"));
    EXPECT_EQ(other->getRefCount(), 1u);
    EXPECT_STREQ(reference.getName().getData(), "gate");
    zor::ObjectNameReference copy;
    // Assignment, like copy construction, carries the name over but not the object.
    copy = reference;
    EXPECT_EQ(copy.getObject(), nullptr);
    EXPECT_STREQ(copy.getName().getData(), "gate");
    const auto& referenceItself = reference;
    // Self-assignment must be told apart from a copy: running the copy steps on itself would drop
    // the binding, as the copy above shows.
    reference = referenceItself;
    EXPECT_EQ(reference.getObject(), other);
    // With neither object nor name, the stored name is emptied and the count given back.
    reference.refObject(nullptr, String(""));
    EXPECT_EQ(reference.getName().getLength(), 0u);
    EXPECT_EQ(other->getRefCount(), 0u);
  }
  {
    // The constructor binds too and takes its count at once.
    zor::ObjectInputGUIDReference input(other, GUID_A, 2);
    EXPECT_EQ(other->getRefCount(), 1u);
    // Moves from one object to the other in a single call: the old count is given back, the null
    // GUID keeps GUID_A, and the index is replaced.
    input.refObjectInputIndex(object, GUID_t(), 5);
    EXPECT_EQ(input.getInputIndex(), 5u);
    EXPECT_EQ(input.getGUID(), GUID_A);
    EXPECT_EQ(other->getRefCount(), 0u);
    // Clearing drops the index and the binding together, including the count on the object.
    input.clear();
    EXPECT_EQ(input.getInputIndex(), 0u);
    EXPECT_EQ(input.getObject(), nullptr);
    EXPECT_EQ(object->getRefCount(), 0u);
  }
  // Safe to do only here, when no reference is left that could still point at the objects.
  object->release();
  other->release();
}

TEST(RecordsTest, ClearingAndSelfAssignment) {
  zor::NamedResourceID named(String("icon"), GUID_A, 3);
  const auto& namedItself = named;
  // Goes through a second name for the same record; the text and the id have to survive it.
  named = namedItself;
  EXPECT_STREQ(named.m_name.getData(), "icon");
  EXPECT_EQ(named.m_subDataID, 3u);
  named.clear();
  EXPECT_EQ(named.m_name.getLength(), 0u);
  EXPECT_TRUE(named.m_guid.isNull());
  // A cleared sub-data id is the NONE constant and not 0, which is an ordinary id that round trips
  // as such.
  EXPECT_EQ(named.m_subDataID, zor::ResourceID::SUB_DATA_ID_NONE);

  zor::GUIDDigestPair digest(String("a"), GUID_A, GUID_B);
  zor::GUIDDigestPair assigned;
  assigned = digest;
  EXPECT_EQ(assigned.m_digest, GUID_B);
  // The source is cleared after the assignment was checked, and its own digest and name must both
  // be empty then.
  digest.clear();
  EXPECT_TRUE(digest.m_digest.isNull());
  EXPECT_EQ(digest.m_name.getLength(), 0u);

  zor::FileFormatHeader header = makeFileHeader();
  // Copied before the self-assignment, so the two checks at the end cover a copied header and one
  // assigned to itself.
  zor::FileFormatHeader copy(header);
  const auto& headerItself = header;
  header = headerItself;
  EXPECT_STREQ(copy.m_info.getData(), "made here");
  EXPECT_STREQ(header.m_format.getData(), "scene");
}

TEST(RecordsTest, ResourcePathsReachTheirFields) {
  zor::NamedResourceID named(String("icon"), GUID_A, 3);
  struct Case {
    const char* path;
    // The address the path must lead to inside this very record; null marks a path that must not
    // resolve.
    void* field;
    zor::VariableTypeEnum type;
  };
  // Paths use the serialized keys, so guidRef leads to m_guid. The three fields are leaves: a
  // further step such as name.first finds nothing, just as an unknown key does.
  const Case cases[] = {
      {"name", &named.m_name, zor::VariableTypeEnum::ZOR_VARIABLE_STRING},
      {"subDataID", &named.m_subDataID, zor::VariableTypeEnum::ZOR_VARIABLE_UINT32},
      {"guidRef", &named.m_guid, zor::VariableTypeEnum::ZOR_VARIABLE_GUID},
      {"name.first", nullptr, zor::VariableTypeEnum::ZOR_VARIABLE_NONE},
      {"subDataID.x", nullptr, zor::VariableTypeEnum::ZOR_VARIABLE_NONE},
      {"other", nullptr, zor::VariableTypeEnum::ZOR_VARIABLE_NONE},
  };
  for (const Case& c : cases) {
    zor::VariableReference* reference = named.getVariableReferenceByPath(String(c.path));
    if (c.field == nullptr) {
      EXPECT_EQ(reference, nullptr) << c.path;
      // Nothing was handed out in this case, so there is nothing to release.
      continue;
    }
    ASSERT_NE(reference, nullptr) << c.path;
    // Comparing addresses shows that the reference points at the record's own field and not at a
    // copy of its value.
    EXPECT_EQ(reference->getPointer(), c.field) << c.path;
    EXPECT_EQ(reference->getType(), c.type) << c.path;
    // The caller has to release the reference it got from the lookup.
    reference->release();
  }
  // The name key belongs to NamedResourceID; a plain ResourceID does not resolve it.
  zor::ResourceID plain;
  EXPECT_EQ(plain.getVariableReferenceByPath(String("name")), nullptr);
}

// The registered names are the bare type names without the namespace, compared as exact text.
TEST(RecordsTest, TypeNames) {
  EXPECT_STREQ(zor_getNameAssociatedToType<zor::FileFormatHeader>().getData(), "FileFormatHeader");
  EXPECT_STREQ(zor_getNameAssociatedToType<zor::XmlFormatHeader>().getData(), "XmlFormatHeader");
  EXPECT_STREQ(zor_getNameAssociatedToType<zor::ObjectNameReference>().getData(), "ObjectNameReference");
  EXPECT_STREQ(zor_getNameAssociatedToType<zor::ObjectGUIDReference>().getData(), "ObjectGUIDReference");
  EXPECT_STREQ(zor_getNameAssociatedToType<zor::ObjectInputGUIDReference>().getData(), "ObjectInputGUIDReference");
  EXPECT_STREQ(zor_getNameAssociatedToType<zor::RankGUIDPair>().getData(), "RankGUIDPair");
  EXPECT_STREQ(zor_getNameAssociatedToType<zor::GUIDDigestPair>().getData(), "GUIDDigestPair");
  EXPECT_STREQ(zor_getNameAssociatedToType<zor::ResourceID>().getData(), "ResourceID");
  EXPECT_STREQ(zor_getNameAssociatedToType<zor::NamedResourceID>().getData(), "NamedResourceID");
}

}  // namespace
