// The serialized form of variable values through the recording serializers, in the raw, zbf and
// text formats: the keys and passes of the record, the header pass, every kind written and read
// back, the width rules of scalars, and the failure rules: a held reference is given back by a
// read, and a failed read leaves a blank value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../object/minimal_object.h"
#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"
#include "variable_value_kind_cases.h"
#include "variant_test_support.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/variant/variable_value.h"

namespace {

using namespace zor;
using zor_test::everyStorableKind;
using zor_test::StoredKindCase;
using zor_test::patternedValue;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;
using zor_test::recordWrite;

// The recorded serializer calls as text, in the order they were made. Comparing a whole list pins
// the order and the absence of extra calls, not just the presence of the expected ones.
typedef std::vector<std::string> Calls;

const RecordingFormatEnum ALL_FORMATS[] = {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF,
                                           RecordingFormatEnum::TEXT};

// Used for failure messages alone. The default branch stands for TEXT, so a format added to the
// enumeration would be reported as "text" until it gets a case here.
const char* formatName(RecordingFormatEnum p_format) {
  switch (p_format) {
    case RecordingFormatEnum::RAW:
      return "raw";
    case RecordingFormatEnum::ZBF:
      return "zbf";
    default:
      return "text";
  }
}

// Uses EXPECT rather than ASSERT because gtest's fatal assertions need a function that returns
// void. After a refused write the caller therefore still gets whatever was recorded up to that
// point. The document is returned by value and outlives the local serializer.
RecordedNode writeDocument(const VariableValue& p_value, RecordingFormatEnum p_format) {
  RecordingSerializer serializer(p_format);
  bool_t flag = FALSE;
  EXPECT_EQ(p_value.writeSerialized(&serializer, FALSE, flag), TRUE);
  return serializer.m_document;
}

// The record of p_value read into p_target.
bool_t readInto(VariableValue& p_target, const RecordedNode& p_document, RecordingFormatEnum p_format) {
  // A fresh deserializer for each read keeps the recorded calls and any reading state of one read
  // out of the next, so one document can be read several times.
  RecordingDeserializer deserializer(p_document, p_format);
  return p_target.readSerialized(&deserializer);
}

// A hand-made record: name, type as the format stores it, and what the caller adds.
RecordedNode record(const std::string& p_type) {
  // The name is fixed to "n", which lets a test tell a name that came from the record from one the
  // value had before. The type is passed as text: a number such as "6", or a kind name such as
  // "MATRIX3x3_FLOAT" for the text format.
  RecordedNode document;
  document.addValue("String", "name", "n").addValue("UInt8", "type", p_type);
  return document;
}

// ---------------------------------------------------------------------------------------------
// Keys and passes.

TEST(VariableValueSerializedTest, ScalarRecordInEachFormat) {
  VariableValue value(VariableTypeEnum::ZOR_VARIABLE_INT8);
  value.setName(String("offset"));
  value.setValueInt8(-5);
  // The datum is nested: valueInt8 opens a variable, v inside it carries the number widened to
  // Int32, and the close follows. The binary formats store the kind as its number, here 2, where
  // the text format stores INT8.
  const Calls binary = {"writeSingleStringVariable name=offset attribute",
                        "writeSingleUInt8Variable type=2 attribute converter", "beginWriteSingleVariable valueInt8",
                        "writeSingleInt32Variable v=-5 attribute", "endWriteSingleVariable"};
  EXPECT_EQ(recordWrite(value, RecordingFormatEnum::RAW), binary);
  EXPECT_EQ(recordWrite(value, RecordingFormatEnum::ZBF), binary);
  // Text: name and type by name in the first pass, the value field in the second.
  EXPECT_EQ(recordWrite(value, RecordingFormatEnum::TEXT),
            (Calls{"writeSingleStringVariable name=offset attribute",
                   "writeSingleUInt8Variable type=INT8 attribute converter", "beginWriteSingleVariable valueInt8",
                   "writeSingleInt32Variable v=-5 attribute", "endWriteSingleVariable"}));
}

// A single writeSerialized call makes both text passes, so the attributes and the element land in
// one call list. The name was never set and still goes out, as an empty text.
TEST(VariableValueSerializedTest, TextPassesSplitAttributesFromTheValueField) {
  RecordingSerializer serializer(RecordingFormatEnum::TEXT);
  VariableValue value(VariableTypeEnum::ZOR_VARIABLE_STRING);
  value.setValueString(String("hello"));
  bool_t flag = FALSE;
  ASSERT_TRUE(value.writeSerialized(&serializer, FALSE, flag));
  EXPECT_EQ(serializer.m_calls, (Calls{"writeSingleStringVariable name= attribute",
                                       "writeSingleUInt8Variable type=STRING attribute converter",
                                       "writeSingleStringVariable valueString=hello element"}));

  // A shared string is an attribute: it goes out with name and type.
  String* shared = new String("shared");
  VariableValue reference(VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
  reference.setValueStringRef(shared);
  EXPECT_EQ(recordWrite(reference, RecordingFormatEnum::TEXT),
            (Calls{"writeSingleStringVariable name= attribute",
                   "writeSingleUInt8Variable type=STRING_REFERENCE attribute converter",
                   "writeSinglePointerStringVariable valueStringRef=shared attribute"}));
  EXPECT_EQ(recordWrite(reference, RecordingFormatEnum::RAW),
            (Calls{"writeSingleStringVariable name= attribute", "writeSingleUInt8Variable type=77 attribute converter",
                   "writeSinglePointerStringVariable valueStringRef=shared attribute"}));
  // Drops the test's own hold. The value took one as well in setValueStringRef, so the string
  // lives on until the value is destroyed at the end of the scope.
  shared->release();
}

TEST(VariableValueSerializedTest, KindsWithoutValueFieldWriteNameAndTypeOnly) {
  struct Case {
    VariableTypeEnum tag;
    const char* binaryType;
    const char* textType;
  };
  // An enumeration has no name, so the text formats store its number; it still has a datum.
  const std::vector<Case> cases = {
      {VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE, "78", "OBJECT_REFERENCE"},
      {VariableTypeEnum::ZOR_VARIABLE_VECTOR2_UINT32, "13", "VECTOR2_UINT32"},
      {VariableTypeEnum::ZOR_VARIABLE_BYTE_POINTER, "80", "80"},
  };
  // The expected list has exactly two calls, so a datum field written for one of these kinds would
  // fail the comparison. BYTE_POINTER has no name either, which is why its text form is the number
  // 80.
  for (const Case& c : cases) {
    VariableValue value(c.tag);
    for (RecordingFormatEnum format : ALL_FORMATS) {
      const std::string type = format == RecordingFormatEnum::TEXT ? c.textType : c.binaryType;
      EXPECT_EQ(recordWrite(value, format), (Calls{"writeSingleStringVariable name= attribute",
                                                   "writeSingleUInt8Variable type=" + type + " attribute converter"}))
          << type << " " << formatName(format);
    }
  }
  // A value without a kind can be written, but its record cannot be read back:
  // RecordsWithoutKindAreRefused shows that both NONE and 0 fail the read.
  VariableValue blank;
  EXPECT_EQ(
      recordWrite(blank, RecordingFormatEnum::TEXT),
      (Calls{"writeSingleStringVariable name= attribute", "writeSingleUInt8Variable type=NONE attribute converter"}));

  // An enumeration is set through the int32_t accessor, yet its datum goes out under a key of its
  // own, valueEnum, with the number in an Int32 v.
  VariableValue enumeration(VariableTypeEnum::ZOR_VARIABLE_ENUM);
  enumeration.setValueInt32(3);
  EXPECT_EQ(recordWrite(enumeration, RecordingFormatEnum::TEXT),
            (Calls{"writeSingleStringVariable name= attribute", "writeSingleUInt8Variable type=81 attribute converter",
                   "beginWriteSingleVariable valueEnum", "writeSingleInt32Variable v=3 attribute",
                   "endWriteSingleVariable"}));
}

TEST(VariableValueSerializedTest, HeaderPassDeclaresTheFields) {
  VariableValue rect(VariableTypeEnum::ZOR_VARIABLE_RECT_FLOAT);
  const Calls calls = recordWrite(rect, RecordingFormatEnum::ZBF, TRUE);
  // Five is the least that the indexes below need: three calls from the front and two from the
  // back. The assertion is fatal so that they cannot run past the end. The calls between them,
  // which declare the members of the rectangle, are not pinned here.
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[0], "writeHeaderSingleStringVariable name");
  EXPECT_EQ(calls[1], "writeHeaderSingleUInt8Variable type");
  EXPECT_EQ(calls[2], "beginWriteHeaderStructure Rect{float}");
  EXPECT_EQ(calls[calls.size() - 2], "endWriteHeaderStructure");
  EXPECT_EQ(calls.back(), "writeHeaderVariable valueRectFloat 254 0 Rect{float}");

  // A bool is declared with an unsigned 32-bit v, the same widening that the value pass uses for
  // small scalars. The structure has to be declared before the variable that names it as its type.
  VariableValue flag(VariableTypeEnum::ZOR_VARIABLE_BOOL);
  EXPECT_EQ(recordWrite(flag, RecordingFormatEnum::ZBF, TRUE),
            (Calls{"writeHeaderSingleStringVariable name", "writeHeaderSingleUInt8Variable type",
                   "beginWriteHeaderStructure Scalar{uint32}", "writeHeaderSingleUInt32Variable v",
                   "endWriteHeaderStructure", "writeHeaderVariable valueBool 254 0 Scalar{uint32}"}));

  // A GUID is declared as a plain string with no structure, because its datum travels as text.
  VariableValue text(VariableTypeEnum::ZOR_VARIABLE_GUID);
  EXPECT_EQ(recordWrite(text, RecordingFormatEnum::ZBF, TRUE),
            (Calls{"writeHeaderSingleStringVariable name", "writeHeaderSingleUInt8Variable type",
                   "writeHeaderSingleStringVariable valueGUID"}));

  VariableValue shared(VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
  EXPECT_EQ(recordWrite(shared, RecordingFormatEnum::ZBF, TRUE),
            (Calls{"writeHeaderSingleStringVariable name", "writeHeaderSingleUInt8Variable type",
                   "writeHeaderSinglePointerStringVariable valueStringRef"}));

  VariableValue object(VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE);
  EXPECT_EQ(recordWrite(object, RecordingFormatEnum::ZBF, TRUE),
            (Calls{"writeHeaderSingleStringVariable name", "writeHeaderSingleUInt8Variable type"}));
}

// The first failing call ends the write; a failed datum is still closed.
TEST(VariableValueSerializedTest, WriteStopsAtTheFirstRefusal) {
  VariableValue value(VariableTypeEnum::ZOR_VARIABLE_UINT32);
  // The names follow the order of the write: the two attributes, the opening of the datum, then
  // the number inside it. Each one makes the write fail one step later than the one before.
  for (const char* refused : {"name", "type", "valueUInt32", "v"}) {
    RecordingSerializer serializer(RecordingFormatEnum::RAW);
    serializer.m_refusedName = refused;
    bool_t flag = FALSE;
    EXPECT_FALSE(value.writeSerialized(&serializer, FALSE, flag)) << refused;
    // For the first three names the refused call is itself the last one recorded, and a datum
    // whose opening was refused gets no close. When v is refused the datum is already open, so the
    // closing call comes after the refusal and is last.
    EXPECT_NE(serializer.m_calls.back().find(std::string(refused) == "v" ? "endWriteSingleVariable" : "=> FALSE"),
              std::string::npos)
        << refused << ": " << serializer.m_calls.back();
  }
}

// ---------------------------------------------------------------------------------------------
// Round trips.

// Each kind read over a value of another kind with a name of its own: the record's name, kind
// and datum replace everything.
TEST(VariableValueSerializedTest, EveryKindRoundTripsInEveryFormat) {
  for (const StoredKindCase& c : everyStorableKind()) {
    VariableValue source(c.tag);
    source.setName(String("field"));
    c.set(&source);
    // Checked on the source first, so that a case whose setter and predicate disagree fails here
    // and is not taken for a serialization fault.
    ASSERT_TRUE(c.holds(&source)) << c.name;
    for (RecordingFormatEnum format : ALL_FORMATS) {
      // The target starts with a 128-byte matrix and the name "old". The read has to replace
      // storage of another size as well as the tag, and a leftover of the earlier value would show
      // in the checks below.
      VariableValue target(VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_DOUBLE);
      target.setName(String("old"));
      ASSERT_TRUE(readInto(target, writeDocument(source, format), format)) << c.name << " " << formatName(format);
      EXPECT_EQ(target.getType(), c.tag) << c.name << " " << formatName(format);
      EXPECT_EQ(target.getName(), String("field")) << c.name;
      EXPECT_TRUE(c.holds(&target)) << c.name << " " << formatName(format);
      // The read value owns storage of its new kind.
      VariableValue* copy = target.clone();
      EXPECT_TRUE(c.holds(copy)) << c.name;
      copy->release();
    }
  }
}

TEST(VariableValueSerializedTest, SharedStringRoundTripsAsANewStringOrNull) {
  String* shared = new String("shared text");
  VariableValue source(VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
  source.setValueStringRef(shared);
  VariableValue empty(VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
  for (RecordingFormatEnum format : ALL_FORMATS) {
    VariableValue target;
    ASSERT_TRUE(readInto(target, writeDocument(source, format), format)) << formatName(format);
    ASSERT_EQ(target.getType(), VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
    String* read = target.getValueStringRef();
    ASSERT_NE(read, nullptr) << formatName(format);
    EXPECT_NE(read, shared);
    EXPECT_EQ(*read, String("shared text"));
    // Zero means a single holder, the target. The read made a String of its own, and
    // getValueStringRef handed out the pointer without adding a reference, so the test must not
    // release it.
    EXPECT_EQ(read->getRefCount(), 0u);

    // A null reference is written and read back as null. It does not turn into an empty String,
    // and the read still succeeds with the kind kept.
    VariableValue nothing;
    ASSERT_TRUE(readInto(nothing, writeDocument(empty, format), format)) << formatName(format);
    EXPECT_EQ(nothing.getType(), VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
    EXPECT_EQ(nothing.getValueStringRef(), nullptr);
  }
  // The two holders are this test and source. Writing and reading in all formats left the count of
  // the original string as it was.
  EXPECT_EQ(shared->getRefCount(), 1u);
  shared->release();
}

// The record of an object reference holds name and type but nothing about the object, so a
// successful read can restore the kind and the name while the pointer comes back null.
TEST(VariableValueSerializedTest, ObjectReferenceComesBackNull) {
  zor_test::MinimalObject* object = new zor_test::MinimalObject();
  VariableValue source(VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE);
  source.setName(String("target"));
  source.setValueObjectRef(object);
  for (RecordingFormatEnum format : ALL_FORMATS) {
    VariableValue target;
    ASSERT_TRUE(readInto(target, writeDocument(source, format), format)) << formatName(format);
    EXPECT_EQ(target.getType(), VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE);
    EXPECT_EQ(target.getName(), String("target"));
    EXPECT_EQ(target.getValueObjectRef(), nullptr);
  }
  // One hold belongs to the test and one to source, so serializing took no lasting reference to
  // the object.
  EXPECT_EQ(object->getRefCount(), 1u);
  object->release();
}

TEST(VariableValueSerializedTest, GUIDTravelsAsItsTextAndZeroAsEmpty) {
  GUID_t guid;
  // Gives the bytes 01 to 0F and then 15 + 1 + 0xE0 = 0xF0. As all sixteen differ, a swapped or
  // reversed group would show in the text, which lists the bytes in storage order with lower-case
  // digits.
  for (int i = 0; i < 16; ++i) {
    guid.m_bytes[i] = static_cast<uint8_t>(i + 1 + (i == 15 ? 0xE0 : 0));
  }
  VariableValue value(VariableTypeEnum::ZOR_VARIABLE_GUID);
  value.setValueGUID(guid);
  const RecordedNode document = writeDocument(value, RecordingFormatEnum::RAW);
  ASSERT_NE(document.find("valueGUID"), nullptr);
  EXPECT_EQ(document.find("valueGUID")->m_texts.at(0), "01020304-0506-0708-090a-0b0c0d0e0ff0");

  VariableValue zero(VariableTypeEnum::ZOR_VARIABLE_GUID);
  const RecordedNode zeroDocument = writeDocument(zero, RecordingFormatEnum::TEXT);
  ASSERT_NE(zeroDocument.find("valueGUID"), nullptr);
  EXPECT_EQ(zeroDocument.find("valueGUID")->m_texts.at(0), "");
  // The target starts with a non-zero GUID, so the null result has to come from the read. An empty
  // text means the null GUID and is not treated as a text that fails to parse.
  VariableValue target(VariableTypeEnum::ZOR_VARIABLE_GUID);
  target.setValueGUID(guid);
  ASSERT_TRUE(readInto(target, zeroDocument, RecordingFormatEnum::TEXT));
  EXPECT_TRUE(target.getValueGUID().isNull());
}

// ---------------------------------------------------------------------------------------------
// Reading: widths, missing fields, stored tags.

TEST(VariableValueSerializedTest, ScalarsAreCutToTheKindsWidth) {
  struct Case {
    const char* type;
    const char* key;
    const char* stored;
    std::function<bool(const VariableValue&)> holds;
  };
  // Integers keep their low bits: 70000 - 65536 = 4464, 511 & 0xFF = 255, -129 + 256 = 127 and
  // 65537 - 65536 = 1. A bool is not cut this way; a stored 7 is read as 1.
  const std::vector<Case> cases = {
      {"4", "valueInt16", "70000", [](const VariableValue& v) { return v.getValueInt16() == 4464; }},
      {"1", "valueBool", "7", [](const VariableValue& v) { return v.getValueBool() == 1; }},
      {"1", "valueBool", "0", [](const VariableValue& v) { return v.getValueBool() == 0; }},
      {"3", "valueUInt8", "511", [](const VariableValue& v) { return v.getValueUInt8() == 255; }},
      {"2", "valueInt8", "-129", [](const VariableValue& v) { return v.getValueInt8() == 127; }},
      {"5", "valueUInt16", "65537", [](const VariableValue& v) { return v.getValueUInt16() == 1; }},
  };
  for (const Case& c : cases) {
    RecordedNode document = record(c.type);
    document.addNode("variable", c.key)
        .addValue(c.key[5] == 'U' || c.key[5] == 'B' ? "UInt32" : "Int32", "v", c.stored);
    VariableValue value;
    ASSERT_TRUE(readInto(value, document, RecordingFormatEnum::ZBF)) << c.key << " " << c.stored;
    EXPECT_TRUE(c.holds(value)) << c.key << " " << c.stored;
  }
}

TEST(VariableValueSerializedTest, BooleanIsWrittenAsZeroOrOne) {
  VariableValue value(VariableTypeEnum::ZOR_VARIABLE_BOOL);
  // 2 has its lowest bit clear, so copying the number would store 2 and masking it would store 0.
  // The expected 1 shows that any non-zero value is written as true.
  value.setValueBool(2);
  const RecordedNode document = writeDocument(value, RecordingFormatEnum::RAW);
  ASSERT_NE(document.find("valueBool"), nullptr);
  EXPECT_EQ(document.find("valueBool")->m_node->find("v")->m_texts.at(0), "1");
}

TEST(VariableValueSerializedTest, MissingValueFieldGivesTheDefault) {
  // An int32_t record that carries another kind's field.
  RecordedNode document = record("6");
  // The key belongs to another kind, so the read neither converts 2.5 nor fails on it. The result
  // is the default 0, and the 99 set before the read must not survive.
  document.addNode("variable", "valueFloat").addValue("Float", "v", "2.5");
  VariableValue value(VariableTypeEnum::ZOR_VARIABLE_INT32);
  value.setValueInt32(99);
  ASSERT_TRUE(readInto(value, document, RecordingFormatEnum::ZBF));
  EXPECT_EQ(value.getType(), VariableTypeEnum::ZOR_VARIABLE_INT32);
  EXPECT_EQ(value.getValueInt32(), 0);

  VariableValue rect;
  // The same rule for a compound kind with no datum at all. The type is given as the number 59 in
  // the text format, which takes a number as well as a name.
  ASSERT_TRUE(readInto(rect, record("59"), RecordingFormatEnum::TEXT));
  EXPECT_TRUE(rect.getValueRectFloat() == Rect<float>());
}

TEST(VariableValueSerializedTest, TagsWithoutDatumAreAccepted) {
  // A tag without a datum is no error, even one as high as 200: the number is kept as the kind.
  // Only name and type are written again, hence the two calls, and with no storage behind the
  // value there is no reference to hand out.
  for (const char* type : {"13", "78", "79", "200"}) {
    VariableValue value(VariableTypeEnum::ZOR_VARIABLE_STRING);
    ASSERT_TRUE(readInto(value, record(type), RecordingFormatEnum::ZBF)) << type;
    EXPECT_EQ(static_cast<int>(value.getType()), std::stoi(type));
    EXPECT_EQ(value.getName(), String("n"));
    EXPECT_EQ(value.getVariableReference(), nullptr);
    // Such a value writes itself back as it came.
    EXPECT_EQ(recordWrite(value, RecordingFormatEnum::RAW).size(), 2u);
  }
  // A text format names the kind.
  VariableValue text;
  // The record carries no datum, so this checks the lookup of the name alone; the matrix takes its
  // default.
  ASSERT_TRUE(readInto(text, record("MATRIX3x3_FLOAT"), RecordingFormatEnum::TEXT));
  EXPECT_EQ(text.getType(), VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT);
}

// ---------------------------------------------------------------------------------------------
// Failures: held references, blank after failure.

TEST(VariableValueSerializedTest, ReadingGivesBackAHeldReference) {
  // An int32_t record, so the read changes the kind of a value that holds a counted pointer. The
  // old reference has to be released before the storage is used for the number.
  RecordedNode document = record("6");
  document.addNode("variable", "valueInt32").addValue("Int32", "v", "4");

  // The count is the number of holders minus one: this test and the value.
  String* shared = new String("held");
  VariableValue text(VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
  text.setValueStringRef(shared);
  EXPECT_EQ(shared->getRefCount(), 1u);
  ASSERT_TRUE(readInto(text, document, RecordingFormatEnum::ZBF));
  EXPECT_EQ(shared->getRefCount(), 0u);
  EXPECT_EQ(text.getValueInt32(), 4);
  shared->release();

  const int live = zor_test::g_liveMinimalObjects;
  zor_test::MinimalObject* object = new zor_test::MinimalObject();
  VariableValue holder(VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE);
  holder.setValueObjectRef(object);
  // Leaves the holder as the only owner. The read then destroys the object, which the live count
  // shows, so the object pointer must not be used after it.
  object->release();
  EXPECT_EQ(zor_test::g_liveMinimalObjects, live + 1);
  ASSERT_TRUE(readInto(holder, document, RecordingFormatEnum::ZBF));
  EXPECT_EQ(zor_test::g_liveMinimalObjects, live);
}

// Blank means no kind, an empty name and no bytes. The parameter is not const because the last
// step clears the value, so a caller has to make its other checks on the value first.
void expectBlank(VariableValue& p_value, const std::string& p_case) {
  EXPECT_EQ(p_value.getType(), VariableTypeEnum::ZOR_VARIABLE_NONE) << p_case;
  EXPECT_EQ(p_value.getName(), String("")) << p_case;
  EXPECT_EQ(p_value.getValueSize(), 0u) << p_case;
  // Safe to copy, clear and destroy.
  VariableValue* copy = p_value.clone();
  EXPECT_EQ(copy->getType(), VariableTypeEnum::ZOR_VARIABLE_NONE) << p_case;
  copy->release();
  p_value.clear();
}

TEST(VariableValueSerializedTest, RecordsWithoutKindAreRefused) {
  struct Case {
    const char* name;
    RecordedNode document;
    RecordingFormatEnum format;
  };
  // Has a name but no type field, unlike the records with a type of 0 or NONE. Both ways of
  // lacking a kind are refused.
  RecordedNode noType;
  noType.addValue("String", "name", "n");
  const std::vector<Case> cases = {
      {"stored 0", record("0"), RecordingFormatEnum::ZBF},
      {"NONE", record("NONE"), RecordingFormatEnum::TEXT},
      {"no type", noType, RecordingFormatEnum::ZBF},
      {"no type text", noType, RecordingFormatEnum::TEXT},
      {"neither name nor number", record("VECTOR9"), RecordingFormatEnum::TEXT},
  };
  for (const Case& c : cases) {
    VariableValue value(VariableTypeEnum::ZOR_VARIABLE_VECTOR4_DOUBLE);
    value.setName(String("old"));
    EXPECT_FALSE(readInto(value, c.document, c.format)) << c.name;
    // Most of these records carry a readable name, "n", yet the name must end up empty: a failed
    // read keeps neither the new name nor "old".
    expectBlank(value, c.name);
  }
}

TEST(VariableValueSerializedTest, GUIDTextThatDoesNotParseFailsTheRead) {
  // In order: no GUID at all, one byte short, one character too many after a full GUID, and the
  // right digits without hyphens. The parser has to match the whole text, not just a valid
  // beginning.
  for (const char* text : {"not-a-guid", "01020304-0506-0708-090a-0b0c0d0e0f", "01020304-0506-0708-090a-0b0c0d0e0f10x",
                           "0102030405060708090a0b0c0d0e0f10"}) {
    RecordedNode document = record("75");
    document.addValue("String", "valueGUID", text);
    VariableValue value(VariableTypeEnum::ZOR_VARIABLE_GUID);
    value.setValueGUID(patternedValue<GUID_t>(0x11));
    EXPECT_FALSE(readInto(value, document, RecordingFormatEnum::ZBF)) << text;
    expectBlank(value, text);
  }
  // Either case of digits is a GUID.
  RecordedNode document = record("75");
  // Upper-case digits parse to the same bytes. The first and the last byte are compared, so a
  // shift along the text would be noticed.
  document.addValue("String", "valueGUID", "0A0B0C0D-0506-0708-090A-0B0C0D0E0F10");
  VariableValue value;
  ASSERT_TRUE(readInto(value, document, RecordingFormatEnum::ZBF));
  EXPECT_EQ(value.getValueGUID().m_bytes[0], 0x0A);
  EXPECT_EQ(value.getValueGUID().m_bytes[15], 0x10);
}

// Every step of the read can fail, in every format; each failure leaves a blank, and the
// reference that the value held before is given back.
TEST(VariableValueSerializedTest, FailedReadLeavesABlankValue) {
  String* shared = new String("held");
  for (VariableTypeEnum tag :
       {VariableTypeEnum::ZOR_VARIABLE_RECT_FLOAT, VariableTypeEnum::ZOR_VARIABLE_DOUBLE,
        VariableTypeEnum::ZOR_VARIABLE_STRING, VariableTypeEnum::ZOR_VARIABLE_GUID,
        VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE, VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE}) {
    VariableValue source(tag);
    source.setName(String("field"));
    // Gives the record a real string, so that the read of valueStringRef has something to allocate
    // rather than a null.
    if (tag == VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE) {
      source.setValueStringRef(shared);
    }
    for (const char* refused : {"name", "type", "valueRectFloat", "v", "valueString", "valueGUID",
                                "valueObjectGUIDReference", "guidRef", "valueStringRef"}) {
      for (RecordingFormatEnum format : ALL_FORMATS) {
        const std::string name =
            std::string(refused) + " " + std::to_string(static_cast<int>(tag)) + " " + formatName(format);
        const RecordedNode document = writeDocument(source, format);
        RecordingDeserializer deserializer(document, format);
        deserializer.m_refusedName = refused;
        // Every target starts out holding the shared string. Whether the read succeeds or fails,
        // that hold must be given back, and the count after the loops shows if one was missed.
        VariableValue target(VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
        target.setValueStringRef(shared);
        const bool_t read = target.readSerialized(&deserializer);
        // The recorded calls tell whether the refused name was ever asked for. If it was, the read
        // must return FALSE; if not, the refusal had no effect and the read must succeed.
        const bool refusedSomething =
            std::any_of(deserializer.m_calls.begin(), deserializer.m_calls.end(),
                        [](const std::string& p_call) { return p_call.find("=> FALSE") != std::string::npos; });
        EXPECT_EQ(read, refusedSomething ? FALSE : TRUE) << name;
        if (!read) {
          expectBlank(target, name);
        }
      }
    }
  }
  // Only this test's own reference is left.
  EXPECT_EQ(shared->getRefCount(), 0u);
  shared->release();
}

// A reader may hand out the String it made before it failed; the value gives it back.
class FailingAfterAllocation : public RecordingDeserializer {
 public:
  // Keeps the bare pointer without adding a reference, so the test owns the string and has to keep
  // it alive while this reader is in use.
  FailingAfterAllocation(const RecordedNode& p_document, String* p_made)
      : RecordingDeserializer(p_document, RecordingFormatEnum::RAW), m_made(p_made) {}
  bool_t readSinglePointerStringVariable(const String&, bool_t&, String*& p_value,
                                         SerializationConverter_FUNC<String>) override {
    // The added reference is the one handed to the caller along with the pointer. Returning FALSE
    // afterwards leaves the value responsible for it, although the read failed.
    m_made->addRef();
    p_value = m_made;
    return FALSE;
  }
  String* m_made;
};

TEST(VariableValueSerializedTest, StringMadeByAFailedReadIsGivenBack) {
  String* shared = new String("shared");
  VariableValue source(VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
  source.setValueStringRef(shared);
  String* made = new String("made");
  FailingAfterAllocation deserializer(writeDocument(source, RecordingFormatEnum::RAW), made);
  VariableValue target;
  EXPECT_FALSE(target.readSerialized(&deserializer));
  expectBlank(target, "allocated");
  // The count went from 0 to 1 in the reader and must be back at 0, the test's own hold. A value
  // that dropped the pointer without releasing it would leave 1 here.
  EXPECT_EQ(made->getRefCount(), 0u);
  made->release();
  shared->release();
}

}  // namespace
