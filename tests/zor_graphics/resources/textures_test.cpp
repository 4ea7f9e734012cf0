/*
 * Exercises image textures through their public interfaces: what an empty one answers, how an
 * image and its atlas rectangles are set up, copied, cleared, and carried through the raw, zbf,
 * xml and json formats. Objects come from the object factory or from a clone and are handed back
 * with release. Rectangle lists are turned into plain vectors before they are compared, and a null
 * list is told from an empty one by a separate check of the pointer. One test puts hooks into the
 * shared default allocator and has to restore the saved functions before it checks its results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/memory/heap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/text/string.h"
#include "zor_graphics/graphics_test_support.h"
#include "zor_graphics/resources/resource_fixtures.h"

namespace zor_textures_test {

using namespace zor;

class TexturesTest : public zor_graphics_test::GraphicsTest {};

// Each inner vector holds x, y, width and height, in that order.
typedef std::vector<std::vector<int>> Rects;

// A null list and an empty list both come back as an empty vector, so a test that cares about the
// difference also checks the pointer.
Rects rectsOf(const Array<Rect<int>>* p_rects) {
  Rects out;
  for (size_t i = 0; p_rects != nullptr && i < p_rects->getSize(); ++i) {
    const Rect<int>& r = (*p_rects)[i];
    out.push_back({r.x, r.y, r.width, r.height});
  }
  return out;
}

TEST_F(TexturesTest, AFreshTextureHasNoImageAndForwardsNothing) {
  IImageTexture2D* texture = zor_createObject<IImageTexture2D>();
  EXPECT_EQ(texture->getWidth(), 0u);
  EXPECT_EQ(texture->getHeight(), 0u);
  EXPECT_EQ(texture->getFormat(), PixelFormatEnum::NONE);
  EXPECT_EQ(texture->getImage(), nullptr);
  EXPECT_EQ(texture->getPalette(), nullptr);
  EXPECT_EQ(texture->getTextureAtlasRects(), nullptr);
  EXPECT_EQ(texture->getSecondaryRects(), nullptr);
  IImage* other = zor_createObject<IImage>();
  // The other image is fully set up, so the refusals below come from the texture having no image
  // and not from an unusable argument.
  other->init(2, 2, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  EXPECT_FALSE(texture->copyFromImage(other));
  EXPECT_FALSE(texture->copyToImage(other));
  EXPECT_FALSE(texture->changeFormat(PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE));
  EXPECT_FALSE(texture->setColorDataFormatInfo(nullptr));
  // Without an image no grid is cut, and no list is made for it.
  texture->buildTextureAtlasRects(4, 2);
  EXPECT_EQ(texture->getTextureAtlasRects(), nullptr);
  EXPECT_EQ(texture->getImage(), nullptr);
  other->release();
  texture->release();
}

TEST_F(TexturesTest, InitialisingAgainKeepsTheImageObjectAndCopiesGoThroughIt) {
  IImageTexture2D* texture = zor_createObject<IImageTexture2D>();
  texture->initImageData(64, 32, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
  IImage* image = texture->getImage();
  ASSERT_NE(image, nullptr);
  // The second call changes both size and format. The pointer taken before must still be the
  // texture's image afterwards, so code that kept it sees the new 16 x 8 image.
  texture->initImageData(16, 8, PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE, 0);
  EXPECT_EQ(texture->getImage(), image);
  EXPECT_EQ(texture->getWidth(), 16u);
  EXPECT_EQ(texture->getHeight(), 8u);
  EXPECT_EQ(texture->getFormat(), PixelFormatEnum::BGRA_32);
  EXPECT_EQ(image->getColorSpace(), ColorSpaceEnum::RGB);

  texture->clearColor(ColorRGBA<float>(0.0f, 0.0f, 1.0f, 1.0f));
  IImage* out = zor_createObject<IImage>();
  // The target has the texture's size but another channel order, so the copy has to convert. Blue
  // is byte 0 in BGRA and byte 2 in RGBA; bytes moved over unchanged would leave 255 at index 0.
  out->init(16, 8, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  ASSERT_TRUE(texture->copyToImage(out));
  // Blue in BGRA converted to RGBA.
  EXPECT_EQ(out->getData()[0], 0);
  EXPECT_EQ(out->getData()[2], 255);
  // The image is refilled with red before it goes back, so the blue already in the texture cannot
  // satisfy the next checks: blue would leave 255 in byte 0 and 0 in byte 2.
  out->clearColor(ColorRGBA<float>(1.0f, 0.0f, 0.0f, 1.0f));
  ASSERT_TRUE(texture->copyFromImage(out));
  EXPECT_EQ(image->getData()[2], 255);  // red lands in the R byte of BGRA
  EXPECT_EQ(image->getData()[0], 0);
  out->release();
  // The texture drops its image here, so the local image pointer is not used from this point on.
  texture->deleteImage();
  EXPECT_EQ(texture->getImage(), nullptr);
  texture->release();
}

TEST_F(TexturesTest, AnAtlasGridIsCutRowByRowAndAppended) {
  // The expected rectangles are those of a single call on a fresh texture; the test itself doubles
  // them for the second call.
  struct Case {
    const char* m_name;
    uint32_t m_width, m_height, m_columns, m_rows;
    Rects m_rects;
  };
  // The cell size is a whole-number division of the image by the grid. 64 / 4 and 32 / 2 give
  // cells of 16 x 16, while 100 / 3 gives 33, so the three columns end at 99 and the last pixel
  // column belongs to no cell. Zero columns have to give no cells at all, without a division by
  // zero.
  const Case cases[] = {
      {"4 x 2 on 64 x 32",
       64, 32, 4, 2,
       {{0, 0, 16, 16}, {16, 0, 16, 16}, {32, 0, 16, 16}, {48, 0, 16, 16},
        {0, 16, 16, 16}, {16, 16, 16, 16}, {32, 16, 16, 16}, {48, 16, 16, 16}}},
      {"3 columns on 100", 100, 10, 3, 1, {{0, 0, 33, 10}, {33, 0, 33, 10}, {66, 0, 33, 10}}},
      {"no columns", 64, 32, 0, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    IImageTexture2D* texture = zor_createObject<IImageTexture2D>();
    texture->initImageData(c.m_width, c.m_height, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
    texture->buildTextureAtlasRects(c.m_columns, c.m_rows);
    // With an image present a list exists even when the grid has no columns, unlike on a texture
    // without an image, where the pointer stays null.
    ASSERT_NE(texture->getTextureAtlasRects(), nullptr);
    EXPECT_EQ(rectsOf(texture->getTextureAtlasRects()), c.m_rects);
    // A second cut adds to the list and does not replace it, so the 4 x 2 grid ends with 16
    // rectangles. A caller that wants a new grid has to delete the old one first.
    texture->buildTextureAtlasRects(c.m_columns, c.m_rows);
    Rects twice = c.m_rects;
    twice.insert(twice.end(), c.m_rects.begin(), c.m_rects.end());
    EXPECT_EQ(rectsOf(texture->getTextureAtlasRects()), twice);
    texture->deleteTextureAtlasRects();
    EXPECT_EQ(texture->getTextureAtlasRects(), nullptr);
    texture->release();
  }
}

TEST_F(TexturesTest, ACopyHasACloneOfTheImageAndTheAtlasButNoChangedRectangles) {
  IImageTexture2D* texture = zor_createObject<IImageTexture2D>();
  zor_graphics_test::fillImageTexture2D(texture);
  // Gives the source a secondary rectangle, so that its absence from the copies means it was left
  // out and not that there was none.
  texture->pushBackSecondaryRect(Rect<int>(1, 0, 2, 1));
  ASSERT_NE(texture->getSecondaryRects(), nullptr);
  // The first pass makes a new object by clone, the second copies into an existing texture. That
  // one already has a secondary rectangle of its own, which the copy must remove as well.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "clone" : "copy");
    IImageTexture2D* copy = nullptr;
    if (pass == 0) {
      copy = dynamic_cast<IImageTexture2D*>(texture->clone());
    } else {
      copy = zor_createObject<IImageTexture2D>();
      copy->pushBackSecondaryRect(Rect<int>(0, 0, 1, 1));
      copy->copy(texture);
    }
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->getImage(), nullptr);
    // Different image objects with equal content: a copy that shared the source's image would pass
    // the comparison but fail here.
    EXPECT_NE(copy->getImage(), texture->getImage());
    EXPECT_TRUE(copy->getImage()->compare(texture->getImage()));
    // The 4 x 2 image cut into 2 columns and 1 row gives cells of 2 x 2, at x 0 and x 2.
    EXPECT_EQ(rectsOf(copy->getTextureAtlasRects()), (Rects{{0, 0, 2, 2}, {2, 0, 2, 2}}));
    EXPECT_EQ(copy->getSecondaryRects(), nullptr);
    EXPECT_EQ(std::string(copy->getName().getData()), "checker");
    copy->release();
  }
  texture->clear();
  EXPECT_EQ(texture->getImage(), nullptr);
  EXPECT_EQ(texture->getTextureAtlasRects(), nullptr);
  EXPECT_EQ(texture->getSecondaryRects(), nullptr);
  texture->release();
}

TEST_F(TexturesTest, TheImageAndTheAtlasTravelThroughEveryFormat) {
  IImageTexture2D* withAtlas = zor_createObject<IImageTexture2D>();
  zor_graphics_test::fillImageTexture2D(withAtlas);
  // This rectangle starts at a negative x and reaches outside the 4 x 2 image. It must come back
  // unchanged, which shows that the coordinates are stored with their sign and are not clipped to
  // the image.
  withAtlas->pushBackTextureAtlasRect(Rect<int>(-1, 5, 7, 9));
  withAtlas->pushBackSecondaryRect(Rect<int>(0, 0, 1, 1));
  IImageTexture2D* without = zor_createObject<IImageTexture2D>();
  without->initImageData(2, 2, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
  without->clearColor(ColorRGBA<float>(0.25f, 0.5f, 0.75f, 1.0f));
  without->buildTextureAtlasRects(0, 1);  // an empty list is no atlas
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    for (IImageTexture2D* texture : {withAtlas, without}) {
      Array<unsigned char> data;
      ASSERT_TRUE(zor_saveToData(texture, data, String(format), FALSE, String()));
      auto* read = dynamic_cast<IImageTexture2D*>(zor_loadFromData(data, String(format), String()));
      ASSERT_NE(read, nullptr);
      ASSERT_NE(read->getImage(), nullptr);
      EXPECT_EQ(read->getWidth(), texture->getWidth());
      EXPECT_TRUE(read->getImage()->compare(texture->getImage()));
      if (texture == withAtlas) {
        EXPECT_EQ(rectsOf(read->getTextureAtlasRects()), (Rects{{0, 0, 2, 2}, {2, 0, 2, 2}, {-1, 5, 7, 9}}));
      } else {
        // In memory this texture has a list with nothing in it, but after reading there is no
        // list, so the two states are not told apart in a document.
        EXPECT_EQ(read->getTextureAtlasRects(), nullptr);
      }
      EXPECT_EQ(read->getSecondaryRects(), nullptr);
      read->release();
    }
  }
  withAtlas->release();
  without->release();
}

// The largest single block asked of the default allocator while the hook is in.
uint64_t g_largestRequest = 0;
// The allocator's own functions, which the hooks call without a null check. They have to be saved
// before the hooks go in.
void* (*g_allocate)(uint64_t) = nullptr;
void* (*g_reallocate)(void*, uint64_t) = nullptr;
void* hookedAllocate(uint64_t p_size) {
  g_largestRequest = p_size > g_largestRequest ? p_size : g_largestRequest;
  return g_allocate(p_size);
}
// Array growth may arrive as a reallocation, so the new total size of the block is measured here
// too.
void* hookedReallocate(void* p_block, uint64_t p_size) {
  g_largestRequest = p_size > g_largestRequest ? p_size : g_largestRequest;
  return g_reallocate(p_block, p_size);
}

TEST_F(TexturesTest, AStatedCountOfAtlasRectanglesAllocatesOnlyForThoseRead) {
  IImageTexture2D* three = zor_createObject<IImageTexture2D>();
  for (int i = 0; i < 3; ++i) {
    // Each rectangle has its own position, so a lost or reordered item would show in the final
    // comparison.
    three->pushBackTextureAtlasRect(Rect<int>(i, i, 4, 4));
  }
  zor_test::RecordingSerializer serializer(zor_test::RecordingFormatEnum::RAW);
  bool_t flag = FALSE;
  ASSERT_TRUE(three->writeSerialized(&serializer, FALSE, flag));
  // A copy of the recorded document is altered, and the reader below is built from that copy.
  zor_test::RecordedNode document = serializer.m_document;
  bool stated = false;
  for (zor_test::RecordedEntry& entry : document.m_entries) {
    if (entry.m_name == "textureAtlasRects") {
      // The entry now claims 4294967295 rectangles while the document still holds three.
      entry.m_count = 0xFFFFFFFFu;
      stated = true;
    }
  }
  // Had no entry carried that name, the reader would be given the true count and the test would
  // not exercise the case.
  ASSERT_TRUE(stated);
  zor_test::RecordingDeserializer crafted(document, zor_test::RecordingFormatEnum::RAW);
  // The target is made before the hooks go in, so its own creation does not count towards the
  // largest request.
  IImageTexture2D* target = zor_createObject<IImageTexture2D>();

  Allocator* allocator = getAllocator();
  g_allocate = allocator->m_allocate;
  g_reallocate = allocator->m_reallocate;
  g_largestRequest = 0;
  allocator->m_allocate = &hookedAllocate;
  allocator->m_reallocate = &hookedReallocate;
  // Nothing but the read runs while the hooks are in place, and no check stands before the
  // restore, so a failing check cannot return early and leave them in the shared allocator.
  const bool_t read = target->readSerialized(&crafted);
  allocator->m_allocate = g_allocate;
  allocator->m_reallocate = g_reallocate;

  // The document ends after the third item: the read fails, keeping the three it read.
  EXPECT_FALSE(read);
  EXPECT_EQ(rectsOf(target->getTextureAtlasRects()), (Rects{{0, 0, 4, 4}, {1, 1, 4, 4}, {2, 2, 4, 4}}));
  // Room for 16 rectangles allows an array that grows in steps beyond the three it needs;
  // reserving for the stated count would ask for billions.
  EXPECT_LE(g_largestRequest, 16u * sizeof(Rect<int>));
  target->release();
  three->release();
}

TEST_F(TexturesTest, TheOtherDimensionsKeepTheirSizesThroughEveryFormat) {
  IImageTexture3D* volume = zor_createObject<IImageTexture3D>();
  volume->setWidth(2);
  volume->setHeight(3);
  volume->setDepth(4);
  IImageTexture1D* line = zor_createObject<IImageTexture1D>();
  line->setWidth(9);
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(volume, data, String(format), FALSE, String()));
    auto* readVolume = dynamic_cast<IImageTexture3D*>(zor_loadFromData(data, String(format), String()));
    ASSERT_NE(readVolume, nullptr);
    // The three sizes are packed into the digits of one number, 2 * 100 + 3 * 10 + 4 = 234, so
    // swapped dimensions fail as surely as lost ones.
    EXPECT_EQ(readVolume->getWidth() * 100 + readVolume->getHeight() * 10 + readVolume->getDepth(), 234u);
    readVolume->release();
    // The same array serves the second object, so the bytes of the first are dropped before saving
    // again.
    data.clear();
    ASSERT_TRUE(zor_saveToData(line, data, String(format), FALSE, String()));
    auto* readLine = dynamic_cast<IImageTexture1D*>(zor_loadFromData(data, String(format), String()));
    ASSERT_NE(readLine, nullptr);
    EXPECT_EQ(readLine->getWidth(), 9u);
    readLine->release();
  }
  // Every texture class answers to the GUIDs of the classes beneath it.
  EXPECT_TRUE(volume->findClassGUID(ZOR_TEXTURE_3D_CLASS_GUID));
  EXPECT_TRUE(volume->findClassGUID(ZOR_TEXTURE_CLASS_GUID));
  // The 2D class is not among the classes beneath a 3D texture, so a lookup that accepted any
  // texture GUID would fail here.
  EXPECT_FALSE(volume->findClassGUID(ZOR_TEXTURE_2D_CLASS_GUID));
  volume->release();
  line->release();
}

}  // namespace zor_textures_test
