// Variable descriptors: construction, clear, paths and clones, and the serialized form through the
// recording serializers in the raw, zbf and text formats (keys, passes, header pass, names in
// text, numbers in binary, what absent fields and failures leave).
#include "zor_common/variant/variable_descriptor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"

namespace {

using namespace zor;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;
using zor_test::recordWrite;

// Checks descriptors directly and through serializers that record each call as a line of text. The
// format tests compare those lines with a Calls list, so the order of fields counts as much as
// their values. The reading tests feed readSerialized with a node tree, built by hand or left in
// m_document by an earlier write. makeSample supplies the descriptor with a name and paths that
// many of the tests start from, and pathsOf turns its path list into plain strings to compare.
typedef std::vector<std::string> Calls;

// Copies every path into a std::string, so the result stays valid after the descriptor is changed
// or released. Order and duplicates are kept, and comparing two results checks length, order and
// text at once.
std::vector<std::string> pathsOf(const VariableDescriptor& p_descriptor) {
  std::vector<std::string> paths;
  for (List<String>::const_iterator path = p_descriptor.getPropagationPaths().beginConst();
       path != p_descriptor.getPropagationPaths().endConst(); ++path) {
    paths.push_back(path->getData());
  }
  return paths;
}

// A uniform's declaration with two paths.
VariableDescriptor* makeSample() {
  // The caller owns the descriptor and ends it with one release(). FLOAT and SCALAR are the values
  // that show up later as type=10 and category=2 in the binary formats and by name in text.
  VariableDescriptor* descriptor = new VariableDescriptor(VariableTypeEnum::ZOR_VARIABLE_FLOAT,
                                                          VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, FALSE);
  descriptor->setName(String("time"));
  // The paths hold %s, %d, brackets and a star on purpose: they are plain data here and must come
  // out of clones and serializers character for character.
  descriptor->pushBackPropagationPath(String("nodes[%s_Caption*].text"));
  descriptor->pushBackPropagationPath(String("hSeparators[%d]"));
  return descriptor;
}

TEST(VariableDescriptorTest, DefaultAndTypedConstruction) {
  VariableDescriptor blank;
  EXPECT_EQ(blank.getType(), VariableTypeEnum::ZOR_VARIABLE_NONE);
  EXPECT_EQ(blank.getCategory(), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN);
  EXPECT_EQ(blank.isTemporary(), FALSE);
  EXPECT_EQ(blank.getName(), String(""));
  EXPECT_TRUE(pathsOf(blank).empty());
  EXPECT_EQ(blank.getTypeSize(), 0u);
  EXPECT_EQ(blank.getClassName(), String("VariableDescriptor"));

  // The typed constructor sets type, category and the temporary flag, but leaves the name empty,
  // so a name has to be given afterwards with setName.
  VariableDescriptor typed(VariableTypeEnum::ZOR_VARIABLE_EXT_BOX_DOUBLE,
                           VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_EXT_BOX, TRUE);
  EXPECT_EQ(typed.getType(), VariableTypeEnum::ZOR_VARIABLE_EXT_BOX_DOUBLE);
  EXPECT_EQ(typed.getCategory(), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_EXT_BOX);
  EXPECT_EQ(typed.isTemporary(), TRUE);
  // The size is pinned as a literal and not taken from sizeof, so a change of the box's layout or
  // of the size table shows up here.
  EXPECT_EQ(typed.getTypeSize(), 129u);
  EXPECT_EQ(typed.getName(), String(""));
  // The flag is stored as given and not reduced to 1, so code that compares it with TRUE would
  // miss a 7.
  typed.setTemporary(7);
  EXPECT_EQ(typed.isTemporary(), 7);

  // A tag outside the table has no size.
  RecordedNode document;
  // The node holds the type alone. The read still succeeds without the other four fields, and 200
  // fits the uint8_t the type is stored in.
  document.addValue("UInt8", "type", "200");
  RecordingDeserializer deserializer(document, RecordingFormatEnum::ZBF);
  ASSERT_TRUE(blank.readSerialized(&deserializer));
  EXPECT_EQ(static_cast<int>(blank.getType()), 200);
  EXPECT_EQ(blank.getTypeSize(), 0u);
}

// The suite name ends in DeathTest because googletest runs such suites before the others, while
// the process is less likely to have threads running when it forks.
TEST(VariableDescriptorDeathTest, TypedConstructionWithoutATypeAsserts) {
  // The statement runs in a child process, so the abort ends only that child. EXPECT_EXIT matches
  // what the child writes to stderr, hence the dup2 that points stdout there first. The pattern is
  // a regular expression, so the parentheses are escaped.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        VariableDescriptor descriptor(VariableTypeEnum::ZOR_VARIABLE_NONE,
                                      VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, FALSE);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_type != ZOR_VARIABLE_NONE\\)");
}

TEST(VariableDescriptorTest, ClearPathsAndClones) {
  VariableDescriptor* source = makeSample();
  // The same text twice stays twice, in order.
  source->pushBackPropagationPath(String("hSeparators[%d]"));
  EXPECT_EQ(pathsOf(*source),
            (std::vector<std::string>{"nodes[%s_Caption*].text", "hSeparators[%d]", "hSeparators[%d]"}));

  // A clone comes back with a count of 0, like a new descriptor, and is owned by the caller, who
  // must release it apart from the source.
  VariableDescriptor* copy = source->clone();
  EXPECT_EQ(copy->getRefCount(), 0u);
  EXPECT_EQ(copy->getName(), String("time"));
  EXPECT_EQ(copy->getType(), VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  EXPECT_EQ(copy->getCategory(), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR);
  EXPECT_EQ(pathsOf(*copy), pathsOf(*source));
  // Changing the copy must leave the source at three paths and the name "time"; a path list shared
  // between the two would show up as a fourth path.
  copy->pushBackPropagationPath(String("extra"));
  copy->setName(String("other"));
  EXPECT_EQ(pathsOf(*source).size(), 3u);
  EXPECT_EQ(source->getName(), String("time"));
  copy->release();

  // Only the paths go; the name survives, unlike with clear() below.
  source->clearPropagationPaths();
  EXPECT_TRUE(pathsOf(*source).empty());
  EXPECT_EQ(source->getName(), String("time"));

  // Gives clear() a path to remove. The list was emptied just above, so without this the check for
  // no paths would hold whatever clear() did.
  source->pushBackPropagationPath(String(""));
  source->clear();
  EXPECT_EQ(source->getType(), VariableTypeEnum::ZOR_VARIABLE_NONE);
  EXPECT_EQ(source->getCategory(), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN);
  EXPECT_EQ(source->getName(), String(""));
  EXPECT_TRUE(pathsOf(*source).empty());
  source->release();
}

TEST(VariableDescriptorTest, FieldsAndPassesInEachFormat) {
  VariableDescriptor* descriptor = makeSample();
  // Raw and zbf share one order: name, type, category, temporary, paths. Type and category go out
  // as the numbers 10 and 2, although a converter is handed over with them.
  const Calls binary = {
      "writeSingleStringVariable name=time attribute", "writeSingleUInt8Variable type=10 attribute converter",
      "writeSingleUInt8Variable category=2 element converter", "writeSingleBooleanVariable temporary=0 attribute",
      "writeMultipleStringVariables propagationPaths[2]={nodes[%s_Caption*].text,hSeparators[%d]} "
      "perLine=1"};
  EXPECT_EQ(recordWrite(*descriptor, RecordingFormatEnum::RAW), binary);
  EXPECT_EQ(recordWrite(*descriptor, RecordingFormatEnum::ZBF), binary);
  // Text: the attributes in the first pass, category and paths as elements in the second.
  EXPECT_EQ(
      recordWrite(*descriptor, RecordingFormatEnum::TEXT),
      (Calls{"writeSingleStringVariable name=time attribute", "writeSingleUInt8Variable type=FLOAT attribute converter",
             "writeSingleBooleanVariable temporary=0 attribute",
             "writeSingleUInt8Variable category=SCALAR element converter",
             "writeMultipleStringVariables propagationPaths[2]={nodes[%s_Caption*].text,hSeparators[%d]} "
             "perLine=1"}));
  // The last argument asks for the header pass: the same five fields in the same order, without
  // values, but with the length of the path array.
  EXPECT_EQ(recordWrite(*descriptor, RecordingFormatEnum::ZBF, TRUE),
            (Calls{"writeHeaderSingleStringVariable name", "writeHeaderSingleUInt8Variable type",
                   "writeHeaderSingleUInt8Variable category", "writeHeaderSingleBooleanVariable temporary",
                   "writeHeaderMultipleStringVariables propagationPaths[2]"}));
  descriptor->release();

  // No paths: an empty array.
  VariableDescriptor blank;
  EXPECT_EQ(recordWrite(blank, RecordingFormatEnum::RAW).back(),
            "writeMultipleStringVariables propagationPaths[0]={} perLine=1");
}

TEST(VariableDescriptorTest, RoundTripsInEveryFormat) {
  // An enumeration type and the last category travel too; text formats store the category by
  // name and the unnamed type by number.
  VariableDescriptor* source = makeSample();
  // The enumeration type is 81, which has no serialized name, and SUB_IMAGE_ID is 13, the highest
  // named category. Together they cover a type written as a number next to a category written as a
  // name.
  VariableDescriptor enumeration(VariableTypeEnum::ZOR_VARIABLE_ENUM,
                                 VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SUB_IMAGE_ID, TRUE);
  enumeration.setName(String("mode"));
  for (const VariableDescriptor* written :
       {static_cast<const VariableDescriptor*>(source), static_cast<const VariableDescriptor*>(&enumeration)}) {
    for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
      RecordingSerializer serializer(format);
      bool_t flag = FALSE;
      ASSERT_TRUE(written->writeSerialized(&serializer, FALSE, flag));
      RecordingDeserializer deserializer(serializer.m_document, format);
      // The target has to be a fresh descriptor: reading appends paths, so one reused across the
      // formats would gather two more from the sample on every turn.
      VariableDescriptor read;
      ASSERT_TRUE(read.readSerialized(&deserializer));
      EXPECT_EQ(read.getName(), written->getName());
      EXPECT_EQ(read.getType(), written->getType());
      EXPECT_EQ(read.getCategory(), written->getCategory());
      EXPECT_EQ(read.isTemporary(), written->isTemporary());
      EXPECT_EQ(pathsOf(read), pathsOf(*written));
    }
  }
  RecordingSerializer text(RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  ASSERT_TRUE(enumeration.writeSerialized(&text, FALSE, flag));
  EXPECT_EQ(text.m_document.find("type")->m_texts.at(0), "81");
  EXPECT_EQ(text.m_document.find("category")->m_texts.at(0), "SUB_IMAGE_ID");
  source->release();
}

TEST(VariableDescriptorTest, ReadingAppendsPathsAndTreatsAbsentFields) {
  VariableDescriptor* descriptor = makeSample();
  // TRUE differs from the default FALSE, so the check below can tell a kept flag from one that was
  // reset.
  descriptor->setTemporary(TRUE);
  // Only paths are stored: name and temporary keep their values, type and category read as 0.
  RecordedNode document;
  document.addValues("String", "propagationPaths", {"third", "fourth"});
  RecordingDeserializer deserializer(document, RecordingFormatEnum::ZBF);
  ASSERT_TRUE(descriptor->readSerialized(&deserializer));
  EXPECT_EQ(descriptor->getName(), String("time"));
  EXPECT_EQ(descriptor->isTemporary(), TRUE);
  EXPECT_EQ(descriptor->getType(), VariableTypeEnum::ZOR_VARIABLE_NONE);
  EXPECT_EQ(descriptor->getCategory(), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN);
  // Two paths from before and two that were read make four. To replace the paths of a used
  // descriptor, clear them before reading.
  EXPECT_EQ(pathsOf(*descriptor),
            (std::vector<std::string>{"nodes[%s_Caption*].text", "hSeparators[%d]", "third", "fourth"}));
  descriptor->release();

  // Values outside the enumerations are kept as read.
  RecordedNode numbers;
  // Both numbers lie past the last enumerator, 81 for types and 13 for categories, yet the read
  // reports success. Code that indexes a table with them must check the range itself.
  numbers.addValue("UInt8", "type", "250").addValue("UInt8", "category", "99");
  RecordingDeserializer numberReader(numbers, RecordingFormatEnum::ZBF);
  VariableDescriptor read;
  ASSERT_TRUE(read.readSerialized(&numberReader));
  EXPECT_EQ(static_cast<int>(read.getType()), 250);
  EXPECT_EQ(static_cast<int>(read.getCategory()), 99);
}

// The first failing field ends the read; the fields before it keep what was read.
TEST(VariableDescriptorTest, ReadStopsAtTheFirstFailure) {
  VariableDescriptor* source = makeSample();
  RecordingSerializer serializer(RecordingFormatEnum::RAW);
  bool_t flag = FALSE;
  ASSERT_TRUE(source->writeSerialized(&serializer, FALSE, flag));
  source->release();

  RecordingDeserializer deserializer(serializer.m_document, RecordingFormatEnum::RAW);
  // The reader refuses the fourth of the five fields, so name, type and category are already
  // stored when it fails, and the paths are never reached.
  deserializer.m_refusedName = "temporary";
  // The target starts with values that differ from the stored ones: BOOL against FLOAT, TRUE
  // against FALSE, and a path of its own. So each check can tell a field that was read from one
  // left alone.
  VariableDescriptor read(VariableTypeEnum::ZOR_VARIABLE_BOOL, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_BOOL, TRUE);
  read.pushBackPropagationPath(String("kept"));
  EXPECT_FALSE(read.readSerialized(&deserializer));
  EXPECT_EQ(read.getName(), String("time"));
  EXPECT_EQ(read.getType(), VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  EXPECT_EQ(read.getCategory(), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR);
  EXPECT_EQ(read.isTemporary(), TRUE);
  EXPECT_EQ(pathsOf(read), (std::vector<std::string>{"kept"}));

  // Writing stops in the same way. The refused field must be the last recorded call, marked as
  // failed, so nothing is written after it. In text this also covers the second pass, where
  // category and the paths are written.
  for (const char* refused : {"name", "type", "category", "temporary", "propagationPaths"}) {
    RecordingSerializer writer(RecordingFormatEnum::TEXT);
    writer.m_refusedName = refused;
    VariableDescriptor descriptor;
    EXPECT_FALSE(descriptor.writeSerialized(&writer, FALSE, flag)) << refused;
    EXPECT_NE(writer.m_calls.back().find("=> FALSE"), std::string::npos) << refused;
  }
}

}  // namespace
