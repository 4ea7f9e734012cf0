// Boxes and box sizes: services, fields by path and serialized form.
#include "zor_common/layout/box.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../support/expect_paths.h"
#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"
#include "zor_common/layout/box_size.h"

namespace {

using namespace zor;
using zor_test::expectPaths;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;
using zor_test::recordWrite;

// Checks Box and BoxSize as plain values, then looks up their fields by path, and finally runs
// them through recording serializers and deserializers. The recorders log each call and can refuse
// a chosen name, which exposes the key order and the state left by a failure.
TEST(BoxTest, ConstructsClearsCopiesAndCompares) {
  const Box<float> box(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(box.x, 1);
  EXPECT_EQ(box.y, 2);
  EXPECT_EQ(box.z, 3);
  EXPECT_EQ(box.width, 4);
  EXPECT_EQ(box.height, 5);
  EXPECT_EQ(box.depth, 6);
  EXPECT_EQ(Box<double>(), Box<double>(0, 0, 0, 0, 0, 0));
  Box<float> copy(box);
  EXPECT_EQ(copy, box);
  Box<float>& self = copy;
  copy = self;
  EXPECT_EQ(copy, box);
  // Only the last field differs here, so the comparison has to reach depth.
  copy.depth = 7;
  EXPECT_NE(copy, box);
  copy.clear();
  EXPECT_EQ(copy, Box<float>());

  // Equality compares numbers, not bytes: a NaN width makes a box unequal to itself, while -0
  // equals 0.
  Box<double> nanWidth(0, 0, 0, std::numeric_limits<double>::quiet_NaN(), 0, 0);
  EXPECT_FALSE(nanWidth == nanWidth);
  EXPECT_EQ(Box<float>(-0.0f, 0, 0, 1, 1, 1), Box<float>(0, 0, 0, 1, 1, 1));

  BoxSize<float> size(4, 5, 6);
  EXPECT_EQ(size.depth, 6);
  BoxSize<float> sizeCopy(size);
  EXPECT_EQ(sizeCopy, size);
  sizeCopy.height = 1;
  EXPECT_NE(sizeCopy, size);
  size.clear();
  EXPECT_EQ(size, BoxSize<float>(0, 0, 0));
}

TEST(BoxTest, FieldsByPath) {
  Box<double> box(1, 2, 3, 4, 5, 6);
  // Double fields carry 11 and float fields 10. The second list holds paths that name no field:
  // lookup is case-sensitive, and a plain number has nothing below it.
  expectPaths(box, {{"z", 11, &box.z}, {"depth", 11, &box.depth}}, {"Z", "z.x", "origin", ""});
  BoxSize<float> size;
  expectPaths(size, {{"height", 10, &size.height}}, {"x"});
}

TEST(BoxTest, WritesAndReadsItsSixNumbersInKeyOrder) {
  const Box<float> box(1, 2, 3, 4, 5, 6);
  for (RecordingFormatEnum format : {RecordingFormatEnum::TEXT, RecordingFormatEnum::RAW}) {
    EXPECT_EQ(recordWrite(box, format),
              (std::vector<std::string>{
                  "writeSingleFloatVariable x=1 attribute", "writeSingleFloatVariable y=2 attribute",
                  "writeSingleFloatVariable z=3 attribute", "writeSingleFloatVariable width=4 attribute",
                  "writeSingleFloatVariable height=5 attribute", "writeSingleFloatVariable depth=6 attribute"}));
  }
  bool_t flag = FALSE;
  // The header form records names without values.
  EXPECT_EQ(recordWrite(BoxSize<double>(1, 2, 3), RecordingFormatEnum::ZBF, TRUE),
            (std::vector<std::string>{"writeHeaderSingleDoubleVariable width", "writeHeaderSingleDoubleVariable height",
                                      "writeHeaderSingleDoubleVariable depth"}));

  RecordingSerializer refusing(RecordingFormatEnum::TEXT);
  // Writing stops at the first refusal, so z and the sizes are never attempted.
  refusing.m_refusedName = "y";
  EXPECT_FALSE(box.writeSerialized(&refusing, FALSE, flag));
  EXPECT_EQ(refusing.m_calls, (std::vector<std::string>{"writeSingleFloatVariable x=1 attribute",
                                                        "writeSingleFloatVariable y=2 attribute => FALSE"}));

  RecordedNode document;
  document.addValue("Double", "width", "9");
  // Keys absent from the document keep their former values and do not fail the read: only width
  // changes, from 4 to 9.
  Box<double> read(1, 2, 3, 4, 5, 6);
  RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
  EXPECT_TRUE(read.readSerialized(&deserializer));
  EXPECT_EQ(read, Box<double>(1, 2, 3, 9, 5, 6));

  RecordedNode full;
  const char* const keys[] = {"x", "y", "z", "width", "height", "depth"};
  for (int i = 0; i < 6; ++i) {
    full.addValue("Float", keys[i], std::to_string(i + 1));
  }
  Box<float> failing;
  RecordingDeserializer failingReader(full, RecordingFormatEnum::TEXT);
  failingReader.m_refusedName = "z";
  EXPECT_FALSE(failing.readSerialized(&failingReader));
  // A failed read is not rolled back: x and y were stored before z was refused, and the rest stay
  // at 0.
  EXPECT_EQ(failing, Box<float>(1, 2, 0, 0, 0, 0));
}

}  // namespace
