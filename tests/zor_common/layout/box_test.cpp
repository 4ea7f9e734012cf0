// Boxes and box sizes: services, fields by path and serialized form.
#include "zor_common/layout/box.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "zor_common/layout/box_size.h"
#include "zor_common/layout/layout_test_support.h"

namespace {

using namespace zor;
using zor_layout_test::Document;
using zor_layout_test::RecordingDeserializer;
using zor_layout_test::RecordingSerializer;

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
  copy.depth = 7;
  EXPECT_NE(copy, box);
  copy.clear();
  EXPECT_EQ(copy, Box<float>());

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
  VariableReference* z = box.getVariableReferenceByPath(String("z"));
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(static_cast<int>(z->getType()), 11);
  EXPECT_EQ(z->getPointer(), &box.z);
  z->release();
  VariableReference* depth = box.getVariableReferenceByPath(String("depth"));
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(depth->getPointer(), &box.depth);
  depth->release();
  for (const char* path : {"Z", "z.x", "origin", ""}) {
    EXPECT_EQ(box.getVariableReferenceByPath(String(path)), nullptr) << path;
  }
  BoxSize<float> size;
  VariableReference* height = size.getVariableReferenceByPath(String("height"));
  ASSERT_NE(height, nullptr);
  EXPECT_EQ(static_cast<int>(height->getType()), 10);
  EXPECT_EQ(height->getPointer(), &size.height);
  height->release();
  EXPECT_EQ(size.getVariableReferenceByPath(String("x")), nullptr);
}

TEST(BoxTest, WritesAndReadsItsSixNumbersInKeyOrder) {
  const Box<float> box(1, 2, 3, 4, 5, 6);
  for (bool binary : {false, true}) {
    RecordingSerializer serializer(binary);
    bool_t flag = FALSE;
    EXPECT_TRUE(box.writeSerialized(&serializer, FALSE, flag));
    EXPECT_EQ(serializer.m_calls, (std::vector<std::string>{"float x=1", "float y=2", "float z=3", "float width=4",
                                                            "float height=5", "float depth=6"}));
  }
  RecordingSerializer header(true, true);
  bool_t flag = FALSE;
  EXPECT_TRUE(BoxSize<double>(1, 2, 3).writeSerialized(&header, TRUE, flag));
  EXPECT_EQ(header.m_calls,
            (std::vector<std::string>{"header double width", "header double height", "header double depth"}));

  RecordingSerializer refusing(false);
  refusing.m_refusedKey = "y";
  EXPECT_FALSE(box.writeSerialized(&refusing, FALSE, flag));
  EXPECT_EQ(refusing.m_calls, (std::vector<std::string>{"float x=1", "refused y"}));

  Document document;
  document.set("width", "9");
  Box<double> read(1, 2, 3, 4, 5, 6);
  RecordingDeserializer deserializer(document);
  EXPECT_TRUE(read.readSerialized(&deserializer));
  EXPECT_EQ(read, Box<double>(1, 2, 3, 9, 5, 6));

  Document full;
  full.set("x", "1").set("y", "2").set("z", "3").set("width", "4").set("height", "5").set("depth", "6");
  Box<float> failing;
  RecordingDeserializer failingReader(full);
  failingReader.m_failingKey = "z";
  EXPECT_FALSE(failing.readSerialized(&failingReader));
  EXPECT_EQ(failing, Box<float>(1, 2, 0, 0, 0, 0));
}

}  // namespace
