// Documents through the JSON object format and back: the saved card, the shared test object,
// arrays of objects with null entries, doubles and floats that the fixed text form would round,
// and variable values of every kind and a variable descriptor as structure-type variables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "zor_common/containers/list.h"
#include "zor_common/reflection/variable_category_enum.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/variant/variable_value_kind_cases.h"
#include "zor_core/json/json_format_support.h"
#include "zor_core/object/object.h"
#include "zor_core/serialization/support/all_fields_object.h"

namespace zor_json_format_round_trip_test {

using namespace zor;
using zor_core_test::AllFieldsObject;
using zor_json_format_test::ExampleCard;
using zor_json_format_test::ExampleLeaf;
using zor_json_format_test::ExampleMeasures;
using zor_json_format_test::ExampleShelf;

class JsonFormatRoundTripTest : public zor_json_format_test::JsonFormatFixture {
 protected:
  // The fixture's own set-up runs first; AllFieldsObject is then registered as well, for the test
  // that loads one from its document.
  void SetUp() override {
    JsonFormatFixture::SetUp();
    zor_addObjectAllocator<AllFieldsObject>();
  }

  // The document of one structure-type variable "value".
  template <typename T>
  std::string writeValue(const T& p_value) {
    // The variable name must be the one readValue asks for. A failed write is reported here but
    // does not stop the caller.
    return write([&](ISerializer* p_serializer) {
      EXPECT_TRUE(p_serializer->writeSingleStructureTypeVariable(String("value"), p_value));
    });
  }

  template <typename T>
  bool_t readValue(const std::string& p_text, T& p_value) {
    // Two flags are needed because a read can succeed without finding its variable; success means
    // both. They start FALSE, so a callback that did not run counts as a failure.
    bool_t read = FALSE;
    bool_t found = FALSE;
    // The local flag read hides the fixture's method of that name, so the call has to go through
    // this.
    this->read(p_text, [&](IDeserializer* p_deserializer) {
      read = p_deserializer->readSingleStructureTypeVariable(String("value"), found, p_value, nullptr);
    });
    return read && found;
  }
};

TEST_F(JsonFormatRoundTripTest, SavedCardLoadsWithEveryField) {
  ExampleCard* card = new ExampleCard();
  card->fields().m_count = 7;
  card->fields().m_title = "two\nlines";
  // The leaf is handed to the card; the test releases the card at the end and not the leaf.
  card->fields().m_child = new ExampleLeaf();
  for (int32_t value = 1; value <= 5; ++value) {
    card->fields().m_values.pushBack(value);
  }
  // A fixed identifier is set on the source, so the comparison with the copy shows that it
  // travelled through the text.
  const GUID_t guid = zor_makeGUID("11111111-2222-4333-8444-555555555555");
  ObjectRootLevel::getRootLevel(card)->m_guid = guid;

  IObject* loaded = load(save(card));
  ExampleCard* copy = dynamic_cast<ExampleCard*>(loaded);
  // A failed load or an object of another class gives null here and stops the test before the
  // fields are used. copy and loaded are the same object, so it is released once, through loaded.
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->fields().m_count, 7);
  EXPECT_EQ(zor_json_format_test::textOf(copy->fields().m_title), "two\nlines");
  EXPECT_NE(dynamic_cast<ExampleLeaf*>(copy->fields().m_child), nullptr);
  ASSERT_EQ(copy->fields().m_values.getSize(), 5u);
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(copy->fields().m_values[i], i + 1);
  }
  EXPECT_TRUE(ObjectRootLevel::getRootLevel(copy)->m_guid == guid);
  loaded->release();
  card->release();
}

TEST_F(JsonFormatRoundTripTest, SharedTestObjectReadsBackEqualAndWritesTheSameText) {
  AllFieldsObject* original = AllFieldsObject::makeFilled();
  const std::string document = save(original);
  IObject* loaded = load(document);
  AllFieldsObject* copy = dynamic_cast<AllFieldsObject*>(loaded);
  ASSERT_NE(copy, nullptr) << document;
  // The result is a list of differences, so equality is an empty list and a failure prints what
  // differs.
  EXPECT_EQ(copy->findDifferences(*original), std::vector<std::string>()) << document;
  // Saving the copy must give the same text again, which also covers the order and form of what is
  // written.
  EXPECT_EQ(save(copy), document);
  loaded->release();
  original->release();
}

TEST_F(JsonFormatRoundTripTest, NullEntriesKeepTheirPlacesAndTheReaderLeavesTheArray) {
  ExampleShelf* shelf = new ExampleShelf();
  // Nulls stand before and between the objects, so a dropped or misplaced one changes the size or
  // shifts the leaf from index 1 or the shelf from index 3. The last entry is a shelf itself, so
  // item arrays are nested.
  shelf->fields().m_items.pushBack(nullptr);
  shelf->fields().m_items.pushBack(new ExampleLeaf());
  shelf->fields().m_items.pushBack(nullptr);
  shelf->fields().m_items.pushBack(new ExampleShelf());
  // Checks that reading goes on in the outer shelf after the array: a reader still inside it would
  // not find the 42.
  shelf->fields().m_after = 42;

  const std::string document = save(shelf);
  IObject* loaded = load(document);
  ExampleShelf* copy = dynamic_cast<ExampleShelf*>(loaded);
  ASSERT_NE(copy, nullptr) << document;
  ASSERT_EQ(copy->fields().m_items.getSize(), 4u) << document;
  EXPECT_EQ(copy->fields().m_items[0], nullptr);
  EXPECT_NE(dynamic_cast<ExampleLeaf*>(copy->fields().m_items[1]), nullptr);
  EXPECT_EQ(copy->fields().m_items[2], nullptr);
  EXPECT_NE(dynamic_cast<ExampleShelf*>(copy->fields().m_items[3]), nullptr);
  EXPECT_EQ(copy->fields().m_after, 42);
  loaded->release();
  shelf->release();
}

TEST_F(JsonFormatRoundTripTest, DoublesAndFloatsSurviveExactly) {
  // The values include the ends of the range and subnormals such as 1e-320, where a fixed number
  // of decimals would give 0. With the floats below they make 12 x 6 = 72 documents.
  const double doubles[] = {1e-10, 1.0 / 3.0, 3000000000.5, 0.1, -2.5e-300, 123456789.123456789,
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(), 1e-320, 0.5, 3};
  // 16777217 is 2^24 + 1, which a float cannot hold; the literal is already rounded to 16777216,
  // and that is what has to come back.
  const float floats[] = {1.0f / 3.0f, 1e-10f, 16777217.0f, 0.1f, std::numeric_limits<float>::max(), 0.25f};
  for (const double value : doubles) {
    for (const float narrow : floats) {
      // std::to_string prints six decimals, so 1e-10 appears as 0.000000 in the trace; the checks
      // add the document to show the real text.
      SCOPED_TRACE(std::to_string(value) + " " + std::to_string(narrow));
      ExampleMeasures* measures = new ExampleMeasures();
      measures->fields().m_double = value;
      measures->fields().m_float = narrow;
      measures->fields().m_doubles.pushBack(value);
      // The negated value takes each number through the list form with the opposite sign too.
      measures->fields().m_doubles.pushBack(-value);
      const std::string document = save(measures);
      IObject* loaded = load(document);
      ExampleMeasures* copy = dynamic_cast<ExampleMeasures*>(loaded);
      ASSERT_NE(copy, nullptr) << document;
      // The comparison is exact and not within a tolerance, because the text has to give back the
      // very same value.
      EXPECT_EQ(copy->fields().m_double, value) << document;
      EXPECT_EQ(copy->fields().m_float, narrow) << document;
      ASSERT_EQ(copy->fields().m_doubles.getSize(), 2u) << document;
      EXPECT_EQ(copy->fields().m_doubles[0], value) << document;
      EXPECT_EQ(copy->fields().m_doubles[1], -value) << document;
      loaded->release();
      measures->release();
    }
  }
}

TEST_F(JsonFormatRoundTripTest, VariableValuesOfEveryKindRoundTrip) {
  for (const zor_test::StoredKindCase& c : zor_test::everyStorableKind()) {
    SCOPED_TRACE(c.name);
    VariableValue source(c.tag);
    source.setName(String("field"));
    c.set(&source);
    const std::string text = writeValue(source);
    ASSERT_FALSE(text.empty());
    // The target starts with another name and, for kinds other than this matrix, another type. The
    // read therefore has to replace both and not just fill a value of the type already there.
    VariableValue target(VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_DOUBLE);
    target.setName(String("old"));
    ASSERT_TRUE(readValue(text, target)) << text;
    EXPECT_EQ(target.getType(), c.tag) << text;
    EXPECT_EQ(target.getName(), String("field"));
    // The case that set the value also checks it, so each kind is compared in its own way.
    EXPECT_TRUE(c.holds(&target)) << text;
  }
}

TEST_F(JsonFormatRoundTripTest, ADescriptorRoundTrips) {
  VariableDescriptor* source = zor_createVariableDescriptor<double>(
      String("gain"), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, TRUE, nullptr);
  source->pushBackPropagationPath(String("mixer/gain"));
  source->pushBackPropagationPath(String("track/0/gain"));
  // Type, category and the temporary flag all start different from the source, so a field the read
  // skipped would fail its check below.
  VariableDescriptor target(VariableTypeEnum::ZOR_VARIABLE_STRING, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN,
                            FALSE);
  const std::string text = writeValue(*source);
  ASSERT_TRUE(readValue(text, target)) << text;
  EXPECT_EQ(target.getName(), String("gain"));
  EXPECT_EQ(target.getType(), VariableTypeEnum::ZOR_VARIABLE_DOUBLE);
  EXPECT_EQ(target.getCategory(), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR);
  EXPECT_EQ(target.isTemporary(), TRUE);
  std::vector<std::string> paths;
  // The paths are copied into standard strings in list order, so the comparison covers their order
  // as well as their text.
  for (List<String>::const_iterator position = target.getPropagationPaths().beginConst();
       position != target.getPropagationPaths().endConst(); ++position) {
    paths.push_back((*position).getData());
  }
  EXPECT_EQ(paths, (std::vector<std::string>{"mixer/gain", "track/0/gain"}));
  // The source came from a factory as a pointer and has to be released; the target is a local
  // object and is not.
  source->release();
}

}  // namespace zor_json_format_round_trip_test
