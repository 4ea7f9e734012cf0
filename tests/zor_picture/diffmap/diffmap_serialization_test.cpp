/*
 * Saves diffmaps to bytes and loads them back in two binary formats, checking that a good map
 * survives and that a map with contradictory sizes is turned away. Both tests start from makeMap
 * and pass it through the fixture's save and load. The fixture has to initialise the core and
 * register Diffmap before that. Maps and loaded objects are reference counted, so a test releases
 * what it created or loaded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/diffmap/diffmap.h"

namespace zor_diffmap_serialization_test {

using zor::Array;
using zor::Diffmap;
using zor::DiffmapLevel;
using zor::IDiffmap;
using zor::IObject;
using zor::String;

class DiffmapSerializationTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    // Goes first, because the next line already uses m_appData.
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_addObjectAllocator<Diffmap>();
  }

  static Array<unsigned char> save(IObject* p_object, const char* p_format) {
    Array<unsigned char> bytes;
    // A non-fatal check, as ASSERT_TRUE cannot be used in a function that returns a value; after a
    // failed save the caller still gets whatever bytes were written.
    EXPECT_TRUE(zor_saveToData(p_object, bytes, String(p_format), FALSE, String()));
    return bytes;
  }
  // The caller owns the result and must release it; refused input gives null.
  static IObject* load(const Array<unsigned char>& p_bytes, const char* p_format) {
    return zor_loadFromData(p_bytes, String(p_format), String());
  }
};

const char* const FORMATS[] = {"zbf", "raw"};

// A 40 x 20 image in 16 x 8 blocks: 3 x 3 blocks, two flagged.
Diffmap* makeMap() {
  Diffmap* map = new Diffmap();
  EXPECT_TRUE(map->init(40, 20, 16, 8, 0));
  // Blocks are stored row by row: index 1 is row 0, column 1, and index 8 is the last block, row
  // 2, column 2. The differing values 1 and 4 show that the byte itself survives, not just whether
  // it is set.
  map->getData()[1] = 1;
  map->getData()[8] = 4;
  return map;
}

TEST_F(DiffmapSerializationTest, AMapRoundTripsInTheBinaryFormats) {
  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    Diffmap* map = makeMap();
    IObject* loaded = load(save(map, format), format);
    IDiffmap* read = dynamic_cast<IDiffmap*>(loaded);
    // A dynamic_cast of null is null, so this one check catches both a failed load and an object
    // of another type.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getImageWidth(), 40u);
    EXPECT_EQ(read->getImageHeight(), 20u);
    EXPECT_EQ(read->getHBlocks(), 3u);
    EXPECT_EQ(read->getVBlocks(), 3u);
    EXPECT_EQ(read->getBlockWidth(), 16u);
    EXPECT_EQ(read->getBlockHeight(), 8u);
    ASSERT_EQ(read->getSize(), 9u);
    // The explicit length 9 is needed because the data holds zero bytes, at which a plain C string
    // would end.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read->getData()), 9), std::string("\0\1\0\0\0\0\0\0\4", 9));
    loaded->release();

    // A cleared map writes zeros and no blocks, and reads back as a cleared map.
    map->clear();
    loaded = load(save(map, format), format);
    read = dynamic_cast<IDiffmap*>(loaded);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getSize(), 0u);
    EXPECT_EQ(read->getBlockWidth(), 0u);
    loaded->release();
    map->release();
  }
}

// A map from a peer whose sizes disagree is refused with a WARN, so no reader indexes past its
// blocks.
TEST_F(DiffmapSerializationTest, AMapWithInconsistentSizesIsRefused) {
  struct Case {
    const char* name;
    std::function<void(DiffmapLevel&)> tamper;
    const char* message;
  };
  // Each row breaks one size of the 40 x 20 map and leaves the rest alone. An image width of 49
  // needs ceil(49 / 16) = 4 columns while 3 are stored; 48 would still fit.
  const Case cases[] = {
      {"zero block width", [](DiffmapLevel& p_l) { p_l.m_blockWidth = 0; }, "Refusing diffmap with a zero size"},
      {"zero block height", [](DiffmapLevel& p_l) { p_l.m_blockHeight = 0; }, "Refusing diffmap with a zero size"},
      {"zero image width", [](DiffmapLevel& p_l) { p_l.m_imageWidth = 0; }, "Refusing diffmap with a zero size"},
      {"too many columns", [](DiffmapLevel& p_l) { p_l.m_hBlocks = 4; }, "Refusing diffmap with 4x3 blocks"},
      {"too few rows", [](DiffmapLevel& p_l) { p_l.m_vBlocks = 2; }, "Refusing diffmap with 3x2 blocks"},
      {"bigger image", [](DiffmapLevel& p_l) { p_l.m_imageWidth = 49; }, "needs 4x3"},
      {"short data", [](DiffmapLevel& p_l) { p_l.m_data.resize(8); }, "Refusing diffmap with 8 bytes"},
      {"long data", [](DiffmapLevel& p_l) { p_l.m_data.resize(10); }, "Refusing diffmap with 10 bytes"},
  };
  for (const char* format : FORMATS) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(format) + " " + c.name);
      Diffmap* map = makeMap();
      // Edits the level directly, after init has computed matching sizes. Saving is still expected
      // to succeed, so the refusal has to come from the load.
      c.tamper(map->getLevel());
      const Array<unsigned char> bytes = save(map, format);
      IObject* loaded = nullptr;
      const std::string log = zor_core_test::captureStdout([&] { loaded = load(bytes, format); });
      EXPECT_EQ(loaded, nullptr);
      EXPECT_NE(log.find(c.message), std::string::npos) << log;
      EXPECT_NE(log.find("WARN"), std::string::npos) << log;
      // The check above does not stop the test, so an object that was wrongly accepted is still
      // released here.
      if (loaded != nullptr) {
        loaded->release();
      }
      map->release();
    }
  }
}

}  // namespace zor_diffmap_serialization_test
