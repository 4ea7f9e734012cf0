// Whole objects through the XML object format: the shared test object written, read into a new
// object and compared; a data document saved and loaded; an array of objects with null entries;
// variable values and descriptors; and the doubles that the fixed nine-decimal form would lose.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/math/vector3.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"
#include "zor_core/object/object.h"
#include "zor_core/serialization/support/all_fields_object.h"
#include "zor_core/xml/xml_format_support.h"

namespace zor_xml_format_objects_test {

using zor::bool_t;
using zor::IDeserializer;
using zor::IObject;
using zor::ISerializer;
using zor::String;
using zor::VariableCategoryEnum;
using zor::VariableDescriptor;
using zor::VariableTypeEnum;
using zor::VariableValue;
using zor_core_test::AllFieldsObject;
using zor_xml_format_test::ExampleLabel;
using zor_xml_format_test::ExampleShelf;
using zor_xml_format_test::ExampleWindow;
using zor_xml_format_test::textOf;

// Writes objects to text through a serializer, reads that text back through a deserializer and
// compares the two sides. The usual proof is a second write: the copy must give the same text as
// the original, which covers fields that no getter checks. That proof misses a loss that happens
// in the first write, so values that could be rounded are also compared directly. The two helpers
// below handle the shared test object, while the other tests call the write, read, save and load
// of the base fixture. Objects made in a test are released by that test.
class XmlFormatObjectsTest : public zor_xml_format_test::XmlFormatFixture {
 protected:
  // The shared test object's nested objects are created through the registry.
  void SetUp() override {
    XmlFormatFixture::SetUp();
    zor_addObjectAllocator<AllFieldsObject>();
  }

  // As the object templates write a root object: its element, then its two passes.
  std::string writeAllFields(AllFieldsObject* p_object) {
    // The expectation sits inside the callback, so a refused write is reported as a failure while
    // the text written so far still comes back to the caller.
    return write([&](ISerializer* s) {
      EXPECT_TRUE(s->writeSingleObject<IObject>(String("root"), p_object));
    });
  }

  // Fills an object the caller already owns instead of letting the reader create one. The class
  // name and class GUID in the text are compared first, and the && chain stops at the first
  // mismatch, so an object of another class leaves p_object without a single field read.
  bool_t readAllFields(const std::string& p_text, AllFieldsObject* p_object) {
    bool_t read = FALSE;
    this->read(p_text, [&](IDeserializer* d) {
      bool_t found = FALSE;
      // The begin call sets found by reference, and && guarantees that it has done so before found
      // is tested.
      read = d->beginReadSingleObject(String("root"), found) && found &&
             d->getCurrentClassName() == p_object->getClassName() &&
             d->getCurrentClassGUID() == String::newFromGUID(p_object->getClassGUID()) &&
             p_object->readSerialized(d);
      // The end is called whatever the chain gave, so a mismatch does not skip it.
      d->endReadSingleObject();
    });
    return read;
  }
};

// A full object goes through the text into a new one. Parts of the text are compared literally, so
// a change to the format shows here even when writer and reader still agree with each other.
TEST_F(XmlFormatObjectsTest, SharedObjectReadsBackIntoANewObjectEqual) {
  AllFieldsObject* original = AllFieldsObject::makeFilled();
  // Asking for the GUID before writing gives the object one to write. The labels of the array test
  // below are not asked for theirs, and their text has an empty guid attribute.
  original->getGUID();
  const std::string text = writeAllFields(original);
  // The simple fields are attributes of the object's element, the rest its children.
  EXPECT_NE(text.find("<root className=\"AllFieldsObject\" classGUID=\"6a1f0c3e-2b4d-4e5f-8a9b-0c1d2e3f4a5b\" guid=\""),
            std::string::npos)
      << text;
  // Several values lie above the signed range of their width, so a conversion through the signed
  // type would show: 200 in uint8, 60000 in uint16, 3200000000 in uint32 and 12800000000000000000
  // in uint64. 1.5 and -2.25 are exact in binary, so nine decimals hold them without loss.
  EXPECT_NE(text.find(" boolean=\"TRUE\" int8=\"-8\" uint8=\"200\" int16=\"-1600\" uint16=\"60000\" int32=\"-320000\" "
                      "uint32=\"3200000000\" int64=\"-6400000000000\" uint64=\"12800000000000000000\" float=\"1.500000000\" "
                      "double=\"-2.250000000\" string=\"all fields\" presentOptional=\"42\">"),
            std::string::npos)
      << text;
  // The numbers end with a space before the line break and the strings do not. The empty string
  // stays in its place as a pair of quotes.
  EXPECT_NE(text.find("\n    <int32Values>\n        1 -2 300 \n    </int32Values>\n    <strings>\n        \"a\" \"\" "
                      "\"ccc\"\n    </strings>\n"),
            std::string::npos)
      << text;
  AllFieldsObject* copy = new AllFieldsObject();
  EXPECT_TRUE(readAllFields(text, copy));
  // Comparing with an empty vector, rather than testing for emptiness, makes a failure print the
  // differences found.
  EXPECT_EQ(copy->findDifferences(*original), std::vector<std::string>());
  // The text holds the guid attribute too, so equal texts mean that the GUID was read back along
  // with the fields.
  EXPECT_EQ(writeAllFields(copy), text);
  original->release();
  copy->release();
}

TEST_F(XmlFormatObjectsTest, SavedWindowLoadsBackAsAWindow) {
  ExampleWindow* window = new ExampleWindow();
  window->fields().m_visible = TRUE;
  window->fields().m_width = 640;
  window->fields().m_weights.pushBack(0.5);
  window->fields().m_weights.pushBack(2.0);
  ExampleLabel* label = new ExampleLabel();
  // The title holds a markup character, quotes and a line break, all of which must come through
  // the escaping and the quoted sections unchanged.
  label->fields().m_title = "a<b \"quoted\"\nsecond line";
  // The test does not release the label itself. The window's release at the end is the one release
  // made on this side.
  window->fields().m_child = label;
  window->getGUID();
  const std::string text = save(window);

  IObject* loaded = load(text);
  // The cast gives null both for a failed load and for an object of another class, so the
  // assertion after it covers the two cases before copy is used.
  ExampleWindow* copy = dynamic_cast<ExampleWindow*>(loaded);
  ASSERT_NE(copy, nullptr) << text;
  EXPECT_TRUE(copy->fields().m_visible);
  EXPECT_EQ(copy->fields().m_width, 640);
  ASSERT_EQ(copy->fields().m_weights.getSize(), 2u);
  EXPECT_EQ(copy->fields().m_weights[0], 0.5);
  EXPECT_EQ(copy->fields().m_weights[1], 2.0);
  ExampleLabel* copiedLabel = dynamic_cast<ExampleLabel*>(copy->fields().m_child);
  ASSERT_NE(copiedLabel, nullptr);
  EXPECT_EQ(textOf(copiedLabel->fields().m_title), "a<b \"quoted\"\nsecond line");
  EXPECT_TRUE(copy->getGUID() == window->getGUID());
  EXPECT_EQ(save(copy), text);
  // loaded and copy point to the same object, hence one release for both.
  loaded->release();
  window->release();
}

// A null entry is an item without class name; reading it must leave the reader where the next
// item and the next field are found.
TEST_F(XmlFormatObjectsTest, ArrayWithNullEntriesKeepsItsPlaces) {
  // The titles drive both the building and the checking. One null stands between two labels and
  // one is last, so the reader has to step over an empty item before another item and before the
  // field that follows the array.
  ExampleShelf* shelf = new ExampleShelf();
  const char* titles[] = {"first", nullptr, "third", nullptr};
  for (const char* title : titles) {
    ExampleLabel* label = nullptr;
    if (title != nullptr) {
      label = new ExampleLabel();
      label->fields().m_title = title;
    }
    shelf->fields().m_items.pushBack(label);
  }
  shelf->fields().m_after = 9;
  const std::string text = write([&](ISerializer* s) { EXPECT_TRUE(s->writeSingleObject<IObject>(String("shelf"), shelf)); });
  EXPECT_NE(text.find("\n    <items>\n        <item className=\"ExampleLabel\" classGUID=\"7c1b5e92-04d3-4a8f-b6e5-"
                      "2c3d4e5f6071\" guid=\"\">\n            <title> \"first\" </title>\n        </item>\n"
                      "        <item />\n"),
            std::string::npos)
      << text;

  read(text, [&](IDeserializer* d) {
    IObject* object = nullptr;
    bool_t found = FALSE;
    // Here the reader creates the object itself. A failed ASSERT inside this callback leaves the
    // callback and not the test, so the shelf is still released below.
    ASSERT_TRUE(d->readSingleObject<IObject>(String("shelf"), found, &object, String()));
    ExampleShelf* copy = dynamic_cast<ExampleShelf*>(object);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->fields().m_items.getSize(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      ExampleLabel* label = dynamic_cast<ExampleLabel*>(copy->fields().m_items[i]);
      if (titles[i] == nullptr) {
        // The entry itself is compared, not the cast pointer: the cast would also be null for an
        // object of the wrong class.
        EXPECT_EQ(copy->fields().m_items[i], nullptr);
      } else {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(textOf(label->fields().m_title), titles[i]);
      }
    }
    EXPECT_EQ(copy->fields().m_after, 9);
    object->release();
    // And the reader is back at the top.
    int32_t value = 0;
    // "after" is a field of the shelf. Were the reader still inside the shelf, it would find the 9
    // there. An absent value is no error, so the read returns TRUE and reports the absence through
    // found.
    EXPECT_TRUE(d->readSingleInt32Variable(String("after"), found, value, nullptr));
    EXPECT_FALSE(found);
  });
  shelf->release();
}


TEST_F(XmlFormatObjectsTest, VariableValuesRoundTrip) {
  const auto writeValue = [&](const VariableValue& p_value) {
    return write([&](ISerializer* s) { EXPECT_TRUE(s->writeSingleStructureTypeVariable(String("value"), p_value)); });
  };
  const auto readValue = [&](const std::string& p_text, VariableValue& p_value) {
    read(p_text, [&](IDeserializer* d) {
      bool_t found = FALSE;
      EXPECT_TRUE(d->readSingleStructureTypeVariable(String("value"), found, p_value, nullptr));
      EXPECT_TRUE(found);
    });
  };

  VariableValue offset(VariableTypeEnum::ZOR_VARIABLE_INT8);
  offset.setName(String("offset"));
  offset.setValueInt8(-5);
  const std::string offsetText = writeValue(offset);
  // Name and type are attributes, while the value is a child element whose name follows the type.
  EXPECT_EQ(offsetText, "<value name=\"offset\" type=\"INT8\">\n    <valueInt8 v=\"-5\" />\n</value>");

  std::vector<VariableValue*> values;
  values.push_back(new VariableValue(VariableTypeEnum::ZOR_VARIABLE_DOUBLE));
  // One third and the 1e-10 of the vector below need more than nine decimals: the fixed form would
  // write 0.333333333 and 0.000000000.
  values.back()->setValueDouble(1.0 / 3.0);
  values.push_back(new VariableValue(VariableTypeEnum::ZOR_VARIABLE_STRING));
  values.back()->setValueString(String("a<b\nsecond \"line\""));
  values.push_back(new VariableValue(VariableTypeEnum::ZOR_VARIABLE_BOOL));
  values.back()->setValueBool(TRUE);
  values.push_back(new VariableValue(VariableTypeEnum::ZOR_VARIABLE_INT64));
  values.back()->setValueInt64(-6400000000000LL);
  values.push_back(new VariableValue(VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT));
  values.back()->setValueVector3Float(zor::Vector3<float>(0.5f, -1.0f, 1e-10f));
  for (VariableValue* value : values) {
    value->setName(String("v"));
  }
  for (VariableValue* value : values) {
    const std::string text = writeValue(*value);
    SCOPED_TRACE(text);
    // The copy is made without a type, so the type compared below can have come from the text
    // alone.
    VariableValue copy;
    readValue(text, copy);
    EXPECT_EQ(copy.getType(), value->getType());
    EXPECT_EQ(textOf(copy.getName()), "v");
    // Written again, the copy gives the same text: every field came back.
    EXPECT_EQ(writeValue(copy), text);
  }
  // The text comparison above would pass if the first write had already rounded the number, since
  // the copy would repeat the rounded form. These checks therefore look at the values themselves.
  // They rely on the push order: the double is values[0], the string values[1].
  VariableValue third;
  readValue(writeValue(*values[0]), third);
  EXPECT_EQ(third.getValueDouble(), 1.0 / 3.0);
  VariableValue string;
  readValue(writeValue(*values[1]), string);
  EXPECT_EQ(textOf(string.getValueString()), "a<b\nsecond \"line\"");
  for (VariableValue* value : values) {
    value->release();
  }
}

TEST_F(XmlFormatObjectsTest, VariableDescriptorsRoundTrip) {
  VariableDescriptor* time =
      new VariableDescriptor(VariableTypeEnum::ZOR_VARIABLE_FLOAT, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, TRUE);
  time->setName(String("time"));
  // The paths hold a percent sequence, brackets, quotes and markup characters, which must all be
  // kept as plain text.
  time->pushBackPropagationPath(String("nodes[%s_Caption*].text"));
  time->pushBackPropagationPath(String("a \"b\" & <c>"));
  // A descriptor with nothing set checks that the defaults come back as well.
  VariableDescriptor* blank = new VariableDescriptor();
  for (VariableDescriptor* descriptor : {time, blank}) {
    const std::string text =
        write([&](ISerializer* s) { EXPECT_TRUE(s->writeSingleStructureTypeVariable(String("d"), *descriptor)); });
    SCOPED_TRACE(text);
    VariableDescriptor copy;
    read(text, [&](IDeserializer* d) {
      bool_t found = FALSE;
      EXPECT_TRUE(d->readSingleStructureTypeVariable(String("d"), found, copy, nullptr));
      EXPECT_TRUE(found);
    });
    EXPECT_EQ(copy.getName(), descriptor->getName());
    EXPECT_EQ(copy.getType(), descriptor->getType());
    EXPECT_EQ(copy.getCategory(), descriptor->getCategory());
    EXPECT_EQ(copy.isTemporary(), descriptor->isTemporary());
    // Just the number of paths is compared here. Their contents are covered by the text comparison
    // that follows.
    EXPECT_EQ(copy.getPropagationPaths().getSize(), descriptor->getPropagationPaths().getSize());
    EXPECT_EQ(write([&](ISerializer* s) { EXPECT_TRUE(s->writeSingleStructureTypeVariable(String("d"), copy)); }),
              text);
  }
  time->release();
  blank->release();
}

// Values the nine-decimal form would change survive a save and a load exactly.
TEST_F(XmlFormatObjectsTest, DoublesSurviveASaveAndALoad) {
  // The values cover numbers too small for nine decimals, very large ones, and -5e-324, which is
  // the negative double nearest to zero.
  const double doubles[] = {1e-10, 1.0 / 3.0, 3000000000.5, 0.1, -2.25, 1e10, 1e300, -5e-324, 123456.789012345678};
  // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already 16777216 before it
  // is written.
  const float floats[] = {1e-10f, 1.0f / 3.0f, 0.1f, 3e9f, 16777217.0f};
  const std::string text = write([&](ISerializer* s) {
    EXPECT_TRUE(s->beginWriteSingleVariable(String("o"), FALSE));
    EXPECT_TRUE(s->writeSingleDoubleVariable(String("a"), doubles[0], TRUE, nullptr));
    // The counts 9 and 5 are passed by hand and must follow the lengths of the two arrays above,
    // as must the sizes and loop limits in the read below.
    EXPECT_TRUE(s->writeMultipleDoubleVariables(String("d"), 9, doubles, 4));
    EXPECT_TRUE(s->writeMultipleFloatVariables(String("f"), 5, floats, 0));
    s->endWriteSingleVariable();
  });
  read(text, [&](IDeserializer* d) {
    bool_t found = FALSE;
    ASSERT_TRUE(d->beginReadSingleVariable(String("o"), found));
    double attribute = 0;
    EXPECT_TRUE(d->readSingleDoubleVariable(String("a"), found, attribute, nullptr));
    EXPECT_EQ(attribute, doubles[0]);
    zor::Array<double> readDoubles;
    zor::Array<float> readFloats;
    EXPECT_TRUE(d->readMultipleDoubleVariables(String("d"), found, readDoubles, nullptr));
    EXPECT_TRUE(d->readMultipleFloatVariables(String("f"), found, readFloats, nullptr));
    // The sizes are asserted before the loops, so a short array ends the callback instead of being
    // indexed past its end.
    ASSERT_EQ(readDoubles.getSize(), 9u) << text;
    ASSERT_EQ(readFloats.getSize(), 5u) << text;
    for (size_t i = 0; i < 9; ++i) {
      // EXPECT_EQ compares doubles exactly, with no tolerance, which is what the test is about.
      EXPECT_EQ(readDoubles[i], doubles[i]) << i << "\n" << text;
    }
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(readFloats[i], floats[i]) << i << "\n" << text;
    }
  });
}

}  // namespace zor_xml_format_objects_test
