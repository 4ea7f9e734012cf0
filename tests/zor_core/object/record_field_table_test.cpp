// Levels whose fields are rows of a table: the helper's initial values, copy, read and write come
// from the rows, call for call what the written-out steps did, and a step the level writes itself
// replaces the table's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/base/log.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/variant/variable_value.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/agent_description.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_level.h"

namespace record_field_table_test {

using zor::bool_t;
using zor::GUID_t;
using zor::IObject;
using zor::String;
using zor::VariableReference;
using zor::VariableTypeEnum;
using zor_test::RecordingFormatEnum;

std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

constexpr GUID_t TOKEN = zor_makeGUID("0a1b2c3d-4e5f-4061-8293-a4b5c6d7e8f9");
constexpr GUID_t LABEL_GUID = zor_makeGUID("5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a61");
constexpr GUID_t TAG_GUID = zor_makeGUID("5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a62");
constexpr GUID_t GAUGE_GUID = zor_makeGUID("5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a63");
constexpr GUID_t DIAL_GUID = zor_makeGUID("5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a64");

std::vector<std::string> written(IObject* p_object, RecordingFormatEnum p_format, bool_t p_structurePass) {
  zor_test::RecordingSerializer serializer(p_format);
  bool_t flag = FALSE;
  EXPECT_EQ(p_object->writeSerialized(&serializer, p_structurePass, flag), TRUE);
  return serializer.m_calls;
}

// The calls the written-out steps of the agent description made, before its fields became rows.
TEST(RecordFieldTableTest, TheAgentDescriptionWritesAndReadsItsFieldsAsBefore) {
  zor::AgentDescription* agent = new zor::AgentDescription();
  EXPECT_EQ(agent->getTokenGUID(), GUID_t());
  EXPECT_EQ(agent->getPid(), 0u);
  EXPECT_EQ(agent->getSid(), 0u);
  EXPECT_EQ(agent->isSystem(), FALSE);
  agent->setTokenGUID(TOKEN);
  agent->setPid(4242);
  agent->setSid(7);
  agent->setSystem(TRUE);
  const std::string values[] = {"writeSingleStringVariable guid= attribute",
                                "writeSingleStringVariable tokenGUID=0a1b2c3d-4e5f-4061-8293-a4b5c6d7e8f9 attribute",
                                "writeSingleUInt32Variable pid=4242 attribute",
                                "writeSingleUInt32Variable sid=7 attribute",
                                "writeSingleBooleanVariable system=1 attribute"};
  const std::vector<std::string> valuePass(std::begin(values), std::end(values));
  EXPECT_EQ(written(agent, RecordingFormatEnum::RAW, FALSE), valuePass);
  // Attributes only: the text formats' second pass writes nothing.
  EXPECT_EQ(written(agent, RecordingFormatEnum::TEXT, FALSE), valuePass);
  EXPECT_EQ(written(agent, RecordingFormatEnum::ZBF, TRUE),
            (std::vector<std::string>{"writeHeaderSingleStringVariable guid", "writeHeaderSingleStringVariable tokenGUID",
                                      "writeHeaderSingleUInt32Variable pid", "writeHeaderSingleUInt32Variable sid",
                                      "writeHeaderSingleBooleanVariable system"}));

  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::TEXT}) {
    zor_test::RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    ASSERT_EQ(agent->writeSerialized(&serializer, FALSE, flag), TRUE);
    zor::AgentDescription* read = new zor::AgentDescription();
    zor_test::RecordingDeserializer deserializer(serializer.m_document, format);
    ASSERT_EQ(read->readSerialized(&deserializer), TRUE);
    EXPECT_EQ(read->getTokenGUID(), TOKEN);
    EXPECT_EQ(read->getPid(), 4242u);
    EXPECT_EQ(read->getSid(), 7u);
    EXPECT_EQ(read->isSystem(), TRUE);
    // Cleared, the rows' initial values are back.
    read->clear();
    EXPECT_EQ(read->getTokenGUID(), GUID_t());
    EXPECT_EQ(read->getPid(), 0u);
    EXPECT_EQ(read->isSystem(), FALSE);
    read->release();
  }
  agent->release();
}

TEST(RecordFieldTableTest, ATokenThatIsNoWholeGUIDFailsTheRead) {
  zor_test::RecordedNode document;
  document.addValue("String", "tokenGUID", "0a1b2c3d-4e5f");
  zor::AgentDescription* read = new zor::AgentDescription();
  zor_test::RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
  EXPECT_EQ(read->readSerialized(&deserializer), FALSE);
  EXPECT_EQ(read->getTokenGUID(), GUID_t());
  read->release();
}

// A level with every role a row can have: attributes and elements, a byte enumeration named by
// its converter, and a level above it that writes one step of its own.
enum class ShadeEnum : uint8_t { NONE, LIGHT, DARK };

bool_t convertShadeName(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  static const char* const s_names[] = {"NONE", "LIGHT", "DARK"};
  if (!p_toValue) {
    if (p_value > 2) {
      return FALSE;
    }
    p_text = s_names[p_value];
    return TRUE;
  }
  for (uint8_t i = 0; i < 3; ++i) {
    if (strcmp(p_text.getData(), s_names[i]) == 0) {
      p_value = i;
      return TRUE;
    }
  }
  return FALSE;
}

struct LabelLevel {
  ZOR_CLASS_IDENTITY("Label", LABEL_GUID)

#define LABEL_FIELDS(p_row)                                                                       \
  p_row(String, m_title, "title", ELEMENT, String("untitled"))                                    \
  p_row(Enum8<ShadeEnum>, m_shade, "shade", ATTRIBUTE, ShadeEnum::LIGHT, NONE, &convertShadeName) \
  p_row(Int32, m_offset, "offset", ELEMENT, -1)                                                   \
  p_row(Double, m_scale, "scale", ATTRIBUTE, 1.5)
  ZOR_RECORD_FIELDS(LabelLevel, LABEL_FIELDS)
#undef LABEL_FIELDS
};

int g_tagReads = 0;

struct TagLevel {
  ZOR_CLASS_IDENTITY("Tag", TAG_GUID)

#define TAG_FIELDS(p_row) p_row(Boolean, m_pinned, "pinned", ELEMENT, TRUE)
  ZOR_RECORD_FIELDS(TagLevel, TAG_FIELDS)
#undef TAG_FIELDS

  // Written out: it replaces the table's read, and the other steps stay the table's.
  bool_t readSerialized_This(zor::IDeserializer* p_deserializer) {
    ++g_tagReads;
    return zor::RecordFields::readBoolean(p_deserializer, String("pinned"), m_pinned);
  }
};

template <typename I>
class LabelT : public zor::ObjectLevelT<LabelT<I>, zor::ObjectT<I>, LabelLevel> {};

class Tag : public zor::ObjectLevelT<Tag, LabelT<IObject>, TagLevel> {
 public:
  LabelLevel& label() { return static_cast<LabelT<IObject>*>(this)->getLevel(); }
};

TEST(RecordFieldTableTest, RowsGiveInitialValuesCopyAndBothPassesInTheirOrder) {
  Tag* tag = new Tag();
  EXPECT_EQ(text(tag->label().m_title), "untitled");
  EXPECT_EQ(tag->label().m_shade, ShadeEnum::LIGHT);
  EXPECT_EQ(tag->label().m_offset, -1);
  EXPECT_EQ(tag->label().m_scale, 1.5);
  EXPECT_EQ(tag->getLevel().m_pinned, TRUE);
  tag->label().m_title = "north";
  tag->label().m_shade = ShadeEnum::DARK;
  tag->label().m_offset = 12;
  tag->label().m_scale = 0.25;
  tag->getLevel().m_pinned = FALSE;

  struct Case {
    RecordingFormatEnum format;
    bool_t structurePass;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {RecordingFormatEnum::RAW,
       FALSE,
       {"writeSingleStringVariable guid= attribute", "writeSingleStringVariable title=north element",
        "writeSingleUInt8Variable shade=2 attribute converter", "writeSingleInt32Variable offset=12 element",
        "writeSingleDoubleVariable scale=0.25 attribute", "writeSingleBooleanVariable pinned=0 element"}},
      // The attributes of every level first, then the elements of every level.
      {RecordingFormatEnum::TEXT,
       FALSE,
       {"writeSingleStringVariable guid= attribute", "writeSingleUInt8Variable shade=DARK attribute converter",
        "writeSingleDoubleVariable scale=0.25 attribute", "writeSingleStringVariable title=north element",
        "writeSingleInt32Variable offset=12 element", "writeSingleBooleanVariable pinned=0 element"}},
      {RecordingFormatEnum::ZBF,
       TRUE,
       {"writeHeaderSingleStringVariable guid", "writeHeaderSingleStringVariable title",
        "writeHeaderSingleUInt8Variable shade", "writeHeaderSingleInt32Variable offset",
        "writeHeaderSingleDoubleVariable scale", "writeHeaderSingleBooleanVariable pinned"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(written(tag, c.format, c.structurePass), c.calls) << static_cast<int>(c.format);
  }

  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::TEXT}) {
    zor_test::RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    ASSERT_EQ(tag->writeSerialized(&serializer, FALSE, flag), TRUE);
    Tag* read = new Tag();
    zor_test::RecordingDeserializer deserializer(serializer.m_document, format);
    g_tagReads = 0;
    ASSERT_EQ(read->readSerialized(&deserializer), TRUE);
    EXPECT_EQ(g_tagReads, 1);
    EXPECT_EQ(text(read->label().m_title), "north");
    EXPECT_EQ(read->label().m_shade, ShadeEnum::DARK);
    EXPECT_EQ(read->label().m_offset, 12);
    EXPECT_EQ(read->label().m_scale, 0.25);
    EXPECT_EQ(read->getLevel().m_pinned, FALSE);
    read->release();
  }

  IObject* clone = tag->clone();
  Tag* copy = dynamic_cast<Tag*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(text(copy->label().m_title), "north");
  EXPECT_EQ(copy->label().m_shade, ShadeEnum::DARK);
  EXPECT_EQ(copy->getLevel().m_pinned, FALSE);
  copy->clear();
  EXPECT_EQ(text(copy->label().m_title), "untitled");
  EXPECT_EQ(copy->label().m_scale, 1.5);
  EXPECT_EQ(copy->getLevel().m_pinned, TRUE);
  clone->release();
  tag->release();
}

// A level reached by path over another one, with a row of every kind: the tagged kinds answer
// by their key, bytes and optional values are rows without a tag, and the paths of the level
// below are that level's.
enum class ModeEnum : uint32_t { OFF, ON };

struct DialLevel {
  ZOR_CLASS_IDENTITY("Dial", DIAL_GUID)

#define DIAL_FIELDS(p_row) p_row(String, m_unit, "unit", ATTRIBUTE, String("mm"))
  ZOR_RECORD_FIELDS_REFLECTED(DialLevel, DIAL_FIELDS)
#undef DIAL_FIELDS
};

struct GaugeLevel {
  ZOR_CLASS_IDENTITY("Gauge", GAUGE_GUID)

#define GAUGE_FIELDS(p_row)                                                                      \
  p_row(Boolean, m_lit, "lit", ATTRIBUTE, FALSE)                                                 \
  p_row(UInt8, m_grade, "grade", ATTRIBUTE, 2)                                                   \
  p_row(Int32, m_offset, "offset", ATTRIBUTE, -4)                                                \
  p_row(UInt32, m_count, "count", ATTRIBUTE, 9)                                                  \
  p_row(UInt64, m_total, "total", ATTRIBUTE, 1ull << 40)                                         \
  p_row(Float, m_ratio, "ratio", ATTRIBUTE, 0.5f)                                                \
  p_row(Double, m_scale, "scale", ATTRIBUTE, 2.0)                                                \
  p_row(String, m_name, "name", ATTRIBUTE, String("gauge"))                                      \
  p_row(GUID, m_source, "source", ATTRIBUTE, GUID_t())                                           \
  p_row(Enum8<ShadeEnum>, m_shade, "shade", ATTRIBUTE, ShadeEnum::DARK, NONE, &convertShadeName) \
  p_row(Enum8<ModeEnum>, m_mode, "mode", ATTRIBUTE, ModeEnum::ON)                                \
  p_row(OptionalUInt32, m_limit, "limit", ATTRIBUTE, {})                                         \
  p_row(OptionalString, m_note, "note", ELEMENT, {})                                             \
  p_row(Bytes, m_raw, "raw", ELEMENT, zor::Array<unsigned char>())
  ZOR_RECORD_FIELDS_REFLECTED(GaugeLevel, GAUGE_FIELDS)
#undef GAUGE_FIELDS
};

template <typename I>
class DialT : public zor::ObjectLevelT<DialT<I>, zor::ObjectT<I>, DialLevel> {};

class Gauge : public zor::ObjectLevelT<Gauge, DialT<IObject>, GaugeLevel> {
 public:
  DialLevel& dial() { return static_cast<DialT<IObject>*>(this)->getLevel(); }
};

TEST(RecordFieldTableTest, ALevelReachedByPathAnswersItsRowsAndHandsOtherPathsOn) {
  Gauge* gauge = new Gauge();
  GaugeLevel& level = gauge->getLevel();
  struct Case {
    const char* path;
    VariableTypeEnum tag;  // ZOR_VARIABLE_NONE: no reference
    const void* field;
  };
  const VariableTypeEnum NONE = VariableTypeEnum::ZOR_VARIABLE_NONE;
  const Case cases[] = {
      {"lit", VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_lit},
      {"grade", VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_grade},
      {"offset", VariableTypeEnum::ZOR_VARIABLE_INT32, &level.m_offset},
      {"count", VariableTypeEnum::ZOR_VARIABLE_UINT32, &level.m_count},
      {"total", VariableTypeEnum::ZOR_VARIABLE_UINT64, &level.m_total},
      {"ratio", VariableTypeEnum::ZOR_VARIABLE_FLOAT, &level.m_ratio},
      {"scale", VariableTypeEnum::ZOR_VARIABLE_DOUBLE, &level.m_scale},
      {"name", VariableTypeEnum::ZOR_VARIABLE_STRING, &level.m_name},
      {"source", VariableTypeEnum::ZOR_VARIABLE_GUID, &level.m_source},
      {"shade", VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_shade},
      {"mode", VariableTypeEnum::ZOR_VARIABLE_ENUM, &level.m_mode},
      {"unit", VariableTypeEnum::ZOR_VARIABLE_STRING, &gauge->dial().m_unit},
      {"limit", NONE, nullptr},
      {"note", NONE, nullptr},
      {"raw", VariableTypeEnum::ZOR_VARIABLE_NONE, nullptr},
      {"count.x", NONE, nullptr},
      {"unit.x", NONE, nullptr},
      {"Count", NONE, nullptr},
      {"guid", NONE, nullptr},
      {"", NONE, nullptr},
  };
  for (const Case& c : cases) {
    for (bool throughRoot : {false, true}) {
      VariableReference* reference = throughRoot ? gauge->getVariableReference(String(c.path))
                                                 : gauge->getVariableReferenceByPath(String(c.path));
      if (c.tag == NONE) {
        EXPECT_EQ(reference, nullptr) << c.path;
        continue;
      }
      ASSERT_NE(reference, nullptr) << c.path;
      EXPECT_EQ(reference->getType(), c.tag) << c.path;
      EXPECT_EQ(reference->getPointer(), c.field) << c.path;
      reference->release();
    }
  }
  gauge->release();
}

TEST(RecordFieldTableTest, AValueSetByPathConvertsToTheRowsType) {
  Gauge* gauge = new Gauge();
  zor::VariableValue* number = zor_createVariableValue<int32_t>(String("n"), 77);
  zor::VariableValue* word = zor_createVariableValue<String>(String("w"), String("cm"));
  EXPECT_EQ(gauge->setVariableValueByPath(String("count"), number), TRUE);
  EXPECT_EQ(gauge->getLevel().m_count, 77u);
  EXPECT_EQ(gauge->setVariableValueByPath(String("scale"), number), TRUE);
  EXPECT_EQ(gauge->getLevel().m_scale, 77.0);
  // The level below takes its own rows; the root goes through the same operation.
  EXPECT_EQ(gauge->setVariableValue(String("unit"), word), TRUE);
  EXPECT_EQ(text(gauge->dial().m_unit), "cm");
  EXPECT_EQ(gauge->setVariableValueByPath(String("raw"), number), FALSE);
  EXPECT_EQ(gauge->setVariableValueByPath(String("count"), nullptr), FALSE);
  EXPECT_EQ(gauge->setVariableValue(String("missing"), number), FALSE);
  EXPECT_EQ(gauge->getLevel().m_count, 77u);
  number->release();
  word->release();
  gauge->release();
}

class RecordFieldTableLogTest : public zor_core_test::InstalledApplicationData {};

// A value that does not convert to its row is refused once, whichever operation is asked. The log
// folds a line that repeats the one before into a count, written out with the next other line:
// the closing line brings out a second refusal.
TEST_F(RecordFieldTableLogTest, AValueThatDoesNotConvertIsRefusedWithOneWarning) {
  Gauge* gauge = new Gauge();
  gauge->getLevel().m_count = 5;
  zor::VariableValue* word = zor_createVariableValue<String>(String("w"), String("cm"));
  for (bool throughRoot : {false, true}) {
    const char* operation = throughRoot ? "setVariableValue" : "setVariableValueByPath";
    const std::string log = zor_core_test::captureStdout([&] {
      EXPECT_EQ(throughRoot ? gauge->setVariableValue(String("count"), word)
                            : gauge->setVariableValueByPath(String("count"), word),
                FALSE);
      ZOR_LOG_WARN("end of %s", operation);
    });
    size_t refusals = 0;
    const std::string refusal = "Unable to convert String to type:";
    for (size_t at = log.find(refusal); at != std::string::npos; at = log.find(refusal, at + 1)) {
      ++refusals;
    }
    EXPECT_EQ(refusals, 1u) << operation << "\n" << log;
    EXPECT_EQ(log.find("repeated"), std::string::npos) << operation << "\n" << log;
  }
  EXPECT_EQ(gauge->getLevel().m_count, 5u);
  word->release();
  gauge->release();
}

// Plain object levels reach no field by path, whatever their table holds.
TEST(RecordFieldTableTest, ALevelWhoseTableIsNotReachedByPathHandsEveryPathOn) {
  zor::AgentDescription* agent = new zor::AgentDescription();
  zor::VariableValue* number = zor_createVariableValue<uint32_t>(String("n"), 5);
  EXPECT_EQ(agent->getVariableReferenceByPath(String("pid")), nullptr);
  EXPECT_EQ(agent->setVariableValue(String("pid"), number), FALSE);
  EXPECT_EQ(agent->getPid(), 0u);
  number->release();
  agent->release();
}

TEST(RecordFieldTableTest, OptionalValuesAndBytesGoThroughTheirOwnOperations) {
  Gauge* gauge = new Gauge();
  GaugeLevel& level = gauge->getLevel();
  EXPECT_EQ(level.m_limit.m_exists, FALSE);
  level.m_limit = {TRUE, 12};
  level.m_mode = ModeEnum::OFF;
  const unsigned char bytes[] = {1, 2, 3, 4, 5};
  level.m_raw.pushBackRange(bytes, 5);

  const std::vector<std::string> raw = written(gauge, RecordingFormatEnum::RAW, FALSE);
  const std::vector<std::string> tail(raw.end() - 5, raw.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"writeSingleUInt8Variable shade=2 attribute converter",
                                            "writeSingleUInt8Variable mode=0 attribute",
                                            "writeSinglePointerUInt32Variable limit=12 attribute",
                                            "writeSinglePointerStringVariable note=null element",
                                            "writeMultipleUInt8Variables raw[5]={1,2,3,4,5} perLine=2"}));
  const std::vector<std::string> header = written(gauge, RecordingFormatEnum::ZBF, TRUE);
  EXPECT_EQ(std::vector<std::string>(header.end() - 3, header.end()),
            (std::vector<std::string>{"writeHeaderSinglePointerUInt32Variable limit",
                                      "writeHeaderSinglePointerStringVariable note",
                                      "writeHeaderMultipleUInt8Variables raw[5]"}));

  zor_test::RecordingSerializer serializer(RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  ASSERT_EQ(gauge->writeSerialized(&serializer, FALSE, flag), TRUE);
  Gauge* read = new Gauge();
  read->getLevel().m_note = {TRUE, String("stale")};
  zor_test::RecordingDeserializer deserializer(serializer.m_document, RecordingFormatEnum::TEXT);
  // Read into the fields as they are: an optional value the document leaves out becomes absent.
  ASSERT_EQ(zor::RecordFieldTable::read(read->getLevel(), &deserializer), TRUE);
  EXPECT_EQ(read->getLevel().m_limit.m_exists, TRUE);
  EXPECT_EQ(read->getLevel().m_limit.m_value, 12u);
  EXPECT_EQ(read->getLevel().m_note.m_exists, FALSE);
  EXPECT_EQ(read->getLevel().m_mode, ModeEnum::OFF);
  ASSERT_EQ(read->getLevel().m_raw.getSize(), 5u);
  EXPECT_EQ(memcmp(read->getLevel().m_raw.getData(), bytes, 5), 0);
  // Copies and clears go through the rows too.
  Gauge* copy = dynamic_cast<Gauge*>(read->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getLevel().m_limit.m_value, 12u);
  EXPECT_EQ(copy->getLevel().m_raw.getSize(), 5u);
  copy->clear();
  EXPECT_EQ(copy->getLevel().m_limit.m_exists, FALSE);
  EXPECT_EQ(copy->getLevel().m_raw.getSize(), 0u);
  EXPECT_EQ(read->getLevel().m_raw.getSize(), 5u);
  copy->release();
  read->release();

  // An enumeration whose key is missing reads as its zero value; the other rows keep theirs.
  zor_test::RecordedNode empty;
  Gauge* blank = new Gauge();
  zor_test::RecordingDeserializer nothing(empty, RecordingFormatEnum::TEXT);
  ASSERT_EQ(zor::RecordFieldTable::read(blank->getLevel(), &nothing), TRUE);
  EXPECT_EQ(blank->getLevel().m_mode, ModeEnum::OFF);
  EXPECT_EQ(blank->getLevel().m_shade, ShadeEnum::NONE);
  EXPECT_EQ(blank->getLevel().m_count, 9u);
  EXPECT_EQ(text(blank->getLevel().m_name), "gauge");
  blank->release();
  gauge->release();
}

}  // namespace record_field_table_test
