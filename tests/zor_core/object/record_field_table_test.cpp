// Levels whose fields are rows of a table: the helper's initial values, copy, read and write come
// from the rows, call for call what the written-out steps did, and a step the level writes itself
// replaces the table's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/serialization/record_field_table.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/agent_description.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_level.h"

namespace record_field_table_test {

using zor::bool_t;
using zor::GUID_t;
using zor::IObject;
using zor::String;
using zor_test::RecordingFormatEnum;

std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

constexpr GUID_t TOKEN = zor_makeGUID("0a1b2c3d-4e5f-4061-8293-a4b5c6d7e8f9");
constexpr GUID_t LABEL_GUID = zor_makeGUID("5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a61");
constexpr GUID_t TAG_GUID = zor_makeGUID("5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a62");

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

#define LABEL_FIELDS(p_row)                                          \
  p_row(String, m_title, "title", ELEMENT, String("untitled"))        \
  p_row(Enum8<ShadeEnum>, m_shade, "shade", ATTRIBUTE, ShadeEnum::LIGHT, &convertShadeName) \
  p_row(Int32, m_offset, "offset", ELEMENT, -1)                       \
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
        "writeSingleUInt8Variable shade=2 attribute converter", "writeSingleInt32Variable offset=12 attribute",
        "writeSingleDoubleVariable scale=0.25 attribute", "writeSingleBooleanVariable pinned=0 element"}},
      // The attributes of every level first, then the elements of every level.
      {RecordingFormatEnum::TEXT,
       FALSE,
       {"writeSingleStringVariable guid= attribute", "writeSingleUInt8Variable shade=DARK attribute converter",
        "writeSingleDoubleVariable scale=0.25 attribute", "writeSingleStringVariable title=north element",
        "writeSingleInt32Variable offset=12 attribute", "writeSingleBooleanVariable pinned=0 element"}},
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

}  // namespace record_field_table_test
