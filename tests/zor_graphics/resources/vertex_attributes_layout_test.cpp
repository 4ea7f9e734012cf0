/*
 * Exercises the layout that places vertex attributes one after another in memory. Attributes sit
 * in a map sorted by key, and an insertion works out the offsets and the stride from that order,
 * so the order of the calls does not matter. The tests reduce each record to key, offset and size
 * and compare whole lists. They also cover types without a size, maps handed in from outside, and
 * documents from which the offsets and the stride are worked out again on reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_graphics/graphics_test_support.h"
#include "zor_graphics/resources/resource_fixtures.h"

namespace zor_vertex_attributes_layout_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;

class VertexAttributesLayoutTest : public zor_graphics_test::GraphicsTest {};

typedef VertexAttributeFormatEnum F;
typedef VariableTypeEnum T;

// The arguments of one insertVertexAttribute call, in the order they are passed.
struct Insert {
  F m_format;
  T m_type;
  uint32_t m_location;
  uint32_t m_items;
};

// The part of a record that depends on its neighbours, in bytes, together with its key.
struct Placed {
  uint32_t m_key;
  uint32_t m_offset;
  uint32_t m_size;
};

// The map is walked in ascending key order, so comparing the resulting vectors checks the order as
// well as the numbers.
std::vector<Placed> placed(const IVertexAttributesLayout* p_layout) {
  std::vector<Placed> out;
  const SortedMap<uint32_t, VertexAttributeInfo>& map = p_layout->getVertexAttributesDescriptors();
  for (auto it = map.beginConst(); it != map.endConst(); ++it) {
    out.push_back({it->m_key, it->m_value.offset, it->m_value.size});
  }
  return out;
}

// Comparing two vectors of records needs this operator. It lives in the namespace of the type so
// that the lookup from library code finds it.
bool operator==(const Placed& p_a, const Placed& p_b) {
  return p_a.m_key == p_b.m_key && p_a.m_offset == p_b.m_offset && p_a.m_size == p_b.m_size;
}

// The test library finds this function by the argument's namespace and uses it to show records in
// a readable form when a comparison fails.
void PrintTo(const Placed& p_placed, std::ostream* p_out) {
  *p_out << "{key " << p_placed.m_key << ", offset " << p_placed.m_offset << ", size " << p_placed.m_size << "}";
}

TEST_F(VertexAttributesLayoutTest, AttributesArePlacedInKeyOrderWhateverTheOrderOfInsertion) {
  const Insert position{F::POSITION, T::ZOR_VARIABLE_VECTOR3_FLOAT, 0, 1};
  const Insert normal{F::NORMAL, T::ZOR_VARIABLE_VECTOR3_FLOAT, 1, 1};
  const Insert texcoord{F::TEXCOORD1, T::ZOR_VARIABLE_VECTOR2_FLOAT, 2, 1};
  const Insert custom{F::CUSTOM, T::ZOR_VARIABLE_COLOR_RGBA_FLOAT, 3, 2};
  const Insert wider{F::POSITION, T::ZOR_VARIABLE_VECTOR4_FLOAT, 0, 1};
  struct Case {
    const char* m_name;
    std::vector<Insert> m_inserts;
    std::vector<Placed> m_placed;
    uint32_t m_stride;
  };
  // An offset is the sum of what comes before it: 12 and 12 put the texture coordinates at 24, and
  // their 8 bytes end the stride at 32. A size covers one item, while the stride counts all of
  // them: the custom attribute has two items of 16 bytes, so 12 + 8 + 32 gives 52. Replacing the
  // position with a wider one moves the later attribute from 12 to 16.
  const Case cases[] = {
      {"position normal texcoord", {position, normal, texcoord}, {{0, 0, 12}, {1, 12, 12}, {6, 24, 8}}, 32},
      {"texcoord normal position", {texcoord, normal, position}, {{0, 0, 12}, {1, 12, 12}, {6, 24, 8}}, 32},
      {"custom first, keyed 18 after the rest",
       {custom, texcoord, position},
       {{0, 0, 12}, {6, 12, 8}, {18, 20, 16}},
       52},
      {"a second position replaces the first", {position, texcoord, wider}, {{0, 0, 16}, {6, 16, 8}}, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    IVertexAttributesLayout* layout = zor_createObject<IVertexAttributesLayout>();
    for (const Insert& i : c.m_inserts) {
      layout->insertVertexAttribute(i.m_format, i.m_type, i.m_location, i.m_items);
    }
    EXPECT_EQ(placed(layout), c.m_placed);
    EXPECT_EQ(layout->getStride(), c.m_stride);
    layout->release();
  }
}

TEST_F(VertexAttributesLayoutTest, ATypeWithoutASizeIsReportedAndMovesNothing) {
  IVertexAttributesLayout* layout = zor_createObject<IVertexAttributesLayout>();
  layout->insertVertexAttribute(F::POSITION, T::ZOR_VARIABLE_VECTOR3_FLOAT, 0, 1);
  layout->insertVertexAttribute(F::TEXCOORD1, T::ZOR_VARIABLE_VECTOR2_FLOAT, 2, 1);
  const std::string log = captureStdout(
      [&] { layout->insertVertexAttribute(F::NORMAL, T::ZOR_VARIABLE_VECTOR2_INT64, 1, 1); });
  EXPECT_TRUE(contains(log, "WARN")) << log;
  EXPECT_TRUE(contains(log, "Unsupported variable type:16")) << log;
  // The attribute is still recorded, with size 0 at offset 12, so the texture coordinates stay at
  // 12 and the stride stays at 12 + 8 = 20.
  EXPECT_EQ(placed(layout), (std::vector<Placed>{{0, 0, 12}, {1, 12, 0}, {6, 12, 8}}));
  EXPECT_EQ(layout->getStride(), 20u);
  // A replaced record has no size of its old type left, as its document read back would not.
  (void)captureStdout([&] { layout->insertVertexAttribute(F::POSITION, T::ZOR_VARIABLE_VECTOR2_INT64, 0, 1); });
  // The position's former 12 bytes are gone, so everything moves to offset 0 and only the 8 bytes
  // of the texture coordinates are left in the stride.
  EXPECT_EQ(placed(layout), (std::vector<Placed>{{0, 0, 0}, {1, 0, 0}, {6, 0, 8}}));
  EXPECT_EQ(layout->getStride(), 8u);

  // The stride is the layout's own: a given map keeps it, and so does setting it.
  SortedMap<uint32_t, VertexAttributeInfo> other;
  // The offset of 4 cannot result from placing a single attribute, so finding it again shows that
  // a given map is taken as it stands and not laid out anew.
  other.insert(0, VertexAttributeInfo(0, F::POSITION, T::ZOR_VARIABLE_VECTOR4_FLOAT, 1, 4, 16));
  layout->setVertexAttributesDescriptors(other);
  EXPECT_EQ(placed(layout), (std::vector<Placed>{{0, 4, 16}}));
  EXPECT_EQ(layout->getStride(), 8u);
  layout->clear();
  EXPECT_EQ(layout->getVertexAttributesDescriptors().getSize(), 0u);
  EXPECT_EQ(layout->getStride(), 0u);
  layout->release();
}

TEST_F(VertexAttributesLayoutTest, ADocumentRebuildsKeysOffsetsAndStrideFromTheStoredFields) {
  IVertexAttributesLayout* layout = zor_createObject<IVertexAttributesLayout>();
  zor_graphics_test::fillVertexAttributesLayout(layout);
  // Offsets and sizes in the map that the document does not carry.
  layout->getMutableVertexAttributesDescriptors().insert(
      6, VertexAttributeInfo(2, F::TEXCOORD1, T::ZOR_VARIABLE_VECTOR2_FLOAT, 1, 99, 99));
  // Neither this stride nor the 99s above fit the attributes, so any of them turning up after
  // reading would mean it had been stored.
  layout->setStride(7);
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(layout, data, String(format), FALSE, String()));
    const std::string text(reinterpret_cast<const char*>(data.getData()), data.getSize());
    // The field names are looked up in the XML text alone; the other formats are checked by what
    // they read back.
    if (format[0] == 'x') {
      EXPECT_FALSE(contains(text, "offset")) << text;
      EXPECT_TRUE(contains(text, "vertexAttributesDescriptors")) << text;
    }
    auto* read = dynamic_cast<IVertexAttributesLayout*>(zor_loadFromData(data, String(format), String()));
    ASSERT_NE(read, nullptr);
    // The offsets are worked out anew from the types: 12 + 12 + 8 puts the custom attribute at 32,
    // and its two items of 16 bytes bring the stride to 64.
    EXPECT_EQ(placed(read), (std::vector<Placed>{{0, 0, 12}, {1, 12, 12}, {6, 24, 8}, {18, 32, 16}}));
    EXPECT_EQ(read->getStride(), 64u);
    read->release();
  }
  layout->release();
}

}  // namespace zor_vertex_attributes_layout_test
