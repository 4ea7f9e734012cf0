// The grid stage: the engine's rules for reading it (when it is usable, the block and extent of a
// cell), the cell map laid out in rows in the text formats, blocks read back in their places when
// one is stored absent, and a graphics aspect of another class refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/project/grid_stage_cells.h"
#include "zor_common/project/grid_stage_values.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_grid_scene_stage_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/xml/xml_deserializer.h"
#include "zor_project/scenes/scene_document_support.h"

namespace zor_grid_stage_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::writeDocument;
using zor_scene_document_test::readAs;

// Builds small grid stages with known block heights and compares what the engine's free functions
// and serializers make of them. The tests start from one 3 by 2 stage and then change the part
// under test, so the height found tells which block was reached. Stages are written to text with
// writeDocument and read back, sometimes after the XML has been edited or through a reader that
// withholds an item. Whoever creates or reads a stage releases it, which is why the tests end in
// release calls.
class GridStageTest : public zor_project_test::ProjectTest {};

Array<uint32_t> arrayOf(const std::vector<uint32_t>& p_values) {
  Array<uint32_t> array;
  for (uint32_t value : p_values) {
    array.pushBack(value);
  }
  return array;
}

// Blocks whose floor heights are 10, 20, 30, ...
template <typename T>
Array<GridStageBlock<T>> blocksOf(uint32_t p_count) {
  Array<GridStageBlock<T>> blocks;
  for (uint32_t i = 0; i < p_count; ++i) {
    GridStageBlock<T> block;
    // The height identifies a block: index 2 gets 10 * (2 + 1) = 30. No block made here has height
    // 0, so the tests can use 0 for no block or for a default one.
    block.m_floorHeight = static_cast<T>(10 * (i + 1));
    blocks.pushBack(block);
  }
  return blocks;
}

// 3 columns of 2 by 2 rows of 3; the entries name blocks 1, none, 2 / 3, 9 (past the three
// blocks), 1.
template <typename T>
IGridSceneStage3D<T>* makeStage() {
  // The caller owns the stage and must release it.
  IGridSceneStage3D<T>* stage = zor_createObject<IGridSceneStage3D<T>>();
  stage->setHBlocks(3);
  stage->setVBlocks(2);
  stage->setBlockWidth(static_cast<T>(2));
  stage->setBlockDepth(static_cast<T>(3));
  // Entries count blocks from 1, with 0 for none: entry 1 names index 0 of the block array and
  // entry 3 names index 2. The 9 has no block behind it, so a lookup has to check it against the
  // block count.
  stage->setGrid(arrayOf({1, 0, 2, 3, 9, 1}));
  stage->setBlocks(blocksOf<T>(3));
  return stage;
}

struct CellCase {
  const char* m_name;
  uint32_t m_column;
  uint32_t m_row;
  // The floor height of the block found, 0 for none.
  double m_floorHeight;
};

TEST_F(GridStageTest, ACellNamesItsBlockFromEntryRowTimesColumnsPlusColumnAndHasItsExtent) {
  IGridSceneStage3D<double>* stage = makeStage<double>();
  // A column past the grid needs its own check. Column 3 of row 0 would compute to entry 0 * 3 + 3
  // = 3, which lies inside the map and names the block of height 30, yet no block is expected.
  const CellCase cases[] = {
      {"the first cell", 0, 0, 10},
      {"the last column of the first row", 2, 0, 20},
      {"the first column of the last row", 0, 1, 30},
      {"the last cell", 2, 1, 10},
      {"an empty entry", 1, 0, 0},
      {"an entry above the blocks", 1, 1, 0},
      {"a column past the grid", 3, 0, 0},
      {"a row past the grid", 0, 2, 0},
      {"the largest column", UINT32_MAX, 0, 0},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    GridStageCellExtent<double> extent;
    const GridStageBlock<double>* block = zor_findGridStageCellBlock(*stage, c.m_column, c.m_row, extent);
    EXPECT_EQ(block != nullptr ? block->m_floorHeight : 0.0, c.m_floorHeight);
    if (block != nullptr) {
      // The result must point into the stage's own block array and not at a copy, so it is
      // compared with the bounds of that array.
      EXPECT_GE(block, stage->getBlocks().getData());
      EXPECT_LT(block, stage->getBlocks().getData() + stage->getBlocks().getSize());
    }
    // The extent is checked for cells without a block too, even those outside the grid, so the
    // lookup must fill it before it gives up. Columns grow towards positive x and rows towards
    // negative z: column 2, row 1 spans x 4 to 6 and z -6 to -3. Multiplying by 2.0 keeps the
    // largest column from wrapping in 32 bits.
    EXPECT_EQ(extent.m_minX, 2.0 * c.m_column);
    EXPECT_EQ(extent.m_maxX, 2.0 * c.m_column + 2.0);
    EXPECT_EQ(extent.m_minZ, -3.0 * c.m_row - 3.0);
    EXPECT_EQ(extent.m_maxZ, -3.0 * c.m_row);
  }
  // Fewer entries than cells: the cells past the last entry are empty.
  stage->setGrid(arrayOf({1, 0, 2, 3, 9}));
  GridStageCellExtent<double> extent;
  // With five entries, column 2 of row 1 is entry 1 * 3 + 2 = 5, one past the last index, while
  // column 0 of that row is entry 3 and still found. The lookup thus works on a map that
  // zor_isGridStageUsable rejects as too short.
  EXPECT_EQ(zor_findGridStageCellBlock(*stage, 2, 1, extent), nullptr);
  EXPECT_NE(zor_findGridStageCellBlock(*stage, 0, 1, extent), nullptr);
  stage->release();
}

// A change is applied to a complete stage, so a case differs from the usable one only in what its
// name says. The lambdas capture nothing, which lets them convert to a plain function pointer.
struct UsableCase {
  const char* m_name;
  void (*m_change)(IGridSceneStage3D<float>*);
  bool m_usable;
};

TEST_F(GridStageTest, AGridIsUsableOnlyWithCountsSizesEnoughEntriesAndABlock) {
  const UsableCase cases[] = {
      {"complete", [](IGridSceneStage3D<float>*) {}, true},
      {"no columns", [](IGridSceneStage3D<float>* s) { s->setHBlocks(0); }, false},
      {"no rows", [](IGridSceneStage3D<float>* s) { s->setVBlocks(0); }, false},
      {"no width", [](IGridSceneStage3D<float>* s) { s->setBlockWidth(0.0f); }, false},
      {"no depth", [](IGridSceneStage3D<float>* s) { s->setBlockDepth(0.0f); }, false},
      {"an entry short", [](IGridSceneStage3D<float>* s) { s->getMutableGrid().resize(5); }, false},
      {"more entries than cells", [](IGridSceneStage3D<float>* s) { s->getMutableGrid().pushBack(0); }, true},
      {"no blocks", [](IGridSceneStage3D<float>* s) { s->getMutableBlocks().clear(); }, false},
      // 65536 × 65536 is 0 in 32 bits.
      {"65536 by 65536 cells", [](IGridSceneStage3D<float>* s) {
         s->setHBlocks(65536);
         s->setVBlocks(65536);
         // If the cell count wrapped to 0, these 16 entries would seem more than enough and the
         // stage would pass. It must fail because 2^32 cells are asked for.
         s->setGrid(arrayOf(std::vector<uint32_t>(16, 1)));
       }, false},
  };
  for (const UsableCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    // A fresh stage for each case keeps one change from carrying over into the next.
    IGridSceneStage3D<float>* stage = makeStage<float>();
    c.m_change(stage);
    EXPECT_EQ(zor_isGridStageUsable(*stage) != FALSE, c.m_usable);
    stage->release();
  }
  IGridSceneStage3D<float>* empty = zor_createObject<IGridSceneStage3D<float>>();
  EXPECT_FALSE(zor_isGridStageUsable(*empty));
  empty->release();
}

// The lines of the "grid" element of an XML document, each trimmed.
std::vector<std::string> gridLines(const std::string& p_xml) {
  // Only the first grid element is looked at. If either tag is missing, the whole document is
  // reported as a failure and the result is empty.
  const size_t open = p_xml.find("<grid>");
  const size_t close = p_xml.find("</grid>");
  std::vector<std::string> lines;
  if (open == std::string::npos || close == std::string::npos) {
    ADD_FAILURE() << p_xml;
    return lines;
  }
  // 6 is the length of the opening tag, so the scan starts at the text right after it.
  size_t at = open + 6;
  while (at < close) {
    size_t end = p_xml.find('\n', at);
    // The end is clipped to the closing tag, so a last line that shares its line with the tag does
    // not take in the tag's text.
    end = end == std::string::npos || end > close ? close : end;
    const std::string line = p_xml.substr(at, end - at);
    const size_t first = line.find_first_not_of(' ');
    // Lines that are empty or hold only spaces are dropped, such as the rest of the line after the
    // opening tag.
    if (first != std::string::npos) {
      lines.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
    }
    at = end + 1;
  }
  return lines;
}

TEST_F(GridStageTest, TheCellMapIsWrittenInRowsOfTheSquareRootOfItsCountWhateverTheColumns) {
  IGridSceneStage3D<float>* stage = makeStage<float>();
  // Five columns match neither expected layout, which shows that the column count plays no part.
  // 16 entries give rows of 4; for 10 the root is about 3.16, rounded down to 3, which leaves a
  // last row of one.
  stage->setHBlocks(5);
  stage->setGrid(arrayOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(gridLines(writeDocument("XmlSerializer", stage)),
            (std::vector<std::string>{"1 2 3 4", "5 6 7 8", "9 10 11 12", "13 14 15 16"}));
  stage->setGrid(arrayOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(gridLines(writeDocument("XmlSerializer", stage)),
            (std::vector<std::string>{"1 2 3", "4 5 6", "7 8 9", "10"}));
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    IGridSceneStage3D<float>* back =
        readAs<IGridSceneStage3D<float>>(format.m_deserializer, writeDocument(format.m_serializer, stage));
    ASSERT_NE(back, nullptr);
    // Sizes are asserted before the arrays are indexed, since a shorter array would make the reads
    // below go out of range.
    ASSERT_EQ(back->getGrid().getSize(), 10u);
    EXPECT_EQ(back->getGrid()[9], 10u);
    EXPECT_EQ(back->getHBlocks(), 5u);
    EXPECT_EQ(back->getBlockDepth(), 3.0f);
    ASSERT_EQ(back->getBlocks().getSize(), 3u);
    EXPECT_EQ(back->getBlocks()[2].m_floorHeight, 30.0f);
    back->release();
  }
  stage->release();
}

// The XML reader, reporting item p_absent of every "blocks" array as absent, as a binary format
// that marks items does.
class AbsentBlockDeserializer : public XmlDeserializer {
 public:
  explicit AbsentBlockDeserializer(uint32_t p_absent) : m_absent(p_absent) {}

  bool_t beginReadMultipleVariables(const String& p_name, bool_t& p_found, uint8_t* p_itemType) override {
    const bool_t read = XmlDeserializer::beginReadMultipleVariables(p_name, p_found, p_itemType);
    // Only an array that was really found is pushed, as endReadMultipleVariables pops one name per
    // call. The name has to be remembered here because the item call is given just an index.
    if (read && p_found) {
      m_arrays.push_back(p_name.getData());
    }
    return read;
  }
  void endReadMultipleVariables(uint8_t p_itemType) override {
    if (!m_arrays.empty()) {
      m_arrays.pop_back();
    }
    XmlDeserializer::endReadMultipleVariables(p_itemType);
  }
  bool_t beginReadSingleVariableItem(uint32_t p_index, bool_t& p_found) override {
    // Only the innermost open array counts, so an item with the same index in an array nested
    // inside a block is still read normally.
    if (p_index == m_absent && !m_arrays.empty() && m_arrays.back() == "blocks") {
      // TRUE with p_found FALSE reports an item that is absent without being an error, so the read
      // goes on to the next one.
      p_found = FALSE;
      return TRUE;
    }
    return XmlDeserializer::beginReadSingleVariableItem(p_index, p_found);
  }

 private:
  uint32_t m_absent;
  std::vector<std::string> m_arrays;
};

TEST_F(GridStageTest, ABlockStoredAbsentStaysADefaultBlockInItsPlace) {
  IGridSceneStage3D<double>* stage = makeStage<double>();
  stage->setBlocks(blocksOf<double>(5));
  const std::string xml = writeDocument("XmlSerializer", stage);
  AbsentBlockDeserializer* deserializer = new AbsentBlockDeserializer(2);
  IObject* object = nullptr;
  bool_t found = FALSE;
  // The object is read only if begin accepts the bytes; end and release follow in either case.
  EXPECT_TRUE(deserializer->begin(xml.data(), xml.size()) &&
              deserializer->readSingleObject<IObject>(String("root"), found, &object, String()));
  deserializer->end();
  deserializer->release();
  IGridSceneStage3D<double>* back = object != nullptr ? dynamic_cast<IGridSceneStage3D<double>*>(object) : nullptr;
  ASSERT_NE(back, nullptr) << xml;
  ASSERT_EQ(back->getBlocks().getSize(), 5u);
  // Heights 40 and 50 must stay at indexes 3 and 4. Had the absent item been skipped instead of
  // keeping its place, 40 would have moved to index 2.
  const double heights[] = {10, 20, 0, 40, 50};
  for (uint32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(back->getBlocks()[i].m_floorHeight, heights[i]) << i;
  }
  EXPECT_EQ(back->getBlocks()[2].m_floorCollisionId, GridStageIds::NO_ID);
  // The cells keep naming the blocks they were written with.
  GridStageCellExtent<double> extent;
  // Column 0 of row 1 holds entry 3, which names index 2, the absent block. It is still found,
  // only with default values.
  const GridStageBlock<double>* third = zor_findGridStageCellBlock(*back, 0, 1, extent);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->m_floorHeight, 0.0);
  back->release();
  stage->release();
}

// Each block costs its full size even when stored as an empty item, so the count is bounded.
TEST_F(GridStageTest, MoreBlocksThanTheReaderAcceptsFailTheReadBeforeAnyIsRead) {
  IGridSceneStage3D<float>* stage = makeStage<float>();
  const std::string xml = writeDocument("XmlSerializer", stage);
  const size_t open = xml.find("<blocks>");
  const size_t close = xml.find("</blocks>");
  ASSERT_TRUE(open != std::string::npos && close != std::string::npos) << xml;
  std::string items;
  // One item more than the 65536 the reader accepts.
  for (uint32_t i = 0; i < 65537; ++i) {
    items += "<item/>";
  }
  // 8 is the length of the opening tag: the three blocks written are cut out and the empty items
  // take their place between the same tags.
  const std::string many = xml.substr(0, open + 8) + items + xml.substr(close);
  IObject* read = nullptr;
  const std::string log = captureStdout([&] { read = zor_element_test::readDocument("XmlDeserializer", many); });
  EXPECT_EQ(read, nullptr);
  EXPECT_TRUE(contains(log, "Unable to read 65537 items of blocks: at most 65536 are accepted")) << log;
  // Reached with an object only when the expectation above has failed; releasing it avoids a leak.
  if (read != nullptr) {
    read->release();
  }
  stage->release();
}

// Until the mesh classes are built no stored aspect can be one.
TEST_F(GridStageTest, AGraphicsAspectOfAnotherClassFailsTheReadNamingItsClass) {
  IGridSceneStage3D<float>* stage = makeStage<float>();
  std::string xml = writeDocument("XmlSerializer", stage);
  // A valid object of a class that is not a mesh element, so its class is the only reason to
  // refuse it.
  IElement3D<float>* element = zor_createObject<IElement3D<float>>();
  const std::string stored = writeDocument("XmlSerializer", element);
  element->release();
  // A null aspect is left out of the text formats: the element goes in last.
  const size_t end = xml.rfind("</root>");
  ASSERT_NE(end, std::string::npos) << xml;
  // 5 is the length of "<root", so what follows the element's name in its opening tag and all its
  // content are kept and only the name becomes graphicsAspect.
  const std::string aspect =
      "    <graphicsAspect" + stored.substr(5, stored.rfind("</root>") - 5) + "</graphicsAspect>\n";
  xml = xml.substr(0, end) + aspect + xml.substr(end);
  IObject* read = nullptr;
  const std::string log = captureStdout([&] { read = zor_element_test::readDocument("XmlDeserializer", xml); });
  EXPECT_EQ(read, nullptr) << xml;
  // The message has to give the stored class, the field it was found under and the class required
  // there, with the number type of both.
  EXPECT_TRUE(
      contains(log, "Graphics aspect of class Element3D{float} under graphicsAspect is no MeshElement3D{float}"))
      << log;
  if (read != nullptr) {
    read->release();
  }
  stage->release();
}

}  // namespace zor_grid_stage_test
